#pragma once

#include "PrintfPicture.h"

#include <QString>

// The codes of the format language, numbered as they are dispatched.
enum FieldFormatCode : int {
    FMT_NONE = 0,
    FMT_COMMA = 1,
    FMT_DATELONG = 2,
    FMT_DATESHORT = 3,
    FMT_TIMELONG = 4,
    FMT_TIMESHORT = 5,
    FMT_MUL = 6,
    FMT_DIV = 7,
    FMT_ABS = 8,
    FMT_DFMT = 9,
    FMT_LFMT = 10,
    FMT_TRIM = 11,
    FMT_LEGO = 12,
    FMT_CURRENCY = 13,
    FMT_ZERO = 14,
    FMT_NUMBER = 15,
    FMT_SCALE = 16,
    FMT_RPAD = 17,
    FMT_LPAD = 18,
    FMT_DECODE = 19,
};

// TRIM's options: RIGHT removes the spaces at the start, LEFT those at the end.
enum : int { TRIM_START = 1, TRIM_END = 2, TRIM_BOTH = 3 };

// One parsed code of a format.
class CFieldFormatItem {
public:
    virtual ~CFieldFormatItem() = default;

    int m_nCode = FMT_NONE;
    // The argument of codes that take a text (for DECODE of a file: its full path).
    QString m_strArg;
    // The argument of codes that take a number; TRIM's option; DECODE: 1 for a file.
    int m_nArg = 0;
    // DFMT and LFMT: the checked picture.
    kavra::fieldtypes::CPrintfPicture m_picture;
};

namespace kavra::fieldtypes {

// The size of the work area a value is formatted in, and the most a value may hold.
constexpr int kMaxValueChars = 1023;

// Runs one code on the value, in place.
void ApplyFormatItem(const CFieldFormatItem& item, QString& value);

} // namespace kavra::fieldtypes
