#pragma once

#include "PaneFixture.h"

#include "pane/ValueRange.h"

#include "ChartDataStore/ObjectElement.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

// The unset maximum of every range: -1e30 as a float, widened.
inline constexpr double kUnsetMaximum = -1.0000000150474662e30;

// The bits of a double, so that sentinels are compared exactly.
inline std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// A pane of daily candles (open, high, low, close and volume all different) with one block
// of 600 x 300 and the whole series in view.
struct RangeFixture : PaneFixture {
    explicit RangeFixture(int bars = 40) : PaneFixture(1)
    {
        CPacketMemory* main = pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240101 + i;
            bar.dClose = Close(i);
            bar.dOpen = i > 0 ? Close(i - 1) : bar.dClose - 1.0;
            bar.dHigh = std::max(bar.dOpen, bar.dClose) + 1.0 + i % 3;
            bar.dLow = std::min(bar.dOpen, bar.dClose) - 1.0 - i % 2;
            bar.dVolume = 1000.0 + (37 * i) % 500;
            main->AddBasic(bar);
        }
        pane.SetPacketFullSize(bars);
        View(0, bars - 1);
        Block(0).m_rcBlock = CRect(0, 0, 600, 300);
    }

    static double Close(int i) { return 100.0 + 10.0 * std::sin(i * 0.7) + i * 0.3; }

    CPacketMemory& Main() { return *pane.GetPacket(0); }
    double Value(ENPacketDataType column, int i) { return Main().GetValue(column, i); }

    void View(int first, int last)
    {
        pane.SetStartIndex(first);
        pane.SetEndIndex(last);
        pane.SetPacketViewSize(last - first + 1);
    }

    // The highest and lowest value of a column over the bars, with the first bars found.
    ValueRange Extremes(ENPacketDataType column, int first, int last)
    {
        ValueRange found;
        for (int i = first; i <= last; ++i) {
            const double v = Value(column, i);
            if (v == CHART_EMPTY_VALUE)
                continue;
            if (v > found.max) {
                found.max = v;
                found.maxIndex = i;
            }
            if (v < found.min) {
                found.min = v;
                found.minIndex = i;
            }
        }
        return found;
    }

    CObjectIndex* AddPrice()
    {
        Block(0).m_bHasPrice = 1;
        CObjectIndex* price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        price->AddObjElement(QStringLiteral("가격"), PST_OHLC);
        return price;
    }

    // An element with these closes (DBL_MAX for none), shifted forward by shift bars.
    static CObjectElement* AddSeries(CObjectIndex* object, const std::vector<double>& closes, int shift = 0)
    {
        CObjectElement* element = object->AddObjElement(QStringLiteral("선%1").arg(object->GetObjElementCount()),
                                                        PST_CLOSE);
        const int index = object->GetObjElementCount() - 1;
        for (double v : closes)
            object->AddObjLogicData(index, v);
        element->GetElementPacket()->SetShiftXSize(shift);
        return element;
    }
};
