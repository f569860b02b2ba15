// The mountain (the area under the series down to the block's bottom) and the flow (a band
// from the bars' upper to their lower values), each quadrilateral joining two bars, with
// optional value labels and circles on the points.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The sample the label height is measured on.
const QString kAreaLabelSample = QString(QChar(0xC545));

// Two ends of a flat top are spread one pixel up and one down, so the edge shows.
void SpreadFlatTop(int& y0, int& y1)
{
    if (std::abs(y0 - y1) <= 1) {
        --y0;
        ++y1;
    }
}

// One bar of the flow: its high, low, open and close, each possibly empty.
struct FlowBar {
    double high = DBL_MAX, low = DBL_MAX, open = DBL_MAX, close = DBL_MAX;
};

} // namespace

void CDrawBlock::DrawMountainChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, false);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement& element = *source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    const bool price = pObj->GetObjectKindType() == OBJECT_KIND_PRICE;
    const auto column = ENPacketDataType(price ? GetHighPacketType(0, 0) : int(PDT_VOLUME));
    const int extension = price ? pane.GetWeightDataSize() : 0;
    // The volume and other series stand on the block's bottom.
    const int anchor = price ? 0 : 1;
    const int bottom = m_rcBlock.bottom;
    const auto y = [&](double v) { return RendererYPos(v, range.max, range.min, anchor); };

    // The mix mode is the caller's until an exclusive-or fill sets its own.
    RendererDC dc(*this, false);
    const bool xorFill = element.IsOffInSideFill() == 1 && IsXORFillBackground() == 1;
    SelectOffArea(dc, element, xorFill);
    const int savedMode = xorFill ? SetPenMode(m_pDC, R2_XORPEN) : R2_COPYPEN;

    int x0 = CalcXCenterPos(0, 0);
    int x1 = CalcXCenterPos(1, 0);
    double a = DBL_MAX;
    double b = DBL_MAX;
    for (int n = start; n <= end + extension - 1; ++n) {
        if (n <= end - 1) {
            a = source.Value(column, n);
            b = source.Value(column, n + 1);
        } else {
            // Past the last bar the area runs on flat at the last value.
            a = b;
        }
        if (a != DBL_MAX && b != DBL_MAX) {
            int y0 = y(a);
            int y1 = y(b);
            SpreadFlatTop(y0, y1);
            // A point on the bottom row would vanish into the bottom edge.
            if (y0 == bottom)
                --y0;
            if (y1 == bottom)
                --y1;
            POINT points[4] = {{x0, y0}, {x1, y1}, {x1, bottom}, {x0, bottom}};
            Polygon(m_pDC, points, 4, 0);
        }
        x0 = x1;
        x1 = NextBarCenter(x1, n - start + 1);
    }
    SetPenMode(m_pDC, savedMode);

    const int labels = pane.IsShowLabelText();
    const int circles = pane.IsLineDotDraw();
    if (labels == 1 || circles == 1) {
        const int th = GetTextHeight(m_pDC, kAreaLabelSample);
        const int r = PointMarkRadius(m_dBarWidth);
        if (circles == 1)
            SelectPointMarks(dc, element);
        // The marks sit on the area: on the percent scale at the converted values, while the
        // labels tell the stored ones.
        const auto mark = [&](double stored, int px, int py) {
            if (labels == 1)
                DrawPointLabel(stored, px, py - th - 1, py);
            if (circles == 1)
                Ellipse(m_pDC, px - r, py - r, px + r, py + r);
        };
        bool first = true;
        x0 = CalcXCenterPos(0, 0);
        x1 = CalcXCenterPos(1, 0);
        for (int n = start; n <= end - 1; ++n) {
            const double sa = source.series->GetValue(column, n);
            const double sb = source.series->GetValue(column, n + 1);
            if (sa != DBL_MAX && sb != DBL_MAX) {
                int y0 = y(source.Value(column, n));
                int y1 = y(source.Value(column, n + 1));
                SpreadFlatTop(y0, y1);
                if (first)
                    mark(sa, x0, y0);
                mark(sb, x1, y1);
                first = false;
            }
            x0 = x1;
            x1 = NextBarCenter(x1, n - start + 1);
        }
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, range.max, range.min, m_dBarWidth, price ? 1 : 0);
}

void CDrawBlock::DrawFlowChart(CObjectIndex* pObj, int bSelected)
{
    const PriceBarSource source = GetStyleSource(pObj, true);
    if (source.IsEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement& element = *source.element;
    const RendererRange& range = source.range;
    const int start = source.first;
    const int end = source.last;
    const int extension = pane.GetWeightDataSize();
    const bool highColumn = GetHighPacketType(0, 0) == PDT_HIGH;
    const bool lowColumn = GetLowPacketType(1) == PDT_LOW;
    const auto y = [&](double v) { return RendererYPos(v, range.max, range.min, 0); };

    // Past the last bar the band runs on flat at the last bar's values.
    const auto barAt = [&](int n, bool converted) {
        const int i = std::min(n, end);
        const auto value = [&](ENPacketDataType column) {
            return converted ? source.Value(column, i) : source.series->GetValue(column, i);
        };
        return FlowBar{value(PDT_HIGH), value(PDT_LOW), value(PDT_OPEN), value(PDT_CLOSE)};
    };
    // The values a bar's piece uses; a piece with one of them empty is left out rather than
    // drawn to the sentinel row.
    const auto complete = [&](const FlowBar& bar) {
        const bool body = bar.open != DBL_MAX && bar.close != DBL_MAX;
        return (highColumn ? bar.high != DBL_MAX : body) && (lowColumn ? bar.low != DBL_MAX : body);
    };
    const auto topOf = [&](const FlowBar& bar) { return y(highColumn ? bar.high : std::max(bar.open, bar.close)); };
    const auto bottomOf = [&](const FlowBar& bar) { return y(lowColumn ? bar.low : std::min(bar.open, bar.close)); };

    RendererDC dc(*this, false);
    const bool xorBackground = IsXORFillBackground() == 1;
    SelectOffArea(dc, element, xorBackground);
    const int entryMode = SetPenMode(m_pDC, xorBackground ? R2_XORPEN : R2_COPYPEN);

    const int pitch = int(m_dBarWidth) + 1;
    // Walks the pieces: each bar n joined to bar n + 1, the left edge offset by off.
    const auto walk = [&](const auto& piece) {
        int x = CalcXCenterPos(0, 0);
        int off = 0;
        for (int n = start; n < end + extension; ++n) {
            if (complete(barAt(n, false)) && complete(barAt(n + 1, false)))
                piece(x, off, n);
            if (m_bWideBar == 1) {
                x += pitch;
            } else {
                const int next = CalcXCenterPos(n - start + 1, 0);
                off = m_dBarWidth >= 1.0 && next != x + pitch ? 1 : 0;
                x = next;
            }
        }
    };
    walk([&](int x, int off, int n) {
        const FlowBar left = barAt(n, true);
        const FlowBar right = barAt(n + 1, true);
        POINT points[4] = {{x + off, topOf(left)}, {x + pitch, topOf(right)}, {x + pitch, bottomOf(right)},
                           {x + off, bottomOf(left)}};
        Polygon(m_pDC, points, 4, 1);
    });
    SetPenMode(m_pDC, entryMode);

    const int labels = pane.IsShowLabelText();
    const int circles = pane.IsLineDotDraw();
    if (labels == 1 || circles == 1) {
        const int th = GetTextHeight(m_pDC, kAreaLabelSample);
        const int r = PointMarkRadius(m_dBarWidth);
        if (circles == 1)
            SelectPointMarks(dc, element);
        // A point is placed on the drawn band and labelled with the stored value.
        struct Point {
            double value;
            int x, y;
        };
        bool first = true;
        walk([&](int x, int off, int n) {
            const FlowBar storedLeft = barAt(n, false);
            const FlowBar storedRight = barAt(n + 1, false);
            const FlowBar left = barAt(n, true);
            const FlowBar right = barAt(n + 1, true);
            const Point upper[2] = {{storedLeft.high, x + off, y(left.high)},
                                    {storedRight.high, x + pitch, y(right.high)}};
            const Point lower[2] = {{storedLeft.low, x + off, y(left.low)}, {storedRight.low, x + pitch, y(right.low)}};
            // The first piece marks its start points too.
            const int from = first ? 0 : 1;
            first = false;
            if (labels == 1) {
                for (int k = from; k < 2 && highColumn; ++k)
                    DrawPointLabel(upper[k].value, upper[k].x, upper[k].y - th - 1, upper[k].y);
                for (int k = from; k < 2 && lowColumn; ++k)
                    DrawPointLabel(lower[k].value, lower[k].x, lower[k].y + 1, lower[k].y + th + 2);
            }
            if (circles == 1) {
                for (int k = from; k < 2 && highColumn; ++k)
                    Ellipse(m_pDC, upper[k].x - r, upper[k].y - r, upper[k].x + r, upper[k].y + r);
                for (int k = from; k < 2 && lowColumn; ++k)
                    Ellipse(m_pDC, lower[k].x - r, lower[k].y - r, lower[k].x + r, lower[k].y + r);
            }
        });
    }
    if (bSelected == 1)
        DrawBasicSelectMark(PDT_CLOSE, range.max, range.min, m_dBarWidth, 1);
}
