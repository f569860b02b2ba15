#include "RealPacketQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kBlock = int(CRealPacketQueue::kBlockBytes);

// A push's bytes, told apart by its number and its size.
QByteArray PushBytes(int number, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = quint32(number) * 2654435761u + quint32(size);
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    return bytes;
}

// The sizes of a run: mostly a record's, with the edges of a block among them (a push that
// fills a block to the byte, one a byte over, one larger than a block) and empty pushes.
std::vector<int> PushSizes(int count, unsigned seed)
{
    const int edges[] = {0, 1, 3, kBlock - 5, kBlock - 4, kBlock - 3, kBlock, 3 * kBlock + 7};
    std::mt19937 random(seed);
    std::vector<int> sizes;
    for (int i = 0; i < count; ++i)
        sizes.push_back(i % 97 == 13 ? edges[(i / 97) % std::size(edges)] : int(random() % 1400));
    return sizes;
}

// The notices a push asks for, as the manager's window gets them (in order, one for each
// Push that returns true), and the end of the run after the last of them.
class Notices {
public:
    void Post(bool end = false)
    {
        std::lock_guard lock(m_mutex);
        m_notices.push_back(end);
        m_ready.notify_one();
    }
    // Waits for the next notice; false for the end.
    bool Wait()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_notices.empty(); });
        const bool end = m_notices.front();
        m_notices.pop_front();
        return !end;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<bool> m_notices;
};

// A hand-over between the two threads: the producer waits until the taker drained.
class Gate {
public:
    void Open()
    {
        std::lock_guard lock(m_mutex);
        ++m_opened;
        m_changed.notify_all();
    }
    void WaitFor(int opened)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_opened >= opened; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_opened = 0;
};

// A case's name in the test's name: its words joined by underscores.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += *c == ' ' ? '_' : *c;
    return name;
}

struct Interleaving {
    const char* name;
    int pushes;
    // The producer waits for the taker to drain after every `burst` pushes (0: never).
    int burst;
    // The taker starts only after the producer has pushed everything (a backlog).
    bool takeAfterAll;
    // Every `nestEvery`-th push taken takes up to `nested` more while it is handled, as a
    // screen's handling of a record may turn the event loop (0: never).
    int nestEvery;
    int nested;
    // The taker stops after this many pushes and goes on at the next turn, without a new
    // notice, as the window's thread does after a slice (0: takes until none waits).
    int slice;
};

class PacketQueueInterleavings : public ::testing::TestWithParam<Interleaving> {};

TEST_P(PacketQueueInterleavings, PushesComeOutWithTheirBytesInTheirOrder)
{
    const Interleaving& run = GetParam();
    const std::vector<int> sizes = PushSizes(run.pushes, unsigned(run.pushes + run.burst * 7 + run.nestEvery));
    CRealPacketQueue queue;
    Notices notices;
    Gate drained;
    Gate pushedAll;
    std::vector<QByteArray> taken;
    taken.reserve(sizes.size());
    int outerChanged = 0;

    std::thread taker([&] {
        if (run.takeAfterAll)
            pushedAll.WaitFor(1);
        int handled = 0;
        QByteArray packet;
        while (notices.Wait()) {
            bool more = true;
            while (more) {
                int inSlice = 0;
                while ((more = queue.Take(&packet))) {
                    taken.push_back(packet);
                    ++handled;
                    if (run.nestEvery && handled % run.nestEvery == 0) {
                        const QByteArray outer = packet;
                        QByteArray inner;
                        for (int i = 0; i < run.nested && queue.Take(&inner); ++i)
                            taken.push_back(inner);
                        // The push being handled keeps its bytes through the takes within it.
                        outerChanged += packet != outer;
                    }
                    if (run.slice && ++inSlice == run.slice)
                        break;
                }
            }
            if (run.burst)
                drained.Open();
        }
    });

    int bursts = 0;
    for (int i = 0; i < run.pushes; ++i) {
        const QByteArray bytes = PushBytes(i, sizes[size_t(i)]);
        if (queue.Push(bytes.constData(), int(bytes.size())))
            notices.Post();
        if (run.burst && (i + 1) % run.burst == 0 && !run.takeAfterAll) {
            // A notice for the burst was posted; the taker drains it before the next one.
            drained.WaitFor(++bursts);
        }
    }
    pushedAll.Open();
    notices.Post(true);
    taker.join();

    EXPECT_EQ(outerChanged, 0) << run.name;
    ASSERT_EQ(taken.size(), sizes.size()) << run.name << ": pushes lost or taken twice";
    int wrong = 0;
    for (int i = 0; i < run.pushes; ++i)
        wrong += taken[size_t(i)] != PushBytes(i, sizes[size_t(i)]);
    EXPECT_EQ(wrong, 0) << run.name << ": pushes out of order or with other bytes";
    // Nothing waits: the next push asks for a notice again.
    QByteArray none;
    EXPECT_FALSE(queue.Take(&none));
    EXPECT_TRUE(queue.Push("x", 1));
    ASSERT_TRUE(queue.Take(&none));
    EXPECT_EQ(none, QByteArray("x"));
}

INSTANTIATE_TEST_SUITE_P(
    RealThreads, PacketQueueInterleavings,
    ::testing::Values(Interleaving{"taken as they come", 20000, 0, false, 0, 0, 0},
                      Interleaving{"one push at a time", 3000, 1, false, 0, 0, 0},
                      Interleaving{"bursts of a block and more", 20000, 150, false, 0, 0, 0},
                      Interleaving{"a backlog taken after the last push", 30000, 0, true, 0, 0, 0},
                      Interleaving{"taken in slices", 20000, 0, false, 0, 0, 7},
                      Interleaving{"a backlog taken in slices", 20000, 0, true, 0, 0, 64},
                      Interleaving{"takes within the handling of a push", 20000, 0, false, 5, 3, 0},
                      Interleaving{"a backlog with takes within handling", 20000, 0, true, 11, 200, 0}),
    CaseName<Interleaving>);

struct Backlog {
    const char* name;
    int pushes;
    int size;
};

class PacketQueueBacklogs : public ::testing::TestWithParam<Backlog> {};

// A backlog's blocks are unmapped as it drains, but a few kept for the next pushes; a second
// backlog reuses them.
TEST_P(PacketQueueBacklogs, ADrainedBacklogKeepsFewBlocks)
{
    const Backlog& backlog = GetParam();
    CRealPacketQueue queue;
    const QByteArray bytes = PushBytes(1, backlog.size);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < backlog.pushes; ++i)
            queue.Push(bytes.constData(), int(bytes.size()));
        EXPECT_GT(queue.HeldBlocks(), CRealPacketQueue::kKeptBlocks) << backlog.name;
        QByteArray packet;
        int taken = 0;
        while (queue.Take(&packet))
            taken += packet == bytes;
        EXPECT_EQ(taken, backlog.pushes) << backlog.name;
        EXPECT_LE(queue.HeldBlocks(), CRealPacketQueue::kKeptBlocks) << backlog.name << ", round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PacketQueueBacklogs,
                         ::testing::Values(Backlog{"records", 40000, 700}, Backlog{"large pushes", 100, 3 * kBlock},
                                           Backlog{"a few blocks", 2000, 700}, Backlog{"empty pushes", 400000, 0}),
                         CaseName<Backlog>);

TEST(PacketQueue, ASteadyFlowHoldsABlockOrTwo)
{
    CRealPacketQueue queue;
    QByteArray packet;
    int most = 0;
    for (int i = 0; i < 50000; ++i) {
        const QByteArray bytes = PushBytes(i, 300 + i % 900);
        ASSERT_TRUE(queue.Push(bytes.constData(), int(bytes.size())));
        most = std::max(most, queue.HeldBlocks());
        ASSERT_TRUE(queue.Take(&packet));
        ASSERT_EQ(packet, bytes);
        ASSERT_FALSE(queue.Take(&packet));
    }
    EXPECT_LE(most, 2);
}

} // namespace
