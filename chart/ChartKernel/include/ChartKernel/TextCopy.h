#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// Copies with conversion between code page 949 (Korean) text and UTF-16. One count is both
// the length of the source and the capacity of the destination; nothing is terminated and
// positions of the destination past the converted text keep what they held.

// count bytes of CP949 text become at most count UTF-16 units.
KAVRA_EXPORT void memcpy_MToW(WCHAR* wide, const char* narrow, int count);
// count UTF-16 units become CP949 bytes; when they need more than count bytes, only the
// whole characters that fit are written.
KAVRA_EXPORT void memcpy_WToM(char* narrow, const WCHAR* wide, int count);
