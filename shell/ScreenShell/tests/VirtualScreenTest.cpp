// Virtual screens of the main frame with real screens: switching and the maximized state
// of each virtual screen, screens shown on all of them, the account bar per virtual screen,
// the maximized screen's caption buttons, the commands on many screens, the screen bar's
// caption mode, and layouts restored without a count of virtual screens.
#include "ScreenFixture.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/HBand.h"

#include <QDialog>
#include <QTest>
#include <QToolBar>

namespace {

constexpr WPARAM kMaximizedChildCommand = 79;

class VirtualScreens : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        setConfig("ScreenConfig", "VSNumDisp", QStringLiteral("3"));
    }
    LRESULT command(UINT id) { return SendMessage(frame->GetSafeHwnd(), WM_COMMAND, id); }
    LRESULT captionCommand(WPARAM code, LPARAM lParam)
    {
        return SendMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, code, lParam);
    }
    CChildFrame* openMaximized(const QString& screenNo, int vscreen)
    {
        CChildFrame* screen = open(screenNo, QString(), vscreen);
        if (screen) {
            screen->showMaximized();
            frame->GetMDIClient()->setActiveSubWindow(screen);
        }
        return screen;
    }
    static QString maxStateSetting()
    {
        return CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                       QStringLiteral("VSMaxState"));
    }
    bool checked(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        frame->OnUpdateCommandUI(&ui);
        return ui.checked;
    }
};

// A form that keeps the texts of its user events.
class AccountBarForm : public FakeFormCtrl {
public:
    QString CallOnUserEvent(int code, const QString& text) override
    {
        events.append(QStringLiteral("%1:%2").arg(code).arg(text));
        return {};
    }
    QStringList events;
};

class VirtualScreenAccountBar : public VirtualScreens {
protected:
    void SetUp() override
    {
        VirtualScreens::SetUp();
        bar = new QToolBar(frame.get());
        frame->addToolBar(Qt::LeftToolBarArea, bar);
        bar->setFixedSize(272, 300);
        // The account bar starts hidden.
        bar->hide();
        MainFrameTestAccess::setAccountBar(*frame, bar, &form);
    }
    void TearDown() override
    {
        MainFrameTestAccess::setAccountBar(*frame, nullptr, nullptr);
        VirtualScreens::TearDown();
    }
    static void setShow(int vscreen, const QString& value)
    {
        CMemoryImpl::SetConfig(QStringLiteral("AccountBarConfig"), QStringLiteral("VSCREEN%1::SHOW").arg(vscreen),
                               value);
    }
    static QString show(int vscreen)
    {
        return CMemoryImpl::GetConfig(QStringLiteral("AccountBarConfig"), QStringLiteral("VSCREEN%1::SHOW").arg(vscreen));
    }

    QToolBar* bar = nullptr;
    AccountBarForm form;
};

} // namespace

TEST_F(VirtualScreens, EachVirtualScreenKeepsItsMaximizedStateWhenSetSo)
{
    struct Case {
        const char* name;
        const char* saveType; // MainConfig / ScreenConfig / VSMaxSaveType, null when missing
        bool firstMaximized;  // virtual screen 0, stored and shown
        bool secondStored;    // virtual screen 1, stored
        bool secondMaximized;
        QString storedAfter;
    };
    const Case cases[] = {
        {"maximized to stored normal", "1", true, false, false, QStringLiteral("1000000000")},
        {"normal to stored maximized", "1", false, true, true, QStringLiteral("0100000000")},
        {"save type 0 carries the maximized state", "0", true, false, true, QStringLiteral("1000000000")},
        {"save type 0 carries the normal state", "0", false, true, false, QStringLiteral("0100000000")},
        {"no save type is save type 1", nullptr, true, false, false, QStringLiteral("1000000000")},
        {"an empty save type is no 1", "", true, false, true, QStringLiteral("1000000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saveType)
            setConfig("ScreenConfig", "VSMaxSaveType", QString::fromLatin1(c.saveType));
        else
            CMemoryImpl::RmConfig(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig::VSMaxSaveType"));
        frame->SetVScreenMaxState(0, c.firstMaximized);
        frame->SetVScreenMaxState(1, c.secondStored);
        g_bScreensMaximized = false;
        CChildFrame* first = c.firstMaximized ? openMaximized(QStringLiteral("0101"), 0)
                                              : open(QStringLiteral("0101"), QString(), 0);
        CChildFrame* second = open(QStringLiteral("0102"), QString(), 1);
        ASSERT_TRUE(first && second);
        processEvents();

        command(ID_VSCREEN_FIRST + 1);
        processEvents();
        EXPECT_EQ(frame->GetVScreenNo(), 1);
        EXPECT_FALSE(first->isVisible());
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(frame->GetMDIClient()->currentSubWindow(), second);
        EXPECT_EQ(second->isMaximized(), c.secondMaximized);
        EXPECT_EQ(g_bScreensMaximized, c.secondMaximized);
        EXPECT_EQ(frame->GetMaxStates(), c.storedAfter);
        EXPECT_EQ(maxStateSetting(), c.storedAfter);

        command(ID_CLOSE_ALL_SCREENS);
        command(ID_VSCREEN_FIRST);
        processEvents();
    }
}

TEST_F(VirtualScreens, AScreenShownOnEveryVirtualScreenStaysAndBecomesActive)
{
    CChildFrame* everywhere = open(QStringLiteral("0101"), QString(), 0);
    CChildFrame* own = open(QStringLiteral("0102"), QString(), 0);
    CChildFrame* second = open(QStringLiteral("0103"), QString(), 1);
    ASSERT_TRUE(everywhere && own && second);
    everywhere->SetShownOnEveryVScreen(true);
    frame->GetMDIClient()->setActiveSubWindow(everywhere);

    // A virtual screen with screens of its own activates its top one.
    command(ID_VSCREEN_FIRST + 1);
    EXPECT_TRUE(everywhere->isVisible());
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(frame->GetMDIClient()->currentSubWindow(), second);

    // One without: the screen shown everywhere.
    command(ID_VSCREEN_FIRST + 2);
    EXPECT_TRUE(everywhere->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(frame->GetMDIClient()->currentSubWindow(), everywhere);
    EXPECT_EQ(frame->GetVScreenNo(), 2);
    EXPECT_TRUE(checked(ID_VSCREEN_FIRST + 2));
    EXPECT_FALSE(checked(ID_VSCREEN_FIRST + 1));

    // A command past the first never gives a negative virtual screen.
    frame->SwitchVirtualScreen(ID_VSCREEN_FIRST - 5);
    EXPECT_EQ(frame->GetVScreenNo(), 0);
    EXPECT_TRUE(own->isVisible());
}

TEST_F(VirtualScreens, TheBarsFollowTheVirtualScreen)
{
    CDBarScreen* bar = MainFrameTestAccess::screenBar(*frame);
    CTMenu* menu = MainFrameTestAccess::topMenu(*frame);
    menu->load_BandItem();
    CChildFrame* first = open(QStringLiteral("0101"), QString(), 0);
    CChildFrame* second = open(QStringLiteral("0102"), QString(), 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(bar->GetPageCount(0), 1);
    EXPECT_EQ(bar->GetPageCount(1), 1);

    g_bScreensMaximized = true;
    command(ID_VSCREEN_FIRST + 1);
    CBarScreen* pages = bar->GetBarScreen();
    EXPECT_EQ(pages->GetVirtualScreen(), 1);
    ASSERT_TRUE(pages->GetActivePage());
    EXPECT_EQ(pages->GetActivePage()->GetKey(), int(second->GetSafeHwnd()));
    EXPECT_EQ(pages->GetMaxMode(), 1);
    // The menu's band marks it too.
    EXPECT_EQ(menu->GetBand()->GetSelectedItem(), 1);

    command(ID_CLOSE_ALL_SCREENS);
    processEvents();
    EXPECT_EQ(bar->GetPageCount(0), 0);
    EXPECT_EQ(bar->GetPageCount(1), 0);
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(VirtualScreens, TabStepsThroughThePagesOfTheVirtualScreen)
{
    CDBarScreen* bar = MainFrameTestAccess::screenBar(*frame);
    QList<CChildFrame*> screens;
    for (const char* screenNo : {"0101", "0102", "0103"})
        screens.append(open(QString::fromLatin1(screenNo), QString(), 0));
    ASSERT_EQ(frames().size(), 3);
    bar->SetActivePage(int(screens[0]->GetSafeHwnd()));
    QApplication::setActiveWindow(frame.get());
    QWidget* form = app.LastForm()->window;
    form->setFocusPolicy(Qt::StrongFocus);
    form->setFocus();

    const auto activeKey = [&] {
        const CPageScreen* page = bar->GetBarScreen()->GetActivePage();
        return page ? page->GetKey() : -1;
    };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : frame.get(), Qt::Key(key), modifiers);
    };
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(activeKey(), int(screens[1]->GetSafeHwnd()));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(activeKey(), int(screens[0]->GetSafeHwnd()));
    // Around the end.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(activeKey(), int(screens[2]->GetSafeHwnd()));
}

TEST_F(VirtualScreens, TheMaximizedScreensCaptionButtonsRestoreOrClose)
{
    frame->SetVScreenMaxState(0, true);
    CChildFrame* locked = openMaximized(QStringLiteral("0101"), 0);
    ASSERT_TRUE(locked);
    locked->SetLockFormClose(1);

    // A locked screen is not closed by the button.
    EXPECT_EQ(captionCommand(kMaximizedChildCommand, 1), 1);
    processEvents();
    EXPECT_EQ(frames(), QList<CChildFrame*>{locked});
    EXPECT_TRUE(locked->isMaximized());

    // Restoring writes the virtual screen's state.
    EXPECT_EQ(captionCommand(kMaximizedChildCommand, 0), 0);
    EXPECT_FALSE(locked->isMaximized());
    EXPECT_EQ(maxStateSetting(), u"0000000000");
    // Without a maximized screen the buttons do nothing.
    EXPECT_EQ(captionCommand(kMaximizedChildCommand, 1), 0);
    processEvents();
    EXPECT_EQ(frames(), QList<CChildFrame*>{locked});

    // Closing the maximized screen maximizes the next one.
    locked->SetLockFormClose(0);
    CChildFrame* other = open(QStringLiteral("0102"), QString(), 0);
    ASSERT_TRUE(other);
    CChildFrame* top = openMaximized(QStringLiteral("0103"), 0);
    ASSERT_TRUE(top);
    ASSERT_TRUE(g_bScreensMaximized);
    captionCommand(kMaximizedChildCommand, 1);
    processEvents();
    EXPECT_FALSE(frames().contains(top));
    ASSERT_TRUE(frame->GetMDIClient()->currentSubWindow());
    EXPECT_TRUE(frame->GetMDIClient()->currentSubWindow()->isMaximized());
}

TEST_F(VirtualScreens, CommandsOnTheScreensOfTheVirtualScreen)
{
    CChildFrame* a = open(QStringLiteral("0101"), QString(), 0);
    CChildFrame* b = open(QStringLiteral("0102"), QString(), 0);
    CChildFrame* elsewhere = open(QStringLiteral("0103"), QString(), 1);
    ASSERT_TRUE(a && b && elsewhere);
    CZoomRate zoom(1.0);
    IComDialog* floating = frame->OpenScreenAsDialog(QStringLiteral("8123"), QString(), zoom, 1, 0, CXmlNode(), 0, 0);
    IComDialog* floatingElsewhere =
        frame->OpenScreenAsDialog(QStringLiteral("7999"), QString(), zoom, 1, 0, CXmlNode(), 1, 0);
    ASSERT_TRUE(floating && floatingElsewhere);
    processEvents();
    ASSERT_EQ(frame->GetDialogScreens()->size(), 2);

    command(ID_MINIMIZE_SCREENS);
    processEvents();
    EXPECT_TRUE(a->isMinimized());
    EXPECT_TRUE(b->isMinimized());
    EXPECT_FALSE(elsewhere->isMinimized());
    EXPECT_TRUE(floating->AsCDialog()->isMinimized());
    EXPECT_FALSE(floatingElsewhere->AsCDialog()->isMinimized());

    frame->CloseVirtualScreenScreens();
    processEvents();
    EXPECT_EQ(frames(), QList<CChildFrame*>{elsewhere});
    EXPECT_EQ(*frame->GetDialogScreens(), QList<IComDialog*>{floatingElsewhere});

    command(ID_CLOSE_ALL_SCREENS);
    processEvents();
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_TRUE(frame->GetDialogScreens()->isEmpty());
}

TEST_F(VirtualScreens, TheScreenBarsCaptionModeTakesOnlyKnownTitleTypes)
{
    CBarScreen* bar = MainFrameTestAccess::screenBar(*frame)->GetBarScreen();
    struct Case {
        const char* type; // MainConfig / BasicConfig / ScrTitleType
        int before;
        int after;
    };
    const Case cases[] = {{"0", 2, 0}, {"1", 0, 1}, {"", 0, 2}, {"5", 1, 1}, {"-1", 0, 0}, {"x", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        bar->SetDisplayMode(c.before);
        setConfig("BasicConfig", "ScrTitleType", QString::fromLatin1(c.type));
        frame->ApplyScreenTitleType(TRUE);
        EXPECT_EQ(bar->GetDisplayMode(), c.after);
    }
}

TEST_F(VirtualScreens, ALayoutWithoutACountOfVirtualScreensKeepsItsFirstVirtualScreen)
{
    const QString path = install.path(QStringLiteral("layout.xml"));
    ASSERT_TRUE(open(QStringLiteral("0101"), QString(), 0));
    ASSERT_TRUE(open(QStringLiteral("0102"), QString(), 1));
    ASSERT_TRUE(frame->SaveFormsLayout(path));

    struct Case {
        const char* screens; // MainConfig / ScreenConfig / VSNumDisp
        QStringList reopened;
    };
    const Case cases[] = {
        {"", {QStringLiteral("0101")}},
        {"0", {QStringLiteral("0101")}},
        {"2", {QStringLiteral("0101"), QStringLiteral("0102")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screens);
        setConfig("ScreenConfig", "VSNumDisp", QString::fromLatin1(c.screens));
        app.opened.clear();
        EXPECT_EQ(frame->LoadFormsLayout(path), 1);
        processEvents();
        QStringList codes;
        for (ScreenForm* form : app.opened)
            codes.append(form->trCode);
        EXPECT_EQ(codes, c.reopened);
    }
}

TEST_F(VirtualScreenAccountBar, TheBarChangesOnlyWhenItsSettingDisagrees)
{
    struct Case {
        const char* name;
        QString setting; // AccountBarConfig / VSCREEN1::SHOW
        int visibleBefore;
        bool shownAfter;
        int visibleAfter;
    };
    const Case cases[] = {
        {"shown by its setting", QStringLiteral("1"), 0, true, 1},
        {"hidden by its setting", QStringLiteral("0"), 1, false, 0},
        {"shown already", QStringLiteral("1"), 1, true, 1},
        {"hidden already", QStringLiteral("0"), 0, false, 0},
        {"no setting", QString(), 1, true, 1},
        {"another text", QStringLiteral("yes"), 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setVisible(c.visibleBefore != 0);
        MainFrameTestAccess::accountBarVisible(*frame) = c.visibleBefore;
        setShow(1, c.setting);
        form.events.clear();
        command(ID_VSCREEN_FIRST + 1);
        EXPECT_EQ(!bar->isHidden(), c.shownAfter);
        EXPECT_EQ(MainFrameTestAccess::accountBarVisible(*frame), c.visibleAfter);
        EXPECT_EQ(show(1), c.setting);
        // The bar's form hears of every switch.
        EXPECT_EQ(form.events, QStringList{QStringLiteral("1:1")});
        EXPECT_EQ(checked(ID_ACCOUNT_BAR), c.setting == u"1");
        setShow(0, QString());
        command(ID_VSCREEN_FIRST);
    }
}

TEST_F(VirtualScreenAccountBar, TheCommandAndTheHideCornerFlipTheCurrentSetting)
{
    command(ID_VSCREEN_FIRST + 2);
    EXPECT_FALSE(checked(ID_ACCOUNT_BAR));
    command(ID_ACCOUNT_BAR);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(show(2), u"1");
    EXPECT_EQ(MainFrameTestAccess::accountBarVisible(*frame), 1);
    EXPECT_TRUE(checked(ID_ACCOUNT_BAR));
    processEvents();

    // The 20 by 20 corner at the bar's top right hides it; a click just below does not.
    const QPoint corner(bar->width() - 1, 20);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, corner + QPoint(0, 1));
    EXPECT_FALSE(bar->isHidden());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, corner);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(show(2), u"0");
    EXPECT_EQ(MainFrameTestAccess::accountBarVisible(*frame), 0);

    // Without its form there is no account bar to switch.
    MainFrameTestAccess::setAccountBar(*frame, bar, nullptr);
    command(ID_ACCOUNT_BAR);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(show(2), u"0");
}
