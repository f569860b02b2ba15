#pragma once

#include <memory>

// Copy construction and an assignment that hands back a copy of the assigned record, not a
// reference, as the callers of the chart's exchange records expect.
#define KAVRA_RECORD_BY_VALUE(Type)                                                              \
    Type() = default;                                                                            \
    Type(const Type&) = default;                                                                 \
    Type operator=(const Type& other)                                                            \
    {                                                                                            \
        if (this != &other) {                                                                    \
            std::destroy_at(this);                                                               \
            std::construct_at(this, other);                                                      \
        }                                                                                        \
        return *this;                                                                            \
    }
