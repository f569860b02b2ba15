#pragma once

#include "platform/Export.h"

#include <QPainter>
#include <QPixmap>
#include <QRect>

// An off-screen drawing context over a target painter: drawing goes into a picture of the
// rectangle (in the target's coordinates), copied to the target in one piece when the
// context ends.
class KAVRA_EXPORT CXListMemDC {
public:
    CXListMemDC(QPainter* target, const QRect& rect);
    ~CXListMemDC();
    CXListMemDC(const CXListMemDC&) = delete;
    CXListMemDC& operator=(const CXListMemDC&) = delete;

    QPainter* dc() { return &m_painter; }

private:
    QPainter* m_pDC;
    QRect m_rect;
    QPixmap m_bitmap;
    QPainter m_painter;
};
