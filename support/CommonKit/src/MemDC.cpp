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

QColor BackgroundOf(QPainter* target)
{
    return target ? target->background().color() : QColor(Qt::white);
}
}

CMemDC::CMemDC(QPainter* target) : CMemDC(target, PaintArea(target))
{
}

CMemDC::CMemDC(QPainter* target, const QRect& rect)
    : m_pTarget(target), m_rect(rect.normalized()), m_dc(target, m_rect.size(), BackgroundOf(target))
{
    m_dc->translate(-m_rect.topLeft());
}

CMemDC::~CMemDC()
{
    if (m_pTarget && m_pTarget->isActive() && !m_rect.isEmpty())
        m_dc.CopyTo(m_pTarget, m_rect.topLeft());
    else
        m_dc.Finish();
}
