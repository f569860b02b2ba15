#pragma once

#include "TextRecordingWindow.h"

#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <string>
#include <vector>

// An analysis pane with its special-chart block, one price object, the price packet (bars
// dated 1, 2, ...) and the special chart's packet 7; the chart window's messages recorded.
struct SpecialSeriesPane {
    explicit SpecialSeriesPane(ENPriceKindType kind)
    {
        pane.SetParentWnd(window.hwnd);
        pane.SetAnalysisChart(1);
        pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        block = pane.CreateCalcBlock(0, 0);
        block->m_nPriceKind = kind;
        price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        block->AddChartObject(price);
    }

    // The Renko brick (or any builder's amount) as the user's own value.
    void UserAmount(double value)
    {
        price->SetCalcObj_Type(12);
        price->SetCalcObjI_Info(0);
        price->SetCalcObj_Value(value);
    }

    // The price packet holds these closes (volume 100 each unless given).
    void Closes(std::initializer_list<double> closes, std::initializer_list<double> volumes = {})
    {
        Prices()->ClearPacket();
        auto volume = volumes.begin();
        for (double close : closes)
            AppendBar(close, volume != volumes.end() ? *volume++ : 100.0);
    }
    void AppendBar(double close, double volume = 100.0)
    {
        tagPacketCoreData bar;
        bar.dDateTime = Prices()->GetPacketSize() + 1.0;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        bar.dVolume = volume;
        Prices()->AddBasic(bar);
    }
    // A tick: the last bar's close (and volume) change in place.
    void Tick(double close, double volume = 100.0)
    {
        Prices()->SetLastValue(PDT_CLOSE, close);
        Prices()->SetLastValue(PDT_VOLUME, volume);
    }

    // An indicator object of the block whose one element holds these values.
    CObjectIndex* Indicator(std::initializer_list<double> values, const QString& formula = QStringLiteral("C"))
    {
        auto* object = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("Test"));
        object->AddObjElement(QStringLiteral("a"), PST_CLOSE)->SetLogicFormular(formula);
        for (double v : values)
            object->AddObjLogicData(0, v);
        block->AddChartObject(object);
        return object;
    }

    CPacketMemory* Prices() const { return pane.GetPacket(0); }
    CPacketMemory* Series() const { return pane.GetPacket(7); }
    QStringList Messages() const { return window.texts; }

    // The special chart's records as (date-time, open, high, low, close, volume, extra).
    std::vector<tagPacketCoreData> Records() const
    {
        std::vector<tagPacketCoreData> out;
        for (int i = 0; i < Series()->GetPacketSize(); ++i)
            out.push_back(Series()->GetBasic(i));
        return out;
    }

    TextRecordingWindow window;
    CGlobalMemDC memDC{nullptr, CRect(0, 0, 600, 400)};
    CBasicBlock pane{nullptr, &memDC};
    CCalcBlock* block = nullptr;
    CObjectIndex* price = nullptr;
};

namespace special_series {

constexpr ENPriceKindType kCounterClockwise = 12;
constexpr ENPriceKindType kRenko = 13;
constexpr ENPriceKindType kScatter = 15;
constexpr ENPriceKindType kMarketMap = 42;

// A record as the tables write it: "bar: open -> close (direction) high low volume".
inline std::string Describe(const tagPacketCoreData& r)
{
    auto number = [](double v) { return v == DBL_MAX ? std::string("none") : QString::number(v, 'g', 12).toStdString(); };
    return number(r.dDateTime) + ": " + number(r.dOpen) + " -> " + number(r.dClose) + " ("
         + (r.dExtra > 0 ? "+" : r.dExtra < 0 ? "-" : "0") + ") high " + number(r.dHigh) + " low " + number(r.dLow)
         + " volume " + number(r.dVolume);
}

inline std::vector<std::string> Describe(const std::vector<tagPacketCoreData>& records)
{
    std::vector<std::string> out;
    for (const tagPacketCoreData& r : records)
        out.push_back(Describe(r));
    return out;
}

} // namespace special_series
