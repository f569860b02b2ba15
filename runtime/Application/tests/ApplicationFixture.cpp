#include "ApplicationFixture.h"

#include "BuildPaths.h"
#include "LogService/Log.h"
#include "LogService/LogScramble.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

void ApplicationFixture::SetUp()
{
    ASSERT_TRUE(install.isValid());
    CMemoryImpl::Reset();
    SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
        messageBoxes << text;
        return IDOK;
    });
}

void ApplicationFixture::TearDown()
{
    for (const QString& fake : std::as_const(m_fakes)) {
        for (qint64 id : FindProcessesByPath(fake))
            TerminateProcess(id, true);
    }
    SetMessageBoxHook({});
    CLog::SetLogFile(QString(), FALSE);
    CLog::SetStatusBarHandler({});
    CMemoryImpl::Reset();
}

void ApplicationFixture::writeConfig(const QByteArray& xml)
{
    ASSERT_TRUE(install.writeFile(QStringLiteral("Data/config.xml"), xml));
    // Dropping the loaded configuration makes later reads see the new file.
    CMemoryImpl::Reset();
}

QString ApplicationFixture::installFakeLinkManager(const QString& relative)
{
    const QString target = install.path(relative);
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy() does not overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(ProgramFile(QStringLiteral("ApplicationFakeLinkManager")), target));
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
    m_fakes << target;
    return target;
}

IApplication* ApplicationFixture::startApplication()
{
    installFakeLinkManager();
    IApplication* app = CreateApplication(u"config.xml");
    EXPECT_NE(waitForWindow(CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LinkManager"))), 0u);
    return app;
}

QStringList ApplicationFixture::received(const QString& fakePath) const
{
    QFile file(QFileInfo(fakePath).path() + QStringLiteral("/LinkManager.received"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList ApplicationFixture::waitForReceived(const QString& fakePath, const QString& prefix, int timeoutMs) const
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QStringList lines = received(fakePath);
        for (const QString& line : lines) {
            if (line.startsWith(prefix))
                return lines;
        }
        // The time is checked after reading, so the file is read at least once. On a time-out the
        // lines come back without the prefix, and the caller has to check for it.
        if (waited.elapsed() > timeoutMs)
            return lines;
        QThread::msleep(10);
    }
}

HWND ApplicationFixture::waitForWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    HWND window = 0;
    while (!(window = FindWindow({}, title)) && waited.elapsed() < timeoutMs)
        QThread::msleep(10);
    return window;
}

bool ApplicationFixture::waitForNoWindow(const QString& title, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (FindWindow({}, title) && waited.elapsed() < timeoutMs)
        QThread::msleep(10);
    // A fresh look decides, so a window that vanished just at the time limit still counts as gone.
    return FindWindow({}, title) == 0;
}

QString ApplicationFixture::dayLogText() const
{
    QFile file(CLog::DayLogFile(CMemoryImpl::GetLogDir(), QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(LogScramble(file.readAll()));
}

int ApplicationFixture::runningFakes(const QString& fakePath) const
{
    return int(FindProcessesByPath(fakePath).size());
}
