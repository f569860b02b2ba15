#pragma once

#include <cstdint>

// Result codes of the script host and its engine, with the values scripts and logs have
// always shown: 0 success, 1 "done, nothing to do", negative values failures.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
constexpr HRESULT E_POINTER = HRESULT(0x80004003);
constexpr HRESULT E_FAIL = HRESULT(0x80004005);
constexpr HRESULT E_UNEXPECTED = HRESULT(0x8000FFFF);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
constexpr HRESULT CO_E_CLASSSTRING = HRESULT(0x800401F3);
constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009);
constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = HRESULT(0x8002802B);

// JScript's own status codes of the errors a script meets.
constexpr HRESULT JSCRIPT_E_SYNTAX = HRESULT(0x800A03EA);    // 1002 syntax error
constexpr HRESULT JSCRIPT_E_UNDEFINED = HRESULT(0x800A1391); // 5009 undefined identifier
constexpr HRESULT JSCRIPT_E_TYPE = HRESULT(0x800A01B6);      // 438 no such property or method
constexpr HRESULT JSCRIPT_E_RANGE = HRESULT(0x800A13A7);     // 5031 value out of range
constexpr HRESULT JSCRIPT_E_THROWN = HRESULT(0x800A139E);    // 5022 exception thrown and not caught

inline bool FAILED(HRESULT result) { return result < 0; }
inline bool SUCCEEDED(HRESULT result) { return result >= 0; }
