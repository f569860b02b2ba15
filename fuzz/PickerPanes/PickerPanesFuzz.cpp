// The objects page's picker panes and find box over item libraries of any bytes: the input is
// written as every system library (indicators, signals, patterns, regions, fills, strategies,
// market data) and as the user's indicators, and read for a stock chart, an FX chart or a
// global screen (one an input, on the page of that chart made once for the process), by one
// of the six panes or by the find box (one an input). Every pane fills once (a second fill
// changes nothing); its items stand under the groups it made, each at most once per group, with the item data of their group or kind,
// never empty (but market items) nor over 99 characters, and on an FX chart no volume-based
// indicator, signal, region or strategy is listed. The find box's rows all hold the text,
// ignoring case, in ascending order; clicking and adding the first row end well.
// Seeds: the picker tests' libraries (UTF-16LE with its mark and code page 949).
#include "FuzzPathFiles.h"

#include "ChartDialogs/ConfigSubObjPanes.h"
#include "ChartDialogs/ItemLibrary.h"
#include "ChartDialogs/ObjectFindBox.h"
#include "ChartDialogs/ObjectPickers.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/OutlookTLCtrl.h"
#include "ChartWidgets/KSListCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "ChartWidgets/VolumeItemNames.h"

#include "platform/Paths.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTreeWidget>

#include <memory>

#include <unistd.h>

namespace {

struct Chart {
    int fx;
    const char* trNumber;
};
const Chart kCharts[] = {{-1, "1403"}, {0, "1403"}, {-1, "3403"}};

const QString kIndica = QStringLiteral("기술적지표");
const QString kAnaly = QStringLiteral("기술적신호");
const QString kRegion = QStringLiteral("기술적구간");
const QString kMarket = QStringLiteral("투자자동향");
const QString kOptimize = QStringLiteral("시스템트레이딩");
const QString kUser = QStringLiteral("사용자분석");

// The indicator groups by title, and their numbers.
int IndicatorGroupNumber(const QString& title)
{
    const QStringList titles{QStringLiteral("가격지표"),   QStringLiteral("거래량지표"), QStringLiteral("업종분석지표"),
                             QStringLiteral("파생분석지표"), QStringLiteral("모멘텀지표"), QStringLiteral("변동성지표"),
                             QStringLiteral("채널지표"),   QStringLiteral("추세지표"),   QStringLiteral("시장강도지표"),
                             QStringLiteral("기타지표")};
    return int(titles.indexOf(title));
}

QString TreeText(const QTreeWidget* tree)
{
    QStringList lines;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        lines << group->text(0);
        for (int i = 0; i < group->childCount(); ++i)
            lines << QStringLiteral("  %1=%2").arg(group->child(i)->text(0)).arg(CConfigSubObjTreePane::ItemData(group->child(i)));
    }
    return lines.join(QLatin1Char('\n'));
}

// The volume-based names a pane leaves out on FX charts.
const QStringList* VolumeNames(const QString& pane, int group)
{
    if (pane == kIndica)
        return &VolumeIndicatorNames();
    if (pane == kAnaly && group < 2)
        return &VolumeSignalNames();
    if (pane == kRegion && group == 0)
        return &VolumeRegionNames();
    return nullptr;
}

void CheckTree(const QString& title, CConfigSubObjTreePane* pane, const Chart& chart)
{
    pane->FillPane(1);
    const QTreeWidget* tree = pane->GetTreeCtrl();
    FUZZ_CHECK(tree);
    const QString first = TreeText(tree);
    pane->FillPane(1);
    FUZZ_CHECK(TreeText(tree) == first);
    const bool fx = chart.fx == 0 || chart.fx == 1;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        const int groupData = CConfigSubObjTreePane::ItemData(group);
        for (int i = 0; i < group->childCount(); ++i) {
            const QTreeWidgetItem* item = group->child(i);
            FUZZ_CHECK(item->childCount() == 0);
            const QString text = item->text(0);
            FUZZ_CHECK(text.size() <= 99);
            FUZZ_CHECK(title == kMarket || !text.isEmpty());
            const int data = CConfigSubObjTreePane::ItemData(item);
            if (title == kIndica)
                FUZZ_CHECK(data == IndicatorGroupNumber(group->text(0)) && data >= 0);
            else if (title == kAnaly)
                FUZZ_CHECK(data == (g < 2 ? 9 : 10));
            else if (title == kRegion)
                FUZZ_CHECK(data == (g == 0 ? 11 : 12));
            else if (title == kMarket)
                FUZZ_CHECK(data == 6 || data == 7);
            else if (groupData == 2)
                FUZZ_CHECK(data >= -1);
            else
                FUZZ_CHECK(data == (groupData >= 11 ? 0 : -1));
            const QStringList* volume = fx ? VolumeNames(title, g) : nullptr;
            FUZZ_CHECK(!volume || !volume->contains(text, Qt::CaseInsensitive));
        }
        // Items stand in ascending order within their group; market items in file order.
        if (title != kMarket) {
            QStringList texts;
            for (int i = 0; i < group->childCount(); ++i)
                texts << group->child(i)->text(0);
            for (int i = 1; i < texts.size(); ++i)
                FUZZ_CHECK(texts[i - 1].compare(texts[i], Qt::CaseInsensitive) <= 0);
        }
    }
}

// The objects page of one chart kind: its picker bar with the six panes and the find box,
// made once for the process (making the panes' windows was most of an input's time).
struct PickerPage {
    QWidget page;
    QLineEdit* edit = nullptr;
    COddColorListCtrl* list = nullptr;
    COutlookTLCtrl* bar = nullptr;
    CObjectPickers pickers;
    std::unique_ptr<CObjectFindBox> find;
    int firstFolder = 0;
    int added = 0;

    PickerPage(const QString& sys, const QString& user, const Chart& chart)
    {
        page.resize(300, 500);
        edit = new QLineEdit(&page);
        list = new COddColorListCtrl(&page);
        list->InsertColumn(0, QStringLiteral("지표명"), LVCFMT_LEFT, 200);
        bar = new COutlookTLCtrl;
        FUZZ_CHECK(bar->Create(&page, 100));
        bar->ShowFolderAnimation(0);
        pickers.SetOwnerPage(&page);
        pickers.SetAddChartObject([this](int, int, const QString& name, int, int, int) {
            FUZZ_CHECK(name.size() <= 99);
            ++added;
        });
        pickers.SetPathChtSys(sys);
        pickers.SetPathChtUser(user);
        pickers.SetChtTRNumber(QString::fromLatin1(chart.trNumber));
        pickers.SetFX_Order_Chart(chart.fx);
        const QString screen = QString::fromLatin1(chart.trNumber);
        for (const ObjectPickerFolder& folder : CObjectPickers::Folders(0, 1, screen)) {
            const int index = bar->AddFolder(folder.title, QIcon(), QIcon(), 0);
            bar->AddFolderItem(QString(), 0, 0, index);
            CConfigSubObjPane* pane = pickers.CreatePane(folder.title, bar);
            FUZZ_CHECK(pane);
            bar->AddSubItem(pane, 0, true, index);
        }
        firstFolder = bar->m_nCurFolder;
    }

    // The find box of an input, over the kept edit and list.
    void MakeFindBox(const QString& sys, const QString& user, const Chart& chart)
    {
        const QString screen = QString::fromLatin1(chart.trNumber);
        find.reset();
        find = std::make_unique<CObjectFindBox>(edit, list);
        find->SetPathChtSys(sys);
        find->SetPathChtUser(user);
        find->SetChtTRNumber(screen);
        find->SetFX_Order_Chart(chart.fx);
        find->SetDesignMode(1);
        find->SetFolderCodes(CObjectPickers::FolderCodes(0, 1, screen));
        find->SetPickers(&pickers);
        find->SetOutlookBar(bar);
        find->SetAddChartObject([this](int, int, const QString&, int, int, int) { ++added; });
    }

    // Back to the state after set-up: the panes hold no item (a pane fills while it is
    // empty), the find edit no text and its list no row, the bar on its first folder; the
    // find box is made anew (it keeps its cursor over a blank text).
    void Restore()
    {
        find.reset();
        for (const QString& title : {kIndica, kAnaly, kRegion, kMarket, kUser})
            static_cast<CConfigSubObjTreePane*>(pickers.GetPane(title))->GetTreeCtrl()->clear();
        pickers.GetOptimizePane()->GetListCtrl()->DeleteAllItems();
        edit->clear();
        list->DeleteAllItems();
        if (bar->m_nCurFolder != firstFolder)
            bar->SetCurFolder(firstFolder, false);
    }
};

void CheckStrategies(CObjectPickers& pickers, const Chart& chart)
{
    CConfigSubObjOptimize* strategies = pickers.GetOptimizePane();
    strategies->InitListItems();
    CKSListCtrl* rows = strategies->GetListCtrl();
    for (int r = 0; r < rows->GetItemCount(); ++r) {
        FUZZ_CHECK(!rows->GetItemText(r, 0).isEmpty());
        FUZZ_CHECK(r == 0 || rows->GetItemText(r - 1, 0).compare(rows->GetItemText(r, 0), Qt::CaseInsensitive) <= 0);
        FUZZ_CHECK(chart.fx < 0 || !VolumeStrategyNames().contains(rows->GetItemText(r, 0), Qt::CaseInsensitive));
    }
}

void CheckFindBox(PickerPage& page, const QStringList& texts)
{
    QLineEdit* edit = page.edit;
    COddColorListCtrl* list = page.list;
    COutlookTLCtrl* bar = page.bar;
    CObjectFindBox& find = *page.find;
    for (const QString& text : texts) {
        // The text it holds again is no change (the edit tells none): the rows and the cursor
        // stay as the last keys left them.
        const bool same = edit->text() == text;
        const int cursor = find.GetFindCursor();
        edit->setText(text);
        const QString wanted = text.toLower();
        for (int r = 0; r < list->GetItemCount(); ++r) {
            FUZZ_CHECK(list->GetItemText(r, 0).toLower().contains(wanted));
            FUZZ_CHECK(r == 0 || list->GetItemText(r - 1, 0).compare(list->GetItemText(r, 0), Qt::CaseInsensitive) <= 0);
        }
        FUZZ_CHECK(find.GetFindCursor() == (same ? cursor : list->GetItemCount() > 0 ? 0 : -1));
        find.PreTranslateKey(Qt::Key_Down);
        FUZZ_CHECK(find.PreTranslateKey(Qt::Key_Return));
        FUZZ_CHECK(bar->m_nCurFolder >= 0 && bar->m_nCurFolder < bar->GetFolderCount());
    }
}

// The part of the page an input checks: one of the five tree panes, the strategy list, or
// the find box.
constexpr int kPageParts = 7;

void CheckChart(const QString& sys, const QString& user, int chartIndex, int part, const QStringList& texts)
{
    const Chart& chart = kCharts[chartIndex];
    // (Kept for the process: widgets must not outlive the application at exit.)
    static PickerPage* pages[std::size(kCharts)] = {};
    if (!pages[chartIndex])
        pages[chartIndex] = new PickerPage(sys, user, chart);
    PickerPage& kept = *pages[chartIndex];
    kept.Restore();
    kept.MakeFindBox(sys, user, chart);
    const QString trees[] = {kIndica, kAnaly, kRegion, kMarket, kUser};
    if (part < int(std::size(trees)))
        CheckTree(trees[part], static_cast<CConfigSubObjTreePane*>(kept.pickers.GetPane(trees[part])), chart);
    else if (part == int(std::size(trees)))
        CheckStrategies(kept.pickers, chart);
    else
        CheckFindBox(kept, texts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzApplication<QApplication>();
    // Libraries of UTF-16 cut in the middle of a character each say so as they are read,
    // about a file an input: nobody reads those notices.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("kavra.platform.profile.warning=false"));
        return true;
    }();
    (void)quiet;
    const QByteArray bytes = FuzzBytes(data, size);
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString sys = dir.filePath(QStringLiteral("sys"));
    const QString user = dir.filePath(QStringLiteral("user"));
    // The eight libraries are one file under eight names (hard links), written once an
    // input: each name reads the input's bytes, as eight copies would (nothing here writes a
    // library, which would part a name from the others).
    static const FuzzInputFile libraries = [&] {
        const QString paths[] = {
            GetPath_Logic_Indica(sys) + QStringLiteral("New_indica.dat"),
            GetPath_Logic_Signal(sys) + QStringLiteral("New_Signal.dat"),
            GetPath_Logic_Pattern(sys) + QStringLiteral("New_Pattern.dat"),
            GetPath_Logic_Region(sys) + QStringLiteral("New_Region.dat"),
            GetPath_Logic_Fill(sys) + QStringLiteral("New_Fill.dat"),
            GetPath_Logic_Optimize(sys) + QStringLiteral("New_Optimize.dat"),
            GetPath_Logic_Market(sys) + QStringLiteral("New_Markets.dat"),
            GetPath_Logic_Indica(user) + QStringLiteral("New_indica.dat"),
        };
        const FuzzInputFile first(paths[0]);
        const QByteArray target = QFile::encodeName(ResolvePath(paths[0]));
        for (std::size_t i = 1; i < std::size(paths); ++i) {
            FuzzWriteInput(paths[i], QByteArray());
            const QByteArray name = QFile::encodeName(ResolvePath(paths[i]));
            FUZZ_CHECK(::unlink(name.constData()) == 0 && ::link(target.constData(), name.constData()) == 0);
        }
        return first;
    }();
    libraries.Write(bytes);

    // One chart and one part of its page an input (the bytes' sum picks them): a pane fills
    // anew, or the find box looks for the texts.
    unsigned sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum += data[i];
    const int chart = int(sum % std::size(kCharts));
    const int part = int(sum / std::size(kCharts) % kPageParts);
    // For the find box: a blank text, a letter, and a piece of the first listed name.
    QStringList texts;
    if (part == kPageParts - 1) {
        texts << QStringLiteral(" ") << QStringLiteral("s");
        const QList<ItemLibraryEntry> entries = CItemLibrary(sys, user).ReadSystem(2);
        if (!entries.isEmpty())
            texts << entries.first().name.mid(1, 2);
    }
    CheckChart(sys, user, chart, part, texts);
    return 0;
}
