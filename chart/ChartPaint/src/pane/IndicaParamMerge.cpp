#include "IndicaParamMerge.h"

#include "LogicObjectSupport.h"
#include "MovingAverageNames.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"

#include <algorithm>

namespace {

constexpr int PARAM_TYPE_AVERAGE_SELECTOR = 3;

bool IsSetValue(double value)
{
    return value != DBL_MAX;
}

using RecordParams = QList<CProperty_INDICA::CProperty_INDICA_Param>;

// True when a price-field selector (type 3) was met.
bool MergeByType(CObjectIndex& object, const RecordParams& params, tagFuctionParam& last)
{
    const int d = object.LoadObjIndicaParamCount(1);
    const int r = int(params.size());
    bool selectorMet = false;
    const int count = std::min(std::max(d, r), LOGIC_PARAM_ROOM);
    object.SetLogicVarCount(count);
    for (int i = 0; i < count; ++i) {
        tagFuctionParam param = object.LoadObjIndicaParam(i, d < r ? 1 : 0);
        if (d == r) {
            if (IsSetValue(params.at(i).m_value))
                param.dValue = params.at(i).m_value;
            selectorMet = selectorMet || param.nType == PARAM_TYPE_AVERAGE_SELECTOR;
        } else {
            // The last record parameter of the loaded one's type wins.
            for (int j = 0; j < std::min(d, r); ++j) {
                if (params.at(j).m_data != param.nType || !IsSetValue(params.at(j).m_value))
                    continue;
                param.dValue = params.at(j).m_value;
                selectorMet = selectorMet || param.nType == PARAM_TYPE_AVERAGE_SELECTOR;
            }
        }
        object.SetLogicFuncParam(i, param);
        last = param;
    }
    return selectorMet;
}

// Whether the record is a price average saved after it took its price-field selector: the
// selector first, then one parameter for each the definition has, none of them a selector.
bool HoldsTakenSelector(CObjectIndex& object, const CProperty_INDICA& record)
{
    const RecordParams& params = record.m_params;
    const int d = object.LoadObjIndicaParamCount(1);
    if (record.m_logicName == VolumeAverageName() || params.size() != d + 1
        || params.first().m_data != PARAM_TYPE_AVERAGE_SELECTOR)
        return false;
    for (int i = 0; i < d; ++i)
        if (object.LoadObjIndicaParam(i, 0).nType == PARAM_TYPE_AVERAGE_SELECTOR)
            return false;
    return true;
}

} // namespace

void MergeAverageParams(CObjectIndex& object, const CProperty_INDICA& record)
{
    tagFuctionParam last;
    // What a price average saved after it took its selector (the rule below) comes back as
    // it was saved: the definition's parameters merged with the record's after the selector,
    // and the selector in front with its value. Merged as a record of one more parameter, the
    // definition's values took the place of the user's and the selector went.
    if (HoldsTakenSelector(object, record)) {
        MergeByType(object, record.m_params.mid(1), last);
        const int d = object.LoadObjIndicaParamCount(1);
        QList<tagFuctionParam> merged;
        for (int i = 0; i < d; ++i)
            merged.append(object.GetLogicFuncParam(i));
        tagFuctionParam selector = merged.isEmpty() ? tagFuctionParam() : merged.last();
        selector.nType = PARAM_TYPE_AVERAGE_SELECTOR;
        selector.dValue = IsSetValue(record.m_params.first().m_value) ? record.m_params.first().m_value : 0.0;
        if (!record.m_params.first().m_name.isEmpty())
            selector.strName = record.m_params.first().m_name;
        object.SetLogicVarCount(std::min(d + 1, LOGIC_PARAM_ROOM));
        object.SetLogicFuncParam(0, selector);
        for (int i = 0; i < d && i + 1 < LOGIC_PARAM_ROOM; ++i)
            object.SetLogicFuncParam(i + 1, merged.at(i));
        return;
    }
    const bool selectorMet = MergeByType(object, record.m_params, last);
    // Moving averages of prices expect the price-field selector first.
    if (record.m_logicName != VolumeAverageName() && record.m_params.size() <= 1 && !selectorMet) {
        object.SetLogicFuncParam(1, last);
        object.SetLogicVarCount(2);
        tagFuctionParam selector = last;
        selector.nType = PARAM_TYPE_AVERAGE_SELECTOR;
        selector.dValue = 0.0;
        object.SetLogicFuncParam(0, selector);
    }
}

// The record's values over the definition's parameters, by position.
void MergeParams(CObjectIndex& object, const CProperty_INDICA& record)
{
    const int d = record.m_dataKind == DATA_KIND_USER ? 0 : object.LoadObjIndicaParamCount(1);
    const int r = int(record.m_params.size());
    if (d < r)
        return;
    const int count = std::min(d, LOGIC_PARAM_ROOM);
    object.SetLogicVarCount(count);
    for (int i = 0; i < count; ++i) {
        tagFuctionParam param = object.LoadObjIndicaParam(i, 0);
        if (i < r) {
            const auto& saved = record.m_params.at(i);
            if (d > r || param.nType == saved.m_data) {
                if (IsSetValue(saved.m_value))
                    param.dValue = saved.m_value;
            } else {
                param = object.LoadObjIndicaParam(i, 1);
            }
        }
        object.SetLogicFuncParam(i, param);
    }
}
