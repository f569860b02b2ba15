// The spreadsheet link's market values: the keys of a code, the snapshot requests, the
// four record decoders and the value messages to the servers.
#include "SheetLink.h"

#include "LogService/Log.h"

#include <memory>

using namespace sheetlink;

namespace {

enum : LPARAM { kStockSnapshot = 3010, kFuturesSnapshot = 3600, kStockReal = 17, kFuturesReal = 40 };

} // namespace

bool CSheetLink::CreateCodeKeys(const QString& code, const QString& market)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return false;
    for (const char* field : kFieldNames) {
        const QString key = MakeKey(market, trimmed, field);
        m_mapValues.insert(key, QString());
        m_mapSubscribers.insert(key, 0);
    }
    return true;
}

void CSheetLink::RemoveCodeKeys(const QString& code)
{
    for (const char* field : kFieldNames) {
        for (const QString& market : {kStockMarket, kFuturesMarket}) {
            const QString key = MakeKey(market, code, field);
            m_mapValues.remove(key);
            m_mapSubscribers.remove(key);
        }
    }
    m_mapCodeMarket.remove(code);
}

bool CSheetLink::HasActiveKey(const QString& code) const
{
    for (const char* field : kFieldNames) {
        for (const QString& market : {kStockMarket, kFuturesMarket}) {
            if (m_mapSubscribers.value(MakeKey(market, code, field)) > 0)
                return true;
        }
    }
    return false;
}

void CSheetLink::PublishCode(const QString& code, const QString& market)
{
    QString text;
    for (const char* field : kFieldNames) {
        const QString key = MakeKey(market, code, field);
        const auto value = m_mapValues.constFind(key);
        if (value != m_mapValues.cend())
            text += key + QStringLiteral("=s") + value.value() + QLatin1Char(';');
    }
    if (text.isEmpty())
        return;
    for (HWND server : QList<HWND>(m_arrServers))
        SendToServer(server, text);
}

void CSheetLink::RequestCodes(const QString& market, const QStringList& items)
{
    const SnapshotRequest request = SnapshotRequestOf(market);
    if (!request.trCode)
        return;
    QStringList skipped;
    const QList<QByteArray> records = BuildSnapshotRequests(request, items, &skipped);
    LogSkipped(skipped);
    for (const QByteArray& record : records)
        SendTr(request.trCode, record);
}

void CSheetLink::LogSkipped(const QStringList& skipped)
{
    for (const QString& code : skipped) {
        CLog::SetInfo(__LINE__, LogSource(), CLog::LOG_WARNING);
        CLog::Log("Code longer than %d characters skipped: %s", kCodeWidth, code.trimmed());
    }
}

bool CSheetLink::IsShort(int result, const char* kind) const
{
    if (result == COpenDataRecords::RecordComplete)
        return false;
    // A record cut short would leave values of its last code half filled: none are taken.
    CLog::SetInfo(__LINE__, LogSource(), CLog::LOG_WARNING);
    CLog::Log("Record %s shorter than its layout: dropped", kind);
    return true;
}

QString CSheetLink::StoreValues(const QString& market, const QStringList& values)
{
    const QString code = values.value(0);
    if (code.isEmpty())
        return {};
    for (int i = 0; i < kFieldCount; ++i)
        m_mapValues.insert(MakeKey(market, code, kFieldNames[size_t(i)]), values.value(i));
    PublishCode(code, market);
    return code;
}

void CSheetLink::DecodeStockReal(const QByteArray& record)
{
    COpenDataRecords::SISE_17 tick{};
    if (IsShort(COpenDataRecords::ParsingSISE17(&tick, record.constData(), long(record.size())), "17"))
        return;
    StoreValues(kStockMarket, ValuesOf(tick));
}

void CSheetLink::DecodeFuturesReal(const QByteArray& record)
{
    COpenDataRecords::SISE_40 tick{};
    if (IsShort(COpenDataRecords::ParsingSISE40(&tick, record.constData(), long(record.size())), "40"))
        return;
    StoreValues(kFuturesMarket, ValuesOf(tick));
}

namespace {

// Stores every row of a snapshot and registers its codes, the last one with the flag that
// sends the collected registrations.
template <class Output, class Parse>
void DecodeSnapshot(CSheetLink& link, const QByteArray& record, const QString& market, const char* realType,
                    const char* trCode, Parse parse)
{
    auto output = std::make_unique<Output>();
    if (link.IsShort(parse(output.get(), record.constData(), long(record.size())), trCode))
        return;
    const int count = std::min<int>(output->count, int(std::size(output->rec)));
    QStringList codes;
    for (int i = 0; i < count; ++i) {
        const QString code = link.StoreValues(market, ValuesOf(output->rec[i]));
        if (!code.isEmpty())
            codes << code;
    }
    for (qsizetype i = 0; i < codes.size(); ++i)
        link.RegisterReal(realType, codes[i], i + 1 == codes.size() ? 1 : 0);
}

} // namespace

void CSheetLink::DecodeStockSnapshot(const QByteArray& record)
{
    DecodeSnapshot<COpenDataRecords::dso_301011Output>(*this, record, kStockMarket, "17", "301011",
                                                        &COpenDataRecords::Parsing301011);
}

void CSheetLink::DecodeFuturesSnapshot(const QByteArray& record)
{
    DecodeSnapshot<COpenDataRecords::dso_360012Output>(*this, record, kFuturesMarket, "40", "360012",
                                                        &COpenDataRecords::Parsing360012);
}

LPARAM CSheetLink::ResponseKind(const QString& trCode, int)
{
    if (trCode == QLatin1String("301011"))
        return kStockSnapshot;
    if (trCode == QLatin1String("360012"))
        return kFuturesSnapshot;
    return 0;
}

LPARAM CSheetLink::RealTimeKind(const QString& realType)
{
    if (realType == QLatin1String("17"))
        return kStockReal;
    if (realType == QLatin1String("40"))
        return kFuturesReal;
    return 0;
}

void CSheetLink::OnPostedResponse(LPARAM kind, const QByteArray& record)
{
    if (kind == kStockSnapshot)
        DecodeStockSnapshot(record);
    else if (kind == kFuturesSnapshot)
        DecodeFuturesSnapshot(record);
}

void CSheetLink::OnPostedReal(LPARAM kind, const QByteArray& record)
{
    if (kind == kStockReal)
        DecodeStockReal(record);
    else if (kind == kFuturesReal)
        DecodeFuturesReal(record);
}
