/*
 * Works out the value ranges that a block's vertical scales cover over the visible bars.
 * CalcBlockMaxMin settles the percent base first, because the percent step reads it, then takes
 * the objects in list order. A shared RangePass carries each measured range to the step that
 * widens the price or indicator scale, and on to the one that widens the left percent scale.
 * Results gather in members, so an object's effect depends on those before it.
 */
#include "RangePass.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <cmath>

namespace {

bool CountsAsIndicatorGroup(const CObjectIndex& object)
{
    const ENObjectKindType kind = object.GetObjectKindType();
    return kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_MARKET || kind == OBJECT_KIND_COMPARE_ANALYSIS
           || object.GetObjYScaleType() == blockscale::SecondElement;
}

bool IsUsableBase(double base)
{
    return base != CHART_EMPTY_VALUE && base != 0.0;
}

} // namespace

void CDrawBlock::CalcBlockMaxMin()
{
    // This method empties only this pair; the price, m_dEtc and left ranges widen from what they
    // hold on entry.
    m_dUserYMax = CHART_NO_MAXIMUM;
    m_dUserYMin = CHART_EMPTY_VALUE;
    const CBasicBlock& pane = *m_pBasicBlock;
    RangePass pass;
    pass.s = pane.GetStartIndex();
    pass.e = pane.GetEndIndex();
    pass.x = pane.GetExtrDataSize();
    pass.last = pane.GetPacketTotSize() - 1;
    pass.whole = m_nYScaleMode == 1 && !pane.IsFullSizeStatus();
    pass.userMode = m_nYScaleMode == 2 || m_nYScaleMode == 3;
    CalcCompareBase(pass);
    pass.merge = pane.IsPriceDependYScale() && m_bHasPrice && GetKindObjCount(OBJECT_KIND_INDICATOR, YSCALE_ANY) > 0;
    for (CObjectIndex* object : m_arrObject) {
        pass.category = RangePass::Unmeasured;
        if (!MeasureObject(object, pass))
            continue;
        MergeObjectRange(object, pass);
        ApplyPercentStep(object, pass);
        // Counted after the merge, so the group's first object still sees 0 there and starts the
        // indicator range.
        if (CountsAsIndicatorGroup(*object))
            ++pass.counted;
        if (m_bHasPrice)
            ApplySymmetricRange();
    }
}

// Picks the bar whose close stands for 0 percent. Where no case applies, the previous index is
// kept.
void CDrawBlock::CalcCompareBase(const RangePass& pass)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const int ratioType = pane.GetRatioScaleType();
    int index = m_nCompareBaseIndex;
    if (m_bHasPrice && pane.GetObjPriceType() != 3) {
        if (ratioType == 1)
            index = 0;
        else if (ratioType == 0)
            index = pass.s;
        else if (ratioType == 2)
            index = pass.e;
    } else {
        const int positionType = m_CompareBase[1];
        if (positionType == 0) {
            index = std::max(GetCompareFirstIndex(0, pass.last - 1, 0), 0);
        } else if (positionType == 1 || ratioType == 0) {
            index = GetCompareFirstIndex(pass.s, pass.last - 1, 0);
            if (index < 0)
                index = pass.s;
        } else if (m_CompareBase[0] == 0 && (index < pass.s || index > pass.e) && m_pCompareBaseLine) {
            index = m_pCompareBaseLine->GetDataXIndex(0);
        }
    }
    // Follows the price block so that both measure from one bar. The index is -1 if that block has
    // no base line.
    if (!m_bHasPrice && pane.GetCompareScaleType() == 0 && pane.GetComparePosition() == 2) {
        if (CDrawBlock* price = pane.GetPriceChtBlock(0))
            index = price->GetCompareBaseToolIndex();
    }
    m_nCompareBaseIndex = index;
    const CPacketMemory* main = pane.GetPacket(0);
    m_dCompareBaseValue = main ? main->GetValue(PDT_CLOSE, index) : CHART_EMPTY_VALUE;
    // A percent scale needs a base, so the first close among the visible bars steps in and the
    // base line moves to it. m_nCompareBaseIndex keeps the index chosen above.
    if (IsBaseRatioScale(GetPriceObject()) == 1
        && (m_dCompareBaseValue == CHART_EMPTY_VALUE || index < 0 || index > pass.last)) {
        int first = -1;
        m_dCompareBaseValue = main ? main->GetFirstAvailValue(PDT_CLOSE, pass.s, pass.e, first) : CHART_EMPTY_VALUE;
        if (m_pCompareBaseLine && first >= 0)
            m_pCompareBaseLine->SetDataXIndex(0, first);
    }
}

// ScaleRef writes through to the members it is built from, so Widen and Set change the block at
// once.
void CDrawBlock::MergeObjectRange(CObjectIndex* object, RangePass& pass)
{
    const ScaleRef current{m_dUserYMax, m_dUserYMin};
    if (pass.category == RangePass::PriceScale) {
        const ScaleRef price{m_dPriceYMax, m_dPriceYMin};
        if (pass.userMode || pass.merge) {
            // The user's range, and the price-led scale, are only filled when empty.
            if (!price.IsSet())
                price.Widen(m_nYScaleMode == 3 && !current.IsSet() ? pass.r : current.Get());
        } else {
            price.Widen(pass.r);
        }
        // The block range becomes the price range, dropping what earlier objects put in it.
        current.Set(price.Get());
        return;
    }
    if (pass.category != RangePass::IndicatorGroup)
        return;
    // A copy, unlike ScaleRef: the members change only when storeIndicator runs.
    ValueRange indicator{m_dEtcYMax, m_dEtcYMin, m_nEtcHighIndex, m_nEtcLowIndex};
    auto storeIndicator = [&] {
        m_dEtcYMax = indicator.max;
        m_dEtcYMin = indicator.min;
        m_nEtcHighIndex = indicator.maxIndex;
        m_nEtcLowIndex = indicator.minIndex;
    };
    // The group's first object needs no name link. In the user modes it widens the block range
    // only.
    if (pass.counted == 0) {
        current.Widen(pass.r);
        if (!pass.userMode) {
            indicator.Widen(pass.r);
            storeIndicator();
        }
        return;
    }
    // Later objects join by name through the list's first object, provided that one belongs to the
    // group. If it has logic name A and no merge name, an object with merge name A joins, and one
    // called B without a merge name does not. Empty names never match.
    const CObjectIndex* first = m_arrObject.first();
    const ENObjectKindType firstKind = first->GetObjectKindType();
    const bool firstLeads = firstKind == OBJECT_KIND_INDICATOR || firstKind == OBJECT_KIND_MARKET
                            || firstKind == OBJECT_KIND_COMPARE_ANALYSIS
                            || first->GetObjYScaleType() == blockscale::SecondElement;
    const QString logic = object->GetObjLogicName();
    const QString mergy = object->GetMergyYScaleName();
    const QString firstLogic = first->GetObjLogicName();
    const QString firstMergy = first->GetMergyYScaleName();
    const bool linked = firstLeads
                        && ((!firstLogic.isEmpty() && (logic == firstLogic || mergy == firstLogic))
                            || (!firstMergy.isEmpty() && object->GetMergyYScaleType() != 0
                                && (logic == firstMergy || mergy == firstMergy)));
    if (object->GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS && !linked)
        return;
    current.Widen(pass.r);
    if (!pass.userMode) {
        indicator.Widen(ObjectRange(*object));
        storeIndicator();
        current.Set(indicator);
    }
}

// Adds the object's range to the left scale as percentages of its base: with base 200, 180 to 230
// becomes -10 to 15.
void CDrawBlock::ApplyPercentStep(CObjectIndex* object, const RangePass& pass)
{
    if (IsBaseRatioScale(object) != 1)
        return;
    const ENObjectKindType kind = object->GetObjectKindType();
    const int ratioType = m_pBasicBlock->GetRatioScaleType();
    double base = m_dCompareBaseValue;
    ENPacketDataType column = PDT_CLOSE;
    ValueRange r = pass.r;
    if (m_bFX1Tick && kind == OBJECT_KIND_PRICE) {
        // Uses the price range just merged, so MergeObjectRange has to run first.
        r = ValueRange{m_dPriceYMax, m_dPriceYMin};
        if (m_pBasicBlock->Get1TickBSImpType() == FXBS_BUY)
            column = PDT_HIGH;
        else if (m_pBasicBlock->Get1TickBSImpType() == FXBS_SELL)
            column = PDT_LOW;
    }
    // These objects carry their own base, read at the shared index. If it is empty or the index is
    // outside the data, bar 0 supplies it.
    if (kind == OBJECT_KIND_COMPARE || (kind == OBJECT_KIND_INDICATOR && ratioType != -1)) {
        const int index = m_nCompareBaseIndex;
        object->SetBaseRatioValue(0, index, column);
        base = object->GetBaseRatioValue();
        if (base == CHART_EMPTY_VALUE || index < 0 || index > pass.last) {
            object->SetBaseRatioValue(0, 0, column);
            base = object->GetBaseRatioValue();
        }
    } else if (kind == OBJECT_KIND_INDICATOR) {
        return;
    }
    if ((kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_COMPARE || ratioType != -1) && r.IsSet()
        && IsUsableBase(base)) {
        const ScaleRef ratio{m_dLeftYMax, m_dLeftYMin};
        // The division is by the absolute base, which keeps max above min: with base -50, -40
        // gives 20 and -60 gives -20.
        ratio.Widen(ValueRange{ToPercentOfBase(r.max, base), ToPercentOfBase(r.min, base)});
    }
}

// Gives a range that crosses zero equal reach on both sides, so 30 and -12 become 30 and -30. One
// that does not cross zero is left alone.
void CDrawBlock::ApplySymmetricRange()
{
    if (!m_pBasicBlock->IsZeroPosCenter())
        return;
    auto centre = [](double& max, double& min) {
        if (max > 0 && max != CHART_EMPTY_VALUE && min < 0) {
            const double reach = std::max(max, -min);
            max = reach;
            min = -reach;
        }
    };
    switch (m_nPriceKind) {
    case 20: case 22: case 26: case 27: centre(m_dPriceYMax, m_dPriceYMin); break;
    case 33: case 34: centre(m_dPriceVolMax, m_dPriceVolMin); break;
    default: break;
    }
}

// Also moves this block's index to the line, even when another block's CalcCompareBase asks.
int CDrawBlock::GetCompareBaseToolIndex()
{
    if (!m_pCompareBaseLine)
        return -1;
    m_nCompareBaseIndex = m_pCompareBaseLine->GetDataXIndex(0);
    return m_nCompareBaseIndex;
}

// Returns the latest first available close among the compare objects, but start if that reaches
// end. With start 10 and end 99, series beginning at 30 and 45 give 45; one beginning at 120 gives
// 10.
int CDrawBlock::GetCompareFirstIndex(int start, int end, int) const
{
    if (m_pBasicBlock->GetObjPriceType() != 3)
        return -1;
    int r = start;
    for (const CObjectIndex* object : m_arrObject) {
        if (object->GetObjectKindType() != OBJECT_KIND_COMPARE)
            continue;
        const CObjectElement* element = object->GetObjElement(0);
        const CPacketMemory* series = element ? element->GetElementPacket() : nullptr;
        if (series)
            r = std::max(r, series->GetFirstAvailIndex(PDT_CLOSE));
    }
    return r < end ? r : start;
}

// Ranges value minus signal, skipping bars where either is empty. Gaps of 3 and -2 return 5. A
// flat range returns 0, while a null object or no usable bar returns CHART_EMPTY_VALUE.
double CDrawBlock::CalcSigOscMaxMin(CObjectIndex* object, int a, int b, double& max, double& min, int store) const
{
    ValueRange range;
    for (int i = std::max(a, 0); object && i <= b; ++i) {
        const double value = object->GetObjLogicData(0, i);
        const double signal = object->GetObjSigLogicData(i);
        if (value != CHART_EMPTY_VALUE && signal != CHART_EMPTY_VALUE)
            range.Include(value - signal);
    }
    max = range.max;
    min = range.min;
    if (store == 1 && object) {
        object->SetSigOscMaxValue(range.max);
        object->SetSigOscMinValue(range.min);
    }
    return range.IsSet() ? range.max - range.min : CHART_EMPTY_VALUE;
}

void CDrawBlock::CalcSigOscRange(CObjectIndex* object, int a, int b, int store) const
{
    double max, min;
    CalcSigOscMaxMin(object, a, b, max, min, store);
}

// Measures the first object only. The bounds may come in either order and are cut to the visible
// bars; equal bounds or an empty list give an empty range.
void CDrawBlock::GetRegionMaxMinValue(int a, int b, double& max, double& min) const
{
    max = CHART_NO_MAXIMUM;
    min = CHART_EMPTY_VALUE;
    if (a == b || m_arrObject.isEmpty())
        return;
    if (a > b)
        std::swap(a, b);
    a = std::max(a, m_pBasicBlock->GetStartIndex());
    b = std::min(b, m_pBasicBlock->GetEndIndex());
    const CObjectIndex* first = m_arrObject.first();
    const ENObjectKindType kind = first->GetObjectKindType();
    const int scale = first->GetObjYScaleType();
    auto elements = [&] {
        ValueRange range;
        for (int i = 0; i < first->GetObjElementCount(); ++i) {
            const CObjectElement* element = first->GetObjElement(i);
            if (IsVisibleElement(element))
                range.Widen(ColumnRange(element->GetElementPacket(), a, b, PDT_CLOSE, 0));
        }
        return range;
    };
    ValueRange range;
    if (scale == YSCALE_PRICE) {
        range = kind == OBJECT_KIND_PRICE ? PriceBarRange(a, b, 0) : elements();
    } else if (kind == OBJECT_KIND_COMPARE) {
        range = elements();
    } else if (scale == YSCALE_VOLUME) {
        range = kind == OBJECT_KIND_VOLUME ? ColumnRange(m_pBasicBlock->GetPacket(0), a, b, PDT_VOLUME, 0) : elements();
    } else if (scale == blockscale::Compare
               && (kind == OBJECT_KIND_INDICATOR || first->GetObjLogicName().isEmpty()
                   || first->GetMergyYScaleName().isEmpty())) {
        range = elements();
    }
    // CalcCompareBase sets the price base and ApplyPercentStep the compare one, so the percentages
    // match the scale only after CalcBlockMaxMin has run.
    if (IsBaseRatioScale(first) == 1 && (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_COMPARE)) {
        const double base = kind == OBJECT_KIND_COMPARE ? first->GetBaseRatioValue() : m_dCompareBaseValue;
        if (IsUsableBase(base) && range.IsSet())
            range = ValueRange{ToPercentOfBase(range.max, base), ToPercentOfBase(range.min, base)};
    }
    max = range.max;
    min = range.min;
}
