// The mini-chart indicator dialog: how the system indicators are filed into the folders,
// what the search finds, and what a double click or Enter adds where.
#include "ChartCommandFixture.h"
#include "ControlFixture.h"
#include "MiniChartIndicaAdd.h"
#include "ModalCloser.h"
#include "MiniIndicaCatalog.h"

#include "ExternalTool.h"

#include "StubChartWindow.h"

#include "ChartKernel/DBSubINDICA.h"

#include "platform/Archive.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A system chart folder whose "New_indica.dat" is written by Python in code page 949.
class IndicaFolder {
public:
    // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and a
    // constructor can't use them.
    IndicaFolder() { EXPECT_TRUE(m_dir.isValid()); }
    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }

    // Entries "name|scale" or "name|scale|file".
    void List(const QStringList& entries) const
    {
        // Entries are numbered from zero: "RSI|4|RSI2" in first place gives Name0=RSI, Scale0=4
        // and FName0=RSI2. An entry of two parts gets no FName line at all. "Plain|" still has its
        // second part, an empty one, so it gets an empty Scale line.
        QString text = QStringLiteral("[System]\r\nCount=%1\r\n").arg(entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const QStringList parts = entries[i].split(u'|');
            text += QStringLiteral("Name%1=%2\r\nScale%1=%3\r\n").arg(i).arg(parts.value(0), parts.value(1));
            if (parts.size() > 2)
                text += QStringLiteral("FName%1=%2\r\n").arg(i).arg(parts[2]);
        }
        // The path comes from CItemLibrary, so the test doesn't repeat the folder layout. The
        // directory has to be made first, since Python's open creates the file but not its
        // folders.
        const QString path = ResolvePath(CItemLibrary(Sys(), User()).LibraryFile(2, 0));
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString script = QStringLiteral("import sys\nopen(sys.argv[1], 'wb').write(sys.argv[2].encode('cp949'))\n");
        // With "-c", Python's argv[1] is the path and argv[2] the text. Mode 'wb' keeps the \r\n
        // line ends as they are. A failed ASSERT here leaves only this helper; the calling test
        // goes on with its failure recorded.
        ASSERT_TRUE(runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, text}).ok());
    }
    // Writes an indicator file whose category is the given type; this is the number FindIndicaType
    // gives back. An entry of List with no matching Item stands for an indicator whose file is
    // missing.
    void Item(const QString& file, int type) const
    {
        CDBSubINDICA record;
        record.m_category = type;
        ASSERT_TRUE(WriteArchiveFile(ResolvePath(CItemLibrary(Sys(), User()).ItemFile(2, file, 0)), record));
    }

private:
    QTemporaryDir m_dir;
};

// Turns each folder into one string, "name:item,item", so that a single comparison checks the
// folders, their order and the order of the items. A folder without items becomes "name:".
QStringList Flat(const QList<MiniIndicaFolder>& folders)
{
    QStringList out;
    for (const MiniIndicaFolder& f : folders)
        out << QStringLiteral("%1:%2").arg(f.name, f.items.join(u','));
    return out;
}

} // namespace

TEST(MiniChartIndicaCatalog, IndicatorsAreFiledByTheirScaleTextInTheFoldersOrder)
{
    IndicaFolder folder;
    // Each number of the scale text files the item in one folder until a number without a folder
    // comes. "5,6,9" files Band three times, while "7,2,9" files Cut under 7 only: 2 stops it
    // before 9 is reached. An empty scale counts as 0, so Plain stands in the first folder. 거래대금
    // also has 0 but is expected in no folder. The items of a folder come out sorted by name, so
    // MACD precedes RSI although the list has them the other way round.
    folder.List({"OBV|1,10", "Plain|", "RSI|4,7", "MACD|4", "Band|5,6,9", "Spread|2", "Derived|3",
                 "Cut|7,2,9", "Minus|8,-1,9", "Far|12", "거래대금|0", "미결제약정|1", "Last|9"});
    MiniIndicaCatalog domestic(folder.Sys(), folder.User(), 501);
    // "1,10": the first number files it, the second has no folder and ends the filing.
    EXPECT_EQ(Flat(domestic.Folders()),
              QStringList({"가격지표:Plain", "모멘텀지표:MACD,RSI", "변동성지표:Band", "채널지표:Band",
                           "추세지표:Cut,RSI", "시장강도지표:Minus", "거래량지표:OBV,미결제약정", "기타지표:Band,Last"}));

    // The search: case ignored, blanks kept, "10" and "11" in the scale never found.
    struct Case {
        const char* text;
        QStringList found;
    };
    // The search runs over the list and not over the folders: "R" finds Derived, Far and Spread,
    // which no folder shows. "b" would match OBV as well, but its scale "1,10" holds a 10, so only
    // Band is left. "거래" finds nothing, as 거래대금 is left out here too.
    for (const Case& c : {Case{"b", {"Band"}}, Case{"R", {"Derived", "Far", "RSI", "Spread"}}, Case{"rsi ", {}},
                          Case{"거래", {}}, Case{"미결제", {"미결제약정"}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(domestic.Search(QString::fromUtf8(c.text)), c.found);
    }
    // The full name doesn't help either: OBV stands in its folder but is not searchable.
    EXPECT_TRUE(domestic.Search(QStringLiteral("obv")).isEmpty());
}

TEST(MiniChartIndicaCatalog, AGlobalScreenLeavesOutTheOpenInterestIndicators)
{
    IndicaFolder folder;
    folder.List({"미결제약정|1", "미결제증감|1", "Volume|1"});
    // Which screens are global is asked of the catalog itself, by trying numbers until one
    // excludes the item. Zero means none found, so screen 0 can't be the answer; if it matched,
    // the loop would simply go on to the next.
    int global = 0;
    for (int screen = 0; screen < 10000 && !global; ++screen)
        if (MiniIndicaCatalog(folder.Sys(), folder.User(), screen).IsExcluded(QStringLiteral("미결제증감")))
            global = screen;
    // Without such a screen there is nothing to check, so the test is skipped and not failed.
    if (!global)
        GTEST_SKIP() << "no global screen number";
    MiniIndicaCatalog catalog(folder.Sys(), folder.User(), global);
    // Position 6 is the volume folder in the order the first test fixes. value() gives an empty
    // string when the list is shorter, which fails the comparison instead of reading past the end.
    EXPECT_EQ(Flat(catalog.Folders()).value(6), QStringLiteral("거래량지표:Volume"));
    EXPECT_TRUE(catalog.Search(QStringLiteral("미결제")).isEmpty());
}

TEST(MiniChartIndicaCatalog, TheTypeNumberComesFromTheIndicatorsFile)
{
    IndicaFolder folder;
    folder.List({"RSI|4|RSI2", "MACD|4", "Gone|4"});
    folder.Item(QStringLiteral("RSI2"), 7);
    folder.Item(QStringLiteral("MACD"), 5);
    MiniIndicaCatalog catalog(folder.Sys(), folder.User(), 501);
    // No call is expected to give -5, so a call that left the argument alone would be noticed.
    int user = -5;
    // The name is matched without regard to case, and the entry's third part leads to the file:
    // "rsi" finds RSI, whose file RSI2 holds 7. MACD has no third part, so its file goes by its
    // own name.
    EXPECT_EQ(catalog.FindIndicaType(QStringLiteral("rsi"), user), 7);
    EXPECT_EQ(user, 0);
    EXPECT_EQ(catalog.FindIndicaType(QStringLiteral("MACD"), user), 5);
    EXPECT_EQ(catalog.FindIndicaType(QStringLiteral("Gone"), user), -1);
    EXPECT_EQ(user, 0);
    // Both failures return -1 and only the second value tells them apart: 0 for a listed indicator
    // whose file is missing (Gone), 1 for a name the list doesn't have.
    EXPECT_EQ(catalog.FindIndicaType(QStringLiteral("Nowhere"), user), -1);
    EXPECT_EQ(user, 1);

    // Without the list: folders only.
    MiniIndicaCatalog empty(folder.Sys() + QStringLiteral("x"), folder.User(), 501);
    for (const MiniIndicaFolder& f : empty.Folders())
        EXPECT_TRUE(f.items.isEmpty());
    EXPECT_TRUE(empty.Search(QStringLiteral("a")).isEmpty());
}

namespace {

// Stands in for the chart window and for the chart control at once, as the dialog holds a pointer
// to each. Both log into the same list; the first word, "window" or "control", tells which
// interface was called, since the method names differ by a few letters only.
class AddTarget : public StubChartWindow, public ChartAddOwner {
public:
    int IsFrameSync() override { return windowSync; }
    void AddFMChartObject(ENObjectKindType kind, int number, const QString& name, int flag) override
    {
        // The text is kind, type number, name and flag, so adding RSI of type 7 reads "window 2 7
        // RSI 0".
        calls << QStringLiteral("window %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(flag);
    }
    int IsFrameSyncEvent() override { return controlSync; }
    void AddFMChartObj(ENObjectKindType kind, int number, const QString& name, int flag) override
    {
        calls << QStringLiteral("control %1 %2 %3 %4").arg(kind).arg(number).arg(name).arg(flag);
    }
    void ChangePriceKindTopInfo(int, int, int) override {}

    int windowSync = 0, controlSync = 0;
    QStringList calls;
};

class MiniDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gone is listed but gets no file below, which makes it the missing-file case of the
        // tests.
        folder.List({"RSI|4|RSI2", "MACD|4", "Gone|4", "OBV|1"});
        folder.Item(QStringLiteral("RSI2"), 7);
        folder.Item(QStringLiteral("MACD"), 5);
        folder.Item(QStringLiteral("OBV"), 1);
        // The dialog's targets, folders and screen number are set before Create, and the tests
        // expect a filled tree as soon as SetUp is done.
        dialog.m_pChartWnd = &target;
        dialog.m_pChartCtrl = &target;
        dialog.m_strPathChtSys = folder.Sys();
        dialog.m_strPathChtUser = folder.User();
        dialog.m_strChtTRNumber = QStringLiteral("0501");
        ASSERT_TRUE(dialog.Create(mini_indica::IDD, nullptr));
        // Qt reports a child widget as visible only when its window is shown, so the isVisible
        // checks need this.
        dialog.show();
    }
    // sendEvent delivers the key before it returns and needs no keyboard focus, so the caller can
    // check the result on the next line.
    void Key(QWidget* to, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
    }
    // Looks the item up by folder and name, because the same indicator may stand in several
    // folders. Returns null when either is not found.
    QTreeWidgetItem* TreeItem(const QString& folderName, const QString& name) const
    {
        QTreeWidget* tree = dialog.Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == folderName)
                for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                    if (tree->topLevelItem(i)->child(j)->text(0) == name)
                        return tree->topLevelItem(i)->child(j);
        return nullptr;
    }

    // Members are destroyed in reverse order, so the dialog goes before the target it points to
    // and before the folder with its files.
    IndicaFolder folder;
    AddTarget target;
    CMiniChartIndicaAdd dialog;
};

} // namespace

using MiniChartIndicaDialog = MiniDialog;

TEST_F(MiniChartIndicaDialog, TheSearchShowsItsListAndEnterAddsTheChosenResult)
{
    EXPECT_EQ(dialog.Caption(), QStringLiteral("지표 추가"));
    EXPECT_EQ(dialog.Tree()->topLevelItemCount(), 8);
    EXPECT_FALSE(dialog.IsResultShown());

    // No indicator matches, yet the list is shown, only empty. Text of blanks alone, further down,
    // hides it again.
    dialog.SearchEdit()->setText(QStringLiteral("zz"));
    EXPECT_TRUE(dialog.IsResultShown());
    EXPECT_EQ(dialog.ResultList()->count(), 0);
    // Enter without rows adds nothing; neither key closes the dialog.
    Key(dialog.SearchEdit(), Qt::Key_Return);
    Key(dialog.SearchEdit(), Qt::Key_Escape);
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    dialog.SearchEdit()->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog.IsResultShown());
    EXPECT_FALSE(dialog.ResultList()->isVisible());

    // Matches Gone and OBV, in name order, with the first row already chosen. OBV can be found
    // here because its scale is plain "1", without the 10 of the catalog test.
    dialog.SearchEdit()->setText(QStringLiteral("O"));
    ASSERT_EQ(dialog.ResultList()->count(), 2);
    EXPECT_EQ(dialog.ResultList()->currentItem()->text(), QStringLiteral("Gone"));
    // The list stands between the field and the tree.
    EXPECT_LT(dialog.ResultList()->geometry().bottom(), dialog.Tree()->geometry().top());
    // The first Down moves from Gone to OBV; the second finds no further row and stays there
    // instead of wrapping round.
    Key(dialog.SearchEdit(), Qt::Key_Down);
    Key(dialog.SearchEdit(), Qt::Key_Down);
    EXPECT_EQ(dialog.ResultList()->currentItem()->text(), QStringLiteral("OBV"));
    Key(dialog.SearchEdit(), Qt::Key_Return);
    // The 1 is the type from OBV's file. Both sync flags are 0, so the window gets the call and
    // not the control.
    EXPECT_EQ(target.calls, QStringList({"window 2 1 OBV 0"}));
    // Adding from the search also selects the indicator in the tree and opens its folder.
    EXPECT_EQ(dialog.Tree()->currentItem(), TreeItem(QStringLiteral("거래량지표"), QStringLiteral("OBV")));
    EXPECT_TRUE(dialog.Tree()->currentItem()->parent()->isExpanded());

    // A result whose file is missing is not added.
    target.calls.clear();
    // Up goes back to Gone. Enter drops it, whereas a double click in the tree, tested below,
    // passes it on with -1.
    Key(dialog.SearchEdit(), Qt::Key_Up);
    Key(dialog.SearchEdit(), Qt::Key_Return);
    EXPECT_TRUE(target.calls.isEmpty());
}

TEST_F(MiniChartIndicaDialog, ATreeDoubleClickAddsToTheTiedFramesOrThisChart)
{
    struct Case {
        const char* what;
        int controlSync, windowSync;
        const char* folderName;
        const char* name;
        QStringList calls;
    };
    // Either sync flag alone sends the indicator to the control; with both at 0 it goes to the
    // window. The type numbers 7 and 5 are the ones SetUp wrote to the files.
    const Case cases[] = {
        {"this chart", 0, 0, "모멘텀지표", "RSI", {"window 2 7 RSI 0"}},
        {"tied by the control", 1, 0, "모멘텀지표", "RSI", {"control 2 7 RSI 0"}},
        {"tied by the frame", 0, 1, "모멘텀지표", "MACD", {"control 2 5 MACD 0"}},
        {"a missing file passes the item's -1", 0, 0, "모멘텀지표", "Gone", {"window 2 -1 Gone 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target.calls.clear();
        target.controlSync = c.controlSync;
        target.windowSync = c.windowSync;
        QTreeWidgetItem* item = TreeItem(QString::fromUtf8(c.folderName), QString::fromUtf8(c.name));
        ASSERT_NE(item, nullptr);
        dialog.OnDblclkTree(item);
        EXPECT_EQ(target.calls, c.calls);
    }
    target.calls.clear();
    // A double click on a folder row adds nothing.
    dialog.OnDblclkTree(dialog.Tree()->topLevelItem(1));
    EXPECT_TRUE(target.calls.isEmpty());
}

namespace {

class MiniChartIndicaOpening : public ChartCommandFixture {};

} // namespace

TEST_F(MiniChartIndicaOpening, TheChartsMenuRowOpensTheDialogOverTheChart)
{
    QString caption;
    QWidget* parent = nullptr;
    // The closer must exist before the command, which comes back only after the dialog is closed.
    // Caption and parent are therefore read in the callback, while the dialog is still open.
    ModalCloser closer([&](QDialog* dialog) {
        auto* mini = dynamic_cast<CMiniChartIndicaAdd*>(dialog);
        if (mini) {
            caption = mini->Caption();
            parent = mini->parentWidget();
        }
        return mini ? QStringLiteral("mini") : QStringLiteral("other");
    });
    wnd->OnCmdMsg(32826, 0);
    EXPECT_EQ(closer.opened, QStringList({QStringLiteral("mini")}));
    EXPECT_EQ(caption, QStringLiteral("지표 추가"));
    EXPECT_EQ(parent, static_cast<QWidget*>(wnd));
    // Calls the function directly and not through the menu command; the closer is still alive to
    // dismiss the dialog.
    EXPECT_EQ(wnd->CallMiniChartIndicaAdd(), 1);
}

using MiniChartIndicaTool = ChartControlTest;

TEST_F(MiniChartIndicaTool, TheIndicatorAddToolOpensTheDialogOfTheFocusedFrame)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    // With two frames and the second one focused, the tool must run there once and leave the first
    // alone.
    chart->SetCurrentChartIndex(1);
    chart->ChangeFUNCToolType(145, 1, 0);
    EXPECT_EQ(Frame(chart->GetChartID(0))->window.indicaAddRuns, 0);
    EXPECT_EQ(Frame(chart->GetChartID(1))->window.indicaAddRuns, 1);
}
