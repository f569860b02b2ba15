// A compact chart's settings frame end to end: on the sample's compact chart screen 0503,
// opened from the menu against the double, the chart window's "환경설정" with nothing selected
// opens the mini chart settings frame over the chart's settings record; the user turns the
// permanent cross-hair on or off on its first page and confirms, and the chart window, told
// by the frame, draws with it.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigMiniChartFrame.h"
#include "ChartDialogs/ConfigMiniChartFuntion.h"
#include "ChartDialogs/MiniConfigIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/BasicBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <typeinfo>

namespace mini_chart_frame_tests {

TEST(MiniChart, TheSettingsFrameTogglesTheCrossHairOfTheScreensChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0503"), QStringLiteral("Compact Chart"));
    if (HasFatalFailure())
        return;
    CProperty_BASE* record = s.window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    const bool shownBefore = record->m_event.m_crossHairKind >= 0;
    const int wanted = shownBefore ? -1 : 2;

    // Whatever opens modally is taken once: the settings frame is driven, another is closed.
    QString other;
    bool driven = false;
    bool wasChecked = !shownBefore;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll.stop();
        auto* frame = dynamic_cast<CConfigMiniChartFrame*>(modal);
        CConfigMiniChartFuntion* page = frame ? frame->GeneralPage() : nullptr;
        auto* crossHair = page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(mini_ids::IDC_MINI_CROSS_HAIR)) : nullptr;
        auto* ok = frame ? qobject_cast<QAbstractButton*>(frame->GetDlgItem(mini_ids::IDC_MINI_OK)) : nullptr;
        if (!crossHair || !ok) {
            other = QString::fromLatin1(typeid(*modal).name());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(-7);
            return;
        }
        driven = true;
        wasChecked = crossHair->isChecked();
        QTest::mouseClick(crossHair, Qt::LeftButton, {}, QPoint(4, crossHair->height() / 2));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll.start();
    SendMessage(s.chartWnd, WM_COMMAND, 32902, 0);
    poll.stop();

    ASSERT_TRUE(driven) << "no settings frame with its cross-hair check and OK opened: " << other.toStdString();
    EXPECT_EQ(wasChecked, shownBefore) << "the check does not show the record's cross-hair";
    EXPECT_EQ(s.window->GetChartGlobalProperty(0, 0)->m_event.m_crossHairKind, wanted);
    EXPECT_EQ(s.pane->GetMouseTraceType(), wanted) << "the chart did not take the frame's record";
}

} // namespace mini_chart_frame_tests
