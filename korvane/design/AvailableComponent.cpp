#include <korvane/design/AvailableComponent.h>

#include <algorithm>
#include <memory>
#include <string>

#include <korvane/design/LayoutBind_p.h>
#include <korvane/design/LayoutText_p.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/design/layouts/AvailableComponentLayout.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/FormControls.h>
#include <korvane/validation/Records.h>

namespace korvane
{

TfrmAvailableComponent* frmAvailableComponent = nullptr;

RTL_IMPLEMENT_CLASS_INFO(TfrmAvailableComponent, rtl::TForm, nullptr, nullptr)

TfrmAvailableComponent::TfrmAvailableComponent(TfrmValidationEditor* Owner, rtl::TComponent* Form)
    : rtl::TForm(nullptr), FForm(Form), FEditor(Owner)
{
    if (!Owner) throw rtl::EInvalidOperation("The control picker needs the Validation Editor as its owner");
    RegisterMethod("FormShow", &TfrmAvailableComponent::FormShow);
    RegisterMethod("FormClose", &TfrmAvailableComponent::FormClose);
    RegisterMethod("lstComponentDblClick", &TfrmAvailableComponent::lstComponentDblClick);
    RegisterMethod("lstComponentKeyUp", &TfrmAvailableComponent::lstComponentKeyUp);
    // Read without an owner: the layout names every picker frmAvailableComponent, and a second picker
    // of the same editor takes the next free name (frmAvailableComponent_1) before the editor owns it.
    LoadLayout(AvailableComponentLayout, DialogLayoutOptions());
    TranslateLayout(*this);
    lstComponent = BindComponent<rtl::TListBox>(*this, "lstComponent");
    const std::string Base = Name();
    for (int N = 1; Owner->FindComponent(Name()); ++N)
        SetName(Base + "_" + std::to_string(N));
    Owner->InsertComponent(this);

    SetLeft(FEditor->Left() - Width());
    SetTop(FEditor->Top());
    if (Left() < 0) SetLeft(0);
    if (Top() < 0) SetTop(0);
}

TfrmAvailableComponent::~TfrmAvailableComponent()
{
    if (frmAvailableComponent == this) frmAvailableComponent = nullptr;
    // The items only refer to the rules; FRules releases those still offered.
    if (lstComponent) lstComponent->Items().Clear();
}

void TfrmAvailableComponent::FormShow(rtl::TObject*)
{
    if (FFilled || !FForm) return;
    FFilled = true;
    for (int I = 0; I < FForm->ComponentCount(); ++I)
    {
        rtl::TComponent* C = FForm->Components(I);
        if (!PickerOffers(*C)) continue;
        const std::string Text = RuleItemText(C->Name(), C->ClassName());
        if (FEditor->lstComponent->ItemIndexOf(Text) >= 0) continue;
        lstComponent->Items().AddObject(Text, FRules.Add(NewValidComp(C->Name(), C->ClassName())));
    }
    // Wide enough for the longest line (5 pixels a character, the dialog font's average, the list's frame and
    // scroll bar besides), still left of the editor.
    std::size_t Longest = 0;
    for (int I = 0; I < lstComponent->Items().Count(); ++I)
        Longest = std::max(Longest, lstComponent->Items()[I].size());
    const int Wanted = static_cast<int>(Longest) * 5 + 20 + (Width() - lstComponent->Width());
    if (Wanted > Width())
    {
        SetBounds(std::max(0, FEditor->Left() - Wanted), Top(), Wanted, Height());
    }
}

void TfrmAvailableComponent::FormClose(rtl::TObject*, rtl::TCloseAction& Action)
{
    Action = rtl::TCloseAction::caFree;
}

void TfrmAvailableComponent::lstComponentDblClick(rtl::TObject*)
{
    rtl::TStringList& Items = lstComponent->Items();
    int I = 0;
    while (I < Items.Count())
    {
        if (!lstComponent->Selected(I))
        {
            ++I;
            continue;
        }
        std::unique_ptr<TValidComp> Rule = FRules.Extract(static_cast<const TValidComp*>(Items.Objects(I)));
        Items.Delete(I);
        if (Rule) FEditor->AddRule(std::move(Rule)); // released there when the editor lists the text already
    }
}

void TfrmAvailableComponent::lstComponentKeyUp(rtl::TObject* Sender, rtl::Word& Key, rtl::TShiftState)
{
    if (Key == rtl::VK_RETURN)
        lstComponentDblClick(Sender);
    else if (Key == rtl::VK_ESCAPE)
        Close();
}

} // namespace korvane
