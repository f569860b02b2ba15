// The small computations of a special-chart block around its scales: how far its indicators
// reach past the last bar, the point-and-figure box under the mouse and the fitting of the
// boxes, a pie label's point.

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "platform/Sound.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Walks of the box grid give up after this many boxes: the box is far too small for the range.
constexpr int kBoxSearchLimit = 2000;
// Widenings of the range before the boxes of a narrow column are given up on.
constexpr int kBoxFitLimit = 101;

} // namespace

int CCalcBlock::CalcShiftXSize() const
{
    int shift = 0;
    for (const CObjectIndex* object : m_arrObject)
        if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR)
            shift = std::max(shift, object->CalcObjShiftXSize());
    return shift;
}

int CCalcBlock::CalcPNFBoxYPos(int y)
{
    const double value = CalcYVal(y);
    const int fallback = CalcYPos(value);
    m_dPNFBoxValue = DBL_MAX;
    const CObjectIndex* price = GetPriceObject();
    if (!price || value == DBL_MAX)
        return fallback;
    const double box = price->GetCalcObjD_Info();
    const auto holds = [&](double top) { return top > value && value >= top - box; };
    double top = DBL_MAX;
    int steps = 0;
    bool found = false;
    // Walk from the nearer end of the scale; a box holds its lower bound, not its upper one.
    if (value >= (m_dYMax + m_dYMin) / 2) {
        for (double t = m_dYMax + box; t >= m_dYMin - box && steps < kBoxSearchLimit; t -= box, ++steps)
            if (holds(t)) {
                top = t;
                found = true;
                break;
            }
    } else {
        for (double t = m_dYMin - box; t <= m_dYMax + box && steps < kBoxSearchLimit; t += box, ++steps)
            if (holds(t)) {
                top = t;
                found = true;
                break;
            }
    }
    if (!found) {
        if (steps >= kBoxSearchLimit) {
            MessageBeep(0xFFFFFFFF);
            m_pBasicBlock->MessageDisplay(QStringLiteral("[오류]P_N_F Chart 무한 루프"), 0);
        }
        return fallback;
    }
    m_dPNFBoxValue = top;
    return top == value ? fallback : CalcYPos(top - box / 2);
}

void CCalcBlock::FitPNFBoxes()
{
    const CObjectIndex* price = GetPriceObject();
    if (!price || m_dYMax == CHART_UNSET_MAXIMUM || m_dYMin == DBL_MAX)
        return;
    const int column = m_dColumnWidth >= double(INT_MAX) ? INT_MAX : int(m_dColumnWidth);
    const CBasicBlock& pane = *m_pBasicBlock;
    const int columns = pane.GetEndIndex() - pane.GetStartIndex() + 1;
    const double box = price->GetCalcObjD_Info();
    const int x0 = CalcXPos(0, 0);
    int h = CalcPNFBoxPixels(m_dYMax, m_dYMin, box);
    if (pane.IsPNFAngleSquare() == 1) {
        // Square boxes: as wide as tall, so the columns must fit the block's width.
        while (h > 1 && (h + 1) * double(columns) + x0 >= m_rcBlock.right)
            m_nPNFBoxPixels = --h;
        return;
    }
    // Boxes no taller than a column is wide: widen the range a box at both ends at a time.
    double max = m_dYMax;
    double min = m_dYMin;
    int measured = 1;
    while (h >= column) {
        max += box;
        min -= box;
        if (measured == kBoxFitLimit)
            break;
        h = CalcPNFBoxPixels(max, min, box);
        ++measured;
    }
    m_dYMax = max;
    m_dYMin = min;
}

void CCalcBlock::GetPieTextPoint(int left, int top, int right, int bottom, int nAngle, POINT* pPoint, int bInner)
{
    int angle = nAngle % 360;
    if (angle < 0)
        angle += 360;
    double r = (bottom - top) / 2.0;
    if (bInner == 1)
        r = r * 2.5 / 5;
    // Twelve o'clock is 0 degrees and angles grow clockwise.
    const double a = angle * 3.141592653589793 / 180;
    pPoint->x = int(std::sin(a) * r + (left + right) / 2.0);
    pPoint->y = int(-std::cos(a) * r + (top + bottom) / 2.0);
}
