// The cycle chart's periods on one horizontal axis: the current period (packet 7) and every
// earlier one (the item objects' series) have bars on different dates, so each series is
// rebuilt with one bar at every position where any series has one, by day of the year
// (yearly periods) or by time of day (daily periods). A missing bar is filled by the series'
// fill mode. Any number of series take part: the containers grow with them.

#include "CalcBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

#include <map>
#include <vector>

namespace {

enum class CycleKey { DayOfYear, TimeOfDay };

constexpr int kEmptyFill = 2;
constexpr int kFlatFill = 1;

bool IsDated(double dateTime) { return dateTime != DBL_MAX && dateTime != 0.0; }

// Series 0 is packet 7, then the first element's series of every item object in list
// order; an item without a series takes no part (logged).
std::vector<CPacketMemory*> CycleSeries(const CCalcBlock& block)
{
    std::vector<CPacketMemory*> series{block.m_pBasicBlock->GetPacket(7)};
    for (const CObjectIndex* object : block.m_arrObject) {
        if (object->GetObjectKindType() != OBJECT_KIND_CYCLE)
            continue;
        const CObjectElement* element = object->GetObjElement(0);
        if (CPacketMemory* packet = element ? element->GetElementPacket() : nullptr)
            series.push_back(packet);
        else
            qCWarning(lcChartPane) << "cycle alignment: the item" << object->GetObjLogicName() << "has no series";
    }
    return series;
}

// What the read of every series gathers: its start (-1 none dated) and, for every key in
// ascending order, the first bar of each series read under it.
struct CyclePositions {
    std::vector<long long> start;
    std::map<int, std::map<size_t, tagPacketCoreData>> bars;
};

CyclePositions ReadPositions(const std::vector<CPacketMemory*>& series, CycleKey how)
{
    CyclePositions positions;
    positions.start.assign(series.size(), -1);
    for (size_t s = 0; s < series.size(); ++s) {
        const CPacketMemory& packet = *series[s];
        // Time of day: bars less than a second after the previous one (ticks of one second)
        // take consecutive seconds as their keys, so each keeps a position of its own.
        bool hasPrevious = false;
        double previous = 0.0;
        double offset = 0.0;
        for (int i = 0; i < packet.GetPacketSize(); ++i) {
            const tagPacketCoreData bar = packet.GetBasic(i);
            if (!IsDated(bar.dDateTime))
                continue;
            int key = 0;
            if (how == CycleKey::DayOfYear) {
                if (positions.start[s] < 0)
                    positions.start[s] = GetYear(bar.dDateTime);
                key = GetMonth(bar.dDateTime) * 100 + GetDate(bar.dDateTime);
            } else {
                if (positions.start[s] < 0)
                    positions.start[s] = GetYearMonthDay(bar.dDateTime);
                offset = hasPrevious && bar.dDateTime - previous < 1.0 ? offset + 1.0 : 0.0;
                previous = bar.dDateTime + offset;
                hasPrevious = true;
                key = GetTime(previous);
            }
            positions.bars[key].emplace(s, bar);
        }
    }
    return positions;
}

tagPacketCoreData FilledBar(const tagPacketCoreData& fill, double dateTime, int mode, bool current, double lastReal)
{
    tagPacketCoreData bar;
    bar.dDateTime = dateTime;
    bar.dVolume = 0.0;
    bar.dExtra = fill.dExtra;
    const bool afterLast = dateTime > lastReal;
    const bool flat = mode == kFlatFill || (current && !afterLast);
    if (flat) {
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = fill.dClose;
    } else if (mode != kEmptyFill) {
        bar.dOpen = fill.dOpen;
        bar.dHigh = fill.dHigh;
        bar.dLow = fill.dLow;
        bar.dClose = fill.dClose;
    }
    return bar;
}

int AlignCycleSeries(CCalcBlock& block, CycleKey how, int mainFill, int itemFill)
{
    if (!block.m_pBasicBlock || !block.m_pBasicBlock->GetPacket(7))
        return 0;
    const std::vector<CPacketMemory*> series = CycleSeries(block);
    const double lastReal = series.front()->GetLastValue(PDT_DATETIME);
    const CyclePositions positions = ReadPositions(series, how);
    if (how == CycleKey::TimeOfDay && positions.bars.empty())
        return 0;

    // A series without a dated bar has no start to date a filled bar by: it is left as it is.
    for (size_t s = 0; s < series.size(); ++s)
        if (positions.start[s] >= 0)
            series[s]->ClearPacket();
    const double scale = how == CycleKey::DayOfYear ? 10000.0 : 1000000.0;
    std::vector<tagPacketCoreData> fill(series.size());
    for (const auto& [key, bars] : positions.bars) {
        for (size_t s = 0; s < series.size(); ++s) {
            if (positions.start[s] < 0)
                continue;
            const auto found = bars.find(s);
            if (found != bars.end()) {
                series[s]->AddBasic(found->second);
                fill[s] = found->second;
                continue;
            }
            // 29 February of a year without one is kept: the key is what lines the bars up.
            const double dateTime = double(positions.start[s]) * scale + key;
            series[s]->AddBasic(FilledBar(fill[s], dateTime, s == 0 ? mainFill : itemFill, s == 0, lastReal));
        }
    }
    return 1;
}

} // namespace

int CCalcBlock::CalcCycleXByDay(int nMainFill, int nItemFill)
{
    AlignCycleSeries(*this, CycleKey::DayOfYear, nMainFill, nItemFill);
    return 1;
}

int CCalcBlock::CalcCycleXByTime(int nMainFill, int nItemFill)
{
    return AlignCycleSeries(*this, CycleKey::TimeOfDay, nMainFill, nItemFill);
}
