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

} // namespace chartbox
