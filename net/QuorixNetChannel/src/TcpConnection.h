#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

// One client TCP connection over POSIX sockets. The descriptor stays valid until Close, so
// that the threads reading it never see a number the system handed out again; Shutdown
// ends the connection and wakes every thread blocked on it.
class CTcpConnection {
public:
    CTcpConnection();
    ~CTcpConnection();
    CTcpConnection(const CTcpConnection&) = delete;
    CTcpConnection& operator=(const CTcpConnection&) = delete;

    // Connects to host:port (IPv4) within timeoutSeconds. 0 on success, else the error
    // number (errno style). Closes an earlier connection first.
    int Connect(const QString& host, int port, int timeoutSeconds);
    // Shuts both directions down; the descriptor stays until Close.
    void Shutdown();
    void Close();

    // True while a connection exists that was not shut down.
    bool IsConnected() const { return m_fd.load() >= 0 && !m_shutdown.load(); }
    int Handle() const { return m_fd.load(); }
    int RemotePort() const { return m_remotePort; }
    QString RemoteAddress() const { return m_remoteAddress; }

    // Bytes that can be read at once; waits up to waitMs (< 0: without limit) for some to
    // arrive, and returns 0 at once when Interrupt is called meanwhile or was called since
    // the last wait. -1 when the peer has closed the connection or it failed (error in *error).
    int WaitReadable(int waitMs, int* error);
    // Ends the current or next WaitReadable.
    void Interrupt();
    // Reads up to size bytes without blocking: > 0 bytes read, 0 the peer closed, -1 an
    // error (in *error).
    int Receive(char* buffer, int size, int* error);
    // Sends the whole buffer: the number of bytes sent (less than size when a send moved
    // nothing), or -1 with the error in *error. *moved, when given, receives the bytes that
    // went out in either case, so that a caller knows whether a failed buffer was cut short.
    int Send(const char* data, int size, int* error, int* moved = nullptr);

private:
    std::atomic<int> m_fd{-1};
    std::atomic<bool> m_shutdown{false};
    int m_wakeFd = -1;
    int m_remotePort = 0;
    QString m_remoteAddress;
};

// Errors after which a connection cannot be used any more.
bool IsConnectionLostError(int error);
