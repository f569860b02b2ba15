// The channel screen of the sample (0911) in the running terminal: its buttons hand the
// data source's commands to the channel manager and on to the channel. The packet log
// switched on writes the requests that go out to the dump folder and stops when switched
// off; a request the server does not answer ends in the time-out, whose error code and
// message the screen shows; the request goes packed, enciphered or numbered by hand as the
// screen's options say; the real-time connection closed by its number is seen by the
// double.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

void ClickChannelButton(CCtrlBase* button)
{
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
}

// A dump folder of the test's own for every process it starts, so that the packet log
// the channel manager writes is the test's to read.
class OwnDumpFolder {
public:
    OwnDumpFolder()
        : m_previous(qgetenv("KAVRA_CONFIG_DIR"))
        , m_had(qEnvironmentVariableIsSet("KAVRA_CONFIG_DIR"))
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
        QFile settings(m_dir.filePath(QStringLiteral("config/settings.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[Paths]\r\nDump=" + QFile::encodeName(m_dir.filePath(QStringLiteral("dump"))) + "\r\n");
        qputenv("KAVRA_CONFIG_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    }
    ~OwnDumpFolder()
    {
        if (m_had)
            qputenv("KAVRA_CONFIG_DIR", m_previous);
        else
            qunsetenv("KAVRA_CONFIG_DIR");
    }
    QString File(const QString& name) const { return m_dir.filePath(QStringLiteral("dump/") + name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_had;
};

TEST(SampleChannel, CommandsReachTheChannel)
{
    OwnDumpFolder dump;
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Screens"), QStringLiteral("0911"), QStringLiteral("Channel"));
    ASSERT_TRUE(screen) << "the channel screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    const auto control = [&](const char* name) { return form->FindControl(QString::fromLatin1(name)); };
    CCtrlBase* status = control("status");
    CCtrlBase* result = control("result");
    ASSERT_TRUE(status && result && control("logOn") && control("ask") && control("disconnect"))
        << "not the channel screen";

    // The packet log on: the request that goes out is written to packet_send.log.
    const QString sendLog = dump.File(QStringLiteral("packet_send.log"));
    EXPECT_FALSE(QFile::exists(sendLog));
    ClickChannelButton(control("logOn"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("log on 1"); })) << TextOf(status).toStdString();
    ClickChannelButton(control("ask"));
    EXPECT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return !terminal.sample.serverLines.filter(QStringLiteral("UNKNOWN request tr=999999")).isEmpty();
    })) << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return FileText(sendLog).contains("len "); })) << "no packet log in the dump folder";

    // Unanswered, the request times out after the screen's one second.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result) != QStringLiteral("-"); }, 10000));
    EXPECT_EQ(TextOf(result), QStringLiteral("X-0001 Request/Response time delayed."));

    // Off again: what goes out later is not written.
    ClickChannelButton(control("logOff"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("log off 1"); }));
    QTest::qWait(300); // the channel takes the command after the manager answered
    const QByteArray logged = FileText(sendLog);
    ClickChannelButton(control("ask"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("asked"); }));
    EXPECT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.filter(QStringLiteral("UNKNOWN request tr=999999")).size() >= 2;
    }));
    EXPECT_EQ(FileText(sendLog), logged);
    // The screen waits for the answer until the time-out.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(result) != QStringLiteral("-"); }, 10000));

    // The request's options: packed (flags 80), enciphered (40, also when packing is on),
    // numbered by hand (300 goes as 255).
    const auto askAndSee = [&](const QString& pattern) {
        const QRegularExpression wanted(pattern);
        terminal.sample.TakeServerLines();
        terminal.sample.serverLines.clear();
        ClickChannelButton(control("ask"));
        EXPECT_TRUE(WaitUntil([&] {
            terminal.sample.TakeServerLines();
            return !terminal.sample.serverLines.filter(wanted).isEmpty();
        })) << pattern.toStdString() << "\n" << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(WaitUntil([&] { return TextOf(result) != QStringLiteral("-"); }, 10000));
    };
    const struct {
        const char* button;
        const char* shown;
        const char* request;
    } options[] = {
        {"compress", "compress 1 encrypt 0", "^REQUEST request tr=999999 flags=80 "},
        {"encrypt", "compress 1 encrypt 1", "^REQUEST request tr=999999 flags=40 "},
        {"seq", "compress 1 encrypt 1 seq 300", "^REQUEST request tr=999999 flags=40 window=\\d+ seq=255 "},
    };
    for (const auto& option : options) {
        ClickChannelButton(control(option.button));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QLatin1String(option.shown); }))
            << option.button << ": " << TextOf(status).toStdString();
        askAndSee(QString::fromLatin1(option.request));
    }

    // The other commands are taken by the manager.
    const struct {
        const char* button;
        const char* answer;
    } commands[] = {
        {"proxyOff", "proxy off 1"},
        {"security", "security 1"},
        {"cert", "certificate 1"},
    };
    for (const auto& command : commands) {
        ClickChannelButton(control(command.button));
        EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QLatin1String(command.answer); }))
            << command.button << ": " << TextOf(status).toStdString();
    }

    // The real-time connection (2) closed by its number.
    ClickChannelButton(control("disconnect"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("disconnect 1"); }));
    EXPECT_TRUE(WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return !terminal.sample.serverLines.filter(QStringLiteral("DISCONNECTED realtime")).isEmpty();
    })) << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
