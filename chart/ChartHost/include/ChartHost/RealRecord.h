#pragma once

#include "platform/Export.h"

// One real-time trade record as the host hands a batch of them to the chart control. The
// texts are UTF-16 with a terminating zero inside their room; numbers in them are decimal.
struct tagRealRecvData_NUM {
    int nReserved = 0;
    char16_t szReserved[21] = {};
    char16_t szDate[9] = {};       // trade date YYYYMMDD; empty or 0: the frame's trading date
    char16_t szTradeDate[9] = {};  // date of daily bars of global markets
    char16_t szTime[11] = {};      // HHMMSS; from 240000 on, night hours past midnight
    double dOpen = 0;
    double dHigh = 0;
    double dLow = 0;
    double dPrice = 0;
    double dVolume = 0;
    double dAccVolume = 0;
    double dAmount = 0;
    int nOpenInterest = 0;
};

// The number a record's text starts with (0 when it starts with none), read in the C
// locale and never past the text's room.
KAVRA_EXPORT double RealTextNumber(const char16_t* text, int room);
template <int N> double RealTextNumber(const char16_t (&text)[N])
{
    return RealTextNumber(text, N);
}
// Copies text into a record's field, cut to its room with the terminating zero.
KAVRA_EXPORT void SetRealText(char16_t* field, int room, const char16_t* text, int length);
