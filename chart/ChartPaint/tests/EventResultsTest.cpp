// The event results the chart window reports to the pane: a rule stored back, and a fired
// rule's text that becomes the combination notice once every enabled rule has fired.
#include "PaneFixture.h"
#include "PaneHostWindows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The host of the chart control, keeping the order notice while the call lasts.
struct NoticeHost : TextRecordingWindow {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT)
            notice = *reinterpret_cast<const CBasicBlock::tagEventOrderNotice*>(lParam);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    std::optional<CBasicBlock::tagEventOrderNotice> notice;
};

struct ResultPane : PaneFixture {
    ResultPane()
    {
        SetDlgCtrlID(&manager, 0x1234);
        pane.SetParentCtrl(control.hwnd);
        pane.SetParentMger(manager.hwnd);
        pane.SetBaseCode(QStringLiteral("005930"));
    }
    // Rules with these enabled and fired flags.
    void Rules(const std::vector<std::pair<int, int>>& flags)
    {
        int type = 52;
        for (auto [enabled, fired] : flags) {
            tagEventHistoryInfo rule;
            rule.nEventKind = type++;
            rule.nOrderCheck = enabled;
            rule.nExtra = fired;
            pane.AddEventHistory(rule);
        }
    }
    NoticeHost host;
    TextRecordingWindow control{&host};
    RecordingWindow manager;
};

const QString kFired = QStringLiteral("2026/12/18-09:30:00@[VIC] 현재가 42,000값 상향돌파");

TEST(EventResults, CombinationNoticeOnceEveryEnabledRuleFired)
{
    // Rule 0 reports; the others stand as the flags say.
    struct Row {
        const char* what;
        std::vector<std::pair<int, int>> others;
        int order;
        QString text;
        int result;
        WPARAM wParam;  // 0: nothing sent to the control
        QString notice;
    };
    const Row rows[] = {
        {"two enabled, order 1: the text before the bracket", {{1, 1}}, 1, kFired, 2, 8,
         QStringLiteral("2026/12/18-09:30:00@[VIC이벤트 조합 발생")},
        {"two enabled, order 2", {{1, 1}}, 2, kFired, 2, 9, QStringLiteral("2026/12/18-09:30:00@[VIC이벤트 조합 발생")},
        {"the other enabled rule has not fired", {{1, 0}}, 1, kFired, -1, 0, {}},
        {"a disabled rule that did not fire counts for nothing", {{0, 0}}, 1, kFired, 1, 8, kFired},
        {"one enabled rule: its own text", {}, 2, kFired, 1, 9, kFired},
        {"two enabled, no bracket: the text itself", {{1, 1}}, 1, QStringLiteral("현재가 상향돌파"), 2, 8,
         QStringLiteral("현재가 상향돌파")},
        {"order 4 sends nothing", {{1, 1}}, 4, kFired, -1, 0, {}},
        {"order -1 sends nothing", {{1, 1}}, -1, kFired, -1, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ResultPane p;
        p.Rules({{1, 0}});
        p.Rules(row.others);
        p.pane.SetEventHistoryOrder(row.order);
        EXPECT_EQ(p.pane.SetEventHistoryResult(0, row.text), row.result);
        EXPECT_EQ(p.pane.GetEventHistoryData(0).nExtra, 1);
        const RecordingWindow::Message* sent = p.control.Last(CBasicBlock::WM_CHART_OBS_EVENT);
        ASSERT_EQ(sent != nullptr, row.wParam != 0);
        if (sent) {
            EXPECT_EQ(sent->wParam, row.wParam);
            EXPECT_EQ(p.control.texts.last(), row.notice);
        }
        EXPECT_FALSE(p.host.notice);
    }
}

TEST(EventResults, EmptyTextClearsTheResultFlagAndSendsNothing)
{
    for (int order : {1, 2, 3}) {
        SCOPED_TRACE(order);
        ResultPane p;
        p.Rules({{1, 1}, {1, 1}});
        p.pane.SetEventHistoryOrder(order);
        EXPECT_EQ(p.pane.SetEventHistoryResult(1, QString()), -1);
        EXPECT_EQ(p.pane.GetEventHistoryData(1).nExtra, 0);
        EXPECT_EQ(p.pane.GetEventHistoryData(0).nExtra, 1);
        EXPECT_TRUE(p.control.messages.isEmpty());
        EXPECT_TRUE(p.host.messages.isEmpty());
    }
}

TEST(EventResults, OrderThreeTellsTheHostOfTheControl)
{
    ResultPane p;
    p.Rules({{1, 0}, {1, 1}});
    p.pane.SetEventHistoryOrder(3);
    EXPECT_EQ(p.pane.SetEventHistoryResult(0, kFired), -1);
    ASSERT_EQ(p.host.Count(WM_CHART_HOST_EVENT), 1);
    EXPECT_EQ(p.host.Last(WM_CHART_HOST_EVENT)->wParam, WPARAM(0x1234) * 65536 + 17);
    ASSERT_TRUE(p.host.notice);
    EXPECT_EQ(p.host.notice->nKind, 1);
    EXPECT_TRUE(p.host.notice->strText.isEmpty());
    EXPECT_EQ(p.host.notice->strCode, QStringLiteral("005930"));
    EXPECT_EQ(p.host.notice->dValue, DBL_MAX);
    EXPECT_EQ(p.host.notice->nValue, -1);
    EXPECT_EQ(p.control.Count(CBasicBlock::WM_CHART_OBS_EVENT), 0);

    // Without the chart manager's window the host hears nothing.
    ResultPane lone;
    lone.pane.SetParentMger(0);
    lone.Rules({{1, 0}});
    lone.pane.SetEventHistoryOrder(3);
    EXPECT_EQ(lone.pane.SetEventHistoryResult(0, kFired), -1);
    EXPECT_TRUE(lone.host.messages.isEmpty());
}

TEST(EventResults, StoringARuleReplacesThatEntryOnly)
{
    ResultPane p;
    p.Rules({{1, 0}, {0, 0}});
    tagEventHistoryInfo rule = p.pane.GetEventHistoryData(1);
    rule.nExtra = 1;
    rule.strExtra = kFired;
    p.pane.SetEventHistoryData(1, rule);
    EXPECT_EQ(p.pane.GetEventHistoryData(1).strExtra, kFired);
    EXPECT_EQ(p.pane.GetEventHistoryData(1).nExtra, 1);
    EXPECT_TRUE(p.pane.GetEventHistoryData(0).strExtra.isEmpty());
    // Indexes outside the list change nothing and report nothing.
    p.pane.SetEventHistoryData(2, rule);
    p.pane.SetEventHistoryData(-1, rule);
    EXPECT_EQ(p.pane.GetEventHistorySize(), 2);
    EXPECT_EQ(p.pane.SetEventHistoryResult(5, kFired), -1);
    EXPECT_TRUE(p.control.messages.isEmpty());
}

} // namespace
