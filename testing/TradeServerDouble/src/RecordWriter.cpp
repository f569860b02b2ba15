#include "RecordWriter.h"

#include <QtEndian>

#include <cstring>

RecordWriter& RecordWriter::Word(quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    m_bytes.append(bytes, 2);
    return *this;
}

RecordWriter& RecordWriter::Long(qint64 value)
{
    char bytes[4];
    qToBigEndian(quint32(value), bytes);
    m_bytes.append(bytes, 4);
    return *this;
}

RecordWriter& RecordWriter::FloatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Long(bits);
}

RecordWriter& RecordWriter::Double(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToBigEndian(bits, bytes);
    m_bytes.append(bytes, 8);
    return *this;
}

RecordWriter& RecordWriter::Byte(char value)
{
    m_bytes.append(value);
    return *this;
}

RecordWriter& RecordWriter::Sign(double change)
{
    return Byte(change > 0 ? 2 : change < 0 ? 5 : 3);
}

RecordWriter& RecordWriter::Fixed(const QString& text, int width, char pad)
{
    m_bytes += text.toLatin1().leftJustified(width, pad, true);
    return *this;
}

RecordWriter& RecordWriter::Var(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    Word(quint16(bytes.size()));
    m_bytes += bytes;
    return *this;
}

RecordWriter& RecordWriter::Raw(const QByteArray& bytes)
{
    m_bytes += bytes;
    return *this;
}
