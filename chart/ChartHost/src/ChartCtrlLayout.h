#pragma once

// The frame layout: the tiling by layout code, the frames' ratios, fitting the frame set to
// a layout code, a frame's view size, the scroll bar that follows the focused frame and the
// control's rectangles. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartFrameTiling.h"
#include "ChartHostLog.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartDialogs/StatusProgressDlg.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace chart_host_layout {

inline const char16_t kReleaseAll[] = u"ALL";

// The most objects of one kind a host may ask a layer of a settings record to hold.
constexpr int kMostLayerObjects = 1000;

template <class Record> void ResetList(CPropertyList<Record>& list, int count)
{
    list.clear();
    for (int i = 0; i < count; ++i)
        list.append();
}

} // namespace chart_host_layout

template <class Interface> int CChartCtrlBase<Interface>::GetChartFrameSize(int layoutCode)
{
    const int count = chart_host::FrameCountOfLayoutCode(layoutCode);
    return count > 0 ? count : m_nChartFrameSize;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeRePosition(CRect area)
{
    // The count names the tiles; the loop never runs past the list.
    const int count = m_nChartFrameSize;
    for (int i = 0; i < count && i < m_arChartManager.size(); ++i) {
        ChartFrame* frame = m_arChartManager[i];
        if (!frame)
            continue;
        frame->SetFrameMaxStatus(0);
        frame->MoveFrame(chart_host::FrameTile(count, m_nChartFrameStatus, area, i, IsGraph));
    }
}

template <class Interface> void CChartCtrlBase<Interface>::ResetFrameRatio()
{
    if (m_arChartManager.isEmpty() || m_nChartFrameSize < 1)
        return;
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    const CRect client(0, 0, w, h);
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i) {
        if (ChartFrame* frame = m_arChartManager[i]) {
            const CRect tile = chart_host::FrameTile(m_nChartFrameSize, m_nChartFrameStatus, client, i, IsGraph);
            frame->SetFrameRatio(double(tile.left) / w, double(tile.top) / h, double(tile.right) / w,
                                 double(tile.bottom) / h);
        }
    }
}

template <class Interface> void CChartCtrlBase<Interface>::ReleaseFrameAt(int index)
{
    ChartFrame* frame = m_arChartManager.at(index);
    const int frameId = frame ? frame->GetDlgCtrlID() : -1;
    NotifyHost(frameId, CHART_HOST_FRAME_RELEASE, reinterpret_cast<LPARAM>(chart_host_layout::kReleaseAll));
    DeleteTimerID(frameId);
    // The tool bar lets go of the frame's chart window first.
    ToolBarForgetFrame(frame);
    DestroyFrame(frame);
    m_arChartManager.removeAt(index);
}

template <class Interface> void CChartCtrlBase<Interface>::CopyViewSize(ChartFrame* source, ChartFrame* frame)
{
    if (!source || !frame || !source->GetChartWnd() || !frame->GetChartWnd())
        return;
    ChartFrameWindow* target = frame->GetChartWnd();
    const int viewSize = source->GetChartWnd()->GetPacketViewSize();
    if (viewSize == target->GetPacketViewSize())
        return;
    ChangeViewSize(frame->GetDlgCtrlID(), viewSize);
    // The view counts of the new frame's period follow (data event 13).
    tagCommRequest views;
    const int period = target->GetPacketPeriodType();
    if (IsValidPeriodType(period)) {
        views.nPeriodType = period;
        views.nView[period] = viewSize;
        views.nViewUser[period] = viewSize;
        target->SetCommRequest(views, 13);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeFrameSize(int layoutCode, int mode, int bSaveCurrent)
{
    ChangeFrameSize(layoutCode, mode, bSaveCurrent, std::numeric_limits<int>::max());
}

template <class Interface>
void CChartCtrlBase<Interface>::ChangeFrameSize(int layoutCode, int mode, int bSaveCurrent, int most)
{
    m_nChartFrameStatus = layoutCode;
    // The count in use is the list's; a count left apart from it earlier is put right here.
    const int old = int(m_arChartManager.size());
    m_nChartFrameSize = old;
    int showScrollBar = 1;
    int showTitleBar = 1;
    ChartFrame* source = nullptr;
    if (bSaveCurrent == 1 && (source = GetNowChartManger())) {
        if (ChartFrameWindow* window = source->GetChartWnd()) {
            window->SaveChartProperty(QStringLiteral("LastChartStatus.lcs"));
            window->SaveCommProperty();
        }
        showScrollBar = source->GetShowScrollBar();
        showTitleBar = source->GetShowTitleBar();
        if (old == 1)
            source->SetFrameMaxStatus(0);
    }

    if (layoutCode < 0 && old > 1) {
        // One frame: the focused one stays as frame 0.
        const int keep = m_nCurrentChartIndex >= 0 && m_nCurrentChartIndex < old ? m_nCurrentChartIndex : 0;
        for (int i = old - 1; i >= 0; --i) {
            if (i == keep) {
                if (ChartFrame* frame = m_arChartManager[i]) {
                    frame->SetFrameIndex(0);
                    frame->SetFrameCount(1);
                }
            } else {
                ReleaseFrameAt(i);
            }
        }
        m_nChartFrameSize = int(m_arChartManager.size());
        m_nCurrentChartIndex = 0;
        ResetFrameRatio();
        SendSize(0);
    } else {
        const int wanted = std::min(GetChartFrameSize(layoutCode), most);
        if (old > wanted) {
            int keep = m_nCurrentChartIndex;
            const bool focusStays = m_nCurrentChartIndex < wanted;
            for (int i = old - 1; i >= 0; --i) {
                ChartFrame* frame = m_arChartManager[i];
                if (focusStays ? i < wanted : i < wanted - 1) {
                    if (frame)
                        frame->SetFrameCount(wanted);
                } else if (!focusStays && i == m_nCurrentChartIndex) {
                    // The focused frame stays and becomes the last one.
                    if (frame) {
                        frame->SetFrameIndex(wanted - 1);
                        frame->SetFrameCount(wanted);
                    }
                    keep = wanted - 1;
                } else {
                    ReleaseFrameAt(i);
                }
            }
            m_nCurrentChartIndex = keep < 0 ? 0 : keep;
        } else if (old < wanted) {
            // Making two or more frames takes a while: a progress window over the control
            // counts them (over a control on the screen; a screen being opened shows none).
            std::unique_ptr<CStatusProgressDlg> progress;
            if (wanted - old >= 2 && this->isVisible()) {
                progress = std::make_unique<CStatusProgressDlg>();
                progress->SetRangeMinMax(wanted - old, 0);
                progress->SetPathChtInfo(m_strPathChtUser);
                progress->SetChtTRNumber(m_strChtTRNumber);
                if (progress->CreateModaless(this))
                    progress->StartDlg();
                else
                    progress.reset();
            }
            for (int i = old; i < wanted; ++i) {
                ChartFrame* frame = MakeChartFrame(showScrollBar, showTitleBar, mode);
                if (!frame) {
                    qCWarning(lcChartHost) << "ChangeFrameSize: frame" << i << "could not be made; the set stops at"
                                           << m_arChartManager.size();
                    break;
                }
                frame->SetFrameFocus(i == m_nCurrentChartIndex ? 1 : 0);
                frame->SetFrameIndex(int(m_arChartManager.size()));
                if (ChartFrameWindow* window = frame->GetChartWnd()) {
                    if (mode == 1) {
                        window->SetChartFrameType(m_nChartFrameType);
                        window->LoadChartStatus(0, 0, 1, 0);
                    } else {
                        window->ChangeDesignSampleData(4, 0);
                    }
                    window->SetChartFrameType(m_nChartFrameType);
                }
                m_arChartManager.append(frame);
                m_nChartFrameSize = int(m_arChartManager.size());
                CopyViewSize(source, frame);
                if (progress && progress->isVisible())
                    progress->SetRangePos(i - old + 1);
            }
        }
        m_nChartFrameSize = int(m_arChartManager.size());
        if (m_nChartFrameSize != old)
            for (ChartFrame* frame : std::as_const(m_arChartManager))
                if (frame)
                    frame->SetFrameCount(m_nChartFrameSize);
        if (!(m_nCurrentChartIndex > 0 && m_nCurrentChartIndex < m_nChartFrameSize))
            m_nCurrentChartIndex = 0;
        if (mode == 0) {
            ResetFrameRatio();
            SendSize(0x10001);
        }
    }

    if (m_nChartFrameSize != old) {
        for (ChartFrame* frame : std::as_const(m_arChartManager))
            if (frame)
                frame->SetFrameCount(m_nChartFrameSize);
        if ((old == 1) != (m_nChartFrameSize == 1))
            for (ChartFrame* frame : std::as_const(m_arChartManager))
                if (frame && frame->GetChartWnd())
                    frame->GetChartWnd()->RedrawChart();
    }
}

template <class Interface> int CChartCtrlBase<Interface>::ChangeViewSize(int frameId, int viewSize)
{
    ChartFrame* frame = GetChartManger(frameId);
    if (!frame)
        return -1;
    ChartFrameWindow* window = frame->GetChartWnd();
    const int count = viewSize < 0 && window ? window->GetPacketTotSize() : viewSize;
    frame->SetScrollBoundary(4, -1, count, 0, 1);
    if (window) {
        window->DoZoomChange(2, count, 1);
        window->SetPacketViewSize(count);
        window->CalcEquiXWidthSize(count);
    }
    return 0;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeAutoScrollBar(int bFollow, int bRelayout)
{
    if (m_bAutoScroll == bFollow)
        return;
    m_bAutoScroll = bFollow;
    for (ChartFrame* frame : std::as_const(m_arChartManager)) {
        if (!frame)
            continue;
        frame->SetAutoScroll(bFollow);
        if (bRelayout == 1 && frame->GetSafeHwnd())
            ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, 0x10001);
    }
}

template <class Interface> CRect CChartCtrlBase<Interface>::FrameScreenRect(ChartFrame* frame) const
{
    CRect rect = frame ? frame->GetFrameRect() : CRect();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    rect.OffsetRect(origin.x(), origin.y());
    return rect;
}

template <class Interface> int CChartCtrlBase<Interface>::FrameIndexAtScreenPoint(const CPoint& point) const
{
    for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i)
        if (m_arChartManager[i] && m_arChartManager[i]->GetSafeHwnd()
            && FrameScreenRect(m_arChartManager[i]).PtInRect(point))
            return i;
    return -1;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeScrollBarPos(CPoint screenPoint)
{
    if (m_nChartFrameSize < 2 || m_arChartManager.isEmpty() || m_bAutoScroll == 0)
        return;
    ChangeScrollBarWnd(FrameIndexAtScreenPoint(screenPoint), m_nScrollBarFrameIndex);
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeScrollBarWnd(int newIndex, int oldIndex)
{
    if (newIndex == oldIndex || newIndex < 0 || m_bAutoScroll == 0)
        return;
    if (newIndex >= m_arChartManager.size() || !m_arChartManager[newIndex]) {
        qCWarning(lcChartHost) << "ChangeScrollBarWnd: no frame at index" << newIndex;
        return;
    }
    auto release = [](ChartFrame* frame) {
        frame->SetScrollBarHolder(0);
        ::SendMessage(frame->GetSafeHwnd(), WM_SIZE, 0, 0x10001);
    };
    if (oldIndex >= 0 && oldIndex < m_nChartFrameSize && oldIndex < m_arChartManager.size()) {
        if (ChartFrame* old = m_arChartManager[oldIndex]) {
            if (old->GetChartWnd())
                old->GetChartWnd()->InitTraceToolTip();
            release(old);
        }
    } else if (oldIndex == 100) {
        for (int i = 0; i < m_nChartFrameSize && i < m_arChartManager.size(); ++i)
            if (m_arChartManager[i] && m_arChartManager[i]->GetSafeHwnd())
                release(m_arChartManager[i]);
    }
    m_nScrollBarFrameIndex = newIndex;
    m_arChartManager[newIndex]->SetScrollBarHolder(1);
    ::SendMessage(m_arChartManager[newIndex]->GetSafeHwnd(), WM_SIZE, 0, 0x10001);
}

template <class Interface> CRect CChartCtrlBase<Interface>::GetChartCtrlWndRect()
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return CRect(origin.x(), origin.y(), origin.x() + width(), origin.y() + height());
}

template <class Interface> void CChartCtrlBase<Interface>::ResizeChart(const CRect& rect)
{
    if (!m_hWnd.Get() || (!IsGraph && m_arChartManager.isEmpty()))
        return;
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if constexpr (!IsGraph)
        SendSize(0x10001);
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeShowXLayer(short frameId, int show)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->ChangeShowXLayer(show);
}

template <class Interface> void CChartCtrlBase<Interface>::DeleteBasicBlockAll(short frameId, int type)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->DeleteBasicBlockAll(type);
}

template <class Interface> void CChartCtrlBase<Interface>::ResizeChartBlock(int frameId, int value)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->ResizeBlockChain(value);
}

template <class Interface>
void CChartCtrlBase<Interface>::SetChartBlockRatio(int frameId, int block, double first, double second, int resize)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->SetChartBlockRatio(block, first, second, resize);
}

template <class Interface> void CChartCtrlBase<Interface>::SetChartYScaleRatio(int frameId, int block, double ratio)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->SetChartYScaleRatio(block, ratio);
}

template <class Interface> void CChartCtrlBase<Interface>::SetShowBlockExBtn(int frameId, int show, int redraw)
{
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->SetShowBlockExBtn(show, redraw);
}

template <class Interface> void CChartCtrlBase<Interface>::SetChartBlockSize(CProperty_BASE* record, int blockCount)
{
    if (!record)
        return;
    if (blockCount > CProperty_BASE::kMostYLayers + 1) {
        qCWarning(lcChartHost) << "SetChartBlockSize:" << blockCount << "panes are more than a record holds";
        return;
    }
    chart_host_layout::ResetList(record->m_yLayers, qMax(0, blockCount - 1));
}

template <class Interface>
void CChartCtrlBase<Interface>::SetChartBlockObjSize(CProperty_BASE* record, int block, int kind, int count)
{
    if (!record)
        return;
    if (block >= record->m_yLayers.size()) {
        qCWarning(lcChartHost) << "SetChartBlockObjSize: the record has no pane" << block;
        return;
    }
    if (count < 0 || count > chart_host_layout::kMostLayerObjects) {
        qCWarning(lcChartHost) << "SetChartBlockObjSize:" << count << "objects refused";
        return;
    }
    CProperty_YLAYER& layer = block < 0 ? static_cast<CProperty_YLAYER&>(record->m_price) : record->m_yLayers[block];
    layer.m_layerId = block < 0 ? 0 : block + 1;
    switch (kind) {
    case 2:
    case 3:
    case 4:
        chart_host_layout::ResetList(layer.m_indicators, count);
        break;
    case 8:
        chart_host_layout::ResetList(layer.m_strategies, count);
        break;
    case 9:
        chart_host_layout::ResetList(layer.m_signals, count);
        break;
    case 10:
        chart_host_layout::ResetList(layer.m_patterns, count);
        break;
    case 11:
        chart_host_layout::ResetList(layer.m_regions, count);
        break;
    case 12:
        if constexpr (!IsGraph)
            chart_host_layout::ResetList(layer.m_fills, count);
        break;
    default:
        break;
    }
}
