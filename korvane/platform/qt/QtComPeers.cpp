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
#include <korvane/platform/qt/QtBackend.h>
#include <korvane/platform/qt/QtComPaint_p.h>

namespace rtl::qt
{

namespace
{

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
        if (Event->button() == Qt::LeftButton && OnPress) OnPress(Event->position().toPoint());
        QWidget::mousePressEvent(Event);
    }
};

// Painted by a function of the peer; any change of the model repaints.
class TQtPaintedPeer : public TQtControlPeer
{
  public:
    TQtPaintedPeer(TControl& Control, std::function<void(QPainter&, QWidget&)> Paint,
                   std::function<void(QPoint)> Press = {})
        : TQtControlPeer(Control, new TCanvas)
    {
        auto* C = static_cast<TCanvas*>(Widget());
        C->OnPaint = [C, Paint = std::move(Paint)](QPainter& P) { Paint(P, *C); };
        if (Press)
            C->OnPress = [this, Press = std::move(Press)](QPoint At)
            {
                Press(At);
                UserActed();
            };
    }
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
        if (Widget()) Widget()->update();
    }
};

// ---- tabs: a row of labels with the selected one raised ----

struct TTabRow
{
    std::vector<QString> Captions;
    int Selected = -1;
    bool Bottom = false;
};

TTabRow PageTabs(const TPageControl& Pages, std::vector<TTabSheet*>* Sheets = nullptr)
{
    TTabRow Row;
    Row.Bottom = Pages.TabPosition() == TTabPosition::tpBottom;
    for (int I = 0; I < Pages.PageCount(); ++I)
    {
        TTabSheet* S = Pages.Pages(I);
        if (!S->TabVisible()) continue;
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
    TQtTabsPeer(TControl& Control, std::function<TTabRow()> Row, std::function<void(int)> Select, bool Framed)
        : TQtControlPeer(Control, new TCanvas), FRow(std::move(Row)), FSelect(std::move(Select))
    {
        auto* C = static_cast<TCanvas*>(Widget());
        FBar = new QTabBar(C);
        FBar->setDrawBase(false);
        FBar->setExpanding(false);
        if (Framed)
            C->OnPaint = [this, C](QPainter& P)
            {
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
                             if (FSyncing || Index < 0) return;
                             FSelect(Index);
                             UserActed();
                         });
    }
    ~TQtTabsPeer() override
    {
        if (auto* C = static_cast<TCanvas*>(Widget())) C->OnPaint = nullptr;
    }

  protected:
    void SyncAllOwn() override
    {
        const TTabRow Row = FRow();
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
        FBar->resize(FBar->sizeHint());
        FBar->move(2, Row.Bottom ? Widget()->height() - FBar->height() : 0);
        FSyncing = false;
        Widget()->update();
    }
    void Sync(TChange What) override
    {
        if (What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    std::function<TTabRow()> FRow;
    std::function<void(int)> FSelect;
    QTabBar* FBar = nullptr;
    bool FBottom = false;
    bool FSyncing = false;
};

std::unique_ptr<TQtControlPeer> PageControlPeer(TPageControl& Pages)
{
    return std::make_unique<TQtTabsPeer>(
        Pages, [&Pages] { return PageTabs(Pages); },
        [&Pages](int Index)
        {
            std::vector<TTabSheet*> Sheets;
            PageTabs(Pages, &Sheets);
            if (Index < static_cast<int>(Sheets.size()))
                Pages.UserSelect(Sheets[static_cast<std::size_t>(Index)]);
        },
        true);
}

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
        if (What != TChange::Bounds && What != TChange::Parent && What != TChange::Visible) SyncAllOwn();
    }

  private:
    std::function<void(W&)> FFill;
};

template <class W>
std::unique_ptr<TQtControlPeer> WidgetPeer(TControl& C, W* Widget, std::function<void(W&)> Fill)
{
    return std::make_unique<TQtWidgetPeer<W>>(C, Widget, std::move(Fill));
}

QDateTime QtDateTime(double Value)
{
    const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
    const double Day = std::trunc(Value);
    const double Ms = std::round(std::fabs(Value - Day) * 86400000.0);
    return Base.addDays(static_cast<qint64>(Day)).addMSecs(static_cast<qint64>(Ms));
}

void FillListView(QTreeWidget& T, TListView& L)
{
    const bool Report = L.ViewStyle() == TViewStyle::vsReport;
    T.setHeaderHidden(!Report || !L.ShowColumnHeaders);
    T.setRootIsDecorated(false);
    T.setSelectionBehavior(L.RowSelect() ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    QStringList Labels;
    for (int I = 0; I < L.Columns().Count(); ++I)
        Labels << QStr(L.Columns()[I].Caption);
    T.setColumnCount(std::max(1, static_cast<int>(Labels.size())));
    T.setHeaderLabels(Labels);
    for (int I = 0; I < L.Columns().Count(); ++I)
        T.setColumnWidth(I, L.Columns()[I].Width);
}

void FillTreeView(QTreeWidget& T, TTreeView& V)
{
    T.clear();
    T.setHeaderHidden(true);
    T.setRootIsDecorated(V.ShowRoot);
    T.setIndentation(V.Indent);
    std::vector<QTreeWidgetItem*> Parents;
    for (const TTreeNodeInfo& N : V.NodeCaptions())
    {
        Parents.resize(static_cast<std::size_t>(N.Level));
        auto* Item = Parents.empty() ? new QTreeWidgetItem(&T) : new QTreeWidgetItem(Parents.back());
        Item->setText(0, QStr(N.Text));
        Parents.push_back(Item);
    }
    T.expandAll();
}

void FillGrid(QTableWidget& T, TCustomGrid& G)
{
    T.horizontalHeader()->hide();
    T.verticalHeader()->hide();
    T.setColumnCount(G.ColCount());
    T.setRowCount(G.RowCount());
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
            if (Values && R == 0 && C < Values->TitleCaptions().Count())
                Text = QStr(Values->TitleCaptions()[C]);
            if (Values && R > 0 && R - 1 < Values->Strings().Count())
            {
                const QString Line = QStr(Values->Strings()[R - 1]);
                const auto Eq = Line.indexOf(QLatin1Char('='));
                Text = C == 0 ? Line.left(Eq) : Line.mid(Eq + 1);
            }
            auto* Item = new QTableWidgetItem(Text);
            const bool IsFixed = R < G.FixedRows() || C < G.FixedCols() || (Values && R == 0);
            if (IsFixed) Item->setBackground(Fixed);
            T.setItem(R, C, Item);
        }
}

} // namespace

std::unique_ptr<TQtControlPeer> MakeComPeer(TControl& Control)
{
    if (auto* Sheet = dynamic_cast<TTabSheet*>(&Control))
        return WidgetPeer<QWidget>(*Sheet, new QWidget, [](QWidget& W) { W.setAutoFillBackground(true); });
    if (auto* Pages = dynamic_cast<TPageControl*>(&Control)) return PageControlPeer(*Pages);
    if (auto* Tabs = dynamic_cast<TTabControl*>(&Control))
        return std::make_unique<TQtTabsPeer>(
            *Tabs, [Tabs] { return StringTabs(Tabs->Tabs(), Tabs->TabIndex(), false); },
            [Tabs](int Index) { Tabs->UserSelect(Index); }, true);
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
                                                  const QSignalBlocker Block(&E);
                                                  E.setDisplayFormat(Picker->Kind() == TDateTimeKind::dtkTime
                                                                         ? QStringLiteral("HH:mm:ss")
                                                                         : QStringLiteral("dd/MM/yyyy"));
                                                  E.setDateTime(QtDateTime(Picker->DateTime()));
                                              });
        QObject::connect(Edit, &QDateTimeEdit::dateTimeChanged, Edit,
                         [Picker](const QDateTime& V)
                         {
                             const QDateTime Base(QDate(1899, 12, 30), QTime(0, 0));
                             Picker->UserSetDateTime(static_cast<double>(Base.msecsTo(V)) / 86400000.0);
                         });
        return Peer;
    }
    if (auto* Calendar = dynamic_cast<TMonthCalendar*>(&Control))
        return WidgetPeer<QCalendarWidget>(*Calendar, new QCalendarWidget,
                                           [Calendar](QCalendarWidget& C)
                                           {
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
