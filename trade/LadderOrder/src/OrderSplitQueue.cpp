// Split orders go out part by part from a single-shot timer.
#include "LadderOrder/OrderSplitQueue.h"

#include <QPointer>

COrderSplitQueue::COrderSplitQueue(int intervalMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { SendNextPart(); });
}

COrderSplitQueue::~COrderSplitQueue() = default;

void COrderSplitQueue::Enqueue(const QList<int>& quantities, SendPart send, Alive alive, Dropped dropped)
{
    if (quantities.isEmpty() || !send)
        return;
    m_orders.push_back({quantities, std::move(send), std::move(alive), std::move(dropped)});
    if (!m_timer.isActive())
        m_timer.start();
}

int COrderSplitQueue::PendingParts() const
{
    int parts = 0;
    for (const Order& order : m_orders)
        parts += int(order.quantities.size());
    return parts;
}

void COrderSplitQueue::SendNextPart()
{
    if (m_orders.empty())
        return;
    // The order is taken out while its part is sent: a message box shown by the sender
    // runs events, and a part must not be sent twice from a timer firing meanwhile.
    Order order = std::move(m_orders.front());
    m_orders.pop_front();
    QPointer<COrderSplitQueue> self(this);
    bool keep = !order.alive || order.alive();
    if (keep) {
        const int quantity = order.quantities.takeFirst();
        keep = order.send(quantity);
        if (!self)
            return; // the ladder went while the part was sent: nothing more goes out
    }
    if (!keep && order.dropped && !order.quantities.isEmpty())
        order.dropped(order.quantities);
    if (keep && !order.quantities.isEmpty())
        m_orders.push_front(std::move(order));
    if (!m_orders.empty() && !m_timer.isActive())
        m_timer.start();
}
