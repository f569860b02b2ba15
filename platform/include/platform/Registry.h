#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// The registry, kept per user in ConfigFolder()/"registry.ini": one section per key path
// ("HKEY_CURRENT_USER\Software\..."), one line per value. Key paths and value names are
// compared without regard to case. Only text (REG_SZ) and number (REG_DWORD) values exist.

struct RegistryKey;
using HKEY = RegistryKey*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t(0x80000003));

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_CANTWRITE = 1013;
constexpr LONG ERROR_UNSUPPORTED_TYPE = 1630;

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

// Opens a key below parent, creating it (and the keys above it) when missing.
KAVRA_EXPORT LONG RegCreateKey(HKEY parent, const QString& subKey, HKEY* result);
// Opens an existing key; ERROR_FILE_NOT_FOUND when there is none.
KAVRA_EXPORT LONG RegOpenKey(HKEY parent, const QString& subKey, HKEY* result);
KAVRA_EXPORT LONG RegCloseKey(HKEY key);
// Deletes a key with its values and every key below it.
KAVRA_EXPORT LONG RegDeleteKey(HKEY parent, const QString& subKey);

// Values; the empty name is the key's default value. A value of the other type answers
// ERROR_UNSUPPORTED_TYPE, a missing one ERROR_FILE_NOT_FOUND.
KAVRA_EXPORT LONG RegQueryStringValue(HKEY key, const QString& valueName, QString* value);
KAVRA_EXPORT LONG RegQueryDwordValue(HKEY key, const QString& valueName, DWORD* value);
KAVRA_EXPORT LONG RegSetStringValue(HKEY key, const QString& valueName, const QString& value);
KAVRA_EXPORT LONG RegSetDwordValue(HKEY key, const QString& valueName, DWORD value);
KAVRA_EXPORT LONG RegDeleteValue(HKEY key, const QString& valueName);

// The file the registry lives in.
KAVRA_EXPORT QString RegistryFile();
