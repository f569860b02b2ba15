/*
 * Holds one decoded trade per struct, for three real types whose layouts overlap only in part.
 * SISE_17 has integer prices; SISE_40 and SISE_25 have single-precision ones. Value numbers follow
 * each struct's own order, so the same name can mean different items in two of them. Nothing here
 * owns memory, and a record can be copied as a plain value.
 */
#pragma once

#include <cstdint>

// Real-time trade records (real types "17", "40", "25"), filled by ParseSise17, ParseSise40
// and ParseSise25. Texts are ANSI bytes without terminator; char16_t members hold sign and
// side codes. The caller zero-fills a record before decoding it.

struct SISE_17 {
    // A code of 12 characters fills the member with no zero after it, so it must be read with an
    // explicit length; a search for a terminator would run on into text1.
    char code[12];
    char text1[8];
    char text2[8];
    char text3[8];
    char16_t value1Sign;
    int32_t value1;
    char16_t value2Sign;
    int32_t value2;
    char text4[2];
    int32_t value3;
    char16_t value4Sign;
    int32_t value4;
    char16_t value5Sign;
    int32_t value5;
    char16_t value6Sign;
    int32_t value6;
    char16_t value7Sign;
    int32_t value7;
    char16_t value8Sign;
    int32_t value8;
    char16_t value9Sign;
    int32_t value9;
    char text5[2];
    float value10;
    float value11;
    // Holds the result of SideCode, not the wire letter: a buy is '5', a sell '2', any other
    // non-zero byte '3'. Comparing with 'B' or 'S' never matches. 0 stands for a zero byte or a
    // member that was not reached.
    char16_t side;
    int32_t value12;
    char text6[3];
    uint32_t value13;
    uint32_t value14;
    char16_t value15Sign;
    int32_t value15;
    char16_t value16Sign;
    int32_t value16;
    char text7[2];
    uint32_t value17;
    uint32_t value18;
    int32_t value19;
    int32_t value20;
    int32_t value21;
    int32_t value22;
    uint32_t value23;
    uint32_t value24;
    uint32_t value25;
    uint32_t value26;
};

struct SISE_40 {
    char code[12];
    char text1[8];
    char text2[8];
    char text3[8];
    char16_t value1Sign;
    float value1;
    char16_t value2Sign;
    float value2;
    char16_t value3Sign;
    float value3;
    char16_t value4Sign;
    float value4;
    char16_t value5Sign;
    float value5;
    char16_t value6Sign;
    float value6;
    char text4[2];
    float value7;
    float value8;
    float value9;
    float value10;
    float value11;
    float value12;
    float value13;
    float value14;
    float value15;
    float value16;
    // From side to the end the members run parallel to SISE_17 with value numbers higher by 5:
    // value12 there is value17 here, and value26 there is value31 here. The prices value20 and
    // value21 are singles where SISE_17 has integers.
    char16_t side;
    int32_t value17;
    char text5[3];
    uint32_t value18;
    uint32_t value19;
    char16_t value20Sign;
    float value20;
    char16_t value21Sign;
    float value21;
    char text6[2];
    uint32_t value22;
    uint32_t value23;
    int32_t value24;
    int32_t value25;
    int32_t value26;
    int32_t value27;
    uint32_t value28;
    uint32_t value29;
    uint32_t value30;
    uint32_t value31;
};

struct SISE_25 {
    // Only 4 bytes, against 12 in the other two trade records, so a helper that copies codes needs
    // the size of the member at hand.
    char code[4];
    char text1[8];
    char16_t value1Sign;
    float value1;
    char16_t value2Sign;
    float value2;
    char16_t value3Sign;
    float value3;
    char16_t value4Sign;
    float value4;
    float value5;
    float value6;
    uint32_t value7;
    uint32_t value8;
    char16_t side;
    int32_t value9;
    int32_t value10;
    int32_t value11;
    int32_t value12;
    int32_t value13;
    int32_t value14;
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
};

