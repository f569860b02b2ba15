/*
 * Finds signal marks by bar and by screen position. Pattern lines are looked at first and the
 * element's own series after them, so a bar can be found with a signal number or, from the series,
 * with -1. Reply marks are separate: SetReplySignal stores their rectangles under a key, and the
 * hit tests read them until the map is cleared.
 */
#include "DrawBlock.h"
#include "PatternBars.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>

void CDrawBlock::GetSignalMarkRect(CRect& rect, const CObjectIndex* object, int, int dataIndex, int x, int y) const
{
    rect = CRect();
    if (!object)
        return;
    const CPoint point(x, y);
    for (int e = 0; e < object->GetObjElementCount(); ++e) {
        // A signal bar holds exactly 1.0; anything else is no mark.
        if (object->GetObjLogicData(e, dataIndex) != 1.0)
            continue;
        const CObjectElement* element = object->GetObjElement(e);
        for (int k = 0; k < element->GetSignalSize(); ++k) {
            // A copy is widened by a pixel above and below, and that wider rectangle is what the
            // caller gets. PtInRect leaves out the bottom edge, so a mark from 10 to 20 is hit for
            // y from 9 to 20.
            CRect mark = element->GetSignal(k);
            mark.top -= 1;
            mark.bottom += 1;
            if (mark.PtInRect(point)) {
                rect = mark;
                return;
            }
        }
    }
}

namespace {

// The bar of pattern signal k: the first point of its line; -1 none.
int PatternBar(const CObjectElement& element, int k)
{
    // A line without points gives the default -1, which no search from bar 0 on will match.
    return element.GetPatternLine(k).value(0, -1);
}

bool IsSignalValue(double value)
{
    // DBL_MAX stands for a bar without a value and has to be excluded by name, as it would pass
    // the test for a positive number.
    return value != DBL_MAX && value > 0.0;
}

} // namespace

std::vector<int> PatternBars(const CObjectElement& element)
{
    std::vector<int> bars(size_t(std::max(element.GetPatternLineSize(), 0)));
    for (size_t k = 0; k < bars.size(); ++k)
        bars[k] = PatternBar(element, int(k));
    return bars;
}

// Returns the first listed bar at or after index and its signal number. Failing that, it scans the
// series from just behind the last listed bar, so the result can lie before index: with bars 3 and
// 7 and index 10, a value at bar 8 returns 8.
int NextPatternBar(const CObjectElement& element, const std::vector<int>& bars, int index, int& signal)
{
    signal = -1;
    for (size_t k = 0; k < bars.size(); ++k) {
        if (bars[k] >= index) {
            signal = int(k);
            return bars[k];
        }
    }
    const CPacketMemory* series = element.GetElementPacket();
    if (!series)
        return -1;
    const int from = bars.empty() ? 0 : bars.back() + 1;
    for (int i = std::max(from, 0); i < series->GetPacketSize(); ++i)
        if (IsSignalValue(series->GetValue(PDT_CLOSE, i)))
            return i;
    return -1;
}

int NextSignalBar(const CObjectElement& element, const std::vector<int>& bars, int index, int& mark)
{
    const int bar = NextPatternBar(element, bars, index, mark);
    // Handles that early result by scanning again from index: if 8 came back for index 10 and the
    // next value is at 12, 12 is returned and mark stays -1. A -1 is final, as nothing follows the
    // last listed bar.
    if (bar < 0 || bar >= index)
        return bar;
    const CPacketMemory* series = element.GetElementPacket();
    for (int i = index; series && i < series->GetPacketSize(); ++i)
        if (IsSignalValue(series->GetValue(PDT_CLOSE, i)))
            return i;
    return -1;
}

int CDrawBlock::FindNextPatternIndex(const CObjectElement* element, int dataIndex, int, int& signal) const
{
    signal = -1;
    if (!element)
        return -1;
    return NextPatternBar(*element, PatternBars(*element), dataIndex, signal);
}

int CDrawBlock::FindPrevPatternIndex(const CObjectElement* element, int dataIndex, int, int& signal) const
{
    signal = -1;
    if (!element)
        return -1;
    for (int k = 0; k < element->GetPatternLineSize(); ++k) {
        const int bar = PatternBar(*element, k);
        if (bar >= 0 && bar <= dataIndex) {
            signal = k;
            return bar;
        }
    }
    const CPacketMemory* series = element->GetElementPacket();
    if (!series)
        return -1;
    // The series is searched backwards from the bar before dataIndex, limited to its last bar;
    // signal stays -1 for a bar found here.
    for (int i = std::min(dataIndex - 1, series->GetPacketSize() - 1); i >= 0; --i)
        if (IsSignalValue(series->GetValue(PDT_CLOSE, i)))
            return i;
    return -1;
}

void CDrawBlock::SetReplySignal(int key, int tradeIndex, int listCode, const CRect& rect)
{
    CReplySignal record;
    record.m_signalIndex = tradeIndex;
    record.m_signalList = listCode;
    record.m_markRect = rect;
    // Storing a mark under a key already in use replaces the old one.
    m_mapReplySignal.insert(key, record);
}

int CDrawBlock::IsReplySignalAt(int key, int x, int y, int xOnly) const
{
    CRect mark = m_mapReplySignal.value(key).m_markRect;
    if (xOnly)
        return mark.left <= x && x <= mark.right ? 1 : 0;
    mark.InflateRect(1, 1);
    return mark.PtInRect(CPoint(x, y)) ? 1 : 0;
}

int CDrawBlock::FindReplySignal(int x, int y, int xOnly) const
{
    const int count = GetReplySignalCount();
    // Tries keys 0 to count - 1, so marks need to be stored without gaps. Where marks overlap, the
    // lowest key wins.
    for (int key = 0; key < count; ++key) {
        CRect mark = m_mapReplySignal.value(key).m_markRect;
        if (xOnly) {
            // A mark narrower than two pixels is found a pixel either side.
            if (mark.Width() < 2)
                mark.InflateRect(1, 0);
            if (mark.left <= x && x <= mark.right)
                return key;
        } else {
            mark.InflateRect(1, 1);
            if (mark.PtInRect(CPoint(x, y)))
                return key;
        }
    }
    return -1;
}

void CDrawBlock::RemoveAllReplySignal()
{
    m_mapReplySignal.clear();
}

void CDrawBlock::InitReplySignal(int)
{
    // The map grows as the renderer stores marks; it needs no room prepared.
    m_mapReplySignal.clear();
}
