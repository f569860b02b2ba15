/*
 * Paints rectangles whose colour runs across or down, as stripes one pixel wide of a single colour
 * each. GradientFill checks its arguments and the whole mesh, then hands each pair of vertices to
 * FillRectGradient. That writes into the picture directly where DirectPixels can begin and the
 * corners are near enough, and otherwise fills through the painter with the same colours.
 */
#include "platform/GdiGradient.h"
#include "platform/GdiPaintPart.h"

#include "GdiDirectPixels.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// The 8-bit channel of a 16-bit colour interpolated at `step` of `steps`.
int Channel(COLOR16 from, COLOR16 to, qint64 step, qint64 steps)
{
    // From 0 to 0xFF00, step 1 of 4 gives 16320, whose high byte is 63. The signed 64-bit
    // difference lets a channel fall as well as rise. `steps` must not be zero.
    const qint64 value = from + (qint64(to) - qint64(from)) * step / steps;
    return int(value >> 8) & 0xFF;
}

void FillRectGradient(QPainter* dc, const TRIVERTEX& a, const TRIVERTEX& b, bool horizontal)
{
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    // Right and bottom are exclusive, so equal edges hold no pixel; returning here also keeps
    // `steps` above zero for Channel.
    if (right <= left || bottom <= top)
        return;
    // The colour runs from the first vertex's edge to the second's, whichever way round
    // the two corners were given.
    const bool reversed = horizontal ? a.x > b.x : a.y > b.y;
    const TRIVERTEX& from = reversed ? b : a;
    const TRIVERTEX& to = reversed ? a : b;
    const int steps = horizontal ? right - left : bottom - top;
    DirectPixels pixels;
    if (pixels.Begin(*dc) && std::llabs(left) < kDirectFarCoordinate && std::llabs(right) < kDirectFarCoordinate
        && std::llabs(top) < kDirectFarCoordinate && std::llabs(bottom) < kDirectFarCoordinate) {
        // The same stripes written straight into the picture.
        pixels.KeepWithin(left, top, right - 1, bottom - 1);
        // The last step is steps - 1, so the final stripe stops one step short of the second
        // colour.
        for (int i = 0; i < steps; ++i) {
            const std::uint32_t value =
                pixels.Value(QColor(Channel(from.Red, to.Red, i, steps), Channel(from.Green, to.Green, i, steps),
                                    Channel(from.Blue, to.Blue, i, steps)));
            // Fill takes both ends as included, hence the - 1 on the exclusive edges.
            if (horizontal)
                pixels.Fill(left + i, top, left + i, bottom - 1, value);
            else
                pixels.Fill(left, top + i, right - 1, top + i, value);
        }
        return;
    }
    for (int i = 0; i < steps; ++i) {
        const QColor color(Channel(from.Red, to.Red, i, steps), Channel(from.Green, to.Green, i, steps),
                           Channel(from.Blue, to.Blue, i, steps));
        if (horizontal)
            FillRectWithinClip(dc, QRect(left + i, top, 1, bottom - top), QBrush(color));
        else
            FillRectWithinClip(dc, QRect(left, top + i, right - left, 1), QBrush(color));
    }
}

} // namespace

BOOL GradientFill(QPainter* dc, TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode)
{
    if (!dc || !dc->isActive() || !vertices || !mesh)
        return FALSE;
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return FALSE;
    const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
    // Checked in a pass of its own, so that a bad index in a later rectangle leaves nothing
    // painted. An empty mesh succeeds.
    for (ULONG i = 0; i < meshCount; ++i) {
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
            return FALSE;
    }
    const QPainter::CompositionMode composition = dc->compositionMode();
    // The stripes are opaque, so in this mode they replace what lies under them, whatever mode the
    // caller had set; that mode is put back afterwards.
    dc->setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (ULONG i = 0; i < meshCount; ++i)
        FillRectGradient(dc, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight],
                         mode == GRADIENT_FILL_RECT_H);
    dc->setCompositionMode(composition);
    return TRUE;
}
