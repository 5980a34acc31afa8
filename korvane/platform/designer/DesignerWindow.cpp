/*
 * Builds the designer's tool window, with its menu, component palette, property inspector and
 * structure list, around one TFormDesigner held by reference. User actions go to that designer or
 * to functions that take it; its OnChange comes back to Refresh, which rebuilds the rows and nodes
 * and ends in ShowRow and PlaceEditors, where the chosen row's editor is filled and laid over the
 * list. FRows and FNodes run parallel to the items of the two list boxes, so an item's index is
 * also the index of its record. FRefreshing marks changes made by code, so that handlers do not
 * take them for the user's. The constructor makes the controls first, then the menu, then the key
 * handlers, and fills the lists at the end, because each step works on what the earlier ones made.
 */
#include <korvane/platform/designer/DesignerWindow.h>

#include <algorithm>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrlsPages.h>
#include <korvane/platform/controls/CommonDialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/designer/PaletteGlyphs.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT(TfrmFormDesigner, TForm)

namespace
{

// The width of the left part alone. The structure list starts at this x, so the inside of the
// window is 320 + 240 = 560 wide.
constexpr int WindowWidth = 320;
constexpr int ButtonSize = 32;
constexpr int StructureWidth = 240;
// The inspector's rows: their height, and the width of the name column (the value's editor starts there).
constexpr int RowHeight = 18;
constexpr int NameWidth = 126;
// Counted on both sides of the list: 16 rows of 18 and twice 2 make the list 292 high, and
// PlaceEditors takes the same 4 off again to find the 16 rows in view.
constexpr int ListBorder = 2;

template <class T> T* Make(TWinControl& Parent, const char* Name, int Left, int Top, int Width, int Height)
{
    // The window has no owner, so controls placed on it are owned by it through the second branch.
    // Controls on the palette panel get the panel's owner, which is the window again.
    auto* C = new T(Parent.Owner() ? Parent.Owner() : &Parent); // the designer's window owns them all
    C->SetName(Name);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(&Parent);
    return C;
}

// The picture as the platform keeps it: its length, then the bitmap file.
std::string GlyphData(const std::string& File)
{
    std::string Data;
    // The length goes in front as four bytes, lowest first, whatever the machine's own byte order:
    // a file of 310 bytes (0x136) starts with 36 01 00 00.
    const auto Size = static_cast<std::uint32_t>(File.size());
    for (int I = 0; I < 4; ++I)
        Data += static_cast<char>((Size >> (8 * I)) & 0xFF);
    return Data + File;
}

// Appends an item to Parent and returns it, so that the caller can hang a submenu on it or set its
// check mark. Without an action OnClick stays unset, as for the items that just open a submenu.
TMenuItem* Item(TComponent& Owner, TMenuItem& Parent, const std::string& Caption,
                std::function<void()> Action = nullptr, int ShortCut = 0)
{
    auto* I = new TMenuItem(&Owner);
    I->SetCaption(Caption);
    I->ShortCut = ShortCut;
    if (Action) I->OnClick = [Action = std::move(Action)](TObject*) { Action(); };
    Parent.Add(I);
    return I;
}

// A hook the menu calls when it is set; a disabled item without one.
std::function<void()> Hooked(std::function<void()>& Hook)
{
    // The hook is captured by reference, so a function assigned to the window's member later takes
    // effect without building the menu again. The member must therefore outlive the item.
    return [&Hook]
    {
        if (Hook) Hook();
    };
}

// Added to a letter's code to form a shortcut: with 'S' (0x53) it gives 0x4053. The two share no
// bits, so the sum keeps both parts.
constexpr int scCtrl = 0x4000;

std::string ShortName(const TClassInfo& Class)
{
    // TButton becomes Button. A name that is just "T" stays whole, so the result is not empty for
    // it.
    std::string Name = Class.Name;
    return Name.size() > 1 && Name[0] == 'T' ? Name.substr(1) : Name;
}

} // namespace

TfrmFormDesigner::TfrmFormDesigner(TFormDesigner& Designer) : TForm(nullptr), FDesigner(Designer)
{
    SetName("frmFormDesigner");
    SetBorderStyle(TFormBorderStyle::bsSizeable);
    // The menu's editing commands are the designer's own; a window system may put others in their place.
    OnUndo = [this] { FDesigner.Undo(); };
    OnRedo = [this] { FDesigner.Redo(); };
    OnCut = [this] { FDesigner.CutSelection(); };
    OnCopy = [this] { FDesigner.CopySelection(); };
    OnPaste = [this] { FDesigner.PasteFromClipboard(); };
    OnToggleGrid = [this] { FDesigner.SetSnapToGrid(!FDesigner.SnapToGrid()); };
    SetBounds(8, 8, WindowWidth + StructureWidth + FrameWidth(), 580 + FrameHeight());

    btnSave = Make<TButton>(*this, "btnSave", 8, 8, 75, 25);
    btnSave->SetCaption("Save");
    btnSave->OnClick = [this](TObject*) { FDesigner.Save(); };
    btnSaveAs = Make<TButton>(*this, "btnSaveAs", 88, 8, 90, 25);
    btnSaveAs->SetCaption("Save As...");
    btnSaveAs->OnClick = [this](TObject*) { FDesigner.SaveAsAsked(); };
    chkGrid = Make<TCheckBox>(*this, "chkGrid", 190, 12, WindowWidth - 198, 17);
    chkGrid->SetCaption("Snap to grid");
    chkGrid->OnClick = [this](TObject*)
    {
        // Refresh sets this box from the designer's state while FRefreshing is on; the test keeps
        // that from being sent back as a user's choice.
        if (!FRefreshing) FDesigner.SetSnapToGrid(chkGrid->Checked());
    };

    cmbPage = Make<TComboBox>(*this, "cmbPage", 8, 44, WindowWidth - 16, 21);
    cmbPage->SetStyle(TComboBoxStyle::csDropDownList);
    for (const std::string& Page : PalettePages())
        cmbPage->Items().Add(Page);
    cmbPage->OnChange = [this](TObject*) { BuildPalette(); };
    pnlPalette = Make<TPanel>(*this, "pnlPalette", 8, 70, WindowWidth - 16, ButtonSize * 2 + 8);
    pnlPalette->SetCaption("");
    btnPointer = Make<TBitBtn>(*pnlPalette, "btnPointer", 2, 2, ButtonSize, ButtonSize);
    btnPointer->SetCaption("^");
    btnPointer->SetHint("Select");
    btnPointer->OnClick = [this](TObject*) { FDesigner.SetPaletteClass(nullptr); };

    lblPalette = Make<TLabel>(*this, "lblPalette", 8, 70 + ButtonSize * 2 + 10, WindowWidth - 16, 13);
    // With buttons of 32 this is 70 + 64 + 30 = 164. The parts below hang on it: tabs at 180,
    // filter at 206, and the list from 230 to 522.
    const int InspectorTop = 70 + ButtonSize * 2 + 30;
    lblSelection = Make<TLabel>(*this, "lblSelection", 8, InspectorTop, WindowWidth - 16, 13);
    tabInspector = Make<TTabControl>(*this, "tabInspector", 8, InspectorTop + 16, WindowWidth - 16, 24);
    tabInspector->Tabs().Add("Properties");
    tabInspector->Tabs().Add("Events");
    tabInspector->SetTabIndex(0);
    tabInspector->OnChange = [this](TObject*)
    {
        // Tab 1 is the events page because "Events" was added second. RevealProperty sets the tab
        // by the same numbers, so the order of the two Add calls matters.
        FView.Page = tabInspector->TabIndex() == 1 ? TInspectorPage::ipEvents : TInspectorPage::ipProperties;
        Refresh();
    };
    edtFilter = Make<TEdit>(*this, "edtFilter", 8, InspectorTop + 42, WindowWidth - 16, 21);
    edtFilter->SetTextHint("Filter");
    edtFilter->OnChange = [this](TObject*)
    {
        FView.Filter = edtFilter->Text();
        Refresh();
    };
    // Name and value as two columns: a tab between them, the list's tab stop at the name column's width
    // (in dialog units of the classic font, a pixel and a half each).
    lstProperties = Make<TListBox>(*this, "lstProperties", 8, InspectorTop + 66, WindowWidth - 16,
                                   16 * RowHeight + 2 * ListBorder);
    lstProperties->SetItemHeight(RowHeight);
    // 126 * 2 / 3 gives 84 units, and 84 at a pixel and a half is 126 pixels again, so the value
    // text begins where PlaceEditors puts the editor.
    lstProperties->TabWidth = NameWidth * 2 / 3;
    lstProperties->OnClick = [this](TObject*) { ShowRow(); };
    lstProperties->OnDblClick = [this](TObject*) { RowDblClick(); };
    lstProperties->OnScroll = [this](TObject*)
    {
        // The first scroll report shows that the list can tell its position. Nothing here sets the
        // flag back, so from then on PlaceEditors reads TopIndex instead of working out the top
        // row itself.
        FListScrolls = true;
        if (!FRefreshing) ShowRow(); // the editor goes with its row
    };
    lblProperty = Make<TLabel>(*this, "lblProperty", 8, lstProperties->Top() + lstProperties->Height() + 6,
                               WindowWidth - 16, 13);

    // The value's editors, made after the list so that they lie over it; ShowRow places the chosen one.
    edtValue = Make<TEdit>(*this, "edtValue", 0, 0, 0, RowHeight);
    cmbValue = Make<TComboBox>(*this, "cmbValue", 0, 0, 0, RowHeight);
    cmbValue->SetStyle(TComboBoxStyle::csDropDownList);
    cmbValue->OnChange = [this](TObject*)
    {
        // ShowRow clears and refills this box under FRefreshing, which must not write to the
        // property. A negative index means that nothing is picked, so there is no item to read.
        if (!FRefreshing && cmbValue->ItemIndex() >= 0)
            SetPropertyValue(FDesigner, ChosenProperty(), cmbValue->Items()[cmbValue->ItemIndex()]);
    };
    cmbColor = Make<TComboBox>(*this, "cmbColor", 0, 0, 0, RowHeight);
    cmbColor->SetDropDownCount(16);
    for (const std::string& Name : ColorNames())
        cmbColor->Items().Add(Name);
    // This box also takes typed text, so a pick from its list applies here while typed text waits
    // for Enter, in the key handler set further down.
    cmbColor->OnClick = [this](TObject*)
    {
        if (!FRefreshing && cmbColor->ItemIndex() >= 0)
            SetPropertyValue(FDesigner, ChosenProperty(), cmbColor->Items()[cmbColor->ItemIndex()]);
    };
    chkValue = Make<TCheckBox>(*this, "chkValue", 0, 0, 0, RowHeight);
    chkValue->SetColor(clWhite); // a plain colour, so that it covers the row's own text
    chkValue->OnClick = [this](TObject*)
    {
        // The property is written as the text "True" or "False"; ShowRow compares the row's value
        // with the same "True" to set the tick.
        if (!FRefreshing)
            SetPropertyValue(FDesigner, ChosenProperty(), chkValue->Checked() ? "True" : "False");
    };
    btnEllipsis = Make<TButton>(*this, "btnEllipsis", 0, 0, RowHeight, RowHeight);
    btnEllipsis->SetCaption("...");
    btnEllipsis->OnClick = [this](TObject*) { EditProperty(FDesigner, ChosenProperty()); };
    // PlaceEditors makes this box just 18 pixels wide at the right end of the value, so it serves
    // as a drop-down button beside edtValue, where the name itself is shown.
    cmbHandler = Make<TComboBox>(*this, "cmbHandler", 0, 0, 0, RowHeight);
    cmbHandler->SetStyle(TComboBoxStyle::csDropDownList);
    cmbHandler->SetDropDownCount(16);
    cmbHandler->OnChange = [this](TObject*)
    {
        if (!FRefreshing && cmbHandler->ItemIndex() >= 0)
            SetPropertyValue(FDesigner, ChosenProperty(), cmbHandler->Items()[cmbHandler->ItemIndex()]);
    };

    lblStructure = Make<TLabel>(*this, "lblStructure", WindowWidth, 8, StructureWidth - 8, 13);
    lblStructure->SetCaption("Structure");
    lstStructure = Make<TListBox>(*this, "lstStructure", WindowWidth, 26, StructureWidth - 8, 554);
    lstStructure->OnClick = [this](TObject*)
    {
        const int I = lstStructure->ItemIndex();
        // The list's index is used directly in FNodes, which Refresh fills in the same order. The
        // test on FRefreshing keeps a selection that Refresh shows from being made again.
        if (!FRefreshing && I >= 0 && I < static_cast<int>(FNodes.size()))
            FDesigner.Select(FNodes[static_cast<std::size_t>(I)].Component);
    };

    FRecent = std::make_unique<TRecentFiles>();
    // Starting from the file that is already open means the first Refresh sees no change of name
    // and does not add it to the recent files.
    FKnownFile = FDesigner.FileName();
    // OpenForm passes these options to the designer. Unknown method names are accepted, and an
    // unknown root class is answered with TForm's class.
    ReadOptions.KeepUnknown = true;
    ReadOptions.OnUnknownMethod = [](const std::string&) { return true; };
    ReadOptions.OnUnknownRootClass = [](const std::string&) -> const TClassInfo*
    { return &TForm::StaticClass(); };
    // FRecent has to exist by now, since BuildMenu ends in BuildRecent, which reads its files.
    BuildMenu();
    if (TCustomForm* Edited = FDesigner.Form()) PlaceBeside(*this, *Edited);

    // Keys walks the controls that exist at this moment, so it comes after they are made; palette
    // buttons made later get their handlers from BuildPalette. It also replaces OnKeyDown, so the
    // colour box's own handler must be set after it, and that one passes every key except a plain
    // Enter on to the handler kept in Others.
    Keys(*this);
    // A colour typed into the list's box applies with Enter, as a typed value does.
    cmbColor->OnKeyDown = [this, Others = cmbColor->OnKeyDown](TObject* Sender, Word& Key, TShiftState Shift)
    {
        if (Key == VK_RETURN && Shift == 0)
        {
            Key = 0;
            SetPropertyValue(FDesigner, ChosenProperty(), cmbColor->Text());
        }
        else
            Others(Sender, Key, Shift);
    };
    OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = FDesigner.CloseQuery(); };
    OnClose = [this](TObject*, TCloseAction&)
    {
        // The edited form is a window of its own beside this one, so it is hidden along with it.
        if (TCustomForm* Edited = FDesigner.Form(); Edited && Edited->Visible()) Edited->Hide();
    };
    // Set once the controls and the menu exist, because Refresh touches nearly all of them.
    FDesigner.OnChange = [this] { Refresh(); };
    FDesigner.OnCloseRequest = [this] { Close(); };
    if (cmbPage->Items().Count() > 0) cmbPage->SetItemIndex(0);
    BuildPalette();
    // BuildPalette refreshes at its end but returns early when no page is chosen; this call fills
    // the inspector and the structure in that case too.
    Refresh();
}

TfrmFormDesigner::~TfrmFormDesigner()
{
    // Both hooks hold this window's pointer while the designer lives apart from it, so they go
    // first: a change reported during the teardown would otherwise run Refresh on controls already
    // destroyed.
    FDesigner.OnChange = nullptr;
    FDesigner.OnCloseRequest = nullptr;
    // Done here and not left to the base class, whose destructor runs after this class's members
    // are gone. The handlers of the controls and menu items refer to those members, the hooks and
    // FRecent among them.
    DestroyComponents();
}

void TfrmFormDesigner::BuildMenu()
{
    // The captions below are also the keys by which MenuItem finds an item. Changing one that
    // Refresh, BuildRecent, ShowInspector or ShowStructure looks up means changing it there as
    // well.
    mnuMain = new TMainMenu(this);
    mnuMain->SetName("mnuMain");
    SetMenu(mnuMain);
    TMenuItem& Top = mnuMain->Items();
    TMenuItem* File = Item(*this, Top, "File");
    Item(
        *this, *File, "New form", [this] { NewForm(); }, scCtrl + 'N');
    Item(
        *this, *File, "Open...",
        [this]
        {
            TOpenDialog Dialog(nullptr);
            Dialog.Title = "Open";
            Dialog.Filter = "Form files (*.dfm)|*.dfm|All files (*)|*";
            Dialog.DefaultExt = "dfm";
            if (Dialog.Execute() && !Dialog.FileName.empty()) OpenForm(Dialog.FileName);
        },
        scCtrl + 'O');
    Item(*this, *File, "Open Recent");
    Item(
        *this, *File, "Save",
        [this]
        {
            // A form without a file name has nowhere to be saved yet, so it goes the way of Save
            // As. The Ctrl+S branch in Keys makes the same choice.
            if (FDesigner.FileName().empty())
                FDesigner.SaveAsAsked();
            else
                FDesigner.Save();
        },
        scCtrl + 'S');
    Item(*this, *File, "Save As...", [this] { FDesigner.SaveAsAsked(); });
    Item(*this, *File, "Close", [this] { Close(); });

    TMenuItem* Edit = Item(*this, Top, "Edit");
    Item(*this, *Edit, "Undo", Hooked(OnUndo), scCtrl + 'Z');
    Item(*this, *Edit, "Redo", Hooked(OnRedo), scCtrl + 'Y');
    Item(*this, *Edit, "Cut", Hooked(OnCut), scCtrl + 'X');
    Item(*this, *Edit, "Copy", Hooked(OnCopy), scCtrl + 'C');
    Item(*this, *Edit, "Paste", Hooked(OnPaste), scCtrl + 'V');
    Item(*this, *Edit, "Delete", [this] { FDesigner.DeleteSelection(); });
    Item(
        *this, *Edit, "Select All",
        [this]
        {
            TComponent* Root = FDesigner.Root();
            if (!Root) return;
            // The first component is selected with false and starts a new selection; the later
            // ones are passed true and join it. A component that has a parent but is not a control
            // is left out.
            bool First = true;
            for (int I = 0; I < Root->ComponentCount(); ++I)
                if (TComponent* C = Root->Components(I); !C->HasParent() || dynamic_cast<TControl*>(C))
                {
                    FDesigner.Select(C, !First);
                    First = false;
                }
        },
        scCtrl + 'A');
    TMenuItem* Align = Item(*this, *Edit, "Align");
    const std::pair<const char*, TAlignCommand> Aligns[] = {
        {"Left Edges", TAlignCommand::acLefts},
        {"Right Edges", TAlignCommand::acRights},
        {"Tops", TAlignCommand::acTops},
        {"Bottoms", TAlignCommand::acBottoms},
        {"Horizontal Centers", TAlignCommand::acHorzCentres},
        {"Vertical Centers", TAlignCommand::acVertCentres},
        {"Center Horizontally in Window", TAlignCommand::acCentreHorzInWindow},
        {"Center Vertically in Window", TAlignCommand::acCentreVertInWindow},
        {"Space Equally Horizontally", TAlignCommand::acSpaceHorz},
        {"Space Equally Vertically", TAlignCommand::acSpaceVert}};
    // C = Command copies the value into the lambda. The loop's bindings and the table are gone by
    // the time the item is clicked, and C++17 does not let a structured binding be captured by its
    // plain name.
    for (const auto& [Caption, Command] : Aligns)
        Item(*this, *Align, Caption, [this, C = Command] { AlignSelection(FDesigner, C); });
    TMenuItem* Size = Item(*this, *Edit, "Size");
    const std::pair<const char*, TSizeCommand> Sizes[] = {
        {"Shrink to Smallest Width", TSizeCommand::scShrinkWidth},
        {"Grow to Largest Width", TSizeCommand::scGrowWidth},
        {"Shrink to Smallest Height", TSizeCommand::scShrinkHeight},
        {"Grow to Largest Height", TSizeCommand::scGrowHeight}};
    for (const auto& [Caption, Command] : Sizes)
        Item(*this, *Size, Caption, [this, C = Command] { SizeSelection(FDesigner, C); });
    Item(*this, *Edit, "Tab Order...", [this] { EditTabOrder(FDesigner); });
    Item(*this, *Edit, "Creation Order...", [this] { EditCreationOrder(FDesigner); });

    TMenuItem* View = Item(*this, Top, "View");
    Item(*this, *View, "Grid", Hooked(OnToggleGrid));
    // The list starts out visible, so the item starts out checked; ShowStructure then keeps the
    // mark in step.
    Item(*this, *View, "Structure", [this] { ShowStructure(!lstStructure->Visible()); })->SetChecked(true);
    Item(*this, *View, "Inspector", [this] { ShowInspector(!lstProperties->Visible()); })->SetChecked(true);
    BuildRecent();
}

// Goes down one menu level for each caption, comparing exactly, and takes the first match on each
// level. Any caption not found gives nullptr, and an empty path gives the menu's root item.
TMenuItem* TfrmFormDesigner::MenuItem(std::initializer_list<std::string_view> Path) const
{
    const TMenuItem* At = &mnuMain->Items();
    for (std::string_view Caption : Path)
    {
        const TMenuItem* Found = nullptr;
        for (int I = 0; I < At->Count() && !Found; ++I)
            if (At->Items(I)->Caption() == Caption) Found = At->Items(I);
        if (!Found) return nullptr;
        At = Found;
    }
    // The const was added by At alone; the menu reached through mnuMain is not const, so taking it
    // off again is allowed.
    return const_cast<TMenuItem*>(At);
}

void TfrmFormDesigner::BuildRecent()
{
    // The items stay and take the new captions: this runs from an item's own click (the file it opened
    // comes first), and an item must not go while its click runs.
    TMenuItem* Recent = MenuItem({"File", "Open Recent"});
    const auto& Files = FRecent->Files();
    // Surplus items go from the end, so those that stay keep their index, which their click
    // handlers have captured.
    while (Recent->Count() > static_cast<int>(Files.size()))
        delete Recent->Items(Recent->Count() - 1);
    for (std::size_t I = 0; I < Files.size(); ++I)
    {
        if (static_cast<int>(I) < Recent->Count())
            Recent->Items(static_cast<int>(I))->SetCaption(Files[I]);
        else
            Item(*this, *Recent, Files[I],
                 [this, I]
                 {
                     // The position is captured and not the name, so an item with a new caption
                     // opens the file it now shows. The name is copied because opening changes the
                     // list it comes from.
                     if (I < FRecent->Files().size()) OpenForm(std::string(FRecent->Files()[I]));
                 });
    }
    Recent->SetEnabled(Recent->Count() > 0);
}

bool TfrmFormDesigner::NewForm()
{
    if (!FDesigner.CloseQuery()) return false;
    // The qualifier is needed: inside the class the plain name would find this method, not the
    // function of the same name in the namespace.
    rtl::NewForm(FDesigner);
    if (TCustomForm* Edited = FDesigner.Form()) PlaceBeside(*this, *Edited);
    if (OnRootChanged) OnRootChanged();
    return true;
}

bool TfrmFormDesigner::OpenForm(const std::string& Name)
{
    const std::string Path = Name; // the recent files change on the way
    // Asked before anything is touched, so a refusal leaves the form, the recent files and the
    // window as they were.
    if (!FDesigner.CloseQuery()) return false;
    if (!FDesigner.Open(Path, ReadOptions)) return false;
    // Refresh adds a file when its name differs from FKnownFile. Opening the known file again
    // shows no such difference, so it is added here as well.
    FRecent->Add(Path);
    BuildRecent();
    if (TCustomForm* Edited = FDesigner.Form()) PlaceBeside(*this, *Edited);
    if (OnRootChanged) OnRootChanged();
    return true;
}

void TfrmFormDesigner::ShowInspector(bool Shown)
{
    for (TControl* C :
         std::initializer_list<TControl*>{lblSelection, tabInspector, edtFilter, lstProperties, lblProperty})
        C->SetVisible(Shown);
    if (Shown) ShowRow(); // one of the value editors only
    MenuItem({"View", "Inspector"})->SetChecked(Shown);
}

void TfrmFormDesigner::ShowStructure(bool Shown)
{
    lblStructure->SetVisible(Shown);
    lstStructure->SetVisible(Shown);
    MenuItem({"View", "Structure"})->SetChecked(Shown);
}

void TfrmFormDesigner::Keys(TWinControl& Control)
{
    // Replaces the handler the control had. Setting Key to 0 marks the key as used up. The
    // comparisons with Shift are exact, so Ctrl+Shift+S, for one, does not save.
    Control.OnKeyDown = [this, &Control](TObject*, Word& Key, TShiftState Shift)
    {
        if (Key == 'S' && Shift == ssCtrl)
        {
            Key = 0;
            if (FDesigner.FileName().empty())
                FDesigner.SaveAsAsked();
            else
                FDesigner.Save();
        }
        else if (&Control != edtValue && ((Key == 'Z' && (Shift == ssCtrl || Shift == (ssCtrl | ssShift))) ||
                                          (Key == 'Y' && Shift == ssCtrl)))
        {
            // The value's box keeps its own undo of what is typed; elsewhere the keys are the form's.
            const bool Back = Key == 'Z' && Shift == ssCtrl;
            // Back has to be worked out before this line clears the key. Ctrl+Z undoes;
            // Ctrl+Shift+Z and Ctrl+Y both redo.
            Key = 0;
            if (Back)
                FDesigner.Undo();
            else
                FDesigner.Redo();
        }
        else if (Key == VK_RETURN && Shift == 0 && &Control == edtValue)
        {
            // Typed text is applied on Enter. Choosing another row before that makes ShowRow put
            // that row's value in the box instead.
            Key = 0;
            SetPropertyValue(FDesigner, ChosenProperty(), edtValue->Text());
        }
        else if (&Control == lstStructure && Key != VK_UP && Key != VK_DOWN && FDesigner.KeyDown(Key, Shift))
            // A component chosen in the structure takes the form's keys there too (Del, the clipboard,
            // Esc); the plain arrows still walk the list.
            Key = 0;
    };
    // Controls that are not a TWinControl, such as the labels, are passed over, along with
    // anything below them.
    for (int I = 0; I < Control.ControlCount(); ++I)
        if (auto* Child = dynamic_cast<TWinControl*>(Control.Controls(I))) Keys(*Child);
}

void TfrmFormDesigner::BuildPalette()
{
    // Refresh does not lead here, so a click on a palette button, which may end in Refresh, does
    // not delete the button while its click still runs.
    for (TBitBtn* B : FPaletteButtons)
        delete B;
    FPaletteButtons.clear();
    FPaletteClasses.clear();
    const int Page = cmbPage->ItemIndex();
    if (Page < 0) return;
    int Slot = 1; // after the pointer
    // The panel is 304 wide, so (304 - 4) / 32 gives 9 to a row. Slot 0 is the pointer's, slots 1
    // to 8 fill the first row, and slot 9 starts the second at x 2, y 34.
    const int PerRow = (pnlPalette->Width() - 4) / ButtonSize;
    for (const TClassInfo* Class : PaletteClasses(cmbPage->Items()[Page]))
    {
        auto* B =
            Make<TBitBtn>(*pnlPalette, ("btn" + ShortName(*Class)).c_str(), 2 + (Slot % PerRow) * ButtonSize,
                          2 + (Slot / PerRow) * ButtonSize, ButtonSize, ButtonSize);
        ++Slot;
        B->SetHint(Class->Name);
        // The designer's own picture comes first, then the standard one. With neither, the button
        // shows up to four letters of the class name, as Chec for TCheckBox.
        std::string Bitmap = FDesigner.PaletteBitmap(*Class);
        if (Bitmap.empty()) Bitmap = StandardPaletteBitmap(*Class);
        if (!Bitmap.empty())
            B->Glyph().SetData(GlyphData(Bitmap));
        else
            B->SetCaption(ShortName(*Class).substr(0, 4));
        // A second click on the class already chosen drops the choice, as the pointer button does.
        B->OnClick = [this, Class](TObject*)
        { FDesigner.SetPaletteClass(FDesigner.PaletteClass() == Class ? nullptr : Class); };
        // The two vectors grow together, so one index fits both; PaletteButton relies on that.
        FPaletteButtons.push_back(B);
        FPaletteClasses.push_back(Class);
    }
    Keys(*pnlPalette);
    Refresh();
}

TBitBtn* TfrmFormDesigner::PaletteButton(const std::string& ClassName) const
{
    // Looks through the buttons of the page now shown, by the full class name with its T and with
    // case counting. A class on another page gives nullptr.
    for (std::size_t I = 0; I < FPaletteClasses.size(); ++I)
        if (ClassName == FPaletteClasses[I]->Name) return FPaletteButtons[I];
    return nullptr;
}

int TfrmFormDesigner::ShownRow(const std::string& PropertyName) const
{
    // Names are whole paths such as Font.Color and are compared without regard to case. The result
    // is also the row's index in lstProperties, and -1 there means no choice.
    for (std::size_t I = 0; I < FRows.size(); ++I)
        if (SameText(FRows[I].Name, PropertyName)) return static_cast<int>(I);
    return -1;
}

// Unlike ShownRow this can change the view, by turning the page and unfolding parents. The result
// is still -1 when the row is not among the shown ones afterwards.
int TfrmFormDesigner::RowOf(const std::string& PropertyName)
{
    if (ShownRow(PropertyName) < 0) RevealProperty(PropertyName);
    return ShownRow(PropertyName);
}

std::string TfrmFormDesigner::ChosenProperty() const
{
    // The name comes from FRows because the list's own text carries indents, fold signs and the
    // value. With no row chosen the result is an empty string.
    const int I = lstProperties->ItemIndex();
    return I >= 0 && I < static_cast<int>(FRows.size()) ? FRows[static_cast<std::size_t>(I)].Name
                                                        : std::string();
}

void TfrmFormDesigner::Refresh()
{
    // Setting controls further down can call handlers that end up here again; such nested calls
    // are dropped.
    if (FRefreshing) return;
    // A form saved under a new name (or opened) is one to come back to.
    if (FDesigner.FileName() != FKnownFile)
    {
        // Taken over before the recent files are touched, so each change of name is handled once.
        // A new form's empty name is remembered but not listed.
        FKnownFile = FDesigner.FileName();
        if (!FKnownFile.empty() && FRecent)
        {
            FRecent->Add(FKnownFile);
            BuildRecent();
        }
    }
    FRefreshing = true;
    SetCaption("Form designer - " + (FDesigner.FileName().empty()
                                         ? std::string("(untitled)") + (FDesigner.IsModified() ? " *" : "")
                                         : FDesigner.Title()));
    if (mnuMain)
    {
        // Pointers to the hooks are listed so that their present state is read on each refresh.
        // std::pair deduces const char* for the captions, which lets literals of different lengths
        // share one list.
        for (auto [Caption, Hook] :
             {std::pair{"Undo", &OnUndo}, std::pair{"Redo", &OnRedo}, std::pair{"Cut", &OnCut},
              std::pair{"Copy", &OnCopy}, std::pair{"Paste", &OnPaste}})
            MenuItem({"Edit", Caption})->SetEnabled(static_cast<bool>(*Hook));
        // Nothing to take back (or to do again) disables the item.
        if (OnUndo && !FDesigner.CanUndo()) MenuItem({"Edit", "Undo"})->SetEnabled(false);
        if (OnRedo && !FDesigner.CanRedo()) MenuItem({"Edit", "Redo"})->SetEnabled(false);
        MenuItem({"View", "Grid"})->SetEnabled(static_cast<bool>(OnToggleGrid));
    }
    btnSave->SetEnabled(FDesigner.IsModified());
    chkGrid->SetChecked(FDesigner.SnapToGrid());
    const TClassInfo* Placing = FDesigner.PaletteClass();
    lblPalette->SetCaption(Placing ? std::string("Click on the form to place a ") + Placing->Name : "");

    const auto& Selection = FDesigner.Selection();
    if (Selection.size() == 1)
        lblSelection->SetCaption(Selection.front()->Name() + ": " + Selection.front()->ClassName());
    else
        lblSelection->SetCaption(std::to_string(Selection.size()) + " components selected");

    // The choice is kept by name, since paging, filtering or folding gives its index to another
    // row. If the name is no longer shown, ShownRow returns -1 and the choice is cleared.
    const std::string Chosen = ChosenProperty();
    FRows = InspectorRows(FDesigner, FView);
    lstProperties->Items().Clear();
    // A folded row at depth 1 reads as three spaces, "+ ", the caption, a tab and the value. Line
    // breaks in the value become spaces, so that it stays on its one row.
    for (const TInspectorRow& Row : FRows)
        lstProperties->Items().Add(std::string(static_cast<std::size_t>(Row.Depth) * 3, ' ') +
                                   (Row.Expandable ? (Row.Expanded ? "- " : "+ ") : "  ") + Row.Caption() +
                                   "\t" + StringReplace(Row.Value, "\r\n", " ", rfReplaceAll));
    lstProperties->SetItemIndex(ShownRow(Chosen));

    FNodes = rtl::StructureNodes(FDesigner);
    lstStructure->Items().Clear();
    for (const TStructureNode& Node : FNodes)
        lstStructure->Items().Add(std::string(static_cast<std::size_t>(Node.Level) * 3, ' ') + Node.Text);
    // With several components selected, the list marks the first of them.
    lstStructure->SetItemIndex(Selection.empty() ? -1 : StructureIndexOf(FNodes, Selection.front()));
    FRefreshing = false;
    // Comes after the flag is cleared because ShowRow raises and lowers it itself.
    ShowRow();
}

void TfrmFormDesigner::RevealProperty(const std::string& PropertyName)
{
    for (const TInspectorPage Page : {TInspectorPage::ipProperties, TInspectorPage::ipEvents})
    {
        // The search runs on a copy, so a name found on neither page leaves the user's view
        // unchanged.
        TInspectorView All = FView;
        All.Page = Page;
        All.Filter = PropertyName; // every row whose name has it, unfolded
        for (const TInspectorRow& Row : InspectorRows(FDesigner, All))
            if (SameText(Row.Name, PropertyName))
            {
                // Unfolds the parents from the outside in: for Font.Style.fsBold first Font, then
                // Font.Style. Toggle flips the state, so a parent already open must be skipped or
                // it would close.
                for (std::size_t Dot = PropertyName.find('.'); Dot != std::string::npos;
                     Dot = PropertyName.find('.', Dot + 1))
                    if (!FView.IsExpanded(PropertyName.substr(0, Dot)))
                        FView.Toggle(PropertyName.substr(0, Dot));
                // The flag keeps a change of tab made by code from refreshing halfway; FView.Page
                // is set by hand after it, and one Refresh then shows everything.
                FRefreshing = true;
                tabInspector->SetTabIndex(Page == TInspectorPage::ipEvents ? 1 : 0);
                FRefreshing = false;
                FView.Page = Page;
                Refresh();
                return;
            }
    }
}

void TfrmFormDesigner::RowDblClick()
{
    const int I = lstProperties->ItemIndex();
    if (I < 0 || I >= static_cast<int>(FRows.size())) return;
    const TInspectorRow& Row = FRows[static_cast<std::size_t>(I)];
    // A row that is expandable but also registered is not folded here; it goes on to the branches
    // below and can end in EditProperty.
    if (Row.Expandable && !Row.Registered)
    {
        FView.Toggle(Row.Name);
        Refresh();
    }
    else if (Row.Kind == TPropKind::pkEvent && Row.Value.empty() && FDesigner.Selection().size() == 1)
    {
        // An event without a handler gets the usual name: the component's (Form for the form) and the
        // event's without On, edtNameChange.
        TComponent* C = FDesigner.Selection().front();
        // substr(2) drops the "On": OnCreate on the root gives FormCreate. With several components
        // selected there is no single name to use, so that case goes to EditProperty.
        SetPropertyValue(FDesigner, Row.Name,
                         (C == FDesigner.Root() ? "Form" : C->Name()) + Row.Name.substr(2));
    }
    else
        EditProperty(FDesigner, Row.Name);
}

void TfrmFormDesigner::ShowRow()
{
    const int I = lstProperties->ItemIndex();
    const TInspectorRow* Row =
        I >= 0 && I < static_cast<int>(FRows.size()) ? &FRows[static_cast<std::size_t>(I)] : nullptr;
    // The flag does not count its users: leaving this method clears it even if a caller had set
    // it. That is why the list's OnScroll handler tests it before calling here, and why Refresh
    // calls this last.
    FRefreshing = true;
    lblProperty->SetCaption(Row ? Row->Name : "");
    const bool List = Row && (Row->Attributes & paValueList) && !Row->Values.empty();
    edtValue->SetText(Row && !List ? Row->Value : "");
    // The box is locked for a read-only property, for a registered one that has a dialog, and for
    // string lists, which are not edited as one line of text.
    edtValue->SetEnabled(Row && !(Row->Attributes & paReadOnly) &&
                         !(Row->Registered && (Row->Attributes & paDialog)) &&
                         Row->Editor != TRowEditor::reStrings);
    cmbValue->Items().Clear();
    if (List)
    {
        for (const std::string& V : Row->Values)
            cmbValue->Items().Add(V);
        cmbValue->SetItemIndex(cmbValue->ItemIndexOf(Row->Value));
    }
    if (Row && Row->Editor == TRowEditor::reColor)
    {
        cmbColor->SetItemIndex(cmbColor->ItemIndexOf(Row->Value));
        // The text is set after the index, so that a value not among the named colours still shows
        // as it is.
        cmbColor->SetText(Row->Value);
    }
    chkValue->SetChecked(Row && Row->Value == "True");
    chkValue->SetCaption(Row ? Row->Value : "");
    btnEllipsis->SetEnabled(Row && (Row->Attributes & paDialog));
    cmbHandler->Items().Clear();
    if (Row && Row->Kind == TPropKind::pkEvent && !(Row->Attributes & paReadOnly))
    {
        for (const std::string& Name : HandlerNames(FDesigner))
            cmbHandler->Items().Add(Name);
        cmbHandler->SetItemIndex(cmbHandler->ItemIndexOf(Row->Value));
    }
    // Comes after cmbHandler is filled, since PlaceEditors shows that box when it has items.
    PlaceEditors(Row);
    FRefreshing = false;
}

// The chosen row's editor over its value, the ellipsis at the right end. Where the list tells how it is
// scrolled (a window system), a row scrolled out of view has no editor until it is back; elsewhere the
// list is taken to scroll as little as keeps the chosen row in view, as a list box does.
void TfrmFormDesigner::PlaceEditors(const TInspectorRow* Row)
{
    const int Index = lstProperties->ItemIndex();
    // (292 - 4) / 18 gives 16 rows. At least one is assumed, so that a very low list still has a
    // row to place an editor on.
    const int InView = std::max(1, (lstProperties->Height() - 2 * ListBorder) / RowHeight);
    if (FListScrolls)
        FTopRow = lstProperties->TopIndex();
    else
    {
        // With 40 rows and 16 in view the top row can be 24 at most; a list that has become
        // shorter pulls it back.
        FTopRow = std::clamp(FTopRow, 0, std::max(0, static_cast<int>(FRows.size()) - InView));
        if (Index >= 0 && Index < FTopRow) FTopRow = Index;
        // Scrolls down just far enough to make the chosen row the last in view: index 20 with 16
        // in view gives top row 5, showing rows 5 to 20.
        if (Index >= FTopRow + InView) FTopRow = Index - InView + 1;
    }
    const bool Shown = Row && lstProperties->Visible() && Index >= FTopRow && Index < FTopRow + InView;
    const bool List = Shown && (Row->Attributes & paValueList) && !Row->Values.empty();
    bool Element = false; // a set's element: a check box
    // For Font.Style.fsBold the row Font.Style is looked up and must be a set. A check-box row
    // whose parent is not a set, or which has none, gets the value list or the text box instead.
    if (Shown && Row->Editor == TRowEditor::reCheckBox)
        if (const std::size_t Dot = Row->Name.rfind('.'); Dot != std::string::npos)
            if (const int Set = ShownRow(Row->Name.substr(0, Dot)); Set >= 0)
                Element = FRows[static_cast<std::size_t>(Set)].Kind == TPropKind::pkSet;
    const bool Color = Shown && !List && Row->Editor == TRowEditor::reColor;
    // The order decides where several fit: a set's element comes before everything, and a colour
    // row with its own value list uses the list. The casts give the branches the one common type
    // the operator needs.
    TWinControl* Editor = !Shown    ? nullptr
                          : Element ? static_cast<TWinControl*>(chkValue)
                          : Color   ? static_cast<TWinControl*>(cmbColor)
                          : List    ? static_cast<TWinControl*>(cmbValue)
                                    : static_cast<TWinControl*>(edtValue);
    // At most one of the four is left visible, and none when Editor is null.
    for (TWinControl* C : std::initializer_list<TWinControl*>{edtValue, cmbValue, cmbColor, chkValue})
        C->SetVisible(C == Editor);
    const bool Ellipsis = Shown && (Row->Attributes & paDialog);
    btnEllipsis->SetVisible(Ellipsis);
    // An event's name is typed in the box; the handlers the form has drop down at its right end.
    const bool Handlers = Editor == edtValue && !Ellipsis && cmbHandler->Items().Count() > 0;
    cmbHandler->SetVisible(Handlers);
    if (!Editor) return;
    // With the present sizes Left is 8 + 2 + 126 = 136 and Width 304 - 4 - 126 - 18 = 156. A
    // button takes the last 18 of that, so the editor runs from 136 to 274 and the button starts
    // at 274.
    const int Left = lstProperties->Left() + ListBorder + NameWidth;
    const int Top = lstProperties->Top() + ListBorder + (Index - FTopRow) * RowHeight;
    const int Width = lstProperties->Width() - 2 * ListBorder - NameWidth - 18; // the scroll bar's room
    const int Button = Ellipsis || Handlers ? RowHeight : 0;
    Editor->SetBounds(Left, Top, Width - Button, RowHeight);
    if (Ellipsis) btnEllipsis->SetBounds(Left + Width - RowHeight, Top, RowHeight, RowHeight);
    // Shares its place with the ellipsis; the two do not meet, because Handlers requires that
    // there is no ellipsis.
    if (Handlers) cmbHandler->SetBounds(Left + Width - RowHeight, Top, RowHeight, RowHeight);
}

} // namespace rtl
