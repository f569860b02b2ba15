#pragma once

#include "FuzzFileWrite.h"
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
        FuzzWriteFile(m_path.c_str(), bytes);
    }

private:
    std::string m_path;
};
