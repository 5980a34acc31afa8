/*
 * Runs the life of a form: reading it, showing it, moving focus, closing it, looping while modal
 * and deleting it later. Closing a modal form only sets a result; ModalStep then asks CloseQuery
 * and OnClose, and ShowModal's guard does the hiding. Release queues a form, and ProcessMessages
 * deletes it once it is no longer modal. The modal stack, the release queue and the screen's form
 * list hold plain pointers, so the destructor takes the form out of all three. Data modules and
 * frames share the reading and child listing at the end.
 */
#include <korvane/platform/controls/Forms.h>

#include <algorithm>

#include <korvane/platform/controls/CommonProps_p.h>
#include <korvane/platform/controls/ControlProps_p.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TCustomForm, TWinControl)
RTL_IMPLEMENT_COMPONENT(TForm, TCustomForm)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TDataModule, TComponent)
RTL_IMPLEMENT_ABSTRACT(TCustomFrame, TWinControl)
RTL_IMPLEMENT_COMPONENT_PUBLISHED(TFrame, TCustomFrame)

namespace
{
// The last entry is the innermost modal form. ShowModal pushes, and its guard or the form's
// destructor removes.
std::vector<TCustomForm*>& ModalStack()
{
    static std::vector<TCustomForm*> Stack;
    return Stack;
}
std::vector<TCustomForm*>& PendingRelease()
{
    static std::vector<TCustomForm*> List;
    return List;
}
// Removes each occurrence and does nothing when the form is absent, so the destructor can call it
// unconditionally.
void Erase(std::vector<TCustomForm*>& List, TCustomForm* Form)
{
    List.erase(std::remove(List.begin(), List.end(), Form), List.end());
}
} // namespace

TScreen& Screen()
{
    static TScreen Instance;
    return Instance;
}

void ProcessMessages()
{
    // Only the innermost modal form takes a step; those beneath wait until it has gone.
    if (!ModalStack().empty()) ModalStack().back()->ModalStep();
    // A released form still in a modal loop goes once its ShowModal has returned.
    auto& Pending = PendingRelease();
    // Goes backwards, so that erasing an entry does not shift those still to visit. With A, B, C
    // queued and C owning B, deleting C leaves just A: index 1 is then past the end and skipped,
    // and index 0 handles A.
    for (std::size_t I = Pending.size(); I-- > 0;)
    {
        if (I >= Pending.size()) continue; // an earlier deletion took others with it
        TCustomForm* Form = Pending[I];
        // Its ShowModal is still on the call stack and will use the object again.
        if (Form->Modal()) continue;
        // Off the list before the delete, since the destructor may shorten the same list and make
        // this position stale.
        Pending.erase(Pending.begin() + static_cast<std::ptrdiff_t>(I));
        delete Form;
    }
}

// ---- TCustomForm ----

const TPropertyTable& TCustomForm::Published()
{
    static const TPropertyTable Table = []
    {
        // The two conditions are opposites, so a form is written with either its client size or
        // its outer size, never both. Reading a client size is what switches the form to the first
        // kind.
        auto ClientStored = [](const TPersistent& P)
        { return static_cast<const TCustomForm&>(P).FClientSizeStored; };
        auto OuterStored = [](const TPersistent& P)
        { return !static_cast<const TCustomForm&>(P).FClientSizeStored; };
        TPropertyTable T = TPropertyTable::Derive(TControl::Published())
                               .Integer("Width", &TCustomForm::OuterWidth, &TCustomForm::ReadOuterWidth)
                               .Integer("Height", &TCustomForm::OuterHeight, &TCustomForm::ReadOuterHeight)
                               .StoredIf("Width", OuterStored)
                               .StoredIf("Height", OuterStored);
        props::Align(T);
        T.Component("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl)
            .Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, BorderIconNames,
                 biSystemMenu | biMinimize | biMaximize)
            .Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle,
                  FormBorderStyleNames, static_cast<int>(TFormBorderStyle::bsSizeable));
        props::Caption(T);
        T.Integer("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
            .StoredIf("ClientHeight", ClientStored)
            .Integer("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
            .StoredIf("ClientWidth", ClientStored);
        props::Color(T, std::nullopt);
        props::Enabled(T);
        props::Font(T);
        props::Hint(T);
        T.Boolean("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
        T.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, false);
        props::PopupMenu(T);
        T.Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition, PositionNames,
               static_cast<int>(TPosition::poDesigned));
        T.Boolean("Visible", &TControl::Visible, &TControl::SetVisible, false);
        props::FormExtras(T);
        props::MouseEvents(T);
        T.Event("OnClose", &TCustomForm::OnClose)
            .Event("OnCloseQuery", &TCustomForm::OnCloseQuery)
            .Event("OnCreate", &TCustomForm::OnCreate)
            .Event("OnHide", &TCustomForm::OnHide)
            .Event("OnShow", &TCustomForm::OnShow)
            .Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
            .StoredIf("PixelsPerInch", [](const TPersistent& P)
                      { return static_cast<const TCustomForm&>(P).FPixelsPerInchStored; });
        return T;
    }();
    return Table;
}

TCustomForm::TCustomForm(TComponent* Owner) : TWinControl(Owner)
{
    // Names the base version on purpose: the form's own SetVisible would go through HideCore, with
    // its event and backend call.
    TControl::SetVisible(false);
    SetParentFont(false);
    SetColorDefault(clBtnFace, false);
    SetBoundsDefault(320, 240);
    // The lock guards the list of forms, which the destructor changes under the same lock.
    const std::lock_guard<std::mutex> Hold(Screen().FLock);
    Screen().FForms.push_back(this);
}

TCustomForm::~TCustomForm()
{
    // Set first, because FocusControl checks it and then changes the pointer without firing
    // events.
    SetState(csDestroying);
    Erase(ModalStack(), this);
    Erase(PendingRelease(), this);
    {
        // The block frees the lock before the owned components are destroyed. A form among them
        // takes the same lock in its own destructor, and a std::mutex must not be locked twice by
        // one thread.
        const std::lock_guard<std::mutex> Hold(Screen().FLock);
        Erase(Screen().FForms, this);
    }
    if (FShown) Backend().HideForm(*this);
    // The controls go while the form is still a form: they leave its focus without events.
    DestroyComponents();
    FActiveControl = nullptr;
}

int TCustomForm::FrameWidth() const
{
    // A frame worked out from the form file wins over the built-in figure; -1 means that none is
    // known. The result is the whole difference between outer and client width, so a client width
    // of 300 with a sizeable border gives 308 outside.
    if (FReadFrameWidth >= 0) return FReadFrameWidth;
    return FBorderStyle == TFormBorderStyle::bsNone ? 0 : 8;
}

int TCustomForm::FrameHeight() const
{
    if (FReadFrameHeight >= 0) return FReadFrameHeight;
    switch (FBorderStyle)
    {
    case TFormBorderStyle::bsNone:
        return 0;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsDialog:
        return 29;
    case TFormBorderStyle::bsSizeable:
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
        return 27;
    }
    // Reached only by a value that is none of the enumerators.
    return 27;
}

void TCustomForm::SetFormBounds(int AWidth, int AHeight)
{
    SetBounds(Left(), Top(), AWidth, AHeight);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (FBorderStyle == Value) return;
    // Measured before the style changes, as the frame depends on it. With a stored client size of
    // 300 by 200 and no frame from the file, going from bsSizeable to bsNone takes the outer size
    // from 308 by 227 to 300 by 200.
    const int CW = ClientWidth();
    const int CH = ClientHeight();
    FBorderStyle = Value;
    // A frame taken from the file belonged to the old style.
    if (!IsLoading()) FReadFrameWidth = FReadFrameHeight = -1;
    Changed(TChange::BorderStyle);
    // A form designed by its client size keeps it; otherwise the outer size stays.
    if (FClientSizeStored)
        SetFormBounds(CW + FrameWidth(), CH + FrameHeight());
    else
        Realign();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value)
{
    SetAndNotify(FBorderIcons, Value, TChange::BorderIcons);
}

void TCustomForm::SetPosition(TPosition Value)
{
    SetAndNotify(FPosition, Value, TChange::Position);
}

void TCustomForm::ReadOuterWidth(int Value)
{
    // Only a size that comes from the form file counts here; one set by code must not make
    // TakeFrameFromChildren derive a frame.
    if (ComponentState() & csReading) FOuterSizeRead = true;
    SetWidth(Value);
}

void TCustomForm::ReadOuterHeight(int Value)
{
    if (ComponentState() & csReading) FOuterSizeRead = true;
    SetHeight(Value);
}

void TCustomForm::SetClientWidth(int Value)
{
    // From now on the client size is the one to keep when the border changes and the one to write.
    // The height is left as it is.
    FClientSizeStored = true;
    SetFormBounds(Value + FrameWidth(), Height());
}

void TCustomForm::SetClientHeight(int Value)
{
    FClientSizeStored = true;
    SetFormBounds(Width(), Value + FrameHeight());
}

void TCustomForm::SetActiveControl(TWinControl* Value)
{
    if (FActiveControl == Value) return;
    if (IsLoading() || !Visible() || !Value)
    {
        FActiveControl = Value; // focused when the form is shown
        return;
    }
    if (!Value->CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FocusControl(Value);
}

// Moves the focus and fires events only for the controls really left or entered. Going from an
// edit in panel A to an edit in panel B exits the edit, then A, and enters B, then its edit.
// Between two edits in one panel, the panel gets no event. The pointer changes first, so handlers
// already see the new active control.
void TCustomForm::FocusControl(TWinControl* Control)
{
    if (FActiveControl == Control) return;
    TWinControl* Old = FActiveControl;
    FActiveControl = Control;
    if (ComponentState() & csDestroying) return;
    Changed(TChange::ActiveControl);
    // Exits from the control left up to the common parent, then enters down to the new control.
    for (TWinControl* X = Old; X && X != this && !(Control && X->ContainsControl(Control)); X = X->Parent())
        X->DoExit();
    // Gathered from the inside out and then run in reverse, so a container is entered before what
    // it holds.
    std::vector<TWinControl*> Entered;
    for (TWinControl* X = Control; X && X != this && !(Old && X->ContainsControl(Old)); X = X->Parent())
        Entered.push_back(X);
    for (auto It = Entered.rbegin(); It != Entered.rend(); ++It)
        (*It)->DoEnter();
}

void TCustomForm::ControlRemoving(TControl* Control)
{
    // Walks up from the active control, so removing a container also clears a focus somewhere
    // inside it. No exit events are fired.
    for (const TControl* C = FActiveControl; C; C = C->Parent())
        if (C == Control)
        {
            FActiveControl = nullptr;
            return;
        }
}

TWinControl* TCustomForm::FindNextControl(TWinControl* Current, bool Forward) const
{
    std::vector<TWinControl*> List;
    GetTabOrderList(List);
    if (List.empty()) return nullptr;
    const int Count = static_cast<int>(List.size());
    auto It = std::find(List.begin(), List.end(), Current);
    // A control not in the list starts just outside it: forward from -1 the first step lands on 0,
    // and backward from Count it lands on the last entry.
    int Start = It == List.end() ? (Forward ? -1 : Count) : static_cast<int>(It - List.begin());
    for (int Step = 1; Step <= Count; ++Step)
    {
        // The remainder of a negative number is negative in C++, hence the second Count. With
        // three controls, one step back from 0 gives -1, then 2, and so wraps to the end.
        int I = ((Start + (Forward ? Step : -Step)) % Count + Count) % Count;
        TWinControl* C = List[static_cast<std::size_t>(I)];
        // The current control is passed over, so the result is null when no other one can take the
        // focus.
        if (C != Current && C->TabStop() && C->CanFocus()) return C;
    }
    return nullptr;
}

void TCustomForm::SetVisible(bool Value)
{
    if (IsLoading())
    {
        // Remembered until Loaded, so that OnShow does not run on a form that is only half read.
        FVisibleAfterLoad = Value;
        return;
    }
    if (Value)
        ShowCore();
    else
        HideCore();
}

void TCustomForm::ApplyPosition()
{
    // Puts the middle of the form on the middle of the given area, keeping its size. With an area
    // starting at 100 and 800 wide, a form 320 wide gets a left edge of 100 + 480 / 2 = 340. A
    // form larger than the area starts before its edge.
    auto CenterOn = [this](int L, int T, int W, int H)
    { SetBounds(L + (W - Width()) / 2, T + (H - Height()) / 2, Width(), Height()); };
    switch (FPosition)
    {
    case TPosition::poScreenCenter:
    case TPosition::poDesktopCenter:
        CenterOn(0, 0, Screen().Width, Screen().Height);
        break;
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter:
        if (auto* OwnerForm = dynamic_cast<TCustomForm*>(Owner()))
            CenterOn(OwnerForm->Left(), OwnerForm->Top(), OwnerForm->Width(), OwnerForm->Height());
        else
            CenterOn(0, 0, Screen().Width, Screen().Height);
        break;
    default:
        break;
    }
}

void TCustomForm::ShowCore()
{
    if (Visible()) return;
    ApplyPosition();
    CreatePeers();
    // Made visible before OnShow, so a handler that hides the form really does so, and the check
    // after it can notice.
    TControl::SetVisible(true);
    FShown = true;
    DoShow();
    if (!Visible()) return; // OnShow closed it again
    Backend().ShowForm(*this);
    // Set aside and cleared, because FocusControl returns at once when the control is already the
    // active one; this way it gets its enter events. A control that has since left the form or
    // cannot take focus gives way to the first one in tab order.
    TWinControl* Target = FActiveControl;
    FActiveControl = nullptr;
    if (!Target || !ContainsControl(Target) || !Target->CanFocus()) Target = FindNextControl(nullptr);
    if (Target) FocusControl(Target);
}

void TCustomForm::HideCore()
{
    if (!Visible()) return;
    // Fires while the form still counts as visible.
    OnHide(this);
    TControl::SetVisible(false);
    Backend().HideForm(*this);
    // Hiding a modal form ends its loop. A result already chosen is kept, otherwise it becomes
    // mrCancel.
    if (FModal && !FModalEnded)
    {
        if (FModalResult == mrNone) FModalResult = mrCancel;
        FModalEnded = true;
    }
}

int TCustomForm::ShowModal()
{
    if (Visible() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    FModal = true;
    FModalEnded = false;
    FModalResult = mrNone;
    ModalStack().push_back(this);
    // Cleans up when the inner block ends, by an exception as well. FModalEnded is set before Hide
    // so that HideCore leaves the result alone, and FModal is cleared last so that the form cannot
    // be deleted by ProcessMessages while it is being hidden.
    struct TEndModal
    {
        TCustomForm* Form;
        ~TEndModal()
        {
            Erase(ModalStack(), Form);
            Form->FModalEnded = true;
            Form->Hide();
            Form->FModal = false;
        }
    };
    {
        TEndModal End{this};
        Show();
        // Skipped when an OnShow handler has already hidden the form and so ended the loop.
        if (!FModalEnded) Backend().RunModal(*this);
    }
    return FModalResult;
}

bool TCustomForm::ModalStep()
{
    // A result set by a button or by Close is only a request; CloseModal may refuse it and set it
    // back to mrNone. The return value tells the caller whether the loop is over.
    if (!FModalEnded && FModalResult != mrNone) CloseModal();
    return FModalEnded;
}

void TCustomForm::CloseModal()
{
    TCloseAction Action = TCloseAction::caNone;
    if (CloseQuery())
    {
        Action = TCloseAction::caHide;
        DoClose(Action);
    }
    // Covers both a refusal by CloseQuery and an OnClose handler choosing caNone. The result has
    // to be cleared, or the next step would ask again.
    if (Action == TCloseAction::caNone)
    {
        FModalResult = mrNone;
        return;
    }
    // This only queues the form, which has to outlive the rest of ShowModal.
    if (Action == TCloseAction::caFree) Release();
    FModalEnded = true;
}

bool TCustomForm::CloseQuery()
{
    // Starts as true, so a form without a handler may close.
    bool CanClose = true;
    OnCloseQuery(this, CanClose);
    return CanClose;
}

void TCustomForm::Close()
{
    if (FModal)
    {
        // Leaves the questions to the next ModalStep, so they are asked once and outside the
        // caller's own event.
        if (!FModalEnded) FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction Action = TCloseAction::caHide;
    DoClose(Action);
    switch (Action)
    {
    case TCloseAction::caNone:
        return;
    case TCloseAction::caHide:
    case TCloseAction::caMinimize:
        Hide();
        break;
    case TCloseAction::caFree:
        Hide();
        Release();
        break;
    }
}

void TCustomForm::Release()
{
    // Deletion is put off because the call often comes from one of the form's own handlers. A form
    // is queued once however often this is called, since a second entry would lead to a second
    // delete.
    auto& Pending = PendingRelease();
    if (std::find(Pending.begin(), Pending.end(), this) == Pending.end()) Pending.push_back(this);
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    TWinControl::GetChildren(Proc, Root);
    // Components without a parent, such as timers, hang on the owner alone and would be missed by
    // the walk over child controls. They are listed only when this form is the root being written.
    if (Root != this) return;
    for (int I = 0; I < ComponentCount(); ++I)
        if (!Components(I)->HasParent()) Proc(Components(I));
}

void TCustomForm::DefineProperties(TFiler& Filer)
{
    TWinControl::DefineProperties(Filer);
    Filer.DefineProperty(
        "TextHeight", [this](TReader& Reader) { FTextHeight = static_cast<int>(Reader.ReadInteger()); },
        [this](TWriter& Writer) { Writer.WriteInteger(FTextHeight); }, FTextHeight != 0);
}

// A form stored by its outer size (Width and Height, no client size) was laid out in the designer's
// window frame, not ours: its aligned children, stored where they were, give the client size it had, and
// the frame is the difference. Aligning them again against our own frame would move them.
void TCustomForm::TakeFrameFromChildren()
{
    // A stored client size needs no guess, and without an outer size from the file there is
    // nothing to subtract from.
    if (FClientSizeStored || !FOuterSizeRead) return;
    const int Border = std::max(BorderWidth(), 0);
    // Margins and padding as the layout takes them (within what a screen holds).
    auto Inset = [](int Value) { return std::clamp(Value, 0, 1 << 20); };
    const TMargins& Pad = PaddingOrDefault();
    // Stays -1 when no aligned child shows where the client area ends.
    int CW = -1;
    int CH = -1;
    bool Bottom = false;
    for (int I = 0; I < ControlCount(); ++I)
    {
        const TControl* C = Controls(I);
        const TAlign A = C->Align();
        if (A == TAlign::alNone || A == TAlign::alCustom || !C->Visible()) continue;
        const bool WithMargins = C->AlignWithMargins();
        const TMargins& M = C->MarginsOrDefault();
        const int Right =
            C->Left() + C->Width() + (WithMargins ? Inset(M.Right) : 0) + Inset(Pad.Right) + Border;
        const int Low =
            C->Top() + C->Height() + (WithMargins ? Inset(M.Bottom) : 0) + Inset(Pad.Bottom) + Border;
        // A left-aligned child says nothing about the right edge, while children with the other
        // alignments reach it.
        if (A != TAlign::alLeft) CW = std::max(CW, Right);
        // Bottom-aligned children reach the bottom edge; the others do only when none is below them.
        if (A == TAlign::alBottom && !Bottom) CH = -1;
        if (A == TAlign::alBottom || !Bottom) CH = std::max(CH, Low);
        Bottom = Bottom || A == TAlign::alBottom;
    }
    // An extent beyond the outer size is ignored, as it would give a negative frame. For an outer
    // height of 300, a bottom bar at 240 that is 24 high gives CH 264 and a frame of 36, with no
    // margins, padding or border.
    if (CW >= 0 && CW <= Width()) FReadFrameWidth = Width() - CW;
    if (CH >= 0 && CH <= Height()) FReadFrameHeight = Height() - CH;
}

void TCustomForm::Loaded()
{
    // Has to come before the inherited step, while the children still have the positions stored in
    // the file.
    TakeFrameFromChildren();
    TWinControl::Loaded();
    if (FVisibleAfterLoad)
    {
        FVisibleAfterLoad = false;
        Show();
    }
}

void TCustomForm::SetMenu(TMainMenu* Value)
{
    FMenu = Value;
}

void TCustomForm::LoadLayout(std::string_view Text, const TReadOptions& Options)
{
    // OnCreate comes after the whole layout is read, so its handler finds the components in place.
    // If reading throws, it does not fire.
    ReadComponentText(Text, *this, Options);
    OnCreate(this);
}

// ---- TDataModule ----

const TPropertyTable& TDataModule::Published()
{
    static const TPropertyTable Table =
        TPropertyTable::Derive(TComponent::Published())
            .Boolean("OldCreateOrder", &TDataModule::OldCreateOrder, &TDataModule::SetOldCreateOrder)
            .Event("OnCreate", &TDataModule::OnCreate)
            .Event("OnDestroy", &TDataModule::OnDestroy)
            .Integer("PixelsPerInch", &TDataModule::PixelsPerInch, &TDataModule::SetPixelsPerInch)
            .StoredIf("PixelsPerInch", [](const TPersistent& P)
                      { return static_cast<const TDataModule&>(P).FPixelsPerInchStored; });
    return Table;
}

void TDataModule::DefineProperties(TFiler& Filer)
{
    TComponent::DefineProperties(Filer);
    // The order gives each name its slot in FDesign and its bit in FDesignRead. Reading
    // HorizontalOffset and Width sets bits 1 and 3, giving 2 + 8 = 10, and only those two are
    // written back.
    static const char* const Names[] = {"Height", "HorizontalOffset", "VerticalOffset", "Width"};
    for (int I = 0; I < 4; ++I)
        Filer.DefineProperty(
            Names[I],
            [this, I](TReader& Reader)
            {
                FDesign[I] = static_cast<int>(Reader.ReadInteger());
                FDesignRead |= static_cast<std::uint8_t>(1 << I);
            },
            [this, I](TWriter& Writer) { Writer.WriteInteger(FDesign[I]); }, FDesignRead & (1 << I));
}

void TDataModule::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    // A data module that is not the root lists nothing here.
    if (Root != this) return;
    for (int I = 0; I < ComponentCount(); ++I)
        if (!Components(I)->HasParent()) Proc(Components(I));
}

void TDataModule::LoadLayout(std::string_view Text, const TReadOptions& Options)
{
    ReadComponentText(Text, *this, Options);
    OnCreate(this);
}

// ---- frames ----

TCustomFrame::TCustomFrame(TComponent* Owner) : TWinControl(Owner)
{
    SetBoundsDefault(320, 240);
}

void TCustomFrame::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    TWinControl::GetChildren(Proc, Root);
    // A frame placed on a form is not the root, so its components without a parent are left out
    // there; its child controls are still passed to the inherited listing.
    if (Root != this) return;
    for (int I = 0; I < ComponentCount(); ++I)
        if (!Components(I)->HasParent()) Proc(Components(I));
}

const TPropertyTable& TFrame::Published()
{
    static const TPropertyTable Table = []
    {
        TPropertyTable T = TPropertyTable::Derive(TControl::Published());
        props::Align(T);
        props::Color(T, clBtnFace);
        props::Enabled(T);
        props::Font(T);
        props::ParentColor(T, false);
        props::ParentFont(T);
        props::PopupMenu(T);
        // Uses the frame's own accessors, with -1 as the default, where other controls take the
        // shared TabOrder helper. The scroll bars are bound as objects with no setter, so their
        // settings are changed in place.
        T.Integer("TabOrder", &TFrame::FrameTabOrder, &TFrame::SetFrameTabOrder, -1)
            .Boolean("AutoScroll", &TCustomFrame::AutoScroll, &TCustomFrame::AutoScroll, true)
            .Boolean("AutoSize", &TCustomFrame::AutoSize, &TCustomFrame::AutoSize, false)
            .Object("HorzScrollBar", &TCustomFrame::HorzScrollBar)
            .Object("VertScrollBar", &TCustomFrame::VertScrollBar);
        props::DockSite<TCustomFrame>(T);
        props::TabStop(T, false);
        props::Visible(T);
        props::MouseEvents(T);
        props::FocusEvents(T);
        props::CommonWin(T);
        props::Padding(T);
        props::ParentBackground(T);
        return T;
    }();
    return Table;
}

} // namespace rtl
