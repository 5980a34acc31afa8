/*
 * Runs whole forms on the headless backend and checks closing, modal and modeless showing, message
 * boxes, and reading and writing of form text. The fixture swaps in a fresh backend around each
 * test; callbacks set on it stand in for the user, one being called while a form is modal and
 * another to answer message boxes. The later tests register the platform classes, read a form from
 * text, inspect what loading made of it and, in several, write it back to compare. The last one
 * takes a form with handlers of its own through loading, use and closing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ActnList.h>
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Forms.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Menus.h>
#include <korvane/platform/controls/RegisterPlatform.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>

namespace rtl
{
namespace
{

// Needs the headless backend to be the current one, which the fixture's SetUp sees to. Settings
// made through the reference last until the backend is next replaced.
THeadlessBackend& Headless()
{
    return *HeadlessBackend();
}

// Each test starts with a fresh headless backend.
class Forms : public ::testing::Test
{
  protected:
    // Passing null installs a new headless backend, so callbacks and transcript entries of an
    // earlier test cannot reach this one.
    void SetUp() override { SetBackend(nullptr); }
    void TearDown() override
    {
        // Runs what the test left queued, such as the deferred freeing of a form, before its
        // backend is replaced.
        ProcessMessages();
        SetBackend(nullptr);
    }
};

// ---- close query and close actions ----

struct TCloseCase
{
    const char* Name;
    // What the OnCloseQuery handler answers; false ends the closing there.
    bool CanClose;
    TCloseAction Action;
    // Not looked at when FreedAfter is set, as there is no form left to ask.
    bool VisibleAfter;
    bool FreedAfter;
};

// Combines the fixture with the parameter interface alone. TestWithParam brings its own Test base,
// which would then be there twice.
class CloseActions : public Forms, public ::testing::WithParamInterface<TCloseCase>
{
};

// Closes a shown form as a user would and checks three things: which handlers ran and in what
// order, whether the form still exists, and whether it still shows.
TEST_P(CloseActions, CloseRunsTheQueryThenOnCloseAndActs)
{
    const auto& P = GetParam();
    // Having an owner lets the test learn from the component count whether the form was freed,
    // without touching a form that may be gone.
    TComponent Owner(nullptr);
    auto* Form = new TForm(&Owner);
    std::vector<std::string> Log;
    Form->OnCloseQuery = [&](TObject*, bool& CanClose)
    {
        Log.push_back("query");
        CanClose = P.CanClose;
    };
    Form->OnClose = [&](TObject*, TCloseAction& Action)
    {
        Log.push_back("close");
        // The handler receives hiding as the preset action and may replace it.
        EXPECT_EQ(Action, TCloseAction::caHide);
        Action = P.Action;
    };
    Form->Show();
    user::CloseForm(*Form);
    // A refused query must keep OnClose from running at all.
    const std::vector<std::string> Expected =
        P.CanClose ? std::vector<std::string>{"query", "close"} : std::vector<std::string>{"query"};
    EXPECT_EQ(Log, Expected);
    EXPECT_EQ(Owner.ComponentCount(), P.FreedAfter ? 0 : 1);
    if (!P.FreedAfter)
    {
        EXPECT_EQ(Form->Visible(), P.VisibleAfter);
    }
}

// A refusal and caNone both leave the form visible; they differ in that OnClose runs for caNone.
INSTANTIATE_TEST_SUITE_P(Forms, CloseActions,
                         ::testing::Values(TCloseCase{"Refused", false, TCloseAction::caHide, true, false},
                                           TCloseCase{"Hide", true, TCloseAction::caHide, false, false},
                                           TCloseCase{"None", true, TCloseAction::caNone, true, false},
                                           TCloseCase{"Free", true, TCloseAction::caFree, false, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Forms, FreeFromItsOwnHandlerIsDeferred)
{
    // Has no owner, so nothing but the close action caFree will free this form.
    auto* Form = new TForm(nullptr);
    auto* List = new TListBox(Form);
    List->SetParent(Form);
    Form->OnClose = [](TObject*, TCloseAction& Action) { Action = TCloseAction::caFree; };
    bool After = false;
    List->OnKeyUp = [&](TObject*, Word& Key, TShiftState)
    {
        // The close comes from a handler of a list the form owns. Freeing the form on the spot
        // would destroy the list and the handler while it is still running.
        if (Key == VK_ESCAPE) Form->Close();
        After = List->Items().Count() == 0; // the form is still alive here
    };
    Form->Show();
    const int Forms = Screen().FormCount();
    user::PressKey(*List, VK_ESCAPE);
    EXPECT_TRUE(After);
    // By the time the key press has been handled in full, the deferred freeing is done and the
    // screen lists one form fewer.
    EXPECT_EQ(Screen().FormCount(), Forms - 1);
}

// ---- modal and modeless showing ----

TEST_F(Forms, ShowFiresOnShowAndFocusesTheFirstTabStop)
{
    TForm Form(nullptr);
    auto* A = new TEdit(&Form);
    auto* B = new TEdit(&Form);
    A->SetParent(&Form);
    B->SetParent(&Form);
    // Moves B ahead of A, so the first tab stop differs from the first control made and the focus
    // check can tell them apart.
    B->SetTabOrder(0);
    int Shows = 0;
    Form.OnShow = [&](TObject*) { ++Shows; };
    Form.Show();
    // The form is visible already, so this second call must not fire OnShow again.
    Form.Show();
    EXPECT_EQ(Shows, 1);
    EXPECT_TRUE(Form.Visible());
    EXPECT_TRUE(B->Focused());
}

// The modal handler is called again for as long as the form stays open. Round one clicks the
// button and the query refuses; round two clicks again and the query agrees, so the handler runs
// twice and the button's result is returned.
TEST_F(Forms, ShowModalRunsTheHandlerUntilTheFormCloses)
{
    TForm Form(nullptr);
    Form.SetName("frmAsk");
    auto* Ok = new TButton(&Form);
    Ok->SetParent(&Form);
    Ok->SetModalResult(mrOk);
    int Queries = 0;
    // Counts first and compares afterwards: the first query sees 1 > 1 and refuses, the second
    // sees 2 > 1 and accepts.
    Form.OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++Queries > 1; };
    int Rounds = 0;
    Headless().ModalHandler = [&](TCustomForm& F)
    {
        EXPECT_EQ(&F, &Form);
        EXPECT_TRUE(F.Visible());
        EXPECT_TRUE(F.Modal());
        ++Rounds;
        user::Click(*Ok); // the first close is refused, the second accepted
        if (Rounds == 1)
        {
            // A refused close must also take back the button's result; left at mrOk, it would
            // stand for an answer that was not accepted.
            EXPECT_EQ(F.ModalResult(), mrNone);
        }
    };
    EXPECT_EQ(Form.ShowModal(), mrOk);
    EXPECT_EQ(Rounds, 2);
    EXPECT_FALSE(Form.Visible());
    EXPECT_FALSE(Form.Modal());
}

// Every way of ending without a chosen result gives mrCancel: no handler at all, the user closing
// the form, or the form being hidden.
TEST_F(Forms, ShowModalCases)
{
    TForm Form(nullptr);
    Form.SetName("frmAsk");
    EXPECT_EQ(Form.ShowModal(), mrCancel); // no handler: closes at once
    Headless().ModalHandler = [](TCustomForm& F) { user::CloseForm(F); };
    EXPECT_EQ(Form.ShowModal(), mrCancel);
    Headless().ModalHandler = [](TCustomForm& F) { F.Hide(); };
    EXPECT_EQ(Form.ShowModal(), mrCancel);
    Headless().ModalHandler = [](TCustomForm&) {}; // never closes
    // A handler that returns with the form still open and no result set would otherwise be called
    // for ever, so an exception ends the wait, and the form is hidden on the way out.
    EXPECT_THROW(Form.ShowModal(), EInvalidOperation);
    EXPECT_FALSE(Form.Visible());
    // A form that is already showing cannot be shown as modal.
    Form.Show();
    EXPECT_THROW(Form.ShowModal(), EInvalidOperation);
}

TEST_F(Forms, NestedModalFormsAndAModelessOneBeside)
{
    TForm Outer(nullptr);
    Outer.SetName("Outer");
    // Owned by Outer but also a local: declared later, it is destroyed first and leaves its
    // owner's list before Outer frees what it still owns.
    TForm Inner(&Outer);
    std::vector<std::string> Log;
    auto* Picker = new TForm(&Outer); // modeless, owned by the outer form
    // The same handler serves both forms and is re-entered: called for Outer, it shows Inner,
    // which calls it a second time with Inner before the first call has finished.
    Headless().ModalHandler = [&](TCustomForm& F)
    {
        Log.push_back("modal " + F.Name());
        if (&F == &Outer)
        {
            Picker->Show();
            Inner.SetName("Inner");
            // ShowModal returns only once Inner has closed, so this entry comes after the one for
            // Inner; mrNo has the value 7.
            Log.push_back("inner gave " + std::to_string(Inner.ShowModal()));
            F.SetModalResult(mrYes);
        }
        else
            F.SetModalResult(mrNo);
    };
    EXPECT_EQ(Outer.ShowModal(), mrYes);
    EXPECT_EQ(Log, (std::vector<std::string>{"modal Outer", "modal Inner", "inner gave 7"}));
    // Ending the modal form does not take the modeless one down with it.
    EXPECT_TRUE(Picker->Visible());
}

TEST_F(Forms, ScreenCenterAndOuterHeight)
{
    TForm Form(nullptr);
    Form.SetBorderStyle(TFormBorderStyle::bsDialog);
    Form.SetClientWidth(232);
    // This is the outer height. The dialog border and caption take 29 of it, which leaves 236 - 29
    // = 207 for the client area.
    Form.SetHeight(236);
    EXPECT_EQ(Form.ClientHeight(), 207);
    Form.SetPosition(TPosition::poScreenCenter);
    Form.Show();
    // The position is worked out from the outer size. Only the client width was set, so the outer
    // width has to be asked for.
    EXPECT_EQ(Form.Left(), (Screen().Width - Form.Width()) / 2);
    EXPECT_EQ(Form.Top(), (Screen().Height - 236) / 2);
}

// ---- message boxes ----

TEST_F(Forms, MessageBoxesGoToTheTranscriptInOrder)
{
    std::vector<std::string> Printed;
    // Called for each box as it comes up, so the collected names must have the same order as the
    // transcript.
    Headless().OnMessage = [&](const TMessageRecord& R) { Printed.push_back(MsgDlgTypeName(R.DlgType)); };
    EXPECT_EQ(MessageDlg("Saved.", TMsgDlgType::mtInformation, mbOK, 0), mrOk);
    EXPECT_EQ(MessageDlg("Careful!", TMsgDlgType::mtWarning, mbOK, 0), mrOk);
    // With no answer callback set, the boxes answer themselves: OK where that is the only button,
    // and Yes where Yes and No are offered.
    EXPECT_EQ(MessageDlg("Replace?", TMsgDlgType::mtConfirmation, mbYes | mbNo, 0), mrYes);
    // From here on the callback decides, and its answer is returned as it is.
    Headless().MessageAnswer = [](const TMessageRecord&, TMsgDlgButtons) { return mrNo; };
    EXPECT_EQ(MessageDlg("Again?", TMsgDlgType::mtConfirmation, mbYes | mbNo, 0), mrNo);
    EXPECT_EQ(Headless().Transcript(),
              (std::vector<TMessageRecord>{{TMsgDlgType::mtInformation, "Saved."},
                                           {TMsgDlgType::mtWarning, "Careful!"},
                                           {TMsgDlgType::mtConfirmation, "Replace?"},
                                           {TMsgDlgType::mtConfirmation, "Again?"}}));
    EXPECT_EQ(Printed, (std::vector<std::string>{"information", "warning", "confirmation", "confirmation"}));
}

// ---- a form file with every control kind ----

class TfrmAll : public TForm
{
    RTL_CLASS(TfrmAll)
  public:
    // The names have to be registered before LoadLayout, which looks up the handler names it reads
    // from the text. Several names share Log, as the tests only need to know which component
    // fired.
    explicit TfrmAll(const std::string& Layout) : TForm(nullptr)
    {
        RegisterMethod("FormCloseQuery", &TfrmAll::FormCloseQuery);
        RegisterMethod("FormCreate", &TfrmAll::FormCreate);
        RegisterMethod("lstItemsClick", &TfrmAll::Log);
        RegisterMethod("lstItemsKeyUp", &TfrmAll::lstItemsKeyUp);
        RegisterMethod("grpRightClick", &TfrmAll::Log);
        RegisterMethod("edtNameChange", &TfrmAll::Log);
        RegisterMethod("edtNameEnter", &TfrmAll::Log);
        RegisterMethod("edtNameExit", &TfrmAll::Log);
        RegisterMethod("cmbSeverityChange", &TfrmAll::Log);
        RegisterMethod("btnEvaluateClick", &TfrmAll::Log);
        RegisterMethod("acnAddExecute", &TfrmAll::Log);
        RegisterMethod("acnRemoveExecute", &TfrmAll::Log);
        LoadLayout(Layout);
    }
    std::vector<std::string> Events;
    bool Created = false;
    // The answer the close query gives; a test clears it to make the form refuse.
    bool MayClose = true;

  private:
    // Records whether components existed when OnCreate ran, so it turns true only if the event
    // comes after the layout was read.
    void FormCreate(TObject*) { Created = ComponentCount() > 0; }
    void FormCloseQuery(TObject*, bool& CanClose) { CanClose = MayClose; }
    // The cast is unchecked, so each event bound to this handler has to be sent by a component.
    void Log(TObject* Sender) { Events.push_back(static_cast<TComponent*>(Sender)->Name()); }
    void lstItemsKeyUp(TObject* Sender, Word& Key, TShiftState)
    {
        // Logs the key code as a number, so the delete key on the list gives "lstItems key 46".
        Events.push_back(static_cast<TComponent*>(Sender)->Name() + " key " + std::to_string(Key));
    }
};

RTL_IMPLEMENT_CLASS_INFO(TfrmAll, TForm, nullptr, nullptr)

std::string ReadFile(const std::string& Path)
{
    // Binary mode keeps the line ends as they are in the file, which a comparison byte for byte
    // needs. A file that cannot be opened yields an empty string, so callers have to test for
    // that.
    std::ifstream In(Path, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

// Throws both when the name is unknown and when the component is of another class, so a caller can
// use the reference without a check.
template <class T> T& Find(TComponent& Root, const char* Name)
{
    auto* C = dynamic_cast<T*>(Root.FindComponent(Name));
    if (!C) throw std::runtime_error(std::string("missing ") + Name);
    return *C;
}

// A 2 x 2 24-bit bitmap file, as the form file stores a glyph: its size in four bytes, then the file.
std::string GlyphData()
{
    // The two letters and 52 zero bytes make up the 54 bytes of both headers; fields not set below
    // stay zero.
    std::string File = std::string("BM") + std::string(52, '\0');
    // Writes the lowest byte first, as bitmap files want it: 70 becomes 46 00 00 00 in hex.
    auto Put32 = [&](std::size_t At, std::uint32_t V)
    {
        for (int I = 0; I < 4; ++I)
            File[At + static_cast<std::size_t>(I)] = static_cast<char>((V >> (8 * I)) & 0xFF);
    };
    Put32(2, 70);                    // file size
    Put32(10, 54);                   // pixel offset
    Put32(14, 40);                   // header size
    Put32(18, 2);                    // width
    Put32(22, 2);                    // height
    File[26] = 1;                    // planes
    File[28] = 24;                   // bits a pixel
    File += std::string(16, '\x7F'); // two rows of 6 bytes, padded to 8
    // The length in front is that of the file alone, 54 + 16 = 70, without these four bytes; the
    // whole data is 74 bytes long.
    std::string Data(4, '\0');
    for (int I = 0; I < 4; ++I)
        Data[static_cast<std::size_t>(I)] = static_cast<char>((File.size() >> (8 * I)) & 0xFF);
    return Data + File;
}

// The edits directly on Parent in tab order; their TabOrder values rise along it.
std::string EditsInTabOrder(TWinControl& Parent)
{
    std::vector<TWinControl*> List;
    Parent.GetTabOrderList(List);
    std::string Result;
    // Below any valid tab order, so that a first value of 0 already counts as rising.
    int Last = -1;
    for (TWinControl* W : List)
    {
        // The list may also hold controls nested deeper and controls of other kinds; both are
        // skipped.
        if (W->Parent() != &Parent || !dynamic_cast<TEdit*>(W)) continue;
        EXPECT_GT(W->TabOrder(), Last) << W->Name();
        Last = W->TabOrder();
        // Only the last letter of the name is kept, so edtA and pnlA both read as A and one
        // expected string fits both parents.
        Result += std::string(Result.empty() ? "" : " ") + W->Name().back();
    }
    return Result;
}

// The tab order read is applied once the whole form is read: sorted by the values read, equal
// values and values past the end in child order, in every parent.
TEST_F(Forms, TabOrderReadIsAppliedOnceLoaded)
{
    RegisterPlatformClasses();
    struct TCase
    {
        const char* Name;
        // One value per edit, the first belonging to A.
        std::vector<int> Values; // -1: none read
        const char* Expected;
    };
    // Sorting by the value read keeps ties in child order: with 1, 0, 0 the two zeros B and C come
    // first and A follows. With 7, 0, 1 the 7 lies past the end, so A lands last.
    const TCase Cases[] = {
        {"in order", {0, 1, 2}, "A B C"},
        {"reversed", {2, 1, 0}, "C B A"},
        {"equal values keep child order", {1, 0, 0}, "B C A"},
        {"past the end", {7, 0, 1}, "B C A"},
        {"none read", {-1, -1, -1}, "A B C"},
    };
    for (const TCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        // Produces the text of the edits for one parent. The prefix keeps names unique within the
        // form, and the indent fits the depth.
        auto Edits = [&](const std::string& Indent, const std::string& Prefix)
        {
            std::string Text;
            for (std::size_t I = 0; I < C.Values.size(); ++I)
            {
                Text += Indent + "object " + Prefix + static_cast<char>('A' + I) + ": TEdit\n";
                // A negative value writes no line at all, which tests the case where the text says
                // nothing about the order.
                if (C.Values[I] >= 0) Text += Indent + "  TabOrder = " + std::to_string(C.Values[I]) + "\n";
                Text += Indent + "end\n";
            }
            return Text;
        };
        // The same values are used on the form and again on the panel, so the order must be worked
        // out for each parent by itself.
        const std::string Text = "object Form1: TForm\n" + Edits("  ", "edt") + "  object Panel1: TPanel\n" +
                                 Edits("    ", "pnl") + "  end\nend\n";
        std::unique_ptr<TComponent> Form = ReadComponentText(Text);
        EXPECT_EQ(EditsInTabOrder(dynamic_cast<TWinControl&>(*Form)), C.Expected);
        EXPECT_EQ(EditsInTabOrder(dynamic_cast<TWinControl&>(*Form->FindComponent("Panel1"))), C.Expected);
    }
}

// Aligned children read are aligned once their parent's children are all loaded, in every parent, also
// when the last child read is not aligned.
TEST_F(Forms, AlignedChildrenReadAreAlignedOnceLoaded)
{
    RegisterPlatformClasses();
    // The client panel is read before the bottom one and must still leave room for it: 200 - 20 -
    // 30 = 150 in height. The left panel lies inside the client panel, so its position counts from
    // there. The edit at the end has no alignment, so the layout cannot depend on the last child
    // asking for one.
    const std::string Text = "object Form1: TForm\n  ClientWidth = 300\n  ClientHeight = 200\n"
                             "  object pnlTop: TPanel\n    Height = 20\n    Align = alTop\n  end\n"
                             "  object pnlClient: TPanel\n    Align = alClient\n"
                             "    object pnlLeft: TPanel\n      Width = 50\n      Align = alLeft\n    end\n"
                             "  end\n"
                             "  object pnlBottom: TPanel\n    Height = 30\n    Align = alBottom\n  end\n"
                             "  object edtFree: TEdit\n    Left = 7\n    Top = 9\n  end\nend\n";
    std::unique_ptr<TComponent> Form = ReadComponentText(Text);
    auto Bounds = [&](const char* Name)
    {
        auto* C = dynamic_cast<TControl*>(Form->FindComponent(Name));
        return std::to_string(C->Left()) + "," + std::to_string(C->Top()) + " " + std::to_string(C->Width()) +
               "x" + std::to_string(C->Height());
    };
    EXPECT_EQ(Bounds("pnlTop"), "0,0 300x20");
    EXPECT_EQ(Bounds("pnlClient"), "0,20 300x150");
    EXPECT_EQ(Bounds("pnlLeft"), "0,0 50x150");
    EXPECT_EQ(Bounds("pnlBottom"), "0,170 300x30");
    // Only the position was in the text; the size is what a new edit has by itself.
    EXPECT_EQ(Bounds("edtFree"), "7,9 121x21");
}

TEST_F(Forms, BitmapButtonGlyphsTravelAsBinaryData)
{
    RegisterPlatformClasses();
    TForm Form(nullptr);
    Form.SetName("Form1");
    auto* Button = new TBitBtn(&Form);
    Button->SetName("btnOk");
    Button->SetParent(&Form);
    Button->Glyph().SetData(GlyphData());
    // The data set had 74 bytes; the four of the length in front are not part of the file.
    EXPECT_EQ(Button->Glyph().FileBytes().size(), 70u);
    const std::string Text = WriteComponentText(Form);
    // The hex text opens with the length 70, written 46000000, followed by 424D for the letters
    // BM.
    EXPECT_NE(Text.find("    Glyph.Data = {\n      46000000424D"), std::string::npos) << Text;

    std::unique_ptr<TComponent> Read = ReadComponentText(Text);
    auto* Copy = dynamic_cast<TBitBtn*>(Read->FindComponent("btnOk"));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Glyph().Data(), GlyphData());
    // Writing the copy must give the same text again, so nothing got lost or changed on the way
    // through.
    EXPECT_EQ(WriteComponentText(*Read), Text);

    TBitmap Short;
    // The length is passed explicitly because the zero bytes would end a plain C string early. The
    // prefix claims 255 bytes where only two follow, and the bitmap then stays empty.
    Short.SetData(std::string("\xFF\0\0\0BM", 6)); // claims more bytes than it has
    EXPECT_TRUE(Short.FileBytes().empty());
}

// An application's form class is its own: with the default options a TForm stands in for it and its
// handler names stay unbound; a caller's handler still decides when it is given.
TEST_F(Forms, AnApplicationsOwnFormClassReadsAsAFormWithItsHandlersUnbound)
{
    RegisterPlatformClasses();
    const char* Text = "object frmSignup: TfrmSignup\n"
                       "  OnCreate = FormCreate\n"
                       "  object btnOk: TButton\n"
                       "    OnClick = btnOkClick\n"
                       "  end\n"
                       "end\n";
    std::unique_ptr<TComponent> Read = ReadComponentText(Text);
    auto* Form = dynamic_cast<TForm*>(Read.get());
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Form->Name(), "frmSignup");
    auto* Ok = dynamic_cast<TButton*>(Form->FindComponent("btnOk"));
    ASSERT_NE(Ok, nullptr);
    // The name survives although no method is bound to it; writing the form back depends on that.
    EXPECT_EQ(Ok->OnClick.MethodName(), "btnOkClick");
    Ok->Click(); // unbound: does nothing
    // Written back, the form keeps its own class and its handler names.
    const std::string Written = WriteComponentText(*Form);
    EXPECT_EQ(Written.rfind("object frmSignup: TfrmSignup\n", 0), 0u) << Written;
    EXPECT_NE(Written.find("OnClick = btnOkClick"), std::string::npos) << Written;

    TReadOptions Strict;
    // Returning false for an unknown handler name turns it into a read error.
    Strict.OnUnknownMethod = [](const std::string&) { return false; };
    EXPECT_THROW(ReadComponentText(Text, Strict), EReadError);
    TReadOptions Refuse;
    // A null class for an unknown root leaves nothing to create, so reading fails as well.
    Refuse.OnUnknownRootClass = [](const std::string&) -> const TClassInfo* { return nullptr; };
    EXPECT_THROW(ReadComponentText(Text, Refuse), EReadError);
}

// Takes one form from text through loading, a byte-for-byte write back, use and closing.
TEST_F(Forms, EveryControlKindLoadsShowsAndWritesBackUnchanged)
{
    RegisterPlatformClasses();
    const std::string Text = ReadFile(KORVANE_TEST_DATA "/forms/allcontrols.dfm");
    // Stops here if the file could not be read; everything below needs its contents.
    ASSERT_FALSE(Text.empty());
    TfrmAll Form(Text);
    EXPECT_TRUE(Form.Created);
    EXPECT_EQ(Form.Name(), "frmAll");
    EXPECT_EQ(WriteComponentText(Form), Text);

    // What loading did.
    auto& List = Find<TListBox>(Form, "lstItems");
    auto& Group = Find<TRadioGroup>(Form, "grpRight");
    auto& Severity = Find<TComboBox>(Form, "cmbSeverity");
    auto& Name = Find<TEdit>(Form, "edtName");
    auto& Spin = Find<TSpinEdit>(Form, "spnCount");
    EXPECT_EQ(Form.ClientHeight(), 400);
    EXPECT_EQ(Form.Height(), 429);
    EXPECT_EQ(Group.ItemIndex(), 2);
    EXPECT_EQ(Severity.Text(), "Warning");
    EXPECT_EQ(Find<TComboBox>(Form, "cmbFormat").ItemIndex(), -1);
    EXPECT_EQ(Spin.Value(), 42);
    EXPECT_EQ(Find<TMaskEdit>(Form, "mskDate").TabOrder(), 0);
    EXPECT_EQ(Name.TabOrder(), 1);
    EXPECT_EQ(Find<TLabel>(Form, "lblName").FocusControl(), &Name);
    EXPECT_EQ(List.PopupMenu(), &Find<TPopupMenu>(Form, "popItems"));
    EXPECT_EQ(Find<TMenuItem>(Form, "AddItem1").Caption(), "&Add Item");
    EXPECT_EQ(Find<TRichEdit>(Form, "rchExpression").Font().Name(), "Courier New");
    EXPECT_EQ(Name.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(Find<TSplitter>(Form, "Splitter1").Left(), 152);
    EXPECT_TRUE(Find<TRadioButton>(Form, "rbYes").Checked());

    // Shown headless, it works as a user would use it.
    Form.Show();
    EXPECT_EQ(Form.Left(), (Screen().Width - Form.Width()) / 2);
    // The text is Ada at this point, so position 3 is its end and the typed mark gives Ada!.
    user::PlaceCaret(Name, 3); // a loaded edit has its caret at the start
    user::Type(Name, "!");
    user::Pick(List, "gamma");
    user::PressKey(List, VK_DELETE);
    user::Pick(Group, 0);
    user::Pick(Severity, "Error");
    EXPECT_FALSE(user::Click(Find<TBitBtn>(Form, "btnEvaluate"))); // hidden
    // The menu item is chosen by its caption without the ampersand that marks the shortcut letter.
    user::ChoosePopup(List, "Add Item");
    user::ChoosePopup(List, "Take away");
    // The edit logs three times, for entering, changing and leaving it, as all three names lead to
    // the same handler. The hidden button adds nothing. The menu choices appear under the names of
    // the actions, which are the senders, not the menu items.
    EXPECT_EQ(Form.Events,
              (std::vector<std::string>{"edtName", "edtName", "edtName", "lstItems", "lstItems key 46",
                                        "grpRight", "cmbSeverity", "acnAdd", "acnRemove"}));
    EXPECT_EQ(Name.Text(), "Ada!");
    // The same close request is made twice: refused it leaves the form showing, and once allowed
    // it hides it.
    Form.MayClose = false;
    user::CloseForm(Form);
    EXPECT_TRUE(Form.Visible());
    Form.MayClose = true;
    user::CloseForm(Form);
    EXPECT_FALSE(Form.Visible());
}

} // namespace
} // namespace rtl
