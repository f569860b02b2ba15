#pragma once

#include "PaneFixture.h"

#include "TextRecordingWindow.h"

// A rule of an event type with its condition and second value.
inline tagEventHistoryInfo Rule(int type, double condition = DBL_MAX, double second = DBL_MAX)
{
    tagEventHistoryInfo rule;
    rule.nEventKind = type;
    rule.dCommonValue1 = condition;
    rule.dCommonValue2 = second;
    return rule;
}

// A pane with a price block whose last two closes are Q and P (open, high, low and volume
// alike), the trade-amount and open-interest series ending at P, every reference price of
// the day at 100, and its parent control recording the alerts.
struct EventPane : PaneFixture {
    EventPane(double Q, double P) : PaneFixture(1)
    {
        Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        QList<tagPacketCoreData> bars;
        for (const auto& [date, close] : {std::pair{20240103090000.0, Q}, std::pair{20240104090000.0, P}}) {
            tagPacketCoreData bar;
            bar.dDateTime = date;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = bar.dVolume = close;
            bars.append(bar);
        }
        Store(bars);
        for (ENPacketMemoryType series : {1, 2}) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240104090000.0;
            bar.dClose = P;
            pane.CreatePacketType(series, PST_OHLCV_EXTRA)->AddBasic(bar);
        }
        pane.SetPacketPeriodType(2); // minutes: the previous close is the stored one
        pane.SetPacketFloatingPoint(2);
        for (ENBaseLineType type : {0, 1, 2, 3, 4, 5, 6, 10, 11})
            pane.SetBaseLineValue(type, 100.0, 0);
        pane.SetBaseCode(QStringLiteral("005930"));
        pane.SetBaseCodeName(QStringLiteral("Kavra"));
        pane.SetParentCtrl(window.hwnd);
    }

    // A tick of close N (open, high, low, volume and traded quantity alike) on 5 January
    // at hhmm, its trade amount and open interest also N.
    QString Tick(const tagEventHistoryInfo& rule, double N, int hhmm = 930, int storeChange = 0)
    {
        tagPacketCoreData tick;
        tick.dDateTime = 20240105; // a date alone: the text takes the tick's time
        tick.dOpen = tick.dHigh = tick.dLow = tick.dClose = tick.dVolume = tick.dExtra = N;
        return pane.CheckCOMEventHistory(rule, tick, QString(), N, N, 20240105000000.0 + hhmm * 100.0, storeChange);
    }

    TextRecordingWindow window;
};
