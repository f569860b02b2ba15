// The optimizer screen's "OptimizeRunConfig.inf" of any bytes, as a user or another version
// may leave it, read by the run and stop settings pages: their sections within their
// ranges, never an account password, and their records make a 352-byte run configuration.
// The result files are the targets OptimizerResults and OptimizerReport.
// Seeds: a settings file of both pages' sections written with Python in code page 949, and
// the result files of FormulaCalc's optimizer test (the seeds of the target that read all
// of them at once).
#include "FuzzPathFiles.h"

#include "ChartDialogs/OptimizeResultArea.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartKernel/ChartPaths.h"

#include <QApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    static QTemporaryDir* const root = new QTemporaryDir;
    const QString screen = QStringLiteral("0501");
    static const FuzzInputFile settings(GetPath_Local(root->path(), screen) + QStringLiteral("OptimizeRunConfig.inf"));
    settings.Write(FuzzBytes(data, size));

    COptimizeSubConfig config;
    config.SetPathChtUser(root->path());
    config.SetChtTRNumber(screen);
    config.LoadRunConfig();
    const tagOptimizeSetup& setup = config.m_OptimizeSetup;
    FUZZ_CHECK(setup.AccountPW.isEmpty());
    FUZZ_CHECK(setup.TradePosition >= 0 && setup.TradePosition <= 2);
    COptimizeSubStoploss stop;
    stop.SetPathChtUser(root->path());
    stop.SetChtTRNumber(screen);
    stop.LoadStopLossConfig();
    FUZZ_CHECK(OptResultConfigImage(setup, stop.m_OptimizePayoff).size() == 352);
    return 0;
}
