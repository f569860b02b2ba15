// The view size a frame restores: -100 takes the view of the last new query.
#include "ChartWndIntakeFixture.h"

namespace last_view_tests {

using intake_fixture::Bar;

class ChartFrameLastView : public ChartWndIntake {};

TEST_F(ChartFrameLastView, MinusHundredRestoresTheViewOfTheLastNewQueryAndNothingElse)
{
    Period(4, 1);
    ChartWndIntakeProbe::LastViewSize(*wnd) = 50;
    Receive({Bar(20240103, 10), Bar(20240102, 11)}, 0);
    Receive({Bar(20240105, 12), Bar(20240104, 13)}, 0);
    ASSERT_EQ(ChartWndIntakeProbe::CurrentViewSize(*wnd), 50);
    // Twenty differs from the 50 taken by the query, so the 50 read in the first pass below can
    // only come from the -100 call.
    wnd->SetLastViewSize(20);
    EXPECT_EQ(wnd->GetLastViewSizeValue(), 20);
    for (int showAll : {0, 1}) {
        SCOPED_TRACE(showAll);
        // Both flags get the same value before the restore, so a restore that also switched one of
        // them would fail in one of the two passes.
        wnd->GetBlockChain()->SetShowAllStatus(showAll);
        pane->SetFullSizeStatus(showAll);
        wnd->SetLastViewSize(-100);
        EXPECT_EQ(wnd->GetLastViewSizeValue(), 50);
        EXPECT_EQ(wnd->IsDataShowAll(), showAll);
        EXPECT_EQ(pane->IsFullSizeStatus(), showAll);
    }
}

} // namespace last_view_tests
