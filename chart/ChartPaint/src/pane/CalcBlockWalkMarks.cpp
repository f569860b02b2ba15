// The marks a special-chart builder leaves on its walk over the price bars, and the resumed
// walk of a real-time tick: only the bars from the one before the newest are walked again.
#include "CalcBlock.h"

#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cstring>

namespace {

bool SameRecord(const tagPacketCoreData& a, const tagPacketCoreData& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What a walk reads of a bar.
bool SameBar(const tagPacketCoreData& a, const tagPacketCoreData& b)
{
    return a.dDateTime == b.dDateTime && a.dClose == b.dClose && a.dVolume == b.dVolume;
}

} // namespace

void CCalcBlock::BeginWalkMarks(int kind, int start, double amount, double secondAmount)
{
    m_WalkMarks = CalcWalkMarks();
    m_nLastWalkFrom = start;
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    CPacketMemory* series = m_pBasicBlock ? m_pBasicBlock->GetPacket(7) : nullptr;
    // The real-time rebuild hands over the series as it stands: a walk from the first bar
    // writes it anew.
    if (m_bResumeWalk && series) {
        m_bWalkStarted = true;
        m_nWalkBeforeFrom = 0;
        m_WalkBefore.clear();
        m_WalkBefore.reserve(size_t(series->GetPacketSize()));
        for (int i = 0; i < series->GetPacketSize(); ++i)
            m_WalkBefore.push_back(series->GetBasic(i));
        series->ClearPacket();
    }
    if (!prices || start < 0)
        return;
    m_WalkMarks.kind = kind;
    m_WalkMarks.start = start;
    m_WalkMarks.startDateTime = prices->GetValue(PDT_DATETIME, start);
    m_WalkMarks.amount = amount;
    m_WalkMarks.secondAmount = secondAmount;
}

const CalcWalkMark* CCalcBlock::ResumableWalkMark(int kind, int start, int end)
{
    CalcWalkMarks& marks = m_WalkMarks;
    const CPacketMemory* prices = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    const CPacketMemory* series = m_pBasicBlock ? m_pBasicBlock->GetPacket(7) : nullptr;
    if (!m_bResumeWalk || !prices || !series || marks.kind != kind || marks.start != start || end <= start
        || prices->GetValue(PDT_DATETIME, start) != marks.startDateTime)
        return nullptr;
    // Anything but the last pass that touched the series sends the walk back to its start.
    if (series->GetPacketSize() != marks.leftSize
        || (marks.leftSize > 0 && !SameRecord(series->GetLastBasic(), marks.leftLast))
        || m_pBasicBlock->GetPNFPacketDTValueCount() != marks.leftBoxRows)
        return nullptr;
    // A new bar: the newest bar of the last pass is the one before the newest now.
    if (marks.newest.IsSet() && marks.newest.bar == end - 1 && marks.beforeNewest.bar != end - 1
        && SameBar(prices->GetBasic(end - 1), marks.newest.barRecord))
        marks.beforeNewest = marks.newest;
    const CalcWalkMark& mark = marks.beforeNewest;
    if (!mark.IsSet() || mark.bar != end - 1 || !SameBar(prices->GetBasic(end - 1), mark.barRecord)
        || series->GetPacketSize() < mark.seriesSize)
        return nullptr;
    return &mark;
}

const CalcWalkMark* CCalcBlock::ResumeWalk(int kind, int start, int end, double amount, double secondAmount)
{
    const CalcWalkMark* found = ResumableWalkMark(kind, start, end);
    if (!found || m_WalkMarks.amount != amount || m_WalkMarks.secondAmount != secondAmount)
        return nullptr;
    const CalcWalkMark& mark = *found;
    CPacketMemory* series = m_pBasicBlock->GetPacket(7);
    // The series as it stood after that bar: what later bars wrote goes, the record they
    // may have rewritten comes back.
    m_bWalkStarted = true;
    m_nWalkBeforeFrom = std::max(mark.seriesSize - 1, 0);
    m_WalkBefore.clear();
    for (int i = m_nWalkBeforeFrom; i < series->GetPacketSize(); ++i)
        m_WalkBefore.push_back(series->GetBasic(i));
    if (const int later = series->GetPacketSize() - mark.seriesSize; later > 0)
        series->RemoveRightBasic(later);
    if (mark.seriesSize > 0)
        series->SetBasic(mark.seriesSize - 1, mark.lastRecord);
    if (mark.boxRows > 0) {
        m_pBasicBlock->RemovePNFPacketDTValuesFrom(mark.boxRows);
        m_pBasicBlock->AddPNFPacketDTValue(mark.boxRows - 1, mark.lastBoxes);
    } else if (m_pBasicBlock->GetPNFPacketDTValueCount() > 0 && kind == 11) {
        m_pBasicBlock->InitPNFPacketDTValue();
    }
    m_nLastWalkFrom = end;
    return &mark;
}

void CCalcBlock::NoteWalkMark(int bar, int end, const std::any& state)
{
    if (bar != end && bar != end - 1)
        return;
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    const CPacketMemory* series = m_pBasicBlock->GetPacket(7);
    if (!prices || !series || m_WalkMarks.kind < 0)
        return;
    CalcWalkMark& mark = bar == end ? m_WalkMarks.newest : m_WalkMarks.beforeNewest;
    mark.bar = bar;
    mark.barRecord = prices->GetBasic(bar);
    mark.seriesSize = series->GetPacketSize();
    mark.lastRecord = mark.seriesSize > 0 ? series->GetLastBasic() : tagPacketCoreData();
    mark.boxRows = m_WalkMarks.kind == 11 ? m_pBasicBlock->GetPNFPacketDTValueCount() : 0;
    mark.lastBoxes = mark.boxRows > 0 ? m_pBasicBlock->GetPNFPacketDTValue(mark.boxRows - 1) : tagPNFPacketDateTime();
    mark.state = state;
}

void CCalcBlock::NoteWalkLeft()
{
    const CPacketMemory* series = m_pBasicBlock ? m_pBasicBlock->GetPacket(7) : nullptr;
    if (!series)
        return;
    m_WalkMarks.leftSize = series->GetPacketSize();
    m_WalkMarks.leftLast = m_WalkMarks.leftSize > 0 ? series->GetLastBasic() : tagPacketCoreData();
    m_WalkMarks.leftBoxRows = m_pBasicBlock->GetPNFPacketDTValueCount();
}
