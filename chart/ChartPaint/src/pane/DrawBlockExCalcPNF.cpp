// The point-and-figure chart over the time axis: each column of X (rising) or O (falling)
// marks over the bars during which it was current, its boxes at least five pixels high.
#include "DrawBlockExCalcAxis.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

namespace {

// A box edge computed by repeated steps may miss a column end by a rounding error.
constexpr double BOX_TOLERANCE = 1e-9;

} // namespace

double CDrawBlock::ExCalcPNFBoxHeight(double boxSize) const
{
    // A box of no size would never grow, and without a pixel's value (no scale) there is
    // nothing to size it against: nothing to draw.
    const double pixel = Get1StepYValue();
    if (!(boxSize > 0.0) || !(pixel > 0.0))
        return 0.0;
    double box = boxSize;
    while (4 * pixel >= box)
        box *= 2;
    return box;
}

void CDrawBlock::DrawExCalcPNF(const CObjectIndex& price)
{
    const ExCalcAxis axis(*this, price);
    const double box = ExCalcPNFBoxHeight(price.GetCalcObjD_Info());
    if (!axis.IsUsable() || box <= 0.0)
        return;
    const CObjectElement& element = *price.GetObjElement(0);
    RendererDC dc(*this);
    ExCalcRecordPens pens(dc, element);
    const auto inBlock = [this](int x, int y) { return m_rcBlock.PtInRect(CPoint(x, y)); };
    const auto clampRow = [this](int y) { return std::clamp(y, int(m_rcBlock.top), int(m_rcBlock.bottom)); };
    bool prevNoWidth = false;
    for (const ExCalcAxis::Span& span : axis.RecordSpans(0, false)) {
        const double open = axis.RecordOpen(span.record);
        const double close = axis.RecordClose(span.record);
        const bool rising = pens.Use(open, close);
        const double hi = std::max(open, close);
        const double lo = std::min(open, close);
        const int x0 = span.x0;
        const int x1 = span.x1;
        const bool noWidth = x1 == x0;
        if (x1 - x0 < 2) {
            Line(m_pDC, x0, axis.Row(lo), x1, axis.Row(hi));
            prevNoWidth = noWidth;
            continue;
        }
        // O marks step off a column without width before them, more for heavy lines.
        int left = x0;
        if (!rising && prevNoWidth)
            left += element.GetLineWeight() == 2 && x1 - x0 > 4 ? 2 : 1;
        // The boxes cover lo - box up to hi, each named by its upper edge: X boxes counted up
        // from the low, O boxes down from the high.
        for (int k = 0;; ++k) {
            const double upper = rising ? lo + k * box : hi - k * box;
            if (rising ? upper > hi + box * BOX_TOLERANCE : upper - box < lo - box - box * BOX_TOLERANCE)
                break;
            int yLower = axis.Row(upper - box);
            int yUpper = axis.Row(upper);
            const bool outside = rising ? !inBlock(x0, yUpper) || !inBlock(x1, yLower)
                                        : !inBlock(x0, yLower) || !inBlock(x1, yUpper);
            if (outside) {
                yLower = clampRow(yLower);
                yUpper = clampRow(yUpper);
            }
            if (yLower == yUpper)
                continue;
            if (rising)
                Cross(m_pDC, x0, yUpper, x1, yLower);
            else
                Ellipse(m_pDC, left, yUpper, x1, yLower);
        }
        prevNoWidth = noWidth;
    }
}
