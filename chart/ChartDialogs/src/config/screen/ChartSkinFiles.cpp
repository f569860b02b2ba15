/*
 * Keeps chart skins and frame skin names in profile files, as numbered entries counted from 1:
 * entry 3 of the SKIN section has the keys Name3, Back3 and so on, and Count says how many there
 * are. Each call names its file and nothing is cached between calls. A caller reads the count
 * first and hands it to the append and delete functions, which do not read it again, so it must be
 * current. Appending enters only the count and the name; the values follow through WriteChartSkin.
 * Values read are replaced or bounded when out of range, and a failed write is reported through
 * the return value.
 */
#include "config/screen/ChartSkinFiles.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <utility>

namespace screen_page {

namespace {

const QString kSkinSection = QStringLiteral("SKIN");
const QString kFrameSection = QStringLiteral("FRAMESKIN");

// The keys of a [SKIN] entry, the name first; a deletion moves them all.
constexpr std::array<const char*, 18> kSkinEntryKeys = {
    "Name",    "Back",      "Text",        "Grid",        "GridStyle",     "GridWeight",
    "Up",      "Down",      "UpDn",        "DownUp",      "Up_Fill",       "Down_Fill",
    "UpDn_Fill", "DownUp_Fill", "Line",    "FontName",    "FontSize",      "FontStyle"};

// The largest COLORREF made of three colour bytes, which is white.
constexpr COLORREF kMostSkinColour = 0xFFFFFF;
constexpr int kMostSkinGridStyle = 5;   // solid, dash, dot, dash-dot, dash-dot-dot, no line
constexpr int kMostSkinGridWeight = 11;
constexpr int kMostSkinFontSize = 72;

QString skinEntryKey(const char* key, int entry)
{
    return QString::fromLatin1(key) + QString::number(entry);
}

int readSkinInt(const QString& file, const char* key, int entry, int defaultValue)
{
    return GetPrivateProfileInt(kSkinSection, skinEntryKey(key, entry), defaultValue, file);
}

// A colour out of range has no sensible nearest value, so it gives way to the default: 16777215 is
// taken, while 16777216 and -1 are not.
COLORREF readSkinColour(const QString& file, const char* key, int entry, COLORREF defaultValue)
{
    const int value = readSkinInt(file, key, entry, int(defaultValue));
    return value < 0 || COLORREF(value) > kMostSkinColour ? defaultValue : COLORREF(value);
}

// A missing flag counts as set, and a stored number other than 0 becomes 1.
BOOL readSkinFlag(const QString& file, const char* key, int entry)
{
    return readSkinInt(file, key, entry, 1) != 0 ? 1 : 0;
}

// DeleteChartSkin relies on a null QString removing the key.
BOOL writeSkinValue(const QString& file, const char* key, int entry, const QString& value)
{
    return WritePrivateProfileString(kSkinSection, skinEntryKey(key, entry), value, file);
}

BOOL writeSkinInt(const QString& file, const char* key, int entry, qint64 value)
{
    return writeSkinValue(file, key, entry, QString::number(value));
}

// The folder of a file written for the first time may not exist yet.
void makeSkinFolderOf(const QString& file)
{
    QDir().mkpath(QFileInfo(ResolvePath(file)).absolutePath());
}

} // namespace

// Bit 0 is bold and bit 1 italic, so 700 with italic gives 3. Weights other than 400 and 700 give
// 0, and the italic is then lost as well.
int FontStyleOf(int weight, BOOL italic)
{
    if (weight == 400)
        return italic ? 2 : 0;
    if (weight == 700)
        return italic ? 3 : 1;
    return 0;
}

// The reverse of FontStyleOf: 2 gives 400 with italic. Styles outside 0 to 3 become 400 upright,
// which covers the unbounded number that ReadChartSkin passes on.
void FontOfStyle(int style, int& weight, BOOL& italic)
{
    const bool known = style >= 0 && style <= 3;
    weight = known && (style & 1) ? 700 : 400;
    italic = known && (style & 2) ? 1 : 0;
}

bool SkinFileExists(const QString& file)
{
    return !file.isEmpty() && QFileInfo(ResolvePath(file)).isFile();
}

namespace {

// Tells apart a file that is absent, one without a Count, which is not damage, and one whose Count
// cannot be used.
SkinFileCount readSkinCount(const QString& file, const QString& section)
{
    SkinFileCount result;
    result.exists = SkinFileExists(file);
    if (!result.exists)
        return result;
    // Leading blanks and a plus sign, then the digits up to the first other character, as
    // the profile's own number reading takes them; anything else is no count.
    const QString text = GetPrivateProfileString(section, QStringLiteral("Count"), QString(), file).trimmed();
    if (text.isEmpty())
        return result;
    // "+12abc" leaves the digits "12" and counts as 12. "-3" leaves none, so toInt() fails and the
    // file is called damaged.
    qsizetype at = text.startsWith(QLatin1Char('+')) ? 1 : 0;
    const qsizetype first = at;
    while (at < text.size() && text.at(at).unicode() >= u'0' && text.at(at).unicode() <= u'9')
        ++at;
    const QString digits = text.mid(first, at - first);
    bool number = false;
    // Six digits always fit an int. Longer runs are refused by length alone, so "0000012" is
    // damage too.
    const int count = digits.size() <= 6 ? digits.toInt(&number) : -1;
    if (!number || count > kMostSkinEntries) {
        result.damaged = true;
        return result;
    }
    result.count = count;
    return result;
}

} // namespace

SkinFileCount ReadChartSkinCount(const QString& file)
{
    return readSkinCount(file, kSkinSection);
}

SkinFileCount ReadFrameSkinCount(const QString& file)
{
    return readSkinCount(file, kFrameSection);
}

QString ReadChartSkinName(const QString& file, int entry)
{
    const QString name = GetPrivateProfileString(kSkinSection, skinEntryKey("Name", entry), QString(), file);
    return name.left(kMostSkinNameLength);
}

ChartSkin ReadChartSkin(const QString& file, int entry)
{
    // A default-constructed skin supplies the fallback for each missing value, so an entry with
    // only a name reads as the default skin.
    const ChartSkin d;
    ChartSkin skin;
    skin.back = readSkinColour(file, "Back", entry, d.back);
    skin.text = readSkinColour(file, "Text", entry, d.text);
    skin.grid = readSkinColour(file, "Grid", entry, d.grid);
    // Unlike the colours, a number out of range moves to the nearest bound: a stored grid style of
    // 9 becomes 5.
    skin.gridStyle = qBound(0, readSkinInt(file, "GridStyle", entry, d.gridStyle), kMostSkinGridStyle);
    skin.gridWeight = qBound(1, readSkinInt(file, "GridWeight", entry, d.gridWeight), kMostSkinGridWeight);
    skin.up = readSkinColour(file, "Up", entry, d.up);
    skin.down = readSkinColour(file, "Down", entry, d.down);
    skin.upDn = readSkinColour(file, "UpDn", entry, d.upDn);
    skin.downUp = readSkinColour(file, "DownUp", entry, d.downUp);
    skin.upFill = readSkinFlag(file, "Up_Fill", entry);
    skin.downFill = readSkinFlag(file, "Down_Fill", entry);
    skin.upDnFill = readSkinFlag(file, "UpDn_Fill", entry);
    skin.downUpFill = readSkinFlag(file, "DownUp_Fill", entry);
    skin.line = readSkinColour(file, "Line", entry, d.line);
    const QString face = GetPrivateProfileString(kSkinSection, skinEntryKey("FontName", entry), d.fontName, file);
    // The default covers a face stored as an empty text, not just a missing key.
    skin.fontName = face.isEmpty() ? d.fontName : face.left(kMostSkinNameLength);
    skin.fontSize = qBound(1, readSkinInt(file, "FontSize", entry, d.fontSize), kMostSkinFontSize);
    skin.fontStyle = readSkinInt(file, "FontStyle", entry, d.fontStyle);
    return skin;
}

// The name is not written here, so saving over an entry keeps the name it has.
BOOL WriteChartSkin(const QString& file, int entry, const ChartSkin& skin)
{
    makeSkinFolderOf(file);
    // A key added here must also go into kSkinEntryKeys, or a deletion would leave its values
    // under the wrong entries.
    const std::pair<const char*, qint64> numbers[] = {
        {"Back", skin.back},           {"Text", skin.text},
        {"Grid", skin.grid},           {"GridStyle", skin.gridStyle},
        {"GridWeight", skin.gridWeight}, {"Up", skin.up},
        {"Down", skin.down},           {"UpDn", skin.upDn},
        {"DownUp", skin.downUp},       {"Up_Fill", skin.upFill},
        {"Down_Fill", skin.downFill},  {"UpDn_Fill", skin.upDnFill},
        {"DownUp_Fill", skin.downUpFill}, {"Line", skin.line}};
    for (const auto& [key, value] : numbers) {
        // The first failure ends the writing; the keys before it are already in the file.
        if (!writeSkinInt(file, key, entry, value))
            return FALSE;
    }
    return writeSkinValue(file, "FontName", entry, skin.fontName)
        && writeSkinInt(file, "FontStyle", entry, skin.fontStyle) && writeSkinInt(file, "FontSize", entry, skin.fontSize);
}

// Returns the new entry's number, or 0 on failure, which is never a valid entry.
int AppendChartSkin(const QString& file, int count, const QString& name)
{
    makeSkinFolderOf(file);
    const int entry = count + 1;
    if (!WritePrivateProfileString(kSkinSection, QStringLiteral("Count"), QString::number(entry), file)
        || !writeSkinValue(file, "Name", entry, name))
        return 0;
    return entry;
}

BOOL DeleteChartSkin(const QString& file, int entry, int count)
{
    if (entry < 1 || entry > count)
        return FALSE;
    if (!WritePrivateProfileString(kSkinSection, QStringLiteral("Count"), QString::number(count - 1), file))
        return FALSE;
    // A key that a later entry lacks is deleted below too, so that no value of the deleted
    // entry stays behind under the number.
    const QString absent = QStringLiteral("\x01");
    // Deleting entry 2 of 4 moves 3 to 2, then 4 to 3. The order must ascend, so that each entry
    // is read before it is overwritten. For the last entry the loop does nothing.
    for (int from = entry + 1; from <= count; ++from) {
        for (const char* key : kSkinEntryKeys) {
            // The marker as default separates a missing key from one stored empty, which an empty
            // default could not.
            const QString value = GetPrivateProfileString(kSkinSection, skinEntryKey(key, from), absent, file);
            if (!writeSkinValue(file, key, from - 1, value == absent ? QString() : value))
                return FALSE;
        }
    }
    // After the move the highest number still holds its old values, so its keys are removed.
    for (const char* key : kSkinEntryKeys) {
        if (!writeSkinValue(file, key, count, QString()))
            return FALSE;
    }
    return TRUE;
}

QString SkinFileDamagedText(const QString& file)
{
    return QStringLiteral("Skin 파일이 손상되어 읽거나 저장할 수 없습니다.\n%1").arg(file);
}

QString SkinFileNotWrittenText(const QString& file)
{
    return QStringLiteral("Skin 파일을 저장할 수 없습니다.\n%1").arg(file);
}

QString ReadFrameSkinName(const QString& file, int entry)
{
    return GetPrivateProfileString(kFrameSection, QStringLiteral("FrameName%1").arg(entry), QString(), file)
        .left(kMostSkinNameLength);
}

// 0 is also the answer when nothing is stored.
int ReadFrameSkinSelect(const QString& file)
{
    return GetPrivateProfileInt(kFrameSection, QStringLiteral("Select"), 0, file);
}

BOOL WriteFrameSkinSelect(const QString& file, int entry)
{
    makeSkinFolderOf(file);
    return WritePrivateProfileString(kFrameSection, QStringLiteral("Select"), QString::number(entry), file);
}

} // namespace screen_page
