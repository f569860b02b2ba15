// The pens and brushes of one renderer call, and the gradient of filled bodies.
#include "RendererObjects.h"

#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/DibDC.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartPaint/Drawing.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>

// Takes down the pen and brush that the DIB and the drawing DC hold now, since the destructor can
// only put back what was read here. Either DC may be null and its part is then skipped. The
// drawing and both DCs are kept by reference or pointer, so they must outlive this object.
RendererObjects::RendererObjects(CDrawing& drawing, CGlobalMemDC* memDC, QPainter* dc, bool copyMode)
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

RendererObjects::~RendererObjects()
{
    // Does nothing when no font was taken, so a caller that has already restored the font loses
    // nothing here.
    RestoreFont();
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

// Tells whether the drawing DC needs its own copy of each selection. When it is the DIB's own
// painter, the selection made through the DIB already reaches it; with no memory DC it is the only
// target and counts as mirrored.
bool RendererObjects::mirrored() const
{
    return m_dc && (!m_memDC || m_memDC->GetDibCDC() != m_dc);
}

CPen* RendererObjects::MakePen(int style, int width, COLORREF color)
{
    auto* pen = new CPen(style, width, color);
    // The list owns the pen, so callers must not delete it or keep it past this object. The
    // members are destroyed after the destructor's body, which is why the old objects can be
    // selected again first.
    m_made.emplace_back(pen);
    return pen;
}

CBrush* RendererObjects::MakeBrush(COLORREF color)
{
    auto* brush = new CBrush(color);
    m_made.emplace_back(brush);
    return brush;
}

CBrush* RendererObjects::MakeHatchBrush(int hatch, COLORREF color)
{
    auto* brush = new CBrush;
    // The leading colons reach the free function; without them the member of the same name would
    // be found.
    brush->CreateFromQBrush(::MakeHatchBrush(hatch, color));
    m_made.emplace_back(brush);
    return brush;
}

void RendererObjects::Select(CPen* pen)
{
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr)
        dib->SelectObject(pen);
    // The pen is read here, so it may not be null when the drawing DC is mirrored.
    if (mirrored())
        m_dc->setPen(pen->GetPen());
}

void RendererObjects::Select(CBrush* brush)
{
    if (CDibDC* dib = m_memDC ? m_memDC->GetDib() : nullptr)
        dib->SelectObject(brush);
    if (mirrored())
        m_dc->setBrush(brush->GetBrush());
}

void RendererObjects::selectStock(int index)
{
    if (m_memDC)
        m_memDC->SelectMemDCStockObject(index);
}

void RendererObjects::NullPen()
{
    selectStock(NULL_PEN);
    if (mirrored())
        m_dc->setPen(Qt::NoPen);
}

void RendererObjects::HollowBrush()
{
    selectStock(HOLLOW_BRUSH);
    if (mirrored())
        m_dc->setBrush(Qt::NoBrush);
}

void RendererObjects::Font(const QString& face, int points, int weight)
{
    // Only the first call saves the fonts. A second call before RestoreFont would otherwise save
    // the first call's font as the one to go back to.
    if (!m_fontTaken) {
        if (m_memDC)
            m_oldLogFont = m_memDC->GetMemDCLogFont();
        if (m_dc)
            m_dcFont = m_dc->font();
        m_fontTaken = true;
    }
    if (m_memDC)
        m_memDC->SetMemDCFont(face, points, weight, 0, 0, 0);
    if (mirrored()) {
        // The drawing DC copies the font the DIB's painter ended up with, so this must follow
        // SetMemDCFont. Without a memory DC there is nothing to copy and the drawing DC keeps its
        // font.
        const QPainter* dib = m_memDC ? m_memDC->GetDibCDC() : nullptr;
        if (dib)
            m_dc->setFont(dib->font());
    }
}

void RendererObjects::RestoreFont()
{
    if (!m_fontTaken)
        return;
    // Cleared so that a later Font call saves the fonts afresh.
    m_fontTaken = false;
    if (m_memDC)
        m_memDC->RestoreMemDCFont(m_oldLogFont);
    if (mirrored())
        m_dc->setFont(m_dcFont);
}

void RendererObjects::XOR()
{
    // Only the drawing DC's mode is set from here. The destructor goes back to copy mode only when
    // copyMode was true; otherwise Copy has to end it.
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_XORPEN);
}

void RendererObjects::Copy()
{
    if (m_dc)
        m_drawing.SetPenMode(m_dc, R2_COPYPEN);
}

std::array<COLORREF, 2> BodyGradientPair(COLORREF inside, COLORREF background)
{
    // Only a background of exactly 0, pure black, lightens the second colour; a near-black such as
    // RGB(1, 0, 0) still darkens it.
    return {inside, background == 0 ? LightenColor(inside, 0.7) : DarkenColor(inside, 0.6)};
}
