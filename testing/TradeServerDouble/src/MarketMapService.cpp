/*
 * Answers market map requests from a fixed catalogue of companies whose figures are drawn from the
 * seed, so nothing is stored between requests. The Answer that takes a socket checks the TR, reads
 * the request, takes the day from the session clock, builds the items and sends them as one
 * wrapped frame. Another TR or a body that does not parse makes it return false before anything is
 * sent or logged.
 */
#include "MarketMapService.h"

#include "AnswerHeader.h"
#include "LivePushes.h"
#include "RecordWriter.h"
#include "RequestReader.h"

#include <QDate>

#include <algorithm>

namespace {

struct Company {
    const char* code;
    const char* name;
};
struct Group {
    const char* name;
    // The list does not own its elements; their arrays live as long as kGroups because they are
    // written directly in its initializer.
    std::initializer_list<Company> members;
};

// The large companies of the market, by their industry.
const Group kGroups[] = {
    {"Banks", {{"VCB", "Vietcombank"}, {"BID", "BIDV"}, {"CTG", "VietinBank"}, {"TCB", "Techcombank"}, {"MBB", "MB Bank"}}},
    {"Real Estate", {{"VIC", "Vingroup"}, {"VHM", "Vinhomes"}, {"NVL", "Novaland"}}},
    {"Materials", {{"HPG", "Hoa Phat"}, {"GVR", "Rubber Group"}, {"DGC", "Duc Giang"}}},
    {"Consumer", {{"VNM", "Vinamilk"}, {"MSN", "Masan"}, {"SAB", "Sabeco"}, {"MWG", "Mobile World"}}},
    {"Energy", {{"GAS", "PV Gas"}, {"PLX", "Petrolimex"}, {"POW", "PV Power"}}},
};

// A number drawn for one company and day, the same in every run with the same seed.
qint64 Drawn(quint32 seed, const QString& what, const QDate& day, qint64 lowest, qint64 highest)
{
    const quint32 drawn = LivePushes::SeedOf(seed, QStringLiteral("map\n%1\n%2").arg(what, day.toString(Qt::ISODate)));
    // Both ends can be drawn: 20 to 400 gives a remainder of 0 to 380, added to 20. With highest
    // one below lowest the divisor would be zero.
    return lowest + qint64(drawn % quint32(highest - lowest + 1));
}

std::optional<MarketMapService::Request> ReadMapRequestFrom(const QByteArray& body, qsizetype from)
{
    RequestReader in(body, from);
    MarketMapService::Request request;
    request.marketCode = in.Var();
    request.code = in.Var();
    request.count = in.Long();
    // A body counts only when the fields end exactly where it does, which is how ReadRequest tells
    // the right start position from a wrong one.
    if (!in.AtEnd() || request.code.isEmpty())
        return std::nullopt;
    return request;
}

} // namespace

namespace MarketMapService {

std::optional<Request> ReadRequest(const QByteArray& body)
{
    for (const int at : RequestReader::Starts(body)) {
        if (std::optional<Request> request = ReadMapRequestFrom(body, at))
            return request;
    }
    return std::nullopt;
}

QList<Item> Items(const Request& request, quint32 seed, const QDate& day)
{
    QList<Item> items;
    const int most = std::clamp(request.count, 1, 500);
    for (const Group& group : kGroups) {
        Item total;
        total.key = QString::fromLatin1(group.name);
        total.name = total.key;
        QList<Item> members;
        qint64 weighedRate = 0;
        for (const Company& company : group.members) {
            const QString code = QString::fromLatin1(company.code);
            Item item;
            item.key = total.key + QLatin1Char('@') + code;
            item.name = total.key + QLatin1Char('@') + QString::fromLatin1(company.name);
            // A market value of 20 to 400 (trillions), a day's move of -7 % to +7 %.
            item.weight = Drawn(seed, code + QStringLiteral("\nweight"), QDate(2000, 1, 1), 20, 400);
            item.rate = Drawn(seed, code + QStringLiteral("\nrate"), day, -700, 700);
            // The fixed date keeps weight and price the same on every day; rate and volume, and
            // with the rate the change, follow the session day.
            item.price = Drawn(seed, code + QStringLiteral("\nprice"), QDate(2000, 1, 1), 200, 1500) * 100;
            // The price is the one after the move, so the change is measured from the price before
            // it: 100000 at a rate of 500 gives 100000 * 500 / 10500 = 4761. Rates from -700 up
            // keep the divisor positive.
            item.change = item.price * item.rate / (10000 + item.rate);
            item.volume = Drawn(seed, code + QStringLiteral("\nvolume"), day, 100000, 9000000);
            total.weight += item.weight;
            total.volume += item.volume;
            weighedRate += item.rate * item.weight;
            members.append(item);
        }
        // The group's rate is its members' mean by weight: weights 100 and 300 with rates 400 and
        // 200 give 100000 / 400 = 250.
        total.rate = total.weight > 0 ? weighedRate / total.weight : 0;
        items.append(total);
        items.append(members);
    }
    // Group rows count toward the limit: with 7 wanted, the answer is Banks, its five members and
    // Real Estate without members.
    if (items.size() > most)
        items.resize(most);
    return items;
}

QByteArray Answer(const Request& request, const QList<Item>& items)
{
    RecordWriter out;
    out.Var(request.code).Long(0).Word(quint16(items.size()));
    for (const Item& item : items)
        out.Var(item.key).Var(item.name).Long(item.weight).Long(item.rate).Long(item.price).Long(item.change).Long(item.volume);
    return out.Bytes();
}

bool Answer(const QString& socket, const QString& tr, const QByteArray& body, quint32 seed, const SessionClock& clock,
            const ChartService::Send& send, const ChartService::Log& log)
{
    if (tr != QLatin1String(kTr))
        return false;
    const std::optional<Request> request = ReadRequest(body);
    if (!request)
        return false;
    const QDate day = clock.SessionDay().value_or(clock.Now().date());
    const QList<Item> items = Items(*request, seed, day);
    FixtureFrame reply;
    reply.body = AnswerHeader::Wrap(Answer(*request, items));
    send(reply);
    log(QStringLiteral("MAP %1 code=%2 items=%3").arg(socket, request->code).arg(items.size()));
    return true;
}

} // namespace MarketMapService
