#include "HttpService.h"

#include "BodySender.h"
#include "ReleaseFolder.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrl>

HttpService::HttpService(ReleaseFolder* folder, QObject* parent) : QObject(parent), m_folder(folder)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpService::Accept);
}

bool HttpService::Listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void HttpService::Accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (socket->property("answered").toBool())
                return;
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            const qsizetype end = request.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            socket->setProperty("answered", true);
            const QList<QByteArray> lines = request.left(end).split('\n');
            const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
            const QString path = QUrl::fromPercentEncoding(words.value(1).split('?').value(0));
            ReleaseFolder::Report(QStringLiteral("REQUEST http %1 %2").arg(QString::fromLatin1(words.value(0)), path));
            for (qsizetype i = 1; i < lines.size(); ++i)
                ReleaseFolder::Report(QStringLiteral("HEADER ") + QString::fromLatin1(lines[i].trimmed()));

            const QString file = words.value(0) == "GET" ? m_folder->FileOf(path) : QString();
            QFile content(file);
            if (file.isEmpty() || !content.open(QIODevice::ReadOnly)) {
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
                socket->disconnectFromHost();
                return;
            }
            const QByteArray body = content.readAll();
            const ReleaseFolder::Way way = m_folder->WayOf(path);
            // An endless body announces no length: it ends when the connection does.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
                          + (way == ReleaseFolder::Way::Endless ? QByteArray()
                                                                : "Content-Length: " + QByteArray::number(body.size()) + "\r\n")
                          + "\r\n");
            BodySender::Send(socket, body, way, [socket] { socket->disconnectFromHost(); });
        });
    }
}
