#pragma once

#include "ChartPaint/ANALDraw.h"

#include "ChartDialogs/ToolRecords.h"

// The pixels a new line tool takes from its block at the press p, the same in every kind of
// block: a horizontal line (and an order line) across the block, a vertical line from its
// top to its bottom, the parallel horizontal lines on the block's middle column and the
// parallel vertical lines on its middle row. False for the other types.
inline bool PlaceToolAcrossBlock(CANALDraw& tool, int type, const CRect& block, CPoint p)
{
    switch (type) {
    case ANAL_TOOL_HORZ_LINE:
    case ANAL_TOOL_ORDER_LINE:
        tool.SetDataPoint(0, CPoint(block.left, p.y));
        tool.SetDataPoint(1, CPoint(block.right, p.y));
        return true;
    case ANAL_TOOL_VERT_LINE:
        tool.SetDataPoint(0, CPoint(p.x, block.top));
        tool.SetDataPoint(1, CPoint(p.x, block.bottom));
        return true;
    case ANAL_TOOL_HORZ_BAND:
        tool.SetDataPoint_X(0, (block.left + block.right) / 2);
        tool.SetDataPoint_X(1, (block.left + block.right) / 2);
        return true;
    case ANAL_TOOL_VERT_BAND:
        tool.SetDataPoint_Y(0, (block.top + block.bottom) / 2);
        tool.SetDataPoint_Y(1, (block.top + block.bottom) / 2);
        return true;
    default:
        return false;
    }
}

// A new symbol takes the pane's current symbol settings: the symbol, its font, colours and
// fill, the same in every kind of block.
inline void ApplySymbolSettings(CANALDraw& tool, const tagANALSymbolInfo& symbol)
{
    tool.SetTextFontInfo(symbol.font.strFontName, symbol.font.nFontSize, symbol.font.nFontWeight,
                         symbol.font.nFontItalic);
    tool.m_crTextColor = symbol.crTextColor;
    tool.m_crBackColor = symbol.crBackColor;
    tool.m_nFillRegion = symbol.nFillBack;
    tool.m_strTextString = GetANALSymbolText(symbol.nSymbolIndex);
}
