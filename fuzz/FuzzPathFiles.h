#pragma once

#include "FuzzSupport.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

// Writes the input into a file named in the installation's Windows form ("C:\...\x.ind"),
// making its folder first, for targets that hand the bytes to a reader of such a path.
inline void FuzzWriteInput(const QString& path, const QByteArray& bytes)
{
    FUZZ_CHECK(QDir().mkpath(ResolvePath(path.left(path.lastIndexOf(QLatin1Char('\\'))))));
    QFile file(ResolvePath(path));
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}
