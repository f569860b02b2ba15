/*
 * Measures the value range of one chart object at a time for a pass over the block. MeasureObject
 * picks a method by the object's kind and scale and sets the pass's category; the method leaves
 * its result in pass.r, stores a range on the object in most cases, and may update the block's
 * price, volume, user or indicator limits. Objects depend on their order: pass.e can be shortened
 * or set anew by one object and stays so for the next, and the limits build up from object to
 * object. When pass.whole is set, ranges are widened by all the data as well as the bars in view.
 */
#include "RangePass.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

namespace {

CPacketMemory* SeriesOf(const CObjectElement* element)
{
    return element ? element->GetElementPacket() : nullptr;
}

// A missing element or series counts as no shift, so callers can add the result without a check.
int ShiftOf(const CObjectElement* element)
{
    const CPacketMemory* series = SeriesOf(element);
    return series ? series->GetShiftXSize() : 0;
}

ValueRange CloseRange(const CObjectElement* element, int from, int to, int store)
{
    return ColumnRange(SeriesOf(element), from, to, PDT_CLOSE, store);
}

// The number value of a formula parameter; 0 when it has none.
int ParameterValue(const tagFuctionParam& param)
{
    // The fraction is cut off, so 9.8 becomes 9.
    return param.dValue == CHART_EMPTY_VALUE ? 0 : int(param.dValue);
}

bool IsMultiFrame(int frameType)
{
    return frameType == 7 || frameType == 8;
}

// An element's range by measure(to) up to the window's end plus a shift. On multi-frame
// panes a range still unset from an object shorter than the window ends the window at its
// last bar, for this and the following objects, and the element is measured again there
// plus its series' shift.
template <class Measure>
ValueRange MeasureElement(const CObjectIndex& object, const ValueRange& sofar, int firstShift, int againShift,
                          int frameType, int& e, Measure measure)
{
    ValueRange range = measure(e + firstShift);
    ValueRange all = sofar;
    // The test below looks at everything measured so far for this object, so one element without
    // values does not shorten the window once another has given a range.
    all.Widen(range);
    const int count = object.GetObjPacketCount(0, PDT_CLOSE);
    if (IsMultiFrame(frameType) && !all.IsSet() && count <= e) {
        // This changes the caller's window end. With the end at bar 120 and an object of 100 bars,
        // it becomes 99, and the element is read again up to 99 plus its shift.
        e = count - 1;
        range = measure(e + againShift);
    }
    return range;
}

// Widens the range by the close column of the visible elements (the first count) over 0
// to last, plus each series' shift when asked.
void WidenByElements(const CObjectIndex& object, int count, int last, bool shifted, ValueRange& range)
{
    // Reads with store 0, unlike the window measurements, which use 1 and whose ranges the series
    // keep for merged scales.
    for (int i = 0; i < count; ++i) {
        const CObjectElement* element = object.GetObjElement(i);
        if (IsVisibleElement(element))
            range.Widen(CloseRange(element, 0, last + (shifted ? ShiftOf(element) : 0), 0));
    }
}

} // namespace

// Returns false when the object has nothing to give to the pass. The order of the tests matters:
// the price scale is settled first, so an indicator drawn on prices never reaches the indicator
// group, and a compared series is taken by its kind before its scale is tested for volume.
bool CDrawBlock::MeasureObject(CObjectIndex* object, RangePass& pass)
{
    const ENObjectKindType kind = object->GetObjectKindType();
    const int scale = object->GetObjYScaleType();
    if (kind == OBJECT_KIND_PRICE && (scale == YSCALE_PRICE || scale == blockscale::Financial)) {
        pass.category = RangePass::PriceScale;
        MeasurePriceObject(object, pass);
        return true;
    }
    if (scale == YSCALE_PRICE) {
        // Marks, patterns and the like are drawn on the prices and measure nothing.
        if (kind != OBJECT_KIND_INDICATOR && kind != OBJECT_KIND_FILL)
            return false;
        pass.category = RangePass::PriceScale;
        return MeasurePriceIndicator(object, pass);
    }
    if (kind == OBJECT_KIND_COMPARE) {
        pass.category = RangePass::Other;
        MeasureCompareObject(object, pass);
    } else if (scale == YSCALE_VOLUME) {
        pass.category = RangePass::VolumeScale;
        MeasureVolumeScaleObject(object, pass);
    } else if (kind == OBJECT_KIND_INDICATOR || kind == OBJECT_KIND_MARKET || kind == OBJECT_KIND_COMPARE_ANALYSIS
               || kind == OBJECT_KIND_FILL || scale == blockscale::SecondElement) {
        pass.category = RangePass::IndicatorGroup;
        MeasureIndicatorGroup(object, pass);
    } else {
        // Not measured: the percent step reads what the previous object left.
        pass.category = RangePass::Other;
    }
    return true;
}

bool CDrawBlock::MeasurePriceIndicator(CObjectIndex* object, RangePass& pass)
{
    // Cleared before anything can return early, so a range from an earlier pass does not remain on
    // the object.
    StoreObjectRange(*object, ValueRange{});
    const int s = pass.s;
    const int e = pass.e;
    const int x = pass.x;
    ValueRange own;
    if (object->GetObjLogicName() == QStringLiteral("Box지표")) {
        const int n = ParameterValue(object->GetLogicFuncParam(0));
        if (n < 1)
            return false;
        // With boxes of 5 bars, a window from 0 to 19 qualifies, because 20 is a multiple of 5. A
        // window from 0 to 17 does not, and its bars are measured below. The first case relies on
        // the block's high and low of the price bars having been set before this object is
        // measured.
        if ((s == 0 || (s + 1) % n == 0) && (e + 1) % n == 0) {
            // A window of whole boxes: the boxes span the price bars in view.
            pass.r = ValueRange{m_dHighValue, m_dLowValue, m_nHighIndex, m_nLowIndex};
        } else {
            CPacketMemory* series = SeriesOf(object->GetObjElement(0));
            const ValueRange high = ColumnRange(series, s, e + x, PDT_HIGH, 1);
            const ValueRange low = ColumnRange(series, s, e + x, PDT_LOW, 1);
            // The top comes from the high column and the bottom from the low column, each with the
            // index of its own bar.
            own = ValueRange{high.max, low.min, high.maxIndex, low.minIndex};
            StoreObjectRange(*object, own);
            pass.r = own;
            // Done after the range was stored, so the object keeps the range of the bars in view
            // while the pass gets the wider one.
            if (pass.whole) {
                pass.r.Widen(ColumnRange(series, 0, pass.last + x, PDT_HIGH, 0));
                pass.r.Widen(ColumnRange(series, 0, pass.last + x, PDT_LOW, 0));
            }
        }
    } else {
        // The cloud's leading span (element 4) is drawn ahead by the shift period: it is
        // measured up to the bars that land in view.
        const bool ichimoku = object->GetObjLogicName() == QStringLiteral("일목균형지표")
                              || object->GetSPIndicaObject() == 2;
        const int paramCount = object->GetLogicVarCount();
        // The shift period is the last of the object's parameters, or 0 when it has none.
        const int lead = paramCount > 0 ? ParameterValue(object->GetLogicFuncParam(paramCount - 1)) : 0;
        for (int i = 0; i < object->GetObjElementCount(); ++i) {
            const CObjectElement* element = object->GetObjElement(i);
            if (!IsVisibleElement(element))
                continue;
            // With e at 300, no extra shift x and a lead of 26, the span is read up to bar 274.
            // The series' own shift is not added for this element, but it is for the others.
            const int end = ichimoku && i == 4 ? e + x - lead : e + x + ShiftOf(element);
            own.Widen(CloseRange(element, s, end, 1));
        }
        const CObjectElement* extra = object->GetObjSigElement();
        if (IsVisibleElement(extra))
            own.Widen(CloseRange(extra, s, e + x + ShiftOf(extra), 1));
        StoreObjectRange(*object, own);
        pass.r = own;
        // The price scale takes in the range before it is widened by all the data, so only values
        // in view move it here. In user mode the scale is left as it is.
        if (m_nPriceKind == 3 && m_CompareBase[0] == 2 && !pass.userMode)
            ScaleRef{m_dPriceYMax, m_dPriceYMin}.Widen(pass.r);
        if (pass.whole)
            WidenByElements(*object, object->GetObjElementCount(), pass.last + x, true, pass.r);
    }
    // The stored range is replaced only when a base line moved a limit, and then by the range of
    // the pass, with the widening over all the data included.
    if (GetBaseLineMaxMin(object, pass.r.max, pass.r.min))
        StoreObjectRange(*object, pass.r);
    return true;
}

void CDrawBlock::MeasureCompareObject(CObjectIndex* object, RangePass& pass)
{
    StoreObjectRange(*object, ValueRange{});
    pass.r = ValueRange{};
    const int frameType = m_pBasicBlock->GetChartFrameType();
    ValueRange own;
    for (int i = 0; i < object->GetObjElementCount(); ++i) {
        const CObjectElement* element = object->GetObjElement(i);
        if (!IsVisibleElement(element))
            continue;
        CPacketMemory* series = SeriesOf(element);
        // Candle elements need the high and low columns, since their wicks reach beyond the
        // closes. Other elements are lines through the close column.
        const bool candles = element->GetElmIndicaType() == 6 || m_bFX1Tick;
        auto measure = [&](int to) {
            if (!candles)
                return ColumnRange(series, pass.s, to, PDT_CLOSE, 1);
            const ValueRange high = ColumnRange(series, pass.s, to, PDT_HIGH, 1);
            const ValueRange low = ColumnRange(series, pass.s, to, PDT_LOW, 1);
            return ValueRange{high.max, low.min, high.maxIndex, low.minIndex};
        };
        // The first reading stops at the window's end without the series' shift; the shift is
        // added only if the element has to be read again. pass.e goes in by reference and may come
        // back smaller.
        own.Widen(MeasureElement(*object, own, 0, ShiftOf(element), frameType, pass.e, measure));
    }
    StoreObjectRange(*object, own);
    pass.r = own;
    if (pass.whole)
        WidenByElements(*object, object->GetObjElementCount(), pass.last, false, pass.r);
    if (!m_bHasPrice)
        ScaleRef{m_dUserYMax, m_dUserYMin}.Set(pass.r);
    // Type 2 puts the compared series on the price scale in every block, type 1 only where the
    // block has no price. A scale set by the user is not widened.
    const int compareType = m_CompareBase[0];
    if ((compareType == 2 || (compareType == 1 && !m_bHasPrice)) && !pass.userMode)
        ScaleRef{m_dPriceYMax, m_dPriceYMin}.Widen(pass.r);
}

// The volume object is read from the pane's main series, not from its own elements. Other objects
// on the volume scale are read element by element, and both kinds then feed the same volume
// limits.
void CDrawBlock::MeasureVolumeScaleObject(CObjectIndex* object, RangePass& pass)
{
    if (object->GetObjectKindType() == OBJECT_KIND_VOLUME) {
        CPacketMemory* main = m_pBasicBlock->GetPacket(0);
        ValueRange volume = ColumnRange(main, pass.s, pass.e, PDT_VOLUME, 1);
        // The block's high and low of volume describe the bars in view, so they are taken before
        // the range is widened by all the data.
        m_dVolHigh = volume.max;
        m_nVolHighIndex = volume.maxIndex;
        m_dVolLow = volume.min;
        m_nVolLowIndex = volume.minIndex;
        // Only an object measured before any other has been counted sets the user limits from
        // volume.
        if (pass.counted == 0)
            ScaleRef{m_dUserYMax, m_dUserYMin}.Set(volume);
        if (pass.whole)
            volume.Widen(ColumnRange(main, 0, pass.last, PDT_VOLUME, 0));
        // Volume bars stand on zero.
        pass.r = ValueRange{volume.max, 0.0, volume.maxIndex, -1};
    } else {
        StoreObjectRange(*object, ValueRange{});
        const int frameType = m_pBasicBlock->GetChartFrameType();
        ValueRange own;
        for (int i = 0; i < object->GetObjElementCount(); ++i) {
            const CObjectElement* element = object->GetObjElement(i);
            if (IsVisibleElement(element))
                own.Widen(MeasureElement(*object, own, 0, ShiftOf(element), frameType, pass.e,
                                         [&](int to) { return CloseRange(element, pass.s, to, 1); }));
        }
        const CObjectElement* extra = object->GetObjSigElement();
        if (IsVisibleElement(extra))
            own.Widen(CloseRange(extra, pass.s, pass.e, 1));
        StoreObjectRange(*object, own);
        pass.r = own;
        if (pass.whole)
            WidenByElements(*object, object->GetObjElementCount(), pass.last, false, pass.r);
        if (GetBaseLineMaxMin(object, pass.r.max, pass.r.min))
            StoreObjectRange(*object, pass.r);
    }
    // In user mode the limits are filled only while they are unset, so the first object that gives
    // a range decides them. Otherwise every object on the volume scale widens them.
    const ScaleRef volumeScale{m_dVolYMax, m_dVolYMin};
    if (pass.userMode && !volumeScale.IsSet())
        volumeScale.Set(pass.r);
    else if (!pass.userMode)
        volumeScale.Widen(pass.r);
}

void CDrawBlock::MeasureIndicatorGroup(CObjectIndex* object, RangePass& pass)
{
    CBasicBlock& pane = *m_pBasicBlock;
    const ENObjectKindType kind = object->GetObjectKindType();
    StoreObjectRange(*object, ValueRange{});
    // Both left limits go back to their unset values, and only the market case at the end fills
    // them.
    object->SetLeftObjMaxValue(CHART_NO_MAXIMUM);
    object->SetLeftObjMinValue(CHART_EMPTY_VALUE);
    // Sets the end anew from the pane, so an end shortened by an earlier object does not cut this
    // indicator. The new end stays for the objects that follow.
    if (kind == OBJECT_KIND_INDICATOR)
        pass.e = pane.GetEndIndex() + pass.x;
    const QString name = object->GetObjLogicName();
    const bool tradingValue = name == QStringLiteral("거래대금");
    if (object->GetObjDataKindType() == 0 && (tradingValue || name == QStringLiteral("미결제약정"))) {
        // Read from the pane's own stores: trading value from store 1, open interest from
        // the derivatives store 2.
        CPacketMemory* store = pane.GetPacket(tradingValue ? 1 : 2);
        const auto column = ENPacketDataType(tradingValue ? int(PDT_CLOSE) : GetOptionPacketIndex(name));
        const ValueRange range = ColumnRange(store, pass.s, pass.e, column, 1);
        StoreObjectRange(*object, range);
        // These two objects return early, so they widen the shared indicator limits themselves,
        // together with the bar indexes of the high and low.
        ValueRange indicator{m_dEtcYMax, m_dEtcYMin, m_nEtcHighIndex, m_nEtcLowIndex};
        indicator.Widen(range);
        m_dEtcYMax = indicator.max;
        m_dEtcYMin = indicator.min;
        m_nEtcHighIndex = indicator.maxIndex;
        m_nEtcLowIndex = indicator.minIndex;
        pass.r = range;
        if (pass.whole)
            pass.r.Widen(ColumnRange(store, 0, pass.last, column, 0));
        return;
    }
    const int frameType = pane.GetChartFrameType();
    // On this scale only element 0 goes through the loops below, here and in the reading over all
    // the data.
    const int elements = object->GetObjYScaleType() == blockscale::SecondElement
                             ? std::min(object->GetObjElementCount(), 1)
                             : object->GetObjElementCount();
    ValueRange own;
    for (int i = 0; i < elements; ++i) {
        const CObjectElement* element = object->GetObjElement(i);
        if (!IsVisibleElement(element))
            continue;
        const int shift = ShiftOf(element);
        own.Widen(MeasureElement(*object, own, shift, shift, frameType, pass.e,
                                 [&](int to) { return CloseRange(element, pass.s, to, 1); }));
    }
    const CObjectElement* extra = object->GetObjSigElement();
    if (IsVisibleElement(extra)) {
        const ValueRange range = CloseRange(extra, pass.s, pass.e + ShiftOf(extra), 1);
        if (range.IsSet())
            own.Widen(range);
        // An element of type 9 needs its own range calculation over the same bars, besides its
        // close range.
        if (extra->GetElmIndicaType() == 9)
            CalcSigOscRange(object, pass.s, pass.e + ShiftOf(extra), 1);
    }
    StoreObjectRange(*object, own);
    pass.r = own;
    if (!IsMultiFrame(frameType) && kind != OBJECT_KIND_COMPARE_ANALYSIS
        && GetBaseLineMaxMin(object, pass.r.max, pass.r.min)) {
        // Starts from the object's own range, so the bar indexes of its high and low survive; a
        // base line has no bar of its own.
        ValueRange widened = own;
        if (pass.r.HasMax())
            widened.max = pass.r.max;
        if (pass.r.HasMin())
            widened.min = pass.r.min;
        StoreObjectRange(*object, widened);
    }
    if (pass.whole) {
        // The pass range restarts from the shared indicator limits and is written back to them
        // below, so with all the data measured they grow with each object of the group.
        pass.r = ValueRange{m_dEtcYMax, m_dEtcYMin};
        WidenByElements(*object, elements, pass.last, true, pass.r);
        if (IsVisibleElement(extra)) {
            pass.r.Widen(CloseRange(extra, 0, pass.last + ShiftOf(extra), 0));
            if (extra->GetElmIndicaType() == 9)
                CalcSigOscRange(object, 0, pass.last, 1);
        }
        m_dEtcYMax = pass.r.max;
        m_dEtcYMin = pass.r.min;
    }
    if (kind == OBJECT_KIND_MARKET && object->GetCalcObjI_Info() == 1) {
        const CObjectElement* first = object->GetObjElement(0);
        // The left limits come from the volume column of the first element, over the same window
        // plus that series' shift.
        const ValueRange left = ColumnRange(SeriesOf(first), pass.s, pass.e + ShiftOf(first), PDT_VOLUME, 1);
        object->SetLeftObjMaxValue(left.max);
        object->SetLeftObjMinValue(left.min);
    }
}
