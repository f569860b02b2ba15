// Market item files and item libraries of any bytes, as a user may edit them: the bytes are
// written as a shipped market item file (an even size) or as the system and user indicator
// libraries and the markets library (in folders without item files; an odd size), and read
// as such. A market item (at one value scale an input) reads the same twice, within the
// chart's room for base lines, and saved as the user's defaults reads back as it was saved
// and saves again to the same file;
// library names are never empty nor over 99 characters, the markets give at most 20
// categories, a file name taken from a library either stays in its folder or names no
// file, and a market item's file name is its name or a section and a file. Seeds: the
// objects page's fixtures in UTF-16LE and code page 949.
#include "FuzzPathFiles.h"

#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/MarketItemFile.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

bool SameSettings(const MarketItemSettings& a, const MarketItemSettings& b)
{
    if (a.nDataGubun != b.nDataGubun || a.nUseGubun != b.nUseGubun || a.nEtcGubun != b.nEtcGubun
        || a.strEtcText != b.strEtcText || a.nFloatPoint != b.nFloatPoint || a.bTitle != b.bTitle
        || a.nTitleObjDsp != b.nTitleObjDsp || a.lines.size() != b.lines.size() || a.bases.size() != b.bases.size())
        return false;
    for (qsizetype i = 0; i < a.lines.size(); ++i) {
        const MarketItemLine &x = a.lines[i], &y = b.lines[i];
        if (x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWeight != y.nWeight || x.nDrawType != y.nDrawType
            || x.nSubType != y.nSubType || x.nSubType2 != y.nSubType2 || x.nSubType3 != y.nSubType3
            || x.nSubType4 != y.nSubType4 || x.nSubType5 != y.nSubType5)
            return false;
    }
    for (qsizetype i = 0; i < a.bases.size(); ++i) {
        const MarketItemBase &x = a.bases[i], &y = b.bases[i];
        // Values as the file holds them: a text of six decimals.
        if (x.nType != y.nType || CMarketItemFile::FormatNumber(x.dValue) != CMarketItemFile::FormatNumber(y.dValue)
            || x.nCalc != y.nCalc || x.crColor != y.crColor || x.nStyle != y.nStyle || x.nWeight != y.nWeight)
            return false;
    }
    return true;
}

void CheckMarketItem(const CMarketItemFile& files, const CMarketItemFile& copies, const QString& name, int scale)
{
    {
        MarketItemSettings read;
        const ItemFileStatus status = files.ReadItem(name, scale, 3, read);
        if (scale < 0 || scale > 15) {
            FUZZ_CHECK(status == ItemFileStatus::OpenError);
            return;
        }
        FUZZ_CHECK(status == ItemFileStatus::Ok);
        FUZZ_CHECK(read.lines.size() == 3 && read.bases.size() <= CMarketItemFile::kBaseRoom);
        FUZZ_CHECK(read.strEtcText.size() <= 99);
        MarketItemSettings again;
        FUZZ_CHECK(files.ReadItem(name, scale, 3, again) == ItemFileStatus::Ok && SameSettings(read, again));

        MarketItemSettings comp;
        FUZZ_CHECK(files.ReadComp(scale, 2, comp) == (scale >= 9 ? ItemFileStatus::Ok : ItemFileStatus::Missing));
        FUZZ_CHECK(comp.vars.size() <= CMarketItemFile::kVarRoom);
        for (const MarketItemVar& var : comp.vars)
            FUZZ_CHECK(var.strName.size() <= 29);

        // Saved and read back: the same settings, where the file's 99 characters hold each value.
        bool fits = true;
        for (const MarketItemBase& base : read.bases)
            fits = fits && CMarketItemFile::FormatNumber(base.dValue).size() <= 99;
        if (scale % 5 != 0 || !fits)
            return;
        FUZZ_CHECK(files.SaveItem(name, scale, read) == ItemFileStatus::Ok);
        MarketItemSettings back;
        FUZZ_CHECK(copies.ReadItem(QStringLiteral("New_") + name, scale, 3, back) == ItemFileStatus::Ok);
        FUZZ_CHECK(SameSettings(read, back));
        // Saved again from what was read back, the same file.
        const auto copyBytes = [&] {
            QFile file(ResolvePath(files.DefaultCopy(name)));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray saved = copyBytes();
        FUZZ_CHECK(files.SaveItem(name, scale, back) == ItemFileStatus::Ok);
        FUZZ_CHECK(copyBytes() == saved);
        files.DeleteDefaultCopy(name);
    }
}

constexpr qsizetype kLookedUpEntries = 16;

void CheckLibraries(const CItemLibrary& library)
{
    for (const QList<ItemLibraryEntry>& entries : {library.ReadSystem(2), library.ReadUser(2)}) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const ItemLibraryEntry& entry = entries[i];
            FUZZ_CHECK(!entry.name.isEmpty() && entry.name.size() <= 99);
            FUZZ_CHECK(entry.fileName.size() <= 99 && entry.scale.size() <= 99);
            CItemLibrary::ScaleGroups(entry.scale);
            // The look-ups by name read the libraries again: the first entries only, so that
            // the work of an input stays in proportion to its size.
            if (i >= kLookedUpEntries)
                continue;
            const QString folder = GetPath_Logic_Indica(library.SysFolder());
            const QString file = library.ItemFile(2, library.GetObjFileNameFromDBName(2, entry.name), 0);
            if (!file.isEmpty()) {
                const QString rest = file.mid(folder.size());
                // (Dots inside a name, "MAC..ind", are no step out of the folder.)
                FUZZ_CHECK(file.startsWith(folder) && !rest.contains(QLatin1Char('/'))
                           && !rest.contains(QLatin1Char('\\')) && rest != QLatin1String("..") && rest != QLatin1String("."));
            }
            int user = -1;
            // No item file exists: nothing but a comparison indicator has a class code.
            const int code = library.FindIndicaClassCode(entry.name, user);
            FUZZ_CHECK(code == CItemLibrary::CompareIndicatorClassCode(entry.name) || code == -1);
            FUZZ_CHECK(user == 0 || user == 1);
        }
    }
    const QList<MarketCategory> categories = library.ReadMarkets();
    FUZZ_CHECK(categories.size() <= CItemLibrary::kMarketCategoryRoom);
    for (const MarketCategory& category : categories) {
        FUZZ_CHECK(!category.name.isEmpty() && category.name.size() <= 99);
        for (const ItemLibraryEntry& item : category.items)
            FUZZ_CHECK(item.name.size() <= 99);
    }
    // The mini chart dialog's market file names: the name itself, or a section and a file
    // name of the library's 99 characters each (each name reads the library: the first
    // names only).
    qsizetype named = 0;
    for (const MarketCategory& category : categories) {
        for (const ItemLibraryEntry& item : category.items) {
            if (named++ >= kLookedUpEntries)
                break;
            const QString name = category.name + QLatin1Char('_') + item.name;
            const QString file = library.GetObjMarkFileNameFromDBName(name);
            FUZZ_CHECK(file == name || (file.contains(QLatin1Char('_')) && file.size() <= 199));
        }
    }
    FUZZ_CHECK(library.GetObjMarkFileNameFromDBName(QStringLiteral("plain")) == QStringLiteral("plain"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QString sys = folder.filePath(QStringLiteral("sys"));
    const QString user = folder.filePath(QStringLiteral("user"));
    // The libraries in folders of their own, which hold no item file.
    const QString listSys = folder.filePath(QStringLiteral("listsys"));
    const QString listUser = folder.filePath(QStringLiteral("listuser"));
    static const bool made = [&] {
        for (const QString& root : {sys, user, listSys, listUser})
            for (const char* kind : {"Indica", "Market"})
                FUZZ_CHECK(QDir().mkpath(root + QStringLiteral("/Logic/") + QLatin1String(kind)));
        return true;
    }();
    Q_UNUSED(made);
    const QByteArray bytes = FuzzBytes(data, size);

    // One reader an input, as the size picks it: an even size a market item, an odd one the
    // libraries.
    if (size % 2 == 0) {
        const QString name = QStringLiteral("투자자별_개인");
        static const FuzzInputFile items[] = {FuzzInputFile(GetPath_Logic_Market(sys) + name + QStringLiteral(".ind")),
                                              FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("comp_Spread.ind")),
                                              FuzzInputFile(GetPath_Logic_Indica(sys) + QStringLiteral("comp_CrossRate.ind"))};
        for (const FuzzInputFile& item : items)
            item.Write(bytes);
        // One value scale an input (the bytes' sum picks it, -1 and 16 among them: no such scale).
        unsigned sum = 0;
        for (std::size_t i = 0; i < size; ++i)
            sum += data[i];
        CheckMarketItem(CMarketItemFile(sys, user), CMarketItemFile(user, user), name, int(sum % 18) - 1);
        return 0;
    }
    static const FuzzInputFile libraries[] = {FuzzInputFile(GetPath_Logic_Indica(listSys) + QStringLiteral("New_indica.dat")),
                                              FuzzInputFile(GetPath_Logic_Indica(listUser) + QStringLiteral("New_indica.dat")),
                                              FuzzInputFile(GetPath_Logic_Market(listSys) + QStringLiteral("New_Markets.dat"))};
    for (const FuzzInputFile& library : libraries)
        library.Write(bytes);
    CheckLibraries(CItemLibrary(listSys, listUser));
    return 0;
}
