#include "RecordReader.h"

#include "MarketRecords/RecordRules.h"

#include "platform/CodePage.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Whether none of the n bytes has its high bit set: such a text is the same in every byte
// after a trip through the ANSI page and back. Eight bytes are tested at once.
bool isAscii(const char* bytes, long n)
{
    quint64 high = 0;
    long i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        high |= word;
    }
    for (; i < n; ++i)
        high |= uchar(bytes[i]);
    return (high & 0x8080808080808080ULL) == 0;
}

// The length of the text in n bytes: up to the first zero byte.
long textLength(const char* bytes, long n)
{
    const void* end = std::memchr(bytes, 0, size_t(n));
    return end ? long(static_cast<const char*>(end) - bytes) : n;
}

} // namespace

RecordReader::RecordReader(const CPacketData& caller)
{
    const long cursor = caller.GetCursor();
    const long limit = caller.GetReadLimit();
    m_left = limit < 0 ? -1 : std::max(0L, limit - cursor);
    if (caller.GetData())
        m_at = caller.GetData() + cursor;
    else
        m_left = 0;
}

bool RecordReader::fits(long n)
{
    if (m_short)
        return false;
    if (n < 0) {
        m_short = true;
        return false;
    }
    if (m_left >= 0) {
        if (n > m_left) {
            m_short = true;
            return false;
        }
        m_left -= n;
    }
    return true;
}

QString RecordReader::decodeText(const char* bytes, long n)
{
    if (n <= 0)
        return {};
    return FromAnsi(bytes, textLength(bytes, n), GetACP());
}

QString RecordReader::readString(long n)
{
    return fits(n) ? decodeText(take(n), n) : QString();
}

void RecordReader::copyAnsi(const QString& text, char* member, int n)
{
    const QByteArray ansi = ToAnsi(text, GetACP());
    std::memcpy(member, ansi.constData(), size_t(std::min<qsizetype>(n, ansi.size())));
}

void RecordReader::storeNarrow(const char* bytes, long n, char* member, int capacity)
{
    // Most texts are ASCII: they stay as they came, up to their first zero, and need no
    // decoding and encoding again. Any other text takes the trip through the page, which
    // replaces what the page does not define.
    const long length = textLength(bytes, n);
    if (isAscii(bytes, length)) {
        std::memcpy(member, bytes, size_t(std::min<long>(capacity, length)));
        return;
    }
    copyAnsi(decodeText(bytes, n), member, capacity);
}

void RecordReader::storeWide(const QString& text, char16_t* member, int n)
{
    const int length = int(std::min<qsizetype>(text.size(), n - 1));
    std::memcpy(member, text.utf16(), size_t(length) * sizeof(char16_t));
    member[length] = 0;
}

void RecordReader::fixedText(char* member, int n)
{
    if (fits(n))
        storeNarrow(take(n), n, member, n);
}

void RecordReader::varBytes(char* member, int capacity)
{
    if (!fits(2))
        return;
    const long received = long(qFromBigEndian<quint16>(take(2)));
    if (fits(received))
        storeNarrow(take(received), received, member, capacity);
}

QString RecordReader::readVarText(int* length)
{
    if (!fits(2))
        return {};
    const int received = int(qFromBigEndian<quint16>(take(2)));
    if (length)
        *length = received;
    return readString(received);
}

QString RecordReader::ansiText(const char* member, int n)
{
    return FromAnsi(member, textLength(member, n), GetACP());
}

void RecordReader::skip(long n)
{
    if (fits(n))
        take(n);
}

char16_t RecordReader::byteChar(char byte)
{
    // Each byte's one-byte text decoded once, by the page itself.
    static const std::array<char16_t, 256> chars = [] {
        std::array<char16_t, 256> table{};
        for (int b = 1; b < 256; ++b) {
            const char one = char(b);
            const QString text = FromAnsi(QByteArray(&one, 1), GetACP());
            table[size_t(b)] = text.isEmpty() ? 0 : text.at(0).unicode();
        }
        return table;
    }();
    return chars[uchar(byte)];
}

char16_t RecordReader::readChar()
{
    return fits(1) ? byteChar(*take(1)) : 0;
}

void RecordReader::sign(char16_t* member)
{
    if (fits(1))
        *member = SignCode(byteChar(*take(1)));
}

void RecordReader::side(char16_t* member)
{
    if (fits(1))
        *member = SideCode(byteChar(*take(1)));
}

void RecordReader::raw(char16_t* member)
{
    if (fits(1))
        *member = byteChar(*take(1));
}

void RecordReader::getLong(int32_t* member)
{
    if (fits(4))
        *member = int32_t(uint32_t(qFromBigEndian<quint32>(take(4))));
}

void RecordReader::getULong(uint32_t* member)
{
    if (fits(4))
        *member = uint32_t(qFromBigEndian<quint32>(take(4)));
}

void RecordReader::getShort(int16_t* member)
{
    if (fits(2))
        *member = int16_t(uint16_t(qFromBigEndian<quint16>(take(2))));
}

void RecordReader::getWord(uint16_t* member)
{
    if (fits(2))
        *member = uint16_t(qFromBigEndian<quint16>(take(2)));
}

void RecordReader::getDouble(double* member)
{
    if (fits(8)) {
        const quint64 bits = qFromBigEndian<quint64>(take(8));
        std::memcpy(member, &bits, sizeof bits);
    }
}

void RecordReader::getFloatBits(float* member)
{
    if (fits(4))
        *member = ConvertFloat(int32_t(uint32_t(qFromBigEndian<quint32>(take(4)))));
}

void RecordReader::getNarrowed(float* member)
{
    if (fits(8)) {
        const quint64 bits = qFromBigEndian<quint64>(take(8));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        *member = float(value);
    }
}

int RecordReader::readCount()
{
    return fits(2) ? int(qFromBigEndian<quint16>(take(2))) : -1;
}

int32_t RecordReader::readLong()
{
    return fits(4) ? int32_t(uint32_t(qFromBigEndian<quint32>(take(4)))) : 0;
}
