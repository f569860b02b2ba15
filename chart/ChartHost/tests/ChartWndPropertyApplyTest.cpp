// The chart window putting its edited setting into force when a configuration dialog tells it
// (WM_CHART_PROPERTY_CHANGE): the chart area takes the record, a full chart ignores "nothing
// to redo", a data change asks for the data again.
#include "ChartDataFixture.h"
#include "RequestRecords.h"

#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

namespace property_apply_tests {

using ChartWndPropertyApply = ChartDataFixture;

TEST_F(ChartWndPropertyApply, TheEditedSettingReachesTheChartAreaAsTheKindAsks)
{
    wnd->SetCommRequest(ItemRecord(QStringLiteral("005930"), 1, PPT_DAY), 0);
    AddDailyBars(40);
    pane->InitPacketSize(40);
    // The record the dialogs edit starts as the chart area shows it.
    CProperty_BASE* record = wnd->GetChartGlobalProperty(1, 1);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record, wnd->GetChartProperty());
    record->m_event.m_crossHairKind = 2;
    ASSERT_NE(pane->GetMouseTraceType(), 2);

    // A full chart told that nothing is to be redone ignores the message.
    EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, -1), 0);
    EXPECT_NE(pane->GetMouseTraceType(), 2);

    // A display change: the chart area takes the record, and no data is asked for.
    control.events.clear();
    EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 0), 1);
    EXPECT_EQ(pane->GetMouseTraceType(), 2);
    EXPECT_TRUE(control.events.isEmpty());

    // Reading the area back into the record keeps what was applied.
    EXPECT_EQ(wnd->GetChartGlobalProperty(1, 1)->m_event.m_crossHairKind, 2);

    // A data option changed (kind 5): the window asks its control for the item's data again.
    record->m_event.m_crossHairKind = 0;
    EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_PROPERTY_CHANGE, 1, 5), 1);
    EXPECT_EQ(pane->GetMouseTraceType(), 0);
    ASSERT_FALSE(control.events.isEmpty());
    EXPECT_EQ(control.events.last().request.strCode, QStringLiteral("005930"));
}

} // namespace property_apply_tests
