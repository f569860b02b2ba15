// The chart window's alert-line notices and timed messages, and the re-arming of the
// chart-event rules once all of them fired.

#include "ChartWndFixture.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/EventHistoryInfo.h"

#include "platform/Window.h"

#include <cmath>
#include <vector>

namespace {

class ChartAlerts : public ChartWndFixture {
protected:
    CMessageDlg* Message() const { return wnd->findChild<CMessageDlg*>(); }
    void EndMessage() const
    {
        if (CMessageDlg* message = Message())
            SendMessage(message->GetSafeHwnd(), WM_TIMER, CMessageDlg::kTimerId, 0);
    }
};

// The line's value as the drawing tools send it: x 100000, rounded, in the whole LPARAM.
LPARAM Scaled(double value)
{
    return LPARAM(std::llround(value * 100000.0));
}

TEST_F(ChartAlerts, CrossedLineShowsItsValueForOneAndAHalfSeconds)
{
    wnd->show();
    EndMessage();
    struct Row {
        WPARAM kind;
        double value;
        const char* text;
    } rows[] = {
        {0, 42100, "42,100 값 상향돌파"},
        {1, 41950, "41,950 값 하향돌파"},
        {2, 42000, "42,000 값 도달"},
        // Above 21,474.83 a 32-bit parameter would have wrapped to a negative value.
        {0, 1250000, "1,250,000 값 상향돌파"},
        {1, 98765432, "98,765,432 값 하향돌파"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_ORDER_LINE_ALERT, row.kind, Scaled(row.value)), 1);
        ASSERT_NE(Message(), nullptr);
        EXPECT_TRUE(Message()->isVisible()) << row.text;
        EXPECT_EQ(Message()->GetMessage(), QString::fromUtf8(row.text));
        EXPECT_EQ(Message()->GetDisplayTime(), 1500) << row.text;
        EndMessage();
    }
    // Another kind shows nothing.
    EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_ORDER_LINE_ALERT, 3, Scaled(100)), 1);
    EXPECT_FALSE(Message()->isVisible());
}

TEST_F(ChartAlerts, UserMessageTimes)
{
    wnd->show();
    EndMessage();
    const struct {
        WPARAM time;
        int shown;
    } rows[] = {{0, 1500}, {1, 1500}, {2, 2}, {3000, 3000}};
    const std::u16string text = u"저장되었습니다";
    for (const auto& row : rows) {
        EXPECT_EQ(SendMessage(wnd->GetSafeHwnd(), WM_CHART_USER_MESSAGE, row.time, LPARAM(text.c_str())), 1);
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(Message()->GetMessage(), QString::fromStdU16String(text));
        EXPECT_EQ(Message()->GetDisplayTime(), row.shown) << row.time;
        EndMessage();
    }
}

tagEventHistoryInfo Rule(int kind, int fired)
{
    tagEventHistoryInfo rule;
    rule.nEventKind = kind;
    rule.nExtra = fired;
    rule.strExtra = fired ? QStringLiteral("09:10@돌파") : QString();
    return rule;
}

TEST_F(ChartAlerts, AllFiredRulesAreArmedAgainTogether)
{
    struct Row {
        const char* what;
        std::vector<tagEventHistoryInfo> rules;
        int result;
        bool rearmed;
    };
    const Row rows[] = {
        {"both price rules fired", {Rule(26, 1), Rule(30, 1)}, 1, true},
        {"one did not fire: the others stay armed", {Rule(26, 1), Rule(30, 0)}, 0, false},
        {"only clock rules never re-arm", {Rule(70, 1)}, 0, false},
        // The clock's rule counts only inside its window, which is unset here.
        {"a clock rule outside its window", {Rule(26, 1), Rule(70, 0)}, 0, true},
    };
    for (const Row& row : rows) {
        pane->InitEventHistoryData();
        for (const tagEventHistoryInfo& rule : row.rules)
            pane->AddEventHistoryData(rule);
        EXPECT_EQ(wnd->CheckCompositeEvent(1), row.result) << row.what;
        for (int i = 0; i < pane->GetEventHistorySize(); ++i) {
            const tagEventHistoryInfo kept = pane->GetEventHistoryData(i);
            if (kept.nEventKind == 70)
                continue;
            EXPECT_EQ(kept.nExtra, row.rearmed ? 0 : row.rules[i].nExtra) << row.what << " rule " << i;
        }
    }
    // Without check 1 the answer is only whether all fired; nothing is re-armed.
    pane->InitEventHistoryData();
    pane->AddEventHistoryData(Rule(26, 1));
    EXPECT_EQ(wnd->CheckCompositeEvent(0), 1);
    EXPECT_EQ(pane->GetEventHistoryData(0).nExtra, 1);
}

} // namespace
