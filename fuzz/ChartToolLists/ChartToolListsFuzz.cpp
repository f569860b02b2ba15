// "UserToolLists.utl" and "FrameSkins.inf" as another program or version left them: any
// bytes are both files, read as the frame's scroll bar and title bar read them. Every place
// of the scroll bar's row holds a known tool code or nothing, the row never has more places
// than the bar reads, the view-count box never shows in frame type 0, the rows of frame
// types 1 and 2 are the built-in ones whatever the file says, and every colour is a colour.
// Seeds: tool lists and skin files as the settings dialogs write them, and damaged ones
// (made with Python).
#include "FuzzSupport.h"

#include "ChartToolLists.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void WriteToolListsInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

bool IsColour(COLORREF colour)
{
    return (colour & ~COLORREF(0xFFFFFF)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WriteToolListsInput(folder.filePath(QStringLiteral("UserToolLists.utl")), bytes);
    WriteToolListsInput(folder.filePath(QStringLiteral("FrameSkins.inf")), bytes);
    const QString path = folder.path();

    for (int type : {0, 1, 2, 3}) {
        for (bool moreData : {false, true}) {
            const QList<int> row = chart_host::ReadScrollToolRow(path, type, moreData);
            FUZZ_CHECK(row.size() <= chart_host::SCROLL_TOOL_PLACES_MAX);
            for (int code : row) {
                FUZZ_CHECK(code >= -1 && code <= chart_host::SCROLL_TOOL_LAST);
                if (type == 0)
                    FUZZ_CHECK(code != 2);
            }
            if (type == 1 || type == 2)
                FUZZ_CHECK(row == chart_host::ReadScrollToolRow(QString(), type, moreData));
        }
    }
    for (int skin : {-1, 0, 3}) {
        const chart_host::TitleSkinColors colours = chart_host::ReadTitleSkin(path, path, skin);
        if (skin != -1)
            FUZZ_CHECK(colours.index == skin);
        for (COLORREF colour : {colours.normalStart, colours.normalEnd, colours.normalText, colours.hotStart,
                                colours.hotEnd, colours.hotText, colours.hotPressStart, colours.hotPressEnd})
            FUZZ_CHECK(IsColour(colour));
    }
    return 0;
}
