// The marker, button faces and glyphs both kinds of block draw in their captions.
#include "CaptionPieces.h"

#include "ChartPaint/Drawing.h"
#include "platform/GdiColor.h"
#include "platform/GdiKeptDrawing.h"
#include "platform/GdiPen.h"

#include <QPainter>

namespace {

// The painter's pen and brush for one piece, given back when it is drawn.
class PenScope {
public:
    // Copies the painter's pen and brush when built. The painter must be valid and outlive the
    // scope, because the destructor writes both back through the pointer.
    explicit PenScope(QPainter* dc) : m_dc(dc), m_pen(dc->pen()), m_brush(dc->brush()) {}
    ~PenScope()
    {
        m_dc->setPen(m_pen);
        m_dc->setBrush(m_brush);
    }
    // Not copyable, since a copy's destructor would put the old pen and brush back while the piece
    // is still being drawn.
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;
    void Pen(COLORREF colour) { m_dc->setPen(MakePen(PS_SOLID, 1, colour)); }
    void Brush(COLORREF colour) { m_dc->setBrush(MakeBrush(colour)); }
    void Hollow() { m_dc->setBrush(Qt::NoBrush); }

private:
    QPainter* m_dc;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace

void DrawTitleMarker(CDrawing& drawing, QPainter* dc, int left, int mid, bool selected)
{
    // Has to come before any PenScope, whose constructor reads through the pointer.
    if (!dc)
        return;
    const COLORREF pen = selected ? GetSysColor(COLOR_BTNFACE) : COLORREF(0xA9A9A9);
    const COLORREF brush = selected ? GetSysColor(COLOR_BTNSHADOW) : COLORREF(0xA9A9A9);
    const COLORREF fill = selected ? COLORREF(0x0000FF) : COLORREF(0x90EE90);
    // Works only on the painter it is handed, with a scope of its own, and takes its colours from
    // outside, so whatever changes the picture must also be in the key below.
    const auto draw = [&](QPainter* on) {
        PenScope scope(on);
        scope.Pen(pen);
        scope.Brush(brush);
        drawing.Rectangle(on, left + 2, mid - 5, left + 7, mid + 6);
        const RECT square{left, mid - 6, left + 5, mid + 3};
        const COLORREF colours[2] = {0xFFFFFF, fill};
        drawing.FillGradientRect(on, 3, &square, colours);
        // The outline goes on after the gradient and without a brush, otherwise it would cover the
        // fill.
        scope.Pen(0x4F4F2F);
        scope.Hollow();
        drawing.Rectangle(on, square.left, square.top, square.right, square.bottom);
    };
    // Every title row draws its markers again as they were: their pixels are kept by place
    // and colours. One table per thread: painting on images may happen on any thread.
    thread_local KeptDrawings kept(64);
    QString key;
    // A QChar holds 16 bits, so each value goes in as its low half and then its high half:
    // 0x90EE90 becomes 0xEE90, 0x0090. Five values always make ten characters, so no separator is
    // needed. Selection itself is not in the key, but fill differs with it.
    for (const unsigned value : {unsigned(left), unsigned(mid), unsigned(pen), unsigned(brush), unsigned(fill)}) {
        key += QChar(char16_t(value & 0xFFFFu));
        key += QChar(char16_t(value >> 16));
    }
    // QRect built from two points includes both corners: 9 columns by 14 rows, enough for the
    // shadow and the square. A shape that grows past this needs a larger rectangle.
    kept.Draw(dc, key, QRect(QPoint(left - 1, mid - 7), QPoint(left + 7, mid + 6)), draw);
}

void DrawPressedButtonFace(CDrawing& drawing, QPainter* dc, const CRect& rc, COLORREF face)
{
    if (!dc)
        return;
    PenScope scope(dc);
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    scope.Pen(0x000000);
    scope.Brush(face);
    drawing.Rectangle(dc, l, t, r, b);
    // Order matters here: the face is filled first, then the edges are laid over it. With rc 0, 0,
    // 16, 14 the shadow runs (1,11), (1,1), (14,1) and the white line (1,13), (15,13), (15,0).
    scope.Pen(GetSysColor(COLOR_BTNSHADOW));
    drawing.Line(dc, l + 1, b - 3, l + 1, t + 1);
    drawing.Line(dc, l + 1, t + 1, r - 2, t + 1);
    scope.Pen(0xFFFFFF);
    drawing.Line(dc, l + 1, b - 1, r - 1, b - 1);
    drawing.Line(dc, r - 1, b - 1, r - 1, t);
}

void DrawCaptionGlyph(CDrawing& drawing, QPainter* dc, const CRect& rc, int glyph, int shift, bool restore)
{
    if (!dc)
        return;
    PenScope scope(dc);
    scope.Hollow();
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom, p = shift;
    // The second line, one row below the top edge, thickens it into the title bar.
    const auto window = [&](int x1, int y1, int x2, int y2) {
        drawing.Rectangle(dc, x1, y1, x2, y2);
        drawing.Line(dc, x1, y1 + 1, x2, y1 + 1);
    };
    switch (glyph) {
    case 0:
        scope.Pen(0x000000);
        if (!restore) {
            window(l + 2 + p, t + 2 + p, r - 2 + p, b - 2 + p);
        } else {
            window(l + 4 + p, t + 2 + p, r - 2 + p, b - 4 + p);
            window(l + 2, t + 5, r - 4, b - 1);
        }
        break;
    case 1: {
        // Each stroke is two lines, the second starting a row lower and ending a row higher. With
        // rc 0, 0, 12, 12 and no shift, the first stroke is (3,2) to (10,10) and (3,3) to (10,9).
        const int x1 = l + 3 + p, y1 = t + 2 + p, x2 = r - 3 + p, y2 = b - 3 + p;
        drawing.Line(dc, x1, y1, x2 + 1, y2 + 1);
        drawing.Line(dc, x1, y1 + 1, x2 + 1, y2);
        drawing.Line(dc, x2, y1, x1 - 1, y2 + 1);
        drawing.Line(dc, x2, y1 + 1, x1 - 1, y2);
        break;
    }
    case 2:
        scope.Pen(0x000000);
        drawing.Line(dc, l + 3 + p, t + 1 + p, l + 3 + p, b - 3 + p);
        drawing.Line(dc, l + 3 + p, b - 3 + p, r - 2 + p, b - 3 + p);
        break;
    case 3:
        scope.Pen(0x000000);
        drawing.Line(dc, l + 4 + p, t + 2 + p, l + 4 + p, b - 2 + p);
        drawing.Line(dc, l + 5 + p, t + 2 + p, l + 5 + p, b - 2 + p);
        break;
    // An unknown glyph draws nothing, and the scope still restores the painter.
    default:
        break;
    }
}
