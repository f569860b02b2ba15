// The main frame's own commands and keys in the running sample terminal, as the user gives
// them: View > Tool Bar and View > Status Bar hide and show their bars, Ctrl+V, Ctrl+C and
// Ctrl+X reach the quote screen's code edit, and the screen lock hides an open form dialog
// until the user's password hands the terminal back; Help > About shows the installation's
// version.
#include "SampleRunSupport.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include "ScreenShell/AboutDlg.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>

namespace {

QStatusBar* StatusBarOf(CMainFrame& frame)
{
    return frame.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST(SampleFrameCommands, ToolBarAndStatusBarCommandsHideAndShowTheirBars)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    QStatusBar* status = StatusBarOf(frame);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Ready"));

    const struct {
        const char* entry;
        UINT id;
    } bars[] = {{"Tool Bar", ID_VIEW_TOOLBAR}, {"Status Bar", ID_VIEW_STATUS_BAR}};
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.entry);
        ASSERT_TRUE(frame.IsBarShown(bar.id));
        const QStringList offered = ChooseFromMenu(terminal.MenuBar(), QStringLiteral("View"), QString::fromLatin1(bar.entry));
        EXPECT_TRUE(offered.contains(QString::fromLatin1(bar.entry))) << offered.join(u'|').toStdString();
        EXPECT_TRUE(WaitUntil([&] { return !frame.IsBarShown(bar.id); }));
        ChooseFromMenu(terminal.MenuBar(), QStringLiteral("View"), QString::fromLatin1(bar.entry));
        EXPECT_TRUE(WaitUntil([&] { return frame.IsBarShown(bar.id); }));
    }
    EXPECT_TRUE(status->isVisible());
}

TEST(SampleFrameCommands, ClipboardKeysPasteCopyAndCutInTheQuoteScreensCodeEdit)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"), QStringLiteral("Quote"));
    ASSERT_TRUE(screen);
    CCtrlBase* code = screen->GetActiveForm()->FindControl(QStringLiteral("code1"));
    auto* edit = code ? qobject_cast<QLineEdit*>(code->GetCtrlWindow()) : nullptr;
    ASSERT_TRUE(edit);
    QClipboard* clipboard = QGuiApplication::clipboard();

    // A user copies a code from elsewhere and pastes it over the code in the edit.
    clipboard->setText(QStringLiteral("VNM"));
    // The focus needs the screen's window active, which a popup of the running terminal
    // (the double's notice after the login) may take: it is made active again until the
    // edit holds the focus.
    ASSERT_TRUE(WaitUntil([&] {
        edit->window()->activateWindow();
        edit->setFocus();
        return edit->hasFocus();
    }));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("VNM"));

    edit->setText(QStringLiteral("FPT"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("FPT"));
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(clipboard->text(), QStringLiteral("FPT"));
    // The keys opened no screen of a short key: the quote screen is the only one.
    EXPECT_EQ(Screens(*terminal.frame).size(), 1);
}

TEST(SampleFrameCommands, ExitAsksTheCloseFormAndClosesTheTerminal)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    // The user answers the close form: Cancel the first time, Exit the second.
    QStringList answers{QStringLiteral("stay"), QStringLiteral("leave")};
    int asked = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        IComDialog* question = ShownDialogOf(QStringLiteral("System/DUVCloseDlg.xml"));
        IFormCtrl* form = question ? question->GetFormCtrl() : nullptr;
        CCtrlBase* button = form && !answers.isEmpty() ? form->FindControl(answers.first()) : nullptr;
        if (!button || !button->GetCtrlWindow())
            return;
        answers.removeFirst();
        ++asked;
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    });
    user.start(50);
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("File"), QStringLiteral("Exit"));
    EXPECT_TRUE(WaitUntil([&] { return asked == 1 && !ShownDialogOf(QStringLiteral("System/DUVCloseDlg.xml")); }));
    EXPECT_TRUE(frame.isVisible()) << "Cancel kept the terminal";
    ChooseFromMenu(terminal.MenuBar(), QStringLiteral("File"), QStringLiteral("Exit"));
    EXPECT_TRUE(WaitUntil([&] { return !frame.isVisible(); }));
    user.stop();
    EXPECT_EQ(asked, 2);
}

TEST(SampleFrameCommands, HelpAboutShowsTheInstallationsVersion)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // The version the updater wrote for the installation.
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("ZORA"), QStringLiteral("Version"), QStringLiteral("3.1.07"),
                                          CMemoryImpl::GetMainDir() + QStringLiteral("/Version.ini")));

    QString title;
    QString version;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* about = dynamic_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (!about)
            return;
        closer.stop();
        title = about->windowTitle();
        version = about->GetVersionText();
        auto* ok = about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    closer.start(50);
    const QStringList offered = ChooseFromMenu(terminal.MenuBar(), QStringLiteral("Help"), QStringLiteral("About ScreenShell..."));
    EXPECT_EQ(offered, QStringList{QStringLiteral("About ScreenShell...")});
    EXPECT_TRUE(WaitUntil([&] { return !version.isEmpty(); }));
    EXPECT_EQ(title, QStringLiteral("About ScreenShell"));
    EXPECT_EQ(version, QStringLiteral("Version 3.1.07"));
    EXPECT_TRUE(WaitUntil([] { return !QApplication::activeModalWidget(); }));
}

TEST(SampleScreenLock, LockingHidesAnOpenFormDialogAndTheUnlockShowsItAgain)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CMainFrame& frame = *terminal.frame;
    IComDialog* dialog = g_pApplication->CreateFormDialogForFile(
        CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Form")) + QStringLiteral("/CodeLookup.xml"),
        nullptr);
    ASSERT_TRUE(dialog);
    dialog->SetValueString(QStringLiteral("Title"), QStringLiteral("Code Lookup"));

    // The steps run inside the dialog's modal loop, as the step-out time would come.
    bool hidden = false;
    bool shownAgain = false;
    bool lockShown = false;
    QTimer::singleShot(0, [&] {
        QDialog* window = dialog->AsCDialog();
        if (!WaitUntil([&] { return window && window->isVisible(); })) {
            dialog->Exit(IDCANCEL, QString(), nullptr);
            return;
        }
        frame.EnterLockMode();
        hidden = !window->isVisible() && !frame.isVisible();
        IComDialog* lock = nullptr;
        lockShown = WaitUntil([&] { return (lock = ShownDialogOf(QStringLiteral("System/DUVLock.xml"))) != nullptr; });
        if (lock) {
            // The user types the password and unlocks.
            IFormCtrl* form = lock->GetFormCtrl();
            CCtrlBase* password = form ? form->FindControl(QStringLiteral("password")) : nullptr;
            CCtrlBase* unlock = form ? form->FindControl(QStringLiteral("unlock")) : nullptr;
            if (auto* passwordEdit = password ? qobject_cast<QLineEdit*>(password->GetCtrlWindow()) : nullptr)
                passwordEdit->setText(
                    CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERPW"), QString()).trimmed());
            if (unlock && unlock->GetCtrlWindow())
                QTest::mouseClick(unlock->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
            shownAgain = WaitUntil([&] { return frame.GetLockMode() == 0 && window->isVisible() && frame.isVisible(); });
        }
        dialog->Exit(IDCANCEL, QString(), nullptr);
    });
    dialog->DoModalDlg(nullptr);
    g_pApplication->DestroyDialogByType(QStringLiteral("Runtime.FormDialog.1"), dialog, 1);
    // The lock form closed itself; it goes while the application is still there.
    EXPECT_TRUE(WaitUntil([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ShownDialogOf(QStringLiteral("System/DUVLock.xml")) == nullptr;
    }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hidden) << "the form dialog stayed in sight behind the lock";
    EXPECT_TRUE(lockShown);
    EXPECT_TRUE(shownAgain);
}

} // namespace
