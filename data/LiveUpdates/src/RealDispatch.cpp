#include "LiveUpdates/LiveUpdatesManager.h"

#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealSubscriber.h"
#include "RealText.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IParser.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WireProtocol/LocalPacketHeader.h"

namespace {

// Byte positions in a delivered market push.
constexpr int kChannelOffset = LocalPacketHeader::kSelectorOffset; // 564
constexpr int kBodyOffset = 584;     // local header and wire header area
constexpr int kRealTypeOffset = 589; // body byte 5
constexpr int kRecordOffset = 602;   // the record the type's definition describes

QString firstValue(IField* field)
{
    return TrimmedRight(field->GetAtStr(0));
}

} // namespace

void CLiveUpdatesManager::OnRealPacket(const char* data, int length)
{
    // Shorter packets hold no record (and a zero parse length would mean "what was
    // received since the last request" to the parser).
    if (!data || length <= kRecordOffset)
        return;
    const QString type = QString::asprintf("%02d", int(static_cast<signed char>(data[kRealTypeOffset])));
    const int channel = LocalPacketHeader::readInt(reinterpret_cast<const BYTE*>(data), kChannelOffset);

    IParser* parser = m_mapParsers.value(channel, nullptr);
    CRealDataSource* record = m_types.Find(type);
    if (!parser || !record)
        return;
    record->ClearOutputRecord(1);
    if (!parser->ParseRecords(record, data + kRecordOffset, 1, length - kRecordOffset))
        return;

    IField* marketField = record->GetMarketField();
    const QString market = marketField ? firstValue(marketField) : QString();

    QString key;
    IField* keyField = record->GetKeyField();
    if (keyField && keyField->GetCount() > 0)
        key = firstValue(keyField);
    else if (record->m_strKeyField.startsWith(QLatin1Char('$')))
        key = record->m_strKeyField.mid(1); // a fixed key for every record of the type
    else if (keyField)
        return; // a key field without a value names no subscriber

    CParseInfo* info = record->GetParseInfo();
    DispatchRecord(type, key, market, info ? &info->m_arrOutput : nullptr, data + kBodyOffset,
                   length - kBodyOffset);
}

void CLiveUpdatesManager::DispatchRecord(const QString& type, const QString& key, const QString& market,
                                         QList<CRecordInfo*>* records, const char* body, int length)
{
    std::lock_guard lock(m_lock);
    const auto deliver = [&](const QString& name) {
        SubscriberList* list = ListOf(name);
        if (!list)
            return;
        // A control may subscribe or release from its events: the size is read each step.
        for (int i = 0; i < list->size(); ++i)
            list->at(i)->ProcessRealRecord(type, key, market, records, body, length);
    };
    deliver(QStringLiteral("%1.%2").arg(type, key));
    if (key != QLatin1String("*"))
        deliver(QStringLiteral("%1.*").arg(type));
}
