// The chart's keys end to end: on the sample's chart screen 0501, opened from the menu
// against the double, the chart window holds the keyboard focus; Page Up and Page Down move
// its view a page and the chart control consumes them, a letter goes on to the window.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartPaint/BasicBlock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class KeysSeen : public QObject {
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

} // namespace

TEST(ChartInput, PageDownScrollsTheScreensChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    s.widget->window()->activateWindow();
    s.widget->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == s.widget; }, 5000));

    // Zoomed in (the numeric pad's +) until the view is a part of the bars.
    const int total = s.pane->GetPacketTotSize();
    for (int i = 0; i < 20 && s.pane->GetPacketViewSize() * 3 > total; ++i)
        QTest::keyClick(s.widget, Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_LT(s.pane->GetPacketViewSize() * 2, total) << "view " << s.pane->GetPacketViewSize() << " of " << total;

    KeysSeen seen;
    s.widget->installEventFilter(&seen);
    const int newest = s.pane->GetStartIndex();
    QTest::keyClick(s.widget, Qt::Key_PageUp);
    const int back = s.pane->GetStartIndex();
    EXPECT_LT(back, newest);
    QTest::keyClick(s.widget, Qt::Key_PageDown);
    EXPECT_GT(s.pane->GetStartIndex(), back);
    EXPECT_TRUE(seen.keys.isEmpty()) << "the control consumes the chart's keys";
    QTest::keyClick(s.widget, Qt::Key_A);
    EXPECT_EQ(seen.keys, QList<int>({Qt::Key_A}));
    s.widget->removeEventFilter(&seen);
}
