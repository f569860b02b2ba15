#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

// Programs and processes. A program is always started with an argument vector, never
// through a shell, so no argument can change what runs.

// The full path of the running program and the folder that holds it (the program folder,
// where the built modules lie too).
KAVRA_EXPORT QString ProgramPath();
KAVRA_EXPORT QString ProgramFolder();

// Maps a configured program name to the built program: "Bin\LinkManager.exe" is the file
// "LinkManager" in the installation's Bin folder, or else in the program folder; a name
// without a folder is looked up in the program folder. Case differences are resolved.
// Returns the empty text when no such file exists.
KAVRA_EXPORT QString ResolveProgramPath(const QString& configuredName);

// Starts a program detached from this process, with the arguments as given (no shell).
// The program name goes through ResolveProgramPath first when it names no existing file.
// Returns false, with the reason in *errorText, when it could not be started.
KAVRA_EXPORT bool StartProgram(const QString& program, const QStringList& arguments,
                               qint64* processId = nullptr, const QString& workingFolder = {},
                               QString* errorText = nullptr);

// The ids of the running processes whose executable is the file at path (compared by
// canonical path), optionally without the calling process. Processes that this user may
// not inspect are not listed.
KAVRA_EXPORT QList<qint64> FindProcessesByPath(const QString& path, bool excludeSelf = false);

// True while the process exists and has not ended; a process that has ended but waits to
// be reaped by its parent (a zombie) is not running.
KAVRA_EXPORT bool IsProcessRunning(qint64 processId);

// Ends a process: asks it to terminate (SIGTERM), or kills it at once when force is set.
KAVRA_EXPORT bool TerminateProcess(qint64 processId, bool force = false);
