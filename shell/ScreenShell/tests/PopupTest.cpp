/*
 * Drives the main frame's popups from trigger to visible dialog: spot and alarm windows, emergency
 * notices, condition and message popups, the order popup and user alarms. A test sets options in
 * the CMemoryImpl store, then calls the frame or sends it a message. The frame asks the
 * application object for a dialog, and the fake used here makes a real one and records it. The
 * test then reads title, arguments and position back from that record. The frame reaches the
 * application through the global g_pApplication, so that is set before the frame is made and
 * cleared after the frame is gone.
 */
#include "ShellTestSupport.h"

#include "FakeApplication.h"
#include "FakeWindowForm.h"

#include "FormDialogs/FormDialogsEntry.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/ShellGlobals.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QTime>
#include <QToolBar>

#include <memory>
#include <vector>

// Stands outside the unnamed namespaces, so that a friend declaration in another file can name it.
class PopupTestAccess {
public:
    // Mode 1 stands for locked in these tests and 0 for unlocked.
    static void setLockMode(CMainFrame& frame, int mode) { frame.m_nLockMode = mode; }
    // Replaces the frame's two bar pointers, from which the spot window's corner is worked out.
    static void setBars(CMainFrame& frame, CMyXTPDialogBar* ticker, CMyXTPDialogBar* side)
    {
        frame.m_pTickerToolBar = ticker;
        frame.m_pSideToolBar = side;
    }
    static IComDialog* orderPopup(CMainFrame& frame) { return frame.m_pOrderPopup; }
    static IComDialog* newsPopup(CMainFrame& frame) { return frame.m_pNewsPopup; }
};

namespace {

// An application whose popups are real form dialogs over small forms with windows.
class PopupApp : public FakeApplication {
public:
    // A record without ownership: the pointer is not cleared when the dialog is destroyed, so a
    // test must know which dialogs are still alive before using one.
    struct Made {
        QString path;
        IComDialog* dialog;
    };

    IComDialog* CreateFormDialogForFile(const QString& path, QWidget* parent) override
    {
        IComDialog* dialog = CreateComDialog(u"Runtime.FormDialog.1", parent);
        // The cast settles which base's address is handed over; the address of a derived object
        // need not equal that of each of its bases.
        dialog->SetValuePtr(QStringLiteral("Application"), static_cast<IApplication*>(this));
        dialog->SetValueString(QStringLiteral("Form"), path);
        made.push_back({path, dialog});
        return dialog;
    }
    IFormCtrl* OpenFormFileInDialog(IComDialog*, const QString&, BOOL, const QString&, const QString&, CCtrlBase*,
                                    const CXmlNode&, int) override
    {
        // Every opening gets a new 300 by 100 form whatever the path says. The forms are kept
        // until the application object goes, so they outlast dialogs destroyed earlier.
        forms.push_back(std::make_unique<TestForm>(300, 100));
        return forms.back().get();
    }
    void DestroyDialogByType(const QString& typeId, IComDialog* dialog, int flag) override
    {
        // Form dialogs are destroyed under the same class name they were created with; other types
        // are left to the base class.
        if (typeId == kFormDialogType)
            DestroyComDialog(u"Runtime.FormDialog.1", dialog);
        else
            FakeApplication::DestroyDialogByType(typeId, dialog, flag);
    }
    int MessageBoxDlg(const QString& title, const QString& contents, const QString&, const QString& options) override
    {
        // The box is recorded as one line and answered with 1 at once, so no modal dialog holds up
        // a test.
        messageBoxes.append(title + QLatin1Char('|') + contents + QLatin1Char('|') + options);
        return 1;
    }
    int OpenScreen(HWND, const QString& code, const QString&, int) override
    {
        openedScreens.append(code);
        return 1;
    }

    // The dialogs made for a form file (its path ends with the name), oldest first.
    QList<IComDialog*> dialogsOf(const QString& name) const
    {
        QList<IComDialog*> list;
        for (const Made& m : made) {
            // Matching the end lets "Alarm.xml" and "System/Alarm.xml" find the same dialogs,
            // wherever the test's install directory lies.
            if (m.path.endsWith(name))
                list.append(m.dialog);
        }
        return list;
    }

    std::vector<Made> made;
    std::vector<std::unique_ptr<TestForm>> forms;
    QStringList messageBoxes;
    QStringList openedScreens;
};

QString valueString(IComDialog* dialog, const char* key)
{
    // The result of the read is not passed on: a key that yields nothing comes back as an empty
    // string.
    QString value;
    dialog->GetValueString(QString::fromLatin1(key), value);
    return value;
}

LONG valueLong(IComDialog* dialog, const char* key)
{
    // Starts at 0, so a result of 0 can also mean that nothing was read.
    LONG value = 0;
    dialog->GetValueLong(QString::fromLatin1(key), value);
    return value;
}

int bottomOf(const QWidget* window)
{
    const QRect rect = window->frameGeometry();
    // The first row below the window, which is where the next popup starts. For y 100 and height
    // 50 this is 150, whereas QRect::bottom() would give 149.
    return rect.y() + rect.height();
}

// A condition item ID made on the heap, as the condition watch posts it.
WPARAM heapText(const QString& text)
{
    // One unit more than the text for the closing zero, so "C1" takes three. Nothing here frees
    // the copy: it is handed over with the message.
    auto* copy = new char16_t[text.size() + 1];
    std::copy(text.utf16(), text.utf16() + text.size(), copy);
    copy[text.size()] = 0;
    return WPARAM(copy);
}

class PopupTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_pApplication = &app;
        // Scale 1.0 makes the pixel offsets expected below independent of the display.
        CMemoryImpl::m_fdpi = 1.0;
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Form"), install.path(QStringLiteral("Form")));
        // The files just have to exist: the frame looks for them before it shows a popup, while
        // the fake application never reads their contents.
        for (const char* file : {"System/Alarm.xml", "System/Emergency.xml", "ConditionWatch_Msg.xml",
                                 "Message_Msg.xml", "System/realnews.xml", "System/liveorders.xml"})
            ASSERT_TRUE(install.writeFile(QStringLiteral("Form/") + QString::fromLatin1(file), "<Form/>"));
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->LoadFrame());
        frame->setGeometry(100, 50, 1000, 700);
        frame->show();
        app.mainWnd = frame.get();
        // Stands in for the condition manager. IDs starting with C are known, so "C2" gives the
        // text "Price above C2", and any other ID reports failure.
        frame->SetConditionItemLookup([](const QString& id, CMainFrame::ConditionPopupItem* item) {
            if (!id.startsWith(QLatin1String("C")))
                return false;
            *item = {QStringLiteral("0101"), QStringLiteral("Price"), QStringLiteral("12,500"), QStringLiteral("005930"),
                     QStringLiteral("Price above ") + id};
            return true;
        });
    }
    void TearDown() override
    {
        // The dialogs go first, while the frame and the application object behind them still
        // exist.
        DeleteFormDialogWindows();
        frame.reset();
        // The source is static and would otherwise replace the work area in later tests too.
        CMainFrame::SetWorkAreaSource({});
        g_pApplication = nullptr;
        ShellTest::TearDown();
    }

    static void setConfig(const char* section, const char* key, const QString& value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QString::fromLatin1(section), QString::fromLatin1(key),
                               value);
    }
    // The main window's area of the screens, in screen coordinates.
    QRect screensArea() const
    {
        // Popup positions are in screen coordinates, so the area's corner is mapped before it is
        // compared with them.
        const QWidget* area = frame->GetMDIClient()->viewport();
        return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    }
    LRESULT conditionPopup(const QString& id)
    {
        return SendMessage(frame->GetSafeHwnd(), WM_CONDITION_POPUP, heapText(id), 0);
    }
    LRESULT messagePopup(const QString& argument)
    {
        // Both parameters point into the caller's string. This works without a heap copy because
        // SendMessage returns only after the message was handled.
        return SendMessage(frame->GetSafeHwnd(), WM_SHELL_MESSAGE_POPUP, WPARAM(argument.utf16()),
                           LPARAM(argument.utf16()));
    }

    // Declared before the frame and therefore destroyed after it, should the frame still exist
    // when the fixture goes.
    PopupApp app;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(PopupTest, SpotWindowSitsBesideTheBarsAndIsSuppressedWhileLocked)
{
    auto* ticker = new CMyXTPDialogBar(QStringLiteral("Ticker"), frame.get());
    auto* side = new CMyXTPDialogBar(QStringLiteral("SideToolbar"), frame.get());
    PopupTestAccess::setBars(*frame, ticker, side);
    // In frame coordinates the ticker ends at x 900 and the side bar at 940 + 60 = 1000, with tops
    // at 600 and 40. The four corners thus differ clearly from each other.
    ticker->setGeometry(0, 600, 900, 30);
    side->setGeometry(940, 40, 60, 500);
    const QPoint t = ticker->mapToGlobal(QPoint(0, 0));
    const QPoint s = side->mapToGlobal(QPoint(0, 0));
    const int tickerRight = t.x() + 900;
    const int sideRight = s.x() + 60;

    // Position 1 takes the side bar's right and the ticker's top, 2 the ticker's right and the
    // side bar's top, and 3 both from the ticker. Position 0 takes both from the side bar, and so
    // does the unknown 7.
    const struct {
        int position;
        QPoint corner;
    } cases[] = {{1, {sideRight, t.y()}}, {2, {tickerRight, s.y()}}, {3, {tickerRight, t.y()}}, {0, {sideRight, s.y()}},
                 {7, {sideRight, s.y()}}};
    for (const auto& c : cases) {
        ASSERT_EQ(frame->ShowSpotWindow(QStringLiteral("Price alert"), QStringLiteral("body"), c.position, 1, 5,
                                        QStringLiteral("Arial"), QStringLiteral("255"), nullptr, QString()),
                  0);
        // Every call makes a new dialog, so the newest record belongs to this case.
        IComDialog* dialog = app.dialogsOf(QStringLiteral("System/Alarm.xml")).last();
        EXPECT_EQ(QPoint(valueLong(dialog, "Left"), valueLong(dialog, "Top")), c.corner) << c.position;
        // The fields are body, font, colour and alarm flag. The flag is empty for this title,
        // hence the closing bar.
        EXPECT_EQ(valueString(dialog, "Args"), QStringLiteral("body|Arial|255|")) << c.position;
        EXPECT_EQ(valueString(dialog, "Title"), QStringLiteral("Price alert"));
        EXPECT_NE(dialog->GetHwnd(), HWND(0));
    }

    // A title with the alarm word after its first character sets the flag; at the start it does not.
    const QString mark = QString::fromUtf16(u"\u00EC\u2022\u0152\u00EB\u017E\u0152");
    // The bracket moves the word to index 1, which fills the fourth field with 1. Font and colour
    // are passed empty and leave their fields empty.
    frame->ShowSpotWindow(QStringLiteral("[") + mark, QStringLiteral("b"), 1, 0, 5, {}, {}, nullptr, {});
    EXPECT_EQ(valueString(app.dialogsOf(QStringLiteral("Alarm.xml")).last(), "Args"), QStringLiteral("b|||1"));
    frame->ShowSpotWindow(mark, QStringLiteral("b"), 1, 0, 5, {}, {}, nullptr, {});
    EXPECT_EQ(valueString(app.dialogsOf(QStringLiteral("Alarm.xml")).last(), "Args"), QStringLiteral("b|||"));

    // Locked or minimized: nothing is made. The alarm notice goes the same way.
    const size_t before = app.made.size();
    PopupTestAccess::setLockMode(*frame, 1);
    EXPECT_EQ(frame->ShowSpotWindow(QStringLiteral("t"), QStringLiteral("x"), 1, 0, 5, {}, {}, nullptr, {}), -1);
    // No result is checked for this call, so the unchanged number of dialogs below has to show
    // that it was held back.
    frame->ShowAlarmNotice(QStringLiteral("10"), QStringLiteral("headline"), QString(), QStringLiteral("body"));
    // Unlocked before minimizing, so that the next refusal comes from the minimized window alone.
    PopupTestAccess::setLockMode(*frame, 0);
    frame->showMinimized();
    EXPECT_EQ(frame->ShowSpotWindow(QStringLiteral("t"), QStringLiteral("x"), 1, 0, 5, {}, {}, nullptr, {}), -1);
    EXPECT_EQ(app.made.size(), before);
    // Restored first, or the missing form would be refused because of the window state and the box
    // would not appear.
    frame->showNormal();

    // A missing form is reported once and nothing is shown.
    EXPECT_EQ(frame->ShowSpotWindow(QStringLiteral("t"), QStringLiteral("x"), 1, 0, 5, {}, {}, nullptr,
                                    QStringLiteral("System/Gone.xml")),
              -1);
    // Exactly one box in the whole test also shows that the calls held back above reported
    // nothing.
    EXPECT_EQ(app.messageBoxes.size(), 1);
}

TEST_F(PopupTest, AlarmNoticeTakesItsLookFromAlarmConfig)
{
    setConfig("AlarmConfig", "DispPos", QStringLiteral("3"));
    setConfig("AlarmConfig", "ShowSlideBar", QStringLiteral("1"));
    setConfig("AlarmConfig", "DispTime", QStringLiteral("7"));
    setConfig("AlarmConfig", "Font", QStringLiteral("Tahoma"));
    setConfig("AlarmConfig", "TextColor", QStringLiteral("65280"));
    // The order of cutting and trimming matters. Of these 92 characters the first 80 are two
    // spaces and 78 letters, and trimming leaves 78; trimming first would leave 80.
    const QString headline = QStringLiteral("  ") + QString(90, QLatin1Char('H'));
    // The third argument turns up in neither the title nor the arguments of the dialog.
    frame->ShowAlarmNotice(QStringLiteral("10"), headline, QStringLiteral("unused"), QStringLiteral("the body"));
    ASSERT_EQ(app.dialogsOf(QStringLiteral("System/Alarm.xml")).size(), 1);
    IComDialog* dialog = app.dialogsOf(QStringLiteral("System/Alarm.xml")).first();
    // The first 80 characters of the headline, trimmed.
    EXPECT_EQ(valueString(dialog, "Title"), QString(78, QLatin1Char('H')));
    EXPECT_EQ(valueString(dialog, "Args"), QStringLiteral("the body|Tahoma|65280|"));
}

TEST_F(PopupTest, EmergencyNoticeAndRefusalBoxShowEvenWhileLocked)
{
    PopupTestAccess::setLockMode(*frame, 1);
    // Just these two levels are tried, so the test does not say at which level between 10 and 70
    // the title changes.
    const struct {
        int level;
        const char* title;
    } cases[] = {{70, "Emergency Notice"}, {10, "Notice"}};
    for (const auto& c : cases) {
        EXPECT_EQ(frame->ShowEmergencyNotice(c.level, QStringLiteral(" Server halt "), QStringLiteral(" details ")), 1);
        IComDialog* dialog = app.dialogsOf(QStringLiteral("System/Emergency.xml")).last();
        EXPECT_EQ(valueString(dialog, "Title"), QString::fromLatin1(c.title));
        // The text between headline and details is left open. It must be longer than the 11 + 7 =
        // 18 characters of the two, so something has to separate them.
        const QString args = valueString(dialog, "Args");
        EXPECT_TRUE(args.startsWith(QLatin1String("Server halt"))) << args.toStdString();
        EXPECT_TRUE(args.endsWith(QLatin1String("details"))) << args.toStdString();
        EXPECT_GT(args.size(), int(strlen("Server haltdetails")));
        ASSERT_NE(dialog->GetHwnd(), HWND(0));
        EXPECT_TRUE(dialog->AsCDialog()->isVisible());
    }
    // With the form gone the call answers 0, unlike the spot window, which answers -1.
    ASSERT_TRUE(QFile::remove(install.path(QStringLiteral("Form/System/Emergency.xml"))));
    EXPECT_EQ(frame->ShowEmergencyNotice(70, QStringLiteral("a"), QStringLiteral("b")), 0);

    // Emptied so that the comparison below sees the refusal box alone.
    app.messageBoxes.clear();
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_REFUSAL, 5, 6), 1);
    EXPECT_EQ(app.messageBoxes, QStringList{QStringLiteral("Refusal|Refusal(Code:|width=320|height=100|type=ok")});
}

TEST_F(PopupTest, EmergencyPopupsCloseWithTheMainWindow)
{
    ASSERT_EQ(frame->ShowEmergencyNotice(70, QStringLiteral("Halt"), QStringLiteral("one")), 1);
    ASSERT_EQ(frame->ShowEmergencyNotice(10, QStringLiteral("Later"), QStringLiteral("two")), 1);
    const QList<IComDialog*> shown = app.dialogsOf(QStringLiteral("System/Emergency.xml"));
    ASSERT_EQ(shown.size(), 2);
    // A QPointer turns null when its dialog is deleted, whereas the recorded interface pointers
    // would not show it.
    QList<QPointer<QDialog>> popups;
    for (IComDialog* dialog : shown)
        popups.append(dialog->AsCDialog());
    // The user closed the first one already.
    DestroyComDialog(u"Runtime.FormDialog.1", shown.first());
    ASSERT_TRUE(popups.first().isNull());
    ASSERT_TRUE(popups.last() && popups.last()->isVisible());

    frame->close();
    // No event loop runs between close() and this check, so the popup has to be deleted during the
    // close itself and not by a deferred delete.
    EXPECT_TRUE(popups.last().isNull()) << "the emergency popup outlived the main window";
}

TEST_F(PopupTest, ConditionPopupsStackDownFromTheTopOfTheScreensArea)
{
    const QRect area = screensArea();
    // Below the menu bar: the menus and the screen search stay in reach.
    const QWidget* menu = frame->menuWidget();
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_GE(area.top(), menu->mapToGlobal(QPoint(0, menu->height())).y());
    // An item the manager does not know shows nothing.
    EXPECT_EQ(conditionPopup(QStringLiteral("X1")), 1);
    // An unknown ID is answered with 1 just like a shown popup, so the list of dialogs is what
    // tells them apart.
    EXPECT_TRUE(app.made.empty());

    for (const char* id : {"C1", "C2", "C3"})
        ASSERT_EQ(conditionPopup(QString::fromLatin1(id)), 1);
    const QList<IComDialog*> popups = app.dialogsOf(QStringLiteral("ConditionWatch_Msg.xml"));
    ASSERT_EQ(popups.size(), 3);
    EXPECT_EQ(valueLong(popups[0], "Left"), area.left());
    EXPECT_EQ(valueLong(popups[0], "Top"), area.top());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(valueLong(popups[i], "Top"), bottomOf(popups[i - 1]->AsCDialog())) << i;
        // Guards the check above: with windows of no height it would hold even if all popups lay
        // on one spot.
        EXPECT_GT(valueLong(popups[i], "Top"), valueLong(popups[i - 1], "Top")) << i;
    }
    EXPECT_EQ(valueString(popups[1], "Title"), QStringLiteral("ConditionWatch"));
    EXPECT_EQ(valueString(popups[1], "Args"),
              QStringLiteral("title=ConditionWatch|bodytext=Price above C2|bottomtext=|timersec=10|type=yes|"
                             "timeret=no|linkformno=0101|targetindex=Price|targetvalue=12,500|itemcode=005930"));

    // The first one closes: the next still goes below the lowest live one.
    const int lowest = bottomOf(popups[2]->AsCDialog());
    // Placing by the number of live popups would now fail: two remain, and the third place is
    // still taken. The new popup must go by the lowest bottom edge instead.
    delete popups[0]->AsCDialog();
    ASSERT_EQ(conditionPopup(QStringLiteral("C4")), 1);
    EXPECT_EQ(valueLong(app.dialogsOf(QStringLiteral("ConditionWatch_Msg.xml")).last(), "Top"), lowest);

    // The contents the watch sends with the ID replace the item's own.
    SendMessage(frame->GetSafeHwnd(), WM_CONDITION_POPUP, heapText(QStringLiteral("C5")),
                LPARAM(heapText(QStringLiteral("Crossed 13,000"))));
    // The bar right after the text shows that nothing of the item's own "Price above C5" remains
    // in that field.
    EXPECT_TRUE(valueString(app.dialogsOf(QStringLiteral("ConditionWatch_Msg.xml")).last(), "Args")
                    .startsWith(QLatin1String("title=ConditionWatch|bodytext=Crossed 13,000|")));

    PopupTestAccess::setLockMode(*frame, 1);
    EXPECT_EQ(conditionPopup(QStringLiteral("C6")), -1);
}

TEST_F(PopupTest, MessagePopupStartsAgainAtTheTopEdgeBelowTheScreensArea)
{
    const QString argument = QStringLiteral("title=News|bodytext=Rates cut|bottomtext=|timersec=15|type=ok");
    // Without NewsPopup the message popup is off.
    EXPECT_EQ(messagePopup(argument), 1);
    EXPECT_TRUE(app.made.empty());
    EXPECT_EQ(frame->ShowMessagePopup(argument), 0);

    setConfig("ScreenConfig", "NewsPopup", QStringLiteral("1"));
    setConfig("ScreenConfig", "NewsPopup.Time", QStringLiteral("9"));
    const QRect area = screensArea();
    // A condition popup comes first, so that the message popup has something to go below: both
    // kinds share one stack.
    ASSERT_EQ(conditionPopup(QStringLiteral("C1")), 1);
    ASSERT_EQ(messagePopup(argument), 1);
    QList<IComDialog*> messages = app.dialogsOf(QStringLiteral("Message_Msg.xml"));
    ASSERT_EQ(messages.size(), 1);
    QWidget* condition = app.dialogsOf(QStringLiteral("ConditionWatch_Msg.xml")).first()->AsCDialog();
    EXPECT_EQ(valueLong(messages[0], "Top"), bottomOf(condition));
    // The argument is passed on unchanged, with its timersec=15, although NewsPopup.Time is 9.
    EXPECT_EQ(valueString(messages[0], "Args"), argument);
    EXPECT_EQ(valueString(messages[0], "Title"), QStringLiteral("Message"));

    // The popups reach below the area's bottom edge: the next message starts at the top.
    QWidget* last = messages[0]->AsCDialog();
    const int areaBottom = area.y() + area.height();
    // With the area ending at 700, say, the two tops move to 680 and 690, so both windows reach
    // past the edge and the message popup is the lowest.
    condition->move(condition->x(), areaBottom - 20);
    last->move(last->x(), areaBottom - 10);
    // The rest of the test means something only if the windows really lie this way, so these are
    // ASSERTs.
    ASSERT_GT(bottomOf(condition), areaBottom);
    ASSERT_GT(bottomOf(last), bottomOf(condition));
    ASSERT_EQ(messagePopup(argument), 1);
    messages = app.dialogsOf(QStringLiteral("Message_Msg.xml"));
    EXPECT_EQ(valueLong(messages.last(), "Top"), area.top());
    // A condition popup does not wrap: it goes below the lowest one.
    ASSERT_EQ(conditionPopup(QStringLiteral("C2")), 1);
    // The message popup just opened at the top does not count here, since the older one still
    // reaches lowest.
    EXPECT_EQ(valueLong(app.dialogsOf(QStringLiteral("ConditionWatch_Msg.xml")).last(), "Top"), bottomOf(last));
}

TEST_F(PopupTest, OrderPopupIsBroughtBackIntoTheWorkAreaAndShown)
{
    const QRect work(0, 0, 1600, 1000);
    // A fixed area replaces the real screen's, which makes the positions below exact: 1600 - 430 =
    // 1170 for the news popup and 1600 - 500 = 1100 for the order popup.
    CMainFrame::SetWorkAreaSource([work](const QWidget*) { return work; });
    frame->CreateRealPopups();
    IComDialog* order = PopupTestAccess::orderPopup(*frame);
    IComDialog* news = PopupTestAccess::newsPopup(*frame);
    ASSERT_NE(order, nullptr);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(valueString(news, "Title"), QStringLiteral("Message"));
    EXPECT_EQ(valueLong(news, "Left"), 1600 - 430);
    EXPECT_EQ(valueLong(order, "Left"), 1600 - 500);
    QDialog* window = order->AsCDialog();
    // The popups are made in advance and stay hidden until an order arrives.
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(1600 - 500, 1000 - 225));
    // Made once only.
    frame->CreateRealPopups();
    EXPECT_EQ(app.made.size(), 2u);

    // OrderPopup "0" (its default): never shown.
    EXPECT_EQ(frame->ShowOrderPopup(2), 0);
    EXPECT_FALSE(window->isVisible());

    // OrderPopup.Top "0": shown, not on top of everything; a popup inside the area stays.
    setConfig("ScreenConfig", "OrderPopup", QStringLiteral("1"));
    setConfig("ScreenConfig", "OrderPopup.Top", QStringLiteral("0"));
    // Moved away from its first place but still inside the area, so an unwanted correction would
    // show.
    window->move(400, 400);
    EXPECT_EQ(frame->ShowOrderPopup(1), 1);
    EXPECT_EQ(window->pos(), QPoint(400, 400));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    // 800 pixels right of the work area: moved back, then shown on top. The order data
    // source asks with main command 9003 and the order type.
    window->hide();
    setConfig("ScreenConfig", "OrderPopup.Top", QStringLiteral("1"));
    // QRect::right() is the last column inside the area, 1599, so the window starts at 2399.
    window->move(work.right() + 800, 300);
    const char16_t command[] = u"9003";
    EXPECT_EQ(SendMessage(frame->GetSafeHwnd(), WM_SHELL_MAIN_COMMAND, 2, LPARAM(command)), 1);
    EXPECT_EQ(valueLong(order, "OrderType"), 2);
    // The way back leads to (890, 718) and not to (1100, 775), where the popup was created.
    EXPECT_EQ(window->pos(), QPoint(1600 - 710, 1000 - 282));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);

    // Locked: brought back but not shown.
    window->hide();
    PopupTestAccess::setLockMode(*frame, 1);
    // The answer is 1 although the window stays hidden, so callers cannot read from it whether the
    // popup is visible.
    EXPECT_EQ(frame->ShowOrderPopup(1), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PopupTest, UserAlarmDueNowShowsItsPopupAndOneTimeEntriesGo)
{
    // Entry 1 is due now; the check runs again when the second turned meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QTime now = QTime::currentTime();
        const bool afternoon = now.hour() >= 12;
        // Hours run from 0 to 11 in each half of the day: 15:04:05 becomes "3:04:05" with PM, and
        // half past noon "0:30:00" with PM.
        const QString time = QString::asprintf("%d:%02d:%02d", afternoon ? now.hour() - 12 : now.hour(), now.minute(),
                                               now.second());
        // All entries are written again on each attempt, since an earlier check may already have
        // removed the one-time entry.
        setConfig("UserAlarm", "Count", QStringLiteral("3"));
        setConfig("UserAlarm", "List0", QStringLiteral("AM,0:00:01,first,0,0,1,1,1,,,5,,"));
        setConfig("UserAlarm", "List1", QStringLiteral("%1,%2,Call the desk,0,1,1,2,2,,0101,5,Arial,255")
                                            .arg(afternoon ? QStringLiteral("PM") : QStringLiteral("AM"), time));
        setConfig("UserAlarm", "List2", QStringLiteral("AM,0:00:02,third,0,0,1,1,1,,,5,,"));
        app.made.clear();
        app.openedScreens.clear();
        // The timer message is sent directly with its ID, so the check runs now and the test need
        // not wait for the timer.
        SendMessage(frame->GetSafeHwnd(), WM_TIMER, 9003, 0);
        // If the second changed, the alarm may or may not have matched, so this attempt is dropped
        // without judging it.
        if (QTime::currentTime().second() != now.second())
            continue;
        ASSERT_EQ(app.made.size(), 1u);
        IComDialog* dialog = app.made.front().dialog;
        // The title gives the time on the 24-hour clock, although the entry was stored with AM or
        // PM.
        EXPECT_EQ(valueString(dialog, "Title"), QStringLiteral("[User Alarm] ") + now.toString(QStringLiteral("HH:mm:ss")));
        EXPECT_EQ(valueString(dialog, "Args"), QStringLiteral("Call the desk|Arial|255|"));
        EXPECT_EQ(app.openedScreens, QStringList{QStringLiteral("0101")});
        // Kind 2 goes off once: entry 2 moves up.
        EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"), QStringLiteral("Count")),
                  QStringLiteral("2"));
        // The list closes the gap: "third" moves from List2 to List1 as the count drops from 3 to
        // 2.
        EXPECT_TRUE(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("UserAlarm"),
                                            QStringLiteral("List1"))
                        .contains(QLatin1String("third")));
        return;
    }
    // Reached when all three attempts were dropped, which says nothing about the alarm, so the
    // test is skipped and not failed.
    GTEST_SKIP() << "the clock turned during every check";
}

} // namespace
