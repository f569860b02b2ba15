#include "OpenApiRequest.h"

#include "CommonKit/PacketData.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QStringList>

namespace openapi {

int ToInt(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    qsizetype end = i;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    const qlonglong value = text.mid(i, end - i).toLongLong();
    return int(std::clamp<qlonglong>(value, INT32_MIN, INT32_MAX));
}

QString ReadAnswerText(const QByteArray& record)
{
    if (record.size() < 2)
        return {};
    CPacketData packet;
    packet.SetReadBuffer(record.constData(), long(record.size()));
    const WORD length = packet.GetWord();
    // The length word cannot take the reader past the record.
    return packet.GetString(std::min<long>(length, long(record.size()) - 2));
}

namespace {

// One query with bound values; false (the error logged) when it fails.
bool Query(IApplication* app, const QString& sql, const QString& value, MASTER_RESULT* rows, const char* logSource)
{
    QString error;
    if (app->ExecSqlBound(sql, {value}, &error, rows))
        return true;
    CLog::SetInfo(__LINE__, logSource, CLog::LOG_ERROR);
    CLog::Log("%s", error);
    return false;
}

void AddText(CPacketData& packet, const QString& text)
{
    packet.AddWord(WORD(text.size()));
    packet.AddString(text);
}

void AddInt(CPacketData& packet, int value)
{
    packet.AddLong(ULONG(value));
}

} // namespace

QByteArray BuildTradeRequest(const QString& text, IApplication* app, const QString& branch, const char* logSource)
{
    const QStringList f = text.split(QLatin1Char('|'));
    if (!app || f.size() < 10 || f[1].size() < 2)
        return {};
    const QString stockSql = QStringLiteral("SELECT %1 FROM RaziZadiro WHERE StockCode = ? AND ProductCode <> '9999'");
    MASTER_RESULT rows;
    if (!Query(app, stockSql.arg(QStringLiteral("ProductCode")), f[3], &rows, logSource) || rows.isEmpty())
        return {};
    const QString product = rows.first().value(0);

    CPacketData packet;
    AddInt(packet, ToInt(f[0]));
    AddText(packet, f[1].left(f[1].size() - 2));
    AddText(packet, f[1].right(2));
    AddText(packet, f[2]);
    AddText(packet, f[3]);
    AddText(packet, f[4]);
    AddInt(packet, ToInt(f[5]));
    AddInt(packet, ToInt(f[6]));
    AddInt(packet, ToInt(product.right(1)));
    AddText(packet, f[7]);

    rows.clear();
    if (!Query(app, QStringLiteral("SELECT bank_cd, bank_acct FROM AcntBankCode WHERE bank_cd = ?"), f[7], &rows,
               logSource)
        || rows.isEmpty())
        return {};
    AddText(packet, rows.first().value(0));
    AddText(packet, branch);
    AddInt(packet, ToInt(f[8]));
    AddText(packet, QStringLiteral("0"));
    AddInt(packet, 0);
    AddInt(packet, ToInt(f[9]));

    rows.clear();
    if (!Query(app, stockSql.arg(QStringLiteral("MarketType")), f[3], &rows, logSource) || rows.isEmpty())
        return {};
    AddInt(packet, ToInt(product) + 1);
    return QByteArray(packet.GetData(), qsizetype(packet.GetLength()));
}

} // namespace openapi
