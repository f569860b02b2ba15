// The chart tool bar on the sample's chart screen (0501) in the running terminal: its
// straight trend-line button arms the tool on the chart, and a press and a release of the
// real mouse on the chart window draw the line into the chart's object list; Esc on the
// chart ends the continuous drawing.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartHost/ToolBarBase.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/CalcBlock.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

TEST(ChartToolBar, TheTrendLineButtonThenTwoClicksDrawALine)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    ASSERT_TRUE(control);
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; })) << "no tool bar on the chart";
    QPushButton* straight = strip->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(straight && straight->isVisible());
    EXPECT_EQ(straight->toolTip(), QStringLiteral("직선추세선"));
    // The bar stands right of the chart window, not over it.
    const QPoint barLeft = straight->mapTo(control->window(), QPoint(0, 0));
    const QPoint chartRight = s.widget->mapTo(control->window(), QPoint(s.widget->width(), 0));
    EXPECT_GE(barLeft.x(), chartRight.x());

    QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE; }))
        << "the tool is not armed: " << s.pane->GetANALToolType();
    EXPECT_TRUE(straight->isChecked());

    // Two points in the price pane (the upper part of the chart window), after a paint.
    s.widget->grab();
    const int before = s.pane->GetANALToolCount();
    const QPoint from(s.widget->width() / 4, s.widget->height() / 4);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == before + 1; }))
        << "no line drawn: " << s.pane->GetANALToolCount() << " kind " << s.pane->GetANALToolType() << " new "
        << s.pane->IsANALNewDraw();
    const tagANALNPointInfo record = s.pane->GetANALNPointInfo(0, before);
    EXPECT_EQ(record.nKind, ANAL_TOOL_TREND_LINE);
    // The button shows what the chart holds; a second click lets the tool go.
    EXPECT_EQ(straight->isChecked(), s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE);
    if (!straight->isChecked())
        QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; }))
        << "the tool stays armed: " << s.pane->GetANALToolType();
    EXPECT_FALSE(straight->isChecked());
    EXPECT_EQ(s.pane->GetANALToolCount(), before + 1) << "the line stays";
    control->window()->grab().save(QDir::tempPath() + QStringLiteral("/chart-tool-bar-line.png"));
}

// A tool armed from the bar keeps drawing line after line; Esc on the chart ends that at
// once: the tool is let go, its button shows so, and the drawn line stays.
TEST(ChartToolBar, EscOnTheChartEndsTheContinuousDrawing)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    ASSERT_TRUE(control);
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; })) << "no tool bar on the chart";
    QPushButton* straight = strip->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(straight);
    QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE; }));
    s.widget->grab();
    const int before = s.pane->GetANALToolCount();
    const QPoint from(s.widget->width() / 4, s.widget->height() / 4);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == before + 1; })) << "no line drawn";
    ASSERT_EQ(s.pane->IsANALContinue(), 1) << "the armed tool does not draw on";
    ASSERT_EQ(s.pane->GetANALToolType(), ANAL_TOOL_TREND_LINE);

    s.widget->setFocus();
    QTest::keyClick(s.widget, Qt::Key_Escape);
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; }))
        << "the tool stays armed: " << s.pane->GetANALToolType();
    EXPECT_EQ(s.pane->IsANALContinue(), 0);
    EXPECT_FALSE(straight->isChecked());
    EXPECT_EQ(s.pane->GetANALToolCount(), before + 1) << "the line stays";
}

// The screen's own "Trend line" button arms the tool through the chart box; the tool bar
// shows the armed tool pressed, and two clicks on the chart draw the line.
TEST(ChartToolBar, TheFormsTrendLineButtonShowsOnTheToolBar)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; }));
    QPushButton* straight = strip->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(straight);
    IFormCtrl* form = s.control->GetFormCtrl();
    ASSERT_TRUE(form);
    CCtrlBase* button = form->FindControl(QStringLiteral("addTrendLine"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE; }))
        << "the form's button left no tool armed: " << s.pane->GetANALToolType();
    EXPECT_TRUE(straight->isChecked());
    s.widget->grab();
    const int before = s.pane->GetANALToolCount();
    const QPoint from(s.widget->width() / 4, s.widget->height() / 4);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == before + 1; }));
}

} // namespace
