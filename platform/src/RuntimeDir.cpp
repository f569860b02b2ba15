#include "RuntimeDir.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

Q_LOGGING_CATEGORY(lcRuntime, "kavra.platform.runtime")

namespace kavra::platform::detail {

namespace {

QString makeRuntimeDir()
{
    QString dir = qEnvironmentVariable("KAVRA_RUNTIME_DIR");
    if (dir.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!xdg.isEmpty() && QFileInfo(xdg).isDir())
            dir = xdg + QStringLiteral("/kavra");
        else
            dir = QStringLiteral("/tmp/kavra-%1").arg(getuid());
    }
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcRuntime) << "cannot create runtime folder" << dir << strerror(errno);
        return {};
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        qCWarning(lcRuntime) << "runtime folder is not a folder:" << dir;
        return {};
    }
    if (st.st_uid != getuid()) {
        qCWarning(lcRuntime) << "runtime folder belongs to another user, refused:" << dir;
        return {};
    }
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        qCWarning(lcRuntime) << "runtime folder is open to others and cannot be closed, refused:" << dir;
        return {};
    }
    for (const char* sub : {"blocks", "windows", "sockets"})
        ::mkdir(QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(sub)).constData(), 0700);
    return dir;
}

QString blockFile(std::uint32_t index)
{
    return runtimeDir() + QStringLiteral("/blocks/%1").arg(index);
}

bool readBlock(std::uint32_t index, pid_t* pid, std::uint64_t* start)
{
    QFile f(blockFile(index));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
    if (parts.size() != 2)
        return false;
    *pid = pid_t(parts[0].toLong());
    *start = parts[1].toULongLong();
    return true;
}

bool blockInUse(std::uint32_t index)
{
    pid_t pid = 0;
    std::uint64_t start = 0;
    return readBlock(index, &pid, &start) && isProcessAlive(pid, start);
}

} // namespace

QString runtimeDir()
{
    static std::once_flag once;
    static QString dir;
    std::call_once(once, [] { dir = makeRuntimeDir(); });
    return dir;
}

std::uint64_t processStartTime(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The command name may hold blanks and parentheses: fields count from the last ')'.
    const int close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // Field 22 of the file is the 20th after the command name.
    if (fields.size() < 20)
        return 0;
    return fields[19].toULongLong();
}

bool isProcessAlive(pid_t pid, std::uint64_t startTime)
{
    if (pid <= 0)
        return false;
    const std::uint64_t now = processStartTime(pid);
    if (now == 0 || now != startTime)
        return false;
    // A zombie has finished: it owns no windows any more.
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray stat = f.readAll();
        const int close = stat.lastIndexOf(')');
        if (close >= 0 && close + 2 < stat.size() && stat[close + 2] == 'Z')
            return false;
    }
    return true;
}

FileLock::FileLock(const QString& name)
{
    const QString dir = runtimeDir();
    if (dir.isEmpty())
        return;
    m_fd = ::open(QFile::encodeName(dir + QLatin1Char('/') + name).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::uint32_t allocateHandleBlock()
{
    FileLock lock(QStringLiteral("blocks.lock"));
    if (!lock.locked())
        return 0;
    QFile counterFile(runtimeDir() + QStringLiteral("/blocks.next"));
    std::uint32_t next = 1;
    if (counterFile.open(QIODevice::ReadOnly))
        next = counterFile.readAll().trimmed().toUInt();
    counterFile.close();
    if (next == 0 || next >= kMaxHandleBlocks)
        next = 1;

    const pid_t self = getpid();
    const std::uint64_t selfStart = processStartTime(self);
    for (std::uint32_t tries = 0; tries < kMaxHandleBlocks; ++tries) {
        const std::uint32_t index = next;
        next = next + 1 >= kMaxHandleBlocks ? 1 : next + 1;
        if (blockInUse(index))
            continue;
        QSaveFile block(blockFile(index));
        if (!block.open(QIODevice::WriteOnly))
            return 0;
        block.write(QByteArray::number(self) + ' ' + QByteArray::number(selfStart) + '\n');
        if (!block.commit())
            return 0;
        // Windows published under this block by a dead process are stale.
        QDir windows(runtimeDir() + QStringLiteral("/windows"));
        for (const QString& name : windows.entryList(QDir::Files)) {
            if ((name.toUInt() >> kHandleBlockShift) == index)
                windows.remove(name);
        }
        if (counterFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            counterFile.write(QByteArray::number(next));
        return index;
    }
    qCWarning(lcRuntime) << "no free handle block";
    return 0;
}

bool handleBlockOwner(std::uint32_t handle, pid_t* pid, std::uint64_t* startTime)
{
    const std::uint32_t index = handle >> kHandleBlockShift;
    if (index == 0 || index >= kMaxHandleBlocks)
        return false;
    return readBlock(index, pid, startTime) && isProcessAlive(*pid, *startTime);
}

unsigned registeredMessage(const QString& name)
{
    FileLock lock(QStringLiteral("messages.lock"));
    QFile table(runtimeDir() + QStringLiteral("/messages"));
    unsigned last = 0xC000 - 1;
    if (table.open(QIODevice::ReadOnly)) {
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            const int blank = line.indexOf(QLatin1Char(' '));
            if (blank <= 0)
                continue;
            const unsigned number = line.left(blank).toUInt();
            if (line.mid(blank + 1).compare(name, Qt::CaseInsensitive) == 0)
                return number;
            last = std::max(last, number);
        }
        table.close();
    }
    if (last >= 0xFFFF)
        return 0;
    if (!table.open(QIODevice::Append))
        return 0;
    table.write(QByteArray::number(last + 1) + ' ' + name.toUtf8() + '\n');
    return last + 1;
}

} // namespace kavra::platform::detail
