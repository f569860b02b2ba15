/*
 * Links the boards' data hubs to the shared order store through one message window. Each hub
 * becomes a source, but only the first in m_sources is used for notices and list requests; when it
 * goes, the next takes over. Requested accounts wait in m_pending, whose front entry is the one
 * being answered, and m_bContinuing tells later pages from the first. Replies arrive in OnMessage,
 * which gives notices to the store and list pages to OnListAnswer.
 */
#include "OmsHubFeed.h"

#include "DerivDataLink.h"
#include "DerivLadderBase.h"
#include "LadderGrid/AccountInfo.h"
#include "LadderGrid/GridManBase.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "OrderDesk/OmsStore.h"
#include "CommonKit/PacketData.h"
#include "platform/Window.h"

#include <QObject>

IOmsHubLink::~IOmsHubLink() = default;

namespace {

// Sent with each list request and compared again in OnMessage, so answers to other requests are
// passed over.
const char kListTr[] = "660020";
// Rows asked for per page.
constexpr ULONG kListPageRows = 40;

// The running boards' hub.
class CHubLink : public IOmsHubLink {
public:
    explicit CHubLink(COpenDataWnd* hub)
        : m_hub(hub)
    {
    }
    void RegisterNotices(HWND owner) override
    {
        m_hub->DoRegisterOrder(owner, "A", "*", 0);
        m_hub->DoRegisterOrder(owner, "M", "*", 1);
    }
    void RequestList(HWND owner, const QByteArray& body, bool next) override
    {
        m_hub->DoRequest(owner, 1, kListTr, body.constData(), int(body.size()), next ? "NEXT" : nullptr, nullptr);
    }
    QString ReceivedTrCode() override { return m_hub->GetReceiveRQTrCode(); }
    QString ReceivedRealType() override { return m_hub->GetReceiveRTTrCode(); }

private:
    COpenDataWnd* m_hub;
};

void AddTextField(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text, -1, 0);
}

} // namespace

// The owner is a plain pointer that identifies the source and is not owned by it; the link is
// owned. The connection is kept so that the feed's destructor can cut it.
struct COmsHubFeed::Source {
    QObject* owner = nullptr;
    QMetaObject::Connection gone;
    std::unique_ptr<IOmsHubLink> link;
    PasswordLookup passwords;
};

COmsHubFeed::COmsHubFeed()
    : m_window(std::make_unique<CMessageWindow>(
          [this](UINT message, WPARAM wParam, LPARAM lParam) { return OnMessage(message, wParam, lParam); }))
{
}

COmsHubFeed::~COmsHubFeed()
{
    // The connected handlers hold a pointer to this feed, so an owner destroyed later would
    // otherwise call into a feed that no longer exists.
    for (const auto& source : std::as_const(m_sources))
        QObject::disconnect(source->gone);
}

COmsHubFeed& COmsHubFeed::Instance()
{
    // Kept to the end of the process: its window must not outlive the window registry
    // when statics are destroyed.
    static COmsHubFeed* feed = new COmsHubFeed;
    return *feed;
}

HWND COmsHubFeed::GetSafeHwnd() const
{
    return m_window->GetSafeHwnd();
}

void COmsHubFeed::AddLadder(LadderDeriv::CLadderOrderBase* ladder)
{
    auto* hub = ladder ? dynamic_cast<COpenDataWnd*>(ladder->GetDataWnd()) : nullptr;
    // The hub's hidden window ends with the hub, which may go before its board does.
    QWidget* hubWindow = hub ? CCtrlBase::WidgetOf(hub->m_hWnd) : nullptr;
    // Without a hub window there is no object whose destruction could retire the link, so such a
    // board is not added.
    if (!hubWindow)
        return;
    // The lookup can run long after this call, when the board may be gone; the guarded pointer
    // then reads as null and the password is empty.
    QPointer<LadderDeriv::CLadderOrderBase> board(ladder);
    AddLink(hubWindow, std::make_unique<CHubLink>(hub), [board](const QString& account) {
        if (!board)
            return QString();
        // The password the board was given with the account, else the account table's.
        if (CGridManBase* grid = board->GetGridMan()) {
            CAccountInfo* accounts = grid->GetAccountInfo();
            for (int i = 0; i < accounts->GetCount(); ++i) {
                const QString listed = accounts->GetAccount(i);
                // The listed account is compared without its hyphens, so "123-45" matches "12345",
                // but the password is fetched under the spelling in the list.
                if (QString(listed).remove(QLatin1Char('-')) == account)
                    return accounts->GetPassword(listed);
            }
        }
        return board->QueryAccountPassword(account);
    });
}

void COmsHubFeed::AddLink(QObject* owner, std::unique_ptr<IOmsHubLink> link, PasswordLookup passwords)
{
    if (!owner || !link)
        return;
    // Boards that share a hub share its window as owner, so the hub is linked once, with the
    // password lookup of the board that came first.
    for (const auto& source : std::as_const(m_sources)) {
        if (source->owner == owner)
            return;
    }
    auto source = std::make_shared<Source>();
    source->owner = owner;
    source->link = std::move(link);
    source->passwords = std::move(passwords);
    source->gone = QObject::connect(owner, &QObject::destroyed, [this](QObject* gone) { OnOwnerGone(gone); });
    m_sources.append(source);
    // Only the first source starts the feed. Later ones wait in the list until those before them
    // are gone.
    if (m_sources.size() == 1)
        UseFirst();
}

void COmsHubFeed::OnOwnerGone(QObject* owner)
{
    // Worked out before the removal, after which the front entry could already be another source.
    // Losing a source further back leaves the active one and its queue alone.
    const bool wasFirst = !m_sources.isEmpty() && m_sources.first()->owner == owner;
    for (qsizetype i = m_sources.size() - 1; i >= 0; --i) {
        if (m_sources[i]->owner == owner)
            m_sources.removeAt(i);
    }
    if (wasFirst)
        UseFirst();
}

void COmsHubFeed::UseFirst()
{
    // Requests still waiting were meant for the previous source, so the queue and the page state
    // start afresh.
    m_pending.clear();
    m_bContinuing = false;
    if (m_sources.isEmpty()) {
        COmsStore::Instance().SetFeed(nullptr);
        return;
    }
    m_sources.first()->link->RegisterNotices(GetSafeHwnd());
    // Set last, so that a store asking for lists straight away finds an empty queue and the
    // notices already registered.
    COmsStore::Instance().SetFeed(this);
}

// Reads the first source without a check, so callers must make sure that m_sources is not empty.
QByteArray COmsHubFeed::ListBody(const QString& account) const
{
    CPacketData body;
    AddTextField(body, account);
    AddTextField(body, m_sources.first()->passwords ? m_sources.first()->passwords(account) : QString());
    AddTextField(body, QStringLiteral(" "));
    body.AddLong(kListPageRows);
    return QByteArray(body.GetData(), qsizetype(body.GetLength()));
}

void COmsHubFeed::RequestOpenOrders(const QString& account)
{
    if (m_sources.isEmpty())
        return;
    // One list at a time: the answers carry no account, so they are told apart by order.
    m_pending.append(account);
    // If accounts A and B are asked for in turn, A is sent at once and B waits until A's last page
    // is in. The same account asked for twice is queued twice.
    if (m_pending.size() == 1)
        m_sources.first()->link->RequestList(GetSafeHwnd(), ListBody(account), false);
}

LRESULT COmsHubFeed::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_sources.isEmpty() || !wParam || lParam < 0)
        return 0;
    IOmsHubLink* link = m_sources.first()->link.get();
    const auto* data = reinterpret_cast<const char*>(wParam);
    // The kind of notice or answer is read from the link while its message is being handled,
    // because the message carries only the data and its length.
    if (message == WM_HUB_REAL_DATA)
        COmsStore::Instance().OnNotice(link->ReceivedRealType(), data, int(lParam));
    else if (message == WM_HUB_RQ_DATA && link->ReceivedTrCode() == QLatin1String(kListTr))
        OnListAnswer(data, int(lParam));
    return 0;
}

void COmsHubFeed::OnListAnswer(const char* data, int length)
{
    // An answer with no request waiting, for instance one that arrives after UseFirst emptied the
    // queue, is dropped.
    if (m_pending.isEmpty())
        return;
    const QString account = m_pending.first();
    // The last argument is true for an account's first page and false for the following ones, so
    // three pages pass true, false, false.
    const SOmsListPage page = COmsStore::Instance().OnOpenOrderList(account, data, length, !m_bContinuing);
    // Checked again because the store call may run code that removes the last source.
    if (m_sources.isEmpty())
        return;
    if (!page.more) {
        // The finished account leaves the queue before the next is requested, which keeps the
        // front entry equal to the one being answered.
        m_pending.removeFirst();
        m_bContinuing = false;
        if (!m_pending.isEmpty())
            m_sources.first()->link->RequestList(GetSafeHwnd(), ListBody(m_pending.first()), false);
        return;
    }
    m_bContinuing = true;
    // A following page repeats the whole request, password lookup included, and adds the key from
    // the last page at the end. The account stays at the front of the queue until a page reports
    // no more.
    QByteArray body = ListBody(account);
    body.append(page.nextKey);
    m_sources.first()->link->RequestList(GetSafeHwnd(), body, true);
}
