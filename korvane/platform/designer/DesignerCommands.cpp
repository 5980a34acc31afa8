/*
 * Carries out the designer's commands on a selection, on page controls and on the orders kept in a
 * form. Aligning and sizing take their controls from SelectedControls, whose first entry is the
 * reference; aligning works in form coordinates through DesignRect and MoveTo. The two order
 * dialogs share one path: a list function collects the items, OrderDialog returns a permutation of
 * their indexes, and a set function applies it. Aligning, sizing and reordering call the
 * designer's Modified once, after their changes, and return false when nothing changed.
 * TRecentFiles stands apart and shares no state with the designer.
 */
#include <korvane/platform/designer/DesignerCommands.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TPageControlEditor, TComponentEditor)

namespace
{

// Moves a control so that its form rectangle starts at Left, Top; true when it moved.
bool MoveTo(const TFormDesigner& D, TControl& C, int Left, int Top)
{
    // DesignRect is in form coordinates while SetBounds takes the parent's, so only the difference
    // is applied. A control at Left 10 in its parent whose form rectangle starts at 60, sent to
    // 100, gets 10 + 100 - 60 = 50.
    const TRect R = D.DesignRect(C);
    if (R.Left == Left && R.Top == Top) return false;
    C.SetBounds(C.Left() + Left - R.Left, C.Top() + Top - R.Top, C.Width(), C.Height());
    return true;
}

// Equal gaps between the first and the last in the order of their left edges (or tops).
bool Space(const TFormDesigner& D, std::vector<TControl*> Controls, bool Horz)
{
    // With two controls there is only one gap and nothing to even out, so AlignSelection's check
    // for two is not enough here.
    if (Controls.size() < 3) return false;
    auto Start = [&](TControl* C) { return Horz ? D.DesignRect(*C).Left : D.DesignRect(*C).Top; };
    auto Extent = [&](TControl* C) { return Horz ? C->Width() : C->Height(); };
    // The controls arrive in selection order, but the gaps run along the axis. A stable sort keeps
    // that order for controls that start at the same place.
    std::stable_sort(Controls.begin(), Controls.end(),
                     [&](TControl* A, TControl* B) { return Start(A) < Start(B); });
    int Used = 0;
    for (TControl* C : Controls)
        Used += Extent(C);
    const int Count = static_cast<int>(Controls.size());
    const int Span = Start(Controls.back()) + Extent(Controls.back()) - Start(Controls.front());
    // Lefts 0, 30, 90 with widths 20, 30, 10 give Span 100 and Used 60, so Gap is 40 / 2 = 20 and
    // the middle control goes to 40. The gap is negative when the controls need more room than the
    // span, and they then overlap evenly.
    const int Gap = (Span - Used) / (Count - 1);
    bool Moved = false;
    int At = Start(Controls.front());
    // The last control is left out so that it keeps its place; pixels lost in the integer division
    // end up in the gap before it.
    for (int I = 0; I < Count - 1; ++I)
    {
        TControl* C = Controls[static_cast<std::size_t>(I)];
        const TRect R = D.DesignRect(*C);
        // MoveTo stands left of the || so that it runs for each control; the other way round, the
        // first move would short-circuit the rest.
        Moved = MoveTo(D, *C, Horz ? At : R.Left, Horz ? R.Top : At) || Moved;
        At += Extent(C) + Gap;
    }
    return Moved;
}

// Numbering starts at 1 and takes the first free number, so gaps left by deleted components are
// filled again. The root's own name is compared separately, because it is not among the components
// it owns.
std::string UniqueName(const TComponent& Root, const std::string& Base)
{
    for (int N = 1;; ++N)
    {
        std::string Name = Base + std::to_string(N);
        if (!Root.FindComponent(Name) && !SameText(Root.Name(), Name)) return Name;
    }
}

// The parent is passed as the owner too, so the dialog owns its controls and OrderDialog never
// deletes them itself.
template <class T> T* Make(TWinControl& Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    auto* C = new T(&Parent);
    C->SetName(Name);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(&Parent);
    return C;
}

// A dialog of one list whose lines Up and Down move; true on OK, Order then as shown.
bool OrderDialog(const std::string& Caption, std::vector<std::string> Lines, std::vector<int>& Order)
{
    // Order[i] is the index in Lines of the line shown at place i; Lines itself never changes.
    // With A, B, C, pressing Down on A makes Order 1, 0, 2. Order is edited as the buttons are
    // pressed, also when the dialog is then cancelled, so a caller may use it only when the result
    // is true.
    Order.clear();
    for (int I = 0; I < static_cast<int>(Lines.size()); ++I)
        Order.push_back(I);
    TForm Dialog(nullptr);
    Dialog.SetName("dlgOrder");
    Dialog.SetCaption(Caption);
    Dialog.SetBorderStyle(TFormBorderStyle::bsDialog);
    Dialog.SetPosition(TPosition::poScreenCenter);
    Dialog.SetClientWidth(300);
    Dialog.SetClientHeight(260);
    auto* List = Make<TListBox>(Dialog, "lstOrder", 8, 8, 200, 244);
    auto Fill = [&](int Chosen)
    {
        // Rebuilding the list drops its selection, so Chosen sets it again; after a step the moved
        // line stays selected and can be moved further.
        List->Items().Clear();
        for (int I : Order)
            List->Items().Add(Lines[static_cast<std::size_t>(I)]);
        List->SetItemIndex(Chosen);
    };
    auto Step = [&](int By)
    {
        const int I = List->ItemIndex();
        const int J = I + By;
        if (I < 0 || J < 0 || J >= static_cast<int>(Order.size())) return;
        std::swap(Order[static_cast<std::size_t>(I)], Order[static_cast<std::size_t>(J)]);
        Fill(J);
    };
    auto* Up = Make<TButton>(Dialog, "btnUp", 216, 8, 75, 25);
    Up->SetCaption("Up");
    Up->OnClick = [&](TObject*) { Step(-1); };
    auto* Down = Make<TButton>(Dialog, "btnDown", 216, 38, 75, 25);
    Down->SetCaption("Down");
    Down->OnClick = [&](TObject*) { Step(1); };
    auto* Ok = Make<TButton>(Dialog, "btnOK", 216, 196, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetModalResult(mrOk);
    Ok->SetDefault(true);
    auto* Cancel = Make<TButton>(Dialog, "btnCancel", 216, 227, 75, 25);
    Cancel->SetCaption("Cancel");
    Cancel->SetModalResult(mrCancel);
    Cancel->SetCancel(true);
    Fill(Lines.empty() ? -1 : 0);
    return Dialog.ShowModal() == mrOk;
}

// A windowed control without windowed children, such as a button or an empty panel, does not
// count, so TabOrderContainer goes on to its parent.
bool IsWindowedContainer(const TControl* C)
{
    const auto* W = dynamic_cast<const TWinControl*>(C);
    return W && !TabOrderList(*W).empty();
}

// Tabs are their caption's width at the classic dialog font's average 6 pixels, plus a margin of 6 a
// side, unless TabWidth fixes them.
int TabWidthOf(const TPageControl& Pages, const TTabSheet& Sheet)
{
    // With no TabWidth, the caption "TabSheet1" has 9 characters and gives 9 * 6 + 12 = 66 pixels.
    // TabAt adds these widths up to find the tab under a click.
    return Pages.TabWidth() > 0 ? Pages.TabWidth() : static_cast<int>(Sheet.Caption().size()) * 6 + 12;
}

} // namespace

std::vector<TControl*> SelectedControls(const TFormDesigner& Designer)
{
    std::vector<TControl*> Controls;
    // The cast drops non-visual components, and the root is skipped because it is the form the
    // others are arranged on. Selection order must survive, as callers take the front control as
    // their reference.
    for (TComponent* C : Designer.Selection())
        if (auto* Control = dynamic_cast<TControl*>(C); Control && C != Designer.Root())
            Controls.push_back(Control);
    return Controls;
}

bool AlignSelection(TFormDesigner& Designer, TAlignCommand Command)
{
    const std::vector<TControl*> Controls = SelectedControls(Designer);
    const bool Centre =
        Command == TAlignCommand::acCentreHorzInWindow || Command == TAlignCommand::acCentreVertInWindow;
    // Centring moves the selection as a whole, so one control is enough; the other commands need a
    // second one to relate to the first. Spacing needs three, which Space checks itself.
    if (Controls.empty() || (!Centre && Controls.size() < 2)) return false;
    const TRect First = Designer.DesignRect(*Controls.front());
    bool Moved = false;
    switch (Command)
    {
    case TAlignCommand::acSpaceHorz:
    case TAlignCommand::acSpaceVert:
        Moved = Space(Designer, Controls, Command == TAlignCommand::acSpaceHorz);
        break;
    case TAlignCommand::acCentreHorzInWindow:
    case TAlignCommand::acCentreVertInWindow:
    {
        // The selection's bounds, centred in the parent's client area; the layout within stays.
        TRect All = First;
        for (TControl* C : Controls)
        {
            const TRect R = Designer.DesignRect(*C);
            All = {std::min(All.Left, R.Left), std::min(All.Top, R.Top), std::max(All.Right, R.Right),
                   std::max(All.Bottom, R.Bottom)};
        }
        TWinControl* Parent = Controls.front()->Parent();
        if (!Parent) return false;
        const TRect Area = Designer.DesignRect(*Parent);
        const TRect Client = Parent->ClientRect();
        const bool Horz = Command == TAlignCommand::acCentreHorzInWindow;
        // One shift serves the whole selection. With a client area 400 wide starting at form x 0,
        // a selection from 20 to 120 is 100 wide and gets 0 + 150 - 20 = 130. Only the parent of
        // the first control selected counts, even when others sit elsewhere.
        const int Shift = Horz ? Area.Left + Client.Left + (Client.Width() - All.Width()) / 2 - All.Left
                               : Area.Top + Client.Top + (Client.Height() - All.Height()) / 2 - All.Top;
        for (TControl* C : Controls)
        {
            const TRect R = Designer.DesignRect(*C);
            Moved =
                MoveTo(Designer, *C, Horz ? R.Left + Shift : R.Left, Horz ? R.Top : R.Top + Shift) || Moved;
        }
        break;
    }
    default:
        for (TControl* C : Controls)
        {
            const TRect R = Designer.DesignRect(*C);
            // Both start at the control's present place and each command changes one of them, so
            // the other axis stays put. The first control works out to its own position and does
            // not move.
            int Left = R.Left, Top = R.Top;
            switch (Command)
            {
            case TAlignCommand::acLefts:
                Left = First.Left;
                break;
            case TAlignCommand::acRights:
                Left = First.Right - R.Width();
                break;
            case TAlignCommand::acTops:
                Top = First.Top;
                break;
            case TAlignCommand::acBottoms:
                Top = First.Bottom - R.Height();
                break;
            case TAlignCommand::acHorzCentres:
                // Half the difference in width is the offset: a First at 10, 100 wide, and a
                // control 40 wide give 10 + 30 = 40, so both centres are at 60. A wider control
                // gets a negative offset and sticks out on both sides.
                Left = First.Left + (First.Width() - R.Width()) / 2;
                break;
            case TAlignCommand::acVertCentres:
                Top = First.Top + (First.Height() - R.Height()) / 2;
                break;
            default:
                break;
            }
            Moved = MoveTo(Designer, *C, Left, Top) || Moved;
        }
    }
    if (Moved) Designer.Modified();
    return Moved;
}

bool SizeSelection(TFormDesigner& Designer, TSizeCommand Command)
{
    const std::vector<TControl*> Controls = SelectedControls(Designer);
    if (Controls.size() < 2) return false;
    const bool Width = Command == TSizeCommand::scShrinkWidth || Command == TSizeCommand::scGrowWidth;
    const bool Grow = Command == TSizeCommand::scGrowWidth || Command == TSizeCommand::scGrowHeight;
    // Starts from a real size so that the minimum works as well as the maximum. Widths 50, 80 and
    // 60 give 80 when growing and 50 when shrinking.
    int Target = Width ? Controls.front()->Width() : Controls.front()->Height();
    for (TControl* C : Controls)
    {
        const int V = Width ? C->Width() : C->Height();
        Target = Grow ? std::max(Target, V) : std::min(Target, V);
    }
    bool Sized = false;
    for (TControl* C : Controls)
    {
        if ((Width ? C->Width() : C->Height()) == Target) continue;
        C->SetBounds(C->Left(), C->Top(), Width ? Target : C->Width(), Width ? C->Height() : Target);
        Sized = true;
    }
    if (Sized) Designer.Modified();
    return Sized;
}

TWinControl* TabOrderContainer(const TFormDesigner& Designer)
{
    const std::vector<TControl*> Controls = SelectedControls(Designer);
    // The static_cast relies on IsWindowedContainer having found a TWinControl by dynamic_cast.
    if (Controls.size() == 1 && IsWindowedContainer(Controls.front()))
        return static_cast<TWinControl*>(Controls.front());
    if (!Controls.empty() && Controls.front()->Parent()) return Controls.front()->Parent();
    // Null when the designer has no root or its root is not a windowed control; EditTabOrder then
    // shows no dialog.
    return dynamic_cast<TWinControl*>(Designer.Root());
}

std::vector<TWinControl*> TabOrderList(const TWinControl& Container)
{
    std::vector<TWinControl*> List;
    // Only direct children are listed, as each container has a tab order of its own. Those with
    // equal TabOrder keep their order in Controls.
    for (int I = 0; I < Container.ControlCount(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(Container.Controls(I))) List.push_back(W);
    std::stable_sort(List.begin(), List.end(),
                     [](TWinControl* A, TWinControl* B) { return A->TabOrder() < B->TabOrder(); });
    return List;
}

bool SetTabOrderList(TFormDesigner& Designer, const std::vector<TWinControl*>& Order)
{
    bool Changed = false;
    for (int I = 0; I < static_cast<int>(Order.size()); ++I)
        if (Order[static_cast<std::size_t>(I)]->TabOrder() != I)
        {
            // Ascending: each lands in its place after those before it took theirs.
            Order[static_cast<std::size_t>(I)]->SetTabOrder(I);
            Changed = true;
        }
    if (Changed) Designer.Modified();
    return Changed;
}

std::vector<TComponent*> CreationOrderList(const TFormDesigner& Designer)
{
    std::vector<TComponent*> List;
    if (TComponent* Root = Designer.Root())
        for (int I = 0; I < Root->ComponentCount(); ++I)
            if (TComponent* C = Root->Components(I); !dynamic_cast<TControl*>(C) && !C->HasParent())
                List.push_back(C);
    return List;
}

bool SetCreationOrderList(TFormDesigner& Designer, const std::vector<TComponent*>& Order)
{
    TComponent* Root = Designer.Root();
    // Order should hold just the components CreationOrderList returns, rearranged. If the root
    // owns Button1, Timer1, Menu1 and Order is Menu1, Timer1, it ends with Button1, Menu1, Timer1.
    if (!Root || Order == CreationOrderList(Designer)) return false;
    // Taken out and put back in the new order: the owner's list, which the writer follows, then has
    // them last, in that order. Nothing is destroyed, so references to them stay.
    for (TComponent* C : Order)
    {
        Root->RemoveComponent(C);
        Root->InsertComponent(C);
    }
    Designer.Modified();
    return true;
}

bool EditTabOrder(TFormDesigner& Designer)
{
    TWinControl* Container = TabOrderContainer(Designer);
    if (!Container) return false;
    const std::vector<TWinControl*> Controls = TabOrderList(*Container);
    std::vector<std::string> Lines;
    for (TWinControl* C : Controls)
        Lines.push_back(C->Name() + ": " + C->ClassName());
    std::vector<int> Order;
    if (!OrderDialog("Edit Tab Order", Lines, Order)) return false;
    std::vector<TWinControl*> Ordered;
    // Lines was filled in step with Controls, so an index from the dialog also picks the control.
    for (int I : Order)
        Ordered.push_back(Controls[static_cast<std::size_t>(I)]);
    return SetTabOrderList(Designer, Ordered);
}

bool EditCreationOrder(TFormDesigner& Designer)
{
    const std::vector<TComponent*> Components = CreationOrderList(Designer);
    std::vector<std::string> Lines;
    for (TComponent* C : Components)
        Lines.push_back(C->Name() + ": " + C->ClassName());
    std::vector<int> Order;
    if (!OrderDialog("Creation Order", Lines, Order)) return false;
    std::vector<TComponent*> Ordered;
    for (int I : Order)
        Ordered.push_back(Components[static_cast<std::size_t>(I)]);
    // With no such components the dialog is still shown, empty; OK then changes nothing and
    // returns false.
    return SetCreationOrderList(Designer, Ordered);
}

TPageControl* TPageControlEditor::PageControl() const
{
    // The editor serves both classes, so it first works out which page control is meant. For a
    // sheet that is on none the result is null, and ExecuteVerb does nothing.
    if (auto* Pages = dynamic_cast<TPageControl*>(Component())) return Pages;
    if (auto* Sheet = dynamic_cast<TTabSheet*>(Component())) return Sheet->PageControl();
    return nullptr;
}

int TPageControlEditor::GetVerbCount()
{
    // Must agree with the Verbs array and its bounds check in GetVerb, and with the cases in
    // ExecuteVerb.
    return 4;
}

std::string TPageControlEditor::GetVerb(int Index)
{
    static const char* const Verbs[] = {"New Page", "Next Page", "Previous Page", "Delete Page"};
    return Index >= 0 && Index < 4 ? Verbs[Index] : "";
}

void TPageControlEditor::ExecuteVerb(int Index)
{
    TPageControl* Pages = PageControl();
    if (!Pages) return;
    // With a designer of another kind Form is null: the page control's owner then stands in for
    // the root and the selection is left alone.
    auto* Form = dynamic_cast<TFormDesigner*>(Designer());
    TComponent* Root = Form && Form->Root() ? Form->Root() : Pages->Owner();
    switch (Index)
    {
    case 0:
    {
        // The root owns the new sheet while the page control only shows it, so the names
        // UniqueName checks are those the sheet must differ from.
        auto* Sheet = new TTabSheet(Root);
        Sheet->SetState(csDesigning);
        const std::string Name = UniqueName(*Root, "TabSheet");
        Sheet->SetName(Name);
        Sheet->SetCaption(Name);
        Sheet->SetPageControl(Pages);
        Pages->SetActivePage(Sheet);
        if (Form) Form->Select(Sheet);
        break;
    }
    case 1:
    case 2:
    {
        TTabSheet* Next = Pages->FindNextPage(Pages->ActivePage(), Index == 1);
        // With no other page to go to, returning here skips Modified, so nothing is recorded as a
        // change.
        if (!Next || Next == Pages->ActivePage()) return;
        Pages->SetActivePage(Next);
        if (Form) Form->Select(Next);
        break;
    }
    case 3:
    {
        TTabSheet* Sheet = Pages->ActivePage();
        if (!Sheet) return;
        // Looked up while the sheet is still on the page control, since the search starts from it.
        // The result may be the sheet itself when it is the only page, and must then not be made
        // active after the delete.
        TTabSheet* Next = Pages->FindNextPage(Sheet, true);
        // Out of the selection before it goes, with whatever was on it.
        if (Form) Form->Select(Pages);
        // Off the page control first: it forgets a sheet only when the sheet leaves it.
        Sheet->SetPageControl(nullptr);
        delete Sheet;
        if (Next && Next != Sheet) Pages->SetActivePage(Next);
        break;
    }
    default:
        return;
    }
    Designer()->Modified();
}

void RegisterStandardEditors()
{
    RegisterComponentEditor<TPageControlEditor>(TPageControl::StaticClass());
    RegisterComponentEditor<TPageControlEditor>(TTabSheet::StaticClass());
}

TTabSheet* TabAt(const TFormDesigner& Designer, const TPageControl& Pages, int X, int Y)
{
    const TRect R = Designer.DesignRect(Pages);
    const int Height = (Pages.TabHeight() > 0 ? Pages.TabHeight() : Pages.Font().TextHeight() + 7);
    const bool Bottom = Pages.TabPosition() == TTabPosition::tpBottom;
    // The tab strip lies 2 pixels inside the edge. With Height 20, a control from 10 to 200 has
    // its tabs at y 12 to 31, or at 178 to 197 when they are at the bottom.
    const int Top = Bottom ? R.Bottom - 2 - Height : R.Top + 2;
    if (Y < Top || Y >= Top + Height) return nullptr;
    int Left = R.Left + 2;
    for (int I = 0; I < Pages.PageCount(); ++I)
    {
        TTabSheet* Sheet = Pages.Pages(I);
        // A hidden sheet takes up no width, so it must not advance Left, or the tabs after it
        // would be found too far right.
        if (!Sheet->TabVisible()) continue;
        const int Width = TabWidthOf(Pages, *Sheet);
        if (X >= Left && X < Left + Width) return Sheet;
        Left += Width;
    }
    return nullptr;
}

bool ClickTab(TFormDesigner& Designer, int X, int Y)
{
    // With a class chosen in the palette the click is meant to place a component, even on a tab.
    if (Designer.PaletteClass()) return false;
    auto* Pages = dynamic_cast<TPageControl*>(Designer.ComponentAt(X, Y));
    if (!Pages) return false;
    TTabSheet* Sheet = TabAt(Designer, *Pages, X, Y);
    if (!Sheet) return false;
    // A click on the tab already shown still returns true, but does not mark the form as changed.
    if (Sheet != Pages->ActivePage())
    {
        Pages->SetActivePage(Sheet);
        Designer.Modified();
    }
    return true;
}

void PlaceBeside(TCustomForm& Window, TCustomForm& Form)
{
    constexpr int Margin = 8;
    const int Width = Window.Width();
    // The window needs its width and a margin on each side: 200 wide, it fits from Form.Left 216
    // on. With the form at 100 and 400 wide it goes to 508 instead, if the screen is at least 708
    // wide. Its top and size stay as they are.
    if (Form.Left() >= Width + 2 * Margin)
        Window.SetBounds(Margin, Window.Top(), Width, Window.Height());
    else if (Form.Left() + Form.Width() + Margin + Width <= Screen().Width)
        Window.SetBounds(Form.Left() + Form.Width() + Margin, Window.Top(), Width, Window.Height());
    else
        // The form stays where it is, overlapped: its place is part of its file, which only the user's
        // changes may touch.
        Window.SetBounds(Margin, Window.Top(), Width, Window.Height());
}

void NewForm(TFormDesigner& Designer)
{
    // Created without an owner because the unique_ptr holds it until Adopt takes it over.
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetName("Form1");
    Form->SetCaption("Form1");
    Form->SetBounds(0, 0, 400, 300);
    Designer.Adopt(std::move(Form), "");
}

std::string TRecentFiles::DefaultPath()
{
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Config && *Config)
        return std::string(Config) + "/korvane/recent";
    if (const char* Home = std::getenv("HOME"); Home && *Home)
        return std::string(Home) + "/.config/korvane/recent";
    // With neither variable set, or both empty, there is no path: Load reads nothing and Add keeps
    // its list in memory only.
    return {};
}

TRecentFiles::TRecentFiles(std::string Path) : FPath(std::move(Path))
{
    Load();
}

void TRecentFiles::Load()
{
    FFiles.clear();
    if (FPath.empty()) return;
    std::ifstream In(FPath);
    // A file that cannot be opened simply gives an empty list. Blank and repeated lines are
    // skipped before they count towards Limit.
    for (std::string Line; std::getline(In, Line) && FFiles.size() < Limit;)
        if (!Line.empty() && std::find(FFiles.begin(), FFiles.end(), Line) == FFiles.end())
            FFiles.push_back(Line);
}

bool TRecentFiles::Add(const std::string& File)
{
    if (File.empty()) return false;
    std::erase(FFiles, File);
    FFiles.insert(FFiles.begin(), File);
    if (FFiles.size() > Limit) FFiles.resize(Limit);
    // The list in memory is already updated here, so false means only that it was not written.
    if (FPath.empty()) return false;
    // The directories up to the file, made as needed.
    for (std::size_t Slash = FPath.find('/', 1); Slash != std::string::npos;
         Slash = FPath.find('/', Slash + 1))
        ::mkdir(FPath.substr(0, Slash).c_str(), 0755);
    // Failures of mkdir above are ignored, since it also fails for directories that exist; a
    // directory that is really absent shows up as this open failing, which the return value
    // reports.
    std::ofstream Out(FPath, std::ios::trunc);
    for (const std::string& F : FFiles)
        Out << F << '\n';
    return static_cast<bool>(Out);
}

} // namespace rtl
