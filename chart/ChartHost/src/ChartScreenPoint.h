#pragma once

// Screen points as the chart's messages carry them: x in the low and y in the high 16 bits,
// each a signed value (a screen left of or above the primary one has negative coordinates).

#include "platform/WinGeometry.h"
#include "platform/WinTypes.h"

#include <QPoint>

namespace chart_host {

inline LPARAM PackScreenPoint(const QPoint& p)
{
    return LPARAM(DWORD(WORD(short(p.x()))) | (DWORD(WORD(short(p.y()))) << 16));
}

inline CPoint UnpackScreenPoint(DWORD packed)
{
    return CPoint(short(LOWORD(packed)), short(HIWORD(packed)));
}

} // namespace chart_host
