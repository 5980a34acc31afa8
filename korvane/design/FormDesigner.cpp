/*
 * Holds one open form and turns mouse, key and palette input into changes of its components. The
 * root component owns everything on the form; the selection and the palette class are plain
 * pointers beside it. Each input ends in Place, Select, MoveSelection, DeleteSelection or Save,
 * and these report through Modified or Changed, which calls OnChange so that a window can redraw
 * itself from Title, Marks and Selection. Loading and saving turn platform exceptions into a
 * message box and a false result. RegisterStandardPalette stands apart and fills the palette
 * pages.
 */
#include <korvane/design/FormDesigner.h>

#include <algorithm>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace korvane
{

namespace
{

// Components that are not controls have no bounds of their own; the designer shows them as icons
// at their design position.
bool IsVisual(const rtl::TComponent& C)
{
    return dynamic_cast<const rtl::TControl*>(&C) != nullptr;
}

// Containers take the controls placed on them; other controls pass the click to their parent.
bool AcceptsControls(const rtl::TControl& C)
{
    return dynamic_cast<const rtl::TCustomForm*>(&C) || dynamic_cast<const rtl::TCustomGroupBox*>(&C) ||
           dynamic_cast<const rtl::TPanel*>(&C) || dynamic_cast<const rtl::TCustomFrame*>(&C);
}

// Origin of a control's client area in form coordinates.
void FormOrigin(const rtl::TControl& C, const rtl::TComponent* Root, int& X, int& Y)
{
    X = 0;
    Y = 0;
    // Adds up the offsets from C to just below Root. For a panel at 100, 60 inside a group box at
    // 10, 20 on the form the result is 110, 80. Root's own position is left out, as it is the
    // place of the form and not a place in it.
    for (const rtl::TControl* P = &C; P && P != Root; P = P->Parent())
    {
        X += P->Left();
        Y += P->Top();
    }
}

bool Contains(const rtl::TRect& R, int X, int Y)
{
    // The right and bottom edges are outside: a control with Left 10 and Width 20 takes X from 10
    // to 29, so two controls side by side never both claim a point.
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// The innermost shown control under X, Y (in Parent's client coordinates), topmost child first.
rtl::TControl* ControlAt(rtl::TWinControl& Parent, int X, int Y)
{
    // The last child lies on top, hence the walk from the end. X and Y are made relative to the
    // child before the descent, because BoundsRect is in the parent's coordinates at each level.
    for (int I = Parent.ControlCount() - 1; I >= 0; --I)
    {
        rtl::TControl* C = Parent.Controls(I);
        if (!C->Visible() || !Contains(C->BoundsRect(), X, Y)) continue;
        if (auto* W = dynamic_cast<rtl::TWinControl*>(C))
            if (rtl::TControl* Inner = ControlAt(*W, X - C->Left(), Y - C->Top())) return Inner;
        return C;
    }
    return nullptr;
}

// Gives the class name without its leading T plus the first free number: TButton becomes Button1,
// or Button2 when Button1 is taken. The root's own name counts as taken too, ignoring case.
std::string UniqueName(const rtl::TComponent& Root, const rtl::TClassInfo& Class)
{
    std::string Base = Class.Name;
    if (Base.size() > 1 && (Base[0] == 'T' || Base[0] == 't')) Base.erase(0, 1);
    for (int N = 1;; ++N)
    {
        std::string Name = Base + std::to_string(N);
        if (!Root.FindComponent(Name) && !rtl::SameText(Root.Name(), Name)) return Name;
    }
}

std::string FileTitle(const std::string& Path)
{
    const auto Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// Walks the ownership tree, not the parent tree, so that components that are not controls and the
// contents of nested owners get the state as well.
void MarkDesigning(rtl::TComponent& C)
{
    C.SetState(rtl::csDesigning);
    for (int I = 0; I < C.ComponentCount(); ++I)
        MarkDesigning(*C.Components(I));
}

} // namespace

TFormDesigner::TFormDesigner() = default;

// The selection points at components the root owns, so it is emptied before they are destroyed.
TFormDesigner::~TFormDesigner()
{
    FSelection.clear();
    FRoot.reset();
}

bool TFormDesigner::Open(const std::string& Path, const rtl::TReadOptions& Options)
{
    return Open(Path, {}, Options);
}

bool TFormDesigner::Open(const std::string& Path, const std::vector<std::string>& Ancestors,
                         const rtl::TReadOptions& Options)
{
    std::unique_ptr<rtl::TComponent> Root;
    try
    {
        // A copy, since the caller's options are constant and the file name and ancestors are
        // added here. A file name the caller has set is kept.
        rtl::TReadOptions O = Options;
        if (O.FileName.empty()) O.FileName = Path;
        for (const std::string& Ancestor : Ancestors)
        {
            // The data and the name of an ancestor go into two lists that must stay in step, index
            // by index.
            O.Ancestors.push_back(rtl::ReadFormFileData(Ancestor));
            O.AncestorNames.push_back(Ancestor);
        }
        Root = rtl::LoadFormFile(Path, O);
    }
    catch (const rtl::Exception& E)
    {
        rtl::MessageDlg(E.Message(), rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
        return false;
    }
    // Reached only when loading succeeded; after a failure the form that was open stays as it was.
    // The ancestors are set after Adopt because Adopt clears them.
    Adopt(std::move(Root), Path);
    FAncestors = Ancestors;
    return true;
}

void TFormDesigner::Adopt(std::unique_ptr<rtl::TComponent> Root, const std::string& Path)
{
    // The old selection points into the old root, which the assignment below destroys, so it has
    // to go first. A null Root is allowed and leaves the designer empty, with nothing selected.
    FSelection.clear();
    FAncestors.clear();
    FRoot = std::move(Root);
    FFileName = Path;
    FModified = false;
    if (FRoot)
    {
        MarkDesigning(*FRoot);
        FSelection.push_back(FRoot.get());
    }
    Changed();
}

rtl::TCustomForm* TFormDesigner::Form() const
{
    return dynamic_cast<rtl::TCustomForm*>(FRoot.get());
}

void TFormDesigner::Modified()
{
    // The flag is set before the notification, so that a handler that asks for Title already gets
    // the asterisk.
    FModified = true;
    Changed();
}

void TFormDesigner::Changed()
{
    if (OnChange) OnChange();
}

std::string TFormDesigner::Title() const
{
    return FileTitle(FFileName) + (FModified ? " *" : "");
}

std::string TFormDesigner::PaletteBitmap(const rtl::TClassInfo& Class) const
{
    return BitmapSource ? BitmapSource(Class) : std::string();
}

void TFormDesigner::SetPaletteClass(const rtl::TClassInfo* Class)
{
    // A class without a Create function cannot be placed and counts as no class, which puts the
    // designer back to selecting.
    FPaletteClass = Class && Class->Create ? Class : nullptr;
    Changed();
}

// Creates a component at a point in form coordinates and makes it the whole selection. The name is
// found before the component exists, so the search cannot meet the new one. Returns null, with
// nothing changed, when no form is open or the class cannot be created.
rtl::TComponent* TFormDesigner::Place(const rtl::TClassInfo& Class, int X, int Y)
{
    if (!FRoot || !Class.Create) return nullptr;
    const std::string Name = UniqueName(*FRoot, Class);
    rtl::TComponent* C = Class.Create(FRoot.get()); // the root owns it
    C->SetState(rtl::csDesigning);
    C->SetName(Name);
    if (auto* Control = dynamic_cast<rtl::TControl*>(C))
    {
        // The root is the parent unless the click hits a container. A root that is no window
        // control gives null here, and the control then gets no parent.
        rtl::TWinControl* Parent = dynamic_cast<rtl::TWinControl*>(FRoot.get());
        if (auto* Form = this->Form())
            if (auto* Hit = dynamic_cast<rtl::TWinControl*>(ControlAt(*Form, X, Y));
                Hit && AcceptsControls(*Hit))
                Parent = Hit;
        int OX = 0, OY = 0;
        if (Parent) FormOrigin(*Parent, FRoot.get(), OX, OY);
        // The click is in form coordinates while bounds are relative to the parent: a click at
        // 130, 90 on a panel at 100, 60 gives Left 30 and Top 30. The size stays the one the class
        // starts with.
        Control->SetBounds(X - OX, Y - OY, Control->Width(), Control->Height());
        // A new control shows its name, as on the classic designer.
        if (const rtl::TPropInfo* P = Control->Properties().Find("Caption");
            P && P->Kind == rtl::TPropKind::pkString)
            Control->SetText(Name);
        else if (const rtl::TPropInfo* T = Control->Properties().Find("Text");
                 T && T->Kind == rtl::TPropKind::pkString && !dynamic_cast<rtl::TCustomComboBox*>(Control))
            Control->SetText(Name);
        if (Parent) Control->SetParent(Parent);
    }
    else
        C->SetDesignInfo(X, Y);
    FSelection.assign(1, C);
    // One choice on the palette places one component; the next click selects again.
    FPaletteClass = nullptr;
    Modified();
    return C;
}

// Gives the rectangle in form coordinates, the same ones the mouse methods take. A control at 8, 4
// of size 75 by 25 on a panel at 100, 60 gives 108, 64, 183, 89. The root starts at 0, 0, and a
// component without bounds gets a square of IconSize.
rtl::TRect TFormDesigner::DesignRect(const rtl::TComponent& C) const
{
    if (auto* Control = dynamic_cast<const rtl::TControl*>(&C))
    {
        if (Control == FRoot.get())
        {
            auto* F = dynamic_cast<const rtl::TCustomForm*>(Control);
            return F ? rtl::TRect{0, 0, F->ClientWidth(), F->ClientHeight()}
                     : rtl::TRect{0, 0, Control->Width(), Control->Height()};
        }
        int X = 0, Y = 0;
        if (Control->Parent()) FormOrigin(*Control->Parent(), FRoot.get(), X, Y);
        return {X + Control->Left(), Y + Control->Top(), X + Control->Left() + Control->Width(),
                Y + Control->Top() + Control->Height()};
    }
    return {C.DesignLeft(), C.DesignTop(), C.DesignLeft() + IconSize, C.DesignTop() + IconSize};
}

rtl::TComponent* TFormDesigner::ComponentAt(int X, int Y) const
{
    if (!FRoot) return nullptr;
    // Icons are tried before the controls, so an icon lying over a control gets the click. The
    // last component is tried first.
    for (int I = FRoot->ComponentCount() - 1; I >= 0; --I)
    {
        rtl::TComponent* C = FRoot->Components(I);
        // Menu items sit in their menus and actions in their lists: only their owners show icons.
        if (IsVisual(*C) || C->HasParent()) continue;
        if (Contains(DesignRect(*C), X, Y)) return C;
    }
    if (auto* Form = this->Form())
        if (rtl::TControl* Hit = ControlAt(*Form, X, Y)) return Hit;
    // A point that hits nothing belongs to the root, so null comes back only when no form is open.
    return FRoot.get();
}

void TFormDesigner::Select(rtl::TComponent* C, bool Toggle)
{
    if (!C) return;
    if (!Toggle)
        FSelection.assign(1, C);
    else if (auto It = std::find(FSelection.begin(), FSelection.end(), C); It != FSelection.end())
    {
        // The last selected component cannot be toggled off, which keeps the selection from
        // becoming empty.
        if (FSelection.size() > 1) FSelection.erase(It);
    }
    else
    {
        // The root is never selected together with its components.
        std::erase(FSelection, FRoot.get());
        // Toggling the root while components are selected changes nothing: it is not added, and
        // they stay.
        if (C != FRoot.get()) FSelection.push_back(C);
        if (FSelection.empty()) FSelection.push_back(C);
    }
    Changed();
}

void TFormDesigner::MoveSelection(int DX, int DY)
{
    if (DX == 0 && DY == 0) return;
    bool Moved = false;
    for (rtl::TComponent* C : FSelection)
    {
        // The root has no place on its own design surface, so it does not move. With just the root
        // selected nothing counts as moved and the form is not marked as changed.
        if (C == FRoot.get()) continue;
        if (auto* Control = dynamic_cast<rtl::TControl*>(C))
            Control->SetBounds(Control->Left() + DX, Control->Top() + DY, Control->Width(),
                               Control->Height());
        else
            C->SetDesignInfo(C->DesignLeft() + DX, C->DesignTop() + DY);
        Moved = true;
    }
    if (Moved) Modified();
}

void TFormDesigner::DeleteSelection()
{
    // Collects names first, because deleting one component can destroy others in the selection and
    // leave their pointers dangling. The root is left out and so cannot be deleted.
    std::vector<std::string> Names;
    for (rtl::TComponent* C : FSelection)
        if (C != FRoot.get()) Names.push_back(C->Name());
    if (Names.empty()) return;
    // The selection is moved to the root before the first delete, so it never points at a
    // destroyed component.
    FSelection.assign(1, FRoot.get());
    // By name: a deleted container takes its controls with it.
    for (const std::string& Name : Names)
        if (rtl::TComponent* C = FRoot->FindComponent(Name)) delete C;
    Modified();
}

bool TFormDesigner::EditComponent(rtl::TComponent& C)
{
    // The editor gets this designer and reports changes through it; nothing is marked as modified
    // here. False means that no editor is registered for the component.
    std::unique_ptr<rtl::TComponentEditor> Editor = rtl::FindComponentEditor(&C, this);
    if (!Editor) return false;
    Editor->Edit();
    return true;
}

void TFormDesigner::MouseDown(int X, int Y, rtl::TShiftState Shift)
{
    if (!FRoot) return;
    if (FPaletteClass)
    {
        Place(*FPaletteClass, X, Y);
        return;
    }
    rtl::TComponent* Hit = ComponentAt(X, Y);
    // A plain press on a component that is already selected leaves the selection alone, so that
    // several components can be dragged together. Selecting it again would reduce them to one.
    const bool Selected = std::find(FSelection.begin(), FSelection.end(), Hit) != FSelection.end();
    if (Shift & (rtl::ssShift | rtl::ssCtrl))
        Select(Hit, true);
    else if (!Selected)
        Select(Hit);
    // A press with Shift or Ctrl changes the selection and starts no drag; neither does a press on
    // the root.
    FDragging = Hit != FRoot.get() && !(Shift & (rtl::ssShift | rtl::ssCtrl));
    FDragX = X;
    FDragY = Y;
}

void TFormDesigner::MouseMove(int X, int Y)
{
    if (!FDragging) return;
    // Moves by the distance since the last event, not since the press: a drag from X 50 over 53 to
    // 55 moves by 3 and then by 2. That is why the start point is carried along below.
    MoveSelection(X - FDragX, Y - FDragY);
    FDragX = X;
    FDragY = Y;
}

void TFormDesigner::MouseUp(int X, int Y)
{
    // Takes in the last stretch up to the release point before the drag ends. A click without
    // movement gives a distance of 0, 0, which MoveSelection ignores.
    MouseMove(X, Y);
    FDragging = false;
}

void TFormDesigner::DblClick(int X, int Y)
{
    // The press that belongs to the double click may have started a drag. It ends before the
    // editor opens, or later mouse moves would go on shifting the component.
    FDragging = false;
    if (rtl::TComponent* Hit = ComponentAt(X, Y))
    {
        Select(Hit);
        EditComponent(*Hit);
    }
}

// True means the key was used. Shift is compared as a whole, so Ctrl+Shift+S is not taken for
// Ctrl+S. Ctrl+S counts as used even when saving fails, since Save has shown the error itself.
bool TFormDesigner::KeyDown(rtl::Word Key, rtl::TShiftState Shift)
{
    if (Key == rtl::VK_DELETE && Shift == 0)
    {
        DeleteSelection();
        return true;
    }
    if (Key == 'S' && Shift == rtl::ssCtrl)
    {
        Save();
        return true;
    }
    if (Key == rtl::VK_ESCAPE && Shift == 0 && FRoot)
    {
        Select(FRoot.get());
        return true;
    }
    return false;
}

std::vector<TDesignMark> TFormDesigner::Marks() const
{
    std::vector<TDesignMark> Marks;
    if (!FRoot) return Marks;
    // Uses the same test as ComponentAt, so the icons listed here are the ones a click can hit.
    // Selection marks follow the icons in the list, and the root gets none.
    for (int I = 0; I < FRoot->ComponentCount(); ++I)
    {
        rtl::TComponent* C = FRoot->Components(I);
        if (IsVisual(*C) || C->HasParent()) continue;
        Marks.push_back(
            {TDesignMark::TKind::mkIcon, DesignRect(*C), C->Name(), PaletteBitmap(C->ClassType())});
    }
    for (rtl::TComponent* C : FSelection)
        if (C != FRoot.get()) Marks.push_back({TDesignMark::TKind::mkSelection, DesignRect(*C), {}, {}});
    return Marks;
}

bool TFormDesigner::Save()
{
    return SaveAs(FFileName);
}

bool TFormDesigner::SaveAs(const std::string& Path)
{
    if (!FRoot) return false;
    try
    {
        rtl::SaveFormFile(Path, *FRoot);
    }
    catch (const rtl::Exception& E)
    {
        rtl::MessageDlg(E.Message(), rtl::TMsgDlgType::mtError, rtl::mbOK, 0);
        return false;
    }
    // Name and flag change only once the file is written. After a failure the form keeps its old
    // name and still counts as changed.
    FFileName = Path;
    FModified = false;
    Changed();
    return true;
}

bool TFormDesigner::SaveAsAsked()
{
    std::string Path = FFileName;
    // The handler gets the current name and may replace it. No handler, a refusal or an empty name
    // all end without saving.
    if (!OnAskFileName || !OnAskFileName(Path) || Path.empty()) return false;
    return SaveAs(Path);
}

bool TFormDesigner::CloseQuery()
{
    if (!FModified) return true;
    const int Answer =
        rtl::MessageDlg("Save changes to " + FileTitle(FFileName) + "?", rtl::TMsgDlgType::mtConfirmation,
                        rtl::mbYes | rtl::mbNo | rtl::mbCancel, 0);
    // Yes allows closing only if the save succeeds, so a failed write does not lose the changes.
    // Cancel gives false.
    if (Answer == rtl::mrYes) return Save();
    return Answer == rtl::mrNo;
}

void RegisterStandardPalette()
{
    // By name: a class this build of the platform lacks is left out.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> Pages = {
        {"Standard",
         {"TMainMenu", "TPopupMenu", "TLabel", "TEdit", "TMemo", "TButton", "TCheckBox", "TRadioButton",
          "TListBox", "TComboBox", "TGroupBox", "TRadioGroup", "TPanel", "TActionList"}},
        {"Additional",
         {"TBitBtn",      "TSpeedButton",  "TMaskEdit",   "TStringGrid",        "TDrawGrid",
          "TImage",       "TShape",        "TBevel",      "TScrollBox",         "TCheckListBox",
          "TSplitter",    "TStaticText",   "TControlBar", "TApplicationEvents", "TValueListEditor",
          "TLabeledEdit", "TButtonedEdit", "TColorBox",   "TColorListBox",      "TFlowPanel",
          "TGridPanel"}},
        {"Win32",
         {"TTabControl", "TPageControl", "TImageList", "TRichEdit", "TTrackBar", "TProgressBar", "TUpDown",
          "THotKey", "TAnimate", "TDateTimePicker", "TMonthCalendar", "TTreeView", "TListView",
          "THeaderControl", "TStatusBar", "TToolBar", "TCoolBar", "TComboBoxEx"}},
        {"System", {"TTimer", "TPaintBox"}},
        {"Dialogs",
         {"TOpenDialog", "TSaveDialog", "TFontDialog", "TColorDialog", "TPrintDialog", "TPrinterSetupDialog",
          "TFindDialog", "TReplaceDialog"}},
        {"Samples", {"TSpinEdit"}},
    };
    // GetClass finds registered classes only, so the platform's classes have to be registered
    // before this runs, or the pages stay without them.
    for (const auto& [Page, Names] : Pages)
        for (const char* Name : Names)
            if (const rtl::TClassInfo* Class = rtl::GetClass(Name); Class && Class->Create)
                rtl::RegisterComponents(Page, {Class});
}

} // namespace korvane
