#pragma once

#include "CommonKit/PacketData.h"

#include <QString>

#include <algorithm>
#include <cstdint>

// The decoders' view of one record: a reader of its own that starts where the caller's
// reader stands and ends at the caller's known end, so that the caller's reader never moves.
// It reads the caller's bytes in place: each item is checked against the bytes left once,
// by fits().
// Each call reads one wire item and stores it by its rule. An item that does not fit in the
// bytes left marks the record short: nothing of it is read or stored, and neither is anything
// after it, so that the members not reached keep their zeros.
class RecordReader {
public:
    explicit RecordReader(const CPacketData& caller);

    bool whole() const { return !m_short; }
    // Marks the record short unless n more bytes remain (a negative count never fits).
    bool fits(long n);

    // Fixed text: the text in the ANSI code page, exactly N bytes (no terminator).
    template <int N>
    void text(char (&member)[N])
    {
        fixedText(member, N);
    }
    // Length-prefixed text: the received bytes, up to the member's capacity; a longer text is
    // read whole and the rest dropped.
    template <int N>
    void varText(char (&member)[N])
    {
        varBytes(member, N);
    }
    // Length-prefixed text as 16-bit text with terminator, blanks trimmed at both ends.
    template <int N>
    void wideText(char16_t (&member)[N])
    {
        storeWide(readVarText().trimmed(), member, N);
    }

    // The length-prefixed text itself (empty when short), and the length as received.
    QString readVarText(int* length = nullptr);
    void skip(long n);
    void skipVarText() { readVarText(); }

    // One byte: the first character of "%X" of its value (a sign code).
    void sign(char16_t* member);
    // One byte: "S" gives '2', "B" gives '5', anything else '3'.
    void side(char16_t* member);
    // One byte: the character itself.
    void raw(char16_t* member);
    // One byte: its first character, 0 when the byte is zero (or the record short).
    char16_t readChar();

    void getLong(int32_t* member);
    void getULong(uint32_t* member);
    void getShort(int16_t* member);
    void getWord(uint16_t* member);
    void getDouble(double* member);
    // A four-byte number read by the member's type: int32, uint32 or the bits of a float.
    void number(int32_t* member) { getLong(member); }
    void number(uint32_t* member) { getULong(member); }
    void number(float* member) { getFloatBits(member); }
    // Four bytes taken as the bits of an IEEE single.
    void getFloatBits(float* member);
    // A double narrowed to a float.
    void getNarrowed(float* member);

    // A row count: the uint16, or -1 when the record is short.
    int readCount();
    // A row count stored in its member as the number of rows the array keeps.
    template <class Count>
    int readCount(Count* member, int capacity)
    {
        const int count = readCount();
        if (count >= 0)
            *member = Count(std::min(count, capacity));
        return count;
    }
    // Reads count rows with readRow: the first N into rows, the others into a row that is
    // dropped, so that what follows the rows is read where the record places it.
    template <class Row, int N, class ReadRow>
    void readRows(Row (&rows)[N], int count, ReadRow readRow)
    {
        for (int i = 0; i < count && whole(); ++i) {
            if (i < N) {
                readRow(rows[i]);
            } else {
                Row dropped{};
                readRow(dropped);
            }
        }
    }
    // An int32 read for its value alone (0 when short).
    int32_t readLong();

    // The text of an ANSI member: its bytes up to the first zero or its capacity.
    template <int N>
    static QString ansiMember(const char (&member)[N])
    {
        return ansiText(member, N);
    }
    // Stores text as 16-bit text with terminator in a member of n characters.
    static void storeWide(const QString& text, char16_t* member, int n);
    // Copies the ANSI form of text into a member of n bytes (as many bytes as fit).
    static void copyAnsi(const QString& text, char* member, int n);

private:
    static QString ansiText(const char* member, int n);
    // The text of n bytes up to their first zero, decoded through the ANSI page.
    static QString decodeText(const char* bytes, long n);
    // Stores n bytes in a member of capacity bytes as their text written back in the ANSI
    // page would be stored.
    static void storeNarrow(const char* bytes, long n, char* member, int capacity);
    // The character a one-byte text of that byte decodes to (0 for a zero byte).
    static char16_t byteChar(char byte);
    void fixedText(char* member, int n);
    void varBytes(char* member, int capacity);
    QString readString(long n);
    // The next n bytes, which fits(n) has vouched for.
    const char* take(long n)
    {
        const char* at = m_at;
        m_at += n;
        return at;
    }

    const char* m_at = nullptr; // the next byte to read
    long m_left;                // bytes left to the known end; -1 when unbounded
    bool m_short = false;
};
