#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Builds the byte records the double sends: big-endian numbers, sign bytes, fixed-width
// and length-prefixed texts, in the order the terminal's decoders read them.
class RecordWriter {
public:
    RecordWriter& Word(quint16 value);
    RecordWriter& Long(qint64 value); // 4 bytes, the low 32 bits
    RecordWriter& FloatBits(float value);
    RecordWriter& Double(double value);
    RecordWriter& Byte(char value);
    // A sign byte: 2 rising, 3 unchanged, 5 falling (by the sign of the change).
    RecordWriter& Sign(double change);
    // The text's Latin-1 bytes cut or blank-padded to the width.
    RecordWriter& Fixed(const QString& text, int width, char pad = ' ');
    // A 16-bit length, then the text's bytes.
    RecordWriter& Var(const QString& text);
    RecordWriter& Raw(const QByteArray& bytes);

    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
