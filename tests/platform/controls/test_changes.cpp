// What a shown control tells its peer: the property that changed, once, and nothing when a setter
// changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>

namespace rtl
{
namespace
{

using TChangeLog = std::vector<TChange>;

// Peers write into a log they do not own: whoever creates the log must keep it alive longer than
// the peers and the backend that hands it to them.
class TRecordingPeer : public TControlPeer
{
  public:
    explicit TRecordingPeer(TChangeLog& ALog) : FLog(ALog) {}
    void PropertyChanged(TChange What) override { FLog.push_back(What); }

  private:
    TChangeLog& FLog;
};

// A headless backend whose peers write every notification into one log.
class TRecordingBackend : public THeadlessBackend
{
  public:
    explicit TRecordingBackend(TChangeLog& ALog) : FLog(ALog) {}
    // The control passed in is ignored, so an entry says what changed but not on which control.
    // The form's peer and the peer of the control under test share one log, and a stray
    // notification from either fails the comparison.
    std::unique_ptr<TControlPeer> CreatePeer(TControl&) override
    {
        return std::make_unique<TRecordingPeer>(FLog);
    }

  private:
    TChangeLog& FLog;
};

struct TChangeCase
{
    // GoogleTest uses this as the test's name suffix, so it must be unique in the table and hold
    // only letters, digits and underscores.
    std::string Name;
    std::function<TControl*(TForm&)> Create;
    std::function<void(TControl&)> Set; // changes one property from its default
    // The complete log expected after one call, in order: an extra or repeated notification fails
    // just as a missing one does.
    TChangeLog Expected;
};

// GoogleTest finds this through argument-dependent lookup, which is why it sits in the namespace
// of TChangeCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const TChangeCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

template <class C> std::function<TControl*(TForm&)> Make()
{
    return [](TForm& Form)
    {
        // The form is passed as owner, so nothing here deletes the control; the returned pointer
        // is good only while the form lives.
        auto* Control = new C(&Form);
        Control->SetParent(&Form);
        return Control;
    };
}

// Lets a case name the concrete class in its lambda while the table stores one common signature.
// The cast is unchecked, so C must be the class given to Make or one of its bases, as in
// ControlVisible, which pairs TButton with TControl.
template <class C> std::function<void(TControl&)> Setter(std::function<void(C&)> Set)
{
    return [Set](TControl& Control) { Set(static_cast<C&>(Control)); };
}

class Changes : public ::testing::TestWithParam<TChangeCase>
{
  protected:
    // The backend has to be in place before the test body builds its form, since peers come from
    // the backend.
    void SetUp() override { SetBackend(std::make_unique<TRecordingBackend>(Log)); }
    void TearDown() override
    {
        // The form is local to the test body and already gone here; messages still waiting are
        // handled while the recording backend and Log exist.
        ProcessMessages();
        SetBackend(nullptr);
    }
    TChangeLog Log;
};

TEST_P(Changes, ASetterTellsThePeerOnceAndASecondCallNothing)
{
    TForm Form(nullptr);
    TControl* Control = GetParam().Create(Form);
    // Creating and showing the controls may notify the peers too; clearing the log afterwards
    // leaves only what the setter causes.
    Form.Show();
    Log.clear();
    GetParam().Set(*Control);
    EXPECT_EQ(Log, GetParam().Expected);
    Log.clear();
    // Same value again: the property already holds it, so the log must stay empty.
    GetParam().Set(*Control);
    EXPECT_EQ(Log, TChangeLog{});
}

// Each case needs a value that differs from the property's default, or the first call would change
// nothing and log nothing. ControlBounds sets four numbers in one call and still expects a single
// Bounds entry.
INSTANTIATE_TEST_SUITE_P(
    Setters, Changes,
    ::testing::Values(TChangeCase{"BitBtnNumGlyphs",
                                  Make<TBitBtn>(),
                                  Setter<TBitBtn>([](TBitBtn& B) { B.SetNumGlyphs(2); }),
                                  {TChange::NumGlyphs}},
                      TChangeCase{"BitBtnLayout",
                                  Make<TBitBtn>(),
                                  Setter<TBitBtn>([](TBitBtn& B) { B.SetLayout(TButtonLayout::blGlyphTop); }),
                                  {TChange::Layout}},
                      TChangeCase{"BitBtnKind",
                                  Make<TBitBtn>(),
                                  Setter<TBitBtn>([](TBitBtn& B) { B.SetKind(TBitBtnKind::bkOK); }),
                                  {TChange::Kind}},
                      TChangeCase{"ControlVisible",
                                  Make<TButton>(),
                                  Setter<TControl>([](TControl& C) { C.SetVisible(false); }),
                                  {TChange::Visible}},
                      TChangeCase{"ControlHint",
                                  Make<TButton>(),
                                  Setter<TControl>([](TControl& C) { C.SetHint("Tip"); }),
                                  {TChange::Hint}},
                      TChangeCase{"ControlBounds",
                                  Make<TButton>(),
                                  Setter<TControl>([](TControl& C) { C.SetBounds(1, 2, 3, 4); }),
                                  {TChange::Bounds}},
                      TChangeCase{"EditReadOnly",
                                  Make<TEdit>(),
                                  Setter<TEdit>([](TEdit& E) { E.SetReadOnly(true); }),
                                  {TChange::ReadOnly}},
                      TChangeCase{"EditText",
                                  Make<TEdit>(),
                                  Setter<TEdit>([](TEdit& E) { E.SetText("abc"); }),
                                  {TChange::Text}},
                      TChangeCase{"MaskEditMask",
                                  Make<TMaskEdit>(),
                                  Setter<TMaskEdit>([](TMaskEdit& E) { E.SetEditMask("000;1;_"); }),
                                  {TChange::EditMask}},
                      TChangeCase{"SpinEditMaxValue",
                                  Make<TSpinEdit>(),
                                  Setter<TSpinEdit>([](TSpinEdit& S) { S.SetMaxValue(9); }),
                                  {TChange::MaxValue}},
                      TChangeCase{"CheckBoxChecked",
                                  Make<TCheckBox>(),
                                  Setter<TCheckBox>([](TCheckBox& C) { C.SetChecked(true); }),
                                  {TChange::Checked}},
                      TChangeCase{"PanelBevelOuter",
                                  Make<TPanel>(),
                                  Setter<TPanel>([](TPanel& P) { P.SetBevelOuter(TBevelCut::bvLowered); }),
                                  {TChange::BevelOuter}}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
} // namespace rtl
