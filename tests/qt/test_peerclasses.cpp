// Which peer a control gets: the one of the nearest registered class up its class parents, whatever
// the order the classes were registered in, made with the backend that shows the control.
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <string>

#include "tests/qt/QtTestSupport.h"
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtPeer.h>

using namespace rtl;

namespace
{

// A class of the program's own that no peer was registered for.
class TNoteMemo : public TMemo
{
    RTL_CLASS(TNoteMemo)
  public:
    using TMemo::TMemo;
};
RTL_IMPLEMENT_COMPONENT(TNoteMemo, TMemo)

struct TNoHost : qt::TQtPeerHost
{
    void SchedulePump() override {}
    void EnterNestedLoop() override {}
    void LeaveNestedLoop() override {}
};

TEST(QtPeerClasses, TheNearestRegisteredClassServesAControlInAnyOrderOfRegistration)
{
    struct TRegistration
    {
        const TClassInfo* Class;
        const char* Tag;
    };
    std::array<TRegistration, 3> Registrations{{{&TWinControl::StaticClass(), "windowed"},
                                                {&TCustomEdit::StaticClass(), "edit"},
                                                {&TCustomMemo::StaticClass(), "memo"}}};
    TForm Owner(nullptr);
    struct TCase
    {
        TControl* Control;
        std::string Expected;
    };
    const TCase Cases[] = {
        {new TEdit(&Owner), "edit"},
        {new TMemo(&Owner), "memo"},
        {new TRichEdit(&Owner), "memo"},
        {new TNoteMemo(&Owner), "memo"},
        {new TPanel(&Owner), "windowed"},
        {new TLabel(&Owner), ""}, // a graphic control: nothing up its classes
    };
    TNoHost Host;
    std::sort(Registrations.begin(), Registrations.end(),
              [](const TRegistration& A, const TRegistration& B) { return A.Tag < B.Tag; });
    do
    {
        qt::TQtPeerClasses Peers;
        std::string Made;
        for (const TRegistration& R : Registrations)
            Peers.Register(*R.Class,
                           [&Made, Tag = std::string(R.Tag)](TControl&, qt::TQtPeerHost&)
                           {
                               Made = Tag;
                               return nullptr;
                           });
        for (const TCase& C : Cases)
        {
            Made.clear();
            EXPECT_EQ(Peers.Make(*C.Control, Host), nullptr);
            EXPECT_EQ(Made, C.Expected) << C.Control->ClassName() << " after " << Registrations[0].Tag << ", "
                                        << Registrations[1].Tag << ", " << Registrations[2].Tag;
        }
    } while (std::next_permutation(Registrations.begin(), Registrations.end(),
                                   [](const TRegistration& A, const TRegistration& B)
                                   { return A.Tag < B.Tag; }));
}

struct QtPeerClassesTest : qttest::TFormFixture
{
};

TEST_F(QtPeerClassesTest, AnUnregisteredClassIsShownAsItsParentUntilItGetsAPeerOfItsOwn)
{
    auto Note = [&]
    {
        auto* Memo = new TNoteMemo(Form.get());
        Memo->SetParent(Form.get());
        return Memo;
    };
    Form->Show();
    TNoteMemo* Before = Note();
    EXPECT_NE(qttest::WidgetOf<QPlainTextEdit>(*Before), nullptr);

    // One line adds a peer for the class; the backend hands itself to the peers it makes.
    struct TNotePeer : qt::TQtControlPeer
    {
        TNotePeer(TNoteMemo& Memo, qt::TQtPeerHost& Host) : TQtControlPeer(Memo, Host, new QLabel) {}
    };
    qt::QtBackend()->Peers().Register<TNoteMemo, TNotePeer>();
    TNoteMemo* After = Note();
    EXPECT_NE(qttest::WidgetOf<QLabel>(*After), nullptr);
    auto* Peer = dynamic_cast<qt::TQtControlPeer*>(After->Peer());
    ASSERT_NE(Peer, nullptr);
    EXPECT_EQ(&Peer->Host(), static_cast<qt::TQtPeerHost*>(qt::QtBackend()));
    // Its parent classes keep theirs.
    auto* Memo = new TMemo(Form.get());
    Memo->SetParent(Form.get());
    EXPECT_NE(qttest::WidgetOf<QPlainTextEdit>(*Memo), nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
