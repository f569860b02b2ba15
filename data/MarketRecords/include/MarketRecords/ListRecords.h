/*
 * Plain-data targets for four list decoders, each an output struct with its rows embedded in it,
 * so one zero-fill clears a whole response and nothing inside needs freeing. Only the first
 * `count` rows are meaningful to a user of the struct. The continuation byte stays raw because its
 * meaning depends on the list: for list A any byte but 0 announces more rows, for list B only the
 * character '1' does.
 */
#pragma once

#include <cstdint>

// List responses with continuation: TR "602041" and TR "660020" (open orders) and the two
// further list layouts A and B. Each keeps 50 rows; `count` holds the number of rows kept and
// `nextFlag` the raw continuation byte.

struct dso_602041Row {
    char text1[16];
    char text2[9];
    char text3[21];
    char text4[31];
    char text5[31];
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;
    int32_t value7;
    char text6[31];
    char text7[31];
    char text8[4];
    int32_t value8;
    int32_t value9;
    char text9[16];
    char text10[31];
    char text11[3];
    char text12[5];
    char text13[51];
};

struct dso_602041Output {
    // Never more than the capacity of `row`: a response of 60 rows gives 50 here, and the other 10
    // are read past so that `nextFlag` is still found in its place.
    int32_t count;
    dso_602041Row row[50];
    char nextFlag;
};

// The texts match dso_602041Row in size and order, but five numbers precede text6 instead of
// seven, and value3 and value4 are singles. Equal value names therefore do not mean equal
// positions: value6 here stands where value8 stands there.
struct dso_660020Row {
    char text1[16];
    char text2[9];
    char text3[21];
    char text4[31];
    char text5[31];
    int32_t value1;
    int32_t value2;
    float value3;
    float value4;
    int32_t value5;
    char text6[31];
    char text7[31];
    char text8[4];
    int32_t value6;
    int32_t value7;
    char text9[16];
    char text10[31];
    char text11[3];
    char text12[5];
    char text13[51];
};

struct dso_660020Output {
    int32_t count;
    dso_660020Row row[50];
    char nextFlag;
};

struct dso_ListARow {
    char text1[16];
    char text2[11];
    char text3[8];
    char text4[21];
    char text5[31];
    char text6[33];
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    char text7[31];
    char text8[51];
    char text9[101];
    char text10[9];
    char text11[8];
    char text12[31];
    char text13[201];
    char text14[32];
    int32_t value5;
    int32_t value6;
    int32_t value7;
    int32_t value8;
    int32_t value9;
    char text15[32];
};

struct dso_ListAOutput {
    int32_t count;
    dso_ListARow row[50];
    char nextFlag;
};

struct dso_ListBRow {
    char text1[9];
    char text2[21];
    char text3[31];
    char text4[31];
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;
    double value7;
    int32_t value8;
    char text5[31];
    char text6[33];
    int32_t value9;
    int32_t value10;
    char text7[16];
    char text8[31];
    char text9[53];
};

struct dso_ListBOutput {
    double value1;
    double value2;
    double value3;
    double value4;
    double value5;
    double value6;
    double value7;
    double value8;
    int32_t count;
    dso_ListBRow row[50];
    char nextFlag;
    // The continuation key in its parts. ParseListB also returns it joined as one text, while the
    // other list decoders append their key to the next request and keep no copy in their structs.
    char keyText1[9];
    char keyText2[22];
    int32_t keyValue;
};

