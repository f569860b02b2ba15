#pragma once

#include "BookRecords.h"
#include "Fixtures.h"
#include "MarketBook.h"
#include "MarketClock.h"
#include "SessionClock.h"
#include "OrderEntry.h"
#include "OrderRequests.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The double's trading: the markets of the codes it trades, the accounts, and every order
// accepted in this run (kept whatever happens to the connections). It answers the quote
// snapshots (301010, 360010), the open-order lists (602041, 660020) and the order TRs, and
// hands its notices and market records to the server after each answer.
class TradingDesk {
public:
    struct Outbox {
        // An order notice's body, for the request connection.
        std::function<void(const QByteArray& body)> notice;
        // A market record of a real type for a code, for those who registered the code.
        std::function<void(int realType, const QString& code, const QByteArray& record)> market;
        // One line of standard output.
        std::function<void(const QString& line)> log;
    };

    TradingDesk(const Fixtures& fixtures, quint32 seed, Outbox outbox);
    ~TradingDesk();

    bool Trades(const QString& code) const { return m_books.count(code) != 0; }
    // The code's market, or null when the desk does not trade it.
    const MarketBook* Book(const QString& code) const
    {
        const auto found = m_books.find(code);
        return found == m_books.end() ? nullptr : found->second.get();
    }
    QStringList TradedCodes() const;
    // A traded code's levels as its records show them, the own orders with the market's.
    BookRecords::Levels Shown(const QString& code) const { return BookRecords::ShownLevels(*Book(code), OwnOf(code)); }
    // The codes whose markets move by themselves, with their periods.
    std::map<QString, int> MovingCodes() const;

    // The answer to a TR (the reply body), or nothing when it is none of the desk's.
    // Notices and market records it causes wait for Flush, so they follow the answer.
    std::optional<QByteArray> Answer(const QString& socket, const QString& wireTr, const QByteArray& body);
    void Flush();

    // Command "fill ORDERNO QTY": a fill of the open order; the result line.
    QString Fill(int number, int qty);
    // One move of a code's market: a trade and a quote record. With cross fills, the
    // resting orders the move's trade reached fill first.
    void Move(const QString& code);
    // A trade of the market at the price (of 10), as a move makes one: its trade and quote
    // records, the levels a tick above and below it. False for a code not traded or a price
    // off the grid or outside the day's limits.
    bool TradeAt(const QString& code, const QString& price);
    // Resting limit orders fill, and waiting stop orders go into the book, when the market's
    // walk trades at their price or through it.
    void SetCrossFills(bool on) { m_crossFills = on; }
    // The market clock whose time of day the market records carry (the wall clock without).
    void SetSessionClock(const SessionClock* clock) { m_session = clock; }
    // Command "auction CODE PRICE [open|close]": the projected price of the opening (the
    // default) or closing auction and its phase mark 'P' or 'A' (price 0 ends the auction),
    // sent with a quote record. False for a code not traded, a price off the grid or
    // another session word.
    bool Auction(const QString& code, const QString& price, const QString& session);
    // Command "clock CODE HHMMSS STEP": the time the code's next trade record carries and
    // the seconds each later one adds; "clock CODE off" goes back to the wall clock. False
    // for a code not traded or a time or step that is none.
    bool SetClock(const QString& code, const QString& hhmmss, const QString& step);

private:
    struct Refusal {
        QString token; // for the ORDER line
        QString text;  // for the terminal
    };

    QByteArray Snapshot(MarketBook& book, int board);
    QByteArray Order(const QString& socket, const QString& wireTr, const QByteArray& body);
    std::optional<Refusal> Check(const OrderRequest& request, MarketBook* book, OrderEntry** ref);
    QString Accept(const OrderRequest& request, MarketBook& book);
    QString Amend(const OrderRequest& request, MarketBook& book, OrderEntry& ref);
    QString Cancel(OrderEntry& ref);
    // An accepted (processing "0") or amended ("1") order: its notice, then what it takes
    // from the book.
    QString Enter(OrderEntry& order, char processing, MarketBook& book);
    void Reject(const OrderRequest& request, MarketBook* book);
    // What the book gives the order now (a stop order once triggered): fills, or a quote
    // record when it rests.
    void TakeFromBook(OrderEntry& order, MarketBook& book);
    // A stop order's trigger in the book's units (0 none), or nothing when it is no price.
    static std::optional<qint64> StopOf(const OrderRequest& request, const MarketBook& book);
    static bool StopReached(const OrderEntry& order, const MarketBook& book);
    // The waiting stop orders of the book that its last trade reached go into the book.
    void TriggerStops(MarketBook& book);
    // Fills of the order: a notice with its quantity so far, and the market's records.
    void Filled(OrderEntry& order, MarketBook& book, qint64 price, int qty);
    // Fills what remains of every resting limit order of the book that its last trade
    // reached: a buy at or above it, a sell at or below it, each at its own price. False
    // when none was.
    bool FillCrossed(MarketBook& book);
    // After a trade of the market's own (a move, a trade command): its records, or with cross
    // fills the fills it reached, and the stop orders it triggers.
    void MarketTraded(MarketBook& book);
    void PushTrade(const MarketBook& book);
    void PushQuote(const MarketBook& book);
    BookRecords::OwnOrders OwnOf(const QString& code) const;
    OrderEntry* Find(int number);
    OrderEntry& Keep(const OrderEntry& order);
    OrderEntry NewEntry(const OrderRequest& request, const MarketBook* book);

    Outbox m_out;
    std::map<QString, std::unique_ptr<MarketBook>> m_books;
    std::map<QString, FixtureAccount> m_accounts;
    std::map<QString, int> m_moveMs;
    std::map<QString, MarketClock> m_clocks;
    std::map<int, OrderEntry> m_orders; // by number
    int m_nextNumber = 1001;
    bool m_crossFills = false;
    const SessionClock* m_session = nullptr;
    QString MarketTime() const;
    QList<std::function<void()>> m_pending;
};
