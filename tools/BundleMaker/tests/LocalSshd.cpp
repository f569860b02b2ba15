/*
 * Starts a private sshd with freshly made keys on a free loopback port, and stops it when the
 * object goes. The constructor finds the user and calls Start(), which makes the keys, picks the
 * port, writes the settings, launches the server and waits for a connection, in that order because
 * later steps use what earlier ones made. The known-hosts lines are put together from the port and
 * keys that Start() stored, so they are of use only after it succeeded.
 */
#include "LocalSshd.h"

#include "ExternalTool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <sys/prctl.h>

#include <csignal>
#include <unistd.h>

namespace {

// Gives an empty string when the file cannot be opened.
QString ReadPublicKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "<type> <base64> <comment>": the known-hosts line wants type and key.
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 1);
}

bool KeyGen(const QStringList& args)
{
    return runExternalTool(QStringLiteral("ssh-keygen"), QStringList{QStringLiteral("-q")} + args).ok();
}

} // namespace

// A failed start does not throw: the object stays usable and Problem() is there for the caller to
// ask.
LocalSshd::LocalSshd()
{
    // The account running the tests is the one to sign in as, since an sshd not run by root cannot
    // switch to another. Without a password entry the name stays empty.
    if (const passwd* user = getpwuid(getuid()))
        m_user = QString::fromLocal8Bit(user->pw_name);
    // m_sshd is still null when Start() failed before the launch. A server that ran but never
    // accepted a connection is ended here.
    if (!Start() && m_sshd) {
        m_sshd->kill();
        m_sshd->waitForFinished();
    }
}

LocalSshd::~LocalSshd()
{
    // Asks first and kills after ten seconds. The last wait reaps a killed process, and returns at
    // once if the server had already ended. The temporary folder is removed only after this body.
    if (m_sshd && m_sshd->state() != QProcess::NotRunning) {
        m_sshd->terminate();
        if (!m_sshd->waitForFinished(10000))
            m_sshd->kill();
        m_sshd->waitForFinished();
    }
}

QString LocalSshd::KnownHostLine(const QString& host) const
{
    // OpenSSH's form for a port other than 22, for example "[localhost]:40022 ssh-ed25519 <key>".
    return QStringLiteral("[%1]:%2 %3\n").arg(host).arg(m_port).arg(m_hostKey);
}

QString LocalSshd::OtherKeyLine(const QString& host) const
{
    // sshd is never given this key, so a client holding this line sees a mismatch.
    return QStringLiteral("[%1]:%2 %3\n").arg(host).arg(m_port).arg(m_otherKey);
}

bool LocalSshd::Start()
{
    // Looks in the sbin folders directly, as they are often not in an ordinary user's PATH.
    const QString sshd = QStandardPaths::findExecutable(QStringLiteral("sshd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    if (sshd.isEmpty()) {
        m_problem = QStringLiteral("no sshd (package openssh-server)");
        return false;
    }
    // Run by root, sshd wants its empty privilege separation folder, which the system's
    // own service would have made at its start.
    if (geteuid() == 0 && !QDir().mkpath(QStringLiteral("/run/sshd"))) {
        m_problem = QStringLiteral("no /run/sshd for sshd run by root");
        return false;
    }
    const QString dir = m_dir.path();
    // The two host-side keys have an empty pass phrase, because sshd has nobody to ask for one;
    // the test user's RSA key has kPassPhrase.
    if (!KeyGen({QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), QString(), QStringLiteral("-f"), dir + QStringLiteral("/host_key")})
        || !KeyGen({QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"), QString(), QStringLiteral("-f"), dir + QStringLiteral("/other_key")})
        || !KeyGen({QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("2048"), QStringLiteral("-m"), QStringLiteral("PEM"),
                    QStringLiteral("-N"), QString::fromLatin1(kPassPhrase), QStringLiteral("-f"), PrivateKey()})) {
        m_problem = QStringLiteral("ssh-keygen failed");
        return false;
    }
    m_hostKey = ReadPublicKey(dir + QStringLiteral("/host_key.pub"));
    m_otherKey = ReadPublicKey(dir + QStringLiteral("/other_key.pub"));
    QFile::copy(PublicKey(), dir + QStringLiteral("/authorized_keys"));
    QDir().mkpath(ServerRoot());

    {
        // Port 0 lets the system choose. The block closes the probe before sshd starts, or the
        // port would still be taken.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            m_problem = QStringLiteral("no free loopback port");
            return false;
        }
        m_port = probe.serverPort();
    }
    QFile config(dir + QStringLiteral("/sshd_config"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // One arg(dir) fills all the %2 places. StrictModes is off so that the ownership or modes of
    // the folders above authorized_keys do not make sshd ignore it.
    config.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2/host_key\nPidFile %2/sshd.pid\n"
                                "AuthorizedKeysFile %2/authorized_keys\nStrictModes no\nUsePAM no\n"
                                "PasswordAuthentication no\nKbdInteractiveAuthentication no\nPubkeyAuthentication yes\n"
                                "PermitRootLogin prohibit-password\n"
                                // libssh2 1.10 signs with RSA keys in SHA-1 only.
                                "PubkeyAcceptedAlgorithms +ssh-rsa\nSubsystem sftp internal-sftp\nLogLevel ERROR\n")
                     .arg(m_port)
                     .arg(dir)
                     .toLocal8Bit());
    // Closing flushes the settings to disk before sshd reads them.
    config.close();

    m_sshd = std::make_unique<QProcess>();
    m_sshd->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server ends with the test program, even when that does not end normally.
    m_sshd->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -D keeps sshd in the foreground, so that QProcess follows the server itself; -e sends its
    // log to the forwarded error channel.
    m_sshd->start(sshd, {QStringLiteral("-D"), QStringLiteral("-e"), QStringLiteral("-f"), config.fileName()});
    if (!m_sshd->waitForStarted()) {
        m_problem = QStringLiteral("sshd did not start");
        return false;
    }
    // Ready once it accepts a connection; gone when it refused its settings.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_sshd->state() == QProcess::NotRunning) {
            m_problem = QStringLiteral("sshd ended at start (exit %1)").arg(m_sshd->exitCode());
            return false;
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        if (socket.waitForConnected(200))
            return true;
        // Serves as the pause between attempts and lets QProcess notice an exit, which the state
        // check above then reports.
        m_sshd->waitForFinished(50);
    }
    m_problem = QStringLiteral("sshd did not listen");
    return false;
}
