#pragma once

// Market objects and news by frame id, and the two drawing-tool links the control keeps
// and persists. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"
#include "platform/Profile.h"

#include "ChartHostLog.h"

template <class Interface>
tagMarketObjInfo CChartCtrlBase<Interface>::GetMarketChartObject(int frameId, const QString& name)
{
    ChartFrameWindow* wnd = FrameWindow(frameId);
    return wnd ? wnd->GetMarketChartObject(name) : tagMarketObjInfo();
}

template <class Interface>
void CChartCtrlBase<Interface>::DelMarKetChartObject(int frameId, const QString& name, int resize)
{
    // Every market operation of the control works on the market scale.
    if (ChartFrameWindow* wnd = FrameWindow(frameId))
        wnd->DelMarKetChartObject(ENObjectYScaleType(6), name, resize);
}

template <class Interface> void CChartCtrlBase<Interface>::InitNewsContents(int frameId)
{
    if (CBasicBlock* pane = FramePane(frameId))
        pane->InitNewsContentData();
}

namespace chart_ctrl_links {

// The link's key of "MainProperty.inf" [ANAL]; nothing is written before the control
// knows its user folder (the file's path would lie outside it).
inline void WriteLink(const QString& userFolder, const QString& file, const QString& key, int value)
{
    if (userFolder.isEmpty()) {
        qCInfo(lcChartHost) << "drawing-tool link" << key << "kept without a user folder";
        return;
    }
    if (!WritePrivateProfileString(QStringLiteral("ANAL"), key, QString::number(value), file))
        qCWarning(lcChartHost) << "drawing-tool link" << key << "not written to" << file;
}

// The chart window of every shown frame that has one.
template <class Each> void ForShownWindows(const QList<ChartFrame*>& frames, int shown, Each each)
{
    for (int i = 0; i < shown && i < frames.size(); ++i) {
        ChartFrame* frame = frames.at(i);
        if (frame && frame->GetSafeHwnd() && frame->GetChartWnd())
            each(*frame->GetChartWnd());
    }
}

} // namespace chart_ctrl_links

template <class Interface> void CChartCtrlBase<Interface>::SetANALItemLink(BOOL link)
{
    chart_ctrl_links::WriteLink(m_strPathChtUser, MainPropertyPath(), QStringLiteral("ItemLink"), link);
    m_bANALItemLink = link;
    chart_ctrl_links::ForShownWindows(m_arChartManager, m_nChartFrameSize,
                                      [&](ChartFrameWindow& wnd) { wnd.SetANALItemLink(link); });
}

template <class Interface> void CChartCtrlBase<Interface>::SetANALPeriodChange(BOOL change)
{
    chart_ctrl_links::WriteLink(m_strPathChtUser, MainPropertyPath(), QStringLiteral("PeriodChange"), change);
    m_bANALPeriodChange = change;
    chart_ctrl_links::ForShownWindows(m_arChartManager, m_nChartFrameSize,
                                      [&](ChartFrameWindow& wnd) { wnd.SetANALPeriodChange(change); });
}
