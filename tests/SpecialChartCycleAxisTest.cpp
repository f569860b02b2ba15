// Screen 0502's cycle chart, opened from the menu and picked on the task bar's "분석차트"
// list, with both value axes: the left axis labels the range of the object it shows (with no
// object selected, the last one, the year before), the range the block keeps for it.
#include "SpecialChartAsSeenSupport.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartTypes.h"
#include "platform/Window.h"

#include <cfloat>

namespace {

using namespace special_as_seen;

TEST(SpecialChartCycleAxis, BothAxesShownTheLeftOneLabelsTheRangeOfTheYearItShows)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    ASSERT_TRUE(SetMarketClock(terminal, QStringLiteral("20261215-100000")));
    SpecialScreen s;
    OpenSpecialScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ClickTaskBarKind(SpecialControlOf(s), 17);
    if (HasFatalFailure())
        return;
    const CPacketMemory& year = *s.pane->GetPacket(7);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetObjPriceType() == 17 && year.GetLastAvailIndex(PDT_CLOSE) > 100; }, 10000));
    CCalcBlock* block = s.pane->GetCalcBlock(0);
    ASSERT_TRUE(block && block->m_pLeftYLayer);
    // Both value axes, set on the chart's record and applied as the configuration frame's
    // OK does.
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    record->m_frame.m_yAxisPresence = 0;
    SendMessage(WindowFromObject(s.widget), WM_CHART_PROPERTY_CHANGE, 1, 0);
    ASSERT_EQ(block->m_nYLayerMode, 0);
    s.window->RedrawChart();

    const CYLayer& axis = *block->m_pLeftYLayer;
    ASSERT_GE(axis.m_drawnLabels.size(), 3) << "the left axis is labelled";
    ASSERT_EQ(axis.m_drawnLabels.size(), axis.m_nLabelCount);

    // With no object selected the axis shows the last one: the year before, on its own
    // range (the block keeps it for reading values back).
    const CObjectIndex* shown = block->m_arrObject.last();
    const double max = block->m_dLeftViewMax, min = block->m_dLeftViewMin;
    ASSERT_NE(max, CHART_UNSET_MAXIMUM) << "the shown year has a range";
    ASSERT_NE(min, DBL_MAX);
    if (shown->GetObjYScaleType() == 0) {
        EXPECT_EQ(max, block->m_dPrcMax);
        EXPECT_EQ(min, block->m_dPrcMin);
    } else {
        EXPECT_EQ(max, shown->GetObjMaxValue());
        EXPECT_EQ(min, shown->GetObjMinValue());
    }
    const double span = max - min;
    for (int i = 0; i < axis.m_nLabelCount; ++i) {
        const double value = axis.m_dLabelValues[i];
        EXPECT_GE(value, min - span) << "label " << i;
        EXPECT_LE(value, max + span) << "label " << i;
    }
}

} // namespace
