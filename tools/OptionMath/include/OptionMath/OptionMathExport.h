#pragma once

// The library is built with hidden visibility; what outside callers use is marked here.
// OptionMath is a library for programs outside the terminal, so it carries no part of the
// terminal's own headers.
#define OPTIONMATH_EXPORT __attribute__((visibility("default")))
