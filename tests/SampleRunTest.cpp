// The sample installation run end to end: the trading-server double, the LinkManager with
// the network channel, and in this process the real application object. The login runs
// the sample's login form (a real form dialog with its Python script), which connects,
// hands the connection key to the server and the channel and opens the query connection
// on the port the server names; the user's Enter ends it. Then the sample's quote screen
// asks for a price and shows the double's answer.
#include "ScreenTestSupport.h"
#include "BuildPaths.h"
#include "TestInstall.h"

#include "Application/Application.h"
#include "CommonKit/XmlNode.h"
#include "CtrlRegistry/CtrlFactory.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString kSourceRoot = RootFile(QString());

// Copies the sample installation below the test's installation root.
bool CopySample(const TestInstall& install)
{
    const QDir sample(kSourceRoot + QStringLiteral("/sample"));
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly) || !install.writeFile(sample.relativeFilePath(source), file.readAll()))
            return false;
    }
    QFile key(kSourceRoot + QStringLiteral("/testing/TradeServerDouble/keys/test-public.pem"));
    return key.open(QIODevice::ReadOnly)
        && install.writeFile(QStringLiteral("Data/master/public.pem"), key.readAll());
}

// A loopback port no one listens on now (the system picks it).
quint16 FreePort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (probe >= 0)
        ::close(probe);
    return port;
}

QByteArray FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SampleRun, LoginThenTheQuoteScreenShowsTheServersAnswer)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));

    // The double on ports of this test; the sample's settings and answers name them.
    const quint16 loginPort = FreePort(), request = FreePort(), realTime = FreePort();
    ASSERT_TRUE(loginPort && request && realTime);
    QByteArray fixtures = FileText(install.path(QStringLiteral("fixtures.txt")));
    ASSERT_TRUE(fixtures.contains("0800108002"));
    fixtures.replace("0800108002", QStringLiteral("%1%2").arg(request, 5, 10, QLatin1Char('0'))
                                       .arg(realTime, 5, 10, QLatin1Char('0'))
                                       .toLatin1());
    ASSERT_TRUE(install.writeFile(QStringLiteral("fixtures.txt"), fixtures));
    QByteArray settings = FileText(install.path(QStringLiteral("UserData/qvxlogin.xml")));
    settings.replace("<CONNECTPORT>8000<", "<CONNECTPORT>" + QByteArray::number(loginPort) + "<");
    ASSERT_TRUE(install.writeFile(QStringLiteral("UserData/qvxlogin.xml"), settings));

    Child server(ProgramFile(QStringLiteral("TradeServerDouble")),
                 {QStringLiteral("--login-port"), QString::number(loginPort), QStringLiteral("--request-port"),
                  QString::number(request), QStringLiteral("--realtime-port"), QString::number(realTime),
                  QStringLiteral("--fixtures"), install.path(QStringLiteral("fixtures.txt"))},
                 "quit\n");
    ASSERT_TRUE(server.WaitForLine(QStringLiteral("LISTENING")));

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

        // Once the server has opened the query connection the user presses Enter; a
        // login form that never gets there is cancelled, so that the test ends.
        QStringList serverLines;
        QElapsedTimer waited;
        waited.start();
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            while (const std::optional<QString> line = server.WaitForLine(QString(), 0))
                serverLines << *line;
            QDialog* dialog = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QDialog*>(window); shown && shown->isVisible())
                    dialog = shown;
            }
            if (!dialog)
                return;
            if (serverLines.filter(QRegularExpression(QStringLiteral("^CONNECTED request"))).size() == 1)
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
            else if (waited.elapsed() > 30000)
                dialog->reject();
        });
        user.start(100);
        EXPECT_TRUE(app->Login(&main));
        user.stop();
        EXPECT_LT(waited.elapsed(), 30000) << serverLines.join(QLatin1Char('\n')).toStdString();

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
        const std::optional<QString> quote = server.WaitForLine(QStringLiteral("REQUEST request tr=100200"));
        ASSERT_TRUE(quote);
        EXPECT_TRUE(quote->endsWith(QStringLiteral("body=") + QString::fromLatin1(QByteArray("005930").toHex())));
        app->CloseForm(form);
    }
    DestroyApplication(app);
    ReleaseInstallation();
    EXPECT_TRUE(WaitUntil([&] { return !linkManager.Running(); }, 10000));
}

} // namespace
