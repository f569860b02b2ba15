#pragma once

#include "platform/Export.h"

#include <QColor>
#include <QPoint>

#include <cstdint>
#include <memory>

class QPainter;
class DirectLines;

// One-pixel lines of a solid opaque pen written straight into a painter's picture, for
// drawings where many lines share each pixel column (a dense chart's bars and lines). Each
// line lights exactly the pixels LineSegments gives it (its first point drawn, its last left
// out), inside the painter's clip; the runs of one colour that meet in a pixel column are
// held and written once as their union, so a line through ten thousand points costs about a
// write per column it crosses. A change of colour writes what is held first: a later colour
// covers an earlier one as the painter's own lines would.
//
// Direct() is false where the painter has to draw the lines itself (a wide, dashed or
// translucent pen, antialiasing, a scaled painter, a device without pixels); nothing is drawn
// then, and the caller draws its lines as before.
class KAVRA_EXPORT DenseLines {
public:
    explicit DenseLines(QPainter* dc);
    ~DenseLines(); // writes what is held
    DenseLines(const DenseLines&) = delete;
    DenseLines& operator=(const DenseLines&) = delete;

    bool Direct() const { return m_lines != nullptr; }
    // The pixel value a colour is written as (the painter's pen colour is the first).
    std::uint32_t Value(const QColor& color) const;
    void SetValue(std::uint32_t value);
    // The line from `from` to `to`.
    void Line(QPoint from, QPoint to);
    // The rows top..bottom (top <= bottom) of column x: the line from (x, top) to
    // (x, bottom + 1).
    void Column(int x, int top, int bottom);
    // Lines from each of points[0..count) to the next.
    void Polyline(const QPoint* points, int count);
    // Writes what is held; the lines are then all in the picture.
    void Finish();

private:
    std::unique_ptr<DirectLines> m_lines; // null: not direct
    QPainter* m_dc = nullptr;
    std::uint32_t m_value = 0; // the colour of the lines

};
