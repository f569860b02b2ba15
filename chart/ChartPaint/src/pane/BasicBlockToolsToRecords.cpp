// A drawing tool's description written into its analysis-tool record: its pen and lines,
// its points (bar, date-time and value), its text with its colours and font. An order
// line gives its pens, price, comment and label look; its account, password and order keys
// stay out of the chart.
#include "DrawBlock.h"

#include "ChartDialogs/PropertyANAL.h"
#include "ChartPaint/ANALDraw.h"

#include <memory>

namespace {

void AddLine(CProperty_ANAL& r, int shown, double ratio, COLORREF colour, int style, int width)
{
    r.m_lines.append({shown, ratio, colour, style, width});
}

void AddPen(CProperty_ANAL& r, COLORREF colour, int style, int width)
{
    AddLine(r, 1, CHART_EMPTY_VALUE, colour, style, width);
}

void AddPoint(CProperty_ANAL& r, const tagANALDataPoints& points, int i)
{
    r.m_snapPoints.append({points.nSnapType[i], points.nXIndex[i], points.dXValue[i], points.dYValue[i]});
}

// The points of a record that are placed.
void AddPoints(CProperty_ANAL& r, const tagANALDataPoints& points)
{
    for (int i = 0; i < 4; ++i)
        if (points.nXIndex[i] != ANAL_NO_X_INDEX || points.dXValue[i] != CHART_EMPTY_VALUE
            || points.dYValue[i] != CHART_EMPTY_VALUE)
            AddPoint(r, points, i);
}

// An array of turning points, one entry each in its first slot; the array is freed here.
void AddTurns(CProperty_ANAL& r, const tagANALDataPoints* turns, int count)
{
    const std::unique_ptr<const tagANALDataPoints[]> owned(turns);
    for (int i = 0; turns && i < count; ++i)
        AddPoint(r, turns[i], 0);
}

void SetFont(CProperty_ANAL& r, const tagANALFontInfo& font)
{
    r.m_fontName = font.strFontName;
    r.m_fontSize = font.nFontSize;
    r.m_fontWeight = font.nFontWeight;
    r.m_italic = font.nFontItalic;
}

template <class Description> void SetBox(CProperty_ANAL& r, const Description& d)
{
    r.m_textColor = d.crTextColor;
    r.m_backgroundColor = d.crBackColor;
    if constexpr (requires { d.crBorderColor; }) {
        r.m_borderColor = d.crBorderColor;
        r.m_borderShown = d.nBorderShow;
    }
    SetFont(r, d.font);
}

} // namespace

void CBasicBlock::FillANALRecord(CProperty_ANAL& r, int block, int tool) const
{
    const QList<CANALDraw*>* tools = ToolsOfBlock(block);
    const CANALDraw* draw = tools ? tools->value(tool, nullptr) : nullptr;
    if (!draw)
        return;
    const int kind = draw->m_eANALToolType;
    switch (kind) {
    case ANAL_TOOL_SYMBOL:
        if (const std::unique_ptr<tagANALSymbolInfo> d = GetANALSymbolInfo(block, tool)) {
            // The reader takes the symbol back by its index; the text is for the eye only.
            r.m_option10 = d->nSymbolIndex;
            r.m_text = GetANALSymbolText(d->nSymbolIndex);
            SetBox(r, *d);
            r.m_textOption = d->nFillBack;
            AddPoints(r, d->points);
        }
        return;
    case ANAL_TOOL_TEXT: {
        const tagANALTextInfo d = GetANALTextInfo(block, tool);
        r.m_text = d.strText;
        SetBox(r, d);
        AddPoints(r, d.points);
        return;
    }
    case ANAL_TOOL_SIGNAL: {
        // Where the reader takes each setting from: the switches in options 1-9 and 12, the
        // signal's colour in the back colour and its width in the tool value.
        const tagANALSignalInfo d = GetANALSignalInfo(block, tool);
        r.m_option1 = d.bDateTime;
        r.m_option2 = d.bOrderPos;
        r.m_option3 = d.bExtra;
        r.m_option4 = d.nSignalStyle;
        r.m_option5 = d.nOrderType;
        r.m_option6 = d.nSignalType;
        r.m_option7 = d.bValueLine;
        r.m_option8 = d.bOrderEvent;
        r.m_option9 = d.nExtra;
        r.m_option11 = d.bNowXPos;
        r.m_text = d.strLabel;
        r.m_textColor = d.crTextColor;
        r.m_backgroundColor = d.crSignalColor;
        r.m_toolValue = d.nSignalWidth;
        SetFont(r, d.font);
        AddPoints(r, d.points);
        return;
    }
    case ANAL_TOOL_ORDER_LINE: {
        const tagANALOrderInfo d = GetANALOrderInfo(block, tool);
        for (const tagANALPenInfo& pen : {d.penSide1, d.penSide2, d.penExtra1, d.penExtra2})
            AddPen(r, pen.crColor, pen.nStyle, pen.nWidth);
        r.m_toolValue = d.dPrice;
        r.m_text = d.strComment;
        SetBox(r, d);
        return;
    }
    case ANAL_TOOL_POSITION_INFO:
    case ANAL_TOOL_REGION_INFO: {
        const tagANALValueInfo d = GetANALValueInfo(block, tool);
        r.m_text = d.strComment;
        r.m_referenceItem = d.strItemName;
        SetBox(r, d);
        AddPoints(r, d.points);
        return;
    }
    case ANAL_TOOL_FREE_LINE: {
        const tagANALFreePointInfo d = GetANALMPointInfo(block, tool);
        AddPen(r, d.crColor, d.nStyle, d.nWidth);
        AddTurns(r, d.pPoints, d.nPointCount);
        return;
    }
    case ANAL_TOOL_POINTS_INFO: {
        const tagANALPointsInfo d = GetANALTurnsInfo(block, tool);
        AddPen(r, d.crColor, d.nStyle, d.nWidth);
        SetBox(r, d);
        AddTurns(r, d.pPoints, d.nPointCount);
        return;
    }
    default:
        break;
    }
    if (GetANALPointCount(ENANALToolType(kind)) == 0) {
        const tagANALOnePointInfo d = GetANALOnePointInfo(block, tool);
        AddPen(r, d.crColor, d.nStyle, d.nWidth);
        r.m_text = d.alert.strComment;
        SetFont(r, d.alert.font);
        AddPoints(r, d.points);
    } else if (kind == ANAL_TOOL_PRICE_RANGE || kind == ANAL_TOOL_PRICE_DIFF || kind == ANAL_TOOL_PRICE_CHANGE) {
        const tagANALNExPointInfo d = GetANALNExPointInfo(block, tool);
        AddPen(r, d.crColor, d.nStyle, d.nWidth);
        SetFont(r, d.font);
        AddPoints(r, d.points);
    } else {
        const tagANALNPointInfo d = GetANALNPointInfo(block, tool);
        for (int i = 0; i < std::clamp(d.nLineCount, 0, ANAL_LINE_COUNT_MAX); ++i)
            AddLine(r, d.nShow[i], d.dRatio[i], d.crColor[i], d.nStyle[i], d.nWidth[i]);
        r.m_text = d.alert.strComment;
        SetFont(r, d.alert.font);
        AddPoints(r, d.points);
    }
}
