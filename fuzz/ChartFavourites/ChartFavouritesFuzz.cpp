// "ConcernIndica.inf" as another program or version left it: any bytes are the file, read
// as the context menu's favourites popup reads it. Every name is one trimmed, non-empty
// line, and there are never more names than command ids for them.
// Seeds: a favourites file as the control appends to it, one with blank lines and CR LF
// endings, and one with bytes that are not text.
#include "FuzzSupport.h"

#include "ChartWndCommands.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("ConcernIndica.inf"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qsizetype(size)) == qsizetype(size));
    }
    const QStringList names = chart_host::ReadFavouriteIndicators(path);
    FUZZ_CHECK(names.size() <= chart_host::kMaxFavourites);
    for (const QString& name : names) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(name == name.trimmed());
        FUZZ_CHECK(!name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')));
    }
    return 0;
}
