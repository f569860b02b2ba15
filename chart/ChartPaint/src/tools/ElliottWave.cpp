// The Elliott wave tools: the waves that follow a first wave at fixed ratios of it (or the
// wave count across the pane in cycle mode), and the three-point variant that repeats its
// two legs. Both draw with the tool pen.
#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ValueRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWaveCount = 8;
// Each wave's direction against the first wave's: impulse and corrective waves alternate.
constexpr int kWaveSign[kWaveCount] = {1, -1, 1, -1, 1, -1, 1, -1};
constexpr int kLabelledWaveWidth = 30;
constexpr int kLabelledLegWidth = 20;

// A pixel moved by a distance truncated toward zero; false when it leaves the pixel range.
bool moved(int from, double distance, int& to)
{
    to = TruncateToInt32(double(from) + std::trunc(distance));
    return to != INT_MIN;
}

} // namespace

void CANALDraw::DrawStatisElliot(QPainter* dc)
{
    const CPoint first = m_ptDataPoint[0];
    const CPoint second = m_ptDataPoint[1];
    const int dx = std::abs(second.x - first.x);
    const int dy = std::abs(second.y - first.y);
    if (dx <= 1 || dy <= 1)
        return;
    drawExtendedLine(dc, first, second, 0, 0);
    const bool firstIsLeft = first.x <= second.x;
    const CPoint left = firstIsLeft ? first : second;
    const CPoint right = firstIsLeft ? second : first;
    const auto drawWave = [&](CPoint from, double width, double height, CPoint& to) {
        if (!moved(from.x, width, to.x) || !moved(from.y, height, to.y))
            return false;
        drawExtendedLine(dc, from, to, 0, 0);
        return true;
    };

    CPoint current = right;
    if (m_nFullRegExtend == 0) {
        const int direction = left.y > right.y ? -1 : 1;
        const bool labels = m_nLeftRatio == 1 && dx > kLabelledWaveWidth;
        if (labels) {
            drawLabelBeside(dc, right, valueText(firstIsLeft ? m_dDataYValue[1] : m_dDataYValue[0]), true);
            drawLabelBeside(dc, left, valueText(firstIsLeft ? m_dDataYValue[0] : m_dDataYValue[1]), true);
        }
        for (int k = 1; k < kWaveCount; ++k) {
            const double ratio = m_elements[k].dRatio;
            CPoint next;
            if (!drawWave(current, ratio * dx, kWaveSign[k] * ratio * dy * direction, next))
                return;
            if (labels && m_pParentBlock)
                drawLabelBeside(dc, next, valueText(m_pParentBlock->CalcYVal(next.y, m_nBlockIndex)), true);
            current = next;
        }
        return;
    }

    // The wave count continues while its counter stays within the pane's width.
    const bool falling = left.y < right.y;
    QString phase = QStringLiteral("0");
    for (long long counter = first.x; counter <= m_rcANALRegion.Width(); counter += dx) {
        phase = GetCyclePhase(phase);
        const double ratio = GetCycleRatio(phase);
        const double height = ratio * dy * GetCycleDirect(phase);
        CPoint next;
        if (!drawWave(current, ratio * dx, falling ? height : -height, next))
            return;
        current = next;
    }
}

void CANALDraw::DrawStatisElliot_EX(QPainter* dc)
{
    struct Anchor {
        CPoint point;
        double value;
    };
    Anchor anchors[3] = {{m_ptDataPoint[0], m_dDataYValue[0]},
                         {m_ptDataPoint[1], m_dDataYValue[1]},
                         {m_ptDataPoint[2], m_dDataYValue[2]}};
    std::stable_sort(anchors, anchors + 3, [](const Anchor& a, const Anchor& b) { return a.point.x < b.point.x; });
    CPoint a = anchors[0].point;
    CPoint b = anchors[1].point;
    CPoint c = anchors[2].point;
    int dx = std::abs(b.x - a.x);
    int dy = std::abs(b.y - a.y);
    if (dx <= 1 && dy <= 1)
        return;
    const bool labels = m_nLeftRatio == 1 && dx > kLabelledLegWidth;
    drawExtendedLine(dc, a, b, 0, 0);
    if (labels) {
        drawLabelBeside(dc, b, valueText(anchors[1].value), true);
        drawLabelBeside(dc, a, valueText(anchors[0].value), true);
    }
    drawExtendedLine(dc, b, c, 0, 0);
    if (labels)
        drawLabelBeside(dc, c, valueText(anchors[2].value), true);
    for (int k = 0; k < 3; ++k) {
        // Down only after a falling first leg and a rising second one.
        const bool down = a.y < b.y && c.y < b.y;
        const CPoint next(c.x + dx, down ? c.y + dy : c.y - dy);
        drawExtendedLine(dc, c, next, 0, 0);
        if (labels && m_pParentBlock)
            drawLabelBeside(dc, next, valueText(m_pParentBlock->CalcYVal(next.y, m_nBlockIndex)), true);
        a = b;
        b = c;
        c = next;
        dx = std::abs(b.x - a.x);
        dy = std::abs(b.y - a.y);
    }
}
