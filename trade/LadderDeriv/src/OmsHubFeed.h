#pragma once

#include "OrderDesk/OmsFeed.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class CMessageWindow;
class QObject;

namespace LadderDeriv {
class CLadderOrderBase;
}

// What the order feed needs of a data hub: order-notice registrations for its window,
// the open-order list request and, while a delivery is handled, its TR code or real type.
class KAVRA_EXPORT IOmsHubLink {
public:
    virtual ~IOmsHubLink();
    virtual void RegisterNotices(HWND owner) = 0;
    // next: the continuation of the list the previous answer began.
    virtual void RequestList(HWND owner, const QByteArray& body, bool next) = 0;
    virtual QString ReceivedTrCode() = 0;
    virtual QString ReceivedRealType() = 0;
};

// Feeds the process's order store from the boards' data hubs: the first board hub offered
// carries the store's notice registrations ("A" and "M" for every key) and its requests
// for open-order lists (TR 660020, with "NEXT" pages). A hub is followed through its
// hidden window, which ends with it; when the hub in use ends, the next one offered takes
// over and the lists are asked for again, since notices may have been missed meanwhile.
// Without any hub the store has no feed.
class KAVRA_EXPORT COmsHubFeed : public IOmsFeed {
public:
    using PasswordLookup = std::function<QString(const QString& account)>;

    static COmsHubFeed& Instance();

    // A board offers its data hub (nothing for a board without one, or one already offered).
    void AddLadder(LadderDeriv::CLadderOrderBase* ladder);
    // The link lives as long as owner; the feed owns the link.
    void AddLink(QObject* owner, std::unique_ptr<IOmsHubLink> link, PasswordLookup passwords);

    void RequestOpenOrders(const QString& account) override;
    HWND GetSafeHwnd() const;

private:
    struct Source;

    COmsHubFeed();
    ~COmsHubFeed() override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnListAnswer(const char* data, int length);
    void OnOwnerGone(QObject* owner);
    void UseFirst();
    QByteArray ListBody(const QString& account) const;

    std::unique_ptr<CMessageWindow> m_window;
    QList<std::shared_ptr<Source>> m_sources;
    // Accounts whose lists are wanted, the one asked for first; whether its next page is due.
    QStringList m_pending;
    bool m_bContinuing = false;
};
