#include "ChartToolLists.h"

#include "ChartHostLog.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>

namespace chart_host {

namespace {

bool FileExists(const QString& path)
{
    return QFileInfo::exists(ResolvePath(path));
}

COLORREF ReadColour(const QString& file, const QString& key, int index, COLORREF fallback)
{
    const int value = GetPrivateProfileInt(QStringLiteral("FRAMESKIN"), key + QString::number(index), int(fallback), file);
    return COLORREF(value) & 0xFFFFFF;
}

} // namespace

TitleSkinColors ReadTitleSkin(const QString& systemFolder, const QString& userFolder, int skin)
{
    const QString systemFile = QStringLiteral("%1\\%2").arg(systemFolder, QStringLiteral("FrameSkins.inf"));
    const QString userFile = QStringLiteral("%1\\%2").arg(userFolder, QStringLiteral("FrameSkins.inf"));
    TitleSkinColors colours;
    if (skin == -1) {
        const QString selectFrom = FileExists(userFile) ? userFile : systemFile;
        colours.index = GetPrivateProfileInt(QStringLiteral("FRAMESKIN"), QStringLiteral("Select"), -1, selectFrom);
    } else {
        colours.index = skin;
    }
    const int s = colours.index;
    colours.normalStart = ReadColour(systemFile, QStringLiteral("TITLENormalStart"), s, colours.normalStart);
    colours.normalEnd = ReadColour(systemFile, QStringLiteral("TITLENormalEnd"), s, colours.normalEnd);
    colours.normalText = ReadColour(systemFile, QStringLiteral("TITLENormalText"), s, colours.normalText);
    colours.hotStart = ReadColour(systemFile, QStringLiteral("TITLEHotStart"), s, colours.hotStart);
    colours.hotEnd = ReadColour(systemFile, QStringLiteral("TITLEHotEnd"), s, colours.hotEnd);
    colours.hotText = ReadColour(systemFile, QStringLiteral("TITLEHotText"), s, colours.hotText);
    colours.hotPressStart = ReadColour(systemFile, QStringLiteral("TITLEHotPressStart"), s, colours.hotPressStart);
    colours.hotPressEnd = ReadColour(systemFile, QStringLiteral("TITLEHotPressEnd"), s, colours.hotPressEnd);
    return colours;
}

QList<int> ReadScrollToolRow(const QString& userFolder, int frameType, bool moreDataButton)
{
    const QString file = GetPath(userFolder) + QStringLiteral("UserToolLists.utl");
    bool defaults = !FileExists(file) || frameType == 1 || frameType == 2;
    int count = 0;
    if (!defaults) {
        count = GetPrivateProfileInt(QStringLiteral("UserScroll"), QStringLiteral("Count"), 0, file);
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
            code = GetPrivateProfileInt(QStringLiteral("UserScroll"), QStringLiteral("Index%1").arg(i), -1, file);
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
