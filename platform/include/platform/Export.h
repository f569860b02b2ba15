#pragma once

// Symbols that a library hands to other libraries. Every library is built with hidden
// visibility, so only what is marked here crosses a library boundary.
#define KAVRA_EXPORT __attribute__((visibility("default")))
#define KAVRA_EXTERN_C extern "C" KAVRA_EXPORT
