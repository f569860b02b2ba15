#include "platform/GdiPen.h"

#include "platform/GdiColor.h"

QPen MakePen(int style, int width, COLORREF color)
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

QBrush MakeBrush(COLORREF color)
{
    return QBrush(ColorFromRef(color));
}

QBrush MakeHatchBrush(int hatch, COLORREF color)
{
    static const Qt::BrushStyle patterns[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle style = hatch >= 0 && hatch <= 5 ? patterns[hatch] : Qt::SolidPattern;
    return QBrush(ColorFromRef(color), style);
}
