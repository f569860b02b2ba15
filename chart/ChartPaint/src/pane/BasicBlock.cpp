/*
 * Sets a pane up, tears it down and answers the basic questions about its regions, blocks and
 * value axes. A pane works with one of two block lists: the calculation blocks when
 * m_AnalysisChart is 1, otherwise the draw blocks, and the count and axis queries choose by that
 * flag. The single-block getters do not look at the flag; they check the index against their own
 * list and give null outside it. The destructor releases what the pane owns, including blocks
 * parked outside the draw list.
 */
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "PaneAxisLink.h"
#include "PaneLog.h"
#include "PaneToolLink.h"

#include "axes/XLayer.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "FormulaCalc/Optimizer.h"
#include "platform/Sound.h"

Q_LOGGING_CATEGORY(lcChartPane, "kavra.chart.pane")

CBasicBlock::CBasicBlock(CBlockChain* blockChain, CGlobalMemDC* memDC)
    : m_pMemDC(memDC),
      m_pDibDC(memDC ? memDC->GetDibCDC() : nullptr),
      m_pBlockChain(blockChain),
      m_pOptimizer(std::make_unique<COptimizer>()),
      m_pAxisLink(std::make_unique<PaneAxisLink>(*this)),
      m_pToolLink(std::make_unique<PaneToolLink>(*this))
{
    // Each of the ten groups starts with one palette colour for line, body and text, and with
    // white as the end of its gradient.
    for (int i = 0; i < 10; ++i) {
        m_GroupLineColor[i] = GroupPaletteColor(i);
        m_GroupBodyColor[i] = GroupPaletteColor(i);
        m_GroupTextColor[i] = GroupPaletteColor(i);
        m_Gradient_To[i] = 0xFFFFFF;
    }
    m_LeftValueLabel.CreateLabelWnd(LABELWND_LEFT, 0xFFFFFF, 0x008000);
    m_RightValueLabel.CreateLabelWnd(LABELWND_RIGHT, 0xFFFFFF, 0x008000);
    m_TimeLabel.CreateLabelWnd(LABELWND_BOTTOM, 0xFFFFFF, 0x008000);
}

CBasicBlock::~CBasicBlock()
{
    // The tool histories hold owned pointers, so the objects are deleted before the lists that
    // point to them are emptied.
    for (int special = 0; special < 2; ++special) {
        qDeleteAll(m_ToolHistory[special]);
        m_ToolHistory[special].clear();
        m_ToolHistoryEvents[special].clear();
    }
    InitEventHistoryData();
    RemoveAllVolCandle();
    DeleteBasicBlockAll(100, m_bChartCtrlDestroy);
    DeletePacketAllList();
    m_PNFDateTimes.clear();
    m_ConcernBuySell.clear();
    m_ValueIndexMap.clear();
    m_DateChanges.clear();
    m_AdjustPrices.clear();
    m_NewsContents.clear();
    m_PriceBindings.clear();
    m_VolumeBindings.clear();
    // Parked blocks have their chart objects deleted first, then go themselves. The loop variable
    // is a reference, so the slot in the array is nulled and not a copy of the pointer.
    for (CDrawBlock*& parked : m_ParkedBlocks) {
        if (parked)
            parked->DeleteAllChartObj(1, 0, 1);
        delete parked;
        parked = nullptr;
    }
    m_TradeLists[0].clear();
    m_TradeLists[1].clear();
    // A sound an alert started stops with the pane.
    PlaySound(QString(), nullptr, 0);
}

void CBasicBlock::SetBlockRegion(const CRect& pane, const CRect& plotting)
{
    m_BlockRegion = pane;
    m_BasicBlockRegion = plotting;
    m_NowBasicBlock = plotting;
}

CCalcBlock* CBasicBlock::GetCalcBlock(int i) const
{
    // The index must lie within both the count and the vector, because the two are separate
    // values; a slot inside both may still hold null.
    return i >= 0 && i < m_CalcBlockCount && i < int(m_CalcBlocks.size()) ? m_CalcBlocks[i] : nullptr;
}

CDrawBlock* CBasicBlock::GetDrawBlock(int i) const
{
    return i >= 0 && i < m_DrawBlocks.size() ? m_DrawBlocks.at(i) : nullptr;
}

int CBasicBlock::GetBlockCount() const
{
    return m_AnalysisChart == 1 ? m_CalcBlockCount : m_DrawBlockCount;
}

ENYLayerExistType CBasicBlock::GetYLayerExist() const
{
    // Only the first two calculation blocks are looked at, and the first one present answers for
    // the pane; -1 means there is none.
    if (m_AnalysisChart == 1) {
        for (int i = 0; i < m_CalcBlockCount && i < 2; ++i)
            if (m_CalcBlocks[i])
                return m_CalcBlocks[i]->m_nYLayerMode;
        return -1;
    }
    return m_DrawBlocks.isEmpty() ? -1 : m_DrawBlocks.first()->m_nYLayerExist;
}

int CBasicBlock::GetYLayerWidth(ENYLayerPosType side) const
{
    // A side other than 0 or 1 has no stored width and gets the fixed 58.
    return side == 0 ? m_YLayerLeftWidth : side == 1 ? m_YLayerRightWidth : 58;
}

// For operations that must stop on a bad index: it logs the operation's name with the index and
// the block count, and the caller leaves when it returns false.
bool CBasicBlock::CheckBlockIndex(int index, const char* operation) const
{
    if (index >= 0 && index < m_DrawBlocks.size())
        return true;
    qCWarning(lcChartPane) << operation << "of block" << index << "in a pane of" << m_DrawBlocks.size() << "blocks";
    return false;
}
