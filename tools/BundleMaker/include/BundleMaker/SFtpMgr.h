#pragma once

#include "BundleMaker/EnvironmentFile.h"
#include "BundleMaker/ReleaseBuild.h"

#include <QList>
#include <QString>

class CBundleLog;
struct _LIBSSH2_SESSION;
struct _LIBSSH2_SFTP;

// The builder's SFTP connection to one deployment server at a time (libssh2).
//
// The server's host key must be among the user's known SSH host keys ("~/.ssh/
// known_hosts", OpenSSH format, "[host]:port" for ports other than 22): an unknown or
// changed key ends the attempt. A new server's key is added there beforehand (ssh-keyscan
// or one ssh login). The user name signs in with the password when the server offers
// password authentication, else with "~/.ssh/id_rsa", the password being its pass phrase.
// Diagnostic lines go to the standard error stream, progress lines to the log; neither
// ever holds the password.
//
// A server that does not take the connection, or takes it and stops answering, holds no
// step longer than the time-out (20 s unless told otherwise): the TCP connection, the SSH
// handshake, the sign-in and every SFTP call then fail, and a connection attempt that timed
// out writes "Error: <address> did not answer within <n> seconds." to the log.
//
// One job uses the connection at a time; it is not shared between threads at once.
class CSFtpMgr {
public:
    static constexpr int kDefaultPort = 22;
    static constexpr int kDefaultTimeoutMs = 20000;

    explicit CSFtpMgr(CBundleLog* log);
    ~CSFtpMgr();
    CSFtpMgr(const CSFtpMgr&) = delete;
    CSFtpMgr& operator=(const CSFtpMgr&) = delete;

    static QString DefaultKnownHostsFile();

    void SetPort(int port) { m_port = port; } // test seam
    // The longest wait for the server in any step, in milliseconds (at least 1).
    void SetTimeout(int milliseconds) { m_timeoutMs = milliseconds > 0 ? milliseconds : 1; }
    void SetKnownHostsFile(const QString& path) { m_knownHosts = path; } // test seam
    // The key pair for public-key authentication (default "~/.ssh/id_rsa" and ".pub").
    void SetKeyFiles(const QString& publicKey, const QString& privateKey); // test seam

    // Opens an SFTP session to the server (its address a host name or a numeric address);
    // closes any session open before.
    bool Connect(const CSvrInfoSftp& server);
    // Closes everything; safe when not connected.
    void Disconnect();
    bool IsConnected() const { return m_sftp != nullptr; }

    // Reads the remote file into the local path (into the local folder under the remote
    // name when the two names differ); an earlier local file is replaced only by a
    // complete copy.
    bool GetRemoteFile(const QString& remotePath, const QString& localPath);
    // GetRemoteFile with its progress and error lines.
    bool DownloadFile(const QString& remotePath, const QString& localPath);
    // Sends the local file, creating or truncating the remote one with mode 0644.
    bool PutRemoteFile(const QString& localPath, const QString& remotePath);
    // PutRemoteFile with its progress line.
    bool UploadFile(const QString& localPath, const QString& remotePath);
    // Creates every folder of the path that ends before a "/" (mode 0755); failures, an
    // existing folder among them, only reach the diagnostic stream.
    bool MakeRemoteDirectories(const QString& remoteFolder);
    // Sends every entry marked for upload from the version's output folder below the
    // remote root, after saving the server's copy into "_BACKUP/<version>" (a ".bz" copy
    // unpacked there). True when every marked entry was sent.
    bool UploadRelease(const QString& remoteRoot, const QString& doneFolder, const QList<CMainVerInfo>& entries);

private:
    bool OpenSocket(const QString& host);
    // Whether the failed attempt ran out of time: the TCP connection or a session call.
    bool TimedOut() const;
    bool CheckHostKey(const QString& host);
    bool Authenticate();
    void CloseSession();
    void Log(int level, const QString& text);

    CBundleLog* m_log;
    int m_port = kDefaultPort;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_connectTimedOut = false;
    QString m_knownHosts;
    QString m_publicKey;
    QString m_privateKey;
    CSvrInfoSftp m_server;
    int m_socket = -1;
    _LIBSSH2_SESSION* m_session = nullptr;
    _LIBSSH2_SFTP* m_sftp = nullptr;
    bool m_libraryStarted = false;
};
