#include "ChartPaint/LineBatch.h"

#include "DcState.h"

#include "platform/GdiShapes.h"

#include <cstdlib>

LineBatch::LineBatch(QPainter* dc)
{
    if (!Usable(dc))
        return;
    m_dc = dc;
    m_pen = dc->pen();
    m_position = StateOf(dc).position;
}

void LineBatch::Line(int x1, int y1, int x2, int y2)
{
    // A line of zero length is widened to the pixel right of its start.
    if (std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1)
        x2 = x1 + 1;
    Add(x1, y1, x2, y2);
}

void LineBatch::LineTo(int x, int y)
{
    Add(m_position.x, m_position.y, x, y);
}

void LineBatch::Add(int x1, int y1, int x2, int y2)
{
    m_position = CPoint(x2, y2);
    if (!m_dc)
        return;
    if (m_dc->pen() != m_pen) {
        Flush();
        m_pen = m_dc->pen();
    }
    m_ends.push_back(POINT{x1, y1});
    m_ends.push_back(POINT{x2, y2});
}

void LineBatch::Flush()
{
    if (!m_dc)
        return;
    if (!m_ends.empty()) {
        // Drawn with the pen they were gathered under.
        const bool penChanged = m_dc->pen() != m_pen;
        QPen current;
        if (penChanged) {
            current = m_dc->pen();
            m_dc->setPen(m_pen);
        }
        LineSegments(m_dc, m_ends.data(), int(m_ends.size() / 2));
        if (penChanged)
            m_dc->setPen(current);
        m_ends.clear();
    }
    StateOf(m_dc).position = m_position;
}
