#pragma once

#include <QString>

// The text of a rectangle-sides property: "left,top,right,bottom", each 1 (on) or 0 (off).
struct RectSides {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Reads the numbers as "%d,%d,%d,%d" does (blanks before a number allowed, exactly ","
// between), stopping at the first that does not read: sides the text does not give keep
// their values, and any number other than 0 turns its side on. The count read.
int ReadRectSides(const QString& text, RectSides& sides);
QString WriteRectSides(const RectSides& sides);
