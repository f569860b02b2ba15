// The chart's writers killed with their new file complete beside the old one and not yet
// renamed over it (a real child process of the test, killed at that moment by the atomic
// write's test seam): the workspace, the item's trend lines, the event list, each data
// export and the optimizer's result blocks. The old file stays byte for byte; run to its end,
// the same writer replaces it.
#include "ChartEventBar.h"
#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"
#include "FormulaCalc/Optimizer.h"

#include "TestMain/KilledWrite.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/WinStyles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// A file that cannot be opened reads as "(none)", so a missing file stays apart from an empty one,
// which gives an empty array.
QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Members are destroyed in reverse order: the event bar goes before the window it was given, and
// the temporary folder goes last.
class KilledWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Any message box raised through the hook is answered at once, so a writer cannot stall
        // waiting for a click.
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        QDir(dir.path()).mkpath(QStringLiteral("System"));
        host.resize(800, 500);
        host.show();
        chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        chart->SetPathChtUserRoot(dir.path() + QStringLiteral("/Users"));
        chart->SetPathChtUser(dir.path() + QStringLiteral("/Users/kim"));
        chart->SetPathChtSys(dir.path() + QStringLiteral("/System"));
        chart->SetChartTRNumber(QStringLiteral("0501"));
        chart->CreateDirectoryW();
        chart->resize(600, 400);
        chart->InitChartCtrl(0);
        ASSERT_FALSE(chart->m_arChartManager.isEmpty());
        window = dynamic_cast<CChartWnd*>(chart->m_arChartManager.first()->GetChartWnd());
        ASSERT_TRUE(window);
        window->SetRealItem(QStringLiteral("005930"), QStringLiteral("AB CD"), QStringLiteral("1"), QStringLiteral("0"));
        window->SetPeriodTypeValue(4, 1);
        window->GetBasicBlock()->SetPacketFreqValues(4, 1);
        // Adding to the number stays a valid date only within the month: i = 19 gives 20250121,
        // closing at 119, and i = 30 would give 20250132. The local bar hides the fixture's event
        // bar until the loop ends.
        for (int i = 0; i < 20; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20250102 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            window->AddPacket(ENPacketMemoryType(0), bar);
        }
        window->InitCalcChart(0, -1, 0, 0);
        tagANALNPointInfo tool;
        tool.nBlock = 0;
        tool.nKind = ANAL_TOOL_TREND_LINE;
        window->GetBasicBlock()->AddANALToolNPointInfo(tool, 1);
        events.resize(500, 400);
        ASSERT_TRUE(bar.CreateEventDlg(&events));
        bar.AddEventText(QStringLiteral("09:00@가격 돌파"));
        // The test appends the workspace's file name without a slash, so this path has to end in
        // one.
        save = ResolvePath(chart->GetLinkPath_Local_Save());
        QDir().mkpath(save);
    }
    void TearDown() override
    {
        // The dialog is static and outlives the fixture; it is put back only if a test replaced
        // it.
        if (savedDialog)
            CChartWnd::SetExportFileDialog(savedDialog);
        // The control goes while the message box hook is still set, so a box raised during its
        // deletion is answered too.
        DeleteChartCtrl(chart);
        SetMessageBoxHook(nullptr);
    }
    // The export dialog answers that path.
    void ExportTo(const QString& path)
    {
        // Each call gets back the dialog it replaces. From the second call on that is this
        // method's own lambda, so the returned one is kept only while none is held.
        const CChartWnd::ExportFileDialog old =
            CChartWnd::SetExportFileDialog([path](const QString&, const QString&, const QString&) { return path; });
        if (!savedDialog)
            savedDialog = old;
    }

    QTemporaryDir dir;
    RecordingWindow host;
    RecordingWindow events;
    CChartCtrl* chart = nullptr;
    CChartWnd* window = nullptr;
    CChartEventBar bar{&events};
    QString save;
    CChartWnd::ExportFileDialog savedDialog;
};

TEST_F(KilledWrites, EveryChartWriterKilledBeforeTheRenameLeavesTheOldFile)
{
    // The optimizer gets the same user folder and screen number as the results path below, so the
    // file checked is the one it writes.
    COptimizer optimizer;
    optimizer.SetPathChtUser(dir.path() + QStringLiteral("/Users/kim"));
    optimizer.SetChtTRNumber(QStringLiteral("0501"));
    const QString results = ResolvePath(GetPath_Local_Result(dir.path() + QStringLiteral("/Users/kim"), QStringLiteral("0501")));
    QDir().mkpath(results + QStringLiteral("/MA"));
    const QString exports = dir.path() + QStringLiteral("/exports");
    QDir().mkpath(exports);

    // Each write runs twice, first to be killed and then to its end, so it must be repeatable and
    // set up all it needs itself.
    const struct {
        const char* name;
        QString file;
        std::function<void()> write;
    } writers[] = {
        {"the workspace", save + QStringLiteral("LastChartWorkSpace.lcw"), [&] { chart->SerializeChart(u"", 0, -1, 0); }},
        {"the item's trend lines", ResolvePath(window->TrendLinePath(window->TrendLineKey(-1))),
         [&] { window->SaveANALToolsOfCode(-1); }},
        {"the event list", exports + QStringLiteral("/events.txt"),
         [&] { bar.SaveEventList(exports + QStringLiteral("/events.txt")); }},
        {"the data export as csv", exports + QStringLiteral("/data.csv"), [&] {
             // Set inside the writer so that both runs get this path. The csv and spreadsheet rows
             // make the same SaveChartData call and differ only in the file's ending.
             ExportTo(exports + QStringLiteral("/data.csv"));
             window->SaveChartData(0, 0);
         }},
        {"the data export as a spreadsheet", exports + QStringLiteral("/data.xls"), [&] {
             ExportTo(exports + QStringLiteral("/data.xls"));
             window->SaveChartData(0, 0);
         }},
        {"the data export as text", exports + QStringLiteral("/data.txt"), [&] {
             ExportTo(exports + QStringLiteral("/data.txt"));
             window->SaveChartData(1, 0);
         }},
        {"the optimizer's result block", results + QStringLiteral("/MA/OptimizeSummary.ors"),
         [&] { optimizer.WriteResultSummary(QStringLiteral("MA"), QStringLiteral("MA(5)")); }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QByteArray old = QByteArray("the file as it was before the write: ") + writer.name;
        ASSERT_TRUE(WriteFileAtomically(writer.file, old));
        // The outcome is checked as well as the bytes: a writer that returned early without
        // reaching the rename would also leave the old file untouched.
        const KilledWrite result = RunKilledBeforeTheRename(writer.write);
        EXPECT_EQ(result, KilledWrite::KilledBeforeTheRename) << KilledWriteText(result);
        EXPECT_EQ(BytesOf(writer.file), old);
        // Not killed, the writer replaces it.
        writer.write();
        // This also shows that the writer really targets this path; otherwise the unchanged bytes
        // after the kill would prove nothing.
        EXPECT_NE(BytesOf(writer.file), old);
        // A file that had vanished would pass the check above, since "(none)" differs from the old
        // text too.
        EXPECT_NE(BytesOf(writer.file), QByteArray("(none)"));
    }
}

} // namespace
