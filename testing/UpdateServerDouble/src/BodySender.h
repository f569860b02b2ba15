#pragma once

#include "ReleaseFolder.h"

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

// Sends a file's bytes down a socket the way the release folder says: at once, never
// (stall), one byte a second (drip) or followed by zero bytes without end (endless), as a
// hostile or failing server would. `done` runs once everything was written (never for a
// stall or an endless body); the sender goes with the socket.
class BodySender : public QObject {
public:
    static void Send(QTcpSocket* socket, const QByteArray& bytes, ReleaseFolder::Way way, std::function<void()> done);

private:
    BodySender(QTcpSocket* socket, QByteArray bytes, std::function<void()> done);
    void Drip();
    void Flood();

    QPointer<QTcpSocket> m_socket;
    QByteArray m_bytes;
    qsizetype m_sent = 0;
    std::function<void()> m_done;
};
