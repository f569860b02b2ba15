/*
 * Moves files between the local disk and one SFTP server over libssh2, and sends a built release
 * file by file after saving the server's own copies. Connect builds the connection in layers
 * (library, socket, SSH session, checked host key, login, SFTP channel) and CloseSession takes
 * them down in reverse. An open channel in m_sftp marks a usable connection, so the transfer
 * methods test it before they touch the server. Results come back as bool, while reasons go to
 * stderr through Diag and partly to the optional log.
 */
#include "BundleMaker/SFtpMgr.h"

#include "BundleMaker/BundleLog.h"

#include "PackCodec/CCompressImpl.h"
#include "ReleaseTables/ReleasePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <libssh2.h>
#include <libssh2_sftp.h>

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kReadBlock = 65535;
// PutRemoteFile reads the local file in pieces of this many bytes: a file of 150000 bytes goes as
// 102400 and then 47600.
constexpr int kWriteBlock = 102400;

void Diag(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

QString Slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// With a channel this is the SFTP status libssh2 noted last, without one the session's own error
// number. The two number ranges mean different things.
int LastSftpError(LIBSSH2_SESSION* session, LIBSSH2_SFTP* sftp)
{
    return sftp ? static_cast<int>(libssh2_sftp_last_error(sftp)) : libssh2_session_last_errno(session);
}

// The known-hosts key type of the session's host key; 0 for a type the file cannot hold.
int KnownHostKeyType(int sessionType)
{
    switch (sessionType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS: return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256: return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384: return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521: return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519: return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default: return 0;
    }
}

// Connects the socket to the address before the deadline; timedOut tells a connection that
// was still pending then from one refused. The socket is blocking again afterwards.
bool ConnectBefore(int fd, const addrinfo& address, const QDeadlineTimer& deadline, bool& timedOut)
{
    // The flags are kept so that the last line can put them back. Without O_NONBLOCK, connect
    // would wait as long as the system sees fit and the deadline could not be kept.
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return false;
    bool connected = ::connect(fd, address.ai_addr, address.ai_addrlen) == 0;
    // EINPROGRESS is the normal answer of a non-blocking connect that needs time. Another error is
    // a failure at once, and timedOut then keeps the caller's value.
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting {fd, POLLOUT, 0};
        int ready = 0;
        do {
            // A signal can break the wait off; the next round waits just for the time still left.
            // Once the deadline has passed that is 0, and poll looks once without waiting.
            ready = ::poll(&waiting, 1, static_cast<int>(deadline.remainingTime()));
        } while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t length = sizeof error;
        timedOut = ready == 0;
        // A ready socket only says that the attempt has ended. SO_ERROR tells how: 0 for
        // connected, otherwise the reason, such as a refusal.
        connected = ready > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    // The flags are restored before the result is looked at, so this happens on failure too. A
    // socket that cannot be made blocking again counts as not connected.
    return ::fcntl(fd, F_SETFL, flags) == 0 && connected;
}

} // namespace

// The log may be null. Otherwise it must outlive this object, because the destructor still writes
// to it when a connection is open.
CSFtpMgr::CSFtpMgr(CBundleLog* log)
    : m_log(log)
    , m_knownHosts(DefaultKnownHostsFile())
    , m_publicKey(QDir::homePath() + QStringLiteral("/.ssh/id_rsa.pub"))
    , m_privateKey(QDir::homePath() + QStringLiteral("/.ssh/id_rsa"))
{
}

CSFtpMgr::~CSFtpMgr()
{
    Disconnect();
}

QString CSFtpMgr::DefaultKnownHostsFile()
{
    return QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
}

// Authenticate reads these paths while connecting, so a change counts from the next Connect on and
// leaves an open session as it is.
void CSFtpMgr::SetKeyFiles(const QString& publicKey, const QString& privateKey)
{
    m_publicKey = publicKey;
    m_privateKey = privateKey;
}

void CSFtpMgr::Log(int level, const QString& text)
{
    if (m_log)
        m_log->AddLog(level, text);
}

// Returns true only with the SFTP channel open. On failure the layers already built are taken down
// again, so the object is ready for another try.
bool CSFtpMgr::Connect(const CSvrInfoSftp& server)
{
    Disconnect();
    m_server = server;
    const int started = libssh2_init(0);
    if (started != 0) {
        Diag(QStringLiteral("libssh2 initialization failed (%1)").arg(started));
        return false;
    }
    // Noted at once, so that CloseSession pairs this successful libssh2_init with exactly one
    // libssh2_exit, even if a later step fails.
    m_libraryStarted = true;
    const QString host = server.address.trimmed();
    bool ok = OpenSocket(host);
    if (!ok) {
        Diag(QStringLiteral("failed to connect!"));
    } else {
        m_session = libssh2_session_init();
        if (m_session) {
            libssh2_session_set_blocking(m_session, 1);
            // Every blocking call of the session waits this long for the server at most.
            libssh2_session_set_timeout(m_session, m_timeoutMs);
        }
        const int handshake = m_session ? libssh2_session_handshake(m_session, m_socket) : -1;
        if (handshake != 0) {
            Diag(QStringLiteral("Failure establishing SSH session: %1").arg(handshake));
            ok = false;
        }
    }
    // The order matters: the host key is checked before Authenticate, so no password goes to a
    // server that is not in the known-hosts file.
    ok = ok && CheckHostKey(host) && Authenticate();
    if (ok) {
        m_sftp = libssh2_sftp_init(m_session);
        if (!m_sftp) {
            Diag(QStringLiteral("Unable to init SFTP session"));
            ok = false;
        } else {
            Diag(QStringLiteral("libssh2_sftp_init()!"));
        }
    }
    // Asked before CloseSession, because the session holds the error number that tells a time-out
    // and is freed there.
    if (!ok && TimedOut()) {
        const QString text = QStringLiteral("Error: %1 did not answer within %2 seconds.")
                                 .arg(host, QString::number(m_timeoutMs / 1000.0));
        Diag(text);
        Log(1, text);
    }
    if (!ok)
        CloseSession();
    return ok;
}

// Covers both places where waiting can run out: the connect of the socket, before a session
// exists, and a later blocking call of the session.
bool CSFtpMgr::TimedOut() const
{
    return m_connectTimedOut || (m_session && libssh2_session_last_errno(m_session) == LIBSSH2_ERROR_TIMEOUT);
}

bool CSFtpMgr::OpenSocket(const QString& host)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray port = QByteArray::number(m_port);
    m_connectTimedOut = false;
    // The flag was cleared just above, so an empty or unknown host name is not reported as a
    // time-out left over from an earlier attempt.
    if (host.isEmpty() || getaddrinfo(host.toUtf8().constData(), port.constData(), &hints, &found) != 0)
        return false;
    // One time-out for the whole attempt, whatever number of addresses the name has.
    const QDeadlineTimer deadline(m_timeoutMs);
    // The addresses share the deadline: with 10 seconds in all, a first one that takes 7 leaves 3
    // for the next. The first to connect wins.
    for (addrinfo* at = found; at; at = at->ai_next) {
        const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (fd < 0)
            continue;
        bool timedOut = false;
        const bool connected = ConnectBefore(fd, *at, deadline, timedOut);
        m_connectTimedOut = m_connectTimedOut || timedOut;
        if (connected) {
            // An earlier address may have timed out, but the attempt as a whole succeeded. Left
            // set, the flag would make a later failure, such as a wrong password, look like a
            // time-out.
            m_connectTimedOut = false;
            m_socket = fd;
            break;
        }
        ::close(fd);
    }
    freeaddrinfo(found);
    return m_socket >= 0;
}

bool CSFtpMgr::CheckHostKey(const QString& host)
{
    const char* hash = libssh2_hostkey_hash(m_session, LIBSSH2_HOSTKEY_HASH_SHA1);
    if (hash) {
        QString line = QStringLiteral("Fingerprint: ");
        // A SHA-1 hash has 20 bytes. The cast keeps bytes above 127 from turning negative; a byte
        // of 10 is written as "0A ".
        for (int i = 0; i < 20; ++i)
            line += QStringLiteral("%1 ").arg(static_cast<unsigned char>(hash[i]), 2, 16, QLatin1Char('0')).toUpper();
        Diag(line);
    }
    size_t keyLength = 0;
    int keyType = 0;
    const char* key = libssh2_session_hostkey(m_session, &keyLength, &keyType);
    LIBSSH2_KNOWNHOSTS* known = libssh2_knownhost_init(m_session);
    if (!key || !known) {
        if (known)
            libssh2_knownhost_free(known);
        Diag(QStringLiteral("Host key of %1 cannot be read").arg(host));
        return false;
    }
    // A missing file knows no host: the check below then refuses the server.
    libssh2_knownhost_readfile(known, QFile::encodeName(m_knownHosts).constData(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
    libssh2_knownhost* match = nullptr;
    // The port takes part in the lookup, and the key is compared in its raw form. Only the result
    // is used afterwards, so the list can be freed before the switch.
    const int result = libssh2_knownhost_checkp(
        known, host.toUtf8().constData(), m_port, key, keyLength,
        LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | KnownHostKeyType(keyType), &match);
    libssh2_knownhost_free(known);
    switch (result) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH:
        return true;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
        Diag(QStringLiteral("Host key of %1 differs from the known one in %2").arg(host, m_knownHosts));
        return false;
    default:
        Diag(QStringLiteral("Host key of %1 is not known in %2").arg(host, m_knownHosts));
        return false;
    }
}

// Uses the first way the server offers, password before public key. A refused password ends the
// attempt; the key is not tried after it.
bool CSFtpMgr::Authenticate()
{
    const QByteArray user = m_server.user.toUtf8();
    const QByteArray password = m_server.password.toUtf8();
    const char* methods = libssh2_userauth_list(m_session, user.constData(), static_cast<unsigned>(user.size()));
    // No list can mean an error or that the server let the user in without credentials. The second
    // question tells these apart.
    if (!methods)
        return libssh2_userauth_authenticated(m_session) == 1;
    Diag(QStringLiteral("Authentication methods: %1").arg(QString::fromUtf8(methods)));
    if (std::strstr(methods, "password")) {
        if (libssh2_userauth_password_ex(m_session, user.constData(), static_cast<unsigned>(user.size()),
                                         password.constData(), static_cast<unsigned>(password.size()), nullptr)
            != 0) {
            Diag(QStringLiteral("Authentication by password failed."));
            return false;
        }
        return true;
    }
    if (std::strstr(methods, "publickey")) {
        const QByteArray publicKey = QFile::encodeName(m_publicKey);
        const QByteArray privateKey = QFile::encodeName(m_privateKey);
        // Without the public half libssh2 derives it from the private key.
        const char* publicPath = QFileInfo::exists(m_publicKey) ? publicKey.constData() : nullptr;
        // The server's password field serves as the passphrase of the private key here.
        if (libssh2_userauth_publickey_fromfile_ex(m_session, user.constData(), static_cast<unsigned>(user.size()),
                                                   publicPath, privateKey.constData(), password.constData())
            != 0) {
            Diag(QStringLiteral("\tAuthentication by public key failed!"));
            return false;
        }
        Diag(QStringLiteral("\tAuthentication by public key succeeded."));
        return true;
    }
    Diag(QStringLiteral("No supported authentication methods found!"));
    return false;
}

// Each layer is released only if it exists and its member is then reset, so this works on a
// half-built connection and may be called twice. The channel needs its session and the session its
// socket, hence the order.
void CSFtpMgr::CloseSession()
{
    if (m_sftp) {
        libssh2_sftp_shutdown(m_sftp);
        m_sftp = nullptr;
    }
    if (m_session) {
        libssh2_session_disconnect_ex(m_session, SSH_DISCONNECT_BY_APPLICATION, "Normal Shutdown", "");
        libssh2_session_free(m_session);
        m_session = nullptr;
    }
    if (m_socket >= 0) {
        ::close(m_socket);
        m_socket = -1;
    }
    if (m_libraryStarted) {
        libssh2_exit();
        m_libraryStarted = false;
    }
}

// The log hears of the closing only if the channel was open. Leftovers of a connection that never
// got that far are cleared silently.
void CSFtpMgr::Disconnect()
{
    if (!m_sftp) {
        CloseSession();
        return;
    }
    Log(3, QStringLiteral("Wating for closing connection......"));
    CloseSession();
    Diag(QStringLiteral("all done"));
    Log(3, QStringLiteral("Connection closed."));
}

bool CSFtpMgr::GetRemoteFile(const QString& remotePath, const QString& localPath)
{
    if (!m_sftp)
        return false;
    const QString remoteName = remotePath.section(QLatin1Char('/'), -1);
    const QFileInfo local(localPath);
    // The remote name wins unless the names differ in case alone. Fetching "/srv/rel/System.xml"
    // to "/work/x.tmp" writes "/work/System.xml", while a local name of "system.xml" is kept.
    const QString target = remoteName.compare(local.fileName(), Qt::CaseInsensitive) != 0
        ? local.absolutePath() + QLatin1Char('/') + remoteName
        : localPath;
    QDir().mkpath(local.absolutePath());
    const QByteArray remote = remotePath.toUtf8();
    LIBSSH2_SFTP_HANDLE* handle = libssh2_sftp_open_ex(m_sftp, remote.constData(), static_cast<unsigned>(remote.size()),
                                                       LIBSSH2_FXF_READ, 0, LIBSSH2_SFTP_OPENFILE);
    if (!handle) {
        Diag(QStringLiteral("Unable to open file with SFTP: %1").arg(LastSftpError(m_session, m_sftp)));
        return false;
    }
    Diag(QStringLiteral("libssh2_sftp_open() is done, now receive data!"));
    // The earlier copy is replaced only once the whole file has arrived.
    QSaveFile file(target);
    bool ok = file.open(QIODevice::WriteOnly);
    QByteArray block(kReadBlock, Qt::Uninitialized);
    while (ok) {
        const ssize_t got = libssh2_sftp_read(handle, block.data(), block.size());
        if (got == 0)
            break;
        // A negative count is a read error and a short write means the disk did not take the
        // block. Either ends the loop with ok false, and the file is then dropped without commit.
        ok = got > 0 && file.write(block.constData(), got) == got;
    }
    libssh2_sftp_close_handle(handle);
    return ok && file.commit();
}

bool CSFtpMgr::DownloadFile(const QString& remotePath, const QString& localPath)
{
    Log(0, QStringLiteral("Downloading %1 ---> %2").arg(remotePath, localPath));
    if (!m_sftp)
        return false;
    if (GetRemoteFile(remotePath, localPath))
        return true;
    Log(1, QStringLiteral("Error: Fail to GetFile [ERROR CODE: %1]").arg(LastSftpError(m_session, m_sftp)));
    return false;
}

bool CSFtpMgr::PutRemoteFile(const QString& localPath, const QString& remotePath)
{
    if (!m_sftp)
        return false;
    const QByteArray remote = remotePath.toUtf8();
    LIBSSH2_SFTP_HANDLE* handle = libssh2_sftp_open_ex(
        m_sftp, remote.constData(), static_cast<unsigned>(remote.size()),
        LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_TRUNC,
        LIBSSH2_SFTP_S_IRUSR | LIBSSH2_SFTP_S_IWUSR | LIBSSH2_SFTP_S_IRGRP | LIBSSH2_SFTP_S_IROTH, LIBSSH2_SFTP_OPENFILE);
    if (!handle)
        return false;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        Diag(QStringLiteral("Can't open local file %1").arg(localPath));
        libssh2_sftp_close_handle(handle);
        return false;
    }
    Diag(QStringLiteral("libssh2_sftp_open() is done, now send data!"));
    bool ok = true;
    // An empty local file skips the loop and leaves an empty file on the server. An empty block
    // before the end is a read error.
    while (ok && !file.atEnd()) {
        const QByteArray block = file.read(kWriteBlock);
        ok = !block.isEmpty();
        // The server may take less than offered: if 30000 of 102400 bytes go through, the next
        // call offers the remaining 72400. A result of 0 or less stops both loops.
        for (qsizetype sent = 0; ok && sent < block.size();) {
            const ssize_t wrote = libssh2_sftp_write(handle, block.constData() + sent, block.size() - sent);
            ok = wrote > 0;
            sent += wrote;
        }
    }
    // The close comes first so that the handle is released after a failed write too. Its own
    // failure also makes the transfer fail.
    return libssh2_sftp_close_handle(handle) == 0 && ok;
}

bool CSFtpMgr::UploadFile(const QString& localPath, const QString& remotePath)
{
    // The percent signs are replaced in a copy for the log; the transfer uses the path unchanged.
    Log(0, QStringLiteral("Uploading ") + QString(localPath).replace(QLatin1Char('%'), QLatin1Char('_')));
    return m_sftp && PutRemoteFile(localPath, remotePath);
}

bool CSFtpMgr::MakeRemoteDirectories(const QString& remoteFolder)
{
    if (!m_sftp)
        return true;
    // Creates a folder for the part before each slash, parents first: "/srv/up/bin10/" leads to
    // "/srv", "/srv/up" and "/srv/up/bin10". The last one depends on the closing slash.
    for (qsizetype at = remoteFolder.indexOf(QLatin1Char('/')); at >= 0;
         at = remoteFolder.indexOf(QLatin1Char('/'), at + 1)) {
        const QByteArray folder = remoteFolder.left(at).toUtf8();
        const int made = libssh2_sftp_mkdir_ex(m_sftp, folder.constData(), static_cast<unsigned>(folder.size()),
                                               LIBSSH2_SFTP_S_IRWXU | LIBSSH2_SFTP_S_IRGRP | LIBSSH2_SFTP_S_IXGRP
                                                   | LIBSSH2_SFTP_S_IROTH | LIBSSH2_SFTP_S_IXOTH);
        // Only reported, since a folder that already exists fails here as well. UploadRelease
        // learns from its second upload whether the folders are usable.
        if (made != 0)
            Diag(QStringLiteral("libssh2_sftp_mkdir failed: %1").arg(made));
    }
    return true;
}

// One failed file does not stop the rest. The result is true only if all files marked for upload
// were sent, and so also if none was marked.
bool CSFtpMgr::UploadRelease(const QString& remoteRoot, const QString& doneFolder, const QList<CMainVerInfo>& entries)
{
    CCompressImpl compress;
    // The folder name has to contain "_DONE": "/work/_DONE/7" is backed up in "/work/_BACKUP/7".
    QString backupRoot = doneFolder;
    backupRoot.replace(QStringLiteral("_DONE"), QStringLiteral("_BACKUP"));
    bool allSent = true;
    for (const CMainVerInfo& entry : entries) {
        if (!entry.upload)
            continue;
        const QString path = Slashed(entry.path);
        const QString local = doneFolder + QLatin1Char('/') + (path.isEmpty() ? QString() : path + QLatin1Char('/')) + entry.name;
        // A row's place comes from a table file: one reaching outside the folders is never
        // read, backed up or sent.
        if (!IsInsideRelativePath(entry.path) || !IsPlainFileName(entry.name)) {
            Log(1, QStringLiteral("Error: Can't Send file %1.").arg(local));
            allSent = false;
            continue;
        }
        const QString remoteFolder = Slashed(remoteRoot + QLatin1Char('/') + entry.path + QLatin1Char('/'));
        const QString remoteFile = remoteFolder + entry.name;

        const QString backupFolder = backupRoot + (path.isEmpty() ? QString() : QLatin1Char('/') + path);
        QDir().mkpath(backupFolder);
        const QString backup = backupFolder + QLatin1Char('/') + entry.name;
        // A file new on the server has no copy to save: that is no error.
        if (GetRemoteFile(remoteFile, backup) && entry.name.endsWith(QStringLiteral(".bz"), Qt::CaseInsensitive)) {
            // Cuts off ".bz": "a.txt.bz" is unpacked to "a.txt". The packed copy goes only after a
            // result of 1, so a failed unpacking still leaves a backup.
            const QString unpacked = backup.chopped(3);
            if (compress.UncompressGZFile(QFile::encodeName(unpacked).constData(), QFile::encodeName(backup).constData())
                == 1)
                QFile::remove(backup);
        }

        // The folder usually exists, so sending is tried first. Only after a failure are the
        // folders made and the file sent once more.
        if (!UploadFile(local, remoteFile)) {
            MakeRemoteDirectories(remoteFolder);
            if (!UploadFile(local, remoteFile)) {
                Log(1, QStringLiteral("Error: Can't Send file %1.").arg(local));
                allSent = false;
            }
        }
    }
    return allSent;
}
