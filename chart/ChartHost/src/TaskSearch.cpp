/*
 * Finds the definitions a typed text matches and turns a found name into what the chart needs. A
 * search walks the scope's folder ids in order and appends rows to one shared list, so folder
 * order is result order and nothing removes duplicates. Names from "System" sections pass a screen
 * and FX filter before the text match, while user names go straight to the match. The two
 * functions at the end serve a single name: one gives its number and user flag, the other the
 * position of the folder that holds its kind.
 */
#include "TaskSearch.h"

#include "TaskIndicaNames.h"
#include "TaskPageFilters.h"

#include "ChartDialogs/ItemLibrary.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/NameListFile.h"

#include <optional>

namespace {

namespace filters = task_page_filters;

// The comparison indicators of the search, in their order, with their numbers.
const QList<QPair<QString, int>>& BuiltInIndicators()
{
    // ResolveTaskItem reads the same pairs, so a name changed here changes both what is found and
    // what resolves to a number.
    static const QList<QPair<QString, int>> names = {
        {QStringLiteral("Spread"), 9},  {QStringLiteral("상관계수"), 10}, {QStringLiteral("공분산"), 11},
        {QStringLiteral("결정계수"), 12}, {QStringLiteral("베타계수"), 13}, {QStringLiteral("중간값"), 14},
        {QStringLiteral("CrossRate"), 15}};
    return names;
}

// One search run: the scope is held by reference and must outlive the object, which
// SearchTaskItems ensures by using a temporary within a single expression.
class Search {
public:
    Search(const TaskSearchScope& scope, const QString& text)
        : m_scope(scope), m_text(text.toLower()), m_library(scope.sysPath, scope.userPath),
          m_global(IsGlobalDUVScreen(scope.trNumber) == 1)
    {
    }

    QList<TaskSearchRow> Run()
    {
        for (int folder : m_scope.folders) {
            switch (folder) {
            case 1:
                // These entries skip Kept, so they can be found on an FX order chart too.
                for (const auto& builtIn : BuiltInIndicators())
                    Add(builtIn.first, OBJECT_KIND_INDICATOR);
                Library(OBJECT_KIND_INDICATOR);
                break;
            case 2:
                Library(OBJECT_KIND_SIGNAL);
                Library(OBJECT_KIND_PATTERN);
                break;
            case 3:
                Library(OBJECT_KIND_REGION);
                Library(OBJECT_KIND_FILL);
                break;
            case 4:
                Library(OBJECT_KIND_STRATEGY);
                break;
            case 5:
                Markets();
                break;
            default:
                break;
            }
        }
        return m_rows;
    }

private:
    // m_text was lowered once in the constructor, so only the name is lowered here. An empty text
    // is contained in every name and therefore lists everything.
    bool Match(const QString& name) const { return name.toLower().contains(m_text); }
    void Add(const QString& name, ENObjectKindType kind)
    {
        if (Match(name))
            m_rows.append({name, kind});
    }
    // Whether a "System" entry stays in the search.
    bool Kept(const QString& name, const QString& scale, ENObjectKindType kind) const
    {
        // Contains compares whole names without case: "obv" equals the entry "OBV", but "OBV2"
        // would not.
        if (filters::Contains(filters::kSearchAlwaysSkipped, name))
            return false;
        if (m_global && filters::Contains(filters::kSearchGlobalSkipped, name))
            return false;
        const bool fx = m_scope.fxOrder == 0 || m_scope.fxOrder == 1;
        if (kind == OBJECT_KIND_INDICATOR) {
            // The folders the names page files the entry under: the sector and derivative
            // folders (which the chart shows only when its host asks for them, where their
            // data comes) and the volume folder.
            const QList<int> folders = IndicaFoldersOfScale(scale);
            const bool industry = folders.contains(kIndicaSectorFolder);
            const bool derive = folders.contains(kIndicaDeriveFolder);
            // A normal chart shows sector and derivative indicators only on request, and
            // derivative ones never on an overseas-derivative screen. An FX chart drops both
            // whatever the flags say: with fxOrder 0 and industry 1 a sector indicator is still
            // left out.
            if (!fx) {
                if (industry && m_scope.industry != 1)
                    return false;
                if (derive && (m_scope.derive != 1 || m_global))
                    return false;
            } else if (industry || derive || folders.contains(kIndicaVolumeFolder) ||
                       filters::Contains(filters::kSearchFxIndicators, name)) {
                return false;
            }
        }
        // The range test relies on the numeric order of the enum, so a kind numbered between
        // SIGNAL and PATTERN is checked against this list as well.
        if (fx && kind >= OBJECT_KIND_SIGNAL && kind <= OBJECT_KIND_PATTERN &&
            filters::Contains(filters::kSearchFxSignals, name))
            return false;
        if (fx && kind == OBJECT_KIND_STRATEGY && filters::Contains(filters::kFxStrategies, name))
            return false;
        return true;
    }
    void Library(ENObjectKindType kind)
    {
        for (const ItemLibraryEntry& entry : m_library.ReadSystem(kind))
            if (Kept(entry.name, entry.scale, kind))
                Add(entry.name, kind);
        for (const ItemLibraryEntry& entry : m_library.ReadUser(kind))
            Add(entry.name, kind);
    }
    void Markets()
    {
        // The text is matched against the joined name, so typing a category's name finds all its
        // named series. Both parts go into one arg call, which keeps a "%2" inside a category name
        // from being replaced.
        for (const MarketCategory& category : m_library.ReadMarkets())
            for (const ItemLibraryEntry& item : category.items)
                if (!item.name.isEmpty())
                    Add(QStringLiteral("%1_%2").arg(category.name, item.name), OBJECT_KIND_MARKET);
        const QString file = QStringLiteral("New_Markets.dat");
        NameListOptions system;
        system.sections = {QStringLiteral("System")};
        // The scale can stay empty because Kept reads it only for indicators.
        for (const QString& name : ReadNameList(GetPath_Logic_Market(m_scope.sysPath) + file, system))
            if (Kept(name, QString(), OBJECT_KIND_MARKET))
                Add(name, OBJECT_KIND_MARKET);
        NameListOptions user;
        user.sections = {QStringLiteral("User")};
        for (const QString& name : ReadNameList(GetPath_Logic_Market(m_scope.userPath) + file, user))
            Add(name, OBJECT_KIND_MARKET);
    }

    const TaskSearchScope& m_scope;
    const QString m_text;
    CItemLibrary m_library;
    const bool m_global;
    QList<TaskSearchRow> m_rows;
};

// The entry of the list named like the text, by value: the lists come from the library as
// temporaries, and a pointer into one would outlive it.
std::optional<ItemLibraryEntry> FindByName(const QList<ItemLibraryEntry>& entries, const QString& name)
{
    // Case is ignored and the first of several equal names wins.
    for (const ItemLibraryEntry& entry : entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return std::nullopt;
}

} // namespace

QList<TaskSearchRow> SearchTaskItems(const TaskSearchScope& scope, const QString& text)
{
    return Search(scope, text).Run();
}

int ResolveTaskItem(const TaskSearchScope& scope, ENObjectKindType kind, const QString& name, int* user)
{
    if (kind == OBJECT_KIND_MARKET)
        return 6;
    const CItemLibrary library(scope.sysPath, scope.userPath);
    // -1 means no number yet. Only indicators and fills ever look up a class code, so a signal,
    // region or strategy returns -1 even when its name is found.
    int number = -1;
    *user = 1;
    if (const std::optional<ItemLibraryEntry> entry = FindByName(library.ReadSystem(kind), name)) {
        const QString file = entry->fileName.isEmpty() ? name : entry->fileName;
        if (kind == OBJECT_KIND_INDICATOR)
            number = library.GetIndicaClassCode(file, 0);
        else if (kind == OBJECT_KIND_FILL)
            number = library.GetFillClassCode(file, 0);
        *user = 0;
    }
    // Also reached when a "System" entry exists but has no class code. The comparison is exact
    // here, unlike FindByName: without a "System" entry "Spread" gives 9 and user 0, while
    // "spread" goes on to the user list.
    if (kind == OBJECT_KIND_INDICATOR && number == -1) {
        for (const auto& builtIn : BuiltInIndicators())
            if (builtIn.first == name) {
                number = builtIn.second;
                *user = 0;
            }
    }
    // 0 is a valid number and ends the search here.
    if (number >= 0)
        return number;
    if (FindByName(library.ReadUser(kind), name)) {
        if (kind == OBJECT_KIND_INDICATOR)
            number = library.GetIndicaClassCode(name, 1);
        else if (kind == OBJECT_KIND_FILL)
            number = library.GetFillClassCode(name, 1);
        *user = 1;
    }
    return number;
}

// The result is an index into folders, not a folder id: with folders {1, 5, 10}, market data that
// is not the user's maps to id 5 and returns 1. The user flag is tested before the kind, so a
// user's indicator looks for folder 10. The name stays empty when the bar lacks the folder.
int FindKindFolder(const QList<int>& folders, ENObjectKindType kind, int user, QString* name)
{
    name->clear();
    struct Holder {
        int folder;
        const char16_t* name;
    };
    Holder holder{-1, u""};
    if (user == 1)
        holder = {10, u"사용자분석"};
    else if (kind == OBJECT_KIND_INDICATOR)
        holder = {1, u"기술적지표"};
    else if (kind == OBJECT_KIND_SIGNAL || kind == OBJECT_KIND_PATTERN)
        holder = {2, u"기술적신호"};
    else if (kind == OBJECT_KIND_REGION || kind == OBJECT_KIND_FILL)
        holder = {3, u"기술적구간"};
    else if (kind == OBJECT_KIND_STRATEGY)
        holder = {4, u"시스템트레이딩"};
    else if (kind == OBJECT_KIND_MARKET)
        holder = {5, u"투자자동향"};
    const int position = folders.indexOf(holder.folder);
    if (position >= 0)
        *name = QString::fromUtf16(holder.name);
    // A kind without a folder keeps id -1, and the check returns -1 even if the list itself
    // contains that value.
    return holder.folder < 0 ? -1 : position;
}
