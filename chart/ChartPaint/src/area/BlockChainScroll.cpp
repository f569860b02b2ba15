#include "ChartPaint/BlockChain.h"

#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

// At most this many empty bar barSlots right of the last bar.
constexpr int MAX_FORCE_SPACE = 100;

} // namespace

int CBlockChain::Get1ZoomCountFromViewSize(int view) const
{
    struct Step {
        int below, count;
    };
    static constexpr Step steps[] = {{21, 2},    {41, 5},    {81, 10},    {161, 20},   {501, 40},
                                     {1001, 60}, {3001, 80}, {6001, 120}, {12001, 160}};
    for (const Step& step : steps)
        if (view < step.below)
            return step.count;
    return 240;
}

void CBlockChain::CalcEquiXWidthSize(int view)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    if (view < 1)
        view = pane.GetPacketViewSize();
    if (view < 1 || pane.GetPacketTotSize() <= 0)
        return;
    if (pane.GetEquiWidthType() != 1 && pane.GetEquiWidthType() != 2)
        return;
    int barSlots = pane.GetWeightDataSize() + pane.GetShiftXSize() + pane.GetForceSpaceSize() + view;
    int width = pane.GetBasicBlockRegion().Width();
    if (pane.GetRightSpaceType() == 1)
        width -= pane.GetSpacePixelSize();
    else
        barSlots += pane.GetSpaceViewSize();
    if (barSlots != 0)
        pane.SetEquiXWidthSize(double(float(width) / float(barSlots)));
}

SCROLLINFO CBlockChain::GetHScrollInfo() const
{
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    if (!m_pHScroll || !GetScrollInfo(m_pHScroll, &info)) {
        info = SCROLLINFO();
        info.fMask = SIF_ALL;
    }
    return info;
}

int CBlockChain::IsHScrollShowWnd() const
{
    return m_pHScroll && m_pHScroll->isVisible() ? 1 : 0;
}

void CBlockChain::SetHScrollRange(int nMin, int nMax, int nPage, int nPos)
{
    if (!m_pHScroll)
        return;
    SCROLLINFO info = GetHScrollInfo();
    info.fMask = SIF_ALL;
    info.nMin = nMin;
    info.nMax = nMax - 1;
    info.nPage = UINT(std::max(nPage, 0));
    info.nPos = nPos < 0 ? nMax - 1 : nPos;
    info.nTrackPos = 0;
    SetScrollInfo(m_pHScroll, &info, TRUE);
}

void CBlockChain::SetHScrollPos(int nPos)
{
    if (!m_pHScroll || !m_pBasicBlock)
        return;
    const int total = m_pBasicBlock->GetPacketTotSize();
    if (nPos < 0)
        nPos = 0;
    else if (nPos >= total)
        nPos = total - 1;
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = nPos;
    SetScrollInfo(m_pHScroll, &info, TRUE);
}

int CBlockChain::HScrollPos() const
{
    return m_pHScroll ? GetHScrollInfo().nPos : -1;
}

void CBlockChain::SetView(int start, int end)
{
    m_pBasicBlock->SetStartIndex(start);
    m_pBasicBlock->SetEndIndex(end);
}

void CBlockChain::OnHScroll(UINT nSBCode, UINT nPos, int bRelative)
{
    if (!m_pHScroll || !m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    const SCROLLINFO info = GetHScrollInfo();
    const int min = info.nMin;
    const int max = info.nMax >= info.nMin ? info.nMax : total - 1;
    const int position = info.nPos;
    int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    const int view = pane.GetPacketViewSize();
    int space = pane.GetForceSpaceSize();
    // The empty barSlots right of the last bar change alone: drawn again, nothing else.
    auto changeSpace = [&](int barSlots) {
        pane.SetForceSpaceSize(barSlots);
        DrawBlockChain(ENDataParsingType(0));
    };
    const int pos = int(nPos);
    switch (nSBCode) {
    case SB_LINELEFT:
        if (start - 1 >= min) {
            if (end == max && space >= 1) {
                changeSpace(space - 1);
                return;
            }
            --start;
            --end;
        } else {
            if (space >= 1)
                changeSpace(space - 1);
            return;
        }
        break;
    case SB_LINERIGHT:
        if (end + 1 <= max) {
            ++start;
            ++end;
        } else {
            if (space < MAX_FORCE_SPACE)
                changeSpace(space + 1);
            return;
        }
        break;
    case SB_PAGELEFT:
        if (position <= min)
            return;
        if (end == max && space >= 1)
            pane.SetForceSpaceSize(0);
        start = std::max(position - view, min);
        end = start + view - 1;
        break;
    case SB_PAGERIGHT:
        if (position >= max)
            return;
        start = position + 2 * view > max ? max - view + 1 : position + view;
        end = start + view - 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        if (end == max && space >= 1)
            pane.SetForceSpaceSize(0);
        if (pos < 0) {
            start = position;
            end = std::min(max, position + view - 1);
            break;
        }
        if (bRelative != 1) {
            if (pos == position || m_nShowAllStatus == 1)
                return;
            start = pos;
        } else {
            // A relative drag moves by what the thumb moved since the last message; the
            // first message only records where the thumb is.
            const int moved = std::abs(m_nLastThumbPos - pos);
            const int direction =
                m_nLastThumbPos == -1 || m_nLastThumbPos == pos ? 0 : (m_nLastThumbPos < pos ? 1 : -1);
            m_nLastThumbPos = pos;
            if (direction == 0 || moved == 0)
                return;
            start = direction > 0 ? std::min(position + moved, max - view + 1) : std::max(position - moved, min);
        }
        end = std::min(max, start + view - 1);
        break;
    default:
        break;
    }
    SetView(start, end);
    SetHScrollPos(start);
    pane.SetCurrentDataIndex(end);
    DrawBlockChain(ENDataParsingType(0));
    pane.InitMouseRegionPos();
}

int CBlockChain::MoveToLeft1Step(int bPage)
{
    if (!m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    if (m_nShowAllStatus == 1 || start < 1)
        return 0;
    if (bPage != 1) {
        --start;
        --end;
    } else {
        start = std::max(start - pane.GetPacketViewSize(), 0);
        end = start + pane.GetPacketViewSize() - 1;
    }
    SetView(start, end);
    pane.SetCurrentDataIndex(end);
    SetHScrollPos(start);
    return 1;
}

int CBlockChain::MoveToRight1Step(int bPage)
{
    if (!m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    if (m_nShowAllStatus == 1 || end >= total - 1)
        return 0;
    if (bPage != 1) {
        ++end;
        ++start;
    } else {
        end = std::min(end + pane.GetPacketViewSize(), total - 1);
        start = end - pane.GetPacketViewSize() + 1;
    }
    SetView(start, end);
    pane.SetCurrentDataIndex(end);
    SetHScrollPos(start);
    return 1;
}

int CBlockChain::OnZoomChange(int eType, int nValue, int nStart, int bRedraw, int bCompare)
{
    if (!m_pBasicBlock)
        return 0;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    if (total < 1)
        return 0;
    int view = pane.GetPacketViewSize();
    if (eType == 1) {
        if (view < 3)
            return 0;
        view = std::min(view, total);
    } else if (eType == -1 && total <= view) {
        return 0;
    }
    int showAll = nValue;
    if (eType == 2 || eType == 5) {
        view = nValue;
        showAll = 0;
        const bool all = pane.GetChartFrameType() == 0 ? nValue >= total : nValue < 0;
        if (all) {
            view = total;
            showAll = 1;
        }
    }
    switch (eType) {
    case -1: {
        const int step = Get1ZoomCountFromViewSize(view);
        const bool everything = view + step >= total;
        m_nShowAllStatus = everything ? 1 : -1;
        pane.SetFullSizeStatus(everything ? 1 : 0);
        RePosHScrollBar(-1, everything ? total : view + step, step, -1);
        break;
    }
    case 0: {
        int start = pane.GetStartIndex(), end = pane.GetEndIndex();
        auto saveView = [&] {
            m_nSaveViewStart = start;
            m_nSaveViewEnd = end;
            m_nSaveScrollPos = HScrollPos();
        };
        if (showAll == 1) {
            saveView();
            view = total;
            SetHScrollRange(0, total, total, total - 1);
            end = total - 1;
            start = 0;
        } else if (m_nShowAllStatus != -1 && m_nSaveViewStart >= 0 && m_nSaveViewEnd >= 0) {
            if (m_nSaveViewEnd < total) {
                end = m_nSaveViewEnd;
                start = m_nSaveViewStart;
                view = m_nSaveViewEnd - m_nSaveViewStart + 1;
                SetHScrollRange(0, total, view, m_nSaveScrollPos);
            } else {
                saveView();
                SetHScrollRange(0, total, total, total - 1);
                end = total - 1;
                start = 0;
            }
        }
        SetView(start, end);
        m_nShowAllStatus = showAll;
        pane.SetFullSizeStatus(showAll == 1 ? 1 : 0);
        pane.SetPacketViewSize(view);
        break;
    }
    case 1: {
        const int step = Get1ZoomCountFromViewSize(view);
        m_nShowAllStatus = -1;
        pane.SetFullSizeStatus(0);
        RePosHScrollBar(1, std::max(view - step, 2), step, -1);
        break;
    }
    case 2:
    case 5:
        RePosHScrollBar(eType, showAll == 1 ? -1 : view, -1, nStart);
        break;
    case 3:
        RePosHScrollBar(2, view, -1, nStart);
        break;
    default:
        break;
    }
    if (bCompare == 1 && pane.GetPriceKind() == 3 && pane.GetCompareScale() == 0
        && (pane.GetComparePosition() == 0 || pane.GetComparePosition() == 1))
        pane.ReloadCompareANALList(ENObjectYScaleType(9), 0);
    if (bRedraw == 1)
        DrawBlockChain(ENDataParsingType(0));
    if (eType != 2)
        pane.InitMouseRegionPos();
    return 1;
}

void CBlockChain::RePosHScrollBar(int eType, int nView, int nStep, int nStart)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    if (total < 1)
        return;
    const int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    const int position = HScrollPos();
    const int frame = pane.GetChartFrameType();
    if (frame == 0 || nView > 0) {
        m_nShowAllStatus = 0;
        pane.SetFullSizeStatus(0);
    }
    if (nView < 0)
        nView = total;
    if (nView < total && (eType == 2 || eType == 5)) {
        m_nShowAllStatus = 0;
        pane.SetFullSizeStatus(0);
        pane.SetPacketViewSize(nView);
        if (nStart + nView >= total)
            nStart = total - nView;
        int newStart, newEnd;
        if (end == total - 1) {
            // The first bar at nStart keeps the view's size; a negative start keeps the
            // right edge.
            newStart = nStart < 0 ? total - nView : nStart;
            newEnd = std::min(newStart + nView - 1, total - 1);
        } else if (start == 0) {
            newStart = 0;
            newEnd = std::min(nView - 1, total - 1);
        } else {
            newStart = std::max(end - nView + 1, 0);
            newEnd = newStart == 0 ? std::min(nView - 1, total - 1) : end;
        }
        m_nSaveViewStart = newStart;
        m_nSaveViewEnd = newEnd;
        SetView(newStart, newEnd);
        SetHScrollRange(0, total, nView, newStart);
        return;
    }
    if (nView >= total) {
        if (frame == 0 || eType == -1 || eType == 0) {
            m_nShowAllStatus = 1;
            pane.SetFullSizeStatus(1);
        }
        pane.SetPacketViewSize(total);
        SetHScrollRange(0, total, total, total - 1);
        SetView(0, total - 1);
    }
    pane.SetPacketViewSize(nView);
    const SCROLLINFO info = GetHScrollInfo();
    const int min = m_pHScroll ? info.nMin : -1;
    const int max = m_pHScroll ? info.nMax : -1;
    int reach = end == total - 1 ? total - 1 : position;
    const bool leftAligned = end != total - 1 && (position == min || start == min);
    if (reach == max) {
        // The view touches the right end: it keeps touching it.
        int newEnd = pane.GetEndIndex();
        if (m_nPrevScrollMax != max && m_nPrevScrollMax != -1) {
            reach += std::abs(m_nPrevScrollMax - max);
            newEnd = total - 1;
        }
        SetHScrollRange(0, total, nView, reach);
        int newStart = eType == 3 ? start - nStep : end - nView + 1;
        if (newStart < 0) {
            newStart = 0;
            newEnd = nView - 1;
        }
        SetView(newStart, newEnd);
        pane.SetCurrentDataIndex(newEnd);
        m_nPrevScrollMax = max;
        return;
    }
    if (reach <= min) {
        SetHScrollRange(0, total, nView, reach);
        int newEnd = reach + nView - 1;
        if (eType == -1)
            newEnd = std::min(newEnd, max);
        pane.SetEndIndex(newEnd);
        pane.SetCurrentDataIndex(newEnd);
        m_nPrevScrollMax = max;
        return;
    }
    int newStart = start, newEnd = end, newPosition = position;
    if (leftAligned) {
        newStart = 0;
        newEnd = nView - 1;
        newPosition = 0;
    } else if (eType == -1) {
        if (start - nStep < 1 && start - nView + 1 < min) {
            newStart = min;
            newEnd = std::min(min + nView - 1, max);
            newPosition = min;
        } else {
            newStart = std::max(start - nStep, 0);
            newPosition = newStart;
        }
    } else if (eType == 1) {
        newStart = std::max(end - nView + 1, 0);
        newPosition = newStart;
    }
    SetView(newStart, newEnd);
    pane.SetCurrentDataIndex(newEnd);
    SetHScrollRange(0, total, nView, newPosition);
    m_nPrevScrollMax = max;
}

void CBlockChain::ResizePacketScroll(int nMode, int nParam)
{
    if (!m_pBasicBlock)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const int total = pane.GetPacketTotSize();
    const int view = pane.GetPacketViewSize();
    int start = pane.GetStartIndex(), end = pane.GetEndIndex();
    if (nMode == 1) {
        if (view == nParam)
            return;
        pane.SetPacketViewSize(nParam);
        const int upper = std::max(total, nParam);
        const int newStart = std::max(upper - nParam - 1, 0);
        SetView(newStart, upper - 1);
        SetHScrollRange(0, upper, upper - newStart, upper - 1);
        return;
    }
    if (nMode == 0 && m_nShowAllStatus != 1 && pane.IsAnalysisChart() && m_pHScroll) {
        // A special chart rebuilt its own series: the view moves with its new count.
        const int known = GetHScrollInfo().nMax + 1;
        if (std::abs(known - total) > 1) {
            start += total - known;
            end += total - known;
            SetView(start, end);
        }
    }
    if (m_nShowAllStatus == 1) {
        const int first = start <= total - 1 ? start : 0;
        SetView(first, total - 1);
        pane.SetPacketViewSize(std::max(total - first, total));
        SetHScrollRange(0, total, total, first);
        return;
    }
    if (end >= total - nParam - 1) {
        // The view followed the newest bar: it keeps following.
        int newEnd = end + 1, newStart = start + 1;
        if (newEnd > total - 1) {
            newEnd = total - 1;
            newStart = std::max(total - view, 0);
        } else if (newEnd - newStart + 1 > view) {
            newStart = newEnd - view + 1;
        }
        SetView(newStart, newEnd);
        SetHScrollRange(0, total, view, total - 1);
        return;
    }
    SetHScrollRange(0, total, view, start);
}
