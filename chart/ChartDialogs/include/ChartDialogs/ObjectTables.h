#pragma once

#include "platform/Export.h"

#include <QString>
#include <QStringList>

class QComboBox;

// The fixed lists behind the objects page's combos, taken from their owners: the 60 mark
// symbols of signals and patterns (ChartKernel's table, "↗" at 3), the 11 moving-average
// methods (the formula calculator's, "단순이평" at 2) and the 6 price fields of the variable
// lists ("종가" at 0). An index from a record or a file that lies outside a table changes
// no text and no selection.
enum class ObjectTable { MarkSymbols, MovingAverages, PriceFields };

KAVRA_EXPORT QStringList ObjectTableTexts(ObjectTable table);
// The text at index into text; false, and text unchanged, outside the table.
KAVRA_EXPORT bool ObjectTableText(ObjectTable table, int index, QString& text);
// Selects index in a combo filled from the table; false, and the selection unchanged, when
// the index lies outside the table or the combo.
KAVRA_EXPORT bool SelectObjectTableIndex(QComboBox* combo, ObjectTable table, int index);
