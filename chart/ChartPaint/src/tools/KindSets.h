#pragma once

#include <initializer_list>

// Whether a tool kind is one of a listed set.
inline bool IsANALKindOneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}
