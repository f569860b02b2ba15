#pragma once

#include "XLayer.h"

#include <QList>
#include <QRect>
#include <QString>

#include <vector>

// Pixels around a date-scale line of a pen width pixels wide, and around a label, that its
// pen, its glyphs' overhang or its centring may still reach: past them a partial redraw's part
// gets nothing of it.
inline int DateScaleLineReach(int width)
{
    return (width > 1 ? width : 1) + 3;
}
inline int DateScaleLabelReach(int fontSize)
{
    return 2 * (fontSize > 1 ? fontSize : 1) + 4;
}

// What one drawing of the date scale drew, in order, and the inputs that decided it (the
// view, the bars' places, the dates at the view's ends, the axis's settings). A partial redraw
// over the same inputs draws only the recorded lines and labels that meet its part, instead
// of walking every bar in view and making every label's text again (each label's text and
// place follow from the one before it, so the walk cannot begin at the part).
struct CXLayer::DateScaleRecord {
    enum Kind : unsigned char { Pen, Font, PartLine, Line, Label, LabelOfKnownWidth };
    struct Op {
        Kind kind;
        // A pen: style, width, colour; a font: its weight; a line: from, to and its pen's
        // width; a label: its box and its text's width.
        int a = 0, b = 0, c = 0, d = 0, e = 0;
        QString text;
    };
    std::vector<double> key;
    std::vector<Op> ops;
    // What the drawing leaves in the axis besides its pixels.
    QList<QRect> drawnLabels;
    int shortRange = 0;
    int last[7] = {-1, -1, -1, -1, -1, -1, -1};
};
