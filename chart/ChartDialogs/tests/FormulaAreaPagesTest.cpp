// The region and fill pages of the formula manager, driven through the manager's buttons and
// item tree over temporary chart folders: the look of a region shown and saved, values no
// list entry has, the keys the pages pass on, and what a new fill keeps.
#include "FormulaPagesSupport.h"

#include "formulapages/FillPage.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/RegionPage.h"
#include "formulapages/StrategyPage.h"

#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubREGION.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace formula_manager;
using formula_page_tests::ManagerHost;

namespace {

namespace ids = formula_page_ids;

// What the region page's controls show, as the record stores it.
struct RegionLook {
    COLORREF colour = 0;
    int lineStyle = 0;
    int thickness = 0;
    int drawType = 0;
    int areaStyle = 0;
    bool name = false;
    bool title = false;
    bool operator==(const RegionLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RegionLook& l)
{
    return out << "colour " << l.colour << " style " << l.lineStyle << " thick " << l.thickness << " draw "
               << l.drawType << " area " << l.areaStyle << " name " << l.name << " title " << l.title;
}

RegionLook ShownRegionLook(CIBEditorSubPage& page)
{
    RegionLook look;
    look.colour = dynamic_cast<CColourPicker*>(page.GetDlgItem(ids::IDC_COLOUR))->GetColour();
    look.lineStyle = int(dynamic_cast<CLineStyleComboBox*>(page.GetDlgItem(ids::IDC_COMBO_LINE_STYLE))->GetCurLineStyle());
    look.thickness = dynamic_cast<CLineThickComboBox*>(page.GetDlgItem(ids::IDC_COMBO_LINE_THICK))->GetCurLineThick();
    look.drawType = dynamic_cast<CRegionDrawComboBox*>(page.GetDlgItem(ids::IDC_COMBO_SHAPE))->GetCurDrawType();
    look.areaStyle = int(dynamic_cast<CRectStyleComboBox*>(page.GetDlgItem(ids::IDC_COMBO_AREA))->GetCurRectStyle());
    look.name = qobject_cast<QCheckBox*>(page.GetDlgItem(ids::IDC_CHECK_NAME))->isChecked();
    look.title = qobject_cast<QCheckBox*>(page.GetDlgItem(ids::IDC_CHECK_TITLE))->isChecked();
    return look;
}

RegionLook StoredRegionLook(const CDBSubREGION& r)
{
    return {r.m_color, r.m_lineStyle, r.m_lineThickness, r.m_regionDrawType, r.m_areaStyle, r.m_showName != 0,
            r.m_showTitle != 0};
}

// Picks an entry of one of the page's lists, as a click in its drop-down does.
void PickAreaEntry(CIBEditorSubPage& page, UINT id, int row)
{
    auto* combo = qobject_cast<QComboBox*>(page.GetDlgItem(id));
    ASSERT_TRUE(combo && combo->isEnabled()) << id;
    combo->setCurrentIndex(row);
}

QStringList VariableRowTexts(CListCtrlEx& list, int row)
{
    return {list.GetItemText(row, 0), list.GetItemText(row, 1), list.GetItemText(row, 2)};
}

void WriteRegionItem(ManagerHost& host, const QString& name, const RegionLook& look)
{
    CDBSubREGION region;
    region.m_name = name;
    region.m_formula = QStringLiteral("c>o");
    region.m_color = look.colour;
    region.m_lineStyle = look.lineStyle;
    region.m_lineThickness = look.thickness;
    region.m_regionDrawType = look.drawType;
    region.m_areaStyle = look.areaStyle;
    region.m_showName = look.name;
    region.m_showTitle = look.title;
    region.m_description = QStringLiteral("상승 구간");
    region.m_variables = {{QStringLiteral("n"), 0, 5.0}, {QStringLiteral("k"), 2, 2.0}};
    ManagerHost::Write(host.ItemFile("Region", name, ".rgn"), region);
}

// Counts the key presses of one key that reach a widget itself (not its children).
struct EscapeSpy : QObject {
    QObject* target;
    int key;
    int seen = 0;
    EscapeSpy(QObject* watched, int k) : target(watched), key(k) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == target && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key)
            ++seen;
        return false;
    }
};

} // namespace

// A region's look is shown from its file and saved back as the user left it; a draw type or
// an area style that no entry has (the record's own -1 draw type) leaves the list where it
// was, and the next save stores what the list shows.
TEST_F(FormulaPage, RegionLookShownAndSaved)
{
    ManagerHost host(m_folders);
    const RegionLook band{RGB(10, 20, 30), 5, 3, 2, 100, true, false};
    WriteRegionItem(host, QStringLiteral("Band"), band);
    WriteRegionItem(host, QStringLiteral("Odd"), {RGB(1, 2, 3), 1, 2, -1, 7, false, true});
    host.List("Region", "New_region.dat", {QStringLiteral("Band"), QStringLiteral("Odd")}, true);

    auto* page = host.Open<CIBEditorSubRegion>(PAGE_REGION);
    ASSERT_TRUE(page);
    // The lists the page offers, by value.
    const auto values = [&](UINT id) {
        QStringList texts;
        auto* combo = qobject_cast<QComboBox*>(page->GetDlgItem(id));
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            texts << QString::number(id == ids::IDC_COMBO_SHAPE ? dynamic_cast<CRegionDrawComboBox*>(combo)->GetCurDrawType()
                                     : id == ids::IDC_COMBO_AREA ? int(dynamic_cast<CRectStyleComboBox*>(combo)->GetCurRectStyle())
                                     : id == ids::IDC_COMBO_LINE_STYLE
                                         ? int(dynamic_cast<CLineStyleComboBox*>(combo)->GetCurLineStyle())
                                         : dynamic_cast<CLineThickComboBox*>(combo)->GetCurLineThick());
        }
        return texts.join(u',');
    };
    EXPECT_EQ(values(ids::IDC_COMBO_SHAPE), QStringLiteral("0,1,2"));
    EXPECT_EQ(values(ids::IDC_COMBO_AREA), QStringLiteral("-1,0,1,2,3,4,5,100"));
    EXPECT_EQ(values(ids::IDC_COMBO_LINE_STYLE), QStringLiteral("0,1,2,3,4,5"));
    EXPECT_EQ(values(ids::IDC_COMBO_LINE_THICK), QStringLiteral("1,2,3,4,5,6,7,9,11"));

    host.Choose(QStringLiteral("Band"));
    EXPECT_EQ(ShownRegionLook(*page), band);
    EXPECT_EQ(page->Editor()->GetEditText(), QStringLiteral("c>o"));
    EXPECT_EQ(page->DescriptionEdit()->toPlainText(), QStringLiteral("상승 구간"));
    ASSERT_TRUE(page->VariableList());
    EXPECT_EQ(VariableRowTexts(*page->VariableList(), 0), (QStringList{"n", "정수형", "5"}));
    EXPECT_EQ(VariableRowTexts(*page->VariableList(), 1), (QStringList{"k", "이평", "단순이평"}));

    // Odd's draw type and area style have no entry: Band's stay shown, and are saved.
    host.Choose(QStringLiteral("Odd"));
    EXPECT_EQ(ShownRegionLook(*page), (RegionLook{RGB(1, 2, 3), 1, 2, 2, 100, false, true}));
    host.Click(IDC_IBEDITOR_MODIFY);
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    EXPECT_EQ(StoredRegionLook(*ManagerHost::Read<CDBSubREGION>(host.ItemFile("Region", QStringLiteral("Odd"), ".rgn"))),
              (RegionLook{RGB(1, 2, 3), 1, 2, 2, 100, false, true}));

    // The user's own choices reach the file.
    host.Choose(QStringLiteral("Band"));
    host.Click(IDC_IBEDITOR_MODIFY);
    PickAreaEntry(*page, ids::IDC_COMBO_SHAPE, 0);
    PickAreaEntry(*page, ids::IDC_COMBO_AREA, 0);      // "영역채움"
    PickAreaEntry(*page, ids::IDC_COMBO_LINE_STYLE, 2);
    PickAreaEntry(*page, ids::IDC_COMBO_LINE_THICK, 8); // 11
    qobject_cast<QCheckBox*>(page->GetDlgItem(ids::IDC_CHECK_NAME))->click();
    qobject_cast<QCheckBox*>(page->GetDlgItem(ids::IDC_CHECK_TITLE))->click();
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    const auto saved = ManagerHost::Read<CDBSubREGION>(host.ItemFile("Region", QStringLiteral("Band"), ".rgn"));
    EXPECT_EQ(StoredRegionLook(*saved), (RegionLook{RGB(10, 20, 30), 2, 11, 0, -1, false, true}));
    EXPECT_EQ(saved->m_variables, (QList<CDBSubREGION_VAR>{{QStringLiteral("n"), 0, 5.0}, {QStringLiteral("k"), 2, 2.0}}));
    EXPECT_EQ(saved->m_description, QStringLiteral("상승 구간"));

    // A new region starts with its own look whatever was shown.
    host.Click(IDC_IBEDITOR_NEW);
    EXPECT_EQ(ShownRegionLook(*page), (RegionLook{RGB(144, 238, 144), 0, 1, 1, 0, true, true}));
    EXPECT_EQ(page->GetItemKind(), CIBEditorSubPage::KIND_NONE);
}

// Enter in the name box moves on to the formula on the region and fill pages; Escape on them
// goes on to the page's own handling (which closes nothing), where the strategy page stops
// it at its controls. The manager stays open either way.
TEST_F(FormulaPage, KeysTheRegionAndFillPagesPassOn)
{
    struct Case {
        int page;
        bool enterMovesOn;
        bool escapeReachesPage;
    };
    const Case cases[] = {{PAGE_REGION, true, true}, {PAGE_FILL, true, true}, {PAGE_OPTIMIZE, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ManagerHost host(m_folders);
        auto* page = host.Open<CIBEditorSubPage>(c.page);
        ASSERT_TRUE(page);
        host.Click(IDC_IBEDITOR_NEW);
        host.Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Main()));
        page->NameEdit()->setFocus();
        QTest::keyClick(page->NameEdit(), Qt::Key_Return);
        EXPECT_EQ(page->Editor()->hasFocus(), c.enterMovesOn);

        EscapeSpy spy(page, Qt::Key_Escape);
        page->NameEdit()->setFocus();
        QTest::keyClick(page->NameEdit(), Qt::Key_Escape);
        EXPECT_EQ(spy.seen > 0, c.escapeReachesPage);
        EXPECT_TRUE(host.Main().isVisible());
        EXPECT_EQ(page->GetOperationMode(), CIBEditorSubPage::MODE_NEW);
    }
}

// A new fill empties both lines but keeps the line, the category and the decimals shown
// before; what is typed then goes to the line shown.
TEST_F(FormulaPage, ANewFillKeepsTheLineCategoryAndDecimalsShown)
{
    ManagerHost host(m_folders);
    CDBSubFILL kept;
    kept.m_name = QStringLiteral("Band");
    kept.m_upperFormula = QStringLiteral("h");
    kept.m_lowerFormula = QStringLiteral("l");
    kept.m_category = 0;
    kept.m_decimalPlaces = 3;
    ManagerHost::Write(host.ItemFile("Fill", QStringLiteral("Band"), ".fll"), kept);
    host.List("Fill", "New_fill.dat", {QStringLiteral("Band")}, true);

    auto* page = host.Open<CIBEditorSubFill>(PAGE_FILL);
    ASSERT_TRUE(page);
    auto* upper = qobject_cast<QRadioButton*>(page->GetDlgItem(ids::IDC_RADIO_FIRST));
    auto* lower = qobject_cast<QRadioButton*>(page->GetDlgItem(ids::IDC_RADIO_FIRST + 1));
    auto* category = qobject_cast<QComboBox*>(page->GetDlgItem(ids::IDC_FILL_COMBO_CLASS));
    auto* defaults = qobject_cast<QCheckBox*>(page->GetDlgItem(ids::IDC_FILL_CHECK_DECIMALS));
    auto* decimals = qobject_cast<QSpinBox*>(page->GetDlgItem(ids::IDC_FILL_EDIT_DECIMALS));
    ASSERT_TRUE(upper && lower && category && defaults && decimals);
    host.Choose(QStringLiteral("Band"));
    QTest::mouseClick(lower, Qt::LeftButton);
    ASSERT_EQ(page->Editor()->GetEditText(), QStringLiteral("l"));

    host.Click(IDC_IBEDITOR_NEW);
    EXPECT_TRUE(lower->isChecked());
    EXPECT_FALSE(upper->isChecked());
    EXPECT_EQ(page->Editor()->GetEditText(), QString());
    EXPECT_EQ(category->currentText(), QStringLiteral("가격분석"));
    EXPECT_FALSE(defaults->isChecked());
    EXPECT_EQ(decimals->value(), 3);
    EXPECT_TRUE(decimals->isEnabled());

    ManagerHost::TypeName(*page, QStringLiteral("Fresh"));
    ManagerHost::TypeFormula(*page, QStringLiteral("l-1"));
    QTest::mouseClick(upper, Qt::LeftButton);
    EXPECT_EQ(page->Editor()->GetEditText(), QString()) << "the upper line was not emptied";
    ManagerHost::TypeFormula(*page, QStringLiteral("h+1"));
    host.Click(IDC_IBEDITOR_SAVE);
    EXPECT_EQ(host.TakeMessage(), QString());
    const auto fresh = ManagerHost::Read<CDBSubFILL>(host.ItemFile("Fill", QStringLiteral("Fresh"), ".fll"));
    EXPECT_EQ(fresh->m_upperFormula, QStringLiteral("h+1"));
    EXPECT_EQ(fresh->m_lowerFormula, QStringLiteral("l-1"));
    EXPECT_EQ(fresh->m_category, 0);
    EXPECT_EQ(fresh->m_decimalPlaces, 3);
}

// An FX order chart (values 0 and 1) offers no volume analysis: a fill filed under it shows
// no category there, and the other charts show it.
TEST_F(FormulaPage, AFillsCategoryByOrderChart)
{
    CDBSubFILL volume;
    volume.m_name = QStringLiteral("Vol");
    volume.m_upperFormula = QStringLiteral("v");
    volume.m_lowerFormula = QStringLiteral("0");
    volume.m_category = 1;
    ASSERT_TRUE(m_folders.Save(true, "Fill", QStringLiteral("Vol.fll"), volume));
    m_folders.List(true, "Fill", "New_fill.dat", {QStringLiteral("Vol")}, {QStringLiteral("1")});
    struct Case {
        int fxOrderChart;
        QStringList entries;
        QString shown;
    };
    const Case cases[] = {
        {0, {"가격분석", "종목분석"}, QString()},
        {1, {"가격분석", "종목분석"}, QString()},
        {-1, {"가격분석", "거래량분석", "종목분석"}, QStringLiteral("거래량분석")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fxOrderChart);
        formula_tests::ManagerOptions options;
        options.fxOrderChart = c.fxOrderChart;
        std::unique_ptr<CIBEditorMainDlg> main = formula_tests::OpenManager(m_folders, options);
        main->GetItemTree()->SetCurFolder(main->FolderOfPage(PAGE_FILL));
        auto* page = dynamic_cast<CIBEditorSubFill*>(main->GetCurSubPage());
        ASSERT_TRUE(page);
        auto* category = qobject_cast<QComboBox*>(page->GetDlgItem(ids::IDC_FILL_COMBO_CLASS));
        QStringList entries;
        for (int i = 0; i < category->count(); ++i)
            entries << category->itemText(i);
        EXPECT_EQ(entries, c.entries);
        ASSERT_TRUE(formula_tests::SelectItem(*main, QStringLiteral("Vol")));
        EXPECT_EQ(category->currentText(), c.shown);
    }
}
