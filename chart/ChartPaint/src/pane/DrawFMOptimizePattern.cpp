// Strategy and pattern objects: their shown elements routed to the trade-mark, entry-exit,
// indicator and pattern-mark renderers.
#include "DrawBlock.h"

#include "IndicaNames.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

namespace {

// A strategy's frequency: 0 the first two elements (the first entry-exit pair) only, 1 the
// later elements only, anything else all of them.
constexpr int FREQUENCY_FIRST_PAIR = 0;
constexpr int FREQUENCY_LATER = 1;
// The pattern category whose marks are lines along the close.
constexpr int PATTERN_CATEGORY_LINES = 6;

bool IsOptElementOfFrequency(int frequency, int element)
{
    if (frequency == FREQUENCY_FIRST_PAIR)
        return element < 2;
    if (frequency == FREQUENCY_LATER)
        return element >= 2;
    return true;
}

} // namespace

void CDrawBlock::DrawFMOptimize(CObjectIndex* obj, int bSelected, int nOrdinal)
{
    if (!obj || !m_pBasicBlock || m_pBasicBlock->GetPacketTotSize() <= 0)
        return;
    // The first strategy of the block's pass starts its labels afresh.
    if (nOrdinal == 0)
        m_strategyLabelBoxes.clear();
    const int frequency = obj->GetObjFrequncy();
    const bool ownScale = obj->GetObjYScaleType() != YSCALE_ANY;
    const int count = obj->GetObjElementCount();
    for (int i = 0; i < count; ++i) {
        CObjectElement* elm = obj->GetObjElement(i);
        if (IsHiddenElement(elm))
            continue;
        if (!ownScale) {
            if (!IsOptElementOfFrequency(frequency, i))
                continue;
            TraceDraw("DrawOptSignal", [&] {
                return QStringLiteral("%1,%2,%3,%4").arg(TraceObject(obj)).arg(i).arg(bSelected).arg(nOrdinal);
            });
            DrawOptSignal(obj, elm, i, bSelected, nOrdinal);
        } else if (elm->GetElmIndicaType() == indica::DrawLine) {
            CallIndicaLine(obj, elm, bSelected, 0);
        } else if (elm->GetElmIndicaType() == indica::DrawOscBars) {
            CallElementRenderer("DrawIndicaOSCBar", &CDrawBlock::DrawIndicaOSCBar, obj, elm, bSelected);
        }
    }
    if (obj->IsOptEnterExitLine() != 1)
        return;
    // A pair the object has no elements for is left out.
    const auto pair = [&](int entry, int exit) {
        if (exit >= count)
            return;
        TraceDraw("DrawOptEnterExitLine",
                  [&] { return QStringLiteral("%1,%2,%3").arg(TraceObject(obj)).arg(entry).arg(exit); });
        DrawOptEnterExitLine(obj, obj->GetObjElement(entry), obj->GetObjElement(exit));
    };
    if (frequency != FREQUENCY_LATER)
        pair(0, 1);
    if (frequency != FREQUENCY_FIRST_PAIR)
        pair(2, 3);
}

void CDrawBlock::DrawFMPattern(CObjectIndex* obj, int bSelected, int nOrdinal)
{
    if (!obj || !m_pBasicBlock || m_dPriceYMax == m_dPriceYMin || m_pBasicBlock->GetPacketTotSize() <= 0)
        return;
    const bool lines = int(obj->GetObjPatternType()) == PATTERN_CATEGORY_LINES;
    for (int i = 0; i < obj->GetObjElementCount(); ++i) {
        CObjectElement* elm = obj->GetObjElement(i);
        if (IsHiddenElement(elm))
            continue;
        if (lines) {
            CallElementRenderer("DrawPatternLines", &CDrawBlock::DrawPatternLines, obj, elm, bSelected);
        } else {
            TraceDraw("DrawPatternMarks", [&] {
                return QStringLiteral("%1,%2,%3,%4").arg(TraceObject(obj), TraceElement(obj, elm)).arg(bSelected).arg(nOrdinal);
            });
            DrawPatternMarks(obj, elm, bSelected, nOrdinal);
        }
    }
}
