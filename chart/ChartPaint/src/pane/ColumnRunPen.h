#pragma once

#include "ChartPaint/LineBatch.h"

#include "platform/GdiDenseLines.h"

#include <QColor>

#include <algorithm>

// Vertical one-pixel runs of a dense chart's renderer (bars, wicks, a line's steps within a
// pixel column) gathered while a line batch writes straight into the picture (a solid
// one-pixel pen): runs of one colour that meet in a column are given to the batch as one line
// over their rows, the same pixels, and anything else first gives it what was gathered, so the
// order of the colours stays. Without direct writes nothing is gathered (a dashed pen begins
// its dashes afresh on each line): every run goes to the batch as it comes.
class ColumnRuns {
public:
    // direct: the batch's PenLines, which take the runs in the pen's colour straight.
    explicit ColumnRuns(LineBatch& lines, DenseLines* direct = nullptr)
        : m_lines(lines), m_direct(direct), m_gather(lines.Direct())
    {
    }
    ~ColumnRuns() { Emit(); }
    ColumnRuns(const ColumnRuns&) = delete;
    ColumnRuns& operator=(const ColumnRuns&) = delete;

    bool Gathers() const { return m_gather; }
    // The rows low..high (both included) of column x, in the pen's colour or in `colour` (a
    // pen differing in colour alone, see LineBatch::Line); `tag` tells the colours apart.
    __attribute__((always_inline)) void Add(int x, int low, int high, int tag = 0, const QColor* colour = nullptr)
    {
        if (!m_gather) {
            Give(x, low, high, colour);
            return;
        }
        if (m_held && x == m_x && tag == m_tag && low <= m_high + 1 && high >= m_low - 1) {
            m_low = std::min(m_low, low);
            m_high = std::max(m_high, high);
            return;
        }
        Emit();
        m_held = true;
        m_x = x;
        m_low = low;
        m_high = high;
        m_tag = tag;
        m_colour = colour;
    }
    // LineBatch::Line(x, from, x, to): its rows from `from` on, `to` left out (one pixel when
    // both are one).
    void AddLine(int x, int from, int to, int tag = 0, const QColor* colour = nullptr)
    {
        Add(x, from < to ? from : to + (to < from), from > to ? from : std::max(from, to - 1), tag, colour);
    }
    // What was gathered given to the batch.
    void Emit()
    {
        if (!m_held)
            return;
        m_held = false;
        Give(m_x, m_low, m_high, m_colour);
    }

private:
    void Give(int x, int low, int high, const QColor* colour)
    {
        if (m_direct && !colour)
            m_direct->Column(x, low, high);
        else
            m_lines.Column(x, low, high, colour);
    }

    LineBatch& m_lines;
    DenseLines* m_direct;
    bool m_gather;
    bool m_held = false;
    int m_x = 0, m_low = 0, m_high = 0, m_tag = 0;
    const QColor* m_colour = nullptr;
};

// MoveTo and LineTo of a line batch for a dense line, whose steps mostly go straight up or
// down within one pixel column: those steps are gathered as the rows they light (ColumnRuns),
// every other step goes to the batch as it comes (straight to its direct writes, where it
// takes the pen's lines there: nothing else draws while the pen walks).
class ColumnRunPen {
public:
    explicit ColumnRunPen(LineBatch& lines)
        : m_lines(lines), m_direct(lines.PenLines()), m_runs(lines, m_direct), m_x(lines.Position().x),
          m_y(lines.Position().y)
    {
    }
    ~ColumnRunPen() { Emit(); }
    ColumnRunPen(const ColumnRunPen&) = delete;
    ColumnRunPen& operator=(const ColumnRunPen&) = delete;

    __attribute__((always_inline)) void MoveTo(int x, int y)
    {
        Emit();
        m_lines.MoveTo(x, y);
        m_x = x;
        m_y = y;
    }
    __attribute__((always_inline)) void LineTo(int x, int y)
    {
        if (!m_runs.Gathers() || x != m_x) [[unlikely]] {
            Emit();
            if (m_direct) {
                m_direct->Line(QPoint(m_x, m_y), QPoint(x, y));
                m_lines.MoveTo(x, y);
            } else {
                m_lines.LineTo(x, y);
            }
            m_x = x;
            m_y = y;
            return;
        }
        if (y == m_y)
            return;
        // The step's rows: its start drawn, its end left out.
        m_runs.Add(x, y > m_y ? m_y : y + 1, y > m_y ? y - 1 : m_y);
        m_y = y;
        m_moved = true;
    }
    // The rows low..high of column x lit, the pen where it was.
    void Run(int x, int low, int high) { m_runs.Add(x, low, high); }
    // The pen put at (x, y) without a step: what is gathered stays, so that runs to come meet
    // it.
    void Place(int x, int y)
    {
        m_x = x;
        m_y = y;
        m_moved = true;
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
        m_runs.Emit();
        if (m_moved)
            m_lines.MoveTo(m_x, m_y);
        m_moved = false;
    }

    LineBatch& m_lines;
    DenseLines* m_direct;
    ColumnRuns m_runs;
    int m_x, m_y; // the pen's position
    bool m_moved = false; // the position moved by steps the batch has not seen
};
