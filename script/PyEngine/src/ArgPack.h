#pragma once

#include "PyRef.h"

#include <QString>

#include <functional>

// Argument packs of the Python engine are tuples. These walk a pack by a format (unpack)
// and fill one from values (pack), with the letter rules every engine follows.
namespace pyengine {

// Unpacks the pack by the format. `take` converts one argument for one consuming letter
// and answers false when it cannot; that ends the walk with 0 (what was taken stays
// taken). "|" makes the rest optional; other letters are skipped. Succeeds when the whole
// format was used (arguments beyond it are ignored), or when the arguments ran out after
// the "|". A pack that is not a tuple fails. Leaves no interpreter error set.
using TakeArgument = std::function<bool(char16_t letter, PyObject* argument)>;
int UnpackArgs(PyObject* pack, const char16_t* format, const TakeArgument& take);

// Fills a new tuple: the self object first when given (borrowed), then one value per
// letter: `next` gives a new reference for the letter, or null when the letter is not
// accepted (then the fill fails). Slots left over are set to None, so a pack never holds
// an empty slot. False when the tuple is too small, is shared, or a value fails; leaves
// no interpreter error set.
using NextValue = std::function<PyObject*(char16_t letter)>;
bool FillArgs(PyObject* tuple, PyObject* self, const char16_t* format, const NextValue& next);

// The letters of a format held as text, zero-terminated.
inline const char16_t* FormatLetters(const QString& format)
{
    return reinterpret_cast<const char16_t*>(format.utf16());
}

// The number of letters of a format (null counts as empty).
Py_ssize_t FormatLength(const char16_t* format);

} // namespace pyengine
