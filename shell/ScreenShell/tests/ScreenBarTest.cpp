/*
 * Drives a screen bar through its strip and real mouse, key and tooltip events, then checks page
 * lists, geometry, button state and the messages its owner records. Pages are laid out from x 57
 * with a width set by the caption mode, and those ending within the update rectangle count as
 * visible; the overflow, tooltip and click tests build on that. Selecting, stepping or closing a
 * page shows up as messages to the owner, so the tests compare the complete recorded list.
 * Table-driven cases rebuild the strip where width or scale matters.
 */
#include "ScreenBarFixture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QAction>
#include <QHelpEvent>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// The screen bar: pages per virtual screen, captions, overflow, clicks and buttons.

TEST_F(ScreenBar, KeepsPagesPerVirtualScreen)
{
    // Without a virtual screen argument AddPages passes -1, which puts the pages on the current
    // virtual screen.
    AddPages(3); // virtual screen 0: 10, 20, 30
    AddPages(2, 4, 100); // virtual screen 4: 100, 110
    EXPECT_EQ(strip->GetPageCount(0), 3);
    EXPECT_EQ(strip->GetPageCount(1), 0);
    EXPECT_EQ(strip->GetPageCount(4), 2);
    EXPECT_EQ(strip->GetPageCount(10), 0);
    EXPECT_EQ(bar->GetCurPageCount(), 3);
    ASSERT_TRUE(bar->GetActivePage());
    EXPECT_EQ(bar->GetActivePage()->GetKey(), 30) << "the page added last is active";
    EXPECT_EQ(bar->GetPage(10, 0)->GetState(), CPageScreen::kInactive);
    // Each list has its own active page: adding 110 to virtual screen 4 activates it there, while
    // 30 stays active in the list shown.
    EXPECT_EQ(bar->GetPage(110, 4)->GetState(), CPageScreen::kActive);

    // The same key again changes neither the list, nor the state, nor the captions.
    strip->AddPage(10, QStringLiteral("9999"), QStringLiteral("Other"), 0);
    EXPECT_EQ(strip->GetPageCount(0), 3);
    EXPECT_EQ(bar->GetPage(10, 0)->GetCaption(2), QStringLiteral("[0001] Screen 10"));
    EXPECT_EQ(bar->GetPage(10, 0)->GetState(), CPageScreen::kInactive);
    EXPECT_EQ(bar->GetActivePage()->GetKey(), 30);
    // A key is unique only within its virtual screen; a negative key is no page.
    strip->AddPage(10, QStringLiteral("0001"), QStringLiteral("Screen 10"), 4);
    strip->AddPage(-5, QStringLiteral("0005"), QStringLiteral("Negative"), 0);
    EXPECT_EQ(strip->GetPageCount(4), 3);
    EXPECT_EQ(strip->GetPageCount(0), 3);

    strip->DeletePage(20, 0);
    // Deleting an unknown key must be harmless; the count of 2 below comes from removing page 20
    // alone.
    strip->DeletePage(999, 0);
    ASSERT_EQ(strip->GetPageCount(0), 2);
    EXPECT_EQ(bar->GetPageByIndex(0)->GetKey(), 10);
    EXPECT_EQ(bar->GetPageByIndex(1)->GetKey(), 30) << "later pages move up";
    EXPECT_EQ(bar->GetPageByIndex(2), nullptr);
    EXPECT_EQ(strip->GetPageCount(4), 3) << "deleting in one virtual screen leaves the others";

    // Switching the virtual screen switches the list shown.
    strip->SetVirtualScreen(4);
    // The three are 100, 110 and the second page with key 10 added above.
    EXPECT_EQ(bar->GetCurPageCount(), 3);
    EXPECT_EQ(bar->GetPageByIndex(0)->GetKey(), 100);

    // This clears the lists of all virtual screens, not just number 4, which is shown now.
    strip->DeleteAllPage();
    for (int virtualScreen = 0; virtualScreen < CBarScreen::kMaxVirtualScreens; ++virtualScreen)
        EXPECT_EQ(strip->GetPageCount(virtualScreen), 0) << virtualScreen;
    EXPECT_EQ(bar->GetActivePage(), nullptr);
}

TEST_F(ScreenBar, EmptyingAListEndsTheMaximizedMode)
{
    AddPages(2);
    AddPages(1, 2, 500);
    bar->SetMaxMode(1);
    bar->RepositionCtrls();
    // isHidden reads the button's own flag, so the check does not depend on whether its parents
    // are on screen.
    EXPECT_FALSE(bar->GetRestoreButton()->isHidden());
    EXPECT_FALSE(bar->GetMinimizeButton()->isHidden());

    strip->DeletePage(10, 0);
    EXPECT_EQ(bar->GetMaxMode(), 1) << "a page is left";
    // Removing the last page must reset the mode and also hide both buttons, as the test makes no
    // further RepositionCtrls call before checking them.
    strip->DeletePage(20, 0);
    EXPECT_EQ(bar->GetMaxMode(), 0);
    EXPECT_TRUE(bar->GetRestoreButton()->isHidden());
    EXPECT_TRUE(bar->GetMinimizeButton()->isHidden());

    // The list that empties need not be the one shown.
    bar->SetMaxMode(1);
    // Page 500 is the only one on virtual screen 2, while virtual screen 0 is shown, so this
    // deletion empties a list in the background.
    strip->DeletePage(500, 2);
    EXPECT_EQ(bar->GetMaxMode(), 0);
}

namespace screenbar {
// One caption mode with the text it yields for number 0101 and the fixed width it gives a page,
// whatever the length of the title.
struct CaptionCase {
    const char* name;
    int mode;
    const char* caption;
    int pageWidth;
};

const CaptionCase kCaptionRows[] = {
    {"Number", 0, "[0101]", 84},
    {"Title", 1, "Current price", 134},
    {"NumberAndTitle", 2, "[0101] Current price", 144},
};
} // namespace screenbar

class ScreenBarCaptions : public ScreenBar, public ::testing::WithParamInterface<screenbar::CaptionCase> {};

TEST_P(ScreenBarCaptions, FollowTheMode)
{
    const screenbar::CaptionCase& c = GetParam();
    strip->AddPage(10, QStringLiteral("0101"), QStringLiteral("Current price"), -1);
    strip->AddPage(20, QStringLiteral("0102"), QStringLiteral("Orders"), -1);
    bar->SetDisplayMode(c.mode);
    EXPECT_EQ(bar->GetDisplayMode(), c.mode);
    // Without an argument GetCaption follows the bar's display mode; with one, as in
    // GetCaption(2), it returns the caption of that mode.
    EXPECT_EQ(bar->GetPage(10, 0)->GetCaption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(bar->GetPageRect(0), CRect(57, 0, 57 + c.pageWidth, 27));
    // Pages adjoin without a gap, and the shorter title "Orders" gets the same width. In mode 0
    // the first page spans 57 to 141 and the second 141 to 225.
    EXPECT_EQ(bar->GetPageRect(1), CRect(57 + c.pageWidth, 0, 57 + 2 * c.pageWidth, 27));
    EXPECT_TRUE(bar->GetPageRect(-1).IsRectEmpty());
    // The argument is the page's key, not its index.
    EXPECT_EQ(bar->GetToolTipText(10), QString::fromUtf8(c.caption)) << "the tooltip shows the caption too";
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenBarCaptions, ::testing::ValuesIn(screenbar::kCaptionRows), screenbar::RowName());

namespace screenbar {
// A bar width, caption mode and page count, with the number of pages that fit and whether the
// overflow button must appear.
struct OverflowCase {
    const char* name;
    int barWidth;
    int mode;
    int pages;
    int visible;
    bool pageButton;
};

// The page area ends 89 pixels before the bar's right edge, and a page may end exactly there. Four
// pages of 144 end at 57 + 576 = 633, which is 722 - 89, so 722 shows all four and 721 shows
// three. In mode 0 seven pages of 84 end at 645 and an eighth at 729, past 711.
const OverflowCase kOverflowRows[] = {
    {"NoPage", 800, 2, 0, 0, false},
    {"AllFit", 800, 2, 4, 4, false},
    {"FifthPassesTheEdge", 800, 2, 5, 4, true},
    {"LastEndsOnTheEdge", 722, 2, 4, 4, false},
    {"LastOnePixelPast", 721, 2, 4, 3, true},
    {"NumbersFitSeven", 800, 0, 8, 7, true},
    {"TitlesFitFour", 800, 1, 4, 4, false},
};
} // namespace screenbar

class ScreenBarOverflow : public ScreenBar, public ::testing::WithParamInterface<screenbar::OverflowCase> {};

TEST_P(ScreenBarOverflow, CountsTheVisiblePagesAndShowsThePageButton)
{
    const screenbar::OverflowCase& c = GetParam();
    // SetUp has already made an 800-pixel strip; this replaces it with one of the width under
    // test.
    MakeStrip(c.barWidth);
    bar->SetDisplayMode(c.mode);
    AddPages(c.pages);
    EXPECT_EQ(bar->GetCountVisiblePage(), c.visible);
    EXPECT_EQ(bar->GetVisibleCount(), c.visible);
    EXPECT_EQ(!bar->GetPageButton()->isHidden(), c.pageButton);
    // Only visible pages are found under the mouse.
    if (c.visible < c.pages) {
        // GetPageRect still returns a place for a page that does not fit. Its left edge can lie
        // inside the page area, at 633 for the fifth page on an 800-pixel bar, so the hit test
        // must go by the visible count and not by the rectangle alone.
        const CRect hidden = bar->GetPageRect(c.visible);
        EXPECT_EQ(bar->GetPageFromPoint(CPoint(hidden.left + 2, 10)), nullptr);
    }
}

// At 800 pixels the update rectangle runs from 57 to 711.
INSTANTIATE_TEST_SUITE_P(
    Widths, ScreenBarOverflow, ::testing::ValuesIn(screenbar::kOverflowRows), screenbar::RowName());

TEST_F(ScreenBar, WideningTheBarShowsThePagesThatNowFit)
{
    AddPages(6);
    ASSERT_EQ(bar->GetVisibleCount(), 4);
    ASSERT_FALSE(bar->GetPageButton()->isHidden());
    // Six pages end at 57 + 6 * 144 = 921, and the page area of a 1200-pixel bar ends at 1111. The
    // strip is resized, and the bar has to follow and recount without a page being added.
    strip->resize(1200, 27);
    EXPECT_EQ(bar->width(), 1200);
    EXPECT_EQ(bar->GetVisibleCount(), 6);
    EXPECT_TRUE(bar->GetPageButton()->isHidden());
    EXPECT_EQ(bar->GetPageFromPoint(CPoint(bar->GetPageRect(5).left + 2, 10)), bar->GetPageByIndex(5));
}

TEST_F(ScreenBar, TipsTheCaptionOfTheShownPageUnderTheMouse)
{
    AddPages(6);
    bar->SetDisplayMode(1);
    // Sends the tooltip event directly, so the test need not wait for Qt's hover delay.
    auto askTip = [this](const QPoint& at) {
        QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &help);
    };
    // Page 50 does not fit, though its place begins inside the bar's page area.
    const CRect hidden = bar->GetPageRect(bar->GetVisibleCount());
    ASSERT_LT(hidden.left + 2, bar->GetUpdateRect().right);
    askTip(QPoint(hidden.left + 2, 15));
    EXPECT_FALSE(QToolTip::isVisible());
    askTip(PageBody(1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Screen 20"));
    // The tooltip is shared by the whole application, so it is taken down before other tests run.
    QToolTip::hideText();
}

TEST_F(ScreenBar, OverflowMenuListsTheHiddenPagesAndBringsTheChosenOne)
{
    AddPages(6); // 10 to 40 fit, 50 and 60 do not
    bar->SetActivePage(10);
    ASSERT_FALSE(bar->GetPageButton()->isHidden());

    QStringList listed;
    // Prepares the answer before the click, because an open popup menu can hold up the click until
    // it closes. The timer then fires inside the menu's event loop, notes the entries and presses
    // the key.
    auto answerMenu = [&](Qt::Key key) {
        QTimer::singleShot(50, bar, [&listed, key] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            listed.clear();
            for (QAction* action : menu->actions())
                listed << action->text();
            // A newly opened menu has no current entry, so Down selects the first one before
            // Return triggers it. Escape needs no selection.
            if (key == Qt::Key_Return)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, key);
        });
    };

    answerMenu(Qt::Key_Escape);
    QTest::mouseClick(bar->GetPageButton(), Qt::LeftButton);
    screenbar::DeliverPosted();
    EXPECT_EQ(listed, QStringList({QStringLiteral("[0005] Screen 50"), QStringLiteral("[0006] Screen 60")}));
    EXPECT_TRUE(owner.received.isEmpty()) << "a cancelled menu activates nothing";
    EXPECT_EQ(bar->GetActivePage()->GetKey(), 10);

    // The first hidden page is the first entry.
    answerMenu(Qt::Key_Return);
    QTest::mouseClick(bar->GetPageButton(), Qt::LeftButton);
    screenbar::DeliverPosted();
    EXPECT_EQ(listed.size(), 2);
    // The whole list is compared: choosing an entry sends the bring message alone, without the
    // hide message that a click on a page can add.
    EXPECT_EQ(owner.received, QList<screenbar::ReceivedMessage>({{WM_SHELL_BRING_SCREEN, 50, 0}}));
    // Page 50 becomes active although it lies beyond the visible pages.
    EXPECT_EQ(bar->GetActivePage()->GetKey(), 50);
    EXPECT_EQ(strip->GetLastScreenKey(), 50);
}

namespace screenbar {
// A starting key, a direction and the key the step must reach among pages 10, 20 and 30.
struct StepCase {
    const char* name;
    int from;
    bool next;
    int expected;
};

const StepCase kStepRows[] = {
    {"NextFromTheMiddle", 20, true, 30},
    {"NextFromTheLastWraps", 30, true, 10},
    {"PrevFromTheMiddle", 20, false, 10},
    {"PrevFromTheFirstWraps", 10, false, 30},
};
} // namespace screenbar

class ScreenBarStep : public ScreenBar, public ::testing::WithParamInterface<screenbar::StepCase> {};

TEST_P(ScreenBarStep, WrapsAndBringsThePage)
{
    const screenbar::StepCase& c = GetParam();
    AddPages(3); // 10, 20, 30
    // Steps start from the last selected key, and adding pages does not set it, so the page has to
    // be selected first.
    strip->SetActivePage(c.from);
    ASSERT_EQ(strip->GetLastScreenKey(), c.from);
    if (c.next)
        strip->SetNextPage(0);
    else
        strip->SetPrevPage(0);
    // SetActivePage sends nothing to the owner, so the step's single message is all that was
    // recorded.
    EXPECT_EQ(owner.received, QList<screenbar::ReceivedMessage>({{WM_SHELL_BRING_SCREEN, WPARAM(c.expected), 0}}));
    EXPECT_EQ(bar->GetActivePage()->GetKey(), c.expected);
    EXPECT_EQ(strip->GetLastScreenKey(), c.expected) << "the next step starts from here";
}

INSTANTIATE_TEST_SUITE_P(Keys, ScreenBarStep, ::testing::ValuesIn(screenbar::kStepRows), screenbar::RowName());

TEST_F(ScreenBar, StepsOnlyFromAPageOfTheCurrentList)
{
    AddPages(2);
    // No page was selected yet in this virtual screen.
    EXPECT_EQ(strip->GetLastScreenKey(), -1);
    strip->SetNextPage(0);
    strip->SetPrevPage(0);
    // No page has key 777, so the step after it finds no starting point and must send nothing.
    strip->SetActivePage(777);
    strip->SetNextPage(0);
    EXPECT_TRUE(owner.received.isEmpty());

    // The key found is handed back.
    int key = 20;
    ASSERT_TRUE(bar->GetNextPage(&key, 0));
    EXPECT_EQ(key, 10);
    key = 20;
    EXPECT_EQ(bar->GetNextPage(&key, 3), nullptr) << "an empty list";
}

namespace screenbar {
// A click on a page or beside the pages, with the messages the owner must receive and the page
// active afterwards. Page 30 is active before the click.
struct ClickCase {
    const char* name;
    bool maximized;
    int page; // -1: the bar right of the pages
    QList<screenbar::ReceivedMessage> sent;
    int activeAfter;
};

// BRING carries the key of the clicked page and HIDE_TOPMOST that of the page active until then.
// While the screens are maximized the second message is left out, and clicking the active page
// sends neither.
const ClickCase kClickRows[] = {
    {"AnotherPage", false, 0, {{WM_SHELL_BRING_SCREEN, 10, 0}, {WM_SHELL_HIDE_TOPMOST, 30, 0}}, 10},
    {"AnotherPageWhileMaximized", true, 1, {{WM_SHELL_BRING_SCREEN, 20, 0}}, 20},
    {"TheActivePage", false, 2, {}, 30},
    {"BesideThePages", false, -1, {}, 30},
};
} // namespace screenbar

class ScreenBarClick : public ScreenBar, public ::testing::WithParamInterface<screenbar::ClickCase> {};

TEST_P(ScreenBarClick, SendsWhatThePageAsks)
{
    const screenbar::ClickCase& c = GetParam();
    AddPages(3);
    strip->SetActivePage(30);
    g_bScreensMaximized = c.maximized;
    // Three pages end at 57 + 3 * 144 = 489, so x 600 is on the empty part of the page area, short
    // of its end at 711.
    const QPoint at = c.page >= 0 ? PageBody(c.page) : QPoint(600, 15);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    // DeliverPosted is not called here, so the messages must have arrived by the time the click
    // returns.
    EXPECT_EQ(owner.received, c.sent);
    EXPECT_EQ(bar->GetActivePage()->GetKey(), c.activeAfter);
}

INSTANTIATE_TEST_SUITE_P(Pages, ScreenBarClick, ::testing::ValuesIn(screenbar::kClickRows), screenbar::RowName());

namespace screenbar {
// A click placed by its distance from one edge of the close rectangle. There is no case for the
// lower edge, because the rectangle ends at 33, below the 27-pixel bar.
struct CloseCase {
    const char* name;
    enum Side { Inside, Left, Right, Top } side;
    int outside; // pixels beyond the close rectangle's edge
    bool closes;
};

const CloseCase kCloseRows[] = {
    {"OnTheGlyph", CloseCase::Inside, 0, true},
    {"ThreeLeft", CloseCase::Left, 3, true},
    {"FourLeft", CloseCase::Left, 4, false},
    {"ThreeRight", CloseCase::Right, 3, true},
    {"FourRight", CloseCase::Right, 4, false},
    {"ThreeAbove", CloseCase::Top, 3, true},
    {"FourAbove", CloseCase::Top, 4, false},
};
} // namespace screenbar

class ScreenBarClose : public ScreenBar, public ::testing::WithParamInterface<screenbar::CloseCase> {};

TEST_P(ScreenBarClose, CountsThreePixelsAroundTheGlyph)
{
    const screenbar::CloseCase& c = GetParam();
    AddPages(2); // 20 is active; the clicks go to page 10
    const CRect close = bar->GetPageCloseRect(0);
    // For the first page this is x 175 to 197 and y 9 to 33, so with the margin of three a click
    // closes from x 172 to 199 and from y 6 down.
    ASSERT_EQ(close, CRect(57 + 144 - 26, 9, 57 + 144 - 4, 33));
    QPoint at;
    switch (c.side) {
    case screenbar::CloseCase::Inside:
        at = QPoint(close.left + 5, 15);
        break;
    case screenbar::CloseCase::Left:
        at = QPoint(close.left - c.outside, 15);
        break;
    case screenbar::CloseCase::Right: // the right edge lies outside the rectangle
        at = QPoint(close.right - 1 + c.outside, 15);
        break;
    case screenbar::CloseCase::Top:
        at = QPoint(close.left + 5, close.top - c.outside);
        break;
    }
    // Makes sure that the point still lies on page 0, so a miss is the margin's doing. FourRight
    // clicks at x 200, the page's last pixel.
    ASSERT_EQ(bar->GetPageFromPoint(CPoint(at)), bar->GetPageByIndex(0));
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    // Outside the margin the click counts as an ordinary one on an inactive page: it brings 10 and
    // names 20 as the page to hide.
    const QList<screenbar::ReceivedMessage> expected = c.closes
        ? QList<screenbar::ReceivedMessage>{{WM_SHELL_CLOSE_SCREEN, 10, 0}}
        : QList<screenbar::ReceivedMessage>{{WM_SHELL_BRING_SCREEN, 10, 0}, {WM_SHELL_HIDE_TOPMOST, 20, 0}};
    EXPECT_EQ(owner.received, expected);
}

INSTANTIATE_TEST_SUITE_P(Points, ScreenBarClose, ::testing::ValuesIn(screenbar::kCloseRows), screenbar::RowName());

namespace screenbar {
// The expected button rectangles for one display scale and maximized mode, on a bar 800 pixels
// wide.
struct PlacementCase {
    const char* name;
    double scale;
    int maxMode;
    QRect page;
    QRect restore;
    QRect minimize;
};

const PlacementCase kPlacementRows[] = {
    {"Normal", 1.0, 0, {711, 4, 19, 20}, {708, 4, 22, 20}, {684, 4, 22, 20}},
    {"Maximized", 1.0, 1, {661, 4, 19, 20}, {708, 4, 22, 20}, {684, 4, 22, 20}},
    // 70 becomes 105 and the Minimize button's top 6.
    {"MaximizedAt150", 1.5, 1, {626, 4, 19, 20}, {673, 4, 22, 20}, {649, 6, 22, 20}},
};
} // namespace screenbar

class ScreenBarPlacement : public ScreenBar, public ::testing::WithParamInterface<screenbar::PlacementCase> {};

TEST_P(ScreenBarPlacement, PlacesTheButtonsFromTheRightEdge)
{
    const screenbar::PlacementCase& c = GetParam();
    // The scale is set before the strip is made, so that creation and layout both see it. SetUp
    // puts it back to 1 for the next test.
    CMemoryImpl::m_fdpi = c.scale;
    MakeStrip(800);
    bar->SetMaxMode(c.maxMode);
    bar->RepositionCtrls();
    EXPECT_EQ(bar->GetToolbarButton()->geometry(), QRect(0, 0, 57, 27));
    EXPECT_EQ(bar->GetQuickButton()->geometry(), QRect(730, 0, 70, 27));
    EXPECT_EQ(bar->GetPageButton()->geometry(), c.page);
    EXPECT_EQ(bar->GetRestoreButton()->geometry(), c.restore);
    EXPECT_EQ(bar->GetMinimizeButton()->geometry(), c.minimize);
    // The table gives Restore and Minimize a place in normal mode too; there they are positioned
    // but hidden.
    EXPECT_EQ(!bar->GetRestoreButton()->isHidden(), c.maxMode == 1);
    EXPECT_EQ(!bar->GetMinimizeButton()->isHidden(), c.maxMode == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScreenBarPlacement, ::testing::ValuesIn(screenbar::kPlacementRows), screenbar::RowName());

TEST_F(ScreenBar, ButtonsSendTheirSystemCommands)
{
    bar->SetMaxMode(1);
    bar->RepositionCtrls();
    g_bScreensMaximized = true;
    struct Step {
        const char* name;
        CNButton* button;
        WPARAM command;
        LPARAM argument;
        UINT idAfter;
        int quickAfter;
    };
    // The order matters, since each click starts from the state the one before it left. Toolbar
    // and Quick are toggles: the first press of Toolbar sends 0 and leaves id 51, the second sends
    // 5 and returns it to 50. The quick menu status runs opposite to the Quick button's id, 115
    // against 114 while the menu is shown.
    const Step steps[] = {
        {"Toolbar hides the tool bar", bar->GetToolbarButton(), 71, 0, 51, 114},
        {"Toolbar shows it again", bar->GetToolbarButton(), 71, 5, 50, 114},
        {"Quick shows the quick menu", bar->GetQuickButton(), 72, 5, 114, 115},
        {"Quick hides it again", bar->GetQuickButton(), 72, 0, 115, 114},
        {"Minimize closes the maximized screen", bar->GetMinimizeButton(), 79, 1, 131, 114},
        {"Restore restores it", bar->GetRestoreButton(), 79, 0, 130, 114},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Clearing per step lets the comparison below prove that a click sends exactly one
        // command.
        owner.received.clear();
        QTest::mouseClick(step.button, Qt::LeftButton);
        // The commands may be posted, so the queue is run before the list is compared.
        screenbar::DeliverPosted();
        EXPECT_EQ(owner.received, QList<screenbar::ReceivedMessage>({{WM_SYSCOMMAND, step.command, step.argument}}));
        EXPECT_EQ(step.button->GetId(), step.idAfter);
        EXPECT_EQ(bar->GetQuickMenuStatus(), step.quickAfter);
    }
    EXPECT_FALSE(g_bScreensMaximized) << "Restore ends the maximized screens";
}

TEST_F(ScreenBar, ThemeChangeGivesTheButtonsTheirImages)
{
    struct Expected {
        CNButton* button;
        UINT id;
        int image;
    };
    // A button's id and its image number are separate values: the page button has id 21 but image
    // 128, and Restore has id 130 but image 170.
    const Expected created[] = {{bar->GetToolbarButton(), 50, 50}, {bar->GetQuickButton(), 115, 115},
        {bar->GetPageButton(), 21, 128}, {bar->GetRestoreButton(), 130, 170}, {bar->GetMinimizeButton(), 131, 212}};
    for (const Expected& e : created) {
        SCOPED_TRACE(e.button->objectName().toStdString());
        EXPECT_EQ(e.button->GetId(), e.id) << "a theme change keeps the ids the clicks are told by";
        EXPECT_EQ(e.button->GetImage(), e.image);
    }
    // While the quick menu is shown the Quick button offers to hide it.
    bar->OnXMSG(CBarScreen::kQuickShow);
    strip->ChangeTheme();
    EXPECT_EQ(bar->GetQuickMenuStatus(), 115);
    // The image changes from 115 to 114 with the status, and the theme change must not put the
    // initial one back.
    EXPECT_EQ(bar->GetQuickButton()->GetImage(), 114);
}
