#include "ChartToolLists.h"

#include "ChartHostLog.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/KeptSettingsFiles.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <optional>

namespace chart_host {

namespace {

// A file's reading: the open reading scope's (a workspace's frames made again read each file
// once), else one of its own; none for an empty path (a folder not given yet names none, not
// the top of the disk).
using Reading = std::optional<SettingsFileReading>;
void Read(Reading& reading, const QString& path)
{
    if (!path.isEmpty())
        reading.emplace(path);
}

// A skin's colours are read from one reading of the file (a frame reads a dozen of them).
COLORREF ReadColour(const Reading& file, const QString& key, int index, COLORREF fallback)
{
    if (!file)
        return fallback;
    const int value = (*file)->GetInt(QStringLiteral("FRAMESKIN"), key + QString::number(index), int(fallback));
    return COLORREF(value) & 0xFFFFFF;
}

// The skin index: skin, or for -1 the "Select" of the user's file when it exists, else the
// system's (the reading the colours are taken from).
int SkinIndex(const Reading& systemSkins, const QString& userFile, int skin)
{
    if (skin != -1)
        return skin;
    Reading user;
    Read(user, userFile);
    if (user && (*user)->Found())
        return (*user)->GetInt(QStringLiteral("FRAMESKIN"), QStringLiteral("Select"), -1);
    return systemSkins ? (*systemSkins)->GetInt(QStringLiteral("FRAMESKIN"), QStringLiteral("Select"), -1) : -1;
}

// The skins' file of a folder; none without a folder (a bar made before its frame gave it its
// folders reads nothing, and reads the skin again once it has them).
QString SkinFile(const QString& folder)
{
    return folder.isEmpty() ? QString() : QStringLiteral("%1\\%2").arg(folder, QStringLiteral("FrameSkins.inf"));
}

} // namespace

TitleSkinColors ReadTitleSkin(const QString& systemFolder, const QString& userFolder, int skin)
{
    const QString systemFile = SkinFile(systemFolder);
    TitleSkinColors colours;
    // The file read once for the skin and all of its colours; each its default without one.
    Reading skins;
    Read(skins, systemFile);
    colours.index = SkinIndex(skins, SkinFile(userFolder), skin);
    const int s = colours.index;
    colours.normalStart = ReadColour(skins, QStringLiteral("TITLENormalStart"), s, colours.normalStart);
    colours.normalEnd = ReadColour(skins, QStringLiteral("TITLENormalEnd"), s, colours.normalEnd);
    colours.normalText = ReadColour(skins, QStringLiteral("TITLENormalText"), s, colours.normalText);
    colours.hotStart = ReadColour(skins, QStringLiteral("TITLEHotStart"), s, colours.hotStart);
    colours.hotEnd = ReadColour(skins, QStringLiteral("TITLEHotEnd"), s, colours.hotEnd);
    colours.hotText = ReadColour(skins, QStringLiteral("TITLEHotText"), s, colours.hotText);
    colours.hotPressStart = ReadColour(skins, QStringLiteral("TITLEHotPressStart"), s, colours.hotPressStart);
    colours.hotPressEnd = ReadColour(skins, QStringLiteral("TITLEHotPressEnd"), s, colours.hotPressEnd);
    return colours;
}

TaskSkinColors ReadTaskSkin(const QString& systemFolder, const QString& userFolder, int skin)
{
    const QString file = SkinFile(systemFolder);
    TaskSkinColors c;
    // The file read once for the skin and all of its colours; each its default without one.
    Reading skins;
    Read(skins, file);
    c.index = SkinIndex(skins, SkinFile(userFolder), skin);
    const int s = c.index;
    struct Key {
        const char* name;
        COLORREF* colour;
    };
    const Key keys[] = {{"TASKNormalStart", &c.normalStart}, {"TASKNormalEnd", &c.normalEnd},
                        {"TASKNormalText", &c.normalText},   {"TASKHotStart", &c.hotStart},
                        {"TASKHotEnd", &c.hotEnd},           {"TASKHotText", &c.hotText},
                        {"TASKSect", &c.sect},               {"TASKSectText", &c.sectText},
                        {"TASKNormalBorder", &c.normalBorder}, {"TASKHotBorder", &c.hotBorder},
                        {"TASKText", &c.text},               {"TASKBack", &c.back}};
    for (const Key& key : keys)
        *key.colour = ReadColour(skins, QString::fromLatin1(key.name), s, *key.colour);
    return c;
}

QList<int> ReadScrollToolRow(const QString& userFolder, int frameType, bool moreDataButton)
{
    // Frame types 1 and 2 always take the built-in row: the file is not read for them.
    Reading file;
    if (!userFolder.isEmpty() && frameType != 1 && frameType != 2)
        Read(file, GetPath(userFolder) + QStringLiteral("UserToolLists.utl"));
    bool defaults = !file || !(*file)->Found();
    int count = 0;
    if (!defaults) {
        count = (*file)->GetInt(QStringLiteral("UserScroll"), QStringLiteral("Count"), 0);
        if (count > SCROLL_TOOL_PLACES_MAX) {
            qCWarning(lcChartHost) << "UserToolLists.utl: Count" << count << "read as" << SCROLL_TOOL_PLACES_MAX;
            count = SCROLL_TOOL_PLACES_MAX;
        }
    }
    if (count < 1)
        defaults = true;
    QList<int> builtIn;
    if (defaults) {
        count = frameType == 0 ? 6 : 7;
        if (moreDataButton)
            builtIn = {14, 0, 1, 2, 3, 4, 5};
        else if (frameType == 0)
            builtIn = {0, 1, 3, 4, 5, 13};
        else
            builtIn = {0, 1, 2, 3, 4, 5, frameType == 1 || frameType == 2 ? -1 : 13};
    }
    QList<int> row;
    for (int i = 0; i < count; ++i) {
        int code = -1;
        if (defaults) {
            code = i < builtIn.size() ? builtIn[i] : -1;
        } else {
            code = (*file)->GetInt(QStringLiteral("UserScroll"), QStringLiteral("Index%1").arg(i), -1);
            if (code < 0)
                break;
            if (code > SCROLL_TOOL_LAST) {
                qCWarning(lcChartHost) << "UserToolLists.utl: no scroll-bar tool" << code;
                code = -1;
            }
        }
        if (code == 2 && frameType == 0)
            code = -1;
        row.append(code);
    }
    return row;
}

} // namespace chart_host
