// A sample form with every kind of control the dialogs use, shown as a real window and captured as a
// PNG. With KORVANE_SAMPLE_FORM_PNG set the picture is written there too, to look at the drawing.
#include <QImage>
#include <QTemporaryDir>
#include <set>

#include "tests/qt/QtTestSupport.h"
#include <korvane/platform/controls/Buttons.h>
#include <korvane/platform/controls/ComCtrls.h>
#include <korvane/platform/controls/ExtCtrls.h>
#include <korvane/platform/controls/Mask.h>
#include <korvane/platform/controls/Spin.h>
#include <korvane/platform/controls/StdCtrls.h>

using namespace rtl;

namespace
{

// Creates a control with the form as constructor argument and Parent as the control it sits in, so
// a nested control still gets the form while its bounds count from Parent. A null Caption leaves
// the control's own caption alone, as the edits and combo boxes need.
template <class C>
C* Add(TForm& Form, TWinControl& Parent, int L, int T, int W, int H, const char* Caption = nullptr)
{
    auto* Control = new C(&Form);
    Control->SetParent(&Parent);
    Control->SetBounds(L, T, W, H);
    if (Caption) Control->SetCaption(Caption);
    return Control;
}

// The text is right-justified, so it ends at L + W however wide the font draws it. Callers pick L
// and W to stop just short of the field: "Decimal Places:" ends at 8 + 76 = 84, and its spin edit
// starts at 88.
TLabel* AddLabel(TForm& Form, TWinControl& Parent, int L, int T, int W, const char* Caption)
{
    auto* Label = Add<TLabel>(Form, Parent, L, T, W, 13, Caption);
    Label->SetAlignment(TAlignment::taRightJustify);
    return Label;
}

// The Validation Editor's layout on the left, a data type column on the right.
void BuildSample(TForm& F)
{
    F.SetCaption("Validation Editor");
    // The client width is the sum of the two panels, 405 + 240. The test compares the captured
    // picture with 645 by 373, so a change here has to be made there too.
    F.SetClientWidth(645);
    F.SetClientHeight(373);

    auto* Right = Add<TPanel>(F, F, 405, 0, 240, 373);
    Right->SetAlign(TAlign::alRight);
    Right->SetBevelOuter(TBevelCut::bvNone);
    // The groups in this column are stacked by hand: 0 + 83, 83 + 102, 185 + 84 and 269 + 60,
    // ending at 329 of 373. A changed height moves the tops of the groups below it.
    auto* Data = Add<TRadioGroup>(F, *Right, 0, 0, 240, 83, "Data Conversion");
    for (const char* S : {"Text", "Date and Time", "Date", "Time", "Float", "Integer"})
        Data->Items().Add(S);
    Data->SetColumns(2);
    // Counted from zero, 4 is "Float", which matches the Float group below. The items must be
    // there before one is chosen.
    Data->SetItemIndex(4);
    auto* Float = Add<TGroupBox>(F, *Right, 0, 83, 240, 102, "Float");
    auto* Neg = Add<TCheckBox>(F, *Float, 8, 16, 93, 17, "Allow Negative:");
    Neg->SetAlignment(TAlignment::taLeftJustify);
    Neg->SetChecked(true);
    AddLabel(F, *Float, 8, 40, 76, "Decimal Places:");
    auto* Decimals = Add<TSpinEdit>(F, *Float, 88, 36, 65, 22);
    Decimals->SetMaxValue(100);
    Decimals->SetValue(2);
    auto* Zero = Add<TCheckBox>(F, *Float, 138, 16, 71, 17, "Allow Zero:");
    Zero->SetAlignment(TAlignment::taLeftJustify);
    AddLabel(F, *Float, 18, 60, 66, "Lower Bound:");
    Add<TEdit>(F, *Float, 88, 56, 121, 21)->SetText("0.5");
    AddLabel(F, *Float, 18, 80, 66, "Upper Bound:");
    Add<TEdit>(F, *Float, 88, 76, 121, 21);
    auto* Date = Add<TGroupBox>(F, *Right, 0, 185, 240, 84, "Date");
    AddLabel(F, *Date, 23, 20, 61, "Date Format:");
    auto* Format = Add<TComboBox>(F, *Date, 88, 16, 133, 21);
    for (const char* S : {"System Default", "yyyy/mm/dd", "dd/mm/yyyy"})
        Format->Items().Add(S);
    Format->SetText("System Default");
    AddLabel(F, *Date, 59, 44, 29, "Mask:");
    // The mask goes in as the text to show; no edit mask is set on the control itself.
    Add<TMaskEdit>(F, *Date, 92, 40, 129, 21)->SetText("!99/99/0000;1;_");
    auto* Case = Add<TRadioGroup>(F, *Right, 0, 269, 240, 60, "Case Conversion");
    for (const char* S : {"None", "UPPERCASE", "lowercase", "Nice"})
        Case->Items().Add(S);
    Case->SetColumns(2);
    Case->SetItemIndex(0);

    // Takes what the right-aligned panel leaves, 645 - 240 = 405, so the bounds given here already
    // agree with the alignment.
    auto* Left = Add<TPanel>(F, F, 0, 0, 405, 373);
    Left->SetAlign(TAlign::alClient);
    Left->SetBevelOuter(TBevelCut::bvNone);
    // The bottom group keeps its 169 pixels and the client-aligned one above gets the remaining
    // 373 - 169 = 204.
    auto* Expressions = Add<TGroupBox>(F, *Left, 0, 204, 405, 169, "Expressions");
    Expressions->SetAlign(TAlign::alBottom);
    auto* Components = Add<TGroupBox>(F, *Left, 0, 0, 405, 204, "Compulsory Components");
    Components->SetAlign(TAlign::alClient);
    auto* List = Add<TListBox>(F, *Components, 2, 15, 144, 187);
    List->SetAlign(TAlign::alClient);
    // Sorting changes what the index chosen below means. The sorted order is chkAgree, cmbCountry,
    // edtAge, edtName, so index 2 is edtAge, the name the Details group shows. In the order of
    // adding it would be chkAgree.
    List->SetSorted(true);
    for (const char* S :
         {"edtName : TEdit", "edtAge : TEdit", "chkAgree : TCheckBox", "cmbCountry : TComboBox"})
        List->Items().Add(S);
    List->SetItemIndex(2);
    auto* Details = Add<TGroupBox>(F, *Components, 149, 15, 254, 187, "Details");
    Details->SetAlign(TAlign::alRight);
    // Both this and Details align to the right. The splitter's left edge of 146 against 149 puts
    // it on the inner side, filling the 3 pixels between the list and Details.
    Add<TSplitter>(F, *Components, 146, 15, 3, 187)->SetAlign(TAlign::alRight);
    AddLabel(F, *Details, 45, 16, 30, "Name:");
    Add<TLabel>(F, *Details, 80, 16, 100, 13, "edtAge");
    AddLabel(F, *Details, 35, 36, 40, "Severity:");
    auto* Severity = Add<TComboBox>(F, *Details, 80, 32, 145, 21);
    // A drop-down list takes no free text, so its value is chosen by index, unlike the date format
    // box, which is given text.
    Severity->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* S : {"None ", "Warning", "Error"})
        Severity->Items().Add(S);
    Severity->SetItemIndex(2);
    AddLabel(F, *Details, 20, 56, 55, "Field Name:");
    Add<TEdit>(F, *Details, 80, 52, 145, 21)->SetText("Age");
    Add<TButton>(F, *Details, 90, 80, 75, 17, "Advanced");
    auto* Summary = Add<TGroupBox>(F, *Details, 2, 100, 250, 85, "Summary");
    Summary->SetAlign(TAlign::alBottom);
    auto* SummaryText = Add<TLabel>(F, *Summary, 2, 15, 246, 68,
                                    "This component expects any integer that is non-negative with a lower "
                                    "bound of 18 and an upper bound of 120.");
    SummaryText->SetAlign(TAlign::alClient);
    SummaryText->SetWordWrap(true);

    auto* Expr = Add<TRichEdit>(F, *Expressions, 2, 15, 401, 62);
    Expr->SetAlign(TAlign::alTop);
    Expr->SetText("edtName and (edtAge or not chkAgree)");
    AddLabel(F, *Expressions, 14, 84, 45, "Message:");
    Add<TEdit>(F, *Expressions, 64, 80, 338, 21)->SetText("Please tell us your name and age.");
    AddLabel(F, *Expressions, 19, 104, 40, "Severity:");
    auto* ExprSeverity = Add<TComboBox>(F, *Expressions, 64, 100, 145, 21);
    ExprSeverity->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* S : {"None ", "Warning", "Error"})
        ExprSeverity->Items().Add(S);
    ExprSeverity->SetItemIndex(1);
    Add<TBitBtn>(F, *Expressions, 8, 128, 105, 17, "Insert Component");
    Add<TBitBtn>(F, *Expressions, 135, 128, 105, 17, "Evaluate");
    // Buttons 40 wide at a step of 48 leave gaps of 8: they start at 8, 56, 104, 152 and 200. The
    // last ends at 240, level with the Evaluate button above (135 + 105).
    int X = 8;
    for (const char* S : {"and ", "or", "not", "xor", "( )"})
    {
        Add<TBitBtn>(F, *Expressions, X, 148, 40, 17, S);
        X += 48;
    }
}

TEST(SampleForm, EveryControlKindShowsAndTheFormIsCapturedAsAPng)
{
    auto Form = std::make_unique<TForm>(nullptr);
    BuildSample(*Form);
    Form->Show();
    qttest::Settle();

    // The directory and the picture in it are deleted when the test ends; only the copy asked for
    // through the environment variable stays.
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const std::string Path = (Dir.path() + "/sample.png").toStdString();
    ASSERT_TRUE(qt::GrabForm(*Form, Path));
    QImage Image(QString::fromStdString(Path));
    ASSERT_FALSE(Image.isNull());
    // Dividing by the pixel ratio gives the size in the form's own units: 1290 by 746 at a ratio
    // of 2 is again 645 by 373.
    EXPECT_EQ(Image.size() / Image.devicePixelRatio(), QSize(645, 373));
    // Not a blank rectangle: frames, text and the list's highlight make many colours.
    std::set<QRgb> Colours;
    // Every third pixel of every third row is enough: 215 by 125 samples for a picture of 645 by
    // 373.
    for (int Y = 0; Y < Image.height(); Y += 3)
        for (int X = 0; X < Image.width(); X += 3)
            Colours.insert(Image.pixel(X, Y));
    EXPECT_GT(Colours.size(), 10u);

    // An unset variable and an empty one both read as an empty array, so either means no extra
    // copy.
    if (const QByteArray Out = qgetenv("KORVANE_SAMPLE_FORM_PNG"); !Out.isEmpty())
    {
        EXPECT_TRUE(qt::GrabForm(*Form, Out.toStdString()));
    }
    // The form is destroyed here and not at the end of the scope, so that Settle still runs after
    // it is gone.
    Form.reset();
    qttest::Settle();
}

// Without Show the capture reports failure through its return value.
TEST(SampleForm, AFormThatWasNeverShownHasNothingToCapture)
{
    TForm Form(nullptr);
    EXPECT_FALSE(qt::GrabForm(Form, "/nonexistent/never.png"));
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
