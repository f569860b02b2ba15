#pragma once

#include <cstddef>
#include <cstdint>

// Counts of the program's operator new: calls, bytes asked for, and the live heap with its
// peak (by usable block size). Qt's own containers allocate with malloc and are not counted.
struct HeapCounts {
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
    std::int64_t live = 0;
};

HeapCounts CurrentHeapCounts();
// Starts a new peak from the heap that is live now; PeakLiveBytes answers the highest live
// heap since then (exact for one thread; with several, the sum of each thread's peak).
void ResetHeapPeak();
std::int64_t PeakLiveBytes();
// The process's peak resident memory (VmHWM) in bytes.
std::int64_t PeakResidentBytes();
