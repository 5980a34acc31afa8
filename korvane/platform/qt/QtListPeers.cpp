// Peers of the controls that offer a list of items to choose from: combo boxes and list boxes.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <korvane/platform/qt/QtComPaint_p.h>
#include <korvane/platform/qt/QtStdPeers_p.h>

namespace rtl::qt
{

// ---- combo boxes ----

TQtComboBoxPeer::TQtComboBoxPeer(TCustomComboBox& ACombo, TQtPeerHost& Host)
    : TQtControlPeer(ACombo, Host, new QComboBox), FCombo(static_cast<QComboBox*>(Widget()))
{
    // Otherwise Enter in the edit would add the typed text to the widget's list, which must mirror
    // the model's.
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated only for the user's choice, not for setCurrentIndex, so SyncChoice cannot
    // come back here. The choice is read back afterwards, so the box shows what the model settled
    // on.
    QObject::connect(FCombo, &QComboBox::activated, this,
                     [this](int Index)
                     {
                         if (Index >= Combo().Items().Count()) return;
                         Combo().UserSelect(Index);
                         SyncChoice();
                         UserActed();
                     });
}

// Making the box editable creates a new QLineEdit, and making it a plain list deletes it. The
// korvanePeer property marks an edit already wired, so repeated calls do not connect it twice
// while a fresh one is still hooked up.
void TQtComboBoxPeer::SyncStyle()
{
    const bool Editable = !Combo().IsListStyle();
    if (FCombo->isEditable() != Editable)
    {
        QSignalBlocker Block(FCombo);
        FCombo->setEditable(Editable);
    }
    if (QLineEdit* Line = FCombo->lineEdit())
    {
        if (!Line->property("korvanePeer").toBool())
        {
            Line->setProperty("korvanePeer", true);
            Watch(Line);
            // textEdited reports typing only; the setText in SyncChoice does not raise it.
            QObject::connect(Line, &QLineEdit::textEdited, this,
                             [this](const QString& Text)
                             {
                                 Combo().UserSetText(StdStr(Text));
                                 UserActed();
                             });
        }
        // A MaxLength of zero or less means no limit of its own; 32767 is QLineEdit's default.
        Line->setMaxLength(Combo().MaxLength() > 0 ? Combo().MaxLength() : 32767);
    }
}

void TQtComboBoxPeer::SyncItems()
{
    QStringList Items;
    for (int I = 0; I < Combo().Items().Count(); ++I)
        Items << QStr(Combo().Items()[I]);
    QStringList Shown;
    for (int I = 0; I < FCombo->count(); ++I)
        Shown << FCombo->itemText(I);
    // Rebuilding disturbs the current index and the edit's text, so it is done only on a real
    // difference, and Sync and SyncAllOwn restore the choice afterwards.
    if (Items != Shown)
    {
        QSignalBlocker Block(FCombo);
        FCombo->clear();
        FCombo->addItems(Items);
    }
    FCombo->setMaxVisibleItems(std::max(1, Combo().DropDownCount()));
}

void TQtComboBoxPeer::SyncChoice()
{
    QSignalBlocker Block(FCombo);
    // The index goes first: setCurrentIndex copies the item's text into the edit, and the model's
    // Text, which need not match an item, has the last word.
    if (FCombo->currentIndex() != Combo().ItemIndex()) FCombo->setCurrentIndex(Combo().ItemIndex());
    if (QLineEdit* Line = FCombo->lineEdit())
    {
        QSignalBlocker BlockLine(Line);
        const QString Text = QStr(Combo().Text());
        // An equal text is left alone, as setText would send the cursor to the end while the user
        // types.
        if (Line->text() != Text) Line->setText(Text);
    }
}

void TQtComboBoxPeer::SyncAllOwn()
{
    SyncStyle();
    SyncItems();
    SyncChoice();
}

void TQtComboBoxPeer::Sync(TChange What)
{
    if (What == TChange::Style || What == TChange::MaxLength) SyncStyle();
    if (What == TChange::Items || What == TChange::Sorted || What == TChange::DropDownCount ||
        What == TChange::Style)
        SyncItems();
    if (What == TChange::Items || What == TChange::Sorted || What == TChange::Style ||
        What == TChange::ItemIndex || What == TChange::Text)
        SyncChoice();
}

// ---- list boxes ----

namespace
{

// A list box with tab stops (TabWidth, in dialog units of the classic font: a pixel and a half each) shows
// an item's text after its tab from the stop, so name and value stand in two columns with a line between
// them; such a list's rows are ItemHeight high when it is set. Other items are drawn as Qt draws them.
class TTabStopDelegate : public QStyledItemDelegate
{
  public:
    TTabStopDelegate(TCustomListBox& List, QObject* Parent) : QStyledItemDelegate(Parent), FList(List) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QString Text = Index.data().toString();
        const auto Tab = Text.indexOf(QLatin1Char('\t'));
        if (FList.TabWidth <= 0 || Tab < 0)
        {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        QStyleOptionViewItem O = Option;
        initStyleOption(&O, Index);
        // With the text removed the style still paints the background, selection and focus, and
        // the two columns are drawn over it below.
        O.text.clear();
        const QWidget* Widget = O.widget;
        QStyle* Style = Widget ? Widget->style() : QApplication::style();
        Style->drawControl(QStyle::CE_ItemViewItem, &O, Painter, Widget);
        const QRect R = O.rect;
        const int Stop = R.left() + FList.TabWidth * 3 / 2;
        Painter->save();
        Painter->setPen(O.palette.color(QPalette::Midlight));
        Painter->drawLine(Stop, R.top(), Stop, R.bottom());
        Painter->drawLine(R.left(), R.bottom(), R.right(), R.bottom());
        Painter->setPen(
            O.palette.color(O.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect Name(R.left() + 3, R.top(), Stop - R.left() - 6, R.height());
        const QRect Value(Stop + 4, R.top(), R.right() - Stop - 6, R.height());
        Painter->drawText(Name, Qt::AlignVCenter | Qt::AlignLeft,
                          O.fontMetrics.elidedText(Text.left(Tab), Qt::ElideRight, Name.width()));
        Painter->drawText(Value, Qt::AlignVCenter | Qt::AlignLeft,
                          O.fontMetrics.elidedText(Text.mid(Tab + 1), Qt::ElideRight, Value.width()));
        Painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        // Needs the same conditions that make paint draw columns, plus a set ItemHeight; other
        // rows keep Qt's height.
        if (FList.TabWidth > 0 && FList.ItemHeight() > 0 &&
            Index.data().toString().contains(QLatin1Char('\t')))
            Size.setHeight(FList.ItemHeight());
        return Size;
    }

  private:
    TCustomListBox& FList;
};

} // namespace

TQtListBoxPeer::TQtListBoxPeer(TCustomListBox& AList, TQtPeerHost& Host)
    : TQtControlPeer(AList, Host, new QListWidget), FList(static_cast<QListWidget*>(Widget()))
{
    // Mouse events of a list view arrive at its viewport, not at the list widget, and eventFilter
    // compares against it.
    Watch(FList->viewport());
    // setItemDelegate takes no ownership, so the list widget is made the parent and deletes it.
    FList->setItemDelegate(new TTabStopDelegate(AList, FList));
    QObject::connect(FList->verticalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int)
                     {
                         // An empty list has no item at the top corner and yields -1, reported as
                         // row 0.
                         const int Top = FList->indexAt(QPoint(0, 0)).row();
                         List().UserScroll(Top < 0 ? 0 : Top);
                         UserActed();
                     });
    // Keyboard moves; mouse presses are taken in the event filter, so the model decides what is selected.
    QObject::connect(FList, &QListWidget::currentRowChanged, this,
                     [this](int Row)
                     {
                         // Taking the focus makes a row current without selecting it; only a move that
                         // selects counts.
                         if (Row < 0 || Row >= List().Items().Count() || !FList->item(Row)->isSelected())
                             return;
                         List().UserSelect(Row, ShiftState(QApplication::keyboardModifiers()));
                         SyncSelection();
                         UserActed();
                     });
}

// Presses and double-clicks on an item go to the model, which works out the selection;
// SyncSelection then shows it, and returning true keeps QListWidget from applying its own. A
// double-click on empty space is still reported, while a single press there goes on to the base
// class.
bool TQtListBoxPeer::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FList->viewport() &&
        (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick))
    {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton)
        {
            const int Row = FList->indexAt(Mouse->position().toPoint()).row();
            // A list set to NoFocus, as the design glass sets a form's controls, is not given the
            // focus.
            if (FList->focusPolicy() != Qt::NoFocus) FList->setFocus(Qt::MouseFocusReason);
            if (Row >= 0 && Row < List().Items().Count())
            {
                if (Event->type() == QEvent::MouseButtonPress)
                    List().UserSelect(Row, ShiftState(Mouse->modifiers()));
                else if (List().ItemIndex() == Row && List().Selected(Row))
                    List().UserDblClick(); // the first click of the two selected it already
                else
                    List().UserDblClickItem(Row);
                SyncSelection();
                UserActed();
                return true;
            }
            if (Event->type() == QEvent::MouseButtonDblClick)
            {
                List().UserDblClick();
                UserActed();
                return true;
            }
        }
    }
    return TQtControlPeer::eventFilter(Watched, Event);
}

void TQtListBoxPeer::SyncItems()
{
    QSignalBlocker Block(FList);
    QStringList Items;
    for (int I = 0; I < List().Items().Count(); ++I)
        Items << QStr(List().Items()[I]);
    bool Same = FList->count() == Items.size();
    for (int I = 0; Same && I < FList->count(); ++I)
        Same = FList->item(I)->text() == Items[I];
    // Clearing drops the selection, so Sync and SyncAllOwn follow with SyncSelection.
    if (!Same)
    {
        FList->clear();
        FList->addItems(Items);
    }
}

void TQtListBoxPeer::SyncSelection()
{
    QSignalBlocker Block(FList);
    // Both are silenced: a currentRowChanged raised here would be taken for a keyboard move and
    // sent to UserSelect.
    QSignalBlocker BlockModel(FList->selectionModel());
    FList->setSelectionMode(List().MultiSelect() ? QAbstractItemView::MultiSelection
                                                 : QAbstractItemView::SingleSelection);
    for (int I = 0; I < FList->count() && I < List().Items().Count(); ++I)
        if (FList->item(I)->isSelected() != List().Selected(I))
            FList->item(I)->setSelected(List().Selected(I));
    const int Current = List().ItemIndex();
    // The current row need not be selected: in a multi-select list with ItemIndex 2 and row 2
    // unselected, only the current mark moves. ItemIndex -1 leaves no current row.
    if (FList->currentRow() != Current)
        FList->setCurrentRow(Current, Current >= 0 && List().Selected(Current)
                                          ? QItemSelectionModel::Current | QItemSelectionModel::Select
                                          : QItemSelectionModel::Current);
    // The view repaints on signals of its selection model, which are blocked here, so the repaint
    // is asked for.
    FList->viewport()->update();
}

void TQtListBoxPeer::SyncAllOwn()
{
    FList->setFrameStyle(BoxFrameStyle(List().BorderStyle != 0, List().Ctl3D(), List().BevelKind));
    SyncItems();
    SyncSelection();
}

void TQtListBoxPeer::Sync(TChange What)
{
    // The rows must be right before the selection, which is set by row number.
    if (What == TChange::Items || What == TChange::Sorted) SyncItems();
    if (What == TChange::Items || What == TChange::Sorted || What == TChange::ItemIndex ||
        What == TChange::Selected || What == TChange::MultiSelect)
        SyncSelection();
}

} // namespace rtl::qt
