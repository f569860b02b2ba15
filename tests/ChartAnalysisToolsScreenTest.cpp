// The drawing tools of the chart tool bar on the sample's chart screen (0501) and on the
// special-chart screen's Renko (0502), as a trader draws them: the tool's button arms it,
// presses and releases of the real mouse on the chart window place its points, and the
// chart's own pass draws it over the double's bars (or bricks) with what the pane works out
// for it.
#include "ChartScreenSupport.h"
#include "SpecialChartRenkoSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/AnalysisManagerDlg.h"
#include "ChartDialogs/AnalysisManagerIds.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartHost/ToolBarBase.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneToolLink.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QTest>

namespace {

// The tool's button, paged into view with the strip's arrows as a user pages to it.
QPushButton* PagedToolButton(CToolBarBase* strip, int kind)
{
    QPushButton* button = strip->GetButton(1100 + kind);
    if (!button)
        return nullptr;
    for (int page = 0; page < 20 && !button->isVisible(); ++page) {
        QPushButton* next = strip->GetNextArrow();
        if (!next || !next->isVisible())
            break;
        QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(5, 5));
    }
    for (int page = 0; page < 20 && !button->isVisible(); ++page) {
        QPushButton* previous = strip->GetPrevArrow();
        if (!previous || !previous->isVisible())
            break;
        QTest::mouseClick(previous, Qt::LeftButton, {}, QPoint(5, 5));
    }
    return button->isVisible() ? button : nullptr;
}

// The tools of the measuring, projection, swing, statistics, shape, wave, information and
// mark families.
const int kBarTools[] = {
    ANAL_TOOL_DOUBLE_TREND,  ANAL_TOOL_HORZ_BAND,      ANAL_TOOL_VERT_BAND,          ANAL_TOOL_DOUBLE_BAND,
    ANAL_TOOL_PRICE_RANGE,   ANAL_TOOL_PRICE_DIFF,     ANAL_TOOL_PRICE_CHANGE,       ANAL_TOOL_SHAPE_RECT,
    ANAL_TOOL_SHAPE_ELLIPSE, ANAL_TOOL_SHAPE_CIRCLE,   ANAL_TOOL_SHAPE_TRIANGLE,     ANAL_TOOL_ELLIOTT_TWO,
    ANAL_TOOL_ELLIOTT_THREE, ANAL_TOOL_REGRESSION_LINE, ANAL_TOOL_REGRESSION_CHANNEL, ANAL_TOOL_STD_DEVIATION,
    ANAL_TOOL_STD_ERROR,     ANAL_TOOL_TARGET_RETURN,  ANAL_TOOL_STOP_LOSS,          ANAL_TOOL_POSITION_INFO,
    ANAL_TOOL_REGION_INFO,   ANAL_TOOL_SIGNAL,         ANAL_TOOL_AUTO_TREND,         ANAL_TOOL_TURN_LINE,
    ANAL_TOOL_TURN_FAN,      ANAL_TOOL_SILVER_RULE,    ANAL_TOOL_DOUBLING_RULE,      ANAL_TOOL_TARGET_ENV,
    ANAL_TOOL_TARGET_NT,     ANAL_TOOL_ARROW_UP,       ANAL_TOOL_ARROW_DOWN,         ANAL_TOOL_ARROW_LEFT,
    ANAL_TOOL_ARROW_RIGHT,   ANAL_TOOL_SYMBOL,
};

// The chart window a screen shows, its pane and the tool list of the pane's first block.
struct ToolScreen {
    QWidget* control = nullptr;
    QWidget* widget = nullptr;
    CBasicBlock* pane = nullptr;
    QList<CANALDraw*>* tools = nullptr;
    CRect block;
    bool calendar = true; // a calendar pane, not a special chart's
};

// Each tool of the table armed with its button of the screen's tool bar and drawn with the
// real mouse: it lands in the pane's block and the chart's pass draws it.
void DrawEachBarTool(ToolScreen& s)
{
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(s.control)) != nullptr; })) << "no tool bar";
    const CRect block = s.block;
    ASSERT_GT(block.Width(), 100);
    const auto at = [&](double x, double y) {
        return QPoint(block.left + int(block.Width() * x), block.top + int(block.Height() * y));
    };
    // A rise, a pullback and a further rise, left to right.
    const QPoint clicks[3] = {at(0.25, 0.7), at(0.45, 0.3), at(0.6, 0.5)};
    QList<CANALDraw*>& tools = *s.tools;

    for (const int kind : kBarTools) {
        const std::string name = std::to_string(kind);
        QPushButton* button = PagedToolButton(strip, kind);
        ASSERT_TRUE(button) << "no button for tool " << name;
        EXPECT_EQ(button->toolTip(), GetANALToolName(kind)) << name;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == kind; }))
            << "tool " << name << " not armed: " << s.pane->GetANALToolType();
        const int before = int(tools.size());
        switch (GetANALPointClass(kind)) {
        case ANAL_NPOINT_THREE:
            for (const QPoint& click : clicks)
                QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, click);
            break;
        case ANAL_NPOINT_ONE:
            QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, clicks[1]);
            break;
        default:
            if (kind >= ANAL_TOOL_AUTO_TREND && kind <= ANAL_TOOL_TURN_FAN) {
                // From the first bar in view to the newest.
                const int y = at(0, 0.5).y();
                const QPoint from(s.pane->CalcXCenter_EquiItem(s.pane->GetStartIndex()), y);
                const QPoint to(s.pane->CalcXCenter_EquiItem(s.pane->GetPacketTotSize() - 1), y);
                QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
                QTest::mouseMove(s.widget, to);
                QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
                break;
            }
            QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, clicks[0]);
            QTest::mouseMove(s.widget, clicks[1]);
            QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, clicks[1]);
            break;
        }
        ASSERT_TRUE(WaitUntil([&] { return int(tools.size()) == before + 1; }))
            << "tool " << name << " not drawn: " << tools.size();
        CANALDraw& drawn = *tools.last();
        EXPECT_EQ(int(drawn.m_eANALToolType), kind);
        // The chart's pass draws it: its hit geometry, its text or its marks are made anew.
        s.widget->grab();
        const CAnalysisElement& elements = *drawn.GetANALElement();
        EXPECT_TRUE(elements.GetToolElementCount() > 0 || !drawn.m_strTextString.isEmpty()
                    || !drawn.m_rcText_Sym_Rect.IsRectEmpty())
            << "tool " << name << " drew nothing";
        // The anchors stand at the centres of the bars clicked; the horizontal interval's
        // handles stand in the middle of the block (its lines span it), and the position
        // box's first point is its box's centre.
        const int anchors = GetANALPointClass(kind) == ANAL_NPOINT_THREE ? 3
                            : GetANALPointClass(kind) == ANAL_NPOINT_ONE  ? 1
                                                                          : 2;
        for (int k = 0; k < anchors && kind != ANAL_TOOL_POSITION_INFO; ++k)
            EXPECT_EQ(drawn.GetDataPoint(k).x, kind == ANAL_TOOL_HORZ_BAND
                                                   ? (block.left + block.right) / 2
                                                   : s.pane->CalcXCenter_EquiItem(drawn.GetDataXIndex(k)))
                << name << " anchor " << k;
        // Three clicks, three points, each on the bar under its click.
        for (int k = 0; k < 3 && anchors == 3; ++k)
            EXPECT_EQ(drawn.GetDataXIndex(k), s.pane->GetStartIndex() + s.pane->CalcXIdx(clicks[k].x()))
                << name << " point " << k;
        // What the pane works out for the tool before it is drawn, from the bars it shows.
        const ANALToolPane& link = *s.pane->GetToolLink();
        const int first = std::min(drawn.GetDataXIndex(0), drawn.GetDataXIndex(1));
        const int second = std::max(drawn.GetDataXIndex(0), drawn.GetDataXIndex(1));
        switch (kind) {
        case ANAL_TOOL_PRICE_RANGE: {
            double sum = 0;
            int bars = 0;
            for (int bar = first; bar <= second; ++bar)
                if (const double close = link.GetYPosValue(0, bar); close != DBL_MAX) {
                    sum += close;
                    ++bars;
                }
            ASSERT_GT(bars, 0);
            EXPECT_NEAR(drawn.GetDataYValue(2), sum / bars, 1e-6) << "the average of the closes between the points";
            break;
        }
        case ANAL_TOOL_PRICE_DIFF:
            // The legs at the two levels, the upper one at the upper point's row.
            EXPECT_EQ(drawn.GetDataPoint(2).y, std::min(drawn.GetDataPoint(0).y, drawn.GetDataPoint(1).y));
            EXPECT_EQ(drawn.GetDataPoint(3).y, std::max(drawn.GetDataPoint(0).y, drawn.GetDataPoint(1).y));
            if (s.calendar)
                EXPECT_GE(drawn.GetDataXIndex(3), 0) << "the bar the lower leg ends at";
            break;
        case ANAL_TOOL_REGRESSION_LINE:
        case ANAL_TOOL_REGRESSION_CHANNEL:
        case ANAL_TOOL_STD_DEVIATION:
        case ANAL_TOOL_STD_ERROR:
            EXPECT_NE(drawn.GetDataYValue(0), DBL_MAX) << name << ": the fit at the left end";
            EXPECT_NE(drawn.GetDataYValue(1), DBL_MAX) << name << ": the fit at the right end";
            if (kind != ANAL_TOOL_REGRESSION_LINE)
                EXPECT_TRUE(drawn.GetDataYValue(2) > 0 && drawn.GetDataYValue(2) != DBL_MAX)
                    << name << ": the channel's half-width " << drawn.GetDataYValue(2);
            break;
        case ANAL_TOOL_TARGET_RETURN:
        case ANAL_TOOL_STOP_LOSS:
            // A special chart's block keeps the clicked point's value.
            if (s.calendar)
                EXPECT_EQ(drawn.GetDataYValue(1), link.GetYPosValue(0, drawn.GetDataXIndex(0)))
                << name << ": the close at the bar clicked";
            break;
        case ANAL_TOOL_POSITION_INFO:
            // A special chart's block writes the lines of its own series.
            if (s.calendar && drawn.m_nLeftRatio == 1)
                EXPECT_TRUE(drawn.m_strTextString.startsWith(link.GetXDateString(drawn.GetDataXIndex(2))))
                    << drawn.m_strTextString.toStdString();
            break;
        case ANAL_TOOL_REGION_INFO:
            // The period between the points, with its bar count.
            if (s.calendar && drawn.m_nLeftRatio == 1)
                EXPECT_TRUE(drawn.m_strTextString.startsWith(
                    QStringLiteral("기간:%1~%2(%3)")
                        .arg(link.GetXDateString(first), link.GetXDateString(second))
                        .arg(second - first)))
                    << drawn.m_strTextString.toStdString();
            break;
        default:
            break;
        }
        if (kind >= ANAL_TOOL_AUTO_TREND && kind <= ANAL_TOOL_TURN_FAN) {
            // The chart's bars give the turns: the start at the first anchor bar, the end at
            // the last; the double's bars move less than the default 5 %, so a finer swing
            // ratio (as the tool's settings give it) finds the swings between them.
            ASSERT_GE(elements.GetTurnElementCount(), 2) << name;
            EXPECT_EQ(elements.GetTurnElement(0)->m_nPointNumber, drawn.GetDataXIndex(0)) << name;
            EXPECT_EQ(elements.GetTurnElement(0)->m_nFlag, 0) << name;
            const int last = elements.GetTurnElementCount() - 1;
            EXPECT_EQ(elements.GetTurnElement(last)->m_nX, s.pane->CalcXCenter_EquiItem(drawn.GetDataXIndex(1))) << name;
            drawn.m_dValueInterval = 0.005;
            s.widget->update();
            s.widget->grab();
            const int turns = elements.GetTurnElementCount();
            EXPECT_GT(turns, 4) << name;
            for (int i = 2; i + 1 < turns; ++i)
                EXPECT_EQ(elements.GetTurnElement(i)->m_nFlag, -elements.GetTurnElement(i - 1)->m_nFlag)
                    << name << " turn " << i << ": peaks and troughs alternate";
            // Past the two dotted guides: the auto trend line's lines through the last two
            // peaks and the last two troughs, the zig-zag of the turn line, and the turn fan's
            // zig-zag with its five rays.
            const int drawnLines = elements.GetToolElementCount() - 2;
            if (turns >= 6) {
                if (kind == ANAL_TOOL_AUTO_TREND)
                    EXPECT_EQ(drawnLines, 2);
                else
                    EXPECT_EQ(drawnLines, turns - 1 + (kind == ANAL_TOOL_TURN_FAN ? 5 : 0)) << name;
            }
            // A turn's date label is the date of its own bar, as the chart's X axis dates it.
            for (int i = 1; i + 1 < turns; ++i) {
                const CANALTurnElement& turn = *elements.GetTurnElement(i);
                EXPECT_EQ(link.GetXDateString(turn.m_nPointNumber), GetXPacketStringOfFormat(turn.m_dXValue, 18, 0, 0))
                    << name << " turn " << i;
            }
        }
        // The tool bar lets the tool go once it is drawn.
        if (s.pane->GetANALToolType() == kind)
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; })) << name;
    }
}

TEST(ChartAnalysisTools, EachToolOfTheBarIsDrawnOverTheChartsBars)
{
    SampleTerminal terminal;
    ChartScreen chart;
    OpenChartScreen(terminal, chart);
    if (HasFatalFailure())
        return;
    chart.widget->grab();
    CDrawBlock* price = chart.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ToolScreen s{chart.control->GetCtrlWindow(), chart.widget, chart.pane, &price->m_arrTool, price->m_rcBlock};
    DrawEachBarTool(s);
}

// The same tools on the special-chart screen's Renko pane, over its bricks.
TEST(ChartAnalysisTools, EachToolOfTheBarIsDrawnOverARenkosBricks)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    SpecialScreen special;
    OpenRenkoScreen(terminal, special);
    if (HasFatalFailure())
        return;
    special.pane->DrawBasicBlock(ENDataParsingType(0));
    CCalcBlock* block = special.block;
    ASSERT_TRUE(block);
    ToolScreen s{special.widget->parentWidget(), special.widget, special.pane, &block->m_arrTool, block->m_rcBlock,
                 false};
    for (QWidget* w = special.widget; w; w = w->parentWidget())
        if (ShownDrawingStrip(w)) {
            s.control = w;
            break;
        }
    DrawEachBarTool(s);
}

} // namespace

// The tool bar's manager keeps the screen's drawings as a set: its save button writes the
// set's file and lists it, and the list comes back when the manager opens again.
TEST(ChartAnalysisTools, TheManagerSavesTheScreensDrawingsAsASetAndListsIt)
{
    SampleTerminal terminal;
    ChartScreen chart;
    OpenChartScreen(terminal, chart);
    if (HasFatalFailure())
        return;
    chart.widget->grab();
    CDrawBlock* price = chart.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const CRect block = price->m_rcBlock;
    const QPoint from(block.left + block.Width() / 4, block.top + block.Height() / 3);
    const QPoint to(block.left + 3 * block.Width() / 4, block.top + 2 * block.Height() / 3);
    chart.pane->SetANALContinue(0);
    chart.pane->SetANALToolType(ANAL_TOOL_TREND_LINE);
    chart.pane->SetANALNewDraw(1);
    QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(chart.widget, to);
    QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "no trend line drawn";

    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(chart.control->GetCtrlWindow())) != nullptr; }))
        << "no tool bar";
    QPushButton* button = PagedToolButton(strip, 0);
    ASSERT_TRUE(button) << "no manager button";
    // Opens the manager with the button and runs `inside` in it; returns the rows it listed.
    const auto runManager = [&](std::function<void(CAnalysisManagerDlg&)> inside) {
        QStringList titles;
        bool opened = false;
        QTimer::singleShot(0, chart.widget, [&] {
            auto* manager = dynamic_cast<CAnalysisManagerDlg*>(QApplication::activeModalWidget());
            if (!manager)
                return;
            opened = true;
            inside(*manager);
            titles = manager->m_arrFileTitles;
            QTest::mouseClick(manager->GetDlgItem(analysis_manager::IDC_MANAGER_CLOSE), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(opened) << "the manager did not open";
        return titles;
    };
    QString folder;
    const QStringList saved = runManager([&](CAnalysisManagerDlg& manager) {
        EXPECT_TRUE(manager.m_arrFileTitles.isEmpty());
        folder = manager.SaveFolder();
        QTest::mouseClick(manager.GetDlgItem(analysis_manager::IDC_MANAGER_SAVE), Qt::LeftButton);
    });
    ASSERT_EQ(saved.size(), 1) << "the saved set is not listed";
    EXPECT_TRUE(QFileInfo(ResolvePath(folder + saved.first() + QStringLiteral(".sap"))).isFile()) << folder.toStdString();
    EXPECT_EQ(runManager([](CAnalysisManagerDlg&) {}), saved) << "the set is not listed on reopening";

    // The drawings gone, the set picked in the list and applied: its line is back, and the
    // chart, emptied for the set's item and period, asks for their bars and shows them.
    chart.pane->DeleteANALList(1, 1);
    ASSERT_EQ(price->m_arrTool.size(), 0);
    terminal.sample.TakeServerLines();
    const qsizetype before = terminal.sample.serverLines.size();
    runManager([&](CAnalysisManagerDlg& manager) {
        ASSERT_TRUE(manager.List() && manager.List()->Row(0));
        manager.List()->Row(0)->setSelected(true);
        QTest::mouseClick(manager.GetDlgItem(analysis_manager::IDC_MANAGER_APPLY), Qt::LeftButton);
        // The chart holds its input, the manager with it, until the set's bars are in.
        EXPECT_TRUE(WaitUntil([&] { return manager.isEnabled(); }, 15000)) << "the manager stays disabled";
    });
    EXPECT_TRUE(WaitUntil([&] { return chart.pane->GetDrawBlock(0) && chart.pane->GetDrawBlock(0)->m_arrTool.size() == 1; }))
        << "the set's line did not come back";
    EXPECT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.mid(before).join(QLatin1Char('\n')).contains(QStringLiteral("code=VIC"));
    })) << "the set's item was not asked for";
    const CPacketMemory* bars = chart.pane->GetPacket(ENPacketMemoryType(0));
    EXPECT_TRUE(WaitUntil([&] { return bars && bars->GetPacketSize() > 0; }, 15000)) << "the chart stays empty";
}
