#pragma once

#include "WireProtocol/WirePacket.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// The double as a child process, started on a fixture text of the test's own.
class DoubleProcess {
public:
    ~DoubleProcess();
    bool Start(const QByteArray& fixtures, const QStringList& arguments = {});
    quint16 Port(const QString& kind) const { return quint16(m_ports.value(kind)); }
    void Command(const QString& line);
    // The next output line that starts with the prefix (after the ones already taken).
    std::optional<QString> WaitForLine(const QString& prefix, int timeoutMs = 10000);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_process;
    QStringList m_lines;
    qsizetype m_taken = 0;
    QByteArray m_partial;
    QMap<QString, int> m_ports;
};

// A plain client connection to one of the double's ports.
class FrameClient {
public:
    bool Connect(quint16 port);
    void Send(const WireHeader& header, const QByteArray& body);
    // One whole frame, or empty when none comes within the time.
    QByteArray ReadFrame(int timeoutMs = 5000);
    // True when no byte arrives within the time.
    bool Silent(int timeoutMs = 300);

private:
    bool Fill(qsizetype size, int timeoutMs);
    QTcpSocket m_socket;
    QByteArray m_pending;
};

// A registration body as the terminal sends it: 3 or 4, the real type, the count, the
// keys padded with zero bytes to the width.
QByteArray RegistrationBody(bool on, int realType, const QStringList& keys, int width = 12);
