// Reading a tool back into its dialog's record.
#include "ChartPaint/ToolRecordRead.h"
#include "ChartPaint/ANALDraw.h"
#include "KindSets.h"

#include <algorithm>

namespace {

// The tool's point `order` into record entry `entry`.
void readPoint(const CANALDraw& tool, int order, tagANALDataPoints& points, int entry)
{
    points.nSnapType[entry] = tool.GetDataSnapType(order);
    points.nXIndex[entry] = tool.GetDataXIndex(order);
    points.dXValue[entry] = tool.GetDataXValue(order);
    points.dYValue[entry] = tool.GetDataYValue(order);
}

void readPoints(const CANALDraw& tool, tagANALDataPoints& points, int count)
{
    for (int i = 0; i < count; ++i)
        readPoint(tool, i, points, i);
}

void readLine0(const CANALDraw& tool, COLORREF& color, int& style, int& width)
{
    const tagANALElementProperty line = tool.GetANALElmProperty(0);
    color = line.crColor;
    style = line.nStyle;
    width = line.nWidth;
}

void readBoxColors(const CANALDraw& tool, COLORREF& text, COLORREF& back, COLORREF& border, int& borderShow,
                   int& fill)
{
    text = tool.m_crTextColor;
    back = tool.m_crBackColor;
    border = tool.m_crBorderColor;
    borderShow = tool.m_nBorderShow;
    fill = tool.m_nFillRegion;
}

// The turning points, one array entry each; snapType goes into every entry's slot 0.
tagANALDataPoints* readTurns(const CANALDraw& tool, int& count, int snapType)
{
    const CAnalysisElement* turns = tool.GetANALElement();
    count = turns ? turns->GetTurnElementCount() : 0;
    if (count <= 0) {
        count = 0;
        return nullptr;
    }
    auto* points = new tagANALDataPoints[size_t(count)];
    for (int i = 0; i < count; ++i) {
        const CANALTurnElement* turn = turns->GetTurnElement(i);
        points[i].nSnapType[0] = snapType;
        points[i].nXIndex[0] = turn->m_nPointNumber;
        points[i].dXValue[0] = turn->m_dXValue;
        points[i].dYValue[0] = turn->m_dYValue;
    }
    return points;
}

tagANALOrderAlertInfo readAlert(const CANALDraw& tool)
{
    tagANALOrderAlertInfo alert;
    alert.nOrderType = tool.m_nIndexInterval;
    alert.bOrderPos = BYTE(tool.m_nDrawAngleType);
    alert.nOrderValue = int(tool.m_dValueInterval);
    alert.bOrderEvent = BYTE(tool.m_nFullMoving);
    alert.bBorderShow = BYTE(tool.m_nBorderShow);
    alert.strComment = tool.m_strUserComment;
    alert.font = tool.m_textFont;
    return alert;
}

} // namespace

tagANALArrowInfo ReadANALArrowInfo(const CANALDraw& tool)
{
    tagANALArrowInfo record;
    record.nBlock = tool.GetBlockIndex();
    record.nDirection = tool.m_eANALToolType - ANAL_TOOL_ARROW_UP;
    record.crTextColor = tool.m_crTextColor;
    record.nLeftRatio = tool.m_nLeftRatio;
    readPoints(tool, record.points, 1);
    return record;
}

tagANALFreePointInfo ReadANALFreePointInfo(const CANALDraw& tool)
{
    tagANALFreePointInfo record;
    record.nBlock = tool.GetBlockIndex();
    readLine0(tool, record.crColor, record.nStyle, record.nWidth);
    record.pPoints = readTurns(tool, record.nPointCount, ANAL_SNAP_NONE);
    return record;
}

tagANALNExPointInfo ReadANALNExPointInfo(const CANALDraw& tool)
{
    tagANALNExPointInfo record;
    record.nBlock = tool.GetBlockIndex();
    record.nKind = tool.m_eANALToolType;
    readLine0(tool, record.crColor, record.nStyle, record.nWidth);
    record.nLeftRatio = tool.m_nLeftRatio;
    record.nRightValue = tool.m_nRightValue;
    if (record.nKind == ANAL_TOOL_PRICE_CHANGE) {
        record.nFullExtend = tool.m_nFullRegExtend;
        record.nLeftExtend = tool.m_nLeftExtend;
        record.nRightExtend = tool.m_nRightExtend;
    }
    record.font = tool.m_textFont;
    readPoints(tool, record.points, 2);
    return record;
}

tagANALNPointInfo ReadANALNPointInfo(const CANALDraw& tool)
{
    tagANALNPointInfo record;
    const int kind = tool.m_eANALToolType;
    record.nBlock = tool.GetBlockIndex();
    record.nKind = kind;
    record.nLineCount = tool.m_nElementCount;
    const int lines = std::clamp(tool.m_nElementCount, 0, ANAL_LINE_COUNT_MAX);
    for (int k = 0; k < lines; ++k) {
        const tagANALElementProperty line = tool.GetANALElmProperty(k);
        record.nShow[k] = line.nShow;
        record.dRatio[k] = line.dRatio;
        record.crColor[k] = line.crColor;
        record.nStyle[k] = line.nStyle;
        record.nWidth[k] = line.nWidth;
    }
    record.nLeftRatio = tool.m_nLeftRatio;
    record.nRightValue = tool.m_nRightValue;
    record.nFullExtend = tool.m_nFullRegExtend;
    record.nLeftExtend = tool.m_nLeftExtend;
    record.nRightExtend = tool.m_nRightExtend;
    record.nFillRegion = tool.m_nFillRegion;
    record.nFillStyle = tool.m_nFillStyle;
    record.nIndexInterval = tool.m_nIndexInterval;
    record.dValueInterval = tool.m_dValueInterval;
    if (kind == ANAL_TOOL_TREND_LINE)
        record.alert = readAlert(tool);
    const bool third = tool.GetANALPointType() == ANAL_NPOINT_THREE
                       || (tool.GetANALPointType() == ANAL_NPOINT_TWO && IsANALKindOneOf(kind, {13, 16, 43, 44, 45}));
    readPoints(tool, record.points, third ? 3 : 2);
    return record;
}

tagANALOnePointInfo ReadANALOnePointInfo(const CANALDraw& tool)
{
    tagANALOnePointInfo record;
    const int kind = tool.m_eANALToolType;
    record.nBlock = tool.GetBlockIndex();
    record.nKind = kind;
    readLine0(tool, record.crColor, record.nStyle, record.nWidth);
    if (kind >= ANAL_TOOL_ARROW_UP && kind <= ANAL_TOOL_ARROW_RIGHT)
        record.crColor = tool.m_crTextColor;
    record.nLeftRatio = tool.m_nLeftRatio;
    record.nRightValue = tool.m_nRightValue;
    record.nFullExtend = tool.m_nFullRegExtend;
    record.nLineAngle = tool.m_nDrawAngleType;
    if (kind == ANAL_TOOL_HORZ_LINE)
        record.alert = readAlert(tool);
    readPoints(tool, record.points, 1);
    return record;
}

tagANALPointsInfo ReadANALPointsInfo(const CANALDraw& tool)
{
    tagANALPointsInfo record;
    record.nBlock = tool.GetBlockIndex();
    readLine0(tool, record.crColor, record.nStyle, record.nWidth);
    record.bDateTime = BYTE(tool.m_nLeftRatio);
    record.bClose = BYTE(tool.m_nRightValue);
    record.bCompare = BYTE(tool.m_nFullRegExtend);
    record.bVolume = BYTE(tool.m_nLeftExtend);
    readBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                  record.nFillBack);
    record.font = tool.m_textFont;
    record.pPoints = readTurns(tool, record.nPointCount, tool.GetDataSnapType(0));
    return record;
}

tagANALSignalInfo ReadANALSignalInfo(const CANALDraw& tool)
{
    tagANALSignalInfo record;
    record.nKind = tool.m_eANALToolType;
    record.nBlock = tool.GetBlockIndex();
    record.bDateTime = BYTE(tool.m_nLeftRatio);
    record.bExtra = BYTE(tool.m_nIndexInterval);
    record.nOrderType = tool.m_nRightExtend;
    record.bOrderPos = BYTE(tool.m_nRightValue);
    record.bValueLine = BYTE(tool.m_nFillStyle);
    record.nExtra = tool.m_nFullRegExtend;
    record.bOrderEvent = BYTE(tool.m_nFullMoving);
    record.bNowXPos = BYTE(tool.m_nTextMemo);
    record.strLabel = tool.m_strUserComment;
    record.crTextColor = tool.m_crTextColor;
    record.crSignalColor = tool.m_crBackColor;
    record.nSignalType = tool.m_nFillRegion;
    record.nSignalStyle = tool.m_nLeftExtend;
    record.nSignalWidth = int(tool.m_dValueInterval);
    record.font = tool.m_textFont;
    readPoints(tool, record.points, 1);
    return record;
}

tagANALSymbolInfo ReadANALSymbolInfo(const CANALDraw& tool)
{
    tagANALSymbolInfo record;
    record.nBlock = tool.GetBlockIndex();
    record.nSymbolIndex = FindChartMarkSymbol(tool.m_strTextString);
    record.crTextColor = tool.m_crTextColor;
    record.crBackColor = tool.m_crBackColor;
    record.nFillBack = tool.m_nFillRegion;
    record.font = tool.m_textFont;
    readPoints(tool, record.points, 1);
    return record;
}

tagANALTextInfo ReadANALTextInfo(const CANALDraw& tool)
{
    tagANALTextInfo record;
    record.nBlock = tool.GetBlockIndex();
    record.strText = tool.m_strTextString;
    readBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                  record.nFillBack);
    record.font = tool.m_textFont;
    record.nTextMemo = tool.m_nTextMemo;
    readPoint(tool, CANALDraw::START, record.points, 0);
    readPoint(tool, CANALDraw::THIRD, record.points, 1);
    return record;
}

tagANALValueInfo ReadANALValueInfo(const CANALDraw& tool)
{
    tagANALValueInfo record;
    record.nKind = tool.m_eANALToolType;
    record.nBlock = tool.GetBlockIndex();
    record.bItem[0] = BYTE(tool.m_nLeftRatio);
    record.bItem[1] = BYTE(tool.m_nRightValue);
    record.bItem[2] = BYTE(tool.m_nFullRegExtend);
    record.bItem[3] = BYTE(tool.m_nLeftExtend);
    record.bItem[4] = BYTE(tool.m_nFullMoving);
    record.bItem[5] = BYTE(tool.m_nRightExtend);
    readBoxColors(tool, record.crTextColor, record.crBackColor, record.crBorderColor, record.nBorderShow,
                  record.nFillBack);
    record.font = tool.m_textFont;
    record.bExtra = BYTE(tool.m_nIndexInterval);
    record.strComment = tool.m_strUserComment;
    record.strItemName = tool.m_strItemName;
    record.nTextMemo = tool.m_nTextMemo;
    record.nFixPosition = tool.m_nPositionFix;
    if (tool.m_nPositionFix == 1) {
        const CPoint fixed = tool.GetDataPoint(CANALDraw::START);
        record.nFixX = fixed.x;
        record.nFixY = fixed.y;
    }
    readPoint(tool, CANALDraw::START, record.points, 0);
    const bool region = tool.m_eANALToolType == ANAL_TOOL_REGION_INFO;
    readPoint(tool, region ? CANALDraw::END : CANALDraw::THIRD, record.points, 1);
    return record;
}
