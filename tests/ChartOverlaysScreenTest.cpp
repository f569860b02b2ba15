// Overlays of the sample chart screen's price chart, end to end: screen 0501's day bars of
// VIC with the function strip's several-periods tool stepping through the candles of longer
// periods (each spanning the bars of its period, painted over the chart) until it turns
// them off and the chart is as it was.
#include "ChartScreenSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/BasicBlock.h"

#include "pane/DrawBlock.h"

#include <QImage>

#include <algorithm>

namespace {

TEST(ChartOverlays, TheSeveralPeriodsToolLaysLongerCandlesOverTheDayBarsAndTakesThemAway)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ASSERT_EQ(s.pane->GetNowMultiPeriodInfo(), -1) << "the sample chart starts without them";
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    CGlobalMemDC* surface = s.pane->GetMemDC();
    ASSERT_TRUE(surface && surface->GetMemDCHBitmap());
    const QImage before = surface->GetMemDCHBitmap()->copy();
    const CRect r = price->m_rcBlock;
    const auto changed = [&](const QImage& now) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += before.pixel(x, y) != now.pixel(x, y);
        return n;
    };

    int views = 0;
    bool spanned = false;
    for (int press = 0; press < 16; ++press) {
        s.chart->ChangeFUNCToolType(154, 1, 0);
        s.pane->DrawBasicBlock(ENDataParsingType(0));
        const int view = s.pane->GetNowMultiPeriodInfo();
        if (view == -1)
            break;
        ++views;
        // Candles of a longer period: several day bars each, in order, within the data.
        ASSERT_FALSE(price->m_arrMultiCandle.isEmpty()) << "view " << view;
        // They are built from either end; sorted, no two share a bar.
        QList<tagMultiPeriodCandle> candles = price->m_arrMultiCandle;
        std::sort(candles.begin(), candles.end(),
                  [](const tagMultiPeriodCandle& a, const tagMultiPeriodCandle& b) { return a.nStart < b.nStart; });
        bool wide = false;
        int lastEnd = -1;
        for (const tagMultiPeriodCandle& candle : candles) {
            EXPECT_GT(candle.nStart, lastEnd) << "view " << view;
            EXPECT_LE(candle.nStart, candle.nEnd) << "view " << view;
            lastEnd = candle.nEnd;
            wide = wide || candle.nEnd > candle.nStart;
        }
        spanned = spanned || wide; // (a view of the current period alone may hold one bar)
        EXPECT_GT(changed(surface->GetMemDCHBitmap()->copy()), 50) << "view " << view << " painted nothing";
    }
    EXPECT_GE(views, 2) << "the tool steps through the views";
    EXPECT_TRUE(spanned) << "no candle spans the bars of its period";
    ASSERT_EQ(s.pane->GetNowMultiPeriodInfo(), -1) << "the last press turns them off";
    EXPECT_EQ(changed(surface->GetMemDCHBitmap()->copy()), 0) << "off, the chart is as it was";
}

} // namespace
