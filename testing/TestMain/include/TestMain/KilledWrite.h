#pragma once

#include "platform/TextFile.h"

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

// Runs `write` in a child of this process (a copy of it, fork) whose first atomic write is
// killed by SIGKILL once its temporary is complete and closed, before the rename: as a crash
// or a power cut at that moment leaves the files. The parent waits for it (at most
// timeoutMs) and answers how it ended; the files are then what such a crash leaves.
inline KilledWrite RunKilledBeforeTheRename(const std::function<void()>& write, int timeoutMs = 30000)
{
    const pid_t child = ::fork();
    if (child < 0)
        return KilledWrite::Other;
    if (child == 0) {
        SetAtomicWriteInterruption([](const QString&) { ::raise(SIGKILL); });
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
