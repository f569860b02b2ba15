#include "FormDialogFixture.h"

#include "FormDialogs/ComboBoxMsg.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

CRect ScreenRect()
{
    return CRect(QGuiApplication::primaryScreen()->geometry());
}

void Key(IComDialog* dialog, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(dialog->AsCDialog(), &press);
}

void StatusText(IComDialog* dialog, const QString& text, char kind)
{
    SendMessage(dialog->GetHwnd(), WM_USER + 2, WPARAM(text.utf16()), LPARAM(kind));
}

} // namespace

TEST_F(FormDialogTest, ModalDialogOpensItsFormByPathAndSizesTheWindow)
{
    for (bool handedOver : {false, true}) {
        IComDialog* dialog = Make();
        if (handedOver) {
            dialog->SetValuePtr(QStringLiteral("Form"), &form);
        } else {
            app.formToOpen = &form;
            dialog->SetValueString(QStringLiteral("Form"), QStringLiteral("Forms/Order.xml"));
            dialog->SetValueString(QStringLiteral("Args"), QStringLiteral("code=005930"));
            dialog->SetValueString(QStringLiteral("TrCode"), QStringLiteral("1101"));
        }
        dialog->SetValueLong(QStringLiteral("Width"), 400);
        dialog->SetValueLong(QStringLiteral("Height"), 300);
        dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("Order"));
        CRect frame;
        QString title;
        QTimer::singleShot(0, dialog->AsCDialog(), [&] {
            frame = Frame(dialog);
            title = dialog->AsCDialog()->windowTitle();
            dialog->Exit(1, QString(), nullptr);
        });
        EXPECT_EQ(dialog->DoModalDlg(nullptr), IDOK);
        const int caption = dialog->AsCDialog()->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_EQ(frame.Width(), 410) << handedOver;
        EXPECT_EQ(frame.Height(), 302 + caption) << handedOver;
        EXPECT_EQ(title, QStringLiteral("Order"));
        EXPECT_EQ(form.formDlg, dialog);
        EXPECT_EQ(form.firstTabs, 1);
        DeleteFormDialog(dialog);
        // The dialog's form goes with it, through the application object.
        EXPECT_EQ(app.closedForms.size(), 1);
        app.closedForms.clear();
        form.firstTabs = 0;
        form.NewWindow();
    }
    EXPECT_EQ(app.openedPath, QStringLiteral("Forms/Order.xml"));
    EXPECT_EQ(app.openedArgs, QStringLiteral("code=005930"));
    EXPECT_EQ(app.openedTrCode, QStringLiteral("1101"));
    EXPECT_EQ(app.openedRuntime, 1);
    EXPECT_EQ(app.openedFlag, 1);
}

TEST_F(FormDialogTest, AFormThatCannotOpenLeavesAnEmptyDialog)
{
    IComDialog* dialog = Make();
    dialog->SetValueString(QStringLiteral("Form"), QStringLiteral("Forms/Missing.xml"));
    ASSERT_EQ(dialog->DoModelessDlg(nullptr, nullptr, nullptr, 0, 0), 1);
    EXPECT_EQ(dialog->GetFormCtrl(), nullptr);
    DeleteFormDialog(dialog);
    EXPECT_TRUE(app.closedForms.isEmpty());
}

TEST_F(FormDialogTest, KeptOnTheMonitorUnlessThePositionIsAMust)
{
    const CRect screen = ScreenRect();
    struct Case {
        int left;
        int top;
        int posMust;
        CPoint expected;
    };
    const Case cases[] = {
        {100, screen.bottom - 180, 0, CPoint(100, screen.bottom - 200)},
        {100, screen.bottom - 180, 1, CPoint(100, screen.bottom - 180)},
        {-50, 100, 0, CPoint(-50, 100)},
        {screen.right - 100, 100, 0, CPoint(screen.right - 300, 100)},
    };
    for (const Case& c : cases) {
        IComDialog* dialog = OpenModeless([&](IComDialog* d) {
            Box(d, 300, 200, c.left, c.top);
            d->SetValueLong(QStringLiteral("PosMust"), c.posMust);
        });
        EXPECT_EQ(Frame(dialog), CRect(c.expected, CSize(300, 200))) << c.left << "," << c.top;
        LONG top = 0;
        dialog->GetValueLong(QStringLiteral("Top"), top);
        EXPECT_EQ(top, c.expected.y);
        DeleteFormDialog(dialog);
        form.NewWindow();
    }
}

TEST_F(FormDialogTest, SpotWindowsPlaceACornerAtThePoint)
{
    const int positions[] = {0, 1, 2, 3, CW_USEDEFAULT};
    for (int position : positions) {
        IComDialog* dialog = OpenModeless([&](IComDialog* d) {
            Box(d, 200, 100, 1000, 800);
            d->SetValueLong(QStringLiteral("SpotWin"), 1);
            if (position != CW_USEDEFAULT)
                d->SetValueLong(QStringLiteral("Position"), position);
        });
        const CRect frame = Frame(dialog);
        const CPoint corner = position == 0   ? frame.TopLeft()
                              : position == 1 ? CPoint(frame.left, frame.bottom)
                              : position == 2 ? CPoint(frame.right, frame.top)
                                              : frame.BottomRight();
        EXPECT_EQ(corner, CPoint(1000, 800)) << position;

        // Shown again for a while, then hidden by its timer.
        dialog->AsCDialog()->hide();
        dialog->ShowSpotWin(2, 0);
        EXPECT_TRUE(dialog->AsCDialog()->isVisible());
        SendMessage(dialog->GetHwnd(), WM_TIMER, 9999);
        EXPECT_FALSE(dialog->AsCDialog()->isVisible());
        DeleteFormDialog(dialog);
        form.NewWindow();
    }
}

TEST_F(FormDialogTest, ModelessDialogIsCentredOnItsParent)
{
    QWidget parent;
    parent.setGeometry(100, 100, 800, 600);
    parent.show();
    IComDialog* dialog = OpenModeless([](IComDialog* d) { Box(d, 400, 200); }, &parent);
    const CRect outer(parent.frameGeometry());
    const CRect frame = Frame(dialog);
    EXPECT_EQ(frame.left, outer.left + (outer.Width() - 400) / 2);
    EXPECT_EQ(frame.top, outer.top + (outer.Height() - 200) / 2);
}

TEST_F(FormDialogTest, SlideInGrowsUpwardFromItsBaseLine)
{
    IComDialog* dialog = OpenModeless([](IComDialog* d) {
        Box(d, 200, 100, 500, 400);
        d->SetValueLong(QStringLiteral("Slide"), 1);
        d->SetValueLong(QStringLiteral("Position"), 3);
    });
    // Bottom-right at (500, 400): the finished window is (300, 300) - (500, 400).
    EXPECT_EQ(Frame(dialog), CRect(300, 300, 500, 326));
    EXPECT_EQ(form.designRect.Height(), 0);

    SendMessage(dialog->GetHwnd(), WM_TIMER, 1);
    EXPECT_EQ(Frame(dialog), CRect(300, 400 - 32, 500, 400));
    EXPECT_EQ(form.designRect.Height(), 12);
    for (int i = 0; i < 20 && Frame(dialog).Height() < 100; ++i)
        SendMessage(dialog->GetHwnd(), WM_TIMER, 1);
    EXPECT_EQ(Frame(dialog), CRect(300, 300, 500, 400));
}

TEST_F(FormDialogTest, LoadEventsScriptObjectsAndTheShowProperty)
{
    FakeScript script;
    form.script = &script;
    FakeFormCtrl caller;
    TestFormControl callerControl;
    caller.self = &callerControl;
    caller.application = &app;

    IComDialog* dialog = Make();
    dialog->SetValuePtr(QStringLiteral("Form"), &form);
    ASSERT_EQ(dialog->DoModelessDlg(nullptr, &caller, nullptr, 0, 0), 1);
    const QStringList loadEvents = form.control.events.filter(QStringLiteral("OnLoad"));
    EXPECT_EQ(loadEvents, QStringList({QStringLiteral("OnLoad"), QStringLiteral("OnLoadAfter")}));
    // Shown, the dialog became active: the form heard of it, and of losing it on hiding.
    EXPECT_EQ(form.control.events.filter(QStringLiteral("Focus")),
              QStringList({QStringLiteral("OnSetFocus"), QStringLiteral("OnKillFocus")}));
    EXPECT_EQ(script.objects.value(QStringLiteral("Caller")), &callerControl);
    // The show property "1" showed the dialog before DoModelessDlg hid it again.
    EXPECT_FALSE(dialog->AsCDialog()->isVisible());
    EXPECT_EQ(form.window->parentWidget(), dialog->AsCDialog());

    TestForm hidden;
    hidden.control.show = QStringLiteral("0");
    IComDialog* second = Make();
    second->SetValuePtr(QStringLiteral("Form"), &hidden);
    ASSERT_EQ(second->DoModelessDlg(nullptr, nullptr, nullptr, 0, 0), 1);
    EXPECT_FALSE(second->AsCDialog()->isVisible());
    EXPECT_EQ(hidden.control.events.filter(QStringLiteral("OnLoad")).size(), 2);
    DeleteFormDialog(second);
}

// A click into the dialog, on its form or on its own background, tells the application
// which dialog and form are active.
TEST_F(FormDialogTest, AClickTellsTheApplicationTheActiveDialogAndItsForm)
{
    IComDialog* dialog = OpenModeless();
    QDialog* window = dialog->AsCDialog();
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(app.activeDialog, nullptr);
    QTest::mouseClick(form.window, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(app.activeDialog, dialog);
    EXPECT_EQ(app.activeDialogForm, static_cast<IFormCtrl*>(&form));

    app.SetActiveDialog(nullptr, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(app.activeDialog, dialog);
}

TEST_F(FormDialogTest, StatusLineKeepsTwentyLinesNewestFirst)
{
    form.statusBar = 1;
    IComDialog* dialog = OpenModeless([](IComDialog* d) { Box(d, 300, 200); });
    CComboBoxMsg* combo = AsFormDialog(dialog)->GetMsgCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), I18NScreen(QStringLiteral("Ready")));
    // The window holds the status line under the form.
    EXPECT_EQ(Frame(dialog).Height(), 200 + 28);
    EXPECT_EQ(combo->y(), form.formRect.bottom + 3);

    for (int i = 1; i <= 21; ++i)
        StatusText(dialog, QStringLiteral("line %1").arg(i), 'N');
    EXPECT_EQ(combo->count(), 20);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] line 21$"))
                    .match(combo->itemText(0))
                    .hasMatch())
        << combo->itemText(0).toStdString();
    EXPECT_TRUE(combo->itemText(19).endsWith(QStringLiteral("] line 2")));
    EXPECT_EQ(combo->currentIndex(), 0);

    StatusText(dialog, QStringLiteral("Saved: "), 'O');
    EXPECT_TRUE(combo->itemText(0).endsWith(QStringLiteral("] Saved: ") + I18NScreen(QStringLiteral("Successfully processed."))));
    StatusText(dialog, QStringLiteral("Saved:"), 'O');
    EXPECT_TRUE(combo->itemText(0).endsWith(QStringLiteral("] Saved:")));

    const struct {
        char kind;
        int colour;
    } kinds[] = {{'X', 99}, {'N', 56}, {'O', 53}, {0, 409}, {'?', 409}};
    for (const auto& k : kinds) {
        StatusText(dialog, QStringLiteral("kind"), k.kind);
        EXPECT_EQ(combo->TextColor().GetID(), k.colour) << int(k.kind);
    }
    // A null text is an empty line.
    EXPECT_EQ(SendMessage(dialog->GetHwnd(), WM_USER + 2, 0, 'N'), 1);
}

TEST_F(FormDialogTest, StatusTextWithoutAStatusLineIsIgnored)
{
    IComDialog* dialog = OpenModeless();
    EXPECT_EQ(AsFormDialog(dialog)->GetMsgCombo(), nullptr);
    StatusText(dialog, QStringLiteral("text"), 'N');
    EXPECT_EQ(SendMessage(dialog->GetHwnd(), WM_USER + 2, WPARAM(u"x"), 'N'), 1);
}

TEST_F(FormDialogTest, ClosingTellsTheWatchersAndSavesKeptValues)
{
    LogCapture log;
    RecordingWindow watcher;
    QWidget parent;
    form.trCode = QStringLiteral("1234");
    IComDialog* dialog = OpenModeless([&](IComDialog* d) {
        d->SetValuePtr(QStringLiteral("CtrlWnd"), reinterpret_cast<void*>(quintptr(watcher.hwnd)));
    }, &parent);
    IComDialog* owner = dialog;
    dialog->SetMyPtr(&owner);
    const HWND hwnd = dialog->GetHwnd();

    SendMessage(hwnd, WM_CLOSE, 5, 6);
    ASSERT_EQ(watcher.Count(WM_USER + 27), 1);
    EXPECT_EQ(watcher.Last(WM_USER + 27)->wParam, WPARAM(5));
    EXPECT_EQ(watcher.Last(WM_USER + 27)->lParam, LPARAM(6));
    ASSERT_EQ(app.mainWindow.Count(WM_USER + 10), 1);
    EXPECT_EQ(app.mainWindow.Last(WM_USER + 10)->wParam, WPARAM(77));
    EXPECT_EQ(app.mainWindow.Last(WM_USER + 10)->lParam, LPARAM(hwnd));
    EXPECT_EQ(form.savedKeepValues, 1);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDialog")).contains(QStringLiteral("DLG 화면 닫기: '1234'")));
    EXPECT_EQ(owner, nullptr);
    ProcessEvents();
    EXPECT_FALSE(Exists(dialog));
    EXPECT_EQ(app.closedForms.size(), 1);
}

TEST_F(FormDialogTest, ClosingWithoutAParentOrWParamTellsNobody)
{
    RecordingWindow watcher;
    IComDialog* dialog = OpenModeless([&](IComDialog* d) {
        d->SetValuePtr(QStringLiteral("CtrlWnd"), reinterpret_cast<void*>(quintptr(watcher.hwnd)));
    });
    SendMessage(dialog->GetHwnd(), WM_CLOSE);
    EXPECT_EQ(watcher.Count(WM_USER + 27), 0);
    EXPECT_EQ(app.mainWindow.Count(WM_USER + 10), 0);
    EXPECT_EQ(form.savedKeepValues, 1);
}

TEST_F(FormDialogTest, LocksEscapeHidingAndTheLockScreen)
{
    IComDialog* dialog = OpenModeless();
    const HWND hwnd = dialog->GetHwnd();
    auto* frame = static_cast<IFormFrame*>(AsFormDialog(dialog));

    frame->SetLockFormClose(1);
    SendMessage(hwnd, WM_CLOSE);
    Key(dialog, Qt::Key_Escape);
    Key(dialog, Qt::Key_Return);
    EXPECT_EQ(dialog->GetHwnd(), hwnd);
    EXPECT_EQ(form.savedKeepValues, 0);
    frame->SetLockFormClose(0);

    *frame->GetLockFlag() = 1;
    SendMessage(hwnd, WM_CLOSE);
    EXPECT_EQ(dialog->GetHwnd(), hwnd);
    *frame->GetLockFlag() = 0;

    dialog->SetEscThenHide(1);
    SendMessage(hwnd, WM_CLOSE);
    EXPECT_EQ(dialog->GetHwnd(), hwnd);
    EXPECT_FALSE(dialog->AsCDialog()->isVisible());
    dialog->AsCDialog()->show();
    Key(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->AsCDialog()->isVisible());
    dialog->SetEscThenHide(0);

    // The lock screen closes with the program: its close command goes to the main window.
    SetWindowText(hwnd, QStringLiteral("Lock Screen"));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE);
    ProcessEvents();
    EXPECT_EQ(dialog->GetHwnd(), hwnd);
    ASSERT_EQ(app.mainWindow.Count(WM_SYSCOMMAND), 1);
    EXPECT_EQ(app.mainWindow.Last(WM_SYSCOMMAND)->wParam, WPARAM(SC_CLOSE));

    SetWindowText(hwnd, QStringLiteral("Lock Screen "));
    SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(dialog->GetHwnd(), HWND(0));
}

TEST_F(FormDialogTest, EnterAsksTheFormBeforeClosing)
{
    struct Case {
        int okAnswer;
        const char* userEvent;
        bool closes;
    };
    // OK handler 1: OnOK. Otherwise "NoClose" lets the key go on to the dialog, which
    // takes Enter as OK; any other answer swallows it.
    const Case cases[] = {{1, "", true}, {0, "NoClose", true}, {0, "Close", false}, {0, "noclose", false}};
    for (const Case& c : cases) {
        TestForm shown;
        shown.okAnswer = c.okAnswer;
        shown.userEventAnswer = QString::fromLatin1(c.userEvent);
        IComDialog* dialog = OpenModeless({}, nullptr, &shown);
        Key(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog->GetHwnd() == 0, c.closes) << c.okAnswer << " " << c.userEvent;
        EXPECT_EQ(shown.userEventCodes, c.okAnswer ? QList<int>() : QList<int>{1});
        if (Exists(dialog))
            DeleteFormDialog(dialog);
        ProcessEvents();
    }
}

TEST_F(FormDialogTest, EscapeRunsTheFormsCancelAndTheCodeSearchClose)
{
    const QString grid = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"));
    CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), QStringLiteral("CodeGrid.xml"));
    struct Case {
        int cancelAnswer;
        const char* path;
        int saved;
    };
    const Case cases[] = {{1, "Forms/Order.xml", 0}, {1, "Forms/System/CodeGrid.xml", 1}, {0, "Forms/System/CodeGrid.xml", 0}};
    for (const Case& c : cases) {
        TestForm shown;
        shown.cancelAnswer = c.cancelAnswer;
        shown.fullPath = QString::fromLatin1(c.path);
        IComDialog* dialog = OpenModeless({}, nullptr, &shown);
        Key(dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog->GetHwnd(), HWND(0)) << c.path;
        EXPECT_EQ(shown.savedKeepValues, c.saved) << c.path;
        ProcessEvents();
    }
    // An unset code-search name matches no form.
    CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), QString());
    TestForm shown;
    shown.fullPath = QStringLiteral("Forms/Order.xml");
    IComDialog* dialog = OpenModeless({}, nullptr, &shown);
    Key(dialog, Qt::Key_Escape);
    EXPECT_EQ(shown.savedKeepValues, 0);
    ProcessEvents();
    CMemoryImpl::SetValue(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"), grid);
}

TEST_F(FormDialogTest, HandOverToTheMainFrame)
{
    LogCapture log;
    form.statusBar = 1;
    form.trCode = QStringLiteral("7001");
    IComDialog* dialog = OpenModeless();
    CComboBoxMsg* combo = AsFormDialog(dialog)->GetMsgCombo();

    // Refused: nothing changes.
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 92051);
    ASSERT_EQ(app.mainWindow.Count(WM_USER + 7), 1);
    EXPECT_EQ(app.mainWindow.Last(WM_USER + 7)->wParam, WPARAM(dialog));
    EXPECT_EQ(app.mainWindow.Last(WM_USER + 7)->lParam, LPARAM(static_cast<QWidget*>(combo)));
    EXPECT_EQ(dialog->GetFormCtrl(), &form);

    // Taken: the dialog lets go of the form and the status line and closes.
    app.mainWindow.answer = 1;
    form.window->setParent(nullptr);
    combo->setParent(nullptr);
    SendMessage(dialog->GetHwnd(), WM_SYSCOMMAND, 92051);
    EXPECT_EQ(dialog->GetFormCtrl(), nullptr);
    EXPECT_EQ(AsFormDialog(dialog)->GetMsgCombo(), nullptr);
    EXPECT_TRUE(log.Texts(QStringLiteral("FormDialog")).contains(QStringLiteral("Change to MDI - '7001'")));
    ProcessEvents();
    EXPECT_FALSE(Exists(dialog));
    EXPECT_EQ(form.savedKeepValues, 0);
    EXPECT_TRUE(app.closedForms.isEmpty());
    delete combo;
}

TEST_F(FormDialogTest, FormMessageBoxRunsWithTheApplicationsValues)
{
    // What the application object hands a form dialog for a form-based message box.
    app.formToOpen = &form;
    IComDialog* dialog = Make();
    dialog->SetValueString(QStringLiteral("Form"), QStringLiteral("Forms/System/MessageBox.xml"));
    dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("Confirm"));
    dialog->SetValueLong(QStringLiteral("Width"), 300);
    dialog->SetValueLong(QStringLiteral("Height"), 100);
    EXPECT_EQ(dialog->SetValueLong(QStringLiteral("timersec"), 5), 0);
    const QString args = QStringLiteral("title=Confirm|bodytext=Send the order?|bottomtext=|width=300|type=ok");
    dialog->SetValueString(QStringLiteral("Args"), args);
    dialog->ShowCaptionSystemButton(0);
    // The box's form reads its arguments and ends the dialog with its answer.
    QTimer::singleShot(0, dialog->AsCDialog(), [&] { dialog->Exit(1, QString(), nullptr); });
    EXPECT_EQ(dialog->DoModalDlg(nullptr), 1);
    EXPECT_EQ(app.openedArgs, args);
    EXPECT_EQ(AsFormDialog(dialog)->GetTheme().IsSystemButtonShown(), 0);
    LONG seconds = 0;
    EXPECT_EQ(dialog->GetValueLong(QStringLiteral("timersec"), seconds), 1);
    EXPECT_EQ(seconds, 5);
}
