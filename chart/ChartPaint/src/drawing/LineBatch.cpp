#include "ChartPaint/LineBatch.h"

#include "DcState.h"

#include "platform/GdiDenseLines.h"
#include "platform/GdiPaintPart.h"
#include "platform/GdiShapes.h"

#include <algorithm>
#include <cstdlib>

LineBatch::LineBatch(QPainter* dc)
{
    if (!Usable(dc))
        return;
    m_dc = dc;
    m_pen = dc->pen();
    m_position = StateOf(dc).position;
    m_full = !HasPaintPart(dc);
    BeginDirect();
}

LineBatch::~LineBatch()
{
    Flush();
}

void LineBatch::BeginDirect()
{
    m_direct.reset();
    if (!m_full)
        return;
    auto direct = std::make_unique<DenseLines>(m_dc);
    if (direct->Direct())
        m_direct = std::move(direct);
    m_valueColour[0] = m_valueColour[1] = QColor();
    m_valueIsPen = true; // the lines begin in the pen's colour
}

std::uint32_t LineBatch::DirectValue(const QColor& colour)
{
    for (int k = 0; k < 2; ++k)
        if (m_valueColour[k].isValid() && m_valueColour[k] == colour)
            return m_value[k];
    const int k = m_valueNext;
    m_valueNext = 1 - k;
    m_valueColour[k] = colour;
    m_value[k] = m_direct->Value(colour);
    return m_value[k];
}

void LineBatch::Line(int x1, int y1, int x2, int y2)
{
    // A line of zero length is widened to the pixel right of its start.
    if (std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1)
        x2 = x1 + 1;
    Add(x1, y1, x2, y2);
}

void LineBatch::Line(int x1, int y1, int x2, int y2, const QColor& colour)
{
    if (std::abs(x1 - x2) < 1 && std::abs(y1 - y2) < 1)
        x2 = x1 + 1;
    Add(x1, y1, x2, y2, &colour);
}

void LineBatch::LineTo(int x, int y)
{
    Add(m_position.x, m_position.y, x, y);
}

namespace {

// Pens that draw the same one-pixel solid lines but for their colour: the renderers switch
// between such pens from bar to bar.
bool DifferInColourOnly(const QPen& a, const QPen& b)
{
    return a.style() == Qt::SolidLine && b.style() == Qt::SolidLine && a.widthF() == b.widthF() && a.widthF() <= 1.0
           && a.isCosmetic() == b.isCosmetic() && a.isSolid() && b.isSolid() && a.color().alpha() == 255
           && b.color().alpha() == 255;
}

} // namespace

bool LineBatch::TakesColourOf(const QPen& pen) const
{
    return pen == m_pen || DifferInColourOnly(pen, m_pen);
}

bool LineBatch::TakesDirect(const QColor* colour)
{
    if (!m_full)
        return false;
    // Written at once where the pen allows; a pen that differs in more than its colour is
    // looked at afresh, what was gathered under the last one drawn first.
    const QPen& pen = m_dc->pen();
    if (pen != m_pen) {
        const bool colourOnly = DifferInColourOnly(pen, m_pen);
        if (m_direct && colourOnly) {
            m_pen = pen;
            m_valueIsPen = false;
        } else if (!colourOnly) {
            Flush();
            m_pen = pen;
            BeginDirect();
        }
    }
    if (!m_direct)
        return false;
    // The pen's own colour is looked up again only after another one.
    if (colour || !m_valueIsPen)
        m_direct->SetValue(DirectValue(colour ? *colour : m_pen.color()));
    m_valueIsPen = !colour;
    return true;
}

void LineBatch::Column(int x, int top, int bottom, const QColor* colour)
{
    if (m_dc && TakesDirect(colour)) {
        m_position = CPoint(x, bottom + 1);
        m_direct->Column(x, top, bottom);
        return;
    }
    Add(x, top, x, bottom + 1, colour);
}

void LineBatch::Add(int x1, int y1, int x2, int y2, const QColor* colour)
{
    m_position = CPoint(x2, y2);
    if (!m_dc)
        return;
    if (TakesDirect(colour)) {
        m_direct->Line(QPoint(x1, y1), QPoint(x2, y2));
        return;
    }
    const QPen& pen = m_dc->pen();
    // Nothing of a partial repaint's part: the line is left out, the position moves on.
    const int reach = int(pen.widthF()) + 2;
    if (OutsidePaintPart(m_dc, std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach,
                         std::max(y1, y2) + reach))
        return;
    if (pen != m_pen) {
        if (!DifferInColourOnly(pen, m_pen))
            Flush();
        m_pen = pen;
    }
    m_ends.push_back(POINT{x1, y1});
    m_ends.push_back(POINT{x2, y2});
    m_colours.push_back(colour ? *colour : m_pen.color());
}

void LineBatch::Flush()
{
    if (!m_dc)
        return;
    if (m_direct)
        m_direct->Finish();
    if (!m_ends.empty()) {
        // Drawn with the pen they were gathered under, each line in its pen's colour.
        const bool penChanged = m_dc->pen() != m_pen;
        QPen current;
        if (penChanged) {
            current = m_dc->pen();
            m_dc->setPen(m_pen);
        }
        LineSegments(m_dc, m_ends.data(), m_colours.data(), int(m_colours.size()));
        if (penChanged)
            m_dc->setPen(current);
        m_ends.clear();
        m_colours.clear();
    }
    StateOf(m_dc).position = m_position;
}
