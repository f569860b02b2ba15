// Opening screens through the main frame: by screen number, with rights, limits, reuse
// rules, tab screens, zoom and size rules, load events and history rows.
#include "ScreenFixture.h"

#include "FakeComDialog.h"
#include "LogCapture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/TMenu.h"
#include "platform/WinStyles.h"

#include <QAction>
#include <QMenu>

namespace {

class ScreenOpening : public ScreenTest {
protected:
    // The result of the lookup is used unchecked, so the number has to be one of those in kMenu.
    int menuCommandOf(const QString& screenNo) { return app.menu.FindByScreenNo(screenNo)->GetCommandId(); }
};

} // namespace

// Follows one request from the message to the form, the title, the load events and the history
// row.
TEST_F(ScreenOpening, OpensTheScreenInANewFrameWithLoadEventsAndHistory)
{
    EXPECT_EQ(request(QStringLiteral("0103"), QStringLiteral("code=005930")), 1);
    ASSERT_EQ(frames().size(), 1);
    CChildFrame* screen = frames().first();
    ScreenForm* form = app.LastForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("[0103] Chart"));
    EXPECT_EQ(screen->GetTrCode(), QStringLiteral("0103"));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->GetActiveForm(), form);
    EXPECT_EQ(form->fullPath, formFolder + QStringLiteral("/Stock/0103.xml"));
    EXPECT_EQ(form->argument, QStringLiteral("code=005930"));
    // The request names no virtual screen, so the form lands on the frame's current one, which is
    // 0 at the start.
    EXPECT_EQ(form->virtualScreen, 0);
    EXPECT_TRUE(screen->GetActiveView()->isAncestorOf(form->window));
    // Compares the whole list, so the order matters and a second load would fail the test too.
    EXPECT_EQ(form->screenControl.events, (QStringList{QStringLiteral("OnLoad"), QStringLiteral("OnLoadAfter")}));
    EXPECT_EQ(app.HistoryRows(), QStringList{QStringLiteral("0103|Chart|O")});
    EXPECT_FALSE(screen->IsCreating());
}

// An answer of 1 does not mean that a screen opened: only the unknown number gives 0, while a
// missing right, a missing file and bad tab settings all answer 1. What shows the refusal is the
// empty frame list and the box.
TEST_F(ScreenOpening, RefusedRequestsOpenNothing)
{
    struct Case {
        const char* name;
        QString screenNo;
        QString args;
        const char* userTabList; // MainConfig / UserTab / List2
        LRESULT answer;
        QString box; // the message box shown, empty for none
    };
    const QString missingPath = formFolder + QStringLiteral("/Missing.xml");
    // "Tab2" makes the request read List2. In "#0101,0102#x" nothing stands before the first #,
    // and "0101" has no # at all, so both count as invalid settings. "0999#x" is well formed but
    // names a screen that is not in the menu, and its message gives the requested 0103 instead of
    // 0999.
    const Case cases[] = {
        {"unknown screen", QStringLiteral("9999"), {}, "", 0, {}},
        {"no right", QStringLiteral("0300"), {}, "", 1, {}},
        {"form file missing", QStringLiteral("0400"), {}, "", 1,
         QStringLiteral("File Open Fail|can't open file : \n\n") + missingPath},
        {"tab list begins with #", QStringLiteral("0103"), QStringLiteral("Tab2"), "#0101,0102#x", 1,
         QStringLiteral("Tab Screen Error|Invalid tab screen settings. : 'Tab2'")},
        {"tab list without #", QStringLiteral("0103"), QStringLiteral("Tab2"), "0101", 1,
         QStringLiteral("Tab Screen Error|Invalid tab screen settings. : 'Tab2'")},
        {"tab screen unknown", QStringLiteral("0103"), QStringLiteral("Tab2"), "0999#x", 1,
         QStringLiteral("Failed to load screen|The screen 0103 is a screen that does not exist\n"
                        "or does not have user permissions.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one application object and one configuration, so the boxes are emptied
        // and List2 is set again for each.
        app.boxes.clear();
        setConfig("UserTab", "List2", QString::fromLatin1(c.userTabList));
        EXPECT_EQ(request(c.screenNo, c.args), c.answer);
        EXPECT_TRUE(frames().isEmpty());
        EXPECT_EQ(app.boxes, c.box.isEmpty() ? QStringList() : QStringList{c.box});
    }
    // Checks that no form was made even for a moment, which the empty frame list alone would not
    // show.
    EXPECT_TRUE(app.opened.isEmpty());
}

TEST_F(ScreenOpening, TooFewGraphicObjectsLeftOpenNothing)
{
    // 9001 GDI objects are refused although the user count is only 10, so one count over the limit
    // is enough.
    CMainFrame::SetGuiResourceSource([] { return CMainFrame::GuiResources{9001, 10}; });
    LogCapture log;
    EXPECT_EQ(request(QStringLiteral("0103")), 0);
    EXPECT_TRUE(frames().isEmpty());
    // One record, written as two lines.
    EXPECT_EQ(log.Texts(QStringLiteral("MainFrm")),
              (QStringList{QStringLiteral("System Resource is not enough. Cann't open screen"),
                           QStringLiteral("(gdi: 9001, user: 10)")}));

    // The boundary itself is allowed: 9000 of both kinds still opens the screen.
    CMainFrame::SetGuiResourceSource([] { return CMainFrame::GuiResources{9000, 9000}; });
    EXPECT_EQ(request(QStringLiteral("0103")), 1);
    EXPECT_EQ(frames().size(), 1);
}

TEST_F(ScreenOpening, OpenCountCountsEveryScreenWindowAndFloatingDialog)
{
    // 49 windows in the MDI area (on any virtual screen): one more may open.
    QList<QMdiSubWindow*> others;
    for (int i = 0; i < 49; ++i) {
        QMdiSubWindow* window = frame->GetMDIClient()->addSubWindow(new QWidget);
        // Every second window stays hidden, 25 shown and 24 not, so the test also proves that
        // hidden windows count towards the limit.
        window->setVisible(i % 2 == 0);
        others.append(window);
    }
    frame->GetMDIClient()->setActiveSubWindow(others.first());
    EXPECT_EQ(request(QStringLiteral("0103")), 1);
    EXPECT_EQ(frames().size(), 1);
    EXPECT_TRUE(app.boxes.isEmpty());

    // 49 windows and one floating dialog: the limit of 50 is reached.
    delete others.takeLast();
    // The first request brought the area to 50 windows and the deletion took it back to 49. The
    // dialog makes 50 again, this time without a fiftieth window.
    FakeComDialog floating;
    frame->GetDialogScreens()->append(&floating);
    EXPECT_EQ(request(QStringLiteral("0101")), 1);
    EXPECT_EQ(frames().size(), 1);
    EXPECT_EQ(app.boxes, QStringList{QStringLiteral(
                             "Maximum screen count error|[Number of currently open screens : 50] The screen can no "
                             "longer be opened because it exceeds the maximum number of open screens!!!")});
    // The list holds a pointer to a local object, so it has to be emptied before the dialog goes
    // out of scope.
    frame->GetDialogScreens()->clear();

    // A configured limit counts the same way.
    setConfig("BasicConfig", "OpenCount", QStringLiteral("60"));
    EXPECT_EQ(request(QStringLiteral("0101")), 1);
    EXPECT_EQ(frames().size(), 2);
}

TEST_F(ScreenOpening, ASingleInstanceScreenComesForwardOnTheAskedVirtualScreen)
{
    CChildFrame* first = open(QStringLiteral("7010"));
    ASSERT_TRUE(first);
    ScreenForm* form = app.LastForm();
    first->showMinimized();
    // The screen is minimized and the frame has moved on to virtual screen 2, so the request has
    // to restore the window and also bring it across.
    MainFrameTestAccess::setVirtualScreen(*frame, 2);
    LogCapture log;

    EXPECT_EQ(request(QStringLiteral("7010"), QStringLiteral("again")), 1);
    // The same frame pointer, and one entry in opened, show that the screen was reused and not
    // closed and made again.
    EXPECT_EQ(frames(), QList<CChildFrame*>{first});
    EXPECT_EQ(app.opened.size(), 1);
    EXPECT_EQ(first->GetVirtualScreen(), 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(form->argument, QStringLiteral("again"));
    // A request with an argument hands it to the open form and runs its load once more.
    EXPECT_EQ(form->reloads, 1);
    // Nothing new was opened: the request says so.
    EXPECT_EQ(log.Texts(QStringLiteral("MainFrm")).filter(QStringLiteral("Screen Open Error")).size(), 1);
}

TEST_F(ScreenOpening, DupXCurVSOpensAgainOnlyOnAnotherVirtualScreen)
{
    setConfig("ScreenConfig", "DupXCurVS", QStringLiteral("1"));
    ASSERT_TRUE(open(QStringLiteral("0103")));
    // The first 0103 stays on virtual screen 0, so on screen 1 the rule finds no open copy and
    // allows a second one.
    MainFrameTestAccess::setVirtualScreen(*frame, 1);
    EXPECT_EQ(request(QStringLiteral("0103")), 1);
    ASSERT_EQ(frames().size(), 2);
    EXPECT_EQ(app.LastForm()->virtualScreen, 1);

    // On its own virtual screen the open one comes forward; without an argument it keeps
    // its own.
    app.LastForm()->argument = QStringLiteral("kept");
    EXPECT_EQ(request(QStringLiteral("0103")), 1);
    EXPECT_EQ(frames().size(), 2);
    EXPECT_EQ(app.LastForm()->argument, QStringLiteral("kept"));
    // With no argument the form is not loaded again, unlike the 7010 request that carried "again".
    EXPECT_EQ(app.LastForm()->reloads, 0);
}

TEST_F(ScreenOpening, TabArgumentOpensTheScreenOfTheUserTab)
{
    // Entries are separated by commas and hold a screen number before the #. "Tab2" selects List2,
    // whose first entry, 0101, is the screen that opens; both entries become tabs.
    setConfig("UserTab", "List2", QStringLiteral("0101#first,0102#second"));
    EXPECT_EQ(request(QStringLiteral("0103"), QStringLiteral("Tab2")), 1);
    ASSERT_EQ(frames().size(), 1);
    CChildFrame* screen = frames().first();
    CScreenShellDoc* document = screen->GetDocument();
    ScreenForm* form = app.LastForm();
    EXPECT_EQ(document->m_pMenuItem->GetScreenNo(), QStringLiteral("0101"));
    // The requested number is kept beside the opened one: the title shows 0103, while the menu
    // item, the form file and the history row belong to 0101.
    EXPECT_EQ(document->m_strTabScreenNo, QStringLiteral("0103"));
    EXPECT_TRUE(document->m_bFromUserTab);
    EXPECT_EQ(document->m_nUserTab, 2);
    // "Tab2" is used up in choosing the tab list and is not passed on as the screen's argument.
    EXPECT_TRUE(document->m_strArgument.isEmpty());
    EXPECT_EQ(form->fullPath, formFolder + QStringLiteral("/Stock/0101.xml"));
    EXPECT_EQ(form->tabScreen, 1);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("[0103] Chart"));
    EXPECT_EQ(screen->GetActiveView()->GetTabList().size(), 2);
    EXPECT_EQ(app.HistoryRows(), QStringList{QStringLiteral("0101|Current Price|O")});
}

TEST_F(ScreenOpening, SizeRateAndResizeTypeFollowTheForm)
{
    struct Case {
        const char* screenNo;
        e_ResizeType resizeType;
        int sizeRate;
    };
    // 8123 and 7999 have no resize type and the same default form size, so their different rates,
    // 1 and 0, come from the menu entry. For the other three the form's own type is set:
    // enlargement gives 0, bidirectional and fixed give 1.
    const Case cases[] = {
        {"8123", RESIZE_NOT_SPECIFIED, 1}, {"7999", RESIZE_NOT_SPECIFIED, 0}, {"0103", RESIZE_ENLARGEMENT, 0},
        {"0101", RESIZE_BIDIRECTIONAL, 1}, {"0102", RESIZE_FIXED, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenNo);
        // Has to be set before the screen opens, because OpenFormFile reads the setup while it
        // makes the form.
        app.setups[QString::fromLatin1(c.screenNo)].resizeType = c.resizeType;
        CChildFrame* screen = open(QString::fromLatin1(c.screenNo));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->GetSizeType(), c.sizeRate);
        EXPECT_EQ(screen->GetResizeType(), int(c.resizeType));
        // Forms that keep their size open at 100 %.
        if (c.resizeType > RESIZE_ENLARGEMENT) {
            // Which cases get here depends on the order of the e_ResizeType values, so reordering
            // that enum changes what is tested.
            EXPECT_EQ(app.LastForm()->zoom, 1.0);
        }
    }
}

TEST_F(ScreenOpening, NewScreensTakeTheFontSizeStepUnlessTheirZoomIsKept)
{
    MainFrameTestAccess::setFontSizeStep(*frame, 3);
    MainFrameTestAccess::setBoldOnly(*frame, 1);
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    // An exact comparison of floating-point values: a zoom built up by repeated addition could
    // miss 1.1 in the last bit and fail.
    EXPECT_EQ(app.LastForm()->zoom, 1.1);
    EXPECT_EQ(screen->GetActiveView()->GetViewZoomRate(), 1.1);
    EXPECT_EQ(app.LastForm()->boldUse, 1);
    QAction* marked = nullptr;
    for (QAction* action : screen->GetZoomMenu()->actions()) {
        if (action->isChecked())
            marked = action;
    }
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->data().toUInt(), 91110u);
    // The entry of the current zoom is checked and disabled at once, so it cannot be chosen again.
    EXPECT_FALSE(marked->isEnabled());

    // A layout's zoom is kept: 0.8 is level 0, and the bold setting is left alone.
    CZoomRate kept(0.8);
    // The 1 after the zoom keeps it as given. Font size step 3 is still set on the frame, yet the
    // form opens at 0.8, and boldUse keeps its initial -1 because SetBoldUse was never called.
    screen = frame->OpenScreen(QStringLiteral("0101"), QString(), kept, 1, 0, CXmlNode(), -1, 0);
    ASSERT_TRUE(screen);
    EXPECT_EQ(app.LastForm()->zoom, 0.8);
    EXPECT_EQ(app.LastForm()->boldUse, -1);
}

TEST_F(ScreenOpening, ScreensOfAnotherVirtualScreenWaitHiddenAndParked)
{
    // The frame itself is on virtual screen 0, so a screen opened for 3 belongs to one that is not
    // showing.
    CChildFrame* screen = open(QStringLiteral("0103"), QString(), 3);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->x(), 10000);
    EXPECT_EQ(screen->GetVirtualScreen(), 3);
    EXPECT_EQ(app.LastForm()->virtualScreen, 3);
    // Being hidden does not put off loading: both load events have already run.
    EXPECT_EQ(app.LastForm()->screenControl.events.size(), 2);

    // The layout restore keeps new screens behind the scenes too.
    CMemoryImpl::SetValue(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("Layout"));
    screen = open(QStringLiteral("0101"));
    ASSERT_TRUE(screen);
    // This screen was opened for no particular virtual screen, so the layout state alone is what
    // keeps it hidden.
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(ScreenOpening, ScreensThatCannotBeShownLeaveNoFrameButTheirHistory)
{
    // The form file does not open.
    app.failingScreens = QStringList{QStringLiteral("0500")};
    EXPECT_EQ(open(QStringLiteral("0500")), nullptr);
    // This list is not app.boxes, which holds what MessageBoxDlg was given, and its captions begin
    // with the application's name.
    EXPECT_EQ(boxes, QStringList{QCoreApplication::applicationName() + QStringLiteral("|Unable to open screen.:") +
                                 formFolder + QStringLiteral("/Broken.xml")});
    // The load event closes the screen.
    app.onFormMade = [this](ScreenForm* form) {
        // The load event runs while OpenScreen is still at work, and SendMessage closes the frame
        // before the event returns. The failed 0500 left no frame, so the first one is the screen
        // being opened.
        form->screenControl.onLoad = [this] { SendMessage(frames().first()->GetSafeHwnd(), WM_CLOSE); };
    };
    EXPECT_EQ(open(QStringLiteral("0103")), nullptr);
    // The closed window is deleted later, so the events have to run before the MDI area's own list
    // can be expected to be empty.
    processEvents();
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(frame->GetMDIClient()->subWindowList().isEmpty());
    // The screen closed before it had its title.
    EXPECT_EQ(app.HistoryRows(), (QStringList{QStringLiteral("0500|Broken|O"), QStringLiteral("0103||C"),
                                              QStringLiteral("0103|Chart|O")}));
}

TEST_F(ScreenOpening, MenuCommandsOpenScreensTheUserMayOpen)
{
    // The command goes through the application's OpenScreen, which sends the open message back to
    // the frame; hence both a recorded call and a new frame.
    SendMessage(frame->GetSafeHwnd(), WM_COMMAND, menuCommandOf(QStringLiteral("0103")));
    EXPECT_EQ(app.openScreenCalls, QStringList{QStringLiteral("0103|")});
    EXPECT_EQ(frames().size(), 1);

    CCmdUI allowed;
    allowed.m_nID = UINT(menuCommandOf(QStringLiteral("0103")));
    // Starts as the opposite of the expected state, so the check passes only if the update really
    // sets it.
    allowed.enabled = false;
    frame->OnUpdateCommandUI(&allowed);
    EXPECT_TRUE(allowed.enabled);
    CCmdUI refused;
    refused.m_nID = UINT(menuCommandOf(QStringLiteral("0300")));
    frame->OnUpdateCommandUI(&refused);
    EXPECT_FALSE(refused.enabled);
    CCmdUI unknown;
    unknown.m_nID = 2999;
    unknown.enabled = false;
    frame->OnUpdateCommandUI(&unknown);
    EXPECT_FALSE(unknown.enabled);

    // A popup of the top menu bar takes these states before it shows.
    QMenu popup;
    QMenu* submenu = popup.addMenu(QStringLiteral("More"));
    // The command number sits in the action's data, which is how the frame can match a popup entry
    // to a screen.
    const auto entry = [](QMenu* menu, UINT id, bool enabled) {
        QAction* action = menu->addAction(QString::number(id));
        action->setData(id);
        action->setEnabled(enabled);
        return action;
    };
    QAction* mayOpen = entry(&popup, UINT(menuCommandOf(QStringLiteral("0103"))), false);
    // Placed in the submenu and enabled at first: the message names only the outer popup, so this
    // entry shows that nested menus are updated too.
    QAction* mayNot = entry(submenu, UINT(menuCommandOf(QStringLiteral("0300"))), true);
    QAction* noEntry = entry(&popup, 2999, false);
    popup.addSeparator();
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_INITMENUPOPUP, WPARAM(&popup), 0), 0);
    EXPECT_TRUE(mayOpen->isEnabled());
    EXPECT_FALSE(mayNot->isEnabled());
    EXPECT_FALSE(noEntry->isEnabled());
}

TEST_F(ScreenOpening, AProgramThatCannotRunIsReported)
{
    // The menu entry is of type 4 and names a program that is not there. The request still answers
    // 1, and the failure shows only in the box.
    EXPECT_EQ(request(QStringLiteral("0950")), 1);
    EXPECT_EQ(app.boxes, QStringList{QStringLiteral("execution error|Unable to run the file.")});
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ScreenOpening, SearchRequests)
{
    // Users of type B search with screen 0820 or 0920; without either nothing opens.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QStringLiteral("B"));
    // Neither 0820 nor 0920 is in kMenu, so the search gives up with 0 before it calls OpenScreen.
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_OPEN_SEARCH), 0);
    EXPECT_TRUE(app.openScreenCalls.isEmpty());
    EXPECT_TRUE(frames().isEmpty());

    // Others get the search form, made once, under the menu bar's search box.
    CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERTP"), QStringLiteral("A"));
    FakeComDialog search;
    // CreateFormDialogForFile hands out whatever stands under "file", so the dialog has to be in
    // place before the first request.
    app.dialogs.insert(QStringLiteral("file"), &search);
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_OPEN_SEARCH), 1);
    // The second request has to reuse the dialog: the list of form files checked next holds a
    // single entry.
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_OPEN_SEARCH), 1);
    EXPECT_EQ(app.formDialogFiles, QStringList{formFolder + QStringLiteral("/System/SearchForm.xml")});
    EXPECT_EQ(search.strings.value(QStringLiteral("Title")), QStringLiteral("Search Form"));
    // The top menu bar is the frame's menu widget.
    const auto* topMenu = dynamic_cast<const CTMenu*>(frame->menuWidget());
    ASSERT_TRUE(topMenu);
    const QPoint box = topMenu->GetPos();
    // The dialog sits slightly off the search box: a box at (100, 40) puts it at Left 103 and Top
    // 37.
    EXPECT_EQ(search.longs.value(QStringLiteral("Left")), box.x() + 3);
    EXPECT_EQ(search.longs.value(QStringLiteral("Top")), box.y() - 3);
    // The frame passes the address of its style value, which is read here after the message has
    // returned, so that value has to outlive the call.
    const auto* style = static_cast<const DWORD*>(search.pointers.value(QStringLiteral("STYLE")));
    ASSERT_TRUE(style);
    EXPECT_TRUE(*style & WS_THICKFRAME);
}
