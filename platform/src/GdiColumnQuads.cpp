// A band's quads one pixel column wide written as the painter's polygon covers them: its
// one-pixel outline (the painter's cosmetic stroker), drawn over the fill, reaches in each of
// the two columns one run of rows that follows from the four corners alone and holds every
// pixel of the fill.
#include "platform/GdiShapes.h"

#include "GdiDirectPixels.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// Steps of a series between the two columns up to this many pixels: the painter's outline
// walks a steeper step in fixed point and may land a pixel off the rows below.
constexpr int kMostStep = 100;

} // namespace

struct ColumnQuads::Target {
    DirectPixels pixels;
    std::uint32_t value = 0;
    int dx = 0, dy = 0;
    int width = 0, height = 0;
};

ColumnQuads::ColumnQuads(QPainter* dc)
{
    if (!dc || !dc->isActive() || !dc->device())
        return;
    const QPen& pen = dc->pen();
    const QBrush& brush = dc->brush();
    // The outline is drawn over the fill and covers every pixel the fill reaches, so any
    // plain brush (solid, dense or hatched, of any colour) leaves the outline's pixels.
    if (pen.style() != Qt::SolidLine || !pen.isSolid() || (pen.widthF() != 0.0 && pen.widthF() != 1.0)
        || pen.color().alpha() != 255 || brush.style() > Qt::DiagCrossPattern)
        return;
    auto target = std::make_unique<Target>();
    if (!target->pixels.Begin(*dc))
        return;
    target->value = target->pixels.Value(pen.color());
    target->dx = int(dc->transform().dx());
    target->dy = int(dc->transform().dy());
    target->width = dc->device()->width();
    target->height = dc->device()->height();
    m_target = std::move(target);
}

ColumnQuads::~ColumnQuads() = default;

bool ColumnQuads::Draw(const POINT* points)
{
    if (!m_target || !points)
        return false;
    const POINT& a0 = points[0];
    const POINT& a1 = points[1];
    const POINT& b1 = points[2];
    const POINT& b0 = points[3];
    if (a1.x != a0.x + 1 || b1.x != a1.x || b0.x != a0.x)
        return false;
    const bool aAbove = a0.y < b0.y && a1.y < b1.y;
    if (!aAbove && !(a0.y > b0.y && a1.y > b1.y))
        return false;
    // The upper and the lower edge, each from its left end to its right end.
    const long long top0 = aAbove ? a0.y : b0.y, top1 = aAbove ? a1.y : b1.y;
    const long long bottom0 = aAbove ? b0.y : a0.y, bottom1 = aAbove ? b1.y : a1.y;
    const long long topStep = top1 - top0, bottomStep = bottom1 - bottom0;
    if (std::llabs(topStep) > kMostStep || std::llabs(bottomStep) > kMostStep)
        return false;
    // A pixel inside the picture's edges all round: the outline is then never cut short.
    const Target& t = *m_target;
    const long long left = static_cast<long long>(a0.x) + t.dx;
    const long long highest = std::min(top0, top1) + t.dy, lowest = std::max(bottom0, bottom1) + 1 + t.dy;
    if (left < 1 || left + 1 > t.width - 2 || highest < 1 || lowest > t.height - 2)
        return false;
    // The first column reaches from the upper edge's left end, or a row under its right end
    // when it rises, to the lower edge's left end, or a row over its right end when it falls;
    // the second from the upper edge's right end to the lower edge's, a row short of it after
    // a fall of one row, and a row past it after a fall of five or more when the second
    // series is the upper one (its outline then turns back up at that corner).
    const long long firstTop = topStep <= -1 ? top1 + 1 : top0;
    const long long firstBottom = bottomStep >= 1 ? bottom1 - 1 : bottom0;
    const long long secondBottom = bottomStep == 1 ? bottom1 - 1 : (!aAbove && bottomStep >= 5) ? bottom1 + 1 : bottom1;
    t.pixels.Fill(a0.x, int(firstTop), a0.x, int(firstBottom), t.value);
    t.pixels.Fill(a1.x, int(top1), a1.x, int(secondBottom), t.value);
    return true;
}
