#pragma once

#include "LiveDataHub/OpenDataWnd.h"
#include "LiveTestSupport.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// A hub whose protected parts the tests reach; its libraries come from the folder the
// test names (its own folder when none).
class TestHub : public COpenDataWnd {
public:
    using COpenDataWnd::AddRealHandle;
    using COpenDataWnd::DelRealHandle;
    using COpenDataWnd::GetLiveOrdersCtrl;
    using COpenDataWnd::GetMapTrCode;
    using COpenDataWnd::GetQueryDataCtrl;
    using COpenDataWnd::GetRealDataCtrl;
    using COpenDataWnd::m_pQueryDataCtrl;
    using COpenDataWnd::ProcNotify;

    QString GetModuleFolder() const override { return folder.isEmpty() ? COpenDataWnd::GetModuleFolder() : folder; }
    QString folder;
};

// A window that keeps every message the hub sends it, with what the hub answered while
// the message was handled.
class HubReceiver {
public:
    struct Message {
        UINT message = 0;
        QByteArray data;
        QString trCode;
        QString rtType;
        QString rtKey;
    };

    explicit HubReceiver(COpenDataWnd* hub);
    HWND hwnd() const { return m_window.GetSafeHwnd(); }
    // "<type>.<key> <body>" for each record, "END" for each end of a pass.
    QStringList Journal() const;

    QList<Message> messages;

private:
    COpenDataWnd* m_hub;
    CMessageWindow m_window;
};

// A widget with a handle, the parent the hub is created under.
class HubHolder : public QWidget, public IWindowProc {
public:
    HubHolder() { m_handle.Create(this, this); }
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProc(m_handle.Get(), message, wParam, lParam);
    }

private:
    CWindowHandle m_handle;
};

// Answers every message box with OK and keeps its text.
class HubBoxes {
public:
    HubBoxes();
    ~HubBoxes();
    QStringList texts;

private:
    MessageBoxHook m_previous;
};

// A record as the real-time controls hand it to the hub: five leading bytes, the real
// type at byte 5, the key blank-padded in bytes 6 to 17, then the body (an order notice's
// kind first).
QByteArray HubRecord(int type, const QByteArray& key, const QByteArray& body);

// An installation, a stand-in LinkManager and a hub created under a holder window.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the hub from the folder (empty: the libraries' own); Create's result.
    int MakeHub(const QString& folder = {});
    // The registrations the hub's controls sent since the last call.
    QList<FakeLinkManager::Registration> TakeRegistrations();
    void Take(const QByteArray& record) { hub->LiveUpdates(1, record.constData(), int(record.size())); }

    TestInstall install;
    std::unique_ptr<LinkManagerTitle> title;
    std::unique_ptr<FakeLinkManager> linkManager;
    HubBoxes boxes;
    HubHolder holder;
    std::unique_ptr<TestHub> hub;
};
