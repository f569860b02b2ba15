/*
 * Each item is checked with has() before its bytes are taken from the packet, so the cursor moves
 * only over data that is there. The first failed check sets m_short, which nothing here clears, so
 * later items are skipped and their fields keep what they held. Calls must follow the layout of
 * the record, because the cursor alone decides where the next item starts.
 */
#include "OpenDataRecordsReader.h"

#include "LiveDataHub/OpenDataRecords.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>

OpenDataRecordsReader::OpenDataRecordsReader(const char* record, long length)
    : m_length(record ? std::max(length, 0L) : 0)
{
    // A null record or a negative length counts as length 0, so the first item of one byte or more
    // makes the record short.
    m_packet.SetReadBuffer(record, m_length);
}

bool OpenDataRecordsReader::has(long n)
{
    // Once set, m_short also refuses a smaller item that would still fit, since it would be read
    // from the wrong place.
    if (!m_short && m_length - m_packet.GetCursor() < n)
        m_short = true;
    return !m_short;
}

void OpenDataRecordsReader::read(LONG& field)
{
    if (has(4))
        field = m_packet.GetLong();
}

void OpenDataRecordsReader::read(ULONG& field)
{
    if (has(4))
        field = m_packet.GetULong();
}

void OpenDataRecordsReader::read(float& field)
{
    if (has(4))
        field = COpenDataRecords::ConvertFloat(LONG(m_packet.GetULong()));
}

void OpenDataRecordsReader::read(WORD& field)
{
    if (has(2))
        field = m_packet.GetWord();
}

void OpenDataRecordsReader::read(short& field)
{
    if (has(2))
        field = m_packet.GetShort();
}

void OpenDataRecordsReader::read(double& field)
{
    if (has(8))
        field = m_packet.GetDouble();
}

void OpenDataRecordsReader::readUnsignedAsDouble(double& field)
{
    if (has(4))
        field = double(m_packet.GetULong());
}

void OpenDataRecordsReader::text(char* field, long width)
{
    if (!has(width))
        return;
    const QByteArray ansi = ToAnsi(m_packet.GetString(width), CP_THREAD_ACP);
    // The converted text may be shorter than width, so the copy is bounded by both sizes; no
    // terminator is added.
    std::memcpy(field, ansi.constData(), size_t(std::min<long>(width, ansi.size())));
}

void OpenDataRecordsReader::countedText(char* field, long width)
{
    if (!has(2))
        return;
    const long length = m_packet.GetWord();
    if (!has(length))
        return;
    // The whole text is read, so that the next item starts after it; the field keeps what fits.
    const QByteArray ansi = ToAnsi(m_packet.GetString(length), CP_THREAD_ACP);
    std::memcpy(field, ansi.constData(), size_t(std::min<long>(width, ansi.size())));
}

QString OpenDataRecordsReader::oneCharacter()
{
    return m_packet.GetString(1);
}

void OpenDataRecordsReader::mark(WCHAR& field)
{
    if (!has(1))
        return;
    const QString text = oneCharacter();
    unsigned code = text.isEmpty() ? 0 : text.at(0).unicode();
    // Drops four bits at a time until one digit is left: 0x41 becomes 4 and is stored as '4'.
    while (code > 0xF)
        code >>= 4;
    field = WCHAR("0123456789ABCDEF"[code]);
}

void OpenDataRecordsReader::side(WCHAR& field)
{
    if (!has(1))
        return;
    const QString text = oneCharacter();
    field = text == QLatin1String("S") ? u'2' : text == QLatin1String("B") ? u'5' : u'3';
}

void OpenDataRecordsReader::character(WCHAR& field)
{
    if (!has(1))
        return;
    const QString text = oneCharacter();
    field = text.isEmpty() ? 0 : text.at(0).unicode();
}

void OpenDataRecordsReader::ansiCharacter(char& field)
{
    if (!has(1))
        return;
    const QByteArray ansi = ToAnsi(oneCharacter(), CP_THREAD_ACP);
    field = ansi.isEmpty() ? 0 : ansi.at(0);
}

int OpenDataRecordsReader::count(WORD& field, int room)
{
    if (!has(2))
        return 0;
    const int wire = m_packet.GetWord();
    // With a wire count of 25 and room for 20, the field gets 20 but 25 is returned, so that
    // list() consumes the surplus rows too.
    field = WORD(std::min(wire, room));
    return wire;
}
