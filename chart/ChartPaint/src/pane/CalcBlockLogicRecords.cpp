// The indicator dialogs' records applied to an object of a special-chart block: what each
// record sets, when the moving averages get new lines, and when the object is calculated
// again. A record whose counts do not fit the object is refused before anything is written,
// so that an object is never left half changed.
#include "CalcBlock.h"

#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

namespace {

// The object the record is for: the one at index, or with a negative index the selected one.
CObjectIndex* RecordTarget(const CCalcBlock& block, int index)
{
    const int position = index < 0 ? block.m_nSelObject : index;
    return position >= 0 && position < block.m_arrObject.size() ? block.m_arrObject.at(position) : nullptr;
}

// A count of records the object can take: within the record's room and, where lines meet
// elements that are not rebuilt first, within the object's elements.
bool FitsCount(int count, int room, const char* what, const CObjectIndex& object)
{
    if (count >= 0 && count <= room)
        return true;
    qCWarning(lcChartPane) << "logic record refused:" << count << what << "for" << object.GetObjLogicName()
                           << "(room" << room << ")";
    return false;
}

bool FitsIndicaRecord(const tagLogicIndicaDB& record, const CObjectIndex& object, bool averages)
{
    const int lineRoom = averages ? int(record.lines.size()) : std::min(int(record.lines.size()), object.GetObjElementCount());
    return FitsCount(record.nLineCount, lineRoom, "lines", object)
        && FitsCount(record.nParamCount, std::min(int(record.params.size()), LOGIC_PARAM_ROOM), "variables", object)
        && FitsCount(record.nBaseCount, std::min(int(record.bases.size()), LOGIC_BASE_ROOM), "base lines", object);
}

// The record's parameters whose value differs from the object's take its place, whole;
// true when any did.
bool ApplyChangedParams(CObjectIndex& object, const tagLogicIndicaDB& record)
{
    bool changed = false;
    for (int i = 0; i < record.nParamCount; ++i) {
        const tagFuctionParam& param = record.params[size_t(i)];
        if (object.GetLogicFuncParam(i).dValue == param.dValue)
            continue;
        object.SetLogicFuncParam(i, param);
        changed = true;
    }
    return changed;
}

// The signal line as the record draws it, added when the object has none (not for the
// moving averages, nor for a hidden signal); true when it must be calculated again.
bool ApplySignal(CObjectIndex& object, const tagLogicIndicaDB& record, bool averages)
{
    const auto& v = record.nSettings;
    bool changed = false;
    CObjectElement* signal = object.GetObjSigElement();
    if (!signal && !averages && v[LIS_SIGNAL_STYLE] != LINE_STYLE_HIDDEN) {
        signal = object.AddObjSigElement(0);
        changed = true;
    }
    if (!signal)
        return false;
    signal->SetLineColor(COLORREF(v[LIS_SIGNAL_COLOR]));
    if (signal->GetLineStyle() == LINE_STYLE_HIDDEN && v[LIS_SIGNAL_STYLE] != LINE_STYLE_HIDDEN)
        changed = true;
    signal->SetLineStyle(v[LIS_SIGNAL_STYLE]);
    signal->SetLineWeight(v[LIS_SIGNAL_WIDTH]);
    signal->SetElmIndicaType(v[LIS_SIGNAL_DRAW_TYPE]);
    if (int(signal->GetSignalCalcType()) != v[LIS_SIGNAL_CALC] || signal->GetSignalPeriod() != v[LIS_SIGNAL_PERIOD])
        changed = true;
    ApplySignalSettings(*signal, record);
    return changed;
}

} // namespace

int CCalcBlock::ChangeLogicIndicaDB(const tagLogicIndicaDB* pRecord, int nIndex)
{
    CObjectIndex* object = RecordTarget(*this, nIndex);
    if (!pRecord || !object || object->GetObjLogicName() != pRecord->strName)
        return 0;
    const tagLogicIndicaDB& record = *pRecord;
    const bool averages = IsAverageFamily(record.strName);
    if (!FitsIndicaRecord(record, *object, averages))
        return 0;

    const auto& v = record.nSettings;
    ApplyIndicaObjectSettings(*object, record);
    object->SetN_MAPriceRatio(v[LIS_PRICE_RATIO]);
    object->SetMARegionBox(v[LIS_REGION_BOX]);

    object->SetLogicVarCount(record.nParamCount);
    bool recalc = ApplyChangedParams(*object, record);

    if (averages && object->GetObjElementCount() != record.nLineCount) {
        object->DeleteAllObjectIndex(0);
        for (int i = 0; i < record.nLineCount; ++i)
            object->AddObjElement(record.lines[size_t(i)].strName, PST_CLOSE);
        recalc = true;
    }
    for (int i = 0; i < record.nLineCount; ++i) {
        CObjectElement* element = object->GetObjElement(i);
        const tagLogicIndicaLine& line = record.lines[size_t(i)];
        if (averages && element->GetElmLogicName() != line.strName) {
            element->SetElmLogicName(line.strName);
            recalc = true;
        }
        ApplyLine(*element, line);
    }
    if (ApplySignal(*object, record, averages))
        recalc = true;
    ApplyBaseParams(*object, record.bases.data(), record.nBaseCount);

    // Calculated again over the chart's own bars (the pane's calculation of an object reads
    // the price data, which a special chart does not draw).
    if (recalc)
        CalculateCalcObject(object);
    return 1;
}

int CCalcBlock::ChangeLogicMarketDB(const tagLogicIndicaMarketDB* pRecord, int nIndex)
{
    CObjectIndex* object = RecordTarget(*this, nIndex);
    if (!pRecord || !object || object->GetObjLogicName() != pRecord->strName)
        return 0;
    const tagLogicIndicaMarketDB& record = *pRecord;
    // The market record never rebuilds lines: each of its lines needs an element.
    if (!FitsCount(record.nLineCount, std::min(int(record.lines.size()), object->GetObjElementCount()), "lines", *object)
        || !FitsCount(record.nBaseCount, std::min(int(record.bases.size()), LOGIC_BASE_ROOM), "base lines", *object))
        return 0;

    object->SetObjFloatPoint(record.nDecimal);
    object->SetTitleObjDspType(record.nTitleMode);
    object->SetShowTitleName(record.bShowTitle);
    const bool averages = IsAverageFamily(record.strName);
    for (int i = 0; i < record.nLineCount; ++i) {
        CObjectElement* element = object->GetObjElement(i);
        const tagLogicIndicaLine& line = record.lines[size_t(i)];
        if (averages)
            element->SetElmLogicName(line.strName);
        // The market record's base types are not the element's to take.
        ApplyLinePen(*element, line);
    }
    ApplyBaseParams(*object, record.bases.data(), record.nBaseCount);
    return 1;
}
