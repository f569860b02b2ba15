#include "BodySender.h"

#include <QTimer>

namespace {

constexpr int kDripMs = 1000;
constexpr qsizetype kFloodPiece = 64 * 1024;

} // namespace

BodySender::BodySender(QTcpSocket* socket, QByteArray bytes, std::function<void()> done)
    : QObject(socket), m_socket(socket), m_bytes(std::move(bytes)), m_done(std::move(done))
{
}

void BodySender::Send(QTcpSocket* socket, const QByteArray& bytes, ReleaseFolder::Way way, std::function<void()> done)
{
    switch (way) {
    case ReleaseFolder::Way::Whole:
        socket->write(bytes);
        if (done)
            done();
        return;
    case ReleaseFolder::Way::Stall:
        return; // announced, never sent: the client waits until it gives up
    case ReleaseFolder::Way::Drip: {
        auto* sender = new BodySender(socket, bytes, std::move(done));
        sender->Drip();
        return;
    }
    case ReleaseFolder::Way::Endless: {
        auto* sender = new BodySender(socket, bytes, {});
        socket->write(bytes);
        connect(socket, &QTcpSocket::bytesWritten, sender, &BodySender::Flood);
        sender->Flood();
        return;
    }
    }
}

void BodySender::Drip()
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_sent >= m_bytes.size()) {
        if (m_done)
            m_done();
        return;
    }
    m_socket->write(m_bytes.mid(m_sent++, 1));
    QTimer::singleShot(kDripMs, this, &BodySender::Drip);
}

void BodySender::Flood()
{
    // More only once the last piece left, so that the double's memory stays small.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->bytesToWrite() < kFloodPiece)
        m_socket->write(QByteArray(kFloodPiece, '\0'));
}
