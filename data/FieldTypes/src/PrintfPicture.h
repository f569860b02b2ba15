#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kavra::fieldtypes {

// A printf picture from a layout, checked before any number is printed with it: literal
// text (with "%%" for a percent sign) around exactly one conversion of the kind the code
// prints. DFMT takes f F e E g G a A (length modifier none, l or L); LFMT takes d i u o x
// X with none, hh, h, l, ll, I32 or I64, and prints the 64-bit value narrowed to that
// size as the C run-time would read it. Widths and precisions are plain numbers up to
// 1023; "*" (an argument the call does not pass), %n, %s and the like are refused.
class CPrintfPicture {
public:
    enum class Kind { Double, Integer };

    // False when the picture is not one conversion of the kind.
    bool Parse(const QString& picture, Kind kind);

    // The number printed into the picture, at most maxChars characters.
    QString PrintDouble(double value, int maxChars) const;
    QString PrintInteger(std::int64_t value, int maxChars) const;

private:
    QString m_prefix;
    QString m_suffix;
    // The conversion rebuilt for the C library: flags, width, precision, "ll" for
    // integers, the conversion letter.
    QByteArray m_spec;
    // Integers: the size the value is narrowed to (8, 16, 32 or 64 bits) and whether the
    // conversion is unsigned.
    int m_bits = 64;
    bool m_unsigned = false;
};

} // namespace kavra::fieldtypes
