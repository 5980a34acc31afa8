#include <korvane/platform/controls/Controls.h>

#include <algorithm>
#include <utility>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/ControlProps_p.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Menus.h>

namespace rtl
{

RTL_IMPLEMENT_ABSTRACT_PUBLISHED(TControl, TComponent)
RTL_IMPLEMENT_ABSTRACT(TGraphicControl, TControl)
RTL_IMPLEMENT_ABSTRACT(TWinControl, TControl)
RTL_IMPLEMENT_ABSTRACT(TCustomControl, TWinControl)

namespace
{
// The parenting path asks this of every control read: the class chain answers in a few steps where a
// dynamic_cast walks the type info; the cast stays for what the chain does not name.
template <class T, class C> T* As(C* Object)
{
    if (Object && Object->InheritsFrom(T::StaticClass())) return static_cast<T*>(Object);
    return dynamic_cast<T*>(Object);
}
} // namespace

const TPropertyTable& TControl::Published()
{
    static const TPropertyTable Table = TPropertyTable::Derive(TComponent::Published())
                                            .Integer("Left", &TControl::Left, &TControl::SetLeft)
                                            .Integer("Top", &TControl::Top, &TControl::SetTop)
                                            .Integer("Width", &TControl::Width, &TControl::SetWidth)
                                            .Integer("Height", &TControl::Height, &TControl::SetHeight);
    return Table;
}

// ---- TControl ----

TControl::TControl(TComponent* Owner) : TComponent(Owner)
{
}

TFont& TControl::OwnFont()
{
    if (!FFont)
    {
        FFont = std::make_unique<TFont>();
        FFont->OnChange = [this]
        {
            if (!FSyncingFont) FParentFont = false;
            Changed(TChange::Font);
            if (auto* Win = dynamic_cast<TWinControl*>(this))
                for (TControl* Child : Win->Kids().Controls)
                    Child->ParentFontChanged();
        };
    }
    return *FFont;
}

const TFont& TControl::DefaultFont()
{
    static const TFont* const Default = new TFont; // never destroyed: controls may outlive statics
    return *Default;
}

const TControl::TPointerEvents& TControl::PointerEvents() const
{
    static const TPointerEvents None;
    return FRare ? FRare->Events : None;
}

TControl::TPointerEvents& TControl::PointerEvents()
{
    return RareBlock().Events;
}

TControl::~TControl()
{
    SetState(csDestroying);
    if (FParent) FParent->RemoveControl(this);
    FPeer.reset();
}

void TControl::SetParent(TWinControl* Value)
{
    if (FParent == Value) return;
    if (Value && (Value == this || (FWindowed && static_cast<TWinControl*>(this)->ContainsControl(Value))))
        throw EInvalidOperation("A control cannot have itself or one of its children as parent");
    if (FParent) FParent->RemoveControl(this);
    if (Value) Value->InsertControl(this);
}

TCustomForm* TControl::ParentForm() const
{
    const TControl* Top = this;
    while (Top->FParent)
        Top = Top->FParent;
    return As<TCustomForm>(const_cast<TControl*>(Top));
}

void TControl::SetBoundsCore(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (FLeft == ALeft && FTop == ATop && FWidth == AWidth && FHeight == AHeight) return;
    const bool Resized = FWidth != AWidth || FHeight != AHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Changed(TChange::Bounds);
    if (Resized) BoundsChanged();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (FLeft == ALeft && FTop == ATop && FWidth == AWidth && FHeight == AHeight) return;
    SetBoundsCore(ALeft, ATop, AWidth, AHeight);
    if (FAlign != TAlign::alNone) RequestAlign();
}

void TControl::SetAlign(TAlign Value)
{
    if (!SetAndNotify(FAlign, Value, TChange::Align)) return;
    RequestAlign();
}

void TControl::SetVisible(bool Value)
{
    if (!SetAndNotify(FVisible, Value, TChange::Visible)) return;
    if (FAlign != TAlign::alNone) RequestAlign();
}

void TControl::SetEnabled(bool Value)
{
    SetAndNotify(FEnabled, Value, TChange::Enabled);
}

bool TControl::Showing() const
{
    for (const TControl* C = this; C; C = C->FParent)
        if (!C->FVisible || !C->FEnabled) return false;
    return true;
}

TControl::TRare& TControl::Rare()
{
    TRare& R = RareBlock();
    R.PartsTaken = true;
    return R;
}

TControl::TRare& TControl::RareBlock()
{
    if (!FRare) FRare = std::make_unique<TRare>();
    return *FRare;
}

const std::string& TControl::NoText()
{
    static const std::string None;
    return None;
}

const TMargins& TControl::MarginsOrDefault() const
{
    static const TMargins Defaults;
    return FRare ? FRare->Margins : Defaults;
}

const TPadding& TControl::PaddingOrDefault() const
{
    static const TPadding Defaults;
    return FRare ? FRare->Padding : Defaults;
}

const TControlParts& TControl::DefaultParts()
{
    static const TControlParts Defaults;
    return Defaults;
}

void TControl::SetMark(const std::string& Value)
{
    if (!FRare && Value.empty()) return;
    SetAndNotify(Rare().Mark, Value, TChange::Mark);
}

void TControl::SetText(const std::string& Value)
{
    if (!SetAndNotify(FText, Value, TChange::Text)) return;
    ContentChanged();
    TextChanged();
}

void TControl::SetParentFont(bool Value)
{
    if (!SetAndNotify(FParentFont, Value, TChange::ParentFont)) return;
    if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent) return;
    const TFont& From = std::as_const(*FParent).Font();
    // Both the default: the shared font stands for the copy.
    if (!FFont && From.SameAs(DefaultFont())) return;
    FSyncingFont = true;
    OwnFont().Assign(From);
    FSyncingFont = false;
}

void TControl::SetColor(TColor Value)
{
    FParentColor = false;
    if (!SetAndNotify(FColor, Value, TChange::Color)) return;
    if (auto* Win = dynamic_cast<TWinControl*>(this))
        for (TControl* Child : Win->Kids().Controls)
            Child->ParentColorChanged();
}

void TControl::SetParentColor(bool Value)
{
    if (!SetAndNotify(FParentColor, Value, TChange::ParentColor)) return;
    if (Value) ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!FParentColor || !FParent || FColor == FParent->Color()) return;
    FColor = FParent->Color();
    Changed(TChange::Color);
    if (auto* Win = dynamic_cast<TWinControl*>(this))
        for (TControl* Child : Win->Kids().Controls)
            Child->ParentColorChanged();
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    if (PopupMenu() == Value) return;
    RareBlock().PopupMenu = Value;
    Changed(TChange::PopupMenu);
}

void TControl::SetHint(const std::string& Value)
{
    if (!FRare && Value.empty()) return;
    SetAndNotify(Rare().Hint, Value, TChange::Hint);
}

void TControl::UserClick()
{
    Click();
}

void TControl::UserDblClick()
{
    DblClick();
}

void TControl::Click()
{
    OnClick(this);
}

void TControl::CreatePeers()
{
    if (!FPeer) FPeer = Backend().CreatePeer(*this);
}

TComponent* TControl::GetParentComponent() const
{
    return FParent;
}

void TControl::SetParentComponent(TComponent* Value)
{
    if (auto* Win = As<TWinControl>(Value)) SetParent(Win);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    ActionLoaded();
    // The parent fixes its tab order once, in its own Loaded, and aligns its children once the last of
    // them is loaded: thousands of aligned children are not aligned again for each.
    if (FParent)
    {
        ParentFontChanged();
        ParentColorChanged();
        if (FParent->FChildren->Loading > 0)
        {
            if (--FParent->FChildren->Loading == 0) FParent->Realign();
        }
        else if (FAlign != TAlign::alNone)
            FParent->Realign();
    }
}

void TControl::Changed(TChange What)
{
    if (FPeer && !(ComponentState() & csDestroying)) FPeer->PropertyChanged(What);
}

void TControl::RequestAlign()
{
    if (FParent) FParent->Realign();
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* Owner) : TControl(Owner)
{
    FWindowed = true;
}

const TWinControl::TChildren& TWinControl::Kids() const
{
    static const TChildren None;
    return FChildren ? *FChildren : None;
}

TWinControl::TChildren& TWinControl::EnsureKids()
{
    if (!FChildren) FChildren = std::make_unique<TChildren>();
    return *FChildren;
}

TWinControl::~TWinControl()
{
    SetState(csDestroying);
    // Children go first, so no child ever refers to a parent that is half gone.
    if (FChildren)
        while (!FChildren->Controls.Empty())
            delete FChildren->Controls.Last();
    // Out of the parent's tab list while still windowed; ~TControl takes it from the parent.
    if (Parent()) Parent()->FChildren->TabList.Remove(this);
    FWindowed = false;
}

TControl* TWinControl::Controls(int Index) const
{
    if (Index < 0 || Index >= ControlCount())
        throw EListError("Control index out of bounds (" + std::to_string(Index) + ")");
    return FChildren->Controls[Index];
}

void TWinControl::InsertControl(TControl* Control)
{
    TChildren& Children = EnsureKids();
    Children.Controls.Add(Control);
    Control->FParent = this;
    if (Control->FWindowed)
    {
        auto* Win = static_cast<TWinControl*>(Control);
        Children.TabList.Add(Win);
        // While loading this is only the default; a TabOrder read from the file replaces it.
        Win->FTabOrder = Children.TabList.Count() - 1;
    }
    Control->ParentFontChanged();
    Control->ParentColorChanged();
    if (Peer()) Control->CreatePeers();
    Control->Changed(TChange::Parent);
    if (Control->Align() != TAlign::alNone) Realign();
}

void TWinControl::RemoveControl(TControl* Control)
{
    if (!Control || !FChildren || !FChildren->Controls.Contains(Control)) return;
    if (TCustomForm* Form = As<TCustomForm>(this) ? static_cast<TCustomForm*>(this) : ParentForm())
        Form->ControlRemoving(Control);
    FChildren->Controls.Remove(Control);
    // What a control's class says at this point of its life, without a cast that fails once its
    // windowed part is gone.
    if (Control->FWindowed) FChildren->TabList.Remove(static_cast<TWinControl*>(Control));
    Control->FParent = nullptr;
    // A child taken away before its Loaded: the others still align once the last of them is loaded.
    if (FChildren->Loading > 0 && Control->IsLoading() && --FChildren->Loading == 0) Realign();
    if (!(Control->ComponentState() & csDestroying)) Control->Changed(TChange::Parent);
    if (Control->Align() != TAlign::alNone && !(ComponentState() & csDestroying)) Realign();
}

bool TWinControl::ContainsControl(const TControl* Control) const
{
    for (const TControl* C = Control; C; C = C->Parent())
        if (C == this) return true;
    return false;
}

void TWinControl::Realign()
{
    if (IsLoading() || (ComponentState() & csDestroying) || LoadingWithoutLayout()) return;
    AlignControls();
}

namespace
{
// Margins and padding as the layout uses them: within what a screen holds, so that a value outside the
// classic range (a negative or huge one read from a file) cannot overflow the arithmetic; the stored
// values stay as they are.
struct TInsets
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

TInsets LaidOut(const TMargins& M)
{
    constexpr int Most = 1 << 20;
    return {std::clamp(M.Left, 0, Most), std::clamp(M.Top, 0, Most), std::clamp(M.Right, 0, Most),
            std::clamp(M.Bottom, 0, Most)};
}
} // namespace

void TWinControl::AlignControls()
{
    if (FAligning) return;
    // Most containers align nothing: a form of thousands of plain edits is looked at once, not five times.
    const auto& Children = Kids().Controls;
    if (std::none_of(Children.begin(), Children.end(),
                     [](const TControl* C) { return C->Align() != TAlign::alNone && C->Visible(); }))
        return;
    FAligning = true;
    // The border width is room kept free inside the edge; a negative one (outside the classic range)
    // keeps none.
    const int Border = std::max(BorderWidth(), 0);
    TRect Rect = ClientRect();
    Rect = {Rect.Left + Border, Rect.Top + Border, Rect.Right - Border, Rect.Bottom - Border};
    // The padding is room kept free inside the client area too.
    const TInsets Pad = LaidOut(PaddingOrDefault());
    Rect = {Rect.Left + Pad.Left, Rect.Top + Pad.Top, Rect.Right - Pad.Right, Rect.Bottom - Pad.Bottom};
    auto Place = [&](TAlign A)
    {
        std::vector<TControl*> List;
        for (TControl* C : Kids().Controls)
            if (C->Align() == A && C->Visible()) List.push_back(C);
        // Nearer the edge first; an equal position keeps child order.
        std::stable_sort(List.begin(), List.end(),
                         [A](const TControl* X, const TControl* Y)
                         {
                             switch (A)
                             {
                             case TAlign::alTop:
                                 return X->Top() < Y->Top();
                             case TAlign::alBottom:
                                 return X->Top() + X->Height() > Y->Top() + Y->Height();
                             case TAlign::alLeft:
                                 return X->Left() < Y->Left();
                             case TAlign::alRight:
                                 return X->Left() + X->Width() > Y->Left() + Y->Width();
                             default:
                                 return false;
                             }
                         });
        for (TControl* C : List)
        {
            // A child aligned with its margins takes its rectangle less them, and the margins' room
            // beside it.
            const TInsets M = C->AlignWithMargins() ? LaidOut(C->MarginsOrDefault()) : TInsets{};
            const int W = std::max(0, Rect.Width() - M.Left - M.Right);
            const int H = std::max(0, Rect.Height() - M.Top - M.Bottom);
            const int OuterW = C->Width() + M.Left + M.Right;
            const int OuterH = C->Height() + M.Top + M.Bottom;
            switch (A)
            {
            case TAlign::alTop:
                C->SetBoundsCore(Rect.Left + M.Left, Rect.Top + M.Top, W, C->Height());
                Rect.Top += OuterH;
                break;
            case TAlign::alBottom:
                C->SetBoundsCore(Rect.Left + M.Left, Rect.Bottom - M.Bottom - C->Height(), W, C->Height());
                Rect.Bottom -= OuterH;
                break;
            case TAlign::alLeft:
                C->SetBoundsCore(Rect.Left + M.Left, Rect.Top + M.Top, C->Width(), H);
                Rect.Left += OuterW;
                break;
            case TAlign::alRight:
                C->SetBoundsCore(Rect.Right - M.Right - C->Width(), Rect.Top + M.Top, C->Width(), H);
                Rect.Right -= OuterW;
                break;
            case TAlign::alClient:
                C->SetBoundsCore(Rect.Left + M.Left, Rect.Top + M.Top, W, H);
                break;
            default:
                break;
            }
        }
    };
    for (TAlign A : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient})
        Place(A);
    FAligning = false;
}

bool TWinControl::CanFocus() const
{
    const TCustomForm* Form = ParentForm();
    if (!Form) return false;
    for (const TControl* C = this; C && C != Form; C = C->Parent())
        if (!C->Visible() || !C->Enabled()) return false;
    return true;
}

void TWinControl::SetFocus()
{
    TCustomForm* Form = ParentForm();
    if (!Form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    Form->FocusControl(this);
}

bool TWinControl::Focused() const
{
    const TCustomForm* Form = ParentForm();
    return Form && Form->ActiveControl() == this;
}

void TWinControl::SetTabStop(bool Value)
{
    SetAndNotify(FTabStop, Value, TChange::TabStop);
}

int TWinControl::TabOrder() const
{
    // A frame's own file gives its root the tab order it had where it was designed.
    if (!Parent()) return FTabOrderRead ? FTabOrder : -1;
    if (IsLoading()) return FTabOrder;
    return Parent()->FChildren->TabList.IndexOf(this);
}

void TWinControl::SetTabOrder(int Value)
{
    if (IsLoading() || !Parent())
    {
        // Applied once the whole form is read, when every sibling's value is known.
        FTabOrder = Value;
        if (IsLoading()) FTabOrderRead = true;
        return;
    }
    auto& List = Parent()->FChildren->TabList;
    const int Count = List.Count();
    if (Value < 0 || Value >= Count) Value = Count - 1;
    if (TabOrder() == Value) return;
    List.Move(this, Value);
    Changed(TChange::TabOrder);
}

void TWinControl::FixupTabList()
{
    // As the classic reader: the children with a value in range, lowest first, are moved to the slot
    // their value names; a child read without one (its class publishes no TabOrder, as a status bar)
    // or with one past the end is only pushed along. Equal values keep child order, one behind the
    // other. A child not being read keeps its place.
    if (!FChildren) return;
    auto& TabList = FChildren->TabList;
    const int Count = TabList.Count();
    // A form read as written: every child read with an order in range has it at its place already, so
    // nothing moves and each child's order is its place.
    bool InPlace = true;
    for (int I = 0; I < Count && InPlace; ++I)
    {
        const TWinControl* C = TabList[I];
        InPlace = !C->IsLoading() || !C->FTabOrderRead || C->FTabOrder < 0 || C->FTabOrder >= Count ||
                  C->FTabOrder == I;
    }
    if (InPlace)
    {
        for (int I = 0; I < Count; ++I)
            TabList[I]->FTabOrder = I;
        return;
    }
    std::vector<std::pair<TWinControl*, int>> Order; // with its place in the list
    std::vector<TWinControl*> Placed;
    for (int I = 0; I < Count; ++I)
    {
        TWinControl* C = TabList[I];
        Placed.push_back(C);
        if (!C->IsLoading())
            C->FTabOrder = I;
        else if (!C->FTabOrderRead || C->FTabOrder < 0 || C->FTabOrder >= Count)
            continue;
        Order.emplace_back(C, I);
    }
    std::stable_sort(Order.begin(), Order.end(),
                     [](const auto& A, const auto& B) { return A.first->FTabOrder < B.first->FTabOrder; });
    int Slot = -1;
    // A form read as written has every child at its slot already: nothing moves until one is elsewhere,
    // so the list is searched only from there (a large form would otherwise cost its square).
    bool Moved = false;
    for (const auto& [C, Index] : Order)
    {
        Slot = std::min(std::max(Slot + 1, C->FTabOrder), Count - 1);
        if (!Moved && Index == Slot) continue;
        Moved = true;
        Placed.erase(std::find(Placed.begin(), Placed.end(), C));
        Placed.insert(Placed.begin() + Slot, C);
    }
    for (int I = 0; I < Count; ++I)
        Placed[static_cast<std::size_t>(I)]->FTabOrder = I;
    TabList.Sort([](const TWinControl* A, const TWinControl* B) { return A->FTabOrder < B->FTabOrder; });
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) const
{
    for (TWinControl* C : Kids().TabList)
    {
        List.push_back(C);
        C->GetTabOrderList(List);
    }
}

void TWinControl::UserKeyDown(Word Key, TShiftState Shift)
{
    OnKeyDown(this, Key, Shift);
}

void TWinControl::UserKeyUp(Word Key, TShiftState Shift)
{
    OnKeyUp(this, Key, Shift);
}

void TWinControl::DoEnter()
{
    OnEnter(this);
}

void TWinControl::DoExit()
{
    OnExit(this);
}

void TWinControl::CreatePeers()
{
    TControl::CreatePeers();
    for (TControl* C : Kids().Controls)
        C->CreatePeers();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    for (TControl* C : Kids().Controls)
        if (C->Owner() == Root) Proc(C);
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    FixupTabList();
    int Loading = 0;
    for (const TControl* C : Kids().Controls)
        if (C->IsLoading()) ++Loading;
    if (FChildren) FChildren->Loading = Loading;
    if (Loading == 0) Realign();
}

} // namespace rtl
