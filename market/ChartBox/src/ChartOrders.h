#pragma once

#include "RuntimeInterfaces/IBindable.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>
#include <optional>

class IChartCtrl;
class IDataSource;
class IFormCtrl;
struct tagChartSignalAlert;
struct tagOrderLineStart;
struct tagOrderLinkInfo;

namespace chartbox {

class ChartOpenOrders;

// The orders the chart places through the screen: the account and password the screen's
// script gives the chart's frames, the price an order line starts at (on the item's tick
// grid), the orders of order lines (new, modified, cancelled, a position's payoff) and of
// the drawings' price alerts. Each order is first shown to the screen's script (user event
// 1, one braced record: "_ORDER_KIND_" "new", "modify", "cancel" or "payoff", "_TYPE_" "0"
// buy or "1" sell, "_CODE_", "_ORDER_QTY_", "_ORDER_PRICE_", "_PRICE_TYPE_" "01" limit or
// "02" market, "_STOP_PRICE_" for a stop order, "_ORG_ORDER_NO_" the order a modification
// or cancellation names, "_SOURCE_" "line" or "alert"), which answers "OK" to send it; it
// goes out through the screen's stock order data source "dsOrder", whose relay answer (the
// order number or the refusal) the script gets as user event 300. A line's request that
// is not sent is undone on its line (error 0: a new line goes, 1: a moved line goes back,
// 2: a cancelled line comes back); the relay's answer gives a new or modified line its
// order's key, and a refusal undoes the request as well. The password is kept in memory
// only: never logged, written or shown.
class ChartOrders {
public:
    static constexpr int kConfirmEvent = 1;
    static constexpr int kRelayEvent = 300;

    // The chart, when there is one, hears what came of its lines' requests.
    explicit ChartOrders(IFormCtrl* form, IChartCtrl* chart = nullptr);
    ~ChartOrders();
    ChartOrders(const ChartOrders&) = delete;
    ChartOrders& operator=(const ChartOrders&) = delete;

    void SetAccount(const QString& account) { m_account = account.trimmed(); }
    void SetPassword(const QString& password) { m_password = password; }
    const QString& Account() const { return m_account; }
    bool HasPassword() const { return !m_password.isEmpty(); }
    // The account and password into a frame's pane (every frame with -1).
    void ApplyTo(IChartCtrl& chart, int frameId) const;
    // The account's open orders of the item asked for with the chart's account and password.
    void AskOpenOrders(ChartOpenOrders& list, const QString& code) const;

    // Event 34: the order price of the line starting, the clicked price on the item's grid.
    void AnswerOrderLineStart(IChartCtrl& chart, const tagOrderLineStart& start);
    // Event 27 from a frame: an order line's request; true when it went out. A line the
    // chart marks as a stop order (type 2: a buy above the market, a sell below) goes as a
    // stop order at its price.
    bool OnOrderRequest(int frameId, const tagOrderLinkInfo& request);
    // Event 35 with its record: a drawing's alert asks for an order. The alert fires while
    // the chart paints, so the record is copied and the screen is asked after the event has
    // returned (a queued call), once the drawing has disarmed the alert; the questions go one
    // at a time, and a request equal to the one being asked or one waiting is dropped.
    // False when it was dropped.
    bool OnSignalAlert(const tagChartSignalAlert& alert);

    // What a relay answer tells the script: the order data source hands its answer to the
    // box to read (its update target while the box's order is out).
    void OnRelayAnswer(IDataSource* source);
    // Told of a position line's liquidation order: when it went out (the order's line key
    // empty, sent true), and when the relay answered (the order's line key, empty for a
    // refusal; sent false).
    using PayoffFollow = std::function<void(const QString& positionKey, const QString& orderKey, bool sent)>;
    void SetPayoffFollow(PayoffFollow follow) { m_payoffFollow = std::move(follow); }

private:
    struct Order {
        QString code;
        bool buy = true;
        bool market = false;
        bool stop = false; // a stop order: triggered at its price
        int quantity = 0;
        double price = 0.0;
        QString account;
        QString password;
        const char* source = "line";
        int frameId = -1;           // the frame of the line that asked; -1 for an alert
        int request = 0;            // the line's request kind (ORDER_REQUEST_*)
        QString orderNumber;        // the order a modification or cancellation names
        QString positionKey;        // the position line a liquidation closes
        QString refusal;            // why it cannot go, told when it would be asked
        // The same item, side, kind, quantity and price.
        bool SameRequest(const Order& other) const;
    };
    bool Place(const Order& order);
    // A line's request that did not go out, or was refused: its line is put back.
    void Undo(int frameId, int request);
    // The next waiting alert order, asked in a call queued after the current event.
    void AskAlertLater();
    void AskNextAlert();
    // "Buy VIC 10 @ 41,600", "Modification of order 1001: Buy VIC 5 @ 41,700 (stop)": for
    // messages, never with the password.
    static QString Describe(const Order& order);
    // "new", "modify", "cancel" or "payoff".
    static const char* KindName(int request);
    QString MarketTypeOf(const QString& code) const;
    IDataSource* OrderSource();
    void Refuse(const Order& order, const QString& reason);

    // The order data source's update target: it binds nothing, it only hears the answer.
    class RelayListener : public IBindable {
    public:
        explicit RelayListener(ChartOrders& owner) : m_owner(owner) {}
        void SetDataSource(IDataSource* source) override { m_pSource = source; }
        int GetBindables(CBindInfo&) override { return 1; }
        int SetBind(IDataSource*) override { return 0; }
        int SetBind(const QString&, IField*) override { return 0; }
        IField* GetBind(const QString&) override { return nullptr; }
        int DeleteBind(IDataSource*) override { return 0; }
        int DeleteBind(IField*) override { return 0; }
        int DeleteBind(const QString&) override { return 0; }
        void UpdateBinded() override { m_owner.OnRelayAnswer(m_pSource); }
        void UpdateRealBinded(int, const char*, int) override {}
        void UpdateRealTimer() override {}
        int IsNeedUpdate() override { return 1; }
        void BeforeUpdate() override {}

    private:
        ChartOrders& m_owner;
        IDataSource* m_pSource = nullptr;
    };

    IFormCtrl* m_pForm = nullptr;
    IChartCtrl* m_pChart = nullptr;
    QString m_account;
    // The lines' frames and request kinds of the orders sent, in the order the relay answers.
    struct Awaited {
        int frameId = -1;
        int request = 0;
        QString positionKey;
    };
    QList<Awaited> m_awaiting;
    PayoffFollow m_payoffFollow;
    QString m_password;
    RelayListener m_relay{*this};
    IDataSource* m_pWatched = nullptr;
    qintptr m_id = 0;
    // The alert orders waiting for their question, the one being asked, and whether an order
    // is being asked or sent now (its question and boxes run events).
    QList<Order> m_alerts;
    std::optional<Order> m_askedAlert;
    bool m_placing = false;
};

} // namespace chartbox
