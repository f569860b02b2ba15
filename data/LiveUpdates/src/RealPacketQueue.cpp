/*
 * Stores pushes in mapped blocks and hands them out oldest first. Push appends to the last block
 * of m_filled; Take reads from m_taken and swaps the two deques when its own side is used up. A
 * block read to its end goes through Recycle, to m_spare or back to the system. The mutex guards
 * m_filled, m_spare, the block count and the notice flag.
 */
#include "RealPacketQueue.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Each push is stored as its length followed by its bytes.
using PushLength = std::uint32_t;

std::size_t PageBytes()
{
    static const std::size_t bytes = std::size_t(sysconf(_SC_PAGESIZE));
    return bytes;
}

} // namespace

CRealPacketQueue::CRealPacketQueue() = default;

CRealPacketQueue::~CRealPacketQueue()
{
    for (Block* block : m_filled)
        FreeBlock(block);
    for (Block* block : m_taken)
        FreeBlock(block);
    for (Block* block : m_spare)
        FreeBlock(block);
}

CRealPacketQueue::Block* CRealPacketQueue::NewBlock(std::size_t bytes)
{
    // Pages of its own, so that freeing the block gives them back to the system whatever
    // the heap around them holds.
    const std::size_t page = PageBytes();
    // Header and push are rounded up to whole pages, with kBlockBytes as the minimum. With
    // 4096-byte pages and a 24-byte header, 70000 bytes need 70024, so 18 pages or 73728 bytes are
    // mapped.
    const std::size_t mapped = std::max(kBlockBytes, (sizeof(Block) + bytes + page - 1) / page * page);
    void* pages = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    auto* block = new (pages) Block;
    block->mapped = mapped;
    block->capacity = mapped - sizeof(Block);
    ++m_heldBlocks;
    return block;
}

void CRealPacketQueue::FreeBlock(Block* block)
{
    // The size lies inside the pages about to be unmapped, so it is read first.
    const std::size_t mapped = block->mapped;
    block->~Block();
    ::munmap(block, mapped);
}

bool CRealPacketQueue::Push(const char* data, int length)
{
    // A null or empty push is kept with length 0 and comes out of Take as an empty packet.
    const PushLength size = length > 0 && data ? PushLength(length) : 0;
    const std::size_t need = sizeof(PushLength) + size;
    std::lock_guard lock(m_mutex);
    Block* block = m_filled.empty() ? nullptr : m_filled.back();
    if (!block || block->capacity - block->used < need) {
        if (need <= kBlockBytes - sizeof(Block) && !m_spare.empty()) {
            block = m_spare.back();
            m_spare.pop_back();
        } else {
            block = NewBlock(need);
        }
        m_filled.push_back(block);
    }
    char* at = block->Bytes() + block->used;
    // Pushes lie back to back, so a length may start at an unaligned address; memcpy copes with
    // that, a direct store would not.
    std::memcpy(at, &size, sizeof size);
    if (size)
        std::memcpy(at + sizeof size, data, size);
    block->used += need;
    if (m_noticePending)
        return false;
    m_noticePending = true;
    return true;
}

void CRealPacketQueue::Recycle(Block* block)
{
    {
        std::lock_guard lock(m_mutex);
        // Only standard blocks are kept, because Push takes a spare one without looking at its
        // capacity.
        if (block->mapped == kBlockBytes && int(m_spare.size()) < kKeptBlocks) {
            block->used = 0;
            m_spare.push_back(block);
            return;
        }
        --m_heldBlocks;
    }
    FreeBlock(block);
}

bool CRealPacketQueue::Take(QByteArray* packet)
{
    for (;;) {
        if (!m_taken.empty()) {
            Block* block = m_taken.front();
            if (m_takeAt < block->used) {
                const char* at = block->Bytes() + m_takeAt;
                PushLength size = 0;
                std::memcpy(&size, at, sizeof size);
                m_takeAt += sizeof size + size;
                // The handling of this push may take further pushes (and recycle this
                // block) before it is done with it: it gets a copy of its own.
                packet->resize(qsizetype(size));
                if (size)
                    std::memcpy(packet->data(), at + sizeof size, size);
                return true;
            }
            m_taken.pop_front();
            m_takeAt = 0;
            Recycle(block);
            continue;
        }
        std::lock_guard lock(m_mutex);
        if (m_filled.empty()) {
            // Cleared under the same lock as the test for empty, so a push that comes later finds
            // the flag down and asks for a new notice.
            m_noticePending = false;
            return false;
        }
        m_taken.swap(m_filled);
    }
}

int CRealPacketQueue::HeldBlocks() const
{
    std::lock_guard lock(m_mutex);
    return m_heldBlocks;
}
