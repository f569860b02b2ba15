#include "platform/AtomicFile.h"

#include "AtomicWrite.h"
#include "ErrorText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QFile>

struct CAtomicFile::Write {
    QString resolvedPath;
    atomicwrite::Temporary temporary;
};

CAtomicFile::CAtomicFile(const QString& path) : m_path(path) {}

CAtomicFile::~CAtomicFile()
{
    cancelWriting();
}

bool CAtomicFile::open(OpenMode mode)
{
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
    m_write = std::move(write);
    m_failed = false;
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
    QString error;
    if (!atomicwrite::Write(m_write->temporary, data, qsizetype(size), m_path, &error)) {
        m_failed = true;
        setErrorString(error);
        return -1;
    }
    return size;
}

bool CAtomicFile::commit()
{
    if (!m_write) {
        if (errorString().isEmpty() || errorString() == QLatin1String("Unknown error"))
            setErrorString(QStringLiteral("Cannot write %1: the file is not open").arg(m_path));
        return false;
    }
    const std::unique_ptr<Write> write = std::move(m_write);
    QIODevice::close();
    if (m_failed) {
        atomicwrite::Abandon(write->temporary);
        return false;
    }
    QString error;
    if (!atomicwrite::Finish(write->temporary, write->resolvedPath, m_path, &error)) {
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
    if (file.error() != QFileDevice::NoError) {
        setError(errorText, QStringLiteral("Cannot read %1: %2").arg(source, file.errorString()));
        return false;
    }
    return WriteFileAtomically(target, bytes, errorText);
}
