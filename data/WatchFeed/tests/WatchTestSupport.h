#pragma once

#include "WatchFeed/WatchDataLink.h"
#include "WatchFeed/WatchMessages.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

// The manager's data window as the tests see it: requests and registrations are kept, and
// the TR code or real type of the delivery is what the test sets before handing data over.
class FakeHub : public IWatchDataLink {
public:
    struct Request {
        int server;
        QString trCode;
        QByteArray record;
    };

    int DoRequest(int server, const QString& trCode, const QByteArray& record) override
    {
        requests.append({server, trCode, record});
        return int(requests.size()) - 1;
    }
    void DoRegister(const QString& type, const QString& key) override { registered << type + QLatin1Char('.') + key; }
    void DoUnRegister(const QString& type, const QString& key) override { released << type + QLatin1Char('.') + key; }
    void SetRealProcType(const QString& type, int mode) override { modes.insert(type, mode); }
    QString GetReceiveRQTrCode() override { return trCode; }
    QString GetReceiveRTTrCode() override { return realType; }

    QList<Request> requests;
    QStringList registered;
    QStringList released;
    QMap<QString, int> modes;
    QString trCode;
    QString realType;
};

// A window that keeps the watch notices it gets ("update 3 2", "status 1", "alert 0 <text>")
// and answers the synchronous ones with `answer`.
class NoticeWindow : public QObject, public IWindowProc {
public:
    NoticeWindow() { hWnd = RegisterWindow(this, this); }
    ~NoticeWindow() override { UnregisterWindow(hWnd); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_WATCH_STATUS:
            notices << QStringLiteral("status %1").arg(int(wParam));
            return answer;
        case WM_WATCH_UPDATE:
            notices << QStringLiteral("update %1 %2").arg(int(qintptr(wParam))).arg(int(lParam));
            return answer;
        case WM_WATCH_ALERT: {
            auto* buffer = reinterpret_cast<char16_t*>(lParam);
            notices << QStringLiteral("alert %1 %2").arg(int(qintptr(wParam))).arg(QString::fromUtf16(buffer));
            delete[] buffer;
            return 0;
        }
        default:
            return 0;
        }
    }

    // The notices so far, posted ones included; emptied.
    QStringList Take()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return std::exchange(notices, {});
    }

    HWND hWnd = 0;
    LRESULT answer = 1;
    QStringList notices;
};
