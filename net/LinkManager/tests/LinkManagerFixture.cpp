#include "LinkManagerFixture.h"

#include "BuildPaths.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

FakeClient::FakeClient(const QString& title)
{
    m_window = std::make_unique<CMessageWindow>(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            Received r{message, wParam, lParam, 0, {}};
            if (message == WM_COPYDATA) {
                const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                r.code = data->dwData;
                r.data = QByteArray(static_cast<const char*>(data->lpData), qsizetype(data->cbData));
            }
            received.push_back(r);
            switch (message) {
            case WM_COPYDATA:
                return copyDataAnswer;
            case WM_LM_KEEPALIVE:
                if (answerKeepAlive)
                    SendMessage(HWND(wParam), WM_LM_KEEPALIVE, 5, 0);
                return answerKeepAlive ? 1 : 0;
            default:
                return 0;
            }
        },
        title);
}

int FakeClient::Count(UINT message) const
{
    return int(Of(message).size());
}

std::vector<FakeClient::Received> FakeClient::Of(UINT message) const
{
    std::vector<Received> found;
    for (const Received& r : received) {
        if (r.message == message)
            found.push_back(r);
    }
    return found;
}

void LinkManagerTest::SetUp()
{
    ASSERT_TRUE(m_install.isValid());
    ASSERT_TRUE(m_config.isValid());
    m_title = QStringLiteral("CM_%1/Bin10/KavraTerminal").arg(m_install.root());
    m_recordPath = m_install.path(QStringLiteral("channel-record.txt"));
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Data/config.xml"), R"(<?xml version="1.0" encoding="utf-8"?>
<Config>
  <File>
    <ChannelPlugIn>Data\ChannelPlugIn.xml</ChannelPlugIn>
    <MainConfig>Data\MainConfig.xml</MainConfig>
  </File>
</Config>
)"));
    QFile list(SourceFile(QStringLiteral("data/ChannelPlugIn.xml")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    ASSERT_TRUE(m_install.writeFile(QStringLiteral("Data/ChannelPlugIn.xml"), list.readAll()));
    // "C:\Temp" of the child: a folder of this test.
    QFile settings(m_config.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Paths]\r\nDump=%1\r\n").arg(m_config.filePath(QStringLiteral("dump"))).toUtf8());
}

void LinkManagerTest::TearDown()
{
    if (Running()) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
}

void LinkManagerTest::Start(const QStringList& words)
{
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAVRA_LINKMANAGER_TICK_MS"), QString::number(m_tickMs));
    environment.insert(QString::fromLatin1(TestChannel::kRecordVariable), m_recordPath);
    environment.insert(QStringLiteral("KAVRA_CONFIG_DIR"), m_config.path());
    m_process->setProcessEnvironment(environment);
    m_process->setProgram(ProgramFile(QStringLiteral("LinkManager")));
    m_process->setArguments(words.isEmpty() ? QStringList{QStringLiteral("-main"), QStringLiteral("-run"), m_title}
                                            : words);
    m_process->start();
    ASSERT_TRUE(m_process->waitForStarted(10000));
    if (!words.isEmpty())
        return;
    WaitUntil([&] { return (m_window = FindWindow({}, m_title)) != 0 || !Running(); });
    ASSERT_NE(m_window, 0u) << StandardError().toStdString();
}

bool LinkManagerTest::WaitForExit(int timeoutMs)
{
    // The event loop runs meanwhile: the LinkManager may be sending to our windows.
    return WaitUntil([&] { return !Running(); }, timeoutMs);
}

QString LinkManagerTest::StandardError()
{
    if (m_process)
        m_stderr += m_process->readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

QStringList LinkManagerTest::Records() const
{
    QFile file(m_recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList LinkManagerTest::RecordsUntilMark(HWND plugIn)
{
    const QString mark = QStringLiteral("Mark %1").arg(++m_mark);
    EXPECT_TRUE(PostMessage(plugIn, TestChannel::WM_TEST_MARK, WPARAM(m_mark), 0));
    EXPECT_TRUE(WaitUntil([&] { return Records().contains(mark); })) << mark.toStdString();
    const QStringList all = Records();
    const qsizetype at = all.indexOf(mark);
    const QStringList since = all.mid(m_markedLines, at - m_markedLines);
    m_markedLines = at + 1;
    return since;
}

QStringList LinkManagerTest::Report(HWND plugIn)
{
    QByteArray report;
    CMessageWindow receiver([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_COPYDATA)
            return 0;
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData == TestChannel::kReportCode)
            report = QByteArray(static_cast<const char*>(data->lpData), qsizetype(data->cbData));
        return 1;
    });
    SendMessage(plugIn, TestChannel::WM_TEST_REPORT, receiver.GetSafeHwnd(), 0);
    return QString::fromUtf8(report).split(QLatin1Char('\n'));
}

LRESULT LinkManagerTest::SendCopyData(ULONG_PTR code, const QByteArray& data, HWND sender)
{
    COPYDATASTRUCT cds{code, DWORD(data.size()), data.isEmpty() ? nullptr : const_cast<char*>(data.constData())};
    return SendMessage(m_window, WM_COPYDATA, sender, LPARAM(&cds));
}

void LinkManagerTest::Register(FakeClient& client, WPARAM logMode)
{
    EXPECT_EQ(SendMessage(m_window, WM_LM_REGISTER_CLIENT, logMode, LPARAM(client.hwnd())), 0);
}
