// The other process of the named-lock tests.
// Usage: PlatformLockPeer <name> <wait ms> <hold ms>
// Tries the lock for <wait ms>; prints "LOCKED" and holds it <hold ms> before it exits, or
// prints "BUSY" and exits at once.
#include "platform/NamedLock.h"

#include <sys/prctl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 4)
        return 2;
    CNamedLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.Lock(std::atoi(argv[2]))) {
        std::printf("BUSY\n");
        std::fflush(stdout);
        return 0;
    }
    std::printf("LOCKED\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
    lock.Unlock();
    return 0;
}
