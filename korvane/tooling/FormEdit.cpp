// The edit of a form file that changes the validator's lines alone: every other byte stays as it was,
// and of the validator's lines only those of the properties and rules the edit changed.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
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

// What the platform does not model is kept as read (unless strict), a control of an unknown class standing
// in as a panel that keeps its class name; only the validator's lines are ever written back. Ancestors:
// the ancestor forms' contents, read once. Without Rewritable, a read to be compared and never written.
std::unique_ptr<rtl::TComponent> ReadForm(const std::string& Data, const std::string& Path,
                                          const TEditReading& Reading,
                                          const std::vector<std::string>& Ancestors, rtl::TKeptList* Kept,
                                          bool Rewritable = true)
{
    bool MetUnknown = false;
    rtl::TReadOptions O =
        ToolReadOptions(Path, Reading.Strict ? TLoadMode::lmStrict : TLoadMode::lmKeep, &MetUnknown);
    O.Rewritable = Rewritable;
    O.Ancestors = Ancestors;
    O.AncestorNames = Reading.Ancestors;
    if (Kept) O.OnKept = Kept->Collector();
    try
    {
        return rtl::ReadComponent(Data, O);
    }
    catch (const rtl::Exception& E)
    {
        const std::string Text = FailureText(E, Path);
        if (MetUnknown) throw TUsageError(Text + StrictHint);
        if (Ancestors.empty() && std::string(E.what()).find("Ancestor component ") != std::string::npos)
            throw TUsageError(Text + " (--ancestor FILE reads an inherited form on its ancestor)");
        throw TUsageError(Text);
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

// The rule lines of a validator, in its order.
std::vector<std::string> RuleLines(TKorvane& K)
{
    std::vector<std::string> Lines;
    for (const TValidComp* Rule : *K.GetValidationList())
        Lines.push_back(WriteCompData(*Rule));
    return Lines;
}

// The control a rule line is for: its first field.
std::string_view ControlOf(std::string_view Line)
{
    return Line.substr(0, Line.find(';'));
}

struct TSplice
{
    std::size_t Begin, End;
    std::string With;
};

// The line end of the line holding Pos: each line keeps its own, in a file that mixes them too.
std::string_view EolAt(std::string_view Text, std::size_t Pos)
{
    const std::size_t Break = Text.find('\n', Pos);
    if (Break == std::string_view::npos) return Text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    return Break > 0 && Text[Break - 1] == '\r' ? "\r\n" : "\n";
}

// A piece of the writer's text (LF line ends, the validator at column 0) as it goes into the file.
std::string Indented(std::string_view Piece, const std::string& Indent, std::string_view Eol)
{
    std::string Out;
    for (char C : Piece)
        if (C == '\n')
            (Out += Eol) += Indent;
        else
            Out += C;
    return Out;
}

bool Blank(std::string_view Text)
{
    return Text.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string_view Part(std::string_view Text, std::size_t Begin, std::size_t End)
{
    return Text.substr(Begin, End - Begin);
}

const TPropertyText* Named(const std::vector<TPropertyText>& Properties, std::string_view Name)
{
    for (const TPropertyText& P : Properties)
        if (rtl::SameText(P.Name, Name)) return &P;
    return nullptr;
}

// The changes of the rule list: a rule the edit changed gets its new line in place of its old one, a
// rule it removed loses its line(s), new rules go after the last one; the other lines keep their bytes.
// The file's lines are matched to the rules by the control each names. Nothing when they do not match.
std::optional<std::vector<TSplice>> RuleSplices(std::string_view Text, const TPropertyText& File,
                                                std::string_view After, const TPropertyText& New,
                                                const std::vector<std::string>& OldRules,
                                                const std::vector<std::string>& NewRules,
                                                const std::string& Indent)
{
    if (File.Items.size() != OldRules.size() || New.Items.size() != NewRules.size()) return std::nullopt;
    // The writer puts each rule on lines of its own: its lines, without the line break before them.
    auto Written = [&](std::size_t J, std::string_view Eol) -> std::optional<std::string>
    {
        const TItemText& Item = New.Items[J];
        if (After[Item.Lead] != '\n') return std::nullopt;
        return Indent + Indented(Part(After, Item.Lead + 1, Item.End), Indent, Eol);
    };
    // Where the lines of the file's items From..To begin and end: from the line after the token before
    // them to past the line break after them; the line break before them and the token after them when
    // they share a line.
    auto Lines = [&](std::size_t From, std::size_t To)
    {
        const TItemText &First = File.Items[From], &Last = File.Items[To];
        const std::size_t Break = Text.find('\n', First.Lead);
        const std::size_t LineEnd = Text.find('\n', Last.End);
        if (Break < First.Begin && LineEnd != std::string_view::npos && Blank(Part(Text, Last.End, LineEnd)))
            return std::pair(Break + 1, LineEnd + 1);
        return std::pair(First.Lead, Last.End);
    };
    std::vector<TSplice> Splices;
    std::size_t J = 0;
    for (std::size_t I = 0; I < OldRules.size(); ++I)
    {
        const TItemText& Item = File.Items[I];
        if (ControlOf(Item.Value) != ControlOf(OldRules[I])) return std::nullopt;
        if (J < NewRules.size() && ControlOf(NewRules[J]) == ControlOf(OldRules[I]))
        {
            if (NewRules[J] != OldRules[I])
            {
                const std::size_t Break = Text.find('\n', Item.Lead);
                const bool OwnLines = Break < Item.Begin;
                const std::string_view Eol = EolAt(Text, OwnLines ? Item.Begin : Item.Lead);
                std::optional<std::string> Line = Written(J, Eol);
                if (!Line) return std::nullopt;
                if (Line->find('\n') == std::string::npos && Text.find('\n', Item.Begin) >= Item.End)
                    // A line for a line: its place and indent stay.
                    Splices.push_back({Item.Begin, Item.End, Line->substr(Line->find_first_not_of(" \t"))});
                else if (OwnLines)
                    Splices.push_back({Break + 1, Item.End, std::move(*Line)});
                else
                    Splices.push_back({Item.Lead, Item.End, std::string(Eol) + *Line});
            }
            ++J;
            continue;
        }
        std::size_t Last = I;
        while (Last + 1 < OldRules.size() &&
               (J >= NewRules.size() || ControlOf(NewRules[J]) != ControlOf(OldRules[Last + 1])))
            ++Last;
        const auto [Begin, End] = Lines(I, Last);
        Splices.push_back({Begin, End, ""});
        I = Last;
    }
    if (J < NewRules.size())
    {
        const std::size_t At = File.Items.empty() ? Text.find('(', File.Begin) + 1 : File.Items.back().End;
        const std::string_view Eol = EolAt(Text, At);
        std::string Added;
        for (; J < NewRules.size(); ++J)
        {
            std::optional<std::string> Line = Written(J, Eol);
            if (!Line) return std::nullopt;
            (Added += Eol) += *Line;
        }
        Splices.push_back({At, At, std::move(Added)});
    }
    return Splices;
}

// The validator's lines in Text (Span) changed from what the writer writes before the edit to what it
// writes after it, property by property and, in the rule list, rule by rule. Nothing when the object's
// lines cannot be told apart so; it is then written whole.
std::optional<std::string> Spliced(const std::string& Text, const TTextSpan& Span, const std::string& Before,
                                   const std::string& After, const std::vector<std::string>& OldRules,
                                   const std::vector<std::string>& NewRules)
{
    const auto File = ObjectProperties(Text, Span);
    const auto Old = ObjectProperties(Before, {0, Before.size(), ""});
    const auto New = ObjectProperties(After, {0, After.size(), ""});
    if (!File || !Old || !New) return std::nullopt;
    auto Lines = [](std::string_view Of, const TPropertyText* P)
    { return P ? Part(Of, P->Begin, P->End) : std::string_view(); };
    auto Changed = [&](std::string_view Name)
    {
        const TPropertyText* O = Named(*Old, Name);
        const TPropertyText* N = Named(*New, Name);
        return (O == nullptr) != (N == nullptr) || Lines(Before, O) != Lines(After, N);
    };
    std::vector<TSplice> Splices;
    for (const TPropertyText& F : *File)
    {
        if (!Changed(F.Name)) continue;
        const TPropertyText* O = Named(*Old, F.Name);
        const TPropertyText* N = Named(*New, F.Name);
        if (N && O && F.List && N->List && rtl::SameText(F.Name, "Component"))
        {
            auto Rules = RuleSplices(Text, F, After, *N, OldRules, NewRules, Span.Indent);
            if (!Rules) return std::nullopt;
            Splices.insert(Splices.end(), Rules->begin(), Rules->end());
        }
        else
            Splices.push_back(
                {F.Begin, F.End, N ? FitLines(Lines(After, N), Span.Indent, Lines(Text, &F)) : ""});
    }
    // A property the file lacks goes after the one the writer writes before it, or first.
    std::map<std::size_t, std::string> Inserts;
    std::size_t At = Text.find('\n', Span.Begin);
    if (At == std::string::npos) return std::nullopt;
    ++At;
    for (const TPropertyText& N : *New)
    {
        if (const TPropertyText* F = Named(*File, N.Name))
        {
            At = F->End;
            continue;
        }
        if (Changed(N.Name)) Inserts[At] += FitLines(Lines(After, &N), Span.Indent, EolAt(Text, At - 1));
    }
    for (auto& [Where, With] : Inserts)
        Splices.push_back({Where, Where, std::move(With)});
    // From the end back, so that offsets stay true; of two at one place the later one first.
    std::sort(Splices.begin(), Splices.end(),
              [](const TSplice& A, const TSplice& B)
              { return A.Begin != B.Begin ? A.Begin > B.Begin : A.End > B.End; });
    std::string Out = Text;
    for (const TSplice& S : Splices)
        Out.replace(S.Begin, S.End - S.Begin, S.With);
    return Out;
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
                   const TValidatorEdit& Edit, const TEditReading& Reading)
{
    TFormEdit Result;
    std::vector<std::string> Ancestors;
    for (const std::string& Ancestor : Reading.Ancestors)
        Ancestors.push_back(ReadFileBytes(Ancestor));
    const std::string Data = ReadFileBytes(Path);
    Result.Binary = rtl::IsBinaryForm(Data);
    // A binary form is edited as its text, which it converts to and back from losing nothing.
    Result.Text = Result.Binary ? Converted(Data, Path, false) : Data;
    const std::string& Text = Result.Text;
    if (!IsTextForm(Text)) throw TUsageError(FileShown(Path) + ": not a form file");
    rtl::TKeptList Read;
    std::unique_ptr<rtl::TComponent> Root = ReadForm(Text, Path, Reading, Ancestors, &Read);
    if (Reading.OnRead) Reading.OnRead(Read);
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
    // What the writer writes before the edit tells the lines the edit changes.
    std::optional<std::string> Before;
    if (!Created) try
        {
            Before = rtl::WriteComponentText(*Validator);
        }
        catch (const rtl::Exception&)
        {
        }
    const std::vector<std::string> OldRules = RuleLines(*Validator);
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
        // An inherited validator's lines hold only what differs from its ancestor's, if any.
        if (!Span && !Ancestors.empty())
            throw TUsageError(Path + ": " + Validator->Name() +
                              " is inherited; edit the form it is inherited from");
        if (!Span) throw TUsageError(Path + ": the lines of " + Validator->Name() + " were not found");
        if (Text.compare(Span->Begin + Span->Indent.size(), 7, "object ") != 0)
            throw TUsageError(Path + ": " + Validator->Name() +
                              " is inherited; edit the form it is inherited from");
        std::optional<std::string> Kept;
        if (Before) Kept = Spliced(Text, *Span, *Before, Lines, OldRules, RuleLines(*Validator));
        NewText =
            Kept ? std::move(*Kept)
                 : Text.substr(0, Span->Begin) + FitLines(Lines, Span->Indent, Text) + Text.substr(Span->End);
    }
    // Read back only to compare its rules: never written.
    std::unique_ptr<rtl::TComponent> Check = ReadForm(NewText, Path, Reading, Ancestors, nullptr, false);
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
