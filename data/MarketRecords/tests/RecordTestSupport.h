#pragma once

#include "RecordDump.h"

#include "CommonKit/PacketData.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>

// A record in a buffer of its exact size, so that a read past its end is a fault the
// sanitizers report, behind a few bytes that the caller's reader has already read.
class CallerReader {
public:
    explicit CallerReader(const QByteArray& record);
    const CPacketData& reader() const { return m_reader; }
    // The caller's reader still stands where it stood before the decoder ran.
    bool unmoved() const { return m_reader.GetCursor() == kLead; }

private:
    static constexpr int kLead = 3;
    std::unique_ptr<char[]> m_bytes;
    CPacketData m_reader;
};

// What a decoder made of a record: every member (and the other outputs as "@more",
// "@result", "@next"), and the same members of a zero-filled record; the bytes of the
// decoded struct (of the board rows, one after another).
struct Decoded {
    bool whole = false;
    bool readerUnmoved = false;
    QByteArray raw;
    QMap<QString, QString> members;
    QMap<QString, QString> zero;
};

// Runs the decoder of that name over the record; boards start from an empty array and
// append their rows. Without members, only the flags and the other outputs are filled.
Decoded DecodeWith(const QString& decoder, const QByteArray& record, bool members = true);
QStringList DecoderNames();

// The fixtures of record_fixtures.py by name: the decoder, the bytes, the expected members.
struct RecordFixture {
    QString decoder;
    QByteArray bytes;
    QMap<QString, QString> expect;
};
const QMap<QString, RecordFixture>& RecordFixtures();
