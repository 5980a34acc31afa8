/*
 * Keeps a browser control's settings and its binary state so that they survive loading and saving
 * a form. Simple settings go through the property table, while the binary state goes through
 * DefineProperties.
 */
#include <korvane/platform/controls/WebBrowser.h>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TWebBrowser, TWinControl)

TWebBrowser::TWebBrowser(TComponent* Owner) : TWinControl(Owner)
{
    // Must match the default of true given to props::TabStop in Published, so that a form without
    // a stored value loads the same state.
    SetTabStopDefault(true);
    SetBoundsDefault(300, 150);
}

const TPropertyTable& TWebBrowser::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TWebBrowser;
        // The table starts from TControl's, so the tab properties of a windowed control are added
        // one by one. The defaults below repeat the member initializers in the class and must
        // change with them.
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::TabOrder(T);
        props::TabStop(T, true);
        props::Visible(T);
        props::Common(T);
        T.Boolean("Offline", &C::Offline, &C::Offline, false)
            .Boolean("RegisterAsBrowser", &C::RegisterAsBrowser, &C::RegisterAsBrowser, false)
            .Boolean("RegisterAsDropTarget", &C::RegisterAsDropTarget, &C::RegisterAsDropTarget, true)
            .Boolean("Silent", &C::Silent, &C::Silent, false)
            .Event("OnBeforeNavigate2", &C::OnBeforeNavigate2)
            .Event("OnDocumentComplete", &C::OnDocumentComplete)
            .Event("OnNavigateComplete2", &C::OnNavigateComplete2)
            .Event("OnNewWindow2", &C::OnNewWindow2)
            .Event("OnStatusTextChange", &C::OnStatusTextChange)
            .Event("OnTitleChange", &C::OnTitleChange);
        return T;
    }();
    return Table;
}

void TWebBrowser::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    // The reader and writer work on the same member, so the bytes pass through without being
    // interpreted. The last argument leaves the entry out of the form when there is no data.
    Filer.DefineProperty(
        "ControlData", [this](TReader& Reader) { FControlData = Reader.ReadBinary(); },
        [this](TWriter& Writer) { Writer.WriteBinary(FControlData); }, !FControlData.empty());
}

} // namespace rtl
