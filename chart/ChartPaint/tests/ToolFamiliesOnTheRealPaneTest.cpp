// Every family of drawing tools drawn on the pane the terminal shows, as a user draws it:
// the anchors sit on the bars and values under the clicks, and what the tool draws from them
// stands at the bars and rows where the chart puts those bars and values.
#include "RealToolPane.h"

#include "ChartPaint/AnalysisElement.h"
#include "ChartWidgets/ANALTextEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace real_pane_tools;

namespace {

// The bar under a pixel column.
int BarAt(RealPane& f, int x)
{
    return f.Pane().GetStartIndex() + f.Pane().CalcXIdx(x);
}

// The tool's hit geometry: each element's first two points.
QList<std::pair<CPoint, CPoint>> Elements(const CANALDraw& tool)
{
    QList<std::pair<CPoint, CPoint>> out;
    const CAnalysisElement& elements = *tool.GetANALElement();
    for (int i = 0; i < elements.GetToolElementCount(); ++i) {
        const CANALToolElement& e = *elements.GetToolElement(i);
        out.append({CPoint(e.m_ptPoint[0].x, e.m_ptPoint[0].y), CPoint(e.m_ptPoint[1].x, e.m_ptPoint[1].y)});
    }
    return out;
}

// Whether the point lies within a pixel and a half of the line through a and b.
bool OnLine(CPoint a, CPoint b, CPoint p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return a == p;
    return std::abs(dy * (p.x - a.x) - dx * (p.y - a.y)) / length <= 1.5;
}

bool SomeElementThrough(const CANALDraw& tool, CPoint p, CPoint q)
{
    for (const auto& [a, b] : Elements(tool))
        if (OnLine(a, b, p) && OnLine(a, b, q))
            return true;
    return false;
}

// The columns of the vertical lines the tool drew.
std::set<int> Columns(const QList<PaintRecord>& records)
{
    std::set<int> columns;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Line && r.points.size() == 2 && r.points[0].x() == r.points[1].x())
            columns.insert(r.points[0].x());
    return columns;
}

// The points at these fractions of the price block.
std::vector<CPoint> Clicks(RealPane& f, const std::vector<std::pair<double, double>>& fractions)
{
    std::vector<CPoint> clicks;
    for (const auto& [x, y] : fractions)
        clicks.push_back(f.At(x, y));
    return clicks;
}

// The value one pixel row spans in the block.
double ValuePerPixel(const CDrawBlock& block)
{
    const int height = block.m_rcBlock.Height();
    return std::abs(block.CalcYVal(0, 0) - block.CalcYVal(height, 0)) / height;
}

// The anchors of a tool drawn with these clicks stand on the bars under the clicks, at those
// bars' centres, and (where the kind keeps the clicked values) at the rows of their values.
void ExpectAnchorsOnTheirBars(RealPane& f, const CANALDraw& tool, const std::vector<CPoint>& clicks, bool values,
                              const std::string& name)
{
    const CDrawBlock& price = f.Price();
    const double pixel = ValuePerPixel(price);
    for (int i = 0; i < int(clicks.size()); ++i) {
        const int bar = BarAt(f, clicks[size_t(i)].x);
        EXPECT_EQ(tool.GetDataXIndex(i), bar) << name << " anchor " << i;
        EXPECT_EQ(tool.GetDataPoint(i).x, f.Pane().CalcXCenter_EquiItem(bar)) << name << " anchor " << i;
        if (!values)
            continue;
        const double value = tool.GetDataYValue(i);
        EXPECT_NEAR(value, price.CalcYVal(clicks[size_t(i)].y - price.m_rcBlock.top, 0), 1.5 * pixel)
            << name << " anchor " << i;
        EXPECT_NEAR(tool.GetDataPoint(i).y, price.CalcYPos(value, nullptr), 1) << name << " anchor " << i;
    }
}

} // namespace

// The time zones stand at the bars the Fibonacci and the cloud counts give from the clicked
// bar, where the chart puts those bars, also past the loaded data.
TEST(ToolFamiliesOnTheRealPane, TimeZonesStandAtTheirBars)
{
    const struct {
        const char* name;
        int kind;
        std::vector<int> offsets;
    } rows[] = {
        {"Fibonacci time zone", ANAL_TOOL_FIBO_TIME_ZONE, {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89}},
        {"cloud time zone", ANAL_TOOL_ILMOK_TIME_ZONE, {0, 8, 12, 16, 25, 32, 41, 51, 64, 75}},
    };
    for (const auto& row : rows) {
        RealPane f;
        const CPoint at = f.At(0.15, 0.5);
        CANALDraw* tool = f.Draw(row.kind, {at, at});
        ASSERT_NE(tool, nullptr) << row.name;
        ExpectAnchorsOnTheirBars(f, *tool, {at}, false, row.name);
        const std::set<int> columns = Columns(f.Record(tool));
        const int bar = tool->GetDataXIndex(0);
        int inView = 0;
        for (const int offset : row.offsets) {
            const int x = f.Pane().CalcXCenter_EquiItem(bar + offset);
            if (x > f.Price().m_rcBlock.right)
                continue;
            ++inView;
            EXPECT_TRUE(columns.count(x)) << row.name << ": the line of bar " << bar + offset << " at x " << x;
        }
        EXPECT_GE(inView, 8) << row.name;
    }
}

// Gann lines, speed lines, the pitchfork and the time cycle start at their anchors on the bars
// clicked; the pitchfork's median runs through the middle of its other two anchors and the
// cycle repeats the clicked bars' distance.
TEST(ToolFamiliesOnTheRealPane, RaysAndCyclesStartAtTheClickedBars)
{
    const struct {
        const char* name;
        int kind;
        std::vector<std::pair<double, double>> clicks;
        std::function<void(RealPane&, CANALDraw&, const QList<PaintRecord>&)> check;
        // The Gann line and fan move their second anchor when released (onto a grid angle,
        // or 150 pixels out): only the first stays where it was clicked.
        size_t anchorsAsClicked = 3;
    } rows[] = {
        {"Gann line", ANAL_TOOL_GANN_LINE, {{0.2, 0.7}, {0.4, 0.4}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>&) {
             EXPECT_TRUE(SomeElementThrough(t, t.GetDataPoint(0), t.GetDataPoint(1)));
         },
         1},
        {"Gann fan", ANAL_TOOL_GANN_FAN, {{0.2, 0.7}, {0.4, 0.4}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>&) {
             const auto elements = Elements(t);
             ASSERT_GE(elements.size(), 5);
             for (const auto& [a, b] : elements)
                 EXPECT_TRUE(OnLine(a, b, t.GetDataPoint(0))) << "every ray from the first anchor";
             EXPECT_TRUE(SomeElementThrough(t, t.GetDataPoint(0), t.GetDataPoint(1))) << "the 1x1 ray";
         },
         1},
        {"Gann grid", ANAL_TOOL_GANN_GRID, {{0.2, 0.7}, {0.3, 0.5}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>&) {
             EXPECT_TRUE(SomeElementThrough(t, t.GetDataPoint(0), t.GetDataPoint(1)));
         }},
        {"speed fan", ANAL_TOOL_SPEED_FAN, {{0.2, 0.7}, {0.5, 0.3}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>&) {
             const CPoint p0 = t.GetDataPoint(0), p1 = t.GetDataPoint(1);
             // The thirds of the rise at the second anchor's bar.
             for (const int third : {1, 2})
                 EXPECT_TRUE(SomeElementThrough(t, p0, CPoint(p1.x, p1.y + (p0.y - p1.y) * third / 3))) << third;
         }},
        {"speed arc", ANAL_TOOL_SPEED_ARC, {{0.2, 0.7}, {0.5, 0.3}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>& records) {
             EXPECT_TRUE(SomeElementThrough(t, t.GetDataPoint(0), t.GetDataPoint(1)));
             EXPECT_FALSE(records.isEmpty());
         }},
        {"pitchfork", ANAL_TOOL_ANDREW_PITCHFORK, {{0.2, 0.7}, {0.35, 0.3}, {0.5, 0.6}},
         [](RealPane&, CANALDraw& t, const QList<PaintRecord>&) {
             // The median runs from the third anchor, the handle, through the middle of the two pivots.
             const CPoint a = t.GetDataPoint(0), b = t.GetDataPoint(1);
             const CPoint middle((a.x + b.x) / 2, (a.y + b.y) / 2);
             EXPECT_TRUE(SomeElementThrough(t, t.GetDataPoint(2), middle)) << "the median";
             EXPECT_TRUE(SomeElementThrough(t, a, b)) << "the pivots' line";
         }},
        {"time cycle", ANAL_TOOL_TIME_CYCLE, {{0.3, 0.6}, {0.4, 0.6}},
         [](RealPane& f, CANALDraw& t, const QList<PaintRecord>& records) {
             const std::set<int> columns = Columns(records);
             const int x0 = t.GetDataPoint(0).x, step = t.GetDataPoint(1).x - x0;
             ASSERT_GT(step, 0);
             for (int k = -2; k <= 4; ++k)
                 EXPECT_TRUE(columns.count(x0 + k * step)) << "cycle " << k;
             EXPECT_EQ(step, f.Pane().CalcXCenter_EquiItem(t.GetDataXIndex(1)) - f.Pane().CalcXCenter_EquiItem(t.GetDataXIndex(0)));
         }},
    };
    for (const auto& row : rows) {
        RealPane f;
        const std::vector<CPoint> clicks = Clicks(f, row.clicks);
        CANALDraw* tool = f.Draw(row.kind, clicks);
        ASSERT_NE(tool, nullptr) << row.name;
        SCOPED_TRACE(row.name);
        const std::vector<CPoint> kept(clicks.begin(), clicks.begin() + std::min(clicks.size(), row.anchorsAsClicked));
        ExpectAnchorsOnTheirBars(f, *tool, kept, true, row.name);
        const QList<PaintRecord> records = f.Record(tool);
        EXPECT_GT(tool->GetANALElement()->GetToolElementCount(), 0);
        row.check(f, *tool, records);
    }
}

// The Elliott waves label each projected turn with the value the chart has at its row.
TEST(ToolFamiliesOnTheRealPane, ElliottWaveLabelsReadTheChartsValues)
{
    const struct {
        const char* name;
        int kind;
        std::vector<std::pair<double, double>> clicks;
    } rows[] = {
        {"two points", ANAL_TOOL_ELLIOTT_TWO, {{0.1, 0.8}, {0.2, 0.6}}},
        {"three points", ANAL_TOOL_ELLIOTT_THREE, {{0.1, 0.8}, {0.2, 0.55}, {0.3, 0.7}}},
    };
    for (const auto& row : rows) {
        RealPane f;
        const std::vector<CPoint> clicks = Clicks(f, row.clicks);
        CANALDraw* tool = f.Draw(row.kind, clicks);
        ASSERT_NE(tool, nullptr) << row.name;
        ExpectAnchorsOnTheirBars(f, *tool, clicks, true, row.name);
        const CDrawBlock& price = f.Price();
        const double pixel = ValuePerPixel(price);
        int labels = 0;
        for (const PaintRecord& r : f.Record(tool)) {
            const double value = r.kind == PaintRecord::Text ? LabelNumber(r.text) : std::nan("");
            if (std::isnan(value))
                continue;
            const int row_ = r.rect.center().y();
            if (!price.m_rcBlock.PtInRect(CPoint(price.m_rcBlock.left, row_)))
                continue;
            ++labels;
            // A label's box is centred on its turn within a pixel; the value is rounded to the
            // chart's decimals.
            EXPECT_NEAR(value, price.CalcYVal(row_ - price.m_rcBlock.top, 0), 2.5 * pixel + 1.0)
                << row.name << ": " << r.text.toStdString();
        }
        EXPECT_GE(labels, 4) << row.name;
    }
}

// Connected lines take a point at every click; each point's box names the date of its bar.
TEST(ToolFamiliesOnTheRealPane, ConnectedLinesBoxTheDatesOfTheirBars)
{
    RealPane f;
    CDrawBlock& block = f.Price();
    const std::vector<CPoint> clicks = {f.At(0.2, 0.6), f.At(0.35, 0.3), f.At(0.5, 0.5)};
    f.Pane().SetANALToolType(ANAL_TOOL_POINTS_INFO);
    f.Pane().SetANALNewDraw(1);
    f.Pane().SetANALContinue(1);
    // A click fixes the point that followed the pointer and starts the next one there.
    for (const CPoint& p : clicks) {
        block.OnMouseMove(0, p);
        block.OnLButtonDown(MK_LBUTTON, p);
        block.OnLButtonUp(MK_LBUTTON, p);
    }
    f.Pane().SetANALContinue(0); // the line ends: the point still following the pointer goes
    f.Pane().SetANALToolType(ANAL_TOOL_NONE);
    f.Redraw();
    ASSERT_FALSE(block.m_arrTool.isEmpty());
    CANALDraw* line = block.m_arrTool.last();
    ASSERT_EQ(line->m_eANALToolType, ANAL_TOOL_POINTS_INFO);
    line->m_nLeftRatio = 1; // the dates
    const CAnalysisElement& turns = *line->GetANALElement();
    ASSERT_EQ(turns.GetTurnElementCount(), int(clicks.size()));
    const QString texts = Texts(f.Record(line)).join(QLatin1Char('|'));
    for (int i = 0; i < int(clicks.size()); ++i) {
        const int bar = BarAt(f, clicks[size_t(i)].x);
        EXPECT_EQ(turns.GetTurnElement(i)->m_nPointNumber, bar) << i;
        EXPECT_TRUE(texts.contains(DayText(f.bars.at(size_t(bar)).date))) << i << ": " << texts.toStdString();
    }
}

// Shapes span their anchors; the text box's memo points at the close of the clicked bar and it
// shows what the user typed; the horizontal interval measures against the newest close, and
// the double trend line's copy runs through its third anchor.
TEST(ToolFamiliesOnTheRealPane, ShapesTextsAndIntervalsStandOnTheirBars)
{
    {
        RealPane f;
        const std::vector<CPoint> clicks = {f.At(0.2, 0.3), f.At(0.4, 0.6)};
        for (const int kind : {ANAL_TOOL_SHAPE_RECT, ANAL_TOOL_SHAPE_ELLIPSE}) {
            CANALDraw* shape = f.Draw(kind, clicks);
            ASSERT_NE(shape, nullptr) << kind;
            ExpectAnchorsOnTheirBars(f, *shape, clicks, true, "shape");
            const QList<PaintRecord> records = f.Record(shape);
            const PaintRecord::Kind drawn = kind == ANAL_TOOL_SHAPE_RECT ? PaintRecord::Rect : PaintRecord::Ellipse;
            bool found = false;
            const QRect span = QRect(shape->GetDataPoint(0).ToQPoint(), shape->GetDataPoint(1).ToQPoint()).normalized();
            for (const PaintRecord& r : records)
                found = found
                        || (r.kind == drawn && std::abs(r.rect.left() - span.left()) <= 2
                            && std::abs(r.rect.top() - span.top()) <= 2 && std::abs(r.rect.right() - span.right()) <= 2
                            && std::abs(r.rect.bottom() - span.bottom()) <= 2);
            EXPECT_TRUE(found) << "kind " << kind;
        }
        const std::vector<CPoint> corners = {f.At(0.2, 0.7), f.At(0.3, 0.3), f.At(0.45, 0.6)};
        CANALDraw* triangle = f.Draw(ANAL_TOOL_SHAPE_TRIANGLE, corners);
        ASSERT_NE(triangle, nullptr);
        ExpectAnchorsOnTheirBars(f, *triangle, corners, true, "triangle");
        f.Record(triangle);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(SomeElementThrough(*triangle, triangle->GetDataPoint(i), triangle->GetDataPoint((i + 1) % 3))) << i;
    }
    {
        RealPane f;
        const CPoint at = f.At(0.3, 0.4);
        CANALDraw* text = f.Draw(ANAL_TOOL_TEXT, {at, at});
        ASSERT_NE(text, nullptr);
        const int bar = BarAt(f, at.x);
        EXPECT_EQ(text->GetDataXIndex(2), bar);
        EXPECT_EQ(text->GetDataYValue(2), f.bars.at(size_t(bar)).close) << "the memo points at the bar's close";
        // The in-place editor hands its text to the chart window, which gives it to the pane.
        tagANALTextKillFocus typed;
        typed.nFirst = 0;
        typed.nSecond = int(f.Price().m_arrTool.indexOf(text));
        typed.strText = QStringLiteral("지지선 확인");
        typed.rect = CRect(at.x, at.y, at.x + 80, at.y + 16);
        f.Pane().SetANALTextKillFocus(&typed);
        EXPECT_TRUE(Texts(f.Record(text)).contains(QStringLiteral("지지선 확인")));
        EXPECT_EQ(text->m_rcText_Sym_Rect, typed.rect);
    }
    {
        RealPane f;
        const std::vector<CPoint> clicks = {f.At(0.3, 0.3), f.At(0.5, 0.6)};
        CANALDraw* interval = f.Draw(ANAL_TOOL_HORZ_BAND, clicks);
        ASSERT_NE(interval, nullptr);
        // Lines across the pane: the values and rows of the clicks count, not their bars.
        const CDrawBlock& price = f.Price();
        f.Record(interval);
        EXPECT_EQ(interval->GetDataYValue(2), f.bars.back().close) << "its labels' reference is the newest close";
        const QList<std::pair<CPoint, CPoint>> lines = Elements(*interval);
        for (int i = 0; i < 2; ++i) {
            const double value = interval->GetDataYValue(i);
            EXPECT_NEAR(value, price.CalcYVal(clicks[size_t(i)].y - price.m_rcBlock.top, 0), 1.5 * ValuePerPixel(price)) << i;
            const int row = price.CalcYPos(value, nullptr);
            EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [&](const auto& l) { return l.first.y == row && l.second.y == row; }))
                << "the line of anchor " << i << " at row " << row;
        }

        const std::vector<CPoint> three = {f.At(0.2, 0.6), f.At(0.35, 0.4), f.At(0.5, 0.5)};
        CANALDraw* twin = f.Draw(ANAL_TOOL_DOUBLE_TREND, three);
        ASSERT_NE(twin, nullptr);
        twin->m_nIndexInterval = 1; // the copy is shown
        f.Record(twin);
        EXPECT_TRUE(SomeElementThrough(*twin, twin->GetDataPoint(0), twin->GetDataPoint(1)));
        // The copy: the same slope through the third anchor.
        const CPoint p0 = twin->GetDataPoint(0), p1 = twin->GetDataPoint(1), p2 = twin->GetDataPoint(2);
        EXPECT_TRUE(SomeElementThrough(*twin, p2, CPoint(p2.x + (p1.x - p0.x), p2.y + (p1.y - p0.y))));
    }
}

// The cross lines and the stop-loss levels land in the price block at the rows of their values:
// the clicked value, and the levels around the clicked bar's close.
TEST(ToolFamiliesOnTheRealPane, CrossAndStopLossLinesLandAtTheirValuesRows)
{
    RealPane f;
    const CDrawBlock& price = f.Price();
    const auto rowsOf = [](const QList<PaintRecord>& records) {
        const QList<int> list = HorizontalRows(records);
        return std::set<int>(list.cbegin(), list.cend());
    };
    const CPoint at = f.At(0.3, 0.6);
    CANALDraw* cross = f.Draw(ANAL_TOOL_CROSS_LINE, {at, at});
    ASSERT_NE(cross, nullptr);
    ExpectAnchorsOnTheirBars(f, *cross, {at}, true, "cross");
    const QList<PaintRecord> crossRecords = f.Record(cross);
    EXPECT_TRUE(rowsOf(crossRecords).count(price.CalcYPos(cross->GetDataYValue(0), nullptr)));
    EXPECT_TRUE(Columns(crossRecords).count(f.Pane().CalcXCenter_EquiItem(cross->GetDataXIndex(0))));

    const std::vector<CPoint> two = {f.At(0.25, 0.3), f.At(0.5, 0.7)};
    CANALDraw* extended = f.Draw(ANAL_TOOL_EXT_CROSS_LINE, two);
    ASSERT_NE(extended, nullptr);
    ExpectAnchorsOnTheirBars(f, *extended, two, true, "extended cross");
    const QList<PaintRecord> extendedRecords = f.Record(extended);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(rowsOf(extendedRecords).count(price.CalcYPos(extended->GetDataYValue(i), nullptr))) << i;
        EXPECT_TRUE(Columns(extendedRecords).count(f.Pane().CalcXCenter_EquiItem(extended->GetDataXIndex(i)))) << i;
    }

    CANALDraw* stop = f.Draw(ANAL_TOOL_STOP_LOSS, {at, at});
    ASSERT_NE(stop, nullptr);
    const int bar = stop->GetDataXIndex(0);
    ASSERT_EQ(bar, BarAt(f, at.x));
    const double base = f.bars.at(size_t(bar)).close;
    const QList<PaintRecord> stopRecords = f.Record(stop);
    EXPECT_EQ(stop->GetDataYValue(1), base) << "the base is the clicked bar's close";
    const std::set<int> stopRows = rowsOf(stopRecords);
    int levels = 0;
    for (const double ratio : {0.0, -0.2, 0.2}) {
        const int row = price.CalcYPos(base + ratio * base, nullptr);
        if (row < price.m_rcBlock.top || row >= price.m_rcBlock.bottom) {
            EXPECT_FALSE(stopRows.count(row)) << "a level outside the block is not drawn: " << ratio;
            continue;
        }
        ++levels;
        EXPECT_TRUE(stopRows.count(row)) << "the level " << ratio;
    }
    EXPECT_GE(levels, 1);
    EXPECT_TRUE(stopRows.count(stop->GetDataPoint(0).y)) << "the line through the click";
}
