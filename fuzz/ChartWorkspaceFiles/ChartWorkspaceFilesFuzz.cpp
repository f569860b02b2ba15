// "LastChartWorkSpace.lcw" as another program, version or a broken disk left it: any bytes
// restored by a real chart control. A file the workspace record refuses (or one without
// frames) leaves the control's frames as they were; a file it takes is loaded, saved, loaded
// and saved again, and both saves hold the same bytes. The workspace window's comment
// reader takes the same bytes without harm.
// Seeds: workspaces of one, two (one linked), three maximised and four frames written by
// the chart control, one cut short and one holding its header alone.
#include "FuzzSupport.h"

#include "RecordingWindow.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartHostExports.h"

#include "ChartDialogs/CharTotProperty.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/ToolSettings.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct WorkspaceRun {
    WorkspaceRun()
    {
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        // Most inputs are refused, each with a notice of the control's: nobody reads them.
        QLoggingCategory::setFilterRules(QStringLiteral("kavra.chart.host.warning=false"));
        host.resize(600, 400);
        chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        chart->SetPathChtUserRoot(user.path());
        chart->SetPathChtUser(user.path() + QStringLiteral("/kim"));
        chart->SetPathChtSys(user.path() + QStringLiteral("/System"));
        chart->SetChartTRNumber(QStringLiteral("0501"));
        chart->CreateDirectoryW();
        chart->resize(600, 400);
        chart->InitChartCtrl(0);
        // The save folder is made above and stays: its path is worked out once.
        last = ResolvePath(chart->GetLinkPath_Local_Save()) + QStringLiteral("LastChartWorkSpace.lcw");
    }
    const QString& Last() const { return last; }

    // The tools' and marks' settings files and the frames' bar files are read once for the
    // process: no input writes them, and a marks' file the chart area writes is read again
    // at its next look-up.
    const ANALToolSettingsReading settingsReading;
    QTemporaryDir user;
    RecordingWindow host;
    CChartCtrl* chart = nullptr;
    QString last;
};

WorkspaceRun& TheRun()
{
    FuzzApplication<QApplication>();
    static WorkspaceRun* run = new WorkspaceRun;
    return *run;
}

// The input as the file the control restores, through the system's calls: QFile's engine
// and buffer around one write cost more than the write.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const bool written = ::write(file, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(file) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WorkspaceRun& run = TheRun();
    const QByteArray bytes = FuzzBytes(data, size);

    // The workspace window reads the comment alone.
    {
        CArchive ar(bytes);
        CCharTotProperty header;
        header.GetLCWComment(ar);
    }

    CCharTotProperty record;
    CArchive ar(bytes);
    record.Serialize(ar);
    const bool taken = ar.IsOk() && record.GetChartCount() > 0;

    FUZZ_CHECK(WriteBytes(run.Last(), bytes));
    const QList<ChartFrame*> before = run.chart->m_arChartManager;
    const int status = run.chart->GetChartFrameStatus();
    run.chart->SerializeChart(u"", 1, -1, 0);
    if (!taken) {
        FUZZ_CHECK(run.chart->m_arChartManager == before);
        FUZZ_CHECK(run.chart->GetChartFrameStatus() == status);
        return 0;
    }
    FUZZ_CHECK(run.chart->GetChartFrameSize() >= 1);
    FUZZ_CHECK(run.chart->GetChartFrameSize() <= record.GetChartCount());

    FUZZ_CHECK(run.chart->SerializeChart(u"", 0, -1, 0) == 1);
    const QByteArray first = FuzzFileBytes(run.Last());
    FUZZ_CHECK(!first.isEmpty());
    run.chart->SerializeChart(u"", 1, -1, 1);
    FUZZ_CHECK(run.chart->SerializeChart(u"", 0, -1, 0) == 1);
    FUZZ_CHECK(FuzzFileBytes(run.Last()) == first);
    return 0;
}
