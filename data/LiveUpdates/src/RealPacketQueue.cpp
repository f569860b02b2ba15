#include "RealPacketQueue.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Each push is stored as its length followed by its bytes.
using PushLength = std::uint32_t;

} // namespace

CRealPacketQueue::CRealPacketQueue() = default;

CRealPacketQueue::~CRealPacketQueue()
{
    for (Block* block : m_filled)
        delete block;
    for (Block* block : m_taken)
        delete block;
    for (Block* block : m_spare)
        delete block;
}

CRealPacketQueue::Block* CRealPacketQueue::NewBlock(std::size_t bytes)
{
    auto* block = new Block;
    block->bytes = std::make_unique_for_overwrite<char[]>(bytes);
    block->capacity = bytes;
    ++m_heldBlocks;
    m_mostBlocks = std::max(m_mostBlocks, m_heldBlocks);
    return block;
}

bool CRealPacketQueue::Push(const char* data, int length)
{
    const PushLength size = length > 0 && data ? PushLength(length) : 0;
    const std::size_t need = sizeof(PushLength) + size;
    std::lock_guard lock(m_mutex);
    Block* block = m_filled.empty() ? nullptr : m_filled.back();
    if (!block || block->capacity - block->used < need) {
        if (need <= kBlockBytes && !m_spare.empty()) {
            block = m_spare.back();
            m_spare.pop_back();
        } else {
            block = NewBlock(std::max(need, kBlockBytes));
        }
        m_filled.push_back(block);
    }
    char* at = block->bytes.get() + block->used;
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
    std::lock_guard lock(m_mutex);
    if (block->capacity == kBlockBytes && int(m_spare.size()) < kKeptBlocks) {
        block->used = 0;
        m_spare.push_back(block);
        return;
    }
    --m_heldBlocks;
    delete block;
}

bool CRealPacketQueue::Take(QByteArray* packet)
{
    for (;;) {
        if (!m_taken.empty()) {
            Block* block = m_taken.front();
            if (m_takeAt < block->used) {
                const char* at = block->bytes.get() + m_takeAt;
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
        bool returnMemory = false;
        {
            std::lock_guard lock(m_mutex);
            if (!m_filled.empty()) {
                m_taken.swap(m_filled);
                continue;
            }
            m_noticePending = false;
            returnMemory = m_mostBlocks > kReturnAfterBlocks;
            m_mostBlocks = m_heldBlocks;
            if (returnMemory)
                ++m_memoryReturns;
        }
        if (returnMemory)
            ReturnMemoryAfterBacklog();
        return false;
    }
}

void CRealPacketQueue::ReturnMemoryAfterBacklog()
{
#if defined(__GLIBC__)
    // The freed blocks lie in the bringing thread's arena, which keeps them (the resident
    // size stays up after the backlog) until asked to give its free pages back.
    malloc_trim(0);
#endif
}

int CRealPacketQueue::HeldBlocks() const
{
    std::lock_guard lock(m_mutex);
    return m_heldBlocks;
}

int CRealPacketQueue::MemoryReturns() const
{
    std::lock_guard lock(m_mutex);
    return m_memoryReturns;
}
