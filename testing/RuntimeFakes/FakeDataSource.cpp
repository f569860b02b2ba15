/*
 * Builds records and fields in memory, keeps them alive in two vectors, and hands out raw pointers
 * to them through the parse info, the lookups and the return values. Subscribe only logs its
 * calls; SubscriptionCount and NotifyReceived work out from that log who is subscribed at the
 * moment. AddRecord has to run before Field, GetField or GetEnumerateField can find anything.
 */
#include "FakeDataSource.h"

#include "RuntimeInterfaces/IBindable.h"

CRecordInfo* FakeDataSource::AddRecord(const QString& recordName, const QStringList& fieldNames, bool output)
{
    auto record = std::make_unique<CRecordInfo>();
    record->m_strName = recordName;
    record->m_pOwner = this;
    for (const QString& fieldName : fieldNames) {
        auto field = std::make_unique<FakeField>(fieldName);
        field->dataSource = this;
        field->record = record.get();
        record->m_arrFields.append(field.get());
        // The raw pointer must go into m_arrFields before this move, since the moved-from field is
        // null afterwards.
        m_fields.push_back(std::move(field));
    }
    (output ? parseInfo.m_arrOutput : parseInfo.m_arrInput).append(record.get());
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

FakeField* FakeDataSource::Field(const QString& recordName, const QString& fieldName)
{
    for (const auto& field : m_fields) {
        if (field->record && field->record->GetName() == recordName && field->name == fieldName)
            return field.get();
    }
    return nullptr;
}

int FakeDataSource::SubscriptionCount(IBindable* bindable) const
{
    int count = 0;
    for (const auto& call : subscribeCalls) {
        // Any nonzero on adds one and zero takes one away, so on, on, off leaves 1.
        if (call.first == bindable)
            count += call.second ? 1 : -1;
    }
    return count;
}

void FakeDataSource::NotifyReceived()
{
    // The list is completed before any callback runs, because a callback that calls Subscribe
    // would change subscribeCalls during the loop. A subscriber with two open subscriptions is
    // still updated once.
    QList<IBindable*> subscribers;
    for (const auto& call : subscribeCalls) {
        if (call.second && !subscribers.contains(call.first) && SubscriptionCount(call.first) > 0)
            subscribers.append(call.first);
    }
    for (IBindable* subscriber : subscribers) {
        subscriber->BeforeUpdate();
        if (subscriber->IsNeedUpdate())
            subscriber->UpdateBinded();
    }
}

IField* FakeDataSource::GetField(const QString& fullName)
{
    for (const auto& field : m_fields) {
        if (field->GetFieldFullName() == fullName)
            return field.get();
    }
    return nullptr;
}

void FakeDataSource::Subscribe(IBindable* bindable, int on)
{
    subscribeCalls.append({bindable, on});
}

const char* FakeDataSource::GetRecvBuffer(int* length)
{
    if (length)
        *length = 0;
    return nullptr;
}

int FakeDataSource::GetEnumerateField(QStringList& names)
{
    names.clear();
    for (const auto& field : m_fields)
        names.append(field->GetFieldFullName());
    return int(names.size());
}
