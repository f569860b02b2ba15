// Drawings on the chart of screen 0501 with the mouse: dragged out of the chart they are
// deleted, the last one with the item's trend-line file of the period (one of several leaves
// the file for the rest); a right click ends a continuous drawing without a menu.
#include "ChartScreenSupport.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "pane/DrawBlock.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

TEST(ChartDrawingMouse, TheLastDrawingDraggedOutRemovesTheItemsTrendLineFile)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
    const CRect area = price->m_rcBlock;
    const int left = area.left + area.Width() / 4, right = area.left + 3 * area.Width() / 4;
    const int heights[] = {area.top + area.Height() / 3, area.top + 2 * area.Height() / 3};
    const int before = int(price->m_arrTool.size());
    ASSERT_EQ(before, 0) << "the sample's chart starts without drawings";
    for (const int y : heights) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        s.pane->SetANALContinue(0);
        s.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
        s.pane->SetANALNewDraw(1);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(left, y));
        QTest::mouseMove(s.widget, QPoint(right, y));
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(right, y));
    }
    ASSERT_EQ(int(price->m_arrTool.size()), before + 2) << "two lines drawn";

    // The item's trend-line file of the period in the screen's folder: market, code, name,
    // period and unit count of VIC's day bars.
    const QString file = ResolvePath(s.chart->GetLinkPath_Local_Save()) + QStringLiteral("1001_VIC_Vingroup_일_1.sap");
    QDir().mkpath(QFileInfo(file).path());
    {
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    }
    const auto dragOut = [&](int y) {
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint on((left + right) / 2, y);
        const QPoint out(-20, y);
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, on);
        QTest::mouseMove(s.widget, QPoint(on.x() - 40, y));
        QTest::mouseMove(s.widget, out);
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, out);
    };
    dragOut(heights[0]);
    ASSERT_EQ(int(price->m_arrTool.size()), before + 1) << "the line dragged out is deleted";
    EXPECT_TRUE(QFile::exists(file)) << "one line is left: its file stays";
    dragOut(heights[1]);
    ASSERT_EQ(int(price->m_arrTool.size()), before);
    EXPECT_FALSE(QFile::exists(file)) << "the last line took its file: " << file.toStdString();
}

TEST(ChartDrawingMouse, ARightClickEndsAContinuousDrawingWithoutAMenu)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ASSERT_TRUE(WaitUntil([&] { return s.widget->isEnabled(); }, 15000));
    const CRect area = price->m_rcBlock;
    const QPoint from(area.left + area.Width() / 4, area.top + area.Height() / 2);
    const QPoint to(area.left + area.Width() / 2, area.top + area.Height() / 3);
    // The tool bar's trend line, kept for drawing after drawing.
    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_TREND_LINE), 1, 0);
    ASSERT_EQ(s.pane->GetANALToolType(), ANAL_TOOL_TREND_LINE);
    ASSERT_EQ(s.pane->IsANALContinue(), 1);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "one line drawn";
    ASSERT_EQ(s.pane->GetANALToolType(), ANAL_TOOL_TREND_LINE) << "the tool stays for the next line";

    // A menu shown by mistake is closed, so that the click returns.
    bool menuShown = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    closer.start();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(s.widget, Qt::RightButton, Qt::NoModifier, QPoint(area.left + area.Width() / 2, area.top + 20));
    closer.stop();
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(s.pane->GetANALToolType(), -1) << "the drawing did not end";
    EXPECT_EQ(price->m_arrTool.size(), 1) << "the line drawn stays";
}
