// The objects page's editing: what each variable, line, option, base-value and grid control
// writes into the selected object's record and which after-edit kind it records.
#include "IndicaPageSupport.h"

#include "config/NumberSpinCtrl.h"

#include <QToolButton>

#include "ChartDialogs/PropertyBASE.h"
#include "ChartKernel/DBSubSIGNAL.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"

#include "platform/Window.h"

namespace {

using namespace indicate_page;
using indica_tests::Var;

// Every helper works through m_page and m_chart, so a test builds its chart first, calls MakePage,
// and only then selects objects or sends messages. Edits are checked in two places: the record in
// m_chart, and the after-edit kind that Pending() reports.
class ObjectEditing : public indica_tests::IndicaPageTest {
protected:
    // Searches all levels of the tree for the exact text. If two nodes have the same name the
    // first one found is returned; if none matches the result is null, and the tests hand it to
    // Select without checking.
    QTreeWidgetItem* Named(const QString& name) const
    {
        const QList<QTreeWidgetItem*> found = Tree().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Looks the record up again on each call, so it still reaches the right object after layers or
    // lines have been added. The pane must exist and hold at least one indicator. Panes made by
    // AddObject count from 1 in the order they were added.
    CProperty_INDICA& Object(int pane) { return m_chart.GetYLayer(pane)->m_indicators[0]; }
    // Clears the recorded kind, after which Pending() reads -1. An edit's kind stays recorded
    // after the edit, so a test that wants the kind of one particular edit has to call this just
    // before it.
    void Reset() const { m_page->SetPropertyAfterEvent(enPropertyAfterNone); }
    // SendMessage returns after the page's handler has run, so a local whose address travels in
    // lParam is still alive while it is read, and the handler's answer can be checked.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return SendMessage(m_page->GetSafeHwnd(), message, wParam, lParam);
    }
    // A colour chosen in a picker: it takes the colour and tells its close-up.
    void PickColour(UINT id, COLORREF colour) const
    {
        // The picker takes the colour before the message goes out, so a handler finds the same
        // colour in the picker and in wParam. The id has to belong to a colour picker, since the
        // cast's result is used directly.
        dynamic_cast<CColourPicker*>(Item(id))->SetColour(colour);
        Send(WM_COLOURPICKER_CLOSEUP, colour, id);
    }
};

// Goes through the object kinds that share the variable controls: an indicator with a name
// template, the two moving averages, a signal, a strategy and a fill. The same edit or combo
// writes to a different record depending on the tree's selection.
TEST_F(ObjectEditing, VariableEditsAndCombosWriteTheSelectedObjectsValueAndShowItsNames)
{
    // Each variable is a name, a kind and a value. Kind 0 is typed in an edit, kind 2 is chosen in
    // a method combo and kind 3 in a price combo. A %name% in a line's name stands for the
    // variable's current value.
    DefineItem(QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)"), QStringLiteral("Sig")},
               {{"단기", 0, 12}, {"장기", 0, 26}, {"방법", 2, 2}});
    AddObject(QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)"), QStringLiteral("Sig")},
              {{"단기", 0, 12}, {"장기", 0, 26}, {"방법", 2, 2}});
    DefineItem(QStringLiteral("가격이동평균"), {});
    // Two price variables, p and q, let the test see that one choice in the shared price combo
    // reaches both. The volume average below has a price variable too, but there it has to stay
    // untouched.
    AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5")}, {{"m", 2, 0}, {"p", 3, 0}, {"q", 3, 1}});
    DefineItem(QStringLiteral("거래량이동평균"), {});
    AddObject(QStringLiteral("거래량이동평균"), {QStringLiteral("5")}, {{"m", 2, 0}, {"p", 3, 0}});
    // A signal whose name shows its variable, a fill of six variables, a strategy.
    CDBSubSIGNAL signalItem;
    // The signal's record holds just the logic name "Cross"; the template "Cross(%n%)" exists only
    // in this definition file. Without the file the later "Cross(7)" could not be built, so the
    // test stops if writing fails.
    signalItem.m_name = QStringLiteral("Cross(%n%)");
    signalItem.m_variables.append({QStringLiteral("n"), 0, 5});
    QDir().mkpath(m_sys.path() + QStringLiteral("/Logic/Signal"));
    ASSERT_TRUE(WriteArchiveFile(m_sys.path() + QStringLiteral("/Logic/Signal/Cross.sgl"), signalItem));
    CProperty_SIGNAL& signal = m_chart.m_price.m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_listPosition = 1;
    signal.m_params.append({QStringLiteral("n"), 0, 5});
    CProperty_FILL& fill = m_chart.m_price.m_fills.append();
    fill.m_logicName = QStringLiteral("Band");
    fill.m_listPosition = 2;
    // Six variables give the fill an index on each side of the limit checked at the end: 3 is
    // written, 5 is not.
    for (int k = 0; k < 6; ++k)
        fill.m_params.append({QStringLiteral("f%1").arg(k), 3, 0});
    CProperty_OPTIMIZE& strategy = m_chart.m_price.m_strategies.append();
    strategy.m_logicName = QStringLiteral("Golden");
    strategy.m_strategyOption3 = 3;
    strategy.m_params.append(CProperty_OPTIMIZE::CProperty_OPTIMIZE_Param());
    MakePage(m_chart);

    // A whole number typed as 12.5 is kept so; its name shows the whole part.
    Show(1);
    EXPECT_EQ(Object(1).m_params[0].m_value, 12.0) << "showing an object writes nothing back";
    // (The whole-number edit takes no point from the keys; the text arrives whole.)
    Edit(IDC_VAR_EDIT[0])->setFocus();
    Edit(IDC_VAR_EDIT[0])->setText(QStringLiteral("12.5"));
    EXPECT_EQ(Object(1).m_params[0].m_value, 12.5);
    // Kind 2 is recorded by edits that need values calculated again, 0 by edits that only change
    // the look, and 5 by a change of market data. -1 means that nothing was recorded.
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(List(IDC_LINE_LIST)->GetItemText(0, 0), QStringLiteral("MACD(12,26)"));
    Type(IDC_VAR_EDIT[1], QStringLiteral("9"));
    EXPECT_EQ(List(IDC_LINE_LIST)->GetItemText(0, 0), QStringLiteral("MACD(12,9)"));
    EXPECT_EQ(List(IDC_LINE_LIST)->GetItemText(1, 0), QStringLiteral("Sig"));
    EXPECT_EQ(Object(1).m_lines[0].m_lineName, QStringLiteral("MACD(%단기%,%장기%)")) << "the record keeps the template";
    Reset();
    // The control arrays are indexed by the variable's place in the record, not by its place among
    // variables of its kind. The method is the third variable, so its combo is number 2, and the
    // chosen index 4 is stored as the value 4.0.
    Choose(IDC_VAR_METHOD[2], 4);
    EXPECT_EQ(Object(1).m_params[2].m_value, 4.0);
    EXPECT_EQ(Pending(), 2);
    // An emptied edit writes nothing.
    Type(IDC_VAR_EDIT[1], QString());
    // The value left is the 9 typed before, not the 26 the object started with.
    EXPECT_EQ(Object(1).m_params[1].m_value, 9.0);

    // The averages' shared combos: the price of the price average, the method of the family.
    Show(2);
    Reset();
    Choose(IDC_GRID_PRICE, 4);
    // The single choice lands in p at index 1 and q at index 2. The method combo below writes
    // index 0.
    EXPECT_EQ(Object(2).m_params[1].m_value, 4.0);
    EXPECT_EQ(Object(2).m_params[2].m_value, 4.0);
    Choose(IDC_SIGNAL_CALC, 3);
    EXPECT_EQ(Object(2).m_params[0].m_value, 3.0);
    EXPECT_EQ(Pending(), 2);
    Show(3);
    Reset();
    Choose(IDC_GRID_PRICE, 5);
    EXPECT_EQ(Object(3).m_params[1].m_value, 0.0) << "the volume average has no price";
    // The kind is recorded even though the price variable kept its value.
    EXPECT_EQ(Pending(), 2);

    // Other kinds: the signal shows its name again, the strategy only keeps the value, the
    // later price combos of a fill write nothing.
    Select(Named(QStringLiteral("Cross")));
    // Row 0 and a visible edit are put in place by hand, so that the edit has a row whose text it
    // can rewrite from 5 to 7.
    m_page->SetElmListItem(0, QStringLiteral("Cross(5)"), 0);
    Item(IDC_VAR_EDIT[0])->show();
    Type(IDC_VAR_EDIT[0], QStringLiteral("7"));
    EXPECT_EQ(signal.m_params[0].m_value, 7.0);
    EXPECT_EQ(List(IDC_LINE_LIST)->GetItemText(0, 0), QStringLiteral("Cross(7)"));
    Select(Named(QStringLiteral("Golden")));
    Item(IDC_VAR_EDIT[0])->show();
    Type(IDC_VAR_EDIT[0], QStringLiteral("3"));
    EXPECT_EQ(strategy.m_params[0].m_value, 3.0);
    Select(Named(QStringLiteral("Band")));
    Reset();
    Choose(IDC_VAR_PRICE[5], 2);
    Choose(IDC_VAR_PRICE[3], 1);
    // Combo 5 leaves its variable at 0 while combo 3 stores its choice. The kind is read after
    // both choices, so it covers the pair.
    EXPECT_EQ(fill.m_params[5].m_value, 0.0);
    EXPECT_EQ(fill.m_params[3].m_value, 1.0);
    EXPECT_EQ(Pending(), 2);
}

// The pen, colour and draw type controls are shared by both rows of the list. With row 0 current
// they write m_lines[0], with row 1 current they write the m_signal fields, so each group of edits
// must first click the row it means.
TEST_F(ObjectEditing, TheSignalRowEditsTheSignalLineAndThePenRuleKeepsDashesThin)
{
    DefineItem(QStringLiteral("RSI"), {QStringLiteral("RSI")}, {{"기간", 0, 14}});
    CProperty_INDICA& rsi = AddObject(QStringLiteral("RSI"), {QStringLiteral("RSI")}, {{"기간", 0, 14}});
    // Style 5 is the hidden style, so the signal line starts out not drawn. Changing to or from 5
    // records kind 2; a change between visible styles records 0.
    rsi.m_signalStyle = 5;
    rsi.m_signalPeriod = 9;
    rsi.m_signalMAType = 1;
    MakePage(m_chart);
    Show(1);
    ASSERT_EQ(Rows(IDC_LINE_LIST), (QStringList{QStringLiteral("RSI"), QStringLiteral("Signal")}));
    EXPECT_TRUE(Visible(IDC_VAR_EDIT[0]));

    // The "Signal" row: its period, method and marks; the variables step aside.
    Reset();
    // An x of 40 is outside the row's check box, so the click makes the row current without
    // toggling its mark.
    ClickRow(IDC_LINE_LIST, 1, 40);
    EXPECT_EQ(m_page->GetCurLine(), 1);
    for (const UINT id : {IDC_SIGNAL_CALC, IDC_SIGNAL_PERIOD, IDC_SIGNAL_BUY_SELL})
        EXPECT_TRUE(Visible(id)) << id;
    EXPECT_FALSE(Visible(IDC_VAR_EDIT[0]) || Visible(IDC_VAR_LABEL[0]));
    EXPECT_EQ(Text(IDC_SIGNAL_PERIOD), QStringLiteral("9"));
    EXPECT_EQ(Combo(IDC_SIGNAL_CALC)->currentIndex(), 1);
    EXPECT_EQ(Pending(), -1) << "a click on a row's text changes nothing";
    Type(IDC_SIGNAL_PERIOD, QStringLiteral("20"));
    EXPECT_EQ(rsi.m_signalPeriod, 20);
    Choose(IDC_SIGNAL_CALC, 4);
    EXPECT_EQ(rsi.m_signalMAType, 4);
    // A hidden signal line shown needs its values: 2.
    Reset();
    ChooseValue(IDC_LINE_STYLE, 0);
    EXPECT_EQ(rsi.m_signalStyle, 0);
    EXPECT_EQ(Pending(), 2);
    ChooseValue(IDC_LINE_WEIGHT, 3);
    EXPECT_EQ(rsi.m_signalWeight, 3);
    Reset();
    // The width was raised to 3 while the line was solid, so the dash has something to cut back.
    // Both the record and the width control must follow, or the page would show a width the record
    // no longer has.
    ChooseValue(IDC_LINE_STYLE, 1);
    EXPECT_EQ(rsi.m_signalStyle, 1);
    EXPECT_EQ(rsi.m_signalWeight, 1) << "a dash is one pixel wide";
    EXPECT_EQ(Value(IDC_LINE_WEIGHT), 1);
    EXPECT_EQ(Pending(), 0);
    PickColour(IDC_LINE_COLOUR, 0x00AA00);
    EXPECT_EQ(rsi.m_signalColor, COLORREF(0x00AA00));
    // The line's own colour is still 0, which shows that the picker wrote to the current row's
    // fields alone.
    EXPECT_EQ(rsi.m_lines[0].m_color, COLORREF(0));
    Reset();
    ChooseValue(IDC_DRAW_TYPE, 9);
    EXPECT_EQ(rsi.m_signalDrawType, 9);
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue. Choosing
    // this draw type fills in both colours as its starting values.
    EXPECT_EQ(rsi.m_signalSetting8, 0x0000FF);
    EXPECT_EQ(rsi.m_signalSetting9, 0xFF0000);
    EXPECT_EQ(Pending(), 2);

    // The line again: the variables come back; hiding it recalculates, a dash does not.
    ClickRow(IDC_LINE_LIST, 0, 40);
    EXPECT_TRUE(Visible(IDC_VAR_EDIT[0]) && !Visible(IDC_SIGNAL_PERIOD));
    EXPECT_EQ(dynamic_cast<CDrawTypeComboBox*>(Item(IDC_DRAW_TYPE))->count(), 6);
    Reset();
    ChooseValue(IDC_LINE_STYLE, 5);
    EXPECT_EQ(rsi.m_lines[0].m_style, 5);
    EXPECT_EQ(Pending(), 2);
    // The line is made visible again, as a dotted one, before the reset. Showing it would
    // otherwise leave its own kind 2 behind and spoil the check for 0 below.
    ChooseValue(IDC_LINE_STYLE, 2);
    Reset();
    ChooseValue(IDC_LINE_WEIGHT, 2);
    EXPECT_EQ(rsi.m_lines[0].m_style, 0) << "a width of 2 makes a dotted line solid";
    EXPECT_EQ(rsi.m_lines[0].m_weight, 2);
    EXPECT_EQ(Value(IDC_LINE_STYLE), 0);
    ChooseValue(IDC_LINE_STYLE, 3);
    EXPECT_EQ(Pending(), 0) << "solid to dashed recalculates nothing";
    // The draw type's own options: red and blue for two colours, 1 for the others.
    rsi.m_lines[0].m_subType = 0x123456;
    // m_subType was just given an odd value, so the red found afterwards must have been written by
    // the choice of draw type.
    ChooseValue(IDC_DRAW_TYPE, 2);
    EXPECT_EQ(rsi.m_lines[0].m_subType, 0x0000FF);
    EXPECT_EQ(rsi.m_lines[0].m_subType2, 0xFF0000);
    EXPECT_EQ(rsi.m_lines[0].m_lineValue1, 1);
    EXPECT_TRUE(Visible(IDC_DRAW_BASE) && Visible(IDC_DRAW_COLOUR2));
    ChooseValue(IDC_DRAW_TYPE, 1);
    // The same field changes meaning with the draw type: for type 2 it holds a colour, for type 1
    // it is the fill flag. Type 1 keeps its two colours in m_subType4 and m_subType5 instead.
    EXPECT_EQ(rsi.m_lines[0].m_subType, 1);
    EXPECT_EQ(rsi.m_lines[0].m_subType4, 0x0000FF);
    EXPECT_EQ(rsi.m_lines[0].m_subType5, 0xFF0000);
    PickColour(IDC_DRAW_COLOUR2, 0x0A0B0C);
    EXPECT_EQ(rsi.m_lines[0].m_subType4, 0x0A0B0C) << "draw type 1's first colour is its first bar colour";
    Click(IDC_DRAW_FILL);
    // The choice of type 1 had set the flag to 1, so one click on the fill box takes it to 0.
    EXPECT_EQ(rsi.m_lines[0].m_subType, 0);

    // The row's check box (x 2 to 14) marks the value on the Y axis.
    for (const auto& [x, marked] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{14, 0}, std::pair{15, 0}}) {
        // The mark carries over from one click to the next. At x 1 it stays 0, at x 2 it toggles
        // to 1, at x 14 it toggles back to 0, and at x 15 it stays 0, so both edges of the box
        // count as inside.
        ClickRow(IDC_LINE_LIST, 0, x);
        EXPECT_EQ(rsi.m_lines[0].m_lineValue3, marked) << "x " << x;
        EXPECT_EQ(RowCheck(0), marked) << "x " << x;
    }
    ClickRow(IDC_LINE_LIST, 1, 8);
    // On the signal row the same check box writes the signal's own field rather than the line's
    // m_lineValue3.
    EXPECT_EQ(rsi.m_signalSetting15, 1);
}

// With the sell side only, the list has two rows but the record keeps four lines, so list row r
// stands for line r + 2. The checks rely on that shift for loading the controls as well as for
// writing back.
TEST_F(ObjectEditing, StrategyRowsFollowTheTradeSideAndItsPenRuleWritesTheStrategy)
{
    CProperty_OPTIMIZE& sell = m_chart.m_price.m_strategies.append();
    sell.m_logicName = QStringLiteral("Sell");
    sell.m_strategyOption3 = 1;
    sell.m_frequency = 1; // sell side only
    for (const COLORREF colour : {0x000001u, 0x000002u, 0x000003u, 0x000004u})
        sell.m_lines.append({colour, int(colour), 2});
    CProperty_OPTIMIZE& shortOne = m_chart.m_price.m_strategies.append();
    shortOne.m_logicName = QStringLiteral("Short");
    shortOne.m_strategyOption3 = 2;
    shortOne.m_frequency = 1;
    shortOne.m_lines.append({0x000009u, 0, 0});
    MakePage(m_chart);

    Select(Named(QStringLiteral("Sell")));
    // The list is shown and filled with the two sell rows by hand, which gives the clicks below
    // rows to land on.
    Item(IDC_LINE_LIST)->show();
    for (const char* row : {"매도진입", "매도청산"})
        m_page->SetElmListItem(List(IDC_LINE_LIST)->GetItemCount(), QString::fromUtf8(row), 0);
    ClickRow(IDC_LINE_LIST, 1, 40);
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x000004)) << "row 1 of a sell side is the sell exit";
    EXPECT_EQ(Combo(IDC_SIGNAL_TYPE)->currentIndex(), 4);
    EXPECT_EQ(Combo(IDC_SIGNAL_POSITION)->currentIndex(), 2);
    ClickRow(IDC_LINE_LIST, 0, 40);
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x000003));
    Choose(IDC_SIGNAL_POSITION, 0);
    EXPECT_EQ(sell.m_lines[2].m_subType2, 0);
    PickColour(IDC_LINE_COLOUR, 0x0000AA);
    EXPECT_EQ(sell.m_lines[2].m_color, COLORREF(0x0000AA));
    PickColour(IDC_FALL_COLOUR, 0x00BB00);
    EXPECT_EQ(sell.m_lossLineColor, COLORREF(0x00BB00));

    // A dash chosen at width 3 gives the strategy a width of 1.
    ChooseValue(IDC_STRATEGY_WEIGHT, 3);
    // This pen has its own pair of controls and its own fields in the strategy, apart from the
    // pens of the lines.
    ChooseValue(IDC_STRATEGY_STYLE, 1);
    EXPECT_EQ(sell.m_entryExitLineStyle, 1);
    EXPECT_EQ(sell.m_entryExitLineWeight, 1);
    EXPECT_EQ(Value(IDC_STRATEGY_WEIGHT), 1);

    // An entry the strategy does not have leaves the controls as they are.
    Select(Named(QStringLiteral("Short")));
    m_page->SetElmListItem(0, QStringLiteral("매도진입"), 0);
    m_page->SetElmListItem(1, QStringLiteral("매도청산"), 0);
    // Read just before the click, so the test compares with whatever the controls happened to show
    // and does not depend on a fixed colour.
    const COLORREF shown = Colour(IDC_LINE_COLOUR);
    ClickRow(IDC_LINE_LIST, 1, 40);
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), shown);
}

// Each object gets a pane of its own, and Show takes the pane's number: Cloud is 1, the average 2,
// the trades 3, the investor item 4, the spread 5 and KOSPI 6. Adding an object in the middle
// shifts the numbers after it.
TEST_F(ObjectEditing, OptionControlsWriteTheirFieldWithTheirKind)
{
    DefineItem(QStringLiteral("Cloud"), {QStringLiteral("A")});
    CProperty_INDICA& cloud = AddObject(QStringLiteral("Cloud"), {QStringLiteral("A"), QStringLiteral("B")});
    cloud.m_floatingPoint = 2;
    cloud.m_specialIndicator = 2; // a band
    DefineItem(QStringLiteral("가격이동평균"), {});
    AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5")});
    CProperty_INDICA& trades = AddObject(QStringLiteral("매매_내역"), {QStringLiteral("T")}, {}, 4);
    trades.m_compareClass = QStringLiteral("B-2");
    trades.m_frequency = 1;
    CProperty_INDICA& person = AddObject(QStringLiteral("투자자별_개인"), {QStringLiteral("P")}, {}, 4);
    // Starting at 0 makes the later choice of 0 a choice without a change.
    person.m_frequencyValue = 0;
    CProperty_INDICA& spread = AddObject(QStringLiteral("KOSPI_Spread"), {QStringLiteral("S")}, {}, 6);
    spread.m_yScaleType = 9;
    CProperty_INDICA& first = AddObject(QStringLiteral("KOSPI"), {QStringLiteral("K")}, {}, 3);
    // This is the pane of the KOSPI object added last. Two objects with the same name join it, so
    // a name alone cannot say which of them shares its axis.
    CProperty_YLAYER& shared = m_chart.m_yLayers[m_chart.m_yLayers.size() - 1];
    for (const char* name : {"KOSDAQ", "KOSDAQ"})
        objects_tests::AddIndicator(shared, QString::fromUtf8(name), int(shared.m_indicators.size()), 3)
            .m_lines.append(CProperty_INDICA::CProperty_INDICA_SubDB());
    CProperty_PATTERN& pattern = m_chart.m_price.m_patterns.append();
    pattern.m_logicName = QStringLiteral("Hammer");
    pattern.m_listPosition = 1;
    // "B-2" is the second account in this list, which is why the account combo is expected at
    // index 1 for the trades object.
    MakePage(m_chart, [](CConfigSubIndicate& page) {
        page.SetAccountList({QStringLiteral("A-1"), QStringLiteral("B-2"), QStringLiteral("C-3")});
    });

    Show(1);
    Reset();
    Click(IDC_TITLE);
    EXPECT_EQ(cloud.m_showTitle, 0);
    EXPECT_EQ(Pending(), 0);
    Choose(IDC_TITLE_DISPLAY, 3);
    EXPECT_EQ(cloud.m_titleDisplayType, 3);
    Click(IDC_FILL_BAND);
    Click(IDC_PERIOD_SIGNAL);
    EXPECT_EQ(cloud.m_ichimokuBandFill, 1);
    EXPECT_EQ(cloud.m_nmaPeriodSignal, 1);
    PickColour(IDC_BAND_UP, 0x0102FF);
    EXPECT_EQ(cloud.m_ichimokuUpColor, COLORREF(0x0102FF));
    // Decimal places: the standard (-1), the field's number, and the spin.
    Click(IDC_DEFAULT_DECIMALS);
    EXPECT_EQ(cloud.m_floatingPoint, -1);
    EXPECT_FALSE(Enabled(IDC_DECIMALS_SPIN));
    // While the standard is on, the record holds -1 but the number field still has 2. Turning the
    // standard off takes the 2 back from the field.
    Click(IDC_DEFAULT_DECIMALS);
    EXPECT_EQ(cloud.m_floatingPoint, 2);
    Type(IDC_DECIMALS, QStringLiteral("4"));
    EXPECT_EQ(cloud.m_floatingPoint, 4);
    // The spin steps the number that was just typed, from 4 down to 3, and the record follows at
    // once.
    QTest::mouseClick(dynamic_cast<CNumberSpinCtrl*>(Item(IDC_DECIMALS_SPIN))->DownButton(), Qt::LeftButton);
    EXPECT_EQ(cloud.m_floatingPoint, 3);
    EXPECT_EQ(Pending(), 0);

    // The averages' row: clearing its standard keeps 0 places until the field is edited.
    Show(2);
    ASSERT_TRUE(Checked(IDC_NAME_DEFAULT_DECIMALS));
    Click(IDC_NAME_DEFAULT_DECIMALS);
    EXPECT_EQ(Object(2).m_floatingPoint, 0);
    EXPECT_TRUE(Enabled(IDC_NAME_DECIMALS_SPIN));

    // Market items record 5 only when their data really change.
    Show(3);
    ASSERT_EQ(Combo(IDC_ACCOUNT)->currentIndex(), 1);
    Reset();
    Choose(IDC_ACCOUNT, 1);
    EXPECT_EQ(Pending(), -1) << "the same account again";
    Choose(IDC_ACCOUNT, 2);
    // The choice is stored twice, as the account's text and as its index in the list, and both
    // have to change together.
    EXPECT_EQ(trades.m_compareClass, QStringLiteral("C-3"));
    EXPECT_EQ(trades.m_frequency, 2);
    EXPECT_EQ(Pending(), 5);
    Show(4);
    Reset();
    Choose(IDC_INVESTOR_MODE, 0);
    EXPECT_EQ(Pending(), -1);
    // The mode is kept in m_frequencyValue and the unit in m_compareTimeSeries. Both differ from
    // the stored values here, so the kind becomes 5.
    Choose(IDC_INVESTOR_MODE, 1);
    Choose(IDC_INVESTOR_UNIT, 1);
    EXPECT_EQ(person.m_frequencyValue, 1);
    EXPECT_EQ(person.m_compareTimeSeries, 1);
    EXPECT_EQ(Pending(), 5);

    // The spread's coefficients and operator.
    Show(5);
    Type(IDC_SPREAD1, QStringLiteral("2.5"));
    Type(IDC_SPREAD2, QStringLiteral("0.5"));
    Choose(IDC_SPREAD_OPERATOR, 3);
    EXPECT_EQ(spread.m_calculationValue1, 2.5);
    EXPECT_EQ(spread.m_calculationValue2, 0.5);
    EXPECT_EQ(spread.m_calculationInfo, 3);

    // The shared axis: the second of two alike names is index 1.
    Show(6);
    ASSERT_TRUE(Visible(IDC_SHARE_Y));
    EXPECT_FALSE(Enabled(IDC_SHARE_LIST));
    Click(IDC_SHARE_Y);
    EXPECT_EQ(first.m_mergeYScaleType, 1);
    EXPECT_TRUE(Enabled(IDC_SHARE_LIST));
    // The list leaves out the KOSPI object itself, so rows 0 and 1 are the two KOSDAQ objects and
    // row 1 is the second of them.
    ClickRow(IDC_SHARE_LIST, 1, 20);
    EXPECT_EQ(first.m_mergeYScaleName, QStringLiteral("KOSDAQ"));
    EXPECT_EQ(first.m_mergeSameIndex, 1);

    // A pattern's option recalculates; its symbol and position do not.
    Select(Named(QStringLiteral("Hammer")));
    Reset();
    Choose(IDC_PATTERN_SYMBOL, 7);
    Choose(IDC_SIGNAL_POSITION, 2);
    EXPECT_EQ(pattern.m_subType, 7);
    EXPECT_EQ(pattern.m_subType2, 2);
    EXPECT_EQ(Pending(), 0);
    Choose(IDC_PATTERN_OPTION, 2);
    EXPECT_EQ(pattern.m_compareTimeSeries, 2);
    EXPECT_EQ(Pending(), 2);
    // Checking the button first makes the click clear it, whatever state the selection had left it
    // in.
    Button(IDC_SIGNAL_NAME)->setChecked(true);
    Click(IDC_SIGNAL_NAME);
    EXPECT_EQ(pattern.m_objectOption, 0);
}

// Two groups of colour controls depend on the type, the condition and the chart's period. The test
// walks through a table of combinations, then checks the pen rule for the line type and a few
// direct edits.
TEST_F(ObjectEditing, TheVolumesTypeAndConditionEnableItsColourRows)
{
    CProperty_VOLUME& volume = objects_tests::AddVolume(objects_tests::AddPane(m_chart), 0);
    MakePage(m_chart);
    Show(1);
    const std::initializer_list<UINT> risingFalling = {IDC_VOLUME_UP_FILL, IDC_VOLUME_DOWN_FILL, IDC_VOLUME_UP1,
                                                       IDC_VOLUME_UP2,     IDC_VOLUME_DOWN1,     IDC_VOLUME_DOWN2};
    const std::initializer_list<UINT> unchanged = {IDC_VOLUME_SAME1, IDC_VOLUME_SAME2, IDC_VOLUME_SAME_FILL};
    // The first three members are what is set up; rows and same say whether the rising/falling
    // controls and the unchanged controls should then be enabled.
    struct Case {
        int type;
        int condition;
        bool oneTick;
        bool rows;
        bool same;
    };
    for (const Case& c : {Case{0, 0, false, false, false}, Case{0, 2, false, true, false},
                          Case{0, 1, true, false, true}, Case{2, 3, false, false, true}}) {
        // The period goes straight into the chart's data before the combos are used, because the
        // page works out what to enable when a choice is made. Period type 0 with a value of 1 is
        // the one-tick chart.
        m_chart.m_data.m_periodType = c.oneTick ? 0 : 4;
        m_chart.m_data.m_periodValues[0] = 1;
        Choose(IDC_VOLUME_TYPE, c.type);
        Choose(IDC_VOLUME_CONDITION, c.condition);
        EXPECT_EQ(volume.m_volumeOption2, c.type);
        // The condition is stored even for type 2, where its combo ends up disabled.
        EXPECT_EQ(volume.m_volumeOption3, c.condition);
        for (const UINT id : risingFalling)
            EXPECT_EQ(Enabled(id), c.rows) << c.type << "/" << c.condition << " control " << id;
        for (const UINT id : unchanged)
            EXPECT_EQ(Enabled(id), c.same) << c.type << "/" << c.condition << " control " << id;
        EXPECT_EQ(Enabled(IDC_VOLUME_CONDITION), c.type == 0);
        EXPECT_EQ(Enabled(IDC_LINE_STYLE), false) << "bars and contours have no line";
    }
    Choose(IDC_VOLUME_TYPE, 1);
    EXPECT_TRUE(Enabled(IDC_LINE_STYLE) && !Enabled(IDC_VOLUME_3D));
    ChooseValue(IDC_LINE_WEIGHT, 3);
    ChooseValue(IDC_LINE_STYLE, 2);
    // m_volumeOption5 is the pen's style and m_volumeOption6 its width. The dotted style cuts the
    // width of 3 down to 1, as it does for other lines.
    EXPECT_EQ(volume.m_volumeOption5, 2);
    EXPECT_EQ(volume.m_volumeOption6, 1);
    // Bars with condition 2 are the case from the table in which the rising and falling controls
    // are enabled, so the click and the colour below have something to act on.
    Choose(IDC_VOLUME_TYPE, 0);
    Choose(IDC_VOLUME_CONDITION, 2);
    Click(IDC_VOLUME_UP_FILL);
    EXPECT_EQ(volume.m_barGroup1Fill, 0);
    PickColour(IDC_VOLUME_DOWN2, 0x00CC00);
    EXPECT_EQ(volume.m_barGroup2InsideColor, COLORREF(0x00CC00));
}

// The record keeps base values of all types in one sequence, while the list shows one type at a
// time. Row numbers and record indexes therefore differ, and GetCurBase gives the index in the
// record.
TEST_F(ObjectEditing, BaseValuesAreAddedByTypeUpdatedWhenEqualAndDeletedInStep)
{
    DefineItem(QStringLiteral("CCI"), {QStringLiteral("CCI"), QStringLiteral("x")});
    CProperty_INDICA& cci = AddObject(QStringLiteral("CCI"), {QStringLiteral("CCI"), QStringLiteral("x")});
    // The first two numbers are the type and the value. Type 0 is a line and type 1 an upper zone,
    // so the list of lines shows indexes 0 and 2 and skips the 70 between them.
    cci.m_baseLines.append({0, 30.0, 0, 0x7F7F7F, 0, 1});
    cci.m_baseLines.append({1, 70.0, 1, 0x0000FF, 0, 1});
    cci.m_baseLines.append({0, 50.0, 2, 0x00FF00, 2, 1});
    MakePage(m_chart);
    Show(1);
    EXPECT_EQ(Rows(IDC_BASE_LIST), (QStringList{QStringLiteral("30.000"), QStringLiteral("50.000")}));
    EXPECT_EQ(m_page->GetCurBase(), 0);
    EXPECT_EQ(Text(IDC_BASE_VALUE), QStringLiteral("30.000"));

    // A line at 30 again: the same base value takes the new colour and pen.
    Reset();
    dynamic_cast<CColourPicker*>(Item(IDC_BASE_COLOUR))->SetColour(0x112233);
    // Answered with 1 here. The same message gets 0 at the end of the test, when no base value is
    // left.
    EXPECT_EQ(Send(WM_COLOURPICKER_SELENDOK, 0x112233, IDC_BASE_COLOUR), 1);
    ChooseValue(IDC_BASE_WEIGHT, 2);
    Type(IDC_BASE_VALUE, QStringLiteral("30"));
    // Values are compared as numbers, so "30" matches the entry shown as "30.000", and the entry
    // is updated in place of adding a fourth.
    Click(IDC_BASE_ADD);
    ASSERT_EQ(cci.m_baseLines.size(), 3);
    EXPECT_EQ(cci.m_baseLines[0].m_color, COLORREF(0x112233));
    EXPECT_EQ(cci.m_baseLines[0].m_weight, 2);
    EXPECT_EQ(Rows(IDC_BASE_LIST).size(), 2);
    EXPECT_EQ(Pending(), 0);

    // As an upper zone 30 is another base value; the zones have no pen.
    Click(IDC_BASE_UPPER);
    EXPECT_EQ(Rows(IDC_BASE_LIST), QStringList{QStringLiteral("70.000")});
    EXPECT_FALSE(Enabled(IDC_BASE_STYLE) || Enabled(IDC_BASE_WEIGHT));
    Type(IDC_BASE_VALUE, QStringLiteral("30"));
    Click(IDC_BASE_ADD);
    ASSERT_EQ(cci.m_baseLines.size(), 4);
    // Both type and value must match for an update. The line at 30 has type 0, so this one is
    // appended at index 3.
    EXPECT_EQ(cci.m_baseLines[3].m_type, 1);
    EXPECT_EQ(Rows(IDC_BASE_LIST), (QStringList{QStringLiteral("70.000"), QStringLiteral("30.000")}));
    Type(IDC_BASE_VALUE, QStringLiteral("abc"));
    Click(IDC_BASE_ADD);
    // Text that is not a number counts as 0 and is added, at index 4; only an empty field is
    // refused, as shown further down.
    EXPECT_EQ(Rows(IDC_BASE_LIST).last(), QStringLiteral("0.000"));

    // Deleting shows the row above; the other types keep their order.
    ClickRow(IDC_BASE_LIST, 1, 10);
    EXPECT_EQ(m_page->GetCurBase(), 3);
    // Row 1 of the upper zones is index 3. Removing it moves the 0 from index 4 to 3, and the
    // current entry becomes the 70 in the row above, at index 1. The lines at 0 and 2 do not move.
    Click(IDC_BASE_DELETE);
    EXPECT_EQ(Rows(IDC_BASE_LIST), (QStringList{QStringLiteral("70.000"), QStringLiteral("0.000")}));
    EXPECT_EQ(m_page->GetCurBase(), 1);
    EXPECT_EQ(cci.m_baseLines[2].m_value, 50.0);
    Click(IDC_BASE_LINE);
    EXPECT_TRUE(Enabled(IDC_BASE_STYLE));
    EXPECT_EQ(Rows(IDC_BASE_LIST), (QStringList{QStringLiteral("30.000"), QStringLiteral("50.000")}));

    // The pen of a line: a width of 2 makes a dotted line solid, a dash makes it thin again.
    ClickRow(IDC_BASE_LIST, 1, 10);
    ChooseValue(IDC_BASE_WEIGHT, 2);
    EXPECT_EQ(cci.m_baseLines[2].m_style, 0);
    EXPECT_EQ(cci.m_baseLines[2].m_weight, 2);
    ChooseValue(IDC_BASE_STYLE, 1);
    EXPECT_EQ(cci.m_baseLines[2].m_style, 1);
    EXPECT_EQ(cci.m_baseLines[2].m_weight, 1);

    // Refusals: an empty value, the 21st base value.
    Item(IDC_BASE_VALUE)->setFocus();
    Edit(IDC_BASE_VALUE)->clear();
    Click(IDC_BASE_ADD);
    while (cci.m_baseLines.size() < 20)
        cci.m_baseLines.append({2, double(cci.m_baseLines.size()), 0, 0, 0, 1});
    // 99 equals none of the stored values, so this would be an addition, the one that goes past
    // the limit of 20.
    Type(IDC_BASE_VALUE, QStringLiteral("99"));
    Click(IDC_BASE_ADD);
    EXPECT_EQ(m_boxes.texts, (QStringList{QStringLiteral("기준값을 입력하세요"), QStringLiteral("최대 허용 기준정보를 초과했습니다")}));
    EXPECT_EQ(cci.m_baseLines.size(), 20);

    // The upper zones are selected first to show that deleting all removes every type, not just
    // the one listed, and that the choice goes back to lines.
    Click(IDC_BASE_UPPER);
    Click(IDC_BASE_DELETE_ALL);
    EXPECT_TRUE(cci.m_baseLines.isEmpty());
    EXPECT_TRUE(Rows(IDC_BASE_LIST).isEmpty());
    EXPECT_TRUE(Checked(IDC_BASE_LINE) && !Checked(IDC_BASE_UPPER));
    EXPECT_EQ(m_page->GetCurBase(), -1);
    EXPECT_TRUE(Text(IDC_BASE_VALUE).isEmpty());
    EXPECT_EQ(Send(WM_COLOURPICKER_SELENDOK, 0, IDC_BASE_COLOUR), 0);
}

// The grid's edits reach the page as messages sent straight to it, with the cell in wParam and the
// new value in lParam. Row r of the grid is line r of the record, so an edit past the last line
// has to decide whether to add lines.
TEST_F(ObjectEditing, TheAverageGridWritesItsRowsAndThePresetsAndTheRibbonRebuildThem)
{
    DefineItem(QStringLiteral("가격이동평균"), {});
    DefineItem(QStringLiteral("이평그물지표"), {});
    CProperty_INDICA& average = AddObject(QStringLiteral("가격이동평균"),
                                          {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                                           QStringLiteral("60"), QStringLiteral("120")});
    CProperty_INDICA& ribbon = AddObject(QStringLiteral("이평그물지표"), {QStringLiteral("5")});
    MakePage(m_chart);
    Show(1);
    const CXListMessages& grid = XListMessages();
    // The row goes in the low word and the column in the high word. Column 0 is the check that
    // shows the average, 1 its period, 2 its colour, 3 its thickness and 4 its mark on the Y axis.
    const auto cell = [](int row, int column) { return MAKEWPARAM(WORD(row), WORD(column)); };

    // A period on row 7 of five lines: lines 5 and 6 are grey fillers.
    Reset();
    QString period = QStringLiteral("33");
    // The period travels as a pointer to a QString. An answer of 0 accepts the edit and -1 refuses
    // it.
    EXPECT_EQ(Send(grid.endLabelEdit, cell(7, 1), LPARAM(&period)), 0);
    // Five lines fill indexes 0 to 4, so row 7 needs three more. The fillers are hidden and have
    // period 0, which keeps each line at the index of its row.
    ASSERT_EQ(average.m_lines.size(), 8);
    EXPECT_EQ(average.m_lines[7].m_lineName, QStringLiteral("33"));
    for (const int filler : {5, 6}) {
        EXPECT_EQ(average.m_lines[filler].m_lineName, QStringLiteral("0"));
        EXPECT_EQ(average.m_lines[filler].m_style, 5);
        EXPECT_EQ(average.m_lines[filler].m_color, COLORREF(0xA9A9A9));
    }
    EXPECT_EQ(Pending(), 2);
    // told says whether the refusal also shows a message box. Zero and an empty text are refused
    // silently; a letter or a minus sign brings up the message.
    struct Refused {
        const char* text;
        bool told;
    };
    for (const Refused& r : {Refused{"2O", true}, Refused{"0", false}, Refused{"", false}, Refused{"-5", true}}) {
        m_boxes.texts.clear();
        period = QString::fromLatin1(r.text);
        EXPECT_EQ(Send(grid.endLabelEdit, cell(2, 1), LPARAM(&period)), -1) << r.text;
        EXPECT_EQ(average.m_lines[2].m_lineName, QStringLiteral("20")) << r.text;
        EXPECT_EQ(m_boxes.texts, r.told ? QStringList{QStringLiteral("숫자값만 입력가능합니다")} : QStringList()) << r.text;
    }

    // Checks, colours and thickness choices.
    EXPECT_EQ(Send(grid.checkboxClicked, cell(12, 4), 1), -1) << "no line to mark";
    // A mark on a row without a line adds none, unlike a period or a colour, which both extend the
    // record.
    EXPECT_EQ(average.m_lines.size(), 8);
    Reset();
    EXPECT_EQ(Send(grid.checkboxClicked, cell(1, 0), 0), 0);
    // Clearing the first column hides the average by giving it style 5; the line itself stays in
    // the record.
    EXPECT_EQ(average.m_lines[1].m_style, 5);
    EXPECT_EQ(Pending(), 2);
    Send(grid.checkboxClicked, cell(1, 4), 1);
    EXPECT_EQ(average.m_lines[1].m_lineValue3, 1);
    // One choice covers both width and style: 4 means dotted with a width of 1, 3 means solid with
    // a width of 4. A choice of 9 is out of range and is refused.
    Send(grid.comboSelection, cell(2, 3), 4);
    EXPECT_EQ(average.m_lines[2].m_style, 2);
    EXPECT_EQ(average.m_lines[2].m_weight, 1);
    Send(grid.comboSelection, cell(2, 3), 3);
    EXPECT_EQ(average.m_lines[2].m_style, 0);
    EXPECT_EQ(average.m_lines[2].m_weight, 4);
    EXPECT_EQ(Send(grid.comboSelection, cell(2, 3), 9), -1);
    Send(grid.colorChange, cell(9, 2), 0x00FF00);
    // Row 9 lies past the eight lines, so the record grows to ten, and the colour goes to the last
    // one.
    EXPECT_EQ(average.m_lines.size(), 10);
    EXPECT_EQ(average.m_lines[9].m_color, COLORREF(0x00FF00));

    // "3개": three averages and ten rows.
    Reset();
    Click(IDC_MA_PRESET[1]);
    // The preset replaces the ten lines instead of adding to them. The grid still shows ten rows,
    // the spare ones with period 0 and no check.
    ASSERT_EQ(average.m_lines.size(), 3);
    EXPECT_EQ(average.m_lines[2].m_lineName, QStringLiteral("60"));
    // The same grid control serves both objects, so this pointer is used again for the ribbon
    // below.
    auto* rows = dynamic_cast<CXListCtrl*>(Item(IDC_MA_GRID));
    EXPECT_EQ(rows->GetItemCount(), 10);
    EXPECT_EQ(rows->GetItemText(3, 1), QStringLiteral("0"));
    EXPECT_EQ(rows->GetCheckbox(3, 0), 0);
    EXPECT_EQ(rows->GetComboLineThick(1, 3), 1) << "the 20 row";
    EXPECT_EQ(Pending(), 2);

    // The ribbon's "갱신": its refusals, then 25 lines 5 to 53 and the range kept.
    Show(2);
    // The first case has two faults, a start equal to the end and a step of 0, and gets the
    // message about the start: the range is checked before the step. Neither refusal touches the
    // ribbon's single line.
    struct Net {
        const char* start;
        const char* end;
        const char* step;
        const char* refusal;
    };
    for (const Net& n : {Net{"60", "60", "0", "시작값이 종료값보다 클수 없습니다"},
                         Net{"5", "60", "0", "중가값이 0보다 적을수 없습니다"}}) {
        m_boxes.texts.clear();
        Type(IDC_MA_START, QString::fromLatin1(n.start));
        Type(IDC_MA_END, QString::fromLatin1(n.end));
        Type(IDC_MA_STEP, QString::fromLatin1(n.step));
        Click(IDC_MA_RENEW);
        EXPECT_EQ(m_boxes.texts, QStringList{QString::fromUtf8(n.refusal)});
        EXPECT_EQ(ribbon.m_lines.size(), 1);
    }
    Reset();
    // The start of 5 and the end of 60 are still in their fields from the last refused case, so
    // only the step has to be typed.
    Type(IDC_MA_STEP, QStringLiteral("2"));
    Click(IDC_MA_RENEW);
    // Steps of 2 from 5 would reach 59 after 28 lines, but the ribbon stops at 25, whose last
    // period is 5 + 24 * 2 = 53.
    ASSERT_EQ(ribbon.m_lines.size(), 25);
    EXPECT_EQ(ribbon.m_lines.first().m_lineName, QStringLiteral("5"));
    EXPECT_EQ(ribbon.m_lines.last().m_lineName, QStringLiteral("53"));
    EXPECT_EQ(ribbon.m_lines[4].m_color, COLORREF(0x000000));
    EXPECT_EQ(ribbon.m_lines[9].m_color, COLORREF(0x0000FF));
    EXPECT_EQ(ribbon.m_lines[5].m_color, COLORREF(0xA9A9A9));
    EXPECT_EQ(ribbon.m_calculationInfo, 5);
    // The end is kept as typed, 60, not as the last period reached, so the range can be shown
    // again unchanged.
    EXPECT_EQ(ribbon.m_calculationType, 60);
    EXPECT_EQ(ribbon.m_calculationValue1, 2.0);
    EXPECT_EQ(rows->GetItemCount(), 25);
    EXPECT_EQ(Pending(), 2);
}

} // namespace
