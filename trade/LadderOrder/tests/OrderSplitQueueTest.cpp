// The split queue on its own: parts never overlap, even when a submit runs events while it
// waits for its answer.
#include "LadderOrder/OrderSplitQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void runEventsWhile(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (condition() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

} // namespace

TEST(OrderSplitQueue, PartsNeverOverlapWhenASubmitRunsEventsWhileItWaits)
{
    COrderSplitQueue queue(20);
    QList<int> sent;
    int depth = 0;
    int deepest = 0;
    bool enqueuedSecond = false;
    const auto waitingSend = [&](int quantity) {
        deepest = std::max(deepest, ++depth);
        sent << quantity;
        if (!enqueuedSecond) {
            enqueuedSecond = true;
            queue.Enqueue({9}, [&](int q) {
                deepest = std::max(deepest, ++depth);
                sent << q;
                --depth;
                return true;
            }, {});
        }
        // As a data source waiting for its answer: events run for a while.
        runEventsWhile([] { return true; }, 150);
        --depth;
        return true;
    };
    queue.Enqueue({1, 2}, waitingSend, {});
    runEventsWhile([&] { return queue.PendingParts() > 0 || depth > 0; }, 3000);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(sent, (QList<int>{1, 2, 9}));
}

TEST(OrderSplitQueue, DeadOrderIsDroppedWithItsRemainingParts)
{
    COrderSplitQueue queue(10);
    QList<int> sent;
    QList<int> dropped;
    bool alive = true;
    queue.Enqueue({5, 6, 7}, [&](int q) {
        sent << q;
        alive = false;
        return true;
    }, [&] { return alive; }, [&](const QList<int>& rest) { dropped = rest; });
    runEventsWhile([&] { return queue.PendingParts() > 0; }, 2000);
    EXPECT_EQ(sent, QList<int>{5});
    EXPECT_EQ(dropped, (QList<int>{6, 7}));
}
