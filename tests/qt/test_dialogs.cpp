// The design-time dialogs in real windows, on the example form: every control of their layouts gets a
// widget, and the windows are captured as PNGs. With KORVANE_DIALOG_PNG_DIR set the pictures are
// written there too (the README's docs/validation-editor.png and docs/data-type.png are made this way).
#include <QImage>
#include <QTemporaryDir>

#include "tests/qt/QtTestSupport.h"
#include <korvane/design/DataTypeDialog.h>
#include <korvane/design/ValidationEditor.h>
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/controls/UserActions.h>

using namespace rtl;
using namespace korvane;

namespace
{

// Registration comes first so the reader can create the component classes the file names. A root
// class that is not registered is built as a plain TForm, and a handler name with no method behind
// it is accepted by answering true, so the example loads without its application's code.
std::unique_ptr<TComponent> LoadExample()
{
    RegisterPackageClasses();
    TReadOptions Options;
    Options.OnUnknownMethod = [](const std::string&) { return true; };
    Options.OnUnknownRootClass = [](const std::string&) -> const TClassInfo*
    { return &TForm::StaticClass(); };
    return LoadFormFile(KORVANE_TEST_DATA "/../../examples/signup.dfm", Options);
}

// Returns the first TKorvane among the components the root owns directly. Finding none throws, so
// callers need no null check, and the reference is good only while Root lives.
TKorvane& Validator(TComponent& Root)
{
    for (int I = 0; I < Root.ComponentCount(); ++I)
        if (auto* K = dynamic_cast<TKorvane*>(Root.Components(I))) return *K;
    throw Exception("no validator");
}

// Every control of the form has a real widget, and the picture is not blank.
void ExpectShownAndCaptured(TCustomForm& Form, const std::string& Name)
{
    // The form must already be shown, as both callers do. Components that are not controls are
    // skipped, and each missing widget is reported by name without stopping the loop.
    for (int I = 0; I < Form.ComponentCount(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(Form.Components(I)))
        {
            EXPECT_NE(qt::ControlWidget(*Control), nullptr) << Control->Name();
        }
    QTemporaryDir Dir;
    const std::string Path = Dir.filePath(QString::fromStdString(Name)).toStdString();
    // A fatal assertion in this helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(qt::GrabForm(Form, Path));
    QImage Image(QString::fromStdString(Path));
    ASSERT_FALSE(Image.isNull());
    // Raw pixels are compared with the client size, without dividing by the device pixel ratio, so
    // the two match at a ratio of 1.
    EXPECT_EQ(Image.width(), Form.ClientWidth());
    EXPECT_EQ(Image.height(), Form.ClientHeight());
    if (const QByteArray Out = qgetenv("KORVANE_DIALOG_PNG_DIR"); !Out.isEmpty())
    {
        EXPECT_TRUE(qt::GrabForm(Form, Out.toStdString() + "/" + Name));
    }
}

TEST(Dialogs, TheValidationEditorShowsTheExampleRules)
{
    std::unique_ptr<TComponent> Root = LoadExample();
    TKorvane& K = Validator(*Root);
    auto Editor = std::make_unique<TfrmValidationEditor>(nullptr);
    // The editor holds a plain pointer to the form. Root is declared before Editor and so outlives
    // it, also when an assertion leaves the test early.
    Editor->EditedForm = Root.get();
    Editor->rchExpression->SetText(K.Expression());
    Editor->SetList(*K.GetValidationList());
    Editor->edtExprMessage->SetText(K.ExpressionMessage());
    // The severity's enum value serves as the item index, so the combo box must list severities in
    // enum order.
    Editor->cmbExprSeverity->SetItemIndex(static_cast<int>(K.ExpressionSeverity()));
    Editor->Show();
    qt::ProcessEvents();
    // The row is picked by its whole text, name and class, and the summary checked below belongs
    // to that row.
    ASSERT_TRUE(user::Pick(*Editor->lstComponent, "edtBudget : TEdit"));
    qt::ProcessEvents();
    EXPECT_EQ(
        Editor->lblSummary->Caption(),
        "This component expects a non-zero float that is non-negative with a lower bound of 1 and an upper "
        "bound of 100000 and will be formatted to 2 decimal places.");
    ExpectShownAndCaptured(*Editor, "validation-editor.png");
    K.SetValidationList(Editor->GetList());
    Editor->Close();
    Editor.reset();
    qt::ProcessEvents();
}

TEST(Dialogs, TheDataTypeDialogShowsADateAndTimeRule)
{
    std::unique_ptr<TComponent> Root = LoadExample();
    TKorvane& K = Validator(*Root);
    const TValidComp* Start = nullptr;
    // The loop does not stop at a match, so the last rule of that name would win. Start points at
    // a rule from the validator's list and stays null if no rule matches.
    for (const TValidComp* Rule : *K.GetValidationList())
        if (Rule->Name == "edtStart") Start = Rule;
    ASSERT_NE(Start, nullptr);
    auto Dialog = std::make_unique<TfrmProperties>(nullptr, Start->DataTypeRec);
    Dialog->Show();
    qt::ProcessEvents();
    EXPECT_EQ(Dialog->Height(), 320);
    ExpectShownAndCaptured(*Dialog, "data-type.png");
    // Round trip: the dialog was filled from the rule's record, and building the record again from
    // the untouched dialog must give an equal one.
    EXPECT_EQ(Dialog->BuildSelection(), Start->DataTypeRec);
    Dialog->Hide();
    Dialog.reset();
    qt::ProcessEvents();
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
