// The optimizer's files of any bytes, as a run, a crash or another program may leave them:
// the bytes are a run's "OptimizeSummary.ors", "OptimizeHistory.oth" and
// "OptimizeStrategy.org" and the screen's "OptimizeRunConfig.inf" at once. The summary
// reader finds every whole block's key, in any letter case, with the fields of the first
// block of that key; the history reader never gives more trades than the file holds and
// finds the same group twice. The run and stop settings pages read their sections within
// their ranges, never an account password, and their records make a 352-byte run
// configuration. The report opened over the folder, with the settings' trade position,
// shows 0, 20 or 62 summary rows and exactly the trades its side rule takes from the group.
// Seeds: the result files of FormulaCalc's optimizer test of two worker threads (the
// summary and strategy files whole, the history file's first group), and a settings
// file of both pages' sections written with Python in code page 949.
#include "FuzzPathFiles.h"

#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeResultArea.h"
#include "ChartDialogs/OptimizeResultFiles.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartWidgets/MyCug.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstring>

namespace {

const QString kScreen = QStringLiteral("0501");
const QString kRun = QStringLiteral("Fuzz");

struct OptimizerReportRun {
    QTemporaryDir root;
    QString Folder() const { return GetPath_Local_Result(root.path(), kScreen) + kRun; }
    QString File(const char* name) const { return Folder() + u'\\' + QLatin1String(name); }
};

OptimizerReportRun& TheOptimizerReportRun()
{
    static OptimizerReportRun* run = new OptimizerReportRun;
    return *run;
}

// The key with its ASCII letters in the other case.
QString OtherCase(QString key)
{
    for (QChar& c : key)
        if (c.unicode() < 128 && c.isLetter())
            c = c.isUpper() ? c.toLower() : c.toUpper();
    return key;
}

// The keys of the whole summary blocks, in file order.
QStringList SummaryKeys(const QByteArray& input)
{
    QStringList keys;
    for (qsizetype at = 0; at + tagOptimizeSummary::kFileSize <= input.size(); at += tagOptimizeSummary::kFileSize)
        keys << optimize_files::KeyOf(input.constData() + at);
    return keys;
}

void CheckSummaries(const OptimizerReportRun& run, const QByteArray& input)
{
    const QStringList keys = SummaryKeys(input);
    for (qsizetype i = 0; i < keys.size() && i < 16; ++i) {
        tagOptimizeSummary found;
        FUZZ_CHECK(optimize_files::ReadSummary(run.File("OptimizeSummary.ors"), OtherCase(keys.at(i)), &found));
        qsizetype first = 0;
        while (keys.at(first).compare(keys.at(i), Qt::CaseInsensitive) != 0)
            ++first;
        tagOptimizeSummary expected;
        FUZZ_CHECK(optimize_files::ParseSummaryBlock(input.mid(first * tagOptimizeSummary::kFileSize), nullptr,
                                                     &expected));
        FUZZ_CHECK(std::memcmp(&found.dNetProfit, &expected.dNetProfit, sizeof expected.dNetProfit) == 0);
        FUZZ_CHECK(std::memcmp(&found.nMaxLossBars, &expected.nMaxLossBars, sizeof expected.nMaxLossBars) == 0);
    }
}

optimize_files::HistoryGroup CheckHistory(const OptimizerReportRun& run, const QByteArray& input, const QString& key)
{
    const optimize_files::HistoryGroup group = optimize_files::ReadHistory(run.File("OptimizeHistory.oth"), key);
    const qsizetype trades = group.longTrades.size() + group.shortTrades.size();
    FUZZ_CHECK(trades * tagOptResultSubHistory::kFileSize <= input.size());
    FUZZ_CHECK(group.found == (trades > 0));
    const optimize_files::HistoryGroup again = optimize_files::ReadHistory(run.File("OptimizeHistory.oth"), key);
    FUZZ_CHECK(again.longTrades.size() == group.longTrades.size() && again.shortTrades.size() == group.shortTrades.size());
    return group;
}

// The settings pages over the file; the trade position they read.
int CheckSettings(const OptimizerReportRun& run)
{
    COptimizeSubConfig config;
    config.SetPathChtUser(run.root.path());
    config.SetChtTRNumber(kScreen);
    config.LoadRunConfig();
    const tagOptimizeSetup& setup = config.m_OptimizeSetup;
    FUZZ_CHECK(setup.AccountPW.isEmpty());
    FUZZ_CHECK(setup.TradePosition >= 0 && setup.TradePosition <= 2);
    COptimizeSubStoploss stop;
    stop.SetPathChtUser(run.root.path());
    stop.SetChtTRNumber(kScreen);
    stop.LoadStopLossConfig();
    FUZZ_CHECK(OptResultConfigImage(setup, stop.m_OptimizePayoff).size() == 352);
    return setup.TradePosition;
}

void CheckReport(const OptimizerReportRun& run, const QString& key, int position,
                 const optimize_files::HistoryGroup& group)
{
    COptimizeReportDlg report;
    report.SetPathChtUser(run.root.path());
    report.SetChtTRNumber(kScreen);
    report.m_strStrategyName = kRun;
    report.m_strResultKey = key;
    report.m_nTradePosition = position;
    FUZZ_CHECK(report.Create(COptimizeReportDlg::kTemplateId, nullptr));
    const long summaryRows = report.SummaryGrid()->GetNumberRows();
    FUZZ_CHECK(summaryRows == 0 || summaryRows == (position == 2 ? 62 : 20));
    const qsizetype longs = group.longTrades.size(), shorts = group.shortTrades.size();
    const qsizetype shown = position == 2 ? longs + shorts : (longs > 0 ? longs : shorts);
    FUZZ_CHECK(report.HistoryGrid()->GetNumberRows() == shown);
    FUZZ_CHECK(report.LongTrades().size() + report.ShortTrades().size() == shown);
    report.DestroyWindow();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    OptimizerReportRun& run = TheOptimizerReportRun();
    const QByteArray input = FuzzBytes(data, size);
    for (const char* name : {"OptimizeSummary.ors", "OptimizeHistory.oth", "OptimizeStrategy.org"})
        FuzzWriteInput(run.File(name), input);
    FuzzWriteInput(GetPath_Local(run.root.path(), kScreen) + QStringLiteral("OptimizeRunConfig.inf"), input);

    CheckSummaries(run, input);
    const QString key = input.size() >= 200 ? optimize_files::KeyOf(input.constData()) : QString();
    const optimize_files::HistoryGroup group = CheckHistory(run, input, key);
    CheckHistory(run, input, QStringLiteral("no such result"));
    CheckReport(run, key, CheckSettings(run), group);
    return 0;
}
