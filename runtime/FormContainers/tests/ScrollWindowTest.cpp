// The scroll window: sizes, bars and limits, the mouse wheel with real wheel events, and
// the grey frame of a scrolling page.
#include "FormContainers/ScrollWindow.h"
#include "FormContainers/StdTabItem.h"

#include "ResourceStore/ColorRes.h"
#include "platform/WinScroll.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>

namespace {

// Turns the wheel over the window by `notches` (positive: away from the user).
void Wheel(QWidget* window, int notches)
{
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &event);
}

// Makes the application's wheel setting `lines` and has the windows read it again.
void UseWheelLines(int lines)
{
    QApplication::setWheelScrollLines(lines);
    CScrollWindow::OnSettingChange();
}

} // namespace

TEST(ScrollWindow, PageAndLineSizesDefaultToTenthsAndGivenOnesStay)
{
    CScrollWindow window;
    const struct {
        CSize total, page, line;
        CSize wantPage, wantLine;
    } rows[] = {
        {{1000, 500}, {0, 0}, {0, 0}, {100, 50}, {10, 5}},
        {{1000, 500}, {300, 0}, {0, 7}, {300, 50}, {30, 7}},
        {{9, 19}, {0, 0}, {0, 0}, {0, 1}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& row : rows) {
        window.SetScrollSizes(row.total, row.page, row.line);
        EXPECT_EQ(window.GetTotalSize(), row.total);
        EXPECT_EQ(window.GetPageSize(), row.wantPage) << row.total.cx << " x " << row.total.cy;
        EXPECT_EQ(window.GetLineSize(), row.wantLine) << row.total.cx << " x " << row.total.cy;
    }
}

TEST(ScrollWindow, BarsAppearOnlyForALargerAreaAndScrollingStopsAtTheLimit)
{
    CScrollWindow window;
    window.resize(300, 200);
    window.show();
    window.SetScrollSizes(CSize(250, 150));
    EXPECT_FALSE(window.IsBarShown(SB_HORZ));
    EXPECT_FALSE(window.IsBarShown(SB_VERT));
    window.ScrollToDevicePosition(CPoint(50, 50));
    EXPECT_EQ(window.GetDeviceScrollPosition(), CPoint(0, 0));

    window.SetScrollSizes(CSize(1000, 500));
    ASSERT_TRUE(window.IsBarShown(SB_HORZ));
    ASSERT_TRUE(window.IsBarShown(SB_VERT));
    const CRect client = window.ClientRect();
    EXPECT_LT(client.Width(), 300);
    EXPECT_EQ(window.GetScrollLimit(SB_HORZ), 1000 - client.Width());
    EXPECT_EQ(window.GetScrollLimit(SB_VERT), 500 - client.Height());

    // Bottom goes to the limit, not to the largest integer; a line down from there is refused.
    EXPECT_TRUE(window.OnScroll(0xFF | (CScrollWindow::SB_BOTTOM << 8), 0));
    EXPECT_EQ(window.GetDeviceScrollPosition(), CPoint(0, 500 - client.Height()));
    EXPECT_FALSE(window.OnScroll(0xFF | (CScrollWindow::SB_LINEDOWN << 8), 0));
    EXPECT_TRUE(window.OnScroll(CScrollWindow::SB_PAGEDOWN | (0xFF << 8), 0));
    EXPECT_EQ(window.GetDeviceScrollPosition().x, 100);
    EXPECT_TRUE(window.OnScroll(CScrollWindow::SB_LINEUP | (CScrollWindow::SB_TOP << 8), 0));
    EXPECT_EQ(window.GetDeviceScrollPosition(), CPoint(90, 0));
    // Negative positions become 0.
    window.ScrollToDevicePosition(CPoint(-40, 10));
    EXPECT_EQ(window.GetDeviceScrollPosition(), CPoint(0, 10));

    // Growing the window past the area takes the bars away and scrolls back to 0.
    window.resize(1200, 700);
    EXPECT_FALSE(window.IsBarShown(SB_VERT));
    EXPECT_EQ(window.GetDeviceScrollPosition(), CPoint(0, 0));
}

TEST(ScrollWindow, WheelNotchesScrollLinesAndDownwardsAtMostAPage)
{
    const int saved = QApplication::wheelScrollLines();
    CScrollWindow window;
    window.resize(200, 200);
    window.show();
    // A page of 100 x 200 and a line of 10 x 20.
    window.SetScrollSizes(CSize(1000, 2000));
    ASSERT_TRUE(window.IsBarShown(SB_VERT));
    const struct {
        int lines;
        int notches;
        int move;
    } rows[] = {
        {3, -1, 60},   // three lines down
        {3, 1, -60},   // three lines up
        {1, 1, -200},  // one line up is a whole page up
        {1, -1, 20},   // one line down
        {20, 1, -400}, // twenty lines up, more than a page
        {20, -1, 200}, // twenty lines down, cut to a page
        {0, -1, 60},   // no setting: three lines
    };
    for (const auto& row : rows) {
        UseWheelLines(row.lines);
        window.ScrollToDevicePosition(CPoint(0, 1000));
        Wheel(&window, row.notches);
        EXPECT_EQ(window.GetDeviceScrollPosition().y - 1000, row.move)
            << row.lines << " lines, " << row.notches << " notches";
    }
    // Shift or Ctrl leave the wheel to others.
    window.ScrollToDevicePosition(CPoint(0, 1000));
    EXPECT_FALSE(window.DoMouseWheel(-120, Qt::ControlModifier));
    EXPECT_EQ(window.GetDeviceScrollPosition().y, 1000);
    UseWheelLines(saved);
}

TEST(ScrollWindow, AScrollingPageFramesItsAreaInGrey)
{
    CColorRes white(RGB(255, 255, 255));
    CStdScrollTabItem page;
    page.SetBackColor(&white);
    page.resize(500, 400);
    page.SetScrollSizes(CSize(400, 300));
    const QImage picture = page.grab().toImage();
    const QColor grey(0xC0, 0xC0, 0xC0);
    // The frame lies one pixel outside the area: its right line at x 400, bottom at y 300.
    EXPECT_EQ(picture.pixelColor(400, 100), grey);
    EXPECT_EQ(picture.pixelColor(200, 300), grey);
    EXPECT_EQ(picture.pixelColor(399, 100), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(401, 100), QColor(Qt::white));
    EXPECT_EQ(GetClassName(page.GetSafeHwnd()), QStringLiteral("Kavra.StdScrollTabItem.1"));
}

TEST(ScrollWindow, AScrollingPageTakesScrollMessagesOnItsHandleAndPublishesItsPosition)
{
    CStdScrollTabItem page;
    page.resize(200, 150);
    page.show();
    page.SetScrollSizes(CSize(400, 300));
    const HWND handle = page.GetSafeHwnd();
    // Line down twice vertically (a line of 3), then a thumb track horizontally to 25.
    SendMessage(handle, WM_VSCROLL, CScrollWindow::SB_LINEDOWN);
    SendMessage(handle, WM_VSCROLL, CScrollWindow::SB_LINEDOWN);
    SendMessage(handle, WM_HSCROLL, CScrollWindow::SB_THUMBTRACK | (25 << 16));
    EXPECT_EQ(page.GetDeviceScrollPosition(), CPoint(25, 6));
    // Controls on the page read the position from the page's handle.
    EXPECT_EQ(GetScrollPos(handle, SB_HORZ), 25);
    EXPECT_EQ(GetScrollPos(handle, SB_VERT), 6);
}
