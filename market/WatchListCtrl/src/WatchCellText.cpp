/*
 * Turns one field of a CItem into the text, sign and change mark of a grid cell, chosen by column
 * id. GetCellText picks the slot and leaves the formatting to PriceText or CountText, which build
 * on FormatPrice, FormatCount and GroupThousands. Reading has a side effect: the slot's changed
 * flag moves into the returned cell and is cleared, so a second read of the same column reports no
 * change until the flag is set again.
 */
#include "WatchListCtrl/WatchCellText.h"

#include "WatchListCtrl/WatchItem.h"

namespace {

WatchCellText PriceText(WatchValueSlot& slot)
{
    WatchCellText cell;
    cell.text = watchlist::FormatPrice(slot.value, slot.decimal);
    cell.sign = slot.sign;
    cell.changed = slot.changed;
    slot.changed = 0;
    return cell;
}

// Counts carry no sign, so cell.sign keeps its default.
WatchCellText CountText(WatchCountSlot& slot)
{
    WatchCellText cell;
    cell.text = watchlist::FormatCount(slot.value);
    cell.changed = slot.changed;
    slot.changed = 0;
    return cell;
}

} // namespace

namespace watchlist {

QString SignSymbol(QChar sign)
{
    switch (sign.unicode()) {
    case '1':
        return QStringLiteral("CE");
    case '2':
        return QStringLiteral("\u25B2");
    case '4':
        return QStringLiteral("FL");
    case '5':
        return QStringLiteral("\u25BC");
    default:
        return QStringLiteral(" ");
    }
}

int SignColorId(QChar sign)
{
    switch (sign.unicode()) {
    case '1':
        return 440;
    case '2':
        return 190;
    case '4':
        return 441;
    case '5':
        return 189;
    default:
        return 292;
    }
}

// The minus is taken off first so that "-123" does not become "-,123". Commas go in from the
// right, which keeps the positions still to come valid: "1234567" gets one at 4, then at 1, giving
// "1,234,567".
QString GroupThousands(const QString& number)
{
    QString sign;
    QString digits = number;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return sign + digits;
}

// Zero gives an empty text. A nonzero decimal means one place and no grouping: 1234.6 shows as
// "1234.6", and as "1,235" when decimal is 0.
QString FormatPrice(double value, int decimal)
{
    if (value == 0)
        return {};
    if (decimal)
        return QString::asprintf("%.1f", value);
    return GroupThousands(QString::asprintf("%.0f", value));
}

QString FormatCount(long long value)
{
    if (value == 0)
        return {};
    return GroupThousands(QString::number(value));
}

WatchCellText GetCellText(CItem& item, int column)
{
    WatchCellText cell;
    switch (column) {
    case 0:
        cell.text = item.code;
        break;
    case 1:
        cell.text = item.displayName;
        cell.sign = item.last.sign;
        break;
    case 2:
        cell = PriceText(item.last);
        break;
    case 3: {
        cell = PriceText(item.change);
        // The blank after the symbol is the split point CUGDiffCellType looks for when it draws.
        cell.text = SignSymbol(cell.sign) + QLatin1Char(' ') + cell.text;
        break;
    }
    case 4:
        // Without a positive last price the rate stays empty, but its sign and changed flag are
        // still handed over.
        if (item.last.value > 0)
            cell.text = QString::asprintf("%.2f%%", double(item.rate));
        cell.sign = item.last.sign;
        cell.changed = item.rateChanged;
        item.rateChanged = 0;
        break;
    case 5:
        cell = CountText(item.volume);
        break;
    case 6:
        cell = CountText(item.amount);
        break;
    case 7:
    case 9:
    case 11:
        // Columns 7, 9 and 11 read levels 2, 1 and 0; the offer columns below count upwards
        // instead.
        cell = PriceText(item.bidPrice[(11 - column) / 2]);
        break;
    case 8:
    case 10:
    case 12:
        cell = CountText(item.bidQty[(12 - column) / 2]);
        break;
    case 13:
    case 15:
    case 17:
        cell = PriceText(item.offerPrice[(column - 13) / 2]);
        break;
    case 14:
    case 16:
    case 18:
        cell = CountText(item.offerQty[(column - 14) / 2]);
        break;
    case 19:
        // The four order status columns read their array swapped in pairs: 1, 0, 3, 2.
        cell = CountText(item.orderStatus[1]);
        break;
    case 20:
        cell = CountText(item.orderStatus[0]);
        break;
    case 21:
        cell = CountText(item.orderStatus[3]);
        break;
    case 22:
        cell = CountText(item.orderStatus[2]);
        break;
    case 23:
        cell = PriceText(item.open);
        break;
    case 24:
        cell = PriceText(item.high);
        break;
    case 25:
        cell = PriceText(item.low);
        break;
    case 26:
        cell = CountText(item.foreignBuy);
        break;
    case 27:
        cell = CountText(item.foreignSell);
        break;
    default:
        break;
    }
    return cell;
}

} // namespace watchlist
