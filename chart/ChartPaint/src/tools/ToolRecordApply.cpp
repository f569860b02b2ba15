// Applying a tool dialog's record to a tool.
#include "ChartPaint/ToolRecordApply.h"
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"

#include <algorithm>

namespace {

// Record entry `entry` becomes the tool's point `order`.
void applyPoint(CANALDraw& tool, const tagANALDataPoints& points, int entry, int order, const ANALRecordSource& source)
{
    tool.SetDataSnapType(order, ENANALSnapType(points.nSnapType[entry]));
    tool.SetDataXIndex(order, points.nXIndex[entry]);
    tool.SetDataXValue(order, points.dXValue[entry]);
    tool.SetDataYValue(order, ResolveANALPointValue(points, entry, source));
}

void applyPoints(CANALDraw& tool, const tagANALDataPoints& points, int count, const ANALRecordSource& source)
{
    for (int i = 0; i < count; ++i)
        applyPoint(tool, points, i, i, source);
}

// Line 0 shown, without a ratio.
void applyLine0(CANALDraw& tool, COLORREF color, int style, int width)
{
    tool.SetANALElmProperty(0, 1, CHART_EMPTY_VALUE, color, style, width);
}

void applyFont(CANALDraw& tool, const tagANALFontInfo& font)
{
    tool.SetTextFontInfo(font.strFontName, font.nFontSize, font.nFontWeight, font.nFontItalic);
}

// The turning points become one per record entry (its entry 0); a missing array gives none.
// The free line keeps one point per bar: an entry on the bar of the one before replaces it.
void replaceTurns(CANALDraw& tool, int count, const tagANALDataPoints* points, const ANALRecordSource& source)
{
    CAnalysisElement& turns = *tool.GetANALElement();
    turns.RemoveAllTurnElements();
    if (!points)
        return;
    for (int i = 0; i < count; ++i)
        turns.AddTurnElement(-1, -1, 0, points[i].nXIndex[0], ResolveANALPointValue(points[i], 0, source),
                             points[i].dXValue[0], tool.m_eANALToolType);
}

void applyAlert(CANALDraw& tool, const tagANALOrderAlertInfo& alert)
{
    tool.m_nIndexInterval = alert.nOrderType;
    tool.m_nDrawAngleType = alert.bOrderPos;
    tool.m_dValueInterval = alert.nOrderValue;
    tool.m_nFullMoving = alert.bOrderEvent;
    tool.m_nBorderShow = alert.bBorderShow;
    tool.m_strUserComment = alert.strComment;
    applyFont(tool, alert.font);
}

void applyBoxColors(CANALDraw& tool, COLORREF text, COLORREF back, COLORREF border, int borderShow, int fill)
{
    tool.m_crTextColor = text;
    tool.m_crBackColor = back;
    tool.m_crBorderColor = border;
    tool.m_nBorderShow = borderShow;
    tool.m_nFillRegion = fill;
}

bool validKind(int kind)
{
    return kind >= 0 && kind <= ANAL_TOOL_LAST;
}

} // namespace

void ApplyANALRecord(CANALDraw& tool, const tagANALArrowInfo& record, const ANALRecordSource& source)
{
    tool.m_crTextColor = record.crTextColor;
    tool.m_nLeftRatio = record.nLeftRatio;
    applyPoints(tool, record.points, 1, source);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALFreePointInfo& record, const ANALRecordSource& source)
{
    applyLine0(tool, record.crColor, record.nStyle, record.nWidth);
    replaceTurns(tool, record.nPointCount, record.pPoints, source);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALNExPointInfo& record, const ANALRecordSource& source)
{
    applyLine0(tool, record.crColor, record.nStyle, record.nWidth);
    tool.m_nLeftRatio = record.nLeftRatio;
    tool.m_nRightValue = record.nRightValue;
    if (record.nKind == ANAL_TOOL_PRICE_CHANGE) {
        tool.m_nFullRegExtend = record.nFullExtend;
        tool.m_nLeftExtend = record.nLeftExtend;
        tool.m_nRightExtend = record.nRightExtend;
    }
    applyFont(tool, record.font);
    applyPoints(tool, record.points, 2, source);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALNPointInfo& record, const ANALRecordSource& source)
{
    const int kind = tool.m_eANALToolType;
    const int lines = std::clamp(tool.m_nElementCount, 0, ANAL_LINE_COUNT_MAX);
    for (int k = 0; k < lines; ++k)
        tool.SetANALElmProperty(k, record.nShow[k], record.dRatio[k], record.crColor[k], record.nStyle[k],
                                record.nWidth[k]);
    tool.m_nLeftRatio = record.nLeftRatio;
    tool.m_nRightValue = record.nRightValue;
    tool.m_nFullRegExtend = record.nFullExtend;
    tool.m_nLeftExtend = record.nLeftExtend;
    tool.m_nRightExtend = record.nRightExtend;
    tool.m_nFillRegion = record.nFillRegion;
    tool.m_nFillStyle = record.nFillStyle;
    if (kind == ANAL_TOOL_TREND_LINE)
        applyAlert(tool, record.alert);
    if (IsANALKindOneOf(kind, {ANAL_TOOL_AUTO_TREND, ANAL_TOOL_TURN_LINE, ANAL_TOOL_TURN_FAN}))
        tool.m_dValueInterval = record.dValueInterval;

    const bool third = tool.GetANALPointType() == ANAL_NPOINT_THREE
                       || (tool.GetANALPointType() == ANAL_NPOINT_TWO && IsANALKindOneOf(kind, {13, 16, 43, 44, 45}));
    applyPoints(tool, record.points, third ? 3 : 2, source);

    if (kind == ANAL_TOOL_DOUBLE_TREND || kind == ANAL_TOOL_DOUBLE_BAND) {
        // The middle of the first two points. A point without a bar or a price leaves the
        // middle unset, rather than a mean of the "not set" marks.
        const int x0 = tool.GetDataXIndex(0);
        const int x1 = tool.GetDataXIndex(1);
        const double y0 = tool.GetDataYValue(0);
        const double y1 = tool.GetDataYValue(1);
        const bool indexes = x0 != ANAL_NO_X_INDEX && x1 != ANAL_NO_X_INDEX;
        tool.m_nIndexInterval = indexes ? int((static_cast<long long>(x0) + x1) / 2) : ANAL_NO_X_INDEX;
        const bool values = y0 != CHART_EMPTY_VALUE && y1 != CHART_EMPTY_VALUE;
        tool.m_dValueInterval = values ? (y0 + y1) / 2.0 : CHART_EMPTY_VALUE;
    }
}

void ApplyANALRecord(CANALDraw& tool, const tagANALOnePointInfo& record, const ANALRecordSource& source)
{
    const int kind = tool.m_eANALToolType;
    applyLine0(tool, record.crColor, record.nStyle, record.nWidth);
    if (kind >= ANAL_TOOL_ARROW_UP && kind <= ANAL_TOOL_ARROW_RIGHT)
        tool.m_crTextColor = record.crColor;
    tool.m_nLeftRatio = record.nLeftRatio;
    tool.m_nRightValue = record.nRightValue;
    tool.m_nFullRegExtend = record.nFullExtend;
    tool.m_nDrawAngleType = record.nLineAngle;
    if (kind == ANAL_TOOL_HORZ_LINE)
        applyAlert(tool, record.alert);
    applyPoints(tool, record.points, 1, source);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALOrderInfo& record, const ANALRecordSource& source)
{
    if (validKind(record.nKind))
        tool.m_eANALToolType = ENANALToolType(record.nKind);
    tool.m_strOrderAccount = record.strAccount;
    tool.m_strOrderPassword = record.strPassword;
    tool.m_nOrderChegyulKind = record.nFillState;
    tool.m_strOrderKey = record.strOrderKey;
    tool.m_strReOrderKey = record.strReOrderKey;
    tool.m_strOrderAcceptKey = record.strAcceptKey;
    tool.m_nRightExtend = record.bSide;
    if (record.bSide == 1)
        applyLine0(tool, record.penSide1.crColor, record.penSide1.nStyle, record.penSide1.nWidth);
    else if (record.bSide == 2)
        applyLine0(tool, record.penSide2.crColor, record.penSide2.nStyle, record.penSide2.nWidth);
    tool.SetDataYValue(0, record.dPrice);
    tool.SetDataYValue(2, record.dLinePrice);
    const int bar = source.GetXIndexAtX(record.nLineX);
    tool.SetDataXIndex(2, bar >= 0 ? bar : source.GetMiddleVisibleIndex());
    tool.m_nFullRegExtend = record.nVolume;
    tool.m_nFullMoving = record.bEvent;
    tool.m_nLeftRatio = record.nLeftRatio;
    tool.m_nRightValue = record.nRightValue;
    tool.m_nIndexInterval = record.nIndexInterval;
    tool.m_strUserComment = record.strComment;
    applyFont(tool, record.font);
    applyBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                   record.nFillBack);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALPointsInfo& record, const ANALRecordSource& source)
{
    applyLine0(tool, record.crColor, record.nStyle, record.nWidth);
    tool.m_nLeftRatio = record.bDateTime;
    tool.m_nRightValue = record.bClose;
    tool.m_nFullRegExtend = record.bCompare;
    tool.m_nLeftExtend = record.bVolume;
    applyBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                   record.nFillBack);
    applyFont(tool, record.font);
    if (record.pPoints && record.nPointCount > 0)
        tool.SetDataSnapType(0, ENANALSnapType(record.pPoints[0].nSnapType[0]));
    replaceTurns(tool, record.nPointCount, record.pPoints, source);
    tool.SetText_Sym_Rect(CRect());
}

void ApplyANALRecord(CANALDraw& tool, const tagANALSignalInfo& record, const ANALRecordSource& source)
{
    if (validKind(record.nKind))
        tool.m_eANALToolType = ENANALToolType(record.nKind);
    tool.m_nLeftRatio = record.bDateTime;
    tool.m_nIndexInterval = record.bExtra;
    tool.m_nRightExtend = record.nOrderType;
    tool.m_nRightValue = record.bOrderPos;
    tool.m_nFillStyle = record.bValueLine;
    tool.m_nFullRegExtend = record.nExtra;
    tool.m_nFullMoving = record.bOrderEvent;
    tool.m_nTextMemo = record.bNowXPos;
    tool.m_strUserComment = record.strLabel;
    tool.m_crTextColor = record.crTextColor;
    tool.m_crBackColor = record.crSignalColor;
    tool.m_nFillRegion = record.nSignalType;
    tool.m_nLeftExtend = record.nSignalStyle;
    tool.m_dValueInterval = record.nSignalWidth;
    applyFont(tool, record.font);
    applyPoints(tool, record.points, 1, source);
    tool.SetText_Sym_Rect(CRect());
}

void ApplyANALRecord(CANALDraw& tool, const tagANALSymbolInfo& record, const ANALRecordSource& source)
{
    // An index outside the table keeps the symbol the tool has.
    const QString symbol = GetANALSymbolText(record.nSymbolIndex);
    if (!symbol.isEmpty())
        tool.m_strTextString = symbol;
    tool.m_crTextColor = record.crTextColor;
    tool.m_crBackColor = record.crBackColor;
    tool.m_nFillRegion = record.nFillBack;
    applyFont(tool, record.font);
    applyPoints(tool, record.points, 1, source);
}

void ApplyANALRecord(CANALDraw& tool, const tagANALTextInfo& record, const ANALRecordSource& source)
{
    tool.m_strTextString = record.strText;
    applyBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                   record.nFillBack);
    applyFont(tool, record.font);
    tool.m_nTextMemo = record.nTextMemo;
    applyPoint(tool, record.points, 0, CANALDraw::START, source);
    applyPoint(tool, record.points, 1, CANALDraw::THIRD, source);
    tool.SetText_Sym_Rect(CRect());
}

void ApplyANALRecord(CANALDraw& tool, const tagANALValueInfo& record, const ANALRecordSource& source)
{
    tool.m_nLeftRatio = record.bItem[0];
    tool.m_nRightValue = record.bItem[1];
    tool.m_nFullRegExtend = record.bItem[2];
    tool.m_nLeftExtend = record.bItem[3];
    tool.m_nFullMoving = record.bItem[4];
    tool.m_nRightExtend = record.bItem[5];
    applyBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                   record.nFillBack);
    applyFont(tool, record.font);
    tool.m_nIndexInterval = record.bExtra;
    tool.m_strUserComment = record.strComment;
    tool.m_strItemName = record.strItemName;
    tool.m_nTextMemo = record.nTextMemo;
    tool.m_nPositionFix = record.nFixPosition;
    const bool region = tool.m_eANALToolType == ANAL_TOOL_REGION_INFO;
    applyPoint(tool, record.points, 0, CANALDraw::START, source);
    const int second = region ? CANALDraw::END : CANALDraw::THIRD;
    applyPoint(tool, record.points, 1, second, source);
    // A position box held on the last bar follows the newest bar.
    if (!region && record.bItem[3] == 1)
        tool.SetDataXIndex(second, source.GetLastIndex());
    if (record.nFixPosition == 1 && (record.nFixX != -1 || record.nFixY != -1))
        tool.SetDataPoint(CANALDraw::START, CPoint(record.nFixX, record.nFixY));
    tool.SetText_Sym_Rect(CRect());
}
