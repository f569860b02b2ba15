// "UserToolLists.utl" and "FrameSkins.inf" as another program or version left them: any
// bytes are both files, read as the frame's scroll bar and title bar read them (one frame
// type and one skin an input). Every place
// of the scroll bar's row holds a known tool code or nothing, the row never has more places
// than the bar reads, the view-count box never shows in frame type 0, the rows of frame
// types 1 and 2 are the built-in ones whatever the file says, and every colour is a colour.
// The same bytes are also the user tool strip's list ([UserTool]), the two wizards' lists
// and the tool bar's "MainProperty.inf" [CHARTTOOL]: the strip makes a button only for ids
// of the tool tables' id range, every button id a click can reach, the wizards keep only
// ids of their tables (no hidden one, no duplicate scroll item needed), the scroll wizard's
// list is the default set or a list of known items, and the strip kind is 0, 1 or 2.
// The wizards' lists, saved and read again, are the lists saved, and save to the same bytes.
// Seeds: tool lists and skin files as the settings dialogs write them, the wizards' own
// outputs, and damaged ones (made with Python).
#include "FuzzSupport.h"

#include "ChartToolBar.h"
#include "ChartToolLists.h"
#include "ToolStripTables.h"
#include "UserToolLists.h"

#include "ChartHost/ToolBarBase.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QByteArray>
#include <QPushButton>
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

void ReadUserToolLists(const QString& path, const QByteArray& bytes)
{
    FuzzApplication<QApplication>();
    const QString user = path + QLatin1Char('/');
    const QString file = user + QStringLiteral("UserToolLists.utl");

    static CToolBarBase* strip = new CToolBarBase;
    strip->SetToolBarKindType(2);
    strip->SetPathChtInfo(user);
    strip->resize(20, 400);
    strip->ReloadToolList();
    for (QPushButton* button : strip->GetButtons()) {
        const int id = button->property("toolId").toInt();
        FUZZ_CHECK(id >= 1100 && id <= 1299);
    }

    user_tools::ToolWizardLists tools;
    tools.hidden = {4, 120};
    tools.Load(file);
    for (int id : std::as_const(tools.chosen)) {
        FUZZ_CHECK(!tools.IsHidden(id));
        FUZZ_CHECK(!tool_strip::ToolName(id).isEmpty());
    }
    user_tools::ScrollWizardLists scroll;
    scroll.Load(file);
    for (int item : std::as_const(scroll.chosen))
        FUZZ_CHECK(item >= 0 && item <= 14 && item != 2);
    // The wizards' lists saved as the wizards save them and read again are the lists that were
    // saved, and saved again the same bytes.
    const auto saved = [&](const QString& name) {
        const QString copy = user + name;
        QFile::remove(copy);
        FUZZ_CHECK(tools.Save(copy) && scroll.Save(copy));
        QFile written(copy);
        return std::pair{copy, written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray()};
    };
    const auto [first, firstBytes] = saved(QStringLiteral("first.utl"));
    const QList<int> chosenTools = tools.chosen, chosenItems = scroll.chosen;
    tools.Load(first);
    scroll.Load(first);
    FUZZ_CHECK(tools.chosen == chosenTools && scroll.chosen == chosenItems);
    FUZZ_CHECK(saved(QStringLiteral("second.utl")).second == firstBytes);

    // The tool bar's strip kind from the screen's "MainProperty.inf".
    const QString local = ResolvePath(GetPath_Local(user, QStringLiteral("0501")));
    QDir().mkpath(local);
    WriteToolListsInput(local + QStringLiteral("/MainProperty.inf"), bytes);
    const int kind = tool_bar::ReadStripKind(user, QStringLiteral("0501"));
    FUZZ_CHECK(kind == 0 || kind == 1 || kind == 2);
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

    // One frame type and one skin an input, as the bytes' sum picks them.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    for (int type = int(sum % 4), once = 0; once < 1; ++once) {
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
    for (int skin : {int(sum / 4 % 3) == 2 ? 3 : int(sum / 4 % 3) - 1}) {
        const chart_host::TitleSkinColors colours = chart_host::ReadTitleSkin(path, path, skin);
        if (skin != -1)
            FUZZ_CHECK(colours.index == skin);
        for (COLORREF colour : {colours.normalStart, colours.normalEnd, colours.normalText, colours.hotStart,
                                colours.hotEnd, colours.hotText, colours.hotPressStart, colours.hotPressEnd})
            FUZZ_CHECK(IsColour(colour));
    }
    ReadUserToolLists(path, bytes);
    return 0;
}
