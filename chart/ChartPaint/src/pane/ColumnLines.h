#pragma once

#include "ChartPaint/LineBatch.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

// A line through a dense series' points (several bars to a pixel column), handed to a
// LineBatch with each column's run of vertical steps written as the one vertical line that
// lights the same pixels: a chart of 10,000 bars in 1,500 columns then draws a line or two per
// column instead of one per bar. Only where the picture is its pixels (a raster painter; a
// printer or a recording keeps every piece) and for a pen whose pixels do not depend on how
// the line is cut into pieces: solid, one pixel, opaque, copied (no antialiasing, no raster
// operation), so that the same pixels in one colour are the same picture.
//
// The run's pixels: a vertical line lights its first pixel and leaves out its last, and the
// next line begins there, so steps y0 -> y1 -> ... -> yn light every row the walk passes
// before it arrives at yn for the last time: the rows from the least to the greatest of
// y0..y(n-1), and yn too when it lies among them.
class ColumnLines {
public:
    ColumnLines(LineBatch& lines, const QPainter* dc) : m_lines(lines), m_merge(Mergeable(dc)) {}
    ~ColumnLines() { Settle(); }
    ColumnLines(const ColumnLines&) = delete;
    ColumnLines& operator=(const ColumnLines&) = delete;

    void MoveTo(int x, int y)
    {
        Settle();
        m_lines.MoveTo(x, y);
        m_placed = true;
        m_x = x;
        m_y = y;
    }
    void LineTo(int x, int y)
    {
        if (m_merge && m_placed && x == m_x && y != m_y) {
            if (!m_held) {
                m_held = true;
                m_low = m_high = m_y;
            } else {
                m_low = std::min(m_low, m_y);
                m_high = std::max(m_high, m_y);
            }
            m_y = y;
            return;
        }
        Settle();
        m_lines.LineTo(x, y);
        m_x = x;
        m_y = y;
    }
    // Writes the run held back into the batch and flushes it.
    void Flush()
    {
        Settle();
        m_lines.Flush();
    }

    static bool Mergeable(const QPainter* dc)
    {
        if (!dc || !dc->isActive() || !dc->paintEngine() || dc->paintEngine()->type() != QPaintEngine::Raster)
            return false;
        const QPen& pen = dc->pen();
        const QPainter::CompositionMode mode = dc->compositionMode();
        return pen.style() == Qt::SolidLine && pen.isSolid() && pen.widthF() <= 1.0 && pen.color().alpha() == 255
               && !dc->testRenderHint(QPainter::Antialiasing)
               && (mode == QPainter::CompositionMode_SourceOver || mode == QPainter::CompositionMode_Source);
    }

private:
    // The run held back as one line down its rows, the position left at its last point.
    void Settle()
    {
        if (!m_held)
            return;
        m_held = false;
        int top = m_low, bottom = m_high;
        if (m_y < m_low)
            top = m_y + 1;
        else if (m_y > m_high)
            bottom = m_y - 1;
        m_lines.MoveTo(m_x, top);
        m_lines.LineTo(m_x, bottom + 1);
        m_lines.MoveTo(m_x, m_y);
    }

    LineBatch& m_lines;
    const bool m_merge;
    bool m_placed = false; // the position below is the batch's (a move came first)
    int m_x = 0, m_y = 0;
    bool m_held = false;
    int m_low = 0, m_high = 0; // the least and greatest of the run's points before the last
};
