/*
 * Turns single arrivals into one line of figures. Arrived adds a latency and updates the
 * receiver's last number, Reset clears the counts and latencies, and Report sorts a copy, so it
 * can be called again at any time.
 */
#include "DeliveryLog.h"

#include <algorithm>

DeliveryLog::DeliveryLog(int receivers)
    : m_last(size_t(std::max(receivers, 0)), 0)
{
    m_latencies.reserve(1u << 20);
}

void DeliveryLog::Arrived(int receiver, const PathRecords::Stamp& stamp, std::uint64_t nowNs)
{
    if (receiver < 0 || size_t(receiver) >= m_last.size()) {
        ++m_unknown;
        return;
    }
    ++m_received;
    // Numbers start at 1 and rise with every record sent, so each receiver sees them rise.
    if (stamp.number <= m_last[size_t(receiver)])
        ++m_disorder;
    // Taken even when the number is lower, so the sum shows what arrived last, not the highest
    // number.
    m_last[size_t(receiver)] = stamp.number;
    // The subtraction is unsigned, so a stamp ahead of nowNs counts as 0 instead of wrapping to a
    // huge latency.
    m_latencies.push_back(nowNs > stamp.sentNs ? nowNs - stamp.sentNs : 0);
    if (m_onArrival)
        m_onArrival();
}

void DeliveryLog::Reset()
{
    m_latencies.clear();
    m_received = 0;
    m_disorder = 0;
    m_unknown = 0;
}

QString DeliveryLog::Report() const
{
    std::vector<std::uint64_t> sorted = m_latencies;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double share) -> std::uint64_t {
        if (sorted.empty())
            return 0;
        // With 4 latencies, share 0.50 gives index 2, the third smallest.
        return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
    };
    std::uint64_t lastSum = 0;
    for (std::uint32_t last : m_last)
        lastSum += last;
    return QStringLiteral("received=%1 disorder=%2 unknown=%3 lastsum=%4 p50=%5 p99=%6 max=%7")
        .arg(m_received)
        .arg(m_disorder)
        .arg(m_unknown)
        .arg(lastSum)
        .arg(at(0.50))
        .arg(at(0.99))
        .arg(sorted.empty() ? 0 : sorted.back());
}
