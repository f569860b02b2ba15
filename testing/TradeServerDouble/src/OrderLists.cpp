/*
 * Reads open-order list requests and writes their pages, keeping no state between them. The
 * parsers turn a body into an account, a code filter and a start index. The page writers filter
 * and sort the orders afresh and give Page the row layout of their market; Page cuts the slice and
 * adds the key that the next request brings back as its start.
 */
#include "OrderLists.h"

#include "OrderNotices.h"
#include "RecordWriter.h"
#include "RequestReader.h"

#include <algorithm>

namespace {

// The continuation key of a request: the first order of the page it asks for.
bool ReadKey(RequestReader& in, int* start)
{
    bool ok = false;
    *start = in.Var().toInt(&ok);
    // The number after the key is not used, but it must be read for the callers' AtEnd checks to
    // hold.
    in.Long();
    // A negative index would start Page's loop before the first order.
    return ok && *start >= 0;
}

// The orders still open of the account (and code), in number order.
QList<OrderEntry> OpenOrders(const OrderLists::ListRequest& request, const QList<OrderEntry>& orders, bool derivative)
{
    QList<OrderEntry> open;
    for (const OrderEntry& order : orders) {
        // ParseDerivative leaves the code empty, so a derivative list is filtered by account
        // alone.
        if (order.Remaining() > 0 && order.derivative == derivative && order.account == request.account
            && (request.code.isEmpty() || request.code == QLatin1String("%") || order.code == request.code))
            open.append(order);
    }
    // The continuation key is a position in this sorted list, so every page has to be cut from the
    // same order.
    std::sort(open.begin(), open.end(), [](const OrderEntry& a, const OrderEntry& b) { return a.number < b.number; });
    return open;
}

// The rows of one page, and the continuation part after them.
template <class WriteRow>
void Page(RecordWriter& out, const QList<OrderEntry>& open, int start, WriteRow writeRow)
{
    // With 120 open orders, a start of 50 ends at 100 and sends the key "100"; the next page has
    // 20 rows and the flag 0. A start of 130 gives no rows and the flag 0, as the row count is
    // held at zero.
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
    for (const int at : RequestReader::Starts(body)) {
        // The first request: the account in 10 and 2 characters, password, date, code, "%", 40.
        RequestReader first(body, at);
        ListRequest request;
        request.account = first.Var();
        // Orders are matched on the joined account; StockPage splits it again after 10 characters.
        request.account += first.Var();
        request.password = first.Var();
        first.Var();
        request.code = first.Var();
        first.Var();
        first.Long();
        // The shapes carry no mark of their own: the one whose fields end exactly with the body is
        // taken, the first request being tried before the continuation.
        if (first.AtEnd())
            return request;
        // A continuation: the whole account, password, date, code, "%", 40, then the key.
        RequestReader next(body, at);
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
    for (const int at : RequestReader::Starts(body)) {
        RequestReader in(body, at);
        ListRequest request;
        request.account = in.Var();
        request.password = in.Var();
        in.Var();
        in.Long();
        if (in.AtEnd())
            return request;
        // Both shapes begin with the same fields here, so the same reader goes on to the key
        // instead of starting over as in ParseStock.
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
        // A sell is "1" in this list, while the order notices mark it with '8'.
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
        // Derivative prices are kept in hundredths: 125050 goes out as the float 1250.5.
        out.Long(order.qty).FloatBits(float(order.price / 100.0)).FloatBits(float(order.filled)).Long(order.Remaining());
        out.Var(QString()).Var(QString()).Long(0).Long(0).Long(0);
    });
    return out.Bytes();
}

} // namespace OrderLists
