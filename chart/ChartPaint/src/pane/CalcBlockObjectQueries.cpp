// What a special-chart block answers about its objects: which one is the price, volume or
// selected object, a bar's value, the range over a stretch of bars, the bar that holds a
// value and where a mark beside a bar goes. Paint and mouse code reach these with indexes of
// their own: an index past a list answers as a miss (logged the first time), never throws.

#include "CalcBlock.h"
#include "ObjectListQueries.h"
#include "PaneLog.h"
#include "ValueExtremes.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace {

// The next three constants are slots in m_nCompareBaseOpt. Display takes slots 1 to 3, so the one
// after it has to stay at 4.
constexpr int kCompareBarStyle = 0;   // 1: open-high-low-close bars, else a close line
constexpr int kCompareDisplay = 1;    // three display ints from here on
constexpr int kCompareOneMore = 4;
constexpr int kMarkOffset = 4;        // pixels between a line chart's bar and its mark

// Logs a call site's first miss; later ones stay quiet so a paint loop cannot flood the log.
void LogMissOnce(std::atomic_bool& logged, const char* text, int index)
{
    // exchange hands back the old value in one atomic step, so even with several threads a single
    // caller sees false and logs. The flag belongs to the call site, so a miss in one method does
    // not silence another.
    if (!logged.exchange(true))
        qCWarning(lcChartPane) << text << index;
}

// The price object's own range over the stretch by the special chart shown.
ValueExtremes PriceRange(const CCalcBlock& block, int from, int to, int axis)
{
    const CPacketMemory* bars = block.m_pBasicBlock->GetPacket(7);
    // Only kinds 12, 15 and 36 use this choice: axis 1 measures their closes, any other axis their
    // volumes.
    const ENPacketDataType valueColumn = axis == 1 ? PDT_CLOSE : PDT_VOLUME;
    ValueExtremes range;
    switch (block.m_nPriceKind) {
    case 10:
    case 13:
        range.Widen(bars, PDT_HIGH, from, to);
        range.Widen(bars, PDT_LOW, from, to);
        break;
    case 11:
        range.Widen(bars, PDT_CLOSE, from, to);
        range.Widen(bars, PDT_OPEN, from, to);
        break;
    case 15:
    case 36:
        range.Widen(block.m_pBasicBlock->GetPacket(0), valueColumn, from, to);
        break;
    case 12:
        range.Widen(bars, valueColumn, from, to);
        break;
    case 14:
    case 16:
        range.Widen(bars, PDT_CLOSE, from, to);
        break;
    default:
        break;
    }
    return range;
}

// Kind 18 has a single close to mark only while its price line is on. CalcBarMarkYPos asks this
// twice, for the value and for the pixel offset, and the two answers must agree.
bool ShowsProfilePriceLine(const CCalcBlock& block)
{
    return block.m_nPriceKind == 18 && block.m_pBasicBlock->IsMKProfie_PriceLine() == 1;
}

} // namespace

int CCalcBlock::GetPriceObjIndex() const
{
    return ObjectListQueries::FirstOfKind(m_arrObject, OBJECT_KIND_PRICE);
}

int CCalcBlock::GetVolumeObjIndex() const
{
    return ObjectListQueries::FirstOfKind(m_arrObject, OBJECT_KIND_VOLUME);
}

CObjectIndex* CCalcBlock::GetVolumeObject() const
{
    // value() answers an index outside the list with a null pointer, where at() would assert.
    return m_arrObject.value(GetVolumeObjIndex());
}

void CCalcBlock::SetSelectedObject(int index)
{
    if (index >= m_arrObject.size()) {
        static std::atomic_bool logged{false};
        LogMissOnce(logged, "SetSelectedObject: no object at", index);
        index = -1;
    }
    // All negative indexes become -1, as does one past the end: with three objects, 3 and -5 both
    // arrive as -1. MoveSelection gets the old selection as well, and its answer is what gets
    // stored.
    m_nSelObject = ObjectListQueries::MoveSelection(GetSelectedObject(), index < 0 ? -1 : index);
}

double CCalcBlock::GetYPosValue(int index, int middle) const
{
    if (index < 0 || index >= m_pBasicBlock->GetPacketTotSize())
        return DBL_MAX;
    const CObjectIndex* first = m_arrObject.value(0);
    if (!first) {
        static std::atomic_bool logged{false};
        LogMissOnce(logged, "GetYPosValue: the block has no object; bar", index);
        return DBL_MAX;
    }
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    if (!bars)
        return DBL_MAX;
    // The first object alone decides what the bar's value means; DBL_MAX stands for no value
    // throughout.
    switch (first->GetObjectKindType()) {
    case OBJECT_KIND_PRICE: {
        const double close = bars->GetValue(PDT_CLOSE, index);
        if (!middle)
            return close;
        const double open = bars->GetValue(PDT_OPEN, index);
        // The test must come before the averaging: half of DBL_MAX no longer equals the marker and
        // would pass for a real value. An open of 100 and a close of 110 give 105.
        return open == DBL_MAX || close == DBL_MAX ? DBL_MAX : (open + close) / 2.0;
    }
    case OBJECT_KIND_VOLUME:
        return bars->GetValue(PDT_VOLUME, index);
    default:
        return DBL_MAX;
    }
}

void CCalcBlock::GetRegionMaxMinValue(int from, int to, double& max, double& min, int axis) const
{
    // Both results are set before the early return, so an empty stretch (from equal to to) leaves
    // the caller with the unset pair and not with old numbers.
    max = CHART_UNSET_MAXIMUM;
    min = DBL_MAX;
    if (from == to)
        return;
    // The ends may come in either order and are cut to the pane's own range: 50 and 10 in a pane
    // of 20 to 40 become 20 to 40.
    const int start = std::max(std::min(from, to), m_pBasicBlock->GetStartIndex());
    const int end = std::min(std::max(from, to), m_pBasicBlock->GetEndIndex());
    ValueExtremes range;
    for (const CObjectIndex* object : m_arrObject) {
        const int scale = object->GetObjYScaleType();
        const ENObjectKindType kind = object->GetObjectKindType();
        if (scale == 0 && kind == OBJECT_KIND_PRICE) {
            // This assigns and does not widen: a price object starts the range anew, as a volume
            // object does below. What earlier objects in the list gave is dropped, and later ones
            // add to it, so the list order matters.
            range = PriceRange(*this, start, end, axis);
        } else if (scale == 1 && kind == OBJECT_KIND_VOLUME) {
            range = {};
            range.Widen(m_pBasicBlock->GetPacket(7), PDT_VOLUME, start, end);
        } else if (scale == 0 || scale == 1) {
            // Other objects on scale 0 or 1 widen the range by the closes of their visible
            // elements; objects on further scales take no part.
            for (int e = 0; e < object->GetObjElementCount(); ++e) {
                const CObjectElement* element = object->GetObjElement(e);
                if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
                    range.Widen(element->GetElementPacket(), PDT_CLOSE, start, end);
            }
        }
    }
    max = range.max;
    min = range.min;
}

void CCalcBlock::GetSameLogicMaxMin(const CObjectIndex* obj, double& max, double& min, int scaleType) const
{
    // max and min are in-out here: for another scale type or a null object they keep what the
    // caller put in.
    if (scaleType != 4 || !obj)
        return;
    constexpr int kWholeSeries = INT_MAX;
    for (const CObjectIndex* other : m_arrObject) {
        if (other == obj || other->GetObjYScaleType() != 4 || other->GetObjLogicName() != obj->GetObjLogicName())
            continue;
        // Seeding with the caller's pair, and writing it back at the end of the round, lets the
        // ranges of all matching objects add up.
        ValueExtremes range{max, min};
        for (int e = 0; e < other->GetObjElementCount(); ++e) {
            const CObjectElement* element = other->GetObjElement(e);
            if (element && element->GetLineStyle() != LINE_STYLE_HIDDEN)
                range.Widen(element->GetElementPacket(), PDT_CLOSE, 0, kWholeSeries);
        }
        const CObjectElement* signal = other->GetObjSigElement();
        if (signal && signal->GetLineStyle() != LINE_STYLE_HIDDEN) {
            range.Widen(signal->GetElementPacket(), PDT_CLOSE, 0, kWholeSeries);
            // Base lines count only together with a visible signal element.
            GetBaseLineMaxMin(other, range.max, range.min);
        }
        max = range.max;
        min = range.min;
    }
}

int CCalcBlock::GetCycleStartIndex(int start, int limit) const
{
    if (m_nPriceKind != 17)
        return -1;
    int first = start;
    for (const CObjectIndex* object : m_arrObject) {
        if (object->GetObjectKindType() != OBJECT_KIND_CYCLE)
            continue;
        const CObjectElement* element = object->GetObjElement(0);
        if (!element) {
            // An item without a series has no first value: it does not move the start.
            static std::atomic_bool logged{false};
            LogMissOnce(logged, "GetCycleStartIndex: a cycle item has no element; start", start);
            continue;
        }
        // The latest first value wins, so that every counted cycle item has begun. With start 20
        // and limit 100, first values at 35 and 60 give 60; one at 120 reaches the limit and the
        // answer falls back to 20.
        first = std::max(first, object->GetObjLogicAvailIndex(0, PDT_CLOSE));
    }
    return first < limit ? first : start;
}

int CCalcBlock::FindIndexOfValue(int index, double value, int forward) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CPacketMemory* bars = pane.GetPacket(7);
    if (!bars || pane.GetPacketTotSize() < 1 || index < 0 || index > pane.GetEndIndex())
        return -1;
    const int scale = GetFirstObjYScaleType();
    const CObjectIndex* price = GetPriceObject();
    // Only kind 11 has a box size; it is taken off the open below. With a box of 10, a bar from
    // 100 up to 130 covers 90 to 130, and one from 130 down to 100 covers 100 to 120.
    const double box = m_nPriceKind == 11 && price ? price->GetCalcObjD_Info() : 0.0;
    const int step = forward == 1 ? 1 : -1;
    // A forward search starts after the given bar, a backward one includes it.
    const int begin = forward == 1 ? index + 1 : index;
    const int stop = forward == 1 ? pane.GetEndIndex() + 1 : pane.GetStartIndex() - 1;
    double previousVolume = DBL_MAX;
    // The i >= 0 test is needed when a backward search begins below the pane's start: from 5 with
    // a start of 20, i never meets stop at 19.
    for (int i = begin; i != stop && i >= 0; i += step) {
        if (scale == 0) {
            const double open = bars->GetValue(PDT_OPEN, i) - box;
            const double close = bars->GetValue(PDT_CLOSE, i);
            if (bars->GetValue(PDT_OPEN, i) != DBL_MAX && close != DBL_MAX && value >= std::min(open, close)
                && value <= std::max(open, close))
                return i;
        } else if (scale == 1) {
            const double volume = bars->GetValue(PDT_VOLUME, i);
            // A volume matches when the value lies between this bar's volume and that of the bar
            // visited before. With 300 then 500, a value of 400 is found at the second. The first
            // bar, or one after a missing volume, matches only its exact volume.
            const double before = previousVolume == DBL_MAX ? volume : previousVolume;
            previousVolume = volume;
            if (volume != DBL_MAX && value >= std::min(before, volume) && value <= std::max(before, volume))
                return i;
        } else {
            return -1;
        }
    }
    return -1;
}

double CCalcBlock::ClampValueToBar(int scaleType, int index, double value) const
{
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    if (!bars || index < 0 || index >= bars->GetPacketSize())
        return DBL_MAX;
    // On the volume scale the value passed in is ignored and the bar's volume is the answer.
    if (scaleType == 1)
        return bars->GetValue(PDT_VOLUME, index);
    if (scaleType != 0)
        return DBL_MAX;
    const double open = bars->GetValue(PDT_OPEN, index);
    const double close = bars->GetValue(PDT_CLOSE, index);
    if (open == DBL_MAX || close == DBL_MAX)
        return DBL_MAX;
    // std::clamp needs its lower bound first, hence the min and max: on a falling bar from 110 to
    // 100, 120 becomes 110.
    return std::clamp(value, std::min(open, close), std::max(open, close));
}

int CCalcBlock::CalcBarMarkYPos(int index, CObjectIndex* obj, int side) const
{
    if (!obj || obj != GetPriceObject())
        return -1;
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    auto at = [index](const CPacketMemory* packet, ENPacketDataType column) {
        return packet && index >= 0 ? packet->GetValue(column, index) : DBL_MAX;
    };
    double value = DBL_MAX;
    const bool shifted = m_nPriceKind == 14 || m_nPriceKind == 16 || m_nPriceKind == 17 || ShowsProfilePriceLine(*this);
    switch (m_nPriceKind) {
    case 11: {
        const double open = at(bars, PDT_OPEN);
        const double close = at(bars, PDT_CLOSE);
        value = side == 1 ? close : open;
        const bool rising = close != DBL_MAX && open != DBL_MAX && close > open;
        // The box comes off the lower end of the column. With a box of 10, rising from 100 to 130
        // gives 90 for side 0 and 130 for side 1; falling from 130 to 100 gives 130 and 90.
        if (value != DBL_MAX && ((rising && side == 0) || (!rising && side == 1)))
            value -= obj->GetCalcObjD_Info();
        break;
    }
    case 10:
    case 13: value = at(bars, side == 1 ? PDT_CLOSE : PDT_OPEN); break;
    case 15:
    case 36: value = at(prices, PDT_CLOSE); break;
    case 18:
        if (ShowsProfilePriceLine(*this))
            value = at(prices, PDT_CLOSE);
        break;
    case 17:
        value = m_nCompareBaseOpt[kCompareBarStyle] == 1 ? at(bars, side == 1 ? PDT_HIGH : PDT_LOW) : at(bars, PDT_CLOSE);
        break;
    case 12:
    case 14:
    case 16: value = at(bars, PDT_CLOSE); break;
    default: break;
    }

    int y = -1;
    const double base = m_dCompareBaseValue;
    // Here the value is placed as a percentage change from the base, on the m_dIndMin to m_dIndMax
    // range. A zero base would divide by zero, so it takes the plain value axis instead.
    if (m_nPriceKind == 17 && m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0) {
        if (value == DBL_MAX)
            return -1;
        // Dividing by the absolute base keeps the sign of the move: from 200 to 210 and from -200
        // to -190 are both +5.
        y = CalcYPosInRange((value - base) / std::abs(base) * 100.0, m_dIndMax, m_dIndMin, 0);
    } else {
        y = CalcYPosInRange(value, m_dYMax, m_dYMin, 0);
    }
    // -1 means no position and must not be shifted into a plausible one. Side 1 moves up, as y
    // grows downward: 100 becomes 96, and 104 for the other side.
    if (shifted && y != -1)
        y += side == 1 ? -kMarkOffset : kMarkOffset;
    return y;
}

tagCOMPAREBaseInfo CCalcBlock::GetCompareBaseInfo() const
{
    tagCOMPAREBaseInfo info;
    info.nScaleType = m_nCompareBaseType;
    info.nSecond = m_nCompareBasePos;
    const CPacketMemory* bars = m_pBasicBlock->GetPacket(7);
    info.dDateTime = bars && m_nCompareBaseIdx >= 0 ? bars->GetValue(PDT_DATETIME, m_nCompareBaseIdx) : DBL_MAX;
    info.nBaseIndex = m_nCompareBaseIdx;
    // The settings are positional and not in slot order: slot 4 comes first, slot 0 third, slots 1
    // to 3 last, with fixed zeros between.
    info.nSettings = {m_nCompareBaseOpt[kCompareOneMore], 0, m_nCompareBaseOpt[kCompareBarStyle], 0, 0,
                      m_nCompareBaseOpt[kCompareDisplay], m_nCompareBaseOpt[kCompareDisplay + 1],
                      m_nCompareBaseOpt[kCompareDisplay + 2]};
    return info;
}
