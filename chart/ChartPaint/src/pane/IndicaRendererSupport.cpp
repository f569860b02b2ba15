// What the indicator element renderers share: the percent base, where an element's values
// come from, how far an element is drawn, the signal arrows and the oscillator bars.
#include "DrawBlock.h"
#include "IndicaMarkShapes.h"
#include "ChartPaint/LineBatch.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cstdlib>

namespace {

const QString kIndicaTradingAmount = QStringLiteral("거래대금");

} // namespace

double CDrawBlock::ElmPercentBase(const CObjectIndex* object) const
{
    return IndicaPercentBase(*object);
}

bool CDrawBlock::IsTradingAmountObject(const CObjectIndex* object)
{
    return object->GetObjLogicName() == kIndicaTradingAmount;
}

double CDrawBlock::ElmShownValue(double v, int percent, double base)
{
    return percent == 1 ? ToPercentOfBase(v, base) : v;
}

double CDrawBlock::ElmValueSource::At(int i) const
{
    IndicaSource source;
    source.series = store;
    source.optionColumn = option;
    return source.Value(i);
}

CDrawBlock::ElmValueSource CDrawBlock::GetElmValueSource(const CObjectIndex* object, const CObjectElement* element,
                                                     int amountRule) const
{
    // The indicator renderers' shared value source; amount rule 1 takes the trading amount
    // only for data kind 0.
    const bool tradingAmount = amountRule == 0 || object->GetObjDataKindType() == 0;
    const IndicaSource shared = GetIndicaSource(*object, *element, tradingAmount);
    ElmValueSource source;
    source.store = shared.series;
    source.option = shared.optionColumn;
    return source;
}

int CDrawBlock::ElmLastIndex(const CPacketMemory& store) const
{
    return m_pBasicBlock->GetEndIndex() + store.GetShiftXSize() + m_pBasicBlock->GetWeightDataSize();
}

void CDrawBlock::DrawSignalArrow(int x, int y, int size, int below)
{
    DrawSignalArrowShape(*this, m_pDC, x, y, size, below);
}

double CDrawBlock::PaintOscBars(const OscBarPass& pass)
{
    const bool flat = pass.max == pass.min;
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;
    const int margin = m_pBasicBlock->GetBongMargin();
    double w = CalcXWidth(0);
    int x = CalcXPos(0, 0);
    int adj = 0;
    int previousRight = 0;
    // The bars' lines go through one batch (thousands of them on a dense chart), flushed
    // before a bar drawn as a box.
    LineBatch lines(m_pDC);
    const LinearRows linear = MakeLinearRows(pass.max, pass.min, 0);
    const bool logScale = m_bLogScale != 0;
    for (int i = pass.first; i <= pass.last; ++i) {
        const int k = i - pass.first;
        const double v = pass.value(i);
        if (v == DBL_MAX) {
            // A gap of one bar; the colour state carries over it.
            if (freeLayout) {
                x = CalcXPos(k + 1, 0);
                adj = x == previousRight ? 1 : 0;
                if (int(w) > 3 && margin > 1)
                    adj += margin - 1;
            } else {
                x += 1 + int(w);
            }
            continue;
        }
        pass.select(pass.direction(i, v), w);
        const double shown = flat ? 0.0 : ElmShownValue(v, pass.percent, pass.base);
        const int y = flat       ? BlockMiddleY()
                      : logScale ? CalcYPosInRange(shown, pass.max, pass.min, 0)
                                 : linear(shown);
        const int right = x + int(w);
        if (w < 2.0) {
            lines.Line(right, y, right, pass.y0);
        } else if (flat || std::abs(y - pass.y0) <= 1) {
            // A bar no more than a pixel high is drawn as lines, one on each row it covers.
            lines.Line(x + adj, y, right, y);
            if (!flat && std::abs(y - pass.y0) == 1)
                lines.Line(x + adj, pass.y0, right, pass.y0);
        } else {
            lines.Flush();
            Rectangle(m_pDC, CRect(x + adj, std::min(y, pass.y0), right, std::max(y, pass.y0)));
        }
        adj = 0;
        if (freeLayout) {
            x = CalcXPos(k + 1, 0);
            if (m_bVolumeCandle == 1)
                w = CalcXWidth(k + 1);
            // Touching bars keep a one-pixel gap.
            adj = right == x ? 1 : 0;
        } else {
            x = right + 1;
        }
        if (int(w) > 3 && margin > 1)
            adj += margin - 1;
        previousRight = right;
    }
    lines.Flush();
    return w;
}

int CDrawBlock::ElmYPos(double v, const RendererRange& range, double base, int bottom) const
{
    if (range.max == range.min)
        return BlockMiddleY();
    return CalcYPosInRange(ElmShownValue(v, range.percent, base), range.max, range.min, bottom);
}

void CDrawBlock::WalkIndicaPairs(const IndicaPairWalk& walk, const ElmValueSource& source)
{
    const bool freeLayout = m_bVolumeCandle == 1 || m_bWideBar == 0;
    const int iw = int(walk.width);
    bool restart = true;
    int x1 = 0, x2 = 0;
    for (int i = walk.first; i < walk.last; ++i) {
        const int k = i - walk.first + 1;
        const double left = source.At(i);
        const double right = source.At(i + 1);
        if (left == DBL_MAX || right == DBL_MAX) {
            restart = true;
            if (walk.gap)
                walk.gap();
            continue;
        }
        if (restart) {
            x1 = freeLayout ? CalcXCenterPos(k - 1, 0) : (k - 1) * (iw + 1) + walk.firstX;
            x2 = freeLayout ? CalcXCenterPos(k, 0) : x1 + iw + 1;
            restart = false;
        }
        walk.pair(i, x1, x2, left, right);
        x1 = x2;
        x2 = freeLayout ? CalcXCenterPos(k + 1, 0) : x2 + iw + 1;
    }
}
