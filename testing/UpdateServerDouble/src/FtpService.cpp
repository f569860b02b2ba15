#include "FtpService.h"

#include "BodySender.h"
#include "ReleaseFolder.h"

#include <QFile>
#include <QPointer>
#include <QTcpSocket>

namespace {

// One control connection and its state.
class FtpSession : public QObject {
public:
    FtpSession(QTcpSocket* control, ReleaseFolder* folder, const QString& user, const QString& password)
        : QObject(control), m_control(control), m_folder(folder), m_user(user), m_password(password)
    {
        // Replies are small and come in pairs ("150", then "226"): sent at once, not held
        // back until the client acknowledges the first.
        control->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(control, &QTcpSocket::readyRead, this, &FtpSession::Read);
        connect(control, &QTcpSocket::disconnected, control, &QObject::deleteLater);
        Reply("220 UpdateServerDouble ready");
    }

private:
    void Reply(const QByteArray& line)
    {
        m_control->write(line + "\r\n");
    }

    // The release path of an argument: absolute, or below the current folder.
    QString PathOf(const QString& argument) const
    {
        if (argument.startsWith(QLatin1Char('/')))
            return argument;
        return m_cwd == QLatin1String("/") ? QLatin1Char('/') + argument : m_cwd + QLatin1Char('/') + argument;
    }

    void Read()
    {
        m_buffer += m_control->readAll();
        qsizetype end;
        while ((end = m_buffer.indexOf("\r\n")) >= 0) {
            const QString line = QString::fromUtf8(m_buffer.left(end));
            m_buffer.remove(0, end + 2);
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            const QString command = (blank < 0 ? line : line.left(blank)).toUpper();
            const QString argument = blank < 0 ? QString() : line.mid(blank + 1);
            Handle(command, argument);
        }
    }

    void Handle(const QString& command, const QString& argument)
    {
        ReleaseFolder::Report(QStringLiteral("REQUEST ftp %1 %2")
                                  .arg(command, command == QLatin1String("PASS") ? QStringLiteral("****") : argument)
                                  .trimmed());
        if (command == QLatin1String("USER")) {
            m_given = argument;
            Reply("331 Password required");
        } else if (command == QLatin1String("PASS")) {
            m_loggedIn = m_user.isEmpty() || (m_given == m_user && argument == m_password);
            Reply(m_loggedIn ? "230 Logged in" : "530 Login incorrect");
        } else if (command == QLatin1String("QUIT")) {
            Reply("221 Bye");
            m_control->disconnectFromHost();
        } else if (!m_loggedIn) {
            Reply("530 Not logged in");
        } else if (command == QLatin1String("SYST")) {
            Reply("215 UNIX Type: L8");
        } else if (command == QLatin1String("PWD")) {
            Reply("257 \"" + m_cwd.toUtf8() + "\"");
        } else if (command == QLatin1String("CWD")) {
            const QString path = PathOf(argument);
            if (m_folder->IsFolder(path)) {
                m_cwd = path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
                Reply("250 OK");
            } else {
                Reply("550 No such folder");
            }
        } else if (command == QLatin1String("TYPE") || command == QLatin1String("MODE") || command == QLatin1String("STRU")) {
            Reply("200 OK");
        } else if (command == QLatin1String("REST")) {
            Reply(argument.trimmed() == QLatin1String("0") ? "350 Restarting at 0" : "501 Only 0");
        } else if (command == QLatin1String("SIZE")) {
            const QString file = m_folder->FileOf(PathOf(argument));
            if (file.isEmpty())
                Reply("550 No such file");
            else
                Reply("213 " + QByteArray::number(QFile(file).size()));
        } else if (command == QLatin1String("EPSV") || command == QLatin1String("PASV")) {
            OpenPassive(command == QLatin1String("EPSV"));
        } else if (command == QLatin1String("RETR")) {
            Retrieve(PathOf(argument));
        } else {
            Reply("502 Not implemented");
        }
    }

    void OpenPassive(bool extended)
    {
        delete m_passive;
        m_passive = new QTcpServer(this);
        if (!m_passive->listen(QHostAddress::LocalHost, 0)) {
            Reply("425 No data port");
            return;
        }
        connect(m_passive, &QTcpServer::newConnection, this, [this] {
            m_data = m_passive->nextPendingConnection();
            if (!m_data)
                return;
            m_data->setParent(this); // outlives the listener it came from
            SendPending();
        });
        const quint16 port = m_passive->serverPort();
        if (extended)
            Reply("229 Entering Extended Passive Mode (|||" + QByteArray::number(port) + "|)");
        else
            Reply("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(port / 256) + ","
                  + QByteArray::number(port % 256) + ")");
    }

    void Retrieve(const QString& path)
    {
        const QString file = m_folder->FileOf(path);
        QFile content(file);
        if (file.isEmpty() || !content.open(QIODevice::ReadOnly)) {
            Reply("550 No such file");
            return;
        }
        if (!m_passive) {
            Reply("425 Use EPSV or PASV first");
            return;
        }
        m_pending = content.readAll();
        m_hasPending = true;
        m_way = m_folder->WayOf(path);
        Reply("150 Opening BINARY mode data connection (" + QByteArray::number(m_pending.size()) + " bytes)");
        SendPending();
    }

    void SendPending()
    {
        if (!m_hasPending || !m_data)
            return;
        m_hasPending = false;
        if (m_way == ReleaseFolder::Way::Stall)
            return; // announced, never sent
        QPointer<QTcpSocket> data = m_data;
        m_data = nullptr;
        connect(data, &QTcpSocket::disconnected, this, [this, data] {
            if (data)
                data->deleteLater();
            Reply("226 Transfer complete");
        });
        // Once all is written, the data connection ends the transfer.
        BodySender::Send(data, m_pending, m_way, [data] {
            if (!data)
                return;
            if (data->bytesToWrite() == 0)
                data->disconnectFromHost();
            else
                connect(data, &QTcpSocket::bytesWritten, data, [data] {
                    if (data && data->bytesToWrite() == 0)
                        data->disconnectFromHost();
                });
        });
        delete m_passive;
        m_passive = nullptr;
    }

    QTcpSocket* m_control;
    ReleaseFolder* m_folder;
    QString m_user;
    QString m_password;
    QString m_given;
    bool m_loggedIn = false;
    QString m_cwd = QStringLiteral("/");
    QByteArray m_buffer;
    QTcpServer* m_passive = nullptr;
    QTcpSocket* m_data = nullptr;
    QByteArray m_pending;
    bool m_hasPending = false;
    ReleaseFolder::Way m_way = ReleaseFolder::Way::Whole;
};

} // namespace

FtpService::FtpService(ReleaseFolder* folder, QString user, QString password, QObject* parent)
    : QObject(parent), m_folder(folder), m_user(std::move(user)), m_password(std::move(password))
{
    connect(&m_server, &QTcpServer::newConnection, this, &FtpService::Accept);
}

bool FtpService::Listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void FtpService::Accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new FtpSession(socket, m_folder, m_user, m_password);
}
