#pragma once

#include <QString>

// A value label wider than the room an axis gives it would be cut, and a cut number reads as
// another number ("40,000,00"): such a label loses its thousands separators, which keeps the
// value whole in fewer pixels. A label that fits, or has no separators, stays as it is.
template <typename Measure>
QString FitValueLabel(const QString& text, int room, Measure&& width)
{
    if (width(text) <= room || !text.contains(QLatin1Char(',')))
        return text;
    QString plain = text;
    plain.remove(QLatin1Char(','));
    return plain;
}
