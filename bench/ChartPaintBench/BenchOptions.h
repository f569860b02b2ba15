#pragma once

namespace benchmark {
class State;
}

// What the command line asked of the chart drawing benchmarks.
struct ChartPaintBenchOptions {
    // Every case once, over a small store: a quick check that every case runs.
    bool smoke = false;
};

const ChartPaintBenchOptions& BenchOptions();
// A case that found its chart not as it should be: reported as the case's error, and the
// program ends with status 1.
void ReportFailure(benchmark::State& state, const char* what);
int Failures();
void SetBenchOptions(const ChartPaintBenchOptions& options);

void RegisterRedrawBenchmarks();
void RegisterScrollZoomBenchmarks();
