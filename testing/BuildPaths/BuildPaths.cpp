#include "BuildPaths.h"

// Defined by the file that the build writes for each program (see KavraTargets.cmake).
extern "C" const char kavraBuildSourceDir[];
extern "C" const char kavraBuildProgramDir[];
extern "C" const char kavraBuildSourceRoot[];

namespace {

QString joined(const char* folder, const QString& relative)
{
    const QString base = QString::fromUtf8(folder);
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

} // namespace

QString SourceFile(const QString& relative)
{
    return joined(kavraBuildSourceDir, relative);
}

QString ProgramFile(const QString& relative)
{
    return joined(kavraBuildProgramDir, relative);
}

QString RootFile(const QString& relative)
{
    return joined(kavraBuildSourceRoot, relative);
}
