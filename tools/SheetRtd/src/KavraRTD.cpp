// The server object: topics, their subscription counts and the refresh array.
#include "KavraRTD.h"

#include "RtdText.h"

#include "platform/MessageBox.h"

namespace {

// Begins with none of the type letters "s", "d" or "f", so ValueOfText hands it to the spreadsheet
// whole.
const QString kWaiting = QStringLiteral("Waiting...");

// Codes this server sends to the link. The codes it receives are a separate set in
// MsgWindowImpl.cpp, where 1 means values and not a subscription.
enum : ULONG_PTR { kCodeStart = 0, kCodeSubscribe = 1, kCodeUnsubscribe = 2, kCodeTerminate = 3 };

QString HandleText(HWND hWnd)
{
    return QString::number(qlonglong(hWnd));
}

} // namespace

CKavraRTD::CKavraRTD() = default;

CKavraRTD::~CKavraRTD() = default;

HRESULT CKavraRTD::ServerStart(IRTDUpdateEvent* callback, long* result)
{
    if (!callback || !result)
        return E_POINTER;
    // Attached before anything is sent, because the window drops values that arrive while no
    // server is attached.
    m_window.Attach(this, callback);
    // Fails only when no link window is found. The start goes on, since each later send looks for
    // the link again.
    if (!m_window.SendToLink(kCodeStart, HandleText(m_window.GetSafeHwnd())))
        MessageBox(HWND(0), QStringLiteral("EXCEL RTD service screen has not been run."), QString(), MB_OK);
    m_window.StartTimer();
    *result = 1;
    return S_OK;
}

HRESULT CKavraRTD::ConnectData(long topicId, const QStringList* strings, bool* getNewValues, QVariant* value)
{
    if (!strings || !getNewValues || !value)
        return E_POINTER;
    // An empty list makes an empty key, which is stored like any other topic but never sent.
    const QString key = strings->isEmpty() ? QString() : strings->last();
    const auto found = m_topics.find(key);
    // A known key keeps the topic id of its first connection; a later id is not stored.
    if (found != m_topics.end()) {
        *value = found->second->value;
        return S_OK;
    }
    m_topics.emplace(key, std::make_unique<CTopicValue>(CTopicValue{topicId, kWaiting}));
    *value = kWaiting;
    const QString topic = rtd::ThreePartTopic(key);
    // The count is of keys, not cells: "17.A.price" raises it from 0 to 1 and is sent,
    // "17.A.price.x" shares the same three parts, raises it to 2 and sends nothing.
    if (!topic.isEmpty() && m_counts[topic]++ == 0)
        m_window.SendToLink(kCodeSubscribe, topic);
    return S_OK;
}

HRESULT CKavraRTD::RefreshData(long* topicCount, QVariantList* array)
{
    if (!topicCount || !array || !array->isEmpty())
        return E_POINTER;
    QVariantList ids;
    QVariantList values;
    // Both rows are filled in one pass, so a column holds the id and the value of the same topic.
    for (const auto& [key, topic] : m_topics) {
        ids << QVariant::fromValue(qint32(topic->topicId));
        values << rtd::ValueOfText(topic->value);
    }
    *topicCount = long(m_topics.size());
    *array = {QVariant(ids), QVariant(values)};
    return S_OK;
}

HRESULT CKavraRTD::DisconnectData(long topicId)
{
    for (auto entry = m_topics.begin(); entry != m_topics.end(); ++entry) {
        if (entry->second->topicId != topicId)
            continue;
        // Taken before the erase, which destroys the key.
        const QString topic = rtd::ThreePartTopic(entry->first);
        m_topics.erase(entry);
        if (!topic.isEmpty() && m_counts.contains(topic) && --m_counts[topic] <= 0) {
            m_counts.remove(topic);
            m_window.SendToLink(kCodeUnsubscribe, topic);
        }
        break;
    }
    return S_OK;
}

HRESULT CKavraRTD::Heartbeat(long* result)
{
    if (!result)
        return E_POINTER;
    *result = 1;
    return S_OK;
}

HRESULT CKavraRTD::ServerTerminate()
{
    // The end is announced first; the loop below then sends the unsubscriptions, which the window
    // can still do after Detach.
    m_window.SendToLink(kCodeTerminate, HandleText(m_window.GetSafeHwnd()));
    m_window.StopTimer();
    m_window.Detach();
    // Each pass removes the first topic by its own id, so the loop comes to an end.
    while (!m_topics.empty())
        DisconnectData(m_topics.begin()->second->topicId);
    m_counts.clear();
    return S_OK;
}

void CKavraRTD::TakeValues(const QString& list)
{
    for (const auto& [key, value] : rtd::ParseValueList(list)) {
        // Looked up without inserting, so a key that no cell asked for does not become a topic.
        const auto found = m_topics.find(key);
        if (found != m_topics.end())
            found->second->value = value;
    }
}

IRtdServer* CreateRtdServer()
{
    return new CKavraRTD;
}

void DestroyRtdServer(IRtdServer* server)
{
    // The interface's destructor is protected and not virtual, so the object must be deleted as
    // its real type.
    delete static_cast<CKavraRTD*>(server);
}
