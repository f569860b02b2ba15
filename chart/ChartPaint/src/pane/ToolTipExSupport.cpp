/*
 * Supplies the size, the date line and the point count from which a drawing tool's tooltip is put
 * together. The date line ends in a line break in every case, which the height calculation relies
 * on, as it counts breaks and not lines.
 */
#include "ToolTipExSupport.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/Drawing.h"

#include <cfloat>

CRect ToolTipExRect(CDrawing& drawing, QPainter* dc, CPoint anchor, const QString& text, int width)
{
    const int lineHeight = dc ? drawing.GetTextHeight(dc, QStringLiteral("차트")) : 0;
    // Text with three line breaks is three lines high; words after the last break add no height.
    return CRect(anchor.x, anchor.y, anchor.x + width,
                 anchor.y + lineHeight * GetCharCount(text, QStringLiteral("\n")));
}

QString ANALTipDateLine(const CBasicBlock& pane, const CPacketMemory* dates, int index)
{
    // The index is checked against the store before the read, and a bad index and an empty stored
    // date both end as DBL_MAX.
    const double date =
        dates && index >= 0 && index < dates->GetPacketSize() ? dates->GetValue(PDT_DATETIME, index) : DBL_MAX;
    if (date != DBL_MAX)
        return QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(date, 18, 0, 0));
    // Reached only without a stored date.
    if (pane.GetShiftXSize() != 0 && index > pane.GetEndIndex())
        return QStringLiteral("일시:%1\n").arg(GetXPacketStringOfFormat(pane.GetPostSpanDateTime(index), 18, 0, 0));
    return QStringLiteral("일시:N/A\n");
}

int ANALTipPointCount(const CANALDraw& tool)
{
    const int points = tool.m_eANALPointType;
    if (points != ANAL_NPOINT_TWO && points != ANAL_NPOINT_THREE)
        return 0;
    const int type = tool.m_eANALToolType;
    return points == ANAL_NPOINT_THREE || type == ANAL_TOOL_DOUBLE_TREND || type == ANAL_TOOL_DOUBLE_BAND ? 3 : 2;
}
