// The chart window's title following clicks or the mouse, the leave of the mouse once
// something follows it, and the zoom events with what they tell the request record, the
// frame and the host.
#include "ChartCommandFixture.h"

#include "ChartScrollBar.h"
#include "ChartTitleBar.h"

#include "ChartDialogs/DataTraceDlg.h"
#include "ChartPaint/BlockChain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSlider>

namespace {

class ChartWndWithBars : public ChartCommandFixture {
protected:
    void SetUp() override
    {
        ChartCommandFixture::SetUp();
        wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("AB"), QStringLiteral("1"), QStringLiteral("0"));
        for (int i = 0; i < 50; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250102 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            wnd->AddPacket(ENPacketMemoryType(0), bar);
        }
        wnd->GetBlockChain()->InitPacketSize(-1, 1);
        wnd->RedrawChart();
        host.messages.clear();
    }
    CPoint Middle() const
    {
        const CRect region = pane->GetBasicBlockRegion();
        return CPoint((region.left + region.right) / 2, (region.top + region.bottom) / 2);
    }
    // The host's last code 12: view count and total.
    QPair<int, int> LastViewNotice() const
    {
        for (qsizetype i = host.messages.size() - 1; i >= 0; --i) {
            const auto& m = host.messages[i];
            if (m.message == WM_CHART_HOST_NOTIFY && LOWORD(DWORD(m.wParam)) == 12)
                return {int(LOWORD(DWORD(m.lParam))), int(HIWORD(DWORD(m.lParam)))};
        }
        return {-1, -1};
    }
};

using ChartMouseTitle = ChartWndWithBars;
using ChartMouseLeave = ChartWndWithBars;
using ChartWndZoom = ChartWndWithBars;

} // namespace

TEST_F(ChartMouseTitle, TheTitleFollowsClicksOrTheMouseByTheTitleMode)
{
    CChartTitleBar* title = frame->GetTitleBar();
    ASSERT_NE(title, nullptr);
    const CPoint point = Middle();
    const QString price = pane->GetMousePosPrcDatas(point, 0);
    ASSERT_FALSE(price.isEmpty());
    struct Case {
        int mode;
        bool press;
        bool follows;
    };
    for (const Case c : {Case{3, true, true}, Case{3, false, false}, Case{4, false, true}, Case{4, true, false},
                         Case{2, true, false}, Case{2, false, false}}) {
        SCOPED_TRACE(c.mode * 10 + c.press);
        title->SetPriceInfos(QString());
        pane->SetTitleChgType(c.mode);
        if (c.press) {
            wnd->OnLButtonDown(0, point);
            wnd->OnLButtonUp(0, point);
        } else {
            wnd->OnMouseMove(0, point);
        }
        EXPECT_EQ(title->GetPriceInfos(), c.follows ? price : QString());
    }
}

TEST_F(ChartMouseLeave, LeavingHidesWhatFollowsTheMouseOnlyOnceSomethingDid)
{
    const CPoint point = Middle();
    // Nothing follows the mouse: no leave is wanted.
    wnd->OnMouseMove(0, point);
    EXPECT_EQ(wnd->IsMouseTracking(), 0);
    frame->SetQuoteWndSwitch(1);
    frame->ChangeShowQuoteWnd(1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(wnd, &leave);
    EXPECT_EQ(frame->IsShowQuoteWnd(), 1) << "a leave nobody asked for changes nothing";

    // The trace window follows the mouse: the leave hides it and the quote window.
    wnd->ChangeShowDataTraceDlg(1, 10, 10, 0);
    wnd->OnMouseMove(0, point);
    EXPECT_EQ(wnd->IsMouseTracking(), 1);
    ASSERT_NE(wnd->GetDataTraceDlg(), nullptr);
    wnd->GetDataTraceDlg()->show();
    QCoreApplication::sendEvent(wnd, &leave);
    EXPECT_EQ(wnd->IsMouseTracking(), 0);
    EXPECT_FALSE(wnd->GetDataTraceDlg()->isVisible());
    EXPECT_EQ(frame->IsShowQuoteWnd(), 0);
    EXPECT_EQ(wnd->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChartWndZoom, ZoomEventsSetThePeriodsViewCountsTheSliderAndTellTheHost)
{
    const int period = wnd->GetCommRequest(0, 0, 0).nPeriodType;
    ASSERT_TRUE(IsValidPeriodType(period));
    CChartScrollBar* bar = frame->GetScrollBar();
    ASSERT_NE(bar, nullptr);

    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 2, 20);
    EXPECT_EQ(pane->GetPacketViewSize(), 20);
    tagCommRequest request = wnd->GetCommRequest(0, 0, 0);
    EXPECT_EQ(request.nView[period], 20);
    EXPECT_EQ(request.nViewUser[period], 20);
    EXPECT_EQ(LastViewNotice(), qMakePair(20, 50));

    // The whole data in view: the period remembers all of it and no user count.
    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 0, 1);
    request = wnd->GetCommRequest(0, 0, 0);
    EXPECT_EQ(request.nView[period], 50);
    EXPECT_EQ(request.nViewUser[period], -1);
    EXPECT_EQ(LastViewNotice().second, 50);

    // Event 4 re-checks: all 50 in view is the show-all state of pane, area and slider.
    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 2, 50);
    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 4, 0);
    EXPECT_EQ(pane->IsFullSizeStatus(), 1);
    EXPECT_EQ(wnd->GetBlockChain()->IsShowAllStatus(), 1);
    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 2, 10);
    SendMessage(WindowFromObject(wnd), WM_CHART_ZOOM, 4, 0);
    EXPECT_EQ(pane->IsFullSizeStatus(), 0);
    EXPECT_EQ(bar->GetSlider()->value(), 10);
    EXPECT_EQ(LastViewNotice(), qMakePair(10, 50));
}
