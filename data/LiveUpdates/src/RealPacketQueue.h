#pragma once

#include <QByteArray>

#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

// The pushes delivered to a real-time manager, between the thread that brings them and the
// manager's thread, which takes them in their order. One notice (a posted message) stands
// for all the pushes that wait: the first push of a burst asks for it, and the taking side
// asks again only when it stops before the queue is empty. The taking side moves all the
// pushes that wait to its own side in one step under the lock, and hands them out from
// there without it, so that a burst costs the bringing thread one wait for the lock, not
// one a push.
//
// The pushes are copied, one after another, into blocks of pages that the queue maps for
// itself and reuses, not into a heap block each: a busy market brings thousands a second,
// and after a backlog (the taking thread held back for seconds) the allocator would keep
// most of what a drained queue of small heap blocks freed, and the resident size would stay
// up for good. A drained queue keeps a few blocks for the next burst and unmaps the rest, so
// what a backlog took goes back to the system as it drains.
class CRealPacketQueue {
public:
    // The size of a block (its bookkeeping included); a push larger than a block gets a block
    // of its own.
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    // The blocks a drained queue keeps for the next pushes (a frame's pushes at a busy rate).
    static constexpr int kKeptBlocks = 16;

    CRealPacketQueue();
    ~CRealPacketQueue();
    CRealPacketQueue(const CRealPacketQueue&) = delete;
    CRealPacketQueue& operator=(const CRealPacketQueue&) = delete;

    // Appends a copy of the push; true when the manager's thread must be told (no notice is
    // pending).
    bool Push(const char* data, int length);
    // The oldest push, copied into *packet (whose storage is reused); false when none waits
    // (the next push asks for a notice again). Called on the taking thread only (also from
    // within the handling of a push it took).
    bool Take(QByteArray* packet);

    // The blocks the queue holds: waiting pushes, being taken, or kept for reuse.
    int HeldBlocks() const; // test seam

private:
    // A block's bookkeeping, at the start of its pages; the pushes follow it.
    struct Block {
        std::size_t mapped = 0;
        std::size_t capacity = 0;
        std::size_t used = 0;
        char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    };
    Block* NewBlock(std::size_t bytes);
    static void FreeBlock(Block* block);
    void Recycle(Block* block);

    mutable std::mutex m_mutex;
    // The bringing side: blocks of waiting pushes, the last one being written.
    std::deque<Block*> m_filled;
    // Emptied blocks of the standard size, for the next pushes.
    std::vector<Block*> m_spare;
    int m_heldBlocks = 0;
    bool m_noticePending = false;
    // The taking thread's side: blocks moved out of m_filled, older than any still there,
    // and where the next push to take starts in the first of them.
    std::deque<Block*> m_taken;
    std::size_t m_takeAt = 0;
};
