// The time-zone tools: full-height lines at fixed bar counts from the anchor bar, placed by
// the pane by bar index (so they keep their bars when the chart scrolls), with count labels
// along the pane's bottom. A label that would touch the previous one is left out.
#include "ChartPaint/ANALDraw.h"
#include "LevelRules.h"

#include <climits>
#include <iterator>

namespace {

constexpr int kFiboTimeZoneTable[] = {0,   1,   2,    3,    5,    8,    13,    21,    34,    55,    89,    144,   233,
                                      377, 610, 987,  1597, 2584, 4181, 6765,  10946, 17711, 28657, 46368, 75025, 121393};
constexpr int kIlmokTimeZoneTable[] = {1, 9, 13, 17, 26, 33, 42, 52, 65, 76, 129, 172, 226};

// The bar a count away from the anchor, or nothing beyond the range of bar indices.
std::optional<int> BarAt(int anchor, long long offset)
{
    const long long index = anchor + offset;
    if (index < INT_MIN || index > INT_MAX)
        return std::nullopt;
    return int(index);
}

} // namespace

int CANALDraw::drawTimeLine(QPainter* dc, int index)
{
    const int x = m_pParentBlock->CalcXCenter_EquiItem(index);
    const CPoint bottom(x, m_rcANALRegion.bottom), top(x, m_rcANALRegion.top);
    LineExtBoth(dc, bottom, top);
    m_pANALElement->AddToolElement(bottom, top, 0, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_BOTH);
    return x;
}

CRect CANALDraw::timeLabelRect(QPainter* dc, int x, const QString& text, bool right)
{
    const CSize size = GetTextExtent(dc, text);
    const int bottom = m_rcANALRegion.bottom;
    return right ? CRect(x + 1, bottom - size.cy - 1, x + 1 + size.cx, bottom - 1)
                 : CRect(x - size.cx - 1, bottom - size.cy - 1, x - 1, bottom - 1);
}

void CANALDraw::DrawFiboTimeZone(QPainter* dc)
{
    if (!m_pParentBlock)
        return;
    const int anchor = m_nDataXIndex[0];
    ANALLabelRun run(true, false);
    for (const int n : kFiboTimeZoneTable) {
        const std::optional<int> bar = BarAt(anchor, n);
        if (!bar)
            continue;
        const int x = drawTimeLine(dc, *bar);
        if (m_nLeftRatio != 1)
            continue;
        const QString text = QString::asprintf("%d%%", n);
        const CRect rect = timeLabelRect(dc, x, text, true);
        if (run.Admit(rect.left, rect.right))
            drawLabel(dc, rect, text, 0);
    }
}

void CANALDraw::DrawIlmokTimeZone(QPainter* dc)
{
    if (!m_pParentBlock)
        return;
    const int anchor = m_nDataXIndex[0];
    // Forward the anchor bar itself counts as 1.
    ANALLabelRun forward(true, false);
    for (const int n : kIlmokTimeZoneTable) {
        const std::optional<int> bar = BarAt(anchor, n - 1LL);
        if (!bar)
            continue;
        const int x = drawTimeLine(dc, *bar);
        if (m_nLeftRatio != 1)
            continue;
        const QString text = QString::asprintf(m_nFullRegExtend >= 1 ? "+%d" : "%d", n);
        const CRect rect = timeLabelRect(dc, x, text, true);
        if (forward.Admit(rect.left, rect.right))
            drawLabel(dc, rect, text, 0);
    }
    if (m_nRightValue < 1)
        return;
    ANALLabelRun backward(false, false);
    for (size_t i = 1; i < std::size(kIlmokTimeZoneTable); ++i) {
        const int n = kIlmokTimeZoneTable[i];
        const std::optional<int> bar = BarAt(anchor, 1LL - n);
        if (!bar)
            continue;
        const int x = drawTimeLine(dc, *bar);
        if (m_nLeftRatio != 1)
            continue;
        const QString text = QString::asprintf("%d", n);
        const CRect rect = timeLabelRect(dc, x, text, false);
        if (backward.Admit(rect.left, rect.right))
            drawLabel(dc, rect, text, 0);
    }
}
