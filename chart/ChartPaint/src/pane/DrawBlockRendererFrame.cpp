// What every renderer of the block shares: the range it draws against, values turned into
// pixels, the bar stepping, the background rules for colours and fills, and the pens and
// brushes of one call.
#include "DrawBlock.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/DibDC.h"
#include "ChartKernel/GlobalMemDC.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

#include <cmath>

bool CDrawBlock::IsDrawableRange(double max, double min)
{
    return max != DBL_MAX && min != DBL_MAX && max != CHART_UNSET_MAXIMUM;
}

CDrawBlock::RendererRange CDrawBlock::GetRendererRange(const CObjectIndex* object) const
{
    // Values are drawn as percentages exactly when the range is the percent scale.
    RendererRange range;
    range.percent = GetObjYScaleMaxMin(object, range.max, range.min);
    return range;
}

double CDrawBlock::ToPercentOfBase(double v, double base)
{
    if (v == DBL_MAX || base == 0.0 || base == DBL_MAX)
        return v;
    return (v - base) / std::fabs(base) * 100.0;
}

double CDrawBlock::ToRendererValue(double v, int percent) const
{
    return percent == 1 ? ToPercentOfBase(v, m_dCompareBaseValue) : v;
}

int CDrawBlock::RendererYPos(double v, double max, double min, int bottom) const
{
    if (v == DBL_MAX)
        return -1;
    if (max == min)
        return BlockMiddleY();
    return CalcYPosInRange(v, max, min, bottom);
}

int CDrawBlock::NextBarCenter(int x, int rel) const
{
    if (IsFixedBarStep())
        return x + int(m_dBarWidth) + 1;
    return CalcXCenterPos(rel + 1, 0);
}

COLORREF CDrawBlock::AvoidBackgroundOf(const CBasicBlock& pane, COLORREF color)
{
    if (pane.GetBackGroundType() == 0 && color == pane.GetBlockBGColor())
        return InvertColor(color);
    return color;
}

int CDrawBlock::IsXORFillBackground() const
{
    const int type = m_pBasicBlock->GetBackGroundType();
    return type != 1 && type != 2 ? 1 : 0;
}

COLORREF CDrawBlock::XORFillColor(COLORREF color) const
{
    return ChangeXORColor(color, m_pBasicBlock->GetBlockBGColor());
}

// ---- the pens and brushes of one call

CDrawBlock::RendererDC::RendererDC(CDrawBlock& block, bool copyMode)
    : RendererDC(block, block.m_pMemDC, block.m_pDC, copyMode)
{
}

CDrawBlock::RendererDC::RendererDC(CDrawing& drawing, CGlobalMemDC* memDC, QPainter* dc, bool copyMode)
    : m_drawing(drawing), m_memDC(memDC), m_dc(dc), m_copyMode(copyMode)
{
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr) {
        m_oldPen = dib->GetCurrentObject(OBJ_PEN);
        m_oldBrush = dib->GetCurrentObject(OBJ_BRUSH);
    }
    if (m_dc) {
        m_dcPen = m_dc->pen();
        m_dcBrush = m_dc->brush();
        if (m_copyMode)
            m_drawing.SetPenMode(m_dc, R2_COPYPEN);
    }
}

CDrawBlock::RendererDC::~RendererDC()
{
    // The DC lets go of this call's objects before they are deleted.
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr) {
        if (m_oldPen)
            dib->SelectObject(m_oldPen);
        if (m_oldBrush)
            dib->SelectObject(m_oldBrush);
    }
    if (m_dc) {
        if (m_copyMode)
            m_drawing.SetPenMode(m_dc, R2_COPYPEN);
        m_dc->setPen(m_dcPen);
        m_dc->setBrush(m_dcBrush);
    }
}

bool CDrawBlock::RendererDC::mirrored() const
{
    return m_dc && (!m_memDC || m_memDC->GetDibCDC() != m_dc);
}

CPen* CDrawBlock::RendererDC::MakePen(int style, int width, COLORREF color)
{
    auto* pen = new CPen(style, width, color);
    m_made.emplace_back(pen);
    return pen;
}

CBrush* CDrawBlock::RendererDC::MakeBrush(COLORREF color)
{
    auto* brush = new CBrush(color);
    m_made.emplace_back(brush);
    return brush;
}

CBrush* CDrawBlock::RendererDC::MakeHatchBrush(int hatch, COLORREF color)
{
    auto* brush = new CBrush;
    brush->CreateFromQBrush(::MakeHatchBrush(hatch, color));
    m_made.emplace_back(brush);
    return brush;
}

void CDrawBlock::RendererDC::Select(CPen* pen)
{
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr)
        dib->SelectObject(pen);
    if (mirrored())
        m_dc->setPen(pen->GetPen());
}

void CDrawBlock::RendererDC::Select(CBrush* brush)
{
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr)
        dib->SelectObject(brush);
    if (mirrored())
        m_dc->setBrush(brush->GetBrush());
}

void CDrawBlock::RendererDC::selectStock(int index)
{
    if (m_memDC)
        m_memDC->SelectMemDCStockObject(index);
}

void CDrawBlock::RendererDC::NullPen()
{
    selectStock(NULL_PEN);
    if (mirrored())
        m_dc->setPen(Qt::NoPen);
}

void CDrawBlock::RendererDC::HollowBrush()
{
    selectStock(HOLLOW_BRUSH);
    if (mirrored())
        m_dc->setBrush(Qt::NoBrush);
}

void CDrawBlock::RendererDC::XOR()
{
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_XORPEN);
}

void CDrawBlock::RendererDC::Copy()
{
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_COPYPEN);
}
