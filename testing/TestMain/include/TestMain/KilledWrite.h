#pragma once

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QString>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// How a writer run by RunKilledBeforeTheRename ended.
enum class KilledWrite {
    KilledBeforeTheRename, // killed by SIGKILL with its temporary complete, before the rename
    NeverReachedARename,   // returned without a write reaching its rename
    Other,                 // ended another way (a crash of its own), or did not start
    TimedOut,              // still running after the time allowed (then killed)
};

inline const char* KilledWriteText(KilledWrite result)
{
    switch (result) {
    case KilledWrite::KilledBeforeTheRename: return "killed before the rename";
    case KilledWrite::NeverReachedARename: return "finished without reaching a rename";
    case KilledWrite::Other: return "ended some other way";
    case KilledWrite::TimedOut: return "timed out";
    }
    return "?";
}

// The file whose write the child is killed at (empty: the first write).
inline QString g_killedWriteFile;

// Runs `write` in a child of this process (a copy of it, fork) whose first atomic write (of
// `file` when one is named: the writes of other files before it go through) is killed by
// SIGKILL once its temporary is complete and closed, before the rename: as a crash or a
// power cut at that moment leaves the files. The parent waits for it (at most timeoutMs)
// and answers how it ended; the files are then what such a crash leaves.
inline KilledWrite RunKilledBeforeTheRename(const std::function<void()>& write, const QString& file = QString(),
                                            int timeoutMs = 30000)
{
    const pid_t child = ::fork();
    if (child < 0)
        return KilledWrite::Other;
    if (child == 0) {
        g_killedWriteFile = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
        SetAtomicWriteInterruption([](const QString& resolvedPath) {
            if (g_killedWriteFile.isEmpty() || QFileInfo(resolvedPath).absoluteFilePath() == g_killedWriteFile)
                ::raise(SIGKILL);
        });
        write();
        ::_exit(0);
    }
    int status = 0;
    for (int waited = 0; waited <= timeoutMs; waited += 10) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                return KilledWrite::KilledBeforeTheRename;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return KilledWrite::NeverReachedARename;
            return KilledWrite::Other;
        }
        const timespec pause{0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return KilledWrite::TimedOut;
}
