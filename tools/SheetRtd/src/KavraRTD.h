#pragma once

#include "SheetRtd/RtdServer.h"

#include "platform/Window.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>

class CKavraRTD;

// A topic of the spreadsheet: its cell's topic id and its value text (a type letter and
// the value).
struct CTopicValue {
    long topicId = 0;
    QString value;
};

// The server's hidden window: the link's messages arrive here, the refresh timer ticks
// here, and the link's window is looked up from here before each send.
class CMsgWindowImpl : public QObject, public IWindowProc {
public:
    CMsgWindowImpl();
    ~CMsgWindowImpl() override;

    HWND GetSafeHwnd() const { return m_hWnd.Get(); }
    void Attach(CKavraRTD* server, IRTDUpdateEvent* callback);
    void Detach();
    // Sends a text to the link; false when no link window was found.
    bool SendToLink(ULONG_PTR code, const QString& text);
    void StartTimer();
    void StopTimer();
    bool IsTimerRunning() const { return m_nTimerId != -1; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND FindLink();

    CWindowHandle m_hWnd;
    IRTDUpdateEvent* m_pCallback = nullptr;
    CKavraRTD* m_pServer = nullptr;
    HWND m_hLink = 0;
    int m_nTimerId = -1;
};

class CKavraRTD final : public IRtdServer {
public:
    CKavraRTD();
    ~CKavraRTD();

    HRESULT ServerStart(IRTDUpdateEvent* callback, long* result) override;
    HRESULT ConnectData(long topicId, const QStringList* strings, bool* getNewValues, QVariant* value) override;
    HRESULT RefreshData(long* topicCount, QVariantList* array) override;
    HRESULT DisconnectData(long topicId) override;
    HRESULT Heartbeat(long* result) override;
    HRESULT ServerTerminate() override;

    // The link's value list ("key=svalue;..."): the values of known topics are replaced.
    void TakeValues(const QString& list);

    const CMsgWindowImpl& Window() const { return m_window; }
    // test seam
    int TopicCount() const { return int(m_topics.size()); }
    // test seam
    int SubscriptionCount(const QString& threePartTopic) const { return m_counts.value(threePartTopic); }

private:
    CMsgWindowImpl m_window;
    // Ordered by key, so that every refresh lists the topics in the same order.
    std::map<QString, std::unique_ptr<CTopicValue>> m_topics;
    QHash<QString, int> m_counts;
};
