#pragma once

#include "platform/WinGeometry.h"

#include <QImage>

#include <ostream>

// Gives an image the pixels per inch of a screen of that setting.
inline void SetImageDpi(QImage& image, int dpi)
{
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
