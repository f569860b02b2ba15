#pragma once

#include "platform/Export.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

// The parts of split orders, sent one by one from a timer: each part waits the interval
// and goes out from the event loop, never from a nested one, so the caller returns at once
// and real-time records and notices are handled between the parts. Before each part the
// order's liveness check runs (the ladder and its data source still there); when it fails,
// or a part could not be sent, the rest of that order is dropped, never sent later. The
// queue belongs to the ladder: destroying it stops everything not yet sent.
class KAVRA_EXPORT COrderSplitQueue : public QObject {
public:
    // Writes every field of the part with this quantity and submits it; false when the
    // part did not go out (the sender has told the user).
    using SendPart = std::function<bool(int quantity)>;
    using Alive = std::function<bool()>;
    // Called with the quantities that will not go out when an order is dropped.
    using Dropped = std::function<void(const QList<int>& quantities)>;

    explicit COrderSplitQueue(int intervalMs, QObject* parent = nullptr);
    ~COrderSplitQueue() override;

    void Enqueue(const QList<int>& quantities, SendPart send, Alive alive, Dropped dropped = {});
    // Parts not yet sent, over every queued order.
    int PendingParts() const; // test seam

private:
    struct Order {
        QList<int> quantities;
        SendPart send;
        Alive alive;
        Dropped dropped;
    };
    void SendNextPart();

    std::deque<Order> m_orders;
    QTimer m_timer;
    bool m_sending = false;
};
