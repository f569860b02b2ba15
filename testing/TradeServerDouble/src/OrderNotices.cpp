#include "OrderNotices.h"

#include "LivePushes.h"

namespace {

// The text's bytes at a position of the record, blank-padded or cut to the width.
void Put(QByteArray& record, int at, int width, const QString& text)
{
    record.replace(at, width, text.toLatin1().leftJustified(width, ' ', true));
}

QString Digits(qint64 value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

namespace OrderNotices {

QString PriceTypeCode(const OrderEntry& order)
{
    if (order.derivative)
        return order.priceType == 2 ? QStringLiteral("1") : QStringLiteral("2");
    return order.priceType == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString NoticePriceTypeCode(const OrderEntry& order)
{
    // The order controls, the order ticker and the ladder read a stock order's type in its
    // two-digit form ("01" LO, "02" MP), as the ladder sends it; a derivative's code has no
    // such form and stays as the derivative ladder reads it back.
    return order.derivative ? PriceTypeCode(order) : PriceTypeCode(order).rightJustified(2, QLatin1Char('0'));
}

QByteArray Acceptance(const OrderEntry& order, int number, int refNumber, int qty, char processing, char status)
{
    QByteArray record(kAcceptLength, ' ');
    Put(record, 0, 12, order.account);
    Put(record, 12, 10, QString::number(number));
    Put(record, 22, 10, refNumber > 0 ? QString::number(refNumber) : QString());
    Put(record, 32, 20, order.code);
    record[152] = status;
    Put(record, 253, 15, Digits(qty, 15));
    Put(record, 268, 15, order.priceText);
    record[283] = processing;
    Put(record, 284, 2, NoticePriceTypeCode(order));
    record[286] = order.side == 1 ? '4' : '8';
    Put(record, 287, 15, order.tr);
    Put(record, 302, 8, order.time);
    record[310] = '0';
    return record;
}

QByteArray Execution(const OrderEntry& order, const QString& priceText, int qty, const QString& time)
{
    QByteArray record(kFillLength, ' ');
    Put(record, 0, 10, QString::number(order.number));
    Put(record, 40, 10, Digits(order.qty, 10));
    Put(record, 50, 10, Digits(order.qty - order.filled, 10));
    Put(record, 60, 15, priceText);
    Put(record, 75, 15, Digits(qty, 15));
    Put(record, 90, 10, Digits(order.filled, 10));
    record[100] = '0';
    record[101] = order.side == 1 ? '4' : '8';
    Put(record, 102, 12, order.account);
    Put(record, 114, 15, order.tr);
    Put(record, 129, 8, time);
    Put(record, 137, 20, order.code);
    record[167] = order.priceType == 2 ? '2' : '1';
    return record;
}

QByteArray Body(char kind, const QString& account, const QByteArray& record)
{
    QByteArray body(LivePushes::kRealTypeOffset, '\0');
    body += char(112);
    body += account.toLatin1().leftJustified(LivePushes::kKeyWidth, ' ', true);
    body += kind;
    return body + record;
}

} // namespace OrderNotices
