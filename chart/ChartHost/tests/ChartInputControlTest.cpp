/*
 * Sends window messages to a chart control with three recorded frames and checks how it handles
 * focus, dropped texts and tooltips. The control finds the frame from a screen point, so the
 * fixture first fixes the layout, and On then turns a frame id into such a point. Send passes a
 * message to the control's handle, and Drop adds the point and the text to it. Outcomes are read
 * from the message's return value, the calls recorded by each frame's window, and the host's
 * notices. Tests begin with the focus on index 0 and no notices.
 */
#include "ControlFixture.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/Sound.h"

#include <QCursor>

namespace {

// A chart control of 1000 x 700 pixels with three recorded frames: 100 on the left half,
// 101 top right, 102 bottom right.
class ThreeFrames : public ChartControlTest {
protected:
    void SetUp() override
    {
        chart = MakeChart();
        static_cast<QWidget*>(chart)->resize(1000, 700);
        // Without a tool bar the frames fill the control.
        chart->SetToolBarStatus(-1);
        chart->SetTaskBarStatus(-1);
        chart->InitChartCtrl(0);
        chart->AddChartFrame(0);
        chart->AddChartFrame(0);
        host.show();
        SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
        // Half of 1000 and half of 700 put frame 102 at (500, 350). A fatal failure here keeps the
        // test body from running, since with another layout the points would hit the wrong frames.
        ASSERT_EQ(Frame(102)->GetFrameRect(), CRect(500, 350, 1000, 700));
        // Adding and laying out frames may have moved the focus and told the host, so both are set
        // back last.
        chart->SetCurrentChartIndex(0);
        host.notices.clear();
    }
    // The packed screen point inside a frame, as the frames send it.
    LPARAM On(int frameId) const
    {
        const CRect r = const_cast<ThreeFrames*>(this)->Frame(frameId)->GetFrameRect();
        const QPoint p = static_cast<QWidget*>(chart)->mapToGlobal(QPoint(r.left + 20, r.top + 20));
        // x goes into the low 16 bits and y into the high ones: (520, 20) becomes 0x00140208.
        // Going through WORD keeps a negative x, as on a screen to the left, from filling the
        // upper half: -5 becomes 0xFFFB.
        return LPARAM(DWORD(WORD(short(p.x()))) | (DWORD(WORD(short(p.y()))) << 16));
    }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendMessage(chart->GetChartHandle(), message, wParam, lParam);
    }
    LRESULT Drop(int frameId, const char16_t* text)
    {
        // The text is passed as a bare pointer. It only has to live until SendMessage returns.
        return Send(WM_CHART_DATA_DROP, WPARAM(On(frameId)), LPARAM(text));
    }

    CChartCtrl* chart = nullptr;
};

} // namespace

using ChartMouseFocus = ThreeFrames;

TEST_F(ChartMouseFocus, TheReleaseFrameTakesTheFocusAndIsTheOneReported)
{
    // A release flag of 100 is reported to the host as 1 and a flag of 0 as 0. In the last case
    // frame 100 had the focus at the start, but the press moved it to 102, so the release on 100
    // is a change again and is reported.
    const struct {
        int press, release;
        WPARAM releaseFlags;
        int focused; // frame id afterwards
        int reported; // -1: no notice
        LPARAM value;
    } cases[] = {
        {101, 102, 0, 102, 102, 0},
        {101, 101, 100, 101, 101, 1},
        // Press and release on the focused frame: nothing to report.
        {100, 100, 0, 100, -1, 0},
        {102, 100, 100, 100, 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press << " -> " << c.release);
        // The cases share one control, so each must start from the first frame and without
        // notices.
        chart->SetCurrentChartIndex(0);
        host.notices.clear();
        EXPECT_EQ(Send(WM_CHART_USER_LBUTTONDOWN, 0, On(c.press)), 0);
        // The press marks the frame without telling the host.
        EXPECT_TRUE(host.Of(CHART_HOST_FRAME_FOCUS).isEmpty());
        EXPECT_EQ(Send(WM_CHART_USER_LBUTTONUP, c.releaseFlags, On(c.release)), 0);
        EXPECT_EQ(chart->GetCurrentChartID(), c.focused);
        const auto notices = host.Of(CHART_HOST_FRAME_FOCUS);
        if (c.reported < 0) {
            EXPECT_TRUE(notices.isEmpty());
        } else {
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0].frameId, c.reported);
            EXPECT_EQ(notices[0].lParam, c.value);
        }
    }
}

TEST_F(ChartMouseFocus, AMaximisedFrameKeepsTheFocusAndMovesChangeNothing)
{
    // With this flag set, press and release both answer -1 and the focus stays on index 0,
    // although the point lies on frame 101.
    chart->m_bChartFrameMax = TRUE;
    EXPECT_EQ(Send(WM_CHART_USER_LBUTTONDOWN, 0, On(101)), -1);
    EXPECT_EQ(Send(WM_CHART_USER_LBUTTONUP, 0, On(101)), -1);
    EXPECT_EQ(chart->GetCurrentChartIndex(), 0);
    EXPECT_TRUE(host.Of(CHART_HOST_FRAME_FOCUS).isEmpty());
    chart->m_bChartFrameMax = FALSE;
    // Mouse moves reported by the frames change nothing.
    EXPECT_EQ(Send(WM_CHART_USER_MOUSEMOVE, 0, On(101)), 0);
    EXPECT_EQ(chart->GetCurrentChartIndex(), 0);
}

TEST_F(ChartMouseFocus, ControlEventsAnswerOneAndTheUserDataTitleGoesToTheFocusedFrame)
{
    Frame(100)->window.request.strName = QStringLiteral("삼성전자");
    Frame(100)->window.request.nPeriodType = 2;
    // The value goes into slot 2, the slot of the period type set above. Both appear at the end of
    // the title, as 2|5.
    Frame(100)->window.request.nPrdValue[2] = 5;
    const std::u16string suffix = u" - UserData";
    EXPECT_EQ(Send(WM_CHART_CTRL_EVENT, 25, LPARAM(suffix.c_str())), 1);
    EXPECT_EQ(Frame(100)->title, QStringLiteral("삼성전자 - UserData||2|5"));
    for (WPARAM code : {WPARAM(12), WPARAM(4), WPARAM(26), WPARAM(0x10000)})
        EXPECT_EQ(Send(WM_CHART_CTRL_EVENT, code, 0), 1) << code;
    EXPECT_EQ(Frame(101)->title, QString());
}

using ChartDrop = ThreeFrames;

TEST_F(ChartDrop, ObjectsGoToTheFrameUnderThePoint)
{
    // Of the dropped names only MACD is listed here, and only its recorded call ends in 1.
    Frame(101)->window.systemLogic = {QStringLiteral("MACD")};
    // A number after @ becomes the second number of the call, so MACD@3 gives 3. Without one it is
    // -1, or 7 for the market object. An empty volume name is replaced by 거래량.
    const struct {
        const char16_t* text;
        int frameId;
        const char* call;
    } cases[] = {
        {u"[Indica]MACD@3", 101, "add 2 3 MACD 1"},
        {u"[Signal]Golden", 102, "add 9 -1 Golden 0"},
        {u"[Market]뉴스_목록", 100, "add 2 7 뉴스_목록 0"},
        {u"[Volume]@", 101, "add 1 -1 거래량 0"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        for (int id : {100, 101, 102})
            Frame(id)->window.calls.clear();
        EXPECT_EQ(Drop(c.frameId, c.text), 1);
        EXPECT_EQ(Frame(c.frameId)->window.calls.filter(QStringLiteral("add ")),
                  QStringList{QString::fromUtf8(c.call)});
        for (int id : {100, 101, 102})
            if (id != c.frameId)
                EXPECT_TRUE(Frame(id)->window.calls.filter(QStringLiteral("add ")).isEmpty()) << id;
    }
}

TEST_F(ChartDrop, AnItemIsRequestedAsAComparisonOnceAndForeignFramesAreIgnored)
{
    // The parts between the @ signs are code, name, market and nGubun, in that order.
    EXPECT_EQ(Drop(102, u"[Chart]005930@삼성전자@1@3@"), 1);
    const auto requests = host.Of(CHART_HOST_REQUEST);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].frameId, 102);
    EXPECT_EQ(requests[0].request.strCode, QStringLiteral("005930"));
    EXPECT_EQ(requests[0].request.strName, QStringLiteral("삼성전자"));
    EXPECT_EQ(requests[0].request.nMarket, 1);
    EXPECT_EQ(requests[0].request.nGubun, 3);
    EXPECT_EQ(requests[0].request.nQueryType, 2);
    EXPECT_TRUE(Frame(102)->window.calls.contains(QStringLiteral("start 005930 1 0 -1")));

    // Shown already: the standard beep, nothing is asked for.
    host.notices.clear();
    // The entry holds code and market together, so it matches the dropped item 005930 of market 1.
    Frame(101)->window.overlapCodes = {QStringLiteral("005930/1")};
    {
        CSoundRecorder sounds;
        EXPECT_EQ(Drop(101, u"[Chart]005930@삼성전자@1@3@"), -1);
        ASSERT_EQ(sounds.BeepCount(), 1);
        EXPECT_EQ(sounds.Requests()[0].beepType, 0xFFFFFFFFu);
    }
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());

    // Texts from elsewhere: no item, frames outside the list, a point outside every frame.
    WarningCapture warnings;
    EXPECT_EQ(Drop(101, u"no section"), -1);
    EXPECT_EQ(Drop(101, u"[Frame]3"), 0);
    EXPECT_EQ(Drop(101, u"[Frame]-2"), 0);
    EXPECT_EQ(Drop(101, u"[Frame]1"), 0);
    EXPECT_EQ(Send(WM_CHART_DATA_DROP, 0, LPARAM(u"")), -1);
    EXPECT_EQ(Send(WM_CHART_DATA_DROP, WPARAM(DWORD(0x7FFF7FFF)), LPARAM(u"[Volume]@")), -1);
    // Only 3 and -2 are logged, as they lie outside the three frames. Index 1 is the frame the
    // text is dropped on, so it answers 0 without a warning.
    EXPECT_EQ(warnings.texts.filter(QStringLiteral("frame drop names no frame")).size(), 2);
    EXPECT_EQ(chart->GetChartID(0), 100);
    EXPECT_EQ(chart->GetChartID(1), 101);
    EXPECT_EQ(chart->GetChartID(2), 102);
    EXPECT_TRUE(host.Of(CHART_HOST_REQUEST).isEmpty());
    // A frame named inside the list swaps.
    EXPECT_EQ(Drop(101, u"[Frame]2"), 1);
    EXPECT_EQ(chart->GetChartID(1), 102);
}

using ChartMouseTips = ThreeFrames;

TEST_F(ChartMouseTips, OneTipPerButtonAndASecondButtonFirstHidesIt)
{
    auto* widget = static_cast<QWidget*>(chart);
    QCursor::setPos(widget->mapToGlobal(QPoint(300, 300)));
    // Some platforms do not let a program move the cursor. The test stops here then, because the
    // tip checks need it over the control.
    ASSERT_TRUE(widget->rect().contains(widget->mapFromGlobal(QCursor::pos()))) << "the cursor cannot be placed";
    RecordingWindow first, second;
    // The records are passed by address with no type, so the order of the two fields matters. Both
    // must outlive the requests.
    const struct {
        HWND hWnd;
        int nCode;
    } fromFirst{first.hwnd, 0}, fromSecond{second.hwnd, 0};
    const auto ask = [&](const void* record) {
        return Send(WM_CHART_SKIN_TOOLTIP, WPARAM(u"확대"), LPARAM(record));
    };
    EXPECT_EQ(ask(&fromFirst), 1);
    EXPECT_TRUE(chart->GetTitleTip().IsShown());
    EXPECT_EQ(chart->m_strToolTipText, QStringLiteral("확대\n"));
    EXPECT_EQ(ask(&fromFirst), -1);
    EXPECT_TRUE(chart->GetTitleTip().IsShown());
    // The second button's first request only hides the first tip; its next one shows.
    EXPECT_EQ(ask(&fromSecond), -1);
    EXPECT_FALSE(chart->GetTitleTip().IsShown());
    EXPECT_EQ(ask(&fromSecond), 1);
    EXPECT_TRUE(chart->GetTitleTip().IsShown());
    // A press on a frame ends it.
    EXPECT_EQ(Send(WM_CHART_USER_LBUTTONDOWN, 0, On(100)), 0);
    EXPECT_FALSE(chart->GetTitleTip().IsShown());
    // With no owner left, the same button's next request shows the tip at once instead of being
    // refused as a repeat.
    EXPECT_EQ(chart->m_nToolTipOwnerID, 0);
    EXPECT_EQ(ask(&fromSecond), 1);
    chart->ShowToolTipWnd(0);
    EXPECT_FALSE(chart->GetTitleTip().IsShown());
    EXPECT_EQ(Send(WM_CHART_SKIN_TOOLTIP, 0, 0), -1);
}
