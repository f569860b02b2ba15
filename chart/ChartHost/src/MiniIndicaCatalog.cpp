/*
 * Reads the system indicator list through the item library and answers from it how indicators are
 * filed into folders, which names hold a text, and which type number belongs to a name. Folders()
 * and Search() drop the names IsExcluded() rejects before they sort, while FindIndicaType() looks
 * through the whole list. The screen number matters in the constructor alone, where it decides
 * whether the two open-interest names are dropped as well.
 */
#include "MiniIndicaCatalog.h"

#include "ChartKernel/MarketCodes.h"

#include <algorithm>

namespace {

struct FolderName {
    int scale;
    const char* name;
};

// The folders the dialog creates, in tree order.
constexpr FolderName kFolders[] = {{0, "가격지표"}, {4, "모멘텀지표"},   {5, "변동성지표"}, {6, "채널지표"},
                                   {7, "추세지표"}, {8, "시장강도지표"}, {1, "거래량지표"}, {9, "기타지표"}};

// The result is a position in kFolders, not a scale number: scale 4 gives 1. Folders() can use it
// as an index because it fills its list in the same order.
int FolderOf(int scale)
{
    for (int i = 0; i < int(std::size(kFolders)); ++i)
        if (kFolders[i].scale == scale)
            return i;
    return -1;
}

} // namespace

MiniIndicaCatalog::MiniIndicaCatalog(const QString& sysPath, const QString& userPath, int screen)
    : m_library(sysPath, userPath), m_bGlobal(IsGlobalDUVScreen(screen) == 1)
{
}

bool MiniIndicaCatalog::IsExcluded(const QString& name) const
{
    auto is = [&name](const char16_t* text) { return name.compare(QString::fromUtf16(text), Qt::CaseInsensitive) == 0; };
    if (is(u"거래대금") || is(u"일간누적거래대금"))
        return true;
    return m_bGlobal && (is(u"미결제약정") || is(u"미결제증감"));
}

QList<MiniIndicaFolder> MiniIndicaCatalog::Folders() const
{
    QList<MiniIndicaFolder> folders;
    for (const FolderName& f : kFolders)
        folders.append({f.scale, QString::fromUtf8(f.name), {}});
    for (const ItemLibraryEntry& entry : Entries()) {
        if (IsExcluded(entry.name))
            continue;
        QList<int> scales;
        if (!entry.scale.contains(u','))
            scales = entry.scale.isEmpty() ? QList<int>{0} : CItemLibrary::ScaleGroups(entry.scale).mid(0, 1);
        else
            scales = CItemLibrary::ScaleGroups(entry.scale);
        // A number without a folder stops the filing but keeps what came before: "4,2,7" files
        // under 4, stops at 2 and never reaches 7.
        for (int scale : std::as_const(scales)) {
            const int folder = scale < 0 ? -1 : FolderOf(scale);
            if (folder < 0)
                break;
            folders[folder].items.append(entry.name);
        }
    }
    for (MiniIndicaFolder& folder : folders)
        std::sort(folder.items.begin(), folder.items.end());
    return folders;
}

QStringList MiniIndicaCatalog::Search(const QString& text) const
{
    const QString wanted = text.toLower();
    QStringList found;
    for (const ItemLibraryEntry& entry : Entries()) {
        // The marks are matched anywhere in the text, so an indicator with "4,10" is not found
        // here although Folders() files it under 4.
        if (entry.scale.contains(QLatin1String("10")) || entry.scale.contains(QLatin1String("11")))
            continue;
        if (IsExcluded(entry.name))
            continue;
        if (entry.name.toLower().contains(wanted))
            found.append(entry.name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

int MiniIndicaCatalog::FindIndicaType(const QString& name, int& userFlag) const
{
    userFlag = 1;
    for (const ItemLibraryEntry& entry : Entries()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        userFlag = 0;
        // An entry without a file name is looked up by its indicator name instead.
        return m_library.GetIndicaClassCode(entry.fileName.isEmpty() ? entry.name : entry.fileName, 0);
    }
    return -1;
}
