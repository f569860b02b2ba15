#pragma once

// Market objects and news by frame id, and the two drawing-tool links the control keeps
// and persists. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/KeptSettingsFiles.h"
#include "ChartPaint/PaneRecords.h"
#include "platform/Profile.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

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

// The links' keys of "MainProperty.inf" [ANAL], in one write; nothing is written before the
// control knows its user folder (the file's path would lie outside it).
inline void WriteLinks(const QString& userFolder, const QString& file,
                       std::initializer_list<std::pair<QString, int>> links)
{
    if (userFolder.isEmpty()) {
        for (const auto& [key, value] : links)
            qCInfo(lcChartHost) << "drawing-tool link" << key << "kept without a user folder";
        return;
    }
    // A restore writes back the links it has just read: when its reading scope's reading of
    // the file holds them already, the write would change nothing.
    const QString section = QStringLiteral("ANAL");
    if (const CProfileFileReader* kept = KeptSettingsReader(file)) {
        if (std::all_of(links.begin(), links.end(),
                        [&](const auto& link) { return kept->Holds(section, link.first, QString::number(link.second)); }))
            return;
    }
    CProfileFileWriter writer(file);
    for (const auto& [key, value] : links)
        writer.Write(section, key, QString::number(value));
    if (!writer.Commit())
        for (const auto& [key, value] : links)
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
    chart_ctrl_links::WriteLinks(m_strPathChtUser, MainPropertyPath(), {{QStringLiteral("ItemLink"), link}});
    m_bANALItemLink = link;
    chart_ctrl_links::ForShownWindows(m_arChartManager, m_nChartFrameSize,
                                      [&](ChartFrameWindow& wnd) { wnd.SetANALItemLink(link); });
}

template <class Interface> void CChartCtrlBase<Interface>::SetANALPeriodChange(BOOL change)
{
    chart_ctrl_links::WriteLinks(m_strPathChtUser, MainPropertyPath(), {{QStringLiteral("PeriodChange"), change}});
    m_bANALPeriodChange = change;
    chart_ctrl_links::ForShownWindows(m_arChartManager, m_nChartFrameSize,
                                      [&](ChartFrameWindow& wnd) { wnd.SetANALPeriodChange(change); });
}

template <class Interface> void CChartCtrlBase<Interface>::SetANALLinks(BOOL itemLink, BOOL periodChange)
{
    chart_ctrl_links::WriteLinks(m_strPathChtUser, MainPropertyPath(),
                                 {{QStringLiteral("ItemLink"), itemLink}, {QStringLiteral("PeriodChange"), periodChange}});
    m_bANALItemLink = itemLink;
    m_bANALPeriodChange = periodChange;
    chart_ctrl_links::ForShownWindows(m_arChartManager, m_nChartFrameSize, [&](ChartFrameWindow& wnd) {
        wnd.SetANALItemLink(itemLink);
        wnd.SetANALPeriodChange(periodChange);
    });
}
