#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

// The copies of server notices that the frame posts to itself. A copy remembers how many
// bytes it holds, so that its handler reads every field within them; its bytes are
// followed by one zero byte.
namespace NoticeCopy {

// Where the record of a real-time notice begins in its copy: after the local header and
// the frame's 16 bytes (the body from offset 584), and after the real-time record's head
// in the body (five bytes, the real type and the 12-byte key), where every real-time
// record's data begin. The kind and the class read from there are the server's.
constexpr DWORD kRealNoticeRecord = 584 + 18;

// The second code of a duplicate-connection notice, beside LCD_DUP_CONNECT.
constexpr DWORD kDupConnectAlt = 20001;
// The market-operation record: the first 112 bytes of its copy-data.
constexpr DWORD kMarketRecordSize = 112;

// A copy of `size` bytes (and the zero byte), or null when out of memory.
BYTE* Make(const void* data, DWORD size);
// The number of bytes copied (the zero byte not counted); 0 for null.
DWORD Size(LPARAM copy);
void Free(LPARAM copy);
// The copies made and not freed yet.
int LiveCount();

// The 8-bit text at `offset`, up to its first zero byte, `width` bytes (-1: no limit) or
// the end of the copied bytes, whichever comes first; empty when the offset lies beyond.
QByteArray Text(const BYTE* data, DWORD size, DWORD offset, int width = -1);
// The same text converted with the ANSI code page.
QString AnsiText(const BYTE* data, DWORD size, DWORD offset, int width = -1);
// A little-endian 32-bit integer, or 0 when it does not lie within the bytes.
int Int32(const BYTE* data, DWORD size, DWORD offset);

} // namespace NoticeCopy
