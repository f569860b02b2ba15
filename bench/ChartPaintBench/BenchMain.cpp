// Benchmarks of the chart area's drawing, on a host window offscreen.
//
//   ChartPaintBench [benchmark options]   every case, timed
//   ChartPaintBench --smoke               every case once over a small store
//   ChartPaintBench --pictures=DIR        the cases' pictures written into DIR as well
// Exit status 1 when a case found its chart not as it should be.
#include "BenchOptions.h"
#include "ChartFixture.h"

#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ChartWindowSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstring>
#include <vector>

#include <cstdio>

namespace {
// main fills this through SetBenchOptions before the cases are registered, because registration
// already reads it: the data grid's case takes a single iteration when smoke is set.
ChartPaintBenchOptions g_options;
int g_failures = 0;
} // namespace

// Ends only the case at hand; later cases still run, and main turns a count above zero into exit
// status 1.
void ReportFailure(benchmark::State& state, const char* what)
{
    ++g_failures;
    state.SkipWithError(what);
}

int Failures()
{
    return g_failures;
}

const ChartPaintBenchOptions& BenchOptions()
{
    return g_options;
}

void SetBenchOptions(const ChartPaintBenchOptions& options)
{
    g_options = options;
}

// A failed write is only printed to stderr; it is not counted as a failure and leaves the exit
// status alone.
void SavePicture(const QImage& picture, const QString& name)
{
    if (g_options.pictures.isEmpty())
        return;
    QDir().mkpath(g_options.pictures);
    if (!picture.save(g_options.pictures + QLatin1Char('/') + name + QStringLiteral(".png")))
        std::fprintf(stderr, "could not write the picture %s\n", qPrintable(name));
}

void CheckTickPicture(benchmark::State& state, CBlockChain& chain, const std::function<void()>& tick)
{
    tick();
    // A deep copy, because the full redraw below draws into the same surface and the two pictures
    // must stay separate.
    const QImage afterTick = chain.GetWindowSurface().Image().copy();
    chain.DrawBlockChain(DPT_WHOLE);
    const QImage& full = chain.GetWindowSurface().Image();
    if (afterTick == full)
        return;
    // Starts empty and grows to the smallest rectangle around the differing pixels: differences at
    // (10,5) and (30,8) are reported as (10,5)-(30,8).
    QRect box;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (afterTick.pixel(x, y) != full.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    ReportFailure(state, QStringLiteral("a tick's picture differs from the full redraw's in (%1,%2)-(%3,%4)")
                             .arg(box.left())
                             .arg(box.top())
                             .arg(box.right())
                             .arg(box.bottom())
                             .toStdString()
                             .c_str());
}

int main(int argc, char** argv)
{
    ChartPaintBenchOptions options;
    // The two options of this program are kept out of this list; the benchmark library would
    // reject them as unrecognized.
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            options.smoke = true;
        else if (std::strncmp(argv[i], "--pictures=", 11) == 0)
            options.pictures = QString::fromLocal8Bit(argv[i] + 11);
        else
            arguments.push_back(argv[i]);
    }
    int count = static_cast<int>(arguments.size());
    // argv ends in a null pointer by convention; count was taken before, so it does not include
    // it.
    arguments.push_back(nullptr);
    SetBenchOptions(options);

    // The chart area draws into a real window; without a display it is an offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt removes its own options from count and arguments, then the benchmark library removes its
    // own; whatever is left ends the program with status 2.
    QApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    RegisterRedrawBenchmarks();
    RegisterReferenceBenchmarks();
    RegisterScrollZoomBenchmarks();
    RegisterTickBenchmarks();
    RegisterSpecialBenchmarks();
    RegisterDataGridBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets must be destroyed while the QApplication exists, so the releases come before main
    // returns.
    ReleaseDataGrid();
    ReleaseRecordings();
    ReleaseReference();
    ReleaseSpecialCharts();
    ReleaseCharts();
    if (Failures() > 0) {
        std::fprintf(stderr, "%d case(s) found their chart not as it should be\n", Failures());
        return 1;
    }
    return 0;
}
