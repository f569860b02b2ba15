#pragma once

#include "FakeApplication.h"

#include "WireProtocol/LinkManagerMessages.h"
#include "platform/Window.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

// A LinkManager window in the test process, under the LinkManager's title: it records what
// reaches it and answers a registration as the LinkManager does (unless told not to).
class LinkManagerPeer {
public:
    struct Received {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit LinkManagerPeer(bool confirms = true, const QString& title = QStringLiteral("LinkManager"))
        : m_confirms(confirms)
    {
        m_window = std::make_unique<CMessageWindow>(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                received.append({message, wParam, lParam});
                if (message == WM_LM_REGISTER_CLIENT && m_confirms)
                    SendMessage(HWND(lParam), WM_LM_REGISTER_CLIENT, 1, 0);
                if (message == WM_CLOSE && onClose)
                    onClose();
                return message == WM_LM_KEEPALIVE ? 1 : 0;
            },
            title);
    }

    HWND hwnd() const { return m_window ? m_window->GetSafeHwnd() : 0; }
    // The LinkManager's process goes away.
    void Vanish() { m_window.reset(); }

    QList<Received> Of(UINT message) const
    {
        QList<Received> matching;
        for (const Received& r : received) {
            if (r.message == message)
                matching.append(r);
        }
        return matching;
    }

    QList<Received> received;
    std::function<void()> onClose;

private:
    bool m_confirms;
    std::unique_ptr<CMessageWindow> m_window;
};

// An application object that records the calls of the frame's start-up and close.
class RecordingApplication : public FakeApplication {
public:
    QStringList calls;
    // What GetLinkManagerWnd finds (or starts): 0 when none.
    std::function<HWND()> linkManager = [] { return HWND(0); };
    int messageBoxAnswer = 1;
    BOOL loginAnswer = TRUE;
    // The dialog the close confirmation gets (null: the form is missing).
    IComDialog* closeDialog = nullptr;
    ITypeImpl* applicationObject = nullptr;

    HWND GetLinkManagerWnd() override
    {
        calls.append(QStringLiteral("GetLinkManagerWnd"));
        return linkManager();
    }
    void CloseLinkManager() override { calls.append(QStringLiteral("CloseLinkManager")); }
    BOOL Login(QWidget* window) override
    {
        calls.append(QStringLiteral("Login"));
        mainWnd = window;
        return loginAnswer;
    }
    void SaveHistories() override { calls.append(QStringLiteral("SaveHistories")); }
    int MessageBoxDlg(const QString& title, const QString& text, const QString&, const QString& options) override
    {
        calls.append(QStringLiteral("MessageBox|%1|%2|%3").arg(title, text, options));
        // What happens while the box is open and runs its events.
        if (whileAsked)
            std::exchange(whileAsked, nullptr)();
        return messageBoxAnswer;
    }
    std::function<void()> whileAsked;
    int OpenScreen(HWND, const QString& code, const QString&, int) override
    {
        calls.append(QStringLiteral("OpenScreen|") + code);
        return 0;
    }
    BOOL ExecSql(const QByteArray& sql, QString& error, MASTER_RESULT*) override
    {
        calls.append(QStringLiteral("ExecSql|") + QString::fromLatin1(sql));
        error.clear();
        return TRUE;
    }
    BOOL LoadMaster(QString& name) override
    {
        calls.append(QStringLiteral("LoadMaster|") + name);
        return TRUE;
    }
    IComDialog* CreateFormDialogForFile(const QString& path, QWidget*) override
    {
        calls.append(QStringLiteral("CloseDialog|") + path);
        return closeDialog;
    }
    void CloseModelessDialogs() override { calls.append(QStringLiteral("CloseModelessDialogs")); }
    ITypeImpl* GetGlobalObject(const QString& name, const QString& language) override
    {
        return name == u"Application" && language == u"Python" ? applicationObject : nullptr;
    }

    QStringList CallsStartingWith(const QString& prefix) const
    {
        QStringList matching;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                matching.append(call);
        }
        return matching;
    }
};
