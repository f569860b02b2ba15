#pragma once

#include "DoubleProcess.h"
#include "TestInstall.h"

#include "WireProtocol/IChannelPlugIn.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/WirePacket.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Runs the event loop until the condition holds; false when it still does not after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// A window of the test that records what reaches it.
class Recorder {
public:
    struct Received {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        ULONG_PTR code = 0;
        QByteArray data;
        QString text;
    };

    Recorder();
    HWND hwnd() const { return m_window ? m_window->GetSafeHwnd() : 0; }
    void Close() { m_window.reset(); }

    std::vector<Received> CopyData(ULONG_PTR code) const;
    std::vector<Received> Of(UINT message) const;
    QStringList Texts() const;
    bool HasState(WPARAM socketId, LPARAM state) const;

    std::vector<Received> received;

private:
    std::unique_ptr<CMessageWindow> m_window;
};

// The connection keys the tests use: send key, send IV, receive key, receive IV.
extern const QByteArray kSessionKeys;
// The session-key block as the application makes it (cipher 3 under the block key).
QByteArray SessionBlock(const QByteArray& keys);

// A request buffer as a data source builds it.
QByteArray RequestBytes(LONG selector, WORD procId, WORD svcId, HWND window, BYTE seq, BYTE flags,
                        const QByteArray& body);
// A frame from the server.
QByteArray ServerFrame(WORD code, HWND window, BYTE seq, BYTE flags, const QByteArray& body);
// The body of a delivery (from offset 584, the given length).
QByteArray DeliveredBody(const Recorder::Received& r, qsizetype length);

// A peer that accepts one connection and sends and reads raw bytes.
class RawPeer {
public:
    RawPeer();
    ~RawPeer();
    int port() const { return m_port; }
    // Accepts the channel's connection (it has connected already).
    bool Accept(int timeoutMs = 5000);
    void Send(const QByteArray& bytes);
    // Reads one whole frame; empty when none arrives within timeoutMs.
    QByteArray ReadFrame(int timeoutMs = 5000);
    void CloseConnection();

private:
    bool ReadExactly(char* buffer, int size, int timeoutMs);
    int m_listen = -1;
    int m_fd = -1;
    int m_port = 0;
};

// The trading-server double as a child process, on the channel's fixtures (then those
// the arguments add); its waits keep this process's messages moving.
class ServerDouble : public DoubleProcess {
public:
    ServerDouble();
    bool Start(const QStringList& arguments = {});
};

// An installation with the login settings, the server's public key and a private dump folder.
class ChannelEnvironment {
public:
    ChannelEnvironment();
    ~ChannelEnvironment();
    bool Valid() const;
    void WriteLoginSettings(const QString& host, int port);
    const TestInstall& install() const { return m_install; }
    QString DumpFolder() const { return m_config.filePath(QStringLiteral("dump")); }
    QString ConfigFolder() const { return m_config.path(); }

private:
    TestInstall m_install;
    QTemporaryDir m_config;
    QByteArray m_previousConfig;
};

// The channel plug-in in this process, under a recording host window.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and creates the channel (after settings such as the heartbeat period).
    void MakeChannel();
    LRESULT Command(LPARAM code, WPARAM wParam = 0);
    LRESULT ChangePorts(LONG request, LONG realTime);
    LRESULT SendRequest(const QByteArray& bytes);
    void SetKeys(const QByteArray& keys = kSessionKeys);
    // The request socket connected to a raw peer, its connection accepted.
    void ConnectRawRequestSocket(RawPeer& peer);
    int SharedCount(int socketIndex);

    std::unique_ptr<ChannelEnvironment> m_environment;
    Recorder m_host;
    Recorder m_client;
    IChannelPlugIn* m_channel = nullptr;
};
