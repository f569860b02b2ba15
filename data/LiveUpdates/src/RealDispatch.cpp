#include "LiveUpdates/LiveUpdatesManager.h"

#include "LiveUpdates/RealDataSource.h"
#include "LiveUpdates/RealSubscriber.h"
#include "RealText.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IParser.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "platform/Window.h"

#include <QWidget>
#include "WireProtocol/LocalPacketHeader.h"
#include "WireProtocol/RealTypeNames.h"

namespace {

// Byte positions in a delivered market push.
constexpr int kChannelOffset = LocalPacketHeader::kSelectorOffset; // 564
constexpr int kBodyOffset = 584; // local header and wire header area

// "<type>.<key>", the name of a subscription list, made in one allocation (every push
// looks up two).
QString ListName(const QString& type, const QString& key)
{
    QString name;
    name.reserve(type.size() + 1 + key.size());
    name.append(type).append(u'.').append(key);
    return name;
}

QString firstValue(IField* field)
{
    return TrimmedRight(field->GetAtStr(0));
}

} // namespace

QString CLiveUpdatesManager::PacketType(const char* data) const
{
    if (m_profile.typeEncoding == CRealManagerProfile::OrderLetter) {
        const QChar letter = QChar::fromLatin1(data[m_profile.typeOffset]);
        // Correction and cancellation notices are order notices to the controls.
        if (letter == QLatin1Char('C') || letter == QLatin1Char('N'))
            return QStringLiteral("A");
        return QString(letter);
    }
    const unsigned char byte = static_cast<unsigned char>(data[m_profile.typeOffset]);
    QString& name = m_wireTypeNames[byte];
    if (name.isNull())
        name = RealTypeNames::FromWire(int(static_cast<signed char>(byte)));
    return name;
}

void CLiveUpdatesManager::NotifyApplication()
{
    if (!m_profile.notifiesApplication || !m_pApplication)
        return;
    const HWND mainWindow = WindowFromObject(m_pApplication->GetMainWnd());
    if (!mainWindow)
        return;
    static const QString kOrderPopup = QStringLiteral("9003");
    SendMessage(mainWindow, WM_SHELL_COMMAND, 1, reinterpret_cast<LPARAM>(kOrderPopup.utf16()));
}

void CLiveUpdatesManager::OnRealPacket(const char* data, int length)
{
    const int recordOffset = m_profile.recordOffset;
    // Shorter packets hold no record (and a zero parse length would mean "what was
    // received since the last request" to the parser).
    if (!data || length <= recordOffset || length <= m_profile.typeOffset)
        return;
    const QString type = PacketType(data);
    const int channel = LocalPacketHeader::readInt(reinterpret_cast<const BYTE*>(data), kChannelOffset);

    IParser* parser = m_mapParsers.value(channel, nullptr);
    CRealDataSource* record = m_types.Find(type);
    if (!parser || !record)
        return;
    record->ClearOutputRecord(1);
    const bool parsed = parser->ParseRecords(record, data + recordOffset, 1, length - recordOffset);
    // The order pop-up follows every notice that reached the parse, also a rejected one.
    NotifyApplication();
    if (!parsed)
        return;

    QString market;
    QString key;
    if (m_profile.keyFromAccount) {
        // Order notices carry no market; the account is the key.
        IField* accountField = record->GetAccountField();
        if (accountField) {
            if (accountField->GetCount() <= 0)
                return;
            key = firstValue(accountField);
        }
    } else {
        IField* marketField = record->GetMarketField();
        market = marketField ? firstValue(marketField) : QString();
        IField* keyField = record->GetKeyField();
        if (keyField && keyField->GetCount() > 0)
            key = firstValue(keyField);
        else if (record->m_strKeyField.startsWith(QLatin1Char('$')))
            key = record->m_strKeyField.mid(1); // a fixed key for every record of the type
        else if (keyField)
            return; // a key field without a value names no subscriber
    }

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
    deliver(ListName(type, key));
    if (key != QLatin1String("*"))
        deliver(ListName(type, QStringLiteral("*")));
}
