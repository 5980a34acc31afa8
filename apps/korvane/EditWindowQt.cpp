#include "apps/korvane/EditWindowQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "apps/korvane/EditWindow.h"
#include <korvane/design/ValidationEditor.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/qt/QtApplication.h>
#include <korvane/platform/qt/QtBackend.h>
#include <korvane/platform/qt/QtPeer.h>
#include <korvane/validation/Korvane.h>

namespace korvane::tool
{

TEditWindows::TEditWindows(rtl::TFormDesigner& Designer) : FDesigner(Designer)
{
    FWindow = std::make_unique<rtl::TfrmFormDesigner>(Designer);
    if (!Designer.Form() && Designer.Root())
    {
        FHost = std::make_unique<rtl::TForm>(nullptr);
        FHost->SetCaption(Designer.Root()->Name() + ": " + Designer.Root()->ClassName());
        FHost->SetBounds(FWindow->Width() + 24, 8, 420, 300);
    }
    FSurface = std::make_unique<rtl::qt::TQtDesignSurface>(Designer, DesignedForm());
    // The designer's window never covers the form: beside it on the left when there is room, else on its
    // right, else the form's window moves right of it; only on a screen too small for both side by side
    // does the designer's window go past its edge.
    if (QWidget* Shown = FSurface->Window())
    {
        const QRect Form = Shown->frameGeometry();
        const QRect Own(FWindow->Left(), FWindow->Top(), FWindow->Width(), FWindow->Height());
        const QScreen* Screen = Shown->screen();
        const int ScreenRight = Screen ? Screen->availableGeometry().right() : Form.right() + 9 + Own.width();
        if (Form.intersects(Own))
        {
            if (Form.left() - 8 - Own.width() >= 0)
                FWindow->SetLeft(Form.left() - 8 - Own.width());
            else if (Form.right() + 9 + Own.width() <= ScreenRight)
                FWindow->SetLeft(Form.right() + 9);
            else if (Own.right() + 9 + Form.width() <= ScreenRight)
                // No room either side: the form's window moves on the screen only, its file keeps its Left.
                Shown->move(Own.right() + 9, Shown->y());
            else
                FWindow->SetLeft(Form.right() + 9); // a small screen: past its edge rather than over the form
        }
    }
    Designer.OnAskFileName = [this](std::string& Path)
    {
        const QString Chosen =
            QFileDialog::getSaveFileName(rtl::qt::FormWindow(*FWindow), "Save As", rtl::qt::QStr(Path),
                                         "Form files (*.dfm);;All files (*)");
        Path = rtl::qt::StdStr(Chosen);
        return !Chosen.isEmpty();
    };
    // File > Open asks with Qt's file dialog while these windows are up; other dialogs go on as before.
    FPreviousDialogs = rtl::TCommonDialog::ExecuteHook();
    rtl::TCommonDialog::ExecuteHook() = [this](rtl::TCommonDialog& Dialog)
    {
        auto* Open = dynamic_cast<rtl::TOpenDialog*>(&Dialog);
        if (!Open || dynamic_cast<rtl::TSaveDialog*>(&Dialog))
            return FPreviousDialogs ? FPreviousDialogs(Dialog) : false;
        const QString Start = rtl::qt::QStr(
            Open->FileName.empty() && !FDesigner.FileName().empty() ? FDesigner.FileName() : Open->FileName);
        const QString Chosen =
            QFileDialog::getOpenFileName(rtl::qt::FormWindow(*FWindow), rtl::qt::QStr(Open->Title), Start,
                                         "Form files (*.dfm);;All files (*)");
        Open->FileName = rtl::qt::StdStr(Chosen);
        return !Chosen.isEmpty();
    };
    // New and Open replace the root: the surface moved to the new form when the designer adopted it, in
    // the old window's place (right for an undo, which reads the same form back); another form goes where
    // its file puts it, beside this window, and takes the keys.
    FWindow->OnRootChanged = [this]
    {
        rtl::TCustomForm* Form = FDesigner.Form();
        if (!Form) return;
        if (QWidget* Shown = FSurface->Window())
        {
            Shown->move(Form->Left(), Form->Top());
            Shown->raise();
            Shown->activateWindow();
        }
        FWindow->Refresh();
    };
    FWindow->Show();
}

TEditWindows::~TEditWindows()
{
    FDesigner.OnAskFileName = nullptr;
    rtl::TCommonDialog::ExecuteHook() = FPreviousDialogs;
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
    // Pending events run first, so that windows just shown or changed are drawn before they are
    // grabbed.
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
    // One leading gap, then each shot adds its width and a gap: widths 300 and 420 give 12 + 312 +
    // 432 = 756. Height is the tallest shot with its title bar; the canvas adds a gap above and
    // below.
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
    // The painter has to let go of the canvas before the image is saved.
    P.end();
    return Canvas.save(rtl::qt::QStr(Path), "PNG");
}

bool RunEditWindows(rtl::TFormDesigner& Designer, const std::string& Screenshot)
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
    rtl::TfrmFormDesigner& Window = Windows.Window();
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
