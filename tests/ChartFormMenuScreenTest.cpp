// A named workspace comes back through the chart control's workspace menu: on the sample's
// chart screen 0501, against the double, the one-frame chart is saved under a name as the
// workspace window saves it, a second frame is added, and picking the name in the
// "차트틀" menu the host opens brings back the one frame with its data.
#include "ChartScreenSupport.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/ChartMessages.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

TEST(ChartReopen, AWorkspaceSavedUnderANameComesBackFromTheWorkspaceMenu)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(s.chart->GetChartFrameSize(), 1);
    const HWND control = s.chart->GetChartHandle();
    ASSERT_EQ(::SendMessage(control, WM_CHART_WORKSPACE_SAVE, reinterpret_cast<WPARAM>(u"OneFrame"),
                            reinterpret_cast<LPARAM>(u"one@1@0@0")),
              1);
    s.chart->ChangeFrameSize(0, 0, 0);
    ASSERT_EQ(s.chart->GetChartFrameSize(), 2);

    // The host opens the workspace menu; the user picks the saved name.
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        QAction* pick = nullptr;
        for (QAction* action : popup->actions()) {
            offered << action->text();
            if (action->text() == QStringLiteral("OneFrame"))
                pick = action;
        }
        if (pick)
            popup->setActiveAction(pick);
        QTest::keyClick(popup, pick ? Qt::Key_Return : Qt::Key_Escape);
    });
    s.chart->ShowFormMenu(1, CPoint(20, 20));
    ASSERT_TRUE(offered.contains(QStringLiteral("등록및삭제"))) << offered.join(u',').toStdString();
    ASSERT_TRUE(offered.contains(QStringLiteral("OneFrame"))) << offered.join(u',').toStdString();
    EXPECT_EQ(s.chart->GetChartFrameSize(), 1);
    const int frameId = s.chart->GetChartID(0);
    EXPECT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << "the loaded workspace's frame got no data";
}

} // namespace
