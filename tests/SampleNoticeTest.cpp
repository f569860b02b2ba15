// The server's notice as the user's terminal receives it: the trading-server double sends a
// notice on the login connection when it is asked to (its command `push notice`; the
// sample's login answer sends none), the LinkManager passes it on, and the real main frame
// hands the notice's text to its emergency notice.
#include "SampleScreens.h"

#include "Application/Application.h"
#include "FormControls/CtrlBase.h"
#include "ScreenShell/MainFrame.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/MessageBox.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

namespace {

TEST(SampleNotice, TheDoublesNoticeReachesTheFrameWhenPushed)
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
        QStringList notices;
        frame->m_noticeSinks.emergency = [&](int, const QString& text1, const QString& text2) {
            notices << text1 << text2;
            return 1;
        };
        ASSERT_TRUE(sample.Login([&] { return frame->LoadFrame() != FALSE; }));
        frame->resize(1000, 700);
        frame->show();
        sample.server->process().write("push notice\n");
        EXPECT_TRUE(WaitUntil([&] { return !notices.isEmpty(); })) << "no notice reached the frame";
        EXPECT_EQ(notices, (QStringList{QStringLiteral("Sample emergency notice"),
                                        QStringLiteral("Sample emergency notice")}));
        sample.TakeServerLines();
        EXPECT_TRUE(sample.serverLines.contains(QStringLiteral("PUSHED notice")))
            << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    }
    DestroyApplication(g_pApplication);
    g_pApplication = nullptr;
    ReleaseInstallation();
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

TEST(SampleNotice, TheEmergencyPopupShowsThePushedNoticeAndClosesWithTheFrame)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    terminal.sample.server->process().write("push notice\n");
    IComDialog* popup = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (popup = ShownDialogOf(QStringLiteral("System/Emergency.xml"))) != nullptr; }));
    QString title;
    popup->GetValueString(QStringLiteral("Title"), title);
    EXPECT_EQ(title, QStringLiteral("Emergency Notice"));
    IFormCtrl* form = popup->GetFormCtrl();
    ASSERT_TRUE(form);
    // The headline once, without the separator between headline and text (the double's
    // notice has one text for both).
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("message"))) == u"Sample emergency notice"; }))
        << TextOf(form->FindControl(QStringLiteral("message"))).toStdString();

    const QPointer<QDialog> window = popup->AsCDialog();
    // The popup holds its form at the form's own size, unzoomed (the window system draws its
    // caption, the themed captions on or not).
    QWidget* body = CCtrlBase::WidgetOf(form->GetFormHwnd());
    ASSERT_TRUE(body);
    const CRect design = form->GetDesignFormRect();
    EXPECT_EQ(form->GetZoomRate(), 1.0);
    EXPECT_LE(qAbs(body->width() - design.Width()), 1) << body->width() << " for " << design.Width();
    EXPECT_LE(qAbs(body->height() - design.Height()), 1) << body->height() << " for " << design.Height();
    EXPECT_LE(window->width() - body->width(), 1);
    terminal.frame.reset();
    EXPECT_TRUE(window.isNull()) << "the emergency popup outlived the main window";
}

TEST(SampleNotice, TheStartIsQuietUntilANoticeIsPushed)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    // Logged in, and a screen answered over the connections the login opened: a notice the
    // login's answer brought along would have been sent and shown by now.
    CShellChildFrame* quote = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0101"), QStringLiteral("Quote"));
    ASSERT_TRUE(quote);
    EXPECT_TRUE(WaitUntil([&] { return VisibleTexts(quote).contains(QStringLiteral("received Samsung")); }))
        << VisibleTexts(quote).join(QStringLiteral(" | ")).toStdString();
    terminal.sample.TakeServerLines();
    EXPECT_FALSE(terminal.sample.serverLines.contains(QStringLiteral("PUSHED notice")))
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ShownDialogOf(QStringLiteral("System/Emergency.xml")), nullptr) << "a notice opened by itself";
    // No window of the terminal stands over the main window but the screen it opened.
    QStringList popups;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != terminal.frame.get() && qobject_cast<QDialog*>(window))
            popups << window->windowTitle();
    EXPECT_TRUE(popups.isEmpty()) << popups.join(QStringLiteral(", ")).toStdString();

    // Asked for, the notice comes and shows.
    terminal.sample.server->process().write("push notice\n");
    EXPECT_TRUE(WaitUntil([] { return ShownDialogOf(QStringLiteral("System/Emergency.xml")) != nullptr; }))
        << "the pushed notice did not show";
}

// Another login with the same user id: the login connection's notice names both numbers and
// the other PC's address. A newer login than this one ends the terminal without asking;
// an older one only tells the user.
TEST(SampleNotice, AnotherLoginWithTheSameIdWarnsOrEndsTheTerminal)
{
    const struct {
        const char* notice;  // the double's command
        const char* told;    // the text the user reads
        bool ends;
    } rows[] = {
        {"dup-connect login M 0003 0002 10.0.0.7",
         "Other Person connected using this ID (0002 / 0003). New Connected PC IP is 10.0.0.7.", false},
        {"dup-connect login M 0002 0003 10.0.0.8",
         "Other Person connected using this ID (0003 / 0002). New Connected PC IP is 10.0.0.8, you will be disconnected.",
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.notice);
        SampleTerminal terminal;
        ASSERT_TRUE(terminal.Start());
        QStringList told;
        const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
            told << text;
            return IDOK;
        });
        terminal.sample.server->process().write(QByteArray(row.notice) + '\n');
        EXPECT_TRUE(WaitUntil([&] { return !told.isEmpty(); }, 15000)) << "nothing was told";
        EXPECT_EQ(told.value(0), QString::fromLatin1(row.told));
        if (row.ends)
            EXPECT_TRUE(WaitUntil([&] { return !terminal.frame->isVisible(); }, 15000)) << "the terminal goes on";
        else
            EXPECT_FALSE(QTest::qWaitFor([&] { return !terminal.frame->isVisible(); }, 1500)) << "the terminal ended";
        SetMessageBoxHook(previous);
    }
}

// The server's alarm notice (kind '0', a class from 11 to 14) opens the alarm popup with its
// headline as title and its body as the message.
TEST(SampleNotice, TheServersAlarmNoticeOpensTheAlarmPopup)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    terminal.sample.server->process().write("push alarm-notice\n");
    QString title, message;
    ASSERT_TRUE(WaitUntil([&] {
        IComDialog* popup = ShownDialogOf(QStringLiteral("System/Alarm.xml"));
        IFormCtrl* form = popup ? popup->GetFormCtrl() : nullptr;
        CCtrlBase* label = form ? form->FindControl(QStringLiteral("message")) : nullptr;
        if (!label || TextOf(label) == u"-")
            return false;
        title = dynamic_cast<QWidget*>(popup)->windowTitle();
        message = TextOf(label);
        return true;
    }, 15000)) << "no alarm popup";
    EXPECT_EQ(title, u"Price alarm");
    EXPECT_EQ(message, u"VNM reached 80,000");
}

} // namespace
