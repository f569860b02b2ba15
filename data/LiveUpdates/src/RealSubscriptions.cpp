/*
 * Keeps the list of subscribers for each "type.key" name and turns its changes into server
 * registrations. AddRegRealTime and RemoveControl edit the lists under m_lock and call
 * QueueRegistration when a list gains its first subscriber or loses its last. Queued entries wait
 * in four parallel arrays until FlushRegistrations sends them through a control's parser;
 * AddRegRealTime itself does not flush its own entry. ReSubscribeAll queues and sends every name
 * that still has subscribers, which AddRegRealTime asks for when CheckLinkManager reports a
 * change.
 */
#include "LiveUpdates/LiveUpdatesManager.h"

#include "LiveUpdatesLog.h"
#include "RealText.h"
#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealSubscriber.h"
#include "RuntimeInterfaces/IParser.h"

namespace {

QString subscriptionName(const QString& type, const QString& key)
{
    return QStringLiteral("%1.%2").arg(type, key);
}

// Type and key of a subscription name, split at its first '.'.
void splitName(const QString& name, QString& type, QString& key)
{
    // The type must not contain a dot itself: type "A.B" with key "C" would come back as "A" and
    // "B.C". A dot in the key survives.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    type = name.left(dot);
    key = name.mid(dot + 1);
}

} // namespace

// The pointer refers to a list owned by m_mapSubscriptions. Emptied lists stay in that map, which
// keeps the pointers in m_listsByName valid. Callers hold m_lock.
CLiveUpdatesManager::SubscriberList* CLiveUpdatesManager::ListOf(const QString& name)
{
    return m_listsByName.value(name, nullptr);
}

// Returns a copy, so a caller can walk it while subscriptions change. Names are stored without
// trailing white space but looked up here as given, so the key must come already trimmed.
QList<IRealSubscriber*> CLiveUpdatesManager::Subscribers(const QString& type, const QString& key) const
{
    const auto it = m_mapSubscriptions.find(subscriptionName(type, key));
    return it == m_mapSubscriptions.end() ? QList<IRealSubscriber*>() : *it->second;
}

// A nonzero flag subscribes and 0 unsubscribes. The result is 1 only when the list changed, so a
// repeated subscription returns 0 even though it queues a registration.
int CLiveUpdatesManager::AddRegRealTime(const QString& type, const QString& key, IRealSubscriber* control, int flag)
{
    const QString name = TrimmedRight(subscriptionName(type, key));
    // Trimming comes first, so a key made only of blanks leaves "type." and is refused like an
    // empty one.
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.'))) {
        LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "Subscribe: '%s' - Type or Key length is 0. No registration.", name);
        return 0;
    }
    // Done before m_lock is taken, because ReSubscribeAll locks it itself.
    if (CheckLinkManager()) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "C%sManager LinkManager new (%x)", m_profile.logName,
                       unsigned(m_hLinkManager));
        if (m_profile.registersWithServer)
            ReSubscribeAll();
    }

    std::lock_guard lock(m_lock);
    SubscriberList* list = ListOf(name);
    if (flag) {
        if (!list) {
            auto made = std::make_unique<SubscriberList>();
            made->append(control);
            m_listsByName.insert(name, made.get());
            m_mapSubscriptions.emplace(name, std::move(made));
            QueueRegistration(type, key);
            LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "AddRegRealTime new added: %s.%s: and strKey(%s)", type, key, name);
            return 1;
        }
        LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "AddRegRealTime: pRUITemp->GetSize(%d), strKey(%s):",
                       int(list->size()), name);
        if (list->contains(control)) {
            // Asked again: the server hears the registration again, the list stays.
            QueueRegistration(type, key);
            LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "AddRegRealTime pRUI: %s.%s:", type, key);
            return 0;
        }
        list->append(control);
        // A list emptied earlier is used again here, and its new first subscriber needs a
        // registration just as a new list does.
        if (list->size() == 1) {
            QueueRegistration(type, key);
            LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "AddRegRealTime added: %s.%s:", type, key);
        }
        return 1;
    }
    if (!list || !list->removeOne(control)) {
        LiveUpdatesLog(__LINE__, CLog::LOG_INFO, "Unsubscribe: %s.%s : Release failed", type, key);
        return 0;
    }
    if (list->isEmpty())
        QueueRegistration(type, key, 0);
    return 1;
}

int CLiveUpdatesManager::QueueRegistration(const QString& type, const QString& key, int flag)
{
    bool found = false;
    // An unknown type is logged but still queued, with ServerOf's fallback of server 1.
    const int server = m_types.ServerOf(type, &found);
    if (!found) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR,
                       "Real-time type:No server defined for %s('%s'). Check %s.", type, key, m_profile.tableFile);
    }
    // Without server registration only the check of the type above remains.
    if (!m_profile.registersWithServer)
        return 1;
    if (found && server < 0) {
        return 1; // a type that is never registered with a server
    }
    // The four arrays must grow together, since an index stands for the same entry in each. A
    // server is kept as one byte and read back unsigned, so 200 survives the trip through char.
    m_arrPendingServers.append(char(server & 0xFF));
    m_arrPendingTypes << type;
    m_arrPendingKeys << key;
    m_arrPendingFlags << (flag ? 1 : 0);
    return 1;
}

int CLiveUpdatesManager::FlushRegistrations(IRealSubscriber* control, int)
{
    if (m_arrPendingTypes.isEmpty() || !control)
        return 1;
    IParser* parser = control->GetRealParser();
    if (!parser)
        return 1; // the next flush of any control sends them
    // One call per run of equal flags, in queue order.
    for (qsizetype start = 0; start < m_arrPendingTypes.size();) {
        // Flags 1, 1, 0, 1 make three calls, for entries 0 to 1, 2 and 3. Sorting by flag instead
        // could turn a release followed by a registration of the same key around.
        qsizetype end = start + 1;
        while (end < m_arrPendingTypes.size() && m_arrPendingFlags.value(end) == m_arrPendingFlags.value(start))
            ++end;
        QStringList servers;
        for (qsizetype i = start; i < end; ++i)
            servers << QString::number(quint8(m_arrPendingServers.at(i)));
        parser->SendRegRealPacket(GetSafeHwnd(), m_arrPendingTypes.mid(start, end - start),
                                  m_arrPendingKeys.mid(start, end - start), servers, m_arrPendingFlags.value(start));
        start = end;
    }
    // The queue is emptied whatever the parser returned, so nothing is sent a second time from
    // here.
    m_arrPendingTypes.clear();
    m_arrPendingKeys.clear();
    m_arrPendingServers.clear();
    m_arrPendingFlags.clear();
    return 1;
}

int CLiveUpdatesManager::RemoveControl(IRealSubscriber* control)
{
    {
        std::lock_guard lock(m_lock);
        for (auto& [name, list] : m_mapSubscriptions) {
            bool removed = false;
            // Runs backwards so that removeAt does not shift entries still to be checked.
            for (qsizetype i = list->size() - 1; i >= 0; --i) {
                if (list->at(i) == control) {
                    list->removeAt(i);
                    removed = true;
                }
            }
            // Testing removed as well keeps lists that were already empty from queueing another
            // release.
            if (removed && list->isEmpty()) {
                QString type;
                QString key;
                splitName(name, type, key);
                QueueRegistration(type, key, 0);
            }
        }
    }
    // Sends the releases through the departing control's own parser, so the control must still be
    // usable here. The lock is already released.
    FlushRegistrations(control, 0);
    return 1;
}

void CLiveUpdatesManager::SetChannelParser(int channel, IParser* parser)
{
    m_mapParsers.insert(channel, parser);
}

int CLiveUpdatesManager::ReSubscribeAll()
{
    LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "CLiveUpdatesManager ReSubscribeAll ....");
    QStringList names;
    {
        // Only names are collected under this lock, because the sending below runs without it.
        // Each list is therefore looked up and checked for subscribers again before use.
        std::lock_guard lock(m_lock);
        for (const auto& [name, list] : m_mapSubscriptions) {
            if (!list->isEmpty())
                names << name;
        }
    }
    // One registration message per key.
    for (const QString& name : std::as_const(names)) {
        IRealSubscriber* first = nullptr;
        {
            std::lock_guard lock(m_lock);
            SubscriberList* list = ListOf(name);
            if (!list || list->isEmpty())
                continue;
            QString type;
            QString key;
            splitName(name, type, key);
            QueueRegistration(type, key);
            first = list->first();
        }
        FlushRegistrations(first, 1);
    }
    return 1;
}

// Leaves the target as it is when the type is unknown.
void CLiveUpdatesManager::CopyTypeFieldNames(CRealDataSource* target, const QString& type)
{
    const CRealDataSource* record = m_types.Find(type);
    if (target && record)
        target->CopyFieldNames(*record);
}
