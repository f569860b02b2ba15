#pragma once

#include "CommonKit/PacketData.h"
#include "LiveDataHub/OpenDataRecords.h"
#include "platform/WinTypes.h"

#include <cstddef>

// Reads the items of a fixed-layout record into the fields of a structure, and stops at the
// end: an item that the record does not hold in full is not read, its field keeps what it
// held, and every later item is skipped too. Numbers are read by the type of their field.
class OpenDataRecordsReader {
public:
    OpenDataRecordsReader(const char* record, long length);

    bool isShort() const { return m_short; }
    COpenDataRecords::RecordResult result() const
    {
        return m_short ? COpenDataRecords::RecordShort : COpenDataRecords::RecordComplete;
    }

    void read(LONG& field);
    void read(ULONG& field);
    void read(float& field); // IEEE-754 bits
    void read(WORD& field);
    void read(short& field);
    void read(double& field);
    // Four bytes taken as an unsigned number.
    void readUnsignedAsDouble(double& field);

    template <std::size_t N>
    void text(char (&field)[N]) { text(field, long(N)); }
    template <std::size_t N>
    void countedText(char (&field)[N]) { countedText(field, long(N)); }

    // The first hexadecimal digit of the byte's character code ('0' for a zero byte).
    void mark(WCHAR& field);
    // "S" gives '2', "B" gives '5', anything else '3'.
    void side(WCHAR& field);
    // The character itself, 0 for a zero byte.
    void character(WCHAR& field);
    // The first byte of the character's ANSI form, 0 for a zero byte.
    void ansiCharacter(char& field);

    template <class T>
    void marked(WCHAR& markField, T& value)
    {
        mark(markField);
        read(value);
    }
    template <class T, std::size_t N>
    void readAll(T (&fields)[N])
    {
        for (T& field : fields)
            read(field);
    }

    // A list: its uint16 count, cut to the room of `rows` in `countField`, then the rows,
    // each read by readRow(row). Rows past the room are read into a spare row and dropped.
    template <class Row, std::size_t N, class ReadRow>
    void list(WORD& countField, Row (&rows)[N], ReadRow readRow)
    {
        const int wire = count(countField, int(N));
        Row spare {};
        for (int i = 0; i < wire && !m_short; ++i)
            readRow(i < int(N) ? rows[i] : spare);
    }

private:
    int count(WORD& field, int room);

    // True when n more bytes remain; otherwise the record is short from here on.
    bool has(long n);
    void text(char* field, long width);
    void countedText(char* field, long width);
    QString oneCharacter();

    CPacketData m_packet;
    long m_length;
    bool m_short = false;
};
