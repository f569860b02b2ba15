/*
 * Sets an image's resolution for a given dpi and, through PrintTo overloads that GoogleTest looks
 * up by argument type, makes failed comparisons of rectangles, points and strings print readable
 * values.
 */
#pragma once

#include "platform/WinGeometry.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <ostream>

// Gives an image the pixels per inch of a screen of that setting.
inline void SetImageDpi(QImage& image, int dpi)
{
    // QImage counts dots per metre and an inch is 0.0254 m, so 96 dpi gives 3779.5, rounded to
    // 3780.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

inline void PrintTo(const QPoint& p, std::ostream* out)
{
    *out << "(" << p.x() << "," << p.y() << ")";
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{' << list.join(QStringLiteral(" | ")).toStdString() << '}';
}
