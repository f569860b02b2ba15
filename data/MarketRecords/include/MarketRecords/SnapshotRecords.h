/*
 * Holds one decoded snapshot per struct, with two short lists embedded between the single values.
 * Both outputs share member names and order from text1 to text9; the derivative one has singles
 * where the stock one has integer prices, and a further block after text9. Code written for the
 * common part can therefore serve both if it takes the price type as a parameter, but neither
 * struct may be cast to the other. Each list is valid only up to its own count.
 */
#pragma once

#include <cstdint>

// The quote snapshot responses of TR "301010" (a stock item) and TR "360010" (a derivative
// item, single-precision prices). The lists keep 3 and 10 entries; `count1` and `count2`
// hold the number of entries kept.

struct dso_301010Entry1 {
    // An entry is two pairs of a number and a 12-byte text. The derivative snapshot uses this very
    // type through an alias, so a change here changes both responses.
    uint32_t value1;
    char text1[12];
    uint32_t value2;
    char text2[12];
};

struct dso_301010Entry2 {
    // The entry has two halves of the same shape, value1 to value3 and value4 to value6: a signed
    // price followed by two unsigned numbers.
    char16_t value1Sign;
    int32_t value1;
    uint32_t value2;
    uint32_t value3;
    char16_t value4Sign;
    int32_t value4;
    uint32_t value5;
    uint32_t value6;
};

struct dso_301010Output {
    char text1[13];
    char text2[101];
    char text3[14];
    char16_t value1Sign;
    int32_t value1;
    char16_t value2Sign;
    int32_t value2;
    // Has no sign member, unlike the values around it; the same holds for value3 of the derivative
    // snapshot.
    int32_t value3;
    char16_t value4Sign;
    int32_t value4;
    char16_t value5Sign;
    int32_t value5;
    char16_t value6Sign;
    int32_t value6;
    char text4[12];
    char16_t value7Sign;
    int32_t value7;
    char text5[12];
    char16_t value8Sign;
    int32_t value8;
    char16_t value9Sign;
    int32_t value9;
    float value10;
    uint32_t value11;
    uint32_t value12;
    uint32_t value13;
    uint32_t value14;
    float value15;
    uint32_t value16;
    uint32_t value17;
    uint32_t value18;
    // The only signed 16-bit member, with a range of -32768 to 32767. It has to be widened as a
    // signed number, or -1 becomes 65535.
    int16_t value19;
    // Kept in double precision; copying it to a float would already round 16777217 to 16777216.
    double value20;
    uint32_t value21;
    uint32_t value22;
    uint32_t value23;
    uint32_t value24;
    char16_t value25Sign;
    int32_t value25;
    char text6[4];
    uint32_t value26;
    uint32_t value27;
    // The bound for loops over list1, from 0 to 3. It counts the entries kept, so a response with
    // five entries gives 3 here.
    uint16_t count1;
    dso_301010Entry1 list1[3];
    char16_t value28Sign;
    int32_t value28;
    char16_t value29Sign;
    int32_t value29;
    // Bounds list2 in the same way, from 0 to 10, independently of count1.
    uint16_t count2;
    dso_301010Entry2 list2[10];
    int32_t value30;
    int32_t value31;
    int32_t value32;
    int32_t value33;
    int32_t value34;
    int32_t value35;
    int32_t value36;
    int32_t value37;
    int32_t value38;
    char text7[11];
    char text8[101];
    char text9[101];
};

using dso_360010Entry1 = dso_301010Entry1;

struct dso_360010Entry2 {
    char16_t value1Sign;
    float value1;
    uint32_t value2;
    uint32_t value3;
    char16_t value4Sign;
    float value4;
    uint32_t value5;
    uint32_t value6;
};

struct dso_360010Output {
    char text1[13];
    char text2[101];
    char text3[14];
    char16_t value1Sign;
    float value1;
    char16_t value2Sign;
    float value2;
    float value3;
    char16_t value4Sign;
    float value4;
    char16_t value5Sign;
    float value5;
    char16_t value6Sign;
    float value6;
    char text4[12];
    char16_t value7Sign;
    float value7;
    char text5[12];
    char16_t value8Sign;
    float value8;
    char16_t value9Sign;
    float value9;
    float value10;
    uint32_t value11;
    uint32_t value12;
    uint32_t value13;
    uint32_t value14;
    float value15;
    uint32_t value16;
    uint32_t value17;
    uint32_t value18;
    int16_t value19;
    double value20;
    uint32_t value21;
    uint32_t value22;
    uint32_t value23;
    uint32_t value24;
    char16_t value25Sign;
    float value25;
    char text6[4];
    uint32_t value26;
    uint32_t value27;
    uint16_t count1;
    dso_360010Entry1 list1[3];
    char16_t value28Sign;
    float value28;
    char16_t value29Sign;
    float value29;
    uint16_t count2;
    dso_360010Entry2 list2[10];
    int32_t value30;
    int32_t value31;
    int32_t value32;
    int32_t value33;
    int32_t value34;
    int32_t value35;
    int32_t value36;
    int32_t value37;
    int32_t value38;
    char text7[11];
    char text8[101];
    char text9[101];
    // From here on the members exist only in the derivative snapshot; code shared with
    // dso_301010Output has to stop at text9.
    char text10[11];
    int32_t value39;
    int32_t value40;
    int32_t value41;
    int32_t value42;
    int32_t value43;
    int32_t value44;
    int32_t value45;
    int32_t value46;
    int32_t value47;
    int32_t value48;
    int32_t value49;
    int32_t value50;
    int32_t value51;
    float value52;
    float value53;
    float value54;
    float value55;
    float value56;
    float value57;
    char text11[9];
    char text12[11];
};

