// The optimizer's report window over result files of any bytes, as a run, a crash or another
// program may leave them: the bytes are a run's "OptimizeSummary.ors" and
// "OptimizeHistory.oth" at once, and the report shows the result of the first block's key
// for a trade position the bytes' sum picks (the result list opens it with the settings
// page's, whose reader is the target OptimizerSettings'): 20 summary rows (62 for both sides) when the summary
// reader finds the key, none when it does not, and exactly the trades its side rule takes
// from the group the history reader finds. The report is opened once for the process (its
// grids and chart were most of an input's time) and shows each input's result as it opens
// on one. The readers' own properties are the target OptimizerResults', the settings file's
// the target OptimizerSettings'.
// Seeds: the result files of FormulaCalc's optimizer test of two worker threads (the
// summary and strategy files whole, the history file's first group), and a settings file of
// both pages' sections written with Python in code page 949 (the seeds of the target that
// read all of them at once).
#include "FuzzPathFiles.h"
#include "OptimizerFuzzSupport.h"

#include "ChartDialogs/OptimizeReportDlg.h"
#include "ChartDialogs/OptimizeResultFiles.h"

#include "ChartWidgets/MyCug.h"

#include <QApplication>

namespace optimizer_report_fuzz {

using ReportRun = OptimizerFuzzRun;

COptimizeReportDlg& TheReport(const ReportRun& run)
{
    // (Kept for the process: widgets must not outlive the application at exit.)
    static COptimizeReportDlg* report = [&run] {
        auto* made = new COptimizeReportDlg;
        made->SetPathChtUser(run.root.path());
        made->SetChtTRNumber(OptimizerFuzzRun::kScreen);
        made->m_strStrategyName = OptimizerFuzzRun::kRun;
        FUZZ_CHECK(made->Create(COptimizeReportDlg::kTemplateId, nullptr));
        return made;
    }();
    return *report;
}

} // namespace optimizer_report_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace optimizer_report_fuzz;
    FuzzApplication<QApplication>();
    static ReportRun* const run = new ReportRun;
    const QByteArray input = FuzzBytes(data, size);
    static const QString summaryPath = run->File("OptimizeSummary.ors");
    static const QString historyPath = run->File("OptimizeHistory.oth");
    static const FuzzInputFile files[] = {FuzzInputFile(summaryPath), FuzzInputFile(historyPath)};
    for (const FuzzInputFile& file : files)
        file.Write(input);
    const QString key = input.size() >= 200 ? optimize_files::KeyOf(input.constData()) : QString();
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const int position = int(sum % 3);

    COptimizeReportDlg& report = TheReport(*run);
    report.m_strResultKey = key;
    report.m_nTradePosition = position;
    report.ShowResult();

    tagOptimizeSummary summary;
    const bool summarised = optimize_files::ReadSummary(summaryPath, key, &summary);
    FUZZ_CHECK(report.SummaryGrid()->GetNumberRows() == (summarised ? (position == 2 ? 62 : 20) : 0));
    const optimize_files::HistoryGroup group = optimize_files::ReadHistory(historyPath, key);
    const qsizetype longs = group.longTrades.size(), shorts = group.shortTrades.size();
    const qsizetype shown = position == 2 ? longs + shorts : (longs > 0 ? longs : shorts);
    FUZZ_CHECK(report.HistoryGrid()->GetNumberRows() == shown);
    FUZZ_CHECK(report.LongTrades().size() + report.ShortTrades().size() == shown);
    return 0;
}
