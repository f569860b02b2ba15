#include "CommonKit/MemDC.h"

#include <QPaintDevice>

namespace {
QRect PaintArea(QPainter* target)
{
    if (!target || !target->isActive())
        return {};
    if (target->hasClipping())
        return target->clipBoundingRect().toAlignedRect();
    const QPaintDevice* device = target->device();
    return QRect(0, 0, device->width(), device->height());
}
}

CMemDC::CMemDC(QPainter* target) : m_pTarget(target), m_rect(PaintArea(target))
{
    Begin();
}

CMemDC::CMemDC(QPainter* target, const QRect& rect) : m_pTarget(target), m_rect(rect.normalized())
{
    Begin();
}

void CMemDC::Begin()
{
    const qreal ratio = (m_pTarget && m_pTarget->device()) ? m_pTarget->device()->devicePixelRatioF() : 1.0;
    const QSize size = m_rect.isEmpty() ? QSize(1, 1) : m_rect.size();
    m_image = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(m_pTarget ? m_pTarget->background().color() : QColor(Qt::white));
    m_painter.begin(&m_image);
    if (m_pTarget && m_pTarget->isActive()) {
        m_painter.setFont(m_pTarget->font());
        m_painter.setPen(m_pTarget->pen());
        m_painter.setBrush(m_pTarget->brush());
    }
    m_painter.translate(-m_rect.topLeft());
}

CMemDC::~CMemDC()
{
    m_painter.end();
    if (m_pTarget && m_pTarget->isActive() && !m_rect.isEmpty())
        m_pTarget->drawImage(m_rect.topLeft(), m_image);
}
