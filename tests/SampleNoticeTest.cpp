// The server's notice as the user's terminal receives it: the trading-server double sends a
// notice on the login connection right after the sample's login, the LinkManager passes it
// on, and the real main frame hands the notice's text to its emergency notice.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "ScreenShell/MainFrame.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellGlobals.h"

#include <QDialog>
#include <QPointer>
#include <QTest>

namespace {

TEST(SampleNotice, TheDoublesNoticeAfterLoginReachesTheFrame)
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

TEST(SampleNotice, TheEmergencyPopupShowsTheNoticeAndClosesWithTheFrame)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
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
    terminal.frame.reset();
    EXPECT_TRUE(window.isNull()) << "the emergency popup outlived the main window";
}

} // namespace
