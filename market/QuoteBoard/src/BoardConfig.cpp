/*
 * Maps a board type to its section names and moves the lists and column settings of those sections
 * between the INI file and memory. Reading makes the user's file from the default when there is
 * none, then loads the filter codes, the pinned codes and the column mask in that order. Writing
 * touches the pinned section alone. Both directions take their section names from BoardSectionsOf,
 * so a changed name applies to loading and saving alike.
 */
#include "QuoteBoard/BoardConfig.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kStockListLimit = 8900;
constexpr int kColumnMaskLimit = 64;
constexpr int kShortestColumnMask = 30;

const QString kCountKey = QStringLiteral("COUNT");
const QString kListKey = QStringLiteral("Stocklist");

QString BoardPrefixOf(int boardType)
{
    // The board type is the index into this table, so reordering the entries would point existing
    // types at other sections of the user's file.
    static const char* const prefixes[] = {"COMPLEX", "HSXSCROLL", "HSX",   "HNXSCROLL",    "HNX",        "UPCOMSCROLL",
                                           "UPCOM",   "VN30",      "HNX30", "UPCOMPREMIUM", "DERIVATIVES"};
    if (boardType < 0 || boardType >= int(std::size(prefixes)))
        return {};
    return QString::fromLatin1(prefixes[boardType]);
}

// A list as the file holds it, through the ANSI code page as the board always read it.
QStringList ReadCodeList(const QString& section, const QString& path)
{
    // The count only tells whether there is a list: with COUNT 2 and three codes in the text, all
    // three are returned.
    if (GetPrivateProfileInt(section, kCountKey, 0, path) < 1)
        return {};
    const QString text = GetPrivateProfileString(section, kListKey, QString(), path).left(kStockListLimit);
    return SplitBoardCodes(FromAnsi(ToAnsi(text)));
}

} // namespace

BoardSections BoardSectionsOf(int boardType)
{
    const QString prefix = BoardPrefixOf(boardType);
    if (prefix.isEmpty())
        return {};
    // A scroll board shares the lists of the plain board of its exchange.
    QString lists = prefix;
    // Type 1 gives "HSXSCROLLBOARD" for its columns but "HSXFIX" and "HSXUNSEL" for its lists, the
    // same two that type 2 uses.
    lists.remove(QStringLiteral("SCROLL"));
    return {prefix + QStringLiteral("BOARD"), lists + QStringLiteral("FIX"), lists + QStringLiteral("UNSEL")};
}

QStringList SplitBoardCodes(const QString& text)
{
    QString joined = text;
    joined.replace(QLatin1Char(' '), QLatin1Char('@'));
    return joined.split(QLatin1Char('@'), Qt::SkipEmptyParts);
}

QString BoardUserId()
{
    return CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID")).trimmed();
}

QString BoardConfigPath(const QString& userId)
{
    // The id becomes one folder name, so that it cannot lead the file out of the user data.
    const QString folder = userId.isEmpty() ? QStringLiteral("Guest") : CMemoryImpl::SafeFolderName(userId);
    return CMemoryImpl::GetUserDataDir() + QLatin1Char('/') + folder + QStringLiteral("/board.cfg");
}

QString BoardDefaultConfigPath()
{
    return CMemoryImpl::GetDataDir() + QStringLiteral("/boarddefault.cfg");
}

BoardConfig ReadBoardConfig(int boardType, const QString& path, const QString& defaultPath)
{
    BoardConfig config;
    const BoardSections sections = BoardSectionsOf(boardType);
    if (!QFileInfo::exists(path)) {
        CMemoryImpl::MakeSavePath(path);
        if (!CopyFileAtomically(defaultPath, path)) {
            CLog::SetInfo(__LINE__, "QuoteBoardBase", CLog::LOG_ERROR);
            CLog::Log("Failed to copy %s to %s.", defaultPath, path);
            // The caller gets loaded false, empty lists and the default column mask.
            return config;
        }
    }
    config.loaded = true;
    for (const QString& code : ReadCodeList(sections.filter, path)) {
        config.filter << code;
        config.filterMap.insert(code, code);
    }
    // Needs the filter map filled above: a pinned code that the filter lacks is dropped, and the
    // rest keep their file order.
    for (const QString& code : ReadCodeList(sections.pinned, path)) {
        if (config.filterMap.contains(code))
            config.pinned << code;
    }
    const QString mask =
        GetPrivateProfileString(sections.board, QStringLiteral("colsetting"), QString(), path).left(kColumnMaskLimit);
    // A mask of 29 characters is replaced as a whole, while one of 30 is kept as it is and not
    // filled up.
    config.columnMask = mask.size() < kShortestColumnMask ? QString::fromLatin1(kDefaultColumnMask) : mask;
    // Only type 0 has this section; a missing key gives it 10, and other boards keep 0.
    if (sections.board == QLatin1String("COMPLEXBOARD"))
        config.fontSetting = GetPrivateProfileInt(sections.board, QStringLiteral("fontsetting"), 10, path);
    return config;
}

bool WritePinnedCodes(int boardType, const QString& path, const QStringList& pinned)
{
    const BoardSections sections = BoardSectionsOf(boardType);
    if (sections.pinned.isEmpty())
        return false;
    // An empty list is written empty ("Stocklist="): a null text would delete the key, and a
    // file saved with no pinned code would lose the key it had.
    QString list = QStringLiteral("");
    for (const QString& code : pinned)
        list += code + QLatin1Char(' ');
    // Two codes are stored as COUNT 2 and "AAA BBB "; when the count cannot be written, the list
    // is not attempted.
    return WritePrivateProfileString(sections.pinned, kCountKey, QString::number(pinned.size()), path)
        && WritePrivateProfileString(sections.pinned, kListKey, list, path);
}
