#pragma once

#include <QByteArray>

#include <cstddef>
#include <deque>
#include <memory>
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
// The pushes are copied, one after another, into blocks of a fixed size that the queue
// keeps and reuses, not into a heap block each: a busy market brings thousands a second,
// and after a backlog (the taking thread held back for seconds) the allocator would keep
// most of what a drained queue of small blocks freed. A drained queue keeps a few blocks
// for the next burst and frees the rest; after a backlog larger than kReturnAfterBlocks it
// also asks the allocator to give its free memory back to the system.
class CRealPacketQueue {
public:
    // The size of a block; a push larger than a block gets a block of its own.
    static constexpr std::size_t kBlockBytes = 64 * 1024;
    // The blocks a drained queue keeps for the next pushes (a frame's pushes at a busy rate).
    static constexpr int kKeptBlocks = 16;
    // A backlog of more blocks than this gives the free memory back once it has drained.
    static constexpr int kReturnAfterBlocks = 64;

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
    // How often a drained backlog gave the free memory back.
    int MemoryReturns() const; // test seam

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };
    Block* NewBlock(std::size_t bytes);
    void Recycle(Block* block);
    void ReturnMemoryAfterBacklog();

    mutable std::mutex m_mutex;
    // The bringing side: blocks of waiting pushes, the last one being written.
    std::deque<Block*> m_filled;
    // Emptied blocks of the standard size, for the next pushes.
    std::vector<Block*> m_spare;
    int m_heldBlocks = 0;
    // The most blocks held since the queue last drained.
    int m_mostBlocks = 0;
    int m_memoryReturns = 0;
    bool m_noticePending = false;
    // The taking thread's side: blocks moved out of m_filled, older than any still there,
    // and where the next push to take starts in the first of them.
    std::deque<Block*> m_taken;
    std::size_t m_takeAt = 0;
};
