#pragma once

#include <QString>
#include <QStringList>

// The steps of a Launcher start, below the installation folder.

// The CRC-32 of a file; 0 for a missing or empty file.
quint32 ComputeFileCrc32(const QString& path);

// The single-instance checks: 1 go on, -1 the designer runs, -2 a terminal of this
// installation runs. A leftover LinkManager and updater windows are closed on the way.
int CheckRunningInstances(const QString& root);

// Replaces the target by a copy of the source: the copy is made beside it and renamed over
// it, so that the old file stays whole until the new one is complete.
bool ReplaceFromLauncherCopy(const QString& source, const QString& target);

// Deletes the six cached release tables unless the last terminal run closed normally, and
// marks the next run as not closed normally.
void ResetCloseRecord(const QString& root);

// The updater's arguments for the Launcher's words (its own path first); the waits the
// words ask for ("restart:" 5 s, "-Delay" 3 s) are taken here. Sets *refused (and gives
// nothing) when the checks of "-Delay" refuse the start.
QStringList UpdaterArguments(const QStringList& words, const QString& root, int* refused);

// The error box ("Error", always on top); its text also goes to the error output.
void ShowLauncherError(const QString& text);
