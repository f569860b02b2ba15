/*
 * Holds the fixed column layouts of the condition list and the signal list, and turns a quote's
 * sign mark into a colour id. The lists hand a layout to the grid, which takes heading, width,
 * alignment and change highlighting from it by position. The entries therefore have to keep the
 * order of the column constants used when cells are written.
 */
#include "ConditionWatch/CSColumns.h"

#include <QString>

namespace ConditionWatch {

namespace {
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
} // namespace

// Columns of width 0 still carry text: the first holds the item id by which rows are found, the
// code column the key for quotes.
const std::array<CSColumn, ConditionColumnCount>& ConditionColumns()
{
    // Every column but the check column shows changes.
    static const std::array<CSColumn, ConditionColumnCount> columns = {{
        {nullptr, 0, kLeft, true},
        {nullptr, 20, kLeft, false},
        {nullptr, 20, kLeft, true},
        {"Code", 0, kLeft, true},
        {"Name_1", 90, kLeft, true},
        {"Contents", 240, kLeft, true},
        {"Moving Screen", 190, kLeft, true},
        {"Cur Prc", 90, kRight, true},
        {"Change", 50, kRight, true},
        {"ADR", 60, kRight, true},
        {"Match Vol", 80, kRight, true},
        {"Trad Vol", 130, kRight, true},
        {"Bid Prc", 90, kRight, true},
        {"Offer_3", 90, kRight, true},
        {"Stat", 60, kCentre, true},
        {"Time", 80, kLeft, true},
        {nullptr, 30, kLeft, true},
    }};
    return columns;
}

const std::array<CSColumn, SignalColumnCount>& SignalColumns()
{
    static const std::array<CSColumn, SignalColumnCount> columns = {{
        {"Time", 100, kLeft, false},
        {"Code", 100, kLeft, false},
        {"Contents", 150, kLeft, false},
        {"Current Price", 100, kLeft, false},
        {"Change", 100, kLeft, false},
        {"Chg.%", 100, kLeft, false},
        {"Volume", 100, kLeft, false},
    }};
    return columns;
}

// Reads only the first character: "2" gives 190, "5" gives 189, "3" or a letter gives 292. The
// empty mark gives 0, meaning no colour of its own.
int SignColorId(const QString& mark)
{
    if (mark.isEmpty())
        return 0;
    switch (mark.at(0).unicode()) {
    case u'1':
    case u'2':
        return 190;
    case u'4':
    case u'5':
        return 189;
    default:
        return 292;
    }
}

} // namespace ConditionWatch
