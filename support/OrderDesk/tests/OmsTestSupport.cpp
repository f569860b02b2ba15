#include "OmsTestSupport.h"

#include "CommonKit/PacketData.h"

#include <bit>

namespace {

void Put(QByteArray& record, int pos, int width, const QString& text)
{
    const QByteArray bytes = text.toLatin1().left(width);
    record.replace(pos, bytes.size(), bytes);
}

QString Padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

void AddText(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text, -1, 0);
}

} // namespace

QByteArray AcceptNotice(const SAcceptSpec& spec)
{
    QByteArray record(311, ' ');
    Put(record, 0, 12, spec.account);
    Put(record, 12, 10, spec.orderNo);
    Put(record, 22, 10, spec.origOrderNo);
    Put(record, 32, 20, spec.series);
    Put(record, 152, 1, spec.status);
    Put(record, 253, 15, Padded(spec.qty, 15));
    Put(record, 268, 15, spec.price);
    Put(record, 283, 1, spec.process);
    Put(record, 284, 2, QStringLiteral("1"));
    Put(record, 286, 1, spec.sideChar);
    Put(record, 302, 8, QStringLiteral("09:00:01"));
    return record;
}

QByteArray FillNotice(const QString& orderNo, int executed)
{
    QByteArray record(100, ' ');
    Put(record, 0, 10, orderNo);
    Put(record, 90, 10, Padded(executed, 10));
    return record;
}

QByteArray OpenOrderPage(const QList<SListRowSpec>& rows, int announced, const QString& key, int keyValue)
{
    CPacketData packet;
    packet.AddLong(0);
    packet.AddWord(WORD(announced));
    for (const SListRowSpec& row : rows) {
        AddText(packet, row.account);
        AddText(packet, QStringLiteral("name"));
        packet.AddLong(ULONG(row.orderNo));
        AddText(packet, QStringLiteral("t6"));
        AddText(packet, QString());
        AddText(packet, QStringLiteral("1"));
        AddText(packet, row.series);
        AddText(packet, row.side);
        packet.AddLong(ULONG(row.orderQty));
        packet.AddLong(std::bit_cast<quint32>(row.price));
        packet.AddLong(0);
        packet.AddLong(ULONG(row.unfilled));
        AddText(packet, QString());
        AddText(packet, QString());
        for (int i = 0; i < 3; ++i)
            packet.AddLong(0);
    }
    const char flag = key.isEmpty() ? 0 : 1;
    packet.AddBinary(&flag, 1);
    if (!key.isEmpty()) {
        AddText(packet, key);
        packet.AddLong(ULONG(keyValue));
    }
    return QByteArray(packet.GetData(), qsizetype(packet.GetLength()));
}

CRecordingCtrl::CRecordingCtrl(int dataType, const QStringList& accounts)
{
    SetCtrlType(OMSCTRL_DATA);
    SetDataType(dataType);
    SetAccount(accounts);
}

void CRecordingCtrl::OnRcvList(int mode)
{
    events.append(QStringLiteral("list %1").arg(mode));
}

void CRecordingCtrl::OnRcvData(COmsData* data, int)
{
    const QString quantity = data->Str(data->GetDataType() == OMSDATA_POSITION ? QStringLiteral("pos_q")
                                                                               : QStringLiteral("ord_q"));
    events.append(QStringLiteral("data %1 %2 %3").arg(data->GetUpdateType()).arg(data->Key(), quantity));
    threads.append(QThread::currentThread());
    lastAvg = data->Str(QStringLiteral("avg_uv"));
    lastSide = data->Str(QStringLiteral("bysl_tp"));
}

void OmsStoreTest::SetUp()
{
    COmsStore::Instance().SetFeed(nullptr);
    COmsStore::Instance().Reset();
}

void OmsStoreTest::TearDown()
{
    COmsStore::Instance().SetFeed(nullptr);
    COmsStore::Instance().Reset();
}

void Notice(const char* type, const QByteArray& body)
{
    COmsStore::Instance().OnNotice(QString::fromLatin1(type), body.constData(), int(body.size()));
}
