#include "ChartPaint/ANALDraw.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/GlobalMemDC.h"

namespace {

constexpr int kCopyPixelOffset = 10;
constexpr int kCopyValueSteps = 10;

bool validOrder(int order)
{
    return order >= CANALDraw::START && order <= CANALDraw::FOURTH;
}

} // namespace

CANALDraw::CANALDraw() : m_pANALElement(std::make_unique<CAnalysisElement>())
{
    InitANALTool(ANAL_TOOL_NONE);
}

CANALDraw::CANALDraw(ANALToolPane* pane, CGlobalMemDC* memDC, ENANALToolType kind, int noLoad)
    : m_eANALToolType(kind),
      m_pANALElement(std::make_unique<CAnalysisElement>()),
      m_pMemDC(memDC),
      m_pDibCDC(memDC ? memDC->GetDibCDC() : nullptr),
      m_pParentBlock(pane)
{
    InitANALTool(kind);
    if (!noLoad)
        LoadANALTool(kind);
}

CANALDraw::~CANALDraw() = default;

ANALToolEnvironment CANALDraw::environment() const
{
    ANALToolEnvironment environment;
    if (m_pParentBlock) {
        environment.userFolder = m_pParentBlock->GetPathChtUser();
        environment.systemFolder = m_pParentBlock->GetPathChtSys();
        environment.baseMarket = m_pParentBlock->GetBaseMarket();
        environment.oneTickBSImpType = m_pParentBlock->Get1TickBSImpType();
    }
    return environment;
}

void CANALDraw::InitANALTool(ENANALToolType kind)
{
    CANALToolSettings::InitANALTool(kind, environment());
}

void CANALDraw::LoadANALTool(ENANALToolType kind)
{
    CANALToolSettings::LoadANALTool(kind, environment());
}

QPainter* CANALDraw::GetDibCDC() const
{
    return m_pMemDC ? m_pMemDC->GetDibCDC() : m_pDibCDC;
}

CANALDraw* CANALDraw::CopyANALDraw(const CANALDraw* source, int offset)
{
    if (!source || source == this)
        return this;
    m_pMemDC = source->m_pMemDC;
    m_pDibCDC = source->m_pDibCDC;
    m_pParentBlock = source->m_pParentBlock;
    m_pANALElement->CopyElement(*source->m_pANALElement);

    m_rcANALRegion = source->m_rcANALRegion;
    m_nDrawMode = source->m_nDrawMode;
    m_eANALToolType = source->m_eANALToolType;
    m_eANALPointType = source->m_eANALPointType;
    m_eANALSelectType = source->m_eANALSelectType;
    m_nBlockIndex = source->m_nBlockIndex;
    m_bANALSelected = source->m_bANALSelected;
    m_bANALSelectable = source->m_bANALSelectable;
    m_bOrderHideSelected = source->m_bOrderHideSelected;

    const double valueOffset =
        offset == 1 && m_pParentBlock ? kCopyValueSteps * m_pParentBlock->Get1StepYValue(m_nBlockIndex) : 0.0;
    for (int i = 0; i < 4; ++i) {
        m_nDataXIndex[i] = source->m_nDataXIndex[i];
        m_dDataXValue[i] = source->m_dDataXValue[i];
        // "No value" stays no value.
        const double value = source->m_dDataYValue[i];
        m_dDataYValue[i] = value == CHART_EMPTY_VALUE ? value : value + valueOffset;
    }

    m_nOrderChegyulKind = source->m_nOrderChegyulKind;
    m_strOrderKey = source->m_strOrderKey;
    m_strReOrderKey = source->m_strReOrderKey;
    m_strOrderAcceptKey = source->m_strOrderAcceptKey;
    m_strOrderAccount = source->m_strOrderAccount;
    m_strOrderPassword = source->m_strOrderPassword;
    for (int i = 0; i < 4; ++i)
        m_ptDataPoint[i] = source->m_ptDataPoint[i];
    if (offset == 1) {
        const int pointType = m_eANALPointType;
        const bool keepsThird = pointType == ANAL_NPOINT_TWO
                                && (m_eANALToolType == ANAL_TOOL_DOUBLE_TREND || m_eANALToolType == ANAL_TOOL_DOUBLE_BAND);
        const bool moved[3] = {pointType >= 0, pointType >= 1, pointType >= 2 || keepsThird};
        for (int i = 0; i < 3; ++i) {
            if (moved[i])
                m_ptDataPoint[i].y += kCopyPixelOffset;
        }
    }

    m_strTextString = source->m_strTextString;
    m_rcText_Sym_Rect = source->m_rcText_Sym_Rect;
    m_strUserComment = source->m_strUserComment;
    m_ptMousePoint = source->m_ptMousePoint;
    static_cast<CANALToolSettings&>(*this) = static_cast<const CANALToolSettings&>(*source);
    return this;
}

CPoint CANALDraw::GetDataPoint(int order) const
{
    return validOrder(order) ? m_ptDataPoint[order] : CPoint(-1, -1);
}

void CANALDraw::SetDataPoint(int order, CPoint point)
{
    if (validOrder(order))
        m_ptDataPoint[order] = point;
}

int CANALDraw::GetDataPoint_X(int order) const
{
    return validOrder(order) ? m_ptDataPoint[order].x : -1;
}

int CANALDraw::GetDataPoint_Y(int order) const
{
    return validOrder(order) ? m_ptDataPoint[order].y : -1;
}

void CANALDraw::SetDataPoint_X(int order, int x)
{
    if (validOrder(order))
        m_ptDataPoint[order].x = x;
}

void CANALDraw::SetDataPoint_Y(int order, int y)
{
    if (validOrder(order))
        m_ptDataPoint[order].y = y;
}

int CANALDraw::GetDataXIndex(int order) const
{
    return validOrder(order) ? m_nDataXIndex[order] : -1;
}

void CANALDraw::SetDataXIndex(int order, int index)
{
    if (validOrder(order))
        m_nDataXIndex[order] = index;
}

double CANALDraw::GetDataXValue(int order) const
{
    return validOrder(order) ? m_dDataXValue[order] : CHART_EMPTY_VALUE;
}

void CANALDraw::SetDataXValue(int order, double value)
{
    if (validOrder(order))
        m_dDataXValue[order] = value;
}

double CANALDraw::GetDataYValue(int order) const
{
    return validOrder(order) ? m_dDataYValue[order] : CHART_EMPTY_VALUE;
}

void CANALDraw::SetDataYValue(int order, double value)
{
    if (validOrder(order))
        m_dDataYValue[order] = value;
}

void CANALDraw::SetANALElmProperty(int i, int show, double ratio, COLORREF color, int style, int width)
{
    m_elements[i] = tagANALElementProperty{show, ratio, color, style, width};
}

void CANALDraw::SetTextFontInfo(const QString& name, int size, int weight, int italic)
{
    m_textFont = tagANALFontInfo{name, size, weight, italic};
}

COLORREF CANALDraw::ChangeANALColor(COLORREF color, COLORREF bg, int flag) const
{
    const int backgroundType = m_pParentBlock ? m_pParentBlock->GetBackGroundType() : 0;
    if (m_nDrawMode == ANAL_DRAW_NOT_XOR && backgroundType == 0)
        return color == bg ? InvertColor(color) : InvertColor(ChangeXORColor(color, bg));
    if (m_nDrawMode == ANAL_DRAW_COPY && (color == bg || (flag == 1 && bg == 0)))
        return InvertColor(color);
    return color;
}
