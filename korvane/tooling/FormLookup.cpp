/*
 * Reads forms for the tools, finds validators and controls in them, and turns option texts into
 * values. LoadForm takes its options from ToolReadOptions, adds the ancestors and frames as data
 * already read, and returns the tree that the Find functions search. Input that these functions
 * refuse is raised as a TUsageError worded for the user. ApplySetting is the one that changes
 * shared state, the platform's format settings, so it has to run before the work that should see
 * them.
 */
#include <korvane/tooling/FormLookup.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <regex>
#include <sstream>

#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/runtime/FormatSettings.h>
#include <korvane/platform/runtime/SysUtils.h>
#include <korvane/tooling/Messages.h>

namespace korvane::tooling
{

// Splits at the first '=', so the value may hold more of them or be empty: "A=b=c" gives A and
// "b=c", "A=" gives A and "", while "=b" and "A" are refused.
std::pair<std::string, std::string> SplitAssignment(const std::string& Arg, const char* Option)
{
    auto Eq = Arg.find('=');
    if (Eq == std::string::npos || Eq == 0)
        throw TUsageError(std::string("--") + Option + " expects NAME=VALUE, got " + Quoted(Arg));
    return {Arg.substr(0, Eq), Arg.substr(Eq + 1)};
}

// MetUnknown is captured as a pointer and written during the read, so it must outlive the returned
// options. It is left alone in keep mode, and when it is null a strict read gets no handlers for
// unknown classes or properties.
rtl::TReadOptions ToolReadOptions(const std::string& FileName, TLoadMode Mode, bool* MetUnknown)
{
    rtl::TReadOptions Options;
    Options.FileName = FileName;
    if (Mode == TLoadMode::lmKeep)
    {
        Options.KeepUnknown = true;
        Options.OnUnknownClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TPanel::StaticClass(); };
    }
    else if (MetUnknown)
    {
        // The flag outlasts the exception, which lets the caller add its hint about strict reading
        // to the failure's text.
        Options.OnUnknownProperty = [MetUnknown](const std::string&)
        {
            *MetUnknown = true;
            return false;
        };
        Options.OnUnknownClass = [MetUnknown](const std::string&) -> const rtl::TClassInfo*
        {
            *MetUnknown = true;
            return nullptr;
        };
    }
    // Handlers live in the application, not here: keep their names, bind nothing.
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    // An application's own form class (TForm1) is read as a plain form.
    Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
    { return &rtl::TForm::StaticClass(); };
    return Options;
}

// Keeping: what a real application's form holds beyond this platform's classes (a third-party control,
// a property no check needs, a reference into another form, an inherited object without its ancestor) is
// kept as read, unknown objects standing in as panels for layout and visibility, each put in Kept.
// Strict: such a failure says that reading without --strict keeps it. "-" reads the form from Input.
std::unique_ptr<rtl::TComponent> LoadForm(const std::string& Path, TLoadMode Mode,
                                          const std::vector<std::string>& Ancestors, std::istream& Input,
                                          rtl::TKeptList* Kept, const std::vector<std::string>& Frames)
{
    const bool FromInput = Path == "-";
    bool MetUnknown = false;
    rtl::TReadOptions Options = ToolReadOptions(FromInput ? "<stdin>" : Path, Mode, &MetUnknown);
    // The commands reading through here report on the form and never write it back.
    Options.Rewritable = false;
    if (Kept) Options.OnKept = Kept->Collector();
    // Ancestors, frames and the form itself are checked in this order before any is loaded, so an
    // unreadable file is reported in its own words rather than as a failure of the form.
    for (const std::string& File : Ancestors)
        if (std::string Unreadable = UnreadableText(File); !Unreadable.empty()) throw TUsageError(Unreadable);
    for (const std::string& File : Frames)
        if (std::string Unreadable = UnreadableText(File); !Unreadable.empty()) throw TUsageError(Unreadable);
    if (std::string Unreadable = UnreadableText(Path); !Unreadable.empty()) throw TUsageError(Unreadable);
    try
    {
        for (const std::string& Ancestor : Ancestors)
        {
            // The two lists grow together: the same index must give an ancestor's data and its
            // name.
            Options.Ancestors.push_back(rtl::ReadFormFileData(Ancestor));
            Options.AncestorNames.push_back(Ancestor);
        }
        // Kept inside the try block because FrameSources parses each file and lets the platform's
        // exceptions through.
        Options.Frames = FrameSources(Frames);
        if (!FromInput) return rtl::LoadFormFile(Path, Options);
        return rtl::ReadComponent(rtl::ReadFormData(Input, "<stdin>"), Options);
    }
    catch (const rtl::Exception& E)
    {
        const std::string Text = FailureText(E, Path);
        // An unknown class or property wins over the ancestor hint below, which is added only when
        // the caller gave no ancestors. That hint is chosen by the wording of the platform's
        // message, so the two have to stay in step.
        if (MetUnknown) throw TUsageError(Text + StrictHint);
        if (Ancestors.empty() && std::string(E.what()).find("Ancestor component ") != std::string::npos)
            throw TUsageError(Text + " (--ancestor FILE reads an inherited form on its ancestor)");
        throw TUsageError(Text);
    }
}

// The order of Files matters: an inherited frame takes as ancestors the files from the nearest one
// before it that is not inherited. With A plain, B and C inherited, D plain and E inherited, B
// gets A, C gets A and B, and E gets D. An inherited file that comes first gets none.
std::vector<rtl::TFrameSource> FrameSources(const std::vector<std::string>& Files)
{
    std::vector<rtl::TFrameSource> Sources;
    std::size_t Base = 0; // the nearest file so far that is not inherited
    for (std::size_t I = 0; I < Files.size(); ++I)
    {
        rtl::TFrameSource Source{rtl::ReadFormFileData(Files[I]), Files[I], {}, {}};
        // Parsed only to learn the kind of its root object; the source keeps the data, not the
        // tree.
        if (rtl::ParseForm(Source.Text, Files[I]).Kind != rtl::TFormObjectKind::okInherited)
            Base = I;
        else
            for (std::size_t A = Base; A < I; ++A)
            {
                Source.Ancestors.push_back(Sources[A].Text);
                Source.AncestorNames.push_back(Sources[A].Name);
            }
        // One source is added for each file, so Sources[A] above is the source of Files[A].
        Sources.push_back(std::move(Source));
    }
    return Sources;
}

std::string ReadFileBytes(const std::string& Path)
{
    if (std::string Unreadable = UnreadableText(Path); !Unreadable.empty()) throw TUsageError(Unreadable);
    // Binary mode stops the stream from translating line ends where the system does so, which
    // would also damage a form in the binary format.
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw TUsageError(FileShown(Path) + ": " + std::strerror(errno));
    try
    {
        return rtl::ReadFormData(In, FileShown(Path));
    }
    catch (const rtl::Exception& E)
    {
        throw TUsageError(E.Message());
    }
}

// Takes the first match in component order; an empty name matches any validator, and a given one
// must match in letter case too. EditForm calls this for its exception alone after
// FindOptionalValidator found nothing, so the two must keep the same rule.
TKorvane& FindValidator(rtl::TComponent& Root, const std::string& Name)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = OfClass<TKorvane>(Root.Components(I)); K && (Name.empty() || K->Name() == Name))
            return *K;
    if (Name.empty()) throw TUsageError("the form holds no TKorvane component");
    throw TUsageError("the form holds no TKorvane component named " + Quoted(Name));
}

// Returns null where FindValidator raises, for callers that can go on without a validator.
TKorvane* FindOptionalValidator(rtl::TComponent& Root, const std::string& Name)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = OfClass<TKorvane>(Root.Components(I)); K && (Name.empty() || K->Name() == Name))
            return K;
    return nullptr;
}

rtl::TControl& FindControl(rtl::TComponent& Root, const std::string& Name)
{
    auto* Control = dynamic_cast<rtl::TControl*>(Root.FindComponent(Name));
    // The name is compared again so that only its exact spelling is accepted, whatever the lookup
    // lets through. A component that is not a control fails here too, as the cast gave null.
    if (!Control || Control->Name() != Name)
        throw TUsageError("the form holds no control named " + Quoted(Name));
    return *Control;
}

TSeverity ParseThreshold(const std::string& Text)
{
    return SeverityOf(Text, "--threshold");
}

TSeverity SeverityOf(const std::string& Text, const char* Option)
{
    // A word's place in SeverityWords is the value of its TSeverity, here and in SeverityText, so
    // the table and the enumeration must keep the same order.
    for (std::size_t I = 0; I < std::size(SeverityWords); ++I)
        if (Text == SeverityWords[I]) return static_cast<TSeverity>(I);
    throw TUsageError(std::string(Option) + " expects none, warning or error, got " + Quoted(Text));
}

const char* SeverityText(TSeverity Severity)
{
    const auto I = static_cast<std::size_t>(Severity);
    // A value beyond the table reads as its first word instead of indexing past the end.
    return I < std::size(SeverityWords) ? SeverityWords[I] : SeverityWords[0];
}

const char* DataTypeText(TDataType Type)
{
    const auto I = static_cast<std::size_t>(Type);
    return I < std::size(DataTypeWords) ? DataTypeWords[I] : "none";
}

rtl::TDateTime ParseMoment(const std::string& Text)
{
    // Exactly these digits: no signs, blanks or anything after them ("...T12:00:00Z" is refused).
    static const std::regex Pattern(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{3}))?)");
    std::smatch M;
    if (!std::regex_match(Text, M, Pattern))
        throw TUsageError("--now expects YYYY-MM-DDTHH:MM:SS[.zzz], got " + Quoted(Text));
    // Only the milliseconds can be unmatched, and they then count as 0. The pattern allows at most
    // four digits a group, so stoi cannot overflow.
    auto Part = [&](std::size_t I) { return M[I].matched ? std::stoi(M[I].str()) : 0; };
    try
    {
        // The pattern checks digits, not ranges: month 13 gets this far and is refused by the
        // encoding. The sum is a day number plus a fraction of a day, so 12:00:00 adds 0.5.
        return rtl::EncodeDate(Part(1), Part(2), Part(3)) +
               rtl::EncodeTime(Part(4), Part(5), Part(6), Part(7));
    }
    catch (const rtl::Exception&)
    {
        throw TUsageError("--now: " + Quoted(Text) + " is not a valid moment");
    }
}

void ApplySetting(const std::string& Arg)
{
    // Plain names rather than a structured binding: the lambda below uses them.
    const auto Assignment = SplitAssignment(Arg, "setting");
    const std::string& Name = Assignment.first;
    const std::string& Value = Assignment.second;
    // A reference to the shared settings, so an assignment below takes effect at once and lasts
    // after the return.
    rtl::TFormatSettings& S = rtl::FormatSettings();
    auto OneChar = [&](char& Field)
    {
        // Checked before the assignment, so a refused value leaves the field as it was. The size
        // counts bytes: an empty value or a character of several bytes is refused.
        if (Value.size() != 1) throw TUsageError("--setting " + Name + " expects one character");
        Field = Value[0];
    };
    if (Name == "ShortDateFormat")
        S.ShortDateFormat = Value;
    else if (Name == "ShortTimeFormat")
        S.ShortTimeFormat = Value;
    else if (Name == "LongTimeFormat")
        S.LongTimeFormat = Value;
    else if (Name == "DateSeparator")
        OneChar(S.DateSeparator);
    else if (Name == "TimeSeparator")
        OneChar(S.TimeSeparator);
    else if (Name == "DecimalSeparator")
        OneChar(S.DecimalSeparator);
    else
        throw TUsageError("--setting: unknown setting " + Quoted(Name) +
                          " (ShortDateFormat, DateSeparator, ShortTimeFormat, LongTimeFormat, TimeSeparator, "
                          "DecimalSeparator)");
}

// Joins the messages into one exception, with the program's prefix on each line after the first:
// "a" and "b" give "a\nkorvane: b".
[[noreturn]] void Refuse(const std::vector<std::string>& Messages)
{
    std::string Text;
    for (std::size_t I = 0; I < Messages.size(); ++I)
        Text += (I ? "\nkorvane: " : "") + Messages[I];
    throw TUsageError(Text);
}

} // namespace korvane::tooling
