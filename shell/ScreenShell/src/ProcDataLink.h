#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// What the order-notice window needs of its data gateway: one request, the order-notice
// registrations and, while an answer or a record is delivered, what it belongs to. The
// window's own gateway is the data hub; tests put a recording one in its place.
class IProcDataLink {
public:
    virtual ~IProcDataLink() = default;
    // Makes the gateway's window under the owner's window; false when it cannot.
    virtual bool Create(QWidget* owner) = 0;
    // Sends one request whose answer comes back to owner as message 1028.
    virtual int DoRequest(HWND owner, const QString& trCode, const QByteArray& record) = 0;
    virtual void DoRegisterOrder(HWND owner, const QString& type, const QString& key, int flag) = 0;
    virtual void DoUnRegisterOrder(HWND owner, const QString& type, const QString& key, int flag) = 0;
    // The request code of the answer, the real-time type of the record being delivered.
    virtual QString GetReceiveRQTrCode() = 0;
    virtual QString GetReceiveRTTrCode() = 0;
};

using ProcDataLinkFactory = std::function<std::unique_ptr<IProcDataLink>()>;

// The data hub as the window's gateway.
std::unique_ptr<IProcDataLink> MakeHubProcDataLink();
