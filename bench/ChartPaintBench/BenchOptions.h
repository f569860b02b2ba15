#pragma once

// What the command line asked of the chart drawing benchmarks.
struct ChartPaintBenchOptions {
    // Every case once, over a small store: a quick check that every case runs.
    bool smoke = false;
};

const ChartPaintBenchOptions& BenchOptions();
void SetBenchOptions(const ChartPaintBenchOptions& options);

void RegisterRedrawBenchmarks();
void RegisterScrollZoomBenchmarks();
