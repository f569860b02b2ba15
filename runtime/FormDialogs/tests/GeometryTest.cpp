#include "DialogGeometry.h"

#include <gtest/gtest.h>

using namespace formdialogs;

namespace {

WindowSizeInput formOf(int width, int height)
{
    WindowSizeInput in;
    in.form = CRect(0, 0, width, height);
    in.window = CSize(width + 6, height + 6);
    in.client = CSize(width, height);
    in.captionHeight = 23;
    in.dialogFrame = CSize(3, 3);
    in.border = CSize(1, 1);
    return in;
}

} // namespace

TEST(WindowSize, FollowsTheStyleAndHowTheFormCame)
{
    struct Case {
        const char* name;
        int width;
        bool modal;
        bool formPtrSet;
        DWORD style;
        bool themed;
        CSize expected;
    };
    const DWORD caption = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    const Case cases[] = {
        // Width 400 given: 402, then 8 for the caption of a form opened by path.
        {"modal caption, by path", 400, true, false, caption, false, CSize(410, 300 + 6 + 23)},
        // Handed over: 8 first, and nothing more for the caption.
        {"modal caption, handed over", 400, true, true, caption, false, CSize(410, 300 + 6 + 23)},
        // No width given: the form plus the current frame.
        {"modal caption, form width", CW_USEDEFAULT, true, false, caption, false, CSize(400 + 6 + 8, 306 + 23)},
        {"modeless themed caption", 400, false, false, caption, true, CSize(410, 306 + 23)},
        {"modeless themed no caption", 400, false, false, WS_POPUP, true, CSize(400, 304)},
        {"modal themed handed over, no caption", 400, true, true, WS_POPUP, true, CSize(402 + 8 + 9, 306)},
        {"plain resizing frame", 400, false, false, WS_POPUP | WS_THICKFRAME | WS_CAPTION, false, CSize(402, 306)},
        {"plain dialog frame", 400, false, false, WS_POPUP | WS_DLGFRAME, false, CSize(405, 309)},
        {"plain border", 400, false, false, WS_POPUP | WS_BORDER, false, CSize(403, 307)},
        {"plain popup", 400, false, false, WS_POPUP, false, CSize(402, 306)},
    };
    for (const Case& c : cases) {
        WindowSizeInput in = formOf(400, 300);
        in.width = c.width;
        in.height = c.width == CW_USEDEFAULT ? CW_USEDEFAULT : 304;
        in.modal = c.modal;
        in.formPtrSet = c.formPtrSet;
        in.style = c.style;
        in.themed = c.themed;
        const CSize size = CalcWindowSize(in);
        EXPECT_EQ(size.cx, c.expected.cx) << c.name;
        EXPECT_EQ(size.cy, c.expected.cy) << c.name;
    }
}

TEST(KeepOnMonitor, CorrectsOnlyTheRightAndBottomEdges)
{
    MonitorInfo monitor;
    monitor.rect = CRect(0, 0, 1920, 1080);
    monitor.taskbar = CRect(0, 1040, 1920, 1080);
    const QList<MonitorInfo> monitors{monitor};
    const CSize dialog(300, 200);

    // 900 + 200 passes 1080 - 40 by 60.
    EXPECT_EQ(KeepOnMonitor(CPoint(100, 900), dialog, monitors, false), CPoint(100, 840));
    EXPECT_EQ(KeepOnMonitor(CPoint(100, 900), dialog, monitors, true), CPoint(100, 900));
    EXPECT_EQ(KeepOnMonitor(CPoint(-50, 100), dialog, monitors, false), CPoint(-50, 100));
    EXPECT_EQ(KeepOnMonitor(CPoint(1800, 100), dialog, monitors, false), CPoint(1620, 100));

    // A taskbar that does not span the monitor's width reserves nothing.
    MonitorInfo partial = monitor;
    partial.taskbar = CRect(100, 1040, 1920, 1080);
    EXPECT_EQ(KeepOnMonitor(CPoint(100, 900), dialog, {partial}, false), CPoint(100, 880));
}

TEST(KeepOnMonitor, PicksTheMonitorHoldingThePointElseTheFirst)
{
    MonitorInfo left;
    left.rect = CRect(0, 0, 1920, 1080);
    MonitorInfo right;
    right.rect = CRect(1920, 0, 3200, 1024);
    const CSize dialog(300, 200);

    EXPECT_EQ(KeepOnMonitor(CPoint(3100, 900), dialog, {left, right}, false), CPoint(2900, 824));
    // Outside every monitor: the first one's limits apply.
    EXPECT_EQ(KeepOnMonitor(CPoint(5000, 5000), dialog, {left, right}, false), CPoint(1620, 880));
    // The monitor's settings could not be read: no correction.
    MonitorInfo unreadable = left;
    unreadable.valid = false;
    EXPECT_EQ(KeepOnMonitor(CPoint(5000, 5000), dialog, {unreadable, right}, false), CPoint(5000, 5000));
}

TEST(Docking, SnapsToANeighbourAndAlignsItsEdges)
{
    const CRect other(100, 400, 500, 600);
    const int w = 300;
    const int h = 200;

    // Bottom edge 5 above the other's top while overlapping horizontally: the bottom
    // goes one pixel over the other's top, the left edge 7 away is pulled to its left.
    int x = 107;
    int y = 400 - h - 5;
    bool vSnap = false;
    bool hSnap = false;
    SnapToRect(x, y, w, h, other, vSnap, hSnap);
    EXPECT_TRUE(vSnap);
    EXPECT_EQ(y + h, other.top + 1);
    EXPECT_EQ(x, other.left);

    // Below the other: top one pixel into its bottom; the right edges align.
    x = 205;
    y = 608;
    vSnap = hSnap = false;
    SnapToRect(x, y, w, h, other, vSnap, hSnap);
    EXPECT_EQ(y, other.bottom - 1);
    EXPECT_EQ(x + w, other.right);

    // Beside it on the right, tops aligned.
    x = other.right + 8;
    y = other.top + 6;
    vSnap = hSnap = false;
    SnapToRect(x, y, w, 100, other, vSnap, hSnap);
    EXPECT_TRUE(hSnap);
    EXPECT_FALSE(vSnap);
    EXPECT_EQ(x, other.right - 1);
    EXPECT_EQ(y, other.top);

    // 11 pixels away is out of reach.
    x = 107;
    y = 400 - h - 11;
    vSnap = hSnap = false;
    SnapToRect(x, y, w, h, other, vSnap, hSnap);
    EXPECT_FALSE(vSnap || hSnap);
    EXPECT_EQ(y, 400 - h - 11);
}

TEST(Docking, SnapsToTheWorkAreaWithinTheDistance)
{
    const CRect work(0, 0, 1920, 1040);
    int x = 15;
    int y = 1040 - 200 - 19;
    SnapToWorkArea(x, y, 300, 200, work, 20);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 840);

    // Distance 0 still snaps an edge met exactly, and nothing else.
    x = 0;
    y = 3;
    SnapToWorkArea(x, y, 300, 200, work, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 3);
    x = 1620;
    SnapToWorkArea(x, y, 300, 200, work, 0);
    EXPECT_EQ(x, 1620);
}

TEST(SlideAndSpot, CornersAndTheSlideBaseLine)
{
    const CSize window(200, 100);
    EXPECT_EQ(CornerTopLeft(500, 400, 0, window), CPoint(500, 400));
    EXPECT_EQ(CornerTopLeft(500, 400, 1, window), CPoint(500, 300));
    EXPECT_EQ(CornerTopLeft(500, 400, 2, window), CPoint(300, 400));
    EXPECT_EQ(CornerTopLeft(500, 400, 3, window), CPoint(300, 300));
    EXPECT_EQ(CornerTopLeft(500, 400, CW_USEDEFAULT, window), CPoint(300, 300));

    EXPECT_EQ(SlideTarget(500, 400, 0, window), CRect(500, 400, 700, 500));
    EXPECT_EQ(SlideTarget(500, 400, 1, window), CRect(500, 300, 700, 400));
    EXPECT_EQ(SlideTarget(500, 400, 2, window), CRect(300, 400, 500, 500));
    EXPECT_EQ(SlideTarget(500, 400, 7, window), CRect(300, 300, 500, 400));
}

TEST(Zoom, LevelsAndLimits)
{
    EXPECT_EQ(ZoomLevelOf(0.8, 0.8), 0);
    EXPECT_EQ(ZoomLevelOf(1.0 + 0.05 + 0.05, 1.1), 3);
    EXPECT_EQ(ZoomLevelOf(1.1, 1.2), -1);
    EXPECT_EQ(ZoomLevelOf(1.25, 1.25), -1);
    EXPECT_TRUE(ZoomAllowed(0.1, 20.0));
    EXPECT_TRUE(ZoomAllowed(1.25 - 23 * 0.05, 1.0));
    EXPECT_FALSE(ZoomAllowed(0.05, 1.0));
    EXPECT_FALSE(ZoomAllowed(1.0, 20.05));
}

TEST(ResizeLocks, BordersBlockedByTheResizeType)
{
    struct Case {
        bool sizeLock;
        int type;
        QList<int> blocked;
    };
    const Case cases[] = {
        {false, 0, {}},
        {false, 2, {}},
        {false, 3, {HTTOP, HTTOPLEFT, HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT}},
        {false, 4, {HTLEFT, HTRIGHT, HTTOPLEFT, HTTOPRIGHT, HTBOTTOMLEFT, HTBOTTOMRIGHT}},
        {false, 5, {HTLEFT, HTRIGHT, HTTOP, HTTOPLEFT, HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT}},
        {true, 0, {HTLEFT, HTRIGHT, HTTOP, HTTOPLEFT, HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT}},
    };
    for (const Case& c : cases) {
        for (int hit = HTCLIENT; hit <= HTBOTTOMRIGHT + 1; ++hit)
            EXPECT_EQ(IsResizeBorderBlocked(hit, c.sizeLock, c.type), c.blocked.contains(hit))
                << "type " << c.type << " lock " << c.sizeLock << " hit " << hit;
    }
}
