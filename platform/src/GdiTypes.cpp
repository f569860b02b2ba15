/*
 * Tells where a painter can draw, in its own logical coordinates, and restores a painter's state
 * when a scope ends.
 */
#include "platform/GdiTypes.h"

#include <QPaintDevice>
#include <QPainter>

CRect GetClipBox(QPainter* dc)
{
    if (!dc || !dc->isActive())
        return CRect();
    if (dc->hasClipping())
        return CRect(dc->clipBoundingRect().toAlignedRect());
    const QPaintDevice* device = dc->device();
    const QRect deviceRect(0, 0, device->width(), device->height());
    // At a translation of (10, 20) the box starts at (-10, -20).
    return CRect(dc->transform().inverted().mapRect(deviceRect));
}

CDCStateGuard::CDCStateGuard(QPainter* dc) : m_dc(dc)
{
    m_dc->save();
}

CDCStateGuard::~CDCStateGuard()
{
    m_dc->restore();
}
