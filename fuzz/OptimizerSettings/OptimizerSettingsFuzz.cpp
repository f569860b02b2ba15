// The optimizer screen's "OptimizeRunConfig.inf" of any bytes, as a user or another version
// may leave it, read by the run and stop settings pages: their sections within their
// ranges, never an account password, and their records make a 352-byte run configuration.
// The result files are the targets OptimizerResults and OptimizerReport.
// Each section written as the pages write it, read again and written again, gives the same
// bytes.
// Seeds: a settings file of both pages' sections written with Python in code page 949, and
// the result files of FormulaCalc's optimizer test (the seeds of the target that read all
// of them at once).
#include "FuzzPathFiles.h"

#include "ChartDialogs/OptimizeResultArea.h"
#include "ChartDialogs/OptimizeRunConfig.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QFile>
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

    // Each section written as the pages write it into a new file, read again and written again
    // into another: the same bytes.
    using namespace optimize_config;
    const QString input = ResolvePath(GetPath_Local(root->path(), screen) + QStringLiteral("OptimizeRunConfig.inf"));
    const QString first = root->filePath(QStringLiteral("first.inf")), second = root->filePath(QStringLiteral("second.inf"));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto twice = [&](const auto& read, const auto& write) {
        QFile::remove(first);
        QFile::remove(second);
        FUZZ_CHECK(write(first, read(input)));
        FUZZ_CHECK(write(second, read(first)));
        FUZZ_CHECK(bytesOf(second) == bytesOf(first));
    };
    twice([](const QString& file) { tagOptimizeSetup s; ReadSetup(file, s); return s; },
          [](const QString& file, const tagOptimizeSetup& s) { return WriteSetup(file, s); });
    twice([](const QString& file) { tagOptimizePayoff p; ReadPayoff(file, p); return p; },
          [](const QString& file, const tagOptimizePayoff& p) { return WritePayoff(file, p); });
    twice([](const QString& file) { return ReadStrategyList(file); },
          [](const QString& file, const QList<ListedStrategy>& rows) { return WriteStrategyList(file, rows); });
    twice([](const QString& file) { return ReadTradingLists(file); },
          [](const QString& file, const QList<TradingList>& lists) { return WriteTradingLists(file, lists); });
    return 0;
}
