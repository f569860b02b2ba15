#pragma once

// A pane of two stacked blocks with its chart window, chart control and manager, for the
// scripted press, move and release calls of the pane's mouse tests.
#include "PaneFixture.h"

#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "platform/DlgCtrlId.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

constexpr UINT MK_LCTRL = MK_LBUTTON | MK_CONTROL;

// The host of the chart control keeps a copy of the region record, which lives for the call.
class RegionHost : public RecordingWindow {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CHART_HOST_EVENT)
            region = *reinterpret_cast<const tagSIRegionData*>(lParam);
        return RecordingWindow::WindowProc(message, wParam, lParam);
    }
    tagSIRegionData region;
};

// A pane of two stacked blocks (0-150 and 150-300) between 58-pixel value axes, above a
// 20-pixel time axis, with its chart window, chart control (inside its host) and manager.
class PaneMouse : public ::testing::Test {
protected:
    PaneMouse()
    {
        SetDlgCtrlID(&manager, 0x0321);
        f.pane.InitBasicBlock(0);
        while (f.pane.GetBlockCount() > 2)
            f.pane.DeleteBasicBlock(f.pane.GetBlockCount() - 1, 0);
        f.pane.SetBlockRegion(CRect(0, 0, 400, 320), CRect(58, 0, 342, 300));
        f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
        f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
        f.pane.SetParentWnd(chartWindow.hwnd);
        f.pane.SetParentCtrl(control.hwnd);
        f.pane.SetParentMger(manager.hwnd);
    }

    // Bars dated 20261201090000 + i (14 digits) with closes 100 + i.
    void Bars(int count)
    {
        QList<tagPacketCoreData> bars;
        for (int i = 0; i < count; ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20261201090000.0 + i;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
            bar.dVolume = 10;
            bars.append(bar);
        }
        f.Store(bars);
    }
    void View(int first, int last)
    {
        f.pane.SetStartIndex(first);
        f.pane.SetEndIndex(last);
        f.pane.SetPacketViewSize(last - first + 1);
    }
    int BarAt(int x) { return f.pane.CalcXIdx(x) + f.pane.GetStartIndex(); }

    void Drag(CPoint from, CPoint to, UINT flags = MK_LBUTTON)
    {
        f.pane.OnLButtonDown(flags, from);
        f.pane.OnMouseMove(flags, to);
        f.pane.OnLButtonUp(flags & ~MK_LBUTTON, to);
    }
    // The messages the pane posted, delivered.
    static void Deliver() { QCoreApplication::processEvents(); }

    PaneFixture f;
    RecordingWindow chartWindow;
    RegionHost host;
    RecordingWindow control{&host};
    RecordingWindow manager;
};
