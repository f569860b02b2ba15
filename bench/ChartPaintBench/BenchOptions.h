#pragma once

#include <QString>

#include <functional>

namespace benchmark {
class State;
}

// What the command line asked of the chart drawing benchmarks.
struct ChartPaintBenchOptions {
    // Every case once, over a small store: a quick check that every case runs.
    bool smoke = false;
    // A folder the cases write their pictures into (empty: none written), to compare the
    // pictures of two builds byte for byte.
    QString pictures;
};

const ChartPaintBenchOptions& BenchOptions();
// A case that found its chart not as it should be: reported as the case's error, and the
// program ends with status 1.
void ReportFailure(benchmark::State& state, const char* what);
int Failures();
void SetBenchOptions(const ChartPaintBenchOptions& options);
// Writes a case's picture as NAME.png into the pictures folder, when one was asked for.
class QImage;
void SavePicture(const QImage& picture, const QString& name);
// A live tick's check: after one more tick (drawn by the real-time path) the picture the
// chart area shows must be the full redraw's; the case fails otherwise.
class CBlockChain;
void CheckTickPicture(benchmark::State& state, CBlockChain& chain, const std::function<void()>& tick);

void RegisterRedrawBenchmarks();
// The recorded draws and the reference chart, gone before the application object goes.
void ReleaseRecordings();
void ReleaseReference();
void RegisterScrollZoomBenchmarks();
void RegisterReferenceBenchmarks();
void RegisterTickBenchmarks();
void RegisterSpecialBenchmarks();
// The special charts' windows, gone before the application object goes.
void ReleaseSpecialCharts();
void RegisterDataGridBenchmarks();
// The data table's window, gone before the application object goes.
void ReleaseDataGrid();
// The reference chart's full redraw of the last `view` bars of the redraw cases' store.
void DrawReferenceFullRedraw(int view);
