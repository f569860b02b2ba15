/*
 * Copies a chart object's state into the plain records that the indicator dialogs edit.
 * IndicaRecordOf serves the ordinary indicators and MarketRecordOf the market ones; both go
 * through FillLines and FillBases, which cut the counts to the record's arrays. The object is only
 * read, so edits reach it by another path than these functions.
 */
#include "objdlg/IndicaRecordFill.h"

#include "ChartDialogs/ObjectDialogFrame.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

namespace object_dialogs {

namespace {

// Serves the drawn lines only; the signal element goes into nSettings field by field in
// IndicaRecordOf.
tagLogicIndicaLine LineOf(const CObjectElement& element)
{
    tagLogicIndicaLine line;
    line.strName = element.GetElmLogicName();
    line.crColor = element.GetLineColor();
    line.nStyle = element.GetLineStyle();
    line.nWidth = element.GetLineWeight();
    line.nDrawType = element.GetElmIndicaType();
    line.nSubValues = {element.GetSubInfo1(), element.GetSubInfo2(), element.GetSubInfo3(), element.GetSubInfo4(),
                       element.GetSubInfo5()};
    line.nOSCBase = element.GetElmOSCBaseType();
    line.nBARBase = element.GetElmBARBaseType();
    return line;
}

// The first count elements' lines (cut to the room); the count taken.
template <size_t N> int FillLines(std::array<tagLogicIndicaLine, N>& lines, const CObjectIndex& object, int count)
{
    count = object_dialog::ClampCount(count, int(N));
    for (int i = 0; i < count; ++i) {
        // A missing element leaves its slot at the default line but still counts, so line i in the
        // record stays element i of the object.
        if (const CObjectElement* element = object.GetObjElement(i))
            lines[size_t(i)] = LineOf(*element);
    }
    return count;
}

// The object's base values (cut to the room); their count.
int FillBases(std::array<tagBaseParam, 20>& bases, const CObjectIndex& object)
{
    const int count = object_dialog::ClampCount(object.GetLogicBaseCount(), int(bases.size()));
    for (int i = 0; i < count; ++i)
        bases[size_t(i)] = object.GetLogicBaseParam(i);
    return count;
}

} // namespace

tagLogicIndicaDB IndicaRecordOf(const CObjectIndex& object, RecordLines lines)
{
    tagLogicIndicaDB record;
    record.strName = object.GetObjLogicName();
    // A reference into the record, so each write to s lands in the result. The slots are ints,
    // hence the casts on the cloud and colour values.
    std::array<int, 30>& s = record.nSettings;
    s[LIS_YSCALE_TYPE] = object.GetObjYScaleType();
    s[LIS_DECIMALS] = object.GetObjFloatingPoint();
    s[LIS_SHOW_TITLE] = object.IsShowTitleName();
    s[LIS_TITLE_MODE] = object.GetTitleObjDspType();
    s[LIS_FILL_BAND] = object.IsIchimokuFiilBand();
    s[LIS_UP_CLOUD] = int(object.GetIChimokuUpCloud());
    s[LIS_DOWN_CLOUD] = int(object.GetIChimokuDnCloud());
    s[LIS_PERIOD_SIGNAL] = object.IsN_MAPeriodSignal();
    s[LIS_PRICE_RATIO] = object.IsN_MAPriceRatio();
    s[LIS_REGION_BOX] = object.GetMARegionBox();

    const int elements = object.GetObjElementCount();
    // With First, an object of three elements gives min(3, 1) = 1 line and an empty one gives 0.
    record.nLineCount = FillLines(record.lines, object, lines == RecordLines::First ? std::min(elements, 1) : elements);

    if (const CObjectElement* signal = object.GetObjSigElement()) {
        s[LIS_SIGNAL_PERIOD] = signal->GetSignalPeriod();
        s[LIS_SIGNAL_CALC] = int(signal->GetSignalCalcType());
        s[LIS_SIGNAL_DRAW_TYPE] = signal->GetElmIndicaType();
        s[LIS_SIGNAL_COLOR] = int(signal->GetLineColor());
        s[LIS_SIGNAL_STYLE] = signal->GetLineStyle();
        s[LIS_SIGNAL_WIDTH] = signal->GetLineWeight();
        s[LIS_SIGNAL_BUY_SELL] = signal->GetSignalBuySell();
        const int sub[5] = {signal->GetSubInfo1(), signal->GetSubInfo2(), signal->GetSubInfo3(),
                            signal->GetSubInfo4(), signal->GetSubInfo5()};
        // Relies on the five LIS_SIGNAL_SUB_INFO indices being consecutive: k = 4 writes the slot
        // four after LIS_SIGNAL_SUB_INFO1. An index put between them would shift the values.
        for (int k = 0; k < 5; ++k)
            s[size_t(LIS_SIGNAL_SUB_INFO1 + k)] = sub[k];
        s[LIS_SIGNAL_OSC_BASE] = signal->GetElmOSCBaseType();
        s[LIS_SIGNAL_BAR_BASE] = signal->GetElmBARBaseType();
        s[LIS_SIGNAL_LAST_VALUE] = signal->IsShowLastValue();
    } else {
        // Only the style is set here; the other signal slots keep the record's defaults, so
        // readers should test the style first.
        s[LIS_SIGNAL_STYLE] = indicator_core::kHiddenStyle;
    }

    // The clamped count is stored before the loop and bounds it, so params is not overrun when the
    // object has more variables than room.
    record.nParamCount = object_dialog::ClampCount(object.GetLogicVarCount(), int(record.params.size()));
    for (int i = 0; i < record.nParamCount; ++i)
        record.params[size_t(i)] = object.GetLogicFuncParam(i);
    record.nBaseCount = FillBases(record.bases, object);
    return record;
}

tagLogicIndicaMarketDB MarketRecordOf(const CObjectIndex& object)
{
    tagLogicIndicaMarketDB record;
    record.strName = object.GetObjLogicName();
    record.nYScaleType = object.GetObjYScaleType();
    record.nDecimal = object.GetObjFloatingPoint();
    record.bShowTitle = object.IsShowTitleName();
    record.nTitleMode = object.GetTitleObjDspType();
    record.nLineCount = FillLines(record.lines, object, object.GetObjElementCount());
    record.nBaseCount = FillBases(record.bases, object);
    const int scale = record.nYScaleType;
    // Set before the branches, so an object that is neither a comparison nor a cycle keeps -1.
    record.nMarketOption = -1;
    if (object.GetObjectKindType() == OBJECT_KIND_COMPARE_ANALYSIS) {
        record.nMarketOption = object.GetCalcObjI_Info();
        // Scale 14 fills both multipliers and scale 12 only dSpread1. Any other scale of a
        // comparison object, such as 8, gets the option alone, and the spreads keep their
        // defaults.
        if (scale == 9 || scale == 14 || scale == 15) {
            record.dSpread1 = object.GetCalcObjD_Info();
            record.dSpread2 = object.GetCalcObj_Value();
        } else if (scale >= 10 && scale <= 13) {
            record.dSpread1 = object.GetCalcObjD_Info();
        }
    } else if (object.GetObjectKindType() == OBJECT_KIND_CYCLE) {
        record.nMarketOption = object.GetCalcObjI_Info();
    }
    return record;
}

} // namespace object_dialogs
