#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>

class ReleaseFolder;

// A passive-mode FTP server over the release folder, enough for downloads: a control
// connection per client, one data connection per EPSV or PASV.
class FtpService : public QObject {
public:
    FtpService(ReleaseFolder* folder, QString user, QString password, QObject* parent = nullptr);
    bool Listen(quint16 port);
    quint16 Port() const { return m_server.serverPort(); }

private:
    void Accept();

    ReleaseFolder* m_folder;
    QString m_user;
    QString m_password;
    QTcpServer m_server;
};
