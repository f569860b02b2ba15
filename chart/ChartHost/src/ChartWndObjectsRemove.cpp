// Chart objects taken off the chart window's main pane, by name, by kind or by index, and
// one object's data emptied.

#include "ChartWnd.h"
#include "ChartWndObjects.h"

#include "ChartPaint/BasicBlock.h"

namespace wnd_objects {
namespace {

// Every object of the kind from every block, the last block first (a block left empty goes
// with its objects), then the layout and the picture. The objects go one at a time: the
// pane's removal of a whole kind takes every object of a shared block but its price, so that
// the indicators beside a market object would go with it.
void DeleteKindEverywhere(CBasicBlock& pane, CBlockChain& chain, ENObjectKindType kind, int resize)
{
    for (int block = pane.GetBlockCount() - 1; block >= 0; --block) {
        while (block < pane.GetBlockCount() && pane.GetBlockObjectCount(block, kind) > 0) {
            if (!pane.DelFMKindObj(kind, block, 0, 0))
                break;
        }
    }
    if (resize == 1)
        pane.ResizeBasicBlock(CRect(), 1);
    chain.DrawBlockChain(ENDataParsingType(0));
}

bool IsAll(const QString& name)
{
    return name.compare(QStringLiteral("All"), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace wnd_objects

void CChartWnd::DelMarKetChartObject(ENObjectYScaleType, const QString& name, int resize)
{
    if (!m_pBasicBlock)
        return;
    if (wnd_objects::IsAll(name)) {
        wnd_objects::DeleteKindEverywhere(*m_pBasicBlock, *m_pBlockChain, OBJECT_KIND_MARKET, resize);
        return;
    }
    int block = -1;
    int object = -1;
    if (wnd_objects::FindNamedObject(*m_pBasicBlock, name, block, object))
        m_pBasicBlock->DelFMChartObj(block, object, resize);
}

void CChartWnd::DelUserChartObject(const QString& name, ENObjectKindType kind, int resize)
{
    if (!m_pBasicBlock)
        return;
    if (wnd_objects::IsAll(name))
        wnd_objects::DeleteKindEverywhere(*m_pBasicBlock, *m_pBlockChain, OBJECT_KIND_INDICATOR, resize);
    else
        m_pBasicBlock->DelUserChartObj(name, kind, resize);
}

int CChartWnd::DelChartCompareObject(const QString& code, int market)
{
    if (!m_pBasicBlock)
        return 0;
    // The pane's lookup by code takes a time-series flag (0: any), not a market: the market
    // is compared here, so that a compared item is only removed for its own market.
    int block = -1;
    int object = -1;
    if (m_pBasicBlock->FindChartObj(code, 0, block, object) == -1 || block < 0 || object < 0)
        return 0;
    if (m_pBasicBlock->GetCompareSubMarket(block, object) != market)
        return 0;
    return m_pBasicBlock->DelFMChartObj(block, object, 0);
}

int CChartWnd::DelCompareChartIndex(int block, int ordinal)
{
    return m_pBasicBlock ? m_pBasicBlock->DelFMKindObj(OBJECT_KIND_COMPARE, block, ordinal, 0) : 0;
}

void CChartWnd::DelFMChartObjectIndex(const QString& name, ENObjectKindType kind, int key, int unused)
{
    if (m_pBasicBlock)
        m_pBasicBlock->DelFMChartObjectIndex(name, kind, key, unused);
}

void CChartWnd::DeleteChartObjKind(ENBlockDeleteType type)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->DeleteBasicBlockAll(type, 0);
    m_pBasicBlock->ResizeBasicBlock(CRect(), 1);
    m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}

void CChartWnd::DeleteBasicBlockAll(ENBlockDeleteType type)
{
    if (m_pBasicBlock)
        m_pBasicBlock->DeleteBasicBlockAll(type, 0);
}

void CChartWnd::ClearChartObjData(int blockFlag, int block, int position, int redraw)
{
    if (!m_pBasicBlock)
        return;
    m_pBasicBlock->ClearBlockData(blockFlag, block, position, 1);
    if (redraw == 1)
        m_pBlockChain->DrawBlockChain(ENDataParsingType(0));
}
