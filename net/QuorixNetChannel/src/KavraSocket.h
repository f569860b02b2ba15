#pragma once

#include "FrameReader.h"
#include "ReceiveRing.h"
#include "TcpConnection.h"

#include "WireProtocol/LinkManagerMessages.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

class DeliveryBuffer;

// Connection states reported with WM_LM_CONN_STATE.
constexpr LPARAM CONN_STATE_CONNECTED = -103;
constexpr LPARAM CONN_STATE_CLOSED = -104;
constexpr LPARAM CONN_STATE_ERROR = -105;

// One TCP connection of the network channel: a receive thread moves bytes from the socket
// into the receive ring, a work thread cuts frames out of the ring, deciphers or unpacks
// their bodies and delivers them to windows, and the channel window's thread sends the
// queued requests in send passes. The threads share the object (shared ownership), so a
// socket whose thread does not end in time stays alive until it does.
class CKavraSocket final : public std::enable_shared_from_this<CKavraSocket>, private CFrameReader {
public:
    struct Options {
        HWND owner = 0;           // the LinkManager window: status texts and states
        int id = 0;               // reported in WM_LM_CONN_STATE
        bool realTime = false;    // the real-time socket
        bool login = false;       // the login socket (its enciphered requests carry the key exchange)
        HWND orderWindow = 0;     // order real-time window known so far
        HWND marketWindow = 0;    // market real-time window known so far
        QByteArray publicKeyPath; // the server's public key ("<Data>\master\public.pem")
    };

    explicit CKavraSocket(const Options& options);
    ~CKavraSocket();
    CKavraSocket(const CKavraSocket&) = delete;
    CKavraSocket& operator=(const CKavraSocket&) = delete;

    int Id() const { return m_options.id; }
    bool IsRealTimeSocket() const { return m_options.realTime; }

    // --- connection ----------------------------------------------------------------------
    // Connects; 0 on success (through OnConnected), else the error code (through OnError).
    int Connect(const QString& host, int port, int timeoutSeconds);
    // True while the connection is open (the kit's test).
    bool IsConnected() const { return m_connection.IsConnected(); }
    // Clears the connected mark, sets the stop flag, shuts the connection down and sends
    // CONN_STATE_CLOSED to the owner window.
    int CloseConnection();
    // The connect succeeded: sends CONN_STATE_CONNECTED to the owner window; 0.
    int OnConnected();
    // The error hook: with a socket error, reports CONN_STATE_ERROR and closes the socket
    // while it is marked connected. Returns the code.
    int OnError(int code, int socketError);
    void SendNetworkErrorToParent(int code);
    void NotiRealtimeUpdateOnConnected();

    // Stops the threads and shuts the connection down without reporting a state (the
    // channel is going).
    void Abort();

    // --- threads ---------------------------------------------------------------------------
    void StartThreads();
    bool ThreadsRunning() const { return !m_recvDone.load() || !m_workDone.load(); }
    bool ReceiveThreadRunning() const { return m_recvThread.joinable() && !m_recvDone.load(); }
    // Waits (handling messages sent to this thread meanwhile) until both threads ended;
    // false when they still run after waitMs.
    bool WaitForThreads(int waitMs);
    // Joins ended threads; threads still running are let go (they hold the object).
    void ReleaseThreads();

    // --- flags -----------------------------------------------------------------------------
    void SetStop(bool on);
    bool Stopping() const { return m_stop.load() != 0; }
    void SetConnectedMark(bool on) { m_connectedMark = on ? 1 : 0; }
    bool ConnectedMark() const { return m_connectedMark.load() == 1; }
    void SetRealStop(int on) { m_realStop = on; }
    void SetSimulation(int on) { m_simulation = on; }
    void SetPacketLog(int on) { m_packetLog = on; }
    void SetRealDump(bool on);

    // --- heartbeat -------------------------------------------------------------------------
    int IncreaseUnanswered() { return ++m_unanswered; }
    int Unanswered() const { return m_unanswered.load(); }
    // Milliseconds since the last heartbeat answer (since creation before the first).
    qint64 SinceLastAnswerMs() const;
    void SendHeartBeat(int n);

    // --- sending ---------------------------------------------------------------------------
    // The texts of the error answers to requests that were not sent, and to requests that
    // were sent but whose answer cannot come any more (the connection ended first).
    static const QString kConnectionClosedText;
    static const QString kConnectionLostText;
    static const QString kNotEncipheredText;

    void AddSendQueue(ChannelRequest* request);
    // Sends the queued requests; those it cannot send (the connection cut, no keys to
    // encipher them) are reported to their windows.
    void FlushSendQueue();
    // Reports every queued request to its window as not sent (the connection is cut) and
    // empties the queue.
    void ReportQueuedNotSent();
    // Tells the window of the request frame that it was not sent: an error answer with the
    // text under the request's header. Not for heartbeats and real-time registrations.
    void ReportNotSent(QByteArrayView frame, const QString& text) const;
    // Requests sent on this connection that wait for their answer: the next delivery to a
    // window takes that window's oldest; those left when the connection ends are told to
    // their windows as not answered, so that no screen waits for an answer that never comes.
    // Not for the real-time socket, heartbeats and real-time registrations.
    void AwaitAnswer(QByteArrayView frame);
    void AnswerArrived(HWND window);
    void ReportUnanswered();
    // Deciphers the session-key block and takes the four keys from it; false (keys kept)
    // when it does not decipher.
    bool SetSessionKeys(const QByteArray& block);
    bool HasSendKey() const;

    // --- real-time windows and received bytes --------------------------------------------
    void AddRealWindow(HWND window);
    void AddOrderRealWindow(HWND window);
    CReceiveRing& Ring() { return m_ring; }
    int AppendReceived(const char* data, int length);

private:
    struct Keys {
        QByteArray sendKey, sendIv, receiveKey, receiveIv;
    };

    void RecvProc();
    void WorkProc();
    // The frame reader's waiting and reports (ReadFrame cuts the frames).
    bool StopWaiting() const override { return Stopping(); }
    void WaitForMore(int count) override;
    void LengthRead(quint32 length) override;
    void LengthRefused(quint32 length, int dropped) override;
    void RestNotTaken(quint32 rest, int taken) override;
    void HandleFrame(const QByteArray& frame);
    // A real-time push on the request or login socket.
    void RealTimeOtherSockets(QByteArrayView prefix, const QByteArray& body, quint32 length, BYTE codeByte);
    // To the market windows (and, for real type 120, the notice to the owner first).
    void MarketRealTime(DeliveryBuffer* buffer, BYTE codeByte);
    void Deliver(HWND target, DWORD kind, DeliveryBuffer* buffer, DWORD cbData);
    void SendToList(QList<HWND>* list, DeliveryBuffer* buffer);

    // Rebuilds the frame of a queued record for sending; false when the record must be
    // dropped.
    bool PrepareFrame(QByteArray* frame);
    bool PrepareLoginExchange(QByteArray* frame, QByteArrayView body);
    enum class SendOutcome { Sent, NotSent, CutShort };
    // Writes the frame once. A frame none of whose bytes went out may be tried again; once
    // part of it went out, it is never written again: the connection is closed and the
    // failure reported, since the peer may act on what it got (at most once).
    SendOutcome SendFrame(const QByteArray& frame);
    void FrameCutShort(int moved, qsizetype size, int error);
    void Status(const QString& text) const;
    Keys CurrentKeys() const;

    Options m_options;
    CTcpConnection m_connection;
    CReceiveRing m_ring;

    mutable std::mutex m_keyLock;
    Keys m_keys;

    std::mutex m_sendLock;
    std::deque<ChannelRequest*> m_sendQueue;

    std::mutex m_awaitLock;
    std::deque<QByteArray> m_awaiting; // the sent requests' length and header, oldest first

    std::mutex m_windowLock;
    QList<HWND> m_marketWindows;
    QList<HWND> m_orderWindows;

    std::mutex m_dumpLock;
    std::unique_ptr<QFile> m_dumpFile;

    std::thread m_recvThread;
    std::thread m_workThread;
    std::atomic<bool> m_recvDone{true};
    std::atomic<bool> m_workDone{true};

    std::atomic<int> m_stop{0};
    // The peer closed or the connection failed: the work thread still hands on the whole
    // frames that arrived before (a forced-close notice is often the last of them).
    std::atomic<bool> m_drain{false};
    std::atomic<int> m_realStop{0};
    std::atomic<int> m_simulation{0};
    std::atomic<int> m_connectedMark{1};
    std::atomic<int> m_packetLog{0};
    std::atomic<int> m_unanswered{0};
    std::atomic<qint64> m_lastAnswerMs;
};

// Waits until the condition holds, handling the messages that other threads and processes
// send to this thread's windows meanwhile; false when it still does not after waitMs.
bool WaitHandlingMessages(const std::function<bool()>& condition, int waitMs);
