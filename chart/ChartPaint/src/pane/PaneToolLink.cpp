#include "PaneToolLink.h"

#include "CalcBlock.h"
#include "DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"

#include <algorithm>
#include <cfloat>
#include <climits>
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
    // A special chart's records are dated by its own series (the scatter and bubble charts
    // by the price bars they stand for), as its X axis dates them.
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetCalcBlock(0);
        const bool priceDated = special && (special->m_nPriceKind == 15 || special->m_nPriceKind == 36);
        const CPacketMemory* dates = m_pane.GetPacket(priceDated ? 0 : 7);
        if (!dates || index < 0 || index >= dates->GetPacketSize())
            return QString();
        const double dateTime = dates->GetValue(PDT_DATETIME, index);
        return dateTime == DBL_MAX ? QString() : GetXPacketStringOfFormat(dateTime, 18, 0, 0);
    }
    // As the X axis writes it, and dated past the loaded bars.
    return m_pane.GetXDateString(index);
}

int PaneToolLink::IsExistPriceRegion(CPoint point) const
{
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetGraphPosBlock(point);
        return special && special->HasPriceObject() ? 1 : 0;
    }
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
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetCalcBlock(blockIndex);
        return special ? special->CalcYVal(int(y) - special->m_rcBlock.top) : DBL_MAX;
    }
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    return block ? block->CalcYVal(int(y) - block->m_rcBlock.top, 0) : DBL_MAX;
}

double PaneToolLink::GetLastRealClose() const
{
    return m_pane.GetLastRealClose();
}

double PaneToolLink::GetLastClose() const
{
    // The close column of the side the pane shows (one-tick buy/sell data keeps each side
    // in a column of its own).
    const CPacketMemory* main = m_pane.GetPacket(0);
    return main ? main->GetLastValue(m_pane.Get1TickBSPacket(PDT_CLOSE, FXBS_NONE)) : DBL_MAX;
}

QString PaneToolLink::GetTurnPointsInfo(int blockIndex, int index, int previousIndex, int date, int close,
                                        int compare, int volume) const
{
    return m_pane.GetTurnPointsInfo(blockIndex, index, previousIndex, date, close, compare, volume);
}

int PaneToolLink::GetChtBlockIndex(CPoint point, int mode) const
{
    return m_pane.GetChtBlockIndex(point, mode);
}

int PaneToolLink::IsBlockScaleLog(int blockIndex) const
{
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetCalcBlock(blockIndex);
        return special && special->m_bLogScale ? 1 : 0;
    }
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    return block && block->m_bLogScale ? 1 : 0;
}

int PaneToolLink::CalcYPos(int blockIndex, double value) const
{
    // The pane's own answer for a bad block or a value without a place is -1, a real row
    // just above the pane: the tools test for INT_MIN.
    if (!std::isfinite(value) || value == DBL_MAX)
        return INT_MIN;
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetCalcBlock(blockIndex);
        if (!special || special->m_arrObject.isEmpty() || (special->m_bLogScale && value <= 0.0))
            return INT_MIN;
        return special->CalcYPos(value);
    }
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    if (!block || block->m_arrObject.isEmpty() || (block->m_bLogScale && value <= 0.0))
        return INT_MIN;
    return block->CalcYPos(value, nullptr);
}

double PaneToolLink::CalcXWidth(int index) const
{
    return m_pane.CalcXWidth(index);
}

int PaneToolLink::CalcXIdx(int x) const
{
    return m_pane.CalcXIdx(x);
}

int PaneToolLink::GetStartIndex() const
{
    return m_pane.GetStartIndex();
}

double PaneToolLink::GetYPosValue(int blockIndex, int index) const
{
    // Not the pane's GetYPosValue, which reads the value at a pixel row: the value of the
    // block's first object at the bar (the close on the price block, the volume on the
    // volume block).
    if (index < 0 || m_pane.GetPacketTotSize() <= 0)
        return DBL_MAX;
    if (m_pane.IsAnalysisChart()) {
        const CCalcBlock* special = m_pane.GetCalcBlock(blockIndex);
        if (!special || special->m_arrObject.isEmpty())
            return DBL_MAX;
        // The price of a special chart is its own series' close (a brick, a box), not the
        // close of the bar of the same index.
        if (special->GetPriceObjIndex() == 0)
            return special->GetYPosValue(index, 0);
        const CObjectIndex* first = special->m_arrObject.first();
        return first->GetObjElementCount() > 0 ? first->GetObjLogicData(0, PDT_CLOSE, index) : DBL_MAX;
    }
    const CDrawBlock* block = m_pane.GetDrawBlock(blockIndex);
    return block && !block->m_arrObject.isEmpty() ? block->FirstSeriesValue(index) : DBL_MAX;
}

double PaneToolLink::GetPacketValue(int column, int index) const
{
    const CPacketMemory* main = m_pane.GetPacket(0);
    if (!main || index < 0 || index >= main->GetPacketSize() || column < PDT_DATETIME || column > PDT_VOLUME)
        return DBL_MAX;
    return main->GetValue(ENPacketDataType(column), index);
}

double PaneToolLink::GetPacketLastValue(int column) const
{
    const CPacketMemory* main = m_pane.GetPacket(0);
    if (!main || column < PDT_DATETIME || column > PDT_VOLUME)
        return DBL_MAX;
    return main->GetLastValue(ENPacketDataType(column));
}

QString PaneToolLink::GetBaseCodeName() const
{
    return m_pane.GetBaseCodeName();
}

COLORREF PaneToolLink::GetPriceCandleColor(const QString& item, int last) const
{
    return m_pane.GetPriceCandleColor(item, last);
}

COLORREF PaneToolLink::GetPriceCandlePosColor(const QString& item, int index) const
{
    return m_pane.GetPriceCandlePosColor(item, index);
}

int PaneToolLink::IsFX1TickBuySellType() const
{
    return m_pane.IsFX1TickBuySellType();
}

int PaneToolLink::GetFXBuySellType() const
{
    return int(m_pane.GetFXBuySellType());
}

int PaneToolLink::GetOrderSignalTopHide() const
{
    return m_pane.GetOrderSignalTopHide();
}

int PaneToolLink::GetOrderSignalBottomHide() const
{
    return m_pane.GetOrderSignalBottomHide();
}

void PaneToolLink::IncOrderSignalTopHide()
{
    m_pane.IncOrderSignalTopHide();
}

void PaneToolLink::IncOrderSignalBottomHide()
{
    m_pane.IncOrderSignalBottomHide();
}

int PaneToolLink::GetBlockFloatPoint(CPoint point) const
{
    return m_pane.GetBlockFloatPoint(point);
}

int PaneToolLink::CalcANALSwingPoints(CANALDraw& tool)
{
    // A special chart turns on its own series, in the block of special charts that holds
    // the tool (the pane's calendar blocks are not shown then).
    if (m_pane.IsAnalysisChart()) {
        for (int b = 0; b < m_pane.GetBlockCount(); ++b)
            if (CCalcBlock* special = m_pane.GetCalcBlock(b))
                if (const qsizetype at = special->m_arrTool.indexOf(&tool); at >= 0)
                    return special->CalcANALTurnPoints(int(at));
        return 0;
    }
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
