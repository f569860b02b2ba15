// What a special-chart block has to show before it draws: every object's highest and lowest
// value over the bars in view, and from them the block range and the stored ranges of the
// price, volume, indicator and cycle-percent scales. A few indicators are known by name and
// measured their own way (the box indicator, Parabolic SAR, the equilibrium chart, open
// interest and trading value).

#include "CalcBlock.h"
#include "ValueRange.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <cmath>

namespace {

const QString kBoxIndicator = QStringLiteral("Box지표");
const QString kParabolicSar = QStringLiteral("PSar");
const QString kSarPosition = QStringLiteral("Position");
const QString kEquilibrium = QStringLiteral("일목균형지표");
const QString kOpenInterest = QStringLiteral("미결제약정");
const QString kTradingValue = QStringLiteral("거래대금");

// The lagging line of the equilibrium chart, drawn behind the bars.
constexpr int kLaggingElement = 4;

struct ScanWindow {
    int start;
    int end;
    int last;
    bool whole; // scale mode 1 outside full-size view: every range also spans 0..last
};

bool FixedScale(const CCalcBlock& block)
{
    return block.m_nYScaleMode == 2 || block.m_nYScaleMode == 3;
}

ValueRange StoredRange(double max, double min)
{
    return ValueRange{max, min};
}

void ResetExtremes(CObjectIndex& object)
{
    object.SetObjMaxValue(CHART_UNSET_MAXIMUM);
    object.SetObjMinValue(DBL_MAX);
    object.SetObjMaxIndex(-1);
    object.SetObjMinIndex(-1);
}

void StoreExtremes(CObjectIndex& object, const ValueRange& range)
{
    object.SetObjMaxValue(range.max);
    object.SetObjMinValue(range.min);
    object.SetObjMaxIndex(range.maxIndex);
    object.SetObjMinIndex(range.minIndex);
}

ValueRange ObjectExtremes(const CObjectIndex& object)
{
    return ValueRange{object.GetObjMaxValue(), object.GetObjMinValue(), object.GetObjMaxIndex(), object.GetObjMinIndex()};
}

// Widens the range's values but leaves its indexes where they are.
void WidenValuesOnly(ValueRange& range, ValueRange other)
{
    other.maxIndex = range.maxIndex;
    other.minIndex = range.minIndex;
    range.Widen(other);
}

CPacketMemory* ElementSeries(const CObjectElement* element)
{
    return element ? element->GetElementPacket() : nullptr;
}

// The highest high and lowest low of a series, with their bars.
ValueRange HighLowRange(CPacketMemory* series, int from, int to, int store)
{
    const ValueRange high = ColumnRange(series, from, to, PDT_HIGH, store);
    const ValueRange low = ColumnRange(series, from, to, PDT_LOW, store);
    return ValueRange{high.max, low.min, high.maxIndex, low.minIndex};
}

// Every drawn element's close range over all bars.
void WidenByWholeElements(ValueRange& range, const CObjectIndex& object, const ScanWindow& w, bool skipSarPosition)
{
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (!IsVisibleElement(element))
            continue;
        if (skipSarPosition && element->GetElmLogicName() == kSarPosition)
            continue;
        range.Widen(ColumnRange(ElementSeries(element), 0, w.last, PDT_CLOSE, 0));
    }
}

void WidenBySignal(ValueRange& range, const CObjectIndex& object, const ScanWindow& w)
{
    const CObjectElement* signal = object.GetObjSigElement();
    if (IsVisibleElement(signal))
        WidenValuesOnly(range, ColumnRange(ElementSeries(signal), w.start, w.end, PDT_CLOSE, 1));
}

// The value of the object's last formula parameter, 0 without parameters.
int LastParameter(const CObjectIndex& object)
{
    const int count = object.GetLogicVarCount();
    if (count < 1)
        return 0;
    const double value = object.GetLogicFuncParam(count - 1).dValue;
    return value == DBL_MAX ? 0 : int(value);
}

// The price object by the chart it is drawn as; a kind without a rule keeps the working
// range. Its visible range is the cycle chart's price range and the block range.
ValueRange PriceObjectRange(CCalcBlock& block, const ScanWindow& w, const CObjectIndex& price, ValueRange range)
{
    CBasicBlock& pane = *block.m_pBasicBlock;
    CPacketMemory* series = pane.GetPacket(7);
    CPacketMemory* prices = pane.GetPacket(0);
    const ENPriceKindType priceKind = block.m_nPriceKind;
    const bool highLowBars = block.m_nCompareBaseOpt[0] == 1;
    switch (priceKind) {
    case 10: case 11: case 13:
        range = ColumnRange(series, w.start, w.end, PDT_CLOSE, 1);
        range.Widen(ColumnRange(series, w.start, w.end, PDT_OPEN, 1));
        // A point-and-figure column's lowest box lies one box below its lower value.
        if (priceKind == 11 && range.HasMin())
            range.min -= price.GetCalcObjD_Info();
        break;
    case 15: case 36: case 18:
        range = ColumnRange(prices, w.start, w.end, PDT_CLOSE, 1);
        if (priceKind != 18) {
            const ValueRange volume = ColumnRange(prices, w.start, w.end, PDT_VOLUME, 1);
            block.m_dVolMax = volume.max;
            block.m_dVolMin = volume.min;
        }
        if (priceKind == 36) {
            CPacketMemory* sizes = pane.GetPacket(5);
            for (int i = std::max(w.start, 0); sizes && i <= w.end; ++i) {
                const double value = sizes->GetValue(PDT_CLOSE, i);
                if (value != DBL_MAX)
                    block.m_dVolSum += value;
            }
        }
        break;
    case 12: {
        range = ColumnRange(series, w.start, w.end, PDT_CLOSE, 1);
        const ValueRange volume = ColumnRange(series, w.start, w.end, PDT_VOLUME, 1);
        block.m_dVolMax = volume.max;
        block.m_dVolMin = volume.min;
        break;
    }
    case 14: case 16:
        range = ColumnRange(series, w.start, w.end, PDT_CLOSE, 1);
        break;
    case 17:
        range = highLowBars ? HighLowRange(series, w.start, w.end, 1) : ColumnRange(series, w.start, w.end, PDT_CLOSE, 1);
        break;
    default:
        break;
    }
    block.m_dPrcMax = range.max;
    block.m_dPrcMin = range.min;
    block.m_nPrcMaxIdx = range.maxIndex;
    block.m_nPrcMinIdx = range.minIndex;
    if (w.whole && (priceKind == 10 || (priceKind == 17 && highLowBars))) {
        const ValueRange all = HighLowRange(series, 0, w.last, 0);
        range.max = all.max;
        range.min = all.min;
    }
    block.m_dBlockMax = range.max;
    block.m_dBlockMin = range.min;
    return range;
}

// The price scale takes a set range: widened by every one on a common price scale (compare
// type 2) in the automatic modes, otherwise only the first while it is still unset.
void MergePriceScale(CCalcBlock& block, const ValueRange& range)
{
    ValueRange scale = StoredRange(block.m_dYMax, block.m_dYMin);
    if (block.m_nCompareBaseType == 2 && !FixedScale(block) && range.IsSet())
        scale.Widen(range);
    else if (!scale.IsSet())
        scale.Widen(range);
    else
        return;
    block.m_dYMax = scale.max;
    block.m_dYMin = scale.min;
}

// The box indicator draws boxes of n bars: when the bars in view start and end on box
// boundaries its boxes span exactly the price object's range; otherwise its own high and
// low columns count. A period below 1 has no boundaries.
ValueRange BoxIndicatorRange(const CCalcBlock& block, const ScanWindow& w, CObjectIndex& object)
{
    const double param = object.GetLogicFuncParam(0).dValue;
    const int n = param == DBL_MAX ? 0 : int(param);
    const bool aligned = n >= 1 && block.m_bTitleBtnSet2 == 1 && (w.start == 0 || (w.start + 1) % n == 0)
                         && (w.end + 1) % n == 0;
    if (aligned)
        return ValueRange{block.m_dPrcMax, block.m_dPrcMin};
    CPacketMemory* boxes = ElementSeries(object.GetObjElement(0));
    ValueRange range = HighLowRange(boxes, w.start, w.end, 1);
    StoreExtremes(object, range);
    if (w.whole) {
        const ValueRange all = HighLowRange(boxes, 0, w.last, 0);
        range.Widen(all.max, all.min);
    }
    return range;
}

// An indicator on the price scale: its drawn elements up to their shifted ends (the
// equilibrium chart's lagging line stops its last parameter before the last bar in view);
// Parabolic SAR's position series never counts.
ValueRange PriceIndicatorRange(const CCalcBlock& block, const ScanWindow& w, CObjectIndex& object)
{
    const bool sar = object.GetObjLogicName() == kParabolicSar;
    const bool lagging = object.GetObjLogicName() == kEquilibrium || object.GetSPIndicaObject() == 2;
    ValueRange extremes;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (!IsVisibleElement(element) || (sar && element->GetElmLogicName() == kSarPosition))
            continue;
        CPacketMemory* values = ElementSeries(element);
        const int shift = values ? values->GetShiftXSize() : 0;
        const int end = lagging && i == kLaggingElement ? w.end - LastParameter(object) : w.end + shift;
        extremes.Widen(ColumnRange(values, w.start, end, PDT_CLOSE, 1));
    }
    WidenBySignal(extremes, object, w);
    StoreExtremes(object, extremes);
    ValueRange range = extremes;
    if (w.whole)
        WidenByWholeElements(range, object, w, sar);
    if (block.GetBaseLineMaxMin(&object, range.max, range.min))
        StoreExtremes(object, range);
    return range;
}

// A cycle item: candles by their highs and lows, lines by their closes within the series.
ValueRange CycleItemRange(const ScanWindow& w, CObjectIndex& object)
{
    ValueRange extremes;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (!IsVisibleElement(element))
            continue;
        CPacketMemory* values = ElementSeries(element);
        extremes.Widen(element->GetElmIndicaType() == 6 ? HighLowRange(values, w.start, w.end, 1)
                                                        : ColumnRange(values, w.start, w.end, PDT_CLOSE, 1));
    }
    StoreExtremes(object, extremes);
    ValueRange range = extremes;
    if (w.whole)
        WidenByWholeElements(range, object, w, false);
    return range;
}

// The closes of the drawn elements (and the signal) over the bars in view, kept as the
// object's extremes.
ValueRange ElementExtremes(const ScanWindow& w, CObjectIndex& object, bool firstOnly)
{
    ValueRange extremes;
    for (int i = 0; i < object.GetObjElementCount(); ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (!IsVisibleElement(element) || (firstOnly && i > 0))
            continue;
        extremes.Widen(ColumnRange(ElementSeries(element), w.start, w.end, PDT_CLOSE, 1));
    }
    WidenBySignal(extremes, object, w);
    StoreExtremes(object, extremes);
    return extremes;
}

// An object on the volume scale: the volume object by the special chart's volumes, any
// other by its elements.
ValueRange VolumeScaleRange(CCalcBlock& block, const ScanWindow& w, CObjectIndex& object)
{
    CPacketMemory* series = block.m_pBasicBlock->GetPacket(7);
    if (object.GetObjectKindType() == OBJECT_KIND_VOLUME) {
        const ValueRange visible = ColumnRange(series, w.start, w.end, PDT_VOLUME, 1);
        block.m_dVolMaxVal = visible.max;
        block.m_dVolMinVal = visible.min;
        block.m_nVolMaxIdx = visible.maxIndex;
        block.m_nVolMinIdx = visible.minIndex;
        block.m_dBlockMax = visible.max;
        block.m_dBlockMin = visible.min;
        return w.whole ? ColumnRange(series, 0, w.last, PDT_VOLUME, 0) : visible;
    }
    ResetExtremes(object);
    ValueRange range = ElementExtremes(w, object, false);
    if (w.whole)
        WidenByWholeElements(range, object, w, false);
    if (block.GetBaseLineMaxMin(&object, range.max, range.min))
        StoreExtremes(object, range);
    return range;
}

// An object on a scale of its own (indicators, market and compare-analysis objects): open
// interest and trading value read the pane's own stores, the others their elements.
ValueRange OwnScaleRange(CCalcBlock& block, const ScanWindow& w, CObjectIndex& object)
{
    CBasicBlock& pane = *block.m_pBasicBlock;
    ResetExtremes(object);
    object.SetLeftObjMaxValue(CHART_UNSET_MAXIMUM);
    object.SetLeftObjMinValue(DBL_MAX);
    const QString name = object.GetObjLogicName();
    const auto widenScale = [&block](const ValueRange& range) {
        ValueRange scale{block.m_dCalcMax, block.m_dCalcMin, block.m_nCalcMaxIdx, block.m_nCalcMinIdx};
        scale.Widen(range);
        block.m_dCalcMax = scale.max;
        block.m_dCalcMin = scale.min;
        block.m_nCalcMaxIdx = scale.maxIndex;
        block.m_nCalcMinIdx = scale.minIndex;
    };
    if ((name == kOpenInterest || name == kTradingValue) && object.GetObjDataKindType() == 0) {
        CPacketMemory* store = pane.GetPacket(name == kOpenInterest ? 2 : 1);
        ValueRange range = ColumnRange(store, w.start, w.end, PDT_CLOSE, 1);
        StoreExtremes(object, range);
        widenScale(range);
        return w.whole ? ColumnRange(store, 0, w.last, PDT_CLOSE, 0) : range;
    }
    ValueRange range = ElementExtremes(w, object, object.GetObjYScaleType() == blockscale::SecondElement);
    const int frame = pane.GetChartFrameType();
    if (frame != 7 && frame != 8 && object.GetObjectKindType() != OBJECT_KIND_COMPARE_ANALYSIS
        && block.GetBaseLineMaxMin(&object, range.max, range.min)) {
        ValueRange extremes = ObjectExtremes(object);
        if (range.HasMax())
            extremes.max = range.max;
        if (range.HasMin())
            extremes.min = range.min;
        StoreExtremes(object, extremes);
    }
    if (w.whole) {
        ValueRange all{block.m_dCalcMax, block.m_dCalcMin};
        WidenByWholeElements(all, object, w, false);
        range = all;
        block.m_dCalcMax = all.max;
        block.m_dCalcMin = all.min;
    }
    if (object.GetObjectKindType() == OBJECT_KIND_MARKET && object.GetCalcObjI_Info() == 1) {
        const int count = object.GetObjElementCount();
        ValueRange second{object.GetLeftObjMaxValue(), object.GetLeftObjMinValue()};
        second.Widen(ColumnRange(ElementSeries(object.GetObjElement(count - 1)), w.start, w.end, PDT_VOLUME, 1));
        object.SetLeftObjMaxValue(second.max);
        object.SetLeftObjMinValue(second.min);
    }
    return range;
}

// Objects with the first indicator's name (and compare analyses) share its scale and make
// the block range; a differently named indicator keeps its own.
void MergeIndicatorScale(CCalcBlock& block, const CObjectIndex& object, const ValueRange& range, int indicators,
                         const QString& firstIndicator)
{
    const bool analysis = object.GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS;
    const bool sameName = object.GetObjLogicName() == firstIndicator;
    if (indicators == 0 || analysis || sameName) {
        ValueRange blockRange = StoredRange(block.m_dBlockMax, block.m_dBlockMin);
        blockRange.Widen(range);
        block.m_dBlockMax = blockRange.max;
        block.m_dBlockMin = blockRange.min;
    }
    if (FixedScale(block))
        return;
    ValueRange scale{block.m_dCalcMax, block.m_dCalcMin, block.m_nCalcMaxIdx, block.m_nCalcMinIdx};
    if (indicators == 0)
        scale.Widen(range);
    else if (sameName || analysis) {
        scale.Widen(ObjectExtremes(object));
        block.m_dBlockMax = scale.max;
        block.m_dBlockMin = scale.min;
    }
    block.m_dCalcMax = scale.max;
    block.m_dCalcMin = scale.min;
    block.m_nCalcMaxIdx = scale.maxIndex;
    block.m_nCalcMinIdx = scale.minIndex;
}

// The cycle chart in percent: the range as change from the base bar's close (the price
// object's base value, a cycle item's own close there, or at its first bar when the base
// bar lies outside the data).
void WidenCyclePercent(CCalcBlock& block, const ScanWindow& w, CObjectIndex& object, const ValueRange& range)
{
    double base = DBL_MAX;
    if (object.GetObjectKindType() == OBJECT_KIND_PRICE) {
        base = block.m_dCompareBaseValue;
    } else if (object.GetObjectKindType() == OBJECT_KIND_CYCLE) {
        object.SetBaseRatioValue(0, block.m_nCompareBaseIdx, PDT_CLOSE);
        base = object.GetBaseRatioValue();
        if (base == DBL_MAX || block.m_nCompareBaseIdx < 0 || block.m_nCompareBaseIdx > w.last) {
            object.SetBaseRatioValue(0, 0, PDT_CLOSE);
            base = object.GetBaseRatioValue();
        }
    } else {
        return;
    }
    if (base == DBL_MAX || base == 0.0 || !range.IsSet())
        return;
    ValueRange percent = StoredRange(block.m_dIndMax, block.m_dIndMin);
    percent.Widen((range.max - base) / std::fabs(base) * 100.0, (range.min - base) / std::fabs(base) * 100.0);
    block.m_dIndMax = percent.max;
    block.m_dIndMin = percent.min;
}

} // namespace

int CCalcBlock::GetMergyObjMaxMin(const CObjectIndex* object, double& max, double& min, int yScale) const
{
    if (!object)
        return 0;
    ValueRange range{max, min};
    int merged = 0;
    for (const CObjectIndex* other : m_arrObject) {
        if (other == object || other->GetObjYScaleType() != yScale || other->GetObjLogicName() != object->GetObjLogicName())
            continue;
        range.Widen(ObjectExtremes(*other));
        merged = 1;
    }
    max = range.max;
    min = range.min;
    return merged;
}

void CCalcBlock::CalcVisibleMaxMin()
{
    CBasicBlock& pane = *m_pBasicBlock;
    const ScanWindow w{pane.GetStartIndex(), pane.GetEndIndex(), pane.GetPacketTotSize() - 1,
                       m_nYScaleMode == 1 && !pane.IsFullSizeStatus()};
    CPacketMemory* series = pane.GetPacket(7);

    m_dBlockMax = CHART_UNSET_MAXIMUM;
    m_dBlockMin = DBL_MAX;
    m_dVolSum = 0.0;

    // The cycle chart's base bar and its close.
    if (m_nCompareBasePos == 0 || m_nCompareBasePos == 1) {
        const int from = m_nCompareBasePos == 0 ? (series ? series->GetFirstAvailIndex(PDT_CLOSE) : -1) : w.start;
        const int base = GetCycleStartIndex(from, w.last - 1);
        m_nCompareBaseIdx = base < 0 ? w.start : base;
    }
    m_dCompareBaseValue = series ? series->GetValue(PDT_CLOSE, m_nCompareBaseIdx) : DBL_MAX;

    int indicators = 0;
    const CObjectIndex* first = m_arrObject.value(0);
    const QString firstIndicator =
        first && first->GetObjectKindType() == OBJECT_KIND_INDICATOR ? first->GetObjLogicName() : QString();
    ValueRange range; // the working range, kept from object to object
    for (CObjectIndex* object : m_arrObject) {
        const ENObjectKindType kind = object->GetObjectKindType();
        const int yScale = object->GetObjYScaleType();
        const QString name = object->GetObjLogicName();
        bool measured = true; // false: the object has no range on any scale

        if (kind == OBJECT_KIND_PRICE && yScale == 0) {
            range = PriceObjectRange(*this, w, *object, range);
            MergePriceScale(*this, range);
        } else if (yScale == 0) {
            ResetExtremes(*object);
            range = name == kBoxIndicator ? BoxIndicatorRange(*this, w, *object) : PriceIndicatorRange(*this, w, *object);
            MergePriceScale(*this, range);
        } else if (kind == OBJECT_KIND_CYCLE) {
            ResetExtremes(*object);
            range = CycleItemRange(w, *object);
            MergePriceScale(*this, range);
        } else if (yScale == 1) {
            range = VolumeScaleRange(*this, w, *object);
            const bool unset = m_dLeftYMax == CHART_UNSET_MAXIMUM || m_dLeftYMin == DBL_MAX;
            if (!FixedScale(*this) || unset) {
                ValueRange scale = StoredRange(m_dLeftYMax, m_dLeftYMin);
                scale.Widen(range);
                m_dLeftYMax = scale.max;
                m_dLeftYMin = scale.min;
            }
        } else if (kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_MARKET || kind == OBJECT_KIND_COMPARE_ANALYSIS
                   || yScale == blockscale::SecondElement) {
            range = OwnScaleRange(*this, w, *object);
            MergeIndicatorScale(*this, *object, range, indicators, firstIndicator);
        } else {
            measured = false;
        }

        if (measured && m_nPriceKind == 17 && m_nCompareBaseType == 0)
            WidenCyclePercent(*this, w, *object, range);
        if (kind == OBJECT_KIND_INDICATOR)
            ++indicators;
    }
}
