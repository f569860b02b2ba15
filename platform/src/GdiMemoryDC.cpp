/*
 * Gives drawing an offscreen picture with the target's font, pen, brush and background, then
 * copies it to the target. A caller's image can be lent to save allocating one each time.
 */
#include "platform/GdiMemoryDC.h"

#include <QPaintDevice>

CCompatibleDC::CCompatibleDC(QPainter* target, const QSize& size, const QColor& fill)
{
    Begin(target, size, fill);
}

// `keep` must outlive this object: its image is taken here and handed back by the destructor.
CCompatibleDC::CCompatibleDC(QPainter* target, const QSize& size, const QColor& fill, QImage* keep) : m_keep(keep)
{
    if (m_keep)
        m_image.swap(*m_keep);
    Begin(target, size, fill);
}

void CCompatibleDC::Begin(QPainter* target, const QSize& size, const QColor& fill)
{
    // At a ratio of 2, a size of 100 by 50 gets 200 by 100 pixels but keeps its coordinates.
    const qreal ratio = (target && target->device()) ? target->device()->devicePixelRatioF() : 1.0;
    const QSize pixels = size.isEmpty() ? QSize(1, 1) : size;
    if (m_image.size() != pixels * ratio || m_image.format() != QImage::Format_ARGB32_Premultiplied
        || m_image.devicePixelRatio() != ratio)
        m_image = QImage(pixels * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(fill.isValid() ? fill : QColor(Qt::white));
    m_painter.begin(&m_image);
    if (target && target->isActive()) {
        m_painter.setFont(target->font());
        m_painter.setPen(target->pen());
        m_painter.setBrush(target->brush());
        m_painter.setBackground(target->background());
        m_painter.setBackgroundMode(target->backgroundMode());
    }
}

CCompatibleDC::~CCompatibleDC()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_keep)
        m_keep->swap(m_image);
}

// Ends painting for good; further calls just return the picture.
const QImage& CCompatibleDC::Finish()
{
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

void CCompatibleDC::CopyTo(QPainter* target, const QPoint& at)
{
    Finish();
    if (target && target->isActive())
        target->drawImage(at, m_image);
}
