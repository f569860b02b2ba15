#pragma once

// The texts of the swing and projection tools' labels and the boxes they lay them in,
// centred on a row (the half height rounded toward zero).
#include "ChartKernel/ChartTypes.h"
#include "platform/WinGeometry.h"

#include <QString>

#include <cmath>

// A level's ratio as a percentage, "N/A%" for a ratio of no value (or not a number).
inline QString RatioLabelText(double ratio)
{
    if (ratio == CHART_EMPTY_VALUE || !std::isfinite(ratio))
        return QStringLiteral("N/A%");
    return QString::asprintf("%.2f%%", ratio * 100.0);
}

// Ending a pixel left of x.
inline CRect LabelBoxLeftOf(int x, int y, CSize size)
{
    return CRect(x - size.cx - 1, y - size.cy / 2, x - 1, y + size.cy / 2);
}

// Starting a pixel right of x.
inline CRect LabelBoxRightOf(int x, int y, CSize size)
{
    return CRect(x + 1, y - size.cy / 2, x + 1 + size.cx, y + size.cy / 2);
}
