#pragma once

#include "ChartKernel/Packet.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

// What the program was asked to do: --smoke runs every case once; --write-references
// records the results as the new references (and runs every case once).
struct BenchOptions {
    bool smoke = false;
    bool writeReferences = false;
};
const BenchOptions& Options();
void SetOptions(const BenchOptions& options);

// Registers a case under its name, which is also its reference key.
using BenchBody = std::function<void(benchmark::State&, const std::string& key)>;
benchmark::internal::Benchmark* AddBench(const std::string& name, BenchBody body);

// Checks a result against the reference of the case (or records it with
// --write-references). On a difference the case is skipped with the difference as its
// error and false is answered: the timing of a wrong result means nothing.
bool MatchesReference(benchmark::State& state, const std::string& key, const CPacket& series);
bool MatchesReference(benchmark::State& state, const std::string& key, const double* values, int size, int start);
// Cases that failed their check, for the program's exit status.
int ReferenceFailures();
bool LoadReferences(std::string* problem);
bool SaveReferences(std::string* problem);

// Times the loop of a case with its heap use: start it just before the loop, Finish after
// it with the bars (or other units) one iteration covers. Sets the counters
//   per_bar     time per bar (or per the unit named),
//   allocs      operator new calls per iteration, alloc_bytes their bytes,
//   peak_heap   the highest live heap above the start, in bytes,
//   rss_peak    the process's peak resident memory so far, in bytes.
class Measure {
public:
    explicit Measure(benchmark::State& state);
    void Finish(double unitsPerIteration, const char* unit = "per_bar");

private:
    benchmark::State& m_state;
    std::uint64_t m_allocations;
    std::uint64_t m_bytes;
    std::int64_t m_live;
};
