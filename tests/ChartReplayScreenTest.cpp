// The chart screen's "차트 복기" button: the trader opens the replay panel of the chart, plays
// the bars back, closes the panel with "종료" and opens it again.

#include "ChartScreenSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/DataRepeatIds.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/DlgCtrlId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

// The shown replay panel of the terminal, found by its caption.
QWidget* ShownReplayPanel()
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->isVisible() && w->windowTitle() == QStringLiteral("차트 데이터 복기"))
            return w;
    return nullptr;
}

QAbstractButton* PanelButton(QWidget* panel, UINT id)
{
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>())
        if (GetDlgCtrlID(button) == int(id))
            return button;
    return nullptr;
}

} // namespace

TEST(ChartReplayScreen, TheScreensButtonOpensTheReplayPanelWhichPlaysAndCloses)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    // The bars the chart's price pane holds: the whole history, or the replay's bars so far.
    const auto bars = [&] { return s.pane->GetPacketTotSize(); };
    const int history = bars();
    ASSERT_GT(history, 3);
    CCtrlBase* button = s.control->GetFormCtrl()->FindControl(QStringLiteral("replay"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    EXPECT_EQ(ShownReplayPanel(), nullptr);
    const auto press = [&] { QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12)); };

    press();
    QWidget* panel = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (panel = ShownReplayPanel()) != nullptr; })) << "the button opened no replay panel";
    QAbstractButton* play = PanelButton(panel, data_repeat::IDC_REPEAT_PLAY);
    QAbstractButton* close = PanelButton(panel, data_repeat::IDC_REPEAT_CLOSE);
    ASSERT_TRUE(play && close);
    EXPECT_TRUE(play->isEnabled());

    // "▶" at the first speed (0.1초): the chart starts again from its first bar and grows.
    QTest::mouseClick(play, Qt::LeftButton);
    int first = 0;
    ASSERT_TRUE(WaitUntil([&] { return (first = bars()) > 0 && first < history; })) << "the replay did not start";
    ASSERT_TRUE(WaitUntil([&] { return bars() > first; })) << "the replay does not grow";
    EXPECT_FALSE(play->isEnabled());

    // "종료" leaves replay mode: the replay stops and the panel goes.
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return ShownReplayPanel() == nullptr; })) << "\"종료\" left the panel shown";

    // The button opens it again, in its stopped state; a second press hides it.
    press();
    ASSERT_TRUE(WaitUntil([&] { return ShownReplayPanel() == panel; })) << "the button did not open the panel again";
    EXPECT_TRUE(play->isEnabled());
    press();
    ASSERT_TRUE(WaitUntil([&] { return ShownReplayPanel() == nullptr; })) << "a second press left the panel shown";
}
