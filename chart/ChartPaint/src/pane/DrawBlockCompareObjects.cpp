// Compared items, compare analyses, market data and volume objects made from the records of
// saved charts, user objects from the host's record, and a price object turned into a
// market series.
#include "DrawBlock.h"

#include "LogicObjectSupport.h"
#include "PaneLog.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartPaint/BasicBlock.h"

#include <algorithm>

namespace {

constexpr int NEWS_SCALE = 7;
constexpr int DATA_KIND_MARKET = 2;
constexpr int DATA_KIND_NEWS = 3;
constexpr int DATA_KIND_ANALYSIS = 5;
constexpr int COMPARE_SCALE = 5;
// The price kind a block gets when a compared item is the first object put into it.
constexpr int RECORD_COMPARE_PRICE_KIND = 3;

// IsOperatorAnalysis, used when changing, and IsCombination, used when calculating, test for the
// same three types. A type added to one has to be added to all three.
bool CarriesOwnSettings(int type)
{
    // Spread, median and cross rate keep the values they are given.
    return type == 9 || type == 14 || type == 15;
}

// Copies the same three fields as TakeScaleMerge does for changes, so an added object and a
// changed one end up with the same merge settings.
void CopyMerge(CObjectIndex& object, const CProperty_INDICA& record)
{
    object.SetMergyYScaleType(record.m_mergeYScaleType);
    object.SetMergyYScaleName(record.m_mergeYScaleName);
    object.SetMergySameIndex(record.m_mergeSameIndex);
}

} // namespace

// All five fields have to agree, so one code in two markets, or with two time series, counts as
// two different items. Returns null when there is no match.
CObjectIndex* CDrawBlock::FindCompareItem(const QString& code, const QString& market, const QString& task,
                                          const QString& division, int timeSeries) const
{
    for (CObjectIndex* object : std::as_const(m_arrObject)) {
        if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjCompCode() == code
            && object->GetObjCompMarket() == market && object->GetObjCompMkTask() == task
            && object->GetObjCompGubun() == division && object->GetObjCompTimeSeries() == timeSeries)
            return object;
    }
    return nullptr;
}

// Returns 0 without a record or when the item is already in the block, and 1 once it is added. The
// record is not const because its one-tick side is rewritten on the way.
int CDrawBlock::AddCompareChartObj(CProperty_INDICA* record)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    bool duplicate = false;
    // User items are told apart by logic name alone; the others by the five fields of
    // FindCompareItem.
    if (r.m_dataKind == DATA_KIND_USER) {
        for (const CObjectIndex* object : std::as_const(m_arrObject))
            duplicate = duplicate
                        || (object->GetObjectKindType() == OBJECT_KIND_COMPARE && object->GetObjLogicName() == r.m_logicName);
    } else {
        duplicate = FindCompareItem(r.m_compareCode, r.m_compareMarket, r.m_compareMarketTask, r.m_compareClass,
                                    r.m_compareTimeSeries);
    }
    // Refused before anything is created, so there is nothing to undo. The user is told that the
    // item already exists, provided the block has a pane to show the message.
    if (duplicate) {
        if (m_pBasicBlock)
            m_pBasicBlock->MessageDisplay(QStringLiteral("이미 존재 하는 종목입니다"), 0);
        return 0;
    }
    auto* object = NewChartObject(OBJECT_KIND_COMPARE, ChartObjectTypeName(OBJECT_KIND_COMPARE), r.m_logicName,
                                  COMPARE_SCALE, r.m_dataKind);
    object->SetObjCompCode(r.m_compareCode);
    object->SetObjCompMarket(r.m_compareMarket);
    object->SetObjCompMkTask(r.m_compareMarketTask);
    object->SetObjCompGubun(r.m_compareClass);
    object->SetObjCompTimeSeries(r.m_compareTimeSeries);
    object->SetObjFloatPoint(r.m_floatingPoint);
    object->SetShowTitleName(r.m_showTitle);
    object->SetTitleObjDspType(r.m_titleDisplayType);
    // r is a reference to the same record, so the next line already reads the side written here.
    // Were r a copy, the object would get the old one.
    record->m_fxBuySellType = PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType);
    object->Set1TickBSImpType(EnFXBuySellType(r.m_fxBuySellType));
    CopyMerge(*object, r);
    // Has to be tested before AddChartObject, while the list does not yet hold the new object.
    if (m_arrObject.isEmpty())
        m_nPriceKind = RECORD_COMPARE_PRICE_KIND;
    // A compared item has one element holding a full price series. Only the record's first line
    // styles it; without a line the element keeps its defaults.
    CObjectElement* element = object->AddObjElement(QString(), PST_OHLCV);
    if (!r.m_lines.isEmpty())
        StyleIndicaElement(*element, r.m_lines.first());
    CopyDataBindings(*object, r.m_bindings);
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddCompareANALObj(CProperty_INDICA* record)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    // Checked before the object is created, since both the element's name and its style are taken
    // from the first line.
    if (r.m_lines.isEmpty()) {
        qCWarning(lcChartPane) << "compare analysis" << r.m_logicName << "has no line in its record";
        return 0;
    }
    auto* object = NewChartObject(OBJECT_KIND_COMPARE_ANALYSIS, ChartObjectTypeName(OBJECT_KIND_COMPARE_ANALYSIS),
                                  r.m_logicName, r.m_yScaleType, DATA_KIND_ANALYSIS);
    object->SetObjCompCode(r.m_compareCode);
    object->SetObjCompMarket(r.m_compareMarket);
    object->SetObjFrequncy(r.m_frequency);
    record->m_fxBuySellType = PaneOneTickSide(m_pBasicBlock, r.m_fxBuySellType);
    object->Set1TickBSImpType(EnFXBuySellType(r.m_fxBuySellType));
    object->SetCalcObj_Type(r.m_calculationType);
    object->SetCalcObjI_Info(r.m_calculationInfo);
    object->SetCalcObjD_Info(r.m_calculationValue1);
    object->SetCalcObj_Value(r.m_calculationValue2);
    CopyMerge(*object, r);
    // A close series is enough: the reload writes one value per bar, as the close of element 0.
    CObjectElement* element = object->AddObjElement(r.m_lines.first().m_lineName, PST_CLOSE);
    // A statistic starts from its saved settings (its variables name the parameters the
    // record's values go into); the record's line is the one drawn.
    if (!CarriesOwnSettings(r.m_yScaleType))
        object->LoadCompANALObjProperty(-1);
    StyleIndicaElement(*element, r.m_lines.first());
    if (!CarriesOwnSettings(r.m_yScaleType)) {
        const int params = std::min<int>(int(r.m_params.size()), LOGIC_PARAM_ROOM);
        for (int i = 0; i < params; ++i) {
            // The loaded parameter is read first and only its type and value replaced, so its name
            // and remaining fields survive. Unlike MatchRecordParams, this does not compare
            // counts: a record with 2 values changes parameters 0 and 1 and leaves the rest as
            // loaded.
            tagFuctionParam param = object->GetLogicFuncParam(i);
            param.nType = r.m_params.at(i).m_data;
            param.dValue = r.m_params.at(i).m_value;
            object->SetLogicFuncParam(i, param);
        }
    }
    CopyIndicaBaseLines(*object, r.m_baseLines);
    CopyDataBindings(*object, r.m_bindings);
    AddChartObject(object);
    return 1;
}

int CDrawBlock::AddMarketChartObj(CProperty_INDICA* record)
{
    if (!record)
        return 0;
    const CProperty_INDICA& r = *record;
    const bool news = r.m_yScaleType == NEWS_SCALE;
    // News and market data differ in kind and scale but share the indicators' type name. Both
    // start with the market data kind.
    auto* object = NewChartObject(news ? OBJECT_KIND_INDICATOR : OBJECT_KIND_MARKET,
                                  ChartObjectTypeName(OBJECT_KIND_INDICATOR), r.m_logicName,
                                  news ? NEWS_SCALE : 6, DATA_KIND_MARKET);
    // With a negative list position only the name and scale type of the record are used. The lines
    // come from the item's stored settings, or a single plain line stands in when loading fails.
    if (r.m_listPosition < 0) {
        if (!object->LoadObjLogicMarket(1))
            object->AddObjElement(QString(), PST_DATETIME_CLOSE);
        AddChartObject(object);
        return 1;
    }
    object->SetObjYScaleType(ENObjectYScaleType(r.m_yScaleType));
    object->SetObjFloatPoint(r.m_floatingPoint);
    object->SetShowTitleName(r.m_showTitle);
    object->SetTitleObjDspType(r.m_titleDisplayType);
    object->SetObjCompMarket(r.m_compareMarket);
    object->SetObjCompGubun(r.m_compareClass);
    object->SetObjCompTimeSeries(r.m_compareTimeSeries);
    object->SetObjCompCode(r.m_compareCode);
    object->SetObjCompMkTask(r.m_compareMarketTask);
    object->SetObjFrequncy(r.m_frequency);
    object->SetObjFrqValue(r.m_frequencyValue);
    // News objects take two settings of their own, and the pane is told that it now holds news.
    if (news) {
        object->SetIchimokuFiilBand(r.m_ichimokuBandFill);
        object->SetN_MAPeriodSignal(r.m_nmaPeriodSignal);
        if (m_pBasicBlock)
            m_pBasicBlock->SetExistNews(1);
    }
    object->SetObjDataKindType(news ? DATA_KIND_NEWS : DATA_KIND_MARKET);
    object->SetCalcObjI_Info(r.m_calculationInfo);
    object->SetObjFillDataType(r.m_calculationType);
    object->SetCalcObjD_Info(r.m_calculationValue1);
    // Volume is kept only for market data with calculation info 1. A news record with info 1 still
    // gets time and close alone.
    const ENPacketStructType structure = !news && r.m_calculationInfo == 1 ? PST_DATETIME_CLOSE_VOLUME
                                                                            : PST_DATETIME_CLOSE;
    // Each record line makes its own element, in the record's order, so the index of a line is
    // also the index of its element when ChangeMarketChartObj later matches them up.
    for (const auto& line : r.m_lines) {
        CObjectElement* element = object->AddObjElement(line.m_lineName, structure);
        StyleIndicaElement(*element, line);
    }
    CopyIndicaBaseLines(*object, r.m_baseLines);
    CopyDataBindings(*object, r.m_bindings);
    AddChartObject(object);
    return 1;
}

void CDrawBlock::AddVolumeChartObj(CProperty_VOLUME* record)
{
    if (!record)
        return;
    auto* object = NewChartObject(OBJECT_KIND_VOLUME, ChartObjectTypeName(OBJECT_KIND_VOLUME),
                                  QStringLiteral("거래량"), YSCALE_VOLUME, 0);
    // ApplyVolumeRecord is shared with ChangeVolumeChartObj, which hands it an object already in
    // the block; a new object gets its empty element first.
    object->AddObjEmptyElement();
    ApplyVolumeRecord(*object, *record);
    // Set after the record is applied, so that 0 stands whatever that step wrote.
    object->SetObjFloatPoint(0);
    // This setting belongs to the block and not to the volume object, so both volume methods have
    // to pass it on themselves.
    SetYLastDataInfo_1(record->m_volumeOption12);
    AddChartObject(object);
}

// Works on the block's volume object without a place or name to find it by, and does nothing when
// the block has none.
void CDrawBlock::ChangeVolumeChartObj(CProperty_VOLUME* record)
{
    CObjectIndex* volume = GetVolumeObject();
    if (!record || !volume)
        return;
    ApplyVolumeRecord(*volume, *record);
    volume->SetObjDataKindType(0);
    SetYLastDataInfo_1(record->m_volumeOption12);
}

int CDrawBlock::AddUserChartObj(const tagUserIndicaDB& record)
{
    const int kind = record.nSettings[0];
    auto* object = NewChartObject(kind, ChartObjectTypeName(kind), record.strName,
                                  record.nSettings[UIS_YSCALE_TYPE], DATA_KIND_USER);
    object->AddObjElement(QString(), PST_DATETIME_CLOSE);
    // The new object is then addressed as the last of its kind, whatever its scale: with two such
    // objects already present the count becomes 3 and the place 2. This relies on the object being
    // added behind the others of its kind.
    AddChartObject(object);
    // The record's settings, bindings and base lines, as the host's later changes apply them.
    return SetUserChartObj(kind, GetKindObjCount(kind, YSCALE_ANY) - 1, record);
}

// Turns the existing price object into a market series instead of replacing it, so pointers to it
// stay valid. Returns 0 when the block has no price object in its list.
int CDrawBlock::ChangeMarketPriceObj(ENObjectYScaleType type, const QString& name, ENObjectIndicaType drawType,
                                     COLORREF colour, int style, int weight)
{
    CObjectIndex* price = GetPriceObject();
    if (!price || !m_arrObject.contains(price)) {
        qCWarning(lcChartPane) << "ChangeMarketPriceObj: the block has no price object";
        return 0;
    }
    // The kind remains price although the type name is the indicators' and the data kind is
    // market.
    price->SetObjectKindType(OBJECT_KIND_PRICE);
    price->SetObjTypeName(ChartObjectTypeName(OBJECT_KIND_INDICATOR));
    price->SetObjLogicName(name);
    price->SetObjYScaleType(type);
    price->SetObjDataKindType(DATA_KIND_MARKET);
    // The old price lines go before the item's are loaded, so that element 0, styled below, is the
    // item's own first line.
    price->DeleteObjectIndex();
    // The item's lines from its settings file (one line without it); the first takes the
    // drawing settings given.
    if (!price->LoadObjLogicMarket(1))
        price->AddObjElement(QString(), PST_DATETIME_CLOSE);
    CObjectElement* element = price->GetObjElement(0);
    element->SetElmIndicaType(drawType);
    element->SetLineColor(colour);
    element->SetLineStyle(style);
    element->SetLineWeight(weight);
    // Moves the pointer to the front without deleting the object; the others keep their order, so
    // V, P, A becomes P, V, A.
    m_arrObject.removeOne(price);
    m_arrObject.prepend(price);
    return 1;
}
