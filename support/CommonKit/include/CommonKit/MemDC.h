#pragma once

#include "platform/Export.h"
#include "platform/GdiMemoryDC.h"

#include <QPainter>
#include <QRect>

// Off-screen drawing: everything drawn through the memory context goes to an image that
// the destructor copies to the target in one piece, so a control repaints without
// flicker. Coordinates are those of the target. The image starts in the target's
// background colour.
class KAVRA_EXPORT CMemDC {
public:
    // Over the target's paint area (its clip rectangle, else the whole device).
    explicit CMemDC(QPainter* target);
    CMemDC(QPainter* target, const QRect& rect);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    QPainter* operator->() { return m_dc.GetPainter(); }
    operator QPainter*() { return m_dc.GetPainter(); }
    QPainter* GetPainter() { return m_dc.GetPainter(); }
    const QRect& GetRect() const { return m_rect; }

private:
    QPainter* m_pTarget;
    QRect m_rect;
    CCompatibleDC m_dc;
};
