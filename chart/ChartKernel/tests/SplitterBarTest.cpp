// The splitter bar between two panes: its place on the panes' border, the inverted drag
// rectangle, the limits and the notice to the panel.
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/SplitterBar.h"
#include "GdiTestSupport.h"
#include "RecordingWindow.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

namespace {

// A white 200 by 200 panel with two stacked panes and the bar between them. The member order
// matters: the panel must exist before the panes that name it as parent, and as it is destroyed
// last, the panes have already left it and it does not try to delete members.
struct Panel {
    Panel()
    {
        panel.resize(200, 200);
        panel.setAutoFillBackground(true);
        QPalette white = panel.palette();
        white.setColor(QPalette::Window, Qt::white);
        panel.setPalette(white);
        // The id comes back in the high word of WM_SPLITTER_MOVED's wParam.
        SetDlgCtrlID(&panel, 42);
        first.setGeometry(0, 0, 200, 100);
        second.setGeometry(0, 100, 200, 100);
        splitter.Create(0, RECT{0, 0, 10, 10}, &panel, 5, 1);
        splitter.SetPanes(&first, &second);
        splitter.SetFullChartRegion(CRect(-1000, -1000, 1000, 1000));
        panel.show();
    }
    RecordingWindow panel;
    QWidget first{&panel};
    QWidget second{&panel};
    CSplitterBar splitter;
};

} // namespace

TEST(SplitterBar, SitsOnTheBorderAndMovesThePanes)
{
    Panel p;
    // Four pixels centred on the border at 100: rows 98 to 101. The panes are trimmed to meet the
    // bar, which overlaps the first pane's last row, 98, and the second's first row, 101.
    EXPECT_EQ(p.splitter.geometry(), QRect(0, 98, 200, 4));
    EXPECT_EQ(p.splitter.GetLowLimit(), 0);
    EXPECT_EQ(p.splitter.GetHighLimit(), 200);
    EXPECT_EQ(p.first.geometry(), QRect(0, 0, 200, 99));
    EXPECT_EQ(p.second.geometry(), QRect(0, 101, 200, 99));
    const QPoint onBar = p.splitter.mapToGlobal(QPoint(10, 2));
    EXPECT_TRUE(p.splitter.IsCursorOverSplitter(CPoint(onBar)));
    EXPECT_TRUE(p.splitter.IsCursorOverSplitter(CPoint(onBar + QPoint(0, 2)))) << "a pixel below the bar";
    EXPECT_FALSE(p.splitter.IsCursorOverSplitter(CPoint(onBar + QPoint(0, 3))));
    // Enabled again below, so that the last check fails on the region alone.
    p.splitter.SetSplitEnable(0);
    EXPECT_FALSE(p.splitter.IsCursorOverSplitter(CPoint(onBar)));
    p.splitter.SetSplitEnable(1);
    p.splitter.SetFullChartRegion(CRect());
    EXPECT_FALSE(p.splitter.IsCursorOverSplitter(CPoint(onBar))) << "outside the full chart region";
}

TEST(SplitterBar, ADragShowsAnInvertedRectangleAndTellsThePanel)
{
    Panel p;
    SendMouse(&p.splitter, QEvent::MouseButtonPress, QPoint(10, 2), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(p.splitter.IsTracking());
    const QRect shown = p.splitter.GetDragRect();
    EXPECT_EQ(shown, QRect(0, 100, 200, 4)) << "the bar's rectangle with its top at the press";
    const QImage picture = p.panel.grab().toImage();
    // The drag rectangle covers rows 100 to 103 and the bar rows 98 to 101, so row 103 inverts the
    // panel's white and row 101 the bar itself.
    EXPECT_EQ(picture.pixel(50, 103) & 0xFFFFFF, 0u) << "white inverted below the bar";
    EXPECT_EQ(picture.pixel(50, 101) & 0xFFFFFF, InvertColor(GetSysColor(COLOR_BTNSHADOW))) << "and its shadow";
    EXPECT_EQ(picture.pixel(50, 50) & 0xFFFFFF, 0xFFFFFFu);

    SendMouse(&p.splitter, QEvent::MouseButtonRelease, QPoint(10, 32), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(p.splitter.IsTracking());
    EXPECT_TRUE(p.splitter.GetDragRect().isEmpty());
    // The top goes to the release point, 98 + 32 = 130, not by the 30 pixels between press and
    // release; lParam carries the shift of 32.
    EXPECT_EQ(p.splitter.geometry().top(), 130);
    ASSERT_EQ(p.panel.Count(WM_SPLITTER_MOVED), 1);
    EXPECT_EQ(p.panel.Last(WM_SPLITTER_MOVED)->wParam, WPARAM(MAKELONG(1, 42)));
    EXPECT_EQ(p.panel.Last(WM_SPLITTER_MOVED)->lParam, 32);

    // A release beyond the limits stops at them.
    SendMouse(&p.splitter, QEvent::MouseButtonPress, QPoint(10, 1), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&p.splitter, QEvent::MouseButtonRelease, QPoint(10, 500), Qt::LeftButton, Qt::NoButton);
    // The limit holds for the bar's top: 130 + 500 is cut to 200, a shift of 70.
    EXPECT_EQ(p.splitter.geometry().top(), 200);
    EXPECT_EQ(p.panel.Last(WM_SPLITTER_MOVED)->lParam, 70);

    // An inactive bar does not track.
    CSplitterBar inactive;
    inactive.Create(0, RECT{0, 0, 4, 200}, &p.panel, 6, -1);
    inactive.SetFullChartRegion(CRect(-1000, -1000, 1000, 1000));
    SendMouse(&inactive, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(inactive.IsTracking());
}
