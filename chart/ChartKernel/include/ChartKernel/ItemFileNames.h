#pragma once

#include "platform/Export.h"

#include <QString>

// The names of the chart items' files below a chart folder: per object kind with a library
// of its own (2 indicators, 8 strategies, 9 signals, 10 patterns, 11 regions, 12 fills) its
// logic folder, its library ("New_indica.dat" ...) and its item files' extension; the
// sections of the ".ind" settings files by value scale; and the suffixes of the comparison
// analyses' "comp" files.
struct ItemKindFiles {
    int kind = -1;
    QString (*folder)(const QString& root) = nullptr;
    const char* library = nullptr;   // "New_indica.dat"; names are resolved without regard to case
    const char* extension = nullptr; // ".ind"
};

// The files of a kind; null for a kind without a library.
KAVRA_EXPORT const ItemKindFiles* FindItemKindFiles(int kind);

// The section of a value scale in a ".ind" settings file, "PRICE_YSCALE" (0) to
// "CROSSRATE_YSCALE" (15); empty outside 0-15.
KAVRA_EXPORT QString GetYScaleSectionName(int yScale);
// The suffix of the "comp" file of a comparison analysis' value scale ("%scomp%s.ind"),
// "_Spread" (9) to "_CrossRate" (15); empty for another scale.
KAVRA_EXPORT QString GetCompFileSuffix(int yScale);
