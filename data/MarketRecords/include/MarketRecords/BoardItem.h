#pragma once

#include <cstdint>

// One item of a quote board. Texts of type char16_t are 16-bit text with terminator, char
// texts ANSI bytes without terminator; members a board layout does not carry stay zero.

struct BOARD_QUOTE {
    char16_t sign;
    int32_t value;
    int32_t amount;
};

struct BOARD_ITEM {
    char16_t code[12];
    char16_t value1Sign;
    int32_t value1;
    char16_t value2Sign;
    int32_t value2;
    float value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;
    int32_t value7;
    int32_t value8;
    int32_t value9;
    char16_t value10Sign;
    int32_t value10;
    char16_t value11Sign;
    int32_t value11;
    char16_t value12Sign;
    int32_t value12;
    char16_t value13Sign;
    int32_t value13;
    char16_t value14Sign;
    int32_t value14;
    char16_t value15Sign;
    int32_t value15;
    char16_t value16Sign;
    int32_t value16;
    BOARD_QUOTE quote[6];
    char16_t value17Sign;
    int32_t value17;
    char text1[8];
    int32_t value18;
    int32_t value19;
    int32_t value20;
    double value21;
    double value22;
    int32_t value23;
    int32_t value24;
    int32_t value25;
    int32_t value26;
    int32_t value27;
    int32_t value28;
    int32_t value29;
    float value30;
    int32_t value31;
    int32_t value32;
    double value33;
    int32_t value34;
    int32_t value35;
    char16_t text2[102];
    int32_t value36;
    char16_t text3[22];
    float value37;
    int32_t value38;
    int32_t value39;
    char16_t text4[13];
    char16_t value40Sign;
    int32_t value40;
    char16_t value41Sign;
    int32_t value41;
    float value42;
};

