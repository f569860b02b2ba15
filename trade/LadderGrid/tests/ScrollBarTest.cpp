/*
 * Checks the ladder's scroll bars through Win32 messages, simulated mouse and key input and
 * grabbed pixels. A fixture puts a bar into a parent that records the scroll messages it receives,
 * and the tests compare those codes with the ones expected. The bar only reports what the user
 * does: its position stays put until someone sets it by message, so a released thumb goes back. A
 * finished action ends with SB_ENDSCROLL. Theme bitmaps, the instance count and the display scale
 * are static state shared by the bars, so tests that change the theme or the scale put the old
 * value back.
 */
#include "LadderGrid/HogaScrollBar.h"
#include "LadderGrid/XeScrollBar.h"
#include "ScrollRecorder.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/WinStyles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include "TestMain/QtTry.h"

namespace {

// Neither style has WS_TABSTOP; the key and focus tests add it themselves.
constexpr DWORD kVertical = WS_CHILD | WS_VISIBLE | SBS_VERT;
constexpr DWORD kHorizontal = WS_CHILD | WS_VISIBLE | SBS_HORZ;

// A bar of `size` in a recording parent, range 0..99, page 10.
template <class Bar = CXeScrollBar>
struct BarFixture {
    // Shows the parent first, since a child window with WS_VISIBLE appears only along with its
    // parent, then sets range, page and position in one message. The last position is max - page +
    // 1, here 99 - 10 + 1 = 90.
    explicit BarFixture(DWORD style = kVertical, CRect rect = CRect(0, 0, 17, 200), int page = 10)
    {
        parent.show();
        bar->Create(style, rect, &parent, 7);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = 99;
        info.nPage = UINT(page);
        info.nPos = 0;
        SendMessage(bar->GetSafeHwnd(), SBM_SETSCROLLINFO, TRUE, LPARAM(&info));
    }
    // Declared before the bar so that it outlives it: members are destroyed in reverse order, and
    // the bar is a child of this window and sends its messages here.
    ScrollRecorder parent;
    std::unique_ptr<Bar> bar = std::make_unique<Bar>();
};

} // namespace

TEST(ScrollBar, LayoutTable)
{
    // The rectangles are left, top, right, bottom in the bar's client coordinates. The thumb
    // splits the channel between the arrows into channel1 before it and channel2 after it; without
    // a thumb channel1 is the whole channel.
    struct Case {
        const char* name;
        CRect client;
        bool horizontal, enabled;
        int minimum, maximum, page, position;
        CRect arrow1, arrow2, thumb, channel1, channel2;
    };
    const CRect none;
    // A bar 200 long with arrows of 17 has a channel of 166. A page of 10 in 100 would give a
    // thumb of 17 pixels, which is raised to 24 and leaves 142 pixels of travel. With the thumb of
    // 83 the travel is 83 pixels for 50 positions, so position 25 lies 42 pixels down, at 59. A
    // bar of 30 cannot hold two full arrows, so each gets half.
    const Case cases[] = {
        // A small page gets the minimum thumb of 24 pixels at the top of the channel.
        {"min thumb at top", {0, 0, 17, 200}, false, true, 0, 99, 10, 0,
         {0, 0, 17, 17}, {0, 183, 17, 200}, {0, 17, 17, 41}, {0, 17, 17, 17}, {0, 41, 17, 183}},
        // The last position puts the thumb against the second arrow.
        {"thumb at the end", {0, 0, 17, 200}, false, true, 0, 99, 10, 90,
         {0, 0, 17, 17}, {0, 183, 17, 200}, {0, 159, 17, 183}, {0, 17, 17, 159}, none},
        // Half the range per page: round(166 * 50 / 100) = 83 pixels.
        {"proportional thumb", {0, 0, 17, 200}, false, true, 0, 99, 50, 25,
         {0, 0, 17, 17}, {0, 183, 17, 200}, {0, 59, 17, 142}, {0, 17, 17, 59}, {0, 142, 17, 183}},
        {"page covers the range", {0, 0, 17, 200}, false, true, 0, 99, 100, 0,
         {0, 0, 17, 17}, {0, 183, 17, 200}, none, {0, 17, 17, 183}, none},
        {"disabled", {0, 0, 17, 200}, false, false, 0, 99, 10, 0,
         {0, 0, 17, 17}, {0, 183, 17, 200}, none, {0, 17, 17, 183}, none},
        {"empty range", {0, 0, 17, 200}, false, true, 5, 5, 1, 5,
         {0, 0, 17, 17}, {0, 183, 17, 200}, none, {0, 17, 17, 183}, none},
        {"shorter than two arrows", {0, 0, 17, 30}, false, true, 0, 99, 10, 0,
         {0, 0, 17, 15}, {0, 15, 17, 30}, none, {0, 15, 17, 15}, none},
        // A channel no longer than the minimum thumb shows no thumb.
        {"channel of 24 pixels", {0, 0, 17, 58}, false, true, 0, 99, 10, 0,
         {0, 0, 17, 17}, {0, 41, 17, 58}, none, {0, 17, 17, 41}, none},
        {"horizontal", {0, 0, 200, 17}, true, true, 0, 99, 10, 90,
         {0, 0, 17, 17}, {183, 0, 200, 17}, {159, 0, 183, 17}, {17, 0, 159, 17}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const XeScrollLayout l = ComputeXeScrollLayout(c.client, c.horizontal, c.enabled, c.minimum, c.maximum, c.page,
                                                       c.position, 24);
        EXPECT_EQ(l.arrow1, c.arrow1);
        EXPECT_EQ(l.arrow2, c.arrow2);
        // An empty rectangle may still carry coordinates, so it is turned into the zero one before
        // the comparison.
        EXPECT_EQ(l.thumb.IsRectEmpty() ? none : l.thumb, c.thumb);
        EXPECT_EQ(l.channel1, c.channel1);
        EXPECT_EQ(l.channel2.IsRectEmpty() ? none : l.channel2, c.channel2);
    }
}

TEST(ScrollBar, MinimumThumbFollowsDisplayScale)
{
    // The memory sets the scale from the screen when it is first used.
    CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"));
    const double saved = CMemoryImpl::m_fdpi;
    // Must come after the first use of the memory above, which would otherwise replace this value
    // later. The minimum thumb then is 24 * 1.5 = 36 pixels, still more than the page's share of
    // the channel, so the thumb gets exactly that length.
    CMemoryImpl::m_fdpi = 1.5;
    BarFixture<> f;
    EXPECT_EQ(f.bar->GetMinThumbLength(), 36);
    EXPECT_EQ(f.bar->GetLayout().thumb.Height(), 36);
    CMemoryImpl::m_fdpi = saved;
}

TEST(ScrollBar, RangeAndPositionMessages)
{
    BarFixture<> f;
    const HWND bar = f.bar->GetSafeHwnd();
    // SBM_SETPOS answers with the position before the call, not the new one.
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 50, TRUE), 0);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS), 50);
    // Beyond the last position of a page of 10 it clamps to 90; the old position comes back.
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 500, TRUE), 50);
    EXPECT_EQ(f.bar->GetPos(), 90);
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, -3, FALSE), 90);
    EXPECT_EQ(f.bar->GetPos(), 0);

    // Swapped bounds are put in order; the position stays, so the answer is 0.
    EXPECT_EQ(SendMessage(bar, SBM_SETRANGEREDRAW, 40, 20), 0);
    int lo = -1, hi = -1;
    SendMessage(bar, SBM_GETRANGE, WPARAM(&lo), LPARAM(&hi));
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 40);
    // Position 0 lies below the new minimum, so it reads as 20. The last position now is 40 - 10 +
    // 1 = 31, which leaves room for the 30 set next.
    EXPECT_EQ(f.bar->GetPos(), 20);
    // A narrower range moves the position: the old one comes back.
    SendMessage(bar, SBM_SETPOS, 30, FALSE);
    EXPECT_EQ(SendMessage(bar, SBM_SETRANGE, 0, 25), 30);
    // 25 - 10 + 1 = 16 is the last position of the narrower range.
    EXPECT_EQ(f.bar->GetPos(), 16);

    // A page larger than the range is clipped to the range's size.
    SCROLLINFO info;
    info.fMask = SIF_PAGE;
    info.nPage = 500;
    // Only the page is named in the mask, so the range stays 0..25 and the page becomes 26. That
    // leaves 25 - 26 + 1 = 0 as the only position, which is the answer, and no thumb.
    EXPECT_EQ(SendMessage(bar, SBM_SETSCROLLINFO, TRUE, LPARAM(&info)), 0);
    EXPECT_EQ(f.bar->GetPage(), 26);
    EXPECT_TRUE(f.bar->GetLayout().thumb.IsRectEmpty());

    SCROLLINFO out;
    out.fMask = SIF_ALL;
    ASSERT_EQ(SendMessage(bar, SBM_GETSCROLLINFO, 0, LPARAM(&out)), TRUE);
    EXPECT_EQ(out.nMin, 0);
    EXPECT_EQ(out.nMax, 25);
    EXPECT_EQ(out.nPage, 26u);
    EXPECT_EQ(out.nPos, 0);
    // A structure that gives its size as 20 is refused with FALSE.
    out.cbSize = 20;
    EXPECT_EQ(SendMessage(bar, SBM_GETSCROLLINFO, 0, LPARAM(&out)), FALSE);
}

TEST(ScrollBar, DisableNoScrollUntilPositionSet)
{
    BarFixture<> f;
    const HWND bar = f.bar->GetSafeHwnd();
    SCROLLINFO info;
    info.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    // A page of 99 in 100 still leaves positions 0 and 1, yet with SIF_DISABLENOSCROLL the bar is
    // disabled. Position 1, set further down, is therefore a valid one.
    info.nPage = 99;
    SendMessage(bar, SBM_SETSCROLLINFO, TRUE, LPARAM(&info));
    EXPECT_TRUE(f.bar->GetLayout().thumb.IsRectEmpty());
    SCROLLBARINFO sbi;
    ASSERT_EQ(SendMessage(bar, SBM_GETSCROLLBARINFO, 0, LPARAM(&sbi)), TRUE);
    EXPECT_EQ(sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_UNAVAILABLE);
    EXPECT_EQ(sbi.dxyLineButton, 17);

    // Setting a position enables a bar that its range disabled.
    SendMessage(bar, SBM_SETPOS, 1, TRUE);
    EXPECT_FALSE(f.bar->GetLayout().thumb.IsRectEmpty());
    ASSERT_EQ(SendMessage(bar, SBM_GETSCROLLBARINFO, 0, LPARAM(&sbi)), TRUE);
    EXPECT_EQ(sbi.rgstate[0], 0u);
    EXPECT_EQ(sbi.xyThumbTop, f.bar->GetLayout().thumb.top);
}

TEST(ScrollBar, KeysSendCodesThenEndScroll)
{
    struct Case {
        Qt::Key key;
        int code;
    };
    // The left and right keys work on this vertical bar too, as line up and line down.
    const Case cases[] = {
        {Qt::Key_PageUp, SB_PAGEUP}, {Qt::Key_PageDown, SB_PAGEDOWN}, {Qt::Key_End, SB_BOTTOM},
        {Qt::Key_Home, SB_TOP},      {Qt::Key_Right, SB_LINEDOWN},    {Qt::Key_Down, SB_LINEDOWN},
        {Qt::Key_Left, SB_LINEUP},   {Qt::Key_Up, SB_LINEUP},
    };
    BarFixture<> f(kVertical | WS_TABSTOP);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        f.parent.messages.clear();
        QTest::keyClick(f.bar.get(), c.key);
        // A key press sends its code and the end code at once, unlike a mouse press, which ends
        // only on release.
        EXPECT_EQ(f.parent.Codes(), (std::vector<int>{c.code, SB_ENDSCROLL}));
    }
    f.parent.messages.clear();
    QTest::keyClick(f.bar.get(), Qt::Key_A);
    EXPECT_TRUE(f.parent.messages.empty());
    // DLGC_WANTALLKEYS asks a dialog to hand over all keys; otherwise it would use the arrow keys
    // to move the focus between controls.
    EXPECT_EQ(SendMessage(f.bar->GetSafeHwnd(), WM_GETDLGCODE), DLGC_WANTALLKEYS);
}

TEST(ScrollBar, WheelSendsOneLinePerNotch)
{
    struct Case {
        const char* name;
        DWORD style;
        int delta;
        std::vector<int> codes;
    };
    // A notch is 120 units, so 240 gives two line codes followed by a single end code. Half a
    // notch sends nothing, not even the end code, and a horizontal bar ignores the vertical wheel.
    const Case cases[] = {
        {"two notches up", kVertical, 240, {SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}},
        {"half a notch", kVertical, 60, {}},
        {"one notch down", kVertical, -120, {SB_LINEDOWN, SB_ENDSCROLL}},
        {"horizontal bar", kHorizontal, 240, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each case keeps the half notch from counting towards the next one.
        BarFixture<> f(c.style, c.style == kHorizontal ? CRect(0, 0, 200, 17) : CRect(0, 0, 17, 200));
        const QPointF at(8, 100);
        QWheelEvent wheel(at, f.bar->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.bar.get(), &wheel);
        EXPECT_EQ(f.parent.Codes(), c.codes);
    }
}

TEST(ScrollBar, PressesOnPartsScrollAndEnd)
{
    struct Case {
        const char* name;
        QPoint at;
        int code;
    };
    // Page 10 at position 0: thumb 17..41.
    const Case cases[] = {
        {"first arrow", {8, 5}, SB_LINEUP},
        {"second arrow", {8, 195}, SB_LINEDOWN},
        {"second channel", {8, 100}, SB_PAGEDOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarFixture<> f;
        QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, c.at);
        // The code is sent on the press itself; the release adds only the end code.
        EXPECT_EQ(f.parent.Codes(), (std::vector<int>{c.code}));
        QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(f.parent.Codes(), (std::vector<int>{c.code, SB_ENDSCROLL}));
        EXPECT_EQ(f.bar->GetPressedPart(), CXeScrollBarBase::PartNone);
    }
    // The first channel is pressed once the thumb has moved down.
    BarFixture<> f;
    // At position 0 the first channel is empty. At 50 the thumb starts at 17 + 50 * 142 / 90 = 96,
    // so a press at 20 meets the channel above it.
    SendMessage(f.bar->GetSafeHwnd(), SBM_SETPOS, 50, TRUE);
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 20));
    EXPECT_EQ(f.parent.Codes(), (std::vector<int>{SB_PAGEUP}));
    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 20));
}

TEST(ScrollBar, HeldArrowRepeatsOnlyWhileCursorStaysOnIt)
{
    BarFixture<> f;
    const HWND bar = f.bar->GetSafeHwnd();
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 195));
    ASSERT_EQ(f.parent.messages.size(), 1u);
    // The first delay of 200 ms, then repeats every 50 ms.
    QTRY_VERIFY_WITH_TIMEOUT(f.parent.messages.size() >= 3, 3000);
    for (int code : f.parent.Codes())
        EXPECT_EQ(code, SB_LINEDOWN);

    // Off the arrow the repeat ticks send nothing.
    QTest::mouseMove(f.bar.get(), QPoint(8, 100));
    // Counted after the move, so that repeats sent before the cursor left the arrow are not taken
    // for new ones. The ticks are then sent by hand, which needs no waiting.
    const size_t before = f.parent.messages.size();
    SendMessage(bar, WM_TIMER, CXeScrollBarBase::kTimerRepeat);
    SendMessage(bar, WM_TIMER, CXeScrollBarBase::kTimerRepeat);
    EXPECT_EQ(f.parent.messages.size(), before);
    // Back on it, they go on.
    QTest::mouseMove(f.bar.get(), QPoint(8, 190));
    SendMessage(bar, WM_TIMER, CXeScrollBarBase::kTimerRepeat);
    EXPECT_EQ(f.parent.messages.size(), before + 1);

    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 190));
    const size_t released = f.parent.messages.size();
    EXPECT_EQ(f.parent.Codes().back(), SB_ENDSCROLL);
    // Three repeat periods pass without a message, so the release has stopped the timer.
    QTest::qWait(150);
    EXPECT_EQ(f.parent.messages.size(), released);
}

TEST(ScrollBar, ThumbDragClampsTrackPosition)
{
    BarFixture<> f;
    // Thumb 17..41, grabbed 5 pixels into it; 142 pixels for 90 positions.
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 22));
    EXPECT_EQ(f.bar->GetPressedPart(), CXeScrollBarBase::PartThumb);
    // 79 pixels at 142 / 90 pixels per position are 50.07 positions, which is reported as 50.
    QTest::mouseMove(f.bar.get(), QPoint(8, 22 + 79));
    // The thumb follows the cursor while the position is not set yet.
    EXPECT_EQ(f.bar->GetLayout().thumb.top, 17 + 79);
    EXPECT_EQ(f.bar->GetPos(), 0);
    // Both moves lie beyond the end of the channel and clamp to 90. The second one changes
    // nothing, so it sends no further SB_THUMBTRACK, and the list below holds only two.
    QTest::mouseMove(f.bar.get(), QPoint(8, 400));
    QTest::mouseMove(f.bar.get(), QPoint(8, 450));
    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 450));
    ASSERT_EQ(f.parent.Codes(),
              (std::vector<int>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(f.parent.messages[0].position(), 50);
    EXPECT_EQ(f.parent.messages[1].position(), 90);
    EXPECT_EQ(f.parent.messages[2].position(), 90);
    // The base bar marks its codes and passes the position again as lParam.
    EXPECT_EQ(f.parent.messages[0].wParam & 0x8000, 0x8000u);
    EXPECT_EQ(f.parent.messages[0].message, WM_VSCROLL);
    EXPECT_EQ(f.parent.messages[1].lParam, 90);
    // Released, the thumb goes back to the position until the owner moves it.
    EXPECT_EQ(f.bar->GetLayout().thumb.top, 17);

    // Above the channel it clamps to the minimum.
    f.parent.messages.clear();
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 22));
    QTest::mouseMove(f.bar.get(), QPoint(8, -50));
    // The position comes from where the thumb would be, at -50 - 5 = -55, and is held at the
    // minimum instead of going negative.
    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, -50));
    EXPECT_EQ(f.parent.messages.at(0).position(), 0);
}

TEST(ScrollBar, ContextMenuCommands)
{
    BarFixture<> f;
    // The caller owns the menu that BuildContextMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(f.bar->BuildContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts.join(u'|'), QStringLiteral("Scroll Here|-|Top|Bottom|-|Page Up|Page Down|-|Scroll Up|Scroll Down"));

    struct Case {
        UINT id;
        int code;
    };
    // Each action carries its command id as data. Actions are looked up by that id because the
    // menu lists them in another order: 4102 and 4103 come before 4096.
    const Case cases[] = {{4096, SB_LINEUP}, {4097, SB_LINEDOWN}, {4098, SB_PAGEUP},
                          {4099, SB_PAGEDOWN}, {4102, SB_TOP},     {4103, SB_BOTTOM}};
    for (const Case& c : cases) {
        f.parent.messages.clear();
        for (QAction* action : menu->actions())
            if (action->data().toUInt() == c.id)
                action->trigger();
        EXPECT_EQ(f.parent.Codes(), (std::vector<int>{c.code, SB_ENDSCROLL})) << c.id;
    }

    // "Scroll Here" at the middle of the channel: the thumb's centre goes there.
    const QPoint middle = f.bar->mapToGlobal(QPoint(8, 100));
    // The message carries screen coordinates, hence mapToGlobal. The bar remembers this point,
    // since the command sent below brings only its id.
    SendMessage(f.bar->GetSafeHwnd(), WM_CONTEXTMENU, f.bar->GetSafeHwnd(), MAKELPARAM(middle.x(), middle.y()));
    // The message leaves the menu open as a popup; it is closed so that it does not hold the mouse
    // and keyboard input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    f.parent.messages.clear();
    SendMessage(f.bar->GetSafeHwnd(), WM_COMMAND, CXeScrollBarBase::CmdScrollHere);
    ASSERT_EQ(f.parent.Codes(), (std::vector<int>{SB_THUMBPOSITION, SB_ENDSCROLL}));
    // (100 - 17 - 12) / (142 / 90) = 45.0
    EXPECT_EQ(f.parent.messages[0].position(), 45);

    CXeScrollBar horizontal;
    horizontal.Create(kHorizontal, CRect(0, 0, 200, 17), &f.parent, 8);
    std::unique_ptr<QMenu> hmenu(horizontal.BuildContextMenu());
    // A horizontal bar has the same commands under other names. Separators are left out of this
    // list.
    texts.clear();
    for (QAction* action : hmenu->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts.join(u'|'),
              QStringLiteral("Scroll Here|Left Edge|Right Edge|Page Left|Page Right|Scroll Left|Scroll Right"));
}

TEST(ScrollBar, FocusBlinksWhileFocused)
{
    BarFixture<> f(kVertical | WS_TABSTOP);
    const HWND bar = f.bar->GetSafeHwnd();
    // Focus and timer messages are sent directly, so the test depends neither on the desktop
    // giving the window focus nor on the blink interval.
    SendMessage(bar, WM_SETFOCUS);
    EXPECT_TRUE(f.bar->HasBarFocus());
    const int phase = f.bar->GetBlinkPhase();
    SendMessage(bar, WM_TIMER, CXeScrollBarBase::kTimerBlink);
    EXPECT_NE(f.bar->GetBlinkPhase(), phase);
    SendMessage(bar, WM_KILLFOCUS);
    EXPECT_FALSE(f.bar->HasBarFocus());
}

TEST(ScrollBar, HogaBarSendsStandardForm)
{
    BarFixture<CHogaScrollBar> f;
    // Drag the thumb (17..41, 142 pixels for 90 positions) to position 7: 11 pixels down.
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 20));
    QTest::mouseMove(f.bar.get(), QPoint(8, 31));
    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 31));
    ASSERT_EQ(f.parent.Codes(), (std::vector<int>{SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    const ScrollRecorder::Message& position = f.parent.messages[1];
    EXPECT_EQ(position.message, WM_VSCROLL);
    // The whole wParam is compared: the position in the high word, the plain code in the low word,
    // without the 0x8000 mark of the base bar. The lParam is the bar's window handle, as in the
    // standard WM_VSCROLL, instead of the position.
    EXPECT_EQ(position.wParam, WPARAM((7 << 16) | SB_THUMBPOSITION));
    EXPECT_EQ(position.lParam, LPARAM(f.bar->GetSafeHwnd()));

    // Once the owner's window is gone nothing is sent.
    f.parent.DropHandle();
    f.parent.messages.clear();
    QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 195));
    QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 195));
    EXPECT_TRUE(f.parent.messages.empty());
}

TEST(ScrollBar, SharedThemeBitmapsPaintTheParts)
{
    QTemporaryDir theme;
    ASSERT_TRUE(theme.isValid());
    // The theme directory is static state, kept here and put back at the end. It must point to the
    // temporary theme before the first bar is made, because the bars share one set of bitmaps.
    const QString saved = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"), theme.path());

    // Arrow strips of four 18-pixel state images: normal red, hot green, pressed blue,
    // disabled the 3D face grey that loading maps to the system colour.
    QImage arrow(17, 72, QImage::Format_RGB32);
    const QRgb states[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(192, 192, 192)};
    for (int s = 0; s < 4; ++s)
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 17; ++x)
                arrow.setPixel(x, s * 18 + y, states[s]);
    ASSERT_TRUE(arrow.save(theme.filePath(QStringLiteral("scroll_arrow_up.bmp")), "BMP"));
    QImage channel(17, 4, QImage::Format_RGB32);
    channel.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(channel.save(theme.filePath(QStringLiteral("vert_channel.bmp")), "BMP"));

    {
        BarFixture<> f;
        // The count covers the whole process, so it is 1 only if no bar of another test is left.
        ASSERT_EQ(CXeScrollBar::InstanceCount(), 1);
        CXeScrollBar second;
        EXPECT_EQ(CXeScrollBar::InstanceCount(), 2);
        const XeScrollBitmaps* shared = CXeScrollBar::SharedBitmaps();
        ASSERT_NE(shared, nullptr);
        // Row 60 lies in the fourth state image, rows 54 to 71, whose grey 192 has been replaced
        // by the system's face colour.
        EXPECT_EQ(shared->images[XeScrollBitmaps::ArrowUp].pixel(3, 60),
                  ColorFromRef(GetSysColor(COLOR_3DFACE)).rgb());

        QImage shot = f.bar->grab().toImage();
        // (8, 8) lies in the first arrow and (8, 100) in the channel below the thumb, so the two
        // pixels show the normal arrow state and the channel bitmap.
        EXPECT_EQ(shot.pixel(8, 8), qRgb(255, 0, 0));
        EXPECT_EQ(shot.pixel(8, 100), qRgb(10, 20, 30));
        QTest::mousePress(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 5));
        shot = f.bar->grab().toImage();
        EXPECT_EQ(shot.pixel(8, 8), qRgb(0, 0, 255));
        QTest::mouseRelease(f.bar.get(), Qt::LeftButton, {}, QPoint(8, 5));
        f.bar->setEnabled(false);
        shot = f.bar->grab().toImage();
        EXPECT_EQ(shot.pixel(8, 8), ColorFromRef(GetSysColor(COLOR_3DFACE)).rgb());
    }
    // Both bars went with the block above. The shared bitmaps live only as long as there is a bar,
    // so the pointer is null again.
    EXPECT_EQ(CXeScrollBar::InstanceCount(), 0);
    EXPECT_EQ(CXeScrollBar::SharedBitmaps(), nullptr);
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"), saved);
}

TEST(ScrollBar, ReloadingReadsTheBitmapsOfAnotherThemeOnly)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const QString saved = CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Theme"));
    // Writes a theme of a single bitmap, the vertical channel, whose colour tells which theme was
    // read.
    const auto channel = [](const QTemporaryDir& theme, QRgb colour) {
        QImage image(17, 4, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(theme.filePath(QStringLiteral("vert_channel.bmp")), "BMP");
    };
    ASSERT_TRUE(channel(first, qRgb(10, 20, 30)));
    ASSERT_TRUE(channel(second, qRgb(40, 50, 60)));
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"), first.path());
    {
        BarFixture<> f;
        const XeScrollBitmaps* shared = CXeScrollBar::SharedBitmaps();
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->images[XeScrollBitmaps::ChannelVert].pixel(0, 0), qRgb(10, 20, 30));
        // The same theme applied again (a ladder does at every snapshot) reads nothing.
        const qint64 key = shared->images[XeScrollBitmaps::ChannelVert].cacheKey();
        f.bar->ReloadBitmaps();
        EXPECT_EQ(shared->images[XeScrollBitmaps::ChannelVert].cacheKey(), key);
        // Another theme's bitmaps are read and painted.
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"), second.path());
        f.bar->ReloadBitmaps();
        // The set is refilled in place: the pointer fetched before the reload now leads to the new
        // theme's images.
        EXPECT_EQ(shared->images[XeScrollBitmaps::ChannelVert].pixel(0, 0), qRgb(40, 50, 60));
        EXPECT_EQ(f.bar->grab().toImage().pixel(8, 100), qRgb(40, 50, 60));
    }
    CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Theme"), saved);
}
