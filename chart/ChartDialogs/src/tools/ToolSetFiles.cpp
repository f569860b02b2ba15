/*
 * Handles saved drawing-tool sets, whose file title carries market, code, name and, for sets bound
 * to one period, unit and value. A folder is listed as titles, a title is split into fields or
 * turned back into a path, and a set file is loaded to get its date and tool count. Reading is not
 * passive: a set that fails to load is deleted from disk.
 */
#include "ChartDialogs/ToolSetFiles.h"

#include "ChartDialogs/PropertyBASE.h"
#include "framework/LeadingNumber.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/ValueFormat.h"

#include "platform/Archive.h"
#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>


namespace tool_sets {

bool ParseToolSetTitle(const QString& title, ToolSetTitle* fields)
{
    if (!title.contains(QLatin1Char('_')))
        return false;
    ToolSetTitle parsed;
    const qsizetype first = title.indexOf(QLatin1Char('_'));
    parsed.market = chart_dialogs::LeadingInteger(title.left(first));
    const QString rest = title.mid(first + 1);
    // The underscores after the market decide the form. "4_A_B_C" leaves "A_B_C" with two, so it
    // is linked, with code "A" and name "B_C"; "4_A_B_분_5" leaves three, so it has unit "분" and
    // value "5", which PeriodText shows as "5분".
    parsed.linked = rest.count(QLatin1Char('_')) < 3;
    const int fieldCount = parsed.linked ? 2 : 4;
    QStringList pieces;
    qsizetype at = 0;
    for (int i = 0; i < fieldCount - 1; ++i) {
        const qsizetype next = rest.indexOf(QLatin1Char('_'), at);
        if (next < 0)
            break;
        pieces << rest.mid(at, next - at);
        at = next + 1;
    }
    // The last field takes all the remaining text, further underscores included.
    pieces << rest.mid(at);
    parsed.code = pieces.value(0);
    parsed.name = pieces.value(1);
    if (!parsed.linked) {
        parsed.unit = pieces.value(2);
        parsed.value = pieces.value(3);
    }
    if (fields)
        *fields = parsed;
    return true;
}

QString PeriodText(const ToolSetTitle& fields)
{
    return fields.linked ? QStringLiteral("연동") : fields.value + fields.unit;
}

QString ListingMarketName(int market)
{
    switch (market) {
    case 4: return QStringLiteral("KOSPI선물인덱스");
    case 14: return QStringLiteral("KOSPI선물");
    case 15: return QStringLiteral("주식선물");
    case 16: return QStringLiteral("상품선물");
    case 25: return QStringLiteral("개별옵션");
    case 26: return QStringLiteral("상품옵션");
    case 34: return QStringLiteral("KOSPI옵션");
    case 44: return QStringLiteral("CME선물");
    case 54: return QStringLiteral("EUREX");
    case 111: return QStringLiteral("해외선물");
    case 112: return QStringLiteral("해외옵션");
    case 124: return QStringLiteral("미니선물");
    case 126: return QStringLiteral("CME USD선물");
    case 134: return QStringLiteral("미니옵션");
    default: return QString();
    }
}

QString SearchMarketName(int market)
{
    // The market predicates go first, so a code in the switch below counts only when none of them
    // claims it.
    if (IsStockCodeMarket(market))
        return QStringLiteral("주식");
    if (IsIndustryMarket(market))
        return QStringLiteral("업종");
    if (IsF_O_DomesticMarket(market, 0, 0, 0))
        return QStringLiteral("선옵");
    switch (market) {
    case 1014: return QStringLiteral("ELW");
    case 15: return QStringLiteral("주식선물");
    case 111: return QStringLiteral("해외선물");
    case 112: return QStringLiteral("해외옵션");
    default: return QString();
    }
}

QStringList ListToolSetTitles(const QString& saveFolder)
{
    // The files "*.sap" in any case, not hidden, in name order, as QDir lists them with that
    // filter; matched here by their suffix, since a name filter is made into a pattern and
    // compiled at every listing, most of the time of a folder of a few sets.
    const QLatin1String suffix(".sap");
    QStringList titles;
    QDirIterator files(ResolvePath(saveFolder), QDir::Files | QDir::NoDotAndDotDot);
    while (files.hasNext()) {
        const QString name = files.nextFileInfo().fileName();
        if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            titles << name;
    }
    // Sorted with the suffix still on: "a-b.sap" comes before "a.sap" because "-" sorts below ".",
    // while the bare titles would sort the other way round.
    std::sort(titles.begin(), titles.end());
    for (QString& title : titles)
        title.chop(suffix.size());
    return titles;
}

QString ToolSetFile(const QString& saveFolder, const QString& title)
{
    return saveFolder + title + QStringLiteral(".sap");
}

QString DamagedToolSetNotice(const QString& path)
{
    return QStringLiteral("[오류]%1 비정상적인 추세선 파일입니다! 강제 삭제합니다").arg(path);
}

ToolSetInfo ReadToolSetFile(const QString& path)
{
    ToolSetInfo info;
    QFile file(ResolvePath(path));
    // A file that cannot be opened is neither marked damaged nor removed; the caller gets the
    // default info.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return info;
    QByteArray bytes;
    // The size is checked before reading, so an oversized file is never brought into memory; it
    // then counts as not loaded.
    const bool oversized = file.size() > kMostToolSetBytes;
    if (!oversized)
        bytes = file.readAll();
    // Closed before the removal below, as Windows may refuse to delete an open file.
    file.close();
    CProperty_BASE chart;
    bool loaded = false;
    if (!oversized) {
        // The form the chart window writes sets in: objects only, the price layer's tools kept.
        chart.m_objectsOnly = 1;
        chart.m_dataLeftOut = 0;
        CArchive ar(bytes);
        chart.Serialize(ar);
        loaded = ar.IsOk();
    }
    if (!loaded) {
        QFile::remove(file.fileName());
        info.damaged = true;
        return info;
    }
    info.date = GetXPacketDateString(chart.m_referenceDate, 0);
    // Tools of the price layer and of the other Y layers are added up: 2 on the price layer and 1
    // on each of two others give 4.
    info.count = int(chart.m_price.m_analTools.size());
    for (qsizetype i = 0; i < chart.m_yLayers.size(); ++i)
        info.count += int(chart.m_yLayers[i].m_analTools.size());
    return info;
}

} // namespace tool_sets
