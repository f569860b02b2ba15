/*
 * Starts programs detached and finds, checks and signals processes by id, using QProcess, the
 * /proc file system and kill. Starting and searching yield the ids that the checking and
 * terminating calls take. Both the program's own path and the search by path rest on reading a
 * process's exe link.
 */
#include "platform/Process.h"

#include "BuiltFile.h"
#include "ErrorText.h"
#include "RuntimeDir.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

#include <climits>

namespace {

// The executable of a process as the kernel names it; empty when it cannot be read
// (another user's process, a zombie, a kernel thread).
QString executableOf(const QString& procEntry)
{
    char buffer[PATH_MAX];
    const QByteArray link = QFile::encodeName(procEntry + QStringLiteral("/exe"));
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof(buffer));
    // readlink adds no terminator and cuts a long path without an error, so a result that fills
    // the buffer counts as unreadable.
    if (length <= 0 || size_t(length) >= sizeof(buffer))
        return {};
    return QFile::decodeName(QByteArray(buffer, length));
}

} // namespace

QString ProgramPath()
{
    // Read once, on the first call; later calls return the same path.
    static const QString path = executableOf(QStringLiteral("/proc/self"));
    return path;
}

QString ProgramFolder()
{
    return QFileInfo(ProgramPath()).absolutePath();
}

QString ResolveProgramPath(const QString& configuredName)
{
    return kavra::platform::detail::resolveBuiltFile(configuredName, QStringLiteral(".exe"), QString());
}

bool StartProgram(const QString& program, const QStringList& arguments, qint64* processId,
                  const QString& workingFolder, QString* errorText)
{
    QString path = program;
    // An existing file is taken as given, a relative one from the current folder; other names go
    // through the resolver.
    if (!QFileInfo(path).isFile())
        path = ResolveProgramPath(program);
    if (path.isEmpty()) {
        setError(errorText, QStringLiteral("Program not found: %1").arg(program));
        return false;
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(ResolvePath(workingFolder));
    qint64 id = 0;
    if (!process.startDetached(&id)) {
        setError(errorText, QStringLiteral("Cannot start %1: %2").arg(path, process.errorString()));
        return false;
    }
    if (processId)
        *processId = id;
    return true;
}

QList<qint64> FindProcessesByPath(const QString& path, bool excludeSelf)
{
    QList<qint64> found;
    const QString target = QFileInfo(ResolvePath(path)).canonicalFilePath();
    // Without this return, an empty target would equal the empty result for each process whose
    // link cannot be read, and all of those would be listed.
    if (target.isEmpty())
        return found;
    const qint64 self = qint64(::getpid());
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || (excludeSelf && pid == self))
            continue;
        if (executableOf(QStringLiteral("/proc/") + entry) == target)
            found << pid;
    }
    return found;
}

bool IsProcessRunning(qint64 processId)
{
    using namespace kavra::platform::detail;
    return processId > 0 && isProcessAlive(pid_t(processId), processStartTime(pid_t(processId)));
}

bool TerminateProcess(qint64 processId, bool force)
{
    // 0 and negative ids would signal whole process groups.
    if (processId <= 0 || processId > qint64(INT_MAX))
        return false;
    // True means the signal was sent, not that the process has ended; SIGTERM can be handled or
    // ignored.
    return ::kill(pid_t(processId), force ? SIGKILL : SIGTERM) == 0;
}
