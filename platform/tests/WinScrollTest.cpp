/*
 * Checks the scroll position calls on two kinds of window: plain message windows, which keep a
 * number for each bar, and a Qt scroll area, whose real scroll bars hold the position.
 * SetScrollPos returns the previous position, so its result also shows what was stored before.
 */
#include "platform/WinScroll.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

TEST(WinScroll, PositionsAreKeptPerWindowAndBar)
{
    CMessageWindow window;
    const HWND hwnd = window.GetSafeHwnd();
    EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 0) << "a window that never scrolled";
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 120), 0);
    EXPECT_EQ(SetScrollPos(hwnd, SB_HORZ, 7), 0);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 120);
    EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 7);
    EXPECT_EQ(SetScrollPos(hwnd, SB_VERT, 30), 120) << "the previous position";

    CMessageWindow other;
    EXPECT_EQ(GetScrollPos(other.GetSafeHwnd(), SB_VERT), 0);

    // Unknown windows and bars.
    EXPECT_EQ(GetScrollPos(0, SB_VERT), 0);
    EXPECT_EQ(SetScrollPos(0, SB_VERT, 5), 0);
    EXPECT_EQ(GetScrollPos(hwnd, 3), 0);
    EXPECT_EQ(SetScrollPos(hwnd, 3, 5), 0);
}

TEST(WinScroll, AScrollAreaAnswersWithItsScrollBars)
{
    class Area : public QScrollArea, public IWindowProc {
    public:
        Area() { m_handle.Create(this, this); }
        HWND hwnd() const { return m_handle.Get(); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            return DefWindowProc(m_handle.Get(), message, wParam, lParam);
        }

    private:
        CWindowHandle m_handle;
    } area;
    auto* content = new QLabel;
    // Larger than the 200 by 100 area in both directions, so both bars get a range that admits 40
    // and 25; a bar without a range would clamp them to 0.
    content->setFixedSize(1000, 1000);
    area.setWidget(content);
    area.resize(200, 100);
    area.show();

    EXPECT_EQ(SetScrollPos(area.hwnd(), SB_VERT, 40), 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 40);
    area.horizontalScrollBar()->setValue(25);
    EXPECT_EQ(GetScrollPos(area.hwnd(), SB_HORZ), 25);
}
