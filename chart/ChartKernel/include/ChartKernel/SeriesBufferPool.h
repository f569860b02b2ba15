#pragma once

#include "platform/Export.h"

#include <cstddef>

// Large value buffers of series and store columns, kept for reuse on the thread that freed
// them.
//
// An indicator builds whole temporary series of the bar count on every calculation, and a
// back test does so thousands of times. Buffers of that size come straight from the system
// (glibc maps them afresh and gives them back on free), so every calculation paid a page
// fault for each 4 KiB it wrote, and two optimizer workers queued on the process's memory
// map for them. A few freed buffers are kept per thread instead and handed out again; small
// buffers go to the allocator as before.
namespace series_buffers {

// Buffers below this many values are not pooled (the allocator keeps them cheaply).
inline constexpr std::size_t kPooledMinimum = 1024;

// A buffer of at least `count` values; *capacity receives its real size. The values are
// not initialised.
KAVRA_EXPORT double* Acquire(std::size_t count, std::size_t* capacity);
// Gives back a buffer from Acquire with the capacity it reported.
KAVRA_EXPORT void Release(double* values, std::size_t capacity) noexcept;
// Frees the buffers the calling thread keeps (a thread's buffers go when it ends); test seam.
KAVRA_EXPORT void TrimThreadCache() noexcept;
// The bytes the calling thread keeps for reuse; test seam.
KAVRA_EXPORT std::size_t ThreadCacheBytes() noexcept;

// The deleter of a pooled buffer: it remembers the capacity the pool gave.
struct BufferDeleter {
    std::size_t capacity = 0;
    void operator()(double* values) const noexcept { Release(values, capacity); }
};

} // namespace series_buffers
