#pragma once

#include <QJSValue>
#include <QString>

#include <cmath>
#include <functional>

namespace wshengine {

// Walks a format over a pack: each consuming letter ("b", "d", "f", "h", "i", "o", "s")
// takes the next argument; "|" makes the rest optional; other letters are passed over.
// 0 at the first argument `take` refuses, or when a required argument is missing;
// arguments beyond the format are ignored.
int UnpackArgs(const QJSValueList& pack, const char16_t* format,
               const std::function<bool(char16_t letter, const QJSValue& arg)>& take);

// The strict argument types: "b" a boolean, "s" a string, "i" and "h" an integral number
// in range, "d" and "f" any number, "o" any value.
bool IsIntegral(const QJSValue& value, double low, double high);
bool FitsLetter(char16_t letter, const QJSValue& value);

} // namespace wshengine
