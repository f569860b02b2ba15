#pragma once

#include "platform/Export.h"
#include "platform/GdiTypes.h"
#include "platform/WinGeometry.h"

#include <QColor>
#include <QPen>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
class DenseLines;

// The one-pixel lines of a renderer's loop gathered and drawn together (platform's
// LineSegments), each exactly as CDrawing::Line or CDrawing::LineToLine draws it on its own:
// the painter's state is then looked at once for a run of lines instead of once per line,
// which is most of a line's cost on a dense chart. The lines are drawn in the order given,
// each in the colour of the pen it was given under: before the painter's pen changes in more
// than its colour, when Flush is called (before the renderer draws anything else) and at the
// end. The painter's current position follows as CDrawing keeps it.
//
// In a full redraw, where the painter lets its one-pixel solid lines be written straight into
// its picture (platform's DenseLines), each line is written there at once, with the same
// pixels: a dense chart's lines and bars, many to a pixel column, then cost about a write per
// column run instead of a line drawn each.
class KAVRA_EXPORT LineBatch {
public:
    explicit LineBatch(QPainter* dc);
    ~LineBatch();
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;

    // CDrawing::Line(dc, x1, y1, x2, y2).
    void Line(int x1, int y1, int x2, int y2);
    // The same line as under a pen that differs from the painter's in its colour alone (a
    // bar's colour set, chosen bar by bar without selecting its pen).
    void Line(int x1, int y1, int x2, int y2, const QColor& colour);
    // The rows top..bottom (top <= bottom) of column x: Line(x, top, x, bottom + 1), with the
    // pen's colour or `colour` as Line's.
    void Column(int x, int top, int bottom, const QColor* colour = nullptr);
    // CDrawing::LineToMove and CDrawing::LineToLine.
    void MoveTo(int x, int y) { m_position = CPoint(x, y); }
    void LineTo(int x, int y);
    void Flush();
    // Whether the lines are written straight into the picture (a solid one-pixel pen).
    bool Direct() const { return m_direct != nullptr; }
    // The direct writes, where the batch takes its next lines there in the pen's colour: the
    // lines and columns given to them are the ones the batch would write, as long as the
    // painter's pen stays and no line of another colour comes between (null otherwise).
    DenseLines* PenLines() { return m_dc && TakesDirect(nullptr) ? m_direct.get() : nullptr; }
    // Whether lines under `pen` may be given to Line with its colour: it draws the batch's
    // lines but for their colour.
    bool TakesColourOf(const QPen& pen) const;
    // Where the next LineTo starts.
    CPoint Position() const { return m_position; }

private:
    void Add(int x1, int y1, int x2, int y2, const QColor* colour = nullptr);
    // Whether the next line goes to the direct writes (the painter's pen looked at as Add
    // does), their colour then set to the pen's or to `colour`.
    bool TakesDirect(const QColor* colour);
    // Direct writes for the painter's pen, when it allows them (none otherwise).
    void BeginDirect();
    // The pixel value of a pen colour, the last two kept (a chart's bars go up and down).
    std::uint32_t DirectValue(const QColor& colour);

    QPainter* m_dc = nullptr; // null when the painter does not draw
    std::unique_ptr<DenseLines> m_direct;
    bool m_full = false; // no partial repaint under way: direct writes may be taken
    QColor m_valueColour[2];
    std::uint32_t m_value[2] = {0, 0};
    int m_valueNext = 0;
    bool m_valueIsPen = true; // the direct lines' colour is the pen's
    QPen m_pen;
    CPoint m_position;
    std::vector<POINT> m_ends;
    std::vector<QColor> m_colours; // one per line
};
