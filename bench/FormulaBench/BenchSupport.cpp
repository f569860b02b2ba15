/*
 * Keeps the options, the reference book and the failure count that all cases share. SetOptions has
 * to run before the first AddBench, which reads the options to choose the iteration count, and
 * LoadReferences before a case compares its result. During a case, MatchesReference digests the
 * result and records or compares it, while Measure brackets the timed loop with two heap snapshots
 * whose differences become counters.
 */
#include "BenchSupport.h"

#include "BuildPaths.h"
#include "HeapCounters.h"
#include "Reference.h"

#include <mutex>

namespace {

BenchOptions g_options;
ReferenceBook g_references;
int g_failures = 0;
std::mutex g_referenceLock;

} // namespace

const BenchOptions& Options()
{
    return g_options;
}

void SetOptions(const BenchOptions& options)
{
    g_options = options;
}

benchmark::internal::Benchmark* AddBench(const std::string& name, BenchBody body)
{
    // The lambda holds its own copies of name and body, because the case runs after this call has
    // returned.
    benchmark::internal::Benchmark* bench =
            benchmark::RegisterBenchmark(name.c_str(), [name, body](benchmark::State& state) { body(state, name); });
    if (g_options.smoke || g_options.writeReferences)
        bench->Iterations(1);
    return bench;
}

bool MatchesReference(benchmark::State& state, const std::string& key, const double* values, int size, int start)
{
    const SeriesDigest digest = DigestOf(values, size, start);
    // One lock covers both the book and the failure count; the digest is worked out before it is
    // taken.
    const std::lock_guard lock(g_referenceLock);
    if (g_options.writeReferences) {
        g_references.Record(key, digest);
        return true;
    }
    const std::string difference = g_references.Compare(key, digest);
    if (difference.empty())
        return true;
    ++g_failures;
    state.SkipWithError(difference.c_str());
    return false;
}

bool MatchesReference(benchmark::State& state, const std::string& key, const CPacket& series)
{
    return MatchesReference(state, key, series.GetPacket(), std::max(series.GetPacketSize(), 0),
                            series.GetStartIndex());
}

int ReferenceFailures()
{
    return g_failures;
}

bool LoadReferences(std::string* problem)
{
    return g_references.Load(SourceFile(QStringLiteral("references.txt")).toStdString(), problem);
}

bool SaveReferences(std::string* problem)
{
    return g_references.Save(SourceFile(QStringLiteral("references.txt")).toStdString(), problem);
}

Measure::Measure(benchmark::State& state) : m_state(state)
{
    const HeapCounts counts = CurrentHeapCounts();
    m_allocations = counts.allocations;
    m_bytes = counts.bytes;
    m_live = counts.live;
    ResetHeapPeak();
}

void Measure::Finish(double unitsPerIteration, const char* unit)
{
    // Read first, as filling the counters below can itself allocate.
    const HeapCounts counts = CurrentHeapCounts();
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(m_state.iterations(), 1));
    using benchmark::Counter;
    // The inverted rate gives seconds per unit: 10000 bars over 50 iterations in 1 s come to 1 /
    // 500000 s, or 2 us a bar.
    if (unitsPerIteration > 0)
        m_state.counters[unit] = Counter(unitsPerIteration * iterations, Counter::kIsRate | Counter::kInvert);
    m_state.counters["allocs"] = Counter(static_cast<double>(counts.allocations - m_allocations) / iterations);
    m_state.counters["alloc_bytes"] =
            Counter(static_cast<double>(counts.bytes - m_bytes) / iterations, Counter::kDefaults, Counter::kIs1024);
    m_state.counters["peak_heap"] =
            Counter(static_cast<double>(PeakLiveBytes() - m_live), Counter::kDefaults, Counter::kIs1024);
    m_state.counters["rss_peak"] =
            Counter(static_cast<double>(PeakResidentBytes()), Counter::kDefaults, Counter::kIs1024);
}
