// The pens and brushes of one renderer call, for both kinds of block.
#include "RendererTools.h"

#include "ChartKernel/DibDC.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/Drawing.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

// Reads the current pen and brush before the renderer selects its own, which is what lets the
// destructor undo every selection at once. A null surface or DC is left out here and in the later
// calls.
RendererTools::RendererTools(CDrawing& drawing, CGlobalMemDC* surface, QPainter* dc, bool copyMode)
    : m_drawing(drawing), m_surface(surface), m_dc(dc), m_copyMode(copyMode)
{
    if (CDibDC* dib = m_surface ? m_surface->GetDib() : nullptr) {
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

RendererTools::~RendererTools()
{
    // The DC lets go of this call's objects before they are deleted.
    if (CDibDC* dib = m_surface ? m_surface->GetDib() : nullptr) {
        // A null here means that nothing was read at the start, so there is nothing to select
        // again.
        if (m_oldPen)
            dib->SelectObject(m_oldPen);
        if (m_oldBrush)
            dib->SelectObject(m_oldBrush);
    }
    if (m_dc) {
        if (m_copyMode)
            m_drawing.SetPenMode(m_dc, R2_COPYPEN);
        // QPainter's pen and brush were kept as values, so they can be set again whatever has
        // become of the selected objects.
        m_dc->setPen(m_dcPen);
        m_dc->setBrush(m_dcBrush);
    }
}

bool RendererTools::mirrored() const
{
    // Compares the surface's painter with the drawing DC: the same painter needs no second
    // setting, while a missing surface leaves the drawing DC as the one target.
    return m_dc && (!m_surface || m_surface->GetDibCDC() != m_dc);
}

CPen* RendererTools::MakePen(int style, int width, COLORREF color)
{
    auto* pen = new CPen(style, width, color);
    // Ownership passes to the list at once. The returned pointer is good until this object ends,
    // and making a pen does not select it.
    m_made.emplace_back(pen);
    return pen;
}

CBrush* RendererTools::MakeBrush(COLORREF color)
{
    auto* brush = new CBrush(color);
    m_made.emplace_back(brush);
    return brush;
}

CBrush* RendererTools::MakeHatchBrush(int hatch, COLORREF color)
{
    auto* brush = new CBrush;
    // Qualified with colons because the member's own name hides the free function, which supplies
    // the brush pattern.
    brush->CreateFromQBrush(::MakeHatchBrush(hatch, color));
    m_made.emplace_back(brush);
    return brush;
}

void RendererTools::Select(CPen* pen)
{
    if (CDibDC* dib = m_surface ? m_surface->GetDib() : nullptr)
        dib->SelectObject(pen);
    if (mirrored())
        m_dc->setPen(pen->GetPen());
}

void RendererTools::Select(CBrush* brush)
{
    if (CDibDC* dib = m_surface ? m_surface->GetDib() : nullptr)
        dib->SelectObject(brush);
    // Needs a non-null brush when mirrored, as its Qt brush is copied into the drawing DC.
    if (mirrored())
        m_dc->setBrush(brush->GetBrush());
}

void RendererTools::selectStock(int index)
{
    if (m_surface)
        m_surface->SelectMemDCStockObject(index);
}

void RendererTools::NullPen()
{
    // The stock object goes to the surface and Qt's own equivalent to the drawing DC; neither is
    // added to the owned list.
    selectStock(NULL_PEN);
    if (mirrored())
        m_dc->setPen(Qt::NoPen);
}

void RendererTools::HollowBrush()
{
    selectStock(HOLLOW_BRUSH);
    if (mirrored())
        m_dc->setBrush(Qt::NoBrush);
}

void RendererTools::XOR()
{
    // Changes the mix mode of the drawing DC alone and leaves the selected pen and brush as they
    // are.
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_XORPEN);
}

void RendererTools::Copy()
{
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_COPYPEN);
}
