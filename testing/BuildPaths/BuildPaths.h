#pragma once

#include <QString>

// Files of the build that a test or benchmark program reads at run time: its own sources
// (fixtures, golden files, reference scripts), the programs and modules built beside it,
// and the source tree. The folders are linked into each program rather than compiled
// into its sources, so that no compiled file depends on where the checkout lies.

// A file below the folder of the CMakeLists.txt that made this program.
QString SourceFile(const QString& relative);
// A file in the program folder (the built programs and modules).
QString ProgramFile(const QString& relative);
// A file below the root of the source tree.
QString RootFile(const QString& relative);
