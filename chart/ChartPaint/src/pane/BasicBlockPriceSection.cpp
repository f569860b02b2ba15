// The price section of the chart's settings record, both ways: applied to the pane, its
// price block and price object (ChangeChartProperty_Price) and read back from them
// (GetChartProperty_Price). The record's fields go by their names (ChartDialogs'
// RecordFields.h and the style table PriceStyleFields.h); the price object keeps the styles
// in its slots 0-20, in the order its "PriceProperty.inf" reader fills them.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PriceStyleFields.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/RecordFields.h"

#include <array>
#include <cfloat>
#include <climits>

namespace {

namespace rf = chart_record;

// The unchanged candle's colour has no key of its own in the style files.
constexpr PriceStyle::Field kSameColour{"", &CProperty_PRICE::m_priceColor1};

// Slot i of the price object and the record field it is kept in.
const std::array<const PriceStyle::Field*, 21> kSlotFields{
    &PriceStyle::UpOut,     &PriceStyle::UpIn,      &PriceStyle::UpFill,    &PriceStyle::DnOut,
    &PriceStyle::DnIn,      &PriceStyle::DnFill,    &PriceStyle::OffOut,    &PriceStyle::OffIn,
    &PriceStyle::OffFill,   &kSameColour,           &PriceStyle::LineColor, &PriceStyle::LineStyle,
    &PriceStyle::LineWeight, &PriceStyle::Gradation, &PriceStyle::ScatDraw,  &PriceStyle::UpDnOut,
    &PriceStyle::UpDnIn,    &PriceStyle::UpDnFill,  &PriceStyle::DnUpOut,   &PriceStyle::DnUpIn,
    &PriceStyle::DnUpFill,
};
constexpr int SLOT_LINE_COLOUR = 10;
constexpr int SELL_SIDE = 1;
constexpr int CURRENCY_USER = 8;
constexpr int SAVE_AS_DEFAULT = 1;
constexpr int UNSET_INT = 0x7FFFFFFF;
// The largest view of the multi-period switch (11, of its first period type).
constexpr int kMultiPeriodLast = 11;
// Kinds whose price-section settings belong to the special-chart block's price object.
constexpr int KIND_COMPARE = 3;
constexpr int KIND_CYCLE = 17;

// The chart marks the price section it writes back in a field nothing else reads (price
// option 12, 0 in a new record), so that a section the chart filled with the record's first
// values still counts as filled when it is read again.
constexpr int SECTION_FILLED_BY_CHART = 1;

// Whether every field of the section still holds the record's first value, the price kind
// and the period aside: a record no chart ever filled (a new chart's, or one saved before the
// chart wrote its price section back) carries no style of its own, and the chart keeps the
// style it read for its kind. A section the chart wrote is always its style.
bool AtInitialValues(const CProperty_PRICE& p)
{
    if (p.m_priceOption12 == SECTION_FILLED_BY_CHART)
        return false;
    static const CProperty_PRICE initial;
    const CProperty_PRICE& i = initial;
    for (const PriceStyle::Field* field : kSlotFields)
        if (field->Get(p) != field->Get(i))
            return false;
    const qint32 CProperty_PRICE::*const numbers[] = {
        &CProperty_PRICE::m_priceOption2,  &CProperty_PRICE::m_priceOption3,  &CProperty_PRICE::m_priceOption4,
        &CProperty_PRICE::m_priceOption5,  &CProperty_PRICE::m_priceOption6,  &CProperty_PRICE::m_priceOption7,
        &CProperty_PRICE::m_priceOption8,  &CProperty_PRICE::m_priceOption9,  &CProperty_PRICE::m_priceOption10,
        &CProperty_PRICE::m_priceOption13, &CProperty_PRICE::m_priceOption15, &CProperty_PRICE::m_priceOption16,
        &CProperty_PRICE::m_priceOption17, &CProperty_PRICE::m_priceOption18, &CProperty_PRICE::m_priceOption19,
        &CProperty_PRICE::m_priceOption20, &CProperty_PRICE::m_priceOption21, &CProperty_PRICE::m_priceOption22,
        &CProperty_PRICE::m_priceOption23, &CProperty_PRICE::m_priceOption24, &CProperty_PRICE::m_priceOption25,
        &CProperty_PRICE::m_priceOption26, &CProperty_PRICE::m_priceOption27, &CProperty_PRICE::m_priceOption28,
        &CProperty_PRICE::m_priceOption29, &CProperty_PRICE::m_priceOption30, &CProperty_PRICE::m_priceOption31,
        &CProperty_PRICE::m_priceOption32, &CProperty_PRICE::m_priceOption33, &CProperty_PRICE::m_autoBand,
        &CProperty_PRICE::m_bandSize,      &CProperty_PRICE::m_maxBand,       &CProperty_PRICE::m_angleSquare,
        &CProperty_PRICE::m_changeDate,    &CProperty_PRICE::m_calcType,      &CProperty_PRICE::m_calcSize,
        &CProperty_PRICE::m_valueShow,     &CProperty_PRICE::m_dataType,
    };
    for (auto field : numbers)
        if (p.*field != i.*field)
            return false;
    for (const PriceStyle::Field& field : PriceStyle::kProfileFields)
        if (field.Get(p) != field.Get(i))
            return false;
    return p.m_calcRatio == i.m_calcRatio && p.m_priceValue1 == i.m_priceValue1 && p.m_priceValue2 == i.m_priceValue2
           && p.m_priceValue3 == i.m_priceValue3 && p.m_priceText == i.m_priceText && p.m_bindings.isEmpty();
}

// The compare base of the section, in record order: scale and position type, the base's
// date-time, the base bar, then the eight display settings.
tagCOMPAREBaseInfo CompareBaseOf(CProperty_BASE& record)
{
    tagCOMPAREBaseInfo info;
    info.nScaleType = rf::CompareBasis(record);
    info.nSecond = rf::CompareStart(record);
    info.dDateTime = rf::CompareStartDate(record);
    info.nBaseIndex = rf::CompareStartPos(record);
    for (int i = 0; i < int(info.nSettings.size()); ++i)
        info.nSettings[size_t(i)] = rf::CompareSetting(record, i);
    return info;
}

void PutCompareBase(CProperty_BASE& record, const tagCOMPAREBaseInfo& info)
{
    rf::CompareBasis(record) = info.nScaleType;
    rf::CompareStart(record) = info.nSecond;
    rf::CompareStartDate(record) = info.dDateTime;
    rf::CompareStartPos(record) = info.nBaseIndex;
    for (int i = 0; i < int(info.nSettings.size()); ++i)
        rf::CompareSetting(record, i) = info.nSettings[size_t(i)];
}

// The price object's settings of the section that both kinds of block take: its markers,
// title and Kagi flags and its 21 style slots (sell-side copies apart).
void ApplyPriceObject(CObjectIndex& price, const CProperty_PRICE& p)
{
    price.SetShowMaxMinData(p.m_priceOption3);
    price.SetShowTitleName(p.m_priceOption13);
    price.SetObjectKagiDraw(p.m_valueShow);
    for (int slot = 0; slot < int(kSlotFields.size()); ++slot)
        price.SetPrice_ObjPropertyInfo(slot, kSlotFields[size_t(slot)]->Get(p), 0);
}

// Which of the price object's data types its drawing of a price type uses.
enum class PriceDataType { None, Candle, Line };

PriceDataType DataTypeOf(int priceType)
{
    switch (priceType) {
    case 0: case 4: case 5: case 6:
        return PriceDataType::Candle;
    case 1: case 7: case 8: case 9: case 20:
        return PriceDataType::Line;
    default:
        return PriceDataType::None;
    }
}

void ReadPriceObject(const CObjectIndex& price, CProperty_PRICE& p)
{
    p.m_objectName = price.GetObjLogicName();
    p.m_priceOption3 = price.IsShowMaxMinData();
    p.m_priceOption13 = price.IsShowTitleName();
    p.m_valueShow = price.IsObjectKagiDraw();
    p.m_autoBand = price.IsAutoVolBand();
    p.m_bandSize = price.GetVolBandSize();
    p.m_maxBand = price.IsVolBandDrawMax();
    for (int slot = 0; slot < int(kSlotFields.size()); ++slot)
        kSlotFields[size_t(slot)]->Set(p, price.GetPrice_ObjPropertyInfo(slot, 0));
    // The data type of the price object's own drawing.
    switch (DataTypeOf(price.GetObjPriceType())) {
    case PriceDataType::Candle:
        p.m_dataType = price.GetObjCandleDataType();
        break;
    case PriceDataType::Line:
        p.m_dataType = price.GetObjLineDataType();
        break;
    case PriceDataType::None:
        break;
    }
}

// The record's data type into the price object's own drawing, as ReadPriceObject reads it
// back; a negative one is none, as the style file's reader takes it.
void ApplyPriceDataType(CObjectIndex& price, const CProperty_PRICE& p)
{
    if (p.m_dataType < 0)
        return;
    switch (DataTypeOf(price.GetObjPriceType())) {
    case PriceDataType::Candle:
        price.SetObjCandleDataType(p.m_dataType);
        break;
    case PriceDataType::Line:
        price.SetObjLineDataType(p.m_dataType);
        break;
    case PriceDataType::None:
        break;
    }
}

// The calculated kinds' settings as the special-chart block's price object keeps them.
void ReadCalcValues(const CObjectIndex& price, CProperty_PRICE& p, bool withRatio, bool withValue)
{
    p.m_calcType = price.GetCalcObj_Type();
    p.m_calcSize = price.GetCalcObjI_Info();
    if (withRatio)
        p.m_calcRatio = price.GetCalcObjD_Info();
    if (withValue)
        p.m_priceValue1 = price.GetCalcObj_Value();
}

} // namespace

CObjectIndex* CBasicBlock::PriceSectionObject() const
{
    if (m_AnalysisChart) {
        for (CCalcBlock* block : m_CalcBlocks)
            if (block && block->GetPriceObjIndex() >= 0)
                return block->GetIndexObject(block->GetPriceObjIndex());
        return nullptr;
    }
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->GetIndexObject(price->GetPriceObjIndex()) : nullptr;
}

int CBasicBlock::ChangeChartProperty_Price(CProperty_BASE* record, int& currencyChanged, ENPropertyChgType change)
{
    currencyChanged = 0;
    if (!record)
        return 0;
    CProperty_PRICE& p = record->m_price;
    if (rf::PriceKind(*record) != GetObjPriceType())
        ChangePriceKindType(rf::PriceKind(*record));
    if (AtInitialValues(p))
        return 0;
    int result = 0;

    // The pane's own settings.
    m_YLastRatioType = rf::NoPrevCloseBase(*record);
    if (rf::CalcPriceKind(*record) != m_CalcPriceKind) {
        m_CalcPriceKind = rf::CalcPriceKind(*record);
        result = 1;
    }
    if (rf::CurrencyScale(*record) != m_CurrencyScaleType || rf::CurrencyApply(*record) != m_CurrencyApplyType)
        currencyChanged = 1;
    m_CurrencyScaleType = rf::CurrencyScale(*record);
    m_CurrencyApplyType = rf::CurrencyApply(*record);
    if (m_CurrencyScaleType == CURRENCY_USER) {
        m_UserCurrencyValue = rf::UserCurrencyValue(*record);
        m_UserCurrencyName = rf::UserCurrencyName(*record);
    }
    // The view of longer periods' candles: -1 (none) or a step of the switch's 0 to 11; a
    // damaged record's other value is none (stepped, it ran past the int's range).
    const int multiPeriod = rf::MultiPeriodEntry(*record);
    SetMultiPeriodInfo(m_PacketPeriodType, multiPeriod >= -1 && multiPeriod <= kMultiPeriodLast ? multiPeriod : -1);
    m_RatioScaleType = rf::RatioChartBasis(*record);
    const bool fxOneTick = IsFX1TickBuySellType() == 1 && m_FXBuySellType != FXBS_NONE;

    CObjectIndex* price = nullptr;
    if (!m_AnalysisChart) {
        for (int b = 0; b < m_DrawBlocks.size(); ++b) {
            CDrawBlock& block = *m_DrawBlocks.at(b);
            price = block.GetIndexObject(block.GetPriceObjIndex());
            if (!price)
                continue;
            block.m_nRatioScaleType = m_RatioScaleType;
            block.m_bShowMaxMinLine = rf::HighLowLines(*record);
            block.m_bShowHighLow = block.m_bShowUpperLower = rf::LimitArea(*record);
            block.m_bShowHL1 = rf::LowHighRatio(*record);
            block.m_bShowHL2 = rf::LowCloseRatio(*record);
            block.m_bShowHL3 = rf::HighCloseRatio(*record);
            block.SetYLastDataInfo_1(rf::ShowCurrentPrice(*record));
            block.SetYLastDataInfo_2(rf::ShowChangeRate(*record));
            block.SetYLastDataInfo_3(rf::ShowPrevDiff(*record));
            block.m_nUpDownBasis = rf::UpDnBasis(*record);
            ApplyPriceObject(*price, p);
            price->SetAutoVolBand(p.m_autoBand);
            price->SetVolBandSize(p.m_bandSize);
            price->SetVolBandDrawMax(p.m_maxBand);
            if (fxOneTick) {
                // The buy side's line takes the rising colour; the sell side its own falling
                // colours and line.
                price->SetPrice_ObjPropertyInfo(SLOT_LINE_COLOUR, PriceStyle::UpOut.Get(p), 0);
                const int sell[][2] = {{3, PriceStyle::DnOut.Get(p)}, {4, PriceStyle::DnIn.Get(p)},
                                       {5, PriceStyle::DnFill.Get(p)}, {10, PriceStyle::DnOut.Get(p)},
                                       {11, PriceStyle::LineStyle.Get(p)}, {12, PriceStyle::LineWeight.Get(p)}};
                for (const auto& [slot, value] : sell)
                    price->SetPrice_ObjPropertyInfo(slot, value, SELL_SIDE);
            }
            m_PrcSameColorType = rf::UnchangedMode(*record);
            if (b == 0 && m_CalcBlocks[0]) {
                m_CalcBlocks[0]->m_bShowLHLabel = block.m_bShowHL1;
                m_CalcBlocks[0]->m_bShowLCLabel = block.m_bShowHL2;
                m_CalcBlocks[0]->m_bShowHCLabel = block.m_bShowHL3;
            }
            break;
        }
    } else {
        for (CCalcBlock* block : m_CalcBlocks) {
            price = block ? block->GetIndexObject(block->GetPriceObjIndex()) : nullptr;
            if (!price)
                continue;
            block->m_bShowLHLabel = rf::LowHighRatio(*record);
            block->m_bShowLCLabel = rf::LowCloseRatio(*record);
            block->m_bShowHCLabel = rf::HighCloseRatio(*record);
            block->SetYLastDataInfo_1(rf::ShowCurrentPrice(*record));
            block->SetYLastDataInfo_2(rf::ShowChangeRate(*record));
            block->SetYLastDataInfo_3(rf::ShowPrevDiff(*record));
            ApplyPriceObject(*price, p);
            m_PrcSameColorType = rf::UnchangedMode(*record);
            break;
        }
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            if (block->GetPriceObjIndex() >= 0) {
                block->m_bShowHL1 = rf::LowHighRatio(*record);
                block->m_bShowHL2 = rf::LowCloseRatio(*record);
                block->m_bShowHL3 = rf::HighCloseRatio(*record);
            }
    }
    if (change == 11 || change == 12)
        return result;

    result = ChangeCalculatedPriceKind(*record, price, result);
    if (rf::SaveAsDefault(*record) == SAVE_AS_DEFAULT) {
        const tagCOMPAREBaseInfo base = CompareBaseOf(*record);
        if (m_PriceKind == KIND_COMPARE)
            SaveCompareBaseInfo(&base);
        else if (m_PriceKind == KIND_CYCLE)
            SaveCycleBaseInfo(&base);
        SaveObjBasicInfo_Price(m_PriceKind, record);
        // The kind's style was read before the record replaced it: the chart shows the data
        // type it has just made the default, so that loading the record again (a workspace,
        // a status) shows the same chart instead of the style the last load left in the file.
        if (CObjectIndex* section = PriceSectionObject())
            ApplyPriceDataType(*section, p);
    }
    m_PriceBindings.clear();
    for (const CProperty_DATA_Binding& binding : std::as_const(p.m_bindings))
        m_PriceBindings.append(
            tagDataBindingInfo{binding.m_value1, binding.m_value2, binding.m_text1, binding.m_text2, binding.m_value3});
    return result;
}

int CBasicBlock::ChangeCalculatedPriceKind(CProperty_BASE& record, CObjectIndex* price, int result)
{
    CProperty_PRICE& p = record.m_price;
    switch (m_PriceKind) {
    case KIND_COMPARE: {
        const tagCOMPAREBaseInfo base = CompareBaseOf(record);
        for (CDrawBlock* block : std::as_const(m_DrawBlocks))
            if (block->GetPriceObjIndex() < 0)
                block->SetCompareBaseInfo(base, 0);
        if (CDrawBlock* block = GetPriceChtBlock(0))
            block->ChangeCompareBaseInfo(&base, 0);
        return result;
    }
    case KIND_CYCLE: {
        tagCOMPAREBaseInfo base = CompareBaseOf(record);
        // The cycle chart's record has no date line, symbol or marks.
        base.nSettings[3] = base.nSettings[5] = base.nSettings[6] = 0;
        if (m_CalcBlocks[0])
            m_CalcBlocks[0]->ChangeCompareBaseInfo(&base, 0);
        return result;
    }
    default:
        break;
    }
    const int kind = m_PriceKind;
    const bool calculated = (kind >= 10 && kind <= 14) || kind == 16 || kind == 18;
    if (!calculated || !price)
        return result;
    const bool intraday = m_PacketPeriodType < 4;
    switch (kind) {
    case 11: // point and figure
        price->SetCalcObj_Type(p.m_calcType);
        m_PNFAngleSquare = p.m_angleSquare;
        m_ShowPNFDTChange = p.m_changeDate;
        if (p.m_calcSize != price->GetCalcObjI_Info()) {
            if (p.m_calcSize == UNSET_INT || p.m_calcSize < 2)
                p.m_calcSize = 3;
            price->SetCalcObjI_Info(p.m_calcSize);
            result = 1;
        }
        if (p.m_calcRatio != price->GetCalcObjD_Info()) {
            if (p.m_calcRatio == DBL_MAX && m_CalcBlocks[0])
                p.m_calcRatio = m_CalcBlocks[0]->GetPNFRangeBoxSize(intraday ? 5 : 2);
            price->SetCalcObjD_Info(p.m_calcRatio);
            result = 1;
        }
        break;
    case 10: // three-line break
        if (p.m_calcSize != price->GetCalcObjI_Info() && p.m_calcSize != UNSET_INT) {
            price->SetCalcObjI_Info(p.m_calcSize);
            result = 1;
        }
        break;
    case 13:
    case 14:
    case 16:
        if (p.m_calcType != price->GetCalcObj_Type()) {
            price->SetCalcObj_Type(p.m_calcType);
            result = 1;
        }
        if (m_ChartFrameType == 3) {
            price->SetCalcObjI_Info(1);
            price->SetCalcObjD_Info(intraday ? 0.1 : 0.5);
            return 1;
        }
        if (p.m_calcSize != UNSET_INT && p.m_calcSize != price->GetCalcObjI_Info()) {
            price->SetCalcObjI_Info(p.m_calcSize);
            result = 1;
        }
        if (p.m_calcRatio != DBL_MAX && p.m_calcRatio != 0.0 && p.m_calcRatio != price->GetCalcObjD_Info()) {
            price->SetCalcObjD_Info(p.m_calcRatio);
            result = 1;
        }
        if (p.m_calcType != UNSET_INT && p.m_calcType != price->GetCalcObj_Type()) {
            price->SetCalcObj_Type(p.m_calcType);
            result = 1;
        }
        if (p.m_priceValue1 != DBL_MAX && p.m_priceValue1 != 0.0 && p.m_priceValue1 != price->GetCalcObj_Value()) {
            price->SetCalcObj_Value(p.m_priceValue1);
            result = 1;
        }
        break;
    case 12: // counter-clockwise curve
        if (p.m_calcSize != UNSET_INT && p.m_calcSize != -1 && p.m_calcSize != price->GetCalcObjI_Info()) {
            price->SetCalcObjI_Info(p.m_calcSize);
            result = 1;
        }
        if (p.m_calcType != UNSET_INT && p.m_calcType != -1 && p.m_calcType != price->GetCalcObj_Type()) {
            price->SetCalcObj_Type(p.m_calcType);
            result = 1;
        }
        break;
    case 18: // market profile
        price->SetAutoVolBand(p.m_autoBand);
        price->SetVolBandSize(p.m_bandSize);
        if (CCalcBlock* block = m_CalcBlocks[0]) {
            block->m_bMPShowTPO = p.m_profileTPO;
            block->m_bMPShowVolume = p.m_profileValueBand;
            block->m_nMPSlotIndex = p.m_profileTime;
            block->m_nMPOption = {p.m_profileStartEnd, p.m_profileTimeVRatio, p.m_profileTPOColor, p.m_profileTPOLeft};
        }
        m_MKProfie_PriceLine = p.m_profileTickChart;
        break;
    default:
        break;
    }
    return result;
}

void CBasicBlock::GetChartProperty_Price(CProperty_BASE* record) const
{
    if (!record)
        return;
    CProperty_PRICE& p = record->m_price;
    p.m_priceOption12 = SECTION_FILLED_BY_CHART;
    rf::PriceKind(*record) = m_PriceKind;
    rf::CalcPriceKind(*record) = m_CalcPriceKind;
    p.m_periodType = m_PacketPeriodType;
    rf::NoPrevCloseBase(*record) = m_YLastRatioType;
    rf::CurrencyScale(*record) = m_CurrencyScaleType;
    rf::UserCurrencyValue(*record) = m_UserCurrencyValue;
    rf::UserCurrencyName(*record) = m_UserCurrencyName;
    rf::CurrencyApply(*record) = m_CurrencyApplyType;
    rf::MultiPeriodEntry(*record) = GetNowMultiPeriodInfo();
    rf::RatioChartBasis(*record) = m_RatioScaleType;

    const CObjectIndex* price = PriceSectionObject();
    if (const CDrawBlock* block = m_AnalysisChart ? nullptr : GetPriceChtBlock(0)) {
        rf::HighLowLines(*record) = block->m_bShowMaxMinLine;
        rf::LimitArea(*record) = block->m_bShowHighLow;
        rf::LowHighRatio(*record) = block->m_bShowHL1;
        rf::LowCloseRatio(*record) = block->m_bShowHL2;
        rf::HighCloseRatio(*record) = block->m_bShowHL3;
        rf::UpDnBasis(*record) = block->m_nUpDownBasis;
    } else if (const CCalcBlock* special = m_AnalysisChart ? m_CalcBlocks[0] : nullptr) {
        rf::LowHighRatio(*record) = special->m_bShowLHLabel;
        rf::LowCloseRatio(*record) = special->m_bShowLCLabel;
        rf::HighCloseRatio(*record) = special->m_bShowHCLabel;
    }
    int value = 0, percent = 0, changeShown = 0;
    GetYLastDataInfo(value, percent, changeShown);
    rf::ShowCurrentPrice(*record) = value;
    rf::ShowChangeRate(*record) = percent;
    rf::ShowPrevDiff(*record) = changeShown;
    if (price)
        ReadPriceObject(*price, p);
    rf::UnchangedMode(*record) = m_PrcSameColorType;

    switch (m_PriceKind) {
    case KIND_COMPARE:
        PutCompareBase(*record, GetCompareBaseInfo());
        break;
    case KIND_CYCLE:
        if (m_CalcBlocks[0])
            PutCompareBase(*record, m_CalcBlocks[0]->GetCompareBaseInfo());
        break;
    case 10:
        if (price)
            p.m_calcSize = price->GetCalcObjI_Info();
        break;
    case 11:
        p.m_angleSquare = m_PNFAngleSquare;
        p.m_changeDate = m_ShowPNFDTChange;
        if (price)
            ReadCalcValues(*price, p, true, false);
        break;
    case 13:
    case 14:
    case 16:
        if (price)
            ReadCalcValues(*price, p, true, true);
        break;
    case 12:
        if (price)
            ReadCalcValues(*price, p, false, false);
        break;
    case 18:
        if (const CCalcBlock* block = m_CalcBlocks[0]) {
            p.m_profileTPO = block->m_bMPShowTPO;
            p.m_profileValueBand = block->m_bMPShowVolume;
            p.m_profileTime = block->m_nMPSlotIndex;
            p.m_profileStartEnd = block->m_nMPOption[0];
            p.m_profileTimeVRatio = block->m_nMPOption[1];
            p.m_profileTPOColor = block->m_nMPOption[2];
            p.m_profileTPOLeft = block->m_nMPOption[3];
        }
        p.m_profileTickChart = m_MKProfie_PriceLine;
        break;
    default:
        break;
    }
    p.m_bindings.clear();
    for (const tagDataBindingInfo& binding : m_PriceBindings) {
        CProperty_DATA_Binding entry;
        entry.m_value1 = binding.nFirst;
        entry.m_value2 = binding.nSecond;
        entry.m_text1 = binding.strFirst;
        entry.m_text2 = binding.strSecond;
        entry.m_value3 = binding.nThird;
        p.m_bindings.append(entry);
    }
}
