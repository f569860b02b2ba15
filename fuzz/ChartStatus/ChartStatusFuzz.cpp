// "LastChartStatus.lcs" as another frame, program or version left it: any bytes as the
// screen's last status, taken by a real chart window (LoadChartStatus). A file the chart
// record refuses leaves the window's setting as it was; a file it takes is applied, and the
// frame's status written after it reads back whole; the same bytes taken twice give the
// window the same item, counts, view and options; what it writes, taken and written again,
// is written the same from the second time on.
// Seeds: the status a frame writes after a default start, one of a comparison chart of
// today's minute bars, one of a cycle chart, and the first one cut short (written by a
// chart window and by the chart record's own writer).
#include "FuzzSupport.h"

#include "ChartManager.h"
#include "ChartWnd.h"
#include "RecordingWindow.h"

#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartPaint/ToolSettings.h"
#include "platform/Archive.h"
#include "platform/MessageBox.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

// A chart frame of screen "0501" over a temporary user folder, made once.
struct StatusRun {
    StatusRun()
        : control(&host)
    {
        // A damaged record's layer count says so in a box; nobody is there to close it.
        SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT) { return IDOK; });
        // Most inputs are refused, each with two notices of the window's: nobody reads them.
        QLoggingCategory::setFilterRules(QStringLiteral("kavra.chart.host.warning=false"));
        QDir().mkpath(user.path() + "/Local0501/Save");
        host.resize(400, 300);
        control.resize(400, 300);
        frame = std::make_unique<CChartManager>();
        frame->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &control, 101, ChartFrameOwner::Chart);
        frame->SetShowBars(1, 1);
        frame->CreateDlgBars(&control, 0);
        // A system chart folder of its own, as an installation gives every chart: its files
        // are looked up there (none is found), not from the top of the disk. The indicators'
        // folders are there, in it and in the user folder, as an installation has them: a
        // pane's build looks for its averages' and its base lines' definitions in both.
        QDir().mkpath(user.path() + "/System/Logic/Indica");
        QDir().mkpath(user.path() + "/Logic/Indica");
        frame->InitChartManager(user.path() + "/System", user.path(), QStringLiteral("0501"), -1);
        wnd = frame->GetChartWindow();
    }

    QString Status() const { return user.path() + "/Local0501/Save/LastChartStatus.lcs"; }
    QByteArray StatusName() const { return QFile::encodeName(Status()); }

    // The built-in setting's image, and whether the last input left the window at it: a file
    // the record refuses changes nothing (checked), so the next input starts from the window
    // as it is; one it took is undone by the built-in setting again.
    QByteArray builtIn;
    bool atBuiltIn = false;
    // The last status the frame wrote that was read back whole: the same bytes again (most
    // inputs leave the window at the built-in setting) read back the same.
    QByteArray readBack;

    // The tools' and marks' settings files are read once for the process: no input writes
    // them, and a marks' file the chart area writes is read again at its next look-up.
    const ANALToolSettingsReading settingsReading;
    QTemporaryDir user;
    RecordingWindow host;
    RecordingWindow control;
    std::unique_ptr<CChartManager> frame;
    CChartWnd* wnd = nullptr;
    QByteArray statusName = StatusName();
};

StatusRun& TheStatusRun()
{
    FuzzApplication<QApplication>();
    static StatusRun* run = new StatusRun;
    return *run;
}

// `expected`: about how many bytes the image takes, made room for at once.
QByteArray Image(CProperty_BASE& record, qsizetype expected)
{
    const BOOL leftOut = record.m_dataLeftOut;
    record.m_dataLeftOut = 0;
    CArchive archive;
    archive.Reserve(expected);
    record.Serialize(archive);
    record.m_dataLeftOut = leftOut;
    return archive.Data();
}

// What the window takes of its setting for itself.
struct WindowState {
    int tot, view, option, today, period;
    QString code, name, market;
    std::array<int, 9> periodValues;
    bool operator==(const WindowState&) const = default;
};

WindowState StateOf(CChartWnd& wnd)
{
    WindowState state{wnd.GetReqTotCount(), wnd.GetLastViewSize(), wnd.GetDataOption(), wnd.IsTodayOnly(),
                      wnd.GetPeriodType(), wnd.GetItemCode(), wnd.GetItemName(), wnd.GetMarketCode(), {}};
    for (int i = 0; i < 9; ++i)
        state.periodValues[size_t(i)] = wnd.GetPeriodValue(i);
    return state;
}

// The input as the status file and the status the frame wrote, through the system's calls:
// a QFile's opening and closing were a tenth of a refused input's time.
void Write(const QByteArray& path, const std::uint8_t* data, std::size_t size)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    for (std::size_t done = 0; done < size;) {
        const ssize_t written = ::write(file, data + done, size - done);
        if (written <= 0)
            break;
        done += std::size_t(written);
    }
    ::close(file);
}

QByteArray Read(const QByteArray& path)
{
    QByteArray bytes;
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return bytes;
    char buffer[16384];
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(file);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StatusRun& run = TheStatusRun();
    CChartWnd& wnd = *run.wnd;
    // The input's bytes as they lie, for the probe's archive: not a copy of them.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    // Each input starts from the built-in setting.
    if (!run.atBuiltIn) {
        wnd.InitChartProperty(0, QString(), QString(), 0);
        run.builtIn = Image(*wnd.GetChartProperty(), run.builtIn.size());
    }
    const QByteArray& before = run.builtIn;

    Write(run.statusName, data, size);
    // Whether the chart record takes the bytes, read as the file's reader reads them.
    CProperty_BASE probe;
    CArchive probeArchive(bytes);
    probe.Serialize(probeArchive);
    const bool taken = probeArchive.IsOk();
    wnd.LoadChartStatus(0, 0, 1, 0);
    if (!taken)
        FUZZ_CHECK(Image(*wnd.GetChartProperty(), before.size()) == before);
    run.atBuiltIn = !taken;

    // Taken twice, the window takes the same item, counts, view and options.
    const WindowState first = StateOf(wnd);
    wnd.LoadChartStatus(0, 0, 1, 0);
    FUZZ_CHECK(StateOf(wnd) == first);

    // What the frame then writes reads back whole.
    wnd.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
    const QByteArray written = Read(run.statusName);
    if (written.isEmpty() || written != run.readBack) {
        CProperty_BASE saved;
        FUZZ_CHECK(LoadChartFile(run.Status(), saved));
        run.readBack = written;
        // Taken and written again, from the second time on the status is written the same
        // (the first may mend a damaged file).
        if (taken) {
            wnd.LoadChartStatus(0, 0, 1, 0);
            wnd.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
            const QByteArray second = Read(run.statusName);
            wnd.LoadChartStatus(0, 0, 1, 0);
            wnd.SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
            FUZZ_CHECK(Read(run.statusName) == second);
        }
    }
    run.host.messages.clear();
    run.control.messages.clear();
    return 0;
}
