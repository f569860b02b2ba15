#include "RecordReader.h"

#include "MarketRecords/RecordRules.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

RecordReader::RecordReader(const CPacketData& caller)
{
    const long cursor = caller.GetCursor();
    const long limit = caller.GetReadLimit();
    m_left = limit < 0 ? -1 : std::max(0L, limit - cursor);
    if (caller.GetData())
        m_packet.SetReadBuffer(caller.GetData() + cursor, m_left);
    else
        m_left = 0;
}

bool RecordReader::fits(long n)
{
    if (m_short)
        return false;
    if (m_left >= 0) {
        if (n > m_left) {
            m_short = true;
            return false;
        }
        m_left -= n;
    }
    return true;
}

QString RecordReader::readString(long n)
{
    return fits(n) ? m_packet.GetString(n) : QString();
}

void RecordReader::copyAnsi(const QString& text, char* member, int n)
{
    const QByteArray ansi = ToAnsi(text, GetACP());
    std::memcpy(member, ansi.constData(), size_t(std::min<qsizetype>(n, ansi.size())));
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
        copyAnsi(m_packet.GetString(n), member, n);
}

QString RecordReader::readVarText(int* length)
{
    if (!fits(2))
        return {};
    const int received = m_packet.GetWord();
    if (length)
        *length = received;
    return readString(received);
}

QString RecordReader::ansiText(const char* member, int n)
{
    const char* end = static_cast<const char*>(std::memchr(member, 0, size_t(n)));
    return FromAnsi(QByteArray(member, end ? int(end - member) : n), GetACP());
}

void RecordReader::skip(long n)
{
    if (fits(n))
        m_packet.GetString(n);
}

char16_t RecordReader::firstChar(const QString& text)
{
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

char16_t RecordReader::readChar()
{
    return firstChar(readString(1));
}

void RecordReader::sign(char16_t* member)
{
    if (fits(1))
        *member = SignCode(firstChar(m_packet.GetString(1)));
}

void RecordReader::side(char16_t* member)
{
    if (fits(1))
        *member = SideCode(m_packet.GetString(1));
}

void RecordReader::raw(char16_t* member)
{
    if (fits(1))
        *member = firstChar(m_packet.GetString(1));
}

void RecordReader::getLong(int32_t* member)
{
    if (fits(4))
        *member = int32_t(m_packet.GetLong());
}

void RecordReader::getULong(uint32_t* member)
{
    if (fits(4))
        *member = uint32_t(m_packet.GetULong());
}

void RecordReader::getShort(int16_t* member)
{
    if (fits(2))
        *member = m_packet.GetShort();
}

void RecordReader::getWord(uint16_t* member)
{
    if (fits(2))
        *member = m_packet.GetWord();
}

void RecordReader::getDouble(double* member)
{
    if (fits(8))
        *member = m_packet.GetDouble();
}

void RecordReader::getFloatBits(float* member)
{
    if (fits(4))
        *member = ConvertFloat(int32_t(m_packet.GetULong()));
}

void RecordReader::getNarrowed(float* member)
{
    if (fits(8))
        *member = float(m_packet.GetDouble());
}

int RecordReader::readCount()
{
    return fits(2) ? int(m_packet.GetWord()) : -1;
}

int32_t RecordReader::readLong()
{
    return fits(4) ? int32_t(m_packet.GetLong()) : 0;
}
