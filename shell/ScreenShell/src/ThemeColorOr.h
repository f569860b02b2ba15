#pragma once

#include "ResourceStore/ColorRes.h"

// A theme colour, or the built-in one where the theme has no colour of that number (its
// logical name then says "Empty"): bars keep readable colours under any theme.
inline COLORREF ThemeColorOr(const CColorRes& color, COLORREF builtIn)
{
    return color.GetLogicalName().contains(QLatin1String("Empty")) ? builtIn : color.GetColor();
}
