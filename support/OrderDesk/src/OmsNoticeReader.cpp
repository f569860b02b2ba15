/*
 * Cuts the fixed-width order notices into fields by tables of position and width. Each reader
 * tests the length once, before any field is read, and FixedText relies on that test because it
 * has no bound of its own. Order numbers pass through NormalizeOrderNo, so that a fill's number
 * can be compared with an order's.
 */
#include "OrderDesk/OmsRecords.h"

#include "platform/CodePage.h"

namespace {

// The acceptance notice's fields: position and width.
struct SField {
    int pos;
    int width;
};
constexpr SField kAccount{0, 12};
constexpr SField kOrderNo{12, 10};
constexpr SField kOrigOrderNo{22, 10};
constexpr SField kSeries{32, 20};
constexpr SField kStatus{152, 1};
constexpr SField kQty{253, 15};
constexpr SField kPrice{268, 15};
constexpr SField kProcess{283, 1};
constexpr SField kPriceType{284, 2};
constexpr SField kSide{286, 1};
constexpr SField kTime{302, 8};
// Must stay at or above the end of the furthest field; kTime ends at 302 + 8 = 310.
constexpr int kAcceptLength = 311;

constexpr SField kFillOrderNo{0, 10};
constexpr SField kFillExecuted{90, 10};
// The executed quantity ends exactly here: 90 + 10 = 100.
constexpr int kFillLength = 100;

// The field's bytes up to the first NUL, as text, trimmed.
QString FixedText(const char* data, SField field)
{
    QByteArray bytes(data + field.pos, field.width);
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return FromAnsi(bytes).trimmed();
}

int FixedNumber(const char* data, SField field)
{
    bool ok = false;
    // Blank text, a number too large for int and text such as "5.0" all give 0.
    const int value = FixedText(data, field).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

char SOmsAcceptNotice::Kind() const
{
    // The process character decides first, and the status counts only when process is "0". So "1"
    // with status "X" is still 'N', and an unknown process falls through to 'A'.
    if (process == QLatin1String("1") || process == QLatin1String("2"))
        return 'N';
    if (process == QLatin1String("3") || process == QLatin1String("4"))
        return 'C';
    if (process == QLatin1String("0") && status == QLatin1String("X"))
        return 'R';
    return 'A';
}

bool ReadAcceptNotice(const char* data, int length, SOmsAcceptNotice& out)
{
    if (!data || length < kAcceptLength)
        return false;
    out.account = FixedText(data, kAccount);
    out.orderNo = NormalizeOrderNo(FixedText(data, kOrderNo));
    out.origOrderNo = NormalizeOrderNo(FixedText(data, kOrigOrderNo));
    out.series = FixedText(data, kSeries);
    out.status = FixedText(data, kStatus);
    out.qty = FixedNumber(data, kQty);
    out.price = FixedText(data, kPrice);
    out.process = FixedText(data, kProcess);
    out.priceType = FixedText(data, kPriceType);
    out.sideChar = FixedText(data, kSide);
    out.side = out.sideChar == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("2");
    out.time = FixedText(data, kTime);
    return true;
}

bool ReadFillNotice(const char* data, int length, SOmsFillNotice& out)
{
    if (!data || length < kFillLength)
        return false;
    out.orderNo = NormalizeOrderNo(FixedText(data, kFillOrderNo));
    out.executed = FixedNumber(data, kFillExecuted);
    return true;
}

QString NormalizeOrderNo(const QString& number)
{
    qsizetype first = 0;
    // Stops before the last character so that zeros alone keep one digit: "0000000123" becomes
    // "123", "0000" becomes "0", and empty text stays empty.
    while (first + 1 < number.size() && number[first] == QLatin1Char('0'))
        ++first;
    return number.mid(first);
}
