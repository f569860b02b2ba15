#pragma once

#include "PaneFixture.h"
#include "TextRecordingWindow.h"

#include "pane/CalcBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <QStringList>

#include <ostream>
#include <vector>

// One record of a special chart's series, in column order.
struct SpecialRecord {
    double dateTime, open, high, low, close, volume, extra;
    bool operator==(const SpecialRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SpecialRecord& r)
{
    return out << "{" << r.dateTime << ", " << r.open << ", " << r.high << ", " << r.low << ", " << r.close << ", "
               << r.volume << ", " << r.extra << "}";
}

// A pane showing one special chart: its block with a price object of the kind, the special
// series (packet 7), the chart window recording the builders' messages, and price bars dated
// 1, 2, ... (the pane's analysis-chart switch on, so builds use flag 0).
struct SpecialBuildPane : PaneFixture {
    explicit SpecialBuildPane(ENPriceKindType kind)
    {
        pane.SetParentWnd(window.hwnd);
        block = pane.CreateCalcBlock(0, 0);
        pane.SetAnalysisChart(1);
        pane.CreatePacketType(7, PST_OHLCV_EXTRA);
        price = new CObjectIndex(OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        block->AddChartObject(price);
        block->m_nPriceKind = kind;
    }

    // The price bars: these closes with volume 100 each unless given.
    void Closes(const std::vector<double>& closes, const std::vector<double>& volumes = {})
    {
        QList<tagPacketCoreData> bars;
        for (size_t i = 0; i < closes.size(); ++i)
            bars.append(Bar(double(i + 1), closes[i], i < volumes.size() ? volumes[i] : 100.0));
        Store(bars);
    }
    // Real time: a new bar after the last one, or the last bar's close (and volume) changed.
    void NewBar(double close, double volume = 100.0)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        prices->AddBasic(Bar(prices->GetPacketSize() + 1.0, close, volume));
    }
    void Tick(double close, double volume = 100.0)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        prices->SetLastValue(PDT_CLOSE, close);
        prices->SetLastValue(PDT_VOLUME, volume);
    }

    // The builder of the block's kind.
    int Build(ENDataParsingType type = DPT_WHOLE, int flag = 0)
    {
        switch (block->m_nPriceKind) {
        case 10:
            return block->CalcThreeLineBreakData(price, type, flag);
        case 11:
            return block->CalcPNFData(price, type, flag);
        default:
            return block->CalcKagiSwingData(price, type, flag);
        }
    }

    std::vector<SpecialRecord> Series() const
    {
        std::vector<SpecialRecord> records;
        const CPacketMemory* series = pane.GetPacket(7);
        for (int i = 0; i < series->GetPacketSize(); ++i) {
            const tagPacketCoreData r = series->GetBasic(i);
            records.push_back({r.dDateTime, r.dOpen, r.dHigh, r.dLow, r.dClose, r.dVolume, r.dExtra});
        }
        return records;
    }
    QStringList Messages() const { return window.Texts(WM_CHART_USER_MESSAGE); }

    static tagPacketCoreData Bar(double dateTime, double close, double volume)
    {
        tagPacketCoreData bar;
        bar.dDateTime = dateTime;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        bar.dVolume = volume;
        return bar;
    }

    TextRecordingWindow window;
    CCalcBlock* block = nullptr;
    CObjectIndex* price = nullptr;
};
