#pragma once

// The control's tab bar: made on first need, refilled from the frames, placed by the layout.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartTabBar.h"

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgTabBar(int show, int relayout)
{
    m_bShowTabBar = show;
    if (!m_pTabBar && show == 1) {
        auto* bar = new CChartTabBar(this);
        if (bar->CreateTabDlg(this)) {
            m_pTabBar = bar;
            // Parked until the layout gives it its place.
            m_pTabBar->setGeometry(QRect());
            m_pTabBar->hide();
        } else {
            // A bar without its window would only be mistaken for a working one.
            qCWarning(lcChartHost) << "the tab bar's window could not be made";
            delete bar;
        }
    }
    if (relayout == 1)
        SendSize(0x10001);
}

template <class Interface> bool CChartCtrlBase<Interface>::RefillTabBar()
{
    if (!m_pTabBar) {
        // Made for the refill; whether it shows stays the caller's setting.
        const BOOL show = m_bShowTabBar;
        CreateDlgTabBar(1, 0);
        m_bShowTabBar = show;
        if (!m_pTabBar)
            return false;
    }
    m_pTabBar->InitTabItems();
    // Every frame has its tab, also one without a window (its title is then empty), so that
    // the owner's frame index and the tab index never part.
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        m_pTabBar->AddTabItem(frame ? frame->GetChartTitle() : QString());
    m_pTabBar->SetCurTab(m_nCurrentChartIndex);
    return true;
}

template <class Interface> bool CChartCtrlBase<Interface>::RenameFrameTab(int index)
{
    // A bar made now is filled with every frame's title.
    if (!m_pTabBar)
        return RefillTabBar();
    ChartFrame* frame = m_arChartManager.value(index);
    if (frame)
        m_pTabBar->SetTabText(index, frame->GetChartTitle());
    return true;
}

template <class Interface> void CChartCtrlBase<Interface>::DestroyTabBar()
{
    delete m_pTabBar;
    m_pTabBar = nullptr;
}

template <class Interface> void CChartCtrlBase<Interface>::PlaceTabBar(const CRect& place)
{
    if (!m_pTabBar)
        return;
    if (place.IsRectEmpty()) {
        m_pTabBar->hide();
        m_pTabBar->setGeometry(QRect());
        return;
    }
    m_pTabBar->setGeometry(QRect(place.left, place.top, place.Width(), place.Height()));
    m_pTabBar->show();
    m_pTabBar->raise();
}
