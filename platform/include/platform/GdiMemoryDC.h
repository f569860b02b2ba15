#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"

#include <QImage>
#include <QPainter>

// A memory device context with a bitmap selected: an image of the given size, compatible
// with a target painter (same device pixel ratio, font, pen and brush), and a painter on
// it. Drawing goes to the image; BitBlt (GdiRaster.h) or CopyTo copy it out.
class KAVRA_EXPORT CCompatibleDC {
public:
    // An image of the size, filled with the colour (white when none is given).
    explicit CCompatibleDC(QPainter* target, const QSize& size, const QColor& fill = QColor());
    // The same, drawn on the image kept in *keep (made anew when its size, pixel ratio or
    // format differ) and handed back there at the end: a window that repaints many times a
    // second keeps its memory picture instead of allocating a fresh one every time.
    CCompatibleDC(QPainter* target, const QSize& size, const QColor& fill, QImage* keep);
    ~CCompatibleDC();
    CCompatibleDC(const CCompatibleDC&) = delete;
    CCompatibleDC& operator=(const CCompatibleDC&) = delete;

    QPainter* GetPainter() { return &m_painter; }
    QPainter* operator->() { return &m_painter; }
    operator QPainter*() { return &m_painter; }

    // Ends the drawing and hands out the image; the painter is inactive afterwards.
    const QImage& Finish();
    // Ends the drawing and copies the whole image to the target at the point.
    void CopyTo(QPainter* target, const QPoint& at);

private:
    void Begin(QPainter* target, const QSize& size, const QColor& fill);

    QImage m_image;
    QPainter m_painter;
    QImage* m_keep = nullptr;
};
