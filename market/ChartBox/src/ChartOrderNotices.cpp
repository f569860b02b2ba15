// The trading side's order notices as the chart's order lines and trade marks take them.
#include "ChartOrderNotices.h"

#include <QTime>

namespace chartbox {

namespace {

// Turns the fixed-width bytes of an order notice into line records, a trade mark and a fill for
// the chart. ReadOrderNotice picks a reader by kind and checks the length first, because
// ReadAcceptance and ReadFill index the bytes without bounds checks of their own. Both readers
// drop a record whose required fields do not parse, and build their lines through LineNotice,
// which keys them with OrderLineKey. OrderNumberOfKey goes back from a key to the plain number. No
// state is kept between calls.
constexpr int kAcceptLength = 311;
constexpr int kFillLength = 178;
constexpr int kKeyWidth = 19;

QString Field(const char* bytes, int at, int width)
{
    return QString::fromLatin1(bytes + at, width).trimmed();
}

// Side codes "4" buy and "8" sell as the chart's sides 1 and 2; 0 for another code.
int SideOf(char code)
{
    return code == '4' ? 1 : code == '8' ? 2 : 0;
}

// A whole number of the field, or -1 when it holds none.
int Count(const QString& text)
{
    // toInt reads base 10, so a padded "000000000000010" gives 10 and not an octal value. Blank,
    // negative and overflowing fields all end as -1.
    bool number = false;
    const int value = text.toInt(&number);
    return number && value >= 0 ? value : -1;
}

// A price of the field; nothing when it holds none.
std::optional<double> PriceOf(const QString& text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    return number && value >= 0 && value < 1e15 ? std::optional<double>(value) : std::nullopt;
}

tagOrderLinkInfo LineNotice(const ChartOrderNotice& notice, const QString& number, int side, int quantity)
{
    tagOrderLinkInfo line;
    line.strItemCode = notice.code;
    line.strAccount = notice.account;
    line.strOrderKey = OrderLineKey(number);
    line.nSide = side;
    line.nFillKind = 0;
    line.nQuantity = quantity;
    return line;
}

std::optional<ChartOrderNotice> ReadAcceptance(const char* bytes)
{
    ChartOrderNotice notice;
    notice.account = Field(bytes, 0, 12);
    notice.code = Field(bytes, 32, 20);
    const QString number = Field(bytes, 12, 10);
    const QString referred = Field(bytes, 22, 10);
    const int side = SideOf(bytes[286]);
    const int quantity = Count(Field(bytes, 253, 15));
    const std::optional<double> price = PriceOf(Field(bytes, 268, 15));
    if (notice.code.isEmpty() || OrderLineKey(number).isEmpty() || side == 0 || quantity < 0 || !price)
        return std::nullopt;
    // A refused order still returns its account and code, only without lines, so the caller can
    // tell it from a record that could not be read.
    if (bytes[152] == 'X')
        return notice;
    const char processing = bytes[283];
    if (processing == '1' || processing == '2' || processing == '3' || processing == '4') {
        // The order amended or cancelled is no longer open: its line goes.
        if (!OrderLineKey(referred).isEmpty())
            notice.lines << LineNotice(notice, referred, side, 0);
        if (processing == '3' || processing == '4')
            return notice;
    }
    const QString type = Field(bytes, 284, 2);
    const bool market = type == QLatin1String("02") || type == QLatin1String("1");
    // Order 1002 amending 1001 gives two records: 1001 with quantity 0, then 1002 with the key of
    // 1001 in strOrgOrderKey. A market order, or one without a positive price, gets quantity 0
    // here.
    tagOrderLinkInfo open = LineNotice(notice, number, side, market || *price <= 0 ? 0 : quantity);
    if (processing == '1' || processing == '2')
        open.strOrgOrderKey = OrderLineKey(referred);
    open.dPrice = *price;
    open.byOrderType = 1;
    notice.lines << open;
    return notice;
}

std::optional<ChartOrderNotice> ReadFill(const char* bytes, const QDate& day)
{
    ChartOrderNotice notice;
    notice.account = Field(bytes, 102, 12);
    notice.code = Field(bytes, 137, 20);
    const QString number = Field(bytes, 0, 10);
    const int side = SideOf(bytes[101]);
    const int left = Count(Field(bytes, 50, 10));
    const int quantity = Count(Field(bytes, 75, 15));
    const std::optional<double> price = PriceOf(Field(bytes, 60, 15));
    // Nothing left open (0) is valid and means the order is filled whole; a filled quantity of 0
    // is not.
    if (notice.code.isEmpty() || OrderLineKey(number).isEmpty() || side == 0 || left < 0 || quantity <= 0 || !price)
        return std::nullopt;
    // The position report: the line shows the fill, and goes when nothing is left open.
    tagOrderLinkInfo position = LineNotice(notice, number, side == 1 ? 4 : 5, left);
    position.strAcceptKey = position.strOrderKey;
    position.dPrice = *price;
    notice.lines << position;

    const QTime time = QTime::fromString(Field(bytes, 129, 8), QStringLiteral("hh:mm:ss"));
    CTradeItem trade;
    // Three side codings meet here: the line record takes 4 or 5, the mark 1 or -1, the fill 1 or
    // 2.
    trade.nSide = side == 1 ? 1 : -1;
    // The day as an eight-digit number moves up six places and the time fills them: 09:30:05 adds
    // 93005. A time that does not parse leaves midnight.
    trade.dDateTime = double(day.year() * 10000 + day.month() * 100 + day.day()) * 1e6
                      + (time.isValid() ? time.hour() * 10000 + time.minute() * 100 + time.second() : 0);
    trade.strText = day.toString(QStringLiteral("yyyy/MM/dd")) + (time.isValid() ? u' ' + time.toString(QStringLiteral("hh:mm:ss")) : QString());
    trade.dAmount = *price;
    trade.nFlag = quantity;
    notice.trade = trade;
    notice.fill = ChartOrderNotice::Fill{position.strOrderKey, OrderNumberOfKey(position.strOrderKey), side, quantity,
                                         *price, left};
    return notice;
}

} // namespace

QString OrderLineKey(const QString& number)
{
    const QString digits = number.trimmed();
    if (digits.isEmpty() || digits.size() > kKeyWidth)
        return {};
    // Compared with the ASCII digits on purpose: QChar::isDigit would let digits of other scripts
    // into the key.
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return {};
    return digits.rightJustified(kKeyWidth, u'0');
}

QString OrderNumberOfKey(const QString& key)
{
    // Padding a true key again changes nothing, so this rejects whatever is not already 19 digits,
    // such as a bare "1001".
    if (OrderLineKey(key) != key)
        return {};
    qsizetype zeros = 0;
    // Stops one place short of the end, so that at least one digit remains.
    while (zeros < key.size() - 1 && key.at(zeros) == u'0')
        ++zeros;
    return key.mid(zeros);
}

std::optional<ChartOrderNotice> ReadOrderNotice(const QString& kind, const char* bytes, int length, const QDate& day)
{
    if (!bytes)
        return std::nullopt;
    if (kind == QLatin1String("A") && length >= kAcceptLength)
        return ReadAcceptance(bytes);
    if (kind == QLatin1String("M") && length >= kFillLength)
        return ReadFill(bytes, day);
    return std::nullopt;
}

} // namespace chartbox
