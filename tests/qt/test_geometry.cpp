// Forms and controls larger than any screen: the windows are clamped to what the window system can hold
// and paint, while the model keeps the size it was given.
#include "tests/qt/QtTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <sys/resource.h>

#include <korvane/platform/controls/StdCtrls.h>
#include <korvane/platform/qt/QtPeer.h>

namespace rtl::test
{
namespace
{

struct TSizeCase
{
    const char* Name;
    int Width;
    int Height;
};

class QtGeometry : public qttest::TFormFixture, public ::testing::WithParamInterface<TSizeCase>
{
};

long PeakKilobytes()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

// A line edit filling the form and a label with a long caption are what Qt failed to paint.
TEST_P(QtGeometry, AHugeFormIsShownClampedAndKeepsItsSize)
{
    const TSizeCase& C = GetParam();
    Form->SetBounds(0, 0, C.Width, C.Height);
    auto* Edit = new TEdit(Form.get()); // owned by the form
    Edit->SetParent(Form.get());
    Edit->SetAlign(TAlign::alClient);
    Edit->SetText("typed");
    auto* Label = new TLabel(Form.get());
    Label->SetParent(Form.get());
    Label->SetBounds(C.Width / 2, 4, C.Width, 13);
    Label->SetCaption(std::string(100000, 'w'));
    const int ClientWidth = Form->ClientWidth(), ClientHeight = Form->ClientHeight();
    ShowAndActivate(*Form);
    QWidget* Window = qt::FormWindow(*Form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->repaint();
    qttest::Settle();

    for (QWidget* W : {Window, static_cast<QWidget*>(qttest::WidgetOf<QLineEdit>(*Edit)),
                       static_cast<QWidget*>(qttest::WidgetOf<QLabel>(*Label))})
    {
        ASSERT_NE(W, nullptr);
        EXPECT_LE(W->width(), qt::MaxWidgetExtent);
        EXPECT_LE(W->height(), qt::MaxWidgetExtent);
        EXPECT_LE(std::abs(W->x()), qt::MaxWidgetOffset);
    }
    EXPECT_EQ(Window->size(),
              QSize(std::min(ClientWidth, qt::MaxWidgetExtent), std::min(ClientHeight, qt::MaxWidgetExtent)));
    // What a save writes is what was given.
    EXPECT_EQ(Form->Width(), C.Width);
    EXPECT_EQ(Form->Height(), C.Height);
    EXPECT_EQ(Form->ClientWidth(), ClientWidth);
    EXPECT_EQ(Edit->Width(), ClientWidth);
    EXPECT_EQ(Label->Width(), C.Width);
    // A 32767 x 32767 window alone would be 4 GiB of backing store.
    EXPECT_LT(PeakKilobytes(), 1024L * 1024);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QtGeometry,
                         ::testing::Values(TSizeCase{"Wide", 100000, 300}, TSizeCase{"Largest", 32767, 32767},
                                           TSizeCase{"JustInside", qt::MaxWidgetExtent, 200}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QtGeometryClamp, SidesAndCornersStayInsideTheLimits)
{
    EXPECT_EQ(qt::ClampedGeometry(10, 20, 30, 40), QRect(10, 20, 30, 40));
    EXPECT_EQ(qt::ClampedGeometry(-1000000, 1000000, -5, 100000),
              QRect(-qt::MaxWidgetOffset, qt::MaxWidgetOffset, 0, qt::MaxWidgetExtent));
}

} // namespace
} // namespace rtl::test

int main(int argc, char** argv)
{
    return qttest::RunAll(argc, argv);
}
