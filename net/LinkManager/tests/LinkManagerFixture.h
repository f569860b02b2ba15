#pragma once

#include "TestChannelProtocol.h"
#include "TestInstall.h"

#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// Runs the event loop (our windows may be sent to meanwhile) until the condition holds;
// false when it still does not after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A client window of the terminal, played by the test process: it records what reaches it.
class FakeClient {
public:
    struct Received {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
        ULONG_PTR code = 0;
        QByteArray data;
    };

    explicit FakeClient(const QString& title = {});
    HWND hwnd() const { return m_window->GetSafeHwnd(); }
    // Destroys the window, as when the client's process goes.
    void Close() { m_window.reset(); }

    int Count(UINT message) const;
    std::vector<Received> Of(UINT message) const;

    // The answer to WM_COPYDATA (the relay codes take 0 as "remove me").
    LRESULT copyDataAnswer = 1;
    // Answers WM_LM_KEEPALIVE as the main frame does: WM_LM_KEEPALIVE (5) back.
    bool answerKeepAlive = false;
    std::vector<Received> received;

private:
    std::unique_ptr<CMessageWindow> m_window;
};

// A LinkManager process on a temporary installation whose plug-in list names the recording
// test channel (data/ChannelPlugIn.xml).
class LinkManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program with these words after its name; with the default words
    // ("-main -run <title>") waits until its window can be found.
    void Start(const QStringList& words = {});
    void StartWithTick(int tickMs) { m_tickMs = tickMs; Start(); }
    // Waits until the process has ended; false when it still runs after timeoutMs.
    bool WaitForExit(int timeoutMs = 10000);
    int ExitCode() const { return m_process->exitCode(); }
    bool Running() const { return m_process && m_process->state() != QProcess::NotRunning; }
    QString StandardError();

    // The lines the test channel recorded so far.
    QStringList Records() const;
    // Posts a mark to the plug-in window after what was posted to it before and returns the
    // lines recorded since the previous mark.
    QStringList RecordsUntilMark(HWND plugIn);
    // The test channel's report: "visible=", "title=", the status list, "selected=".
    QStringList Report(HWND plugIn);

    // WM_COPYDATA with the bytes of data (cbData their count; no data when empty).
    LRESULT SendCopyData(ULONG_PTR code, const QByteArray& data, HWND sender);

    HWND ChannelWindow(int channel) { return HWND(SendMessage(m_window, WM_LM_GET_CHANNEL_WND, channel, 0)); }
    // Registers the client and waits for nothing: the acknowledgement arrives during the send.
    void Register(FakeClient& client, WPARAM logMode = 0);

    QString m_title;
    HWND m_window = 0;
    TestInstall m_install;
    QTemporaryDir m_config;
    QString m_recordPath;
    // The workers' tick: the watchdog closes a LinkManager that has no client window after
    // five ticks, so the first client must register within them, also on a loaded machine
    // where starting the process and finding its window takes a second or more.
    int m_tickMs = 500;
    int m_mark = 0;
    qsizetype m_markedLines = 0;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_stderr;
};
