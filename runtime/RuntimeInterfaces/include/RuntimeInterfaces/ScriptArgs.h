#pragma once

#include <cstddef>

// The walk of a ParseArgs format over an argument pack, the same for every script engine
// (see IScript): each consuming letter takes the next argument, "|" makes the rest
// optional, other letters are passed over.
namespace scriptargs {

// True for the letters that take one argument when unpacking: b d f h i o s.
inline bool ConsumesArgument(char16_t letter)
{
    switch (letter) {
    case u'b':
    case u'd':
    case u'f':
    case u'h':
    case u'i':
    case u'o':
    case u's':
        return true;
    default:
        return false;
    }
}

// Walks the format over `count` arguments: take(letter, index) converts argument `index`
// for one consuming letter and answers false when it cannot, which ends the walk with 0
// (what was taken stays taken). Succeeds when the whole format was used (arguments beyond
// it are ignored), or when the arguments ran out after the "|".
template <class Take>
int UnpackArgs(std::ptrdiff_t count, const char16_t* format, Take&& take)
{
    std::ptrdiff_t used = 0;
    bool optionalFromHere = false;
    for (const char16_t* letter = format ? format : u""; *letter; ++letter) {
        if (*letter == u'|') {
            optionalFromHere = true;
            continue;
        }
        if (!ConsumesArgument(*letter))
            continue;
        if (used == count)
            return optionalFromHere ? 1 : 0; // ran out: fine only past the "|"
        if (!take(*letter, used++))
            return 0;
    }
    return 1;
}

} // namespace scriptargs
