/*
 * Helpers for the live update tests, covering both ends of the traffic. FakeLinkManager collects
 * the copy-data sent to its window and decodes the registrations in it, while LinkManagerTitle
 * sets the title in memory for a test's life. In the other direction, RealDefinition and RealPush
 * produce a record layout and a matching push, DeliverPush sends it to a window, and
 * RecordingControl notes what arrives.
 */
#include "LiveTestSupport.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/RecordInfo.h"
#include "WireProtocol/LinkManagerMessages.h"
#include "WireProtocol/LocalPacketHeader.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

const QString kApplication = QStringLiteral("Application");
const QString kLinkManager = QStringLiteral("LinkManager");

} // namespace

// The old title is read in the initializer, before the body overwrites it. Objects whose lives
// overlap must end in reverse order for the first title to come back.
LinkManagerTitle::LinkManagerTitle(const QString& title)
    : m_previous(CMemoryImpl::GetValue2(kApplication, kLinkManager, kLinkManager))
{
    CMemoryImpl::SetValue(kApplication, kLinkManager, title);
}

LinkManagerTitle::~LinkManagerTitle()
{
    CMemoryImpl::SetValue(kApplication, kLinkManager, m_previous);
}

FakeLinkManager::FakeLinkManager(const QString& title)
    : m_window(
          [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
              if (message != WM_COPYDATA)
                  return 0;
              const auto* copyData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
              const char* data = static_cast<const char*>(copyData->lpData);
              // The bytes are copied because the sender's buffer is only valid while the message
              // is handled. packets is declared before m_window, so it exists before the window
              // and outlives it.
              packets.append({wParam, copyData->dwData, data ? QByteArray(data, copyData->cbData) : QByteArray()});
              return 1;
          },
          title)
{
}

FakeLinkManager::~FakeLinkManager() = default;

QList<WPARAM> FakeLinkManager::RealRegistrations() const
{
    QList<WPARAM> senders;
    for (const Packet& packet : packets) {
        if (packet.kind == LCD_REG_REAL)
            senders << packet.sender;
    }
    return senders;
}

QList<FakeLinkManager::Registration> FakeLinkManager::Registrations() const
{
    QList<Registration> result;
    for (const Packet& packet : packets) {
        if (packet.kind != LCD_CHANNEL_PACKET)
            continue;
        // Channel packets that do not parse as a request are left out of the result.
        const auto request = RequestBuffer::parse(packet.bytes);
        if (!request)
            continue;
        const QByteArrayView body = request->frame().sliced(WirePacket::kPrefixSize);
        Registration registration;
        registration.flag = quint8(body.at(0));
        registration.type = quint8(body.at(1));
        // The body holds the flag at 0, the type at 1, a big-endian key count at 2 to 5 and the
        // keys from 6.
        const quint32 count = qFromBigEndian<quint32>(body.data() + 2);
        // Types 25 and 37 have 4-byte keys, so their third key starts at 6 + 2 * 4 = 14; with
        // 12-byte keys it starts at 30. A key ends early at a zero byte, but padding blanks are
        // kept.
        const int width = registration.type == 25 || registration.type == 37 ? 4 : 12;
        for (quint32 i = 0; i < count; ++i) {
            const QByteArrayView key = body.sliced(6 + i * width, width);
            registration.keys << QString::fromLatin1(key.data(), qstrnlen(key.data(), width));
        }
        result << registration;
    }
    return result;
}

int RecordingControl::ProcessRealRecord(const QString& type, const QString& key, const QString& market,
                                        QList<CRecordInfo*>* records, const char*, int)
{
    m_journal->append(QStringLiteral("%1 %2.%3 [%4]").arg(m_name, type, key, market));
    // Cleared first so that a call without records does not leave the previous value behind.
    // onRecord runs last and can already see this call's journal line and value.
    firstValue.clear();
    if (records && !records->isEmpty() && records->first()->GetFieldCount() > 0)
        firstValue = records->first()->GetField(0)->GetAtStr(0);
    if (onRecord)
        onRecord();
    return 1;
}

// The field sizes 12, 8 and 1 must stay in step with the padding in RealPush.
QByteArray RealDefinition(const QString& codeBinding)
{
    return QStringLiteral(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<request name="real">
  <output>
    <record name="OutRec" type="1" size="0" sizetype="0">
      <field name="code" type="1" size="12" bindname="%1"></field>
      <field name="price" type="1" size="8" bindname="Price"></field>
      <field name="market" type="1" size="1" bindname="MarketField"></field>
    </record>
  </output>
</request>
)xml")
        .arg(codeBinding)
        .toUtf8();
}

QByteArray RealPush(int typeByte, int channel, const QString& code, const QString& price, const QString& market)
{
    // The header is zero-filled up to the record at 602. Price then starts at 614 and market at
    // 622, which makes 623 bytes in all.
    QByteArray bytes(602, '\0');
    LocalPacketHeader::writeInt(reinterpret_cast<BYTE*>(bytes.data()), LocalPacketHeader::kSelectorOffset, channel);
    bytes[589] = char(typeByte);
    // The last argument cuts longer text to the width, so an overlong code cannot shift the fields
    // after it.
    bytes += code.toLatin1().leftJustified(12, ' ', true);
    bytes += price.toLatin1().leftJustified(8, ' ', true);
    bytes += market.toLatin1().leftJustified(1, ' ', true);
    return bytes;
}

void DeliverPush(HWND window, const QByteArray& bytes)
{
    COPYDATASTRUCT copyData;
    copyData.dwData = PKT_KIND_UNPACKED_REAL;
    copyData.cbData = DWORD(bytes.size());
    copyData.lpData = const_cast<char*>(bytes.constData());
    // SendMessage returns only after the window has handled the message, so pointing at the
    // caller's bytes without a copy is enough.
    SendMessage(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copyData));
    QCoreApplication::processEvents();
}

QStringList RaisedEvents(const FakeScript& script)
{
    QStringList out;
    // value() gives an empty variant for a missing argument, so an event raised without arguments
    // reads as its name, a blank and a dot.
    for (const auto& call : script.calls)
        out.append(call.function + QLatin1Char(' ') + call.args.value(0).toString() + QLatin1Char('.') +
                   call.args.value(1).toString());
    return out;
}
