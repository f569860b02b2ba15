/*
 * Fills and clears the board code lists, which are sections of a profile file holding a count, a
 * list of codes and a list of names. FillBoardSection finds the section in kBoardMarkets, queries
 * the local database for that market and writes the result through writeBoardSection.
 * RebuildBoardCodeLists fills the full lists and empties the shown ones; RefreshBoardCodeLists
 * refills both, but keeps in a shown list only codes that were there before. The int results are 0
 * on failure too, so they tell a caller nothing about success.
 */
#include "ScreenShell/BoardCodeLists.h"

#include "ScreenShell/CodeHistory.h"

#include "ShellLog.h"

#include "RuntimeInterfaces/IApplication.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantList>

#include <array>

namespace {

// One row ties a market's two sections to the filter of its query. The query has exactly three
// placeholders for market types, hence the fixed array of three.
struct BoardMarket {
    const char* allCodes;
    const char* shownCodes;
    const char* productCode;
    std::array<const char*, 3> marketTypes; // unused places repeat the first type
};

constexpr std::array<BoardMarket, 6> kBoardMarkets{{
    {"COMPLEXALLCODE", "COMPLEXUNSEL", "0001", {"0", "1", "3"}},
    {"HSXALLCODE", "HSXUNSEL", "0001", {"0", "0", "0"}},
    {"HNXALLCODE", "HNXUNSEL", "0001", {"1", "1", "1"}},
    {"UPCOMALLCODE", "UPCOMUNSEL", "0001", {"3", "3", "3"}},
    {"HSXCWALLCODE", "HSXCWUNSEL", "0007", {"0", "0", "0"}},
    {"HSXETFALLCODE", "HSXETFUNSEL", "0004", {"0", "0", "0"}},
}};

// The profile functions read a list into a buffer of this many characters, its end included.
constexpr int kStockListBuffer = 15000;

const BoardMarket* boardMarketOf(const QString& section)
{
    // Either section name finds the row, so the full and the shown list share one query. The
    // result points into the static table; null means an unknown section.
    for (const BoardMarket& market : kBoardMarkets) {
        if (section == QLatin1String(market.allCodes) || section == QLatin1String(market.shownCodes))
            return &market;
    }
    return nullptr;
}

// A file the lists are written to first starts as UTF-16: names of any language keep.
void createBoardFile(const QString& path)
{
    const QString resolved = ResolvePath(path);
    if (QFileInfo::exists(resolved))
        return;
    // The two bytes are the little-endian UTF-16 byte order mark and must be in place before the
    // first key is written.
    QDir().mkpath(QFileInfo(resolved).absolutePath());
    WriteFileAtomically(resolved, QByteArray("\xFF\xFE", 2));
}

void writeBoardSection(const QString& section, int count, const QString& codes, const QString& names,
                       const QString& path)
{
    createBoardFile(path);
    WritePrivateProfileString(section, QStringLiteral("count"), QString::number(count), path);
    WritePrivateProfileString(section, QStringLiteral("stocklist"), codes, path);
    WritePrivateProfileString(section, QStringLiteral("stocklistname"), names, path);
}

} // namespace

namespace BoardCodeLists {

QStringList AllCodeSections()
{
    QStringList sections;
    for (const BoardMarket& market : kBoardMarkets)
        sections << QLatin1String(market.allCodes);
    return sections;
}

QStringList ShownCodeSections()
{
    QStringList sections;
    for (const BoardMarket& market : kBoardMarkets)
        sections << QLatin1String(market.shownCodes);
    return sections;
}

// A nonzero all takes every row of the query; zero keeps only codes already in the section's
// stocklist. An unknown section, no database, a failed query or an empty result leaves the section
// as it was, while rows of which none passes the filter write count 0.
int FillBoardSection(IApplication* application, const QString& section, int all, const QString& path)
{
    QString existing;
    if (GetPrivateProfileInt(section, QStringLiteral("COUNT"), 0, path) > 0) {
        existing = GetPrivateProfileString(section, QStringLiteral("stocklist"), QString(), path)
                       .left(kStockListBuffer - 1)
                       .trimmed();
        // The spaces at both ends make the search below match whole codes: in " AAB ACB " the text
        // " AAB " is found, but " AA " is not.
        if (!existing.isEmpty())
            existing = QLatin1Char(' ') + existing + QLatin1Char(' ');
    }

    const BoardMarket* market = boardMarketOf(section);
    // Without a local database there is no master to fill from.
    if (!market || !application || !application->GetDatabase())
        return 0;
    // The codes and the kind of the market are bound: a code never becomes statement text.
    const QString sql = QStringLiteral("SELECT StockCode, IFNULL(%1, '') FROM RaziZadiro WHERE StockCode IS NOT NULL "
                                       "AND ProductCode = ? AND MarketType IN (?, ?, ?)")
                            .arg(CodeHistory::NameColumn());
    // The order follows the placeholders: product code first, then the three types. The name
    // column stands in the text itself, since SQL cannot bind an identifier.
    const QVariantList values{QString::fromLatin1(market->productCode), QString::fromLatin1(market->marketTypes[0]),
                              QString::fromLatin1(market->marketTypes[1]), QString::fromLatin1(market->marketTypes[2])};
    QString error;
    MASTER_RESULT rows;
    if (!application->ExecSqlBound(sql, values, &error, &rows)) {
        ShellLog(__LINE__, CLog::LOG_ERROR, "%s", error);
        return 0;
    }
    if (rows.isEmpty())
        return 0;

    QString codes(QLatin1Char(' '));
    QString names(QLatin1Char(' '));
    int count = 0;
    for (const QStringList& row : std::as_const(rows)) {
        const QString code = row.value(0);
        QString name = row.value(1).trimmed();
        if (name.isEmpty())
            name = code;
        if (!all && !existing.contains(QLatin1Char(' ') + code + QLatin1Char(' ')))
            continue;
        // Rows (AAB, Alpha) and (ACB, no name) give codes " AAB ACB ", names " Alpha@!ACB@!" and
        // count 2; both lists keep the same order.
        codes += code + QLatin1Char(' ');
        names += name + QStringLiteral("@!");
        ++count;
    }
    writeBoardSection(section, count, codes, names, path);
    return 0;
}

int ClearBoardSection(const QString& section, const QString& path)
{
    // Empty, not null: a null value would delete the keys.
    writeBoardSection(section, 0, QStringLiteral(""), QStringLiteral(""), path);
    return 0;
}

int RebuildBoardCodeLists(IApplication* application, const QString& path)
{
    for (const QString& section : AllCodeSections())
        FillBoardSection(application, section, 1, path);
    for (const QString& section : ShownCodeSections())
        ClearBoardSection(section, path);
    return 0;
}

// A shown list is filtered by its own old contents, not by the full list, so neither loop depends
// on the other.
int RefreshBoardCodeLists(IApplication* application, const QString& path)
{
    for (const QString& section : ShownCodeSections())
        FillBoardSection(application, section, 0, path);
    for (const QString& section : AllCodeSections())
        FillBoardSection(application, section, 1, path);
    return 0;
}

} // namespace BoardCodeLists
