#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// A growable byte buffer for building packets and reading fixed-layout records.
// Numbers travel big-endian; text fields are narrow text in the ANSI code page (949).
//
// Writers write at the cursor, advance it and make the length the new cursor. Readers
// read at the cursor and advance it. When the end of the data is known (an own buffer,
// or SetReadBuffer with a length) a reader never passes it: missing bytes read as zero,
// the cursor stops at the end and ReadPastEnd() turns true.
class KAVRA_EXPORT CPacketData {
public:
    CPacketData();
    CPacketData(const CPacketData&) = delete;
    CPacketData& operator=(const CPacketData&) = delete;
    virtual ~CPacketData();

    void AddBinary(const char* data, long n);
    void AddWord(WORD value);
    void AddLong(ULONG value);
    void AddDouble(double value);
    // The text in the ANSI code page, in a field of `width` bytes that is first filled with
    // `fill`; a longer text is cut at `width` bytes; no terminating zero. A negative width
    // makes the field as long as the converted text.
    void AddString(const QString& text, long width = -1, char fill = 0);

    WORD GetWord();
    short GetShort();
    LONG GetLong();
    ULONG GetULong();
    double GetDouble();
    // `n` bytes taken as ANSI text up to the first zero byte.
    QString GetString(long n);

    // Frees an own buffer; everything goes back to zero.
    void Clear();
    // Reads a record that lies elsewhere (not owned, never written to), from its start.
    // `length` bounds the readers; -1 means the caller vouches for every read. Pointing
    // into the own buffer keeps it and only rewinds the cursor.
    void SetReadBuffer(const char* p, long length = -1);

    const char* GetData() const { return m_pBuffer; }
    long GetLength() const { return m_nLength; }
    long GetCursor() const { return m_nCursor; }
    // The known end of the readable bytes, -1 when the caller vouches for every read.
    long GetReadLimit() const { return m_nReadLimit; }
    bool ReadPastEnd() const { return m_bPastEnd; }

private:
    void Reserve(long needed);
    char* WritePos(long n);
    // Copies n bytes at the cursor into out (zero where the known end is passed).
    void Read(void* out, long n);
    quint64 ReadBigEndian(int size);
    void WriteBigEndian(quint64 value, int size);

    char* m_pOwned = nullptr;       // own allocation, or null
    const char* m_pBuffer = nullptr; // what is read: the own buffer or the attached one
    long m_nCapacity = 0;
    long m_nCursor = 0;
    long m_nLength = 0;
    long m_nReadLimit = -1;          // known end of the readable bytes, -1 unknown
    bool m_bAttached = false;
    bool m_bPastEnd = false;
};
