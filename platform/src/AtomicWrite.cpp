#include "AtomicWrite.h"

#include "ErrorText.h"
#include "ProfileReadings.h"
#include "platform/PathChecks.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<FileWrittenObserver> g_fileWritten{nullptr};
std::atomic<AtomicWriteInterruption> g_interruption{nullptr};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool refuse(QString* errorText, const QString& path, const QString& reason)
{
    setError(errorText, QStringLiteral("Cannot write %1: %2").arg(path, reason));
    return false;
}

// The file a write replaces: a symbolic link's target, followed through up to 127 links
// (the link stays a link); in a loop of links, the link itself. `status` is the name's own
// (lstat's).
QByteArray replacedFile(const QByteArray& name, struct stat status)
{
    QByteArray current = name;
    for (int depth = 127; depth > 0; --depth) {
        if (depth < 127 && ::lstat(current.constData(), &status) != 0)
            return current;
        if (!S_ISLNK(status.st_mode))
            return current;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t size = ::readlink(current.constData(), target.data(), std::size_t(target.size()));
        if (size < 0)
            return current;
        target.truncate(size);
        if (!target.startsWith('/')) {
            const qsizetype slash = current.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : current.left(slash + 1));
        }
        current = target;
    }
    return name;
}

// Tells the observer, and the readings that keep settings files, of a file about to change
// (`file`: the file the path names, null for none).
void tellWritten(const QString& resolvedPath, const struct stat* file)
{
    DropKeptProfileReadings(resolvedPath, file);
    if (const FileWrittenObserver observer = g_fileWritten.load())
        observer(resolvedPath);
}

} // namespace

void SetFileWrittenObserver(FileWrittenObserver observer)
{
    g_fileWritten.store(observer);
}

void NoteFileWritten(const QString& resolvedPath)
{
    DropKeptProfileReadings(resolvedPath);
    if (const FileWrittenObserver observer = g_fileWritten.load())
        observer(resolvedPath);
}

void SetAtomicWriteInterruption(AtomicWriteInterruption interruption)
{
    g_interruption.store(interruption);
}

namespace atomicwrite {

bool Begin(const QString& resolvedPath, const QString& path, Temporary* temporary, QString* errorText)
{
    // Through the system's calls (a save through QSaveFile looked at the file four times and
    // linked an unnamed file before the rename: most of a small save's time).
    if (resolvedPath.isEmpty())
        return refuse(errorText, path, QStringLiteral("No file name specified"));
    if (PathHoldsNul(resolvedPath))
        return refuse(errorText, path, QStringLiteral("A file name holds no NUL"));
    const QByteArray name = QFile::encodeName(resolvedPath);
    // The name itself first: what is not a link is the file, looked at once.
    struct stat own {};
    const bool named = ::lstat(name.constData(), &own) == 0;
    const bool link = named && S_ISLNK(own.st_mode);
    Temporary made;
    made.existing = own;
    made.exists = link ? ::stat(name.constData(), &made.existing) == 0 : named;
    if (made.exists && ::access(name.constData(), W_OK) != 0)
        return refuse(errorText, path, QStringLiteral("Existing file %1 is not writable").arg(resolvedPath));
    if (made.exists && S_ISDIR(made.existing.st_mode))
        return refuse(errorText, path, QStringLiteral("Filename refers to a directory"));
    made.final = link ? replacedFile(name, own) : name;
    // Only the owner may read it until it has the old file's permissions.
    for (int attempt = 0; made.file < 0 && attempt < 100; ++attempt) {
        made.temporary = made.final + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        made.file = ::open(made.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, made.exists ? 0600 : 0666);
        if (made.file < 0 && errno != EEXIST)
            return refuse(errorText, path, systemError(errno));
    }
    if (made.file < 0)
        return refuse(errorText, path, systemError(EEXIST));
    if (made.exists)
        ::fchmod(made.file, made.existing.st_mode & 0777);
    *temporary = std::move(made);
    return true;
}

bool Write(Temporary& temporary, const char* bytes, qsizetype size, const QString& path, QString* errorText)
{
    // Every byte or a failure: a write cut short (a full disk, the file-size limit) never
    // replaces the old file.
    for (qsizetype at = 0; at < size;) {
        const ssize_t written = ::write(temporary.file, bytes + at, std::size_t(size - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            Abandon(temporary);
            return refuse(errorText, path, systemError(error));
        }
        at += written;
    }
    return true;
}

bool Finish(Temporary& temporary, const QString& resolvedPath, const QString& path, QString* errorText,
            std::uint64_t* drops)
{
    // On the disk before it replaces the old file, where the system allows.
    ::fdatasync(temporary.file);
    const int file = temporary.file;
    temporary.file = -1;
    if (::close(file) != 0) {
        const int error = errno;
        Abandon(temporary);
        return refuse(errorText, path, systemError(error));
    }
    if (const AtomicWriteInterruption interruption = g_interruption.load())
        interruption(resolvedPath);
    // Told before the file is replaced: a reading kept from before is never taken after.
    tellWritten(resolvedPath, temporary.exists ? &temporary.existing : nullptr);
    if (::rename(temporary.temporary.constData(), temporary.final.constData()) != 0) {
        const int error = errno;
        Abandon(temporary);
        return refuse(errorText, path, systemError(error));
    }
    temporary.temporary.clear();
    // And after: another thread's reading of the file in between took it as it was.
    const std::uint64_t dropped = DropKeptProfileReadings(resolvedPath, nullptr);
    if (drops)
        *drops = dropped;
    return true;
}

void Abandon(Temporary& temporary)
{
    if (temporary.file >= 0)
        ::close(temporary.file);
    temporary.file = -1;
    if (!temporary.temporary.isEmpty())
        ::unlink(temporary.temporary.constData());
    temporary.temporary.clear();
}

} // namespace atomicwrite
