#include "CommonKit/PacketData.h"

#include "AnsiText.h"

#include <algorithm>
#include <cstring>

namespace {
// Each allocation holds this much more than the capacity counted on.
constexpr long kSlack = 256;
// Fixed-size values grow the buffer by at least this much at a time.
constexpr long kGrowStep = 2560;
}

CPacketData::CPacketData() = default;

CPacketData::~CPacketData()
{
    delete[] m_pOwned;
}

void CPacketData::Clear()
{
    delete[] m_pOwned;
    m_pOwned = nullptr;
    m_pBuffer = nullptr;
    m_bAttached = false;
    m_nCapacity = m_nCursor = m_nLength = 0;
    m_nReadLimit = -1;
    m_bPastEnd = false;
}

void CPacketData::SetReadBuffer(const char* p, long length)
{
    // Reading back what this object wrote: keep the buffer, which freeing would lose.
    if (m_pOwned && !m_bAttached && p >= m_pOwned && p <= m_pOwned + m_nLength) {
        const long offset = long(p - m_pOwned);
        m_nCursor = offset;
        m_nReadLimit = length < 0 ? m_nLength : std::min(m_nLength, offset + length);
        m_bPastEnd = false;
        return;
    }
    Clear();
    m_pBuffer = p;
    m_bAttached = true;
    m_nReadLimit = (p && length >= 0) ? length : (p ? -1 : 0);
}

void CPacketData::Reserve(long needed)
{
    if (m_bAttached) {
        // An attached buffer belongs to someone else and is never written: start anew.
        const long cursor = m_nCursor;
        Clear();
        needed -= cursor;
    }
    if (m_pOwned && needed < m_nCapacity)
        return;
    const long capacity = std::max(needed, m_nCapacity + std::max(needed, kGrowStep));
    char* grown = new char[size_t(capacity + kSlack)]();
    if (m_pOwned)
        std::memcpy(grown, m_pOwned, size_t(m_nLength));
    delete[] m_pOwned;
    m_pOwned = grown;
    m_pBuffer = grown;
    m_nCapacity = capacity;
}

char* CPacketData::WritePos(long n)
{
    Reserve(m_nCursor + n);
    char* at = m_pOwned + m_nCursor;
    m_nCursor += n;
    m_nLength = m_nCursor;
    m_nReadLimit = m_nLength;
    return at;
}

void CPacketData::AddBinary(const char* data, long n)
{
    if (n <= 0)
        return;
    char* at = WritePos(n);
    if (data)
        std::memcpy(at, data, size_t(n));
    else
        std::memset(at, 0, size_t(n));
}

void CPacketData::WriteBigEndian(quint64 value, int size)
{
    char* at = WritePos(size);
    for (int i = size - 1; i >= 0; --i) {
        at[i] = char(value & 0xFF);
        value >>= 8;
    }
}

void CPacketData::AddWord(WORD value)
{
    WriteBigEndian(value, 2);
}

void CPacketData::AddLong(ULONG value)
{
    WriteBigEndian(value, 4);
}

void CPacketData::AddDouble(double value)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    WriteBigEndian(bits, 8);
}

void CPacketData::AddString(const QString& text, long width, char fill)
{
    const QByteArray ansi = commonkit::ToAnsiText(text);
    if (width < 0)
        width = ansi.size();
    if (width == 0)
        return;
    char* at = WritePos(width);
    std::memset(at, fill, size_t(width));
    std::memcpy(at, ansi.constData(), size_t(std::min<long>(width, ansi.size())));
}

void CPacketData::Read(void* out, long n)
{
    char* dst = static_cast<char*>(out);
    long available = n;
    if (!m_pBuffer)
        available = 0;
    else if (m_nReadLimit >= 0)
        available = std::clamp(m_nReadLimit - m_nCursor, 0L, n);
    if (available > 0)
        std::memcpy(dst, m_pBuffer + m_nCursor, size_t(available));
    if (available < n) {
        std::memset(dst + available, 0, size_t(n - available));
        m_bPastEnd = true;
    }
    m_nCursor += available;
}

quint64 CPacketData::ReadBigEndian(int size)
{
    unsigned char bytes[8];
    Read(bytes, size);
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

WORD CPacketData::GetWord()
{
    return WORD(ReadBigEndian(2));
}

short CPacketData::GetShort()
{
    return short(ReadBigEndian(2));
}

LONG CPacketData::GetLong()
{
    return LONG(ULONG(ReadBigEndian(4)));
}

ULONG CPacketData::GetULong()
{
    return ULONG(ReadBigEndian(4));
}

double CPacketData::GetDouble()
{
    const quint64 bits = ReadBigEndian(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString CPacketData::GetString(long n)
{
    if (n <= 0)
        return {};
    // Never read more than the record holds: n may come from the peer. The text is decoded
    // where it lies, up to its first NUL: records hold many short texts, and a copy of each
    // took as long as decoding it.
    long available = n;
    if (!m_pBuffer)
        available = 0;
    else if (m_nReadLimit >= 0)
        available = std::clamp(m_nReadLimit - m_nCursor, 0L, n);
    const char* text = available > 0 ? m_pBuffer + m_nCursor : "";
    m_nCursor += available;
    if (available < n)
        m_bPastEnd = true;
    const void* end = std::memchr(text, 0, size_t(available));
    return commonkit::FromAnsiText(text, end ? int(static_cast<const char*>(end) - text) : int(available));
}
