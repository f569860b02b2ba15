// The sample installation run end to end: the trading-server double, the LinkManager with
// the network channel, and in this process the real application object. The login runs
// the sample's login form (a real form dialog with its Python script), which connects,
// hands the connection key to the server and the channel, opens the query connection on
// the port the server names and closes itself. Then the sample's quote screen asks for a
// price and shows the double's answer. Every sample form draws in the colours of the
// theme the terminal applies at start-up.
#include "SampleRunSupport.h"

#include "Application/Application.h"
#include "CommonKit/XmlNode.h"
#include "FormControls/CtrlBase.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/ResourceFactory.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "WireProtocol/LinkManagerMessages.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(SampleRun, LoginClosesItselfThenTheQuoteScreenShowsTheServersAnswer)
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

        // The login form closes itself once the server has answered; nobody presses a key.
        EXPECT_TRUE(sample.Login([&] { return app->Login(&main) != FALSE; }));
        QStringList& serverLines = sample.serverLines;

        // The query connection opens on the port the server named.
        const QRegularExpression connected(QStringLiteral("^CONNECTED request"));
        while (serverLines.filter(connected).isEmpty()) {
            const std::optional<QString> line = sample.server->WaitForLine(QString());
            if (!line)
                break;
            serverLines << *line;
        }
        EXPECT_EQ(serverLines.filter(connected).size(), 1) << serverLines.join(QLatin1Char('\n')).toStdString();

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

TEST(SampleRun, EveryFormDrawsInTheColoursOfTheStartTheme)
{
    TestInstall install;
    ASSERT_TRUE(install.isValid());
    ASSERT_TRUE(CopySample(install));
    ASSERT_TRUE(PrepareInstallation());
    // The theme the terminal applies as it starts: the first of its theme list.
    ASSERT_TRUE(CResourceFactory::DoThemeChange(CMemoryImpl::GetDataDir() + QStringLiteral("/I18N/vi/Resource0.xml")));
    const CColorPalette& palette = CResourceFactory::GetCachedColor();
    const QColor editBack = palette.GetColor(410);
    ASSERT_TRUE(editBack.isValid());

    // The channel manager is not part of this check: a window of its title stands in.
    CMessageWindow linkManager({}, LinkManagerProcess::Title());
    IApplication* app = CreateApplication(u"config.xml");
    ASSERT_TRUE(app);
    const QDir forms(install.path(QStringLiteral("Form")));
    const QStringList files = forms.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 2);
    for (const QString& file : files) {
        ScreenHost host;
        host.resize(400, 300);
        host.show();
        // Opened without its load events: the form's script does not run, its window shows.
        IFormCtrl* form = app->OpenFormFile(host.hwnd(), forms.filePath(file), TRUE, QString(), QString(), nullptr,
                                            CXmlNode(), 1);
        ASSERT_TRUE(form) << file.toStdString();
        CCtrlBase::WidgetOf(form->GetFormHwnd())->show();
        QStringList tags, names;
        form->FindControl(QString())->GetControlList(tags, names);
        for (qsizetype i = 0; i < names.size(); ++i) {
            CCtrlBase* control = form->FindControl(names[i]);
            ASSERT_TRUE(control) << names[i].toStdString();
            for (const CColorRes* colour : {&control->m_BackColor, &control->m_ForeColor, &control->m_BorderColor,
                                            &control->m_Color4, &control->m_Color5, &control->m_Color7,
                                            &control->m_Color8, &control->m_Color9}) {
                EXPECT_TRUE(colour->GetID() < 0 || palette.HasColor(colour->GetID()))
                    << file.toStdString() << " " << names[i].toStdString() << " colour " << colour->GetID();
            }
            // An edit the user sees shows the theme's edit background, not black. A screen
            // that waits for its first answer (the chart's bars, which no server sends here)
            // holds its input off: its edits show the disabled background meanwhile.
            QWidget* window = control->GetCtrlWindow();
            if (tags[i] != QLatin1String("Standard.EditCtrl.1") || !window || window->width() < 10 ||
                !window->isEnabled())
                continue;
            const QImage image = window->grab().toImage();
            EXPECT_EQ(image.pixelColor(window->width() - 4, window->height() / 2), editBack)
                << file.toStdString() << " " << names[i].toStdString();
        }
        app->CloseForm(form);
    }
    DestroyApplication(app);
    CResourceFactory::ResetTheme();
    ReleaseInstallation();
}

} // namespace
