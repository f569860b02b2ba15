// The strategy, signal, pattern, region and fill pages of the formula manager, driven
// through the manager's buttons and item tree over temporary chart folders: item files and
// records read back, the item libraries read by Python's configparser, and each page's own
// rules.
#include "FormulaPagesSupport.h"

#include "formulapages/FillPage.h"
#include "formulapages/FormulaPageRules.h"
#include "formulapages/PatternPage.h"
#include "formulapages/RegionPage.h"
#include "formulapages/SignalPage.h"
#include "formulapages/StrategyPage.h"

#include "ChartKernel/CandlePTCtrl.h"
#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/ListCtrlEx.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

using namespace formula_manager;
using formula_page_tests::ManagerHost;

namespace {

bool Exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The strategy's entries and the fill's lines are radio buttons from this id on.
constexpr UINT IDC_FIRST_RADIO = 25007;

void ClickRadio(CIBEditorSubPage& page, UINT id)
{
    auto* radio = qobject_cast<QRadioButton*>(page.GetDlgItem(id));
    ASSERT_TRUE(radio) << id;
    QTest::mouseClick(radio, Qt::LeftButton);
}

// One kind of page and what makes an item of it savable.
struct PageCase {
    int page;
    const char* folder;
    const char* extension;
    const char* library;
    const char* copyPrefix;
    bool hasOverride;
    std::function<void(CIBEditorSubPage&)> fill;
    // The name and the formula-side content of the record in the file.
    std::function<QString(const QString& path)> saved;
};

QList<PageCase> PageCases()
{
    return {
        {PAGE_OPTIMIZE, "Optimize", ".opt", "New_optimize.dat", "Copy_", true,
         [](CIBEditorSubPage& page) {
             ManagerHost::TypeFormula(page, QStringLiteral("c>o"));
             ClickRadio(page, IDC_FIRST_RADIO + 1);
             ManagerHost::TypeFormula(page, QStringLiteral("c<o"));
         },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubOPTIMIZE>(path);
             const auto& r = *record;
             QStringList formulas;
             for (const CDBSubOPTIMIZE_ELM& e : r.m_rules)
                 formulas << QString::number(e.m_kind) + e.m_formula;
             return r.m_name + "|" + formulas.join(",");
         }},
        {PAGE_SIGNAL, "Signal", ".sgl", "New_signal.dat", "Copy_", true,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubSIGNAL>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula;
         }},
        {PAGE_PATTERN, "Pattern", ".ptn", "New_pattern.dat", "MY_", false,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubPATTERN>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula + "|" + QString::number(r.m_candles.size());
         }},
        {PAGE_REGION, "Region", ".rgn", "New_region.dat", "Copy_", true,
         [](CIBEditorSubPage& page) { ManagerHost::TypeFormula(page, QStringLiteral("c>o")); },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubREGION>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_formula;
         }},
        {PAGE_FILL, "Fill", ".fll", "New_fill.dat", "Copy_", true,
         [](CIBEditorSubPage& page) {
             ManagerHost::TypeFormula(page, QStringLiteral("c+1"));
             ClickRadio(page, IDC_FIRST_RADIO + 1);
             ManagerHost::TypeFormula(page, QStringLiteral("c-1"));
         },
         [](const QString& path) {
             const auto record = ManagerHost::Read<CDBSubFILL>(path);
             const auto& r = *record;
             return r.m_name + "|" + r.m_upperFormula + "," + r.m_lowerFormula;
         }},
    };
}

QString ExpectedSaved(int page, const QString& name)
{
    switch (page) {
    case PAGE_OPTIMIZE: return name + "|0c>o,1c<o,2,3";
    case PAGE_PATTERN: return name + "|c>o|1";
    case PAGE_FILL: return name + "|c+1,c-1";
    default: return name + "|c>o";
    }
}

} // namespace

// New, copy, modify, rename and delete on each page: the files in the user's folder, the
// records in them, the tree and the library's "User" section, and the override copies that
// every rewrite removes.
TEST_F(FormulaPage, LifeCycleOnEachPage)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.folder);
        ManagerHost host(m_folders);
        auto* page = host.Open<CIBEditorSubPage>(c.page);
        ASSERT_TRUE(page);

        // New.
        host.Click(IDC_IBEDITOR_NEW);
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
        ManagerHost::TypeName(*page, QStringLiteral("Mine"));
        c.fill(*page);
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString mine = host.ItemFile(c.folder, QStringLiteral("Mine"), c.extension);
        ASSERT_TRUE(Exists(mine));
        EXPECT_EQ(c.saved(mine), ExpectedSaved(c.page, QStringLiteral("Mine")));
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_IDLE);
        EXPECT_EQ(host.Main().GetItemListChanged(c.page), 1);

        // Copy: a new item under the prefixed name, the original untouched.
        host.Choose(QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_COPY);
        const QString copyName = QString::fromLatin1(c.copyPrefix) + "Mine";
        EXPECT_EQ(page->NameEdit()->text(), copyName);
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString copy = host.ItemFile(c.folder, copyName, c.extension);
        ASSERT_TRUE(Exists(copy));
        EXPECT_EQ(c.saved(copy), ExpectedSaved(c.page, copyName));

        const QJsonObject library = dialog_tests::ReadIniWithPython(host.Library(c.folder, c.library));
        const QJsonObject user = library.value(QStringLiteral("User")).toObject();
        EXPECT_EQ(user.value(QStringLiteral("Count")).toString(), QStringLiteral("2")) << QJsonDocument(library).toJson().toStdString();
        EXPECT_EQ(user.value(QStringLiteral("Name0")).toString(), QStringLiteral("Mine"));
        EXPECT_EQ(user.value(QStringLiteral("Name1")).toString(), copyName);

        // Modify: the file is rewritten in place and a user's override copy goes.
        const QString override = host.ItemFile(c.folder, QStringLiteral("New_Mine"), c.extension);
        ManagerHost::Touch(override);
        host.Choose(QStringLiteral("Mine"));
        EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_MODIFY);
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_MODIFY);
        EXPECT_TRUE(page->NameEdit()->isReadOnly());
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        EXPECT_EQ(Exists(override), !c.hasOverride);
        EXPECT_EQ(c.saved(mine), ExpectedSaved(c.page, QStringLiteral("Mine")));

        // Rename: the new file is written, then the old one goes; the tree follows.
        host.Choose(QStringLiteral("Mine"));
        host.Click(IDC_IBEDITOR_RENAME);
        ManagerHost::TypeName(*page, QStringLiteral("Renamed"));
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(), QString());
        const QString renamed = host.ItemFile(c.folder, QStringLiteral("Renamed"), c.extension);
        EXPECT_TRUE(Exists(renamed));
        EXPECT_FALSE(Exists(mine));
        EXPECT_EQ(c.saved(renamed), ExpectedSaved(c.page, QStringLiteral("Renamed")));
        EXPECT_TRUE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), QStringLiteral("Renamed")));
        EXPECT_FALSE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), QStringLiteral("Mine")));

        // Delete the copy.
        host.Choose(copyName);
        host.Click(IDC_IBEDITOR_DELETE);
        EXPECT_FALSE(Exists(copy));
        EXPECT_FALSE(host.Tree().CheckExist(host.Main().FolderOfPage(c.page), copyName));
        const QJsonObject after = dialog_tests::ReadIniWithPython(host.Library(c.folder, c.library));
        EXPECT_EQ(after.value(QStringLiteral("User")).toObject().value(QStringLiteral("Count")).toString(), QStringLiteral("1"));
    }
}

namespace {

void SetRow(CListCtrlEx& list, int row, const QString& name, const QString& type, const QString& value)
{
    list.SetItemText(row, 0, name);
    list.SetItemText(row, 1, type);
    list.SetItemText(row, 2, value);
}

QString EditorText(CIBEditorSubPage& page)
{
    return page.Editor()->GetEditText();
}

} // namespace

// The four entries keep their own texts across the radios, "삭제" gives the shown entry its
// defaults back, entries and exits must pair, a failing formula is named by its entry, an
// eleventh variable is refused, and the reference box copies a listed signal's formula.
TEST_F(FormulaPage, StrategyEntriesAndPairing)
{
    ManagerHost host(m_folders);
    CDBSubSIGNAL signal;
    signal.m_name = QStringLiteral("Golden");
    signal.m_formula = QStringLiteral("crossup(c, o)");
    ManagerHost::Write(host.ItemFile("Signal", QStringLiteral("Golden"), ".sgl", false), signal);
    // A listed name that climbs out of the signal folder reaches no file.
    signal.m_formula = QStringLiteral("c<o");
    ManagerHost::Write(host.Sys() + QStringLiteral("/Logic/Escaped.sgl"), signal);
    host.List("Signal", "New_signal.dat",
              {QStringLiteral("Golden"), QStringLiteral("Gone"), QStringLiteral("..\\Escaped")}, false);

    auto* page = host.Open<CIBEditorSubOptimize>(PAGE_OPTIMIZE);
    ASSERT_TRUE(page);
    auto* reference = qobject_cast<QComboBox*>(page->GetDlgItem(1011));
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->itemText(0), QStringLiteral("직접수식작성"));
    EXPECT_EQ(reference->itemText(1), QStringLiteral("[Sys]Golden"));
    ASSERT_EQ(reference->count(), 4);
    EXPECT_EQ(reference->itemText(3), QStringLiteral("[Sys]..\\Escaped"));

    host.Click(IDC_IBEDITOR_NEW);
    ManagerHost::TypeName(*page, QStringLiteral("Pairs"));
    // Only the buy entry: its exit is asked for, nothing is written.
    ManagerHost::TypeFormula(*page, QStringLiteral("c>o"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QStringLiteral("매수청산 수식을작성하세요"));
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
    EXPECT_FALSE(Exists(host.ItemFile("Optimize", QStringLiteral("Pairs"), ".opt")));

    // Each entry keeps its text; "삭제" resets the shown one only.
    ClickRadio(*page, IDC_FIRST_RADIO + 3);
    EXPECT_EQ(EditorText(*page), QString());
    ManagerHost::TypeFormula(*page, QStringLiteral("c<o"));
    ClickRadio(*page, IDC_FIRST_RADIO);
    EXPECT_EQ(EditorText(*page), QStringLiteral("c>o"));
    ClickRadio(*page, IDC_FIRST_RADIO + 3);
    EXPECT_EQ(EditorText(*page), QStringLiteral("c<o"));
    QTest::mouseClick(qobject_cast<QPushButton*>(page->GetDlgItem(25408)), Qt::LeftButton);
    EXPECT_EQ(EditorText(*page), QString());
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page->GetDlgItem(17077))->GetColour(), COLORREF(0xE6D8AD));
    EXPECT_EQ(page->StrategyRecord().m_rules.at(0).m_formula, QStringLiteral("c>o"));

    // The shown formula must be there even when others are.
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QStringLiteral("수식을 입력하세요"));

    // The reference box puts a system signal's formula into the shown entry; a signal whose
    // file is gone leaves the editor empty.
    for (int item : {2, 3}) {
        reference->setCurrentIndex(item);
        page->OnSelchangeComboRefFormula();
        EXPECT_EQ(EditorText(*page), QString()) << item;
    }
    reference->setCurrentIndex(1);
    page->OnSelchangeComboRefFormula();
    EXPECT_EQ(EditorText(*page), QStringLiteral("crossup(c, o)"));
    EXPECT_EQ(reference->currentIndex(), 0);

    // A formula that does not calculate is named by its entry number.
    ManagerHost::TypeFormula(*page, QStringLiteral("nosuchfunction(c)"));
    ClickRadio(*page, IDC_FIRST_RADIO + 1);
    ManagerHost::TypeFormula(*page, QStringLiteral("c<o"));
    host.Click(IDC_IBEDITOR_SAVE);
    const QString failure = host.TakeMessage();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("<4번 수식오류> "))) << failure.toStdString();

    // Eleven variables are one more than the calculator takes.
    ClickRadio(*page, IDC_FIRST_RADIO + 2);
    ManagerHost::TypeFormula(*page, QStringLiteral("c>o"));
    ClickRadio(*page, IDC_FIRST_RADIO + 3);
    ManagerHost::TypeFormula(*page, QStringLiteral("c<o"));
    CListCtrlEx& list = *page->VariableList();
    for (int row = 0; row < 11; ++row) {
        if (row >= list.GetItemCount())
            list.InsertItem(row, QString());
        SetRow(list, row, QStringLiteral("v%1").arg(row), QStringLiteral("정수형"), QStringLiteral("5"));
    }
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QStringLiteral("[Error]최대 허용 변수 초과"));
    list.SetItemText(10, 0, QString());
    list.SetItemText(10, 1, QString());
    list.SetItemText(10, 2, QString());
    SetRow(list, 0, QStringLiteral("len"), QStringLiteral("정수증감"), QStringLiteral("5"));
    list.SetItemText(0, 3, QStringLiteral("1"));
    list.SetItemText(0, 4, QStringLiteral("9"));
    list.SetItemText(0, 5, QStringLiteral("2"));
    SetRow(list, 1, QStringLiteral("kind"), QStringLiteral("이평"), QStringLiteral("단순이평"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());

    const auto saved = ManagerHost::Read<CDBSubOPTIMIZE>(host.ItemFile("Optimize", QStringLiteral("Pairs"), ".opt"));
    ASSERT_EQ(saved->m_rules.size(), 4);
    EXPECT_EQ(saved->m_rules[0].m_formula, QStringLiteral("c>o"));
    EXPECT_EQ(saved->m_rules[1].m_formula, QStringLiteral("c<o"));
    EXPECT_EQ(saved->m_rules[2].m_formula, QStringLiteral("c>o"));
    EXPECT_EQ(saved->m_rules[3].m_formula, QStringLiteral("c<o"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(saved->m_rules[i].m_kind, i);
    ASSERT_EQ(saved->m_variables.size(), 10);
    EXPECT_EQ(saved->m_variables[0].m_type, 4);
    EXPECT_EQ(saved->m_variables[0].m_startValue, 1.0);
    EXPECT_EQ(saved->m_variables[0].m_endValue, 9.0);
    EXPECT_EQ(saved->m_variables[0].m_increment, 2.0);
    EXPECT_EQ(saved->m_variables[1].m_type, 2);
    EXPECT_EQ(saved->m_variables[1].m_value, 2.0);
    EXPECT_EQ(saved->m_variables[1].m_startValue, 0.0);
}

// A stored strategy's variables come back in its list by type: whole and real numbers, the
// name of a moving-average kind, and the stepped types with their start, end and step; the
// ready rows follow.
TEST_F(FormulaPage, StrategyVariablesShowByType)
{
    ManagerHost host(m_folders);
    CDBSubOPTIMIZE stored;
    stored.m_name = QStringLiteral("Ranges");
    stored.m_rules = NewStrategyEntries();
    stored.m_rules[0].m_formula = QStringLiteral("c>o");
    stored.m_rules[1].m_formula = QStringLiteral("c<o");
    const struct { const char* name; int type; double value, start, end, step; } variables[] = {
        {"whole", 0, 7, 1, 2, 3}, {"real", 1, 0.5, 0, 0, 0}, {"kind", 2, 2, 0, 0, 0},
        {"len", 4, 5, 1, 9, 2},   {"rate", 5, 1.5, 0.25, 2, 0.25},
    };
    for (const auto& v : variables) {
        CDBSubOPTIMIZE_VAR variable;
        variable.m_name = QString::fromLatin1(v.name);
        variable.m_type = v.type;
        variable.m_value = v.value;
        variable.m_startValue = v.start;
        variable.m_endValue = v.end;
        variable.m_increment = v.step;
        stored.m_variables.append(variable);
    }
    ManagerHost::Write(host.ItemFile("Optimize", QStringLiteral("Ranges"), ".opt"), stored);
    host.List("Optimize", "New_optimize.dat", {QStringLiteral("Ranges")}, true);

    auto* page = host.Open<CIBEditorSubOptimize>(PAGE_OPTIMIZE);
    ASSERT_TRUE(page);
    host.Choose(QStringLiteral("Ranges"));
    CListCtrlEx& list = *page->VariableList();
    const QStringList expected[] = {
        {"whole", "정수형", "7", "", "", ""},
        {"real", "실수형", "0.50", "", "", ""},
        {"kind", "이평", "단순이평", "", "", ""},
        {"len", "정수증감", "5", "1", "9", "2"},
        {"rate", "실수증감", "1.50", "0.25", "2.00", "0.25"},
    };
    for (int row = 0; row < 5; ++row) {
        QStringList shown;
        for (int column = 0; column < 6; ++column)
            shown << list.GetItemText(row, column);
        EXPECT_EQ(shown, expected[row]) << row;
    }
    EXPECT_EQ(list.GetItemCount(), 15);
    EXPECT_EQ(page->CurrentEntry(), 0);
    EXPECT_EQ(EditorText(*page), QStringLiteral("c>o"));
}

// F1 in the formula opens the function list; choosing another entry closes it before the
// entry's formula is shown.
TEST_F(FormulaPage, AnEntryRadioClosesTheFunctionList)
{
    ManagerHost host(m_folders);
    auto* page = host.Open<CIBEditorSubOptimize>(PAGE_OPTIMIZE);
    ASSERT_TRUE(page);
    host.Click(IDC_IBEDITOR_NEW);
    host.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Main()));
    page->Editor()->setFocus();
    QTest::keyClick(page->Editor(), Qt::Key_F1);
    ASSERT_TRUE(page->Editor()->IsListActive()) << "F1 opened no function list";
    ClickRadio(*page, IDC_FIRST_RADIO + 2);
    EXPECT_EQ(page->CurrentEntry(), 2);
    EXPECT_FALSE(page->Editor()->IsListActive());
}

// Candle levels are stored five times over and read back by integer division; a candle's
// shadow code is not kept; a pattern keeps the shape of its own kind only; the shape alone
// needs no formula.
TEST_F(FormulaPage, PatternLevelsRoundTrip)
{
    ManagerHost host(m_folders);
    CDBSubPATTERN candles;
    candles.m_name = QStringLiteral("Hammer");
    candles.m_category = 0;
    candles.m_patternKind = 0;
    CDBSubPATTERN_BONG bong;
    bong.m_values = {23, 40, 5, 19};
    candles.m_candles = {bong};
    ManagerHost::Write(host.ItemFile("Pattern", QStringLiteral("Hammer"), ".ptn"), candles);
    CDBSubPATTERN trend;
    trend.m_name = QStringLiteral("Zig");
    trend.m_category = 6;
    for (int stored : {15, 27, 9, 44}) {
        CDBSubPATTERN_LINE point;
        point.m_value = stored;
        trend.m_linePoints.append(point);
    }
    ManagerHost::Write(host.ItemFile("Pattern", QStringLiteral("Zig"), ".ptn"), trend);
    host.List("Pattern", "New_pattern.dat", {QStringLiteral("Hammer"), QStringLiteral("Zig")}, true);

    auto* page = host.Open<CIBEditorSubPattern>(PAGE_PATTERN);
    ASSERT_TRUE(page);
    auto* symbols = qobject_cast<QComboBox*>(page->GetDlgItem(17079));
    ASSERT_TRUE(symbols);
    EXPECT_EQ(symbols->count(), 60);
    EXPECT_EQ(symbols->itemText(30), QStringLiteral("☞"));
    host.Choose(QStringLiteral("Hammer"));
    const tagCANDLEPTINFO shown = page->CandleEditor()->GetBongData(0);
    EXPECT_EQ(QList<int>({shown.nType, shown.nOpen, shown.nHigh, shown.nLow, shown.nClose}), QList<int>({-1, 4, 8, 1, 3}));
    EXPECT_FALSE(page->CandleEditor()->isHidden());
    // No candle is selected (none shows its handles) until the user picks one.
    EXPECT_EQ(page->CandleEditor()->GetCurrentCandle(), -1);
    host.Click(IDC_IBEDITOR_MODIFY);
    EXPECT_EQ(page->CandleEditor()->GetCurrentCandle(), -1);
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    // The save locks the list with the other controls and leaves its edit status as it was.
    EXPECT_FALSE(page->VariableList()->isEnabled());
    EXPECT_EQ(page->VariableList()->m_nListStatus, int(CListCtrlEx::LISTSTATUS_FIRST_ROWS));
    const auto hammer = ManagerHost::Read<CDBSubPATTERN>(host.ItemFile("Pattern", QStringLiteral("Hammer"), ".ptn"));
    ASSERT_EQ(hammer->m_candles.size(), 1);
    EXPECT_EQ(hammer->m_candles[0].m_values, (std::array<qint32, 4>{20, 40, 5, 15}));
    EXPECT_TRUE(hammer->m_linePoints.isEmpty());

    host.Choose(QStringLiteral("Zig"));
    EXPECT_FALSE(page->LineEditor()->isHidden());
    EXPECT_TRUE(page->CandleEditor()->isHidden());
    QList<int> levels;
    for (int i = 0; i < 4; ++i)
        levels << page->LineEditor()->GetLineData(i);
    EXPECT_EQ(levels, QList<int>({3, 5, 1, 8}));
    host.Click(IDC_IBEDITOR_MODIFY);
    page->LineEditor()->SetLineData(1, 7);
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    const auto zig = ManagerHost::Read<CDBSubPATTERN>(host.ItemFile("Pattern", QStringLiteral("Zig"), ".ptn"));
    QList<int> stored;
    for (const CDBSubPATTERN_LINE& point : zig->m_linePoints)
        stored << point.m_value;
    EXPECT_EQ(stored, QList<int>({15, 35, 5, 40}));
    EXPECT_TRUE(zig->m_candles.isEmpty());
    EXPECT_EQ(zig->m_category, 6);

    // Back to a candle pattern: every candle gets the default shape; back to the trend the
    // points are kept.
    auto* classes = qobject_cast<QComboBox*>(page->GetDlgItem(25393));
    classes->setCurrentIndex(0);
    page->OnSelchangeClassification();
    EXPECT_FALSE(page->CandleEditor()->isHidden());
    const tagCANDLEPTINFO fresh = page->CandleEditor()->GetBongData(0);
    CCandlePTCtrl defaults;
    defaults.SetBongNum(1, 0);
    EXPECT_EQ(fresh.nOpen, defaults.GetBongData(0).nOpen);
    EXPECT_EQ(fresh.nClose, defaults.GetBongData(0).nClose);
    classes->setCurrentIndex(6);
    page->OnSelchangeClassification();
    EXPECT_EQ(page->LineEditor()->GetLineData(1), 7);

    // A new candle pattern of the shape alone saves without a formula, its candle stored
    // five times over.
    host.Click(IDC_IBEDITOR_NEW);
    ManagerHost::TypeName(*page, QStringLiteral("Shape"));
    classes->setCurrentIndex(2);
    page->OnSelchangeClassification();
    page->CandleEditor()->SetBongData(0, tagCANDLEPTINFO{3, 6, 9, 2, 4});
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    const auto shape = ManagerHost::Read<CDBSubPATTERN>(host.ItemFile("Pattern", QStringLiteral("Shape"), ".ptn"));
    EXPECT_EQ(shape->m_category, 2);
    EXPECT_TRUE(shape->m_formula.isEmpty());
    ASSERT_EQ(shape->m_candles.size(), 1);
    EXPECT_EQ(shape->m_candles[0].m_values, (std::array<qint32, 4>{30, 45, 10, 20}));
    const QJsonObject library = dialog_tests::ReadIniWithPython(host.Library("Pattern", "New_pattern.dat"));
    EXPECT_EQ(library.value(QStringLiteral("User")).toObject().value(QStringLiteral("Scale2")).toString(), QStringLiteral("2"))
        << QJsonDocument(library).toJson().toStdString();
}

// The fill's two lines: the editor's text belongs to the line shown, a missing line is
// asked for, each line is checked on a calculator of its own and the upper line's
// failure is the one reported.
TEST_F(FormulaPage, FillUpperAndLowerLines)
{
    ManagerHost host(m_folders);
    auto* page = host.Open<CIBEditorSubFill>(PAGE_FILL);
    ASSERT_TRUE(page);
    host.Click(IDC_IBEDITOR_NEW);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page->GetDlgItem(17077))->GetColour(), COLORREF(0x90EE90));
    ManagerHost::TypeName(*page, QStringLiteral("Band"));
    ManagerHost::TypeFormula(*page, QStringLiteral("c+1"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QStringLiteral("하위선 수식을 입력하세요"));

    ClickRadio(*page, IDC_FIRST_RADIO + 1);
    EXPECT_EQ(EditorText(*page), QString());
    ManagerHost::TypeFormula(*page, QStringLiteral("nosuchfunction(c)"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_TRUE(host.TakeMessage().startsWith(QStringLiteral("<하위선 수식오류> ")));

    // Both lines fail: only the upper line's messages appear.
    ClickRadio(*page, IDC_FIRST_RADIO);
    EXPECT_EQ(EditorText(*page), QStringLiteral("c+1"));
    ManagerHost::TypeFormula(*page, QStringLiteral("otherfunction(c)"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_TRUE(host.TakeMessage().startsWith(QStringLiteral("<상위선 수식오류> ")));

    // Choosing the line already shown only takes the editor's text into it.
    ManagerHost::TypeFormula(*page, QStringLiteral("c+2"));
    ClickRadio(*page, IDC_FIRST_RADIO);
    ClickRadio(*page, IDC_FIRST_RADIO + 1);
    ManagerHost::TypeFormula(*page, QStringLiteral("c-2"));
    auto* defaults = qobject_cast<QCheckBox*>(page->GetDlgItem(29270));
    defaults->setChecked(false);
    qobject_cast<QSpinBox*>(page->GetDlgItem(29271))->setValue(3);
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    const auto band = ManagerHost::Read<CDBSubFILL>(host.ItemFile("Fill", QStringLiteral("Band"), ".fll"));
    EXPECT_EQ(band->m_upperFormula, QStringLiteral("c+2"));
    EXPECT_EQ(band->m_lowerFormula, QStringLiteral("c-2"));
    EXPECT_EQ(band->m_decimalPlaces, 3);
    EXPECT_EQ(band->m_category, 0);
    const QJsonObject library = dialog_tests::ReadIniWithPython(host.Library("Fill", "New_fill.dat"));
    EXPECT_EQ(library.value(QStringLiteral("User")).toObject().value(QStringLiteral("Scale0")).toString(), QStringLiteral("0"))
        << QJsonDocument(library).toJson().toStdString();
}

// Names that would leave the item folder or carry a file name's special characters are
// refused before anything is written; a system manager's rename of a user's item keeps it
// in the user's folder; a new region and a new signal start with their own looks.
TEST_F(FormulaPage, NamesFoldersAndNewLooks)
{
    ManagerHost host(m_folders, true);
    CDBSubREGION region;
    region.m_name = QStringLiteral("Mine");
    region.m_formula = QStringLiteral("c>o");
    region.m_lineStyle = 5;
    ManagerHost::Write(host.ItemFile("Region", QStringLiteral("Mine"), ".rgn"), region);
    host.List("Region", "New_region.dat", {QStringLiteral("Mine")}, true);

    auto* page = host.Open<CIBEditorSubRegion>(PAGE_REGION);
    ASSERT_TRUE(page);
    host.Click(IDC_IBEDITOR_NEW);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page->GetDlgItem(17077))->GetColour(), RGB(144, 238, 144));
    ManagerHost::TypeFormula(*page, QStringLiteral("c>o"));
    for (const char* name : {"..\\up", "a/b", "..", " lead", "x:y", "C:drive"}) {
        ManagerHost::TypeName(*page, QString::fromLatin1(name));
        host.Click(IDC_IBEDITOR_SAVE);
        EXPECT_EQ(host.TakeMessage(),
                  QStringLiteral("함수명에 ':','/','*','?','\\','|','<','>' 특수문자는 사용할수 없습니다"))
            << name;
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
    }
    // Nothing was written anywhere under the chart folders.
    QStringList written;
    for (QDirIterator it(QFileInfo(host.Sys()).path(), {QStringLiteral("*.rgn")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        written << QFileInfo(it.next()).fileName();
    EXPECT_EQ(written, QStringList{QStringLiteral("Mine.rgn")});

    // The manager renames the user's item: it stays in the user's folder, its hidden border
    // kept.
    host.Choose(QStringLiteral("Mine"));
    EXPECT_EQ(page->NameEdit()->text(), QStringLiteral("Mine"));
    host.Click(IDC_IBEDITOR_RENAME);
    ManagerHost::TypeName(*page, QStringLiteral("Moved"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    EXPECT_TRUE(Exists(host.ItemFile("Region", QStringLiteral("Moved"), ".rgn")));
    EXPECT_FALSE(Exists(host.ItemFile("Region", QStringLiteral("Mine"), ".rgn")));
    EXPECT_FALSE(Exists(host.ItemFile("Region", QStringLiteral("Moved"), ".rgn", false)));
    EXPECT_EQ(ManagerHost::Read<CDBSubREGION>(host.ItemFile("Region", QStringLiteral("Moved"), ".rgn"))->m_lineStyle, 5);

    auto* signal = host.Open<CIBEditorSubSignal>(PAGE_SIGNAL);
    ASSERT_TRUE(signal);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(signal->GetDlgItem(17077))->GetColour(), COLORREF(0x0000FF));
    host.Click(IDC_IBEDITOR_NEW);
    EXPECT_EQ(dynamic_cast<CColourPicker*>(signal->GetDlgItem(17077))->GetColour(), COLORREF(0x000000));
    // Enter in the name moves on to the formula.
    host.Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Main()));
    signal->NameEdit()->setFocus();
    QTest::keyClick(signal->NameEdit(), Qt::Key_Return);
    EXPECT_TRUE(signal->Editor()->hasFocus());
}

// A locked signal shows the lock's notice instead of its formula until the password is
// given; a wrong or missing password refuses the copy and the page stays idle.
TEST_F(FormulaPage, LockedItemOnAPage)
{
    ManagerHost host(m_folders);
    CDBSubSIGNAL locked;
    locked.m_name = QStringLiteral("Secret");
    locked.m_formula = QStringLiteral("c>o");
    locked.SetPassword(QStringLiteral("Key"));
    ManagerHost::Write(host.ItemFile("Signal", QStringLiteral("Secret"), ".sgl"), locked);
    host.List("Signal", "New_signal.dat", {QStringLiteral("Secret")}, true);

    auto* page = host.Open<CIBEditorSubSignal>(PAGE_SIGNAL);
    ASSERT_TRUE(page);
    host.Choose(QStringLiteral("Secret"));
    EXPECT_TRUE(EditorText(*page).startsWith(QStringLiteral("패스워드가 설정되어 있습니다.")));
    EXPECT_TRUE(page->PasswordEdit()->isEnabled());

    const struct { const char* typed; const char* message; } refusals[] = {
        {"", "패스워드를 입력하세요."}, {"key", "패스워드가 일치 하지 않습니다."}};
    for (const auto& refusal : refusals) {
        page->PasswordEdit()->setText(QString::fromLatin1(refusal.typed));
        host.Click(IDC_IBEDITOR_COPY);
        EXPECT_EQ(host.TakeMessage(), QString::fromUtf8(refusal.message)) << refusal.typed;
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_IDLE);
    }
    page->PasswordEdit()->setText(QStringLiteral("Key"));
    host.Click(IDC_IBEDITOR_COPY);
    EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_COPY);
    EXPECT_EQ(EditorText(*page), QStringLiteral("c>o"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    // The copy is locked with the same password.
    const auto copy = ManagerHost::Read<CDBSubSIGNAL>(host.ItemFile("Signal", QStringLiteral("Copy_Secret"), ".sgl"));
    EXPECT_TRUE(copy->CheckPassword(QStringLiteral("Key")));
    EXPECT_FALSE(copy->CheckPassword(QStringLiteral("key")));
}
