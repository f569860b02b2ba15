#include "AxisLabels.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace chartbox {

QVector<QRect> PlaceTimeLabels(const QVector<int>& centres, const QVector<int>& widths, int left, int right, int top,
                               int height, int gap)
{
    QVector<QRect> places(centres.size());
    int taken = left - gap;
    for (int i = 0; i < centres.size() && i < widths.size(); ++i) {
        const int width = widths[i];
        if (width <= 0 || width > right - left)
            continue;
        const int x = std::clamp(centres[i] - width / 2, left, right - width);
        if (x < taken + gap)
            continue;
        places[i] = QRect(x, top, width, height);
        taken = x + width;
    }
    return places;
}

QString FitScaleText(const QString& text, double value, int width, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= width || !std::isfinite(value))
        return text;
    for (const auto& [unit, suffix] : {std::pair{1e3, 'K'}, std::pair{1e6, 'M'}}) {
        const QString shorter = QString::number(qint64(std::llround(value / unit))) + QLatin1Char(suffix);
        if (metrics.horizontalAdvance(shorter) <= width)
            return shorter;
    }
    return text;
}

} // namespace chartbox
