#pragma once

// The head record a host hands to ReceiveHeadQuery before the records of an answer: the
// item's day summary as one block of 143 UTF-16 units (286 bytes) in eleven fixed-width
// text fields, each a decimal number (the first only its first character). A field is not
// terminated inside the block. Inline: a host that loads the chart library by name writes
// records too.

enum ENHeadField {
    HEAD_PRICE_FORMAT,  // "0"-"8" decimals, else the character's code (a fraction notation)
    HEAD_TODAY_OPEN,
    HEAD_TODAY_HIGH,
    HEAD_TODAY_LOW,
    HEAD_PREV_OPEN,
    HEAD_PREV_HIGH,
    HEAD_PREV_LOW,
    HEAD_PREV_CLOSE,
    HEAD_RATIO,        // a stock's volume ratio, another market's reference value
    HEAD_UPPER_LIMIT,  // 0: the limit stays as it was
    HEAD_LOWER_LIMIT,
    HEAD_FIELD_COUNT
};

struct tagHeadField {
    int offset;  // in UTF-16 units
    int width;
};

inline constexpr tagHeadField kHeadRecordFields[HEAD_FIELD_COUNT] = {
    {0, 5},   {5, 15},  {20, 15}, {35, 15}, {50, 15}, {65, 15},
    {80, 15}, {95, 15}, {110, 15}, {125, 9}, {134, 9},
};
inline constexpr int HEAD_RECORD_UNITS = 143;
static_assert(kHeadRecordFields[HEAD_LOWER_LIMIT].offset + kHeadRecordFields[HEAD_LOWER_LIMIT].width
                  == HEAD_RECORD_UNITS,
              "the head record's fields fill its 143 units");
