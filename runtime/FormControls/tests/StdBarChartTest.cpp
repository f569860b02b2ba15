#include "FormControls/StdBarChartCtrl.h"

#include "../src/ChartTip.h"
#include "FormControls/FormControlsEntry.h"
#include "StdControlFixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class BarChartTest : public StdControlFixture {
protected:
    BarChartTest()
    {
        chart.SetName(QStringLiteral("chart1"));
        // A client area of 200 x 160.
        chart.m_rcReal = CRealRect(10, 10, 210, 170);
        chart.SetScript(&script);
    }
    void Create()
    {
        ASSERT_EQ(chart.Create(parent.hwnd(), &form, 300), 1);
        chart.RebuildSurface();
    }
    // The screen point of a client point of the chart's window.
    CPoint Screen(int x, int y) const
    {
        const QPoint global = chart.GetChartWindow()->mapToGlobal(QPoint(x, y));
        return CPoint(global.x(), global.y());
    }
    void Hover(int x, int y) { chart.OnMouseMove(CPoint(x, y), Screen(x, y)); }
    // The left edge of bar i.
    int BarLeft(int i) const { return int(chart.LeftMargin()) + i * 44; }

    CStdBarChartCtrl chart;
};

TEST_F(BarChartTest, ThreeSampleBarsInRatioWithValuesLabelsAndTitle)
{
    Create();
    const QImage& surface = chart.Surface();
    ASSERT_EQ(surface.size(), QSize(200, 160));
    EXPECT_DOUBLE_EQ(chart.LeftMargin(), (200 - 3 * 44) / 2.0);
    // Chart height 158; usable height 158 - 60 = 98; the bars stand on y = 118.
    const int usable = 98;
    const int expected[] = {100 * usable / 100, 80 * usable / 100, 90 * usable / 100};
    // Each bar's middle column: its own colour dominates, shaded, from the top down to 118.
    const int dominant[] = {0, 1, 2}; // red, green, blue channel
    for (int i = 0; i < 3; ++i) {
        const int x = BarLeft(i) + 12;
        int height = 0;
        int firstRow = -1;
        for (int y = 0; y < 160; ++y) {
            const QColor c = surface.pixelColor(x, y);
            if (c.hsvSaturation() > 50) {
                ++height;
                if (firstRow < 0)
                    firstRow = y;
            }
        }
        EXPECT_EQ(height, expected[i]) << "bar " << i;
        EXPECT_EQ(firstRow + height, 118) << "bar " << i;
        const QColor middle = surface.pixelColor(x, 110);
        const int channels[] = {middle.red(), middle.green(), middle.blue()};
        for (int c = 0; c < 3; ++c) {
            if (c != dominant[i]) {
                EXPECT_GT(channels[dominant[i]], channels[c] + 100) << "bar " << i;
            }
        }
        // The gradient: the shine makes the left half lighter than the right edge.
        EXPECT_GT(surface.pixelColor(BarLeft(i) + 2, 110).lightness(), surface.pixelColor(BarLeft(i) + 21, 110).lightness());
        // Text in black above the bar (the value) and below it (the label).
        auto hasInk = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int xx = BarLeft(i); xx < BarLeft(i) + 40; ++xx)
                    if (surface.pixelColor(xx, y).lightness() < 90 && surface.pixelColor(xx, y).hsvSaturation() < 60)
                        return true;
            return false;
        };
        EXPECT_TRUE(hasInk(firstRow - 20, firstRow)) << "value above bar " << i;
        EXPECT_TRUE(hasInk(118, 138)) << "label below bar " << i;
    }
    // The title strip: the title's ink in the middle of the bottom 20 rows, background at its ends.
    bool titleInk = false;
    for (int y = 140; y < 159; ++y)
        for (int x = 60; x < 140; ++x)
            titleInk = titleInk || surface.pixelColor(x, y).lightness() < 90;
    EXPECT_TRUE(titleInk);
    EXPECT_EQ(RefFromColor(surface.pixelColor(5, 150)), RGB(240, 240, 240));
    EXPECT_EQ(RefFromColor(surface.pixelColor(0, 0)), CChartGCalc::Darken(RGB(240, 240, 240), 100)) << "the frame";
    EXPECT_EQ(RefFromColor(surface.pixelColor(BarLeft(0), 118 - expected[0])), RGB(240, 240, 240))
        << "a rounded top corner";
}

TEST_F(BarChartTest, ColourArithmeticTable)
{
    struct Case {
        COLORREF result, expected;
    };
    const Case cases[] = {
        {CChartGCalc::Darken(RGB(255, 0, 50), 100), RGB(155, 100, 50)},
        {CChartGCalc::Darken(RGB(240, 240, 240), 50), RGB(190, 190, 190)},
        {CChartGCalc::Blend(RGB(0, 100, 255), RGB(255, 255, 255), 40), RGB(153, 193, 255)},
        {CChartGCalc::Blend(RGB(10, 20, 30), RGB(0, 0, 0), 100), RGB(10, 20, 30)},
        {CChartGCalc::Blend(RGB(200, 0, 0), RGB(100, 100, 100), 0), RGB(100, 100, 100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST_F(BarChartTest, TipShowsTheBarUnderTheCursorAndHides)
{
    ShowActive();
    Create();
    CChartTip* tip = chart.GetTip();
    ASSERT_NE(tip, nullptr);
    Hover(BarLeft(1) + 5, 100);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->Text(), QStringLiteral("국어\n80.0000\n80.00%\n"));
    const QPoint first = tip->pos();
    EXPECT_EQ(first, QPoint(Screen(BarLeft(1) + 5, 100).x + 10, Screen(BarLeft(1) + 5, 100).y + 20));
    Hover(BarLeft(1) + 15, 90);
    EXPECT_EQ(tip->pos(), first) << "moving within the same bar keeps the tip where it is";

    Hover(BarLeft(0) + 3, 100);
    EXPECT_EQ(tip->Text(), QStringLiteral("영어\n100.0000\n100.00%\n"));
    Hover(BarLeft(3) + 5, 100);
    EXPECT_FALSE(tip->isVisible()) << "beyond the last bar";

    // The tip goes by itself after its delay.
    tip->m_nDelay = 50;
    Hover(BarLeft(2) + 5, 100);
    EXPECT_EQ(tip->Text(), QStringLiteral("수학\n90.0000\n90.00%\n"));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->isVisible(); }, 2000));

    // Near the screen's corner it stays fully on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    tip->ShowTip(QStringLiteral("x\n1\n2%\n"), CPoint(screen.right() - 2, screen.bottom() - 2));
    EXPECT_TRUE(screen.contains(tip->geometry())) << tip->geometry().x() << "," << tip->geometry().y();
}

TEST_F(BarChartTest, CreatedThroughTheLibraryByTypeIdWithItsScriptClass)
{
    ITypeImpl* made = CreateFormControl(u"Standard.BarChartCtrl.1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClassNameW(), QStringLiteral("Standard.BarChart.1"));
    EXPECT_TRUE(made->GetControlType() & CTL_TYPE_BINDABLE);
    DestroyFormControl(u"Standard.BarChartCtrl.1", made);
}

} // namespace
