#pragma once

#include "platform/Export.h"

#include <QString>

// Where the files a release names land in an installation.
//
// A table's PATH and NAME, and the updater's delete list, name places below the
// installation folder. Only relative paths without a drive letter, a ".." component or a
// NUL are accepted, so that nothing a server sends can reach outside the installation.
//
// Names keep their Windows form in the tables; the installed file of a program
// ("ScreenShell.exe") is the built program without the suffix, and of a library
// ("FormDialogs.dll") the built module with ".so", as the platform resolves configured
// programs and modules. Other names (".bin" waiting copies among them) stay as they are.

// True for a relative path that stays inside the folder it is taken from ("\" or "/"
// separated; empty is the folder itself).
KAVRA_EXPORT bool IsInsideRelativePath(const QString& relative);
// True for a file name without folders that IsInsideRelativePath accepts.
KAVRA_EXPORT bool IsPlainFileName(const QString& name);

// The installed file name of a table's file name.
KAVRA_EXPORT QString InstalledFileName(const QString& tableName);
// True when the table's name is a program (".exe") or a waiting copy of one (".bin"):
// its installed file must be executable.
KAVRA_EXPORT bool IsProgramName(const QString& tableName);

// The real path below root of a table's relative path (PATH + "\" + NAME, the name
// mapped by InstalledFileName); folders and the file that exist are matched without
// regard to case. Empty when the path is not inside root.
KAVRA_EXPORT QString InstalledFilePath(const QString& root, const QString& relativePath);

// The program a configured name of the installation stands for ("Bin10\ScreenShell.exe",
// "PatchAgent.exe"): the installed file below the installation root when it exists,
// else the built program of that name in the program folder. Empty when neither exists
// or the name is not inside the installation.
KAVRA_EXPORT QString InstalledProgramPath(const QString& configuredName);
