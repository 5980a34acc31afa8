/*
 * Sets up a link label, publishes its properties and strips the markup from its caption. The
 * property table starts from TControl's and is built once, on the first call of Published. The
 * clBtnFace set in the constructor must agree with the default colour given in that table.
 */
#include <korvane/platform/controls/LinkLabel.h>

#include <korvane/platform/controls/CommonProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_COMPONENT_PUBLISHED(TLinkLabel, TWinControl)

TLinkLabel::TLinkLabel(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(53, 17);
    SetColorDefault(clBtnFace, true);
}

const TPropertyTable& TLinkLabel::Published()
{
    static const TPropertyTable Table = []
    {
        using C = TLinkLabel;
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        T.Enum("Alignment", &C::Alignment, &C::Alignment, AlignmentNames, 0)
            .Boolean("AutoSize", &C::AutoSize, &C::AutoSize, true);
        props::Caption(T);
        props::Color(T, clBtnFace);
        props::CommonWin(T);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, true);
        props::ParentFont(T);
        props::PopupMenu(T);
        props::TabOrder(T);
        props::TabStop(T, false);
        T.Boolean("UseVisualStyle", &C::UseVisualStyle, &C::UseVisualStyle, false);
        props::Visible(T);
        T.Event("OnLinkClick", &C::OnLinkClick);
        props::MouseEvents(T);
        props::FocusEvents(T);
        return T;
    }();
    return Table;
}

std::string TLinkLabel::PlainCaption() const
{
    std::string Out;
    const std::string S = Caption();
    for (std::size_t I = 0; I < S.size(); ++I)
    {
        if (S[I] == '<')
        {
            const std::size_t End = S.find('>', I);
            if (End != std::string::npos)
            {
                I = End;
                continue;
            }
        }
        Out += S[I];
    }
    return Out;
}

} // namespace rtl
