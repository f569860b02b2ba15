// Signal arrows, formula line periods and the Ichimoku cloud walk, shared by the chart
// block and the special-chart block.
#include "IndicaMarkShapes.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/AnalGeometry.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/Drawing.h"
#include "RendererObjects.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <climits>

namespace {

// The formula and short names must stay lower-case: IsSpan lower-cases the element's text and then
// looks for them inside it.
const QString SPAN1_FORMULA = QStringLiteral("ichimokusenkouspan1");
const QString SPAN2_FORMULA = QStringLiteral("ichimokusenkouspan2");
const QString SPAN1_NAME = QStringLiteral("선행스팬1");
const QString SPAN2_NAME = QStringLiteral("선행스팬2");
const QString SPAN1_SHORT = QStringLiteral("span1");
const QString SPAN2_SHORT = QStringLiteral("span2");

bool IsSpan(const CObjectElement& elm, const QString& formula, const QString& name, const QString& shortName)
{
    const QString lowerName = elm.GetElmLogicName().toLower();
    // A logic name holding the formula's span name holds the short one too.
    return elm.GetLogicFormular().toLower().contains(formula) || lowerName.contains(name)
        || lowerName.contains(shortName);
}

// A region box edge beyond the range lies this far outside the block.
constexpr int REGION_BOX_OPEN_EDGE = 10;

// The values 0 and 1 go straight to walk.select; CLOUD_NONE only marks that no colour has been
// chosen yet.
enum CloudColour { CLOUD_NONE = -1, CLOUD_UP, CLOUD_DOWN };

} // namespace

void DrawSignalArrowShape(CDrawing& drawing, QPainter* dc, int x, int y, int size, int below)
{
    // With size 6 and the tip at (50, 100) pointing up, the head's base runs from (44, 106) to
    // (56, 106) and the stem from (48, 106) to (52, 115).
    const int stem = int(size / 3.0);
    const int side = below == 1 ? 1 : -1;
    POINT head[3] = {{x - size, y + side * size}, {x, y}, {x + size, y + side * size}};
    drawing.Polygon(dc, head, 3, 1);
    drawing.Rectangle(dc, x - stem, y + side * size, x + stem, y + side * (5 * size / 2));
}

void ShownLinesDataRange(const CObjectIndex& object, int last, double& max, double& min)
{
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* line = object.GetObjElement(e);
        CPacketMemory* series = line ? line->GetElementPacket() : nullptr;
        if (!series || line->GetLineStyle() == LINE_STYLE_HIDDEN)
            continue;
        const int to = std::min(last, series->GetPacketSize() - 1);
        double hi = CHART_UNSET_MAXIMUM, lo = DBL_MAX;
        // An empty series or a negative last makes to negative; testing that first keeps the
        // series from being asked for such a range.
        if (to < 0 || series->GetMaxMinValue(0, to, PDT_CLOSE, hi, lo, 0, 0) == DBL_MAX)
            continue;
        // DBL_MAX let through here would beat every real maximum.
        if (hi != DBL_MAX && hi != CHART_UNSET_MAXIMUM)
            max = std::max(max, hi);
        if (lo != DBL_MAX)
            min = std::min(min, lo);
    }
}

bool DrawBaseLevelLine(CDrawing& drawing, QPainter* dc, const CRect& block, int side, double& level, double max,
                       double min, int fillPass, const std::function<int(double)>& row, int& y)
{
    // The row is taken before the clamp, so the line stands at the true level while the caller
    // gets the clamped one back. Level 50 with fill above and min 60 becomes 60; y is row(50), and
    // the fill pass replaces it by row(60) when it lies outside the block.
    y = row(level);
    if (side == 1)
        level = std::max(level, min);
    else if (side == 2)
        level = std::min(level, max);
    if (fillPass == 0) {
        if (side == 0)
            drawing.Line(dc, block.left, y, block.right, y);
        return false;
    }
    if (y >= block.top && y <= block.bottom)
        drawing.Line(dc, block.left, y, block.right, y);
    else
        y = row(level);
    return true;
}

std::vector<int> FormulaLinePeriods(const CObjectIndex& object)
{
    const int count = std::max(object.GetObjElementCount(), 0);
    std::vector<int> periods(size_t(count), 0);
    const int params = std::clamp(object.GetLogicVarCount(), 0, LOGIC_PARAM_ROOM);
    const auto param = [&](int n) {
        if (n >= params)
            return 0;
        // The range test must come before the cast, since converting a double beyond int is
        // undefined; fractions are cut, 9.7 to 9.
        const double value = object.GetLogicFuncParam(n).dValue;
        // An empty parameter, or one no int holds, counts as none.
        return value > double(INT_MIN) && value < double(INT_MAX) ? int(value) : 0;
    };
    for (int j = 0; j < count; ++j) {
        switch (j) {
        case 0: periods[0] = param(0); break;
        case 1: periods[1] = param(1); break;
        case 2: periods[2] = param(1) + std::max(param(0), param(1)); break;
        case 3: periods[3] = param(2); break;
        case 4: periods[4] = param(3); break;
        default: periods[size_t(j)] = periods[size_t(j - 1)]; break;
        }
    }
    return periods;
}

const CObjectElement* RegionBoxLine(CObjectIndex& object, int& mode)
{
    const int setting = std::max(object.GetMARegionBox(), 0);
    int line = setting / 2;
    mode = setting % 2;
    if (line >= object.GetObjElementCount()) {
        line = 0;
        object.SetMARegionBox(0);
    }
    return object.GetObjElement(line);
}

void DrawRegionBoxFrame(CDrawing& drawing, RendererObjects& tools, QPainter* dc, const CRect& block,
                        const CObjectElement& line, int left, int right, double high, double low, double max,
                        double min, const std::function<int(double)>& row)
{
    tools.HollowBrush();
    tools.Select(tools.MakePen(line.GetLineStyle(), line.GetLineWeight() + 1, line.GetLineColor()));
    // With high 130, low 90 and a range of 80 to 120, the top lies 10 pixels above the block and
    // the bottom at row(90); the middle line comes from the unclipped values, at row(110).
    const int top = high <= max ? row(high) : block.top - REGION_BOX_OPEN_EDGE;
    const int bottom = low >= min ? row(low) : block.bottom + REGION_BOX_OPEN_EDGE;
    drawing.Rectangle(dc, left, top, right, bottom);
    const double middle = (high + low) * 0.5;
    if (middle >= min && middle <= max) {
        tools.Select(tools.MakePen(PS_SOLID, 2, line.GetLineColor()));
        const int y = row(middle);
        drawing.Line(dc, left, y, right, y);
    }
}

IchimokuSpans FindIchimokuSpans(const CObjectIndex& object)
{
    IchimokuSpans spans;
    for (int k = 0; k < object.GetObjElementCount(); ++k) {
        CObjectElement* elm = object.GetObjElement(k);
        if (!elm)
            continue;
        if (IsSpan(*elm, SPAN1_FORMULA, SPAN1_NAME, SPAN1_SHORT))
            spans.span1 = elm;
        else if (IsSpan(*elm, SPAN2_FORMULA, SPAN2_NAME, SPAN2_SHORT))
            spans.span2 = elm;
    }
    return spans;
}

void WalkIchimokuCloud(const IchimokuCloudWalk& walk)
{
    if (!walk.span1 || !walk.span2)
        return;
    int current = CLOUD_NONE;
    // The caller's select runs only when the colour changes, so what it selects has to stay in
    // force until the next call.
    const auto select = [&](int colour) {
        if (colour == current || colour == CLOUD_NONE)
            return;
        current = colour;
        walk.select(colour);
    };
    bool firstSegment = true;
    // A bar's next values are the following bar's own: each value is read once.
    double nextA = walk.first < walk.end ? walk.span1->GetValue(PDT_CLOSE, walk.first) : DBL_MAX;
    double nextB = walk.first < walk.end ? walk.span2->GetValue(PDT_CLOSE, walk.first) : DBL_MAX;
    for (int i = walk.first; i < walk.end; ++i) {
        const double a = nextA;
        const double b = nextB;
        // The last pair reads bar end itself, one past the last left bar.
        const double a2 = walk.span1->GetValue(PDT_CLOSE, i + 1);
        const double b2 = walk.span2->GetValue(PDT_CLOSE, i + 1);
        // This has to precede the empty check: a skipped pair must still hand its right values on
        // as the next left ones.
        nextA = a2;
        nextB = b2;
        if (a == DBL_MAX || b == DBL_MAX || a2 == DBL_MAX || b2 == DBL_MAX)
            continue;
        // After the first pair a colour is chosen only when one span leads on the right and does
        // not trail on the left, so a crossing pair keeps the current colour up to its crossing.
        // Spans equal throughout start with CLOUD_UP, so a colour is selected before anything is
        // drawn.
        if ((a > b && firstSegment) || (a >= b && a2 > b2))
            select(CLOUD_UP);
        else if ((b > a && firstSegment) || (b >= a && b2 > a2))
            select(CLOUD_DOWN);
        else if (current == CLOUD_NONE)
            select(CLOUD_UP);

        const int x = walk.x(i - walk.first);
        const int ya = walk.y(a);
        const int yb = walk.y(b);
        if (walk.filled) {
            const int x2 = walk.x(i + 1 - walk.first);
            const int ya2 = walk.y(a2);
            const int yb2 = walk.y(b2);
            // Bars two pixels wide leave a fall of span 1 under span 2 unsplit.
            const bool crosses = (walk.wholeWidth > 2 && a > b && b2 > a2) || (b > a && a2 > b2);
            POINT crossing{};
            if (crosses && GetIntersectPoint({x, ya}, {x2, ya2}, {x, yb}, {x2, yb2}, &crossing)) {
                // Bars on the same pixel column would give triangles without width, so none are
                // drawn, yet the colour still changes for the pairs that follow.
                if (x != x2) {
                    POINT before[3] = {{x, ya}, crossing, {x, yb}};
                    walk.polygon(before, 3);
                }
                // The change has to fall between the two triangles, as the span on top differs on
                // either side of the crossing.
                if (a2 > b2)
                    select(CLOUD_UP);
                else if (a2 < b2)
                    select(CLOUD_DOWN);
                if (x != x2) {
                    POINT after[3] = {crossing, {x2, ya2}, {x2, yb2}};
                    walk.polygon(after, 3);
                }
            } else if (x != x2) {
                // The points run along span 1 and back along span 2, so spans that keep their
                // order enclose a plain band.
                POINT band[4] = {{x, ya}, {x2, ya2}, {x2, yb2}, {x, yb}};
                walk.polygon(band, 4);
            }
        } else {
            walk.line(x, ya, x, yb);
        }
        // Cleared only after a pair with all four values, so empty bars at the front do not use up
        // the first-pair rule.
        firstSegment = false;
    }
}
