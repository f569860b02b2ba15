// The tab control with pages: a user's click shows the page and tells the parent, a
// disabled tab keeps the previous one; selection by code, by the next tab and by name
// (case-sensitive); caption colours; bad indexes; pages after emptying the tabs.
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XTabCtrl.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

#include <stdexcept>

namespace {

// Four tabs, Page0 to Page3, over four plain widgets. The parent owns the tab control and the
// pages, so a page stays usable after its tab is gone.
class XTabCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.resize(400, 300);
        tabs = new CXTabCtrl(&parent);
        tabs->setGeometry(0, 0, 400, 26);
        for (int i = 0; i < 4; ++i) {
            pages[i] = new QWidget(&parent);
            pages[i]->resize(100, 100);
            tabs->AddTab(pages[i], QStringLiteral("Page%1").arg(i));
        }
        // Shown last, because a page counts as visible only when its parent is visible too; Shown
        // would answer false for all four before this.
        ShowActive(&parent);
        parent.messages.clear();
    }
    void ClickTab(int index)
    {
        // tabRect is in the tab control's own coordinates, the ones mouseClick expects for that
        // widget.
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (QWidget* page : pages)
            shown.push_back(page->isVisible());
        return shown;
    }

    RecordingWindow parent;
    CXTabCtrl* tabs = nullptr;
    QWidget* pages[4] = {};
};

TEST_F(XTabCtrl, UserClickShowsThePageAndTellsTheParent)
{
    // Nothing has been selected yet: the first tab added became the current one and its page was
    // shown.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    // The tab strip is 26 high, so the page starts 2 pixels below it and 4 in from the left.
    EXPECT_EQ(pages[2]->pos(), QPoint(4, 28));
    ClickTab(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    ASSERT_EQ(parent.Count(WM_XTABCTRL_SELCHANGE), 1);
    // wParam is unsigned; the cast to int brings the negative code back. lParam holds the index of
    // the new tab.
    EXPECT_EQ(int(parent.Last(WM_XTABCTRL_SELCHANGE)->wParam), -551);
    EXPECT_EQ(parent.Last(WM_XTABCTRL_SELCHANGE)->lParam, LPARAM(1));

    tabs->EnableTab(2, FALSE);
    ClickTab(2);
    // The refused click leaves the index, the shown page and the message count as the click on tab
    // 1 left them.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(parent.Count(WM_XTABCTRL_SELCHANGE), 1);
    // Without a colour of its own a disabled caption uses the system's grey text; an ordinary one
    // keeps the button text colour even after the other two have been set.
    EXPECT_EQ(tabs->CaptionColour(2), GetSysColor(COLOR_GRAYTEXT));
    tabs->SetDisabledColor(RGB(1, 2, 3));
    tabs->SetSelectedColor(RGB(200, 0, 0));
    EXPECT_EQ(tabs->CaptionColour(2), RGB(1, 2, 3));
    EXPECT_EQ(tabs->CaptionColour(1), RGB(200, 0, 0));
    EXPECT_EQ(tabs->CaptionColour(0), GetSysColor(COLOR_BTNTEXT));
}

TEST_F(XTabCtrl, SelectionByCodeNextTabAndName)
{
    tabs->EnableTab(2, FALSE);
    struct Case {
        const char* what;
        int from;
        int argument; // the tab, the direction (1 forward) or the name's tab
        BOOL answer;
        int selected;
    };
    // Tab 2 is disabled throughout. Forward from 1 skips it and lands on 3, back from 3 lands on
    // 1, and neither end wraps round. Selecting the tab that is already current still answers
    // TRUE.
    const Case cases[] = {
        {"select", 0, 3, TRUE, 3},  {"select", 0, 2, FALSE, 0}, {"select", 1, 1, TRUE, 1},
        {"next", 1, 1, TRUE, 3},    {"next", 3, 1, FALSE, 3},   {"next", 3, 0, TRUE, 1},
        {"next", 0, 0, FALSE, 0},   {"name", 0, 3, TRUE, 3},    {"lower", 0, 3, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " from " << c.from << " " << c.argument);
        // Puts the control at the case's starting tab, so no case depends on the one before it.
        ASSERT_TRUE(tabs->SelectTab(c.from));
        BOOL answer = FALSE;
        // The QByteArray makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (QByteArray(c.what) == "select")
            answer = tabs->SelectTab(c.argument);
        else if (QByteArray(c.what) == "next")
            answer = tabs->SelectNextTab(c.argument == 1);
        else if (QByteArray(c.what) == "name")
            answer = tabs->SelectTabByName(QStringLiteral("Page%1").arg(c.argument));
        else
            answer = tabs->SelectTabByName(QStringLiteral("page%1").arg(c.argument));
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(tabs->currentIndex(), c.selected);
        EXPECT_TRUE(pages[c.selected]->isVisible());
    }
    EXPECT_EQ(parent.Count(WM_XTABCTRL_SELCHANGE), 0); // code selects silently

    // With every other tab disabled there is no next tab.
    tabs->SelectTab(0);
    // Tab 0 stays enabled but is the current one, so it does not count as a next tab.
    for (int i = 1; i < 4; ++i)
        tabs->EnableTab(i, FALSE);
    EXPECT_FALSE(tabs->SelectNextTab(TRUE));
}

TEST_F(XTabCtrl, BadIndexesThrowAndEmptiedTabsShowTheNextFirstPage)
{
    // The valid indexes are 0 to 3, so -1 and 4 are the nearest bad ones on either side.
    EXPECT_THROW(tabs->IsTabEnabled(-1), std::invalid_argument);
    EXPECT_THROW(tabs->EnableTab(4, TRUE), std::invalid_argument);
    EXPECT_TRUE(tabs->IsTabEnabled(3));

    // Removes the tabs but not the page widgets: pages[0] is hidden and added again below.
    tabs->DeleteAllTabs();
    EXPECT_EQ(tabs->count(), 0);
    EXPECT_FALSE(tabs->SelectTabByName(QStringLiteral("Page0")));
    pages[0]->hide();
    QWidget fresh(&parent);
    tabs->AddTab(&fresh, QStringLiteral("New"));
    tabs->AddTab(pages[0], QStringLiteral("Old"));
    // The first tab added to an empty control is selected and its page shown, as in SetUp; the
    // second page stays hidden.
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_FALSE(pages[0]->isVisible());

    // A changed tab takes its new page hidden and keeps the selected page shown.
    tabs->ChangeTab(1, pages[1], QStringLiteral("Changed"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Changed"));
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_TRUE(fresh.isVisible());
    // The local page is destroyed when the test returns, while the tab control lives on until the
    // fixture goes, so its tab is removed first.
    tabs->DeleteAllTabs();
}

} // namespace
