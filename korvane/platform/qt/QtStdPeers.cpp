// Peers of the edits, memos, buttons, labels and group boxes; QtListPeers.cpp has the item lists.
#include <korvane/platform/qt/QtStdPeers_p.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/qt/QtComPaint_p.h>

namespace rtl::qt
{

// Converts the first Pos units to UTF-8 and counts the bytes: in "aéb" position 2 gives 3, as "é"
// takes two bytes. A Pos past the end counts the whole text.
int ModelPos(const QString& Text, int Pos)
{
    return static_cast<int>(Text.left(Pos).toUtf8().size());
}

// The reverse of ModelPos: cuts the model text after Pos bytes and counts the UTF-16 units of that
// piece, so byte 3 of "aéb" gives 2. A negative Pos counts as 0 and one past the end as the text's
// size, so substr cannot throw.
int WidgetPos(const std::string& Text, int Pos)
{
    const std::size_t N = std::min(Text.size(), static_cast<std::size_t>(std::max(0, Pos)));
    return static_cast<int>(QStr(Text.substr(0, N)).size());
}

namespace
{
// The memo's lines end in CR LF in the model and in LF in the widget.
QString ToWidgetText(const std::string& S)
{
    QString Q = QStr(S);
    Q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return Q;
}

// Expects bare LF line ends, as the widget's toPlainText returns them; a CR LF passed in would
// come out as CR CR LF. Callers also convert just the text before a position and take the size as
// the model position.
std::string ToModelText(const QString& Q)
{
    QString S = Q;
    S.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return StdStr(S);
}

Qt::Alignment HorizontalAlignment(TAlignment A)
{
    switch (A)
    {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

// "&Add" shows "Add" and "&&" one "&", as the classic label does with ShowAccelChar.
QString WithoutAccel(const QString& S)
{
    QString R;
    for (qsizetype I = 0; I < S.size(); ++I)
    {
        // The '&' is stepped over and the character after it is copied without being looked at, so
        // "&&&C" gives "&C". A single '&' at the very end has nothing to mark and is dropped.
        if (S[I] == u'&' && I + 1 < S.size())
            ++I;
        else if (S[I] == u'&')
            continue;
        R += S[I];
    }
    return R;
}
} // namespace

// ---- edits ----

TQtEditPeer::TQtEditPeer(TCustomEdit& AEdit, TQtPeerHost& Host)
    : TQtControlPeer(AEdit, Host, new QLineEdit), FLine(static_cast<QLineEdit*>(Widget()))
{
    Connect();
}

TQtEditPeer::TQtEditPeer(TCustomEdit& AEdit, TQtPeerHost& Host, QWidget* AWidget, QLineEdit* LineEdit)
    : TQtControlPeer(AEdit, Host, AWidget), FLine(LineEdit)
{
    // The line edit sits inside the composite here, so the base class would not see its keys and
    // focus unless it is watched.
    Watch(FLine);
    Connect();
}

void TQtEditPeer::Connect()
{
    // QLineEdit emits textEdited for the user's typing but not for setText, so the model's own
    // changes do not come back this way. The caret goes along with the text, converted against
    // that same text.
    QObject::connect(FLine, &QLineEdit::textEdited, this,
                     [this](const QString& Text)
                     {
                         Edit().UserSetText(StdStr(Text), ModelPos(Text, FLine->cursorPosition()));
                         UserActed();
                     });
    QObject::connect(FLine, &QLineEdit::cursorPositionChanged, this,
                     [this]
                     {
                         const QString Text = FLine->text();
                         if (FLine->hasSelectedText())
                         {
                             const int Start = FLine->selectionStart();
                             // The length is the difference of two converted positions, because it
                             // must be in bytes too: with "é" selected in "aéb" the start is 1,
                             // the end 3 and the length 2.
                             Edit().UserSetSelection(
                                 ModelPos(Text, Start),
                                 ModelPos(Text, Start + static_cast<int>(FLine->selectedText().size())) -
                                     ModelPos(Text, Start));
                         }
                         else
                             Edit().UserSetSelection(ModelPos(Text, FLine->cursorPosition()), 0);
                     });
}

// Puts the text in first and the selection second, because setText moves the cursor to the end.
// Signals stay blocked throughout, or the cursor moves made here would reach UserSetSelection as
// if the user had made them.
void TQtEditPeer::SyncText()
{
    const QString Text = QStr(Edit().Text());
    QSignalBlocker Block(FLine);
    // Setting an equal text again would still clear the undo history, and after each keystroke the
    // model normally holds what the widget shows.
    if (FLine->text() != Text) FLine->setText(Text);
    const int Start = WidgetPos(Edit().Text(), Edit().SelStart());
    const int End = WidgetPos(Edit().Text(), Edit().SelStart() + Edit().SelLength());
    // Both ends went through WidgetPos and so lie within the text. An empty range needs
    // setCursorPosition, which also removes a selection the widget still has.
    if (End > Start)
        FLine->setSelection(Start, End - Start);
    else if (FLine->cursorPosition() != Start || FLine->hasSelectedText())
        FLine->setCursorPosition(Start);
}

void TQtEditPeer::SyncAllOwn()
{
    // A model limit of 0 or less means no limit, shown as QLineEdit's own default of 32767. The
    // limit is set before SyncText because QLineEdit cuts the text it is given to the limit in
    // force.
    FLine->setMaxLength(Edit().MaxLength() > 0 ? Edit().MaxLength() : 32767);
    FLine->setReadOnly(Edit().ReadOnly());
    // A borderless edit (BorderStyle bsNone without a bevel) has no frame; spin boxes keep theirs.
    if (FLine == Widget()) FLine->setFrame(Edit().BorderStyle != 0 || Edit().BevelKind != 0);
    SyncText();
}

void TQtEditPeer::Sync(TChange What)
{
    if (What == TChange::Text || What == TChange::SelStart)
        SyncText();
    else if (What == TChange::MaxLength)
        FLine->setMaxLength(Edit().MaxLength() > 0 ? Edit().MaxLength() : 32767);
    else if (What == TChange::ReadOnly)
        FLine->setReadOnly(Edit().ReadOnly());
}

// ---- memos and rich edits ----

TQtMemoPeer::TQtMemoPeer(TCustomMemo& AMemo, TQtPeerHost& Host)
    : TQtControlPeer(AMemo, Host, new QPlainTextEdit), FEdit(static_cast<QPlainTextEdit*>(Widget()))
{
    // Tab moves on to the next control instead of putting a tab character into the text.
    FEdit->setTabChangesFocus(true);
    Watch(FEdit->viewport());
    // Unlike textEdited, textChanged also fires when the program sets the text, so SyncText has to
    // block the signals around setPlainText.
    QObject::connect(FEdit, &QPlainTextEdit::textChanged, this,
                     [this]
                     {
                         const QString Text = FEdit->toPlainText();
                         // The caret is the size of the text before it in model form, which counts
                         // both the added CRs and the UTF-8 bytes: after the line break in "a\nb"
                         // the widget says 2 and the model 3.
                         const int Caret =
                             static_cast<int>(ToModelText(Text.left(FEdit->textCursor().position())).size());
                         Memo().UserSetText(ToModelText(Text), Caret);
                         UserActed();
                     });
    // Both signals are needed, as the caret can move without a selection and a selection can
    // change while the caret stays put. When both fire, the second report carries the same values.
    QObject::connect(FEdit, &QPlainTextEdit::cursorPositionChanged, this, [this] { ReportSelection(); });
    QObject::connect(FEdit, &QPlainTextEdit::selectionChanged, this, [this] { ReportSelection(); });
}

// selectionStart is never after selectionEnd, whichever way the user dragged, so the length cannot
// be negative; without a selection both are the caret and it is 0. Selecting all of "a\nb" reports
// 0 and 4.
void TQtMemoPeer::ReportSelection()
{
    const QString Text = FEdit->toPlainText();
    const QTextCursor C = FEdit->textCursor();
    const int Start = static_cast<int>(ToModelText(Text.left(C.selectionStart())).size());
    const int End = static_cast<int>(ToModelText(Text.left(C.selectionEnd())).size());
    Memo().UserSetSelection(Start, End - Start);
}

void TQtMemoPeer::SyncText()
{
    const QString Text = ToWidgetText(Memo().Text());
    QSignalBlocker Block(FEdit);
    if (FEdit->toPlainText() != Text) FEdit->setPlainText(Text);
    SyncSelection();
}

// Blocks the signals itself because Sync calls it without SyncText for a change of selection
// alone. Inside SyncText the blockers nest, and the inner one puts back the blocked state it
// found.
void TQtMemoPeer::SyncSelection()
{
    QSignalBlocker Block(FEdit);
    const std::string Model = Memo().Text();
    // Maps a model position by converting the text before it: in "a\r\nb" position 3 gives 2.
    // Position 2, between CR and LF, also gives 2, since the lone CR at the cut stays one
    // character.
    auto Pos = [&Model](int P)
    {
        const std::size_t N = std::min(Model.size(), static_cast<std::size_t>(std::max(0, P)));
        return static_cast<int>(ToWidgetText(Model.substr(0, N)).size());
    };
    QTextCursor C = FEdit->textCursor();
    const int Start = Pos(Memo().SelStart());
    const int End = Pos(Memo().SelStart() + Memo().SelLength());
    // Only the two ends are compared, not the direction, so a selection the user made backwards
    // keeps its caret at the front when the model reports it back.
    if (C.selectionStart() == Start && C.selectionEnd() == End) return;
    // The first call collapses the cursor to Start and the second stretches it to End, leaving the
    // caret there. The cursor is a copy, so nothing shows until setTextCursor.
    C.setPosition(Start);
    C.setPosition(End, QTextCursor::KeepAnchor);
    FEdit->setTextCursor(C);
}

void TQtMemoPeer::SyncAllOwn()
{
    FEdit->setReadOnly(Memo().ReadOnly());
    FEdit->setFrameStyle(BoxFrameStyle(Memo().BorderStyle != 0, Memo().Ctl3D(), Memo().BevelKind));
    FEdit->setLineWrapMode(Memo().WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // A bar the model asks for is always shown; the other one still appears when the text needs
    // it. With ssVertical the vertical bar is fixed and the horizontal one comes and goes.
    const TScrollStyle S = Memo().ScrollBars();
    FEdit->setVerticalScrollBarPolicy(S == TScrollStyle::ssVertical || S == TScrollStyle::ssBoth
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAsNeeded);
    FEdit->setHorizontalScrollBarPolicy(S == TScrollStyle::ssHorizontal || S == TScrollStyle::ssBoth
                                            ? Qt::ScrollBarAlwaysOn
                                            : Qt::ScrollBarAsNeeded);
    SyncText();
}

void TQtMemoPeer::Sync(TChange What)
{
    if (What == TChange::Text)
        SyncText();
    else if (What == TChange::SelStart)
        SyncSelection();
    else if (What == TChange::ReadOnly || What == TChange::WordWrap || What == TChange::ScrollBars)
        SyncAllOwn();
}

// ---- buttons, check boxes, radio buttons ----

namespace
{
// A click anywhere on the control counts, not only on the box and its caption.
template <class B> class TWholeButton : public B
{
  protected:
    bool hitButton(const QPoint& Pos) const override { return this->rect().contains(Pos); }
};

// Picks the widget by the control's run-time class; whatever is neither a check box nor a radio
// button becomes a push button. SyncChecked relies on this choice when it casts the widget back.
QAbstractButton* MakeButton(TButtonControl& Control)
{
    if (dynamic_cast<TCustomCheckBox*>(&Control)) return new TWholeButton<QCheckBox>;
    if (dynamic_cast<TRadioButton*>(&Control))
    {
        auto* Radio = new TWholeButton<QRadioButton>;
        // The model unchecks the siblings; Qt's own exclusivity would fight it.
        Radio->setAutoExclusive(false);
        return Radio;
    }
    auto* Push = new QPushButton;
    // Inside a QDialog, Qt would otherwise let Enter press an auto-default button by its own
    // rules.
    Push->setAutoDefault(false);
    return Push;
}
} // namespace

TQtButtonPeer::TQtButtonPeer(TButtonControl& AButton, TQtPeerHost& Host)
    : TQtControlPeer(AButton, Host, MakeButton(AButton)), FButton(static_cast<QAbstractButton*>(Widget()))
{
    // The widget has already toggled itself when clicked arrives, so the model is told first and
    // SyncChecked then corrects the widget where the model decided otherwise. Setting the state
    // from code does not emit clicked.
    QObject::connect(FButton, &QAbstractButton::clicked, this,
                     [this]
                     {
                         Control().UserClick();
                         // A check box or radio button shows what the model made of the click.
                         SyncChecked();
                         UserActed();
                     });
}

void TQtButtonPeer::SyncChecked()
{
    if (!FButton) return;
    QSignalBlocker Block(FButton);
    if (auto* Check = dynamic_cast<TCustomCheckBox*>(&Control()))
    {
        auto* Box = static_cast<QCheckBox*>(FButton);
        // The third state is on while the model is grayed, even if AllowGrayed is false, and goes
        // off again at the first sync after the model has left that state.
        Box->setTristate(Check->AllowGrayed() || Check->State() == TCheckBoxState::cbGrayed);
        const Qt::CheckState S = Check->State() == TCheckBoxState::cbChecked  ? Qt::Checked
                                 : Check->State() == TCheckBoxState::cbGrayed ? Qt::PartiallyChecked
                                                                              : Qt::Unchecked;
        if (Box->checkState() != S) Box->setCheckState(S);
    }
    else if (auto* Radio = dynamic_cast<TRadioButton*>(&Control()))
    {
        if (FButton->isChecked() != Radio->Checked()) FButton->setChecked(Radio->Checked());
    }
}

void TQtButtonPeer::SyncAllOwn()
{
    FButton->setText(QStr(Control().Caption()));
    // This start value applies to controls that are neither check box nor radio button, and leads
    // to the left to right layout below.
    TAlignment Alignment = TAlignment::taRightJustify;
    if (auto* Check = dynamic_cast<TCustomCheckBox*>(&Control())) Alignment = Check->Alignment();
    if (auto* Radio = dynamic_cast<TRadioButton*>(&Control())) Alignment = Radio->Alignment();
    if (dynamic_cast<TButton*>(&Control()) == nullptr)
        // The caption stands left of the box for taLeftJustify.
        FButton->setLayoutDirection(Alignment == TAlignment::taLeftJustify ? Qt::RightToLeft
                                                                           : Qt::LeftToRight);
    SyncChecked();
    SyncGlyph();
}

// A bitmap button shows the first of its glyphs beside the caption.
void TQtButtonPeer::SyncGlyph()
{
    auto* Bit = dynamic_cast<TBitBtn*>(&Control());
    if (!Bit) return;
    const std::string_view File = Bit->Glyph().FileBytes();
    QPixmap Picture;
    // With no glyph, or with bytes Qt cannot read as a picture, the icon is cleared, so an earlier
    // glyph does not stay on the button.
    if (!File.empty() &&
        Picture.loadFromData(reinterpret_cast<const uchar*>(File.data()), static_cast<uint>(File.size())))
    {
        // The glyphs lie side by side at equal widths: a 64 x 16 picture with 4 glyphs is cut to
        // its left 16 x 16. A count below 1 is taken as 1, which also keeps the division valid.
        const int Count = std::max(1, Bit->NumGlyphs());
        if (Count > 1) Picture = Picture.copy(0, 0, Picture.width() / Count, Picture.height());
        FButton->setIcon(QIcon(Picture));
        // Without this, Qt would shrink a larger glyph to the style's icon size.
        FButton->setIconSize(Picture.size());
    }
    else
        FButton->setIcon(QIcon());
}

void TQtButtonPeer::Sync(TChange What)
{
    if (What == TChange::Text)
        FButton->setText(QStr(Control().Caption()));
    else if (What == TChange::Checked || What == TChange::Alignment)
        SyncAllOwn();
    else if (What == TChange::Glyph || What == TChange::NumGlyphs)
        SyncGlyph();
}

// ---- labels ----

TQtLabelPeer::TQtLabelPeer(TCustomLabel& ALabel, TQtPeerHost& Host)
    : TQtControlPeer(ALabel, Host, new QLabel), FLabel(static_cast<QLabel*>(Widget()))
{
    // QLabel's default format guesses, and would render a caption that looks like markup as rich
    // text.
    FLabel->setTextFormat(Qt::PlainText);
}

void TQtLabelPeer::SyncAllOwn()
{
    const QString Caption = QStr(Label().Caption());
    const QString Rich = Label().ShowAccelChar() ? AccelRichText(Caption) : QString();
    // FShown is the caption without its accelerator marks and never the rich text, because
    // ApplyBounds measures it to find the width.
    FShown = Label().ShowAccelChar() ? WithoutAccel(Caption) : Caption;
    FLabel->setTextFormat(Rich.isEmpty() ? Qt::PlainText : Qt::RichText);
    FLabel->setText(Rich.isEmpty() ? FShown : Rich);
    Qt::Alignment V = Qt::AlignTop;
    if (Label().Layout() == TTextLayout::tlCenter) V = Qt::AlignVCenter;
    if (Label().Layout() == TTextLayout::tlBottom) V = Qt::AlignBottom;
    FLabel->setAlignment(HorizontalAlignment(Label().Alignment()) | V);
    FLabel->setWordWrap(Label().WordWrap());
    // The label paints its own background only for a colour from 0 to 0xFFFFFF; with a value
    // outside that range the parent shows through.
    FLabel->setAutoFillBackground(!Label().Transparent() && Label().Color() >= 0 &&
                                  Label().Color() <= 0xFFFFFF);
    // The width depends on the caption, so the bounds are worked out again, and only after FShown
    // is set.
    ApplyBounds();
}

void TQtLabelPeer::ApplyBounds()
{
    TQtControlPeer::ApplyBounds();
    const TCustomLabel& L = Label();
    // Labels that wrap or are aligned keep the model's width; only the others are fitted to their
    // text.
    if (!L.AutoSize() || L.WordWrap() || L.Align() != TAlign::alNone) return;
    const int TextWidth = FLabel->fontMetrics().horizontalAdvance(FShown);
    QRect R = FLabel->geometry();
    // right() is the last pixel inside, hence the + 1: a label at 10 that is 90 wide has right()
    // 99, and a text of 60 moves its left side to 40, with the right edge still at 100. Centred
    // labels, like left-justified ones, keep their left side.
    if (L.Alignment() == TAlignment::taRightJustify)
        R.setLeft(R.right() + 1 - TextWidth);
    else
        R.setWidth(TextWidth);
    R = ClampedGeometry(R.left(), R.top(), R.width(), R.height()); // a caption of megabytes
    if (FLabel->geometry() != R) FLabel->setGeometry(R);
}

void TQtLabelPeer::Sync(TChange What)
{
    if (What == TChange::Text || What == TChange::Alignment || What == TChange::Layout ||
        What == TChange::WordWrap || What == TChange::ShowAccelChar || What == TChange::Transparent ||
        What == TChange::AutoSize)
        SyncAllOwn();
}

// ---- group boxes ----

namespace
{
// The classic box: an etched frame whose top line runs through the middle of the caption, the caption
// 8 pixels in on the box's colour. The styles' own boxes put the caption above the frame, which then
// cuts through the controls placed just below the caption.
class TClassicGroupBox : public QGroupBox
{
  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        const QFontMetrics Metrics(font());
        const int Top = Metrics.height() / 2;
        // drawRect's outline reaches one pixel beyond the rectangle's size, and the light copy is
        // shifted by one more; taking 2 off keeps both inside the widget.
        const QRect Frame(0, Top, width() - 2, height() - Top - 2);
        // The light frame goes first so that the darker one covers it where the two cross, which
        // gives the etched look.
        P.setPen(palette().color(QPalette::Light));
        P.drawRect(Frame.translated(1, 1));
        P.setPen(palette().color(QPalette::Mid));
        P.drawRect(Frame);
        if (title().isEmpty()) return;
        QString Shown = title(); // as drawn: an accelerator's '&' goes, "&&" shows one
        // "&&" is parked as \x01 while the single marks are removed: "A&&B &C" becomes "A&B C".
        Shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        Shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        const QRect Caption(8, 0, Metrics.horizontalAdvance(Shown) + 4, Metrics.height());
        // Wipes out the frame line behind the caption, so it must come after both frames and
        // before the text. The raw title is drawn, since TextShowMnemonic handles the '&' itself.
        P.fillRect(Caption, palette().color(backgroundRole()));
        style()->drawItemText(&P, Caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              title(), QPalette::WindowText);
    }
};
} // namespace

TQtGroupBoxPeer::TQtGroupBoxPeer(TCustomGroupBox& Box, TQtPeerHost& Host)
    : TQtControlPeer(Box, Host, new TClassicGroupBox), FBox(static_cast<QGroupBox*>(Widget()))
{
}

void TQtGroupBoxPeer::SyncAllOwn()
{
    FBox->setTitle(QStr(Control().Caption()));
}

void TQtGroupBoxPeer::Sync(TChange What)
{
    if (What == TChange::Text) SyncAllOwn();
}

TQtRadioGroupPeer::TQtRadioGroupPeer(TCustomRadioGroup& AGroup, TQtPeerHost& Host)
    : TQtGroupBoxPeer(AGroup, Host)
{
}

// Rebuilds the buttons only when their number or a text differs; otherwise the present ones stay,
// with their focus. Position and choice are brought up to date in both cases.
void TQtRadioGroupPeer::SyncItems()
{
    const TStringList& Items = Group().Items();
    bool Same = static_cast<int>(FButtons.size()) == Items.Count();
    for (int I = 0; Same && I < Items.Count(); ++I)
        Same = FButtons[static_cast<std::size_t>(I)]->text() == QStr(Items[I]);
    if (!Same)
    {
        // Deleting a button also takes it out of the box, and the base class's list of watched
        // objects holds QPointers, which turn null by themselves.
        for (QAbstractButton* B : FButtons)
            delete B;
        FButtons.clear();
        for (int I = 0; I < Items.Count(); ++I)
        {
            auto* B = new TWholeButton<QRadioButton>;
            B->setText(QStr(Items[I]));
            B->setParent(FBox);
            Watch(B);
            // Qt does not let the checked button of an exclusive group be unchecked, so SyncChoice
            // could not show a group without a choice.
            B->setAutoExclusive(false);
            // A child added to a parent that is already visible stays hidden until it is shown.
            B->show();
            QObject::connect(B, &QAbstractButton::clicked, this,
                             [this, I]
                             {
                                 // The index was captured when the button was made, so it is
                                 // checked against the list as it is now. SyncChoice then shows
                                 // the choice the model settled on, which may not be the button
                                 // clicked.
                                 if (I < Group().Items().Count()) Group().UserSelect(I);
                                 SyncChoice();
                                 UserActed();
                             });
            FButtons.push_back(B);
        }
    }
    Arrange();
    SyncChoice();
}

void TQtRadioGroupPeer::Arrange()
{
    // As the classic control: items fill the columns from the top, each column as wide as the box
    // allows, the rows sharing the height below the caption.
    const int Count = static_cast<int>(FButtons.size());
    // Without items PerColumn would be 0 and the divisions below would fail.
    if (Count == 0) return;
    const int Columns = std::max(1, Group().Columns());
    // Rounded up, so that the last column is the short one: 5 items in 2 columns give 3 and 2.
    const int PerColumn = (Count + Columns - 1) / Columns;
    const int ButtonWidth = (Group().Width() - 10) / Columns;
    const int TextHeight = Group().Font().TextHeight();
    const int Room = Group().Height() - TextHeight - 5;
    // At least 1, as a box lower than its caption leaves no room or a negative one. For height
    // 107, text height 13 and 3 rows, Room is 89, each row gets 29 and half of the 2 left over
    // moves the top margin from 14 to 15.
    const int ButtonHeight = std::max(1, Room / PerColumn);
    const int TopMargin = TextHeight + 1 + (Room % PerColumn) / 2;
    // With 3 rows, item 4 lands in column 1, row 1; at a button width of 87 and the heights above
    // that is x 95, y 44.
    for (int I = 0; I < Count; ++I)
        FButtons[static_cast<std::size_t>(I)]->setGeometry((I / PerColumn) * ButtonWidth + 8,
                                                           (I % PerColumn) * ButtonHeight + TopMargin,
                                                           ButtonWidth, ButtonHeight);
}

// Compares each button with ItemIndex, so an index that matches no button, such as -1, leaves them
// all unchecked.
void TQtRadioGroupPeer::SyncChoice()
{
    for (int I = 0; I < static_cast<int>(FButtons.size()); ++I)
    {
        QAbstractButton* B = FButtons[static_cast<std::size_t>(I)];
        QSignalBlocker Block(B);
        if (B->isChecked() != (I == Group().ItemIndex())) B->setChecked(I == Group().ItemIndex());
    }
}

void TQtRadioGroupPeer::SyncAllOwn()
{
    TQtGroupBoxPeer::SyncAllOwn();
    SyncItems();
}

void TQtRadioGroupPeer::Sync(TChange What)
{
    // The base handles the title; the branches below then do the least each change needs. Bounds
    // and Font matter here because Arrange works from the group's size and text height.
    TQtGroupBoxPeer::Sync(What);
    if (What == TChange::Items)
        SyncItems();
    else if (What == TChange::Columns || What == TChange::Bounds || What == TChange::Font)
        Arrange();
    else if (What == TChange::ItemIndex)
        SyncChoice();
}

} // namespace rtl::qt
