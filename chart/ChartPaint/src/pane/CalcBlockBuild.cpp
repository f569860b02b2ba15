// What the special-chart builders share: the opening of a build over the price bars, the
// note of a real-time append, the take-back that ends a real-time pass whose series ran ahead
// of the prices, the reversal amount of the price object and the rewrite of the last record.
#include "CalcBlock.h"
#include "CalcBuildPass.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

constexpr int kUserValuePreset = 12; // the reversal or brick amount the user typed

} // namespace

// Returns 1 when there is something to build. On 0 the pass may be only partly filled, so the
// builder must stop there.
int CCalcBlock::OpenCalcBuild(CalcBuildPass& pass, ENDataParsingType type, int flag, int toFirstClose)
{
    pass.type = type;
    pass.flag = flag;
    if (!m_pBasicBlock)
        return 0;
    pass.price = m_pBasicBlock->GetPacket(0);
    pass.series = m_pBasicBlock->GetPacket(7);
    if (!pass.price || !pass.series)
        return 0;
    pass.start = std::max(pass.price->GetStartIndex(), 0);
    pass.end = pass.price->GetEndIndex();
    if (toFirstClose) {
        // A single bar gives nothing to build from; otherwise the walk starts at the first bar
        // that has a close.
        if (pass.end < 0 || pass.end == pass.start)
            return 0;
        pass.start = pass.price->GetFirstAvailIndex(PDT_CLOSE);
        if (pass.start < 0)
            return 0;
    }
    const double last = pass.price->GetLastValue(PDT_CLOSE);
    // Only a last-bar update is skipped for an unchanged close; the other pass types go on
    // regardless.
    if (type == DPT_LAST_BAR && last == m_dLastCalcClose)
        return 0;
    m_dLastCalcClose = last;
    pass.analysis = m_pBasicBlock->IsAnalysisChart();
    // The length before the build, which CloseCalcBuild compares with the new count.
    pass.stored = pass.series->GetPacketSize();
    return 1;
}

// Marking the append also keeps CloseCalcBuild from taking a record back in the same pass. With
// flag 0 the pane's total grows by one along with the series.
void CCalcBlock::NoteCalcAppend(CalcBuildPass& pass)
{
    pass.appended = 1;
    if (!pass.IsRealTime())
        return;
    pass.result = 1;
    if (pass.flag == 0)
        m_pBasicBlock->SetPacketFullSize(m_pBasicBlock->GetPacketTotSize() + 1);
}

int CCalcBlock::CloseCalcBuild(CalcBuildPass& pass, int count)
{
    // With 20 records stored, 19 counted and no append, the last record goes and, on an analysis
    // chart, the pane's total drops by one.
    if (!pass.IsRealTime() || pass.stored == 0 || count == pass.stored || pass.appended)
        return pass.result;
    // An element an earlier tick appended has been undone by this one.
    TakeBackLastCalcRecord();
    if (pass.analysis) {
        m_pBasicBlock->SetPacketFullSize(m_pBasicBlock->GetPacketTotSize() - 1);
        pass.result = 1;
    }
    return pass.result;
}

// The old records leave the pane's total before stored is zeroed: a total of 120 with 20 stored
// becomes 100. The zero then makes CloseCalcBuild return early, so nothing is subtracted twice.
void CCalcBlock::RestartCalcSeries(CalcBuildPass& pass)
{
    pass.series->ClearPacket();
    if (pass.analysis)
        m_pBasicBlock->SetPacketFullSize(m_pBasicBlock->GetPacketTotSize() - pass.stored);
    pass.stored = 0;
    pass.result = 1;
}

// The series and the indicator packets each lose their last record together, so that indicator
// values stay level with the series they were calculated from. Empty packets are passed over.
void CCalcBlock::TakeBackLastCalcRecord()
{
    CPacketMemory* series = m_pBasicBlock->GetPacket(7);
    if (series && series->GetPacketSize() > 0)
        series->RemoveBasic(-1);
    for (int i = int(m_arrObject.size()) - 1; i >= 0; --i) {
        const CObjectIndex* object = m_arrObject.at(i);
        if (object->GetObjectKindType() != OBJECT_KIND_INDICATOR)
            continue;
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            CPacketMemory* packet = object->GetObjElement(e)->GetElementPacket();
            if (packet && packet->GetPacketSize() > 0)
                packet->RemoveBasic(-1);
        }
    }
}

double CCalcBlock::CalcReverseAmount(CObjectIndex* price, double firstClose)
{
    // A positive percentage wins over any preset: 3 percent of a first close of 2000 gives 60.
    // This amount is returned without being stored on the object.
    if (price->GetCalcObjI_Info() > 0)
        return firstClose * price->GetCalcObjD_Info() / 100.0;
    const int preset = std::max(price->GetCalcObj_Type(), 0);
    double amount = price->GetCalcObj_Value();
    // A typed amount is used as it stands; if none was entered, preset 0 supplies it. A negative
    // type also counts as preset 0.
    if (preset != kUserValuePreset)
        amount = PresetReverseValue(preset);
    else if (amount == CHART_EMPTY_VALUE)
        amount = PresetReverseValue(0);
    price->SetCalcObj_Value(amount);
    return amount;
}

void CCalcBlock::UpdateLastCalcBarAt(int priceBar, double close, double first, double second, double volume)
{
    const CPacketMemory* price = m_pBasicBlock->GetPacket(0);
    UpdateLastCalcBar(price ? price->GetValue(PDT_DATETIME, priceBar) : CHART_EMPTY_VALUE, close, first, second,
                      volume);
}

// first and second may come in either order: 98 and 105 give a high of 105 and a low of 98. The
// open is left as it was, and an empty series is not touched.
void CCalcBlock::UpdateLastCalcBar(double dateTime, double close, double first, double second, double volume)
{
    CPacketMemory* series = m_pBasicBlock->GetPacket(7);
    if (!series || series->GetPacketSize() < 1)
        return;
    series->SetLastValue(PDT_DATETIME, dateTime);
    series->SetLastValue(PDT_CLOSE, close);
    series->SetLastValue(PDT_VOLUME, volume);
    series->SetLastValue(PDT_HIGH, std::max(first, second));
    series->SetLastValue(PDT_LOW, std::min(first, second));
}

// A function set on the block takes precedence over the built-in table; either way count is handed
// on by reference for the callee to fill.
double CCalcBlock::PresetBoxSize(double level, int preset, int& count) const
{
    return m_fnPresetBoxSize ? m_fnPresetBoxSize(level, preset, count) : GetPNFAutoBoxSize(level, preset, count);
}

double CCalcBlock::PresetReverseValue(int preset) const
{
    return m_fnPresetReverseValue ? m_fnPresetReverseValue(preset) : GetAutoReverseValue(preset);
}
