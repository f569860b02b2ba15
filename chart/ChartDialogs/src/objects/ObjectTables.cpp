/*
 * Maps a table and an index to display text, and selects that index in a combo box, with one
 * lookup behind all three functions so that they agree on a table's length.
 */
#include "ChartDialogs/ObjectTables.h"

#include "ChartKernel/MarkSymbols.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "FormulaCalc/NameLists.h"

#include <QComboBox>

namespace {

const QStringList& MarkSymbolTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        for (int i = 0; i < CHART_MARK_SYMBOL_COUNT; ++i)
            list << GetChartMarkSymbol(i);
        return list;
    }();
    return texts;
}

const QStringList& Texts(ObjectTable table)
{
    switch (table) {
    case ObjectTable::MarkSymbols: return MarkSymbolTexts();
    case ObjectTable::MovingAverages: return formula::MovingAverageKindNames();
    case ObjectTable::PriceFields: return CListCtrlEx::PriceNames();
    }
    return MarkSymbolTexts();
}

} // namespace

QStringList ObjectTableTexts(ObjectTable table)
{
    return Texts(table);
}

bool ObjectTableText(ObjectTable table, int index, QString& text)
{
    const QStringList& texts = Texts(table);
    if (index < 0 || index >= texts.size())
        return false;
    // Reached with a valid index; on failure the caller's text stays untouched.
    text = texts.at(index);
    return true;
}

bool SelectObjectTableIndex(QComboBox* combo, ObjectTable table, int index)
{
    // The index must fit both the table and the combo's present rows, since Qt would clear the
    // selection for an index past the end.
    if (!combo || index < 0 || index >= Texts(table).size() || index >= combo->count())
        return false;
    combo->setCurrentIndex(index);
    return true;
}
