// The main frame's short keys: the user's short-key file, and real key events on the main
// window (Ctrl with a letter, the function keys for the virtual screens, F12, Tab, Ctrl+`,
// the developer test forms) with what reaches the focused widget afterwards.
#include "ShortKeyFixture.h"

#include "FakeComDialog.h"

#include "DataKeeper/MenuItemData.h"

#include <QToolBar>

namespace {

using ShortKeyFile = ShortKeyTest;
using ShortKeys = ShortKeyTest;

// The screen numbers of the table's keys, "key=screen" in key order.
QStringList bindings(const CHotKeyStore& table)
{
    QStringList list;
    const QMap<QString, IMenuItemData*> all = table.GetBindings();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        list.append(it.key() + QLatin1Char('=') + it.value()->GetScreenNo());
    return list;
}

} // namespace

TEST_F(ShortKeyFile, LinesBindTheirKeyToAKnownScreen)
{
    struct Case {
        const char* name;
        QString line;
        QStringList bound;
    };
    const Case cases[] = {
        {"key, tab, caption, number", QStringLiteral("Ctrl+Q\tCurrent Price [0101]"), {QStringLiteral("Q=0101")}},
        {"caption with the number first", QStringLiteral("Ctrl+B\t[0103] Chart"), {QStringLiteral("B=0103")}},
        {"punctuation key", QStringLiteral("Ctrl+;\tOrder [0102]"), {QStringLiteral(";=0102")}},
        {"lower-case key", QStringLiteral("Ctrl+q\tCurrent Price [0101]"), {QStringLiteral("Q=0101")}},
        {"no tab: no screen number", QStringLiteral("Ctrl+Q Current Price [0101]"), {}},
        {"screen the menu does not know", QStringLiteral("Ctrl+Z\tNothing [9999]"), {}},
        {"no brackets", QStringLiteral("Ctrl+C\tChart"), {}},
        {"empty brackets", QStringLiteral("Ctrl+C\tChart []"), {}},
        {"no Ctrl+", QStringLiteral("F5\t[0103] Chart"), {}},
        {"empty key", QStringLiteral("Ctrl+\tChart [0103]"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.hotKeys.Clear();
        ASSERT_TRUE(writeShortKeys(c.line + QStringLiteral("\r\n")));
        frame->LoadUserHotKeys();
        EXPECT_EQ(bindings(app.hotKeys), c.bound);
    }

    // Every line of a file counts; the bad ones are skipped.
    ASSERT_TRUE(writeShortKeys(QStringLiteral("Ctrl+A\t[0101] Current Price\r\nrubbish\r\nCtrl+Z\tNothing [9999]\r\n"
                                              "Ctrl+]\t[0102] Order")));
    frame->LoadUserHotKeys();
    EXPECT_EQ(bindings(app.hotKeys), (QStringList{QStringLiteral("A=0101"), QStringLiteral("]=0102")}));
}

TEST_F(ShortKeyFile, AFileThatCannotBeReadLeavesTheTable)
{
    app.hotKeys.Add(QStringLiteral("X"), app.menu.FindByScreenNo(QStringLiteral("0101")));
    QFile::remove(CMainFrame::UserHotKeysPath());
    frame->LoadUserHotKeys();
    EXPECT_EQ(bindings(app.hotKeys), QStringList{QStringLiteral("X=0101")});
}

TEST_F(ShortKeyFile, TheFileLiesInTheUsersOwnFolder)
{
    struct Case {
        QString userId;
        QString folder;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Guest")},
        {QStringLiteral("  "), QStringLiteral("Guest")},
        {QStringLiteral("trader1"), QStringLiteral("trader1")},
        {QStringLiteral("../../etc"), QStringLiteral(".._.._etc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userId.toStdString());
        CMemoryImpl::SetValue(QStringLiteral("Login"), QStringLiteral("USERID"), c.userId);
        EXPECT_EQ(CMainFrame::UserHotKeysPath(),
                  CMemoryImpl::GetUserDataDir() + QLatin1Char('/') + c.folder + QStringLiteral("/UserHotKeys.xml"));
    }
}

TEST_F(ShortKeys, TheStartUpReadsTheUsersKeysAndCtrlWithTheKeyOpensTheScreen)
{
    ASSERT_TRUE(writeShortKeys(QStringLiteral("Ctrl+Q\tCurrent Price [0101]\r\nCtrl+/\tOrder [0102]\r\n")));
    restartFrame();
    // The short-key dialog writes where the frame reads.
    EXPECT_EQ(app.hotKeys.GetFilePath(), CMainFrame::UserHotKeysPath());

    QApplication::setActiveWindow(frame.get());
    press(Qt::Key_Q, Qt::ControlModifier);
    processEvents();
    EXPECT_EQ(app.openScreenCalls, QStringList{QStringLiteral("0101|")});
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().first()->GetTrCode(), u"0101");

    // A key typed into the screen's form counts the same.
    QWidget* form = app.LastForm()->window;
    form->setFocusPolicy(Qt::StrongFocus);
    form->setFocus();
    press(Qt::Key_Slash, Qt::ControlModifier);
    processEvents();
    EXPECT_EQ(app.openScreenCalls, (QStringList{QStringLiteral("0101|"), QStringLiteral("0102|")}));
}

TEST_F(ShortKeys, CtrlKeysAreTheFramesEvenWithoutABinding)
{
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool reachesTheWidget;
    };
    const Case cases[] = {
        {"Ctrl+letter", Qt::Key_K, Qt::ControlModifier, false},
        {"Ctrl+punctuation", Qt::Key_BracketLeft, Qt::ControlModifier, false},
        {"Ctrl+Shift+letter", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+digit", Qt::Key_5, Qt::ControlModifier, true},
        {"letter alone", Qt::Key_K, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->keys.clear();
        press(c.key, c.modifiers);
        EXPECT_EQ(!recorder->keys.isEmpty(), c.reachesTheWidget);
    }
    EXPECT_TRUE(app.openScreenCalls.isEmpty());
}

TEST_F(ShortKeys, FunctionKeysSwitchOnlyToTheVirtualScreensShown)
{
    struct Case {
        const char* name;
        const char* screens; // MainConfig / ScreenConfig / VSNumDisp
        int key;
        Qt::KeyboardModifiers modifiers;
        int vscreen; // the current virtual screen afterwards (from 0)
        bool reachesTheWidget;
    };
    const Case cases[] = {
        {"F3 of four", "4", Qt::Key_F3, Qt::NoModifier, 2, false},
        {"F5 of four", "4", Qt::Key_F5, Qt::NoModifier, 0, false},
        {"F10 of ten", "10", Qt::Key_F10, Qt::NoModifier, 9, false},
        {"F1 of ten", "10", Qt::Key_F1, Qt::NoModifier, 0, false},
        {"Ctrl+F3", "10", Qt::Key_F3, Qt::ControlModifier, 0, false},
        {"Shift+F3", "10", Qt::Key_F3, Qt::ShiftModifier, 0, false},
        {"Alt+F3", "10", Qt::Key_F3, Qt::AltModifier, 0, true},
        {"Alt+F10", "10", Qt::Key_F10, Qt::AltModifier, 0, true},
        {"Shift+F10", "10", Qt::Key_F10, Qt::ShiftModifier, 0, true},
        {"F2 without a setting", "", Qt::Key_F2, Qt::NoModifier, 0, false},
        {"F11", "10", Qt::Key_F11, Qt::NoModifier, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessage(frame->GetSafeHwnd(), WM_COMMAND, ID_VSCREEN_FIRST);
        setConfig("ScreenConfig", "VSNumDisp", QString::fromLatin1(c.screens));
        focusRecorder();
        recorder->keys.clear();
        press(c.key, c.modifiers);
        EXPECT_EQ(frame->GetVScreenNo(), c.vscreen);
        EXPECT_EQ(!recorder->keys.isEmpty(), c.reachesTheWidget);
    }
}

TEST_F(ShortKeys, F12OpensTheScreenSearchForm)
{
    press(Qt::Key_F12);
    EXPECT_TRUE(recorder->keys.isEmpty());
    // Posted: the search form opens once the key is done.
    EXPECT_TRUE(app.formDialogFiles.isEmpty());
    processEvents();
    EXPECT_EQ(app.formDialogFiles, QStringList{formFolder + QStringLiteral("/System/SearchForm.xml")});
}

TEST_F(ShortKeys, CtrlBacktickMinimizesOnlyWhenTheLockKeyIsOn)
{
    struct Case {
        const char* duvLock; // MainConfig / ESCClose / DUVLock
        Qt::KeyboardModifiers modifiers;
        bool minimized;
    };
    const Case cases[] = {{"0", Qt::ControlModifier, false},
                          {"", Qt::ControlModifier, false},
                          {"1", Qt::ControlModifier, true},
                          {"1", Qt::ControlModifier | Qt::ShiftModifier, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duvLock);
        frame->showNormal();
        focusRecorder();
        recorder->keys.clear();
        setConfig("ESCClose", "DUVLock", QString::fromLatin1(c.duvLock));
        press(c.modifiers & Qt::ShiftModifier ? Qt::Key_AsciiTilde : Qt::Key_QuoteLeft, c.modifiers);
        EXPECT_EQ(frame->isMinimized(), c.minimized);
        EXPECT_TRUE(recorder->keys.isEmpty());
    }
}

TEST_F(ShortKeys, CtrlRightShiftOpensTheDeveloperTestFormsThatExist)
{
    FakeComDialog dialog;
    app.dialogs.insert(QStringLiteral("file"), &dialog);

    // Without the file the key is the frame's and nothing opens.
    pressRightShift();
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(app.formDialogFiles.isEmpty());
    EXPECT_TRUE(recorder->keys.isEmpty());

    ASSERT_TRUE(install.writeFile(QStringLiteral("Form/Test/TRTest.xml"), "<Form/>"));
    pressRightShift();
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(app.formDialogFiles.size(), 1);
    EXPECT_TRUE(app.formDialogFiles[0].endsWith(QStringLiteral("Test\\TRTest.xml"))) << app.formDialogFiles[0].toStdString();
    EXPECT_EQ(dialog.strings.value(QStringLiteral("Title")), u"TR Test");
    EXPECT_EQ(dialog.modelessParents, QList<QWidget*>{frame.get()});
    // The key goes on to the focused widget.
    EXPECT_EQ(recorder->keys, QList<int>{Qt::Key_T});

    // With the left Shift it is no test key.
    recorder->keys.clear();
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, 62, 0xFFE2, 0);
    QApplication::sendEvent(recorder, &up);
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.formDialogFiles.size(), 1);
    EXPECT_EQ(recorder->keys, QList<int>{Qt::Key_T});
}

TEST_F(ShortKeys, AnyInputOfTheTerminalResetsTheIdleCounter)
{
    app.SetUserValue(17);
    press(Qt::Key_K);
    EXPECT_EQ(app.GetUserValue(), 0);

    // Also in a window of its own.
    QWidget other;
    other.resize(100, 100);
    other.show();
    app.SetUserValue(17);
    QTest::mouseClick(&other, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(app.GetUserValue(), 0);
}

namespace {

using ShortKeysWindowProc = ShortKeyTest;

} // namespace

TEST_F(ShortKeysWindowProc, TheApplicationsActivationReachesTheMenuModel)
{
    CTMenu* menu = MainFrameTestAccess::topMenu(*frame);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(menu->GetActive(), 0);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(menu->GetActive(), 1);
    SendMessage(frame->GetSafeHwnd(), CMainFrame::kActivateAppMessage, 0, 0);
    EXPECT_EQ(menu->GetActive(), 0);
}

TEST_F(ShortKeysWindowProc, CaptionCommandsOfTheBarsAndTheCaption)
{
    CMyXTPDialogBar side(QStringLiteral("SideToolbar"));
    CQuickMenuBar quickMenu;
    side.show();
    MainFrameTestAccess::setSideAndQuickBars(*frame, &side, &quickMenu);
    const auto caption = [&](WPARAM code, LPARAM lParam) {
        return SendMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, code, lParam);
    };

    // The screen bar's tool-bar button toggles the side tool bar, whatever lParam says.
    caption(71, 1);
    EXPECT_TRUE(side.isHidden());
    caption(71, 0);
    EXPECT_FALSE(side.isHidden());
    // Its quick-menu button shows the quick menu bar with lParam 5 only.
    caption(72, 5);
    EXPECT_FALSE(quickMenu.isHidden());
    caption(72, 1);
    EXPECT_TRUE(quickMenu.isHidden());

    // With one monitor there is nothing to span.
    const QRect before = frame->geometry();
    EXPECT_EQ(caption(6, 0), 0);
    EXPECT_EQ(MainFrameTestAccess::spanAllMonitors(*frame), 0);
    EXPECT_EQ(caption(7, 0), 0);
    EXPECT_EQ(frame->geometry(), before);
    // The world time has no popup yet: its commands change nothing.
    EXPECT_EQ(caption(73, 1000), 0);
    EXPECT_EQ(caption(201, 1), 0);
    MainFrameTestAccess::setSideAndQuickBars(*frame, nullptr, nullptr);
}
