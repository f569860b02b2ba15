#pragma once

#include "platform/Export.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class QPainter;

// Holds a picture (a captured screen, a printed image) and draws it, as is or stretched.
class KAVRA_EXPORT CDIBSectionLite {
public:
    CDIBSectionLite() = default;
    virtual ~CDIBSectionLite();

    // Takes a copy of the picture; an empty one clears. The palette of the original
    // interface has no meaning for true-colour images and is not taken.
    bool SetBitmap(const QImage& image);
    // The picture, or null when none is held.
    const QImage* GetSafeHandle() const { return m_image.isNull() ? nullptr : &m_image; }
    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    // Draws it at its own size with its top-left at the point.
    bool Draw(QPainter* painter, const QPoint& at, bool forceBackground = false) const;
    // Draws it scaled into the rectangle of the point and size.
    bool Stretch(QPainter* painter, const QPoint& at, const QSize& size, bool forceBackground = false) const;
    void DeleteObject() { m_image = QImage(); }

private:
    QImage m_image;
};
