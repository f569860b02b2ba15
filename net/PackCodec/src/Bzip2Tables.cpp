#include "Bzip2Tables.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace packcodec {

namespace {

// Each block starts with its size, so that a freed block can be kept by its size.
constexpr std::size_t kHeader = alignof(std::max_align_t);
// Blocks below this size come from the allocator and go back to it at once.
constexpr std::size_t kSmallestKept = 64 << 10;
constexpr std::size_t kMostKept = 16 << 20;

class KeptTables {
public:
    ~KeptTables()
    {
        for (void* block : m_blocks)
            std::free(block);
    }

    void* Take(std::size_t size)
    {
        if (size >= kSmallestKept) {
            for (std::size_t i = m_blocks.size(); i-- > 0;) {
                if (sizeOf(m_blocks[i]) == size) {
                    void* block = m_blocks[i];
                    m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(i));
                    m_bytes -= size;
                    return block;
                }
            }
        }
        void* block = std::malloc(kHeader + size);
        if (block)
            std::memcpy(block, &size, sizeof size);
        return block;
    }

    void Give(void* block)
    {
        const std::size_t size = sizeOf(block);
        if (size < kSmallestKept || size > kMostKept) {
            std::free(block);
            return;
        }
        // The oldest kept blocks make room for the newest.
        while (m_bytes + size > kMostKept) {
            m_bytes -= sizeOf(m_blocks.front());
            std::free(m_blocks.front());
            m_blocks.erase(m_blocks.begin());
        }
        m_blocks.push_back(block);
        m_bytes += size;
    }

private:
    static std::size_t sizeOf(const void* block)
    {
        std::size_t size;
        std::memcpy(&size, block, sizeof size);
        return size;
    }

    std::vector<void*> m_blocks; // the oldest first
    std::size_t m_bytes = 0;
};

thread_local KeptTables t_kept;

void* take(void*, int items, int size)
{
    if (items < 0 || size < 0)
        return nullptr;
    void* block = t_kept.Take(std::size_t(items) * std::size_t(size));
    return block ? static_cast<char*>(block) + kHeader : nullptr;
}

void give(void*, void* address)
{
    if (address)
        t_kept.Give(static_cast<char*>(address) - kHeader);
}

} // namespace

void UseKeptTables(bz_stream& stream)
{
    stream.bzalloc = take;
    stream.bzfree = give;
    stream.opaque = nullptr;
}

} // namespace packcodec
