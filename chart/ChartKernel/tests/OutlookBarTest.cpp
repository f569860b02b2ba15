// The outlook-style bar as a widget: its scroll bar, the folder change and its notice, the
// commands of the entries by kind and state, the drag of an indicator entry, the splitter
// strip, the context menu and the width kept in the profile; messages seen by spies.
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartKernel/PostedText.h"
#include "GdiTestSupport.h"
#include "RecordingWindow.h"

#include "platform/GdiColor.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include "TestMain/QtTry.h"

namespace {

// Press and release at one point with no move between, so no drag can start. On release the list
// of held buttons is already empty, as Qt reports the state after the event.
void Click(QWidget* widget, QPoint point)
{
    SendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

// The rectangles come from the bar's layout, so they have to be up to date when this is called.
QPoint Centre(const CRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// The entries of the command tests, one of each kind, in a folder "Tasks".
enum Entry { Open, Checked, Radio, Help, Option, Macd, Renamed };

// The bar sits in a chain of windows, top over middle over host, so a test can tell how far up a
// message went. The control and the task stand apart and are joined only by the tests that need
// them.
class OutlookBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldConfig = qgetenv("KAVRA_CONFIG_DIR");
        // Set before the bar is made, because its constructor reads the width from the profile. A
        // directory of its own keeps each test from seeing the width another one stored.
        qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(m_config.path()));
        host.resize(400, 320);
        bar = new COutlookTLCtrl;
        ASSERT_TRUE(bar->Create(&host, 7));
        // Without pauses the slide-in is finished when the click returns, so most tests need not
        // wait for it.
        bar->SetAnimationDelay(0);
        bar->setGeometry(0, 0, 180, 300);
        host.show();
    }
    void TearDown() override
    {
        // Comes before the old directory is put back, since deleting the bar stores its width. It
        // also has to happen before the host goes, which would delete the bar as its child. A test
        // that deleted the bar itself leaves null here.
        delete bar;
        qputenv("KAVRA_CONFIG_DIR", m_oldConfig);
    }

    // Folders "Folder 0" .. with one item of two entries each.
    void AddFolders(int count)
    {
        for (int f = 0; f < count; ++f) {
            bar->AddFolder(QStringLiteral("Folder %1").arg(f), QIcon(), QIcon(), DWORD(f));
            bar->AddFolderItem(QStringLiteral("Item"), 0, 0);
            bar->AddSubItem(QStringLiteral("First"), QIcon(), OLTL_BULLET, 1, 0, 0, 0);
            bar->AddSubItem(QStringLiteral("Second"), QIcon(), OLTL_BULLET, 2, 0, 0, 0);
        }
        // The last row is worked out first, then the layout that uses it. Until the layout has
        // run, the entries have no rectangles to click on.
        bar->CalcMaxItemIndex();
        bar->RecalcLayout();
    }

    // The list must keep the order of the enum Entry: tests use an enum value both as the index of
    // an entry and to work out its command, 100 + 1 + entry. Macd, number 5, has the command 106.
    void AddTasks()
    {
        bar->AddFolder(QStringLiteral("Tasks"), QIcon(), QIcon(), 0);
        bar->AddFolderItem(QStringLiteral("Commands"), 0, 0);
        const struct {
            const char* name;
            int kind;
        } entries[] = {{"Open", OLTL_BULLET}, {"Checked", OLTL_BULLET}, {"Radio", OLTL_RADIO}, {"Help", OLTL_LINK},
                       {"Option", OLTL_CHECK}, {"MACD", OLTL_DRAGGABLE}, {"Renamed", OLTL_BULLET}};
        // Row 0 belongs to the item "Commands", so the entries begin at 1, which is the extra 1 in
        // their commands.
        int row = 1;
        for (const auto& e : entries)
            bar->AddSubItem(QString::fromUtf8(e.name), QIcon(), DWORD(e.kind), row, 0, 7, DWORD(100 + row), -1, -1),
                ++row;
        bar->SetParentTask(task.hwnd, [](COLTLCCmdUI& ui) {
            // Called for each entry with FALSE, after which the command test expects StateEnabled
            // in their state, and the plain bullet sends its command.
            ui.Enable(FALSE);
            if (ui.m_nID == 100 + 1 + Checked)
                ui.SetCheck(1);
            if (ui.m_nID == 100 + 1 + Renamed)
                ui.SetText(QStringLiteral("New name"));
        });
        bar->CalcMaxItemIndex();
        bar->RecalcLayout();
    }

    // Valid for the entries of AddTasks, which are in the first item of the first folder.
    QPoint EntryAt(Entry entry) const { return Centre(bar->GetSubItem(0, 0, entry)->m_rcRect); }

    // Parents are declared before their children, so the windows are destroyed from the inside
    // out.
    RecordingWindow top;
    RecordingWindow middle{&top};
    RecordingWindow host{&middle};
    RecordingWindow control;
    RecordingWindow task;
    // Owned by the fixture through a plain pointer. A test may delete it, but must then set it to
    // null or to a new bar, as TearDown deletes whatever it finds.
    COutlookTLCtrl* bar = nullptr;

private:
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
};

} // namespace

TEST_F(OutlookBar, ScrollBarShowsWhenTheRowsDoNotFit)
{
    bar->SetFolderRepos(1);
    bar->AddFolder(QStringLiteral("Indicators"), QIcon(), QIcon(), 0);
    // Counts groups and entries alike: three groups of 1 + 4 rows are 15 rows, numbered 0 to 14.
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        bar->AddFolderItem(QStringLiteral("Group %1").arg(i), row++, 0);
        for (int s = 0; s < 4; ++s)
            bar->AddSubItem(QStringLiteral("Entry %1").arg(s), QIcon(), OLTL_BULLET, row++, 0, 0, 0);
    }
    bar->CalcMaxItemIndex();
    EXPECT_EQ(bar->m_nLastRow, 14);

    bar->RecalcLayout(); // all 15 rows fit
    EXPECT_EQ(bar->m_nRowsDrawn, 15);
    EXPECT_EQ(bar->m_bScrollShown, 0);

    bar->resize(180, 171); // 10 rows fit
    bar->RecalcLayout();
    EXPECT_EQ(bar->m_nRowsDrawn, 10);
    ASSERT_EQ(bar->m_bScrollShown, 1);
    // The maximum is the number of the last row, not the count of rows. With a page of 10 the last
    // top row is 14 - 10 + 1 = 5.
    EXPECT_EQ(bar->m_nScrollMax, 14);
    EXPECT_EQ(bar->m_nScrollPage, 10);
    EXPECT_TRUE(bar->m_pScrollBar->isVisibleTo(bar));
    EXPECT_EQ(bar->m_pScrollBar->geometry(), QRect(161, 20, 17, 151));

    // Scrolled through the real scroll bar: a page down reaches the last top row, 5.
    bar->m_pScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page down asks for 10 rows from the top, but the position stops at 5, where row 14 is the
    // last one showing.
    EXPECT_EQ(bar->m_nTopRow, 5);
    EXPECT_EQ(bar->m_nScrollPos, 5);
    // The rectangles follow the new top row only after a layout.
    bar->RecalcLayout();
    EXPECT_EQ(CRect(bar->GetItem(0, 1)->m_rcRect).top, 22) << "row 5, the second group, is the first row";
    // Rows scrolled off the top get an empty rectangle.
    EXPECT_TRUE(bar->GetItem(0, 0)->m_rcRect.IsRectEmpty());
    // At the last top row a line down changes nothing and repaints nothing.
    bar->m_nScrollPos = -1;
    bar->OnVScroll(OLTL_SB_LINEDOWN, 0);
    EXPECT_EQ(bar->m_nTopRow, 5);
    // The position was set to -1 as a mark. A handler that did its work in spite of the unchanged
    // top row would have written 5 over it.
    EXPECT_EQ(bar->m_nScrollPos, -1);
    SendMessage(bar->GetSafeHwnd(), WM_VSCROLL, OLTL_SB_PAGEUP, 0);
    EXPECT_EQ(bar->m_nTopRow, 0);

    // Everything fits again: the scroll bar takes the new page, and goes at the next paint.
    bar->resize(180, 300);
    bar->RecalcLayout();
    EXPECT_EQ(bar->m_nScrollPage, 15);
    bar->RecalcLayout();
    EXPECT_EQ(bar->m_bScrollShown, 0);
}

TEST_F(OutlookBar, AFolderClickSlidesTheFolderInAndPostsAnOwnedCopyOfItsName)
{
    AddFolders(3);
    bar->SetParentCtrl(control.hwnd);
    EXPECT_EQ(bar->m_strCurFolderName, QStringLiteral("Folder 0"));
    // Covers the folder change with an immediate slide-in, with a running one, and with one cut
    // short, while the notices pile up in the queue until the end.
    Click(bar, Centre(bar->GetFolder(1)->m_rcButton));
    EXPECT_EQ(bar->m_nCurFolder, 1);
    EXPECT_EQ(bar->m_strCurFolderName, QStringLiteral("Folder 1"));
    EXPECT_EQ(bar->m_nLastRow, 2);
    EXPECT_EQ(bar->m_nAnimationSteps, OutlookAnimationSteps(bar->m_rcItemsArea.bottom).size());
    // Keeps the equality above from passing with a list that is empty or very short.
    EXPECT_GE(bar->m_nAnimationSteps, 7);

    // With its pauses: the slide-in runs on the event loop and ends by itself.
    bar->SetAnimationDelay(1);
    Click(bar, Centre(bar->GetFolder(2)->m_rcButton));
    EXPECT_TRUE(bar->IsAnimating());
    // The limit is generous for slow machines; the wait ends as soon as the animation does.
    QTRY_VERIFY_WITH_TIMEOUT(!bar->IsAnimating(), 30000);
    EXPECT_EQ(bar->m_nAnimationSteps, OutlookAnimationSteps(bar->m_rcItemsArea.bottom).size());
    // A change without the slide-in ends one still running.
    Click(bar, Centre(bar->GetFolder(0)->m_rcButton));
    EXPECT_TRUE(bar->IsAnimating());
    // Posts a notice like a click does, which makes it the fourth in the list below.
    bar->SetCurFolder(2, false);
    EXPECT_FALSE(bar->IsAnimating());
    bar->SetAnimationDelay(0);
    Click(bar, Centre(bar->GetFolder(2)->m_rcButton)); // the current folder: nothing

    // What the layout leaves (the pixel between the items and the buttons) is the erased
    // background, whatever the buffer held.
    const QImage picture = bar->grab().toImage();
    const CRect lowest = bar->GetFolder(0)->m_rcButton;
    EXPECT_EQ(picture.pixel(10, lowest.top - 1) & 0xFFFFFF, ColorFromRef(GetSysColor(COLOR_BTNFACE)).rgb() & 0xFFFFFF);

    // The notices arrive after the bar is gone: each carries its own text.
    delete bar;
    // Tells TearDown that there is nothing left to delete.
    bar = nullptr;
    // Posted messages are delivered only when the event loop runs, which this wait does. By then
    // the folder names inside the bar are gone.
    QTRY_COMPARE_WITH_TIMEOUT(control.Count(WM_OUTLOOK_FOLDER_CHANGED), 4, 30000);
    QStringList names;
    for (const RecordingWindow::Message& m : control.messages) {
        if (m.message != WM_OUTLOOK_FOLDER_CHANGED)
            continue;
        EXPECT_EQ(LOWORD(m.wParam), 2206);
        // The high word is the folder's index; the text is taken back out of lParam.
        names << QStringLiteral("%1 %2").arg(HIWORD(m.wParam)).arg(TakePostedText(m.lParam));
    }
    // Four notices in the order of the changes. The click on the folder already showing added
    // none.
    EXPECT_EQ(names, (QStringList{"1 Folder 1", "2 Folder 2", "0 Folder 0", "2 Folder 2"}));
}

TEST_F(OutlookBar, EntriesSendTheirCommandsByKindAndState)
{
    AddTasks();
    const struct {
        const char* name;
        Entry entry;
        RecordingWindow* receiver; // null: nothing is sent
    } clicks[] = {
        {"bullet", Open, &task},    {"checked bullet", Checked, nullptr}, {"radio", Radio, &task},
        {"link", Help, &host},      {"check box", Option, &host},         {"draggable", Macd, nullptr},
    };
    for (const auto& c : clicks) {
        // The windows keep their messages from case to case, so each click is judged by the
        // difference. The command has to arrive within the click, as nothing waits for it here.
        const int taskBefore = task.Count(WM_COMMAND);
        const int hostBefore = host.Count(WM_COMMAND);
        Click(bar, EntryAt(c.entry));
        EXPECT_EQ(task.Count(WM_COMMAND) - taskBefore, c.receiver == &task ? 1 : 0) << c.name;
        EXPECT_EQ(host.Count(WM_COMMAND) - hostBefore, c.receiver == &host ? 1 : 0) << c.name;
        if (c.receiver) {
            EXPECT_EQ(c.receiver->Last(WM_COMMAND)->wParam, WPARAM(100 + 1 + c.entry)) << c.name;
            EXPECT_EQ(c.receiver->Last(WM_COMMAND)->lParam, LPARAM(bar->GetSafeHwnd())) << c.name;
        }
        // After a click this returns the name of the entry clicked, even for those that send no
        // command.
        EXPECT_EQ(bar->GetCurFolderName(), bar->GetSubItem(0, 0, c.entry)->m_strName) << c.name;
    }
    // A double click on the draggable entry is its command.
    SendMouse(bar, QEvent::MouseButtonDblClick, EntryAt(Macd), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(task.Last(WM_COMMAND)->wParam, WPARAM(100 + 1 + Macd));

    // The states the task answered: kept by painting, the text replaced.
    EXPECT_EQ(bar->GetSubItem(0, 0, Checked)->m_nState, COLTLCCmdUI::StateEnabled | COLTLCCmdUI::StateChecked);
    EXPECT_EQ(bar->GetSubItem(0, 0, Open)->m_nState, COLTLCCmdUI::StateEnabled);
    EXPECT_EQ(bar->GetSubItem(0, 0, Renamed)->m_strName, QStringLiteral("New name"));

    // Every move over the bar is posted to the task.
    SendMouse(bar, QEvent::MouseMove, QPoint(30, 200), Qt::NoButton, Qt::NoButton);
    QTRY_VERIFY_WITH_TIMEOUT(task.Count(WM_MOUSEMOVE) > 0, 30000);
    EXPECT_EQ(task.Last(WM_MOUSEMOVE)->lParam, MAKELPARAM(30, 200));
    // The point lies below the entries, so none is marked as hot; the move over the link then
    // marks that one.
    EXPECT_EQ(bar->m_pHotSubItem, nullptr);
    SendMouse(bar, QEvent::MouseMove, EntryAt(Help), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(bar->m_pHotSubItem, bar->GetSubItem(0, 0, Help));

    // Without a task no query is made and nothing goes to it.
    bar->SetParentTask(0);
    const int before = task.Count(WM_COMMAND);
    Click(bar, EntryAt(Checked));
    EXPECT_EQ(task.Count(WM_COMMAND), before);
    bar->RecalcLayout();
    // The layout has no task to ask, so the check mark and the enabled flag from before are both
    // gone.
    EXPECT_EQ(bar->GetSubItem(0, 0, Checked)->m_nState, 0);
}

TEST_F(OutlookBar, DraggingAnEntryPostsItsTextAtTheScreenPoint)
{
    AddTasks();
    bar->SetParentCtrl(control.hwnd);
    // One complete drag from the draggable entry: press, a first move of 5 pixels each way that
    // has to start it, a move to the target, release. Returns the target in screen coordinates,
    // which is what the drop message carries.
    const auto drag = [this](QPoint to) {
        const QPoint from = EntryAt(Macd);
        SendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseMove, from + QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(bar->m_bDragging, 1);
        EXPECT_EQ(bar->m_strDragText, QStringLiteral("[Indica]MACD@7"));
        SendMouse(bar, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(bar->m_bDragging, 0);
        EXPECT_TRUE(bar->m_imgDrag.isNull());
        return bar->mapToGlobal(to);
    };
    const QPoint dropped = drag(QPoint(150, 250));
    QTRY_COMPARE_WITH_TIMEOUT(control.Count(WM_OUTLOOK_DROP), 1, 30000);
    const RecordingWindow::Message* drop = control.Last(WM_OUTLOOK_DROP);
    EXPECT_EQ(LOWORD(drop->wParam), dropped.x());
    EXPECT_EQ(HIWORD(drop->wParam), dropped.y());
    EXPECT_EQ(TakePostedText(drop->lParam), QStringLiteral("[Indica]MACD@7"));

    // Without a parent control the drop goes three windows up.
    bar->SetParentCtrl(0);
    drag(QPoint(120, 200));
    QTRY_COMPARE_WITH_TIMEOUT(top.Count(WM_OUTLOOK_DROP), 1, 30000);
    EXPECT_EQ(TakePostedText(top.Last(WM_OUTLOOK_DROP)->lParam), QStringLiteral("[Indica]MACD@7"));
    // The windows passed on the way up get no copy.
    EXPECT_EQ(host.Count(WM_OUTLOOK_DROP) + middle.Count(WM_OUTLOOK_DROP), 0);

    // A click without a move starts no drag and posts nothing.
    Click(bar, EntryAt(Macd));
    // Lets anything the click might have posted arrive; without it the unchanged count would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(top.Count(WM_OUTLOOK_DROP), 1);
}

TEST_F(OutlookBar, SplitterStripAndContextMenuTellTheirWindows)
{
    AddFolders(2);
    bar->SetParentTask(task.hwnd);
    bar->EnableResizing(1);
    // The strip is the last 4 pixels of the 180 the widget really has, while the stored width is
    // still 200.
    EXPECT_EQ(bar->m_rcTracker, CRect(176, 0, 180, 300));
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(178, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(bar->m_bTracking, 1);
    // The distance from the mouse to the stored width: 22. While tracking it is added to the mouse
    // position, so at x = 100 the strip ends at 122.
    EXPECT_EQ(bar->m_nTrackOffset, 200 - 178);
    SendMouse(bar, QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(bar->m_rcTracker, CRect(118, 0, 122, 300));
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(2, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(bar->m_bTracking, 0);
    // The new width is the x of the release itself, without the offset: 2, raised to 4. With the
    // offset it would have been 24.
    EXPECT_EQ(bar->m_nBarWidth, 4) << "never narrower than 4";
    QTRY_COMPARE_WITH_TIMEOUT(middle.Count(WM_OUTLOOK_NOTIFY), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(host.Count(WM_OUTLOOK_NOTIFY), 1, 30000);
    EXPECT_EQ(host.Last(WM_OUTLOOK_NOTIFY)->wParam, 1u);
    EXPECT_EQ(host.Last(WM_OUTLOOK_NOTIFY)->lParam, 4);
    EXPECT_EQ(middle.Last(WM_OUTLOOK_NOTIFY)->lParam, 4);

    // A collapsed bar tracks from anywhere.
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(3, 50), Qt::LeftButton, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(150, 50), Qt::LeftButton, Qt::NoButton);
    QTRY_COMPARE_WITH_TIMEOUT(host.Count(WM_OUTLOOK_NOTIFY), 2, 30000);
    EXPECT_EQ(host.Last(WM_OUTLOOK_NOTIFY)->lParam, 150);
    QTRY_COMPARE_WITH_TIMEOUT(middle.Count(WM_OUTLOOK_NOTIFY), 2, 30000);
    // The two windows are told different numbers: the host gets the new width, 150, the middle one
    // gets 4 again.
    EXPECT_EQ(middle.Last(WM_OUTLOOK_NOTIFY)->lParam, 4);

    // The context menu's one entry sends (17, width) to the task.
    QTimer::singleShot(0, [] {
        // Queued before the right click, because the menu runs its own event loop inside the press
        // and the line after it is reached only once the menu has closed. The keys pick the entry
        // from within that loop.
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(qobject_cast<QMenu*>(popup)->actions().value(0)->text(), QStringLiteral("좌우위치변경"));
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(60, 100), Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(task.Count(WM_OUTLOOK_NOTIFY), 1);
    EXPECT_EQ(task.Last(WM_OUTLOOK_NOTIFY)->wParam, 17u);
    EXPECT_EQ(task.Last(WM_OUTLOOK_NOTIFY)->lParam, 150);
    EXPECT_TRUE(bar->OnCmdMsg(1234, -1)) << "updates count as handled";
}

TEST_F(OutlookBar, TheWidthLivesInTheProfile)
{
    EXPECT_EQ(bar->m_nBarWidth, 200);
    EXPECT_EQ(bar->CalcFixedLayout(FALSE, FALSE), CSize(200, 32767));
    bar->m_nBarWidth = 260;
    // Deleting the bar writes the width, and the constructor of the next one reads it; no window
    // has to be created for either.
    delete bar;
    bar = new COutlookTLCtrl;
    EXPECT_EQ(bar->m_nBarWidth, 260);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER,
                         QStringLiteral("Software\\Kavra\\%1\\Settings").arg(QCoreApplication::applicationName()), &key),
              ERROR_SUCCESS);
    DWORD width = 0;
    EXPECT_EQ(RegQueryDwordValue(key, QStringLiteral("OutbarSize"), &width), ERROR_SUCCESS);
    // Read through the registry calls, independent of the bar, so the place and name of the value
    // are fixed as well as the round trip.
    EXPECT_EQ(width, 260u);
    RegCloseKey(key);

    // Indices outside the lists are refused.
    EXPECT_EQ(bar->AddFolderItem(QStringLiteral("x"), 0, 0), -1);
    EXPECT_EQ(bar->GetFolderName(-1), QString());
    EXPECT_EQ(bar->GetFolder(0), nullptr);
    bar->AddFolder(QStringLiteral("Only"), QIcon(), QIcon(), 0);
    // Entries hang under an item, so a folder alone is not enough to take one.
    EXPECT_EQ(bar->AddSubItem(QStringLiteral("x"), QIcon(), OLTL_BULLET, 0, 0, 0, 0), -1) << "no item yet";
    EXPECT_EQ(bar->AddFolderItem(QStringLiteral("x"), 0, 0, 3), -1);
    EXPECT_EQ(bar->AddFolderItem(QStringLiteral("x"), 0, 0, -5), 0) << "any negative folder is the last";
    // The item exists by now, but has no entries, so index 0 is already outside.
    EXPECT_EQ(bar->GetSubItem(0, 0, 0), nullptr);
    bar->SetCurFolder(4, false);
    // The index 4 is ignored and the current folder stays as it was.
    EXPECT_EQ(bar->m_nCurFolder, 0);
    int folder = -1, item = -1, sub = -1;
    EXPECT_EQ(bar->HitTest(folder, item, sub, CPoint(10, 10)), 0) << "nothing laid out yet";
}
