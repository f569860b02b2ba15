// The screen frame: closing and its history, keys and wheel, zoom, borders, the caption's
// commands, always on top, moving together, fitting, floating and docking back.
#include "ScreenFixture.h"

#include "LogCapture.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

// Drives screen frames in a main window with synthetic mouse, wheel, key and window messages, then
// checks the frame, its form, the stored history and the shared globals. A test opens a screen by
// number and takes its form from app.LastForm(), which has to happen before another screen is
// opened, since that form then becomes the last one. The helpers deliver their events
// synchronously, so most results are checked on the next line. Where a frame has to disappear from
// frames(), the tests run processEvents() first. Configuration and form setups are written before
// the step that reads them.
class ChildFrame : public ScreenTest {
protected:
    // An open screen with the keyboard focus in its form.
    CChildFrame* openFocused(const QString& screenNo)
    {
        CChildFrame* screen = open(screenNo);
        if (!screen)
            return nullptr;
        // Activation comes first because Qt gives the keyboard focus only to a widget in the
        // active window. Without it setFocus() would merely be remembered.
        QApplication::setActiveWindow(frame.get());
        app.LastForm()->window->setFocusPolicy(Qt::StrongFocus);
        app.LastForm()->window->setFocus();
        return screen;
    }
    static void wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
    {
        // The point is in the target's own coordinates, and the global position is derived from it
        // so that the two agree.
        const QPointF at(10, 10);
        // Only the angle delta is filled, with the pixel delta left empty. In Qt's units of an
        // eighth of a degree, 120 is one notch of an ordinary wheel, and a negative value turns it
        // towards the user.
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The real cursor is moved along with the event, so code that asks QCursor for the
        // position sees the same point as code that reads the event.
        QCursor::setPos(target->mapToGlobal(at));
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Drags the frame from a point by an offset with the left button.
    static void drag(QWidget* target, QPoint from, QPoint by)
    {
        // A move without a button comes before the press, as with a real mouse, so the frame has
        // already seen which border or caption part lies under the cursor.
        mouse(target, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        mouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Both points are local to the target and are mapped to global ones anew for each event.
        // Once a drag has shifted the frame's origin, the same local point means another place on
        // the desktop.
        mouse(target, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    static QList<UINT> markedZoomItems(CChildFrame* screen)
    {
        QList<UINT> marked;
        for (QAction* action : screen->GetZoomMenu()->actions()) {
            // A marked level is also disabled, so the current zoom cannot be chosen again. This is
            // checked for each entry on every call, and a mismatch fails the calling test without
            // stopping it.
            EXPECT_EQ(action->isChecked(), !action->isEnabled());
            if (action->isChecked())
                marked.append(action->data().toUInt());
        }
        return marked;
    }
    // Chooses an entry of the frame's window menu (the caption's menu), inside the named
    // submenu when one is given; false when there is no such entry.
    static bool chooseCaptionItem(CChildFrame* screen, const QString& text, const QString& submenu = QString())
    {
        QMenu* menu = screen->systemMenu();
        // A submenu that is asked for but not found leaves the menu null, so the search below runs
        // over an empty list and returns false rather than falling back to the top level.
        if (menu && !submenu.isEmpty()) {
            QMenu* found = nullptr;
            for (QAction* action : menu->actions())
                if (action->menu() && action->text() == submenu)
                    found = action->menu();
            menu = found;
        }
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            // Entries that open a submenu are skipped, so a submenu's title is never taken for a
            // command of the same text.
            if (action->text() == text && !action->menu()) {
                action->trigger();
                return true;
            }
        }
        return false;
    }
    // The command code travels in wParam and its extra value, if it needs one, in lParam.
    // SendMessage returns after the frame has handled the command, so callers can check the effect
    // at once.
    static LRESULT sysCommand(CChildFrame* screen, UINT code, LPARAM lParam = 0)
    {
        return SendMessage(screen->GetSafeHwnd(), WM_SYSCOMMAND, code, lParam);
    }
};

} // namespace

TEST_F(ChildFrame, CloseWritesOneHistoryRowWithTheNameAfterTheNumber)
{
    LogCapture log;
    struct Case {
        QString title;
        QString name;
    };
    // The name is what follows "[0103] ". The first title yields "Chart's view", whose apostrophe
    // must survive being stored. The second has nothing after the prefix, and the third has no
    // prefix and is shorter than one, so both yield an empty name.
    const Case cases[] = {
        {QStringLiteral("[0103] Chart's view"), QStringLiteral("Chart's view")},
        {QStringLiteral("[0103] "), QString()},
        {QStringLiteral("short"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        CChildFrame* screen = open(QStringLiteral("0103"));
        ASSERT_TRUE(screen);
        ScreenForm* form = app.LastForm();
        // The title is replaced after opening, so a name in the closing row that matches the case
        // must come from the window title at the time of closing, not from the title the screen
        // opened with.
        screen->setWindowTitle(c.title);
        SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
        processEvents();
        EXPECT_TRUE(frames().isEmpty());
        // The form is read after its frame has gone, so this relies on the fixture keeping closed
        // forms alive. The count is 1 in each round because each one opens a new form.
        EXPECT_EQ(form->savedKeepValues, 1);
        // Whatever was there before, the screen has one row: closed, with its name.
        EXPECT_EQ(app.HistoryTable(), QStringList{QStringLiteral("0103|") + c.name + QStringLiteral("|C")});
    }
    // The log is collected over the whole test: one line for each of the three cases.
    EXPECT_EQ(log.Texts(QStringLiteral("ChildFrm")).filter(QStringLiteral("Close screen: '0103'")).size(), 3);
}

TEST_F(ChildFrame, RefusesToCloseWhileLocked)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    // There are two separate locks, the close lock and the flag behind GetLockFlag(). The first is
    // released before the second is set, so each has to refuse WM_CLOSE by itself.
    screen->SetLockFormClose(1);
    SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
    screen->SetLockFormClose(0);
    *screen->GetLockFlag() = 1;
    SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
    processEvents();
    EXPECT_EQ(frames(), QList<CChildFrame*>{screen});
    // A refused close must not touch the history either: the row still ends in O for open, not C.
    EXPECT_EQ(app.HistoryRows(), QStringList{QStringLiteral("0103|Chart|O")});
    *screen->GetLockFlag() = 0;
    // The same message now closes the frame, which shows that the locks were what held it.
    SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
    processEvents();
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(ChildFrame, EscClosesOnlyWhenConfiguredAndNotLocked)
{
    struct Case {
        const char* escClose;
        int closeLock;
        bool closes;
    };
    // An empty setting counts as off. In the last case Esc is enabled but the close lock still
    // wins.
    const Case cases[] = {{"1", 0, true}, {"0", 0, false}, {"", 0, false}, {"1", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escClose);
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"), QStringLiteral("ESCClose"),
                               QString::fromLatin1(c.escClose));
        CChildFrame* screen = openFocused(QStringLiteral("0103"));
        ASSERT_TRUE(screen);
        screen->SetLockFormClose(c.closeLock);
        // The key goes to the form's widget, not to the frame, so the frame has to pick it up from
        // its child.
        QTest::keyClick(app.LastForm()->window, Qt::Key_Escape);
        processEvents();
        EXPECT_EQ(frames().contains(screen), !c.closes);
        // A screen that stayed open is closed here so that the next case starts with none. The
        // lock has to be released first, or WM_CLOSE would be refused as well.
        if (!c.closes) {
            screen->SetLockFormClose(0);
            SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
            processEvents();
        }
    }
}

TEST_F(ChildFrame, CtrlWAndTheCaptureCommandCopyTheWholeFrame)
{
    CChildFrame* screen = openFocused(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    // The clipboard is emptied before each of the two captures, so an image found afterwards can
    // only come from the command just sent.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(app.LastForm()->window, Qt::Key_W, Qt::ControlModifier);
    // The image is measured in device pixels. A frame of 310 x 232 at a ratio of 2 would give 620
    // x 464.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), screen->size() * screen->devicePixelRatio());
    // The window menu's Close shortcut does not take Ctrl+W.
    processEvents();
    EXPECT_EQ(frames(), QList<CChildFrame*>{screen});

    QGuiApplication::clipboard()->clear();
    SendMessage(screen->GetSafeHwnd(), WM_COMMAND, 57654);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), screen->size() * screen->devicePixelRatio());
}

TEST_F(ChildFrame, CtrlWheelStepsTheZoomAndMarksTheMatchingLevel)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    ScreenForm* form = app.LastForm();
    wheel(form->window, 120, Qt::ControlModifier);
    wheel(form->window, 120, Qt::ControlModifier);
    // Two notches of 0.05 lead from 1.0 to 1.1. EXPECT_EQ compares doubles exactly, so the stepped
    // value must equal the literal and may not drift through rounding.
    EXPECT_EQ(form->zoom, 1.1);
    EXPECT_EQ(markedZoomItems(screen), QList<UINT>{91110});
    wheel(form->window, 120, Qt::ControlModifier);
    EXPECT_EQ(form->zoom, 1.15);
    // 1.15 lies between the menu's levels 1.1 and 1.2, so no entry may stay marked. The step back
    // to 1.1 follows.
    EXPECT_TRUE(markedZoomItems(screen).isEmpty());
    wheel(form->window, -120, Qt::ControlModifier);
    EXPECT_EQ(form->zoom, 1.1);

    // Without Ctrl, or with zoom disabled, the wheel is the form's.
    wheel(form->window, 120, Qt::NoModifier);
    screen->SetDisableZoom(1);
    wheel(form->window, 120, Qt::ControlModifier);
    EXPECT_EQ(form->zoom, 1.1);

    // A step beyond 20 is refused and leaves the marks.
    screen->ZoomBy(19.0, 19.0, 0);
    EXPECT_EQ(form->zoom, 1.1);
    EXPECT_EQ(markedZoomItems(screen), QList<UINT>{91110});
}

TEST_F(ChildFrame, CaptionZoomLevelsMarkExactlyOneItem)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    const double factors[] = {0.8, 0.9, 1.0, 1.1, 1.2};
    for (int level = 0; level < 5; ++level) {
        // The codes run in steps of ten: level 0 gives 91080 for 0.8, level 3 gives 91110 for 1.1
        // and level 4 gives 91120 for 1.2.
        const UINT command = 91080 + 10 * level;
        sysCommand(screen, command);
        EXPECT_EQ(app.LastForm()->zoom, factors[level]);
        // The view reports a zoom rate of its own, so form and view must be changed together.
        EXPECT_EQ(screen->GetActiveView()->GetViewZoomRate(), factors[level]);
        EXPECT_EQ(markedZoomItems(screen), QList<UINT>{command});
    }
}

TEST_F(ChildFrame, TheZoomFollowsTheWindowWhenTheFormAsksForIt)
{
    // The theme is switched on before the screen is opened, and the frame sizes below depend on
    // it: border and caption take 10 of the width and 32 of the height.
    CMemoryImpl::SetValue(QStringLiteral("Theme"), QStringLiteral("Use"), QStringLiteral("yes"));
    CChildFrame* zooming = open(QStringLiteral("0103"));
    ASSERT_TRUE(zooming);
    ASSERT_TRUE(zooming->GetCaptionTheme().IsInit());
    // The frame holds the form exactly: 300 x 200 with the border and caption.
    EXPECT_EQ(zooming->size(), QSize(310, 232));
    // Less the 10 and 32 of the frame, 610 x 432 leaves 600 x 400 for the form, twice its 300 x
    // 200 in both directions, hence a zoom of 2.0.
    zooming->resize(610, 432);
    EXPECT_EQ(app.LastForm()->zoom, 2.0);

    // This resize type gives the form the extra room instead of scaling it: the same 610 x 432
    // leaves the zoom at 1.0. The setup is changed before the screen opens.
    app.setups[QStringLiteral("0101")].resizeType = RESIZE_BIDIRECTIONAL;
    CChildFrame* fixed = open(QStringLiteral("0101"));
    ASSERT_TRUE(fixed);
    fixed->resize(610, 432);
    EXPECT_EQ(app.LastForm()->zoom, 1.0);
}

TEST_F(ChildFrame, ResizeTypesLockTheirBorders)
{
    struct Case {
        e_ResizeType resizeType;
        bool cannotResize;
        bool left, top, corner;
    };
    // The flags say which drags must work. A type that sizes in one direction only also blocks the
    // corner, since the corner would change both. The unspecified type comes twice: with "Fixed
    // Size" chosen from the menu nothing moves, without it everything does.
    const Case cases[] = {
        {RESIZE_HORIZONTAL, false, true, false, false},
        {RESIZE_VERTICAL, false, false, true, false},
        {RESIZE_FIXED, false, false, false, false},
        {RESIZE_NOT_SPECIFIED, true, false, false, false},
        {RESIZE_NOT_SPECIFIED, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.resizeType));
        app.setups[QStringLiteral("0103")].resizeType = c.resizeType;
        CChildFrame* screen = open(QStringLiteral("0103"));
        ASSERT_TRUE(screen);
        if (c.cannotResize)
            ASSERT_TRUE(chooseCaptionItem(screen, QStringLiteral("Fixed Size")));
        // The frame is moved away from the edges to leave room for dragging 30 pixels up and 30 to
        // the left.
        screen->move(200, 150);
        const int h = screen->height();
        const int w = screen->width();

        // The top border: the "no" cursor and no sizing when it is locked.
        const QPoint top(w / 2, 1);
        ASSERT_EQ(screen->HitTest(top), HTTOP);
        mouse(screen, QEvent::MouseMove, top, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(screen->cursor().shape() == Qt::ForbiddenCursor, !c.top);
        // Dragging the top border upwards by 30 adds 30 to the height when the border is free and
        // changes nothing when it is locked.
        drag(screen, top, QPoint(0, -30));
        EXPECT_EQ(screen->height(), c.top ? h + 30 : h);

        // The height is read again because the drag of the top border may just have made the frame
        // 30 taller.
        const QPoint left(1, screen->height() / 2);
        ASSERT_EQ(screen->HitTest(left), HTLEFT);
        drag(screen, left, QPoint(-30, 0));
        EXPECT_EQ(screen->width(), c.left ? w + 30 : w);

        // IsBorderBlocked() takes a hit-test code, not a point, so the corner point goes through
        // HitTest() first.
        EXPECT_EQ(screen->IsBorderBlocked(screen->HitTest(QPoint(1, 1))), !c.corner);
        SendMessage(screen->GetSafeHwnd(), WM_CLOSE);
        processEvents();
    }
}

TEST_F(ChildFrame, CaptionDoubleClickMaximizesUnlessConfiguredNot)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    const QPoint caption(screen->width() / 2, 10);
    ASSERT_EQ(screen->HitTest(caption), HTCAPTION);
    mouse(screen, QEvent::MouseMove, caption, Qt::NoButton, Qt::NoButton);
    // The setting is changed while the screen is open, and the same frame obeys both values. It
    // must therefore be read at the double click, not once when the frame is created.
    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                           QStringLiteral("TitleDblClickToMAX"), QStringLiteral("0"));
    mouse(screen, QEvent::MouseButtonDblClick, caption, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(screen->isMaximized());
    EXPECT_EQ(frame->GetMaxStates(), QStringLiteral("0000000000"));

    CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                           QStringLiteral("TitleDblClickToMAX"), QStringLiteral("1"));
    mouse(screen, QEvent::MouseMove, caption, Qt::NoButton, Qt::NoButton);
    mouse(screen, QEvent::MouseButtonDblClick, caption, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(screen->isMaximized());
    // The state string holds one digit per virtual screen. Only the first changes here, because
    // the screen was opened on the first virtual screen.
    EXPECT_EQ(frame->GetMaxStates(), QStringLiteral("1000000000"));
}

TEST_F(ChildFrame, ClosingTheLastScreenOfTheVirtualScreenClearsItsMaximizedState)
{
    CChildFrame* first = open(QStringLiteral("0103"));
    CChildFrame* second = open(QStringLiteral("0101"));
    ASSERT_TRUE(first && second);
    sysCommand(first, SC_MAXIMIZE);
    EXPECT_EQ(frame->GetMaxStates(), QStringLiteral("1000000000"));
    EXPECT_TRUE(g_bScreensMaximized);
    SendMessage(first->GetSafeHwnd(), WM_CLOSE);
    // The maximized state belongs to the virtual screen, not to the frame that was maximized.
    // Closing that frame keeps the 1 as long as another screen remains.
    EXPECT_EQ(frame->GetMaxStates(), QStringLiteral("1000000000"));
    SendMessage(second->GetSafeHwnd(), WM_CLOSE);
    EXPECT_EQ(frame->GetMaxStates(), QStringLiteral("0000000000"));
    EXPECT_FALSE(g_bScreensMaximized);
    // The cleared state must also reach the configuration, not just the main window and the global
    // flag.
    EXPECT_EQ(CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                      QStringLiteral("VSMaxState")),
              QStringLiteral("0000000000"));
}

TEST_F(ChildFrame, OneScreenAtATimeStaysOnTop)
{
    CChildFrame* first = open(QStringLiteral("0103"));
    CChildFrame* second = open(QStringLiteral("0101"));
    ASSERT_TRUE(first && second);
    // The flag in the caption theme is set first and command 90 then applies it. The command reads
    // the flag rather than toggling it, so switching off below takes the same two steps with 0.
    first->GetCaptionTheme().SetAlwaysTopMost(1);
    sysCommand(first, 90);
    EXPECT_EQ(g_hTopMostChild, first->GetSafeHwnd());
    EXPECT_TRUE(first->IsAlwaysTopMost());

    second->GetCaptionTheme().SetAlwaysTopMost(1);
    sysCommand(second, 90);
    EXPECT_EQ(g_hTopMostChild, second->GetSafeHwnd());
    EXPECT_FALSE(first->IsAlwaysTopMost());
    // Stacking order lists the windows from bottom to top, so first() is the lowest: the former
    // holder has not just lost its place but gone below the new one.
    EXPECT_EQ(frame->GetMDIClient()->subWindowList(QMdiArea::StackingOrder).first(), first);

    // Switched off, the holder lets go.
    second->GetCaptionTheme().SetAlwaysTopMost(0);
    sysCommand(second, 90);
    EXPECT_EQ(g_hTopMostChild, HWND(0));
}

TEST_F(ChildFrame, CollectedFramesMoveTogether)
{
    CChildFrame* a = open(QStringLiteral("0103"));
    CChildFrame* b = open(QStringLiteral("0101"));
    CChildFrame* c = open(QStringLiteral("0102"));
    ASSERT_TRUE(a && b && c);
    // The frames are placed before they join a set, otherwise placing one would already shift
    // another.
    a->move(10, 10);
    b->move(300, 10);
    c->move(10, 300);
    // The caption's "Move Together" sets: a and b in set 2, c in none.
    ASSERT_TRUE(chooseCaptionItem(a, QStringLiteral("Set 2"), QStringLiteral("Move Together")));
    ASSERT_TRUE(chooseCaptionItem(b, QStringLiteral("Set 2"), QStringLiteral("Move Together")));
    ASSERT_TRUE(chooseCaptionItem(c, QStringLiteral("None"), QStringLiteral("Move Together")));
    EXPECT_EQ(a->GetCaptionTheme().GetCollectNo(), 2);

    // a moves from (10, 10) to (40, 30), so b is shifted by the same (30, 20), from (300, 10) to
    // (330, 30).
    a->move(40, 30);
    EXPECT_EQ(b->pos(), QPoint(330, 30));
    EXPECT_EQ(c->pos(), QPoint(10, 300));
    // It works from either member: b goes back by (-30, -20) and takes a along. A frame moved as a
    // follower must not pass its move on, or the two would keep pushing each other past these
    // positions.
    b->move(300, 10);
    EXPECT_EQ(a->pos(), QPoint(10, 10));
    // Collect number 0 moves nobody.
    c->move(20, 320);
    EXPECT_EQ(a->pos(), QPoint(10, 10));
    EXPECT_EQ(b->pos(), QPoint(300, 10));
    // Leaving the set: a moves alone.
    ASSERT_TRUE(chooseCaptionItem(a, QStringLiteral("None"), QStringLiteral("Move Together")));
    a->move(60, 60);
    EXPECT_EQ(b->pos(), QPoint(300, 10));
}

TEST_F(ChildFrame, FittingTwiceReturnsToTheFormerPlace)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    screen->setGeometry(50, 60, 320, 240);
    const QRect before = screen->geometry();
    sysCommand(screen, 92060);
    EXPECT_TRUE(screen->IsFittedToMonitor());
    // A subwindow's geometry is relative to the MDI area's viewport, so the fitted frame is
    // compared with a rectangle that starts at (0, 0).
    QWidget* client = frame->GetMDIClient()->viewport();
    const QRect fitted = screen->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), client->size()).contains(fitted));
    EXPECT_GT(fitted.width(), before.width());
    // The same command toggles: the second call restores the saved position and size exactly.
    sysCommand(screen, 92060);
    EXPECT_FALSE(screen->IsFittedToMonitor());
    EXPECT_EQ(screen->geometry(), before);
}

TEST_F(ChildFrame, CaptionCodesForMbyNGroupsAndVirtualScreens)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    ScreenForm* form = app.LastForm();
    // The low word is 2 and the high word 1. Both count from zero and each is raised by one, low
    // word first, which gives "3,2".
    sysCommand(screen, 81, MAKELPARAM(2, 1));
    EXPECT_EQ(form->linkText, QStringLiteral("$MBYN$\t3,2"));
    EXPECT_EQ(form->linkScope, 1);
    EXPECT_EQ(form->linkSender, form->FindControl(QString()));
    // The lock flag has to be back at 0 once the command is done, since a frame whose flag is set
    // refuses to close.
    EXPECT_EQ(*screen->GetLockFlag(), 0);

    sysCommand(screen, 93013);
    EXPECT_EQ(form->formGroup, 3);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Chart"));
    // Command 86 carries the group number in lParam, while 93013 above has group 3 in the code
    // itself.
    sysCommand(screen, 86, 7);
    EXPECT_EQ(form->formGroup, 7);

    // Item 3 of the popup is virtual screen 2: the frame leaves the current one.
    sysCommand(screen, 92012);
    EXPECT_EQ(screen->GetVirtualScreen(), 2);
    EXPECT_FALSE(screen->isVisible());
    // Called directly, this tells the frame which virtual screen is now shown. It matches the
    // number the frame was sent to, so the frame appears again.
    screen->MoveToVirtualScreen(2);
    EXPECT_TRUE(screen->isVisible());
    ASSERT_TRUE(chooseCaptionItem(screen, QStringLiteral("Show on Every Screen")));
    EXPECT_TRUE(screen->IsShownOnEveryVScreen());
    // A frame shown everywhere takes over the number of whichever virtual screen is entered, so it
    // stays visible and reports 5.
    screen->MoveToVirtualScreen(5);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->GetVirtualScreen(), 5);

    // Help opens the screen's page under the configured address.
    CMemoryImpl::SetValue(QStringLiteral("URL::DUVHelp"), QStringLiteral("https://help.example/"));
    sysCommand(screen, 92);
    EXPECT_EQ(app.browsed, QStringList{QStringLiteral("https://help.example/0103.htm")});
}

TEST_F(ChildFrame, AFloatingScreenKeepsItsFormAndDocksBack)
{
    CChildFrame* screen = open(QStringLiteral("0103"));
    ASSERT_TRUE(screen);
    ScreenForm* form = app.LastForm();
    CScreenShellView* view = screen->GetActiveView();
    screen->move(40, 50);
    // The position is taken in global coordinates before the command, because the frame is gone
    // afterwards and the dialog is a window of its own.
    const QPoint place = screen->mapToGlobal(QPoint(0, 0));

    sysCommand(screen, 92050);
    processEvents();
    EXPECT_TRUE(frames().isEmpty());
    ASSERT_EQ(frame->GetDialogScreens()->size(), 1);
    IComDialog* dialog = frame->GetDialogScreens()->first();
    QDialog* window = dialog->AsCDialog();
    // Form and view are compared by address: floating has to move the existing objects into the
    // dialog, not build new ones that would lose the form's state.
    EXPECT_EQ(dialog->GetFormCtrl(), form);
    EXPECT_EQ(form->formDlg, dialog);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("[0103] Chart"));
    EXPECT_EQ(window->frameGeometry().topLeft(), place);
    EXPECT_TRUE(window->isAncestorOf(view));
    EXPECT_TRUE(view->isAncestorOf(form->window));
    EXPECT_TRUE(form->window->isEnabled());
    // Floating is no close: no closing row.
    EXPECT_EQ(app.HistoryRows(), QStringList{QStringLiteral("0103|Chart|O")});

    // The dialog hands the screen back to the MDI area and closes.
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 92051);
    processEvents();
    ASSERT_EQ(frames().size(), 1);
    CChildFrame* docked = frames().first();
    EXPECT_EQ(docked->GetActiveView(), view);
    EXPECT_EQ(docked->GetActiveForm(), form);
    EXPECT_EQ(docked->windowTitle(), QStringLiteral("[0103] Chart"));
    EXPECT_EQ(docked->GetTrCode(), QStringLiteral("0103"));
    // The form's link to the dialog must be cleared on docking, or it would point to a dialog that
    // has closed.
    EXPECT_EQ(form->formDlg, nullptr);
    EXPECT_TRUE(docked->isVisible());
    EXPECT_TRUE(frame->GetDialogScreens()->isEmpty());
    EXPECT_FALSE(app.closedForms.contains(form));
}

TEST_F(ChildFrame, AScreenOpensFloatingWithItsZoomAndSizeType)
{
    CZoomRate zoom(1.0);
    IComDialog* dialog = frame->OpenScreenAsDialog(QStringLiteral("8123"), QStringLiteral("x=1"), zoom, 0, 0,
                                                   CXmlNode(), -1, 0);
    ASSERT_TRUE(dialog);
    ScreenForm* form = app.LastForm();
    EXPECT_EQ(frame->GetDialogScreens()->size(), 1);
    EXPECT_EQ(form->formDlg, dialog);
    EXPECT_EQ(form->argument, QStringLiteral("x=1"));
    // The extra parentheses keep the commas of the initializer list from being read as separate
    // macro arguments. The list also fixes the order: OnLoad comes before OnLoadAfter.
    EXPECT_EQ(form->screenControl.events, (QStringList{QStringLiteral("OnLoad"), QStringLiteral("OnLoadAfter")}));
    // Starting from -1 lets a value that was never written be told from the expected 1.
    LONG sizeType = -1;
    dialog->GetValueLong(QStringLiteral("SizeType"), sizeType);
    EXPECT_EQ(sizeType, 1);
    EXPECT_EQ(*dialog->GetLockFlag(), 0);
    EXPECT_EQ(dialog->AsCDialog()->windowTitle(), QStringLiteral("[8123] Wide"));

    // An open screen whose entry may be reused comes forward instead.
    EXPECT_EQ(frame->OpenScreenAsDialog(QStringLiteral("8123"), QStringLiteral("x=2"), zoom, 0, 0, CXmlNode(), -1, 0),
              nullptr);
    EXPECT_EQ(form->argument, QStringLiteral("x=2"));
    EXPECT_EQ(form->reloads, 1);

    // A missing entry is reported.
    EXPECT_EQ(frame->OpenScreenAsDialog(QStringLiteral("9999"), QString(), zoom, 0, 0, CXmlNode(), -1, 0), nullptr);
    EXPECT_EQ(app.boxes, QStringList{QStringLiteral("File Load Fail|Screen 9999 is not exist or\nThere is no rights")});
}
