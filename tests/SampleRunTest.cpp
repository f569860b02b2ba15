// The sample installation run end to end: the trading-server double, the LinkManager with
// the network channel, and in this process the real application object. The login runs
// the sample's login form (a real form dialog with its Python script), which connects,
// hands the connection key to the server and the channel and opens the query connection
// on the port the server names; the user's Enter ends it. Then the sample's quote screen
// asks for a price and shows the double's answer.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(SampleRun, LoginThenTheQuoteScreenShowsTheServersAnswer)
{
    SampleServer sample;
    ASSERT_TRUE(sample.Start());
    const TestInstall& install = sample.install;

    // The LinkManager under the title the application looks for.
    LinkManagerProcess linkManager;
    const HWND manager = linkManager.WaitForWindow();
    ASSERT_NE(manager, 0u);

    ASSERT_TRUE(PrepareInstallation());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    {
        // The main window, registered with the LinkManager as the terminal's frame does.
        ScreenHost main;
        main.resize(320, 240);
        main.show();
        SendMessage(manager, WM_LM_REGISTER_CLIENT, 0, LPARAM(main.hwnd()));

        EXPECT_TRUE(sample.Login([&] { return app->Login(&main) != FALSE; }));
        const QStringList& serverLines = sample.serverLines;

        // The server got the user id first and opened the connection key with its private key.
        const QStringList login = serverLines.filter(QRegularExpression(QStringLiteral("^REQUEST login tr=900001 ")));
        ASSERT_EQ(login.size(), 1) << serverLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(login[0].contains(QStringLiteral("body=") + QString::fromLatin1(QByteArray("testid").toHex())))
            << login[0].toStdString();
        EXPECT_TRUE(serverLines.contains(QStringLiteral("SESSION-KEYS set")));
        EXPECT_EQ(CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")), QStringLiteral("testid"));
        EXPECT_TRUE(QDir(install.path(QStringLiteral("UserData/testid/KeepValue"))).exists());

        // The quote screen asks when it opens and shows the answer.
        ScreenHost screen;
        IFormCtrl* form = OpenLoadedScreen(app, screen, install.path(QStringLiteral("Form/Quote.xml")));
        ASSERT_TRUE(form);
        CCtrlBase* status = form->FindControl(QStringLiteral("status"));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) != QStringLiteral("-"); })) << "no answer reached the screen";
        EXPECT_EQ(TextOf(status), QStringLiteral("received Samsung"));
        EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("name1"))), QStringLiteral("Samsung"));
        // Asked with the code of the screen's input on the query connection.
        const std::optional<QString> quote = sample.server->WaitForLine(QStringLiteral("REQUEST request tr=100200"));
        ASSERT_TRUE(quote);
        EXPECT_TRUE(quote->endsWith(QStringLiteral("body=") + QString::fromLatin1(QByteArray("005930").toHex())));
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

} // namespace
