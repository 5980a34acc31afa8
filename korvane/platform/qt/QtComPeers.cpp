/*
 * Supplies the Qt side of the common controls: for a control class it registers a factory that
 * builds a peer, which owns the link between the control and a widget. Data flows from model to
 * widget through Sync, which either repaints a canvas or copies the properties again, and user
 * input flows back through calls such as UserClick, UserSelect or UserSetPosition. Since copying
 * into a Qt widget can raise the same signals as the user does, several peers mute these while
 * they sync. The lambdas hold their control by reference, so a control has to outlive its peer's
 * use of it.
 */
#include <korvane/platform/qt/QtComPeers_p.h>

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

#include <korvane/platform/controls/ComCtrlsBars.h>
#include <korvane/platform/controls/ComCtrlsDates.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/ComCtrlsViews.h>
#include <korvane/platform/controls/ExtCtrlsGraphic.h>
#include <korvane/platform/controls/Grids.h>
#include <korvane/platform/controls/LinkLabel.h>
#include <korvane/platform/controls/ScrollBox.h>
#include <korvane/platform/controls/SpeedButton.h>
#include <korvane/platform/controls/StaticText.h>
#include <korvane/platform/controls/Tabs.h>
#include <korvane/platform/controls/ToolWin.h>
#include <korvane/platform/controls/ValEdit.h>
#include <korvane/platform/qt/QtComPaint_p.h>

namespace rtl::qt
{

namespace
{

// A bare widget that hands its painting and its left-button presses to functions set from outside,
// so one class serves both the painted controls and the tab rows. An unset function is skipped,
// which is how a peer detaches itself.
class TCanvas : public QWidget
{
  public:
    std::function<void(QPainter&)> OnPaint;
    std::function<void(QPoint)> OnPress;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        if (OnPaint) OnPaint(P);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        // Position is relative to the widget, the coordinates the press functions expect. Other
        // buttons skip OnPress but still reach the base handler.
        if (Event->button() == Qt::LeftButton && OnPress) OnPress(Event->position().toPoint());
        QWidget::mousePressEvent(Event);
    }
};

// Painted by a function of the peer; any change of the model repaints.
class TQtPaintedPeer : public TQtControlPeer
{
  public:
    // Paint receives the canvas along with the painter, so it can use the widget's size, palette
    // and style. Press is optional; without it the control ignores clicks.
    TQtPaintedPeer(TControl& Control, TQtPeerHost& Host, std::function<void(QPainter&, QWidget&)> Paint,
                   std::function<void(QPoint)> Press = {})
        : TQtControlPeer(Control, Host, new TCanvas)
    {
        auto* C = static_cast<TCanvas*>(Widget());
        // The canvas stores this closure in itself, so capturing its own pointer cannot leave it
        // dangling; the peer is not needed for painting.
        C->OnPaint = [C, Paint = std::move(Paint)](QPainter& P) { Paint(P, *C); };
        // This closure does capture the peer, for UserActed, which runs after Press so that the
        // model has already taken the click.
        if (Press)
            C->OnPress = [this, Press = std::move(Press)](QPoint At)
            {
                Press(At);
                UserActed();
            };
    }
    // Detaches the functions before the base class is destroyed, because a press arriving later
    // would call UserActed on a peer that is gone. Widget() may already be null here.
    ~TQtPaintedPeer() override
    {
        if (auto* C = static_cast<TCanvas*>(Widget()))
        {
            C->OnPaint = nullptr;
            C->OnPress = nullptr;
        }
    }

  protected:
    void Sync(TChange) override
    {
        // update() only queues a paint event, so several changes in a row end in one repaint. The
        // kind of change does not matter, as the painter reads the model afresh.
        if (Widget()) Widget()->update();
    }
};

// A tool button goes where its tool bar lays it out.
class TQtToolButtonPeer : public TQtPaintedPeer
{
  public:
    TQtToolButtonPeer(TToolButton& Button, TQtPeerHost& Host)
        : TQtPaintedPeer(
              Button, Host, [&Button](QPainter& P, QWidget& W) { PaintToolButton(P, W, Button); },
              [&Button](QPoint) { Button.UserClick(); })
    {
    }

    // Opens the protected ApplyBounds to the tool bar's peer, which calls it when a change of the
    // bar may have moved its buttons.
    void Relayout() { ApplyBounds(); }

  protected:
    // Takes the place from the bar's layout instead of the button's own bounds. The cast holds
    // because the constructor accepts nothing but a TToolButton.
    void ApplyBounds() override
    {
        const QRect R = ToolButtonRect(static_cast<TToolButton&>(Control()));
        const QRect G = ClampedGeometry(R.left(), R.top(), R.width(), R.height());
        // Setting the geometry only when it differs spares move and resize events, which matters
        // since one change of the bar lays out all its buttons again.
        if (Widget() && Widget()->geometry() != G) Widget()->setGeometry(G);
    }
};

// A tool bar lays its buttons out again when it changes (its size, ShowCaptions, its buttons' sizes).
class TQtToolBarPeer : public TQtPaintedPeer
{
  public:
    // The bar itself draws just a line in the palette's Mid colour along its top edge; the buttons
    // are painted by their own peers.
    TQtToolBarPeer(TToolWindow& Bar, TQtPeerHost& Host)
        : TQtPaintedPeer(Bar, Host,
                         [](QPainter& P, QWidget& W)
                         {
                             P.setPen(W.palette().color(QPalette::Mid));
                             P.drawLine(0, 0, W.width(), 0);
                         })
    {
    }

  protected:
    // Repaints the bar, then has the buttons recompute their places, since the place of one
    // depends on the bar and on the buttons before it.
    void Sync(TChange What) override
    {
        TQtPaintedPeer::Sync(What);
        // The peer is registered for TToolWindow, so the control need not be a TToolBar; one that
        // is not has no buttons to lay out.
        auto* Bar = dynamic_cast<TToolBar*>(&Control());
        if (!Bar) return;
        // A button whose peer is null or of another class fails the cast and is passed over, so
        // this may run before the buttons have their peers.
        for (int I = 0; I < Bar->ButtonCount(); ++I)
            if (auto* P = dynamic_cast<TQtToolButtonPeer*>(Bar->Buttons(I)->Peer())) P->Relayout();
    }
};

// ---- tabs: a row of labels with the selected one raised ----

struct TTabRow
{
    std::vector<QString> Captions;
    // Index into Captions, not into the control's pages; -1 when no shown tab is selected.
    int Selected = -1;
    bool Bottom = false;
};

// Lists the visible pages only, so tab numbers and page numbers can differ. With pages A, B, C
// where B is hidden and C is active, Captions is A, C and Selected is 1. If the active page is
// itself hidden, Selected stays -1.
TTabRow PageTabs(const TPageControl& Pages, std::vector<TTabSheet*>* Sheets = nullptr)
{
    TTabRow Row;
    Row.Bottom = Pages.TabPosition() == TTabPosition::tpBottom;
    for (int I = 0; I < Pages.PageCount(); ++I)
    {
        TTabSheet* S = Pages.Pages(I);
        if (!S->TabVisible()) continue;
        if (S == Pages.ActivePage()) Row.Selected = static_cast<int>(Row.Captions.size());
        Row.Captions.push_back(QStr(S->Caption())); // the tab bar underlines the accelerator
        // Filled in step with Captions, so a tab's index finds its sheet here. Entries are
        // appended, so the caller passes an empty vector.
        if (Sheets) Sheets->push_back(S);
    }
    return Row;
}

// A row of tabs (a real tab bar) over a framed page area; the user's choice goes to Select.
class TQtTabsPeer : public TQtControlPeer
{
  public:
    // Row is called at each sync to read the tabs from the model, and Select gets the index of the
    // tab the user chose. Framed tells whether a page frame is drawn beside the tabs.
    TQtTabsPeer(TControl& Control, TQtPeerHost& Host, std::function<TTabRow()> Row,
                std::function<void(int)> Select, bool Framed)
        : TQtControlPeer(Control, Host, new TCanvas), FRow(std::move(Row)), FSelect(std::move(Select))
    {
        auto* C = static_cast<TCanvas*>(Widget());
        // The bar is a child of the canvas, so Qt deletes it together with the canvas.
        FBar = new QTabBar(C);
        FBar->setDrawBase(false);
        FBar->setExpanding(false);
        if (Framed)
            C->OnPaint = [this, C](QPainter& P)
            {
                QStyleOptionTabWidgetFrame F;
                F.initFrom(C);
                // The frame overlaps the tab bar by one pixel so that the selected tab joins it
                // without a gap. With a canvas 200 high and H of 25, the frame covers rows 24 to
                // 199 for tabs on top, and rows 0 to 175 for tabs at the bottom, where the bar
                // starts at row 175.
                const int H = FBar->sizeHint().height();
                F.rect = FBottom ? QRect(0, 0, C->width(), C->height() - H + 1)
                                 : QRect(0, H - 1, C->width(), C->height() - H + 1);
                C->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &F, &P, C);
            };
        QObject::connect(FBar, &QTabBar::currentChanged, FBar,
                         [this](int Index)
                         {
                             // Changes made by SyncAllOwn are not the user's and must not go back
                             // to the model. Qt reports -1 when the last tab is removed, which
                             // selects nothing.
                             if (FSyncing || Index < 0) return;
                             FSelect(Index);
                             UserActed();
                         });
    }
    ~TQtTabsPeer() override
    {
        // The frame painter reads FBar and FBottom through the peer, so it must not be called once
        // the peer is gone.
        if (auto* C = static_cast<TCanvas*>(Widget())) C->OnPaint = nullptr;
    }

  protected:
    // Brings the bar in line with the model while reusing the tabs it has: surplus ones go from
    // the end, existing ones are renamed and missing ones added. Going from five captions to three
    // removes tabs 4 and 3 and renames 0 to 2.
    void SyncAllOwn() override
    {
        const TTabRow Row = FRow();
        // Removing tabs, adding the first one and setting the current index can all emit
        // currentChanged. The flag has to stay set until the last of these is done, or the sync
        // would select pages by itself.
        FSyncing = true;
        FBottom = Row.Bottom;
        FBar->setShape(Row.Bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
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
        FBar->setCurrentIndex(Row.Selected);
        // The size hint depends on the shape and the texts, so this comes after both, and the move
        // below needs the new height to put a bottom bar against the lower edge.
        FBar->resize(FBar->sizeHint());
        FBar->move(2, Row.Bottom ? Widget()->height() - FBar->height() : 0);
        FSyncing = false;
        Widget()->update();
    }
    void Sync(TChange What) override
    {
        // Bounds changes are let through, because a bottom bar is placed by the widget's height
        // and has to move with it.
        if (What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    std::function<TTabRow()> FRow;
    std::function<void(int)> FSelect;
    QTabBar* FBar = nullptr;
    // Side of the tabs as of the last sync, kept for the frame painter, which runs later.
    bool FBottom = false;
    bool FSyncing = false;
};

// The tab index is turned into a sheet by listing the visible pages again at the time of the
// click, so hidden pages do not shift the choice. With the second of three pages hidden, tab 1
// selects the third page.
std::unique_ptr<TQtControlPeer> PageControlPeer(TPageControl& Pages, TQtPeerHost& Host)
{
    return std::make_unique<TQtTabsPeer>(
        Pages, Host, [&Pages] { return PageTabs(Pages); },
        [&Pages](int Index)
        {
            std::vector<TTabSheet*> Sheets;
            PageTabs(Pages, &Sheets);
            if (Index < static_cast<int>(Sheets.size()))
                Pages.UserSelect(Sheets[static_cast<std::size_t>(Index)]);
        },
        true);
}

// Strings cannot be hidden, so a tab's index is the string's index and goes to the model
// unchanged. Accelerator marks are removed here, unlike in PageTabs, which leaves them to the tab
// bar.
TTabRow StringTabs(TStringList& Tabs, int Selected, bool Bottom)
{
    TTabRow Row;
    Row.Bottom = Bottom;
    Row.Selected = Selected;
    for (int I = 0; I < Tabs.Count(); ++I)
        Row.Captions.push_back(NoAccel(Tabs[I]));
    return Row;
}

// ---- widgets of Qt's own ----

template <class W> class TQtWidgetPeer : public TQtControlPeer
{
  public:
    // Fill copies the model's properties into the widget and is run again on later changes, so it
    // must give the right result on a widget that is already filled.
    TQtWidgetPeer(TControl& Control, TQtPeerHost& Host, W* Widget, std::function<void(W&)> Fill)
        : TQtControlPeer(Control, Host, Widget), FFill(std::move(Fill))
    {
    }

  protected:
    void SyncAllOwn() override
    {
        if (auto* Typed = static_cast<W*>(Widget())) FFill(*Typed);
    }
    void Sync(TChange What) override
    {
        // Place, parent and visibility do not affect the content, so Fill is skipped for them.
        // This saves work on moves and resizes, as filling a tree or a grid creates its items
        // anew.
        if (What != TChange::Bounds && What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    std::function<void(W&)> FFill;
};

// Callers name W explicitly, because the compiler cannot deduce it from a lambda passed as a
// std::function.
template <class W>
std::unique_ptr<TQtControlPeer> WidgetPeer(TControl& C, TQtPeerHost& Host, W* Widget,
                                           std::function<void(W&)> Fill)
{
    return std::make_unique<TQtWidgetPeer<W>>(C, Host, Widget, std::move(Fill));
}

// Converts a day count from 30 December 1899, whose fraction is the time of day. 2.25 gives 1
// January 1900, 06:00. The fraction counts forward even for negative values, so -1.25 is 29
// December 1899, 06:00.
QDateTime QtDateTime(double Value)
{
    const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
    const double Day = std::trunc(Value);
    // Rounded, not cut, since a fraction of a day is seldom exact in binary and cutting could show
    // a time one millisecond early. A result of a full day carries over into the next date.
    const double Ms = std::round(std::fabs(Value - Day) * 86400000.0);
    return Base.addDays(static_cast<qint64>(Day)).addMSecs(static_cast<qint64>(Ms));
}

void FillListView(QTreeWidget& T, TListView& L)
{
    const bool Report = L.ViewStyle() == TViewStyle::vsReport;
    // Column headers appear in the report style only, and there only if ShowColumnHeaders is on.
    T.setHeaderHidden(!Report || !L.ShowColumnHeaders);
    T.setRootIsDecorated(false);
    T.setSelectionBehavior(L.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    QStringList Labels;
    for (int I = 0; I < L.Columns().Count(); ++I)
        Labels << QStr(L.Columns()[I].Caption);
    // Keeps one column even when the list defines none. The count is set before the widths below,
    // which need existing columns.
    T.setColumnCount(std::max(1, static_cast<int>(Labels.size())));
    T.setHeaderLabels(Labels);
    for (int I = 0; I < L.Columns().Count(); ++I)
        T.setColumnWidth(I, L.Columns()[I].Width);
}

// Rebuilds the tree from a flat list in which a node follows its parent and carries its depth. The
// first level must be 0 and a level may exceed the one before by at most one, or the path of
// parents would be padded with nulls.
void FillTreeView(QTreeWidget& T, TTreeView& V)
{
    T.clear();
    T.setHeaderHidden(true);
    T.setRootIsDecorated(V.ShowRoot);
    T.setIndentation(V.Indent);
    std::vector<QTreeWidgetItem*> Parents;
    for (const TTreeNodeInfo& N : V.NodeCaptions())
    {
        // Parents is the path down to the previous item; cutting it to Level leaves the new item's
        // parent last. For levels 0, 1, 1, 0 the third node drops the second and hangs under the
        // first, and the fourth empties the path and becomes a root.
        Parents.resize(static_cast<std::size_t>(N.Level));
        auto* Item = Parents.empty() ? new QTreeWidgetItem(&T) : new QTreeWidgetItem(Parents.back());
        Item->setText(0, QStr(N.Text));
        Parents.push_back(Item);
    }
    // New items start collapsed, so this follows the rebuilding.
    T.expandAll();
}

// Fills a table from any grid; string grids and value lists supply cell texts, other grids get
// empty cells. The counts are set first because widths and heights apply only to existing columns
// and rows.
void FillGrid(QTableWidget& T, TCustomGrid& G)
{
    T.horizontalHeader()->hide();
    T.verticalHeader()->hide();
    T.setColumnCount(G.ColCount());
    T.setRowCount(G.RowCount());
    // Qt has one switch for both directions, so either line option turns on all the lines.
    T.setShowGrid(G.Options() & (goVertLine | goHorzLine));
    for (int C = 0; C < G.ColCount(); ++C)
        T.setColumnWidth(C, G.ColWidths(C));
    for (int R = 0; R < G.RowCount(); ++R)
        T.setRowHeight(R, G.RowHeights(R));
    auto* Strings = dynamic_cast<TStringGrid*>(&G);
    auto* Values = dynamic_cast<TValueListEditor*>(&G);
    const QColor Fixed = Rgb(G.FixedColor, T.palette().color(QPalette::Button));
    for (int R = 0; R < G.RowCount(); ++R)
        for (int C = 0; C < G.ColCount(); ++C)
        {
            QString Text;
            if (Strings) Text = QStr(Strings->Cells(C, R));
            // In a value list, row 0 shows the titles and the strings begin at row 1, so row 3
            // shows string 2.
            if (Values && R == 0 && C < Values->TitleCaptions().Count())
                Text = QStr(Values->TitleCaptions()[C]);
            if (Values && R > 0 && R - 1 < Values->Strings().Count())
            {
                const QString Line = QStr(Values->Strings()[R - 1]);
                const auto Eq = Line.indexOf(QLatin1Char('='));
                // The line is split at its first equals sign: "Name=a=b" has it at 4, which gives
                // "Name" in column 0 and "a=b" in column 1.
                Text = C == 0 ? Line.left(Eq) : Line.mid(Eq + 1);
            }
            auto* Item = new QTableWidgetItem(Text);
            const bool IsFixed = R < G.FixedRows() || C < G.FixedCols() || (Values && R == 0);
            if (IsFixed) Item->setBackground(Fixed);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // refilling does not pile up items. Note the order here is row, column, while Cells
            // takes column, row.
            T.setItem(R, C, Item);
        }
}

} // namespace

void RegisterComPeers(TQtPeerClasses& Peers)
{
    Peers.Register<TTabSheet>(
        [](TTabSheet& Sheet, TQtPeerHost& Host) {
            // A child widget normally lets its parent show through; filling the background makes
            // the sheet cover what the page control painted below it.
            return WidgetPeer<QWidget>(Sheet, Host, new QWidget,
                                       [](QWidget& W) { W.setAutoFillBackground(true); });
        });
    Peers.Register<TPageControl>([](TPageControl& Pages, TQtPeerHost& Host)
                                 { return PageControlPeer(Pages, Host); });
    Peers.Register<TTabControl>(
        [](TTabControl& Tabs, TQtPeerHost& Host)
        {
            return std::make_unique<TQtTabsPeer>(
                Tabs, Host, [&Tabs] { return StringTabs(Tabs.Tabs(), Tabs.TabIndex(), false); },
                [&Tabs](int Index) { Tabs.UserSelect(Index); }, true);
        });
    Peers.Register<TTabSet>(
        [](TTabSet& Set, TQtPeerHost& Host)
        {
            // Same peer as the tab control, but with the tabs at the bottom and no page frame.
            return std::make_unique<TQtTabsPeer>(
                Set, Host, [&Set] { return StringTabs(Set.Tabs(), Set.TabIndex(), true); },
                [&Set](int Index) { Set.UserSelect(Index); }, false);
        });
    Peers.Register<TToolButton>([](TToolButton& Button, TQtPeerHost& Host)
                                { return std::make_unique<TQtToolButtonPeer>(Button, Host); });
    Peers.Register<TToolWindow>([](TToolWindow& Bar, TQtPeerHost& Host)
                                { return std::make_unique<TQtToolBarPeer>(Bar, Host); });
    Peers.Register<TStatusBar>(
        [](TStatusBar& Status, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Status, Host, [&Status](QPainter& P, QWidget& W) { PaintStatusBar(P, W, Status); });
        });
    Peers.Register<THeaderControl>(
        [](THeaderControl& Header, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Header, Host, [&Header](QPainter& P, QWidget& W) { PaintHeader(P, W, Header); });
        });
    Peers.Register<TUpDown>(
        [](TUpDown& Up, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Up, Host, [&Up](QPainter& P, QWidget& W) { PaintUpDown(P, W, Up); },
                [&Up](QPoint At)
                {
                    const QWidget* W = ControlWidget(Up);
                    const bool Vertical = Up.Orientation() == TUDOrientation::udVertical;
                    // True is passed for the upper half of a vertical control or the right half of
                    // a horizontal one. At a height of 30, y of 14 gives true and 15 gives false;
                    // at a width of 30, x of 15 already gives true.
                    Up.UserStep(Vertical ? At.y() < W->height() / 2 : At.x() >= W->width() / 2);
                });
        });
    Peers.Register<TImage>(
        [](TImage& Image, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Image, Host, [&Image](QPainter& P, QWidget& W) { PaintImage(P, W, Image); });
        });
    Peers.Register<TShape>(
        [](TShape& Shape, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Shape, Host, [&Shape](QPainter& P, QWidget& W) { PaintShape(P, W, Shape); });
        });
    Peers.Register<TBevel>(
        [](TBevel& Bevel, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Bevel, Host, [&Bevel](QPainter& P, QWidget& W) { PaintBevel(P, W, Bevel); });
        });
    Peers.Register<TPaintBox>(
        [](TPaintBox& Box, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Box, Host, [&Box](QPainter& P, QWidget& W) { PaintDesignBounds(P, W, Box); });
        });
    Peers.Register<TSpeedButton>(
        [](TSpeedButton& Speed, TQtPeerHost& Host)
        {
            return std::make_unique<TQtPaintedPeer>(
                Speed, Host,
                [&Speed](QPainter& P, QWidget& W)
                {
                    QStyleOptionToolButton O;
                    O.initFrom(&W);
                    O.rect = W.rect();
                    O.text = QStr(Speed.Caption()); // the style underlines the accelerator
                    O.toolButtonStyle = Qt::ToolButtonTextOnly;
                    if (Speed.Flat()) O.state |= QStyle::State_AutoRaise;
                    // A pressed-down button is given both states, checked and sunken; how they
                    // look is up to the style.
                    if (Speed.Down()) O.state |= QStyle::State_On | QStyle::State_Sunken;
                    W.style()->drawComplexControl(QStyle::CC_ToolButton, &O, &P, &W);
                },
                [&Speed](QPoint) { Speed.UserClick(); });
        });
    Peers.Register<TProgressBar>(
        [](TProgressBar& Progress, TQtPeerHost& Host)
        {
            return WidgetPeer<QProgressBar>(Progress, Host, new QProgressBar,
                                            [&Progress](QProgressBar& B)
                                            {
                                                B.setTextVisible(false);
                                                B.setOrientation(Progress.Orientation ==
                                                                         TProgressBarOrientation::pbVertical
                                                                     ? Qt::Vertical
                                                                     : Qt::Horizontal);
                                                // The range goes first, because QProgressBar ignores
                                                // a value outside its current range. A minimum and
                                                // maximum both 0 would make it Qt's busy indicator.
                                                B.setRange(Progress.Min(), Progress.Max());
                                                B.setValue(Progress.Position());
                                            });
        });
    Peers.Register<TTrackBar>(
        [](TTrackBar& Track, TQtPeerHost& Host)
        {
            auto* Slider = new QSlider;
            auto Peer = WidgetPeer<QSlider>(
                Track, Host, Slider,
                [&Track](QSlider& S)
                {
                    // Setting the range can clamp the old value and emit valueChanged, which would
                    // write a passing position into the model before the real one is set.
                    const QSignalBlocker Block(&S);
                    S.setOrientation(Track.Orientation() == TTrackBarOrientation::trVertical
                                         ? Qt::Vertical
                                         : Qt::Horizontal);
                    S.setRange(Track.Min(), Track.Max());
                    S.setValue(Track.Position());
                    S.setTickInterval(Track.Frequency);
                    // The style decides first whether there are ticks at all; any mark setting
                    // other than tmBoth puts them on one side, below or, for a vertical slider, to
                    // the right.
                    S.setTickPosition(Track.TickStyle == TTickStyle::tsNone  ? QSlider::NoTicks
                                      : Track.TickMarks == TTickMark::tmBoth ? QSlider::TicksBothSides
                                                                             : QSlider::TicksBelow);
                });
            QObject::connect(Slider, &QSlider::valueChanged, Slider,
                             [&Track](int V) { Track.UserSetPosition(V); });
            return Peer;
        });
    Peers.Register<TDateTimePicker>(
        [](TDateTimePicker& Picker, TQtPeerHost& Host)
        {
            auto* Edit = new QDateTimeEdit;
            Edit->setCalendarPopup(true);
            auto Peer =
                WidgetPeer<QDateTimeEdit>(Picker, Host, Edit,
                                          [&Picker](QDateTimeEdit& E)
                                          {
                                              // Without this, setting the date would emit
                                              // dateTimeChanged and write the value, rounded to
                                              // milliseconds, back into the model.
                                              const QSignalBlocker Block(&E);
                                              E.setDisplayFormat(Picker.Kind() == TDateTimeKind::dtkTime
                                                                     ? QStringLiteral("HH:mm:ss")
                                                                     : QStringLiteral("dd/MM/yyyy"));
                                              E.setDateTime(QtDateTime(Picker.DateTime()));
                                          });
            QObject::connect(Edit, &QDateTimeEdit::dateTimeChanged, Edit,
                             [&Picker](const QDateTime& V)
                             {
                                 const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
                                 // Turns the edited time back into days, as QtDateTime reads them:
                                 // 1 January 1900, 06:00 is 194400000 ms after the base, and
                                 // divided by the 86400000 ms of a day gives 2.25.
                                 Picker.UserSetDateTime(static_cast<double>(Base.msecsTo(V)) / 86400000.0);
                             });
            return Peer;
        });
    Peers.Register<TMonthCalendar>(
        [](TMonthCalendar& Calendar, TQtPeerHost& Host)
        {
            return WidgetPeer<QCalendarWidget>(
                Calendar, Host, new QCalendarWidget,
                [&Calendar](QCalendarWidget& C)
                {
                    C.setSelectedDate(QtDateTime(Calendar.Date()).date());
                    C.setVerticalHeaderFormat(Calendar.WeekNumbers ? QCalendarWidget::ISOWeekNumbers
                                                                   : QCalendarWidget::NoVerticalHeader);
                });
        });
    Peers.Register<TListView>(
        [](TListView& List, TQtPeerHost& Host)
        {
            return WidgetPeer<QTreeWidget>(List, Host, new QTreeWidget,
                                           [&List](QTreeWidget& T) { FillListView(T, List); });
        });
    Peers.Register<TTreeView>(
        [](TTreeView& Tree, TQtPeerHost& Host)
        {
            return WidgetPeer<QTreeWidget>(Tree, Host, new QTreeWidget,
                                           [&Tree](QTreeWidget& T) { FillTreeView(T, Tree); });
        });
    Peers.Register<TCustomGrid>(
        [](TCustomGrid& Grid, TQtPeerHost& Host)
        {
            return WidgetPeer<QTableWidget>(Grid, Host, new QTableWidget,
                                            [&Grid](QTableWidget& T) { FillGrid(T, Grid); });
        });
    Peers.Register<THotKey>(
        [](THotKey& Hot, TQtPeerHost& Host)
        {
            return WidgetPeer<QLabel>(Hot, Host, new QLabel,
                                      [&Hot](QLabel& L)
                                      {
                                          L.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                                          L.setAutoFillBackground(true);
                                          L.setBackgroundRole(QPalette::Base);
                                          std::string Keys;
                                          // The low byte is the key and the high bits are the
                                          // modifiers: 0x6053 has the Ctrl and Shift bits and key
                                          // 0x53, "S", and shows as "Ctrl+Shift+S". Key codes
                                          // outside 32 to 126 add no character, and with no
                                          // modifier either the text is "None".
                                          const int K = Hot.HotKey();
                                          if (K & 0x4000) Keys += "Ctrl+";
                                          if (K & 0x2000) Keys += "Shift+";
                                          if (K & 0x8000) Keys += "Alt+";
                                          if ((K & 0xFF) >= 32 && (K & 0xFF) < 127)
                                              Keys += static_cast<char>(K & 0xFF);
                                          L.setText(QStr(Keys.empty() ? "None" : Keys));
                                      });
        });
    Peers.Register<TStaticText>(
        [](TStaticText& Static, TQtPeerHost& Host)
        {
            return WidgetPeer<QLabel>(
                Static, Host, new QLabel,
                [&Static](QLabel& L)
                {
                    const QString Rich = AccelRichText(QStr(Static.Caption()));
                    // An empty Rich means there is no accelerator. The format is set explicitly
                    // because a QLabel otherwise guesses, and a plain caption that looks like
                    // markup would be rendered as such.
                    L.setTextFormat(Rich.isEmpty() ? Qt::PlainText : Qt::RichText);
                    L.setText(Rich.isEmpty() ? NoAccel(Static.Caption()) : Rich);
                    L.setFrameStyle(Static.BorderStyle == TStaticBorderStyle::sbsNone ? QFrame::NoFrame
                                    : Static.BorderStyle == TStaticBorderStyle::sbsSunken
                                        ? QFrame::Panel | QFrame::Sunken
                                        : QFrame::Box);
                });
        });
    Peers.Register<TLinkLabel>(
        [](TLinkLabel& Link, TQtPeerHost& Host)
        {
            return WidgetPeer<QLabel>(Link, Host, new QLabel,
                                      [&Link](QLabel& L)
                                      {
                                          // The caption is itself markup, so it is passed on as it
                                          // is, with no handling of accelerators.
                                          L.setTextFormat(Qt::RichText);
                                          L.setText(QStr(Link.Caption()));
                                      });
        });
    Peers.Register<TScrollBox>(
        [](TScrollBox& Scroll, TQtPeerHost& Host)
        {
            return WidgetPeer<QFrame>(Scroll, Host, new QFrame,
                                      [&Scroll](QFrame& F) {
                                          // Any nonzero border style gives the sunken frame, zero
                                          // gives none.
                                          F.setFrameStyle(Scroll.BorderStyle
                                                              ? QFrame::StyledPanel | QFrame::Sunken
                                                              : QFrame::NoFrame);
                                      });
        });
}

} // namespace rtl::qt
