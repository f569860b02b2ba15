#pragma once

#include <QByteArray>
#include <QString>

// The client side of a bulk download: one blocking TCP connection that sends the request
// and receives the server's data into a file until the server ends the connection.
class CBulkSocket {
public:
    CBulkSocket() = default;
    ~CBulkSocket();
    CBulkSocket(const CBulkSocket&) = delete;
    CBulkSocket& operator=(const CBulkSocket&) = delete;

    // A connected IPv4 stream socket to host (a dotted address or a name) and port, or -1
    // when it does not connect within timeoutMs.
    static int Connect(const QByteArray& host, int port, int timeoutMs);

    // Takes a connected socket; the object closes it.
    void Attach(int fd) { m_fd = fd; }
    bool IsConnected() const { return m_fd >= 0; }
    bool Send(const QByteArray& bytes);
    void SetReceiveBufferSize(int size);
    // Receives into the file until the server closes the connection, the file put in place
    // only then. False (no file written) when the connection breaks, nothing comes for
    // idleTimeoutMs, more than limit bytes come or the file cannot be written. The
    // completion flag is set once data arrived.
    bool ReceiveToFile(const QString& path, int idleTimeoutMs, qint64 limit);
    void Close();

    QString m_strTempFile;
    bool m_bComplete = false;

private:
    int m_fd = -1;
};
