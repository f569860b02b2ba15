#include "platform/TextFile.h"

#include "ErrorText.h"
#include "ProfileReadings.h"
#include "ResolvedFileWrite.h"
#include "platform/PathChecks.h"
#include "platform/Paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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

} // namespace

QString DecodeText(const QByteArray& bytes, UINT codePage)
{
    if (bytes.startsWith("\xFF\xFE"))
        return FromAnsi(bytes.mid(2), CP_UTF16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return FromAnsi(bytes.mid(2), CP_UTF16BE);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return FromAnsi(bytes.mid(3), CP_UTF8);
    return FromAnsi(bytes, codePage);
}

bool ReadTextFile(const QString& path, QString* text, UINT codePage, QString* errorText)
{
    QFile file(ResolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (text)
        *text = DecodeText(bytes, codePage);
    return true;
}

namespace {
std::atomic<FileWrittenObserver> g_fileWritten{nullptr};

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

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return WriteResolvedFileAtomically(ResolvePath(path), bytes, errorText, path);
}

bool WriteResolvedFileAtomically(const QString& resolvedPath, const QByteArray& bytes, QString* errorText,
                                 const QString& path, std::uint64_t* drops)
{
    // Written beside the file under a name of its own and renamed over it once complete,
    // through the system's calls (a save through QSaveFile looked at the file four times and
    // linked an unnamed file before the rename: most of a small save's time).
    const auto refuse = [&](const QString& reason) {
        setError(errorText, QStringLiteral("Cannot write %1: %2").arg(path, reason));
        return false;
    };
    if (resolvedPath.isEmpty())
        return refuse(QStringLiteral("No file name specified"));
    if (PathHoldsNul(resolvedPath))
        return refuse(QStringLiteral("A file name holds no NUL"));
    const QByteArray name = QFile::encodeName(resolvedPath);
    // The name itself first: what is not a link is the file, looked at once.
    struct stat own {};
    const bool named = ::lstat(name.constData(), &own) == 0;
    const bool link = named && S_ISLNK(own.st_mode);
    struct stat existing = own;
    const bool exists = link ? ::stat(name.constData(), &existing) == 0 : named;
    if (exists && ::access(name.constData(), W_OK) != 0)
        return refuse(QStringLiteral("Existing file %1 is not writable").arg(resolvedPath));
    if (exists && S_ISDIR(existing.st_mode))
        return refuse(QStringLiteral("Filename refers to a directory"));
    const QByteArray final = link ? replacedFile(name, own) : name;
    // Only the owner may read it until it has the old file's permissions.
    int file = -1;
    QByteArray temporary;
    for (int attempt = 0; file < 0 && attempt < 100; ++attempt) {
        temporary = final + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (file < 0 && errno != EEXIST)
            return refuse(systemError(errno));
    }
    if (file < 0)
        return refuse(systemError(EEXIST));
    const auto abandon = [&](int error) {
        ::close(file);
        ::unlink(temporary.constData());
        return refuse(systemError(error));
    };
    if (exists)
        ::fchmod(file, existing.st_mode & 0777);
    // Every byte or a failure: a write cut short (a full disk, the file-size limit) never
    // replaces the old file.
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return abandon(written < 0 ? errno : EIO);
        at += written;
    }
    // On the disk before it replaces the old file, where the system allows.
    ::fdatasync(file);
    if (::close(file) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return refuse(systemError(error));
    }
    // Told before the file is replaced: a reading kept from before is never taken after.
    tellWritten(resolvedPath, exists ? &existing : nullptr);
    if (::rename(temporary.constData(), final.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return refuse(systemError(error));
    }
    // And after: another thread's reading of the file in between took it as it was.
    const std::uint64_t dropped = DropKeptProfileReadings(resolvedPath, nullptr);
    if (drops)
        *drops = dropped;
    return true;
}

bool WriteUtf16File(const QString& path, const QString& text, QString* errorText)
{
    return WriteFileAtomically(path, QByteArray("\xFF\xFE", 2) + ToAnsi(text, CP_UTF16LE), errorText);
}

bool WriteTextFile(const QString& path, const QString& text, UINT codePage, QString* errorText)
{
    return WriteFileAtomically(path, ToAnsi(text, codePage), errorText);
}
