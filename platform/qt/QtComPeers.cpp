/*
 * Builds the Qt side of a family of controls: MakeComPeer looks at the runtime type of a control
 * and returns a peer holding a matching widget, or null. There are three kinds of peer: one paints
 * the control on a bare canvas, one puts a real tab bar on such a canvas, and one refills a ready
 * Qt widget. In each of them the control is the source of truth, and the peer reads it again when
 * it paints or when a change is reported. Where input is handled, it goes back through the
 * control's User... methods. Changes made while syncing must not come back as input, so a flag or
 * a signal blocker guards those paths. The callbacks keep plain pointers or references to the
 * control, so the control has to outlive their use.
 */
#include "platform/qt/QtComPeers.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSlider>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <cmath>
#include <functional>

#include "platform/controls/ComCtrlsBars.h"
#include "platform/controls/ComCtrlsDates.h"
#include "platform/controls/ComCtrlsPages.h"
#include "platform/controls/ComCtrlsViews.h"
#include "platform/controls/ExtCtrlsGraphic.h"
#include "platform/controls/ExtCtrlsMisc.h"
#include "platform/controls/Grids.h"
#include "platform/controls/StdCtrlsMore.h"
#include "platform/controls/Tabs.h"
#include "platform/controls/ToolWin.h"
#include "platform/controls/ValEdit.h"
#include "platform/qt/QtBackend.h"

namespace rtl::qt
{

namespace
{

// Splits a colour whose low byte is red, then green, then blue: 0x804020 gives red 0x20, green
// 0x40, blue 0x80. Negative values and values above 0xFFFFFF are no plain colour and yield the
// fallback, which lets the caller supply a palette colour.
QColor Rgb(TColor Color, const QColor& Fallback)
{
    if (Color < 0 || Color > 0xFFFFFF) return Fallback;
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

// Strips the accelerator marks from a caption: "&File" becomes "File", while the doubled "R&&D"
// becomes "R&D".
QString NoAccel(const std::string& S)
{
    QString Q = QStr(S);
    // Doubled ampersands are parked as a control character first; otherwise the removal of single
    // ones on the next line would take both halves of the pair.
    Q.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    Q.remove(QLatin1Char('&'));
    Q.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return Q;
}

// A widget that a peer paints; clicks go to the peer.
class TCanvas : public QWidget
{
  public:
    // May be empty; the widget then shows just its background.
    std::function<void(QPainter&)> OnPaint;
    // Gets the position in the widget's own coordinates, and for the left button only.
    std::function<void(QPoint)> OnPress;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        // The painter is made even without a callback and lives until the end of the event, so the
        // callback must not keep a reference to it.
        QPainter P(this);
        if (OnPaint) OnPaint(P);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton && OnPress) OnPress(Event->position().toPoint());
        // The default handler ignores the event, so Qt offers the press to the parent widget as
        // well.
        QWidget::mousePressEvent(Event);
    }
};

// Painted by a function of the peer; any change of the model repaints.
class TQtPaintedPeer : public TQtControlPeer
{
  public:
    // Paint runs at each paint event with the canvas as its widget, so it should read the
    // control's present state and keep no copy. Press is optional; without it the canvas ignores
    // clicks.
    TQtPaintedPeer(TControl& Control, std::function<void(QPainter&, QWidget&)> Paint,
                   std::function<void(QPoint)> Press = {})
        : TQtControlPeer(Control, new TCanvas)
    {
        // The static cast holds because the base was given a TCanvas in the initialiser above.
        auto* C = static_cast<TCanvas*>(Widget());
        C->OnPaint = [C, Paint = std::move(Paint)](QPainter& P) { Paint(P, *C); };
        if (Press)
            C->OnPress = [this, Press = std::move(Press)](QPoint At)
            {
                // The control handles the click first, so that its state is already up to date
                // when UserActed runs.
                Press(At);
                UserActed();
            };
    }
    ~TQtPaintedPeer() override
    {
        if (auto* C = static_cast<TCanvas*>(Widget()))
        {
            // Both callbacks can reach the control, and OnPress also holds this peer. Clearing
            // them keeps a late paint or click on the widget from calling into objects that are
            // gone.
            C->OnPaint = nullptr;
            C->OnPress = nullptr;
        }
    }

  protected:
    void Sync(TChange) override
    {
        // The kind of change does not matter, since painting reads everything afresh. update()
        // only schedules a paint, so several changes in a row end in one repaint.
        if (Widget()) Widget()->update();
    }
};

// ---- tabs: a row of labels with the selected one raised ----

struct TTabRow
{
    // Display texts, already without accelerator marks.
    std::vector<QString> Captions;
    // Index into Captions, not into the control's own list of pages; -1 when none of the shown
    // tabs is selected.
    int Selected = -1;
    // True when the tabs hang below the page area.
    bool Bottom = false;
};

// Collects the visible tabs of a page control. Positions count shown tabs only: with pages A, B
// (hidden) and C (active), Captions is A, C and Selected is 1. Sheets, when given, is filled in
// step with Captions, so the same index finds the page behind a tab.
TTabRow PageTabs(const TPageControl& Pages, std::vector<TTabSheet*>* Sheets = nullptr)
{
    TTabRow Row;
    Row.Bottom = Pages.TabPosition() == TTabPosition::tpBottom;
    for (int I = 0; I < Pages.PageCount(); ++I)
    {
        TTabSheet* S = Pages.Pages(I);
        if (!S->TabVisible()) continue;
        // Taken before the push, so the present size is the index this caption is about to get.
        if (S == Pages.ActivePage()) Row.Selected = static_cast<int>(Row.Captions.size());
        Row.Captions.push_back(NoAccel(S->Caption()));
        if (Sheets) Sheets->push_back(S);
    }
    return Row;
}

// A row of tabs (a real tab bar) over a framed page area; the user's choice goes to Select.
class TQtTabsPeer : public TQtControlPeer
{
  public:
    // Row is asked for the current tabs at each sync, and Select receives the index of the tab the
    // user chose. Framed decides whether the page area gets a border around it.
    TQtTabsPeer(TControl& Control, std::function<TTabRow()> Row, std::function<void(int)> Select, bool Framed)
        : TQtControlPeer(Control, new TCanvas), FRow(std::move(Row)), FSelect(std::move(Select))
    {
        auto* C = static_cast<TCanvas*>(Widget());
        FBar = new QTabBar(C);
        // The frame painted below takes the place of the bar's own base line; drawing both would
        // double the edge.
        FBar->setDrawBase(false);
        FBar->setExpanding(false);
        if (Framed)
            C->OnPaint = [this, C](QPainter& P)
            {
                // The frame overlaps the bar by one pixel so that the selected tab seems joined to
                // the page. With a height of 200 and a bar of 25, the frame starts at 24 for top
                // tabs, and for bottom tabs it covers the first 176 rows while the bar starts at
                // 175.
                QStyleOptionTabWidgetFrame F;
                F.initFrom(C);
                const int H = FBar->sizeHint().height();
                F.rect = FBottom ? QRect(0, 0, C->width(), C->height() - H + 1)
                                 : QRect(0, H - 1, C->width(), C->height() - H + 1);
                C->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &F, &P, C);
            };
        QObject::connect(FBar, &QTabBar::currentChanged, FBar,
                         [this](int Index)
                         {
                             // Qt emits this signal for changes made in code too, and with -1 once
                             // the last tab is removed. Neither is a choice of the user.
                             if (FSyncing || Index < 0) return;
                             FSelect(Index);
                             UserActed();
                         });
    }
    ~TQtTabsPeer() override
    {
        // The paint callback uses FBar and FBottom through this peer, so it must not run once the
        // peer is gone.
        if (auto* C = static_cast<TCanvas*>(Widget())) C->OnPaint = nullptr;
    }

  protected:
    // Brings the bar in line with the control: shape, number of tabs, texts, selection and then
    // geometry. Existing tabs are reused and only the difference in number is added or removed.
    void SyncAllOwn() override
    {
        const TTabRow Row = FRow();
        // Adding, removing and selecting tabs below all can emit currentChanged; without the flag
        // the control would be told of choices the user never made.
        FSyncing = true;
        FBottom = Row.Bottom;
        FBar->setShape(Row.Bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        // Surplus tabs go from the end, so the indexes of those that stay do not shift: going from
        // five tabs to three removes 4 and then 3.
        while (FBar->count() > static_cast<int>(Row.Captions.size()))
            FBar->removeTab(FBar->count() - 1);
        for (std::size_t I = 0; I < Row.Captions.size(); ++I)
        {
            const int Index = static_cast<int>(I);
            if (Index < FBar->count())
                FBar->setTabText(Index, Row.Captions[I]);
            else
                FBar->addTab(Row.Captions[I]);
        }
        // Selection comes after the texts, since the index is valid only once all tabs exist.
        FBar->setCurrentIndex(Row.Selected);
        // No layout manages the bar, so it is sized by hand. This has to follow the text changes,
        // which alter the size hint, and precede the move, which uses the new height.
        FBar->resize(FBar->sizeHint());
        FBar->move(2, Row.Bottom ? Widget()->height() - FBar->height() : 0);
        FSyncing = false;
        // The frame is painted by the canvas, not by the bar, and may have changed sides or size.
        Widget()->update();
    }
    void Sync(TChange What) override
    {
        // Bounds changes are let through on purpose: a bar at the bottom is placed from the
        // widget's height and has to move with it.
        if (What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    // Source of the tab row, called anew at each sync.
    std::function<TTabRow()> FRow;
    std::function<void(int)> FSelect;
    QTabBar* FBar = nullptr;
    // Copy of the row's Bottom from the last sync, kept for the frame painter, which runs later.
    bool FBottom = false;
    // True only while SyncAllOwn is altering the bar.
    bool FSyncing = false;
};

std::unique_ptr<TQtControlPeer> PageControlPeer(TPageControl& Pages)
{
    return std::make_unique<TQtTabsPeer>(
        Pages, [&Pages] { return PageTabs(Pages); },
        [&Pages](int Index)
        {
            // The bar's index counts visible pages only, so the list is built again to turn it
            // back into a page. With B hidden in A, B, C, index 1 leads to C. The size check drops
            // an index that no longer has a page.
            std::vector<TTabSheet*> Sheets;
            PageTabs(Pages, &Sheets);
            if (Index < static_cast<int>(Sheets.size()))
                Pages.UserSelect(Sheets[static_cast<std::size_t>(Index)]);
        },
        true);
}

// Unlike PageTabs, this shows each string, so a tab's index equals the string's index and the
// callers can hand it to UserSelect unchanged.
TTabRow StringTabs(TStringList& Tabs, int Selected, bool Bottom)
{
    TTabRow Row;
    Row.Bottom = Bottom;
    Row.Selected = Selected;
    for (int I = 0; I < Tabs.Count(); ++I)
        Row.Captions.push_back(NoAccel(Tabs[I]));
    return Row;
}

// ---- bars ----

void PaintToolButton(QPainter& P, QWidget& W, TToolButton& B)
{
    const TToolButtonStyle Style = B.Style();
    // Separators and dividers are just a vertical line in the middle and never reach the button
    // drawing.
    if (Style == TToolButtonStyle::tbsSeparator || Style == TToolButtonStyle::tbsDivider)
    {
        P.setPen(W.palette().color(QPalette::Mid));
        P.drawLine(W.width() / 2, 3, W.width() / 2, W.height() - 4);
        return;
    }
    QStyleOptionToolButton O;
    // initFrom sets rectangle, palette and state from the widget, so it must come before the lines
    // that adjust them.
    O.initFrom(&W);
    O.rect = W.rect();
    O.state |= QStyle::State_AutoRaise;
    if (B.Down()) O.state |= QStyle::State_On | QStyle::State_Sunken;
    // The look follows the control's own Enabled, whatever the state of the widget.
    if (!B.Enabled()) O.state &= ~QStyle::State_Enabled;
    TToolBar* Bar = B.ToolBar();
    const bool Captions = Bar && Bar->ShowCaptions();
    O.text = NoAccel(B.Caption());
    O.toolButtonStyle = Captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    if (Style == TToolButtonStyle::tbsDropDown) O.features |= QStyleOptionToolButton::MenuButtonPopup;
    W.style()->drawComplexControl(QStyle::CC_ToolButton, &O, &P, &W);
    // Without the pictures of the image list, a small mark stands for the button's image.
    if (B.ImageIndex() >= 0 || !B.ImageName().empty())
    {
        // The mark is at most 16 pixels and leaves 6 free in the smaller direction. A 23 by 22
        // button gets 16 at x = 3; a drop-down button shifts it 5 to the left, away from the
        // arrow. With captions it stays near the top, to leave the bottom for the text.
        const int Size = std::min(16, std::min(W.width(), W.height()) - 6);
        QRect R((W.width() - Size) / 2 - (Style == TToolButtonStyle::tbsDropDown ? 5 : 0), 3, Size, Size);
        if (!Captions) R.moveTop((W.height() - Size) / 2);
        static const QColor Marks[] = {QColor(70, 120, 190), QColor(90, 160, 90), QColor(200, 140, 60),
                                       QColor(170, 80, 80), QColor(120, 100, 170)};
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(Qt::NoPen);
        // The colour only tells images apart and repeats every five: index 7 uses entry 2. A
        // button that has just an image name may have a negative index, which is raised to 0 to
        // stay inside the table.
        P.setBrush(Marks[static_cast<std::size_t>(std::max(0, B.ImageIndex())) % 5]);
        P.drawRoundedRect(R.adjusted(2, 2, -2, -2), 3, 3);
    }
    if (Captions) P.drawText(W.rect().adjusted(0, 0, 0, -2), Qt::AlignHCenter | Qt::AlignBottom, O.text);
}

// Draws either one simple text or the row of panels. A bar without panels falls back to the simple
// text even when SimplePanel is off.
void PaintStatusBar(QPainter& P, QWidget& W, TStatusBar& S)
{
    P.fillRect(W.rect(), W.palette().window());
    P.setPen(W.palette().color(QPalette::Mid));
    P.drawLine(0, 0, W.width(), 0);
    P.setPen(W.palette().color(QPalette::WindowText));
    if (S.SimplePanel() || S.Panels().Count() == 0)
    {
        P.drawText(W.rect().adjusted(4, 1, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, QStr(S.SimpleText()));
        return;
    }
    int X = 0;
    for (int I = 0; I < S.Panels().Count(); ++I)
    {
        const TStatusPanel& Panel = S.Panels()[I];
        const bool Last = I + 1 == S.Panels().Count();
        // The last panel ignores its own width and runs to the right edge: in a bar 300 wide,
        // panels of 100 and 50 are drawn 100 and 200 wide.
        QRect R(X, 2, Last ? W.width() - X : Panel.Width, W.height() - 3);
        if (Panel.Bevel != TStatusPanelBevel::pbNone)
        {
            P.setPen(W.palette().color(Panel.Bevel == TStatusPanelBevel::pbLowered ? QPalette::Mid
                                                                                   : QPalette::Light));
            P.drawRect(R.adjusted(0, 0, -2, -1));
        }
        // The bevel may have changed the pen, so the text colour is set again for each panel.
        P.setPen(W.palette().color(QPalette::WindowText));
        const Qt::Alignment A = Panel.Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                                : Panel.Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                                : Qt::AlignLeft;
        P.drawText(R.adjusted(3, 0, -4, 0), A | Qt::AlignVCenter, QStr(Panel.Text));
        X += Panel.Width;
    }
}

// Sections are laid side by side from the left by their widths, each drawn by the style as a
// header cell.
void PaintHeader(QPainter& P, QWidget& W, THeaderControl& H)
{
    int X = 0;
    for (int I = 0; I < H.Sections().Count(); ++I)
    {
        const THeaderSection& S = H.Sections()[I];
        QStyleOptionHeader O;
        O.initFrom(&W);
        O.rect = QRect(X, 0, S.Width, W.height());
        O.text = QStr(S.Text);
        W.style()->drawControl(QStyle::CE_Header, &O, &P, &W);
        X += S.Width;
    }
    // The space right of the last section is filled with an empty cell, so that the header looks
    // unbroken. Nothing is added when the sections already reach the edge.
    if (X < W.width())
    {
        QStyleOptionHeader O;
        O.initFrom(&W);
        O.rect = QRect(X, 0, W.width() - X, W.height());
        W.style()->drawControl(QStyle::CE_Header, &O, &P, &W);
    }
}

// Draws two halves, each a button bevel with an arrow on it. Half 0 is up or left, half 1 is down
// or right; the click handler in MakeComPeer divides the widget the same way, so the two must be
// changed together.
void PaintUpDown(QPainter& P, QWidget& W, TUpDown& U)
{
    const bool Vertical = U.Orientation() == TUDOrientation::udVertical;
    for (int Half = 0; Half < 2; ++Half)
    {
        QStyleOptionButton B;
        B.initFrom(&W);
        B.rect = Vertical ? QRect(0, Half * W.height() / 2, W.width(), W.height() / 2)
                          : QRect(Half * W.width() / 2, 0, W.width() / 2, W.height());
        W.style()->drawControl(QStyle::CE_PushButtonBevel, &B, &P, &W);
        QStyleOption A;
        A.initFrom(&W);
        A.rect = B.rect.adjusted(3, 2, -3, -2);
        const auto Arrow = Vertical
                               ? (Half == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown)
                               : (Half == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight);
        W.style()->drawPrimitive(Arrow, &A, &P, &W);
    }
}

// ---- pictures ----

QImage PictureImage(const TPicture& Picture)
{
    const std::string_view Bytes = Picture.GraphicBytes();
    QImage Image;
    if (Bytes.empty()) return Image;
    auto Load = [&](std::string_view B)
    { return Image.loadFromData(reinterpret_cast<const uchar*>(B.data()), static_cast<int>(B.size())); };
    // Bitmaps and JPEG images start with their size; other formats are the file itself.
    if (!Load(Bytes) && Bytes.size() > 4) Load(Bytes.substr(4));
    return Image;
}

// Proportional matters only together with Stretch: a 200 by 100 image in a 100 by 100 widget
// becomes 100 by 50, and Center then puts its top at 25. Without Stretch the image keeps its own
// size.
void PaintImage(QPainter& P, QWidget& W, TImage& I)
{
    const QImage Image = PictureImage(I.Picture());
    if (Image.isNull()) return;
    QRect Target(QPoint(0, 0), Image.size());
    if (I.Stretch())
    {
        QSize S = W.size();
        if (I.Proportional()) S = Image.size().scaled(W.size(), Qt::KeepAspectRatio);
        Target.setSize(S);
    }
    if (I.Center()) Target.moveCenter(W.rect().center());
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.drawImage(Target, Image);
}

void PaintShape(QPainter& P, QWidget& W, TShape& S)
{
    P.setRenderHint(QPainter::Antialiasing);
    const TPen& Pen = S.Pen();
    QPen QP(Rgb(Pen.Color, Qt::black), Pen.Width);
    if (Pen.Style == TPenStyle::psClear) QP = Qt::NoPen;
    if (Pen.Style == TPenStyle::psDash) QP.setStyle(Qt::DashLine);
    if (Pen.Style == TPenStyle::psDot) QP.setStyle(Qt::DotLine);
    P.setPen(QP);
    P.setBrush(S.Brush().Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush)
                                                       : QBrush(Rgb(S.Brush().Color, Qt::white)));
    // The outline is centred on the rectangle's edge, so half the pen width is taken off each side
    // to keep thick lines inside. The extra pixel on the right and bottom is there because Qt
    // draws an outline one pixel beyond the rectangle's width and height.
    const int Half = Pen.Width / 2;
    QRect R = W.rect().adjusted(Half, Half, -Half - 1, -Half - 1);
    const TShapeType T = S.Shape();
    if (T == TShapeType::stSquare || T == TShapeType::stRoundSquare || T == TShapeType::stCircle)
    {
        // The equal-sided shapes use the largest square that fits, centred: an area of 99 by 59
        // gives a side of 59 starting 20 pixels further right.
        const int Side = std::min(R.width(), R.height());
        R = QRect(R.left() + (R.width() - Side) / 2, R.top() + (R.height() - Side) / 2, Side, Side);
    }
    switch (T)
    {
    case TShapeType::stRectangle:
    case TShapeType::stSquare:
        P.drawRect(R);
        break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare:
        // The corner radius is a quarter of the shorter side, so it grows with the shape.
        P.drawRoundedRect(R, std::min(R.width(), R.height()) / 4.0, std::min(R.width(), R.height()) / 4.0);
        break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        P.drawEllipse(R);
        break;
    }
}

// Each shape is made of pairs of dark and light lines one pixel apart. Lowered puts the dark
// colour first, at the top or left, and the raised style swaps the two.
void PaintBevel(QPainter& P, QWidget& W, TBevel& B)
{
    const bool Lowered = B.Style() == TBevelStyle::bsLowered;
    const QColor Dark = W.palette().color(QPalette::Mid);
    const QColor Light = W.palette().color(QPalette::Light);
    const QColor First = Lowered ? Dark : Light;
    const QColor Second = Lowered ? Light : Dark;
    const int R = W.width() - 1;
    const int Bt = W.height() - 1;
    auto Line = [&](int X1, int Y1, int X2, int Y2, const QColor& C)
    {
        P.setPen(C);
        P.drawLine(X1, Y1, X2, Y2);
    };
    switch (B.Shape())
    {
    case TBevelShape::bsBox:
        // The order counts at the corners: the bottom and right lines come last, so the
        // bottom-left and top-right pixels take the second colour.
        Line(0, 0, R, 0, First), Line(0, 0, 0, Bt, First), Line(0, Bt, R, Bt, Second),
            Line(R, 0, R, Bt, Second);
        break;
    case TBevelShape::bsFrame:
        // Two outlines shifted by one pixel in both directions give a groove or a ridge instead of
        // a single edge.
        P.setPen(First), P.drawRect(0, 0, R - 1, Bt - 1), P.setPen(Second), P.drawRect(1, 1, R - 1, Bt - 1);
        break;
    case TBevelShape::bsTopLine:
        Line(0, 0, R, 0, First), Line(0, 1, R, 1, Second);
        break;
    case TBevelShape::bsBottomLine:
        Line(0, Bt - 1, R, Bt - 1, First), Line(0, Bt, R, Bt, Second);
        break;
    case TBevelShape::bsLeftLine:
        Line(0, 0, 0, Bt, First), Line(1, 0, 1, Bt, Second);
        break;
    case TBevelShape::bsRightLine:
        Line(R - 1, 0, R - 1, Bt, First), Line(R, 0, R, Bt, Second);
        break;
    case TBevelShape::bsSpacer:
        break;
    }
}

// ---- widgets of Qt's own ----

template <class W> class TQtWidgetPeer : public TQtControlPeer
{
  public:
    // Fill copies the control's state into the widget. It runs again on later changes, so it must
    // give the same result when repeated and not rely on a fresh widget.
    TQtWidgetPeer(TControl& Control, W* Widget, std::function<void(W&)> Fill)
        : TQtControlPeer(Control, Widget), FFill(std::move(Fill))
    {
    }

  protected:
    void SyncAllOwn() override
    {
        if (auto* Typed = static_cast<W*>(Widget())) FFill(*Typed);
    }
    void Sync(TChange What) override
    {
        // Position, parent and visibility do not affect what Fill writes, so these changes skip
        // it; for a tree or grid a refill builds all the items again.
        if (What != TChange::Bounds && What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    std::function<void(W&)> FFill;
};

// Callers name W explicitly, because a lambda cannot be used to deduce the std::function
// parameter.
template <class W>
std::unique_ptr<TQtControlPeer> WidgetPeer(TControl& C, W* Widget, std::function<void(W&)> Fill)
{
    return std::make_unique<TQtWidgetPeer<W>>(C, Widget, std::move(Fill));
}

// Turns a day count from 30 December 1899, with the time of day as the fraction, into a QDateTime:
// 1.5 is 31 December 1899, 12:00.
QDateTime QtDateTime(double Value)
{
    const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
    const double Day = std::trunc(Value);
    // The fraction counts forward from midnight even for negative values, hence the absolute
    // value: -1.25 is 29 December 1899, 06:00. Rounding keeps a tiny floating-point error from
    // losing a millisecond.
    const double Ms = std::round(std::fabs(Value - Day) * 86400000.0);
    return Base.addDays(static_cast<qint64>(Day)).addMSecs(static_cast<qint64>(Ms));
}

void FillListView(QTreeWidget& T, TListView& L)
{
    const bool Report = L.ViewStyle() == TViewStyle::vsReport;
    // Column headers appear only in report style, and there only if the control wants them.
    T.setHeaderHidden(!Report || !L.ShowColumnHeaders);
    T.setRootIsDecorated(false);
    T.setSelectionBehavior(L.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    QStringList Labels;
    for (int I = 0; I < L.Columns().Count(); ++I)
        Labels << QStr(L.Columns()[I].Caption);
    // The column count is set before the labels so that removed columns disappear, and it is kept
    // at 1 or more even when the control defines no columns.
    T.setColumnCount(std::max(1, static_cast<int>(Labels.size())));
    T.setHeaderLabels(Labels);
    for (int I = 0; I < L.Columns().Count(); ++I)
        T.setColumnWidth(I, L.Columns()[I].Width);
}

// Builds the tree from a flat list in which each node carries its depth. A node may be at most one
// level deeper than the one before it, since its parent is taken from the path built so far.
void FillTreeView(QTreeWidget& T, TTreeView& V)
{
    // Each sync starts from an empty tree; without this, a second fill would add all the nodes
    // again.
    T.clear();
    T.setHeaderHidden(true);
    T.setRootIsDecorated(V.ShowRoot);
    T.setIndentation(V.Indent);
    std::vector<QTreeWidgetItem*> Parents;
    for (const TTreeNodeInfo& N : V.NodeCaptions())
    {
        // Cutting the path to the node's level leaves its parent at the end. For levels 0, 1, 1, 0
        // the path before each node is empty, first, first, empty, so the second and third hang
        // under the first and the fourth is a new root.
        Parents.resize(static_cast<std::size_t>(N.Level));
        // The constructor attaches the item to the tree or to its parent item, which then owns it.
        auto* Item = Parents.empty() ? new QTreeWidgetItem(&T) : new QTreeWidgetItem(Parents.back());
        Item->setText(0, QStr(N.Text));
        Parents.push_back(Item);
    }
    // Expanding works on existing items, so it has to wait until all are in place.
    T.expandAll();
}

void FillGrid(QTableWidget& T, TCustomGrid& G)
{
    // Qt's own headers are hidden because the grid's fixed rows and columns are ordinary cells
    // here.
    T.horizontalHeader()->hide();
    T.verticalHeader()->hide();
    T.setColumnCount(G.ColCount());
    T.setRowCount(G.RowCount());
    // Qt has a single switch for both directions, so either option turns on all the lines.
    T.setShowGrid(G.Options() & (goVertLine | goHorzLine));
    for (int C = 0; C < G.ColCount(); ++C)
        T.setColumnWidth(C, G.ColWidths(C));
    for (int R = 0; R < G.RowCount(); ++R)
        T.setRowHeight(R, G.RowHeights(R));
    auto* Strings = dynamic_cast<TStringGrid*>(&G);
    auto* Values = dynamic_cast<TValueListEditor*>(&G);
    // A FixedColor outside the plain colour range falls back to the palette's button colour.
    const QColor Fixed = Rgb(G.FixedColor, T.palette().color(QPalette::Button));
    for (int R = 0; R < G.RowCount(); ++R)
        for (int C = 0; C < G.ColCount(); ++C)
        {
            QString Text;
            if (Strings) Text = QStr(Strings->Cells(C, R));
            // A value list shows its titles in row 0 and its strings from row 1 on, so row R shows
            // string R - 1. These texts replace what the string grid branch may have set.
            if (Values && R == 0 && C < Values->TitleCaptions().Count())
                Text = QStr(Values->TitleCaptions()[C]);
            if (Values && R > 0 && R - 1 < Values->Strings().Count())
            {
                const QString Line = QStr(Values->Strings()[R - 1]);
                // Only the first equals sign splits the line: "Name=a=b" shows "Name" in column 0
                // and "a=b" beside it.
                const auto Eq = Line.indexOf(QLatin1Char('='));
                Text = C == 0 ? Line.left(Eq) : Line.mid(Eq + 1);
            }
            auto* Item = new QTableWidgetItem(Text);
            const bool IsFixed = R < G.FixedRows() || C < G.FixedCols() || (Values && R == 0);
            if (IsFixed) Item->setBackground(Fixed);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // repeated fills do not pile up.
            T.setItem(R, C, Item);
        }
}

} // namespace

// The first matching type wins, so a class derived from another one handled here must be tested
// before its base. A null result means that none of these types fits and the caller has to deal
// with the control.
std::unique_ptr<TQtControlPeer> MakeComPeer(TControl& Control)
{
    // Filling the background makes the page opaque, so the canvas behind it does not show through.
    if (auto* Sheet = dynamic_cast<TTabSheet*>(&Control))
        return WidgetPeer<QWidget>(*Sheet, new QWidget, [](QWidget& W) { W.setAutoFillBackground(true); });
    if (auto* Pages = dynamic_cast<TPageControl*>(&Control)) return PageControlPeer(*Pages);
    if (auto* Tabs = dynamic_cast<TTabControl*>(&Control))
        return std::make_unique<TQtTabsPeer>(
            *Tabs, [Tabs] { return StringTabs(Tabs->Tabs(), Tabs->TabIndex(), false); },
            [Tabs](int Index) { Tabs->UserSelect(Index); }, true);
    // A tab set differs from a tab control in two ways here: its tabs hang at the bottom and no
    // frame is drawn.
    if (auto* Set = dynamic_cast<TTabSet*>(&Control))
        return std::make_unique<TQtTabsPeer>(
            *Set, [Set] { return StringTabs(Set->Tabs(), Set->TabIndex(), true); },
            [Set](int Index) { Set->UserSelect(Index); }, false);
    if (auto* Button = dynamic_cast<TToolButton*>(&Control))
        return std::make_unique<TQtPaintedPeer>(
            *Button, [Button](QPainter& P, QWidget& W) { PaintToolButton(P, W, *Button); },
            [Button](QPoint) { Button->UserClick(); });
    if (auto* Bar = dynamic_cast<TToolWindow*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Bar,
                                                [](QPainter& P, QWidget& W)
                                                {
                                                    P.setPen(W.palette().color(QPalette::Mid));
                                                    P.drawLine(0, 0, W.width(), 0);
                                                });
    if (auto* Status = dynamic_cast<TStatusBar*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Status, [Status](QPainter& P, QWidget& W)
                                                { PaintStatusBar(P, W, *Status); });
    if (auto* Header = dynamic_cast<THeaderControl*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Header, [Header](QPainter& P, QWidget& W)
                                                { PaintHeader(P, W, *Header); });
    if (auto* Up = dynamic_cast<TUpDown*>(&Control))
        return std::make_unique<TQtPaintedPeer>(
            *Up, [Up](QPainter& P, QWidget& W) { PaintUpDown(P, W, *Up); },
            [Up](QPoint At)
            {
                const QWidget* W = ControlWidget(*Up);
                const bool Vertical = Up->Orientation() == TUDOrientation::udVertical;
                // True means the upper half or the right half, the steps upwards. In a vertical
                // control 20 high, a press at y = 6 is above 10 and gives true.
                Up->UserStep(Vertical ? At.y() < W->height() / 2 : At.x() >= W->width() / 2);
            });
    if (auto* Image = dynamic_cast<TImage*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Image, [Image](QPainter& P, QWidget& W)
                                                { PaintImage(P, W, *Image); });
    if (auto* Shape = dynamic_cast<TShape*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Shape, [Shape](QPainter& P, QWidget& W)
                                                { PaintShape(P, W, *Shape); });
    if (auto* Bevel = dynamic_cast<TBevel*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Bevel, [Bevel](QPainter& P, QWidget& W)
                                                { PaintBevel(P, W, *Bevel); });
    // The peer itself draws nothing for a paint box; the canvas just provides the widget.
    if (auto* Box = dynamic_cast<TPaintBox*>(&Control))
        return std::make_unique<TQtPaintedPeer>(*Box, [](QPainter&, QWidget&) {});
    if (auto* Speed = dynamic_cast<TSpeedButton*>(&Control))
        return std::make_unique<TQtPaintedPeer>(
            *Speed,
            [Speed](QPainter& P, QWidget& W)
            {
                QStyleOptionToolButton O;
                O.initFrom(&W);
                O.rect = W.rect();
                O.text = NoAccel(Speed->Caption());
                O.toolButtonStyle = Qt::ToolButtonTextOnly;
                if (Speed->Flat()) O.state |= QStyle::State_AutoRaise;
                if (Speed->Down()) O.state |= QStyle::State_On | QStyle::State_Sunken;
                W.style()->drawComplexControl(QStyle::CC_ToolButton, &O, &P, &W);
            },
            [Speed](QPoint) { Speed->UserClick(); });
    if (auto* Progress = dynamic_cast<TProgressBar*>(&Control))
        return WidgetPeer<QProgressBar>(*Progress, new QProgressBar,
                                        [Progress](QProgressBar& B)
                                        {
                                            B.setTextVisible(false);
                                            B.setOrientation(Progress->Orientation ==
                                                                     TProgressBarOrientation::pbVertical
                                                                 ? Qt::Vertical
                                                                 : Qt::Horizontal);
                                            // The range goes first, because Qt ignores a value
                                            // outside the current range: 150 would be lost against
                                            // the default 0 to 100.
                                            B.setRange(Progress->Min(), Progress->Max());
                                            B.setValue(Progress->Position());
                                        });
    if (auto* Track = dynamic_cast<TTrackBar*>(&Control))
    {
        auto* Slider = new QSlider;
        auto Peer = WidgetPeer<QSlider>(
            *Track, Slider,
            [Track](QSlider& S)
            {
                // Setting the range or the value can emit valueChanged, which is connected below
                // to UserSetPosition; blocked, the control's own changes do not return as input.
                // The range is set first because setValue clamps to it.
                const QSignalBlocker Block(&S);
                S.setOrientation(Track->Orientation() == TTrackBarOrientation::trVertical ? Qt::Vertical
                                                                                          : Qt::Horizontal);
                S.setRange(Track->Min(), Track->Max());
                S.setValue(Track->Position());
                S.setTickInterval(Track->Frequency);
                S.setTickPosition(Track->TickStyle == TTickStyle::tsNone  ? QSlider::NoTicks
                                  : Track->TickMarks == TTickMark::tmBoth ? QSlider::TicksBothSides
                                                                          : QSlider::TicksBelow);
            });
        // With the slider as context object, the connection ends when the slider is destroyed.
        QObject::connect(Slider, &QSlider::valueChanged, Slider,
                         [Track](int V) { Track->UserSetPosition(V); });
        return Peer;
    }
    if (auto* Picker = dynamic_cast<TDateTimePicker*>(&Control))
    {
        auto* Edit = new QDateTimeEdit;
        Edit->setCalendarPopup(true);
        auto Peer = WidgetPeer<QDateTimeEdit>(*Picker, Edit,
                                              [Picker](QDateTimeEdit& E)
                                              {
                                                  // Both the format and the date can make the editor
                                                  // report a change, so signals stay blocked for the
                                                  // whole fill.
                                                  const QSignalBlocker Block(&E);
                                                  E.setDisplayFormat(Picker->Kind() == TDateTimeKind::dtkTime
                                                                         ? QStringLiteral("HH:mm:ss")
                                                                         : QStringLiteral("dd/MM/yyyy"));
                                                  E.setDateTime(QtDateTime(Picker->DateTime()));
                                              });
        QObject::connect(Edit, &QDateTimeEdit::dateTimeChanged, Edit,
                         [Picker](const QDateTime& V)
                         {
                             // Inverse of QtDateTime, with the same starting day: 194400000
                             // milliseconds divided by 86400000 per day is 2.25, which is 06:00 on
                             // the second day after the base.
                             const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
                             Picker->UserSetDateTime(static_cast<double>(Base.msecsTo(V)) / 86400000.0);
                         });
        return Peer;
    }
    if (auto* Calendar = dynamic_cast<TMonthCalendar*>(&Control))
        return WidgetPeer<QCalendarWidget>(*Calendar, new QCalendarWidget,
                                           [Calendar](QCalendarWidget& C)
                                           {
                                               // Only the date part is used; a time of day in the
                                               // value has no effect.
                                               C.setSelectedDate(QtDateTime(Calendar->Date()).date());
                                               C.setVerticalHeaderFormat(
                                                   Calendar->WeekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                                         : QCalendarWidget::NoVerticalHeader);
                                           });
    if (auto* List = dynamic_cast<TListView*>(&Control))
        return WidgetPeer<QTreeWidget>(*List, new QTreeWidget,
                                       [List](QTreeWidget& T) { FillListView(T, *List); });
    if (auto* Tree = dynamic_cast<TTreeView*>(&Control))
        return WidgetPeer<QTreeWidget>(*Tree, new QTreeWidget,
                                       [Tree](QTreeWidget& T) { FillTreeView(T, *Tree); });
    // Tested through the base class, so string grids and value lists arrive here as well; FillGrid
    // tells them apart.
    if (auto* Grid = dynamic_cast<TCustomGrid*>(&Control))
        return WidgetPeer<QTableWidget>(*Grid, new QTableWidget,
                                        [Grid](QTableWidget& T) { FillGrid(T, *Grid); });
    if (auto* Hot = dynamic_cast<THotKey*>(&Control))
        return WidgetPeer<QLabel>(*Hot, new QLabel,
                                  [Hot](QLabel& L)
                                  {
                                      L.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                                      L.setAutoFillBackground(true);
                                      L.setBackgroundRole(QPalette::Base);
                                      std::string Keys;
                                      // The high bits hold the modifier keys and the low byte the
                                      // key: 0x4041 reads "Ctrl+A" and 0xC053 reads "Ctrl+Alt+S".
                                      // The low byte is shown only if it is a printable ASCII
                                      // character, and a value that yields no text shows "None".
                                      const int K = Hot->HotKey();
                                      if (K & 0x4000) Keys += "Ctrl+";
                                      if (K & 0x2000) Keys += "Shift+";
                                      if (K & 0x8000) Keys += "Alt+";
                                      if ((K & 0xFF) >= 32 && (K & 0xFF) < 127)
                                          Keys += static_cast<char>(K & 0xFF);
                                      L.setText(QStr(Keys.empty() ? "None" : Keys));
                                  });
    if (auto* Static = dynamic_cast<TStaticText*>(&Control))
        return WidgetPeer<QLabel>(*Static, new QLabel,
                                  [Static](QLabel& L)
                                  {
                                      L.setText(NoAccel(Static->Caption()));
                                      L.setFrameStyle(Static->BorderStyle == TStaticBorderStyle::sbsNone
                                                          ? QFrame::NoFrame
                                                      : Static->BorderStyle == TStaticBorderStyle::sbsSunken
                                                          ? QFrame::Panel | QFrame::Sunken
                                                          : QFrame::Box);
                                  });
    if (auto* Link = dynamic_cast<TLinkLabel*>(&Control))
        return WidgetPeer<QLabel>(*Link, new QLabel,
                                  [Link](QLabel& L)
                                  {
                                      // The caption may hold markup such as link tags, so the
                                      // format is fixed instead of left to Qt's guess. It is
                                      // passed on without NoAccel, which would break entities like
                                      // "&amp;" by removing the ampersand.
                                      L.setTextFormat(Qt::RichText);
                                      L.setText(QStr(Link->Caption()));
                                  });
    if (auto* Scroll = dynamic_cast<TScrollBox*>(&Control))
        return WidgetPeer<QFrame>(
            *Scroll, new QFrame,
            [Scroll](QFrame& F) {
                F.setFrameStyle(Scroll->BorderStyle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
            });
    return nullptr;
}

} // namespace rtl::qt
