// The designer's clipboard: the selection as form text (what the form file holds for it), and form text
// from anywhere pasted into the current container with names made unique.
#include <korvane/platform/designer/FormDesigner.h>

#include <algorithm>
#include <iterator>

#include <korvane/platform/components/Properties.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/Dialogs.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/SysUtils.h>

namespace rtl
{

namespace
{

TFormObject* FindObject(TFormObject& In, const std::string& Name)
{
    for (TFormObject& Child : In.Children)
    {
        if (SameText(Child.Name, Name)) return &Child;
        if (TFormObject* Found = FindObject(Child, Name)) return Found;
    }
    return nullptr;
}

std::int64_t IntProperty(const TFormObject& Object, const char* Name)
{
    for (const TFormProperty& P : Object.Properties)
        if (SameText(P.Name, Name) && P.Values.size() == 1) return P.Values[0].Int;
    return 0;
}

void SetIntProperty(TFormObject& Object, const char* Name, std::int64_t Value)
{
    TValueItem Item;
    Item.Type = TValueType::vaInt32;
    Item.Int = Value;
    for (TFormProperty& P : Object.Properties)
        if (SameText(P.Name, Name))
        {
            P.Values.assign(1, Item);
            return;
        }
    TFormProperty& Added = Object.Properties.emplace_back();
    Added.Name = Name;
    Added.Values.assign(1, Item);
}

// Components on the clipboard are written as the writer lays them out: the lines kept from where they
// were read carry the indentation of that depth, which is wrong at any other.
void Canonical(TFormObject& Object)
{
    Object.Source.reset();
    Object.Begin = Object.Size = 0;
    for (TFormProperty& P : Object.Properties)
    {
        P.Source.reset();
        P.Begin = P.Size = 0;
    }
    for (TFormObject& Child : Object.Children)
        Canonical(Child);
}

// Every object pasted must be one this designer can make: the reader would keep anything else as read.
void CheckPastable(const TFormObject& Object)
{
    const TClassInfo* Class = GetClass(Object.ClassName);
    if (!Class || !Class->Create) throw Exception("Class " + Object.ClassName + " not found");
    for (const TFormObject& Child : Object.Children)
        CheckPastable(Child);
}

} // namespace

std::string TFormDesigner::SelectionText()
{
    std::string Text;
    if (!FRoot) return Text;
    TFormObject Tree = WriteComponentTree(*FRoot);
    for (TComponent* C : FSelection)
    {
        if (C == FRoot.get()) continue;
        // A control inside a selected container goes with it.
        bool Inside = false;
        if (auto* Control = dynamic_cast<TControl*>(C))
            for (TControl* P = Control->Parent(); P && !Inside; P = P->Parent())
                Inside = std::find(FSelection.begin(), FSelection.end(), P) != FSelection.end();
        if (Inside) continue;
        if (TFormObject* Object = FindObject(Tree, C->Name()))
        {
            Object->Kind = TFormObjectKind::okObject;
            Canonical(*Object);
            Text += WriteFormText(*Object);
        }
    }
    return Text;
}

bool TFormDesigner::CopySelection()
{
    const std::string Text = SelectionText();
    if (Text.empty()) return false;
    Backend().SetClipboardText(Text);
    return true;
}

bool TFormDesigner::CutSelection()
{
    if (!CopySelection()) return false;
    DeleteSelection();
    return true;
}

bool TFormDesigner::PasteFromClipboard()
{
    return Paste(Backend().ClipboardText());
}

bool TFormDesigner::Paste(const std::string& Text)
{
    if (!FRoot || FBatch > 0) return false;
    std::unique_ptr<TComponent> Root;
    std::vector<std::string> Pasted;
    try
    {
        // The objects as the children of a form around them, on the first line so that the parser's
        // line numbers are those of the text.
        TFormObject Clip = ParseForm("object Clipboard: TForm " + Text + "\nend\n");
        // A whole form pastes as the components on it.
        for (std::size_t I = 0; I < Clip.Children.size();)
            if (const TClassInfo* Class = GetClass(Clip.Children[I].ClassName);
                Class && Class->InheritsFrom(TCustomForm::StaticClass()))
            {
                std::vector<TFormObject> Inner = std::move(Clip.Children[I].Children);
                Clip.Children.erase(Clip.Children.begin() + static_cast<std::ptrdiff_t>(I));
                Clip.Children.insert(Clip.Children.begin() + static_cast<std::ptrdiff_t>(I),
                                     std::make_move_iterator(Inner.begin()),
                                     std::make_move_iterator(Inner.end()));
                I += Inner.size();
            }
            else
                ++I;
        if (Clip.Children.empty() || !Clip.Properties.empty())
            throw Exception(
                "The text is not components as a form file holds them (object Name: TClass ... end)");
        for (const TFormObject& Object : Clip.Children)
            CheckPastable(Object);

        TFormObject Tree = WriteComponentTree(*FRoot);
        TComponent* Container = CurrentContainer();
        TFormObject* Target = Container == FRoot.get() ? &Tree : FindObject(Tree, Container->Name());
        if (!Target) Target = &Tree;

        std::vector<std::string> Used;
        auto Taken = [&](const std::string& Name)
        {
            return FRoot->FindComponent(Name) || SameText(FRoot->Name(), Name) || FindObject(Tree, Name) ||
                   std::any_of(Used.begin(), Used.end(),
                               [&](const std::string& U) { return SameText(U, Name); });
        };
        std::function<void(TFormObject&)> Rename = [&](TFormObject& Object)
        {
            if (!Object.Name.empty() && Taken(Object.Name))
            {
                // The classic way: the name without its number, numbered anew.
                std::string Base = Object.Name;
                while (Base.size() > 1 && Base.back() >= '0' && Base.back() <= '9')
                    Base.pop_back();
                for (int N = 1;; ++N)
                    if (!Taken(Base + std::to_string(N)))
                    {
                        Object.Name = Base + std::to_string(N);
                        break;
                    }
            }
            if (!Object.Name.empty()) Used.push_back(Object.Name);
            for (TFormObject& Child : Object.Children)
                Rename(Child);
        };
        for (TFormObject& Object : Clip.Children)
        {
            Object.Kind = TFormObjectKind::okObject;
            Canonical(Object);
            Rename(Object);
            const bool Control = GetClass(Object.ClassName)->InheritsFrom(TControl::StaticClass());
            TFormObject& Into = Control ? *Target : Tree;
            // Pasted where its original is: a step aside, so that both show.
            auto Covers = [&]
            {
                return std::any_of(Into.Children.begin(), Into.Children.end(),
                                   [&](const TFormObject& Other)
                                   {
                                       return IntProperty(Other, "Left") == IntProperty(Object, "Left") &&
                                              IntProperty(Other, "Top") == IntProperty(Object, "Top");
                                   });
            };
            while (Covers())
            {
                SetIntProperty(Object, "Left", IntProperty(Object, "Left") + 8);
                SetIntProperty(Object, "Top", IntProperty(Object, "Top") + 8);
            }
            Pasted.push_back(Object.Name);
            Into.Children.push_back(std::move(Object));
        }
        // In the root's own format, as every step is kept.
        Root = ReadComponent(IsBinaryForm(FCurrent.Data) ? WriteFormBinary(Tree) : WriteFormText(Tree),
                             FRestoreOptions);
    }
    catch (const Exception& E)
    {
        MessageDlg("Cannot paste: " + E.Message(), TMsgDlgType::mtError, mbOK, 0);
        return false;
    }
    Replace(std::move(Root), Pasted);
    Modified();
    return true;
}

} // namespace rtl
