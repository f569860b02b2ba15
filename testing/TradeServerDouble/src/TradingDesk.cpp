/*
 * Simulates the order side of a trading server: it answers quote, open-order and order requests
 * from its own orders and one book per code, and turns fills and quote changes into notices and
 * market records. Orders pass through Check before Accept, Amend or Cancel changes anything.
 * Records are built at once but wait in m_pending until Flush sends them in order, so the reply to
 * a request can leave before them. Answering an order leaves the queue for a later Flush, while
 * Fill, Auction, Move and TradeAt flush it themselves.
 */
#include "TradingDesk.h"

#include "BookRecords.h"
#include "OrderLists.h"
#include "OrderNotices.h"

#include <QTime>
#include <QtEndian>

namespace {

// The status of an order the double took (accepted, amended or cancelled); "X" refuses.
constexpr char kAccepted = '3';

// The wall clock, stamped on orders and their notices. Market records take MarketTime instead,
// which can follow a simulated session.
QString Now()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

// The relay answer to an order: a 16-bit length and the UTF-8 text.
QByteArray Relay(const QString& text)
{
    // The length counts encoded bytes, not characters, so the text has to be converted before it
    // is measured.
    const QByteArray bytes = text.toUtf8();
    char length[2];
    qToBigEndian(quint16(bytes.size()), length);
    return QByteArray(length, 2) + bytes;
}

// The code of a quote request: a counted text, then the 4-byte board number; after the
// 2-byte application header when one leads it.
struct QuoteRequest {
    QString code;
    int board = 0;
};

// The code and the board of a quote request: the code's length, the code, the board.
std::optional<QuoteRequest> QuoteOf(const QByteArray& body)
{
    // The offset with the header is tried first, then the one without. A six-character code makes
    // 2 + 6 + 4 = 12 bytes, or 14 with the header. If the 12-byte form is read at offset 2, a code
    // starting "00" yields 0x3030 = 12336 as its length, which does not fit, so the loop goes on
    // to offset 0.
    for (const int at : {2, 0}) {
        if (body.size() < at + 2)
            continue;
        const int length = qFromBigEndian<quint16>(body.constData() + at);
        // The three fields must fill the body exactly. This both picks the right offset and keeps
        // the reads of the code and the board inside the body.
        if (at + 2 + length + 4 == body.size())
            return QuoteRequest{QString::fromLatin1(body.mid(at + 2, length)).trimmed(),
                                int(qFromBigEndian<qint32>(body.constData() + at + 2 + length))};
    }
    return std::nullopt;
}

} // namespace

// Builds one book per market of the fixtures. Each book gets the same seed, so the same fixtures
// and seed set the books up the same way on each run.
TradingDesk::TradingDesk(const Fixtures& fixtures, quint32 seed, Outbox outbox)
    : m_out(std::move(outbox))
    , m_accounts(fixtures.accounts)
{
    for (const auto& [code, market] : fixtures.markets) {
        MarketSetup setup{code, market.derivative, market.marketType, market.price, market.name, std::nullopt, market.last};
        // Any other session text leaves the session unset rather than failing.
        if (market.session == QLatin1String("stock"))
            setup.session = SessionKind::Stock;
        else if (market.session == QLatin1String("futures"))
            setup.session = SessionKind::Futures;
        else if (market.session == QLatin1String("overseas"))
            setup.session = SessionKind::Overseas;
        m_books[code] = std::make_unique<MarketBook>(setup, seed);
        // A code without a positive interval still has a book and can be traded; it is just not
        // listed by MovingCodes.
        if (market.moveMs > 0)
            m_moveMs[code] = market.moveMs;
    }
}

TradingDesk::~TradingDesk() = default;

std::map<QString, int> TradingDesk::MovingCodes() const
{
    return m_moveMs;
}

QStringList TradingDesk::TradedCodes() const
{
    QStringList codes;
    for (const auto& entry : m_books)
        codes.append(entry.first);
    return codes;
}

// Sends the queued records in the order they were queued. Callers that owe the client a reply
// should send it first, since the notices refer to an order number that the reply tells.
void TradingDesk::Flush()
{
    // The queue is emptied before anything runs, so an action that queues more appends to a fresh
    // list and not to the one being looped over. Such additions wait for the next Flush.
    const QList<std::function<void()>> pending = std::exchange(m_pending, {});
    for (const auto& action : pending)
        action();
}

// Sums the double's own open limit orders by price, for the records to show along with the book's
// quantities. Two buys at 100 with 3 and 2 left give buys[100] = 5. Market orders and waiting stop
// orders are left out because they do not rest at a price.
BookRecords::OwnOrders TradingDesk::OwnOf(const QString& code) const
{
    BookRecords::OwnOrders own;
    for (const auto& [number, order] : m_orders) {
        if (order.code == code && order.priceType == 1 && order.Remaining() > 0
            && !order.WaitingStop())
            (order.side == 1 ? own.buys : own.sells)[order.price] += order.Remaining();
    }
    return own;
}

// Returns the stored entry, not the argument, because later fills must change the copy in
// m_orders. Amend still uses its reference to the old order after this insertion, so the container
// must keep references valid when it grows.
OrderEntry& TradingDesk::Keep(const OrderEntry& order)
{
    return m_orders[order.number] = order;
}

// The pointer leads into m_orders, so changes through it are changes to the kept order; null when
// the number is unknown.
OrderEntry* TradingDesk::Find(int number)
{
    const auto found = m_orders.find(number);
    return found == m_orders.end() ? nullptr : &found->second;
}

// The record is built now and only its sending is deferred. An order that takes three levels
// therefore queues three trades, each showing the book and the own orders as they were after that
// fill.
void TradingDesk::PushTrade(const MarketBook& book)
{
    // The time is taken once and reused for the tick record below, so that both carry the same
    // one. The lookup creates a clock for a code that has none yet.
    const QString time = m_clocks[book.Code()].TakeTradeTime(MarketTime());
    const QByteArray record = BookRecords::Trade(book, OwnOf(book.Code()), time);
    const int type = BookRecords::TradeType(book);
    const QString code = book.Code();
    m_pending.append([this, type, code, record] { m_out.market(type, code, record); });
    // A stock's trade goes out as a tick record too, with the same time.
    if (!book.Derivative()) {
        const QByteArray tick = BookRecords::Tick(book, time);
        m_pending.append([this, code, tick] { m_out.market(BookRecords::kTickType, code, tick); });
    }
}

// Captures the quote as it stands now, so call it after the book or the orders have changed, not
// before.
void TradingDesk::PushQuote(const MarketBook& book)
{
    const QString code = book.Code();
    const QByteArray record = BookRecords::Quote(book, OwnOf(code), m_clocks[code].QuoteTime(MarketTime()));
    const int type = BookRecords::QuoteType(book);
    m_pending.append([this, type, code, record] { m_out.market(type, code, record); });
}

QByteArray TradingDesk::Snapshot(MarketBook& book, int board)
{
    const QString code = book.Code();
    return BookRecords::Snapshot(book, OwnOf(code), m_clocks[code].QuoteTime(MarketTime()), board);
}

// Returns the body of the reply, or nothing when the request is malformed, names an unknown market
// or is of a kind the desk does not handle. A refused order does get a reply, with the reason as
// its text.
std::optional<QByteArray> TradingDesk::Answer(const QString& socket, const QString& wireTr, const QByteArray& body)
{
    if (wireTr == QLatin1String("301010") || wireTr == QLatin1String("360010")) {
        const std::optional<QuoteRequest> quote = QuoteOf(body);
        // An unreadable request and an unknown code both end up as the end iterator, so one branch
        // handles both; the log shows "?" when no code could be read.
        const auto found = quote ? m_books.find(quote->code) : m_books.end();
        if (found == m_books.end()) {
            m_out.log(QStringLiteral("ERROR %1 tr=%2 no market for %3")
                          .arg(socket, wireTr, quote ? quote->code : QStringLiteral("?")));
            return std::nullopt;
        }
        m_out.log(QStringLiteral("QUOTE %1 tr=%2 code=%3 board=%4").arg(socket, wireTr, quote->code).arg(quote->board));
        return Snapshot(*found->second, quote->board);
    }
    const bool stockList = wireTr == QLatin1String("602041");
    if (stockList || wireTr == QLatin1String("660020")) {
        const auto request = stockList ? OrderLists::ParseStock(body) : OrderLists::ParseDerivative(body);
        if (!request) {
            m_out.log(QStringLiteral("ERROR %1 tr=%2 not an open-order request").arg(socket, wireTr));
            return std::nullopt;
        }
        QList<OrderEntry> orders;
        const auto account = m_accounts.find(request->account);
        // A wrong password or an unknown account gets an empty list.
        if (account != m_accounts.end() && account->second.password == request->password) {
            for (const auto& [number, order] : m_orders)
                orders.append(order);
        }
        const QByteArray page = stockList ? OrderLists::StockPage(*request, orders) : OrderLists::DerivativePage(*request, orders);
        m_out.log(QStringLiteral("ORDERS %1 tr=%2 account=%3 from=%4").arg(socket, wireTr, request->account).arg(request->start));
        return page;
    }
    if (!OrderRequests::RoutingOf(wireTr).isEmpty())
        return Order(socket, wireTr, body);
    return std::nullopt;
}

// Turns a request into an entry but does not store it; that is Keep's task. It is also used for
// refused orders, so it must cope with a null book and with prices that do not parse.
OrderEntry TradingDesk::NewEntry(const OrderRequest& request, const MarketBook* book)
{
    OrderEntry order;
    // Orders, refused new orders and cancellations draw from the same counter, so no two of them
    // share a number.
    order.number = m_nextNumber++;
    order.tr = request.tr;
    order.derivative = request.derivative;
    order.account = request.account;
    order.code = request.code;
    // Anything but 2 becomes a buy, including side 0, which can get here only by way of a refused
    // order.
    order.side = request.side == 2 ? 2 : 1;
    order.priceType = request.priceType;
    order.qty = request.qty;
    order.time = Now();
    const std::optional<qint64> price = book ? book->ParsePrice(request.price) : std::nullopt;
    // A price that cannot be read is kept as 0 while priceText keeps what the client sent, so a
    // rejection notice can still show it.
    order.price = price.value_or(0);
    order.priceText = book && price ? book->PriceText(*price) : request.price;
    if (order.priceType == 2 && book) {
        order.price = 0;
        order.priceText = book->PriceText(0);
    }
    if (book)
        order.stop = StopOf(request, *book).value_or(0);
    return order;
}

// Returns the first reason to refuse, or nothing when the order may go ahead. Nothing returned
// also promises the caller that book is not null and, for an amendment or cancellation, that ref
// points to an open order; Order dereferences both on the strength of this.
std::optional<TradingDesk::Refusal> TradingDesk::Check(const OrderRequest& request, MarketBook* book, OrderEntry** ref)
{
    const auto account = m_accounts.find(request.account);
    if (account == m_accounts.end())
        return Refusal{QStringLiteral("unknown-account"), QStringLiteral("Unknown account")};
    if (account->second.password != request.password)
        return Refusal{QStringLiteral("wrong-password"), QStringLiteral("Wrong password")};
    if (!book)
        return Refusal{QStringLiteral("unknown-code"), QStringLiteral("Unknown code")};
    if (request.kind != OrderRequest::New) {
        *ref = Find(request.refNumber);
        // The account and the code must match as well as the number, so one account cannot touch
        // another's order.
        if (!*ref || (*ref)->Remaining() <= 0 || (*ref)->account != request.account || (*ref)->code != request.code)
            return Refusal{QStringLiteral("no-open-order"), QStringLiteral("No open order %1").arg(request.refNumber)};
        // A cancellation takes the whole open quantity, so its quantity, stop and price fields are
        // not looked at.
        if (request.kind == OrderRequest::Cancel)
            return std::nullopt;
        // With 3 left unfilled, an amendment to 5 is refused and one to 3 goes through.
        if (request.qty > (*ref)->Remaining())
            return Refusal{QStringLiteral("above-unmatched"), QStringLiteral("Quantity above the unmatched quantity")};
    } else if (request.side == 0) {
        return Refusal{QStringLiteral("no-side"), QStringLiteral("No side")};
    }
    if (request.qty <= 0)
        return Refusal{QStringLiteral("zero-quantity"), QStringLiteral("Order quantity is 0")};
    // The stop is checked before market orders leave below, since they can carry one too. Zero
    // means no stop and passes; text that is no price falls to the last branch.
    if (const std::optional<qint64> stop = StopOf(request, *book); stop && *stop != 0) {
        if (*stop < 0 || !book->OnGrid(*stop))
            return Refusal{QStringLiteral("off-grid"), QStringLiteral("Stop price %1 is not on the tick grid").arg(request.stopPrice)};
        if (!book->InLimits(*stop))
            return Refusal{QStringLiteral("out-of-limit"), QStringLiteral("Stop price %1 is outside the day's limits").arg(request.stopPrice)};
    } else if (!stop) {
        return Refusal{QStringLiteral("off-grid"), QStringLiteral("Stop price %1 is no price").arg(request.stopPrice)};
    }
    if (request.priceType == 2)
        return std::nullopt;
    const std::optional<qint64> price = book->ParsePrice(request.price);
    if (!price || !book->OnGrid(*price))
        return Refusal{QStringLiteral("off-grid"), QStringLiteral("Price %1 is not on the tick grid").arg(request.price)};
    if (!book->InLimits(*price))
        return Refusal{QStringLiteral("out-of-limit"), QStringLiteral("Price %1 is outside the day's limits").arg(request.price)};
    return std::nullopt;
}

// Parses, checks and carries out an order, then logs one line and returns the relay text: the new
// number on success, the reason on refusal. The notices and records it causes stay queued.
QByteArray TradingDesk::Order(const QString& socket, const QString& wireTr, const QByteArray& body)
{
    QString error;
    const std::optional<OrderRequest> request = OrderRequests::Parse(wireTr, body, &error);
    if (!request) {
        m_out.log(QStringLiteral("ORDER %1 tr=%2 -> REJECT %3").arg(socket, OrderRequests::RoutingOf(wireTr), error));
        // Without a parsed request there is no account or order to build a notice from, so the
        // relay text is the sole answer.
        return Relay(error);
    }
    const auto found = m_books.find(request->code);
    MarketBook* book = found == m_books.end() ? nullptr : found->second.get();
    OrderEntry* ref = nullptr;
    const std::optional<Refusal> refusal = Check(*request, book, &ref);
    QString outcome;
    QString answer;
    if (refusal) {
        outcome = QStringLiteral("REJECT ") + refusal->token;
        answer = refusal->text;
        // Only a refused new order has a notice; a refused amendment or cancellation leaves
        // the working order as it is.
        if (request->kind == OrderRequest::New)
            Reject(*request, book);
    } else if (request->kind == OrderRequest::New) {
        answer = outcome = Accept(*request, *book);
    } else if (request->kind == OrderRequest::Amend) {
        answer = outcome = Amend(*request, *book, *ref);
    } else {
        answer = outcome = Cancel(*ref);
        // Cancel itself queues no quote, because TakeFromBook uses it too; here the cancelled
        // quantity has to vanish from the quote.
        PushQuote(*book);
    }
    // A trade the order made may reach waiting stop orders.
    if (!refusal)
        TriggerStops(*book);
    // Never the password.
    const std::optional<qint64> stop = book ? StopOf(*request, *book) : std::nullopt;
    const QString price = (request->priceType == 2 ? QStringLiteral("market") : request->price)
        + (stop && *stop > 0 ? QStringLiteral(" stop=") + request->stopPrice : QString())
        + (request->bankCode.isEmpty() ? QString()
                                       : QStringLiteral(" bank=%1/%2").arg(request->bankCode, request->bankAccount));
    m_out.log(QStringLiteral("ORDER %1 tr=%2 account=%3 code=%4 side=%5 qty=%6 price=%7 kind=%8 -> %9")
                  .arg(socket, request->tr, request->account, request->code,
                       request->side == 1   ? QStringLiteral("buy")
                           : request->side == 2 ? QStringLiteral("sell")
                                                : QStringLiteral("-"))
                  .arg(request->qty)
                  .arg(price, OrderRequests::KindName(request->kind), outcome));
    return Relay(answer);
}

// The notice carries a number of its own, but the entry is not kept, so the refused order cannot
// be amended, filled or listed later.
void TradingDesk::Reject(const OrderRequest& request, MarketBook* book)
{
    const OrderEntry order = NewEntry(request, book);
    const QByteArray record = OrderNotices::Acceptance(order, order.number, order.number, order.qty, '0', 'X');
    const QByteArray body = OrderNotices::Body('A', order.account, record);
    m_pending.append([this, body] { m_out.notice(body); });
}

QString TradingDesk::Accept(const OrderRequest& request, MarketBook& book)
{
    // Stored before it is entered, so that the fills made in Enter are counted on the kept order.
    return Enter(Keep(NewEntry(request, &book)), '0', book);
}

// An amendment closes the original and enters a new order with its own number, which points back
// through refNumber. The new order can therefore trade at once if its new price reaches the other
// side.
QString TradingDesk::Amend(const OrderRequest& request, MarketBook& book, OrderEntry& ref)
{
    OrderRequest amended = request;
    // Check asks for a side only on new orders, so the side is taken from the original.
    amended.side = ref.side;
    if (amended.price.isEmpty())
        amended.price = ref.priceText;
    ref.open = false;
    OrderEntry& order = Keep(NewEntry(amended, &book));
    order.refNumber = ref.number;
    return Enter(order, '1', book);
}

// Shared by new and amended orders. The acceptance is queued before the book is touched, so the
// client hears of the order before its first fill. A stop already reached at entry goes straight
// to the book.
QString TradingDesk::Enter(OrderEntry& order, char processing, MarketBook& book)
{
    const QByteArray record = OrderNotices::Acceptance(order, order.number, order.refNumber, order.qty, processing, kAccepted);
    const QByteArray body = OrderNotices::Body('A', order.account, record);
    m_pending.append([this, body] { m_out.notice(body); });
    // A stop order waits out of the book until the market trades at its trigger.
    if (order.stop > 0 && !StopReached(order, book))
        PushQuote(book);
    else
        TakeFromBook(order, book);
    return QString::number(order.number);
}

// Also called when a waiting stop triggers. For example, a buy of 10 limited to 102 against 4 at
// 101 and 3 at 102 fills 4 at 101, then 3 at 102, and the last 3 rest at 102.
void TradingDesk::TakeFromBook(OrderEntry& order, MarketBook& book)
{
    // The trigger is spent from here on; any remainder rests as an ordinary limit order.
    order.stop = 0;
    // The order takes the other side's levels from the best, each level a fill at its own
    // price, as far as its limit reaches (a market order: the day's limit); a limit order's
    // rest stays open at its price, what a market order could not fill is cancelled.
    const std::optional<qint64> limit = order.priceType == 2 ? std::nullopt : std::optional<qint64>(order.price);
    bool filled = false;
    while (order.Remaining() > 0) {
        const std::optional<MarketBook::Fill> fill = book.TakeBest(order.side, limit, order.Remaining());
        if (!fill)
            break;
        Filled(order, book, fill->price, fill->qty);
        filled = true;
    }
    if (order.priceType == 2 && order.Remaining() > 0)
        Cancel(order);
    // Filled has already queued a quote after each fill, so one is needed here only when nothing
    // traded.
    if (!filled)
        PushQuote(book);
}

// Three outcomes to tell apart: 0 for no stop, a price, or nothing when the text is not a price.
// Check refuses the last one, so an accepted order has a readable stop.
std::optional<qint64> TradingDesk::StopOf(const OrderRequest& request, const MarketBook& book)
{
    const QString text = request.stopPrice.trimmed();
    if (text.isEmpty())
        return 0;
    return book.ParsePrice(text);
}

// A buy stop triggers at or above its price, a sell stop at or below. With a buy stop at 105, a
// last price of 104 waits and 105 triggers.
bool TradingDesk::StopReached(const OrderEntry& order, const MarketBook& book)
{
    return order.side == 1 ? book.Last() >= order.stop : book.Last() <= order.stop;
}

// Looping over m_orders while orders trade works because TakeFromBook changes entries but adds or
// removes none. Keep it so: inserting or erasing there would disturb this loop.
void TradingDesk::TriggerStops(MarketBook& book)
{
    for (auto& [number, order] : m_orders) {
        if (order.code != book.Code() || !order.WaitingStop() || !StopReached(order, book))
            continue;
        // Logged first, because TakeFromBook resets the stop price that this line prints.
        m_out.log(QStringLiteral("TRIGGER %1 stop=%2 last=%3").arg(number).arg(book.PriceText(order.stop), book.PriceText(book.Last())));
        TakeFromBook(order, book);
    }
}

// Closes the order and queues a notice under a number of its own, which is also the returned text.
// The caller sends the quote if one is needed.
QString TradingDesk::Cancel(OrderEntry& ref)
{
    const int number = m_nextNumber++;
    // Read before the order is closed, so that the notice reports the quantity that was still
    // open.
    const int cancelled = ref.Remaining();
    ref.open = false;
    // A copy carries the cancellation's time, leaving the time of the original order as it was.
    OrderEntry notice = ref;
    notice.time = Now();
    const QByteArray record = OrderNotices::Acceptance(notice, number, ref.number, cancelled, '3', kAccepted);
    const QByteArray body = OrderNotices::Body('A', ref.account, record);
    m_pending.append([this, body] { m_out.notice(body); });
    return QString::number(number);
}

// Books a fill on the order and queues the execution notice, the trade and the quote, in that
// order. It does not trade on the book, so the caller must have done that first, or the trade
// record shows the previous trade.
void TradingDesk::Filled(OrderEntry& order, MarketBook& book, qint64 price, int qty)
{
    // Added first, since the execution notice and the own quantities in the records are worked out
    // from the order.
    order.filled += qty;
    const QByteArray record = OrderNotices::Execution(order, book.PriceText(price), qty, Now());
    const QByteArray body = OrderNotices::Body('M', order.account, record);
    m_pending.append([this, body] { m_out.notice(body); });
    m_out.log(QStringLiteral("FILL %1 qty=%2 price=%3 filled=%4").arg(order.number).arg(qty).arg(book.PriceText(price)).arg(order.filled));
    PushTrade(book);
    PushQuote(book);
}

// Fills an order by command, whatever the market's price. The quantity is capped: asking for 10
// with 4 left fills 4, and the reply reports 4.
QString TradingDesk::Fill(int number, int qty)
{
    OrderEntry* order = Find(number);
    if (!order || order->Remaining() <= 0 || qty <= 0)
        return QStringLiteral("ERROR fill: no open order %1 or no quantity").arg(number);
    // The lookup cannot miss, because Check refuses unknown codes before an order is kept and no
    // book is removed afterwards.
    MarketBook& book = *m_books.at(order->code);
    const int part = std::min(qty, order->Remaining());
    // A market order stays open only while its stop waits; filled by hand it takes the last price.
    const qint64 price = order->priceType == 2 ? book.Last() : order->price;
    order->stop = 0;
    book.Trade(price, part);
    Filled(*order, book, price, part);
    TriggerStops(book);
    Flush();
    return QStringLiteral("OK fill %1 %2").arg(number).arg(part);
}

// Sets or ends an auction phase with its projected price. False, with nothing changed, for an
// unknown session or code or a price that is unreadable, negative, off the grid or outside the
// limits.
bool TradingDesk::Auction(const QString& code, const QString& price, const QString& session)
{
    if (session != QLatin1String("open") && session != QLatin1String("close"))
        return false;
    const auto found = m_books.find(code);
    if (found == m_books.end())
        return false;
    MarketBook& book = *found->second;
    const std::optional<qint64> projected = book.ParsePrice(price);
    if (!projected || *projected < 0 || (*projected > 0 && (!book.OnGrid(*projected) || !book.InLimits(*projected))))
        return false;
    book.SetProjected(*projected);
    // A projected price of 0 ends the auction whichever session is named; otherwise "open" sets
    // 'P' and "close" sets 'A'.
    book.SetPhase(*projected == 0 ? 0 : session == QLatin1String("open") ? 'P' : 'A');
    PushQuote(book);
    Flush();
    return true;
}

QString TradingDesk::MarketTime() const
{
    return m_session ? m_session->TimeOfDay() : QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

bool TradingDesk::SetClock(const QString& code, const QString& hhmmss, const QString& step)
{
    // Checked first because the lookups below would otherwise create a clock for a code that is
    // not traded.
    if (!Trades(code))
        return false;
    // "off" counts only when no step was given at all; with one, the text goes to Set like any
    // other time.
    if (hhmmss == QLatin1String("off") && step.isNull()) {
        m_clocks[code].Clear();
        return true;
    }
    return m_clocks[code].Set(hhmmss, step);
}

void TradingDesk::Move(const QString& code)
{
    const auto found = m_books.find(code);
    if (found == m_books.end())
        return;
    MarketBook& book = *found->second;
    book.Move();
    MarketTraded(book);
}

// Call this once the book has traded. Resting orders are looked at before stops, so a stop
// triggered by this move is not filled again in the same pass.
void TradingDesk::MarketTraded(MarketBook& book)
{
    // A fill sends the market's records itself.
    if (!m_crossFills || !FillCrossed(book)) {
        PushTrade(book);
        PushQuote(book);
    }
    // The market's trades reach waiting stop orders as they reach resting limit orders:
    // with cross fills only, so that a test's stop order stays.
    if (m_crossFills)
        TriggerStops(book);
    Flush();
}

bool TradingDesk::TradeAt(const QString& code, const QString& price)
{
    const auto found = m_books.find(code);
    if (found == m_books.end())
        return false;
    MarketBook& book = *found->second;
    const std::optional<qint64> at = book.ParsePrice(price);
    if (!at || !book.OnGrid(*at) || !book.InLimits(*at))
        return false;
    book.Trade(*at, 10);
    MarketTraded(book);
    return true;
}

// Fills each resting limit order that the last price has reached, in full and at its own limit: a
// buy at 100 fills at 100 even when the market is at 99. Filled leaves the book's last price
// alone, so all orders are judged against the same price. The result tells MarketTraded whether
// records were already sent.
bool TradingDesk::FillCrossed(MarketBook& book)
{
    bool filled = false;
    for (auto& [number, order] : m_orders) {
        if (order.code != book.Code() || order.priceType != 1 || order.Remaining() <= 0 || order.WaitingStop())
            continue;
        if (order.side == 1 ? book.Last() <= order.price : book.Last() >= order.price) {
            Filled(order, book, order.price, order.Remaining());
            filled = true;
        }
    }
    return filled;
}
