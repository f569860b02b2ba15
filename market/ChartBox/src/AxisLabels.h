#pragma once

// Where a pane's axis labels go: time labels that would run into each other or past the
// pane's edges are left out, value labels too wide for the axis band are shortened.
#include <QRect>
#include <QString>
#include <QVector>

class QFontMetrics;

namespace chartbox {

// One label per centre (pixels) of the given text widths, in a band from left to right:
// each label kept inside the band and at least `gap` pixels after the last one kept; an
// empty rectangle for a label left out. Labels of width 0 are left out.
QVector<QRect> PlaceTimeLabels(const QVector<int>& centres, const QVector<int>& widths, int left, int right, int top,
                               int height, int gap = 6);

// The value text as it fits `width` pixels: as it is when it fits, else in thousands ("K")
// or millions ("M"), else as it is (clipped by the caller's band).
QString FitScaleText(const QString& text, double value, int width, const QFontMetrics& metrics);

// The values that get a grid line and a label on a value axis from low to high drawn over
// `height` pixels: multiples of a round step (1, 2, 2.5 or 5 times a power of ten, never
// below `smallest`) with labels two label heights apart, or one label height apart where a
// short range would get none. Empty for an empty or unusable range.
QVector<double> ValueTicks(double low, double high, int height, int labelHeight, double smallest = 1);

// A value label in the number format of the terminal's charts: whole numbers with thousands
// separators, or two decimals (as they stand) when `twoDecimals`.
QString ValueText(double value, bool twoDecimals);

// The pixels a value axis keeps free inside its area above the highest and below the lowest
// value, so that the extremes are drawn inside the pane's border and not on it.
inline constexpr int kValueInset = 3;

} // namespace chartbox
