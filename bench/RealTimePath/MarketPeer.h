#pragma once

#include <QByteArray>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

// The trading server of the benchmark on 127.0.0.1: a request port where the channel's
// registrations arrive, a real-time port where it receives the records, and a port for
// the relay that stands for the reference. Heartbeats are answered on every connection.
// The records are the trade and quote records of moving markets, as the trading-server
// double sends them, one code for each receiver; every record sent gets the next number.
class MarketPeer {
public:
    enum Target { Channel, Relay };

    explicit MarketPeer(int codes);
    ~MarketPeer();
    MarketPeer(const MarketPeer&) = delete;
    MarketPeer& operator=(const MarketPeer&) = delete;

    bool Listen();
    int Port(int which) const { return m_ports[which]; }
    static constexpr int kRequest = 0, kRealTime = 1, kRelay = 2;

    // Waits until every code is registered for trades and quotes.
    bool AwaitRegistrations(int timeoutMs);
    // Waits until the target has a connection.
    bool AwaitConnection(Target target, int timeoutMs);

    // Sends records to the target at the rate (records a second) for the seconds, in the
    // batches that are due whenever the sender wakes. The count sent; fewer when the
    // target stopped taking bytes for two seconds.
    std::int64_t Push(Target target, int rate, double seconds);
    // The sum over the codes of the last number sent to each.
    std::uint64_t LastSum() const;

private:
    struct Connection;

    void AcceptLoop(int which);
    void ReadLoop(std::shared_ptr<Connection> connection);
    void Registration(const QByteArray& body);
    std::shared_ptr<Connection> Current(int which);
    QByteArray NextFrame();

    const int m_codes;
    // Frames of each code, trade then quote of each move; their stamps are rewritten.
    std::vector<std::vector<QByteArray>> m_frames;
    std::vector<std::uint32_t> m_lastSent;
    std::uint32_t m_number = 0;

    int m_listeners[3] = {-1, -1, -1};
    int m_ports[3] = {0, 0, 0};
    std::vector<std::thread> m_threads;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Connection> m_current[3];
    std::vector<std::shared_ptr<Connection>> m_all;
    std::set<std::pair<int, QByteArray>> m_registered;
    bool m_stopping = false;
};
