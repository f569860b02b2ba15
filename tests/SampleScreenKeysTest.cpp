// The keys of a screen in the running terminal: the real main frame from the sample
// installation with the order entry screen 0201 opened from its menu. The form sees the
// keys of its controls first, then the screen frame, then the main frame: Tab and
// Shift+Tab walk the screen's tab order (the script hears them; the screen bar does not
// step), a short key that the form leaves (Ctrl+Q, F2) still reaches the main frame,
// Escape closes the screen only with its setting, F1 opens the help screen for the
// screen and still switches to the first virtual screen, and Tab outside every form steps the screen bar.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/IMenu.h"
#include "ScreenShell/MainFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

TEST(SampleMenu, ScreenKeysReachTheScreenBeforeTheMainWindow)
{
    SampleServer sample;
    ASSERT_TRUE(sample.Start());
    LinkManagerProcess linkManager;
    ASSERT_NE(linkManager.WaitForWindow(), 0u);

    ASSERT_TRUE(PrepareInstallation());
    g_pApplication = CreateApplication(u"config.xml");
    ASSERT_TRUE(g_pApplication);
    {
        auto frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(sample.Login([&] { return frame->LoadFrame() != FALSE; }));
        frame->resize(1000, 700);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        auto* topMenu = dynamic_cast<CTMenu*>(frame->menuWidget());
        ASSERT_TRUE(topMenu && topMenu->GetMenuBar());

        // The order entry screen from the menu "Orders", its focus on the first tab stop.
        ChooseFromMenu(topMenu->GetMenuBar(), QStringLiteral("Orders"), QStringLiteral("[0201] Order Entry"));
        ASSERT_TRUE(WaitUntil([&] { return ScreenNo(*frame, QStringLiteral("0201")) != nullptr; }));
        CShellChildFrame* orders = ScreenNo(*frame, QStringLiteral("0201"));
        IFormCtrl* form = orders->GetActiveForm();
        ASSERT_TRUE(form);
        CCtrlBase* status = form->FindControl(QStringLiteral("status"));
        if (FocusedOrderField(form) != u"code")
            form->GoFirstTab();
        ASSERT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == u"code"; })) << FocusedOrderField(form).toStdString();

        // Tab and Shift+Tab walk the screen's tab order; the script hears each.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* to;
        } walk[] = {
            {Qt::Key_Tab, Qt::NoModifier, "qty"},
            {Qt::Key_Tab, Qt::NoModifier, "price"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "qty"},
        };
        for (const auto& step : walk) {
            PressKey(step.key, step.modifiers);
            EXPECT_TRUE(WaitUntil([&] { return FocusedOrderField(form) == QLatin1String(step.to); }, 3000))
                << "expected " << step.to << ", focus on " << FocusedOrderField(form).toStdString();
            EXPECT_EQ(TextOf(status), QStringLiteral("Last key: 9")) << step.to;
            EXPECT_EQ(frame->GetMDIClient()->activeSubWindow(), orders);
        }

        // Escape with the setting off leaves the screen; the script heard it.
        PressKey(Qt::Key_Escape);
        QTest::qWait(200);
        EXPECT_EQ(Screens(*frame).size(), 1);
        EXPECT_EQ(TextOf(status), QStringLiteral("Last key: 27"));

        // A short key that the form leaves goes on to the main frame: Ctrl+Q opens the quote
        // screen, after the order screen's script heard the Q (81).
        ASSERT_EQ(FocusedOrderField(form), QStringLiteral("qty"));
        PressKey(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_TRUE(WaitUntil([&] { return ScreenNo(*frame, QStringLiteral("0101")) != nullptr; }))
            << "Ctrl+Q did not open the quote screen";
        EXPECT_EQ(TextOf(status), QStringLiteral("Last key: 81"));
        CShellChildFrame* quote = ScreenNo(*frame, QStringLiteral("0101"));
        ASSERT_TRUE(quote);
        ASSERT_TRUE(WaitUntil([&] { return frame->GetMDIClient()->activeSubWindow() == quote; }));

        // Outside every form Tab steps the screen bar to the next screen, and back.
        frame->GetMDIClient()->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == frame->GetMDIClient(); }))
            << FocusedOrderField(form).toStdString();
        PressKey(Qt::Key_Tab);
        EXPECT_TRUE(WaitUntil([&] { return frame->GetMDIClient()->activeSubWindow() == orders; }))
            << "Tab outside the forms did not step the screen bar";
        frame->GetMDIClient()->setFocus();
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(WaitUntil([&] { return frame->GetMDIClient()->activeSubWindow() == quote; }));

        // With the setting on, Escape in the order screen closes it alone.
        frame->GetMDIClient()->setActiveSubWindow(orders);
        ASSERT_TRUE(WaitUntil([&] { return !FocusedOrderField(form).startsWith(u'('); })) << FocusedOrderField(form).toStdString();
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"), QStringLiteral("ESCClose"),
                               QStringLiteral("1"));
        const QPointer<CShellChildFrame> closing(orders);
        PressKey(Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([&] { return closing.isNull(); })) << "Escape did not close the screen";
        QTest::qWait(200);
        EXPECT_EQ(Screens(*frame), QList<CShellChildFrame*>{quote});
        CMemoryImpl::SetConfig(QStringLiteral("MainConfig"), QStringLiteral("ESCClose"), QStringLiteral("ESCClose"),
                               QStringLiteral("0"));

        // F1 in the quote screen's edit opens the help screen ("HELP", hidden from the menu)
        // for the quote screen; the form takes the key, the virtual screen stays.
        IFormCtrl* quoteForm = quote->GetActiveForm();
        ASSERT_TRUE(quoteForm);
        QWidget* edit = quoteForm->FindControl(QStringLiteral("code1"))->GetCtrlWindow();
        const auto focusOnEdit = [&] {
            frame->GetMDIClient()->setActiveSubWindow(quote);
            edit->setFocus();
            return WaitUntil([&] { return QApplication::focusWidget() == edit || edit->isAncestorOf(QApplication::focusWidget()); });
        };
        ASSERT_TRUE(focusOnEdit());
        PressKey(Qt::Key_F1);
        EXPECT_TRUE(WaitUntil([&] { return ScreenNo(*frame, QStringLiteral("HELP")) != nullptr; }))
            << "F1 opened no help screen";
        if (CShellChildFrame* help = ScreenNo(*frame, QStringLiteral("HELP"))) {
            IFormCtrl* helpForm = help->GetActiveForm();
            ASSERT_TRUE(helpForm);
            EXPECT_TRUE(WaitUntil([&] { return TextOf(helpForm->FindControl(QStringLiteral("topic"))) == u"Help for 0101 Quote"; }))
                << TextOf(helpForm->FindControl(QStringLiteral("topic"))).toStdString();
        }
        EXPECT_EQ(frame->GetVScreenNo(), 0);

        // F2 in the quote screen's edit: the sample's three virtual screens, the second one.
        ASSERT_TRUE(focusOnEdit());
        EXPECT_EQ(frame->GetVScreenNo(), 0);
        PressKey(Qt::Key_F2);
        EXPECT_TRUE(WaitUntil([&] { return frame->GetVScreenNo() == 1; })) << frame->GetVScreenNo();

        // F1 in a screen of the second virtual screen asks for that screen's help and still
        // reaches the main frame, which goes back to the first virtual screen, where the
        // help opens.
        ChooseFromMenu(topMenu->GetMenuBar(), QStringLiteral("Market"), QStringLiteral("[0102] Code Lookup"));
        ASSERT_TRUE(WaitUntil([&] { return ScreenNo(*frame, QStringLiteral("0102")) != nullptr; }));
        CShellChildFrame* lookup = ScreenNo(*frame, QStringLiteral("0102"));
        ASSERT_TRUE(lookup && lookup->GetActiveForm());
        EXPECT_EQ(lookup->GetVirtualScreen(), 1);
        QWidget* lookupEdit = lookup->GetActiveForm()->FindControl(QStringLiteral("code"))->GetCtrlWindow();
        frame->GetMDIClient()->setActiveSubWindow(lookup);
        lookupEdit->setFocus();
        ASSERT_TRUE(WaitUntil([&] {
            return QApplication::focusWidget() == lookupEdit || lookupEdit->isAncestorOf(QApplication::focusWidget());
        }));
        PressKey(Qt::Key_F1);
        EXPECT_TRUE(WaitUntil([&] { return frame->GetVScreenNo() == 0; })) << frame->GetVScreenNo();
        EXPECT_TRUE(WaitUntil([&] {
            CShellChildFrame* help = ScreenNo(*frame, QStringLiteral("HELP"));
            IFormCtrl* helpForm = help ? help->GetActiveForm() : nullptr;
            return helpForm && TextOf(helpForm->FindControl(QStringLiteral("topic"))) == u"Help for 0102 Code Lookup"
                && help->GetVirtualScreen() == 0;
        }))
            << "F1 opened no help for the code lookup";
    }
    DestroyApplication(g_pApplication);
    g_pApplication = nullptr;
    ReleaseInstallation();
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

} // namespace
