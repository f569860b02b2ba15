#pragma once

// Real-time records and bars as the tests feed them to a chart window.

#include "ChartHost/RealRecord.h"

#include "ChartKernel/PacketMemory.h"

#include <QString>

// A trade record of a day (0: none) and time at one price (open, high and low alike).
inline tagRealRecvData_NUM Rec(int date, int time, double price, double volume, double accVolume = 0,
                               double amount = 0)
{
    tagRealRecvData_NUM r;
    const QString d = date ? QString::number(date) : QString();
    const QString t = QString::number(time);
    SetRealText(r.szDate, 9, reinterpret_cast<const char16_t*>(d.utf16()), int(d.size()));
    SetRealText(r.szTime, 11, reinterpret_cast<const char16_t*>(t.utf16()), int(t.size()));
    r.dOpen = r.dHigh = r.dLow = r.dPrice = price;
    r.dVolume = volume;
    r.dAccVolume = accVolume;
    r.dAmount = amount;
    return r;
}

// A bar of one price.
inline tagPacketCoreData RealBar(double dateTime, double close, double volume = 100)
{
    tagPacketCoreData b;
    b.dDateTime = dateTime;
    b.dOpen = b.dHigh = b.dLow = b.dClose = close;
    b.dVolume = volume;
    return b;
}
