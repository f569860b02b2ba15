#pragma once

#include "platform/GdiTypes.h"

#include <QString>

class CGlobalMemDC;

// The pens, brushes and fonts an axis selects through the pane's memory DC, mirrored into
// the DC the axis draws on when that is another one (a test's recording device): the memory
// DC keeps the objects, the drawing DC gets what they draw with.
class AxisDC {
public:
    // The DC to draw on: the override when set, else the memory DC's own.
    static QPainter* DrawingDC(CGlobalMemDC* memDC, QPainter* override);

    AxisDC(CGlobalMemDC* memDC, QPainter* dc) : m_memDC(memDC), m_dc(dc) {}
    void Pen(int style, int width, COLORREF color) const;
    void Brush(COLORREF color) const;
    void NullPen() const;
    void NullBrush() const;
    void Font(const QString& face, int points, int weight, int italic, int angle) const;

private:
    bool mirrored() const;

    CGlobalMemDC* m_memDC;
    QPainter* m_dc;
};
