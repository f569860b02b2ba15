// Every message and command of the main frame's map reaches a handler and gets the answer
// its senders rely on.
#include "MainFrameFixture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "WireProtocol/LinkManagerMessages.h"

namespace {

// A row leaves wParam and lParam at zero unless the message needs more than that to be answered.
struct MapCase {
    const char* name;
    UINT message;
    LRESULT answer;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Texts where a handler reads one; no windows, dialogs or heap copies.
const char16_t kScreen[] = u"0101";
// Rows pass these arrays as raw pointers inside WPARAM or LPARAM; their static storage keeps them
// valid however long a handler takes to read them.
const char16_t kCommand[] = u"9003";
const char16_t kPopup[] = u"title=Message|bodytext=Hello|timersec=5";

TEST_F(MainFrameTest, EveryMessageOfTheMapIsAnswered)
{
    makeFrame();
    // The rows run in order against one frame, so whatever a message changes is still there for
    // the next one. The condition popup's copy is allocated while this table is built and freed by
    // the frame, so the table can be sent only once: a second pass would hand over a freed
    // pointer.
    const MapCase cases[] = {
        {"WM_SHOWWINDOW", WM_SHOWWINDOW, 0, TRUE},
        {"WM_LBUTTONDBLCLK", WM_LBUTTONDBLCLK, 0},
        {"WM_SYSCOMMAND", WM_SYSCOMMAND, 0},
        {"WM_SIZE", WM_SIZE, 0},
        {"WM_ERASEBKGND", WM_ERASEBKGND, 1},
        {"WM_TIMER", WM_TIMER, 0},
        {"WM_SHELL_OPEN_SEARCH", WM_SHELL_OPEN_SEARCH, 0},
        {"WM_SHELL_OPEN_SCREEN", WM_SHELL_OPEN_SCREEN, 0, WPARAM(kScreen)},
        {"WM_SHELL_SCREEN_CLOSED", WM_SHELL_SCREEN_CLOSED, 1},
        {"WM_SHELL_SHOW_PAGE", WM_SHELL_SHOW_PAGE, 1},
        {"WM_SHELL_BRING_SCREEN", WM_SHELL_BRING_SCREEN, 0},
        {"WM_SHELL_CODE_LINK", WM_SHELL_CODE_LINK, 0, 3, LPARAM(kScreen)},
        {"WM_SHELL_CLOSE_SCREEN", WM_SHELL_CLOSE_SCREEN, 0},
        {"WM_SHELL_HIDE_TOPMOST", WM_SHELL_HIDE_TOPMOST, 0},
        {"WM_SHELL_GET_ACTIVE_FORM", WM_SHELL_GET_ACTIVE_FORM, 0},
        {"WM_LM_CONN_STATE", WM_LM_CONN_STATE, 0},
        {"WM_LM_REGISTER_CLIENT", WM_LM_REGISTER_CLIENT, 0},
        {"WM_LM_KEEPALIVE", WM_LM_KEEPALIVE, 1},
        {"WM_SHELL_DOCK_DIALOG", WM_SHELL_DOCK_DIALOG, 0},
        {"WM_SHELL_RELOAD_USER_MENU", WM_SHELL_RELOAD_USER_MENU, 0},
        {"WM_DOCKINGPANE_NOTIFY", WM_DOCKINGPANE_NOTIFY, 0},
        {"WM_SHELL_APP_START", WM_SHELL_APP_START, 1},
        {"WM_SHELL_TAB_MOUSE", WM_SHELL_TAB_MOUSE, 0},
        {"WM_SHELL_MAIN_COMMAND", WM_SHELL_MAIN_COMMAND, 1, 0, LPARAM(kCommand)},
        {"WM_SHELL_SNAP_WINDOW", WM_SHELL_SNAP_WINDOW, 1},
        {"WM_SHELL_REAL_NOTICE", WM_SHELL_REAL_NOTICE, 0},
        {"WM_SHELL_MARKET_INFO", WM_SHELL_MARKET_INFO, 0},
        {"WM_SHELL_REFUSAL", WM_SHELL_REFUSAL, 1},
        {"WM_SHELL_RELOAD_BAR", WM_SHELL_RELOAD_BAR, 0},
        {"WM_SHELL_RELAYOUT_BARS", WM_SHELL_RELAYOUT_BARS, 0},
        {"WM_SHELL_IGNORED", WM_SHELL_IGNORED, 0},
        {"WM_SHELL_USER_EVENT", WM_SHELL_USER_EVENT, 0},
        {"WM_SHELL_LOGIN_NOTICE", WM_SHELL_LOGIN_NOTICE, 1},
        {"WM_SHELL_RESTORE_LAYOUT", WM_SHELL_RESTORE_LAYOUT, 0},
        {"WM_SHELL_UNLOCK", WM_SHELL_UNLOCK, 0},
        {"WM_SHELL_IS_LOCKED", WM_SHELL_IS_LOCKED, 0},
        {"WM_SHELL_SYSCMD_CHILD", WM_SHELL_SYSCMD_CHILD, 0},
        {"WM_SHELL_QUICKORDER_RELOAD", WM_SHELL_QUICKORDER_RELOAD, 0},
        // The item ID comes as a heap copy that the frame frees; an unknown item shows nothing.
        {"WM_CONDITION_POPUP", WM_CONDITION_POPUP, 1, WPARAM(new char16_t[2]{u'7', 0})},
        {"WM_SHELL_MESSAGE_POPUP", WM_SHELL_MESSAGE_POPUP, 1, WPARAM(kPopup), LPARAM(kPopup)},
    };
    // EXPECT_EQ lets the loop go on after a wrong answer, and the name tells which message gave
    // it.
    for (const MapCase& c : cases)
        EXPECT_EQ(send(c.message, c.wParam, c.lParam), c.answer) << c.name;

    // WM_COPYDATA stays out of the table because its lParam must point to a structure that in turn
    // points to the bytes. The size is 6, the letters of "notice" without the closing zero.
    QByteArray notice("notice");
    COPYDATASTRUCT copy{12345, DWORD(notice.size()), notice.data()};
    EXPECT_EQ(send(WM_COPYDATA, 0, LPARAM(&copy)), TRUE);
    // None of the messages above, the zero WM_SYSCOMMAND and the close of a screen among them, may
    // hide or close the frame.
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(MainFrameTest, CommandsOfTheMapAreTakenOthersAreNot)
{
    makeFrame();
    // The layout commands ask for a file: cancelled here.
    CMainFrame::SetLayoutFileChooser([](QWidget*, bool, const QString&) { return QString(); });
    // The IDs include range ends whose outer neighbours stand in notTaken: 1000 and 4000 are taken
    // while 999 and 4001 are not, and 9950 and 19969 are taken while 9949 and 19970 are not.
    const UINT taken[] = {32773, 32774, 32782, 32790, 32793, 32795, 32796, 35001, 9970, 19969, 9950, 9960,
                          1000,  2999,  3000,  4000,  32772, 33001, 33011, 32803, 32801, 32800, 32805};
    for (UINT id : taken)
        EXPECT_TRUE(frame->OnCommand(id)) << id;
    const UINT notTaken[] = {999, 4001, 9420, 9423, 9949, 19970, 32794, 32797, 33012, 35002};
    for (UINT id : notTaken)
        EXPECT_FALSE(frame->OnCommand(id)) << id;
    // As a window message too.
    EXPECT_EQ(send(WM_COMMAND, MAKEWPARAM(32782, 0), 0), 0);
    // The chooser is set through the class, not through one frame, so it would outlast this test;
    // an empty function takes the cancelling one out again.
    CMainFrame::SetLayoutFileChooser({});
}

TEST_F(MainFrameTest, CloseMessageClosesTheFrame)
{
    makeFrame();
    // Without this check the last expectation would also pass for a frame that was never shown.
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(send(WM_CLOSE), 0);
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
