#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

// Code pages. QString is the wide string; narrow text in files and records is converted
// with the page the design names (949, the Korean "ANSI" page, unless told otherwise).

constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_THREAD_ACP = 3;
constexpr UINT CP_UTF16LE = 1200;
constexpr UINT CP_UTF16BE = 1201;
constexpr UINT CP_KOREAN = 949;
constexpr UINT CP_VIETNAMESE = 1258;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;

// The ANSI and OEM pages of this system: both 949.
KAVRA_EXPORT UINT GetACP();
KAVRA_EXPORT UINT GetOEMCP();
// True for the pages above (CP_ACP, CP_OEMCP and CP_THREAD_ACP stand for 949).
KAVRA_EXPORT BOOL IsValidCodePage(UINT codePage);

// Narrow to wide, counted in characters. srcLen -1: src is zero-terminated and the zero is
// converted and counted too. dstLen 0: only the needed size is returned. Returns 0 when the
// page is unknown, srcLen is 0, the buffer is too small, or (with MB_ERR_INVALID_CHARS) the
// input holds an invalid sequence; otherwise invalid bytes become U+FFFD.
KAVRA_EXPORT int MultiByteToWideChar(UINT codePage, DWORD flags, const char* src, int srcLen, WCHAR* dst,
                                     int dstLen);
// Wide to narrow, counted in bytes, with the same length rules. A character the page cannot
// hold becomes defaultChar (null: "?") and sets *usedDefaultChar when given.
KAVRA_EXPORT int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* src, int srcLen, char* dst,
                                     int dstLen, const char* defaultChar = nullptr,
                                     BOOL* usedDefaultChar = nullptr);

// Whole-text conversions; unconvertible characters become "?", invalid bytes U+FFFD.
KAVRA_EXPORT QByteArray ToAnsi(const QString& text, UINT codePage = CP_KOREAN);
KAVRA_EXPORT QString FromAnsi(const QByteArray& bytes, UINT codePage = CP_KOREAN);
// From a zero-terminated narrow string (null gives the empty text).
KAVRA_EXPORT QString FromAnsi(const char* text, UINT codePage = CP_KOREAN);
// From length bytes at text, where they lie (no copy of them is made to decode).
KAVRA_EXPORT QString FromAnsi(const char* text, qsizetype length, UINT codePage);
