#pragma once

#include "ChartKernel/ChartMessages.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstddef>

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
// The host fills arrays of them in this layout (168 bytes, the doubles from byte 104).
static_assert(sizeof(tagRealRecvData_NUM) == 168, "tagRealRecvData_NUM is 168 bytes");
static_assert(offsetof(tagRealRecvData_NUM, dOpen) == 104, "tagRealRecvData_NUM values start at byte 104");

// The FX quotes of a real-time record for an open liquidation-order dialog
// (tagRealQuoteData, WM_CHART_ORDER_REAL_DATA) are in ChartKernel/ChartMessages.h, which the
// dialog's library shares.

// The helpers are inline: a host that loads the chart library by name fills records too.

// The number a record's text starts with (0 when it starts with none), read in the C
// locale and never past the text's room.
inline double RealTextNumber(const char16_t* text, int room)
{
    if (!text || room <= 0)
        return 0;
    int length = 0;
    while (length < room && text[length] != u'\0')
        ++length;
    const QString all = QString::fromUtf16(text, length).trimmed();
    // The longest leading part that reads as a plain decimal number.
    int end = 0;
    if (end < all.size() && (all[end] == u'-' || all[end] == u'+'))
        ++end;
    bool point = false;
    while (end < all.size() && (all[end].isDigit() || (!point && all[end] == u'.'))) {
        point = point || all[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(QStringView(all).left(end), &ok);
    return ok ? value : 0;
}
template <int N> double RealTextNumber(const char16_t (&text)[N])
{
    return RealTextNumber(text, N);
}

// Copies text into a record's field, cut to its room with the terminating zero.
inline void SetRealText(char16_t* field, int room, const char16_t* text, int length)
{
    if (!field || room <= 0)
        return;
    const int n = text ? qMin(qMax(length, 0), room - 1) : 0;
    for (int i = 0; i < n; ++i)
        field[i] = text[i];
    for (int i = n; i < room; ++i)
        field[i] = u'\0';
}
