// The optimizer's result files of any bytes, as a run, a crash or another program may leave
// them: the bytes are a run's "OptimizeSummary.ors" and "OptimizeHistory.oth" at once, read
// as the report and the result list read them. The summary reader finds every whole block's
// key, in any letter case, with the fields of the first block of that key; the history
// reader never gives more trades than the file holds and finds the same group twice (and no
// group for a key the file does not hold). The report window over the same files is the
// target OptimizerReport, the settings file the target OptimizerSettings.
// Seeds: the result files of FormulaCalc's optimizer test of two worker threads (the
// summary and strategy files whole, the history file's first group), and a settings file of
// both pages' sections written with Python in code page 949 (the seeds of the target that
// read all of them at once).
#include "FuzzPathFiles.h"
#include "OptimizerFuzzSupport.h"

#include "ChartDialogs/OptimizeResultFiles.h"



#include <cstring>

namespace optimizer_results_fuzz {

using ResultRun = OptimizerFuzzRun;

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

void CheckSummaries(const ResultRun& run, const QByteArray& input)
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

void CheckHistory(const ResultRun& run, const QByteArray& input, const QString& key)
{
    const optimize_files::HistoryGroup group = optimize_files::ReadHistory(run.File("OptimizeHistory.oth"), key);
    const qsizetype trades = group.longTrades.size() + group.shortTrades.size();
    FUZZ_CHECK(trades * tagOptResultSubHistory::kFileSize <= input.size());
    FUZZ_CHECK(group.found == (trades > 0));
    const optimize_files::HistoryGroup again = optimize_files::ReadHistory(run.File("OptimizeHistory.oth"), key);
    FUZZ_CHECK(again.longTrades.size() == group.longTrades.size() && again.shortTrades.size() == group.shortTrades.size());
}

} // namespace optimizer_results_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace optimizer_results_fuzz;
    static ResultRun* const run = new ResultRun;
    const QByteArray input = FuzzBytes(data, size);
    static const FuzzInputFile files[] = {FuzzInputFile(run->File("OptimizeSummary.ors")),
                                          FuzzInputFile(run->File("OptimizeHistory.oth"))};
    for (const FuzzInputFile& file : files)
        file.Write(input);
    CheckSummaries(*run, input);
    const QString key = input.size() >= 200 ? optimize_files::KeyOf(input.constData()) : QString();
    CheckHistory(*run, input, key);
    CheckHistory(*run, input, QStringLiteral("no such result"));
    return 0;
}
