/*
 * Holds the component tree being designed, turns mouse and key input into edits of it, and keeps
 * undo steps as written copies of the whole tree. An edit changes the live components and then
 * calls Modified, which commits a step at once or, between BeginChange and EndChange, leaves one
 * step for the outermost EndChange. Undo and redo read a copy back and replace the root, so
 * component pointers do not outlive them and the selection is carried over by name. Changed then
 * tells the OnChange handler and the design surface.
 */
#include <korvane/platform/designer/FormDesigner.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/ScrollBox.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/designer/MenuDesigner.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

bool IsVisual(const TComponent& C)
{
    return dynamic_cast<const TControl*>(&C) != nullptr;
}

// The right and bottom edges lie outside, so two controls placed edge to edge never both claim a
// pixel.
bool Contains(const TRect& R, int X, int Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Containers take the controls placed on them; other controls pass the click to their parent. A radio
// group is a group box whose buttons are its items: it takes none.
bool AcceptsControls(const TControl& C)
{
    if (dynamic_cast<const TCustomRadioGroup*>(&C)) return false;
    return dynamic_cast<const TCustomForm*>(&C) || dynamic_cast<const TCustomGroupBox*>(&C) ||
           dynamic_cast<const TPanel*>(&C) || dynamic_cast<const TCustomFrame*>(&C) ||
           dynamic_cast<const TTabSheet*>(&C) || dynamic_cast<const TScrollBox*>(&C);
}

// The container under X, Y (in Parent's client coordinates): the innermost shown one that takes controls,
// looking through Skip (the controls being dragged), else Parent.
TWinControl* ContainerAt(TWinControl& Parent, int X, int Y, const std::vector<TComponent*>& Skip = {})
{
    // Runs from the last child to the first, so that where children overlap the topmost one
    // decides.
    for (int I = Parent.ControlCount() - 1; I >= 0; --I)
    {
        TControl* C = Parent.Controls(I);
        if (!C->Visible() || !Contains(C->BoundsRect(), X, Y) ||
            std::find(Skip.begin(), Skip.end(), C) != Skip.end())
            continue;
        auto* W = dynamic_cast<TWinControl*>(C);
        if (!W) return &Parent; // a control there, on Parent
        // A page control is no container, but its tab sheets are.
        if (TWinControl* Inner = ContainerAt(*W, X - C->Left(), Y - C->Top(), Skip); Inner != W) return Inner;
        // Reached when the search inside W came back with W itself, so nothing deeper takes the
        // control. If W does not take controls either, Parent is the answer, and the caller one
        // level up applies the same test to Parent.
        return AcceptsControls(*W) ? W : &Parent;
    }
    return &Parent;
}

// Rounds to the nearest multiple of Grid, a tie going up; a grid of 1 or less leaves the value
// alone. Down is the multiple at or below Value, for negative values too, where plain division
// would round towards zero. With a grid of 8, 11 gives 8, 12 gives 16, and -3 has -8 as its Down
// and gives 0.
int Snap(int Value, int Grid)
{
    if (Grid <= 1) return Value;
    const int Down = Value >= 0 ? Value / Grid * Grid : -((-Value + Grid - 1) / Grid * Grid);
    return Value - Down < Grid - (Value - Down) ? Down : Down + Grid;
}

// Origin of a control's client area in form coordinates.
void FormOrigin(const TControl& C, const TComponent* Root, int& X, int& Y)
{
    X = 0;
    Y = 0;
    // The root's own Left and Top are left out: they place it on the screen or in its parent,
    // while design coordinates start at its corner.
    for (const TControl* P = &C; P && P != Root; P = P->Parent())
    {
        X += P->Left();
        Y += P->Top();
    }
}

// The innermost shown control under X, Y (in Parent's client coordinates), topmost child first.
TControl* ControlAt(TWinControl& Parent, int X, int Y)
{
    for (int I = Parent.ControlCount() - 1; I >= 0; --I)
    {
        TControl* C = Parent.Controls(I);
        if (!C->Visible() || !Contains(C->BoundsRect(), X, Y)) continue;
        // Each level shifts the point into the child's own coordinates. When no child of W is hit,
        // W itself is the answer, whether or not it takes controls, unlike in ContainerAt.
        if (auto* W = dynamic_cast<TWinControl*>(C))
            if (TControl* Inner = ControlAt(*W, X - C->Left(), Y - C->Top())) return Inner;
        return C;
    }
    return nullptr;
}

// Drops a leading T from the class name and counts up from 1 until the name is free: TButton gives
// Button1, then Button2. The root's own name is compared separately, ignoring case, so a component
// never gets the name of its form.
std::string UniqueName(const TComponent& Root, const TClassInfo& Class)
{
    std::string Base = Class.Name;
    if (Base.size() > 1 && (Base[0] == 'T' || Base[0] == 't')) Base.erase(0, 1);
    for (int N = 1;; ++N)
    {
        std::string Name = Base + std::to_string(N);
        if (!Root.FindComponent(Name) && !SameText(Root.Name(), Name)) return Name;
    }
}

// Null and components that are not windowed controls give false.
bool IsContainer(const TComponent* C)
{
    auto* W = dynamic_cast<const TWinControl*>(C);
    return W && AcceptsControls(*W);
}

std::string FileTitle(const std::string& Path)
{
    const auto Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Goes down by ownership, not by parent, so components without a place on the form are marked as
// well.
void MarkDesigning(TComponent& C)
{
    C.SetState(csDesigning);
    for (int I = 0; I < C.ComponentCount(); ++I)
        MarkDesigning(*C.Components(I));
}

} // namespace

TFormDesigner::TFormDesigner() = default;

TFormDesigner::~TFormDesigner()
{
    // The selection points into the root's tree, so it is emptied before the tree goes.
    FSelection.clear();
    FRoot.reset();
}

bool TFormDesigner::Open(const std::string& Path, const TReadOptions& Options)
{
    return Open(Path, {}, Options);
}

// The file and its ancestors are read before anything of the designer changes: when reading fails,
// the user sees the message and the form open until then stays as it was.
bool TFormDesigner::Open(const std::string& Path, const std::vector<std::string>& Ancestors,
                         const TReadOptions& Options)
{
    std::unique_ptr<TComponent> Root;
    try
    {
        // A copy, because the ancestors are added to it; a file name the caller set is kept.
        TReadOptions O = Options;
        if (O.FileName.empty()) O.FileName = Path;
        for (const std::string& Ancestor : Ancestors)
        {
            O.Ancestors.push_back(ReadFormFileData(Ancestor));
            O.AncestorNames.push_back(Ancestor);
        }
        Root = LoadFormFile(Path, O);
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    Adopt(std::move(Root), Path);
    // Adopt clears the ancestors and resets the restore options, so both are set after it. Undo
    // and redo read their copies with these options, which have to match the way the file was
    // read.
    FAncestors = Ancestors;
    FRestoreOptions = Options;
    FRestoreOptions.FileName = Path;
    for (const std::string& Ancestor : Ancestors)
    {
        FRestoreOptions.Ancestors.push_back(ReadFormFileData(Ancestor));
        FRestoreOptions.AncestorNames.push_back(Ancestor);
    }
    // Reading a step back reports nothing: it was reported when the file was read.
    FRestoreOptions.OnProperty = nullptr;
    FRestoreOptions.OnKept = nullptr;
    return true;
}

// Takes over a root and starts afresh: no history, no open batch, no drag, and the root alone
// selected. A null root is allowed and leaves the selection empty.
void TFormDesigner::Adopt(std::unique_ptr<TComponent> Root, const std::string& Path)
{
    FSelection.clear();
    FAncestors.clear();
    // The old root lives until the surface has moved to the new one (a form opened or made anew from the
    // designer's window).
    std::unique_ptr<TComponent> Old = std::move(FRoot);
    FRoot = std::move(Root);
    FFileName = Path;
    // A root read elsewhere reads back as the tool's designer reads forms: keeping what it does not model.
    FRestoreOptions = {};
    FRestoreOptions.FileName = Path;
    FRestoreOptions.KeepUnknown = true;
    FRestoreOptions.OnUnknownMethod = [](const std::string&) { return true; };
    FUndo.clear();
    FRedo.clear();
    // An EndChange still to come from a batch begun on the old root finds zero here and returns
    // without committing.
    FBatch = 0;
    FPending = false;
    FDragging = false;
    FResizing = 0;
    FDragLead = nullptr;
    // Both get the same new number, so a form just adopted counts as unchanged until a commit
    // gives FState another one.
    FState = FSavedState = ++FNextState;
    if (FRoot)
    {
        MarkDesigning(*FRoot);
        FSelection.push_back(FRoot.get());
        // The starting copy, which the first Commit moves to the undo list. It is taken after the
        // root is selected because it records the selection too.
        FCurrent = Snapshot();
        FCurrent.State = FState;
    }
    if (Old && FSurface) FSurface->RootChanged();
    Changed();
}

// Null when there is no root or the root is not a form, so callers have to check.
TCustomForm* TFormDesigner::Form() const
{
    return dynamic_cast<TCustomForm*>(FRoot.get());
}

// To be called after an edit is done, since Commit writes the tree as it stands. Within a batch
// the change is only noted, but Changed runs all the same, so the display follows a drag while it
// goes on.
void TFormDesigner::Modified()
{
    if (FBatch > 0)
        FPending = true;
    else
        Commit();
    Changed();
}

// Batches nest. Each call needs its EndChange, on failure too, because while the count is above
// zero no step is made and Restore refuses.
void TFormDesigner::BeginChange()
{
    ++FBatch;
}

void TFormDesigner::EndChange()
{
    // Only the outermost call commits, and only if Modified was called meanwhile: after two
    // BeginChange calls the first EndChange brings the count to 1 and returns. A call without a
    // batch does nothing.
    if (FBatch == 0 || --FBatch > 0 || !FPending) return;
    FPending = false;
    Commit();
    Changed();
}

// Leaves State unset; Adopt and Commit fill it in. Without a root the copy is empty.
TFormDesigner::TSnapshot TFormDesigner::Snapshot()
{
    TSnapshot S;
    if (!FRoot) return S;
    // In the root's own format, so that a binary form stays binary when saved after an undo.
    S.Data = WriteComponent(*FRoot);
    S.Selection = SelectionNames();
    return S;
}

std::vector<std::string> TFormDesigner::SelectionNames() const
{
    std::vector<std::string> Names;
    // The root is written as an empty name, which Replace turns back into the root. Its real name
    // would not do, as it may change between steps.
    for (const TComponent* C : FSelection)
        Names.push_back(C == FRoot.get() ? std::string() : C->Name());
    return Names;
}

// FCurrent is the copy of the form as last committed. A real change moves it to the undo list and
// puts the new copy in its place, so the undo list holds only earlier states and never the present
// one.
void TFormDesigner::Commit()
{
    if (!FRoot) return;
    TSnapshot Now = Snapshot();
    // Nothing written differs (an editor closed without a change): no step, but the designer was told
    // of a change, so the form counts as changed.
    if (Now.Data == FCurrent.Data)
    {
        FState = FCurrent.State = ++FNextState;
        return;
    }
    // A bound on memory for large forms; the oldest steps go first.
    constexpr std::size_t MaxSteps = 100;
    if (FUndo.size() >= MaxSteps) FUndo.erase(FUndo.begin());
    FUndo.push_back(std::move(FCurrent));
    // A new change after an undo makes the undone steps unreachable, as they no longer follow from
    // the present form.
    FRedo.clear();
    // State numbers only go up and travel with their copies. Undoing back to the step that was
    // saved brings the saved number back, and the form counts as unchanged again.
    FState = Now.State = ++FNextState;
    FCurrent = std::move(Now);
}

// Serves undo and redo with the two lists swapped. With A and B in the undo list and C current, an
// undo puts C on the redo list, makes B current and leaves A. It refuses during a batch, whose
// changes are not yet in any step.
bool TFormDesigner::Restore(std::vector<TSnapshot>& From, std::vector<TSnapshot>& To)
{
    if (From.empty() || !FRoot || FBatch > 0) return false;
    std::unique_ptr<TComponent> Root;
    try
    {
        // Read before either list is touched, so a copy that cannot be read leaves the form and
        // the history as they are.
        Root = ReadComponent(From.back().Data, FRestoreOptions);
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    // The state left is the one written at its step, seen again with its selection now.
    FCurrent.Selection = SelectionNames();
    To.push_back(std::move(FCurrent));
    FCurrent = std::move(From.back());
    From.pop_back();
    FState = FCurrent.State;
    Replace(std::move(Root), FCurrent.Selection);
    Changed();
    return true;
}

// Swaps the tree but, unlike Adopt, keeps the file name and the history. Pointers to components of
// the old tree are invalid once this returns.
void TFormDesigner::Replace(std::unique_ptr<TComponent> Root, const std::vector<std::string>& Selection)
{
    MarkDesigning(*Root);
    FDragging = false;
    // The old root lives until the surface has moved to the new one.
    std::unique_ptr<TComponent> Old = std::move(FRoot);
    FRoot = std::move(Root);
    FSelection.clear();
    // Names the new tree lacks are passed over; if none is left, the root is selected.
    for (const std::string& Name : Selection)
        if (TComponent* C = Name.empty() ? FRoot.get() : FRoot->FindComponent(Name)) FSelection.push_back(C);
    if (FSelection.empty()) FSelection.push_back(FRoot.get());
    if (FSurface) FSurface->RootChanged();
}

bool TFormDesigner::Undo()
{
    return Restore(FUndo, FRedo);
}

bool TFormDesigner::Redo()
{
    return Restore(FRedo, FUndo);
}

// Only announces and records nothing, so it also serves selection, grid and palette changes that
// make no undo step.
void TFormDesigner::Changed()
{
    if (OnChange) OnChange();
    if (FSurface) FSurface->Refresh();
}

void TFormDesigner::RequestClose()
{
    if (OnCloseRequest) OnCloseRequest();
}

TDesignSurface::TDesignSurface(TFormDesigner& Designer) : FDesigner(Designer)
{
    // The designer keeps one surface; a newer one takes the place of the one before.
    FDesigner.FSurface = this;
}

TDesignSurface::~TDesignSurface()
{
    // A surface already replaced by a newer one must not detach that one.
    if (FDesigner.FSurface == this) FDesigner.FSurface = nullptr;
}

std::string TFormDesigner::Title() const
{
    return FileTitle(FFileName) + (IsModified() ? " *" : "");
}

std::string TFormDesigner::PaletteBitmap(const TClassInfo& Class) const
{
    return BitmapSource ? BitmapSource(Class) : std::string();
}

void TFormDesigner::SetPaletteClass(const TClassInfo* Class)
{
    // A class that cannot be created counts as none, which puts the mouse back to selecting.
    FPaletteClass = Class && Class->Create ? Class : nullptr;
    Changed();
}

// X and Y are in form coordinates. Returns null without a root or for a class that cannot be
// created; otherwise the new component is selected and the palette goes back to selecting, so one
// choice places one component.
TComponent* TFormDesigner::Place(const TClassInfo& Class, int X, int Y)
{
    if (!FRoot || !Class.Create) return nullptr;
    const std::string Name = UniqueName(*FRoot, Class);
    TComponent* C = Class.Create(FRoot.get()); // the root owns it
    C->SetState(csDesigning);
    C->SetName(Name);
    if (auto* Control = dynamic_cast<TControl*>(C))
    {
        // Serves a root that is a windowed control but not a form. For a root that is no windowed
        // control, Parent stays null and the new control gets none.
        TWinControl* Parent = dynamic_cast<TWinControl*>(FRoot.get());
        if (auto* Form = this->Form()) Parent = ContainerAt(*Form, X, Y);
        int OX = 0, OY = 0;
        if (Parent) FormOrigin(*Parent, FRoot.get(), OX, OY);
        // The position within the container is what snaps, not the one on the form. With a grid of
        // 8 and a container at 20, a click at 51 gives 31, which snaps to 32.
        Control->SetBounds(Snapped(X - OX), Snapped(Y - OY), Control->Width(), Control->Height());
        // A new control shows its name, as on the classic designer.
        if (const TPropInfo* P = Control->Properties().Find("Caption"); P && P->Kind == TPropKind::pkString)
            Control->SetText(Name);
        else if (const TPropInfo* T = Control->Properties().Find("Text");
                 T && T->Kind == TPropKind::pkString && !dynamic_cast<TCustomComboBox*>(Control))
            Control->SetText(Name);
        if (Parent) Control->SetParent(Parent);
    }
    else
        C->SetDesignInfo(Snapped(X), Snapped(Y));
    // Set before Modified, so that the step's copy records the new component as selected.
    FSelection.assign(1, C);
    FPaletteClass = nullptr;
    Modified();
    return C;
}

// In form coordinates, which the mouse methods and the marks share. The root starts at 0, 0, a
// form with its client size, and a component that is no control gets a square of IconSize at its
// design position.
TRect TFormDesigner::DesignRect(const TComponent& C) const
{
    if (auto* Control = dynamic_cast<const TControl*>(&C))
    {
        if (Control == FRoot.get())
        {
            auto* F = dynamic_cast<const TCustomForm*>(Control);
            return F ? TRect{0, 0, F->ClientWidth(), F->ClientHeight()}
                     : TRect{0, 0, Control->Width(), Control->Height()};
        }
        // FormOrigin already includes the parent's own position. A 75 by 25 button at 10, 5 on a
        // panel at 100, 50 gives 110, 55, 185, 80.
        int X = 0, Y = 0;
        if (Control->Parent()) FormOrigin(*Control->Parent(), FRoot.get(), X, Y);
        return {X + Control->Left(), Y + Control->Top(), X + Control->Left() + Control->Width(),
                Y + Control->Top() + Control->Height()};
    }
    return {C.DesignLeft(), C.DesignTop(), C.DesignLeft() + IconSize, C.DesignTop() + IconSize};
}

// Icons are tried before controls, the last component first, so an icon lying over a control can
// be picked. A point that hits nothing gives the root; null comes only when there is no root.
TComponent* TFormDesigner::ComponentAt(int X, int Y) const
{
    if (!FRoot) return nullptr;
    for (int I = FRoot->ComponentCount() - 1; I >= 0; --I)
    {
        TComponent* C = FRoot->Components(I);
        // Menu items sit in their menus and actions in their lists: only their owners show icons.
        if (IsVisual(*C) || C->HasParent()) continue;
        if (Contains(DesignRect(*C), X, Y)) return C;
    }
    if (auto* Form = this->Form())
        if (TControl* Hit = ControlAt(*Form, X, Y)) return Hit;
    return FRoot.get();
}

void TFormDesigner::Select(TComponent* C, bool Toggle)
{
    if (!C) return;
    if (!Toggle)
        FSelection.assign(1, C);
    else if (auto It = std::find(FSelection.begin(), FSelection.end(), C); It != FSelection.end())
    {
        // The last selected component cannot be toggled off, so the selection does not become
        // empty this way.
        if (FSelection.size() > 1) FSelection.erase(It);
    }
    else
    {
        // The root is never selected together with its components.
        std::erase(FSelection, FRoot.get());
        // Toggling the root while components are selected leaves them selected.
        if (C != FRoot.get()) FSelection.push_back(C);
        if (FSelection.empty()) FSelection.push_back(C);
    }
    // An undo back to this state selects what was selected when the next change was made.
    FCurrent.Selection = SelectionNames();
    Changed();
}

// Moves by a distance without snapping; MouseMove works out a snapped distance first. The root is
// passed over, and if nothing else is selected no step is made.
void TFormDesigner::MoveSelection(int DX, int DY)
{
    if (DX == 0 && DY == 0) return;
    bool Moved = false;
    for (TComponent* C : FSelection)
    {
        if (C == FRoot.get()) continue;
        if (auto* Control = dynamic_cast<TControl*>(C))
            Control->SetBounds(Control->Left() + DX, Control->Top() + DY, Control->Width(),
                               Control->Height());
        else
            C->SetDesignInfo(C->DesignLeft() + DX, C->DesignTop() + DY);
        Moved = true;
    }
    if (Moved) Modified();
}

// Names are gathered first, because the notices go out after the components are gone. Selected
// holds what is to be deleted, Names also the controls that go with it.
void TFormDesigner::DeleteSelection()
{
    std::vector<std::string> Names;
    // A deleted container takes its controls with it: each is told as deleted.
    std::function<void(const TComponent&)> Collect = [&](const TComponent& C)
    {
        if (!C.Name().empty() && std::find(Names.begin(), Names.end(), C.Name()) == Names.end())
            Names.push_back(C.Name());
        // Only controls the root owns are told; a control may have parts of its own that the form
        // does not know as components.
        if (auto* W = dynamic_cast<const TWinControl*>(&C))
            for (int I = 0; I < W->ControlCount(); ++I)
                if (W->Controls(I)->Owner() == FRoot.get()) Collect(*W->Controls(I));
    };
    std::vector<std::string> Selected;
    for (TComponent* C : FSelection)
        if (C != FRoot.get())
        {
            Selected.push_back(C->Name());
            Collect(*C);
        }
    if (Selected.empty()) return;
    EndDrag(); // what it dragged may be gone
    // The selection is moved to the root before anything is deleted, so it never points to a
    // deleted component.
    FSelection.assign(1, FRoot.get());
    // By name: a deleted container takes its controls with it.
    for (const std::string& Name : Selected)
        if (TComponent* C = FRoot->FindComponent(Name)) delete C;
    for (const std::string& Name : Names)
        NotifyComponentDeleted(*FRoot, Name);
    Modified();
}

// Passes the new name on but records no step; a rename from an empty name is ignored, as nothing
// could refer to it.
void TFormDesigner::ComponentRenamed(const std::string& OldName, const std::string& NewName)
{
    if (FRoot && OldName != NewName && !OldName.empty()) NotifyComponentRenamed(*FRoot, OldName, NewName);
}

// Goes by the first selected component: a container is its own answer, a label on a panel gives
// the panel, and an icon gives the root.
TComponent* TFormDesigner::CurrentContainer() const
{
    if (!FRoot || FSelection.empty()) return FRoot.get();
    TComponent* C = FSelection.front();
    if (C == FRoot.get() || IsContainer(C)) return C;
    if (auto* Control = dynamic_cast<TControl*>(C); Control && Control->Parent()) return Control->Parent();
    return FRoot.get();
}

void TFormDesigner::SelectAll()
{
    TComponent* Container = CurrentContainer();
    if (!Container) return;
    std::vector<TComponent*> All;
    // Takes only the controls directly on the container. The icons join in when the container is
    // the root, and a container with nothing to select leaves the selection as it was.
    if (auto* W = dynamic_cast<TWinControl*>(Container))
        for (int I = 0; I < W->ControlCount(); ++I)
            if (W->Controls(I)->Owner() == FRoot.get()) All.push_back(W->Controls(I));
    if (Container == FRoot.get())
        for (int I = 0; I < FRoot->ComponentCount(); ++I)
            if (TComponent* C = FRoot->Components(I); !IsVisual(*C) && !C->HasParent()) All.push_back(C);
    if (All.empty()) return;
    FSelection = std::move(All);
    FCurrent.Selection = SelectionNames();
    Changed();
}

bool TFormDesigner::EditComponent(TComponent& C)
{
    std::unique_ptr<TComponentEditor> Editor = FindComponentEditor(&C, this);
    if (!Editor) return false;
    // What the editor changed, however often it says so, is one step.
    BeginChange();
    try
    {
        Editor->Edit();
    }
    catch (...)
    {
        // Without this the batch would stay open after a failed editor, and neither new steps nor
        // undo would work from then on.
        EndChange();
        throw;
    }
    EndChange();
    return true;
}

// Returns the edges to drag as combined bits, two for a corner and one for a side, or 0 for no
// handle. A result other than 0 also promises that exactly one control is selected, on which
// MouseDown relies for its cast.
int TFormDesigner::HandleAt(int X, int Y) const
{
    if (FSelection.size() != 1 || FSelection.front() == FRoot.get() || !IsVisual(*FSelection.front()))
        return 0;
    // Where the surface draws them: the corners and the middles of the sides of the selection.
    const TRect R = DesignRect(*FSelection.front());
    // Right and Bottom lie just outside the control, hence the 1 taken off: from 10 to 50 the
    // handles are at 10, 29 and 49.
    const int Xs[] = {R.Left, (R.Left + R.Right - 1) / 2, R.Right - 1};
    const int Ys[] = {R.Top, (R.Top + R.Bottom - 1) / 2, R.Bottom - 1};
    for (int Row = 0; Row < 3; ++Row)
        for (int Col = 0; Col < 3; ++Col)
        {
            // The centre is no handle. The others answer within 2 pixels each way; where they
            // overlap on a tiny control, the upper and then the left one wins.
            if ((Row == 1 && Col == 1) || std::abs(X - Xs[Col]) > 2 || std::abs(Y - Ys[Row]) > 2) continue;
            return (Col == 0   ? hdLeft
                    : Col == 2 ? hdRight
                               : 0) |
                   (Row == 0   ? hdTop
                    : Row == 2 ? hdBottom
                               : 0);
        }
    return 0;
}

int TFormDesigner::Snapped(int Value) const
{
    return FSnapToGrid ? Snap(Value, FGridSize) : Value;
}

void TFormDesigner::SetSnapToGrid(bool Snap)
{
    FSnapToGrid = Snap;
    Changed();
}

void TFormDesigner::SetGridSize(int Size)
{
    // At least 2, because Snap treats a grid of 1 as none.
    FGridSize = std::max(2, Size);
    Changed();
}

// A palette class chosen comes first, then a handle of the selection, then the component under the
// mouse. A press that starts a drag or a resize opens a batch, which EndDrag closes.
void TFormDesigner::MouseDown(int X, int Y, TShiftState Shift)
{
    if (!FRoot) return;
    // The release is taken at the point of the press, so a dragged component goes back to its
    // starting place, snapped if the grid is on, and changes no container.
    if (FDragging || FResizing) MouseUp(FDragX, FDragY); // a release the surface never reported
    if (FPaletteClass)
    {
        Place(*FPaletteClass, X, Y);
        return;
    }
    FDragX = X;
    FDragY = Y;
    if (const int Handle = Shift ? 0 : HandleAt(X, Y))
    {
        FResizing = Handle;
        const auto* Control = static_cast<const TControl*>(FSelection.front());
        FDragStart = Control->BoundsRect();
        BeginChange(); // the whole drag is one step
        return;
    }
    ClickTab(*this, X, Y); // a page control's tab shows its page
    TComponent* Hit = ComponentAt(X, Y);
    // Looked up before the selection changes: a press on a component already selected keeps the
    // others selected, so that they can be dragged together.
    const bool Selected = std::find(FSelection.begin(), FSelection.end(), Hit) != FSelection.end();
    if (Shift & (ssShift | ssCtrl))
        Select(Hit, true);
    else if (!Selected)
        Select(Hit);
    FDragging = Hit != FRoot.get() && !(Shift & (ssShift | ssCtrl));
    if (!FDragging) return;
    // The component under the mouse leads: it snaps to the grid, the others keep their distance to it.
    FDragLead = Hit;
    FDragStart = IsVisual(*Hit) ? static_cast<const TControl*>(Hit)->BoundsRect()
                                : TRect{Hit->DesignLeft(), Hit->DesignTop(), 0, 0};
    BeginChange();
}

// Positions are worked out from the press and FDragStart, not from the last move, so rounding to
// the grid does not add up during a drag.
void TFormDesigner::MouseMove(int X, int Y)
{
    if (FResizing)
    {
        auto* Control = static_cast<TControl*>(FSelection.front());
        const int DX = X - FDragX, DY = Y - FDragY;
        TRect R = FDragStart;
        // Only the edges being dragged snap; the opposite ones stay where they were. With a grid
        // of 8, a left edge at 10 dragged by 5 goes to 16.
        if (FResizing & hdLeft) R.Left = Snapped(R.Left + DX);
        if (FResizing & hdRight) R.Right = Snapped(R.Right + DX);
        if (FResizing & hdTop) R.Top = Snapped(R.Top + DY);
        if (FResizing & hdBottom) R.Bottom = Snapped(R.Bottom + DY);
        // Never smaller than a pixel; the edge dragged past the other stops there.
        if (R.Right <= R.Left) (FResizing & hdLeft) ? R.Left = R.Right - 1 : R.Right = R.Left + 1;
        if (R.Bottom <= R.Top) (FResizing & hdTop) ? R.Top = R.Bottom - 1 : R.Bottom = R.Top + 1;
        // Moves that stay within the same grid step change nothing and are not reported.
        if (R.Left != Control->Left() || R.Top != Control->Top() || R.Width() != Control->Width() ||
            R.Height() != Control->Height())
        {
            Control->SetBounds(R.Left, R.Top, R.Width(), R.Height());
            Modified();
        }
        return;
    }
    if (!FDragging || !FDragLead) return;
    const int Left = Snapped(FDragStart.Left + X - FDragX);
    const int Top = Snapped(FDragStart.Top + Y - FDragY);
    const bool Visual = IsVisual(*FDragLead);
    // Passes the distance from where the lead is now, and the whole selection moves by it. With a
    // grid of 8 and a start at 10, the mouse 9 further gives 16, a move by 6; at 10 further it
    // gives 24, a move by 8.
    MoveSelection(Left - (Visual ? static_cast<TControl*>(FDragLead)->Left() : FDragLead->DesignLeft()),
                  Top - (Visual ? static_cast<TControl*>(FDragLead)->Top() : FDragLead->DesignTop()));
}

void TFormDesigner::MouseUp(int X, int Y)
{
    if (!FDragging && !FResizing) return;
    // Brings the component to the release point even if the surface reported no move there. The
    // drop comes before EndDrag, so moving and changing the container are one step.
    MouseMove(X, Y);
    if (FDragging) DropInto(X, Y);
    EndDrag();
}

// Does nothing without a drag, so it can be called at any time and still closes the batch once.
// The drag's fields are cleared before EndChange, whose handlers may call back into the designer.
void TFormDesigner::EndDrag()
{
    if (!FDragging && !FResizing) return;
    FDragging = false;
    FResizing = 0;
    FDragLead = nullptr;
    EndChange();
}

void TFormDesigner::DropInto(int X, int Y)
{
    TCustomForm* Form = this->Form();
    // A plain click must not move a control to another container.
    if (!Form || (X == FDragX && Y == FDragY)) return;
    // The selection is looked through, as otherwise a dragged panel would be found under the mouse
    // as its own target. The container found takes all the dragged controls, wherever each of them
    // lies.
    TWinControl* Target = ContainerAt(*Form, X, Y, FSelection);
    int OX = 0, OY = 0;
    FormOrigin(*Target, FRoot.get(), OX, OY);
    bool Moved = false;
    for (TComponent* C : FSelection)
    {
        auto* Control = dynamic_cast<TControl*>(C);
        if (!Control || Control == FRoot.get() || Control->Parent() == Target) continue;
        // A control inside another one dragged goes along with it.
        bool Inside = false;
        for (TControl* P = Control->Parent(); P && !Inside; P = P->Parent())
            Inside = std::find(FSelection.begin(), FSelection.end(), P) != FSelection.end();
        if (Inside) continue;
        // Taken before SetParent, while the old parent still gives the place on the form;
        // subtracting the target's origin then keeps the control where the user sees it. At 110,
        // 55 on the form and dropped on a panel at 100, 50 it gets 10, 5.
        const TRect R = DesignRect(*Control);
        Control->SetParent(Target);
        Control->SetBounds(R.Left - OX, R.Top - OY, Control->Width(), Control->Height());
        Moved = true;
    }
    if (Moved) Modified();
}

void TFormDesigner::ResizeSelection(int DW, int DH)
{
    bool Resized = false;
    for (TComponent* C : FSelection)
        if (auto* Control = dynamic_cast<TControl*>(C); Control && C != FRoot.get())
        {
            // The top left corner stays, and width and height each stop at 1.
            Control->SetBounds(Control->Left(), Control->Top(), std::max(1, Control->Width() + DW),
                               std::max(1, Control->Height() + DH));
            Resized = true;
        }
    if (Resized) Modified();
}

// Goes up one level from the first selected component; an icon, or a control without a parent,
// leads to the root.
void TFormDesigner::SelectParent()
{
    if (!FRoot || FSelection.empty()) return;
    TComponent* Parent = FRoot.get();
    if (auto* Control = dynamic_cast<TControl*>(FSelection.front()); Control && Control->Parent())
        Parent = Control->Parent();
    Select(Parent);
}

void TFormDesigner::DblClick(int X, int Y)
{
    // The press before it may have begun a drag. Its batch has to be closed first, or the editor's
    // change would not become a step of its own.
    EndDrag();
    if (TComponent* Hit = ComponentAt(X, Y))
    {
        Select(Hit);
        EditComponent(*Hit);
    }
}

// True means the key was used. Shift is compared whole, so an additional modifier makes it another
// key: Ctrl+Shift+S is not Save.
bool TFormDesigner::KeyDown(Word Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift == 0)
    {
        DeleteSelection();
        return true;
    }
    if (Key == 'S' && Shift == ssCtrl)
    {
        // A form not yet saved anywhere asks where, as File > Save does.
        if (FFileName.empty())
            SaveAsAsked();
        else
            Save();
        return true;
    }
    if (Key == 'Z' && Shift == ssCtrl)
    {
        Undo();
        return true;
    }
    if ((Key == 'Y' && Shift == ssCtrl) || (Key == 'Z' && Shift == (ssCtrl | ssShift)))
    {
        Redo();
        return true;
    }
    if (Shift == ssCtrl && (Key == 'C' || Key == 'X' || Key == 'V' || Key == 'A'))
    {
        if (Key == 'C')
            CopySelection();
        else if (Key == 'X')
            CutSelection();
        else if (Key == 'V')
            PasteFromClipboard();
        else
            SelectAll();
        return true;
    }
    if (Key == VK_ESCAPE && Shift == 0 && FRoot)
    {
        SelectParent();
        return true;
    }
    // The four arrow codes follow one another. Ctrl moves and Shift resizes by one pixel, without
    // the grid, and each press is its own step.
    if (Key >= VK_LEFT && Key <= VK_DOWN && (Shift == ssCtrl || Shift == ssShift))
    {
        const int DX = Key == VK_LEFT ? -1 : Key == VK_RIGHT ? 1 : 0;
        const int DY = Key == VK_UP ? -1 : Key == VK_DOWN ? 1 : 0;
        if (Shift == ssCtrl)
            MoveSelection(DX, DY);
        else
            ResizeSelection(DX, DY);
        return true;
    }
    return false;
}

// Outlines come first, then icons, then the selection. The marks point to live components, so they
// have to be fetched again once the tree is changed or replaced.
std::vector<TDesignMark> TFormDesigner::Marks() const
{
    std::vector<TDesignMark> Marks;
    if (!FRoot) return Marks;
    for (int I = 0; I < FRoot->ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(FRoot->Components(I));
            Control && Control != FRoot.get() && Control->Visible())
            Marks.push_back(
                {TDesignMark::TKind::mkOutline, DesignRect(*Control), Control->Name(), {}, Control});
    for (int I = 0; I < FRoot->ComponentCount(); ++I)
    {
        TComponent* C = FRoot->Components(I);
        if (IsVisual(*C) || C->HasParent()) continue;
        Marks.push_back(
            {TDesignMark::TKind::mkIcon, DesignRect(*C), C->Name(), PaletteBitmap(C->ClassType()), C});
    }
    // A hidden control has no outline, but while selected it still gets its selection mark.
    for (TComponent* C : FSelection)
        if (C != FRoot.get()) Marks.push_back({TDesignMark::TKind::mkSelection, DesignRect(*C), {}, {}, C});
    return Marks;
}

bool TFormDesigner::Save()
{
    return SaveAs(FFileName);
}

// A failed write leaves the file name and the saved state alone, so the form still counts as
// changed and goes by its old name.
bool TFormDesigner::SaveAs(const std::string& Path)
{
    if (!FRoot) return false;
    try
    {
        SaveFormFile(Path, *FRoot);
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    FFileName = Path;
    FSavedState = FState;
    Changed();
    return true;
}

bool TFormDesigner::SaveAsAsked()
{
    // The handler starts from the present name. No handler, a refusal or an empty name all give
    // false, and nothing is written.
    std::string Path = FFileName;
    if (!OnAskFileName || !OnAskFileName(Path) || Path.empty()) return false;
    return SaveAs(Path);
}

// True means the form may go. After Yes that depends on the save, so a failed write keeps the form
// open; Cancel gives false.
bool TFormDesigner::CloseQuery()
{
    if (!IsModified()) return true;
    const int Answer = MessageDlg("Save changes to " + FileTitle(FFileName) + "?",
                                  TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, 0);
    if (Answer == mrYes) return Save();
    return Answer == mrNo;
}

void RegisterStandardPalette()
{
    // By name: a class this build of the platform lacks is left out.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> Pages = {
        {"Standard",
         {"TMainMenu", "TPopupMenu", "TLabel", "TEdit", "TMemo", "TButton", "TCheckBox", "TRadioButton",
          "TListBox", "TComboBox", "TGroupBox", "TRadioGroup", "TPanel", "TActionList"}},
        {"Additional", {"TBitBtn",          "TSpeedButton",
                        "TMaskEdit",        "TStringGrid",
                        "TDrawGrid",        "TImage",
                        "TShape",           "TBevel",
                        "TScrollBox",       "TCheckListBox",
                        "TSplitter",        "TStaticText",
                        "TControlBar",      "TApplicationEvents",
                        "TValueListEditor", "TLabeledEdit",
                        "TButtonedEdit",    "TColorBox",
                        "TColorListBox",    "TFlowPanel",
                        "TGridPanel",       "TCategoryPanelGroup"}},
        {"Win32",
         {"TTabControl", "TPageControl", "TImageList", "TRichEdit", "TTrackBar", "TProgressBar", "TUpDown",
          "THotKey", "TAnimate", "TDateTimePicker", "TMonthCalendar", "TTreeView", "TListView",
          "THeaderControl", "TStatusBar", "TToolBar", "TCoolBar", "TComboBoxEx", "TPageScroller"}},
        {"System",
         {"TTimer", "TPaintBox", "TMediaPlayer", "TNotebook", "TFileListBox", "TDirectoryListBox",
          "TDriveComboBox", "TFilterComboBox"}},
        {"Dialogs",
         {"TOpenDialog", "TSaveDialog", "TFontDialog", "TColorDialog", "TPrintDialog", "TPrinterSetupDialog",
          "TFindDialog", "TReplaceDialog", "TFileOpenDialog", "TFileSaveDialog", "TTaskDialog"}},
        {"Samples", {"TSpinEdit", "TSpinButton"}},
    };
    // Pages and classes are registered in the order of the table. A class that is known but cannot
    // be created is left out too, since Place could not make one.
    for (const auto& [Page, Names] : Pages)
        for (const char* Name : Names)
            if (const TClassInfo* Class = GetClass(Name); Class && Class->Create)
                RegisterComponents(Page, {Class});
    RegisterMenuDesigner();
}

} // namespace rtl
