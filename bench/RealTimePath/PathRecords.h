#pragma once

#include <QByteArray>
#include <QtEndian>

#include <time.h>

#include <cstdint>
#include <optional>

// The benchmark's codes and records. Receiver i of a run (a control, or the relay's
// counter) takes the records of code i, "K" and five digits.
//
// Every record the benchmark sends carries its number and the time it was sent
// (CLOCK_MONOTONIC, one clock for every process of the machine), in bytes of the trade and
// quote records that no screen shows: the trade record's two blank 8-byte time texts
// (record bytes 20-35) and the quote record's zero totals value9-value11 (336-347). The
// record starts at byte 18 of a push's body, after the real type and the key.
namespace PathRecords {

constexpr int kTradeType = 17;
constexpr int kQuoteType = 18;
constexpr int kRecordOffset = 18; // in a push's body
constexpr int kRealTypeOffset = 5;
constexpr int kSize = 12;         // a big-endian 32-bit number, then 64-bit nanoseconds

inline QByteArray CodeName(int index)
{
    return QByteArray("K") + QByteArray::number(index).rightJustified(5, '0');
}

// The index of a code named by CodeName; -1 for any other key.
inline int CodeIndex(const char* key, int length)
{
    if (length < 6 || key[0] != 'K')
        return -1;
    int index = 0;
    for (int i = 1; i < 6; ++i) {
        if (key[i] < '0' || key[i] > '9')
            return -1;
        index = index * 10 + (key[i] - '0');
    }
    return index;
}

constexpr int kKeyOffset = 6; // in a push's body, 12 bytes blank-padded

struct Stamp {
    std::uint32_t number = 0;
    std::uint64_t sentNs = 0;
};

inline int OffsetIn(int realType)
{
    return realType == kTradeType ? 20 : 336;
}

inline std::uint64_t NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::uint64_t(now.tv_sec) * 1000000000u + std::uint64_t(now.tv_nsec);
}

inline void Write(char* record, int realType, const Stamp& stamp)
{
    char* at = record + OffsetIn(realType);
    qToBigEndian<quint32>(stamp.number, at);
    qToBigEndian<quint64>(stamp.sentNs, at + 4);
}

// The stamp of a push's body; nothing when the body is too short to hold one.
inline std::optional<Stamp> Read(const char* body, int length)
{
    if (!body || length <= kRealTypeOffset)
        return std::nullopt;
    const int realType = static_cast<unsigned char>(body[kRealTypeOffset]);
    const int at = kRecordOffset + OffsetIn(realType);
    if (length < at + kSize)
        return std::nullopt;
    return Stamp{qFromBigEndian<quint32>(body + at), qFromBigEndian<quint64>(body + at + 4)};
}

} // namespace PathRecords
