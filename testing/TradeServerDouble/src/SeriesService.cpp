#include "SeriesService.h"

#include "AnswerHeader.h"

#include <QList>

#include <cstring>

namespace {

// One series of the fixture: domestic codes are up to 12 bytes, overseas up to 20.
struct SeriesQuote {
    const char* code;
    const char* realCode;
    const char* price;
    const char* change;
    const char* volume;
};

// The underlying "KOSPI200": three futures months and three strikes (calls "2...", puts
// "3..."); its reference price for the option boards.
constexpr SeriesQuote kDomestic[] = {
    {"KR4101", "K4101D", "251.35", "1.25", "182345"},
    {"KR4102", "K4102D", "252.10", "1.10", "10231"},
    {"KR4103", "K4103D", "252.80", "-0.35", "512"},
    {"2KR41C245", "O2C245D", "7.15", "0.85", "4410"},
    {"2KR41C250", "O2C250D", "3.60", "0.40", "9321"},
    {"2KR41C255", "O2C255D", "1.12", "-0.08", "6102"},
    {"3KR41C245", "O3C245D", "0.95", "-0.21", "3120"},
    {"3KR41C250", "O3C250D", "2.45", "-0.30", "8877"},
    {"3KR41C255", "O3C255D", "5.90", "-0.55", "2011"},
};
constexpr const char* kDomesticReferencePrice = "251.30";

// The overseas E-mini S&P 500 months and two March strikes of its options.
constexpr SeriesQuote kOverseas[] = {
    {"ESH5", "ES", "5012.25", "12.50", "1520311"},
    {"ESM5", "ESM", "5040.00", "11.75", "20114"},
    {"OESH5_C5000", "OESC5000", "85.50", "6.25", "3120"},
    {"OESH5_P5000", "OESP5000", "72.75", "-5.50", "2870"},
    {"OESH5_C5100", "OESC5100", "41.25", "3.75", "1904"},
    {"OESH5_P5100", "OESP5100", "128.00", "-8.25", "655"},
};

const SeriesQuote* find(const SeriesQuote* begin, const SeriesQuote* end, const QByteArray& code)
{
    for (const SeriesQuote* s = begin; s != end; ++s) {
        if (code == s->code || code == s->realCode)
            return s;
    }
    return nullptr;
}

const SeriesQuote* findDomestic(const QByteArray& code)
{
    return find(std::begin(kDomestic), std::end(kDomestic), code);
}

const SeriesQuote* findOverseas(const QByteArray& code)
{
    return find(std::begin(kOverseas), std::end(kOverseas), code);
}

void put(QByteArray& record, int offset, int width, const QByteArray& text)
{
    const QByteArray bytes = text.left(width);
    record.replace(offset, bytes.size(), bytes);
}

QByteArray field(const QByteArray& body, int offset, int width)
{
    return body.mid(offset, width).trimmed();
}

// The count of a list request: decimal digits then zero bytes in bytes 0-3, and exactly
// that many entries of the size after them; -1 for another body.
int listCount(const QByteArray& body, int entrySize)
{
    if (body.size() < 4 + entrySize || (body.size() - 4) % entrySize != 0)
        return -1;
    const QByteArray head = body.left(4);
    const qsizetype zero = head.indexOf('\0');
    if (zero <= 0)
        return -1;
    bool ok = false;
    const int count = head.left(zero).toInt(&ok);
    return ok && count == (body.size() - 4) / entrySize ? count : -1;
}

QByteArray countField(int count)
{
    QByteArray head = QByteArray::number(count).rightJustified(4, '0').left(4);
    return head;
}

} // namespace

namespace SeriesService {

QByteArray DomesticList(const QByteArray& request)
{
    const int count = listCount(request, 15);
    QList<const SeriesQuote*> found;
    bool options = false;
    for (int i = 0; i < count; ++i) {
        const QByteArray code = field(request, 4 + 15 * i + 3, 12);
        if (const SeriesQuote* s = findDomestic(code)) {
            found << s;
            options = options || code.startsWith('2') || code.startsWith('3');
        }
    }
    // Futures boards find their reference row by series code, option boards by price.
    QByteArray body(23 + 452 * found.size(), ' ');
    put(body, 0, 4, countField(int(found.size())));
    put(body, 4, 8, options ? QByteArray(kDomesticReferencePrice) : found.isEmpty() ? QByteArray() : QByteArray(found[0]->code));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const int at = 23 + 452 * int(i);
        put(body, at, 12, found[i]->code);
        put(body, at + 12, 12, found[i]->realCode);
        put(body, at + 57, 8, found[i]->price);
        put(body, at + 66, 8, found[i]->change);
        put(body, at + 83, 9, found[i]->volume);
        put(body, at + 361, 8, found[i]->price); // theoretical price
    }
    return body;
}

QByteArray OverseasList(const QByteArray& request)
{
    const int count = listCount(request, 48);
    QList<const SeriesQuote*> found;
    for (int i = 0; i < count; ++i) {
        if (const SeriesQuote* s = findOverseas(field(request, 4 + 48 * i + 8, 20)))
            found << s;
    }
    QByteArray body(44 + 92 * found.size(), ' ');
    put(body, 0, 4, countField(int(found.size())));
    put(body, 4, 20, found.isEmpty() ? QByteArray() : QByteArray(found[0]->code));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const int at = 44 + 92 * int(i);
        put(body, at, 20, found[i]->code);
        put(body, at + 20, 20, found[i]->realCode);
        put(body, at + 42, 12, found[i]->price);
        put(body, at + 55, 12, found[i]->change);
        put(body, at + 67, 12, found[i]->volume);
        put(body, at + 80, 12, found[i]->change);
    }
    return body;
}

// The request without the 2-byte application header a data source puts in front of the
// body when its service number is not 0 ({0, continuation flag}).
static QByteArray withoutAppHeader(const QByteArray& body, int entrySize)
{
    const auto fits = [entrySize](qsizetype size) { return size >= 4 + entrySize && (size - 4) % entrySize == 0; };
    if (!fits(body.size()) && body.size() >= 2 && body[0] == '\0' && fits(body.size() - 2))
        return body.mid(2);
    return body;
}

bool Answer(const QString& tr, const QByteArray& request, const Send& send)
{
    QByteArray body = request;
    if (tr == QLatin1String("000001"))
        body = withoutAppHeader(request, 15);
    else if (tr == QLatin1String("000011"))
        body = withoutAppHeader(request, 48);
    FixtureFrame reply;
    if (tr == QLatin1String("000001") && listCount(body, 15) > 0) {
        reply.body = DomesticList(body);
    } else if (tr == QLatin1String("000011") && listCount(body, 48) > 0) {
        reply.body = OverseasList(body);
    } else {
        return false;
    }
    reply.body = AnswerHeader::Wrap(reply.body);
    send(reply);
    return true;
}

} // namespace SeriesService
