#pragma once

#include "KavraSocket.h"

#include "WireProtocol/IChannelPlugIn.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;

// Sends a send pass of the socket in wParam (lParam 2) on the channel window's thread.
constexpr UINT WM_CHANNEL_FLUSH = 1152;
// The heartbeat timer.
constexpr UINT_PTR HEARTBEAT_TIMER_ID = 10;

// The network channel: one window that takes the LinkManager's commands and requests, and
// three sockets (login, request, real-time). Everything here runs on the thread that owns
// the channel window; the sockets' own threads receive and deliver.
class CQuorixNetChannelImpl final : public IChannelPlugIn, public IWindowProc {
public:
    static const QString kTypeName; // "Channel.QuorixNet.1"

    CQuorixNetChannelImpl();
    ~CQuorixNetChannelImpl() override;

    // IChannelPlugIn
    BOOL Create(HWND parent, int channel) override;
    HWND GetWnd() override { return m_hWnd; }
    QString GetTypeName() override { return kTypeName; }
    int SetRealHandle(HWND window) override;
    int SetOrderRealHandle(HWND window) override;
    void SetRealDump(BOOL on) override;
    void SetSimulationMode(BOOL on) override;
    void InjectRealData(int reserved, int length, const void* data) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct ConnectPlan;

    LRESULT OnRequest(WPARAM wParam, LPARAM lParam);
    LRESULT OnChannelRequest(ChannelRequest* request);
    void OnTimer();
    LRESULT OnFlush(WPARAM socket);

    void LoadServerConfig();
    BOOL ConnectLogin();
    BOOL ConnectRequest();
    BOOL ConnectReal();
    BOOL ConnectSocket(int index, const ConnectPlan& plan);
    std::shared_ptr<CKavraSocket> NewSocket(int index);
    void CloseSocket(int n);
    void StopHeartbeat();
    void Status(const QString& text);
    void Pause(int ms);
    CKavraSocket* SocketFor(WPARAM pointer) const;

    std::shared_ptr<CKavraSocket> m_sockets[3]; // by SocketIndex: login, request, real-time
    QString m_hosts[3];
    int m_ports[3] = {0, 0, 0};
    HWND m_realWindow = 0;
    HWND m_orderRealWindow = 0;
    bool m_heartbeatRunning = false;
    bool m_connectFailed = false;
    int m_heartbeatPeriodMs = 5000;
    int m_timeoutSeconds = 5;
    bool m_proxy = false;
    int m_proxyPort = 0;
    int m_packetLog = 0;
    int m_realStop = 0;
    int m_channel = 0;
    HWND m_parent = 0;
    // The last session-key block, handed to every socket made after it came.
    QByteArray m_sessionBlock;

    QPointer<QLabel> m_label;
    HWND m_hWnd = 0;
};
