#include "HubTestSupport.h"

#include "LiveUpdates/LiveUpdatesManager.h"
#include "Memory/MemoryImpl.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <QCoreApplication>

namespace {

// Windows are found by title across the user's processes: tests running side by side
// each look for their own stand-in.
QString HubLinkManagerTitle()
{
    return QStringLiteral("LM_live_data_hub_test_%1").arg(QCoreApplication::applicationPid());
}

// The message code of real-time registration frames.
constexpr WORD kRegistrationCode = 0x7FF3;

} // namespace

HubReceiver::HubReceiver(COpenDataWnd* hub)
    : m_hub(hub)
    , m_window([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_HUB_RQ_DATA && message != WM_HUB_REAL_DATA && message != WM_HUB_REAL_END)
            return 0;
        Message kept;
        kept.message = message;
        if (wParam && lParam > 0)
            kept.data = QByteArray(reinterpret_cast<const char*>(wParam), qsizetype(lParam));
        kept.trCode = m_hub->GetReceiveRQTrCode();
        kept.rtType = m_hub->GetReceiveRTTrCode();
        kept.rtKey = m_hub->GetReceiveRTKey();
        messages.append(kept);
        return 1;
    })
{
}

QStringList HubReceiver::Journal() const
{
    QStringList out;
    for (const Message& kept : messages) {
        if (kept.message == WM_HUB_REAL_END)
            out << QStringLiteral("END");
        else if (kept.message == WM_HUB_REAL_DATA)
            out << kept.rtType + QLatin1Char('.') + kept.rtKey + QLatin1Char(' ') + QString::fromLatin1(kept.data);
    }
    return out;
}

HubBoxes::HubBoxes()
{
    m_previous = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
        texts << text;
        return IDOK;
    });
}

HubBoxes::~HubBoxes()
{
    SetMessageBoxHook(m_previous);
}

QByteArray HubRecord(int type, const QByteArray& key, const QByteArray& body)
{
    QByteArray record(5, '\0');
    record += char(type);
    record += key.leftJustified(12, ' ', true);
    return record + body;
}

void HubTest::SetUp()
{
    ASSERT_TRUE(install.isValid());
    CMemoryImpl::Reset();
    title = std::make_unique<LinkManagerTitle>(HubLinkManagerTitle());
    linkManager = std::make_unique<FakeLinkManager>(HubLinkManagerTitle());
}

void HubTest::TearDown()
{
    hub.reset();
    CLiveUpdatesManager::Shutdown();
    linkManager.reset();
    title.reset();
    CMemoryImpl::Reset();
}

int HubTest::MakeHub(const QString& folder)
{
    hub = std::make_unique<TestHub>();
    hub->folder = folder;
    return hub->Create(holder.hwnd(), nullptr, 0);
}

QList<FakeLinkManager::Registration> HubTest::TakeRegistrations()
{
    // The hub's requests reach the same stand-in; only registration frames count here.
    QList<FakeLinkManager::Packet> registrations;
    for (const FakeLinkManager::Packet& packet : std::as_const(linkManager->packets)) {
        const auto request = RequestBuffer::parse(packet.bytes);
        if (request && request->header().messageCode == kRegistrationCode)
            registrations.append(packet);
    }
    linkManager->packets = registrations;
    const QList<FakeLinkManager::Registration> taken = linkManager->Registrations();
    linkManager->packets.clear();
    return taken;
}
