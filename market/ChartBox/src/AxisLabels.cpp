/*
 * Works out where axis labels go and what they say, and draws nothing. Time labels are placed in
 * one pass from left to right; for a value axis ValueTicks picks the values, ValueText writes them
 * and FitScaleText shortens a text too wide for its band. No state is kept between calls.
 */
#include "AxisLabels.h"

#include "ChartKernel/ValueFormat.h"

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
        // The width check above keeps the upper bound from falling below the lower, which
        // std::clamp requires. With left 0, a label 40 wide centred on 5 moves from -15 to 0.
        const int x = std::clamp(centres[i] - width / 2, left, right - width);
        // The earlier label wins a collision, so the centres have to ascend.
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

namespace {

// Multiples of the smallest round step that gives at most `room` labels over the range.
QVector<double> TicksForRoom(double low, double high, int room, double smallest)
{
    QVector<double> ticks;
    const double wanted = std::max((high - low) / std::max(1, room), smallest > 0 ? smallest : 0.0);
    double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // When five times the first power is still too small, the second round goes on with ten times
    // that power: 60 wanted passes 50 and gives 100.
    double step = 0;
    for (int round = 0; round < 2 && step == 0; ++round, power *= 10)
        for (const double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * power >= wanted * (1 - 1e-9)) {
                step = factor * power;
                break;
            }
    if (!(step > 0) || (high - low) / step > 1000)
        return ticks;
    // Multiplying a whole n keeps rounding errors from adding up, and the slack keeps a tick that
    // falls on either end.
    for (double n = std::ceil(low / step - 1e-9); n * step <= high + step * 1e-9; n += 1)
        ticks << n * step;
    return ticks;
}

} // namespace

QVector<double> ValueTicks(double low, double high, int height, int labelHeight, double smallest)
{
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low) || height <= 0)
        return {};
    const int label = std::max(1, labelHeight);
    // Two label heights apart; a short pane (a volume pane) whose range holds no multiple of
    // that step takes labels one label height apart rather than none.
    QVector<double> ticks = TicksForRoom(low, high, std::max(1, height / (2 * label)), smallest);
    // From 110 to 190 with room for one label the step is 100 and no multiple fits; with room for
    // two it is 50 and gives 150.
    if (ticks.isEmpty() && height >= label)
        ticks = TicksForRoom(low, high, height / label, smallest);
    return ticks;
}

QString ValueText(double value, bool twoDecimals)
{
    if (twoDecimals)
        return QString::asprintf("%.2f", value);
    QString text = QString::number(qint64(std::llround(value)));
    InsertComma(text, 3);
    return text;
}

} // namespace chartbox
