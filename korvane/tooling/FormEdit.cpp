// The edit of a form file that changes the validator's lines alone: every other byte stays as it was.
#include <memory>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/FileReplace.h>
#include <korvane/tooling/FormLookup.h>
#include <korvane/tooling/FormText.h>
#include <korvane/tooling/Messages.h>
#include <korvane/tooling/RuleEdit.h>
#include <korvane/validation/RuleText.h>

namespace korvane::tooling
{

namespace
{

// What the platform does not model is kept as read, a control of an unknown class standing in as a panel
// that keeps its class name; only the validator's lines are ever written back.
std::unique_ptr<rtl::TComponent> ReadForm(const std::string& Data, const std::string& Path)
{
    rtl::TReadOptions O;
    O.FileName = Path;
    O.KeepUnknown = true;
    O.OnUnknownMethod = [](const std::string&) { return true; };
    O.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    O.OnUnknownClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TPanel::StaticClass(); };
    try
    {
        return rtl::ReadComponent(Data, O);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(FailureText(E, Path));
    }
}

// An edit without --component must not pick one of several validators for the user.
void RequireOneValidator(rtl::TComponent& Root, const std::string& Path)
{
    std::vector<std::string> Names;
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = dynamic_cast<TKorvane*>(Root.Components(I))) Names.push_back(Escaped(K->Name()));
    if (Names.size() < 2) return;
    std::string Listed;
    for (const std::string& N : Names)
        Listed += (Listed.empty() ? "" : ", ") + N;
    if (Listed.size() > 200) Listed = Listed.substr(0, Listed.rfind(", ", 200)) + ", ...";
    throw TUsageError(FileShown(Path) + ": the form has " + std::to_string(Names.size()) + " validators (" +
                      Listed + "): name one with --component");
}

// A form's bytes in the other format, through the tree of its objects and values.
std::string Converted(const std::string& Data, const std::string& Path, bool ToBinary)
{
    try
    {
        rtl::TFormObject Tree = rtl::ParseForm(Data, Path);
        return ToBinary ? rtl::WriteFormBinary(Tree) : rtl::WriteFormText(Tree);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(FailureText(E, Path));
    }
}

// The lines of a validator as the writer writes it: the same text it would have in a saved form.
std::string ValidatorLines(TKorvane& Validator)
{
    try
    {
        return rtl::WriteComponentText(Validator);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

std::string RulesText(TKorvane& K)
{
    std::string Text =
        K.Expression() + "\n" + K.ExpressionMessage() + "\n" + SeverityText(K.ExpressionSeverity());
    for (const TValidComp* Rule : *K.GetValidationList())
        Text += "\n" + WriteCompData(*Rule);
    return Text;
}

} // namespace

TFormEdit EditForm(const std::string& Path, const std::string& Component, bool MayCreate,
                   const TValidatorEdit& Edit)
{
    TFormEdit Result;
    const std::string Data = ReadFileBytes(Path);
    Result.Binary = rtl::IsBinaryForm(Data);
    // A binary form is edited as its text, which it converts to and back from losing nothing.
    Result.Text = Result.Binary ? Converted(Data, Path, false) : Data;
    const std::string& Text = Result.Text;
    if (!IsTextForm(Text)) throw TUsageError(FileShown(Path) + ": not a form file");
    std::unique_ptr<rtl::TComponent> Root = ReadForm(Text, Path);
    if (Component.empty()) RequireOneValidator(*Root, Path);
    TKorvane* Validator = FindOptionalValidator(*Root, Component);
    const bool Created = !Validator;
    if (Created)
    {
        if (!MayCreate || !Component.empty()) (void)FindValidator(*Root, Component); // raises
        // Named as the palette names a new component: the first free Korvane1, Korvane2, ...
        std::string Name;
        for (int N = 1; Name.empty() || Root->FindComponent(Name); ++N)
            Name = "Korvane" + std::to_string(N);
        Validator = new TKorvane(Root.get());
        Validator->SetName(Name);
    }
    Edit(*Root, *Validator);

    const std::string Lines = ValidatorLines(*Validator);
    std::string& NewText = Result.NewText;
    if (Created)
    {
        auto At = RootEndLine(Text);
        if (!At) throw TUsageError(Path + ": the end of the form was not found");
        // One step in from the root's header, as the writer indents children.
        const std::size_t Header = Text.find_first_not_of(" \t\r\n");
        const std::size_t LineStart =
            Text.rfind('\n', Header) == std::string::npos ? 0 : Text.rfind('\n', Header) + 1;
        const std::string Indent = Text.substr(LineStart, Header - LineStart) + "  ";
        NewText = Text.substr(0, *At) + FitLines(Lines, Indent, Text) + Text.substr(*At);
    }
    else
    {
        auto Span = FindChildObject(Text, Validator->Name());
        if (!Span) throw TUsageError(Path + ": the lines of " + Validator->Name() + " were not found");
        // An inherited validator's lines hold only what differs from its ancestor's.
        if (Text.compare(Span->Begin + Span->Indent.size(), 7, "object ") != 0)
            throw TUsageError(Path + ": " + Validator->Name() +
                              " is inherited; edit the form it is inherited from");
        NewText = Text.substr(0, Span->Begin) + FitLines(Lines, Span->Indent, Text) + Text.substr(Span->End);
    }
    std::unique_ptr<rtl::TComponent> Check = ReadForm(NewText, Path);
    TKorvane* Reread = FindOptionalValidator(*Check, Validator->Name());
    if (!Reread || RulesText(*Reread) != RulesText(*Validator))
        throw TUsageError(Path + ": the edited form does not read back as edited; nothing was written");
    return Result;
}

void WriteEdit(const TFormEdit& Edit, const std::string& Path, const std::string& Out)
{
    try
    {
        rtl::ReplaceFileContents(Out, Edit.Binary ? Converted(Edit.NewText, Path, true) : Edit.NewText);
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

} // namespace korvane::tooling
