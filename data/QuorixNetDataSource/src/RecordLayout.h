#pragma once

#include "LogService/Log.h"

#include <QString>

class CParseInfo;
class CRecordInfo;
class IField;

// What the codec's request and response layouts share.
namespace recordlayout {

// Field types of the wire layouts. Types 0, 1 and 12 or more are fixed-width texts.
enum : int {
    TYPE_LONG = 2,        // 4-byte signed
    TYPE_ULONG = 3,       // 4-byte unsigned
    TYPE_WORD = 4,        // 2 bytes
    TYPE_SHORT = 5,       // 2 bytes
    TYPE_FLOAT = 6,       // 4 bytes
    TYPE_DOUBLE = 7,      // 8 bytes
    TYPE_BYTE = 8,        // 1 byte, shown in hex
    TYPE_BYTE2 = 9,       // the same
    TYPE_VARTEXT = 10,    // 2-byte count, then that many UTF-8 bytes
    TYPE_NEXTKEY = 11,    // 1 byte in hex: the key of the next page, "0" for none
};

// The record kind (length rule) of the continuation record.
constexpr int kContinuationKind = 5;

// The output record whose bytes ask for the next page: the last repeating record of the
// continuation kind; null when there is none.
CRecordInfo* ContinuationRecord(const CParseInfo* info);
// The name of its first field; empty without one.
QString ContinuationFieldName(const CParseInfo* info);
// The first field of the record (entries may be null); null when it has none.
IField* FirstField(const CRecordInfo* record);

// One record of the data source's log.
void Log(int line, int level, const QString& text);

} // namespace recordlayout
