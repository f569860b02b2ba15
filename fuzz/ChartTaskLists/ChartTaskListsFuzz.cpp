// The task pages' lists as another program or version left them: any bytes are the
// markets library, the indicator library, the time-zone list and the favourites file, one of
// them an input, read as the pages and the favourites registry read them. No market series the page leaves
// out is listed and each carries 6, or 7 under the news categories; no indicator the
// screen leaves out is filed and no folder is listed twice; every favourite is one trimmed
// line that the registry finds, refuses a second time and removes alone; every time zone
// the page lists is the chart window's entry of the same index.
// Seeds: lists in CP949 and UTF-16LE (encoded by iconv) as the formula manager and the
// registry write them.
#include "FuzzSupport.h"

#include "ConcernIndicaRegistry.h"
#include "GMTTimeChecks.h"
#include "TaskIndicaMarks.h"
#include "TaskIndicaNames.h"
#include "TaskPageFilters.h"

#include "ChartDialogs/ItemLibrary.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

void WriteTaskListInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

void CheckMarkets(const QString& sysPath)
{
    namespace filters = task_page_filters;
    for (const int screen : {501, 3401}) {
        const QList<MarketPageCategory> page = ReadMarketPage(sysPath, screen);
        for (const MarketPageCategory& category : page) {
            FUZZ_CHECK(!category.name.isEmpty());
            const bool news = filters::Contains(filters::kMarketNewsCategories, category.name, Qt::CaseSensitive);
            for (const MarketPageSeries& series : category.series) {
                FUZZ_CHECK(!filters::Contains(filters::kMarketSkipped, series.name));
                FUZZ_CHECK(series.number == (news ? 7 : 6));
                FUZZ_CHECK(MarketEntryName(category.name, series.name).startsWith(category.name));
            }
        }
        FUZZ_CHECK(ReadMarketPage(sysPath, screen).size() == page.size());
    }
}

void CheckIndicators(const QString& sysPath)
{
    namespace filters = task_page_filters;
    const QList<ItemLibraryEntry> system = CItemLibrary(sysPath, QString()).ReadSystem(2);
    IndicaNamesOptions fx;
    fx.fxOrderChart = 1;
    IndicaNamesOptions all;
    all.industry = 1;
    all.derive = 1;
    for (const IndicaNamesOptions& options : {fx, all}) {
        QSet<int> seen;
        for (const IndicaNamesFolder& folder : FileIndicaNames(system, options)) {
            FUZZ_CHECK(!seen.contains(folder.index));
            seen.insert(folder.index);
            for (const IndicaNamesEntry& entry : folder.entries) {
                FUZZ_CHECK(!filters::Contains(filters::kIndicaAlwaysSkipped, entry.name));
                if (options.fxOrderChart == 1)
                    FUZZ_CHECK(!filters::Contains(filters::kIndicaFxSkipped, entry.name));
            }
        }
    }
}

// The time zones as the GMT page and the chart window read them (GMTTimeChecks.h).
void CheckTimeZones(const QString& sysPath) { CheckGMTTimeFile(GMTTimeFile(sysPath)); }

void CheckFavourites(const QString& path)
{
    const QStringList entries = concern_registry::ReadEntries(path);
    for (const QString& entry : entries) {
        FUZZ_CHECK(!entry.isEmpty() && entry == entry.trimmed());
        FUZZ_CHECK(!entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')));
        FUZZ_CHECK(concern_registry::IsRegistered(path, entry) == 1);
    }
    if (entries.isEmpty())
        return;
    const QString first = entries.first();
    FUZZ_CHECK(concern_registry::Register(path, first) == 0);
    FUZZ_CHECK(concern_registry::Unregister(path, first) == 1);
    QStringList others;
    for (const QString& entry : entries)
        if (entry.compare(first, Qt::CaseInsensitive) != 0)
            others.append(entry);
    FUZZ_CHECK(concern_registry::ReadEntries(path) == others);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    // The library folders, made once.
    static const bool folders = QDir(folder.path()).mkpath(QStringLiteral("Logic/Market"))
        && QDir(folder.path()).mkpath(QStringLiteral("Logic/Indica"));
    FUZZ_CHECK(folders);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString sys = folder.path();
    // One of the four readers an input, as the bytes' sum picks it; only the files that
    // reader reads are written (every reader reads only its own).
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    switch (sum % 4) {
    case 0:
        WriteTaskListInput(sys + QStringLiteral("/Logic/Market/New_Markets.dat"), bytes);
        WriteTaskListInput(sys + QStringLiteral("/Logic/Market/New_Global_Markets.dat"), bytes);
        CheckMarkets(sys);
        break;
    case 1:
        WriteTaskListInput(sys + QStringLiteral("/Logic/Indica/New_indica.dat"), bytes);
        CheckIndicators(sys);
        break;
    case 2:
        WriteTaskListInput(sys + QStringLiteral("/Logic/GMTTime.ini"), bytes);
        CheckTimeZones(sys);
        break;
    default: {
        const QString favourites = sys + QStringLiteral("/ConcernIndica.inf");
        WriteTaskListInput(favourites, bytes);
        CheckFavourites(favourites);
        break;
    }
    }
    return 0;
}
