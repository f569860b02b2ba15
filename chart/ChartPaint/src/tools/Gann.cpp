// The Gann line (a ray from its first point with the angle it was given), the Gann fan
// (the 1x1 ray and a steep and a flat ray per ratio) and the Gann angles (a lattice of
// crossing pairs repeated across the pane).
#include "ChartPaint/ANALDraw.h"
#include "PixelArithmetic.h"

#include "ChartKernel/ChartTypes.h"
#include "platform/GdiText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kGannGridMinSide = 6;
constexpr int kGannGridMaxSteps = 10000;

const QString kGridLoopMessage = QStringLiteral("GannGrid Unlimited Loop");
const QString kGridXSizeMessage = QStringLiteral("부하를 고려해서 최소 XSize는 6이상이어야 합니다");
const QString kGridYSizeMessage = QStringLiteral("부하를 고려해서 최소 YSize는 6이상이어야 합니다");

// A fan ratio that gives its rays a direction: neither 0 nor the no-value marker nor
// non-finite.
bool usableFanRatio(double ratio)
{
    return ratio != 0.0 && ratio != CHART_EMPTY_VALUE && std::isfinite(ratio);
}

// A box of the text's size centred on a point.
CRect fanLabelBox(CPoint p, CSize size)
{
    return CRect(p.x - size.cx / 2, p.y - size.cy / 2, p.x + 1 + size.cx / 2, p.y + size.cy / 2);
}

bool fitsInt32Pixel(int64_t v)
{
    return v > INT_MIN && v <= INT_MAX;
}

} // namespace

void CANALDraw::DrawGannLine(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    if (p1 == p2)
        return;
    LineExtEnd(dc, p1, p2);
    m_pANALElement->AddToolElement(p1, p2, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);

    const double angle = m_dDataYValue[2];
    if (m_nLeftRatio != 1 || angle == CHART_EMPTY_VALUE || !std::isfinite(angle))
        return;
    const QString text = QString::asprintf("%.2f˚", angle);
    const CSize size = GetTextExtent(dc, text);
    // On the side of the first point away from the ray.
    const bool rising = p2.y < p1.y;
    const int top = rising ? p1.y + 1 : p1.y - size.cy - 1;
    const int bottom = rising ? p1.y + 1 + size.cy : p1.y - 1;
    drawLabel(dc, CRect(p1.x - size.cx / 2, top, p1.x + 1 + size.cx / 2, bottom), text, DT_LEFT);
}

void CANALDraw::DrawGannFan(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    if (std::abs(dx) <= 1 || std::abs(dy) <= 1)
        return;
    const QPen previousPen = dc->pen();
    dc->setPen(entryPen(0, true));
    LineExtEnd(dc, p1, p2);
    m_pANALElement->AddToolElement(p1, p2, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);

    for (int i = 1; i < m_nElementCount && i < ANAL_LINE_COUNT_MAX; ++i) {
        const tagANALElementProperty& entry = m_elements[i];
        if (entry.nShow == 0)
            continue;
        const double ratio = entry.dRatio;
        // A ratio without a direction has no rays; its labels stand at the fan box's
        // corners, where the rays of an ever larger ratio end.
        CPoint steep(p1.x, p2.y);
        CPoint flat(p2.x, p1.y);
        QString steepText = QStringLiteral("N/Ax1");
        QString flatText = QStringLiteral("1xN/A");
        if (usableFanRatio(ratio)) {
            const int steepX = AddPixels(p1.x, dx / ratio);
            const int flatY = AddPixels(p1.y, dy / ratio);
            steepText = QString::asprintf("%.fx1", ratio);
            flatText = QString::asprintf("1x%.f", ratio);
            dc->setPen(entryPen(i, true));
            if (steepX != kNoPixel) {
                steep.x = steepX;
                LineExtEnd(dc, p1, steep);
                m_pANALElement->AddToolElement(p1, steep, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
            }
            if (flatY != kNoPixel) {
                flat.y = flatY;
                LineExtEnd(dc, p1, flat);
                m_pANALElement->AddToolElement(p1, flat, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_SECOND);
            }
            dc->setPen(previousPen);
        }
        if (m_nLeftRatio == 1) {
            drawLabel(dc, fanLabelBox(steep, GetTextExtent(dc, steepText)), steepText, DT_LEFT);
            drawLabel(dc, fanLabelBox(flat, GetTextExtent(dc, flatText)), flatText, DT_LEFT);
        }
    }
    dc->setPen(previousPen);
}

void CANALDraw::DrawGannGrid(QPainter* dc)
{
    const CPoint p1 = m_ptDataPoint[0];
    const CPoint p2 = m_ptDataPoint[1];
    if (p1 == p2)
        return;
    DrawPairLine(dc, p1, p2);

    const int64_t w = std::abs(int64_t(p2.x) - p1.x);
    const int64_t h = std::abs(int64_t(p2.y) - p1.y);
    if (w < kGannGridMinSide || h < kGannGridMinSide) {
        // Only while the grid is drawn or dragged; the normal paint stays silent.
        if (m_nDrawMode == ANAL_DRAW_NOT_XOR && m_pParentBlock)
            m_pParentBlock->MessageDisplay(w < kGannGridMinSide ? kGridXSizeMessage : kGridYSizeMessage, 0);
        return;
    }

    const CRect& r = m_rcANALRegion;
    const int64_t xRight = TruncateToInt32(1.5 * (r.right - r.left));
    const int64_t xLeft = TruncateToInt32(1.5 * (r.left - r.right));
    const int64_t yBottom = TruncateToInt32(1.5 * (r.bottom - r.top));
    const int64_t yTop = -yBottom;

    // One run of shifted crossing pairs, sign +1 forward and -1 backward, until the shifted
    // crossings and their virtual heights are beyond the bounds.
    const auto run = [&](int sign) {
        for (int64_t k = 1; k <= kGannGridMaxSteps; ++k) {
            const int64_t ax = p1.x + sign * k * w;
            const int64_t bx = p2.x + sign * k * w;
            const int64_t ay = p1.y + sign * k * h;
            const int64_t by = p2.y + sign * k * h;
            // Beyond 32-bit pixels no line of the lattice can reach the pane any more.
            if (!fitsInt32Pixel(ax) || !fitsInt32Pixel(bx))
                return;
            DrawPairLine(dc, CPoint(int(ax), p1.y), CPoint(int(bx), p2.y));
            const bool beyond = sign > 0 ? std::min(ax, bx) > xRight && std::min(ay, by) > yBottom
                                         : std::max(ax, bx) < xLeft && std::max(ay, by) < yTop;
            if (beyond)
                return;
        }
        if (m_pParentBlock)
            m_pParentBlock->MessageDisplay(kGridLoopMessage, 0);
    };
    run(1);
    run(-1);
}
