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
