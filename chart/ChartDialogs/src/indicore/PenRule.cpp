/*
 * Keeps patterned pens at width 1 and decides when a change of style calls for a new calculation.
 */
#include "ChartDialogs/IndicatorCore.h"

namespace indicator_core {

bool IsPatternedStyle(int style)
{
    return style != kSolidStyle && style != kHiddenStyle;
}

PenCorrection CorrectPen(PenEdit edit, int style, int width)
{
    PenCorrection result{{style, width}};
    if (!IsPatternedStyle(style) || width < 2)
        return result;
    // The field just edited wins: a patterned style picked at width 3 forces width 1, while width
    // 3 picked on a patterned line forces solid.
    if (edit == PenEdit::Style) {
        result.pen.width = 1;
        result.widthForced = true;
    } else {
        result.pen.style = kSolidStyle;
        result.styleForced = true;
    }
    return result;
}

bool StyleChangeNeedsRecalc(PenRecalcRule rule, PenTarget target, int oldStyle, int newStyle)
{
    // A hidden line or signal line is not calculated; showing it needs its values.
    if (target == PenTarget::SignalLine)
        return oldStyle == kHiddenStyle;
    return rule == PenRecalcRule::ObjectsPage && oldStyle != newStyle
           && (oldStyle == kHiddenStyle || newStyle == kHiddenStyle);
}

} // namespace indicator_core
