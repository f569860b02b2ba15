#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The 204 bytes of ANSI text at the start of every GETF and PUTF request body and of every
// file packet (7F D2): blank-filled fields, numbers as decimal digits.
namespace fileblock {

constexpr int kSize = 204;
constexpr int kPathOffset = 0, kPathSize = 80;
constexpr int kChunkOffset = 80, kChunkSize = 4;
constexpr int kTotalOffset = 84, kTotalSize = 12;
constexpr int kSentOffset = 96, kSentSize = 12;
constexpr int kTimeOffset = 108, kTimeSize = 14;
constexpr int kGzipOffset = 122;
constexpr int kErrorFlagOffset = 123;
constexpr int kErrorTextOffset = 124, kErrorTextSize = 80;

// A block of blanks with the server path (ANSI, cut to its field).
QByteArray Make(const QString& serverPath);
// Writes text into a field of the block, cut to its size.
void Put(QByteArray& block, int offset, int size, const QByteArray& text);
void PutChunk(QByteArray& block, int chunk);
void PutTotal(QByteArray& block, qint64 total);
void PutSent(QByteArray& block, qint64 sent);
void PutTime(QByteArray& block, const QDateTime& time);

// A field as text: up to a zero byte, blanks trimmed.
QString Text(const char* block, int offset, int size);
// The decimal value of a field (leading blanks skipped, digits up to the first other
// character); -1 when it holds no digit or more than a transfer may announce.
qint64 Number(const char* block, int offset, int size);

} // namespace fileblock

// A path of the local side, relative to the main folder as the scripts give it
// ("data\quotes.txt"): its backslashes taken as "/" and joined under the main folder.
// Empty (refused) when it is empty, absolute, names a drive or holds "..".
QString LocalFilePath(const QString& relative);
