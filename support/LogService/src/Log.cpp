#include "LogService/Log.h"

#include "LogService/LogScramble.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

BOOL CLog::m_bBinaryLog = FALSE;

namespace {

struct PendingInfo {
    int line = 0;
    QString source;
    int level = CLog::LOG_INFO;
};

thread_local PendingInfo t_info;

struct LogState {
    std::mutex mutex;
    QString path;             // as set; for a day log the folder and the day form
    QString dayFolder;        // non-empty: the path is a day log in this folder
    BOOL showErrors = TRUE;
    std::atomic<int> mask{0xFF};
    // A file or a real-time window is set: without either a record goes nowhere.
    std::atomic<bool> hasOutput{false};
    BOOL flush = TRUE;
    std::unique_ptr<QFile> file;
    QString reportedPath;     // a path whose failure was already reported
    BOOL realTime = FALSE;
    HWND realTimeWindow = 0;
    std::function<void(const QString&)> statusBar;
};

LogState& state()
{
    static LogState s;
    return s;
}

bool isDayName(const QString& baseName)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{8}$"));
    return digits.match(baseName).hasMatch()
        && QDate::fromString(baseName, QStringLiteral("yyyyMMdd")).isValid();
}

// The file the records of now go to (caller holds the lock).
QString currentPath(const LogState& s)
{
    if (!s.dayFolder.isEmpty())
        return CLog::DayLogFile(s.dayFolder);
    return s.path;
}

void deliverRealTime(HWND window, const QString& text)
{
    QObject* owner = WindowOwner(window);
    if (!owner)
        return; // a window of another process cannot take a text pointer
    auto send = [window, text] {
        if (IsWindow(window))
            SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.utf16()));
    };
    if (owner->thread() == QThread::currentThread())
        send();
    else
        QMetaObject::invokeMethod(owner, send, Qt::QueuedConnection);
}

QStringList recordLines(const QDateTime& when, const QString& level, const QString& source, int line,
                    const QString& text)
{
    const QString head = QStringLiteral("%1 %2 [%3] %4(%5) ")
                             .arg(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
                             .arg(level, -5)
                             .arg(long(::syscall(SYS_gettid)))
                             .arg(source)
                             .arg(line);
    // Every line of the text becomes a line of its own with the full head, so that a
    // viewer filtering lines by source or level keeps all of a record.
    // (Split at each line end left once CR LF is one: no pattern made for every record.)
    QStringList out = QString(text)
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                          .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                          .split(QLatin1Char('\n'));
    for (QString& l : out)
        l.prepend(head);
    return out;
}

} // namespace

QString CLog::DayLogFile(const QString& folder, const QDate& day)
{
    return folder + QLatin1Char('/') + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

void CLog::SetLogFile(const QString& path, BOOL showErrors)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Windows-form paths (C:\Temp\x_comm.log, Log\20240501.log) name real files.
    const QString mapped = path.isEmpty() ? QString() : ResolvePath(path);
    s.path = mapped;
    s.hasOutput = !s.path.isEmpty() || s.realTime;
    s.showErrors = showErrors;
    s.file.reset();
    s.reportedPath.clear();
    const QFileInfo info(mapped);
    s.dayFolder = (!mapped.isEmpty() && info.suffix().compare(QLatin1String("log"), Qt::CaseInsensitive) == 0
                   && isDayName(info.completeBaseName()))
        ? info.path()
        : QString();
}

QString CLog::GetLogFile()
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return currentPath(s);
}

void CLog::SetLoggingLevel(int mask)
{
    state().mask = mask;
}

int CLog::GetLoggingLevel()
{
    return state().mask;
}

bool CLog::DropIfFiltered()
{
    const LogState& s = state();
    if ((t_info.level & s.mask) != 0 && s.hasOutput)
        return false;
    t_info = PendingInfo{};
    return true;
}

void CLog::SetFlush(BOOL flush)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.flush = flush;
    if (flush && s.file)
        s.file->flush();
}

void CLog::SetInfo(int line, const char* source, int level)
{
    SetInfo(line, QString::fromUtf8(source ? source : ""), level);
}

void CLog::SetInfo(int line, const QString& source, int level)
{
    t_info.line = line;
    t_info.source = source;
    t_info.level = level;
}

QString CLog::LevelName(int level)
{
    switch (level) {
    case LOG_INFO:
        return QStringLiteral("INFO");
    case LOG_WARNING:
        return QStringLiteral("WARN");
    case LOG_ERROR:
        return QStringLiteral("ERROR");
    case LOG_CRITICAL:
        return QStringLiteral("CRIT");
    case LOG_TRACE:
        return QStringLiteral("TRACE");
    default:
        return QStringLiteral("L%1").arg(level);
    }
}

QString CLog::SourceName(const QString& source)
{
    QString name = source;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        name = name.mid(slash + 1);
    static const QRegularExpression extension(QStringLiteral("\\.(cpp|cxx|cc|c|h|hpp|hxx)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    name.remove(extension);
    return name;
}

void CLog::Write(const QString& text)
{
    const PendingInfo info = std::exchange(t_info, PendingInfo{});
    LogState& s = state();
    QString failure;
    bool showFailure = false;
    std::function<void(const QString&)> statusBar;
    HWND realTimeWindow = 0;
    QStringList lines;
    {
        std::lock_guard lock(s.mutex);
        if ((info.level & s.mask) == 0 || (s.path.isEmpty() && !s.realTime))
            return;
        lines = recordLines(QDateTime::currentDateTime(), LevelName(info.level), SourceName(info.source), info.line,
                            text);
        if (s.realTime)
            realTimeWindow = s.realTimeWindow;
        const QString path = currentPath(s);
        if (!path.isEmpty()) {
            if (!s.file || s.file->fileName() != path) {
                s.file = std::make_unique<QFile>(path);
                QDir().mkpath(QFileInfo(path).path());
                if (!s.file->open(QIODevice::WriteOnly | QIODevice::Append))
                    s.file.reset();
            }
            QByteArray bytes;
            for (const QString& l : lines) {
                bytes += LogScramble(l.toUtf8());
                bytes += "\r\n";
            }
            // One write per record, so that records of several writers never interleave.
            if (!s.file || s.file->write(bytes) != bytes.size() || (s.flush && !s.file->flush())) {
                if (s.reportedPath != path) {
                    s.reportedPath = path;
                    failure = QStringLiteral("Cannot write the log file %1").arg(path);
                    showFailure = s.showErrors;
                    statusBar = s.statusBar;
                }
                s.file.reset();
            }
        }
    }
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        if (showFailure && statusBar)
            statusBar(failure);
    }
    if (realTimeWindow)
        deliverRealTime(realTimeWindow, lines.join(QStringLiteral("\r\n")));
}

void CLog::SetRealTime(BOOL on, HWND window)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.realTime = on && window != 0;
    s.realTimeWindow = window;
    s.hasOutput = !s.path.isEmpty() || s.realTime;
}

BOOL CLog::IsRealTime()
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.realTime;
}

void CLog::SetStatusBar(const QString& text)
{
    std::function<void(const QString&)> handler;
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        handler = s.statusBar;
    }
    if (handler)
        handler(text);
}

void CLog::SetStatusBarHandler(std::function<void(const QString&)> handler)
{
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.statusBar = std::move(handler);
}
