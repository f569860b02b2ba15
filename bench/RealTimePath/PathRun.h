#pragma once

#include "ChildProcess.h"
#include "MarketPeer.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// What one push measured.
struct PathFigures {
    std::int64_t sent = 0;
    std::int64_t received = 0;
    std::int64_t disorder = 0;
    bool newestShown = false;   // every receiver's last record is the last one sent to it
    double sentRate = 0;        // records a second the sender managed
    double p50Us = 0, p99Us = 0, maxUs = 0;
    double middleCpuUs = 0;     // per record: the LinkManager, or the relay's forwarder
    double endCpuUs = 0;        // per record: the terminal side, or the relay's sink
    double cellPaintsPerSecond = 0; // the most any one cell painted (terminal side)
    // The live charts (StartChartPath): the trades the charts took, the main thread's longest
    // event (wall and thread CPU time) and the latest a 1-ms timer came, the most any chart
    // window painted a second, and every chart at its last trade.
    std::int64_t ticks = 0;
    double stallMs = 0, busyMs = 0, lateMs = 0;
    double chartPaintsPerSecond = 0;
    bool chartNewest = false;
    QString error;

    std::int64_t Lost() const { return sent - received; }
    double CpuUs() const { return middleCpuUs + endCpuUs; }
};

// One run of the benchmark in its own runtime folder and installation: the market peer, and
// either the LinkManager with the real channel plug-in and the terminal side with its
// controls, or the relay's forwarder and sink.
class PathRun {
public:
    PathRun();
    ~PathRun();

    // The LinkManager path with this many controls; false with the reason in Error().
    bool StartLinkManagerPath(int controls, const QStringList& terminalOptions = {});
    // The LinkManager path into charts of the chart library: one a code, every window of a
    // live chart open on each when `windows`.
    bool StartChartPath(int charts, bool windows);
    bool StartRelayPath(int receivers);
    const QString& Error() const { return m_error; }

    // One push at the rate for the seconds, after a short push that warms every part up.
    PathFigures Measure(int rate, double seconds);
    // The share of one core (percent) each process used over the seconds with nothing pushed.
    void Idle(double seconds, double* middlePercent, double* endPercent);

private:
    bool Fail(const QString& reason);
    bool WriteInstallation();
    // Waits until the end process has taken the records sent since its last reset.
    bool AwaitDelivered(std::int64_t total, int timeoutMs);
    PathFigures Push(int rate, double seconds);

    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    std::unique_ptr<MarketPeer> m_peer;
    std::unique_ptr<ChildProcess> m_middle;
    std::unique_ptr<ChildProcess> m_end;
    MarketPeer::Target m_target = MarketPeer::Channel;
    QString m_error;
};
