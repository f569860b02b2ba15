// The pie of a special-chart block, flat or with depth: one slice per record of the pane's
// price series (its closes, up to the first empty one), coloured by the pane's ten group
// colours in turn, with the item names and values as labels where there is room.
#include "CalcBlock.h"
#include "RendererObjects.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Both pies copy the closes into a vector, total them and turn each value into its share of 360
// degrees, then draw the slices through the block's painter and add the labels last. The flat pie
// goes clockwise from the top; the deep one goes from the left through the bottom and paints its
// sides before its top face. A vector index equals the record index, which the label names rely
// on, while a separate slice counter that skips zero values picks the colours.
constexpr int kPieColours = 10;
constexpr COLORREF kPieOutline = 0x7F7F7F;
// Labels of the flat pie need a chord longer than this and a slice wider than this.
constexpr double kPieLabelChord = 40.0;
constexpr double kPieLabelDegrees = 25.0;
// Below this size labels are shown only when the pane fixes them.
constexpr int kPieLabelArea = 250;
// Records from index 15 on still get a slice in the deep pie, but no label. The index counts zero
// values too.
constexpr int kDeepPieLabelItems = 15;
constexpr int kDeepPieSideShade = 0x23;

// The closes of the price series from record 0 up to the first empty one.
std::vector<double> PieValues(const CBasicBlock& pane)
{
    std::vector<double> values;
    const CPacketMemory* prices = pane.GetPacket(0);
    // Without a series the list stays empty, its total is 0 and both pies draw nothing.
    if (!prices)
        return values;
    for (int k = 0; k < prices->GetPacketSize(); ++k) {
        const double v = prices->GetValue(PDT_CLOSE, k);
        // Stopping here, rather than skipping the gap, keeps vector and record indexes equal:
        // closes 30, 20, empty, 50 give 30 and 20.
        if (v == DBL_MAX)
            break;
        values.push_back(v);
    }
    return values;
}

double PieTotal(const std::vector<double>& values)
{
    double total = 0.0;
    for (double v : values)
        total += v;
    return total;
}

bool IsAscending(const std::vector<double>& values)
{
    // Searches for a neighbour pair that falls. Equal neighbours count as ascending, and so does a
    // list of one value or none.
    return std::adjacent_find(values.begin(), values.end(), [](double a, double b) { return b < a; }) == values.end();
}

// Each channel less the side shade, not below 0.
COLORREF DeepPieSideColour(COLORREF c)
{
    // The int parameter lets the difference go below zero before the clamp, where a byte would
    // wrap: 0x80 becomes 0x5D and 0x10 becomes 0.
    const auto less = [](int channel) { return std::max(channel - kDeepPieSideShade, 0); };
    return RGB(less(GetRValue(c)), less(GetGValue(c)), less(GetBValue(c)));
}

} // namespace

// Slices and labels are separate passes, so that no later slice paints over a label. Values 50, 25
// and 25 end at 180, 270 and 360 degrees.
void CCalcBlock::DrawPieChart(CObjectIndex* pObj, int)
{
    QPainter* dc = m_pDC;
    if (!dc || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    // The text height goes into the chart rectangle and later sets the name half a line above the
    // label point and the value half a line below.
    const int t = GetTextHeight(dc, QStringLiteral("텍스트"));
    CRect rect = GetRoundChartRect(pane.GetBlockRegion(), t);
    const std::vector<double> values = PieValues(pane);
    const double total = PieTotal(values);
    // This also protects the divisions by the total below.
    if (total <= 0.0 || rect.IsRectEmpty())
        return;
    // The square must be taken before the radii, since every rim point comes from both.
    if (pane.IsPieRadarFixCircle() == 1)
        rect = SquareAtTopLeft(rect);
    const int rx = rect.Width() / 2;
    const int ry = rect.Height() / 2;
    // 0 degrees is the top middle and 90 the right edge.
    const auto at = [&](double degrees) { return GetAnglePoint(rect, degrees, rx, ry, 0, 0); };
    const bool ascending = IsAscending(values);

    SetBkMode(dc, 1);
    SetTextColor(dc, pane.GetBlockTextColor());
    RendererObjects objects(*this, m_pMemDC, dc);
    objects.Select(objects.MakePen(PS_SOLID, 1, kPieOutline));
    double angle = 0.0;
    CPoint from = at(0.0);
    int slice = 0;
    for (double v : values) {
        // A zero value uses up no colour, so its neighbours keep consecutive ones.
        if (v == 0.0)
            continue;
        angle += v * 360.0 / total;
        const CPoint to = at(angle);
        objects.Select(objects.MakeBrush(pane.GetGroupBodyColor(slice % kPieColours)));
        CPoint end = from;
        // Slices that shrink would otherwise meet a flat neighbour on the same row.
        if (!ascending && to.y == from.y && to.x != from.x)
            end.y -= 1;
        // A GDI pie runs counter-clockwise from its first point to its second, so the later rim
        // point comes first.
        Pie(dc, rect, to, end);
        from = to;
        ++slice;
    }

    const int fixed = pane.IsPieTextFix();
    // A fixed label setting overrides the size limit; otherwise both sides must be at least 251
    // pixels. The text alignment has not been changed yet, so nothing needs restoring here.
    if (pane.IsShowLabelText() != 1 || (fixed != 1 && (rect.Width() <= kPieLabelArea || rect.Height() <= kPieLabelArea)))
        return;
    const int decimals = GetObjFloatPoint(pObj);
    SetTextAlign(dc, TA_CENTER);
    // Only the angle restarts: the last rim point, at about 360 degrees, is also where the first
    // slice begins.
    angle = 0.0;
    for (int k = 0; k < int(values.size()); ++k) {
        const double v = values[k];
        if (v == 0.0)
            continue;
        const double share = v * 360.0 / total;
        const CPoint to = at(angle + share);
        // The chord is the straight distance between the slice's rim points. A single slice of 360
        // degrees has a chord of 0, so it is labelled only under the fixed setting.
        const double chord = std::hypot(double(to.x - from.x), double(to.y - from.y));
        if (fixed == 1 || (chord > kPieLabelChord && share > kPieLabelDegrees)) {
            POINT label{};
            GetPieTextPoint(rect.left, rect.top, rect.right, rect.bottom, int(angle + share / 2.0), &label, 1);
            if (rect.PtInRect(label)) {
                TextOutW(dc, label.x, label.y - t / 2, pane.GetUserXDTString(k));
                TextOutW(dc, label.x, label.y + t / 2,
                         QStringLiteral("%1%").arg(GetYPacketStringOfFormat(v, decimals, m_nPriceFmtOption)));
            }
        }
        from = to;
        angle += share;
    }
    SetTextAlign(dc, TA_LEFT);
}

// The size of the pie follows from the room its labels need. The sides are painted first, then the
// top face over them, and the label lines and texts last.
void CCalcBlock::Draw3DPieChart(CObjectIndex*, int)
{
    QPainter* dc = m_pDC;
    if (!dc || !m_pBasicBlock)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int t = GetTextHeight(dc, QStringLiteral("텍스트"));
    const CRect rect = GetRoundChartRect(pane.GetBlockRegion(), t);
    const std::vector<double> values = PieValues(pane);
    const double total = PieTotal(values);
    if (total <= 0.0 || rect.IsRectEmpty())
        return;
    const int size = std::min(rect.Width(), rect.Height());
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    const int lineStep = metrics.tmHeight + 6;
    const int labelWidth = metrics.tmMaxCharWidth + 10;
    // Three label widths are set aside before the radius is taken: a size of 400 with labels 40
    // wide gives (400 - 120) / 2.5 = 112. A pane too small for its labels gives no positive radius
    // and is left empty.
    const double r = (size - 3 * labelWidth) / 2.5;
    if (r <= 0.0)
        return;
    // The depth shifts the base face right and down by the same number of pixels.
    const int depth = int(pane.Get3DDepthRatio() * r);
    const int left = int(size / 2 + rect.left - r);
    const int cx = left + int(r);
    const int cy = (size + 60) / 2;
    const CRect top(left, cy - int(r), int(left + 2 * r), cy + int(r));
    CRect base = top;
    base.OffsetRect(depth, depth);
    const auto topAt = [&](double degrees) { return DeepPieRimPoint(cx, cy, r, degrees); };
    const auto baseAt = [&](double degrees) {
        CPoint p = topAt(degrees);
        return CPoint(p.x + depth, p.y + depth);
    };

    SetBkMode(dc, 1);
    SetTextColor(dc, pane.GetBlockTextColor());
    RendererObjects objects(*this, m_pMemDC, dc);
    // Pen and brush share the colour, so no outline separates a slice from its side.
    const auto use = [&](COLORREF colour) {
        objects.Select(objects.MakePen(PS_SOLID, 1, colour));
        objects.Select(objects.MakeBrush(colour));
    };

    // The sides: a band from the previous rim point to this one on both faces, the base
    // slice under it; past 180 degrees (the far side) a triangle in the colour of the slice
    // that crossed it.
    {
        double cumulative = 0.0;
        int slice = 0;
        int previousQuadrant = 0;
        COLORREF back = 0;
        CPoint previousTop = topAt(0.0);
        previousTop.y += 1;
        CPoint previousBase = baseAt(0.0);
        previousBase.y += 1;
        for (double v : values) {
            if (v == 0.0)
                continue;
            cumulative += v;
            // The end angle is cut to whole degrees: 60 of 80 gives 270, quadrant 3. The last
            // slice ends at 360, quadrant 4, which counts as the far side like 2 and 3.
            const int angle = int(cumulative / total * 100.0 * 360.0 / 100.0);
            const int quadrant = angle / 90;
            const COLORREF side = DeepPieSideColour(pane.GetGroupBodyColor(slice % kPieColours));
            const CPoint topPoint = topAt(angle);
            const CPoint basePoint = baseAt(angle);
            // One end in the front half is enough for the band; the triangle needs both ends past
            // it.
            if (quadrant < 2 || previousQuadrant < 2) {
                use(side);
                POINT band[4] = {previousBase, basePoint, topPoint, previousTop};
                Polygon(dc, band, 4, 0);
            } else {
                use(back);
                POINT corner[3] = {basePoint, topPoint, previousTop};
                Polygon(dc, corner, 3, 0);
            }
            Pie(dc, base, previousBase, basePoint);
            // Set on the crossing into the far half, which comes before any triangle, so the
            // triangles never use the initial 0.
            if (quadrant >= 2 && previousQuadrant < 2)
                back = side;
            previousQuadrant = quadrant;
            previousTop = topPoint;
            previousBase = basePoint;
            ++slice;
        }
    }

    // The top face, and where the labels go.
    struct Label {
        CPoint from, to, anchor;
        QString text;
    };
    // Labels are collected here and drawn after the last slice, which would otherwise cover their
    // lines.
    std::vector<Label> labels;
    const bool labelled = pane.IsShowLabelText() == 1 && (pane.IsPieTextFix() == 1 || size > kPieLabelArea);
    {
        double cumulative = 0.0;
        int slice = 0;
        CPoint previous = topAt(0.0);
        previous.y -= 1;
        for (int k = 0; k < int(values.size()); ++k) {
            const double v = values[k];
            if (v == 0.0)
                continue;
            const double startAngle = cumulative / total * 360.0;
            cumulative += v;
            const double endAngle = cumulative / total * 360.0;
            const CPoint point = topAt(endAngle);
            use(pane.GetGroupBodyColor(slice % kPieColours));
            Pie(dc, top, previous, point);
            previous = point;
            ++slice;
            // Checked after the slice is drawn, so an unlabelled record still shows.
            if (!labelled || k >= kDeepPieLabelItems)
                continue;
            const double middle = (startAngle + endAngle) / 2.0;
            const double m = middle * 0.017453277777777776;
            const CPoint rim(int(cx - std::cos(m) * r), int(cy + std::sin(m) * r));
            const int quadrant = std::clamp(int(middle / 90.0), 0, 3);
            const int out = int(r / 3.0);
            // The label moves away from the centre: a middle of 45 degrees lies at the lower left
            // and goes left and down, by 37 pixels for a radius of 112.
            const int sx = quadrant == 0 || quadrant == 3 ? -1 : 1;
            const int sy = quadrant <= 1 ? 1 : -1;
            Label label;
            label.from = CPoint((cx + rim.x) / 2, (cy + rim.y) / 2);
            label.to = CPoint(rim.x + sx * out, rim.y + sy * out);
            // Text on the left is moved back by a label width and text in the upper half up by a
            // line, keeping both clear of the line's end.
            label.anchor = CPoint(label.to.x + (sx < 0 ? -labelWidth : 5), label.to.y + (sy < 0 ? -lineStep : 0));
            // The %s of asprintf expects UTF-8. The number is the share of the total: 25 of 200
            // reads 12.50%.
            label.text = QString::asprintf("%s(%.2f%%)", pane.GetUserXDTString(k).toUtf8().constData(), v / total * 100.0);
            labels.push_back(label);
        }
    }

    if (labels.empty())
        return;
    objects.Select(objects.MakePen(PS_SOLID, 1, 0x000000));
    SetTextAlign(dc, TA_CENTER);
    for (const Label& label : labels) {
        Line(dc, label.from, label.to);
        TextOutW(dc, label.anchor.x, label.anchor.y, label.text);
    }
    SetTextAlign(dc, TA_LEFT);
}
