#include "platform/GdiPen.h"

#include "platform/GdiColor.h"

namespace {

QPen PenOf(int style, int width, COLORREF color)
{
    if (style == PS_NULL)
        return QPen(Qt::NoPen);
    // Width 0 and 1 are both one pixel; a cosmetic pen keeps that under any scaling.
    QPen pen(ColorFromRef(color), width <= 1 ? 0 : width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // GDI draws wide pens solid whatever dash style was asked for.
    if (width > 1)
        style = PS_SOLID;
    switch (style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

// The pens made last, by their values (per thread: each painting thread draws with pens of
// its own). A chart's drawing asks for the same few pens over and over; a pen shares its
// data, so handing out a kept one costs a reference, and a caller that changes its copy
// changes only its own.
struct KeptPen {
    bool made = false;
    int style = 0, width = 0;
    COLORREF color = 0;
    QPen pen;
};

} // namespace

QPen MakePen(int style, int width, COLORREF color)
{
    constexpr unsigned kKept = 64;
    thread_local KeptPen kept[kKept];
    KeptPen& slot = kept[(unsigned(color) * 2654435761u ^ unsigned(style) * 31u ^ unsigned(width) * 7u) % kKept];
    if (!slot.made || slot.style != style || slot.width != width || slot.color != color) {
        slot.pen = PenOf(style, width, color);
        slot.style = style;
        slot.width = width;
        slot.color = color;
        slot.made = true;
    }
    return slot.pen;
}

QBrush MakeBrush(COLORREF color)
{
    return QBrush(ColorFromRef(color));
}

Qt::BrushStyle HatchPattern(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

QBrush MakeHatchBrush(int hatch, COLORREF color)
{
    return QBrush(ColorFromRef(color), HatchPattern(hatch));
}
