// The Kagi swing line over the time axis: a horizontal run at each swing's level over the
// bars during which it was current and a vertical move where the next swing was completed,
// thick while rising and thin while falling (in Kagi mode), else in the up and down colours.
#include "DrawBlockExCalcAxis.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>

namespace {

// The rising or falling state of the line as the pairs of swings pass, and where it turned.
struct KagiState {
    bool kagiMode = false;
    bool started = false;
    bool rising = false;
    double high = 0.0;
    double low = 0.0;

    // Takes the pair (a, b); true when the state turned, with the level it turned at.
    bool Advance(double a, double b, double& turnLevel)
    {
        bool turned = false;
        if (!started) {
            started = true;
            rising = b > a;
        } else if (kagiMode) {
            // A line turns thick above the previous high and thin below the previous low.
            if (!rising && b > high) {
                turned = true;
                turnLevel = high;
            } else if (rising && b < low) {
                turned = true;
                turnLevel = low;
            }
        } else if ((!rising && a < b) || (rising && b < a)) {
            turned = true;
            turnLevel = a;
        }
        if (turned)
            rising = !rising;
        high = std::max(a, b);
        low = std::min(a, b);
        return turned;
    }
};

} // namespace

void CDrawBlock::DrawExCalcKagi(const CObjectIndex& price)
{
    const ExCalcAxis axis(*this, price);
    // The line is made of pairs of swings: one swing makes none.
    if (!axis.IsUsable() || axis.RecordCount() < 2)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement& element = *price.GetObjElement(0);
    const int n = axis.RecordCount();
    // With two swings each stands alone, flat.
    const bool flatPairs = n == 2;
    const int lastPair = flatPairs ? 1 : n - 2;
    const auto pairOf = [&](int j, double& a, double& b) {
        if (j > lastPair)
            return false;
        a = axis.RecordClose(j);
        b = flatPairs ? a : axis.RecordClose(j + 1);
        return a != DBL_MAX && b != DBL_MAX;
    };
    const int rightEnd = axis.End() >= pane.GetPacketTotSize() - 1 ? axis.SlotAfter() : axis.BarX(axis.End());

    RendererDC dc(*this);
    KagiState state;
    state.kagiMode = price.IsObjectKagiDraw() == 1;
    CPen* risingPen = state.kagiMode ? dc.MakePen(PS_SOLID, 2, element.GetLineColor())
                                     : dc.MakePen(PS_SOLID, 1, element.GetUpOutSideColor());
    CPen* fallingPen = state.kagiMode ? dc.MakePen(PS_SOLID, 1, element.GetLineColor())
                                      : dc.MakePen(PS_SOLID, 1, element.GetDnOutSideColor());
    CPen* tickPen = dc.MakePen(PS_SOLID, 1, InvertColor(pane.GetBlockBGColor()));
    CPen* current = nullptr;
    const auto use = [&](bool rising) {
        CPen* pen = rising ? risingPen : fallingPen;
        if (pen != current)
            dc.Select(current = pen);
    };
    const auto row = [&](double v) { return axis.Row(v, true); };

    const QList<ExCalcAxis::Span> spans = axis.RecordSpans(1, true);
    if (spans.isEmpty())
        return;
    // The state is followed from the first swing on, through those left of the view.
    double a = 0.0, b = 0.0, level = 0.0;
    for (int j = 0; j < spans.first().record; ++j)
        if (pairOf(j, a, b))
            state.Advance(a, b, level);

    const int firstX = axis.BarX(axis.Start());
    int prevX = spans.first().x0;
    bool drawn = false;
    for (const ExCalcAxis::Span& span : spans) {
        const int j = span.record;
        if (j > lastPair) {
            // Only the level in progress: every swing was completed before the view.
            if (!drawn) {
                use(state.rising);
                Line(m_pDC, prevX, row(axis.RecordClose(j)), rightEnd, row(axis.RecordClose(j)));
            }
            break;
        }
        if (!pairOf(j, a, b))
            continue;
        const bool firstPair = !state.started;
        const bool wasRising = state.rising;
        const bool turned = state.Advance(a, b, level);
        const bool reachesEnd = span.x1 >= rightEnd;
        const int x = reachesEnd ? rightEnd : span.x1;
        const int ya = row(a);
        const int yb = row(b);
        use(firstPair ? state.rising : wasRising);
        if (state.kagiMode || x != prevX || x == firstX)
            Line(m_pDC, prevX, ya, x, ya);
        drawn = true;
        if (reachesEnd)
            break;
        int from = ya;
        if (turned && state.kagiMode) {
            // The thickness changes exactly where the line passes the previous extreme.
            const int split = row(level);
            if (split != ya)
                Line(m_pDC, x, ya, x, split);
            from = split;
        }
        use(state.rising);
        if (from != yb)
            Line(m_pDC, x, from, x, yb);
        if (x - prevX > 2 && (m_rcBlock.PtInRect(CPoint(x, yb)) || m_rcBlock.PtInRect(CPoint(prevX, ya)))) {
            const int half = std::clamp((x - prevX) / 4, 1, 5);
            const int mid = row(std::min(a, b) + std::abs(a - b) / 2);
            dc.Select(tickPen);
            current = tickPen;
            Line(m_pDC, x - half, mid, x + half, mid);
        }
        if (j == lastPair) {
            use(state.rising);
            Line(m_pDC, x, yb, rightEnd, yb);
            break;
        }
        prevX = x;
    }
}
