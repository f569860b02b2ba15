/*
 * Gathers what is written to a device in memory and in a temporary file, and puts that file in
 * place of the target only on commit. Opening makes the temporary, writes and seeks work on it,
 * and commit flushes the rest and renames. Closing, cancelling or destroying the device first
 * discards the temporary, so the old file stays. The copy function reads its source whole and
 * takes the same kind of atomic write.
 */
#include "platform/AtomicFile.h"

#include "AtomicWrite.h"
#include "ErrorText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>

#include <unistd.h>

namespace {

// Small pieces (an XML writer's nodes) are gathered before they go to the file.
constexpr qsizetype kWriteBlock = 64 * 1024;

} // namespace

struct CAtomicFile::Write {
    QString resolvedPath;
    atomicwrite::Temporary temporary;
    QByteArray pending;
};

CAtomicFile::CAtomicFile(const QString& path) : m_path(path) {}

CAtomicFile::~CAtomicFile()
{
    cancelWriting();
}

bool CAtomicFile::open(OpenMode mode)
{
    // ReadWrite is refused too, as it contains the ReadOnly bit.
    if (isOpen() || (mode & ReadOnly) || (mode & Append) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("A file written atomically is opened once, to be written"));
        return false;
    }
    auto write = std::make_unique<Write>();
    write->resolvedPath = ResolvePath(m_path);
    QString error;
    if (!atomicwrite::Begin(write->resolvedPath, m_path, &write->temporary, &error)) {
        setErrorString(error);
        return false;
    }
    // Kept only once the temporary exists, so a failed open leaves nothing to cancel or commit.
    m_write = std::move(write);
    m_failed = false;
    m_end = 0;
    return QIODevice::open(mode | Unbuffered);
}

qint64 CAtomicFile::readData(char*, qint64)
{
    return -1;
}

qint64 CAtomicFile::writeData(const char* data, qint64 size)
{
    if (!m_write || m_failed)
        return -1;
    QByteArray& pending = m_write->pending;
    // The largest end reached, not the last: after 100 bytes, a seek to 0 and a write of 10, the
    // size stays 100.
    m_end = std::max(m_end, pos() + size);
    if (pending.size() + size < kWriteBlock) {
        pending.append(data, qsizetype(size));
        return size;
    }
    QString error;
    // The gathered bytes come first, to keep the order. With 65000 pending, 600 more make 65600,
    // past the 65536 of a block, and both go out. A failed write has already removed the
    // temporary, so the flag bars later ones.
    if (!atomicwrite::Write(m_write->temporary, pending.constData(), pending.size(), m_path, &error)
        || !atomicwrite::Write(m_write->temporary, data, qsizetype(size), m_path, &error)) {
        m_failed = true;
        setErrorString(error);
        return -1;
    }
    pending.clear();
    return size;
}

bool CAtomicFile::seek(qint64 position)
{
    if (!m_write || m_failed || position < 0)
        return false;
    QString error;
    // Pending bytes belong at the old offset and must go out before the descriptor moves.
    if (!atomicwrite::Write(m_write->temporary, m_write->pending.constData(), m_write->pending.size(), m_path, &error)) {
        m_failed = true;
        setErrorString(error);
        return false;
    }
    m_write->pending.clear();
    if (::lseek(m_write->temporary.file, off_t(position), SEEK_SET) < 0)
        return false;
    return QIODevice::seek(position);
}

qint64 CAtomicFile::size() const
{
    return m_end;
}

bool CAtomicFile::commit()
{
    if (!m_write) {
        if (errorString().isEmpty() || errorString() == QLatin1String("Unknown error"))
            setErrorString(QStringLiteral("Cannot write %1: the file is not open").arg(m_path));
        return false;
    }
    const std::unique_ptr<Write> write = std::move(m_write);
    // The base's close, since this class's own would cancel the write.
    QIODevice::close();
    if (m_failed) {
        atomicwrite::Abandon(write->temporary);
        return false;
    }
    QString error;
    if (!atomicwrite::Write(write->temporary, write->pending.constData(), write->pending.size(), m_path, &error)
        || !atomicwrite::Finish(write->temporary, write->resolvedPath, m_path, &error)) {
        setErrorString(error);
        return false;
    }
    return true;
}

void CAtomicFile::cancelWriting()
{
    if (m_write)
        atomicwrite::Abandon(m_write->temporary);
    m_write.reset();
    if (isOpen())
        QIODevice::close();
}

void CAtomicFile::close()
{
    cancelWriting();
}

bool CopyFileAtomically(const QString& source, const QString& target, QString* errorText)
{
    QFile file(ResolvePath(source));
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll also returns what it got before a failure; only the error state tells a partial
    // read, which must not replace the target.
    if (file.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
        return false;
    }
    return WriteFileAtomically(target, bytes, errorText);
}
