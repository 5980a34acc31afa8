/*
 * These tests drive the Properties dialog through a headless backend and compare what it shows,
 * refuses and returns with expected records. A test either builds a dialog directly and reads its
 * controls, or calls Run, which shows it modally and lets a lambda play the user through the
 * rtl::user helpers. AttemptClose asks the dialog to close and collects the error boxes, and
 * BuildSelection turns the controls back into a TDataTypeRec. Backend, clock and format settings
 * are process-wide, so the fixture sets the first two around each test and holds a guard for the
 * third. The clock is fixed, which gives the bounds "Today" and "Now" known values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "design/Properties.h"
#include "design/layouts/PropertiesLayout.h"
#include "platform/controls/Backend.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Spin.h"
#include "platform/controls/StdCtrls.h"
#include "platform/controls/UserActions.h"
#include "platform/runtime/DateUtils.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FormatSettings.h"

namespace korvane
{

// Readable failures: the record as its fields, not its bytes.
void PrintTo(const TDataTypeRec& R, std::ostream* Os)
{
    *Os << DataTypeNames[static_cast<int>(R.DataType)] << " text{" << static_cast<int>(R.Text.CaseConversion)
        << "," << R.Text.MinLength << ",'" << R.Text.Mask << "'} date{'" << R.Date.Format << "','"
        << R.Date.Separator << "','" << R.Date.Lower << "','" << R.Date.Upper << "'} time{'" << R.Time.Format
        << "','" << R.Time.Separator << "','" << R.Time.Lower << "','" << R.Time.Upper << "'} float{"
        << R.Float.AllowNegative << "," << R.Float.AllowZero << "," << R.Float.Decimals << ",'"
        << R.Float.Lower << "','" << R.Float.Upper << "'} integer{" << R.Integer.AllowNegative << ","
        << R.Integer.AllowZero << ",'" << R.Integer.Lower << "','" << R.Integer.Upper << "'}";
}

namespace
{

namespace user = rtl::user;

// The pointer is dereferenced unchecked, so this may be called only while the backend in force is
// the headless one, as it is after SetUp.
rtl::THeadlessBackend& Headless()
{
    return *rtl::HeadlessBackend();
}

// Wednesday 15 May 2024, 14:30:00.
const rtl::TDateTime FixedNow = rtl::EncodeDate(2024, 5, 15) + rtl::EncodeTime(14, 30, 0, 0);

// Sets the type alone and leaves the other fields at the record's defaults. Tests use it to open a
// dialog on a type, or as a base on which they fill in one section.
TDataTypeRec OfType(TDataType DataType)
{
    TDataTypeRec R;
    R.DataType = DataType;
    return R;
}

// Every field set to something other than its empty value.
TDataTypeRec Filled(TDataType DataType)
{
    TDataTypeRec R;
    R.DataType = DataType;
    // Each section gets its own recognisable values, so a setting that leaks from one type into
    // another shows up in a comparison. The two flags are opposite within Float and within
    // Integer, and opposite between them, so swapped check boxes are noticed too.
    R.Text = {TCaseConversion::ccNice, 12, "(999) 000"};
    R.Date = {"yyyy/mm/dd", "-", "Today", "2030-01-01"};
    R.Time = {"HH:mm", "::", "Now", "23:00"};
    // A lower bound of -1.5 with negatives disallowed would be refused on closing. The record
    // therefore suits tests that call BuildSelection without closing, or that switch to another
    // type first.
    R.Float = {false, true, 5, "-1.5", "9.75"};
    R.Integer = {true, false, "-3", "40"};
    return R;
}

// Only the fields that belong to the record's type.
TDataTypeRec Masked(const TDataTypeRec& R)
{
    // Starts from a default record and copies over what the type owns, so an equality test against
    // the result also proves that the other sections were dropped. A new data type needs its own
    // case here, or its settings would be expected to vanish.
    TDataTypeRec M;
    M.DataType = R.DataType;
    switch (R.DataType)
    {
    case TDataType::dtText:
        M.Text = R.Text;
        break;
    // The combined type is the one case that owns two sections; dtDate and dtTime each own one of
    // them.
    case TDataType::dtDateTime:
        M.Date = R.Date;
        M.Time = R.Time;
        break;
    case TDataType::dtDate:
        M.Date = R.Date;
        break;
    case TDataType::dtTime:
        M.Time = R.Time;
        break;
    case TDataType::dtFloat:
        M.Float = R.Float;
        break;
    case TDataType::dtInteger:
        M.Integer = R.Integer;
        break;
    case TDataType::dtNone:
        break;
    }
    return M;
}

// One close attempt: the error boxes it showed, in order, and whether the dialog closed.
struct TAttempt
{
    std::vector<std::string> Errors;
    bool Closed = false;
};

TAttempt AttemptClose(TfrmProperties& D)
{
    // Messages from an earlier attempt must go first, or a second attempt in the same dialog would
    // report the first one's errors again.
    Headless().ClearTranscript();
    user::CloseForm(D);
    TAttempt A;
    // This tells a refused close from an accepted one: a refusal leaves the modal loop running, so
    // the flag stays false.
    A.Closed = D.ModalEnded();
    for (const rtl::TMessageRecord& M : Headless().Transcript())
    {
        // A box of another kind fails the test here, but its text is still collected, so the
        // caller's comparison shows it as well.
        EXPECT_EQ(M.DlgType, rtl::TMsgDlgType::mtError) << M.Text;
        A.Errors.push_back(M.Text);
    }
    return A;
}

// Gives each test a reset backend and the fixed clock. Tests that need the dialog to close go
// through Run; those that only inspect controls construct TfrmProperties themselves.
class Properties : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::SetClock([] { return FixedNow; });
    }
    void TearDown() override
    {
        // Pending messages are handled before the clock and backend are reset, so late work still
        // runs in the surroundings the test set up.
        rtl::ProcessMessages();
        rtl::SetClock({});
        rtl::SetBackend(nullptr);
    }

    // Shows the dialog modally as the data type editor does; Play acts as the developer once. A dialog
    // still open afterwards is switched to Text and closed, so no test can hang.
    std::unique_ptr<TfrmProperties> Run(const TDataTypeRec& Start,
                                        const std::function<void(TfrmProperties&)>& Play)
    {
        auto D = std::make_unique<TfrmProperties>(nullptr, Start);
        // The handler may be entered more than once for one ShowModal. The flag keeps Play from
        // being repeated, so its typing and its expectations happen a single time.
        bool Played = false;
        // The lambda captures D and Played by reference. Both are locals of Run, which is why the
        // handler must be cleared before Run returns.
        Headless().ModalHandler = [&](rtl::TCustomForm& F)
        {
            EXPECT_EQ(&F, D.get());
            if (!Played)
            {
                Played = true;
                Play(*D);
            }
            // Reached when Play left the dialog open, for instance after a refusal the test wanted
            // to see. This close does not go through AttemptClose, so a TAttempt saved by the test
            // keeps the result of its own attempt.
            if (!F.ModalEnded())
            {
                // Switching to Text takes the number, date and time bounds out of play. It also
                // changes the record: a test that reads BuildSelection after Run gets dtText if
                // its own last close was refused, so such a test should check that the close
                // succeeded.
                user::Pick(*D->grpData, 0);
                user::CloseForm(F);
            }
        };
        D->ShowModal();
        Headless().ModalHandler = nullptr;
        // The dialog is handed to the caller still alive after the modal loop, so its controls can
        // be read through BuildSelection. Callers that only need the attempts drop it.
        return D;
    }

    // Tests may overwrite rtl::FormatSettings() without putting it back themselves. As a member,
    // the guard is built before SetUp and destroyed after TearDown, so it spans the whole test.
    rtl::TFormatSettingsGuard FKeepSettings;
};

// ---- layout ----

TEST_F(Properties, LayoutBindsItsControlsAndHandlers)
{
    TfrmProperties D(nullptr, TDataTypeRec{});
    EXPECT_EQ(D.Name(), "frmProperties");
    EXPECT_EQ(D.Caption(), "Properties");
    EXPECT_EQ(D.BorderStyle(), rtl::TFormBorderStyle::bsDialog);
    EXPECT_EQ(D.BorderIcons(), rtl::biSystemMenu | rtl::biMinimize | rtl::biHelp);
    EXPECT_EQ(D.Position(), rtl::TPosition::poScreenCenter);
    EXPECT_EQ(D.ClientWidth(), 232);
    EXPECT_EQ(D.OnCloseQuery.MethodName(), "FormCloseQuery");
    EXPECT_EQ(D.grpData->OnClick.MethodName(), "grpDataClick");

    // Item positions are the ordinals of the enumerations.
    EXPECT_EQ(D.grpData->Items().Text(), "Text\r\nDate and Time\r\nDate\r\nTime\r\nFloat\r\nInteger\r\n");
    EXPECT_EQ(D.grpCase->Items().Text(), "None\r\nUPPERCASE\r\nlowercase\r\nNice\r\n");
    EXPECT_EQ(D.grpData->Columns(), 2);
    EXPECT_EQ(D.grpCase->Columns(), 2);

    // Items holds the whole list as one string in which each entry ends with a carriage return and
    // line feed. A leading "\r\n" is therefore an empty first entry, which lets the user pick "no
    // bound". MaxLength 0 means no limit.
    struct TComboCase
    {
        rtl::TComboBox* Combo;
        const char* Text;
        const char* Items;
        int MaxLength;
    };
    // The two separator boxes differ: the date separator takes one character, the time separator
    // any number. SeparatorsAreStoredAsTyped depends on this difference.
    const TComboCase Combos[] = {
        {D.cmbDateFormat, "System Default",
         "System "
         "Default\r\nyyyy/mm/dd\r\nyy/mm/dd\r\ny/m/d\r\nmm/dd/yyyy\r\ndd/mm/yyyy\r\nd/m/y\r\nm/d/"
         "y\r\nyyyymmdd\r\n",
         0},
        {D.cmbDateSeparator, "System Default", "System Default\r\n/\r\n-\r\n", 1},
        {D.cmbDateLower, "", "\r\nToday\r\n", 0},
        {D.cmbDateUpper, "", "\r\nToday\r\n", 0},
        {D.cmbTimeFormat, "System Default",
         "System Default\r\nhh:mm pm\r\nhh:mm:ss pm\r\nHH:mm\r\nHH:mm:ss\r\n", 0},
        {D.cmbTimeSeparator, "System Default", "System Default\r\n:\r\n", 0},
        {D.cmbTimeLower, "", "\r\nNow\r\n", 0},
        {D.cmbTimeUpper, "", "\r\nNow\r\n", 0},
    };
    for (const TComboCase& C : Combos)
    {
        SCOPED_TRACE(C.Combo->Name());
        EXPECT_EQ(C.Combo->Style(), rtl::TComboBoxStyle::csDropDown);
        EXPECT_EQ(C.Combo->Text(), C.Text);
        EXPECT_EQ(C.Combo->Items().Text(), C.Items);
        EXPECT_EQ(C.Combo->MaxLength(), C.MaxLength);
    }
    for (rtl::TCheckBox* Box : {D.chkFltNegative, D.chkFltZero, D.chkIntNegative, D.chkIntZero})
    {
        EXPECT_TRUE(Box->Checked()) << Box->Name();
        EXPECT_EQ(Box->Alignment(), rtl::TAlignment::taLeftJustify) << Box->Name();
    }
    EXPECT_EQ(D.spnMinLength->MinValue(), 0);
    EXPECT_EQ(D.spnMinLength->MaxValue(), 999999);
    // Six characters are just enough for the maximum of 999999. Longer typing is cut off, as
    // ClosingOnTextStoresOnlyTheTextSettings shows.
    EXPECT_EQ(D.spnMinLength->MaxLength(), 6);
    EXPECT_EQ(D.spnDecimals->MinValue(), 0);
    EXPECT_EQ(D.spnDecimals->MaxValue(), 100);
    EXPECT_EQ(D.spnDecimals->Value(), 2);
    // Labels are found by type rather than by name, so one added to the layout later is checked
    // too. The cast gives null for other components, which are skipped.
    for (int I = 0; I < D.ComponentCount(); ++I)
    {
        if (auto* Label = dynamic_cast<rtl::TLabel*>(D.Components(I)))
        {
            EXPECT_EQ(Label->Alignment(), rtl::TAlignment::taRightJustify) << Label->Name();
        }
    }
}

// Damages a copy of the layout text in one way per case and expects construction to throw. A wrong
// handler name is a read error, while a control that is absent or of the wrong class is a
// component error raised when the form binds its members.
TEST_F(Properties, MisspeltLayoutFailsToLoad)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Edits; // each: the first occurrence replaced
        bool ReadError;                                         // else the binding fails
    };
    // The ControlKind case swaps two names in three steps. Label13 first becomes Swapped, the
    // combo box then takes the name Label13, and the label finally takes cmbTimeUpper. Going
    // through a third name lets each search hit the intended object, and at the end both names
    // exist but belong to the wrong class.
    const TCase Cases[] = {
        {"ControlName", {{"object spnDecimals:", "object spnDecimal:"}}, false},
        {"ControlKind",
         {{"object Label13: TLabel", "object Swapped: TLabel"},
          {"object cmbTimeUpper: TComboBox", "object Label13: TComboBox"},
          {"object Swapped: TLabel", "object cmbTimeUpper: TLabel"}},
         false},
        {"ClickHandler", {{"OnClick = grpDataClick", "OnClick = grpDataClik"}}, true},
        {"CloseQueryHandler", {{"OnCloseQuery = FormCloseQuery", "OnCloseQuery = FormClose"}}, true},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        std::string Layout(PropertiesLayout);
        for (const auto& [From, To] : C.Edits)
        {
            const auto At = Layout.find(From);
            // If the layout no longer contains the text to damage, the case would test nothing,
            // and replace would throw on npos. The assertion stops the test and prints the text
            // that was sought.
            ASSERT_NE(At, std::string::npos) << From;
            Layout.replace(At, From.size(), To);
        }
        if (C.ReadError)
        {
            EXPECT_THROW(TfrmProperties(nullptr, TDataTypeRec{}, Layout), rtl::EReadError);
        }
        else
        {
            EXPECT_THROW(TfrmProperties(nullptr, TDataTypeRec{}, Layout), rtl::EComponentError);
        }
    }
}

TEST_F(Properties, LayoutNamesAreFoundIgnoringCaseAsTheFormReaderFindsThem)
{
    std::string Layout(PropertiesLayout);
    const std::string From = "object edtIntLower:";
    // Only the case of one letter changes. The member must still be bound, and the control keeps
    // the spelling the layout gave it.
    Layout.replace(Layout.find(From), From.size(), "object edtintLower:");
    TfrmProperties D(nullptr, TDataTypeRec{}, Layout);
    EXPECT_EQ(D.edtIntLower->Name(), "edtintLower");
}

// ---- which group boxes show, and the form's height ----

TEST_F(Properties, GroupBoxesAndHeightFollowTheDataType)
{
    struct TCase
    {
        TDataType DataType;
        int Height;
        std::vector<std::string> Visible;
    };
    // The rows follow the order of the enumeration and end with Integer, the type the clicked
    // dialog opens on. Each pick is thus a real change of selection, including the first one from
    // Integer to Text.
    const TCase Cases[] = {
        {TDataType::dtText, 236, {"grpData", "grpText", "grpCase"}},
        {TDataType::dtDateTime, 320, {"grpData", "grpDate", "grpTime"}},
        {TDataType::dtDate, 216, {"grpData", "grpDate"}},
        {TDataType::dtTime, 216, {"grpData", "grpTime"}},
        {TDataType::dtFloat, 214, {"grpData", "grpFloat"}},
        {TDataType::dtInteger, 196, {"grpData", "grpInteger"}},
    };
    // Collects names in a fixed order, not in screen order, so the expected lists must keep the
    // order grpData, grpText, grpCase, grpFloat, grpInteger, grpDate, grpTime.
    auto VisibleBoxes = [](TfrmProperties& D)
    {
        std::vector<std::string> Names;
        for (rtl::TControl* Box : std::initializer_list<rtl::TControl*>{
                 D.grpData, D.grpText, D.grpCase, D.grpFloat, D.grpInteger, D.grpDate, D.grpTime})
            if (Box->Visible()) Names.push_back(Box->Name());
        return Names;
    };
    // Clicked by the developer in a dialog opened on another type.
    TfrmProperties Clicked(nullptr, OfType(TDataType::dtInteger));
    Clicked.Show();
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(DataTypeNames[static_cast<int>(C.DataType)]);
        // This dialog is never shown, so the visible boxes and the height must already be right
        // after construction. The other dialog reaches the same state through clicks.
        TfrmProperties Opened(nullptr, OfType(C.DataType));
        EXPECT_EQ(Opened.Height(), C.Height);
        // The frame and caption take 29 pixels: a form 236 high for Text has a client height of
        // 207.
        EXPECT_EQ(Opened.ClientHeight(), C.Height - 29);
        EXPECT_EQ(VisibleBoxes(Opened), C.Visible);

        ASSERT_TRUE(user::Pick(*Clicked.grpData, static_cast<int>(C.DataType)));
        EXPECT_EQ(Clicked.Height(), C.Height);
        EXPECT_EQ(VisibleBoxes(Clicked), C.Visible);
    }
    Clicked.Hide();
}

// ---- from the record into the controls and back ----

TEST_F(Properties, EachTypeRoundTripsOnlyItsOwnSettings)
{
    // dtNone is left out because it does not come back as itself; NewRuleOpensOnEmptyText covers
    // it. Nothing is closed here, so the settings are carried over without being validated.
    for (TDataType T : {TDataType::dtText, TDataType::dtDateTime, TDataType::dtDate, TDataType::dtTime,
                        TDataType::dtFloat, TDataType::dtInteger})
    {
        SCOPED_TRACE(DataTypeNames[static_cast<int>(T)]);
        TfrmProperties D(nullptr, Filled(T));
        EXPECT_EQ(D.grpData->ItemIndex(), static_cast<int>(T));
        EXPECT_EQ(D.BuildSelection(), Masked(Filled(T)));
    }
}

TEST_F(Properties, OtherTypesShowTheirDesignValues)
{
    // The expected records repeat the layout's initial values: "System Default" for formats and
    // separators, ticked boxes, two decimals and empty bounds.
    TDataTypeRec DateTime = OfType(TDataType::dtDateTime);
    DateTime.Date = {"System Default", "System Default", "", ""};
    DateTime.Time = {"System Default", "System Default", "", ""};
    TDataTypeRec Date = OfType(TDataType::dtDate);
    Date.Date = DateTime.Date;
    TDataTypeRec Time = OfType(TDataType::dtTime);
    Time.Time = DateTime.Time;
    TDataTypeRec Float = OfType(TDataType::dtFloat);
    Float.Float = {true, true, 2, "", ""};
    TDataTypeRec Integer = OfType(TDataType::dtInteger);
    Integer.Integer = {true, true, "", ""};

    // The starting record also carries date, time, float and integer values. Since its type is
    // Text, none of them may reach the controls, and each later pick must show the design values
    // instead.
    TfrmProperties D(nullptr, Filled(TDataType::dtText));
    D.Show();
    for (const TDataTypeRec& Expected : {DateTime, Date, Time, Float, Integer})
    {
        SCOPED_TRACE(DataTypeNames[static_cast<int>(Expected.DataType)]);
        user::Pick(*D.grpData, static_cast<int>(Expected.DataType));
        EXPECT_EQ(D.BuildSelection(), Expected);
    }
    // What was typed earlier in the same dialog is still there when the developer comes back.
    user::Retype(*D.edtIntLower, "7");
    user::Pick(*D.grpData, 0);
    user::Pick(*D.grpData, 5);
    EXPECT_EQ(D.BuildSelection().Integer.Lower, "7");
    D.Hide();
}

TEST_F(Properties, NewRuleOpensOnEmptyText)
{
    // dtNone has no entry in the radio group, so the dialog falls back to item 0, Text, and
    // BuildSelection then returns dtText.
    TDataTypeRec NewRule = Filled(TDataType::dtNone); // stale text settings are not shown
    TfrmProperties D(nullptr, NewRule);
    EXPECT_EQ(D.grpData->ItemIndex(), 0);
    EXPECT_EQ(D.spnMinLength->Value(), 0);
    EXPECT_EQ(D.mskMask->Text(), "");
    EXPECT_EQ(D.grpCase->ItemIndex(), 0);
    EXPECT_EQ(D.Height(), 236);
    EXPECT_EQ(D.BuildSelection(), TDataTypeRec{}); // dtText with nothing set
}

TEST_F(Properties, ClosingOnTextStoresOnlyTheTextSettings)
{
    // Opens on Float so that its settings could leak into the result. Expected starts from a
    // default record, whose type is already dtText, and fills in the text section alone. The
    // spaces around the mask must survive.
    auto D = Run(Filled(TDataType::dtFloat),
                 [](TfrmProperties& Dlg)
                 {
                     user::Pick(*Dlg.grpData, 0);
                     user::Retype(*Dlg.spnMinLength, "1234567"); // six characters at most
                     user::Type(*Dlg.mskMask, " mask ");
                     user::Pick(*Dlg.grpCase, 2);
                     EXPECT_TRUE(AttemptClose(Dlg).Closed);
                 });
    TDataTypeRec Expected;
    Expected.Text = {TCaseConversion::ccLower, 123456, " mask "};
    EXPECT_EQ(D->BuildSelection(), Expected);
}

// ---- the tests on closing ----

TEST_F(Properties, ASettingHoldingTheRuleLineSeparatorIsRefused)
{
    // The semicolon is refused with a single message. Once the mask is retyped without it, the
    // same dialog closes, so a refusal leaves nothing behind that blocks the next attempt.
    Run(Filled(TDataType::dtText),
        [](TfrmProperties& Dlg)
        {
            user::Type(*Dlg.mskMask, "a;b");
            TAttempt First = AttemptClose(Dlg);
            EXPECT_FALSE(First.Closed);
            EXPECT_EQ(First.Errors, std::vector<std::string>{"The settings may not contain \";\"."});
            user::Retype(*Dlg.mskMask, "ab");
            EXPECT_TRUE(AttemptClose(Dlg).Closed);
        });
}

// These texts are compared character by character with the boxes the dialog shows, so they must
// change together with the dialog's own wording. The number tests and the date and time tests
// share Order.
const char* const LowerZero = "The lower boundary is not allowed to zero!";
const char* const UpperZero = "The upper boundary is not allowed to zero!";
const char* const Order = "The lower boundary should be less than or equal to the upper boundary!";

// One attempt with bounds given as typed text. An empty string means no bound, and Errors lists
// the expected boxes in the order they appear.
struct TNumberCase
{
    const char* Name;
    TDataType DataType; // dtInteger or dtFloat
    const char* Lower;
    const char* Upper;
    bool AllowNegative;
    bool AllowZero;
    std::vector<std::string> Errors; // none: the dialog closes
};

TEST_F(Properties, NumberBoundsOnClose)
{
    const TDataType I = TDataType::dtInteger;
    const TDataType F = TDataType::dtFloat;
    // Both bounds are tested in one attempt, lower first, so "-5" and "abc" give two messages. The
    // order test runs only if neither bound was complained about: 0 to -1 with zero disallowed
    // reports just the zero. Equal bounds such as 5 and 5 pass. 2147483648 is one above the
    // largest signed 32-bit value and counts as unreadable. Floats are judged by value, so "0.0"
    // is a zero and "1E3" is 1000, above -1.5.
    const TNumberCase Cases[] = {
        {"NegativeLowerAndUnreadableUpper",
         I,
         "-5",
         "abc",
         false,
         true,
         {"The lower boundary is not allowed to be a negative integer!",
          "The upper boundary is not a valid integer!"}},
        {"LowerAboveUpper", I, "10", "5", true, true, {Order}},
        {"EqualBoundsClose", I, "5", "5", true, true, {}},
        {"ZeroLower", I, "0", "", true, false, {LowerZero}},
        {"ZeroUpper", I, "", "0", true, false, {UpperZero}},
        {"NegativeUpper",
         I,
         "",
         "-1",
         false,
         true,
         {"The upper boundary is not allowed to be a negative integer!"}},
        {"ZeroIsNotNegative", I, "0", "0", false, true, {}},
        {"OrderNotShownAfterAnEarlierMessage", I, "0", "-1", true, false, {LowerZero}},
        {"BeyondThirtyTwoBits",
         I,
         "2147483648",
         "",
         true,
         true,
         {"The lower boundary is not a valid integer!"}},
        {"EmptyBoundsAreNotTested", I, "", "", false, false, {}},
        {"UnreadableFloatLower", F, "1,5", "", true, true, {"The lower boundary is not a valid float!"}},
        {"NegativeFloatBounds",
         F,
         "-2.5",
         "-0.5",
         false,
         true,
         {"The lower boundary is not allowed to be a negative float!",
          "The upper boundary is not allowed to be a negative float!"}},
        {"ZeroFloatUpper", F, "", "0.0", true, false, {UpperZero}},
        {"FloatLowerAboveUpper", F, "1.5", "1.25", true, true, {Order}},
        {"FloatUnreadableUpperHidesOrder",
         F,
         "9",
         "x",
         true,
         true,
         {"The upper boundary is not a valid float!"}},
        {"FloatBoundsInOrder", F, "-1.5", "1E3", true, true, {}},
    };
    for (const TNumberCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const bool Int = C.DataType == I;
        TAttempt First;
        // Each case opens a new dialog on a default record, so ticks and bounds from one row
        // cannot affect the next.
        Run(TDataTypeRec{},
            [&](TfrmProperties& D)
            {
                // The type comes first because the check boxes and edits used below sit in a group
                // box that shows only for that type.
                user::Pick(*D.grpData, static_cast<int>(C.DataType));
                user::Tick(Int ? *D.chkIntNegative : *D.chkFltNegative, C.AllowNegative);
                user::Tick(Int ? *D.chkIntZero : *D.chkFltZero, C.AllowZero);
                user::Retype(Int ? *D.edtIntLower : *D.edtFltLower, C.Lower);
                user::Retype(Int ? *D.edtIntUpper : *D.edtFltUpper, C.Upper);
                First = AttemptClose(D);
            });
        EXPECT_EQ(First.Errors, C.Errors);
        // The dialog must close exactly when no message was shown; a silent refusal or a close
        // despite an error both fail here.
        EXPECT_EQ(First.Closed, C.Errors.empty());
    }
}

TEST_F(Properties, RefusedDialogKeepsItsContentsUntilCorrected)
{
    TAttempt First, Second;
    auto D = Run(TDataTypeRec{},
                 [&](TfrmProperties& Dlg)
                 {
                     user::Pick(*Dlg.grpData, 5);
                     user::Tick(*Dlg.chkIntNegative, false);
                     user::Retype(*Dlg.edtIntLower, "-5");
                     user::Retype(*Dlg.edtIntUpper, "abc");
                     // Two errors are expected: -5 is negative while negatives are disallowed, and
                     // "abc" is not a number.
                     First = AttemptClose(Dlg);
                     EXPECT_TRUE(Dlg.Visible());
                     EXPECT_EQ(Dlg.edtIntLower->Text(), "-5");
                     user::Retype(*Dlg.edtIntLower, "5");
                     user::Retype(*Dlg.edtIntUpper, "50");
                     Second = AttemptClose(Dlg);
                 });
    EXPECT_EQ(First.Errors.size(), 2u);
    EXPECT_FALSE(First.Closed);
    EXPECT_TRUE(Second.Errors.empty());
    EXPECT_TRUE(Second.Closed);
    // The type is part of this check. Had the second close been refused, Run would have switched
    // the dialog to Text and the records would differ.
    TDataTypeRec Expected = OfType(TDataType::dtInteger);
    Expected.Integer = {false, true, "5", "50"};
    EXPECT_EQ(D->BuildSelection(), Expected);
}

// Null and the empty string differ here: null leaves the box alone, while "" is typed over it and
// so clears a bound.
struct TMomentCase
{
    const char* Name;
    TDataType DataType;
    // Typed over the design value; null leaves it.
    const char* DateFormat;
    const char* DateSeparator;
    const char* DateLower;
    const char* DateUpper;
    const char* TimeFormat;
    const char* TimeSeparator;
    const char* TimeLower;
    const char* TimeUpper;
    std::vector<std::string> Errors;
};

// Each row types its settings into a new dialog and makes one attempt. As with numbers, an
// unreadable bound hides the order test. For the combined type the date part is tested first, and
// the time part only if the date part passes, so "x" as date and "y" as time give just the date
// message.
TEST_F(Properties, DateAndTimeSettingsOnClose)
{
    const TDataType DT = TDataType::dtDateTime;
    const TDataType D = TDataType::dtDate;
    const TDataType T = TDataType::dtTime;
    const char* const LowerDate = "The lower boundary is not a valid date!";
    const char* const UpperDate = "The upper boundary is not a valid date!";
    // Now stands for 14:30 in the time rows, so Now to 13:30 and 15:30 to Now are out of order,
    // while 08:00 to Now is fine. With "-" as separator "10-00" is read and "10:30" is refused. A
    // separator of two characters is not applied, so with "::" the bound "10:00" is still read
    // with the usual colon.
    const char* const LowerTime = "The lower boundary is not a valid time!";
    const char* const UpperTime = "The upper boundary is not a valid time!";
    // Without a format of their own the rows read day first, so Today to 14/05/2024 is out of
    // order and Today to 16/05/2024 is not. Keywords must match in case and belong to the type:
    // "today" and "Now" are no dates. The format "yyyy" is refused even with no bound typed. In
    // "yyyy/mm/dd" the slash stands for the separator in force, so with "-" the bound 2024-05-01
    // is read and 2024/05/01 is not.
    const TMomentCase Cases[] = {
        // The clock stands at 15/05/2024 14:30:00.
        {"TodayAndToday", D, nullptr, nullptr, "Today", "Today", nullptr, nullptr, nullptr, nullptr, {}},
        {"TodayAfterYesterday",
         D,
         nullptr,
         nullptr,
         "Today",
         "14/05/2024",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {Order}},
        {"TomorrowBeforeToday",
         D,
         nullptr,
         nullptr,
         "16/05/2024",
         "Today",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {Order}},
        {"TodayUpToTomorrow",
         D,
         nullptr,
         nullptr,
         "Today",
         "16/05/2024",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {}},
        {"NowIsNotADate", D, nullptr, nullptr, "Now", "", nullptr, nullptr, nullptr, nullptr, {LowerDate}},
        {"TodayIsCaseSensitive",
         D,
         nullptr,
         nullptr,
         "",
         "today",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {UpperDate}},
        {"UnreadableLowerHidesOrder",
         D,
         nullptr,
         nullptr,
         "x",
         "01/01/2000",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {LowerDate}},
        {"FormatThatCannotReadTodayBack",
         D,
         "yyyy",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {"The format is not a valid date format!"}},
        {"BoundsReadInTheRuleFormat",
         D,
         "yyyy/mm/dd",
         "-",
         "2024-05-01",
         "2024-05-31",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {}},
        {"SystemSeparatorRefusedUnderRuleSeparator",
         D,
         "yyyy/mm/dd",
         "-",
         "2024/05/01",
         "",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {LowerDate}},
        {"NowAndNow", T, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Now", "Now", {}},
        {"NowAfterAnHourAgo",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "Now",
         "13:30",
         {Order}},
        {"InAnHourBeforeNow",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "15:30",
         "Now",
         {Order}},
        {"UnreadableUpperTime",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "",
         "25:00",
         {UpperTime}},
        {"NowIsCaseSensitive",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "now",
         "",
         {LowerTime}},
        {"TodayIsNotATime",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "Today",
         "",
         {LowerTime}},
        {"TimeFormatFromTheList",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "hh:mm pm",
         nullptr,
         "08:00",
         "Now",
         {}},
        {"BoundsReadWithTheRuleSeparator",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "-",
         "10-00",
         "10:30",
         {UpperTime}},
        {"TwoCharacterSeparatorIsNotInstalled",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "::",
         "10:00",
         "11:00",
         {}},
        {"OtherCaseOfSystemDefaultSeparatorIsIgnored",
         T,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         "system default",
         "10:00",
         "",
         {}},
        {"DateTimeStopsAtTheDate", DT, nullptr, nullptr, "x", "", nullptr, nullptr, "", "y", {LowerDate}},
        {"DateTimeTestsTheTimeOnceTheDatePasses",
         DT,
         nullptr,
         nullptr,
         "Today",
         "",
         nullptr,
         nullptr,
         "",
         "y",
         {UpperTime}},
        {"DateTimeBothValid", DT, nullptr, nullptr, "Today", "Today", nullptr, nullptr, "Now", "Now", {}},
    };
    // This has to be a copy. FormatSettings() refers to the live settings, so a reference would
    // compare them with themselves.
    const rtl::TFormatSettings Before = rtl::FormatSettings();
    for (const TMomentCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Skipping null keeps the design value in the box, so a row exercises only the settings it
        // names.
        auto Put = [](rtl::TComboBox* Box, const char* Text)
        {
            if (Text) user::Retype(*Box, Text);
        };
        TAttempt First;
        Run(TDataTypeRec{},
            [&](TfrmProperties& Dlg)
            {
                user::Pick(*Dlg.grpData, static_cast<int>(C.DataType));
                Put(Dlg.cmbDateFormat, C.DateFormat);
                Put(Dlg.cmbDateSeparator, C.DateSeparator);
                Put(Dlg.cmbDateLower, C.DateLower);
                Put(Dlg.cmbDateUpper, C.DateUpper);
                Put(Dlg.cmbTimeFormat, C.TimeFormat);
                Put(Dlg.cmbTimeSeparator, C.TimeSeparator);
                Put(Dlg.cmbTimeLower, C.TimeLower);
                Put(Dlg.cmbTimeUpper, C.TimeUpper);
                First = AttemptClose(Dlg);
                // Whatever the outcome, the platform's own settings are back once the tests are over.
                EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, Before.ShortDateFormat);
                EXPECT_EQ(rtl::FormatSettings().DateSeparator, Before.DateSeparator);
                EXPECT_EQ(rtl::FormatSettings().ShortTimeFormat, Before.ShortTimeFormat);
                EXPECT_EQ(rtl::FormatSettings().TimeSeparator, Before.TimeSeparator);
            });
        EXPECT_EQ(First.Errors, C.Errors);
        EXPECT_EQ(First.Closed, C.Errors.empty());
    }
}

TEST_F(Properties, SystemDefaultMeansTheSettingsInForceAndTheyStay)
{
    // The settings are changed to something other than the usual ones before the dialog opens. A
    // dialog that put back fixed defaults, and not the values it found, would then be caught.
    rtl::FormatSettings().ShortDateFormat = "mm/dd/yyyy";
    rtl::FormatSettings().DateSeparator = '-';
    TAttempt Refused, Accepted;
    Run(TDataTypeRec{},
        [&](TfrmProperties& Dlg)
        {
            user::Pick(*Dlg.grpData, 2);
            // With month first, 31 would be the month and the date is refused; 12-31-2023 below is
            // read as 31 December. The dash is accepted because it is the separator now in force.
            user::Retype(*Dlg.cmbDateLower, "31-12-2023"); // day first: not a date here
            Refused = AttemptClose(Dlg);
            // Checked after the refused attempt while the dialog is still open, and again after
            // Run for the accepted one, since both outcomes must leave the settings alone.
            EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "mm/dd/yyyy");
            EXPECT_EQ(rtl::FormatSettings().DateSeparator, '-');
            user::Retype(*Dlg.cmbDateLower, "12-31-2023");
            Accepted = AttemptClose(Dlg);
        });
    EXPECT_EQ(Refused.Errors, std::vector<std::string>{"The lower boundary is not a valid date!"});
    EXPECT_TRUE(Accepted.Closed);
    EXPECT_EQ(rtl::FormatSettings().ShortDateFormat, "mm/dd/yyyy");
    EXPECT_EQ(rtl::FormatSettings().DateSeparator, '-');
}

TEST_F(Properties, SeparatorsAreStoredAsTyped)
{
    auto D = Run(TDataTypeRec{},
                 [](TfrmProperties& Dlg)
                 {
                     user::Pick(*Dlg.grpData, 1);
                     // The box holds one character, so "-." becomes "-". The time separator box
                     // has no limit and keeps "::", which is stored as typed and does not prevent
                     // closing.
                     user::Retype(*Dlg.cmbDateSeparator, "-."); // one character at most
                     user::Retype(*Dlg.cmbTimeSeparator, "::");
                     EXPECT_TRUE(AttemptClose(Dlg).Closed);
                 });
    const TDataTypeRec R = D->BuildSelection();
    EXPECT_EQ(R.DataType, TDataType::dtDateTime);
    EXPECT_EQ(R.Date.Separator, "-");
    EXPECT_EQ(R.Time.Separator, "::");
    // An untouched format is stored as the words "System Default", not as the format they stand
    // for at the moment.
    EXPECT_EQ(R.Time.Format, "System Default");
}

} // namespace
} // namespace korvane
