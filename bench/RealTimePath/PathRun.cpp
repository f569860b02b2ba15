/*
 * Builds a whole path in a temporary folder, drives it and turns the end process's report into
 * figures. A Start call makes the market peer in this process and the middle and end programs as
 * children; when a step fails it returns false with the reason in m_error. Push then goes through
 * reset, send, await and report over m_end's lines and reads both children's CPU time around the
 * sending. Measure and Idle rest on Push, so they too need a Start call that succeeded.
 */
#include "PathRun.h"

#include "BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/stat.h>

#include <chrono>

namespace {

// Handed to both the LinkManager and the terminal side, which therefore run under the same title.
const QString kTitle = QStringLiteral("RealTimePathLinkManager");

// A file that cannot be read gives empty bytes, which WriteFile refuses, so a missing sample file
// makes WriteInstallation fail.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // The empty check comes before the open, so refused content leaves no empty file behind.
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A number of a "name=value" report line; 0 when it is missing.
double Field(const QByteArray& line, const QByteArray& name)
{
    // The '=' is part of the match, so "max" does not pick up "maxcellpaints=7".
    for (const QByteArray& word : line.split(' ')) {
        if (word.startsWith(name + '='))
            return word.mid(name.size() + 1).toDouble();
    }
    return 0;
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace

PathRun::PathRun()
{
    // A copy for the children; this process's own environment stays as it is.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("KAVRA_RUNTIME_DIR"), m_folder.filePath(QStringLiteral("runtime")));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.filePath(QStringLiteral("runtime")));
    m_environment.insert(QStringLiteral("KAVRA_ROOT"), m_folder.filePath(QStringLiteral("install")));
    m_environment.insert(QStringLiteral("KAVRA_CONFIG_DIR"), m_folder.filePath(QStringLiteral("config")));
    // Qt's offscreen platform needs no display, so the children can run without a desktop session.
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Made before a child can start, then limited to its owner, as XDG_RUNTIME_DIR has to be.
    QDir().mkpath(m_folder.filePath(QStringLiteral("runtime")));
    ::chmod(QFile::encodeName(m_folder.filePath(QStringLiteral("runtime"))).constData(), 0700);
}

PathRun::~PathRun()
{
    // Send waits for the line to be written, not for the program to end; the reset below kills it
    // if it still runs.
    if (m_end)
        m_end->Send("quit");
    // The children go before the peer, so its ports stay open for as long as they live. The folder
    // is a member and outlives all three.
    m_end.reset();
    m_middle.reset();
    m_peer.reset();
}

bool PathRun::Fail(const QString& reason)
{
    m_error = reason;
    return false;
}

bool PathRun::WriteInstallation()
{
    // Has to be the same folder the constructor put into the children's environment.
    const QString install = m_folder.filePath(QStringLiteral("install"));
    const QString data = RootFile(QStringLiteral("sample/Data"));
    // A raw literal, so the backslashes in the paths reach the file as they stand.
    const QByteArray config = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <File>
    <ChannelPlugIn>Data\ChannelPlugIn.xml</ChannelPlugIn>
    <MainConfig>Data\MainConfig.xml</MainConfig>
  </File>
</config>
)";
    // The logs that go to "C:\Temp" go to the run's folder.
    const QByteArray settings =
        QStringLiteral("[Paths]\r\nDump=%1\r\n").arg(m_folder.filePath(QStringLiteral("dump"))).toUtf8();
    // The chain stops at the first failure, and the folder is tested before anything is written.
    // real17.xml and real18.xml belong to the real types 17 and 18, the two kinds of record the
    // peer sends.
    return m_folder.isValid() && WriteFile(install + QStringLiteral("/Data/config.xml"), config)
        && WriteFile(m_folder.filePath(QStringLiteral("config/settings.ini")), settings)
        && WriteFile(install + QStringLiteral("/Data/ChannelPlugIn.xml"), FileBytes(data + QStringLiteral("/ChannelPlugIn.xml")))
        && WriteFile(install + QStringLiteral("/Data/realtimeinfo.xml"), FileBytes(data + QStringLiteral("/realtimeinfo.xml")))
        && WriteFile(install + QStringLiteral("/Data/Request/real17.xml"), FileBytes(data + QStringLiteral("/Request/real17.xml")))
        && WriteFile(install + QStringLiteral("/Data/Request/real18.xml"), FileBytes(data + QStringLiteral("/Request/real18.xml")));
}

// The same path as StartLinkManagerPath with one control for each chart; the number travels as
// --controls, while --charts is just a switch.
bool PathRun::StartChartPath(int charts, bool windows)
{
    return StartLinkManagerPath(charts, {QStringLiteral("--charts"), QStringLiteral("1"), QStringLiteral("--windows"),
                                         windows ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("--chart-system"),
                                         RootFile(QStringLiteral("sample/Data/Chart")), QStringLiteral("--chart-user"),
                                         m_folder.filePath(QStringLiteral("chartuser"))});
}

bool PathRun::StartLinkManagerPath(int controls, const QStringList& terminalOptions)
{
    m_target = MarketPeer::Channel;
    if (!WriteInstallation())
        return Fail(QStringLiteral("the installation cannot be written"));
    // Made and listening before the children, because its ports go on the terminal side's command
    // line. It has as many codes as there are controls, so each receiver gets its own.
    m_peer = std::make_unique<MarketPeer>(controls);
    if (!m_peer->Listen())
        return Fail(QStringLiteral("the market peer cannot listen"));
    m_middle = std::make_unique<ChildProcess>(ProgramFile(QStringLiteral("LinkManager")),
                                              QStringList{QStringLiteral("-main"), QStringLiteral("-run"), kTitle},
                                              m_environment);
    m_end = std::make_unique<ChildProcess>(
        ProgramFile(QStringLiteral("RealTimePathTerminal")),
        QStringList{QStringLiteral("--title"), kTitle, QStringLiteral("--controls"), QString::number(controls),
                    QStringLiteral("--request-port"), QString::number(m_peer->Port(MarketPeer::kRequest)),
                    QStringLiteral("--realtime-port"), QString::number(m_peer->Port(MarketPeer::kRealTime))}
            + terminalOptions,
        m_environment);
    // The constructors have already waited for the start, so this also catches a program that
    // ended right after it.
    if (!m_middle->Started() || !m_end->Started())
        return Fail(QStringLiteral("the LinkManager or the terminal side does not start"));
    if (!m_end->WaitForLine("READY", 60000))
        return Fail(QStringLiteral("the terminal side is not ready: ") + QString::fromLocal8Bit(m_end->Unread()));
    // Both waits come before any push: records sent before the codes are registered would have no
    // receiver to go to.
    if (!m_peer->AwaitConnection(MarketPeer::Channel, 10000) || !m_peer->AwaitRegistrations(30000))
        return Fail(QStringLiteral("the codes were not registered"));
    return true;
}

// One program plays both parts: with --sink it is the end process that counts, with --forward the
// middle one that passes the records on.
bool PathRun::StartRelayPath(int receivers)
{
    m_target = MarketPeer::Relay;
    if (!m_folder.isValid())
        return Fail(QStringLiteral("no temporary folder"));
    m_peer = std::make_unique<MarketPeer>(receivers);
    if (!m_peer->Listen())
        return Fail(QStringLiteral("the market peer cannot listen"));
    const QString socket = m_folder.filePath(QStringLiteral("relay.socket"));
    m_end = std::make_unique<ChildProcess>(ProgramFile(QStringLiteral("RealTimePathRelay")),
                                           QStringList{QStringLiteral("--sink"), socket, QStringLiteral("--receivers"),
                                                       QString::number(receivers)},
                                           m_environment);
    // The sink comes first because the forwarder is given its socket. A sink that did not start
    // ends up here too, as WaitForLine returns nothing once the program is not running.
    if (!m_end->WaitForLine("READY", 10000))
        return Fail(QStringLiteral("the relay's sink is not ready"));
    m_middle = std::make_unique<ChildProcess>(
        ProgramFile(QStringLiteral("RealTimePathRelay")),
        QStringList{QStringLiteral("--forward"), QString::number(m_peer->Port(MarketPeer::kRelay)), socket},
        m_environment);
    if (!m_peer->AwaitConnection(MarketPeer::Relay, 10000))
        return Fail(QStringLiteral("the relay's forwarder did not connect"));
    return true;
}

bool PathRun::AwaitDelivered(std::int64_t total, int timeoutMs)
{
    m_end->Send("await " + QByteArray::number(total));
    // After a timeout in Push, a late REACHED does no harm: the wait for REPORT skips it.
    return m_end->WaitForLine("REACHED", timeoutMs).has_value();
}

PathFigures PathRun::Push(int rate, double seconds)
{
    PathFigures figures;
    // The OK is awaited before the first record goes out, so the reset cannot wipe out records of
    // this push.
    m_end->Send("reset");
    if (!m_end->WaitForLine("OK", 10000)) {
        figures.error = QStringLiteral("the end process does not answer");
        return figures;
    }
    using Clock = std::chrono::steady_clock;
    const std::uint64_t middleBefore = ProcessCpuNs(m_middle->Pid());
    const std::uint64_t endBefore = ProcessCpuNs(m_end->Pid());
    const auto started = Clock::now();
    figures.sent = m_peer->Push(m_target, rate, seconds);
    // The floor keeps the division defined when Push returns at once.
    figures.sentRate = double(figures.sent) / std::max(1e-9, Seconds(Clock::now() - started));
    // A record still on its way after ten seconds more counts as lost.
    AwaitDelivered(figures.sent, int(10000 + seconds * 1000));
    // Covers the sending and the wait for the last record; the paint rates below are taken over
    // this whole time.
    const double elapsed = Seconds(Clock::now() - started);
    // Read before the report is asked for, so the work of making it is not charged to the records.
    const std::uint64_t middleUsed = ProcessCpuNs(m_middle->Pid()) - middleBefore;
    const std::uint64_t endUsed = ProcessCpuNs(m_end->Pid()) - endBefore;

    m_end->Send("report");
    const std::optional<QByteArray> report = m_end->WaitForLine("REPORT", 10000);
    if (!report) {
        figures.error = QStringLiteral("no report");
        return figures;
    }
    figures.received = std::int64_t(Field(*report, "received"));
    figures.disorder = std::int64_t(Field(*report, "disorder"));
    // Both sides keep their last numbers from push to push, so the sums stay comparable after a
    // reset. The sum passes through a double, which is exact up to 2^53.
    figures.newestShown = std::uint64_t(Field(*report, "lastsum")) == m_peer->LastSum();
    figures.p50Us = Field(*report, "p50") / 1000;
    figures.p99Us = Field(*report, "p99") / 1000;
    figures.maxUs = Field(*report, "max") / 1000;
    // At least 1, so a push from which nothing arrived does not divide by zero.
    const double records = double(std::max<std::int64_t>(1, figures.received));
    // Nanoseconds to microseconds for each record: 50,000,000 ns over 10,000 records is 5 us.
    figures.middleCpuUs = double(middleUsed) / 1000 / records;
    figures.endCpuUs = double(endUsed) / 1000 / records;
    figures.cellPaintsPerSecond = Field(*report, "maxcellpaints") / std::max(1e-9, elapsed);
    // Field gives 0 for a name the report lacks, so on a path that does not report these the
    // figures stay 0 and chartNewest is false.
    figures.ticks = std::int64_t(Field(*report, "ticks"));
    figures.stallMs = Field(*report, "stallus") / 1000;
    figures.busyMs = Field(*report, "busyus") / 1000;
    figures.lateMs = Field(*report, "lateus") / 1000;
    figures.chartPaintsPerSecond = Field(*report, "maxchartpaints") / std::max(1e-9, elapsed);
    figures.chartNewest = Field(*report, "chartnewest") == 1;
    return figures;
}

PathFigures PathRun::Measure(int rate, double seconds)
{
    // Every thread, connection and cache is made on the first records.
    const PathFigures warm = Push(rate, std::min(0.3, seconds));
    // The warm-up's figures are returned just for their error; otherwise they are dropped, and the
    // next Push resets the counts.
    if (!warm.error.isEmpty())
        return warm;
    return Push(rate, seconds);
}

void PathRun::Idle(double seconds, double* middlePercent, double* endPercent)
{
    // 200 records, so that the idle time measured is that of a path that has been in use.
    Push(1000, 0.2);
    // Whatever the push left to do is done well within this.
    QThread::msleep(2000);
    const std::uint64_t middleBefore = ProcessCpuNs(m_middle->Pid());
    const std::uint64_t endBefore = ProcessCpuNs(m_end->Pid());
    // The time slept is also the divisor below, so it must be above 0. A percent of one core is
    // 1e7 ns in a second: 20,000,000 ns used over 2 seconds gives 1.
    QThread::msleep((unsigned long)(seconds * 1000));
    *middlePercent = double(ProcessCpuNs(m_middle->Pid()) - middleBefore) / 1e7 / seconds;
    *endPercent = double(ProcessCpuNs(m_end->Pid()) - endBefore) / 1e7 / seconds;
}
