// Snapshot requests and their responses, real-time registration and records.
#include "ConditionWatch/ConditionWatchManager.h"

#include "ConditionWatch/Sise.h"
#include "MarketRecords/RecordDecoders.h"
#include "platform/CodePage.h"

#include <cmath>
#include <cstring>

namespace {

const QString kStockTr = QStringLiteral("100012");
const QString kFuturesTr = QStringLiteral("100015");
const QString kIndexTr = QStringLiteral("380013");

// The real types registered for a code, in the order of registration.
QStringList realTypesOf(int itemType)
{
    switch (itemType) {
    case typeItemStock:
        return {QStringLiteral("18"), QStringLiteral("17")};
    case typeItemFutures:
        return {QStringLiteral("41"), QStringLiteral("40")};
    case typeItemIndex:
        return {QStringLiteral("25")};
    default:
        return {};
    }
}

QString markOf(char16_t sign)
{
    return sign ? QString(QChar(sign)) : QString();
}

QString codeOf(const char* field, int width)
{
    return FromAnsi(QByteArray(field, width)).trimmed();
}

} // namespace

QString ConditionWatchManager::RequestTrCode(int itemType)
{
    switch (itemType) {
    case typeItemStock:
        return kStockTr;
    case typeItemFutures:
        return kFuturesTr;
    case typeItemIndex:
        return kIndexTr;
    default:
        return {};
    }
}

QByteArray ConditionWatchManager::BuildRequest(int itemType, const QStringList& codes)
{
    QString text;
    for (const QString& code : codes) {
        // An index code goes by its last three characters.
        if (itemType == typeItemIndex)
            text += code.right(3).leftJustified(4, QLatin1Char(' '));
        else
            text += code.leftJustified(12, QLatin1Char(' '));
    }
    CPacketData body;
    body.AddWord(WORD(text.size()));
    body.AddString(text);
    if (itemType != typeItemIndex)
        body.AddWord(0);
    return QByteArray(body.GetData(), int(body.GetLength()));
}

void ConditionWatchManager::SendData(int itemType, const QStringList& codes)
{
    const QString tr = RequestTrCode(itemType);
    if (tr.isEmpty() || codes.isEmpty())
        return;
    for (const QString& code : codes)
        if (CSise* sise = GetSise(itemType, typeControlCondition, code))
            sise->SetRequested(1);
    if (IConditionDataLink* link = DataLink())
        link->DoRequest(tr, BuildRequest(itemType, codes));
}

void ConditionWatchManager::SendData(int itemType, const QString& code)
{
    SendData(itemType, QStringList{code});
}

void ConditionWatchManager::DoUnRegister(int itemType, const QString& code)
{
    // Nothing was registered without a data window.
    if (!m_pLink)
        return;
    for (const QString& type : realTypesOf(itemType))
        m_pLink->DoUnRegister(type, code);
}

// ---- readers of the response being parsed

float ConditionWatchManager::GetFloat()
{
    const ULONG bits = m_packet.GetULong();
    float value = 0;
    static_assert(sizeof(value) == sizeof(quint32));
    const quint32 raw = quint32(bits);
    std::memcpy(&value, &raw, sizeof(value));
    return value;
}

LONG ConditionWatchManager::GetLong()
{
    return m_packet.GetLong();
}

ULONG ConditionWatchManager::GetULong()
{
    return m_packet.GetULong();
}

QString ConditionWatchManager::GetString(int n)
{
    if (n == 0)
        n = m_packet.GetWord();
    return m_packet.GetString(n);
}

unsigned ConditionWatchManager::signByte()
{
    const QString sign = m_packet.GetString(1);
    return sign.isEmpty() ? 0u : unsigned(sign.at(0).unicode());
}

tfloat ConditionWatchManager::GetPrice_f()
{
    const QString sign = QString::asprintf("%X", signByte());
    tfloat price;
    price.sign = sign.at(0);
    price.value = GetFloat();
    return price;
}

tfloat ConditionWatchManager::GetPrice_i()
{
    const QString sign = QString::asprintf("%X", signByte());
    tfloat price;
    price.sign = sign.at(0);
    price.value = float(GetLong());
    return price;
}

tfloat ConditionWatchManager::GetAbsPrice_f()
{
    tfloat price = GetPrice_f();
    price.value = std::fabs(price.value);
    return price;
}

tfloat ConditionWatchManager::GetAbsPrice_i()
{
    tfloat price = GetPrice_i();
    price.value = std::fabs(price.value);
    return price;
}

void ConditionWatchManager::GetPrice_f(double& value, QString& mark, int absolute)
{
    const tfloat price = GetPrice_f();
    value = absolute ? std::fabs(double(price.value)) : double(price.value);
    mark = QString(price.sign);
}

void ConditionWatchManager::GetPrice_i(double& value, QString& mark, int absolute)
{
    const tfloat price = GetPrice_i();
    value = absolute ? std::fabs(double(price.value)) : double(price.value);
    mark = QString(price.sign);
}

// ---- snapshot responses

void ConditionWatchManager::ReadLastPrice(CSise& sise, PriceReader price)
{
    double value = 0;
    QString mark;
    (this->*price)(value, mark, 0);
    sise.SetValue(typeTargetPrice, value);
    sise.SetMark(typeTargetPrice, mark);
    const QString priceMark = mark;
    (this->*price)(value, mark, 0);
    sise.SetValue(typeTargetChange, value);
    sise.SetMark(typeTargetChange, priceMark);
    sise.SetValue(typeTargetRate, GetFloat());
    sise.SetMark(typeTargetRate, priceMark);
    sise.SetValue(typeTargetVolume, GetLong());
    sise.SetValue(typeTargetTradeVolume, 0);
}

bool ConditionWatchManager::ReadLevels(CSise& sise, PriceReader price)
{
    double value = 0;
    QString mark;
    // Open, high, low and six numbers go unread by the condition watch.
    for (int i = 0; i < 3; ++i)
        (this->*price)(value, mark, 0);
    for (int i = 0; i < 6; ++i)
        GetLong();
    (this->*price)(value, mark, 0);
    sise.SetValue(typeTargetBid, value);
    sise.SetMark(typeTargetBid, mark);
    GetLong();
    (this->*price)(value, mark, 0);
    sise.SetValue(typeTargetOffer, value);
    sise.SetMark(typeTargetOffer, mark);
    GetLong();
    for (int i = 0; i < 4; ++i) {
        (this->*price)(value, mark, 0);
        GetLong();
    }
    return !m_packet.ReadPastEnd();
}

bool ConditionWatchManager::ReadStockRecord(CSise& sise)
{
    const PriceReader price = &ConditionWatchManager::GetPrice_i;
    double value = 0;
    QString mark;
    sise.SetCode(GetString(0).trimmed());
    GetString(0); // name
    // The four values in front of the last price are the watch list's, not ours.
    (this->*price)(value, mark, 0);
    (this->*price)(value, mark, 0);
    GetLong();
    (this->*price)(value, mark, 0);
    ReadLastPrice(sise, price);
    for (int i = 0; i < 5; ++i)
        GetLong();
    return ReadLevels(sise, price);
}

bool ConditionWatchManager::ReadFuturesRecord(CSise& sise)
{
    const PriceReader price = &ConditionWatchManager::GetPrice_f;
    double value = 0;
    QString mark;
    sise.SetCode(GetString(0).trimmed());
    GetString(0); // name
    ReadLastPrice(sise, price);
    GetLong();
    for (int i = 0; i < 2; ++i) {
        (this->*price)(value, mark, 0);
        GetLong();
    }
    return ReadLevels(sise, price);
}

bool ConditionWatchManager::ReadIndexRecord(CSise& sise)
{
    double value = 0;
    QString mark;
    sise.SetCode(QLatin1Char('0') + GetString(0).trimmed());
    GetPrice_f(value, mark, 0);
    sise.SetValue(typeTargetPrice, value);
    sise.SetMark(typeTargetPrice, mark);
    sise.SetValue(typeTargetChange, GetFloat());
    sise.SetValue(typeTargetRate, GetFloat());
    sise.SetMark(typeTargetChange, mark);
    sise.SetMark(typeTargetRate, mark);
    sise.SetValue(typeTargetVolume, GetLong());
    return !m_packet.ReadPastEnd();
}

void ConditionWatchManager::ApplySnapshot(int itemType, const CSise& read)
{
    conditionwatch::CDataKeeper* keeper = GetDataKeeper(itemType, typeControlCondition);
    CSise* sise = keeper ? keeper->GetSise(read.GetCode()) : nullptr;
    if (!sise)
        return;
    sise->CopyQuote(read);
    SendSiseToControl(sise);
    keeper->Check(read.GetCode(), QString());
    if (m_pLink)
        for (const QString& type : realTypesOf(itemType))
            m_pLink->DoRegister(type, read.GetCode());
}

LRESULT ConditionWatchManager::OnRecvRQData2(WPARAM wParam, LPARAM lParam)
{
    const auto* data = reinterpret_cast<const char*>(wParam);
    if (!data || lParam <= 0 || !m_pLink)
        return 0;
    // The hub's buffer lives only during the call.
    const QByteArray buffer(data, int(lParam));
    const QString tr = m_pLink->GetReceiveRQTrCode();
    int itemType = typeItemAll;
    if (tr == kStockTr)
        itemType = typeItemStock;
    else if (tr == kFuturesTr)
        itemType = typeItemFutures;
    else if (tr == kIndexTr)
        itemType = typeItemIndex;
    else
        return 0;

    m_packet.Clear();
    m_packet.SetReadBuffer(buffer.constData(), long(buffer.size()));
    const int count = m_packet.GetWord();
    for (int i = 0; i < count; ++i) {
        CSise read(typeItem(itemType), QString {});
        const bool whole = itemType == typeItemStock ? ReadStockRecord(read)
            : itemType == typeItemFutures            ? ReadFuturesRecord(read)
                                                     : ReadIndexRecord(read);
        // A record cut short by the end of the response is dropped with what follows it.
        if (!whole)
            break;
        ApplySnapshot(itemType, read);
    }
    m_packet.Clear();
    return 0;
}

// ---- real-time records

void ConditionWatchManager::OnReceive_Sise_Che(int itemType, const QByteArray& record)
{
    CPacketData reader;
    reader.SetReadBuffer(record.constData(), long(record.size()));
    CSise read(typeItem(itemType), QString {});
    // What a trade record tells of its code: price with its sign, change, change rate, the
    // trade's volume with its side and the day's volume.
    const auto trade = [&read](const QString& code, char16_t sign, double last, double change, double rate,
                               char16_t side, double tradeVolume, double volume) {
        read.SetCode(code);
        read.SetValue(typeTargetPrice, last);
        read.SetMark(typeTargetPrice, markOf(sign));
        read.SetValue(typeTargetChange, change);
        read.SetValue(typeTargetRate, rate);
        read.SetValue(typeTargetTradeVolume, tradeVolume);
        read.SetMark(typeTargetTradeVolume, markOf(side));
        read.SetValue(typeTargetVolume, volume);
    };
    if (itemType == typeItemStock) {
        SISE_17 rec {};
        if (!ParseSise17(&rec, reader))
            return;
        trade(codeOf(rec.code, sizeof(rec.code)), rec.value8Sign, rec.value8, rec.value9, rec.value10, rec.side,
              rec.value12, rec.value13);
    } else if (itemType == typeItemFutures) {
        SISE_40 rec {};
        if (!ParseSise40(&rec, reader))
            return;
        trade(codeOf(rec.code, sizeof(rec.code)), rec.value6Sign, rec.value6, rec.value7, rec.value16, rec.side,
              rec.value17, rec.value18);
    } else {
        SISE_25 rec {};
        if (!ParseSise25(&rec, reader))
            return;
        trade(QLatin1Char('0') + codeOf(rec.code, sizeof(rec.code)), rec.value1Sign, rec.value1, rec.value2,
              rec.value3, 0, 0, rec.value7);
    }
    conditionwatch::CDataKeeper* keeper = GetDataKeeper(itemType, typeControlCondition);
    CSise* sise = keeper->GetSise(read.GetCode());
    if (!sise)
        return;
    for (int index : {int(typeTargetPrice), int(typeTargetChange), int(typeTargetRate), int(typeTargetVolume)})
        sise->SetValue(index, read.GetValue(index));
    // An index record carries no trade volume.
    if (itemType != typeItemIndex) {
        sise->SetValue(typeTargetTradeVolume, read.GetValue(typeTargetTradeVolume));
        sise->SetMark(typeTargetTradeVolume, read.GetMark(typeTargetTradeVolume));
    }
    const QString priceMark = read.GetMark(typeTargetPrice);
    for (int index : {int(typeTargetPrice), int(typeTargetChange), int(typeTargetRate)})
        sise->SetMark(index, priceMark);
    SendSiseToControl(sise);
    keeper->Check(sise->GetCode(), QString());
}

void ConditionWatchManager::OnReceive_Sise_Hoga(int itemType, const QByteArray& record)
{
    CPacketData reader;
    reader.SetReadBuffer(record.constData(), long(record.size()));
    QString code;
    double bid = 0;
    double offer = 0;
    QString bidMark;
    QString offerMark;
    if (itemType == typeItemStock) {
        SISE_18 rec {};
        if (!ParseSise18(&rec, reader))
            return;
        code = codeOf(rec.code, sizeof(rec.code));
        bid = rec.level[0].value1;
        bidMark = markOf(rec.level[0].value1Sign);
        offer = rec.level[0].value2;
        offerMark = markOf(rec.level[0].value2Sign);
    } else {
        SISE_41F rec {};
        if (!ParseSise41F(&rec, reader))
            return;
        code = codeOf(rec.code, sizeof(rec.code));
        bid = rec.level[0].value1;
        bidMark = markOf(rec.level[0].value1Sign);
        offer = rec.level[0].value2;
        offerMark = markOf(rec.level[0].value2Sign);
    }
    conditionwatch::CDataKeeper* keeper = GetDataKeeper(itemType, typeControlCondition);
    CSise* sise = keeper->GetSise(code);
    if (!sise)
        return;
    sise->SetValue(typeTargetBid, bid);
    sise->SetMark(typeTargetBid, bidMark);
    sise->SetValue(typeTargetOffer, offer);
    sise->SetMark(typeTargetOffer, offerMark);
    SendSiseToControl(sise);
    keeper->Check(code, QString());
}

LRESULT ConditionWatchManager::OnRecvRealData(WPARAM wParam, LPARAM lParam)
{
    const auto* data = reinterpret_cast<const char*>(wParam);
    if (!data || lParam <= 0 || !m_pLink)
        return 0;
    const QByteArray record(data, int(lParam));
    const QString type = m_pLink->GetReceiveRTTrCode();
    if (type == QLatin1String("17"))
        OnReceive_Sise_Che(typeItemStock, record);
    else if (type == QLatin1String("40"))
        OnReceive_Sise_Che(typeItemFutures, record);
    else if (type == QLatin1String("25"))
        OnReceive_Sise_Che(typeItemIndex, record);
    else if (type == QLatin1String("18"))
        OnReceive_Sise_Hoga(typeItemStock, record);
    else if (type == QLatin1String("41"))
        OnReceive_Sise_Hoga(typeItemFutures, record);
    return 0;
}
