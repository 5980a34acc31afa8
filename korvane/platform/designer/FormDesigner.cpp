#include <korvane/platform/designer/FormDesigner.h>

#include <algorithm>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/designer/DesignerCommands.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

bool IsVisual(const TComponent& C)
{
    return dynamic_cast<const TControl*>(&C) != nullptr;
}

// Containers take the controls placed on them; other controls pass the click to their parent.
bool AcceptsControls(const TControl& C)
{
    return dynamic_cast<const TCustomForm*>(&C) || dynamic_cast<const TCustomGroupBox*>(&C) ||
           dynamic_cast<const TPanel*>(&C) || dynamic_cast<const TCustomFrame*>(&C);
}

// Origin of a control's client area in form coordinates.
void FormOrigin(const TControl& C, const TComponent* Root, int& X, int& Y)
{
    X = 0;
    Y = 0;
    for (const TControl* P = &C; P && P != Root; P = P->Parent())
    {
        X += P->Left();
        Y += P->Top();
    }
}

bool Contains(const TRect& R, int X, int Y)
{
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// The innermost shown control under X, Y (in Parent's client coordinates), topmost child first.
TControl* ControlAt(TWinControl& Parent, int X, int Y)
{
    for (int I = Parent.ControlCount() - 1; I >= 0; --I)
    {
        TControl* C = Parent.Controls(I);
        if (!C->Visible() || !Contains(C->BoundsRect(), X, Y)) continue;
        if (auto* W = dynamic_cast<TWinControl*>(C))
            if (TControl* Inner = ControlAt(*W, X - C->Left(), Y - C->Top())) return Inner;
        return C;
    }
    return nullptr;
}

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

std::string FileTitle(const std::string& Path)
{
    const auto Slash = Path.find_last_of('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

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
    FSelection.clear();
    FRoot.reset();
}

bool TFormDesigner::Open(const std::string& Path, const TReadOptions& Options)
{
    return Open(Path, {}, Options);
}

bool TFormDesigner::Open(const std::string& Path, const std::vector<std::string>& Ancestors,
                         const TReadOptions& Options)
{
    std::unique_ptr<TComponent> Root;
    try
    {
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
    FAncestors = Ancestors;
    return true;
}

void TFormDesigner::Adopt(std::unique_ptr<TComponent> Root, const std::string& Path)
{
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

TCustomForm* TFormDesigner::Form() const
{
    return dynamic_cast<TCustomForm*>(FRoot.get());
}

void TFormDesigner::Modified()
{
    FModified = true;
    Changed();
}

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
    FDesigner.FSurface = this;
}

TDesignSurface::~TDesignSurface()
{
    if (FDesigner.FSurface == this) FDesigner.FSurface = nullptr;
}

std::string TFormDesigner::Title() const
{
    return FileTitle(FFileName) + (FModified ? " *" : "");
}

std::string TFormDesigner::PaletteBitmap(const TClassInfo& Class) const
{
    return BitmapSource ? BitmapSource(Class) : std::string();
}

void TFormDesigner::SetPaletteClass(const TClassInfo* Class)
{
    FPaletteClass = Class && Class->Create ? Class : nullptr;
    Changed();
}

TComponent* TFormDesigner::Place(const TClassInfo& Class, int X, int Y)
{
    if (!FRoot || !Class.Create) return nullptr;
    const std::string Name = UniqueName(*FRoot, Class);
    TComponent* C = Class.Create(FRoot.get()); // the root owns it
    C->SetState(csDesigning);
    C->SetName(Name);
    if (auto* Control = dynamic_cast<TControl*>(C))
    {
        TWinControl* Parent = dynamic_cast<TWinControl*>(FRoot.get());
        if (auto* Form = this->Form())
            if (auto* Hit = dynamic_cast<TWinControl*>(ControlAt(*Form, X, Y)); Hit && AcceptsControls(*Hit))
                Parent = Hit;
        int OX = 0, OY = 0;
        if (Parent) FormOrigin(*Parent, FRoot.get(), OX, OY);
        Control->SetBounds(X - OX, Y - OY, Control->Width(), Control->Height());
        // A new control shows its name, as on the classic designer.
        if (const TPropInfo* P = Control->Properties().Find("Caption"); P && P->Kind == TPropKind::pkString)
            Control->SetText(Name);
        else if (const TPropInfo* T = Control->Properties().Find("Text");
                 T && T->Kind == TPropKind::pkString && !dynamic_cast<TCustomComboBox*>(Control))
            Control->SetText(Name);
        if (Parent) Control->SetParent(Parent);
    }
    else
        C->SetDesignInfo(X, Y);
    FSelection.assign(1, C);
    FPaletteClass = nullptr;
    Modified();
    return C;
}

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
        int X = 0, Y = 0;
        if (Control->Parent()) FormOrigin(*Control->Parent(), FRoot.get(), X, Y);
        return {X + Control->Left(), Y + Control->Top(), X + Control->Left() + Control->Width(),
                Y + Control->Top() + Control->Height()};
    }
    return {C.DesignLeft(), C.DesignTop(), C.DesignLeft() + IconSize, C.DesignTop() + IconSize};
}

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
        if (FSelection.size() > 1) FSelection.erase(It);
    }
    else
    {
        // The root is never selected together with its components.
        std::erase(FSelection, FRoot.get());
        if (C != FRoot.get()) FSelection.push_back(C);
        if (FSelection.empty()) FSelection.push_back(C);
    }
    Changed();
}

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

void TFormDesigner::DeleteSelection()
{
    std::vector<std::string> Names;
    for (TComponent* C : FSelection)
        if (C != FRoot.get()) Names.push_back(C->Name());
    if (Names.empty()) return;
    FSelection.assign(1, FRoot.get());
    // By name: a deleted container takes its controls with it.
    for (const std::string& Name : Names)
        if (TComponent* C = FRoot->FindComponent(Name)) delete C;
    Modified();
}

bool TFormDesigner::EditComponent(TComponent& C)
{
    std::unique_ptr<TComponentEditor> Editor = FindComponentEditor(&C, this);
    if (!Editor) return false;
    Editor->Edit();
    return true;
}

void TFormDesigner::MouseDown(int X, int Y, TShiftState Shift)
{
    if (!FRoot) return;
    if (FPaletteClass)
    {
        Place(*FPaletteClass, X, Y);
        return;
    }
    ClickTab(*this, X, Y); // a page control's tab shows its page
    TComponent* Hit = ComponentAt(X, Y);
    const bool Selected = std::find(FSelection.begin(), FSelection.end(), Hit) != FSelection.end();
    if (Shift & (ssShift | ssCtrl))
        Select(Hit, true);
    else if (!Selected)
        Select(Hit);
    FDragging = Hit != FRoot.get() && !(Shift & (ssShift | ssCtrl));
    FDragX = X;
    FDragY = Y;
}

void TFormDesigner::MouseMove(int X, int Y)
{
    if (!FDragging) return;
    MoveSelection(X - FDragX, Y - FDragY);
    FDragX = X;
    FDragY = Y;
}

void TFormDesigner::MouseUp(int X, int Y)
{
    MouseMove(X, Y);
    FDragging = false;
}

void TFormDesigner::DblClick(int X, int Y)
{
    FDragging = false;
    if (TComponent* Hit = ComponentAt(X, Y))
    {
        Select(Hit);
        EditComponent(*Hit);
    }
}

bool TFormDesigner::KeyDown(Word Key, TShiftState Shift)
{
    if (Key == VK_DELETE && Shift == 0)
    {
        DeleteSelection();
        return true;
    }
    if (Key == 'S' && Shift == ssCtrl)
    {
        Save();
        return true;
    }
    if (Key == VK_ESCAPE && Shift == 0 && FRoot)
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
    for (TComponent* C : FSelection)
        if (C != FRoot.get()) Marks.push_back({TDesignMark::TKind::mkSelection, DesignRect(*C), {}, {}, C});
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
        SaveFormFile(Path, *FRoot);
    }
    catch (const Exception& E)
    {
        MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    FFileName = Path;
    FModified = false;
    Changed();
    return true;
}

bool TFormDesigner::SaveAsAsked()
{
    std::string Path = FFileName;
    if (!OnAskFileName || !OnAskFileName(Path) || Path.empty()) return false;
    return SaveAs(Path);
}

bool TFormDesigner::CloseQuery()
{
    if (!FModified) return true;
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
    for (const auto& [Page, Names] : Pages)
        for (const char* Name : Names)
            if (const TClassInfo* Class = GetClass(Name); Class && Class->Create)
                RegisterComponents(Page, {Class});
}

} // namespace rtl
