#pragma once

#include <QByteArray>

// The three bytes a server puts in front of a TR answer's record. The terminal's network
// data source reads byte 2 to tell data from a message (0) or an error (2, 5) and hands on
// the bytes after the third, so an answer without them reaches its reader 3 bytes short.
namespace AnswerHeader {

inline constexpr char kBytes[] = {'\0', '\0', '\1'};
inline constexpr qsizetype kSize = sizeof(kBytes);

// The answer as it goes on the wire: the header, then the record.
inline QByteArray Wrap(const QByteArray& record)
{
    return QByteArray(kBytes, kSize) + record;
}

} // namespace AnswerHeader
