#pragma once

#include "Fixtures.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <random>
#include <utility>

// The real-time side of the double: the keys the terminal registered for each real type,
// and the bodies of the pushes made for them, whose numbers walk by seeded steps.
class LivePushes {
public:
    // A registration body: byte 0 is 3 (register) or 4 (release), byte 1 the real type,
    // bytes 2-5 the big-endian count, then the keys from byte 6, 12 bytes each (4 for
    // real types 25 and 37), padded with zero bytes.
    struct Registration {
        bool on = true;
        int realType = 0;
        QStringList keys;
    };
    // The registration a body holds; nothing, with the reason, when it holds none.
    static std::optional<Registration> Parse(QByteArrayView body, QString* error);

    // Where a per-key push puts the real type and the key, and where its record starts.
    static constexpr int kRealTypeOffset = 5;
    static constexpr int kKeyOffset = 6;
    static constexpr int kKeyWidth = 12;
    static constexpr int kRecordOffset = 18;
    // Market pushes end with zero bytes that no reader reads, unless the run asks for none.
    static constexpr int kSpareBytes = 3;

    // spareBytes: the zero bytes after the record of every per-key push.
    explicit LivePushes(quint32 seed, int spareBytes = kSpareBytes);

    // The seed of a generator for one state (a push's name and key, a code's market):
    // the run's seed and the state's name, so the state moves the same way in every run.
    static quint32 SeedOf(quint32 seed, const QString& state);

    void Apply(const Registration& registration);
    QStringList Keys(int realType) const;

    // The bodies one push sends, each with its key (a null text for a push that is not
    // per key): one per key registered for a per-key push's real type, else one. Every
    // push after the first moves the numbers its walks name.
    QList<std::pair<QString, QByteArray>> Bodies(const QString& name, const FixturePush& push);

private:
    QByteArray Walked(const QString& state, const QByteArray& first, const QList<FixtureWalk>& walks);

    // The generator of one walked state (push name and key), made on first use.
    std::mt19937& GeneratorOf(const QString& state);

    quint32 m_seed;
    int m_spareBytes;
    std::map<QString, std::mt19937> m_random; // by push name and key
    std::map<int, QStringList> m_keys;        // by real type, in the order registered
    std::map<QString, QByteArray> m_lastSent; // by push name and key: the bytes last sent
};
