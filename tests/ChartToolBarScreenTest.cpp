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
#include "ChartToolBar.h"
#include "ScreenShell/ShellChildFrame.h"
#include "DialogAnswers.h"
#include "UserToolWizardDlg.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/CalcBlock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

CChartToolBar* ChartToolBarOf(QWidget* control)
{
    for (QWidget* child : control->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<CChartToolBar*>(child); bar && bar->isVisible())
            return bar;
    return nullptr;
}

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

// The bar's top button turns through the function strip, the user strip and back to the
// trend-line strip, and the screen keeps the choice in its "MainProperty.inf". On the
// function strip the data-tip modes exclude each other; on the user strip the wizard puts
// the trader's own tool, which arms on the chart like the built-in one.
TEST(ChartToolBar, TheStripButtonTurnsThroughTheStripsAndTheUserStripTakesTheWizardsTools)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    CChartToolBar* bar = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (bar = ChartToolBarOf(control)) != nullptr && bar->GetStripKind() == 1; }));
    const auto saved = [&] { return tool_bar::ReadStripKind(bar->m_strPathChtUser, bar->m_strChtTRNumber); };

    QTest::mouseClick(bar->GetStripButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(bar->GetStripKind(), 0);
    EXPECT_EQ(saved(), 0);
    EXPECT_EQ(bar->GetStripButton()->toolTip(), QStringLiteral("기능툴바"));
    CToolBarBase* functions = bar->GetStrip(0);
    ASSERT_TRUE(functions->isVisible() && functions->GetBtnListSize() > 0);
    EXPECT_FALSE(bar->GetStrip(1)->isVisible());
    EXPECT_EQ(bar->GetStrip(1)->GetBtnListSize(), 0) << "the strip left keeps its buttons";
    QPushButton* text = functions->GetButton(1207);
    QPushButton* detail = functions->GetButton(1208);
    ASSERT_TRUE(text && detail);
    EXPECT_EQ(detail->toolTip(), QStringLiteral("툴팁-상세조회"));
    // The button pages into view when the strip is short.
    for (QPushButton* button : {text, detail}) {
        for (int page = 0; !button->isVisible() && page < 10 && functions->GetNextArrow()->isVisible(); ++page)
            QTest::mouseClick(functions->GetNextArrow(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    ToolBarWindow* window = functions->m_pChartWnd;
    ASSERT_TRUE(window);
    EXPECT_TRUE(WaitUntil([&] { return window->GetFuncToolStatus(108) == 1; })) << "the detail tip is not on";
    EXPECT_NE(window->GetFuncToolStatus(107), 1) << "two data-tip modes at once";
    EXPECT_EQ(CToolBarBase::SkinOf(detail), 28512);
    EXPECT_EQ(CToolBarBase::SkinOf(text), 28509) << "the text tip still shows on";
    QTest::mouseClick(detail, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(WaitUntil([&] { return window->GetFuncToolStatus(108) == 0; }));
    EXPECT_EQ(CToolBarBase::SkinOf(detail), 28511);

    QTest::mouseClick(bar->GetStripButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(bar->GetStripKind(), 2);
    EXPECT_EQ(saved(), 2);
    ASSERT_TRUE(bar->GetWizardButton()->isVisible());
    EXPECT_EQ(bar->GetStrip(2)->geometry().top(), tool_bar::kUserStripTop);
    // The wizard: the straight trend line chosen, OK saves the list and the strip reloads.
    bool answered = false;
    AnswerNextDialog(QStringLiteral("사용자 툴바 편집"), [&answered](QDialog* dialog) {
        auto* wizard = dynamic_cast<CUserToolWizardDlg*>(dialog);
        if (!wizard)
            return dialog->reject();
        wizard->Button(user_tool_wizard::IDC_REMOVE_ALL)->click();
        QTreeWidget* offered = wizard->Offered();
        offered->clearSelection();
        for (QTreeWidgetItem* item : offered->findItems(QStringLiteral("직선추세선"), Qt::MatchExactly))
            item->setSelected(true);
        wizard->Button(user_tool_wizard::IDC_ADD)->click();
        answered = true;
        wizard->Button(user_tool_wizard::IDC_OK)->click();
    });
    QTest::mouseClick(bar->GetWizardButton(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(WaitUntil([&] { return answered && !QApplication::activeModalWidget(); })) << "the wizard did not open";
    CToolBarBase* user = bar->GetStrip(2);
    ASSERT_TRUE(WaitUntil([&] { return user->GetBtnListSize() == 1; })) << user->GetBtnListSize();
    QPushButton* straight = user->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(straight && straight->isVisible());
    QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE; }));
    EXPECT_TRUE(straight->isChecked());
    QTest::mouseClick(straight, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; }));

    // The screen opened again shows the user strip with the trader's tool.
    QPointer<QWidget> screen;
    for (QWidget* up = control; up && !screen; up = up->parentWidget())
        if (dynamic_cast<CShellChildFrame*>(up))
            screen = up;
    ASSERT_TRUE(screen);
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000)) << "the chart screen did not close";
    ChartScreen again;
    OpenChartScreen(terminal, again, QStringLiteral("0501"), QStringLiteral("Chart"), false);
    if (HasFatalFailure())
        return;
    control = again.control->GetCtrlWindow();
    ASSERT_TRUE(WaitUntil([&] { return (bar = ChartToolBarOf(control)) != nullptr; }));
    EXPECT_EQ(bar->GetStripKind(), 2) << "the screen forgot the strip";
    EXPECT_TRUE(bar->GetWizardButton()->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return bar->GetStrip(2)->GetBtnListSize() == 1; })) << "the user's tool is gone";
    EXPECT_TRUE(bar->GetStrip(2)->GetButton(1100 + ANAL_TOOL_TREND_LINE));

    QTest::mouseClick(bar->GetStripButton(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(bar->GetStripKind(), 1);
    EXPECT_EQ(saved(), 1);
    EXPECT_FALSE(bar->GetWizardButton()->isVisible());
    EXPECT_TRUE(WaitUntil([&] { return ShownDrawingStrip(control) != nullptr; })) << "the trend-line strip is not rebuilt";
}

// "좌우위치변경" of the bar's menu moves it to the chart's left side, and again back right.
TEST(ChartToolBar, TheMenusSideSwapMovesTheBarAcrossTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    CChartToolBar* bar = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (bar = ChartToolBarOf(control)) != nullptr; }));
    const auto barLeftOfChart = [&] {
        return bar->mapTo(control, QPoint(bar->width(), 0)).x() <= s.widget->mapTo(control, QPoint(0, 0)).x();
    };
    ASSERT_FALSE(barLeftOfChart());
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "to the left" : "back right");
        bool chosen = false;
        auto* timer = new QTimer(bar);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, &chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || menu->actions().isEmpty())
                return;
            timer->deleteLater();
            EXPECT_EQ(menu->actions().value(0)->text(), QStringLiteral("좌우위치변경"));
            chosen = true;
            menu->actions().value(0)->trigger();
            menu->close();
        });
        timer->start();
        const QPoint at(bar->width() / 2, bar->height() - 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &event);
        ASSERT_TRUE(WaitUntil([&] { return chosen; })) << "no menu on the bar";
        EXPECT_EQ(bar->m_nToolBarPos, left ? 0 : 1);
        EXPECT_TRUE(WaitUntil([&] { return barLeftOfChart() == left; }));
    }
}

} // namespace
