/*
 * Holds decoded real-time quotes in fixed-size structs: two ten-level books of nearly the same
 * shape, one with integer and one with single-precision prices, and a flat snapshot. Each decoder
 * writes only the members its record carries, so the caller's zero-fill is what gives the
 * remaining members a defined value. The structs are not images of the wire record, since
 * alignment can put padding between a 16-bit sign and the 32-bit number after it; they have to be
 * filled member by member.
 */
#pragma once

#include <cstdint>

// Real-time quote records: the ten-level book of real type "18" (SISE_18, also filled from
// the three-level record), of real type "41" with single-precision prices (SISE_41F), and the
// single-precision snapshot without levels (SISE_SNAP). Texts are ANSI bytes without
// terminator; the caller zero-fills a record before decoding it.

struct SISE_18_LEVEL {
    // A character code, not a small number: SignCode turns a wire byte of 2 into '2' (0x32). A
    // decoded zero byte gives '0', which differs from the 0 of a member that was not reached.
    char16_t value1Sign;
    int32_t value1;
    char16_t value2Sign;
    int32_t value2;
    char text[2];
    uint32_t value3;
    uint32_t value4;
    uint32_t value5;
    uint32_t value6;
};

struct SISE_18 {
    char code[12];
    char text1[8];
    char16_t value1Sign;
    int32_t value1;
    char16_t value2Sign;
    int32_t value2;
    char text2[2];
    uint32_t value3;
    uint32_t value4;
    // After ParseSise18Short only level[0] to level[2] are filled; level[3] to level[9] keep what
    // the caller put there.
    SISE_18_LEVEL level[10];
    int32_t value5;
    int32_t value6;
    int32_t value7;
    int32_t value8;
    int32_t value9;
    int32_t value10;
    int32_t value11;
    int32_t value12;
    int32_t value13;
    int32_t value14;
    int32_t value15;
    int32_t value16;
    int32_t value17;
    int32_t value18;
    int32_t value19;
    int32_t value20;
    int32_t value21;
    int32_t value22;
    int32_t value23;
    char16_t value24Sign;
    int32_t value24;
    char16_t marker;
    char text3[2];
};

struct SISE_41F_LEVEL {
    char16_t value1Sign;
    float value1;
    char16_t value2Sign;
    float value2;
    char text[2];
    // Signed here but unsigned in SISE_18_LEVEL, so code shared by both books must not assume one
    // type: the bits of -1 read as 4294967295 there.
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;
};

struct SISE_41F {
    char code[12];
    char text1[8];
    char16_t value1Sign;
    float value1;
    char16_t value2Sign;
    float value2;
    char text2[2];
    int32_t value3;
    int32_t value4;
    SISE_41F_LEVEL level[10];
    int32_t value5;
    int32_t value6;
    int32_t value7;
    int32_t value8;
    int32_t value9;
    int32_t value10;
    int32_t value11;
    int32_t value12;
    int32_t value13;
    int32_t value14;
    int32_t value15;
    int32_t value16;
    int32_t value17;
    int32_t value18;
    int32_t value19;
    uint32_t value20;
    uint32_t value21;
    uint32_t value22;
    uint32_t value23;
    char16_t value24Sign;
    float value24;
    char16_t marker;
};

// From value15Sign on, the members form three runs of the same shape: a signed single, two singles
// without a sign, two unsigned numbers. Members five apart correspond in type, such as value16,
// value21 and value26. SISE_25 ends in the same three runs.
struct SISE_SNAP {
    char code[12];
    char16_t value1Sign;
    float value1;
    float value2;
    float value3;
    uint32_t value4;
    uint32_t value5;
    uint32_t value6;
    char16_t value7Sign;
    float value7;
    char16_t value8Sign;
    float value8;
    char16_t value9Sign;
    float value9;
    uint32_t value10;
    uint32_t value11;
    uint32_t value12;
    uint32_t value13;
    uint32_t value14;
    char16_t value15Sign;
    float value15;
    float value16;
    float value17;
    uint32_t value18;
    uint32_t value19;
    char16_t value20Sign;
    float value20;
    float value21;
    float value22;
    uint32_t value23;
    uint32_t value24;
    char16_t value25Sign;
    float value25;
    float value26;
    float value27;
    uint32_t value28;
    uint32_t value29;
    char text1[9];
    char text2[64];
};

