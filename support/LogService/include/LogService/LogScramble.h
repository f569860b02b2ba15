#pragma once

#include "platform/Export.h"

#include <QByteArray>

#include <cstdint>

// The byte transform of the log files. Every byte of a record's text is stored
// transformed; the CR LF that ends each line is stored as it is, so a viewer can split
// the file into lines first and then undo the transform line by line.
//
// The transform is its own inverse: a byte is XORed with 0xA5, except the line-end bytes
// CR and LF and the two bytes that XOR would turn into them (0xA8, 0xAF), which stay as
// they are. A record's text never holds CR or LF (the writer splits it into lines), so a
// stored line never holds them either.
constexpr std::uint8_t kLogScrambleKey = 0xA5;

constexpr std::uint8_t LogScrambleByte(std::uint8_t b)
{
    if (b == 0x0A || b == 0x0D || b == (0x0A ^ kLogScrambleKey) || b == (0x0D ^ kLogScrambleKey))
        return b;
    return std::uint8_t(b ^ kLogScrambleKey);
}

constexpr std::uint8_t LogUnscrambleByte(std::uint8_t b)
{
    return LogScrambleByte(b);
}

// Transforms every byte of the block (either direction: the transform is an involution).
KAVRA_EXPORT QByteArray LogScramble(QByteArray bytes);
