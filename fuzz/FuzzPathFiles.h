#pragma once

#include "FuzzSupport.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <string>

#include <fcntl.h>
#include <unistd.h>

// Writes the input into a file named in the installation's Windows form ("C:\...\x.ind"),
// making its folder first, for targets that hand the bytes to a reader of such a path.
inline void FuzzWriteInput(const QString& path, const QByteArray& bytes)
{
    FUZZ_CHECK(QDir().mkpath(ResolvePath(path.left(path.lastIndexOf(QLatin1Char('\\'))))));
    QFile file(ResolvePath(path));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

// A file that every input is written to: its folder made and its Windows-form path resolved
// once, and the bytes written through the system's calls (resolving the path and opening it
// through QFile at every input was a tenth of some targets' time).
class FuzzInputFile {
public:
    explicit FuzzInputFile(const QString& path)
    {
        FuzzWriteInput(path, QByteArray());
        m_path = QFile::encodeName(ResolvePath(path)).toStdString();
    }

    void Write(const QByteArray& bytes) const
    {
        const int file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        FUZZ_CHECK(file >= 0);
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t written = ::write(file, bytes.constData() + at, size_t(bytes.size() - at));
            FUZZ_CHECK(written > 0);
            at += written;
        }
        ::close(file);
    }

private:
    std::string m_path;
};
