// A replaced global operator new and delete that count what the calculator asks of the heap.
#include "HeapCounters.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Each thread counts in its own slot, so that worker threads do not contend for one cache
// line on every allocation; the totals are the sums over the slots. A block freed by another
// thread than the one that made it moves live bytes between their slots, which the sum
// absorbs. A slot outlives its thread: its counts stay in the sums.
struct alignas(64) ThreadCounts {
    std::atomic<std::uint64_t> allocations{0};
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<std::int64_t> live{0};
    std::atomic<std::int64_t> peak{0};
};

constexpr int kSlots = 64;
constexpr int kShared = kSlots - 1; // for threads beyond the others, and during thread exit
ThreadCounts g_slots[kSlots];
std::atomic<bool> g_leased[kShared];

thread_local int t_slot = -1;

// Hands the thread's slot back when the thread ends, for the next thread to count in.
struct SlotLease {
    ~SlotLease()
    {
        if (t_slot >= 0 && t_slot < kShared)
            g_leased[t_slot].store(false);
        t_slot = kShared;
    }
};

ThreadCounts& Slot()
{
    if (t_slot < 0) {
        t_slot = kShared;
        for (int i = 0; i < kShared; ++i) {
            bool taken = false;
            if (g_leased[i].compare_exchange_strong(taken, true)) {
                t_slot = i;
                break;
            }
        }
        thread_local SlotLease lease;
    }
    return g_slots[t_slot];
}

void* Allocate(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    ThreadCounts& counts = Slot();
    counts.allocations.fetch_add(1, std::memory_order_relaxed);
    counts.bytes.fetch_add(size, std::memory_order_relaxed);
    const auto usable = static_cast<std::int64_t>(malloc_usable_size(block));
    const std::int64_t live = counts.live.fetch_add(usable, std::memory_order_relaxed) + usable;
    if (live > counts.peak.load(std::memory_order_relaxed))
        counts.peak.store(live, std::memory_order_relaxed);
    return block;
}

void Release(void* block) noexcept
{
    if (!block)
        return;
    Slot().live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

HeapCounts CurrentHeapCounts()
{
    HeapCounts total;
    for (const ThreadCounts& slot : g_slots) {
        total.allocations += slot.allocations.load();
        total.bytes += slot.bytes.load();
        total.live += slot.live.load();
    }
    return total;
}

void ResetHeapPeak()
{
    for (ThreadCounts& slot : g_slots)
        slot.peak.store(slot.live.load());
}

std::int64_t PeakLiveBytes()
{
    std::int64_t peak = 0;
    for (const ThreadCounts& slot : g_slots)
        peak += slot.peak.load();
    return peak;
}

std::int64_t PeakResidentBytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long long kib = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::atoll(line + 6);
            break;
        }
    }
    std::fclose(status);
    return kib * 1024;
}
