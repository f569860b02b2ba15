#pragma once

#include "PathRecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

// What reached the receivers of a run: the count, records that came out of order (a
// number not above the receiver's last), the sum of every receiver's last number (the
// sender makes the same sum of what it sent last, so equal sums mean every receiver shows
// its newest record) and the latency from the send to the delivery.
class DeliveryLog {
public:
    explicit DeliveryLog(int receivers);

    void Arrived(int receiver, const PathRecords::Stamp& stamp, std::uint64_t nowNs);
    // Called after every record that reached a receiver.
    void SetOnArrival(std::function<void()> onArrival) { m_onArrival = std::move(onArrival); }
    // A record that named no receiver or carried no stamp.
    void Unknown() { ++m_unknown; }
    // Forgets everything but the receivers' last numbers (a new push begins).
    void Reset();

    std::int64_t Received() const { return m_received; }
    // "received=N disorder=N unknown=N lastsum=N p50=NS p99=NS max=NS".
    QString Report() const;

private:
    std::vector<std::uint32_t> m_last;
    std::vector<std::uint64_t> m_latencies;
    std::int64_t m_received = 0;
    std::int64_t m_disorder = 0;
    std::int64_t m_unknown = 0;
    std::function<void()> m_onArrival;
};
