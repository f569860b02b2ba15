// The fast redraw of the last values: the price title's text in its short and long forms and
// the label window it is shown in.
#include "BlockPaintFixture.h"

#include "FixedMetricsFont.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

namespace {

class FastRedraw : public ::testing::Test {
protected:
    FastRedraw()
    {
        f.Bars({20261201, 20261202, 20261203, 20261204, 20261205, 20261206, 20261207, 20261208, 20261209, 20261210},
               {100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
        f.pane.SetBlockFontName(FixedMetricsFontFamily());
        f.pane.SetPacketPeriodType(4);
        f.pane.SetBaseCodeName(QStringLiteral("Samsung"));
        f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
        price = f.Block(0).GetPriceObject();
        price->SetObjFloatPoint(0);
    }
    QString Text(bool* shown = nullptr)
    {
        QString text;
        const bool result = f.Block(0).FastPriceTitleText(*price, text);
        if (shown)
            *shown = result;
        return text;
    }
    BlockOnCanvas f;
    CObjectIndex* price = nullptr;
};

TEST_F(FastRedraw, TheTitlesShortAndLongForms)
{
    // Closes 100 ... 109, dated 1 ... 10: the last bar's close 109 after 108.
    const QString change = QStringLiteral("▲1 ＋0.93%");
    struct Case {
        int titleBar, codeName, period, T;
        bool shown;
        QString text;
    };
    const QString values = QStringLiteral(") 시:109 고:109 저:109 ");
    const Case cases[] = {
        {1, 0, 0, 3, false, {}}, // the title bar shows the price: nothing to refresh
        {1, 0, 0, 0, true, QStringLiteral("2026/12/10 종:109(") + change + values},
        {1, 1, 0, 3, true, QStringLiteral("Samsung2026/12/10 종:109(") + change + values},
        {0, 1, 0, 0, true, QStringLiteral("Samsung ")},
        {0, 1, 1, 2, true, QStringLiteral("Samsung(1일)2026/12/10 종:109(") + change + values},
        {1, 0, 1, 2, true, QStringLiteral("1일2026/12/10 종:109(") + change + values},
    };
    for (const Case& c : cases) {
        f.pane.SetShowTitleBar(c.titleBar);
        f.pane.SetShowTitleCodeName(c.codeName);
        f.pane.SetShowTitlePeriod(c.period);
        f.pane.SetTitleDspType(c.T);
        bool shown = false;
        const QString text = Text(&shown);
        EXPECT_EQ(shown, c.shown) << c.titleBar << c.codeName << c.period << c.T;
        if (c.shown) {
            EXPECT_EQ(text, c.text) << c.titleBar << c.codeName << c.period << c.T;
        }
    }
    // No usable previous close, and a line style.
    f.pane.SetShowTitleBar(1);
    f.pane.SetShowTitleCodeName(0);
    f.pane.SetShowTitlePeriod(0);
    f.pane.SetTitleDspType(0);
    f.pane.SetYLastRatioType(0);
    f.pane.SetPrevClose(0.0);
    f.Block(0).m_bLineMode = 1;
    f.Bars({20261201}, {50});
    EXPECT_EQ(Text(), QStringLiteral("2026/12/01 종:50(0.0 0.00%) "));
}

TEST_F(FastRedraw, TheLabelLiesOverTheLastTitleAndStaysInThePane)
{
    f.pane.SetShowTitleBar(0);
    f.pane.SetShowTitleCodeName(1);
    f.pane.SetTitleDspType(3);
    QPainter* window = &f.canvas.painter;
    f.pane.ResizeBasicBlock(CRect(0, 0, 1200, 300), 1);
    const int right = f.pane.GetBasicBlockRegion().right;
    ASSERT_GT(right, 1000);
    // At least as wide as the title the last full pass drew.
    f.Block(0).m_rcPriceTitle = CRect(60, 24, right - 10, 36);
    f.Block(0).DrawGraphBlockFast(window);
    EXPECT_EQ(f.Block(0).m_MouseWnd.GetLabelRect().Width(), right - 70);
    EXPECT_EQ(f.Block(0).m_MouseWnd.GetLabelRect().left, 60);
    // Never past the pane's right edge.
    f.Block(0).m_rcPriceTitle = CRect(right - 40, 24, right - 30, 36);
    f.Block(0).DrawGraphBlockFast(window);
    EXPECT_EQ(f.Block(0).m_MouseWnd.GetLabelRect().right, right);

    // Without its title name the price refreshes no label.
    f.Block(0).m_rcPriceTitle = CRect(60, 24, right - 10, 36);
    price->SetShowTitleName(0);
    f.Block(0).DrawGraphBlockFast(window);
    EXPECT_EQ(f.Block(0).m_MouseWnd.GetLabelRect().right, right);
}

} // namespace
