/*
 * Each pen, brush and font choice goes to the memory DC first and is repeated on the drawing DC
 * when mirrored() finds that they differ. Either pointer may be null, and its half is then
 * skipped.
 */
#include "AxisDC.h"

#include "ChartKernel/GlobalMemDC.h"

#include "platform/GdiPen.h"

#include <QPainter>

QPainter* AxisDC::DrawingDC(CGlobalMemDC* memDC, QPainter* override)
{
    if (override)
        return override;
    return memDC ? memDC->GetDibCDC() : nullptr;
}

bool AxisDC::mirrored() const
{
    // Without a memory DC the drawing DC counts as another one and gets pens and brushes directly.
    return m_dc && (!m_memDC || m_memDC->GetDibCDC() != m_dc);
}

void AxisDC::Pen(int style, int width, COLORREF color) const
{
    if (m_memDC)
        m_memDC->SetMemDCPen(style, width, color);
    if (mirrored())
        m_dc->setPen(MakePen(style, width, color));
}

void AxisDC::Brush(COLORREF color) const
{
    if (m_memDC)
        m_memDC->SetMemDCBrush(color);
    if (mirrored())
        m_dc->setBrush(MakeBrush(color));
}

void AxisDC::NullPen() const
{
    if (m_memDC)
        m_memDC->SetNullDCPen();
    if (mirrored())
        m_dc->setPen(Qt::NoPen);
}

void AxisDC::NullBrush() const
{
    if (m_memDC)
        m_memDC->SetNullDCBrush();
    if (mirrored())
        m_dc->setBrush(Qt::NoBrush);
}

void AxisDC::Font(const QString& face, int points, int weight, int italic, int angle) const
{
    if (!m_memDC)
        return;
    // This must come first: the font mirrored below is the one the memory DC now holds.
    m_memDC->SetMemDCFont(face, points, weight, italic, angle, 0);
    if (mirrored() && m_memDC->GetMemDCFont())
        m_dc->setFont(m_memDC->GetMemDCFont()->GetFont());

}
