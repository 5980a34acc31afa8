#pragma once
// What the data type dialog's tests share: readable records, a fixed clock and the modal run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <korvane/design/DataTypeDialog.h>
#include <korvane/design/layouts/DataTypeDialogLayout.h>
#include <korvane/platform/controls/Backend.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>
#include <korvane/platform/runtime/DateUtils.h>
#include <korvane/platform/runtime/Exceptions.h>
#include <korvane/platform/runtime/FormatSettings.h>

namespace korvane
{

// Readable failures: the record as its fields, not its bytes.
inline void PrintTo(const TDataTypeRec& R, std::ostream* Os)
{
    *Os << DataTypeNames[static_cast<int>(R.DataType)] << " text{" << static_cast<int>(R.Text.CaseConversion)
        << "," << R.Text.MinLength << ",'" << R.Text.Mask << "'} date{'" << R.Date.Format << "','"
        << R.Date.Separator << "','" << R.Date.Lower << "','" << R.Date.Upper << "'} time{'" << R.Time.Format
        << "','" << R.Time.Separator << "','" << R.Time.Lower << "','" << R.Time.Upper << "'} float{"
        << R.Float.AllowNegative << "," << R.Float.AllowZero << "," << R.Float.Decimals << ",'"
        << R.Float.Lower << "','" << R.Float.Upper << "'} integer{" << R.Integer.AllowNegative << ","
        << R.Integer.AllowZero << ",'" << R.Integer.Lower << "','" << R.Integer.Upper << "'}";
}

namespace test
{

namespace user = rtl::user;

inline rtl::THeadlessBackend& Headless()
{
    return *rtl::HeadlessBackend();
}

// Wednesday 15 May 2024, 14:30:00.
inline const rtl::TDateTime FixedNow = rtl::EncodeDate(2024, 5, 15) + rtl::EncodeTime(14, 30, 0, 0);

inline TDataTypeRec OfType(TDataType DataType)
{
    TDataTypeRec R;
    R.DataType = DataType;
    return R;
}

// Every field set to something other than its empty value.
inline TDataTypeRec Filled(TDataType DataType)
{
    TDataTypeRec R;
    R.DataType = DataType;
    R.Text = {TCaseConversion::ccNice, 12, "(999) 000"};
    R.Date = {"yyyy/mm/dd", "-", "Today", "2030-01-01"};
    R.Time = {"HH:mm", "::", "Now", "23:00"};
    R.Float = {false, true, 5, "-1.5", "9.75"};
    R.Integer = {true, false, "-3", "40"};
    return R;
}

// Only the fields that belong to the record's type.
inline TDataTypeRec Masked(const TDataTypeRec& R)
{
    TDataTypeRec M;
    M.DataType = R.DataType;
    switch (R.DataType)
    {
    case TDataType::dtText:
        M.Text = R.Text;
        break;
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

inline TAttempt AttemptClose(TfrmProperties& D)
{
    Headless().ClearTranscript();
    user::CloseForm(D);
    TAttempt A;
    A.Closed = D.ModalEnded();
    for (const rtl::TMessageRecord& M : Headless().Transcript())
    {
        EXPECT_EQ(M.DlgType, rtl::TMsgDlgType::mtError) << M.Text;
        A.Errors.push_back(M.Text);
    }
    return A;
}

class DataTypeDialog : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        rtl::SetBackend(nullptr);
        rtl::RegisterPlatformClasses(); // as the program does before it opens a dialog
        rtl::SetClock([] { return FixedNow; });
    }
    void TearDown() override
    {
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
        bool Played = false;
        Headless().ModalHandler = [&](rtl::TCustomForm& F)
        {
            EXPECT_EQ(&F, D.get());
            if (!Played)
            {
                Played = true;
                Play(*D);
            }
            if (!F.ModalEnded())
            {
                user::Pick(*D->grpData, 0);
                user::CloseForm(F);
            }
        };
        D->ShowModal();
        Headless().ModalHandler = nullptr;
        return D;
    }

    rtl::TFormatSettingsGuard FKeepSettings;
};

} // namespace test
} // namespace korvane
