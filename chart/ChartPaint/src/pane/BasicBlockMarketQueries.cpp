/*
 * Answers questions about the pane's compared items, market series and market map for code that
 * builds data requests. Compared items are looked up in the price block, market series across all
 * draw blocks, and the market map through the first calculation block. A lookup that finds nothing
 * returns an empty or default record or 0, so callers have to recognise that result themselves.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "LeadingNumber.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"

// Returns the code of the n-th compared object of the price block, counting from 0.
QString CBasicBlock::GetCompareObjLineStyle(int n) const
{
    const CDrawBlock* price = GetPriceChtBlock(0);
    if (!price || n < 0 || n >= price->m_arrObject.size())
        return {};
    int seen = 0;
    for (const CObjectIndex* object : price->m_arrObject)
        if (object->GetObjectKindType() == OBJECT_KIND_COMPARE && seen++ == n)
            return object->GetObjCompCode();
    return {};
}

int CBasicBlock::GetCompareSubMarket(int block, int position) const
{
    // Block -1 stands for the price block; the index is checked afterwards because that lookup can
    // itself come back negative.
    if (block == -1)
        block = GetPriceBlockIndex();
    if (!CheckBlockIndex(block, "GetCompareSubMarket"))
        return 0;
    const CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position);
    return object ? LeadingNumber(object->GetObjCompMarket()) : 0;
}

int CBasicBlock::GetCompareQueryInfo(int n, QString& code, QString& market, QString& gubun) const
{
    QString mkTask;
    int timeSeries = 0;
    // The short forms pass throwaway locals for the outputs their callers do not want and hand the
    // result on unchanged.
    return GetCompareQueryInfo(n, code, market, mkTask, gubun, timeSeries);
}

int CBasicBlock::GetCompareQueryInfo(int n, QString& code, QString& market) const
{
    QString mkTask;
    QString gubun;
    int timeSeries = 0;
    return GetCompareQueryInfo(n, code, market, mkTask, gubun, timeSeries);
}

tagCOMPAREBaseInfo CBasicBlock::GetCompareBaseInfo() const
{
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->GetCompareBaseInfo() : tagCOMPAREBaseInfo();
}

namespace {

// The record a market series is queried by: its name, scale, query key for the pane's
// period, market task, division, frequency, calculation info, fill type and time series.
void FillMarketObjInfo(const CBasicBlock& pane, const CObjectIndex& object, tagMarketObjInfo& info)
{
    info.strName = object.GetObjLogicName();
    info.nKind = object.GetObjYScaleType();
    info.strText1 = pane.GetMarketQueryDSO(object.GetObjCompCode(), object.GetObjCompMarket());
    info.strText2 = object.GetObjCompMkTask();
    info.strText3 = object.GetObjCompGubun();
    info.nSettings = {0, object.GetObjFrequncy(), object.GetObjFrqValue()};
    info.nIndex1 = object.GetCalcObjI_Info();
    info.nSetting = object.GetObjFillDataType();
    info.nIndex2 = object.GetObjCompTimeSeries();
}

} // namespace

// Counts market objects and news series over all blocks, in block order. An nKind of -1 means
// there is nothing to request: either n is past the end, or the series was refused and only
// strName is filled.
tagMarketObjInfo CBasicBlock::GetMarketObjInfo(int n) const
{
    tagMarketObjInfo info;
    info.nKind = -1;
    if (n < 0)
        return info;
    int seen = 0;
    for (const CDrawBlock* block : m_DrawBlocks)
        for (const CObjectIndex* object : block->m_arrObject) {
            if (object->GetObjectKindType() != OBJECT_KIND_MARKET && object->GetObjYScaleType() != YSCALE_NEWS_NOTICE)
                continue;
            // Counting comes before admission, so a refused series keeps its number: if the second
            // of three is refused, n = 2 still gives the third.
            if (seen++ != n)
                continue;
            info.strName = object->GetObjLogicName();
            // A series the item's market or the pane's period cannot deliver is named only.
            const int admitted = CheckEnableAddObject(object->GetObjYScaleType(), info.strName);
            if (admitted == 0 || admitted == -1)
                return info;
            FillMarketObjInfo(*this, *object, info);
            return info;
        }
    return info;
}

// Addresses the object directly, so neither its kind nor its admission is checked. On a miss the
// record stays as constructed, without the -1 that the counted form puts in nKind.
tagMarketObjInfo CBasicBlock::GetMarketObjInfo(int block, int position) const
{
    tagMarketObjInfo info;
    if (!CheckBlockIndex(block, "GetMarketObjInfo"))
        return info;
    if (const CObjectIndex* object = m_DrawBlocks.at(block)->GetIndexObject(position))
        FillMarketObjInfo(*this, *object, info);
    return info;
}

tagMarketMapInfo CBasicBlock::GetMarketMapSelectInfo() const
{
    // The selection and the list are held in different objects, so the index is checked against
    // the list's present size.
    const int selected = m_CalcBlocks[0] ? m_CalcBlocks[0]->m_nMarketMapSel : -1;
    return selected >= 0 && selected < m_MarketMap.size() ? m_MarketMap.at(selected) : tagMarketMapInfo();
}

tagMarketMapConfigInfo CBasicBlock::GetMMConfigProperty() const
{
    return m_CalcBlocks[0] ? m_CalcBlocks[0]->GetMMConfigProperty() : tagMarketMapConfigInfo();
}
