// Inline validation feedback in real widgets: a failing control gets a red frame with its message as
// the tooltip, and loses both once the user changes it.
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "tests/qt/QtTestSupport.h"
#include <korvane/package/Package.h>
#include <korvane/platform/components/Streaming.h>
#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/validation/Feedback.h>

namespace
{

struct Marks : qttest::TFormFixture
{
    // Owns the whole loaded tree. Signup and K only point into it and dangle once Root is reset.
    std::unique_ptr<rtl::TComponent> Root;
    rtl::TForm* Signup = nullptr;
    korvane::TKorvane* K = nullptr;

    void SetUp() override
    {
        korvane::RegisterPackageClasses();
        rtl::TReadOptions Options;
        Options.OnUnknownMethod = [](const std::string&) { return true; };
        Options.OnUnknownRootClass = [](const std::string&) -> const rtl::TClassInfo*
        { return &rtl::TForm::StaticClass(); };
        Root = rtl::LoadFormFile(KORVANE_TEST_DATA "/../../examples/signup.dfm", Options);
        Signup = dynamic_cast<rtl::TForm*>(Root.get());
        // A fatal failure in SetUp keeps the test body from running, so tests can use Signup and K
        // without checking them.
        ASSERT_NE(Signup, nullptr);
        K = dynamic_cast<korvane::TKorvane*>(Signup->FindComponent("Korvane1"));
        ASSERT_NE(K, nullptr);
    }
    void TearDown() override
    {
        // The form goes first, then pending events are settled, so that none are left for a later
        // test.
        Root.reset();
        qttest::Settle();
    }
    // The name must be that of a component on the form; one that is not a TEdit makes the cast
    // throw std::bad_cast.
    rtl::TEdit& Edit(const char* Name) { return dynamic_cast<rtl::TEdit&>(*Signup->FindComponent(Name)); }

    // How many pixels of the form's picture inside the control's rectangle are strongly red.
    int RedPixels(const rtl::TControl& Control)
    {
        QTemporaryDir Dir;
        const std::string Path = (Dir.path() + "/marks.png").toStdString();
        EXPECT_TRUE(rtl::qt::GrabForm(*Signup, Path));
        QImage Image(QString::fromStdString(Path));
        const QWidget* W = rtl::qt::ControlWidget(Control);
        // Widget coordinates are logical while the picture may be scaled, so each position is
        // multiplied by the ratio. At a ratio of 2, a control at x = 10 reads its column 5 from
        // pixel 30. One sample is taken per logical pixel, so the count does not grow with the
        // scale.
        const QPoint TopLeft = W->mapTo(W->window(), QPoint(0, 0));
        const qreal Scale = Image.devicePixelRatio();
        int Count = 0;
        for (int Y = 0; Y < W->height(); ++Y)
            for (int X = 0; X < W->width(); ++X)
            {
                const QColor C =
                    Image.pixelColor(int((TopLeft.x() + X) * Scale), int((TopLeft.y() + Y) * Scale));
                // Pure red (255, 0, 0) counts; white and pale pink fail on green and blue.
                if (C.red() > 180 && C.green() < 60 && C.blue() < 60) ++Count;
            }
        return Count;
    }
};

TEST_F(Marks, FailingControlsAreFramedUntilTheUserChangesThem)
{
    korvane::TCollectingPresenter Boxes;
    korvane::TInlinePresenter Inline(*K, &Boxes);
    K->SetPresenter(&Inline);
    Edit("edtAge").SetText("17");
    ShowAndActivate(*Signup);
    qttest::Settle();
    // The baseline: with no red before validation, red found later comes from the mark.
    EXPECT_EQ(RedPixels(Edit("edtName")), 0);

    EXPECT_FALSE(K->Validate(korvane::TSeverity::svError));
    qttest::Settle();
    auto* Age = qttest::WidgetOf<QLineEdit>(Edit("edtAge"));
    ASSERT_NE(Age, nullptr);
    EXPECT_EQ(Age->toolTip().toStdString(), "The value 17 for Age is less than the minimum value of 18.");
    // The threshold leaves room for different frame sizes: a one-pixel frame around a 100 by 20
    // edit would have 236 pixels.
    EXPECT_GT(RedPixels(Edit("edtAge")), 50);
    if (const QByteArray Out = qgetenv("KORVANE_MARKS_PNG"); !Out.isEmpty())
    {
        EXPECT_TRUE(rtl::qt::GrabForm(*Signup, Out.toStdString()));
    }

    // Typing clears the mark: no frame, no tooltip.
    Age->setFocus();
    // Real key events reach the widget, so the change counts as the user's, unlike the SetText
    // above. Validate is not called again before the mark is checked.
    QTest::keyClicks(Age, "9");
    qttest::Settle();
    EXPECT_EQ(Edit("edtAge").Mark(), "");
    EXPECT_EQ(Age->toolTip(), QString());
    EXPECT_EQ(RedPixels(Edit("edtAge")), 0);
    // The validator outlives this test body, while both presenters are locals, so it must let go
    // of them before they are destroyed.
    K->SetPresenter(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
