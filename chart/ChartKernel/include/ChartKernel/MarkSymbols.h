#pragma once

#include "platform/Export.h"

#include <QString>

// The one-character marks that swing points, signals, patterns and the symbol tool are
// drawn with, chosen by index. One table for every chart library.
constexpr int CHART_MARK_SYMBOL_COUNT = 60;

// The mark of an index 0-59; empty for other indexes.
KAVRA_EXPORT QString GetChartMarkSymbol(int index);
// The index of a mark, compared as a whole text; -1 when the text is none of them.
KAVRA_EXPORT int FindChartMarkSymbol(const QString& text);
