// The named lock between two processes and between the threads of one.
#include "platform/NamedLock.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include <chrono>
#include <thread>

namespace {

// The peer process, started with its lock arguments; its first line says what it got.
struct LockPeer {
    LockPeer(const QString& name, int waitMs, int holdMs)
    {
        process.setProgram(ProgramFile(QStringLiteral("PlatformLockPeer")));
        process.setArguments({name, QString::number(waitMs), QString::number(holdMs)});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
    }
    ~LockPeer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    QByteArray Answer()
    {
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {
        }
        return process.readLine().trimmed();
    }
    QProcess process;
};

QString FreshName()
{
    return QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::Id128);
}

TEST(NamedLock, TwoProcessesTakeTurnsWithBoundedWaits)
{
    const QString name = FreshName();
    CNamedLock lock(name);
    {
        // The peer holds the lock: a bounded wait here gives up, a longer one gets it
        // once the peer is gone.
        LockPeer peer(name, 5000, 600);
        ASSERT_EQ(peer.Answer(), QByteArray("LOCKED"));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(lock.Lock(100));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(lock.IsHeldByThisThread());
        ASSERT_TRUE(lock.Lock(10000));
        peer.process.waitForFinished(10000);
    }
    // Held here (twice over): the peer's own bounded wait fails, until both levels went.
    ASSERT_TRUE(lock.Lock(0));
    {
        LockPeer peer(name, 200, 0);
        EXPECT_EQ(peer.Answer(), QByteArray("BUSY"));
    }
    lock.Unlock();
    {
        LockPeer peer(name, 200, 0);
        EXPECT_EQ(peer.Answer(), QByteArray("BUSY"));
    }
    lock.Unlock();
    LockPeer peer(name, 5000, 0);
    EXPECT_EQ(peer.Answer(), QByteArray("LOCKED"));
}

TEST(NamedLock, RecursiveForItsThreadOnly)
{
    const QString name = FreshName();
    CNamedLock first(name), second(name);
    ASSERT_TRUE(first.Lock(0));
    // Another object of the same name on the same thread nests.
    ASSERT_TRUE(second.Lock(0));
    EXPECT_TRUE(second.IsHeldByThisThread());
    bool otherThreadGotIt = true;
    std::thread([&] {
        CNamedLock other(name);
        otherThreadGotIt = other.Lock(100);
        // An Unlock from a thread that holds nothing changes nothing.
        other.Unlock();
    }).join();
    EXPECT_FALSE(otherThreadGotIt);
    second.Unlock();
    EXPECT_TRUE(first.IsHeldByThisThread());
    first.Unlock();
    EXPECT_FALSE(first.IsHeldByThisThread());
    std::thread([&] {
        CNamedLock other(name);
        otherThreadGotIt = other.Lock(1000);
        other.Unlock();
    }).join();
    EXPECT_TRUE(otherThreadGotIt);
}

} // namespace
