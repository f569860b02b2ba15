#pragma once

#include "ChartPaint/LineBatch.h"

#include <algorithm>

// MoveTo and LineTo of a line batch for a dense line, whose steps mostly go straight up or
// down within one pixel column: while the batch writes straight into the picture (a solid
// one-pixel pen), the steps that stay in a column are gathered as the rows they light and
// given to the batch as one line over those rows, the same pixels; every other step goes to
// the batch as it comes, after what was gathered. (A dashed pen begins its dashes afresh on
// each line, so its steps are never gathered.)
class ColumnRunPen {
public:
    explicit ColumnRunPen(LineBatch& lines)
        : m_lines(lines), m_gather(lines.Direct()), m_x(lines.Position().x), m_y(lines.Position().y)
    {
    }
    ~ColumnRunPen() { Emit(); }
    ColumnRunPen(const ColumnRunPen&) = delete;
    ColumnRunPen& operator=(const ColumnRunPen&) = delete;

    void MoveTo(int x, int y)
    {
        Emit();
        m_lines.MoveTo(x, y);
        m_x = x;
        m_y = y;
    }
    void LineTo(int x, int y)
    {
        if (!m_gather || x != m_x) {
            Emit();
            m_lines.LineTo(x, y);
            m_x = x;
            m_y = y;
            return;
        }
        if (y == m_y)
            return;
        // The step's rows: its start drawn, its end left out.
        const int low = y > m_y ? m_y : y + 1;
        const int high = y > m_y ? y - 1 : m_y;
        m_y = y;
        if (m_held && low <= m_high + 1 && high >= m_low - 1) {
            m_low = std::min(m_low, low);
            m_high = std::max(m_high, high);
            return;
        }
        Emit();
        m_held = true;
        m_low = low;
        m_high = high;
    }
    // What was gathered given to the batch, and the batch drawn.
    void Flush()
    {
        Emit();
        m_lines.Flush();
    }

private:
    void Emit()
    {
        if (!m_held)
            return;
        m_held = false;
        m_lines.Line(m_x, m_low, m_x, m_high + 1);
        m_lines.MoveTo(m_x, m_y);
    }

    LineBatch& m_lines;
    bool m_gather;
    int m_x, m_y; // the pen's position
    bool m_held = false;
    int m_low = 0, m_high = 0; // the rows gathered in column m_x
};
