// The analysis tools of the chart tool bar's drawing strip on the sample's chart screen
// (0501), each drawn as a trader draws it: its button, then its clicks with the real mouse on
// the chart window. Each drawing lands in the chart's tool list with its kind, shows on the
// chart, and a press on its first point takes it up again with its handles shown; a drawing's
// menu copies it; a new drawing takes the user's saved defaults of its kind; lines set to tell
// of a crossing tell it once when the double's trades cross them.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"
#include "OrderChartSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartHost/ChartFrame.h"
#include "ChartHost/ToolBarBase.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/AnalysisElement.h"
#include "ChartPaint/BasicBlock.h"
#include "pane/DrawBlock.h"
#include "platform/Profile.h"

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <cfloat>

namespace {

// How many pixels of the chart window differ between two pictures of it.
int PixelsTheToolChanged(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

enum class ToolGesture {
    Drag,        // press, move, release: the one- and two-point kinds
    ThreeClicks, // three presses: the three-point kinds
    Stroke,      // a press, a path of moves and a release: the pencil
    Polyline,    // a click per point: the connected lines
};

struct ToolKindRow {
    int kind;
    ToolGesture gesture;
};

TEST(ChartToolFamilies, EachToolOfTheStripDrawsOnTheChartAndIsTakenUpAtItsFirstPoint)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; })) << "no drawing strip";
    QPushButton* deleteAll = strip->GetButton(1100 + ANAL_TOOL_DELETE_ALL);
    ASSERT_TRUE(deleteAll);

    const ToolKindRow rows[] = {
        {ANAL_TOOL_TREND_LINE, ToolGesture::Drag},
        {ANAL_TOOL_HORZ_LINE, ToolGesture::Drag},
        {ANAL_TOOL_VERT_LINE, ToolGesture::Drag},
        {ANAL_TOOL_CROSS_LINE, ToolGesture::Drag},
        {ANAL_TOOL_EXT_CROSS_LINE, ToolGesture::Drag},
        {ANAL_TOOL_LEVEL_LINE, ToolGesture::Drag},
        {ANAL_TOOL_FREE_LINE, ToolGesture::Stroke},
        {ANAL_TOOL_DIAGONAL_LINE, ToolGesture::Drag},
        {ANAL_TOOL_ANGLE_LINE, ToolGesture::Drag},
        {ANAL_TOOL_POINTS_INFO, ToolGesture::Polyline},
        {ANAL_TOOL_FIBO_ARC, ToolGesture::Drag},
        {ANAL_TOOL_FIBO_FAN, ToolGesture::Drag},
        {ANAL_TOOL_FIBO_HRETRACE, ToolGesture::Drag},
        {ANAL_TOOL_FIBO_VRETRACE, ToolGesture::Drag},
        {ANAL_TOOL_QUARTER_LINES, ToolGesture::Drag},
        {ANAL_TOOL_THIRD_LINES, ToolGesture::Drag},
        {ANAL_TOOL_GANN_RETRACE, ToolGesture::Drag},
        {ANAL_TOOL_SPEED_ARC, ToolGesture::Drag},
        {ANAL_TOOL_SPEED_FAN, ToolGesture::Drag},
        {ANAL_TOOL_FIBO_TARGET, ToolGesture::ThreeClicks},
        {ANAL_TOOL_FIBO_TIME_ZONE, ToolGesture::Drag},
        {ANAL_TOOL_ILMOK_TIME_ZONE, ToolGesture::Drag},
        {ANAL_TOOL_GANN_LINE, ToolGesture::Drag},
        {ANAL_TOOL_GANN_GRID, ToolGesture::Drag},
        {ANAL_TOOL_GANN_FAN, ToolGesture::Drag},
        {ANAL_TOOL_ANDREW_PITCHFORK, ToolGesture::ThreeClicks},
        {ANAL_TOOL_TIME_CYCLE, ToolGesture::Drag},
        {ANAL_TOOL_CANDLE_LINE, ToolGesture::Drag},
        {ANAL_TOOL_CANDLE_DRAW, ToolGesture::Drag},
    };
    const int w = s.widget->width(), h = s.widget->height();
    // Points in the price pane, the second right of and above the first.
    const QPoint points[] = {{w / 4, h / 3}, {w / 2, h / 5}, {w * 5 / 8, h / 4}};
    for (const ToolKindRow& row : rows) {
        SCOPED_TRACE(GetANALToolName(row.kind).toStdString() + " " + std::to_string(row.kind));
        QPushButton* button = strip->GetButton(1100 + row.kind);
        // A button the strip pages past is clicked as its arrow would show it.
        ASSERT_TRUE(button);
        const QImage before = s.widget->grab().toImage();
        button->click();
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == row.kind; })) << "not armed";
        switch (row.gesture) {
        case ToolGesture::Drag:
            QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, points[0]);
            QTest::mouseMove(s.widget, points[1]);
            QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, points[1]);
            break;
        case ToolGesture::ThreeClicks:
        case ToolGesture::Polyline:
            for (const QPoint& p : points)
                QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, p);
            break;
        case ToolGesture::Stroke:
            QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, points[0]);
            for (int k = 1; k <= 8; ++k)
                QTest::mouseMove(s.widget, points[0] + (points[1] - points[0]) * k / 8 + QPoint(0, (k % 2) * 6));
            QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, points[1]);
            break;
        }
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == 1; }))
            << "not drawn: " << s.pane->GetANALToolCount() << " armed " << s.pane->GetANALToolType();
        EXPECT_EQ(s.pane->GetANALToolType(0, 0), row.kind);
        CDrawBlock* price = s.pane->GetDrawBlock(0);
        ASSERT_TRUE(price && price->m_arrTool.size() == 1) << "not in the price block";
        const CANALDraw* tool = price->m_arrTool.at(0);
        // Where the pane put the first point (at its bar's centre; a one-point kind's point
        // follows the drag to the release).
        QPoint first(tool->GetDataPoint_X(0), tool->GetDataPoint_Y(0));
        // Connected lines keep their points as turn points (the anchors follow the last one).
        if (row.kind == ANAL_TOOL_POINTS_INFO) {
            const CANALTurnElement* turn = tool->GetANALElement()->GetTurnElement(0);
            ASSERT_TRUE(turn);
            first = QPoint(turn->m_nX, turn->m_nY);
            EXPECT_GE(tool->GetANALElement()->GetTurnElementCount(), 3) << "a point per click";
        }
        // The Gann line's label shows the angle the chart snapped the line to.
        if (row.kind == ANAL_TOOL_GANN_LINE)
            EXPECT_NE(tool->GetDataYValue(2), DBL_MAX) << "no angle for the label";
        if (s.pane->GetANALToolType() == row.kind)
            button->click();
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; })) << "stays armed";
        s.pane->FreeAllSelected();
        const QImage drawn = s.widget->grab().toImage();
        EXPECT_GT(PixelsTheToolChanged(before, drawn), 20) << "nothing shows on the chart";

        // A press on the first point (without a tool armed) takes the drawing up.
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, first);
        EXPECT_EQ(s.pane->GetSelectedAnalysis(), tool) << "the press takes up no drawing";
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, first);
        // The taken-up drawing shows its handles, grey squares at its points (none on the
        // pencil's stroke).
        const QImage taken = s.widget->grab().toImage();
        int grey = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                grey += taken.valid(first.x() + dx, first.y() + dy)
                        && taken.pixel(first.x() + dx, first.y() + dy) == qRgb(0x7F, 0x7F, 0x7F);
        if (row.kind == ANAL_TOOL_FREE_LINE)
            EXPECT_EQ(grey, 0) << "handles on the pencil's stroke";
        else
            EXPECT_GT(grey, 0) << "no handle at the first point";

        deleteAll->click();
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolCount() == 0; })) << "the drawing stays";
        if (HasFailure())
            drawn.save(QDir::tempPath() + QStringLiteral("/chart-tool-family-%1.png").arg(row.kind));
    }
}

// "복사" of a drawing's menu: the copy is a second drawing of the kind on the same bars, ten
// value steps of its block higher, so that it does not cover the one it was copied from.
TEST(ChartToolFamilies, TheDrawingsMenuCopiesItTenStepsHigher)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    QWidget* control = s.control->GetCtrlWindow();
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; })) << "no drawing strip";
    QPushButton* line = strip->GetButton(1100 + ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(line);
    line->click();
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE; }));
    const QPoint from(s.widget->width() / 4, s.widget->height() / 3);
    const QPoint to(s.widget->width() / 2, s.widget->height() / 5);
    s.widget->grab();
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    ASSERT_TRUE(WaitUntil([&] { return price->m_arrTool.size() == 1; })) << "no line drawn";
    if (s.pane->GetANALToolType() == ANAL_TOOL_TREND_LINE)
        line->click();
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; }));
    s.widget->grab();
    const CANALDraw* source = price->m_arrTool.at(0);
    const QPoint middle((source->GetDataPoint_X(0) + source->GetDataPoint_X(1)) / 2,
                        (source->GetDataPoint_Y(0) + source->GetDataPoint_Y(1)) / 2);

    QStringList entries;
    RightClickAndChoose(s.widget, middle, QStringLiteral("복사"), entries);
    ASSERT_TRUE(WaitUntil([&] { return price->m_arrTool.size() == 2; }))
        << "no copy; the menu held: " << entries.join(u' ').toStdString();
    EXPECT_EQ(entries, QStringList({"삭제", "속성설정", "복사"}));
    const CANALDraw* copy = price->m_arrTool.at(1);
    EXPECT_EQ(copy->m_eANALToolType, ANAL_TOOL_TREND_LINE);
    const double step = s.pane->Get1StepYValue(0);
    ASSERT_GT(step, 0.0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(copy->GetDataXIndex(k), source->GetDataXIndex(k)) << "point " << k << " on the same bar";
        EXPECT_NEAR(copy->GetDataYValue(k), source->GetDataYValue(k) + 10 * step, step * 1e-6) << "point " << k;
    }
    EXPECT_EQ(s.pane->GetSelectedAnalysis(), copy) << "the copy is the one taken up";
    // On the chart the copy stands above the line it was copied from.
    s.widget->grab();
    EXPECT_LT(copy->GetDataPoint_Y(0), source->GetDataPoint_Y(0));
}

// The user's own defaults of a kind, as the tool's properties save them in the chart
// folder's "ANALToolProperty.atp": the next drawing of that kind from the strip takes its
// levels, colours and switches; another kind keeps its own table.
TEST(ChartToolFamilies, ANewDrawingTakesTheUsersSavedDefaultsOfItsKind)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString file = s.chart->GetPathChtUser() + QStringLiteral("\\ANALToolProperty.atp");
    const QString section = QStringLiteral("피보나치-수평조정대");
    const struct {
        const char* key;
        const char* value;
    } saved[] = {{"LineCount", "3"},     {"LineRatio_0", "0"},    {"LineRatio_1", "0.5"}, {"LineRatio_2", "1"},
                 {"LineColor_1", "255"}, {"LineWeight_1", "3"},   {"LineShow_2", "0"},    {"LeftRatio", "0"}};
    for (const auto& entry : saved)
        ASSERT_TRUE(WritePrivateProfileString(section, QString::fromLatin1(entry.key), QString::fromLatin1(entry.value), file));

    QWidget* control = s.control->GetCtrlWindow();
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(control)) != nullptr; })) << "no drawing strip";
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    const int w = s.widget->width(), h = s.widget->height();
    const auto draw = [&](int kind) -> const CANALDraw* {
        QPushButton* button = strip->GetButton(1100 + kind);
        if (!button)
            return nullptr;
        const int before = int(price->m_arrTool.size());
        button->click();
        if (!WaitUntil([&] { return s.pane->GetANALToolType() == kind; }))
            return nullptr;
        s.widget->grab();
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(w / 4, h / 3));
        QTest::mouseMove(s.widget, QPoint(w / 2, h / 5));
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(w / 2, h / 5));
        if (!WaitUntil([&] { return price->m_arrTool.size() == before + 1; }))
            return nullptr;
        if (s.pane->GetANALToolType() == kind)
            button->click();
        return price->m_arrTool.last();
    };

    const CANALDraw* retrace = draw(ANAL_TOOL_FIBO_HRETRACE);
    ASSERT_TRUE(retrace) << "no retracement drawn";
    EXPECT_EQ(retrace->m_nElementCount, 3);
    EXPECT_EQ(retrace->m_elements[1].dRatio, 0.5);
    EXPECT_EQ(retrace->m_elements[2].dRatio, 1.0);
    EXPECT_EQ(retrace->m_elements[1].crColor, COLORREF(255));
    EXPECT_EQ(retrace->m_elements[1].nWidth, 3);
    EXPECT_EQ(retrace->m_elements[0].crColor, COLORREF(0x0080FF)) << "an entry the file leaves out keeps the orange";
    EXPECT_EQ(retrace->m_elements[2].nShow, 0);
    EXPECT_EQ(retrace->m_nLeftRatio, 0);
    EXPECT_EQ(retrace->m_nRightValue, 1) << "a switch the file leaves out keeps the kind's default";

    const CANALDraw* quarters = draw(ANAL_TOOL_QUARTER_LINES);
    ASSERT_TRUE(quarters) << "no quarter lines drawn";
    EXPECT_EQ(quarters->m_nElementCount, 5);
    EXPECT_EQ(quarters->m_elements[1].dRatio, 0.25);
    EXPECT_EQ(quarters->m_nLeftRatio, 1);
}

// A horizontal line at the value across the price block, drawn with the mouse at the height and
// armed as its dialog arms it, to tell of the crossing (action 1). Its tool index, or -1.
int ArmTellingHorizontalLine(OrderChart& chart, double value, int condition, int y)
{
    const CRect area = chart.price->m_rcBlock;
    chart.pane->SetANALContinue(0);
    chart.pane->SetANALToolType(ANAL_TOOL_HORZ_LINE);
    chart.pane->SetANALNewDraw(1);
    const QPoint at(area.left + area.Width() / 2, y);
    QTest::mousePress(chart.widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(chart.widget, Qt::LeftButton, Qt::NoModifier, at);
    const int tool = int(chart.price->m_arrTool.size()) - 1;
    if (tool < 0 || chart.price->m_arrTool.at(tool)->m_eANALToolType != ANAL_TOOL_HORZ_LINE)
        return -1;
    tagANALOnePointInfo record = chart.pane->GetANALOnePointInfo(0, tool);
    record.points.dYValue[0] = value;
    record.alert.bOrderPos = BYTE(condition);
    record.alert.nOrderValue = 10;
    record.alert.bOrderEvent = 1;
    chart.price->m_nSelTool = tool;
    ::SendMessage(WindowFromObject(chart.widget), WM_CHART_ANAL_ONEPOINT_APPLY, 0, reinterpret_cast<LPARAM>(&record));
    return tool;
}

// Trend and horizontal lines whose alerts are set to tell (not to order), a pair at a value
// above the last trade and a pair below: the trade that crosses a pair's value shows the value
// and the crossing in the chart's message window; both lines of that pair are spent, the other
// pair stays armed, and no order is asked for.
TEST(ChartToolFamilies, TrendAndHorizontalLinesTellTheirCrossingOnce)
{
    OrderChart chart;
    ASSERT_TRUE(chart.Start(true)) << chart.Said().toStdString();
    const int newest = chart.TradesJoinTheNewestBar();
    ASSERT_GE(newest, 0);
    const double last = chart.LastClose();
    ASSERT_GT(last, 0);
    const CRect area = chart.price->m_rcBlock;
    const struct {
        double value;
        int condition;
        int y;
        const char* text;
    } pairs[] = {{last + 50, ANAL_ALERT_CROSS_UP, area.top + area.Height() / 3, "%f 값 상향돌파"},
                 {last - 50, ANAL_ALERT_CROSS_DOWN, area.top + 2 * area.Height() / 3, "%f 값 하향돌파"}};
    int trend[2], horizontal[2];
    for (int k = 0; k < 2; ++k) {
        trend[k] = chart.ArmAlertLine(pairs[k].value, pairs[k].condition, 0, pairs[k].y, newest, 1);
        horizontal[k] = ArmTellingHorizontalLine(chart, pairs[k].value, pairs[k].condition, pairs[k].y + 10);
        ASSERT_GE(trend[k], 0);
        ASSERT_GE(horizontal[k], 0) << "no horizontal line drawn";
        ASSERT_EQ(chart.price->m_arrTool[horizontal[k]]->GetDataYValue(0), pairs[k].value);
        ASSERT_GT(chart.price->m_arrTool[horizontal[k]]->m_dValueInterval, 0.0) << "armed";
    }

    const auto shown = [&]() -> QString {
        for (QWidget* each : chart.widget->window()->findChildren<QWidget*>())
            if (auto* message = dynamic_cast<CMessageDlg*>(each); message && message->isVisible())
                return message->GetMessage();
        return QString();
    };
    QString told;
    for (int i = 0; i < 10 && told.isEmpty(); ++i) {
        ASSERT_TRUE(chart.Move());
        told = shown();
    }
    ASSERT_FALSE(told.isEmpty()) << "no crossing told";
    const int fired = told.contains(QStringLiteral("상향돌파")) ? 0 : 1;
    EXPECT_EQ(told, QString::asprintf(pairs[fired].text, pairs[fired].value));
    const auto armed = [&](int tool) { return chart.price->m_arrTool[tool]->m_dValueInterval; };
    EXPECT_EQ(armed(trend[fired]), 0.0) << "the trend line's alert is spent";
    EXPECT_EQ(armed(horizontal[fired]), 0.0) << "the horizontal line's alert is spent";
    EXPECT_GT(armed(trend[1 - fired]), 0.0) << "the other pair stays armed";
    EXPECT_GT(armed(horizontal[1 - fired]), 0.0);
    EXPECT_TRUE(Confirmations(chart.boxes).isEmpty()) << "a telling alert asks for no order";
    EXPECT_TRUE(chart.NewOrderLines().isEmpty());
    chart.Command(QStringLiteral("clock VIC off"));
}

} // namespace
