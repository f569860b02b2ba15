// Settings the chart's dialogs apply to a special-chart block: its chart kind, the records of
// its indicators, cycle items and volume, the cycle chart's compare base and the market map's
// opened group. The block rewrites its objects and tools; the pane recalculates and redraws.
#include "CalcBlock.h"

#include "MovingAverageNames.h"
#include "PaneLog.h"
#include "PaneObjectFactory.h"
#include "RecordObjectCopy.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/PropertyINDICA.h"
#include "ChartDialogs/PropertyVOLUME.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr ENPriceKindType kCycleChartKind = 17;
constexpr ENPacketMemoryType kCompareBaseSeries = 7;

// The n-th object of the kind (from 0), null when there are fewer.
CObjectIndex* NthObjectOfKind(const QList<CObjectIndex*>& objects, ENObjectKindType kind, int n)
{
    if (n < 0)
        return nullptr;
    int seen = 0;
    for (CObjectIndex* object : objects) {
        if (object->GetObjectKindType() != kind)
            continue;
        if (seen == n)
            return object;
        ++seen;
    }
    return nullptr;
}

int ShownElementCount(const CObjectIndex& object)
{
    int shown = 0;
    for (int i = 0; i < object.GetObjElementCount(); ++i)
        shown += object.GetObjElement(i)->GetLineStyle() != HIDDEN_LINE_STYLE ? 1 : 0;
    return shown;
}

// A moving-average object follows the record's line count when that agrees neither with
// its elements nor with its shown ones: k new empty lines, its parameters gone. True when
// it was rebuilt.
bool FitAverageLines(CObjectIndex& object, int k)
{
    if (k == object.GetObjElementCount() || k == ShownElementCount(object))
        return false;
    object.DeleteAllObjectIndex(1);
    for (int i = 0; i < k; ++i)
        object.AddObjEmptyElement()->CreateElementPacket(PST_CLOSE);
    return true;
}

// The record's parameters over the object's: with as many, type and value by position;
// an object rebuilt without parameters takes them all, names too.
void TakeIndicaParams(CObjectIndex& object, const CProperty_INDICA& r, bool rebuilt)
{
    const int count = std::min<int>(int(r.m_params.size()), LOGIC_PARAM_ROOM);
    if (rebuilt)
        object.SetLogicVarCount(count);
    if (count == 0 || count != object.GetLogicVarCount())
        return;
    for (int i = 0; i < count; ++i) {
        tagFuctionParam param = object.GetLogicFuncParam(i);
        if (rebuilt)
            param.strName = r.m_params.at(i).m_name;
        param.nType = r.m_params.at(i).m_data;
        param.dValue = r.m_params.at(i).m_value;
        object.SetLogicFuncParam(i, param);
    }
}

} // namespace

ENPriceKindType CCalcBlock::ChangePriceKindType(ENPriceKindType nKind)
{
    const ENPriceKindType previous = m_nPriceKind;
    if (nKind == previous)
        return previous;
    m_nPriceKind = nKind;
    if (CObjectIndex* price = GetPriceObject())
        price->SetObjPriceType(nKind);
    // The cycle items are periods of the cycle chart's series: no other chart shows them.
    if (previous == kCycleChartKind)
        DeleteKindObj(OBJECT_KIND_CYCLE);
    return previous;
}

int CCalcBlock::ChangeIndicaCalcObj(int n, CProperty_INDICA* pProperty)
{
    CObjectIndex* object = pProperty ? NthObjectOfKind(m_arrObject, OBJECT_KIND_INDICATOR, n) : nullptr;
    if (!object)
        return 0;
    const CProperty_INDICA& r = *pProperty;
    const int lines = int(r.m_lines.size());
    const bool average = IsAverageFamily(r.m_logicName);
    const bool rebuilt = average && FitAverageLines(*object, lines);

    CopyIndicaDisplay(*object, r);
    for (int i = 0; i < lines; ++i) {
        CObjectElement* element = object->GetObjElement(i);
        if (!element) {
            qCWarning(lcChartPane) << "ChangeIndicaCalcObj:" << r.m_logicName << "has no line" << i;
            continue;
        }
        if (average)
            element->SetElmLogicName(r.m_lines.at(i).m_lineName);
        StyleIndicaElement(*element, r.m_lines.at(i));
    }
    if (CObjectElement* signal = object->GetObjSigElement(); signal && object->GetObjElementCount() == 1) {
        signal->SetLineColor(r.m_signalColor);
        signal->SetLineStyle(r.m_signalStyle);
        signal->SetLineWeight(r.m_signalWeight);
    }
    TakeIndicaParams(*object, r, rebuilt);
    CopyIndicaBaseLines(*object, r.m_baseLines);
    return 1;
}

int CCalcBlock::ChangeCycleCalcObj(int n, CProperty_INDICA* pProperty)
{
    CObjectIndex* object = pProperty ? NthObjectOfKind(m_arrObject, OBJECT_KIND_CYCLE, n) : nullptr;
    if (!object)
        return 0;
    CObjectElement* element = object->GetObjElement(0);
    if (!element || pProperty->m_lines.isEmpty()) {
        qCWarning(lcChartPane) << "ChangeCycleCalcObj: the item" << object->GetObjLogicName()
                               << "or its record has no line";
        return 0;
    }
    object->SetObjFloatPoint(pProperty->m_floatingPoint);
    object->SetShowTitleName(pProperty->m_showTitle);
    object->SetTitleObjDspType(pProperty->m_titleDisplayType);
    StyleIndicaLine(*element, pProperty->m_lines.first());
    return 1;
}

void CCalcBlock::ChangeVolumeChartObj(CProperty_VOLUME* pProperty)
{
    CObjectIndex* volume = GetVolumeObject();
    if (!pProperty || !volume)
        return;
    if (m_pBasicBlock) {
        volume->SetPathChtSys(m_pBasicBlock->GetPathChtSys());
        volume->SetPathChtUser(m_pBasicBlock->GetPathChtUser());
    }
    volume->SetObjectKindType(OBJECT_KIND_VOLUME);
    volume->SetShowMaxMinData(1);
    volume->SetObjYScaleType(YSCALE_VOLUME);
    volume->SetObjLogicName(QStringLiteral("거래량"));
    // The volume is drawn from its first element: the record restyles that one (a volume
    // without an element gets one), so that every change shows and none piles up.
    if (volume->GetObjElementCount() == 0)
        volume->AddObjEmptyElement()->SetElmLogicName(ChartObjectTypeName(OBJECT_KIND_VOLUME));
    ApplyVolumeRecord(*volume, *pProperty);
    volume->SetObjFloatPoint(0);
    SetYLastDataInfo_1(pProperty->m_volumeOption12);
}

void CCalcBlock::ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* pInfo, int bRedraw)
{
    if (!pInfo || !m_pBasicBlock)
        return;
    const tagCOMPAREBaseInfo& r = *pInfo;
    CBasicBlock& pane = *m_pBasicBlock;
    m_nCompareBaseType = r.nScaleType;
    m_nCompareBasePos = r.nSecond;

    if (r.nScaleType == 0) {
        const int start = pane.GetStartIndex();
        const CPacketMemory* series = pane.GetPacket(kCompareBaseSeries);
        if (r.nSecond == 0 || r.nSecond == 1) {
            // The first bar at which every cycle item has data, as the drawing pass finds it.
            const int from = r.nSecond == 0 ? (series ? series->GetFirstAvailIndex(PDT_CLOSE) : -1) : start;
            const int found = GetCycleStartIndex(from, pane.GetPacketTotSize() - 2);
            m_nCompareBaseIdx = found < 0 ? start : found;
        } else if (r.nSecond == 2) {
            m_nCompareBaseIdx = start + pane.GetPacketViewSize() / 2;
            // A stored base date puts the base on the bar it falls in.
            const double date = r.dDateTime;
            const int count = pane.GetPacketTotSize();
            for (int i = 0; series && date != DBL_MAX && i <= count - 2; ++i) {
                const double here = series->GetValue(PDT_DATETIME, i);
                const double next = series->GetValue(PDT_DATETIME, i + 1);
                const bool inside = here <= date && date < next;
                const bool lastBar = i == count - 2 && here <= date && std::trunc(date) <= next;
                if (inside || lastBar) {
                    m_nCompareBaseIdx = i;
                    if (m_pBaseLineTool)
                        m_pBaseLineTool->SetDataXValue(0, date);
                    break;
                }
            }
        }
        if (m_pBaseLineTool)
            m_pBaseLineTool->SetDataXIndex(0, m_nCompareBaseIdx);
    }

    // The record's settings 0, 2 and 5-7 (the one-more bar, the bar style and the line's
    // colour, style and weight) are the block's options 4, 0 and 1-3.
    m_nCompareBaseOpt[4] = r.nSettings[0];
    m_nCompareBaseOpt[0] = r.nSettings[2];
    m_nCompareBaseOpt[1] = r.nSettings[5];
    m_nCompareBaseOpt[2] = r.nSettings[6];
    m_nCompareBaseOpt[3] = r.nSettings[7];
    if (CANALDraw* line = m_pBaseLineTool) {
        line->SetDataYValue(0, 0.0);
        line->SetANALElmProperty(0, 1, DBL_MAX, COLORREF(r.nSettings[5]), r.nSettings[6], r.nSettings[7]);
        line->SetTextFontInfo(pane.GetBlockFontName(), pane.GetBlockFontSize() + 2, pane.GetBlockFontWeight(),
                              pane.IsBlockFontItalic());
        line->m_crTextColor = COLORREF(m_nCompareBaseOpt[1]);
    }
    if (bRedraw == 1)
        pane.RedrawBlockChain();
}

void CCalcBlock::ChangeMarketMapInfo(const QString& strSetting)
{
    m_nMarketMapCount = GetCharCount(strSetting, QStringLiteral("@")) + 1;
    m_strMarketMap = strSetting;
    CalcMarketMapLayout();
}
