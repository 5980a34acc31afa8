#include "apps/korvane/EditWindowQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "apps/korvane/EditWindow.h"
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/qt/QtApplication.h>
#include <korvane/platform/qt/QtBackend.h>
#include <korvane/platform/qt/QtPeer.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

TEditWindows::TEditWindows(TFormDesigner& Designer) : FDesigner(Designer)
{
    FWindow = std::make_unique<TfrmFormDesigner>(Designer);
    if (!Designer.Form() && Designer.Root())
    {
        FHost = std::make_unique<rtl::TForm>(nullptr);
        FHost->SetCaption(Designer.Root()->Name() + ": " + Designer.Root()->ClassName());
        FHost->SetBounds(FWindow->Width() + 24, 8, 420, 300);
    }
    rtl::qt::TDesignSurfaceHooks Hooks;
    Hooks.MouseDown = [this](int X, int Y, rtl::TShiftState Shift) { FDesigner.MouseDown(X, Y, Shift); };
    Hooks.MouseMove = [this](int X, int Y) { FDesigner.MouseMove(X, Y); };
    Hooks.MouseUp = [this](int X, int Y) { FDesigner.MouseUp(X, Y); };
    Hooks.DblClick = [this](int X, int Y) { FDesigner.DblClick(X, Y); };
    Hooks.KeyDown = [this](rtl::Word Key, rtl::TShiftState Shift) { return FDesigner.KeyDown(Key, Shift); };
    Hooks.CloseRequested = [this] { FWindow->Close(); };
    Hooks.Marks = [this](std::vector<rtl::TRect>& Selection, std::vector<rtl::qt::TDesignIcon>& Icons)
    {
        // Controls that the backend shows no widget for (pictures, shapes) would be invisible.
        if (rtl::TComponent* Root = FDesigner.Root())
            for (int I = 0; I < Root->ComponentCount(); ++I)
                if (auto* Control = dynamic_cast<rtl::TControl*>(Root->Components(I));
                    Control && Control != Root && Control->Visible() && !rtl::qt::ControlWidget(*Control))
                    Icons.push_back({FDesigner.DesignRect(*Control), Control->Name(), {}, true});
        for (const TDesignMark& M : FDesigner.Marks())
            if (M.Kind == TDesignMark::TKind::mkIcon)
                Icons.push_back({M.Rect, M.Text, M.Bitmap, false});
            else
                Selection.push_back(M.Rect);
    };
    FSurface = std::make_unique<rtl::qt::TQtDesignSurface>(DesignedForm(), std::move(Hooks));
    auto WindowChanged = std::move(Designer.OnChange);
    Designer.OnChange = [this, WindowChanged]
    {
        if (WindowChanged) WindowChanged();
        if (FSurface) FSurface->Refresh();
    };
    Designer.OnAskFileName = [this](std::string& Path)
    {
        const QString Chosen =
            QFileDialog::getSaveFileName(rtl::qt::FormWindow(*FWindow), "Save As", rtl::qt::QStr(Path),
                                         "Form files (*.dfm);;All files (*)");
        Path = rtl::qt::StdStr(Chosen);
        return !Chosen.isEmpty();
    };
    FWindow->Show();
}

TEditWindows::~TEditWindows()
{
    FDesigner.OnChange = nullptr;
    FDesigner.OnAskFileName = nullptr;
    FSurface.reset();
    FWindow.reset();
    FHost.reset();
}

rtl::TCustomForm& TEditWindows::DesignedForm() const
{
    return FHost ? *FHost : *FDesigner.Form();
}

bool TEditWindows::Picture(const std::string& Path)
{
    rtl::qt::ProcessEvents();
    struct TShot
    {
        int X;
        QString Title;
        QImage Image;
    };
    std::vector<TShot> Shots;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->isVisible() && W->width() > 0 && W->objectName() != "qt_scrollarea_viewport")
            Shots.push_back({W->x(), W->windowTitle(), W->grab().toImage()});
    if (Shots.empty()) return false;
    // Left to right in the order they are placed on the screen.
    std::stable_sort(Shots.begin(), Shots.end(), [](const TShot& A, const TShot& B) { return A.X < B.X; });
    constexpr int Gap = 12, TitleHeight = 22;
    int Width = Gap, Height = 0;
    for (const TShot& S : Shots)
    {
        Width += S.Image.width() + Gap;
        Height = std::max(Height, S.Image.height() + TitleHeight);
    }
    QImage Canvas(Width, Height + 2 * Gap, QImage::Format_RGB32);
    Canvas.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter P(&Canvas);
    int X = Gap;
    for (const TShot& S : Shots)
    {
        P.fillRect(X, Gap, S.Image.width(), TitleHeight, QColor(0x10, 0x24, 0x6A));
        P.setPen(Qt::white);
        P.drawText(QRect(X + 6, Gap, S.Image.width() - 12, TitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   S.Title);
        P.drawImage(X, Gap + TitleHeight, S.Image);
        X += S.Image.width() + Gap;
    }
    P.end();
    return Canvas.save(rtl::qt::QStr(Path), "PNG");
}

bool RunEditWindows(TFormDesigner& Designer, const std::string& Screenshot)
{
    if (!rtl::qt::QtBackend()) return false;
    TEditWindows Windows(Designer);
    if (Screenshot.empty())
    {
        rtl::qt::ExecWhileFormsVisible();
        return true;
    }
    // The picture: the validator selected and its editor open on a rule, as a developer would leave it.
    bool Written = false;
    TKorvane* Validator = nullptr;
    for (int I = 0; I < Designer.Root()->ComponentCount() && !Validator; ++I)
        Validator = dynamic_cast<TKorvane*>(Designer.Root()->Components(I));
    if (!Validator) return TEditWindows::Picture(Screenshot);
    Designer.Select(Validator);
    TfrmFormDesigner& Window = Windows.Window();
    if (int Page = Window.cmbPage->ItemIndexOf("Quarnel"); Page >= 0) rtl::user::Pick(*Window.cmbPage, Page);
    if (int Row = Window.RowOf("Components"); Row >= 0) rtl::user::Pick(*Window.lstProperties, Row);
    QTimer::singleShot(100,
                       [&]
                       {
                           for (int I = 0; I < rtl::Screen().FormCount(); ++I)
                               if (auto* Editor = dynamic_cast<TfrmValidationEditor*>(rtl::Screen().Forms(I)))
                               {
                                   if (Editor->lstComponent->Items().Count() > 0)
                                       rtl::user::Pick(*Editor->lstComponent,
                                                       Editor->lstComponent->Items().Count() / 2);
                                   rtl::qt::ProcessEvents();
                                   Written = TEditWindows::Picture(Screenshot);
                                   rtl::user::CloseForm(*Editor);
                               }
                       });
    Designer.EditComponent(*Validator);
    Windows.Window().Hide();
    return Written;
}

} // namespace korvane::tool
