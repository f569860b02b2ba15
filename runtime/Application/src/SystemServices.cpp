// The desktop and the system as screen scripts reach them: the client's network identity
// and kernel version, documents and programs started, wave sounds and the file of
// temporary values shared between screens.
#include "AppImpl.h"

#include "AppLog.h"

#include "platform/Paths.h"
#include "platform/Process.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef KAVRA_HAVE_MULTIMEDIA
#include <QSoundEffect>
#endif

#include <sys/utsname.h>

namespace {

// The adapter the client is known by: the first that is up with a default gateway that
// does not begin with "0" (no gateway reads "0.0.0.0").
QNetworkInterface ClientInterface()
{
    QFile file(QStringLiteral("/proc/net/route"));
    const QByteArray routes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    for (const QNetworkInterface& adapter : QNetworkInterface::allInterfaces()) {
        if (!adapter.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        const QString gateway = CAppImpl::DefaultGatewayIn(routes, adapter.name());
        if (gateway.isEmpty() || !gateway.startsWith(QLatin1Char('0')))
            return adapter;
    }
    return {};
}

} // namespace

QString CAppImpl::ClientIPAddress()
{
    for (const QNetworkAddressEntry& entry : ClientInterface().addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            return entry.ip().toString();
    }
    return {};
}

QString CAppImpl::ClientMACAddress()
{
    const QNetworkInterface adapter = ClientInterface();
    if (!adapter.isValid())
        return {};
    const QStringList bytes = adapter.hardwareAddress().split(QLatin1Char(':'));
    if (bytes.size() != 6)
        return {};
    return bytes.join(QLatin1Char(':')).toUpper();
}

QString CAppImpl::OsVersionName()
{
    utsname names {};
    if (uname(&names) != 0)
        return {};
    // No version of this system maps to a name of the table: the version text stands.
    return KernelVersionText(QByteArray(names.release));
}

BOOL CAppImpl::ShellExecuteFile(const QString& file, const QString& operation, const QString& parameters)
{
    if (file.trimmed().isEmpty())
        return FALSE;
    const QString path = file.contains(QLatin1String("://")) ? file : ResolvePath(file);
    const QFileInfo info(path);
    // A program runs with its arguments as a vector; no shell ever reads the names.
    QString program;
    if (info.isFile() && info.isExecutable())
        program = info.absoluteFilePath();
    else if (!info.exists())
        program = ResolveProgramPath(file); // "Bin\Tool.exe" is the built program "Tool"
    if (program.isEmpty() && !info.exists() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')))
        program = QStandardPaths::findExecutable(file);
    if (!program.isEmpty()) {
        QString error;
        if (StartProgram(program, QProcess::splitCommand(parameters), nullptr, QString(), &error))
            return TRUE;
        AppLog(__LINE__, CLog::LOG_ERROR, "ShellExecute %s: %s", program, error);
        return FALSE;
    }
    // Documents, folders and addresses open with the desktop's program for them; every
    // verb ("open", "print", "explore" ...) comes down to that here.
    Q_UNUSED(operation);
    const QUrl url = info.exists() ? QUrl::fromLocalFile(info.absoluteFilePath()) : QUrl(file);
    if (!url.isValid() || (url.isLocalFile() && !info.exists()) || url.scheme().isEmpty())
        return FALSE;
    return QDesktopServices::openUrl(url) ? TRUE : FALSE;
}

void CAppImpl::PlayWaveFile(const QString& path)
{
#ifdef KAVRA_HAVE_MULTIMEDIA
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // One player for the process, freed with the application object of Qt.
    static QPointer<QSoundEffect> player;
    if (!player)
        player = new QSoundEffect(app);
    if (player->isPlaying())
        return;
    player->setSource(QUrl::fromLocalFile(ResolvePath(path)));
    player->play();
#else
    AppLog(__LINE__, CLog::LOG_INFO, "No sound support: %s is not played", path);
#endif
}

QString CAppImpl::TempValueFile()
{
    return InstallFolder(QStringLiteral("Data")) + QStringLiteral("/tempdata.ini");
}
