#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A throw-away OpenSSH server on 127.0.0.1 for the SFTP tests: its own host key, the
// test user's key pair (an RSA key under a pass phrase) and a known-hosts file naming
// the server, all in a temporary folder. Only public-key sign-in is offered.
class LocalSshd {
public:
    static constexpr const char* kPassPhrase = "pass phrase 7";

    LocalSshd();
    ~LocalSshd();

    // Empty when the server runs; else why it could not start.
    QString Problem() const { return m_problem; }
    int Port() const { return m_port; }
    QString User() const { return m_user; }
    QString Folder() const { return m_dir.path(); }
    QString PrivateKey() const { return m_dir.filePath(QStringLiteral("id_rsa")); }
    QString PublicKey() const { return PrivateKey() + QStringLiteral(".pub"); }
    QString KnownHosts() const { return m_dir.filePath(QStringLiteral("known_hosts")); }
    // The known-hosts line of this server's key under a host name.
    QString KnownHostLine(const QString& host) const;
    // The known-hosts line of another key under a host name (a changed server key).
    QString OtherKeyLine(const QString& host) const;
    // The folder the tests use on the server.
    QString ServerRoot() const { return m_dir.filePath(QStringLiteral("server")); }

private:
    bool Start();
    QString m_problem;
    int m_port = 0;
    QString m_user;
    QString m_hostKey;
    QString m_otherKey;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_sshd;
};
