// "ConcernIndica.inf" as another program or version left it: any bytes are the file, read
// as the context menu's favourites popup reads it. Every name is one trimmed, non-empty
// line, and there are never more names than command ids for them. The entries registered one
// by one into a new file, as the control adds favourites, read back as the same entries, and
// registered again into another new file give the same bytes.
// Seeds: a favourites file as the control appends to it, one with blank lines and CR LF
// endings, and one with bytes that are not text.
#include "FuzzSupport.h"

#include "ChartWndCommands.h"
#include "ConcernIndicaRegistry.h"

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
    // Saved as the control saves favourites, and saved again from what that file holds.
    const auto registered = [&](const QStringList& entries, const QString& file) {
        QFile::remove(file);
        for (const QString& entry : entries)
            concern_registry::Register(file, entry);
        QFile saved(file);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    };
    const QString first = folder.filePath(QStringLiteral("first.inf"));
    const QByteArray firstBytes = registered(concern_registry::ReadEntries(path), first);
    const QStringList kept = concern_registry::ReadEntries(first);
    const QByteArray secondBytes = registered(kept, folder.filePath(QStringLiteral("second.inf")));
    FUZZ_CHECK(concern_registry::ReadEntries(folder.filePath(QStringLiteral("second.inf"))) == kept);
    FUZZ_CHECK(secondBytes == firstBytes);
    return 0;
}
