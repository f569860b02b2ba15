// A chart window's own files as another frame, program or version left them: the same
// bytes as a template ("<name>.tmp"), a period's settings ("<p>_LastChartPeriod.lcp"), a
// trend-line file ("<key>.sap"), the FX order lines ("FXOrderANALInfo.foa") and the
// portfolio ("Portfolio.dat"), one of them an input, read by a real chart window as it
// restores it. A file
// the chart record refuses leaves the chart as it was; a file it takes is applied, and what
// the window then writes is taken again and written to the same bytes. Portfolio marks all
// have a positive quantity, and the pane holds none between inputs. The chart's image is
// kept while an input is known to leave the chart as it was (a refused file, a refused
// order-lines file, a portfolio) and taken again only before a file the record refuses.
// Seeds: two chart settings written by a chart window and one cut short (the ChartStatus
// seeds), two short-form tool files of the chart record's writer (the ChartPropertyFiles
// seeds), and a small portfolio of the shapes the portfolio tests use.
#include "ChartFrameFuzzSupport.h"
#include "FuzzSupport.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ToolSettings.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// Named: the replay program compiles this target with others of its group.
namespace chart_period_fuzz {

// A chart frame of screen "0501" on an item with bars, over a temporary user folder, made once.
struct PeriodRun {
    PeriodRun()
    {
        // A damaged record's layer count says so in a box; nobody is there to close it.
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        QDir().mkpath(user.path() + "/Local0501/Save");
        QDir().mkpath(user.path() + "/Templ");
        // A system chart folder of its own, as an installation gives every chart: its files
        // are looked up there (none is found), not from the top of the disk.
        QDir().mkpath(user.path() + "/System");
        chart = std::make_unique<FuzzChartFrame>(user.path(), user.path() + "/System");
        wnd = chart->wnd;
        wnd->SetRealItem(QStringLiteral("005930"), QStringLiteral("AAA"), QStringLiteral("1"), QStringLiteral("0"));
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250101.0 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            wnd->AddPacket(ENPacketMemoryType(0), bar);
        }
    }

    QString Save(const QString& name) const { return user.path() + "/Local0501/Save/" + name; }
    QString Templ(const QString& name) const { return user.path() + "/Templ/" + name; }

    QTemporaryDir user;
    std::unique_ptr<FuzzChartFrame> chart;
    CChartWnd* wnd = nullptr;
    // The chart's image as the last input left it, while that input is known to have left
    // the chart as it was (a refused file, checked); empty when it must be taken again.
    QByteArray image;
};

PeriodRun& TheRun()
{
    FuzzApplication<QApplication>();
    static PeriodRun* run = new PeriodRun;
    return *run;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(ResolvePath(path));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray Read(const QString& path)
{
    QFile file(ResolvePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The chart as its area shows it, in the full form.
QByteArray ChartImage(CChartWnd& wnd)
{
    CProperty_BASE record;
    wnd.GetBlockChain()->GetChtGlobalProperty(&record, -1, 0);
    record.m_dataLeftOut = 0;
    CArchive archive;
    record.Serialize(archive);
    return archive.Data();
}

// The chart's image before an input the chart record is known to refuse (its bytes read alone
// say so, checked against the chart's answer): the one the last refused file left, else taken
// now. An input it takes changes the chart: no image is taken, and the kept one is forgotten.
QByteArray Before(PeriodRun& run, bool refused)
{
    if (!refused) {
        run.image.clear();
        return QByteArray();
    }
    if (run.image.isEmpty())
        run.image = ChartImage(*run.wnd);
    QByteArray before;
    before.swap(run.image);
    return before;
}

// After a refused file: the chart is as it was (checked), so its image stays for the next input.
void KeepImage(PeriodRun& run, const QByteArray& image)
{
    run.image = image;
}

bool Loads(const QByteArray& bytes, int objectsOnly)
{
    CProperty_BASE probe;
    probe.m_objectsOnly = objectsOnly;
    probe.m_dataLeftOut = objectsOnly ? 0 : 1;
    CArchive in(bytes);
    probe.Serialize(in);
    return in.IsOk();
}

void CheckTemplate(PeriodRun& run, const QByteArray& bytes)
{
    CChartWnd& wnd = *run.wnd;
    Write(run.Templ("fuzz.tmp"), bytes);
    const bool loads = Loads(bytes, 0);
    const QByteArray before = Before(run, !loads);
    const bool taken = wnd.LoadChartTemplEvent(QStringLiteral("fuzz"), -1, 0);
    FUZZ_CHECK(taken == loads);
    if (!taken) {
        FUZZ_CHECK(ChartImage(wnd) == before);
        KeepImage(run, before);
        return;
    }
    FUZZ_CHECK(wnd.SaveChartTempl(QStringLiteral("first"), QStringLiteral("c")));
    FUZZ_CHECK(wnd.LoadChartTemplEvent(QStringLiteral("first"), -1, 0));
    FUZZ_CHECK(wnd.SaveChartTempl(QStringLiteral("second"), QStringLiteral("c")));
    FUZZ_CHECK(wnd.LoadChartTemplEvent(QStringLiteral("second"), -1, 0));
    FUZZ_CHECK(wnd.SaveChartTempl(QStringLiteral("third"), QStringLiteral("c")));
    FUZZ_CHECK(Read(run.Templ("third.tmp")) == Read(run.Templ("second.tmp")));
}

void CheckPeriodFile(PeriodRun& run, const QByteArray& bytes)
{
    CChartWnd& wnd = *run.wnd;
    const QString path = run.Save("4_LastChartPeriod.lcp");
    Write(path, bytes);
    CProperty_BASE probe;
    const bool readable = LoadChartFile(path, probe);
    const QByteArray before = Before(run, !readable);
    const bool taken = wnd.LoadChartPropertyFile(path, 0, 0);
    FUZZ_CHECK(taken == readable);
    if (!taken) {
        FUZZ_CHECK(ChartImage(wnd) == before);
        KeepImage(run, before);
        return;
    }
    const QString first = run.Save("first.lcp"), second = run.Save("second.lcp"), third = run.Save("third.lcp");
    FUZZ_CHECK(wnd.SaveChartPropertyFile(first));
    FUZZ_CHECK(wnd.LoadChartPropertyFile(first, 0, 0));
    FUZZ_CHECK(wnd.SaveChartPropertyFile(second));
    FUZZ_CHECK(wnd.LoadChartPropertyFile(second, 0, 0));
    FUZZ_CHECK(wnd.SaveChartPropertyFile(third));
    FUZZ_CHECK(Read(third) == Read(second));
}

void CheckTrendLines(PeriodRun& run, const QByteArray& bytes)
{
    CChartWnd& wnd = *run.wnd;
    CBasicBlock& pane = *wnd.GetBasicBlock();
    // The drawings of an ordinary chart: a period file taken before may have made the chart
    // a special one (its record carries the chart kind), whose tools are the special-chart
    // block's own.
    if (pane.IsAnalysisChart()) {
        pane.ChangePriceKindType(0);
        run.image.clear();
    }
    // Tools another input left change the image (a refused file adds none, checked).
    if (pane.GetANALToolCount() != 0)
        run.image.clear();
    pane.DeleteANALList(1, 1);
    Write(wnd.TrendLinePath(QStringLiteral("fuzz")), bytes);
    const bool loads = Loads(bytes, 1);
    const QByteArray before = Before(run, !loads);
    const bool taken = wnd.LoadAutoAnalTools(QStringLiteral("fuzz"));
    FUZZ_CHECK(taken == loads);
    if (!taken) {
        FUZZ_CHECK(ChartImage(wnd) == before);
        FUZZ_CHECK(pane.GetANALToolCount() == 0);
        KeepImage(run, before);
        return;
    }
    wnd.SaveAutoAnalTools(QStringLiteral("first"));
    pane.DeleteANALList(1, 1);
    const QString first = ResolvePath(wnd.TrendLinePath(QStringLiteral("first")));
    // A file without tools leaves none behind.
    if (!QFile::exists(first))
        return;
    FUZZ_CHECK(wnd.LoadAutoAnalTools(QStringLiteral("first")));
    wnd.SaveAutoAnalTools(QStringLiteral("second"));
    pane.DeleteANALList(1, 1);
    FUZZ_CHECK(wnd.LoadAutoAnalTools(QStringLiteral("second")));
    wnd.SaveAutoAnalTools(QStringLiteral("third"));
    pane.DeleteANALList(1, 1);
    FUZZ_CHECK(Read(wnd.TrendLinePath(QStringLiteral("third"))) == Read(wnd.TrendLinePath(QStringLiteral("second"))));
}

void CheckOrderLines(PeriodRun& run, const QByteArray& bytes)
{
    CChartWnd& wnd = *run.wnd;
    Write(run.Save("FXOrderANALInfo.foa"), bytes);
    const bool loads = Loads(bytes, 1);
    const QByteArray before = Before(run, !loads);
    wnd.LoadFXOrderANALInfo();
    if (!loads) {
        // A refused file leaves the chart as it was (checked): nothing to take away, and the
        // image stays for the next input.
        FUZZ_CHECK(ChartImage(wnd) == before);
        KeepImage(run, before);
        return;
    }
    wnd.GetBasicBlock()->DeleteANALList(1, 1);
}

void CheckPortfolio(PeriodRun& run, const QByteArray& bytes)
{
    CChartWnd& wnd = *run.wnd;
    Write(run.user.path() + "/Portfolio.dat", bytes);
    CBasicBlock& pane = *wnd.GetBasicBlock();
    // The portfolio's load adds buy and sell marks and nothing else, and only it adds them:
    // the pane holds none between inputs (checked), so clearing them after the load leaves
    // the chart as it was and its image stays.
    FUZZ_CHECK(pane.GetConcernBuySellCount() == 0);
    wnd.LoadConcernPortfolio();
    // At most a buy and a sell mark per entry.
    FUZZ_CHECK(pane.GetConcernBuySellCount() <= 2 * 100 * 100);
    for (int i = 0; i < pane.GetConcernBuySellCount(); ++i)
        FUZZ_CHECK(pane.GetConcernBuySell(i).nIndex > 0);
    pane.InitConcernBuySell();
}

} // namespace chart_period_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chart_period_fuzz::PeriodRun& run = chart_period_fuzz::TheRun();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The tools and the pane's marks take their settings from one reading of the files for
    // the process: nothing here writes them, so each input reads what a reading of its own
    // would (the files a missing one is looked for in were most of the readings' time).
    static const ANALToolSettingsReading* const settingsReading = new ANALToolSettingsReading;
    (void)settingsReading;
    // One reader an input, as the bytes' sum picks it.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    using Check = void (*)(chart_period_fuzz::PeriodRun&, const QByteArray&);
    const Check checks[] = {&chart_period_fuzz::CheckTemplate, &chart_period_fuzz::CheckPeriodFile,
                            &chart_period_fuzz::CheckTrendLines, &chart_period_fuzz::CheckOrderLines,
                            &chart_period_fuzz::CheckPortfolio};
    checks[sum % std::size(checks)](run, bytes);
    run.chart->host.messages.clear();
    run.chart->control.messages.clear();
    return 0;
}
