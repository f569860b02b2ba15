#pragma once

#include <QByteArray>
#include <QString>

// What the user made inside the installation, which no release takes away. Every file of a
// release passes here on its way over the installed one (CPatchAgentImpl::InstallFile):
// - "New_function.dat", the chart's function library: its "User" section lists the user's
//   own functions. The release's file is installed with the installed file's "User" section
//   in place of its own (the release's "System" section and everything else as released).
// - a ".bic" file is a function the user wrote: one that is installed stays as it is.
namespace users_own {

enum class Step {
    Install,       // the staged file (merged where it had to be) replaces the installed one
    KeepInstalled, // the installed file stays; the staged one is not installed
    Failed,        // the installed file could not be read: nothing of the user's is risked
};

// staged: the release's file as downloaded and checked (changed here when merged);
// installed: the file it is to replace, there or not. *error says why for Failed.
Step PrepareInstall(const QString& staged, const QString& installed, QString* error);

// A function library of the release with the installed library's "User" section in place of
// its own (none when the installed one has none), in the release's encoding (UTF-16 when the
// release's code page cannot hold the user's names). The section is found as the profile
// readers find it: the first of that name, without regard to case.
QByteArray MergedFunctionLibrary(const QByteArray& released, const QByteArray& installed);

// Whether a file of that name is the chart's function library.
bool IsFunctionLibrary(const QString& fileName);

} // namespace users_own
