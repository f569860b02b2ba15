// A strategy's entries joined to the exits that close them: from mark centre to mark centre
// as the trade marks recorded them, to the bar of a partner out of view, in the profit pen
// when the exit closed higher and the loss pen when it closed lower.
#include "DrawBlock.h"
#include "PatternBars.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

namespace {

int MarkBar(const CObjectElement& element, int k)
{
    return element.GetPatternLine(k).value(0, -1);
}

} // namespace

int CDrawBlock::FindNextSignalIndex(const CObjectElement* element, int index, int, int& mark) const
{
    // Past the recorded marks the pattern walk looks from its last mark on; an exit before
    // index never closes what opened there, so the look goes on from index.
    mark = -1;
    return element ? NextSignalBar(*element, PatternBars(*element), index, mark) : -1;
}

int CDrawBlock::FindPrevSignalIndex(const CObjectElement* element, int index, int unused, int& mark) const
{
    // Backwards the pattern walk already looks from the bar before index down to bar 0.
    return FindPrevPatternIndex(element, index, unused, mark);
}

void CDrawBlock::DrawOptEnterExitLine(CObjectIndex* pObj, CObjectElement* pEntry, CObjectElement* pExit)
{
    if (!pObj || !pEntry || !pExit || !m_pDC || (pEntry->GetSignalSize() == 0 && pExit->GetSignalSize() == 0))
        return;
    const RendererRange range = GetRendererRange(pObj);
    const CPacketMemory* prices = m_pBasicBlock->GetPacket(0);
    if (!range.IsDrawable() || !prices)
        return;
    const int start = m_pBasicBlock->GetStartIndex();

    // The lines keep the DC's mix mode; until a trade chooses, the DC's own pen draws.
    RendererDC dc(*this, false);
    const int style = pObj->GetOptEnterExitLineStyle();
    const int weight = pObj->GetOptEnterExitLineWeight();
    CPen* profit = dc.MakePen(style, weight, pObj->GetOptProfitLineColor());
    CPen* loss = dc.MakePen(style, weight, pObj->GetOptLossLineColor());
    CPen* current = nullptr;
    const auto choosePen = [&](int entryBar, int exitBar) {
        const double in = prices->GetValue(PDT_CLOSE, entryBar);
        const double out = prices->GetValue(PDT_CLOSE, exitBar);
        if (in == DBL_MAX || out == DBL_MAX || in == out)
            return;
        CPen* wanted = out > in ? profit : loss;
        if (wanted != current) {
            dc.Select(wanted);
            current = wanted;
        }
    };
    // Where the mark of a partner out of view would stand; false when its price is empty.
    const auto partner = [&](const CObjectElement& element, int bar, CPoint& point) {
        int y = 0;
        if (!StrategyAnchorY(*pObj, range, element.GetSubInfo2(), bar, y))
            return false;
        point = CPoint(StrategyBarX(bar - start), y);
        return true;
    };

    // An exit whose entry lies before the view: a line in from that entry's bar.
    const int exitCount = pExit->GetSignalSize();
    if (exitCount > 0) {
        const int firstExit = MarkBar(*pExit, 0);
        if (pEntry->GetSignalSize() == 0 || firstExit < MarkBar(*pEntry, 0)) {
            int m = -1;
            const int entryBar = FindPrevSignalIndex(pEntry, firstExit, 0, m);
            CPoint from;
            if (entryBar >= 0 && entryBar < firstExit && partner(*pEntry, entryBar, from)) {
                choosePen(entryBar, firstExit);
                Line(m_pDC, from, MarkCentre(pExit->GetSignal(0)));
            }
        }
    }

    // The exits' pattern bars read once: each entry looks for the first exit at or after it.
    const std::vector<int> exitBars = PatternBars(*pExit);
    for (int k = 0; k < pEntry->GetSignalSize(); ++k) {
        const int entryBar = MarkBar(*pEntry, k);
        int m = -1;
        const int exitBar = NextSignalBar(*pExit, exitBars, entryBar, m);
        // An open position has no exit yet: neither it nor a later entry gets a line.
        if (entryBar < 0 || exitBar < 0)
            break;
        CPoint to;
        if (m >= 0)
            to = MarkCentre(pExit->GetSignal(m));
        else if (!partner(*pExit, exitBar, to))
            continue;
        choosePen(entryBar, exitBar);
        Line(m_pDC, MarkCentre(pEntry->GetSignal(k)), to);
    }
}
