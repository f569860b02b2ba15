// The image menu bar: captions and popups from a menu, the chevron for the captions that
// do not fit, commands to the owner, switching popups by mouse and by key, the hover
// outline and the one application-wide event filter.
#include "TopMenuFixture.h"

#include "ResourceStore/MenuXP.h"
#include "ScreenShell/IMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

using namespace topmenu;

QAction* command(QMenu* menu, const QString& text, int id, bool enabled = true)
{
    QAction* action = menu->addAction(text);
    action->setData(id);
    action->setEnabled(enabled);
    return action;
}

// What a popup shows: entry texts, "-" for a separator, a submenu's text followed by ">".
QStringList entries(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            texts << QStringLiteral("-");
        else
            texts << action->text() + (action->menu() ? QStringLiteral(">") : QString());
    }
    return texts;
}

void closeAllPopups()
{
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

// Runs `step` on each popup of the bar that is shown, until it returns false; the popup
// is modal, so the steps run from the event loop while it is open. A popup left open for
// five seconds is closed and the drive fails.
class PopupDriver : public QObject {
public:
    explicit PopupDriver(std::function<bool(QMenu*)> step)
        : m_step(std::move(step))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
        m_clock.start();
    }
    bool finished() const { return m_finished; }
    bool timedOut() const { return m_timedOut; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched))
            ++m_shown;
        return false;
    }

private:
    void poll()
    {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (m_clock.elapsed() > 5000) {
            m_timer.stop();
            m_finished = m_timedOut = true;
            closeAllPopups();
            return;
        }
        // A popup is handled one tick after it was shown (its posted keys are in).
        if (!popup || m_shown == m_handled) {
            m_armed = false;
            return;
        }
        if (!m_armed) {
            m_armed = true;
            return;
        }
        m_armed = false;
        m_handled = m_shown;
        m_clock.restart();
        if (!m_step(popup)) {
            m_timer.stop();
            m_finished = true;
        }
    }

    std::function<bool(QMenu*)> m_step;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_shown = 0;
    int m_handled = 0;
    bool m_armed = false;
    bool m_finished = false;
    bool m_timedOut = false;
};

class MenuBar : public TopMenuTest {
protected:
    void SetUp() override
    {
        TopMenuTest::SetUp();
        QMenu* file = source.addMenu(QStringLiteral("File"));
        command(file, QStringLiteral("Open"), 1001);
        command(file, QStringLiteral("Save"), 1002, false);
        file->addSeparator();
        QMenu* recent = file->addMenu(QStringLiteral("Recent"));
        command(recent, QStringLiteral("First"), 1101);
        command(recent, QStringLiteral("Gone"), 1102, false);
        command(recent->addMenu(QStringLiteral("Deeper")), QStringLiteral("Deep"), 1201);
        command(file, QStringLiteral("Exit"), 1003);
        command(source.addMenu(QStringLiteral("Edit")), QStringLiteral("Copy"), 2001);
        command(source.addMenu(QStringLiteral("View")), QStringLiteral("Zoom"), 3001);
        command(source.addMenu(QStringLiteral("Help")), QStringLiteral("About"), 4001);

        host.resize(800, 60);
        host.move(50, 50);
        bar = new CIMenu(&host, owner.hwnd());
        bar->setGeometry(0, 0, 600, 36);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    void TearDown() override
    {
        delete bar;
        TopMenuTest::TearDown();
    }

    QPoint centre(int caption) const { return bar->GetItemRect(caption).center(); }
    // Narrows the bar so that the first `fitting` captions fit beside the chevron.
    void narrowTo(int fitting)
    {
        const QRect last = bar->GetItemRect(fitting - 1);
        bar->resize(last.x() + last.width() + kChevronWidth + 1, bar->height());
    }
    // Clicks a caption and drives the popups with the step; true when the steps ended.
    bool clickAndDrive(QPoint at, std::function<bool(QMenu*)> step)
    {
        PopupDriver driver(std::move(step));
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        return waitFor([&] { return driver.finished() && !QApplication::activePopupWidget(); }) && !driver.timedOut();
    }

    QMenu source;
    QWidget host;
    CIMenu* bar = nullptr;
};

TEST_F(MenuBar, CaptionsAndPopupsFollowTheSourceMenu)
{
    bar->LoadFromMenu(&source);
    EXPECT_EQ(bar->GetCaptions(), (QStringList{"File", "Edit", "View", "Help"}));
    // Grayed entries and submenus below the first level are left out; separators stay.
    CMenuXP* file = bar->GetPopup(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(entries(file), (QStringList{"Open", "-", "Recent>", "Exit"}));
    EXPECT_EQ(file->GetMenuItemID(0), 1001u);
    EXPECT_EQ(file->GetMenuItemID(3), 1003u);
    EXPECT_EQ(entries(file->GetSubMenu(2)), (QStringList{"First"}));
    EXPECT_EQ(entries(bar->GetPopup(3)), (QStringList{"About"}));
    EXPECT_EQ(file->GetBackColor(), kPopupBack) << "popups take the theme's menu colours";

    // Captions follow each other from the left, each 27 pixels wider than its text.
    const QFontMetrics metrics(bar->GetPopup(0)->font());
    for (int i = 0; i < 4; ++i) {
        const QRect r = bar->GetItemRect(i);
        EXPECT_EQ(r.x(), i == 0 ? 0 : bar->GetItemRect(i - 1).x() + bar->GetItemRect(i - 1).width());
        EXPECT_EQ(r.width(), metrics.horizontalAdvance(bar->GetCaptions().at(i)) + 27) << i;
        EXPECT_EQ(r.y(), 2);
        EXPECT_EQ(r.height(), 32);
    }

    // A new load replaces everything; no menu leaves the bar empty.
    QMenu other;
    other.addMenu(QStringLiteral("Only"));
    bar->LoadFromMenu(&other);
    EXPECT_EQ(bar->GetCaptions(), QStringList{"Only"});
    EXPECT_TRUE(bar->GetPopup(0)->actions().isEmpty());
    bar->LoadFromMenu(nullptr);
    EXPECT_TRUE(bar->GetCaptions().isEmpty());
    EXPECT_EQ(bar->GetPopup(0), nullptr);
}

TEST_F(MenuBar, ChevronHoldsExactlyTheHiddenMenus)
{
    bar->LoadFromMenu(&source);
    EXPECT_EQ(bar->GetFirstHidden(), -1);
    EXPECT_TRUE(bar->GetChevronRect().isEmpty());

    narrowTo(2);
    ASSERT_EQ(bar->GetFirstHidden(), 2);
    const QRect chevron = bar->GetChevronRect();
    EXPECT_EQ(chevron, QRect(bar->width() - kChevronWidth - 2, 6, kChevronWidth, bar->height()));
    EXPECT_EQ(pixel(*bar, chevron.topLeft() + QPoint(1, 1)), kChevronCell[0]) << "cell 0 of bitmap 126";

    QStringList listed;
    QList<QMenu*> submenus;
    EXPECT_TRUE(clickAndDrive(chevron.topLeft() + QPoint(2, 2), [&](QMenu* popup) {
        listed = entries(popup);
        for (QAction* action : popup->actions())
            submenus << action->menu();
        EXPECT_EQ(bar->GetOpenItem(), CIMenu::kChevron);
        popup->close();
        return false;
    }));
    EXPECT_EQ(listed, (QStringList{"View>", "Help>"}));
    EXPECT_EQ(submenus, (QList<QMenu*>{bar->GetPopup(2), bar->GetPopup(3)}));
    // The borrowed popups outlive the chevron's menu.
    EXPECT_EQ(entries(bar->GetPopup(2)), QStringList{"Zoom"});

    // A hidden caption is not hit: the click there lands on the chevron or on nothing.
    bar->resize(600, bar->height());
    EXPECT_EQ(bar->GetFirstHidden(), -1);
    EXPECT_TRUE(bar->GetChevronRect().isEmpty());
}

TEST_F(MenuBar, ChosenCommandsReachTheOwner)
{
    bar->LoadFromMenu(&source);
    // Down, Return chooses "Open"; in a second run Right opens "Recent" itself (it has a
    // submenu) and Return chooses its first entry.
    const struct {
        const char* name;
        QList<int> keys;
        WPARAM command;
    } cases[] = {
        {"first entry", {Qt::Key_Down, Qt::Key_Return}, 1001},
        {"submenu entry", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 1101},
    };
    for (const auto& c : cases) {
        owner.messages.clear();
        int caption = -1;
        EXPECT_TRUE(clickAndDrive(centre(0), [&](QMenu* popup) {
            caption = bar->GetOpenItem();
            for (int key : c.keys) {
                QWidget* target = QApplication::activePopupWidget();
                QTest::keyClick(target ? target : popup, Qt::Key(key));
            }
            return false;
        })) << c.name;
        EXPECT_EQ(caption, 0) << c.name;
        EXPECT_TRUE(waitFor([&] { return !owner.commands().isEmpty(); })) << c.name;
        EXPECT_EQ(owner.commands(), QList<WPARAM>{c.command}) << c.name;
        EXPECT_EQ(std::get<2>(owner.messages.value(0)), LPARAM(0));
        EXPECT_FALSE(bar->IsPopupOpen());
        EXPECT_EQ(bar->GetOpenItem(), -1);
    }
}

TEST_F(MenuBar, TheOwnerSetsTheEntriesBeforeAPopupShows)
{
    bar->LoadFromMenu(&source);
    owner.messages.clear();
    QMenu* shown = nullptr;
    EXPECT_TRUE(clickAndDrive(centre(0), [&](QMenu* popup) {
        shown = popup;
        QTest::keyClick(popup, Qt::Key_Escape);
        return false;
    }));
    ASSERT_TRUE(shown);
    // The owner heard of the popup, with the popup itself, before it was shown.
    const auto init = std::find_if(owner.messages.cbegin(), owner.messages.cend(),
                                   [](const auto& m) { return std::get<0>(m) == UINT(WM_INITMENUPOPUP); });
    ASSERT_NE(init, owner.messages.cend());
    EXPECT_EQ(std::get<1>(*init), WPARAM(shown));
}

TEST_F(MenuBar, LeftAndRightSwitchCaptionsAndWrap)
{
    bar->LoadFromMenu(&source);
    // Each row: the fitting captions, the caption clicked, the keys, and for each popup
    // that appeared the open item ("C" the chevron) and its selected entry. A popup opened
    // by a key has its first entry selected; in the chevron's popup every entry is a
    // submenu, so Right opens it and the next Right moves on.
    const struct {
        const char* name;
        int fitting;
        int start;
        QList<int> keys;
        QStringList popups;
    } cases[] = {
        {"right wraps to the first", 4, 2, {Qt::Key_Right, Qt::Key_Right}, {"2:none", "3:About", "0:Open"}},
        {"left wraps to the last", 4, 1, {Qt::Key_Left, Qt::Key_Left}, {"1:none", "0:Open", "3:About"}},
        {"right passes the chevron",
         2,
         0,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right},
         {"0:none", "1:Copy", "C:View", "C:Zoom", "0:Open"}},
        {"left from the first goes to the chevron", 2, 0, {Qt::Key_Left, Qt::Key_Left}, {"0:none", "C:View", "1:Copy"}},
    };
    for (const auto& c : cases) {
        bar->resize(600, bar->height());
        if (c.fitting < 4)
            narrowTo(c.fitting);
        QStringList popups;
        int next = 0;
        EXPECT_TRUE(clickAndDrive(centre(c.start), [&](QMenu* popup) {
            const int item = bar->GetOpenItem();
            popups << (item == CIMenu::kChevron ? QStringLiteral("C") : QString::number(item)) + QLatin1Char(':')
                          + (popup->activeAction() ? popup->activeAction()->text() : QStringLiteral("none"));
            if (next == c.keys.size()) {
                closeAllPopups();
                return false;
            }
            QTest::keyClick(popup, Qt::Key(c.keys.at(next++)));
            return true;
        })) << c.name;
        EXPECT_EQ(popups, c.popups) << c.name;
        EXPECT_TRUE(owner.commands().isEmpty()) << c.name;
    }
}

TEST_F(MenuBar, LeftInAnOpenSubmenuClosesOnlyTheSubmenu)
{
    bar->LoadFromMenu(&source);
    QList<int> visited;
    QStringList popups;
    int step = 0;
    EXPECT_TRUE(clickAndDrive(centre(1), [&](QMenu* popup) {
        visited << bar->GetOpenItem();
        popups << entries(popup).join(QLatin1Char(','));
        switch (step++) {
        case 0: // Edit: Left goes to File
            QTest::keyClick(popup, Qt::Key_Left);
            return true;
        case 1: // File, "Open" selected: down to "Recent" and into its submenu
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Right);
            return true;
        case 2: // the submenu, its entry selected: Left closes it and File stays open
            QTest::keyClick(popup, Qt::Key_Left);
            EXPECT_EQ(QApplication::activePopupWidget(), bar->GetPopup(0));
            QTest::keyClick(bar->GetPopup(0), Qt::Key_Escape);
            return false;
        }
        return false;
    }));
    EXPECT_EQ(popups, (QStringList{"Copy", "Open,-,Recent>,Exit", "First"}));
    EXPECT_EQ(visited, (QList<int>{1, 0, 0}));
}

TEST_F(MenuBar, MouseOnAnotherCaptionSwitchesAndAClickOnTheOpenOneCloses)
{
    bar->LoadFromMenu(&source);
    QList<int> visited;
    int step = 0;
    EXPECT_TRUE(clickAndDrive(centre(0), [&](QMenu* popup) {
        visited << bar->GetOpenItem();
        if (step++ == 0) {
            // The pressed look of the open caption.
            EXPECT_EQ(pixel(*bar, centre(0) + QPoint(0, 10)), kBarOpen);
            QTest::mouseMove(bar, centre(2));
            return true;
        }
        EXPECT_EQ(popup, bar->GetPopup(2));
        QTest::mouseClick(bar, Qt::LeftButton, {}, centre(2));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return false;
    }));
    EXPECT_EQ(visited, (QList<int>{0, 2}));
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the click closed the popup without opening another";
    EXPECT_EQ(bar->GetOpenItem(), -1);
    EXPECT_TRUE(owner.commands().isEmpty());
}

TEST_F(MenuBar, HoverOutlinesTheCaptionUnderTheMouse)
{
    bar->LoadFromMenu(&source);
    ASSERT_EQ(bar->GetFirstHidden(), -1) << "every caption fits";
    const QRect edit = bar->GetItemRect(1);
    const QPoint left(edit.x(), edit.center().y());
    const QPoint top(edit.center().x(), edit.y() + 1);
    EXPECT_EQ(pixel(*bar, left), kBarBack);

    QTest::mouseMove(bar, edit.center());
    EXPECT_EQ(bar->GetHotItem(), 1);
    EXPECT_EQ(pixel(*bar, left), kBarOutline);
    EXPECT_EQ(pixel(*bar, top), kBarOutline);
    EXPECT_EQ(pixel(*bar, bar->GetItemRect(0).topLeft() + QPoint(0, 10)), kBarBack);

    // Moving on moves the outline; leaving the captions keeps the last one.
    QTest::mouseMove(bar, centre(3));
    EXPECT_EQ(bar->GetHotItem(), 3);
    EXPECT_EQ(pixel(*bar, left), kBarBack);
    QTest::mouseMove(bar, QPoint(bar->width() - 3, 5));
    EXPECT_EQ(bar->GetHotItem(), 3);

    // Behind the chevron the hover draws its second cell.
    narrowTo(2);
    QTest::mouseMove(bar, bar->GetChevronRect().topLeft() + QPoint(2, 2));
    EXPECT_EQ(bar->GetHotItem(), CIMenu::kChevron);
    EXPECT_EQ(pixel(*bar, bar->GetChevronRect().topLeft() + QPoint(1, 1)), kChevronCell[1]);
    bar->ResetTracking();
    EXPECT_EQ(bar->GetHotItem(), -1);
}

TEST_F(MenuBar, OneEventFilterHoweverOftenTheMenuLoads)
{
    EXPECT_EQ(CIMenu::GetHookCount(), 0);
    bar->LoadFromMenu(&source);
    bar->LoadFromMenu(&source);
    EXPECT_EQ(CIMenu::GetHookCount(), 1);
    {
        CIMenu second(&host, owner.hwnd());
        second.LoadFromMenu(&source);
        EXPECT_EQ(CIMenu::GetHookCount(), 1);
    }
    // Switching still works once through the one filter.
    bar->LoadFromMenu(&source);
    QList<int> visited;
    EXPECT_TRUE(clickAndDrive(centre(0), [&](QMenu* popup) {
        visited << bar->GetOpenItem();
        QTest::keyClick(popup, visited.size() == 1 ? Qt::Key_Right : Qt::Key_Escape);
        return visited.size() == 1;
    }));
    EXPECT_EQ(visited, (QList<int>{0, 1}));

    delete bar;
    bar = nullptr;
    EXPECT_EQ(CIMenu::GetHookCount(), 0) << "the filter goes with the bar";
}

TEST_F(MenuBar, ThemeChangeRecoloursThePopups)
{
    bar->LoadFromMenu(&source);
    ASSERT_TRUE(writeTheme(QStringLiteral("other.xml"), RGB(1, 2, 3)));
    ASSERT_TRUE(CResourceFactory::DoThemeChange(themeDir.filePath(QStringLiteral("other.xml"))));
    EXPECT_EQ(bar->GetPopup(0)->GetBackColor(), kPopupBack);
    bar->ApplyTheme();
    EXPECT_EQ(bar->GetPopup(0)->GetBackColor(), RGB(1, 2, 3));
    EXPECT_EQ(bar->GetPopup(0)->GetSubMenu(2) ? static_cast<CMenuXP*>(bar->GetPopup(0)->GetSubMenu(2))->GetBackColor()
                                              : 0,
              RGB(1, 2, 3));
    MSG message;
    EXPECT_FALSE(bar->PreTranslateMsg(&message));
}

} // namespace
