/*
 * Works out how far a shared vertical scale must reach. GetMergyYScaleMaxMin walks the block's
 * objects, lets IsMergyScaleObj pick those that share the given object's scale, and widens the
 * caller's range by their ranges and then by their base lines. The series ranges it reads must
 * already have been measured for the bars in view. The free helpers read series values and leave a
 * range unset when there is nothing to read.
 */
#include "DrawBlock.h"

#include "ValueRange.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

bool IsVisibleElement(const CObjectElement* element)
{
    return element && element->GetLineStyle() != LINE_STYLE_HIDDEN;
}

ValueRange ColumnRange(CPacketMemory* series, int from, int to, ENPacketDataType column, int store)
{
    ValueRange range;
    if (!series)
        return range;
    // A shifted or extended window may reach past the series: its end is the last bar.
    to = std::min(to, series->GetPacketSize() - 1);
    // An empty series makes the end -1, so it stays unset here. With 100 bars, a window of 90 to
    // 120 is cut to 90 to 99, while one starting at 105 measures nothing.
    if (from < 0 || from > to)
        return range;
    series->GetMaxMinValueIndex(from, to, column, range.max, range.min, range.maxIndex, range.minIndex, store, 0);
    return range;
}

ValueRange VisibleElementsRange(const CObjectIndex& object, int end)
{
    ValueRange whole;
    for (int e = 0; e < object.GetObjElementCount(); ++e) {
        const CObjectElement* element = object.GetObjElement(e);
        if (IsVisibleElement(element))
            whole.Widen(ColumnRange(element->GetElementPacket(), 0, end, PDT_CLOSE, 0));
    }
    return whole;
}

// Objects share a scale when their logic names match, when one names the other as its merge
// target, or when both name the same third object. The last case also needs p's merge type to be 1
// and that third object to be in this block. With rangeRule set, an empty logic name of p no
// longer matches an empty merge name of o.
int CDrawBlock::IsMergyScaleObj(const CObjectIndex* p, const CObjectIndex* o, int rangeRule) const
{
    if (!p || !o || p == o)
        return 0;
    const QString pLogic = p->GetObjLogicName();
    const QString pMergy = p->GetMergyYScaleName();
    const QString oLogic = o->GetObjLogicName();
    const QString oMergy = o->GetMergyYScaleName();
    if (pLogic == oLogic || pMergy == oLogic)
        return 1;
    if (pLogic == oMergy && (!rangeRule || !pLogic.isEmpty()))
        return 1;
    if (pMergy != oMergy || p->GetMergyYScaleType() != 1)
        return 0;
    for (const CObjectIndex* object : m_arrObject)
        if (object->GetObjLogicName() == oMergy)
            return 1;
    return 0;
}

void CDrawBlock::GetMergyYScaleMaxMin(const CObjectIndex* object, double& max, double& min) const
{
    // The caller's limits are the starting point, so max and min must hold a range or the unset
    // values on entry.
    ValueRange range{max, min};
    for (const CObjectIndex* other : m_arrObject) {
        if (!IsMergyScaleObj(other, object, 1))
            continue;
        if (other->GetObjectKindType() == OBJECT_KIND_PRICE) {
            range.Widen(m_dPriceYMax, m_dPriceYMin);
        } else if (other->GetObjectKindType() == OBJECT_KIND_VOLUME) {
            range.Widen(m_dVolYMax, m_dVolYMin);
        } else {
            // The ranges the pass measured over the bars in view, kept by each series.
            for (int i = 0; i < other->GetObjElementCount(); ++i) {
                const CObjectElement* element = other->GetObjElement(i);
                if (!IsVisibleElement(element) || !element->GetElementPacket())
                    continue;
                double elementMax, elementMin;
                element->GetElementPacket()->GetMaxMinValue(PDT_CLOSE, elementMax, elementMin, 0);
                range.Widen(elementMax, elementMin);
            }
            const CObjectElement* extra = other->GetObjSigElement();
            if (IsVisibleElement(extra) && extra->GetElementPacket()) {
                ValueRange cached;
                extra->GetElementPacket()->GetMaxMinValue(PDT_CLOSE, cached.max, cached.min, 0);
                if (cached.IsSet())
                    range.Widen(cached);
            }
            if (m_pBasicBlock->IsIndicaBaseScale())
                GetBaseLineMaxMin(other, range.max, range.min);
        }
    }
    max = range.max;
    min = range.min;
}

// Returns 1 only when a line moved a limit, which tells the measuring methods to store the
// object's range again. A range not set on both sides is left alone, so base lines never create a
// scale by themselves.
int CDrawBlock::GetBaseLineMaxMin(const CObjectIndex* object, double& max, double& min) const
{
    const ValueRange before{max, min};
    if (!object || !m_pBasicBlock->IsIndicaBaseScale() || !before.HasMax() || !before.HasMin()
        || object->GetLogicBaseCount() < 1)
        return 0;
    ValueRange range = before;
    ValueRange whole;
    bool wholeTaken = false;
    const int count = std::min(object->GetLogicBaseCount(), LOGIC_BASE_ROOM);
    for (int i = 0; i < count; ++i) {
        const tagBaseParam line = object->GetLogicBaseParam(i);
        if (line.nCalc == 1) {
            range.Include(line.dValue);
        } else if (line.nCalc == 2) {
            // A line at a percentage of the object's range over all its data.
            if (m_pBasicBlock->IsFullSizeStatus() || !(line.dValue > 0.0 && line.dValue < 100.0))
                continue;
            // Reading all the data is costly, so it happens at most once per call, on the first
            // percent line that needs it, even if the result is unset.
            if (!wholeTaken) {
                wholeTaken = true;
                whole = VisibleElementsRange(*object, m_pBasicBlock->GetPacketTotSize() - 1 + m_pBasicBlock->GetShiftXSize());
            }
            // With data from 20 to 80, a line at 25 percent lies at 20 + 60 * 25 / 100 = 35.
            if (whole.IsSet())
                range.Include(whole.min + (whole.max - whole.min) * line.dValue / 100.0);
        }
    }
    max = range.max;
    min = range.min;
    return range.max != before.max || range.min != before.min ? 1 : 0;
}
