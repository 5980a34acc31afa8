// The data type dialog: its layout, which group boxes show, and the record in and out.
#include "tests/design/DataTypeDialogSupport.h"

namespace korvane::test
{
namespace
{

namespace user = rtl::user;

// ---- layout ----

TEST_F(DataTypeDialog, LayoutBindsItsControlsAndHandlers)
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

    struct TComboCase
    {
        rtl::TComboBox* Combo;
        const char* Text;
        const char* Items;
        int MaxLength;
    };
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
    EXPECT_EQ(D.spnMinLength->MaxLength(), 6);
    EXPECT_EQ(D.spnDecimals->MinValue(), 0);
    EXPECT_EQ(D.spnDecimals->MaxValue(), 100);
    EXPECT_EQ(D.spnDecimals->Value(), 2);
    for (int I = 0; I < D.ComponentCount(); ++I)
    {
        if (auto* Label = dynamic_cast<rtl::TLabel*>(D.Components(I)))
        {
            EXPECT_EQ(Label->Alignment(), rtl::TAlignment::taRightJustify) << Label->Name();
        }
    }
}

TEST_F(DataTypeDialog, MisspeltLayoutFailsToLoad)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Edits; // each: the first occurrence replaced
        bool ReadError;                                         // else the binding fails
    };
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
        std::string Layout(DataTypeDialogLayout);
        for (const auto& [From, To] : C.Edits)
        {
            const auto At = Layout.find(From);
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

TEST_F(DataTypeDialog, LayoutNamesAreFoundIgnoringCaseAsTheFormReaderFindsThem)
{
    std::string Layout(DataTypeDialogLayout);
    const std::string From = "object edtIntLower:";
    Layout.replace(Layout.find(From), From.size(), "object edtintLower:");
    TfrmProperties D(nullptr, TDataTypeRec{}, Layout);
    EXPECT_EQ(D.edtIntLower->Name(), "edtintLower");
}

// The dialog does not register the classes itself: opened too early, it names the call that does.
TEST_F(DataTypeDialog, OpenedBeforeItsClassesAreRegisteredItNamesTheRegisteringCall)
{
    rtl::UnRegisterClass(rtl::TRadioGroup::StaticClass());
    try
    {
        TfrmProperties D(nullptr, TDataTypeRec{});
        ADD_FAILURE() << "opened without TRadioGroup registered";
    }
    catch (const rtl::EReadError& E)
    {
        const std::string Message = E.what();
        EXPECT_NE(Message.find("frmProperties.grpData"), std::string::npos) << Message;
        EXPECT_NE(Message.find("Class TRadioGroup not found"), std::string::npos) << Message;
        EXPECT_NE(Message.find("korvane::RegisterPackageClasses()"), std::string::npos) << Message;
    }
    rtl::RegisterPlatformClasses();
}

// ---- which group boxes show, and the form's height ----

TEST_F(DataTypeDialog, GroupBoxesAndHeightFollowTheDataType)
{
    struct TCase
    {
        TDataType DataType;
        int Height;
        std::vector<std::string> Visible;
    };
    const TCase Cases[] = {
        {TDataType::dtText, 236, {"grpData", "grpText", "grpCase"}},
        {TDataType::dtDateTime, 320, {"grpData", "grpDate", "grpTime"}},
        {TDataType::dtDate, 216, {"grpData", "grpDate"}},
        {TDataType::dtTime, 216, {"grpData", "grpTime"}},
        {TDataType::dtFloat, 214, {"grpData", "grpFloat"}},
        {TDataType::dtInteger, 196, {"grpData", "grpInteger"}},
    };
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
        TfrmProperties Opened(nullptr, OfType(C.DataType));
        EXPECT_EQ(Opened.Height(), C.Height);
        EXPECT_EQ(Opened.ClientHeight(), C.Height - 29);
        EXPECT_EQ(VisibleBoxes(Opened), C.Visible);

        ASSERT_TRUE(user::Pick(*Clicked.grpData, static_cast<int>(C.DataType)));
        EXPECT_EQ(Clicked.Height(), C.Height);
        EXPECT_EQ(VisibleBoxes(Clicked), C.Visible);
    }
    Clicked.Hide();
}

// ---- from the record into the controls and back ----

TEST_F(DataTypeDialog, EachTypeRoundTripsOnlyItsOwnSettings)
{
    for (TDataType T : {TDataType::dtText, TDataType::dtDateTime, TDataType::dtDate, TDataType::dtTime,
                        TDataType::dtFloat, TDataType::dtInteger})
    {
        SCOPED_TRACE(DataTypeNames[static_cast<int>(T)]);
        TfrmProperties D(nullptr, Filled(T));
        EXPECT_EQ(D.grpData->ItemIndex(), static_cast<int>(T));
        EXPECT_EQ(D.BuildSelection(), Masked(Filled(T)));
    }
}

TEST_F(DataTypeDialog, OtherTypesShowTheirDesignValues)
{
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

TEST_F(DataTypeDialog, NewRuleOpensOnEmptyText)
{
    TDataTypeRec NewRule = Filled(TDataType::dtNone); // stale text settings are not shown
    TfrmProperties D(nullptr, NewRule);
    EXPECT_EQ(D.grpData->ItemIndex(), 0);
    EXPECT_EQ(D.spnMinLength->Value(), 0);
    EXPECT_EQ(D.mskMask->Text(), "");
    EXPECT_EQ(D.grpCase->ItemIndex(), 0);
    EXPECT_EQ(D.Height(), 236);
    EXPECT_EQ(D.BuildSelection(), TDataTypeRec{}); // dtText with nothing set
}

TEST_F(DataTypeDialog, ClosingOnTextStoresOnlyTheTextSettings)
{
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

} // namespace
} // namespace korvane::test
