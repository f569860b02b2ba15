#include "OrderLists.h"

#include "OrderNotices.h"
#include "RecordWriter.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Reads the request's counted texts and numbers; any read past the end fails the whole.
class ListReader {
public:
    ListReader(const QByteArray& bytes, int at)
        : m_bytes(bytes)
        , m_at(at)
    {
    }
    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_ok && m_at == m_bytes.size(); }
    int Word()
    {
        if (!Fits(2))
            return 0;
        const int value = qFromBigEndian<quint16>(m_bytes.constData() + m_at);
        m_at += 2;
        return value;
    }
    qint32 Long()
    {
        if (!Fits(4))
            return 0;
        const qint32 value = qFromBigEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return value;
    }
    QString Var()
    {
        const int length = Word();
        if (!Fits(length))
            return {};
        const QString text = QString::fromLatin1(m_bytes.mid(m_at, length)).trimmed();
        m_at += length;
        return text;
    }

private:
    bool Fits(qsizetype n)
    {
        m_ok = m_ok && m_at + n <= m_bytes.size();
        return m_ok;
    }
    const QByteArray& m_bytes;
    qsizetype m_at;
    bool m_ok = true;
};

// The offsets a request may start at: after an application header (2 bytes, the first
// zero, the second 0 or 1) first, then at the start.
QList<int> Starts(const QByteArray& body)
{
    if (body.size() >= 2 && body[0] == '\0' && (body[1] == '\0' || body[1] == '\1'))
        return {2, 0};
    return {0};
}

// The continuation key of a request: the first order of the page it asks for.
bool ReadKey(ListReader& in, int* start)
{
    bool ok = false;
    *start = in.Var().toInt(&ok);
    in.Long();
    return ok && *start >= 0;
}

// The orders still open of the account (and code), in number order.
QList<OrderEntry> OpenOrders(const OrderLists::ListRequest& request, const QList<OrderEntry>& orders, bool derivative)
{
    QList<OrderEntry> open;
    for (const OrderEntry& order : orders) {
        if (order.Remaining() > 0 && order.derivative == derivative && order.account == request.account
            && (request.code.isEmpty() || request.code == QLatin1String("%") || order.code == request.code))
            open.append(order);
    }
    std::sort(open.begin(), open.end(), [](const OrderEntry& a, const OrderEntry& b) { return a.number < b.number; });
    return open;
}

// The rows of one page, and the continuation part after them.
template <class WriteRow>
void Page(RecordWriter& out, const QList<OrderEntry>& open, int start, WriteRow writeRow)
{
    const int end = std::min<int>(int(open.size()), start + OrderLists::kPageRows);
    out.Long(open.size());
    out.Word(quint16(std::max(0, end - start)));
    for (int i = start; i < end; ++i)
        writeRow(open.at(i));
    if (end < open.size())
        out.Byte(1).Var(QString::number(end)).Long(0);
    else
        out.Byte(0);
}

} // namespace

namespace OrderLists {

std::optional<ListRequest> ParseStock(const QByteArray& body)
{
    for (const int at : Starts(body)) {
        // The first request: the account in 10 and 2 characters, password, date, code, "%", 40.
        ListReader first(body, at);
        ListRequest request;
        request.account = first.Var();
        request.account += first.Var();
        request.password = first.Var();
        first.Var();
        request.code = first.Var();
        first.Var();
        first.Long();
        if (first.AtEnd())
            return request;
        // A continuation: the whole account, password, date, code, "%", 40, then the key.
        ListReader next(body, at);
        request = ListRequest{};
        request.account = next.Var();
        request.password = next.Var();
        next.Var();
        request.code = next.Var();
        next.Var();
        next.Long();
        if (ReadKey(next, &request.start) && next.AtEnd())
            return request;
    }
    return std::nullopt;
}

std::optional<ListRequest> ParseDerivative(const QByteArray& body)
{
    for (const int at : Starts(body)) {
        ListReader in(body, at);
        ListRequest request;
        request.account = in.Var();
        request.password = in.Var();
        in.Var();
        in.Long();
        if (in.AtEnd())
            return request;
        if (ReadKey(in, &request.start) && in.AtEnd())
            return request;
    }
    return std::nullopt;
}

QByteArray StockPage(const ListRequest& request, const QList<OrderEntry>& orders)
{
    RecordWriter out;
    out.Var(request.account.left(10)).Var(request.account.mid(10));
    Page(out, OpenOrders(request, orders, false), request.start, [&out](const OrderEntry& order) {
        const bool buy = order.side == 1;
        out.Var(order.time).Var(order.code);
        out.Var(buy ? QStringLiteral("{{0000FF00}}Buy") : QStringLiteral("{{00FF0000}}Sell"));
        out.Var(buy ? QStringLiteral("4") : QStringLiteral("1"));
        out.Long(order.qty).Long(order.qty).Long(order.price).Long(order.filled).Long(order.Remaining());
        out.Var(QStringLiteral("0")).Var(QString()).Var(QString());
        out.Long(order.number).Long(order.refNumber);
        out.Var(order.tr).Var(QStringLiteral("0")).Var(OrderNotices::PriceTypeCode(order)).Var(QString()).Var(QString());
    });
    return out.Bytes();
}

QByteArray DerivativePage(const ListRequest& request, const QList<OrderEntry>& orders)
{
    RecordWriter out;
    Page(out, OpenOrders(request, orders, true), request.start, [&out](const OrderEntry& order) {
        out.Var(order.account).Var(QString()).Long(order.number).Var(QStringLiteral("0")).Var(QString());
        out.Var(OrderNotices::PriceTypeCode(order)).Var(order.code).Var(QString::number(order.side));
        out.Long(order.qty).FloatBits(float(order.price / 100.0)).FloatBits(float(order.filled)).Long(order.Remaining());
        out.Var(QString()).Var(QString()).Long(0).Long(0).Long(0);
    });
    return out.Bytes();
}

} // namespace OrderLists
