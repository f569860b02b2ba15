#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QColor>
#include <QPen>

#include <vector>

class QPainter;

// The one-pixel lines of a renderer's loop gathered and drawn together (platform's
// LineSegments), each exactly as CDrawing::Line or CDrawing::LineToLine draws it on its own:
// the painter's state is then looked at once for a run of lines instead of once per line,
// which is most of a line's cost on a dense chart. The lines are drawn in the order given,
// each in the colour of the pen it was given under: before the painter's pen changes in more
// than its colour, when Flush is called (before the renderer draws anything else) and at the
// end. The painter's current position follows as CDrawing keeps it.
class KAVRA_EXPORT LineBatch {
public:
    explicit LineBatch(QPainter* dc);
    ~LineBatch() { Flush(); }
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;

    // CDrawing::Line(dc, x1, y1, x2, y2).
    void Line(int x1, int y1, int x2, int y2);
    // CDrawing::LineToMove and CDrawing::LineToLine.
    void MoveTo(int x, int y) { m_position = CPoint(x, y); }
    void LineTo(int x, int y);
    void Flush();

private:
    void Add(int x1, int y1, int x2, int y2);

    QPainter* m_dc = nullptr; // null when the painter does not draw
    QPen m_pen;
    CPoint m_position;
    std::vector<POINT> m_ends;
    std::vector<QColor> m_colours; // one per line
};
