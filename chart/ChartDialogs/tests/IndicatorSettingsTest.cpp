// The objects page's indicator settings: the item record read (system folder first, a
// damaged file changing nothing), the variable slots by type, the line names with their
// placeholders and the "Signal" row, the moving-average grid and ribbon, the draw types'
// options, the spread object, the market items and the shared Y axis.
#include "IndicaPageSupport.h"

#include "ChartDialogs/PropertyBASE.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/NumberEditBox.h"
#include "ChartWidgets/XListCtrl.h"

#include "platform/Paths.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <cfloat>

// A named namespace keeps the id namespaces used below out of the files compiled with this one.
namespace indicator_settings_test {

using namespace indicate_page;
using indica_tests::Var;

using indica_tests::AddObject;
using indica_tests::DefineItem;

// The objects page's own fixture, which every test of the suite shares.
using ObjectSettings = objects_tests::ObjectsPageTest;

TEST_F(ObjectSettings, IndicaVariableSlotsShowTheControlOfEachTypeAndOnlyTheShownObjects)
{
    // The definitions are written before any object is selected, because selecting an object looks
    // up the item file of its name and shows an error when there is none.
    DefineItem(m_sys, QStringLiteral("Ten"), {QStringLiteral("Ten")});
    DefineItem(m_sys, QStringLiteral("Seven"), {QStringLiteral("Seven")});
    DefineItem(m_sys, QStringLiteral("Eleven"), {QStringLiteral("Eleven")});
    // Each variable is a name, a type and a value. As the checks below show, type 0 is a whole
    // number and type 1 a decimal, both in an edit, while type 2 uses the method combo and type 3
    // the price combo. Ten variables fill the ten slots exactly.
    AddObject(m_chart, QStringLiteral("Ten"), {QStringLiteral("Ten")},
              {{"a", 0, 12.6}, {"b", 1, 0.123456}, {"c", 2, 3}, {"d", 3, 5}, {"e", 0, 1}, {"f", 0, 1}, {"g", 0, 1},
               {"h", 0, 1}, {"i", 3, 2}, {"j", 2, 10}});
    AddObject(m_chart, QStringLiteral("Seven"), {QStringLiteral("Seven")},
              {{"s1", 0, 1}, {"s2", 0, 2}, {"s3", 0, 3}, {"s4", 0, 4}, {"s5", 0, 5}, {"s6", 0, 6}, {"s7", 0, 7}});
    CProperty_INDICA& eleven = AddObject(m_chart, QStringLiteral("Eleven"), {QStringLiteral("Eleven")});
    // Eleven variables are one more than the ten slots, which is the smallest count that leaves
    // the slots empty.
    for (int k = 0; k < 11; ++k)
        eleven.m_params.append({QStringLiteral("v%1").arg(k), 0, 1.0});
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);

    // Child takes the pane and the object's index in it. AddObject gave each object its own pane,
    // so the first one added is Child(1, 0) and its record is m_indicators[0] of GetYLayer(1).
    Select(Child(1, 0));
    // Slot by slot the control of the variable's type, labelled with its name.
    const UINT shown[] = {IDC_VAR_EDIT[0],  IDC_VAR_EDIT[1],  IDC_VAR_METHOD[2], IDC_VAR_PRICE[3], IDC_VAR_EDIT[4],
                          IDC_VAR_EDIT[5],  IDC_VAR_EDIT[6],  IDC_VAR_EDIT[7],   IDC_VAR_PRICE[8], IDC_VAR_METHOD[9]};
    for (size_t k = 0; k < std::size(shown); ++k) {
        // The three controls of a slot are compared with the one expected id, so a second control
        // left visible in the same slot fails as well as a missing one.
        for (const UINT id : {IDC_VAR_EDIT[k], IDC_VAR_METHOD[k], IDC_VAR_PRICE[k]})
            EXPECT_EQ(ui.Visible(id), id == shown[k]) << "slot " << k + 1 << " control " << id;
        EXPECT_TRUE(ui.Visible(IDC_VAR_LABEL[k]));
        // The variables are named a to j in slot order, so slot k must be labelled with the letter
        // k places after a; k = 3 gives d.
        EXPECT_EQ(ui.Text(IDC_VAR_LABEL[k]), QString(QChar(u'a' + int(k))));
    }
    // A whole-number variable is rounded and not cut off: 12.6 shows as 13. Its edit has type 2,
    // while the decimal in the next slot has type 1 and shows 0.123456 to four places as 0.1235.
    EXPECT_EQ(ui.Text(IDC_VAR_EDIT[0]), QStringLiteral("13"));
    EXPECT_EQ(dynamic_cast<CNumberEditBox*>(ui.Item(IDC_VAR_EDIT[0]))->GetType(), 2);
    EXPECT_EQ(ui.Text(IDC_VAR_EDIT[1]), QStringLiteral("0.1235"));
    EXPECT_EQ(dynamic_cast<CNumberEditBox*>(ui.Item(IDC_VAR_EDIT[1]))->GetType(), 1);
    // The value of a method or price variable selects the combo entry: c holds 3, d holds 5 and j
    // holds 10. The texts pin the order of the entries, which stored records depend on.
    EXPECT_EQ(ui.Combo(IDC_VAR_METHOD[2])->currentText(), QStringLiteral("가중이평"));
    EXPECT_EQ(ui.Combo(IDC_VAR_PRICE[3])->currentText(), QStringLiteral("(고+저+종)/3"));
    EXPECT_EQ(ui.Combo(IDC_VAR_METHOD[9])->currentText(), QStringLiteral("적합이평"));

    // Seven whole numbers after ten: slots 8 to 10 go, with their combos.
    Select(Child(2, 0));
    // The same loop checks shown and hidden slots. For k = 7 to 9 the label and edit must be gone,
    // and no combo of the ten-variable object may remain, such as the price combo of slot 9.
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(ui.Visible(IDC_VAR_LABEL[k]), k < 7) << k;
        EXPECT_EQ(ui.Visible(IDC_VAR_EDIT[k]), k < 7) << k;
        EXPECT_FALSE(ui.Visible(IDC_VAR_METHOD[k]) || ui.Visible(IDC_VAR_PRICE[k])) << k;
    }
    EXPECT_EQ(ui.Text(IDC_VAR_EDIT[6]), QStringLiteral("7"));
    // More than ten variables show none; no value of the record changed by showing them.
    Select(Child(3, 0));
    for (size_t k = 0; k < 10; ++k)
        EXPECT_FALSE(ui.Visible(IDC_VAR_LABEL[k]) || ui.Visible(IDC_VAR_EDIT[k])) << k;
    // The edit showed 0.1235, but the record must still hold 0.123456. Writing the displayed text
    // back would lose digits just by selecting the object.
    EXPECT_EQ(m_chart.GetYLayer(1)->m_indicators[0].m_params[1].m_value, 0.123456);
    EXPECT_EQ(Pending(), -1);
}

TEST_F(ObjectSettings, IndicaLineNamesExpandTheItemsValuesAndOneLineIndicatorsGetASignalRow)
{
    // The same two variables go into the item file and the object of each case, so %단기% expands to
    // 12 and %장기% to 26.
    const std::initializer_list<Var> periods = {{"단기", 0, 12}, {"장기", 0, 26}};
    // One object each: its item name, the stored line names, the Y scale type and the rows the
    // list must show for them.
    struct Case {
        const char* name;
        QStringList lines;
        int yScale;
        QStringList rows;
    };
    // In the MACD case a doubled %% becomes a single %, and the lone % in a%b stays. It has three
    // lines and so gets no Signal row. Of the one-line cases RSI gets the row, while the turnover,
    // open interest, box and News items do not. The News case, on scale type 7, also keeps its
    // placeholder unexpanded.
    const QList<Case> cases = {
        {"MACD", {"MACD(%단기%,%장기%)", "Signal(%%)", "a%b"}, 4, {"MACD(12,26)", "Signal(%)", "a%b"}},
        {"RSI", {""}, 4, {"RSI", "Signal"}},
        {"거래대금", {"거래대금"}, 4, {"거래대금"}},
        {"미결제약정", {"OI"}, 4, {"OI"}},
        {"box지표", {"Box"}, 4, {"Box"}},
        {"News", {"N(%단기%)"}, 7, {"N(%단기%)"}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        DefineItem(m_sys, name, {}, periods);
        CProperty_INDICA& object = AddObject(m_chart, name, c.lines, periods);
        object.m_yScaleType = c.yScale;
        // These two values feed the row checks below: the first line's third value of 1 ticks row
        // 0, and signal setting 15 at 0 leaves RSI's added Signal row unticked.
        object.m_lines[0].m_lineValue3 = 1;
        object.m_signalSetting15 = 0;
    }
    // The placeholders take the item file's values, not the object's.
    m_chart.GetYLayer(1)->m_indicators[0].m_params[0].m_value = 99;
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);
    for (int i = 0; i < cases.size(); ++i) {
        // Pane numbers start at 1 here and the objects were added in the order of the cases, so
        // case i is in pane i + 1.
        Select(Child(i + 1, 0));
        EXPECT_EQ(ui.Rows(IDC_LINE_LIST), cases[i].rows) << cases[i].name;
        EXPECT_EQ(ui.RowCheck(0), 1) << cases[i].name;
        // Cases with a single row have no second check box to read. In the MACD case row 1 is its
        // second line, in the RSI case the Signal row.
        if (cases[i].rows.size() > 1) {
            EXPECT_EQ(ui.RowCheck(1), 0) << cases[i].name;
        }
        EXPECT_EQ(ui.List(IDC_LINE_LIST)->currentItem(), ui.List(IDC_LINE_LIST)->Row(0)) << cases[i].name;
        EXPECT_EQ(m_page->GetCurLine(), 0);
    }
    // The box indicator draws as a price does and may not change it.
    Select(Child(5, 0));
    // The page keeps one draw type combo for its objects, so this pointer is used again after MACD
    // is selected; the count must grow back from 2 to 6 and the combo become enabled again.
    auto* drawTypes = dynamic_cast<CDrawTypeComboBox*>(ui.Item(IDC_DRAW_TYPE));
    EXPECT_EQ(drawTypes->count(), 2);
    EXPECT_FALSE(drawTypes->isEnabled());
    Select(Child(1, 0));
    EXPECT_EQ(drawTypes->count(), 6);
    EXPECT_TRUE(drawTypes->isEnabled());
    // A name is shown expanded; the record keeps its template.
    EXPECT_EQ(m_chart.GetYLayer(1)->m_indicators[0].m_lines[0].m_lineName, QStringLiteral("MACD(%단기%,%장기%)"));
}

TEST_F(ObjectSettings, MovingToAnotherLineChangesTheListsSelectionOnceToThatRowAlone)
{
    DefineItem(m_sys, QStringLiteral("Three"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    AddObject(m_chart, QStringLiteral("Three"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);
    Select(Child(1, 0));
    CReportListCtrl* list = ui.List(IDC_LINE_LIST);
    ASSERT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->Row(0)});
    // The spy is attached after the object has been selected, so the selection made while the list
    // was filled is not counted.
    QSignalSpy changes(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    // A line number passed to the page and the row that must then be the only selected one.
    struct Step {
        int line;
        QTreeWidgetItem* selected; // none for a line without a row
    };
    // The list starts on row 0 and each step goes to a different state, so each must raise one
    // signal. Clearing the old row and then selecting the new one in two calls would raise two.
    // The row pointers are taken before the first step, so the comparisons also need the list to
    // keep its rows instead of refilling them.
    for (const Step& step : {Step{2, list->Row(2)}, Step{1, list->Row(1)}, Step{5, nullptr}, Step{0, list->Row(0)}}) {
        changes.clear();
        m_page->SelectLogicListNames(step.line);
        EXPECT_EQ(changes.size(), 1) << "line " << step.line;
        EXPECT_EQ(list->selectedItems(),
                  step.selected ? QList<QTreeWidgetItem*>{step.selected} : QList<QTreeWidgetItem*>{})
            << "line " << step.line;
        EXPECT_EQ(list->currentItem(), step.selected) << "line " << step.line;
        // The current line follows the request even without a row: after step 5 the list has no
        // selection, yet GetCurLine returns 5.
        EXPECT_EQ(m_page->GetCurLine(), step.line);
    }
    // The line shown again changes nothing.
    changes.clear();
    m_page->SelectLogicListNames(0);
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(ObjectSettings, IndicaItemFilesComeFromTheSystemFolderThenTheUsersAndABadOneChangesNothing)
{
    // The value of n tells the sources apart: 1 in the system folder, 2 in the user's and 9 in the
    // object. The row S(1) can therefore come only from the system file.
    DefineItem(m_sys, QStringLiteral("Shown"), {QStringLiteral("S(%n%)")}, {{"n", 0, 1}});
    DefineItem(m_user, QStringLiteral("Shown"), {QStringLiteral("S(%n%)")}, {{"n", 0, 2}});
    DefineItem(m_user, QStringLiteral("Mine"), {QStringLiteral("M(%n%)")}, {{"n", 0, 3}});
    AddObject(m_chart, QStringLiteral("Shown"), {QStringLiteral("S(%n%)")}, {{"n", 0, 9}});
    AddObject(m_chart, QStringLiteral("Mine"), {QStringLiteral("M(%n%)")}, {{"n", 0, 9}});
    // Gone is in neither folder. The panes follow the order of these calls: Shown 1, Mine 2, Gone
    // 3, Broken 4, HandMade 5.
    AddObject(m_chart, QStringLiteral("Gone"), {QStringLiteral("G")});
    AddObject(m_chart, QStringLiteral("Broken"), {QStringLiteral("B1"), QStringLiteral("B2")}, {{"n", 0, 9}});
    AddObject(m_chart, QStringLiteral("HandMade"), {QStringLiteral("HM(%기간%)")}, {{"기간", 0, 1}});

    // A definition whose image ends early, and one written byte by byte (version 0).
    DefineItem(m_sys, QStringLiteral("Broken"), {QStringLiteral("B1"), QStringLiteral("B2")}, {{"n", 0, 4}});
    QFile broken(ResolvePath(m_sys.path() + QStringLiteral("/Logic/Indica/Broken.ind")));
    ASSERT_TRUE(broken.open(QIODevice::ReadWrite));
    // The file is written whole first and then loses its last 9 bytes, so it exists and opens but
    // its data runs out while being read. This separates the case from the missing file of Gone.
    ASSERT_TRUE(broken.resize(broken.size() - 9));
    broken.close();
    const auto i32 = [](QByteArray& b, qint32 v) { b.append(reinterpret_cast<const char*>(&v), 4); };
    // Writes a string as an MFC archive stores Unicode text: the mark FF FE FF, a length byte
    // counting characters, then the UTF-16 units. "C" becomes FF FE FF 01 43 00. One length byte
    // is enough for the short names used here.
    const auto text = [](QByteArray& b, const QString& s) {
        b.append("\xFF\xFE\xFF", 3);
        b.append(char(s.size()));
        b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    };
    // The image has no field names, so the reader goes by position. Adding, dropping or reordering
    // a value here shifts everything after it.
    QByteArray made;
    i32(made, 0);
    text(made, QStringLiteral("HandMade"));
    i32(made, 1);
    const double none = DBL_MAX;
    made.append(reinterpret_cast<const char*>(&none), 8);
    text(made, QString());
    i32(made, 0);
    for (const qint32 v : {-1, 2, 1, 0, 0, 0}) // option, decimals, title, option, list choice, option
        i32(made, v);
    text(made, QStringLiteral("설명"));
    i32(made, 1); // one line: name, colour, style, width, draw type, two sub types, formula
    text(made, QStringLiteral("HM(%기간%)"));
    for (const qint32 v : {255, 0, 1, 0, 1, 0})
        i32(made, v);
    text(made, QStringLiteral("C"));
    for (const qint32 v : {5, 0, 5, 1, 2, 0, 0})
        i32(made, v);
    // The variable is stored as name, type and an 8-byte double. Its value 14 is what the row
    // HM(14) expects at the end, while the object itself holds 1.
    i32(made, 1); // one variable
    text(made, QStringLiteral("기간"));
    i32(made, 0);
    const double period = 14;
    made.append(reinterpret_cast<const char*>(&period), 8);
    i32(made, 0); // no base lines
    i32(made, -1);
    QFile hand(ResolvePath(m_sys.path() + QStringLiteral("/Logic/Indica/HandMade.ind")));
    ASSERT_TRUE(hand.open(QIODevice::WriteOnly));
    hand.write(made);
    hand.close();
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);

    Select(Child(1, 0));
    EXPECT_EQ(ui.Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("S(1)"), QStringLiteral("Signal")})) << "the system folder's item first";
    Select(Child(2, 0));
    EXPECT_EQ(ui.Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("M(3)"), QStringLiteral("Signal")})) << "else the user's";
    // The loaded definition also keeps the user's value 3. The failing selections below are
    // compared with this state.
    EXPECT_EQ(m_page->GetIndicaDefinition().m_variables.at(0).m_value, 3.0);
    EXPECT_TRUE(ui.Message().isEmpty());
    EXPECT_EQ(m_sounds.BeepCount(), 0);

    // The pane of an object whose item cannot be loaded, and the message it must give: the file
    // does not exist, or an error opening the file.
    struct Bad {
        int pane;
        const char* message;
    };
    for (const Bad& bad : {Bad{3, "해당 파일이 존재하지 않습니다"}, Bad{4, "파일 열기 오류"}}) {
        // The tree shows the object it leaves once more: leave a good one.
        Select(Child(2, 0));
        ui.HideMessage();
        // The message and the beeps are reset after the good object is selected, so what is
        // counted next belongs to the bad one alone.
        m_sounds.Clear();
        Select(Child(bad.pane, 0));
        EXPECT_EQ(ui.Message(), QString::fromUtf8(bad.message)) << bad.pane;
        EXPECT_EQ(m_sounds.BeepCount(), 1) << bad.pane;
        // No object is current after a failed load, though the definition and the rows of the
        // previous one remain. Code using the definition must not take it as proof that an object
        // is selected.
        EXPECT_EQ(m_page->GetCurIndica(), nullptr) << bad.pane;
        // The previous object's record and controls stay as they were.
        EXPECT_EQ(m_page->GetIndicaDefinition().m_variables.at(0).m_value, 3.0) << bad.pane;
        EXPECT_EQ(ui.Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("M(3)"), QStringLiteral("Signal")})) << bad.pane;
    }
    // The edit the previous object showed does not reach the object that could not be shown.
    ui.Type(IDC_VAR_EDIT[0], QStringLiteral("5"));
    // The typed 5 must reach neither record: pane 4 could not be shown, and pane 2, whose edit is
    // still visible, is no longer the current object. Both keep their 9.
    EXPECT_EQ(m_chart.GetYLayer(4)->m_indicators[0].m_params[0].m_value, 9.0);
    EXPECT_EQ(m_chart.GetYLayer(2)->m_indicators[0].m_params[0].m_value, 9.0);

    Select(Child(2, 0));
    ui.HideMessage();
    Select(Child(5, 0));
    // Reading the hand-written image through to its variable gives 14 for the placeholder; one
    // field read at the wrong width would spoil this or the description.
    EXPECT_EQ(ui.Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("HM(14)"), QStringLiteral("Signal")}));
    EXPECT_EQ(m_page->GetIndicaDefinition().m_description, QStringLiteral("설명"));
}

TEST_F(ObjectSettings, IndicaMovingAveragesShowTheirGridAndTheRibbonItsRange)
{
    DefineItem(m_sys, QStringLiteral("가격이동평균"), {});
    DefineItem(m_sys, QStringLiteral("거래량이동평균"), {});
    DefineItem(m_sys, QStringLiteral("이평그물지표"), {});
    // For moving averages the line names are the periods, and the grid shows them in its period
    // column. The variables set the two combos: method 3 gives entry 3 of the calculation combo
    // and price 2 gives entry 2 of the price combo.
    CProperty_INDICA& price = AddObject(m_chart, QStringLiteral("가격이동평균"), {QStringLiteral("5"), QStringLiteral("20"),
                                                                     QStringLiteral("60")},
                                        {{"method", 2, 3}, {"price", 3, 2}});
    // The three lines differ in what the grid derives from them: weight 6 gives thickness entry 3,
    // style 5 unticks the row, and style 2 gives thickness entry 4. The third value of 1 ticks the
    // last column of the third row.
    price.m_lines[0].m_color = 0x0000FF;
    price.m_lines[0].m_weight = 6;
    price.m_lines[1].m_style = 5;
    price.m_lines[2].m_style = 2;
    price.m_lines[2].m_lineValue3 = 1;
    price.m_floatingPoint = 2;
    price.m_nmaPriceRatio = 1;
    price.m_baseLines.append({0, 50.0, 0, 0x7F7F7F, 0, 1});
    AddObject(m_chart, QStringLiteral("거래량이동평균"), {QStringLiteral("5")});
    CProperty_INDICA& ribbon = AddObject(m_chart, QStringLiteral("이평그물지표"), {QStringLiteral("10"), QStringLiteral("13")});
    // The stored 10 and 3 must not appear in the edits: with the type at 0 the page shows 5, 60
    // and 2 instead.
    ribbon.m_calculationInfo = 10;
    ribbon.m_calculationType = 0; // no end: the edits show the defaults
    ribbon.m_calculationValue1 = 3;
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);

    Select(Child(1, 0));
    auto* grid = dynamic_cast<CXListCtrl*>(ui.Item(IDC_MA_GRID));
    ASSERT_EQ(grid->GetItemCount(), 10);
    // What one grid row must show, in column order: drawn check, period, colour, thickness and Y
    // value check, with the period listed first here.
    struct Row {
        const char* period;
        int drawn;
        COLORREF colour;
        int thickness;
        int yValue;
    };
    const Row rows[] = {{"5", 1, 0x0000FF, 3, 0}, {"20", 0, 0, 0, 0}, {"60", 1, 0, 4, 1}, {"0", 0, 0xA9A9A9, 0, 0}};
    for (int r = 0; r < 10; ++r) {
        // Three lines fill the first three of ten rows. Rows 3 to 9 share the last expected entry:
        // period 0, unticked and grey.
        const Row& row = rows[std::min(r, 3)];
        EXPECT_EQ(grid->GetItemText(r, 1), QString::fromLatin1(row.period)) << r;
        EXPECT_EQ(grid->GetCheckbox(r, 0), row.drawn) << r;
        EXPECT_EQ(grid->GetComboColor(r, 2), row.colour) << r;
        EXPECT_EQ(grid->GetComboLineThick(r, 3), row.thickness) << r;
        EXPECT_EQ(grid->GetCheckbox(r, 4), row.yValue) << r;
    }
    // The family's second title row and combos; no line list; the base values grey.
    for (const UINT id : {IDC_MA_GRID, IDC_NAME, IDC_NAME_DEFAULT_DECIMALS, IDC_CLOSE_RATIO, IDC_GRID_PRICE,
                          IDC_SIGNAL_CALC, IDC_PERIOD_SIGNAL, IDC_MA_PRESET[0], IDC_MA_PRESET[5], IDC_BASE_LIST})
        EXPECT_TRUE(ui.Visible(id)) << id;
    for (const UINT id : {IDC_LINE_LIST, IDC_TITLE, IDC_DEFAULT_DECIMALS, IDC_DRAW_TYPE, IDC_MA_RENEW, IDC_MA_START,
                          IDC_VAR_LABEL[0]})
        EXPECT_FALSE(ui.Visible(id)) << id;
    // The object's own 2 decimals are shown, so the default box is unticked. The base value below
    // still appears with three places, as 50.000.
    EXPECT_EQ(ui.Text(IDC_NAME_DECIMALS), QStringLiteral("2"));
    EXPECT_FALSE(ui.Checked(IDC_NAME_DEFAULT_DECIMALS));
    EXPECT_TRUE(ui.Checked(IDC_CLOSE_RATIO));
    EXPECT_EQ(ui.Combo(IDC_SIGNAL_CALC)->currentIndex(), 3);
    EXPECT_EQ(ui.Combo(IDC_GRID_PRICE)->currentIndex(), 2);
    EXPECT_EQ(ui.Rows(IDC_BASE_LIST), QStringList{QStringLiteral("50.000")});
    for (const UINT id : {IDC_BASE_LIST, IDC_BASE_ADD, IDC_BASE_STYLE, IDC_BASE_LINE})
        EXPECT_FALSE(ui.Enabled(id)) << id;

    Select(Child(2, 0));
    EXPECT_FALSE(ui.Visible(IDC_GRID_PRICE) || ui.Visible(IDC_CLOSE_RATIO));
    // This object has a single line, yet the grid keeps its ten rows; the ribbon further down has
    // only as many as its lines, here 2.
    EXPECT_EQ(grid->GetItemCount(), 10);

    Select(Child(3, 0));
    EXPECT_EQ(grid->GetItemCount(), 2) << "the ribbon has a row per line";
    EXPECT_EQ(ui.Text(IDC_MA_START), QStringLiteral("5"));
    EXPECT_EQ(ui.Text(IDC_MA_END), QStringLiteral("60"));
    EXPECT_EQ(ui.Text(IDC_MA_STEP), QStringLiteral("2"));
    EXPECT_TRUE(ui.Visible(IDC_MA_RENEW) && ui.Visible(IDC_MA_STEP) && ui.Visible(IDC_GRID_PRICE));
    EXPECT_FALSE(ui.Visible(IDC_MA_PRESET[0]) || ui.Visible(IDC_NAME) || ui.Visible(IDC_TITLE) || ui.Visible(IDC_CLOSE_RATIO))
        << "the ribbon shows neither title row";
}

TEST_F(ObjectSettings, IndicaDrawTypeOptionsFollowTheFirstLine)
{
    // A draw type, the option controls that must be visible for it and the text of their label.
    struct Case {
        int drawType;
        std::initializer_list<UINT> shown;
        const char* label;
    };
    const Case cases[] = {
        {0, {}, ""},
        {1, {IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_BAR_BASE, IDC_DRAW_FILL}, "색상"},
        {2, {IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_DRAW_BASE}, "색상"},
        {3, {IDC_DRAW_FORM_LABEL, IDC_MARKER}, "형식"},
        {4, {IDC_DRAW_FILL2}, ""},
        {6, {IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1}, "색상"},
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("Draw%1").arg(c.drawType);
        DefineItem(m_sys, name, {name});
        CProperty_INDICA& object = AddObject(m_chart, name, {name, name});
        CProperty_INDICA::CProperty_INDICA_SubDB& line = object.m_lines[0];
        line.m_drawType = c.drawType;
        // The meaning of this field depends on the draw type: for 3 it picks the marker, for 1 it
        // ticks the fill box, and for 2 it is the first colour shown. A fixed value would not suit
        // these uses.
        line.m_subType = c.drawType == 3 ? 2 : c.drawType == 1 || c.drawType == 4 ? 1 : 0x00FF00;
        // Each field gets its own value so that a control reading the wrong one is noticed. Draw
        // type 1 takes its colours from sub types 4 and 5 and its base from the second line value,
        // 4; draw type 2 takes its second colour from here and its base from the first line value,
        // 3.
        line.m_subType2 = 0x0000AA;
        line.m_subType4 = 0x111111;
        line.m_subType5 = 0x222222;
        line.m_lineValue1 = 3;
        line.m_lineValue2 = 4;
    }
    // A compared item on a chart of single ticks.
    CProperty_INDICA& compared = AddObject(m_chart, QStringLiteral("KOSPI"), {QStringLiteral("KOSPI")}, {}, 3);
    compared.m_lines[0].m_subType = 0x0000FF;
    // These three values make the chart one of single ticks. They are set before the page is made,
    // and give the compared item in pane 7 its two colours and base.
    m_chart.m_data.m_periodType = 0;
    m_chart.m_data.m_periodValues[0] = 1;
    m_chart.m_data.m_buySellType = 0;
    MakePage(m_chart);
    const indica_tests::Controls ui(*m_page);

    const std::initializer_list<UINT> options = {IDC_DRAW_FORM_LABEL, IDC_DRAW_COLOUR2, IDC_DRAW_COLOUR1, IDC_MARKER,
                                                 IDC_DRAW_BASE,       IDC_BAR_BASE,     IDC_DRAW_FILL,    IDC_DRAW_FILL2};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Select(Child(int(i) + 1, 0));
        // Each option is checked for being hidden as well as shown. The objects are visited one
        // after another, so a control left over from the previous draw type fails here.
        for (const UINT id : options)
            EXPECT_EQ(ui.Visible(id), std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end())
                << "draw type " << c.drawType << " control " << id;
        if (*c.label) {
            EXPECT_EQ(ui.Text(IDC_DRAW_FORM_LABEL), QString::fromUtf8(c.label)) << c.drawType;
        }
    }
    Select(Child(2, 0));
    EXPECT_EQ(ui.Colour(IDC_DRAW_COLOUR2), COLORREF(0x111111)) << "draw type 1 shows its bar colours";
    EXPECT_EQ(ui.Colour(IDC_DRAW_COLOUR1), COLORREF(0x222222));
    EXPECT_EQ(ui.Combo(IDC_BAR_BASE)->currentIndex(), 4);
    EXPECT_TRUE(ui.Checked(IDC_DRAW_FILL));
    Select(Child(3, 0));
    EXPECT_EQ(ui.Colour(IDC_DRAW_COLOUR2), COLORREF(0x00FF00));
    EXPECT_EQ(ui.Colour(IDC_DRAW_COLOUR1), COLORREF(0x0000AA));
    EXPECT_EQ(ui.Combo(IDC_DRAW_BASE)->currentIndex(), 3);
    Select(Child(4, 0));
    EXPECT_EQ(ui.Combo(IDC_MARKER)->currentText(), QStringLiteral("Χ"));

    Select(Child(7, 0));
    EXPECT_TRUE(ui.Visible(IDC_DRAW_BASE) && ui.Visible(IDC_DRAW_COLOUR2)) << "single ticks: two colours";
    EXPECT_FALSE(ui.Enabled(IDC_DRAW_TYPE));
    // The compared item has only two draw types and a disabled combo, like the box indicator, but
    // it still shows the first line's colour.
    EXPECT_EQ(dynamic_cast<CDrawTypeComboBox*>(ui.Item(IDC_DRAW_TYPE))->count(), 2);
    EXPECT_EQ(ui.Colour(IDC_DRAW_COLOUR2), COLORREF(0x0000FF));
}

TEST_F(ObjectSettings, IndicaSpreadMarketItemsAndTheSharedAxisShowTheirControls)
{
    // The spread's defaults from the comparison file of its scale.
    QDir().mkpath(m_sys.path() + QStringLiteral("/Logic/Indica"));
    QFile comp(ResolvePath(m_sys.path() + QStringLiteral("/Logic/Indica/comp_Spread.ind")));
    // Opening for writing creates the file but not its folder, so the folder has to be made first.
    ASSERT_TRUE(comp.open(QIODevice::WriteOnly));
    comp.write("[SPREAD_YSCALE]\r\nSUBDB_Name1=Spread(%k%)\r\nSUBDB_Name2=Two\r\nSUBDB_Name3=Three\r\n"
               "VAR_CNT=1\r\nVAR_Name1=k\r\nVAR_Data1=0\r\nVAR_Value1=7\r\n");
    comp.close();
    m_chart.m_data.m_itemName = QStringLiteral("삼성전자");
    // The object has no variables, so the 7 in Spread(7) can come only from VAR_Value1 of the file
    // above. The part of the name before _Spread appears in the label x KOSPI, and the chart's
    // item name in the other.
    CProperty_INDICA& spread = AddObject(m_chart, QStringLiteral("KOSPI_Spread"),
                                         {QStringLiteral("Spread(%k%)"), QStringLiteral("Two"), QStringLiteral("Three")}, {}, 6);
    spread.m_yScaleType = 9;
    // These show as 1 and 0.25 in the two edits, and the 2 picks × as the operator.
    spread.m_calculationValue1 = 1;
    spread.m_calculationValue2 = 0.25;
    spread.m_calculationInfo = 2;
    CProperty_INDICA& putCall = AddObject(m_chart, QStringLiteral("파생분석_풋콜레이쇼"), {QStringLiteral("PCR")}, {}, 4);
    // Each market item sets the one field its combo reads: this 1 shows as 금액 in the unit combo,
    // and the 1 of the investor item below as 순매수 in the mode combo.
    putCall.m_compareTimeSeries = 1;
    CProperty_INDICA& person = AddObject(m_chart, QStringLiteral("투자자별_개인"), {QStringLiteral("개인")}, {}, 4);
    person.m_frequencyValue = 1;
    CProperty_INDICA& trades = AddObject(m_chart, QStringLiteral("매매_내역"), {QStringLiteral("내역")}, {}, 4);
    trades.m_compareClass = QStringLiteral("acc");
    // Two compared items in one pane, then a third: the list names the others.
    CProperty_INDICA& first = AddObject(m_chart, QStringLiteral("KOSPI"), {QStringLiteral("K")}, {}, 3);
    // AddObject put KOSPI in a new last pane, which is pane 5. The next two items go into that
    // same pane, since an axis can be shared only with others there.
    CProperty_YLAYER& shared = m_chart.m_yLayers[m_chart.m_yLayers.size() - 1];
    for (const char* name : {"KOSDAQ", "KOSDAQ"}) {
        CProperty_INDICA& other = objects_tests::AddIndicator(shared, QString::fromUtf8(name), int(shared.m_indicators.size()), 3);
        other.m_lines.append(CProperty_INDICA::CProperty_INDICA_SubDB());
    }
    first.m_mergeYScaleType = 1;
    first.m_mergeYScaleName = QStringLiteral("KOSDAQ");
    // Both other items are named KOSDAQ, so the name alone cannot tell them apart. Index 1 picks
    // the second, and the list must make Row(1) current.
    first.m_mergeSameIndex = 1;
    MakePage(m_chart, [](CConfigSubIndicate& page) {
        page.SetAccountList({QStringLiteral("ACC-0"), QStringLiteral("acc-1"), QStringLiteral("acc-2")});
    });
    const indica_tests::Controls ui(*m_page);

    Select(Child(1, 0));
    EXPECT_EQ(ui.Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("Spread(7)"), QStringLiteral("Two"), QStringLiteral("Three")}));
    EXPECT_EQ(ui.Text(IDC_SPREAD_LABEL2), QStringLiteral("x 삼성전자"));
    EXPECT_EQ(ui.Text(IDC_SPREAD_LABEL), QStringLiteral("x KOSPI"));
    EXPECT_EQ(ui.Text(IDC_SPREAD1), QStringLiteral("1"));
    EXPECT_EQ(ui.Text(IDC_SPREAD2), QStringLiteral("0.25"));
    EXPECT_EQ(ui.Combo(IDC_SPREAD_OPERATOR)->currentText(), QStringLiteral("×"));
    EXPECT_TRUE(ui.Visible(IDC_SPREAD1) && ui.Visible(IDC_SPREAD_OPERATOR));

    // A pane and which of the investor mode, investor unit and account controls it must show.
    struct Market {
        int pane;
        bool mode;
        bool unit;
        bool account;
    };
    for (const Market& m : {Market{2, false, true, false}, Market{3, true, true, false}, Market{4, false, false, true}}) {
        Select(Child(m.pane, 0));
        EXPECT_EQ(ui.Visible(IDC_INVESTOR_MODE), m.mode) << m.pane;
        EXPECT_EQ(ui.Visible(IDC_INVESTOR_UNIT), m.unit) << m.pane;
        EXPECT_EQ(ui.Visible(IDC_ACCOUNT), m.account) << m.pane;
        EXPECT_FALSE(ui.Visible(IDC_SPREAD1)) << m.pane;
    }
    Select(Child(2, 0));
    EXPECT_EQ(ui.Combo(IDC_INVESTOR_UNIT)->currentText(), QStringLiteral("금액"));
    Select(Child(3, 0));
    EXPECT_EQ(ui.Combo(IDC_INVESTOR_MODE)->currentText(), QStringLiteral("순매수"));
    Select(Child(4, 0));
    // The trades object holds just acc. If case is ignored it is a prefix of all three accounts,
    // and starting after the first one finds acc-1 before ACC-0 or acc-2.
    EXPECT_EQ(ui.Combo(IDC_ACCOUNT)->currentIndex(), 1) << "the prefix search begins after the first account";

    Select(Child(5, 0));
    EXPECT_TRUE(ui.Visible(IDC_SHARE_Y) && ui.Checked(IDC_SHARE_Y));
    // The list leaves out the selected KOSPI itself and keeps both equal names as separate rows.
    EXPECT_EQ(ui.Rows(IDC_SHARE_LIST), (QStringList{QStringLiteral("KOSDAQ"), QStringLiteral("KOSDAQ")}));
    EXPECT_TRUE(ui.Enabled(IDC_SHARE_LIST));
    EXPECT_EQ(ui.List(IDC_SHARE_LIST)->currentItem(), ui.List(IDC_SHARE_LIST)->Row(1));
    EXPECT_EQ(Pending(), -1) << "showing objects records nothing";
}

} // namespace indicator_settings_test
