#include "PaneToolLink.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cmath>

void PaneToolLink::MessageDisplay(const QString& message, int kind)
{
    m_pane.MessageDisplay(message, kind);
}

HWND PaneToolLink::GetChartWindow() const
{
    return m_pane.GetParentWnd();
}

int PaneToolLink::GetBackGroundType() const
{
    return m_pane.GetBackGroundType();
}

double PaneToolLink::Get1StepYValue(int blockIndex) const
{
    return m_pane.Get1StepYValue(blockIndex);
}

QString PaneToolLink::GetPathChtUser() const
{
    return m_pane.GetPathChtUser();
}

QString PaneToolLink::GetPathChtSys() const
{
    return m_pane.GetPathChtSys();
}

int PaneToolLink::GetBaseMarket() const
{
    return m_pane.GetBaseCodeMarket().toInt();
}

int PaneToolLink::Get1TickBSImpType() const
{
    return m_pane.Get1TickBSImpType();
}

QString PaneToolLink::GetBlockFontName() const
{
    return m_pane.GetBlockFontName();
}

int PaneToolLink::GetBlockFontSize() const
{
    return m_pane.GetBlockFontSize();
}

int PaneToolLink::GetBlockFontWeight() const
{
    return m_pane.GetBlockFontWeight();
}

COLORREF PaneToolLink::GetBlockBGColor() const
{
    return m_pane.GetBlockBGColor();
}

COLORREF PaneToolLink::GetBlockTextColor() const
{
    return m_pane.GetBlockTextColor();
}

int PaneToolLink::GetBlockFirstFloatPoint(int blockIndex) const
{
    return m_pane.GetBlockFirstFloatPoint(blockIndex);
}

QString PaneToolLink::GetXDateString(int index) const
{
    const CPacketMemory* main = m_pane.GetPacket(0);
    const double dateTime = main ? main->GetValue(PDT_DATETIME, index) : DBL_MAX;
    return dateTime == DBL_MAX ? QString() : QString::asprintf("%.f", dateTime);
}

int PaneToolLink::IsExistPriceRegion(CPoint point) const
{
    const CDrawBlock* price = m_pane.GetPriceChtBlock(0);
    return price && price->m_rcBlock.PtInRect(point) ? 1 : 0;
}

int PaneToolLink::GetPacketTotSize() const
{
    return m_pane.GetPacketTotSize();
}

int PaneToolLink::IsScrollLastPos() const
{
    return m_pane.GetEndIndex() >= m_pane.GetPacketTotSize() - 1 ? 1 : 0;
}

int PaneToolLink::GetEndIndex() const
{
    return m_pane.GetEndIndex();
}

int PaneToolLink::CalcXCenter_EquiItem(int index) const
{
    return m_pane.CalcXCenter_EquiItem(index);
}

double PaneToolLink::CalcYVal(double y, int blockIndex) const
{
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    return block ? block->CalcYVal(int(y) - block->m_rcBlock.top, 0) : DBL_MAX;
}

double PaneToolLink::GetLastRealClose() const
{
    return m_pane.GetLastRealClose();
}

double PaneToolLink::GetLastClose() const
{
    const CPacketMemory* main = m_pane.GetPacket(0);
    return main ? main->GetLastValue(PDT_CLOSE) : DBL_MAX;
}

QString PaneToolLink::GetTurnPointsInfo(int blockIndex, int index, int previousIndex, int date, int close,
                                        int compare, int volume) const
{
    return m_pane.GetTurnPointsInfo(blockIndex, index, previousIndex, date, close, compare, volume);
}

int PaneToolLink::CalcANALSwingPoints(CANALDraw& tool)
{
    // The block that holds the tool; the one its block index names for a tool being drawn.
    for (int b = 0; b < m_pane.GetBlockCount(); ++b)
        if (const CDrawBlock* block = m_pane.GetDrawBlock(b); block && block->m_arrTool.contains(&tool))
            return block->CalcANALAutoTrendTurns(tool);
    const CDrawBlock* block = m_pane.GetDrawBlock(tool.m_nBlockIndex);
    return block ? block->CalcANALAutoTrendTurns(tool) : 0;
}

bool PaneToolLink::GetANALRegressionFit(int blockIndex, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                                        ANALRegressionFit& fit) const
{
    if (m_pane.IsAnalysisChart())
        return GetSpecialRegressionFit(blockIndex, kind, fullRegExtend, leftIndex, rightIndex, fit);
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    if (!block || block->m_arrObject.isEmpty() || std::abs(rightIndex - leftIndex) < 2)
        return false;
    const CDrawBlock::ToolLineFit line = block->FitToolLine(kind, fullRegExtend, leftIndex, rightIndex);
    if (line.bars == 0)
        return false;
    fit.leftValue = block->ToolLineValue(line, leftIndex);
    fit.rightValue = block->ToolLineValue(line, rightIndex);
    const CObjectIndex* first = block->m_arrObject.first();
    fit.leftY = block->CalcYPos(fit.leftValue, first);
    fit.rightY = block->CalcYPos(fit.rightValue, first);
    fit.halfWidth = kind == ANAL_TOOL_REGRESSION_LINE ? 0.0 : line.width;
    fit.halfWidthPixels = fit.halfWidth > 0.0
                              ? std::abs(block->CalcYPos(fit.leftValue + fit.halfWidth, first) - fit.leftY)
                              : 0;
    return true;
}

bool PaneToolLink::GetSpecialRegressionFit(int blockIndex, int kind, int fullRegExtend, int leftIndex, int rightIndex,
                                           ANALRegressionFit& fit) const
{
    const CCalcBlock* block = m_pane.GetCalcBlock(blockIndex);
    CCalcBlock::ToolStatLine line;
    if (!block || block->m_arrObject.isEmpty()
        || !block->FitToolStatLine(kind, fullRegExtend, std::min(leftIndex, rightIndex), std::max(leftIndex, rightIndex),
                                   line))
        return false;
    const bool leftFirst = leftIndex <= rightIndex;
    fit.leftValue = leftFirst ? line.start : line.end;
    fit.rightValue = leftFirst ? line.end : line.start;
    fit.leftY = block->CalcYPos(fit.leftValue);
    fit.rightY = block->CalcYPos(fit.rightValue);
    fit.halfWidth = kind == ANAL_TOOL_REGRESSION_LINE ? 0.0 : line.width;
    fit.halfWidthPixels =
        fit.halfWidth > 0.0 ? std::abs(block->CalcYPos(fit.leftValue + fit.halfWidth) - fit.leftY) : 0;
    return true;
}
