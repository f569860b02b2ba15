/*
 * Gives callers an off-screen pixmap to paint in the target's own coordinates; the destructor
 * copies it to the target at the rectangle's corner.
 */
#include "ChartWidgets/XListMemDC.h"

CXListMemDC::CXListMemDC(QPainter* target, const QRect& rect)
    : m_pDC(target), m_rect(rect), m_bitmap(std::max(rect.width(), 1), std::max(rect.height(), 1))
{
    m_painter.begin(&m_bitmap);
    m_painter.setFont(target->font());
    m_painter.translate(-rect.topLeft());
}

CXListMemDC::~CXListMemDC()
{
    m_painter.end();
    m_pDC->drawPixmap(m_rect.topLeft(), m_bitmap);
}
