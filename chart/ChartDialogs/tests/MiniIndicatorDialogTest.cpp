// The mini chart's single-page object dialog offscreen, with the chart library's preview as
// its computing chart: the object the host names opened without a write into the record,
// the rows and controls each kind and indicator shows, the handlers' fields and change
// levels, the moving-average list, the logic kinds, the volume, and what Apply, OK and
// "종료" tell the chart window.
#include "MiniIndicatorSupport.h"

#include "ChartDialogs/RecordFields.h"

#include "ChartKernel/CandlePTCtrl.h"
#include "ChartWidgets/DrawTypeComboBox.h"

#include <functional>

namespace mini_indicator_dialog_test {

using namespace mini_indicate_ids;
using namespace mini_indicator_tests;
using namespace object_fields;

// Item files and records are set up before Open, because the dialog reads both while it opens. The
// two hold different numbers for the same variables, so each expectation shows which source a
// control was filled from.
TEST_F(MiniIndicatorDialog, OpensOnTheHostsObjectAndWritesNothingWhileLoading)
{
    // The definition has a third variable, "방법", that the record below lacks. Its defaults 12 and
    // 26 differ from the record's 9 and 30, so a value taken from the wrong side fails the checks.
    DefineIndicator(QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)")},
                    {{"단기", 0, 12}, {"장기", 0, 26}, {"방법", 2, 1}});
    // RSI takes record 0 so that MACD lands at record 1. With MACD first, an index passed on
    // without its shift by one would be harder to tell from a correct one.
    AddIndicator(0, QStringLiteral("RSI"), {QStringLiteral("RSI")});
    CProperty_INDICA& macd = AddIndicator(0, QStringLiteral("MACD"), {QStringLiteral("MACD(%단기%,%장기%)")},
                                          {{"단기", 0, 9}, {"장기", 0, 30}});
    // The first number is the line's type: 0 a line, 1 a zone. The list opens on type 0, so 0.0
    // and 50.5 appear and 70.0 is left out, although it stands between them in the record.
    macd.m_baseLines = {{0, 0.0, 0, 0x111111, 0, 1}, {1, 70.0, 0, 0x222222, 0, 1}, {0, 50.5, 1, 0x333333, 2, 1}};
    // A byte image of the chart, taken after the last setup step and compared once the dialog is
    // open. Setup added between the two would fail the comparison without the dialog having
    // written anything.
    const QByteArray before = logic_tests::Image(m_chart);

    // The host counts the price layer's objects from 1: its 2 is the record 1.
    CConfigMiniChartIndicate& dialog = Open(QStringLiteral("MACD"), 2, 0, 2);
    // On layer 0 the host's index 2 becomes record 1, which is MACD; taken unshifted it would
    // point past the two records.
    EXPECT_EQ(dialog.GetSelObject(), 1);
    // The addresses are compared: the dialog edits the chart's own record, not a copy, and the
    // later tests rely on this when they read the record after a click.
    EXPECT_EQ(dialog.GetCurIndica(), &macd);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MACD 설정"));
    EXPECT_EQ(dialog.Caption(), QStringLiteral("MACD 설정"));
    // The rows both the record and the definition have, the definition's names, the
    // record's values; the line names with the definition's values.
    EXPECT_EQ(VariableRows(), Texts({"단기:e", "장기:e"}));
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]), QStringLiteral("9"));
    EXPECT_EQ(Text(IDC_VAR_EDIT[1]), QStringLiteral("30"));
    // The placeholders are filled from the definition, giving MACD(12,26) while the edits above
    // show 9 and 30. The "Signal" row is added by the dialog because this indicator has a single
    // line.
    EXPECT_EQ(Rows(IDC_LINE_LIST), Texts({"MACD(12,26)", "Signal"}));
    EXPECT_EQ(Rows(IDC_BASE_LIST), Texts({"0.000", "50.500"})) << "the lines, not the zones";
    EXPECT_EQ(Text(IDC_BASE_VALUE), QStringLiteral("0.000"));
    EXPECT_TRUE(Enabled(IDC_BASE_ADD));
    // -1 means that no change is pending. Filling the edits and lists must not count as an edit by
    // the user, or opening the dialog would already ask the chart for work.
    EXPECT_EQ(Level(), -1);
    EXPECT_EQ(logic_tests::Image(m_chart), before) << "loading writes nothing into the record";

    // The base-line pane: narrowed out at the start, widened and narrowed by its button.
    const int narrow = dialog.width();
    Click(IDC_BASE_PANE_TOGGLE);
    EXPECT_EQ(dialog.width(), narrow + CConfigMiniChartIndicate::kBasePaneWidth);
    EXPECT_EQ(Text(IDC_BASE_PANE_TOGGLE), QStringLiteral("기준선설정 ◀"));
    Click(IDC_BASE_PANE_TOGGLE);
    EXPECT_EQ(dialog.width(), narrow);
    EXPECT_EQ(Text(IDC_BASE_PANE_TOGGLE), QStringLiteral("기준선설정 ▶"));

    // Records the host names by their kind's own index.
    CDBSubSIGNAL cross;
    // The item file has 9 and the record 15 for the same variable, so the "15" expected below can
    // have come from the record alone.
    cross.m_variables.append({QStringLiteral("기간"), 0, 9.0});
    logic_tests::WriteItem(SysItem("Signal", QStringLiteral("Cross.sgl")), cross);
    CProperty_SIGNAL& signal = Layer(1).m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_params.append({QStringLiteral("기간"), 0, 15.0});
    // Arguments are the name, the kind (9, a signal), the layer and the host's index. On layer 1
    // the index 0 is the record itself, with no price object counted before it.
    Open(QStringLiteral("Cross"), 9, 1, 0);
    EXPECT_EQ(Rows(IDC_LINE_LIST), Texts({"Cross"}));
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]), QStringLiteral("15"));
    EXPECT_EQ(m_dialog->GetSelObject(), 0) << "index kept on another layer";
}

namespace {

// A record's variables by a type letter each: 0 and 1 numbers, m a method, p a price.
QList<CProperty_INDICA::CProperty_INDICA_Param> Params(const char* types)
{
    QList<CProperty_INDICA::CProperty_INDICA_Param> params;
    for (int i = 0; types[i]; ++i) {
        // A digit is its own type number, so '0' becomes 0 and '1' becomes 1. The string is not
        // checked: other characters than m, p and the digits would give a meaningless type.
        const int type = types[i] == 'm' ? 2 : types[i] == 'p' ? 3 : types[i] - '0';
        // Numbers start at 101 and rise with the position, far from the definition's 1, 2, 3, so a
        // value shown from the wrong source or row is recognised. Types 2 and 3 are list choices
        // and take the small index 1.
        params.append({QStringLiteral("v%1").arg(i + 1), type, type >= 2 ? 1.0 : 101.0 + i});
    }
    return params;
}

} // namespace

// What an indicator-type object shows: the variable rows of the record and the definition
// together, the "Signal" row of a one-line indicator, the layouts of special indicators, and
// nothing at all changed when its item file is missing.
TEST_F(MiniIndicatorDialog, LoadingShowsTheRowsAndControlsOfTheObject)
{
    // One row describes both the record to build and the screen expected from it. The fields from
    // rows onward are expectations; those before them are input.
    struct Case {
        const char* name;
        const char* indicator;
        int kind;
        int scale;        // the sub-kind: 7 market data, 9 spread
        int band;         // 2: band fill and period signal apply
        int definitionVars; // -1: no item file
        const char* types;  // the record's variables
        int lines;
        const char* rows;   // the variable rows shown
        bool signalRow;
        bool bandShown;
        int drawTypes;
        bool drawTypeEnabled;
    };
    // The rows shown are the smaller of the two variable counts, with ten as the limit: 3 against
    // 5 gives three, 5 against 3 gives three, 12 against 12 gives ten. One line alone does not
    // bring the "Signal" row: the market data, Box and compared items have one line and show none.
    const Case cases[] = {
        {"the record has fewer variables", "A", 2, 4, -1, 5, "000", 2, "v1:e v2:e v3:e", false, false, 6, true},
        {"the definition has fewer", "B", 2, 4, -1, 3, "00000", 2, "v1:e v2:e v3:e", false, false, 6, true},
        {"methods, prices and a number in row 10", "C", 2, 4, -1, 10, "mp00000000", 1,
         "v1:m v2:p v3:e v4:e v5:e v6:e v7:e v8:e v9:e v10:e", true, false, 6, true},
        {"more than ten: the first ten", "D", 2, 4, -1, 12, "000000000000", 2,
         "v1:e v2:e v3:e v4:e v5:e v6:e v7:e v8:e v9:e v10:e", false, false, 6, true},
        {"market data reads no item file", "투자자", 2, 7, -1, -1, "00", 1, "", false, false, 6, true},
        {"a Box indicator in other letters", "box지표", 2, 4, -1, 0, "", 1, "", false, false, 2, false},
        {"a compared item", "비교", 3, 4, -1, -1, "", 1, "", false, false, 2, true},
        {"a band kind", "Band", 2, 4, 2, 0, "", 3, "", false, true, 6, true},
        {"the Ichimoku", "일목균형지표", 2, 4, -1, 0, "", 3, "", false, true, 6, true},
        {"a record without lines", "E", 2, 4, -1, 1, "0", 0, "v1:e", false, false, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog goes before the records do, since it holds a pointer into the list that the
        // next statement clears.
        m_dialog.reset();
        m_chart.m_price.m_indicators.clear();
        const QString name = QString::fromUtf8(c.indicator);
        // -1 skips the file, while 0 writes one without variables. The two differ: the market data
        // and compared items run with no file and still must show no message.
        if (c.definitionVars >= 0) {
            // The variables are appended after DefineIndicator has run, so WriteDefinition is
            // needed to put them into the item file that the dialog reads.
            CDBSubINDICA& definition = DefineIndicator(name, {name});
            for (int i = 0; i < c.definitionVars; ++i)
                definition.m_variables.append({QStringLiteral("v%1").arg(i + 1), 0, 1.0 + i});
            WriteDefinition(name);
        }
        CProperty_INDICA& object = AddIndicator(0, name, {}, {}, c.kind);
        for (int i = 0; i < c.lines; ++i) {
            object.m_lines.emplace_back().m_lineName = QStringLiteral("L%1").arg(i);
            object.m_lines.back().m_drawType = 1;
            DrawOption(object.m_lines.back()) = 1;
        }
        object.m_params = Params(c.types);
        object.m_yScaleType = c.scale;
        object.m_specialIndicator = c.band;
        // Set for each case, also where the band does not apply. The check must then read as
        // unchecked although the record holds 1, which shows that the value is loaded just where
        // the control is shown.
        FillBand(object) = 1;
        // The record is number 0 on the price layer, so the host's index is 1.
        Open(name, c.kind, 0, 1);
        EXPECT_EQ(VariableRows().join(QLatin1Char(' ')), QString::fromUtf8(c.rows));
        EXPECT_EQ(Rows(IDC_LINE_LIST).contains(QStringLiteral("Signal")), c.signalRow);
        EXPECT_EQ(Shown(IDC_FILL_BAND) && Shown(IDC_PERIOD_SIGNAL), c.bandShown);
        EXPECT_EQ(Checked(IDC_FILL_BAND), c.bandShown) << "the band fill's value where it is shown";
        EXPECT_EQ(Count(IDC_DRAW_TYPE), c.drawTypes);
        EXPECT_EQ(Enabled(IDC_DRAW_TYPE), c.drawTypeEnabled);
        EXPECT_EQ(Shown(IDC_DRAW_FILL), c.lines > 0) << "line 0's draw type 1 shows its fill";
        // An empty message shows that loading did not end in the missing-file branch, which
        // matters for the two cases that wrote no item file.
        EXPECT_EQ(Message(), QString());
        // This picks out the case with five record variables and three defined ones. Row 5 is
        // hidden, yet its edit holds the record's fifth value: 101 + 4 = 105.
        if (QString::fromUtf8(c.types).size() > 3 && c.definitionVars == 3)
            EXPECT_EQ(Text(IDC_VAR_EDIT[4]), QStringLiteral("105")) << "hidden rows still take their values";
    }

    // The spread: its factors without trailing zeros, its operator, the items beside them.
    m_dialog.reset();
    // The chart's own item name becomes the label beside the first factor. The label beside the
    // second is the part of the indicator's name before "_Spread".
    m_chart.m_data.m_itemName = QStringLiteral("KOSPI");
    CProperty_INDICA& spread = AddIndicator(1, QStringLiteral("삼성_Spread"), {QStringLiteral("S")}, {}, 6);
    // Scale type 9 marks the spread. No item file is written for it, and its factors and operator
    // are still shown.
    spread.m_yScaleType = 9;
    spread.m_calculationValue1 = 2.5;
    spread.m_calculationValue2 = 3.0;
    spread.m_calculationInfo = 2;
    Open(spread.m_logicName, 6, 1, 0);
    EXPECT_TRUE(Shown(IDC_SPREAD1) && Shown(IDC_SPREAD_OPERATOR));
    EXPECT_EQ(Text(IDC_SPREAD1), QStringLiteral("2.5"));
    EXPECT_EQ(Text(IDC_SPREAD2), QStringLiteral("3"));
    EXPECT_EQ(Index(IDC_SPREAD_OPERATOR), 2);
    EXPECT_EQ(Text(IDC_SPREAD_ITEM_LABEL), QStringLiteral("x KOSPI"));
    EXPECT_EQ(Text(IDC_SPREAD_OTHER_LABEL), QStringLiteral("x 삼성"));

    // No item file: the timed message and the beep, and nothing loaded.
    m_dialog.reset();
    // The spread already sits on layer 1 as record 0, so this one is record 1, the index that Open
    // is given below.
    AddIndicator(1, QStringLiteral("Lost"), {QStringLiteral("L")}, {{"n", 0, 3}});
    // Sounds from the openings before are dropped, so the count of one below belongs to this
    // opening.
    m_sounds.Clear();
    Open(QStringLiteral("Lost"), 2, 1, 1);
    EXPECT_EQ(Message(), QStringLiteral("해당 파일이 존재하지 않습니다"));
    EXPECT_EQ(m_sounds.BeepCount(), 1);
    // The record exists in the chart, but the dialog must not take it as current when its item
    // file is missing; the lists below stay empty for the same reason.
    EXPECT_EQ(m_dialog->GetCurIndica(), nullptr);
    EXPECT_EQ(Rows(IDC_LINE_LIST), QStringList());
    EXPECT_EQ(VariableRows(), QStringList());
}

// Each handler writes its one field of the current line's target (the signal line on the
// "Signal" row of a one-line indicator) and raises the change level only where the chart
// must calculate again.
TEST_F(MiniIndicatorDialog, HandlersWriteTheirFieldAndRaiseTheLevel)
{
    using Line = CProperty_INDICA::CProperty_INDICA_SubDB;
    // act runs on the open dialog and check then reads the chart's record. Keeping both as
    // functions lets a case click several controls in a chosen order and look at neighbouring
    // fields as well.
    struct Case {
        const char* name;
        int lines;     // 1: with the "Signal" row
        int row;       // the line list's row clicked first
        std::function<void()> act;
        std::function<void(const CProperty_INDICA&)> check;
        // The pending level expected after act: -1 for none, 0 for a display change, 2 for a new
        // calculation.
        int level;
    };
    // Returns a reference into the record, not a copy, so a check sees what the handler wrote.
    const auto line = [](const CProperty_INDICA& r, int i) -> const Line& { return r.m_lines[i]; };
    // Text is read as a leading number: "12ab" stores 12 and "x" stores 0, and both ask for a
    // calculation. Colours stay at -1. The same control can differ by row: a draw type raises 2 on
    // the "Signal" row and nothing on a line.
    const Case cases[] = {
        {"a variable's text that starts with a number", 3, 0,
         [&] { qobject_cast<QLineEdit*>(Control(IDC_VAR_EDIT[0]))->setText(QStringLiteral("12ab")); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_params[0].m_value, 12.0); }, 2},
        {"a variable's text without a number", 3, 0,
         [&] { qobject_cast<QLineEdit*>(Control(IDC_VAR_EDIT[0]))->setText(QStringLiteral("x")); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_params[0].m_value, 0.0); }, 2},
        {"a variable's method", 3, 0, [&] { Choose(IDC_VAR_METHOD[1], 4); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_params[1].m_value, 4.0); }, 2},
        {"line 2's colour", 3, 1, [&] { PickColour(IDC_LINE_COLOUR, 0x123456); },
         [&](const CProperty_INDICA& r) {
             // Row 1 is the second line. The first line is read too, because a handler that
             // ignored the selected row would write there.
             EXPECT_EQ(line(r, 1).m_color, COLORREF(0x123456));
             EXPECT_EQ(line(r, 0).m_color, COLORREF(0));
         },
         -1},
        {"the Signal row's colour", 1, 1, [&] { PickColour(IDC_LINE_COLOUR, 0x123456); },
         [&](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_signalColor, COLORREF(0x123456));
             EXPECT_EQ(line(r, 0).m_color, COLORREF(0));
         },
         -1},
        {"draw type 9 on the Signal row", 1, 1, [&] { ChooseValue(IDC_DRAW_TYPE, 9); },
         [&](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_signalDrawType, 9);
             EXPECT_EQ(SignalDrawOption(r), 0x0000FF);
             EXPECT_EQ(SignalDrawOption2(r), 0xFF0000);
             EXPECT_TRUE(Shown(IDC_OPTION_COLOUR1) && Shown(IDC_OPTION_COLOUR2));
             EXPECT_EQ(Text(IDC_DRAW_FORM_LABEL), QStringLiteral("색상"));
             EXPECT_EQ(line(r, 0).m_drawType, 0);
         },
         2},
        {"draw type 4 on a line", 3, 2, [&] { ChooseValue(IDC_DRAW_TYPE, 4); },
         [&](const CProperty_INDICA& r) {
             // The option field depends on the draw type: here it is a flag set to 1, while types
             // 2 and 9 keep a colour in theirs. The controls of the other types must be hidden
             // again.
             EXPECT_EQ(line(r, 2).m_drawType, 4);
             EXPECT_EQ(DrawOption(line(r, 2)), 1);
             EXPECT_TRUE(Shown(IDC_DRAW_FILL2));
             EXPECT_FALSE(Shown(IDC_DRAW_FILL) || Shown(IDC_MARKER) || Shown(IDC_OPTION_COLOUR1));
         },
         -1},
        {"draw type 2's two colours", 3, 0, [&] { ChooseValue(IDC_DRAW_TYPE, 2); },
         [&](const CProperty_INDICA& r) {
             // On a line the two colours go into the line's own option fields, and the first
             // button must show the value just stored instead of the one from before.
             EXPECT_EQ(DrawOption(line(r, 0)), 0x0000FF);
             EXPECT_EQ(DrawOption2(line(r, 0)), 0xFF0000);
             EXPECT_EQ(Colour(IDC_OPTION_COLOUR1), COLORREF(0x0000FF));
         },
         -1},
        {"a dashed style thins a wide line", 3, 0,
         [&] {
             // The order matters: the width is 3 when the dashed style is chosen, so the style
             // wins and the width drops to 1. The next case makes the same two choices the other
             // way round.
             ChooseValue(IDC_LINE_WEIGHT, 3);
             ChooseValue(IDC_LINE_STYLE, 2);
         },
         [&](const CProperty_INDICA& r) {
             EXPECT_EQ(line(r, 0).m_style, 2);
             EXPECT_EQ(line(r, 0).m_weight, 1);
             // The list must follow the record. If it still showed 3, the user would see a width
             // that the line does not have.
             EXPECT_EQ(Value(IDC_LINE_WEIGHT), 1);
         },
         -1},
        {"a wide line makes a dashed one solid", 3, 0,
         [&] {
             // Here the line is dashed first, and choosing width 3 then resets the style to 0.
             // Whichever of the two is chosen last is kept.
             ChooseValue(IDC_LINE_STYLE, 2);
             ChooseValue(IDC_LINE_WEIGHT, 3);
         },
         [&](const CProperty_INDICA& r) {
             EXPECT_EQ(line(r, 0).m_style, 0);
             EXPECT_EQ(line(r, 0).m_weight, 3);
             EXPECT_EQ(Value(IDC_LINE_STYLE), 0);
         },
         -1},
        {"the hidden signal line drawn", 1, 1, [&] { ChooseValue(IDC_LINE_STYLE, 0); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_signalStyle, 0); }, 2},
        {"the signal period", 1, 1, [&] { Type(IDC_SIGNAL_PERIOD, QStringLiteral("14")); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_signalPeriod, 14); }, 2},
        {"the signal's method on the Signal row", 1, 1, [&] { Choose(IDC_SIGNAL_CALC, 3); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_signalMAType, 3); }, 2},
        {"decimals typed", 3, 0,
         [&] {
             // The click takes the decimals off their default and frees the edit and its spin
             // buttons; the typing has to come after it.
             Click(IDC_DEFAULT_DECIMALS);
             Type(IDC_DECIMALS, QStringLiteral("3"));
         },
         [&](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_floatingPoint, 3);
             EXPECT_TRUE(Enabled(IDC_DECIMALS_SPIN));
         },
         -1},
        {"the buy and sell marks", 1, 1, [&] { Click(IDC_SIGNAL_BUY_SELL); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_signalBuySell, 1); }, -1},
        {"a base line overwritten", 3, 0,
         [&] {
             // 30 equals the value of the stored line of the same type, so adding replaces that
             // entry: the size stays 2 and the colour goes from 0x010101 to 0x00AA00.
             Type(IDC_BASE_VALUE, QStringLiteral("30"));
             PickColour(IDC_BASE_COLOUR, 0x00AA00);
             Click(IDC_BASE_ADD);
         },
         [](const CProperty_INDICA& r) {
             // ASSERT_EQ leaves just this lambda on failure, which protects the index access after
             // it; the loop still goes on to check the level.
             ASSERT_EQ(r.m_baseLines.size(), 2);
             EXPECT_EQ(r.m_baseLines[0].m_color, COLORREF(0x00AA00));
         },
         0},
        {"a zone appended at an equal value", 3, 0,
         [&] {
             // Switching to the upper zones changes the type of the entry to be added. The stored
             // 30 is a line of type 0, so it does not count as a match and a third entry is
             // appended.
             Click(IDC_BASE_UPPER);
             Type(IDC_BASE_VALUE, QStringLiteral("30"));
             Click(IDC_BASE_ADD);
         },
         [&](const CProperty_INDICA& r) {
             ASSERT_EQ(r.m_baseLines.size(), 3);
             EXPECT_EQ(r.m_baseLines[2].m_type, 1);
             // The list now shows type 1, in the order of the record: the 70 that was there, then
             // the new 30. The line at 30 is not listed.
             EXPECT_EQ(Rows(IDC_BASE_LIST), Texts({"70.000", "30.000"}));
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case starts again from level -1, so a level raised by one case
        // cannot hide a missing one in the next.
        m_dialog.reset();
        m_chart.m_price.m_indicators.clear();
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QStringLiteral("L%1").arg(i);
        DefineIndicator(QStringLiteral("X"), lines, {{"a", 0, 1}, {"b", 2, 1}, {"c", 3, 1}});
        // The record starts at 5, 0 and 0, which differ from the values the cases write (12, 0 for
        // "x", 4), so an edit that did nothing would be noticed.
        CProperty_INDICA& object = AddIndicator(0, QStringLiteral("X"), lines, {{"a", 0, 5}, {"b", 2, 0}, {"c", 3, 0}});
        object.m_baseLines = {{0, 30.0, 0, 0x010101, 0, 1}, {1, 70.0, 0, 0x020202, 0, 1}};
        Open(QStringLiteral("X"), 2, 0, 1);
        // The dialog opens on row 0, so that row needs no click.
        if (c.row > 0)
            ClickRow(IDC_LINE_LIST, c.row);
        // If the wrong row were current, the checks after it would blame the handler for a fault
        // of the selection, so the test stops here.
        ASSERT_EQ(m_dialog->GetCurLine(), c.row);
        c.act();
        c.check(object);
        EXPECT_EQ(Level(), c.level);
    }
}

// The moving averages' period list: ten rows for the price average (rows past its lines
// grey, unchecked "0"), the presets, the net's 25 periods with their accents and its two
// refusals, and the row events that give rows past the lines filler lines first.
TEST_F(MiniIndicatorDialog, PeriodListPresetsNetAndRowEvents)
{
    const QString average = QStringLiteral("가격이동평균");
    // The definition has one line and the record three. The period list must follow the record, as
    // it shows 5, 20 and 60.
    DefineIndicator(average, {QStringLiteral("5")}, {{"방법", 2, 2}, {"가격", 3, 0}});
    CProperty_INDICA& object = AddIndicator(0, average, {QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("60")},
                                            {{"방법", 2, 1}, {"가격", 3, 4}});
    // The three lines cover the ways a pen maps to a row: width 2 becomes width choice 1, style 5
    // (not drawn) an unchecked row, and style 2 the dotted choice 4.
    object.m_lines[0].m_color = 0x0000FF;
    object.m_lines[0].m_weight = 2;
    object.m_lines[1].m_style = 5;
    object.m_lines[2].m_style = 2;
    Open(average, 2, 0, 1);
    // The fields are the check, the period, the colour and the width choice. This is how a row
    // without a line behind it looks.
    const GridRow filler{false, QStringLiteral("0"), 0xA9A9A9, 0};
    QList<GridRow> rows = {{true, QStringLiteral("5"), 0x0000FF, 1},
                           {false, QStringLiteral("20"), 0, 0},
                           {true, QStringLiteral("60"), 0, 4}};
    while (rows.size() < 10)
        rows << filler;
    EXPECT_EQ(GridRows(), rows);
    EXPECT_TRUE(Shown(IDC_MA_GRID) && Shown(IDC_MA_PRESET[0]) && Shown(IDC_CLOSE_RATIO) && Shown(IDC_NAME));
    EXPECT_FALSE(Shown(IDC_LINE_LIST) || Shown(IDC_MA_RENEW) || Shown(IDC_TITLE) || Shown(IDC_CONDITION_GROUP));
    // For an average, the lists beside the grid show the first two parameters: the method 1 and
    // the price 4 from the record, not the definition's 2 and 0.
    EXPECT_EQ(Index(IDC_SIGNAL_CALC), 1);
    EXPECT_EQ(Index(IDC_GRID_PRICE), 4);
    EXPECT_FALSE(Enabled(IDC_BASE_ADD));

    // "3개": three lines of 1 pixel, the "20" row on choice 1, the rest of the ten rows grey.
    Click(IDC_MA_PRESET[1]);
    // The record had three lines before, so the count alone proves little. That the preset wrote
    // is shown by the new colour of the third line and by the first line's width going from 2 to
    // 1.
    ASSERT_EQ(object.m_lines.size(), 3);
    EXPECT_EQ(object.m_lines[1].m_lineName, QStringLiteral("20"));
    EXPECT_EQ(object.m_lines[2].m_color, COLORREF(0x0099FF));
    EXPECT_EQ(object.m_lines[0].m_weight, 1);
    EXPECT_EQ(GridRows().mid(0, 3), (QList<GridRow>{{true, QStringLiteral("5"), 0x0000FF, 0},
                                                    {true, QStringLiteral("20"), 0x000000, 1},
                                                    {true, QStringLiteral("60"), 0x0099FF, 0}}));
    // The list keeps its ten rows, although the record has three lines: rows 4 to 10 are only
    // shown and have nothing stored behind them.
    EXPECT_EQ(GridRows().size(), 10);
    EXPECT_FALSE(GridRows()[3].checked);
    EXPECT_EQ(GridRows()[3].period, QStringLiteral("0"));
    EXPECT_EQ(Level(), 2);

    // Row 7 of three lines: filler lines 4 to 6 first, then the period.
    const CXListMessages& grid = XListMessages();
    // The message carries the address of this string, so it has to stay alive until GridMessage
    // returns; the same variable is reused for the refused texts.
    QString period = QStringLiteral("33");
    EXPECT_EQ(GridMessage(grid.endLabelEdit, 6, 1, LPARAM(&period)), 0);
    // Row index 6 needs seven lines. There were three, so indexes 3, 4 and 5 become fillers and
    // index 6 receives "33".
    ASSERT_EQ(object.m_lines.size(), 7);
    EXPECT_EQ(object.m_lines[6].m_lineName, QStringLiteral("33"));
    EXPECT_EQ(object.m_lines[4].m_lineName, QStringLiteral("0"));
    // Fillers are stored with style 5 and the grey colour, so they look the same as the empty rows
    // they replace and are not drawn.
    EXPECT_EQ(object.m_lines[4].m_style, 5);
    EXPECT_EQ(object.m_lines[4].m_color, COLORREF(0xA9A9A9));
    // Refused periods: a non-digit with the message, a zero without; the line keeps its name.
    period = QStringLiteral("3a");
    EXPECT_EQ(GridMessage(grid.endLabelEdit, 1, 1, LPARAM(&period)), -1);
    EXPECT_EQ(m_boxes, Texts({"숫자값만 입력가능합니다"}));
    // "00" consists of digits, so it passes the digit check and is refused for being zero, without
    // a second message: the box count stays at 1.
    period = QStringLiteral("00");
    EXPECT_EQ(GridMessage(grid.endLabelEdit, 1, 1, LPARAM(&period)), -1);
    EXPECT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(object.m_lines[1].m_lineName, QStringLiteral("20"));
    EXPECT_EQ(GridRows()[1].period, QStringLiteral("20")) << "the cell shows the line's period again";
    // The width choices: 4 a dotted line of 1 pixel, the others a width keeping the style.
    object.m_lines[0].m_style = 0;
    // Choice 4 sets style 2 and width 1 together. The choices below it set the width to the choice
    // plus one and leave the style alone, so choice 2 afterwards gives width 3 on a line that is
    // still dotted.
    GridMessage(grid.comboSelection, 0, 3, 4);
    EXPECT_EQ(object.m_lines[0].m_style, 2);
    EXPECT_EQ(object.m_lines[0].m_weight, 1);
    GridMessage(grid.comboSelection, 0, 3, 2);
    EXPECT_EQ(object.m_lines[0].m_style, 2);
    EXPECT_EQ(object.m_lines[0].m_weight, 3);
    // Checking row index 8 with seven lines adds a filler at index 7 and a line at 8. The checked
    // one gets style 0, since a filler's style 5 would leave it undrawn.
    GridMessage(grid.checkboxClicked, 8, 0, 1);
    ASSERT_EQ(object.m_lines.size(), 9);
    EXPECT_EQ(object.m_lines[8].m_style, 0);
    GridMessage(grid.colorChange, 2, 2, 0x445566);
    EXPECT_EQ(object.m_lines[2].m_color, COLORREF(0x445566));

    // The net of 5 to 60 by 5: 25 periods, those past 60 not drawn, every fifth an accent.
    m_dialog.reset();
    const QString net = QStringLiteral("이평그물지표");
    DefineIndicator(net, {QStringLiteral("5")});
    CProperty_INDICA& ribbon = AddIndicator(1, net, {QStringLiteral("1"), QStringLiteral("2")});
    Open(net, 2, 1, 0);
    EXPECT_TRUE(Shown(IDC_MA_RENEW) && Shown(IDC_MA_START));
    EXPECT_FALSE(Shown(IDC_MA_PRESET[0]) || Shown(IDC_NAME) || Shown(IDC_TITLE));
    // The three texts are joined in the order start, end, step, so one comparison covers the
    // defaults of the three edits.
    EXPECT_EQ(Text(IDC_MA_START) + Text(IDC_MA_END) + Text(IDC_MA_STEP), QStringLiteral("9502"));
    EXPECT_EQ(GridRows().size(), 2);
    // The box from the refused period is dropped, as the next comparison expects just the two
    // messages of the net.
    m_boxes.clear();
    // Start and end are equal and the step is 0, so both rules are broken at once. The range
    // message comes first and alone, which fixes the order of the checks; it also shows that equal
    // bounds are refused.
    Type(IDC_MA_START, QStringLiteral("5"));
    Type(IDC_MA_END, QStringLiteral("5"));
    Type(IDC_MA_STEP, QStringLiteral("0"));
    Click(IDC_MA_RENEW);
    // The range is now valid and the step still 0, which leads to the second refusal.
    Type(IDC_MA_END, QStringLiteral("60"));
    Click(IDC_MA_RENEW);
    EXPECT_EQ(m_boxes, Texts({"시작값이 종료값보다 클수 없습니다", "중가값이 0보다 적을수 없습니다"}));
    EXPECT_EQ(ribbon.m_lines.size(), 2) << "a refused net changes nothing";
    Type(IDC_MA_STEP, QStringLiteral("5"));
    Click(IDC_MA_RENEW);
    const QList<GridRow> netRows = GridRows();
    ASSERT_EQ(netRows.size(), 25);
    ASSERT_EQ(ribbon.m_lines.size(), 25);
    // The periods run on past the end value to fill 25 lines: the last is 5 + 24 * 5 = 125.
    EXPECT_EQ(ribbon.m_lines[24].m_lineName, QStringLiteral("125"));
    // The colours of rows 5, 10, 15, 20 and 25 in that order. Row index 9 gives (9 + 1) / 5 - 1 =
    // 1, the second colour; rows between them are grey.
    const COLORREF accents[] = {0x000000, 0x0000FF, 0x008000, 0xFF00FF, 0xFF0000};
    for (int r = 0; r < 25; ++r) {
        SCOPED_TRACE(r);
        // Periods 5 to 60 take the first twelve rows. The other thirteen stay in the record with
        // style 5, so they can be checked by hand later.
        EXPECT_EQ(netRows[r].checked, r < 12);
        EXPECT_EQ(ribbon.m_lines[r].m_style, r < 12 ? 0 : 5);
        EXPECT_EQ(netRows[r].colour, (r + 1) % 5 == 0 ? accents[(r + 1) / 5 - 1] : COLORREF(0xA9A9A9));
    }
    EXPECT_EQ(ribbon.m_calculationInfo, -1) << "the net's range is not stored";
}

// Apply and OK tell the chart window (8, the change level) and OK ends the dialog; "종료" tells
// nothing and undoes nothing.
TEST_F(MiniIndicatorDialog, ApplyOkAndCloseTellTheChartWindowTheLevel)
{
    using mini_tests::Logged;
    DefineIndicator(QStringLiteral("RSI"), {QStringLiteral("RSI")}, {{"기간", 0, 14}});
    CProperty_INDICA& rsi = AddIndicator(0, QStringLiteral("RSI"), {QStringLiteral("RSI"), QStringLiteral("B")},
                                         {{"기간", 0, 14}});
    // Declared before the window that writes into it, so it outlives that window. The entries come
    // in the order in which the window was told.
    QList<Logged> log;
    mini_tests::LoggingWindow chart(QStringLiteral("chart"), log);
    CConfigMiniChartIndicate& dialog = Prepare(QStringLiteral("RSI"), 2, 0, 1, &chart);
    // The callback works the controls while the modal loop runs, and the call returns the dialog's
    // result after a button has ended it.
    const int ok = mini_tests::RunModal(dialog, [&] {
        Click(IDC_APPLY);
        PickColour(IDC_LINE_COLOUR, 0x00FF00);
        Click(IDC_APPLY);
        // Raises the level from -1 to 2. The colour picked before it did not, which is why the
        // first two entries carry -1.
        Type(IDC_VAR_EDIT[0], QStringLiteral("9"));
        Click(IDC_APPLY);
        Click(IDC_OK);
    });
    EXPECT_EQ(ok, IDOK);
    const qint64 change = WM_CHART_PROPERTY_CHANGE;
    const QString name = QStringLiteral("chart");
    // Applying does not put the level back: OK, with no edit after the last Apply, still reports
    // 2.
    EXPECT_EQ(log, (QList<Logged>{{name, UINT(change), 8, -1}, {name, UINT(change), 8, -1}, {name, UINT(change), 8, 2},
                                  {name, UINT(change), 8, 2}}));
    EXPECT_EQ(rsi.m_lines[0].m_color, COLORREF(0x00FF00));

    // The second run must be judged on an empty log, as closing is expected to add nothing to it.
    log.clear();
    CConfigMiniChartIndicate& again = Prepare(QStringLiteral("RSI"), 2, 0, 1, &chart);
    const int closed = mini_tests::RunModal(again, [&] {
        Type(IDC_VAR_EDIT[0], QStringLiteral("21"));
        // A QDialog normally rejects on Escape and presses its default button on Return. Here both
        // keys must leave the dialog open, also from inside an edit.
        QTest::keyClick(Control(IDC_VAR_EDIT[0]), Qt::Key_Escape);
        QTest::keyClick(Control(IDC_VAR_EDIT[0]), Qt::Key_Return);
        EXPECT_TRUE(again.isVisible()) << "only the buttons end the dialog";
        Click(IDC_CLOSE);
    });
    EXPECT_EQ(closed, IDCANCEL);
    EXPECT_TRUE(log.isEmpty());
    // The handlers write straight into the chart's record, so there is nothing to roll back when
    // the dialog is closed: 21 stays although the chart window was not told.
    EXPECT_EQ(rsi.m_params[0].m_value, 21.0) << "the record keeps the edit";
}

// Strategies, signals, candle patterns, regions and fills: each kind's controls and
// captions, the definition's names over the record's variables, the strategy's four rows and
// their marks, the candles at a fifth of their stored levels, and a pattern without its item
// file still showing its candles.
TEST_F(MiniIndicatorDialog, LogicKindsShowTheirControlsAndRecords)
{
    CDBSubSIGNAL cross;
    // Two defined variables against four in the record: the rows shown are two and carry these
    // names, while the values come from the record, matched by position and not by the names a to
    // d.
    cross.m_variables = {{QStringLiteral("기간"), 0, 9.0}, {QStringLiteral("배수"), 1, 2.0}};
    cross.m_description = QStringLiteral("골든크로스");
    logic_tests::WriteItem(SysItem("Signal", QStringLiteral("Cross.sgl")), cross);
    CProperty_SIGNAL& signal = Layer(1).m_signals.append();
    signal.m_logicName = QStringLiteral("Cross");
    signal.m_showTitle = 0;
    ShowSignalName(signal) = 1;
    signal.m_color = 0x00AA00;
    SignalType(signal) = 4;
    SignalPos(signal) = 2;
    signal.m_params = {{QStringLiteral("a"), 0, 15.0}, {QStringLiteral("b"), 1, 2.5}, {QStringLiteral("c"), 0, 7.0},
                       {QStringLiteral("d"), 0, 8.0}};
    Open(QStringLiteral("Cross"), 9, 1, 0);
    EXPECT_EQ(VariableRows(), Texts({"기간:e", "배수:e"}));
    // The second variable has type 1 and shows four decimals, so 2.5 becomes "2.5000"; the first
    // has type 0 and shows as a whole number.
    EXPECT_EQ(Text(IDC_VAR_EDIT[1]), QStringLiteral("2.5000"));
    EXPECT_EQ(Text(IDC_VAR_EDIT[3]), QStringLiteral("8")) << "a hidden row still takes its value";
    EXPECT_EQ(Text(IDC_DESCRIPTION), QStringLiteral("골든크로스"));
    EXPECT_FALSE(Checked(IDC_TITLE));
    EXPECT_TRUE(Checked(IDC_SIGNAL_NAME));
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x00AA00));
    EXPECT_EQ(Index(IDC_SIGNAL_POSITION), 2);
    EXPECT_EQ(Value(IDC_SIGNAL_TYPE), 4);
    // Signals reuse the labels of the line's pen for the mark's type and position. The two texts
    // are joined, so one comparison checks both and their order.
    EXPECT_EQ(Text(IDC_LINE_STYLE_LABEL) + Text(IDC_LINE_WEIGHT_LABEL), QStringLiteral("타입위치"));
    EXPECT_TRUE(Shown(IDC_SIGNAL_TYPE) && Shown(IDC_SIGNAL_POSITION));
    EXPECT_FALSE(Shown(IDC_LINE_STYLE) || Shown(IDC_LINE_WEIGHT) || Shown(IDC_DRAW_TYPE));
    EXPECT_FALSE(Enabled(IDC_BASE_ADD) || Enabled(IDC_BASE_DELETE) || Enabled(IDC_BASE_DELETE_ALL));
    // A choice on the form goes straight into the signal's record, without a button in between.
    Choose(IDC_SIGNAL_POSITION, 1);
    PickColour(IDC_LINE_COLOUR, 0x0000AA);
    EXPECT_EQ(SignalPos(signal), 1);
    EXPECT_EQ(signal.m_color, COLORREF(0x0000AA));

    // A strategy: its four rows, kinds 4 and 5 as whole and real numbers, the marks by row.
    CDBSubOPTIMIZE golden;
    golden.m_variables.append({QStringLiteral("기간"), 4, 14.0, 5.0, 30.0, 1.0});
    golden.m_variables.append({QStringLiteral("비율"), 5, 0.5, 0.1, 1.0, 0.1});
    logic_tests::WriteItem(SysItem("Optimize", QStringLiteral("Golden.opt")), golden);
    CProperty_OPTIMIZE& strategy = Layer(1).m_strategies.append();
    strategy.m_logicName = QStringLiteral("Golden");
    // Type 4 shows 20 as a whole number and type 5 shows 0.25 with four decimals. The item file
    // holds 14 and 0.5, so the edits must have read the record.
    strategy.m_params = {{QStringLiteral("기간"), 4, 20.0, 5, 30, 1}, {QStringLiteral("비율"), 5, 0.25, 0, 1, 0.1}};
    // The colours differ by row, 0x10 to 0x13, so row index 2 must show 0x12, and a write to the
    // wrong mark can be seen.
    for (int k = 0; k < 4; ++k)
        strategy.m_lines.append({COLORREF(0x10 + k), k, 2});
    Open(QStringLiteral("Golden"), 8, 1, 0);
    EXPECT_EQ(Rows(IDC_LINE_LIST), Texts({"매수진입", "매수청산", "매도진입", "매도청산"}));
    EXPECT_EQ(Text(IDC_VAR_EDIT[0]) + QLatin1Char(' ') + Text(IDC_VAR_EDIT[1]), QStringLiteral("20 0.2500"));
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x10));
    ClickRow(IDC_LINE_LIST, 2);
    EXPECT_EQ(m_dialog->GetCurOptimizeLine(), 2);
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x12));
    EXPECT_EQ(Value(IDC_SIGNAL_TYPE), 2);
    PickColour(IDC_LINE_COLOUR, 0x0000AA);
    EXPECT_EQ(strategy.m_lines[2].m_color, COLORREF(0x0000AA));
    // The first mark is read again because it was the current one before the click; a handler with
    // an outdated row would have changed it.
    EXPECT_EQ(strategy.m_lines[0].m_color, COLORREF(0x10));
    // Without marks the rows are there and nothing is read past the list.
    strategy.m_lines.clear();
    Open(QStringLiteral("Golden"), 8, 1, 0);
    ClickRow(IDC_LINE_LIST, 1);
    PickColour(IDC_LINE_COLOUR, 0x0000BB);
    EXPECT_EQ(Rows(IDC_LINE_LIST).size(), 4);
    EXPECT_TRUE(strategy.m_lines.isEmpty());

    // A candle pattern: its candles at a fifth of their levels, dropping toward zero.
    CDBSubPATTERN hammer;
    hammer.m_description = QStringLiteral("망치형");
    logic_tests::WriteItem(SysItem("Pattern", QStringLiteral("Hammer.ptn")), hammer);
    CProperty_PATTERN& pattern = Layer(1).m_patterns.append();
    pattern.m_logicName = QStringLiteral("Hammer");
    PatternDraw(pattern) = 7;
    // The order is open, high, low, close. Dividing by 5 and cutting toward zero gives -1, 2, 1, 4
    // for the first candle and 0, 1, 2, -2 for the second; rounding down instead would turn -7, -4
    // and -11 into -2, -1 and -3.
    pattern.m_candles = {{-7, 12, 5, 24}, {-4, 9, 10, -11}};
    Open(QStringLiteral("Hammer"), 10, 1, 0);
    auto* candles = dynamic_cast<CCandlePTCtrl*>(Control(IDC_CANDLE_PATTERN));
    // The cast gives null when the control is missing or of another class, and the reads below
    // would then go through a null pointer.
    ASSERT_NE(candles, nullptr);
    const tagCANDLEPTINFO first = candles->GetBongData(0);
    const tagCANDLEPTINFO second = candles->GetBongData(1);
    EXPECT_EQ(QList<int>({first.nType, first.nOpen, first.nHigh, first.nLow, first.nClose}), QList<int>({-1, -1, 2, 1, 4}));
    EXPECT_EQ(QList<int>({second.nOpen, second.nHigh, second.nLow, second.nClose}), QList<int>({0, 1, 2, -2}));
    EXPECT_EQ(Index(IDC_PATTERN_SYMBOL), 7);
    EXPECT_EQ(Text(IDC_DESCRIPTION), QStringLiteral("망치형"));
    EXPECT_TRUE(Shown(IDC_PATTERN_SYMBOL) && Shown(IDC_SIGNAL_POSITION) && Shown(IDC_CANDLE_PATTERN));
    EXPECT_FALSE(Shown(IDC_SIGNAL_TYPE));
    EXPECT_EQ(Text(IDC_LINE_STYLE_LABEL) + Text(IDC_LINE_WEIGHT_LABEL), QStringLiteral("타입위치"));
    // The record keeps its candles; just the description lived in the file. Reopening therefore
    // loses the text and shows the message, but the candle values stay.
    QFile::remove(SysItem("Pattern", QStringLiteral("Hammer.ptn")));
    Open(QStringLiteral("Hammer"), 10, 1, 0);
    EXPECT_EQ(candles = dynamic_cast<CCandlePTCtrl*>(Control(IDC_CANDLE_PATTERN)), candles);
    EXPECT_EQ(candles->GetBongData(1).nClose, -2) << "the candles show without the item file";
    EXPECT_EQ(Text(IDC_DESCRIPTION), QString());
    EXPECT_EQ(Message(), QStringLiteral("해당 파일이 존재하지 않습니다"));

    // A region and a fill: the pen captions, the fill style and the region draw type.
    for (const int kind : {11, 12}) {
        SCOPED_TRACE(kind);
        const QString name = kind == 11 ? QStringLiteral("Zone") : QStringLiteral("Band");
        if (kind == 11) {
            CDBSubREGION item;
            logic_tests::WriteItem(SysItem("Region", name + QStringLiteral(".rgn")), item);
            CProperty_REGION& region = Layer(1).m_regions.append();
            region.m_logicName = name;
            // Style 3, region draw 1 and fill style 2 are three different numbers, so a control
            // filled from a neighbouring field shows the wrong one.
            region.m_style = 3;
            RegionDraw(region) = 1;
            RectStyle(region) = 2;
        } else {
            CDBSubFILL item;
            logic_tests::WriteItem(SysItem("Fill", name + QStringLiteral(".fll")), item);
            CProperty_FILL& fill = Layer(1).m_fills.append();
            fill.m_logicName = name;
            fill.m_style = 3;
            RegionDraw(fill) = 1;
            RectStyle(fill) = 2;
        }
        Open(name, kind, 1, 0);
        EXPECT_EQ(Text(IDC_LINE_STYLE_LABEL) + Text(IDC_LINE_WEIGHT_LABEL), QStringLiteral("유형굵기"));
        EXPECT_TRUE(Shown(IDC_RECT_STYLE) && Shown(IDC_REGION_DRAW) && Shown(IDC_LINE_STYLE));
        EXPECT_EQ(Value(IDC_LINE_STYLE), 3);
        EXPECT_EQ(Value(IDC_REGION_DRAW), 1);
        EXPECT_EQ(Value(IDC_RECT_STYLE), 2);
    }
}

// The volume: its settings shown, its rows of colours enabled by type and condition (a
// one-tick chart's "당일시가" counting as "조건없음"), its fields written.
TEST_F(MiniIndicatorDialog, VolumeControlsFollowTypeAndCondition)
{
    CProperty_YLAYER& layer = Layer(1);
    // Gives the layer an indicator next to its volume. A layer with neither would end the search
    // for the volume, as the last part of this test shows.
    AddIndicator(1, QStringLiteral("OBV"), {QStringLiteral("OBV")});
    layer.m_hasVolume = 1;
    // The volume's record must be created as well as flagged; the reference is read throughout the
    // test to see what the handlers wrote.
    CProperty_VOLUME& volume = layer.m_volume.make();
    volume.m_volumeOption2 = 0;
    volume.m_volumeOption3 = 2;
    volume.m_volumeOption4 = 0x00AA00;
    volume.m_volumeOption7 = 0;
    Open(QStringLiteral("거래량"), 1, 1, 0);
    EXPECT_EQ(m_dialog->GetOrgYLayer(), 1);
    EXPECT_EQ(Text(IDC_VAR_LABEL[2]) + Text(IDC_VAR_LABEL[3]), QStringLiteral("타입표현방법"));
    EXPECT_EQ(Colour(IDC_LINE_COLOUR), COLORREF(0x00AA00));
    EXPECT_FALSE(Checked(IDC_MAX_MIN));
    EXPECT_FALSE(Enabled(IDC_BASE_LIST));
    struct Case {
        const char* name;
        int type;
        int condition;
        bool oneTick;
        bool risingFalling;
        bool unchanged;
        bool condition_;
        bool line;
    };
    // Without a condition, the unchanged colours are offered; against the previous close, the
    // rising and falling ones. The open on a one-tick chart behaves like no condition, and on a
    // daily chart offers neither of these two groups. A line turns the condition off and the pen
    // on. That case comes last because the check after the loop needs it.
    const Case cases[] = {
        {"bars without a condition", 0, 0, false, false, true, true, false},
        {"bars against the previous close", 0, 2, false, true, false, true, false},
        {"bars on the open, one tick", 0, 1, true, false, true, true, false},
        {"bars on the open, daily", 0, 1, false, false, false, true, false},
        {"a line", 1, 2, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Period type 0 with the value 1 makes a one-tick chart, 4 a daily one. It is set before
        // the choices, as the controls are enabled while these are handled.
        m_chart.m_data.m_periodType = c.oneTick ? 0 : 4;
        m_chart.m_data.m_periodValues[0] = 1;
        // The condition is chosen while the volume is still drawn as bars, since choosing the line
        // type disables this list.
        Choose(IDC_VOLUME_CONDITION, c.condition);
        Choose(IDC_VOLUME_TYPE, c.type);
        EXPECT_EQ(volume.m_volumeOption2, c.type);
        EXPECT_EQ(volume.m_volumeOption3, c.condition);
        EXPECT_EQ(Enabled(IDC_VOLUME_UP1) && Enabled(IDC_VOLUME_DOWN_FILL), c.risingFalling);
        EXPECT_EQ(Enabled(IDC_VOLUME_SAME1) && Enabled(IDC_VOLUME_SAME_FILL), c.unchanged);
        EXPECT_EQ(Enabled(IDC_VOLUME_CONDITION), c.condition_);
        EXPECT_EQ(Enabled(IDC_LINE_STYLE), c.line);
    }
    // Relies on the last case having left the type at 1.
    EXPECT_FALSE(Enabled(IDC_VOLUME_3D)) << "a line has no 3-D look";
    Click(IDC_MAX_MIN);
    PickColour(IDC_VOLUME_DOWN2, 0x445566);
    ChooseValue(IDC_LINE_WEIGHT, 3);
    // The option started at 0, so the click turned it on. The three edits go to three separate
    // fields and leave the level at -1.
    EXPECT_EQ(volume.m_volumeOption7, 1);
    EXPECT_EQ(volume.m_barGroup2InsideColor, COLORREF(0x445566));
    EXPECT_EQ(volume.m_volumeOption6, 3);
    EXPECT_EQ(Level(), -1);

    // The search stops at the first layer without objects.
    m_dialog.reset();
    // Layer 1 is emptied and the volume put on layer 2. The search ends at the empty layer before
    // it gets there, so the dialog falls back to the layer number given to Open.
    layer.m_indicators.clear();
    layer.m_hasVolume = 0;
    CProperty_YLAYER& later = Layer(2);
    later.m_hasVolume = 1;
    later.m_volume.make();
    Open(QStringLiteral("거래량"), 1, 2, 0);
    EXPECT_EQ(m_dialog->GetOrgYLayer(), 2) << "the volume was not found: the layer as handed over";
    // The volume's own controls appear even though the search did not find its record.
    EXPECT_TRUE(Shown(IDC_VOLUME_TYPE));
}

// Each check of the dialog writes its own field and no other: the indicator's band fill,
// period signal and ratio to the close, the volume's maximum and minimum, 3-D look, last
// value and the three fills (a swapped wiring writes a neighbour's field).
TEST_F(MiniIndicatorDialog, EachCheckWritesItsOwnField)
{
    struct Case {
        const char* name;
        UINT id;
        int field; // position in the fields read below
    };
    // Reads the fields in a fixed order, to which the field number of a case refers. Comparing the
    // whole list shows a write to a neighbour as well as a missing one.
    const auto indicatorFields = [](const CProperty_INDICA& r) {
        return std::vector<int>{FillBand(r), PeriodSignal(r), MARatio(r)};
    };
    const Case indicatorCases[] = {
        {"band fill", IDC_FILL_BAND, 0}, {"period signal", IDC_PERIOD_SIGNAL, 1}, {"ratio to the close", IDC_CLOSE_RATIO, 2}};
    for (const Case& c : indicatorCases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        m_chart.m_price.m_indicators.clear();
        // The Ichimoku is used because the band fill and the period signal are offered for it.
        DefineIndicator(QStringLiteral("일목균형지표"), {QStringLiteral("전환선"), QStringLiteral("기준선")});
        CProperty_INDICA& object =
            AddIndicator(0, QStringLiteral("일목균형지표"), {QStringLiteral("전환선"), QStringLiteral("기준선")});
        Open(QStringLiteral("일목균형지표"), 2, 0, 1);
        // The expectation starts from the values after opening, before the click, with the one
        // field of the case set to 1. The other positions must come out unchanged.
        std::vector<int> expected = indicatorFields(object);
        expected[size_t(c.field)] = 1;
        Click(c.id);
        EXPECT_EQ(indicatorFields(object), expected);
    }

    CProperty_YLAYER& layer = Layer(1);
    AddIndicator(1, QStringLiteral("OBV"), {QStringLiteral("OBV")});
    layer.m_hasVolume = 1;
    CProperty_VOLUME& volume = layer.m_volume.make();
    // Captures the record by reference, so a call before the click and one after it read the
    // values of that moment.
    const auto volumeFields = [&] {
        return std::vector<int>{volume.m_volumeOption7,  volume.m_volumeOption11, volume.m_volumeOption12,
                                volume.m_barGroup1Fill, volume.m_barGroup2Fill,  volume.m_barGroup3Fill};
    };
    struct VolumeCase {
        const char* name;
        UINT id;
        // A disabled check ignores the click. The rising and falling fills need condition 2 and
        // the unchanged fill needs 0.
        int condition; // the colouring under which the check is offered
        int field;
    };
    const VolumeCase volumeCases[] = {
        {"maximum and minimum", IDC_MAX_MIN, 2, 0},  {"3-D look", IDC_VOLUME_3D, 2, 1},
        {"last value", IDC_VOLUME_LAST_VALUE, 2, 2}, {"rising fill", IDC_VOLUME_UP_FILL, 2, 3},
        {"falling fill", IDC_VOLUME_DOWN_FILL, 2, 4}, {"unchanged fill", IDC_VOLUME_SAME_FILL, 0, 5},
    };
    for (const VolumeCase& c : volumeCases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        // The volume's record is kept from case to case, unlike the indicator above, so its type,
        // condition and checks are put back before the dialog loads them.
        volume.m_volumeOption2 = 0;
        volume.m_volumeOption3 = c.condition;
        volume.m_volumeOption7 = volume.m_volumeOption11 = volume.m_volumeOption12 = 0;
        volume.m_barGroup1Fill = volume.m_barGroup2Fill = volume.m_barGroup3Fill = 0;
        Open(QStringLiteral("거래량"), 1, 1, 0);
        // Without this, a check that was wrongly disabled would show up as a field that was not
        // written.
        ASSERT_TRUE(Enabled(c.id));
        std::vector<int> expected = volumeFields();
        expected[size_t(c.field)] = 1;
        Click(c.id);
        EXPECT_EQ(volumeFields(), expected);
    }
    EXPECT_EQ(Level(), -1) << "the checks raise no change level";
}

// Each edit and list of the dialog writes its own field: the usual and the averages' title
// display and decimals, the averages' price and method, a spread's factors and operator, and
// the base line's pen (a swapped wiring writes a neighbour's field or none).
TEST_F(MiniIndicatorDialog, EachEditAndListWritesItsOwnField)
{
    const QString average = QStringLiteral("가격이동평균");
    const QString spreadName = QStringLiteral("삼성_Spread");
    struct Case {
        const char* name;
        // Selects which of three records is built below, because the title, decimals and list
        // controls exist in versions for ordinary indicators and for averages.
        int object; // 0 an indicator with base lines, 1 the price average, 2 a spread
        std::function<void()> act;
        std::function<void(const CProperty_INDICA&)> check;
    };
    // Where two fields lie side by side, the neighbour is checked too. Choosing price 5 must set
    // the second parameter and leave the method at 1; choosing method 6 must set the first and
    // leave the price at 4.
    const Case cases[] = {
        {"the title display", 0, [&] { Choose(IDC_TITLE_DISPLAY, 3); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_titleDisplayType, 3); }},
        {"the decimals", 0,
         [&] {
             Click(IDC_DEFAULT_DECIMALS);
             Type(IDC_DECIMALS, QStringLiteral("4"));
         },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_floatingPoint, 4); }},
        {"the averages' title display", 1, [&] { Choose(IDC_NAME_DISPLAY, 2); },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_titleDisplayType, 2); }},
        {"the averages' decimals", 1,
         [&] {
             // The averages have their own default check and decimals edit, yet both versions
             // write the same field of the record.
             Click(IDC_NAME_DEFAULT_DECIMALS);
             Type(IDC_NAME_DECIMALS, QStringLiteral("3"));
         },
         [](const CProperty_INDICA& r) { EXPECT_EQ(r.m_floatingPoint, 3); }},
        {"the averages' price", 1, [&] { Choose(IDC_GRID_PRICE, 5); },
         [](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_params[1].m_value, 5.0);
             EXPECT_EQ(r.m_params[0].m_value, 1.0);
         }},
        {"the averages' method", 1, [&] { Choose(IDC_SIGNAL_CALC, 6); },
         [](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_params[0].m_value, 6.0);
             EXPECT_EQ(r.m_params[1].m_value, 4.0);
         }},
        {"the spread's factors and operator", 2,
         [&] {
             Type(IDC_SPREAD1, QStringLiteral("1.5"));
             Type(IDC_SPREAD2, QStringLiteral("4"));
             Choose(IDC_SPREAD_OPERATOR, 1);
         },
         [](const CProperty_INDICA& r) {
             // Three different values, 1.5, 4 and 1, so that exchanged factors or an operator
             // stored as a factor would be noticed.
             EXPECT_EQ(r.m_calculationValue1, 1.5);
             EXPECT_EQ(r.m_calculationValue2, 4.0);
             EXPECT_EQ(r.m_calculationInfo, 1);
         }},
        {"the base line's width", 0, [&] { ChooseValue(IDC_BASE_WEIGHT, 3); },
         [](const CProperty_INDICA& r) {
             // The pen of the selected base line is written at once, without the add button. A
             // width alone leaves the style at 0.
             EXPECT_EQ(r.m_baseLines[0].m_weight, 3);
             EXPECT_EQ(r.m_baseLines[0].m_style, 0);
         }},
        {"the base line's dashed style", 0,
         [&] {
             // The width is raised first so that the dashed style has something to take back: it
             // ends at 1, by the same rule as for an indicator's lines.
             ChooseValue(IDC_BASE_WEIGHT, 3);
             ChooseValue(IDC_BASE_STYLE, 2);
         },
         [](const CProperty_INDICA& r) {
             EXPECT_EQ(r.m_baseLines[0].m_style, 2);
             EXPECT_EQ(r.m_baseLines[0].m_weight, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        m_chart.m_price.m_indicators.clear();
        // A pointer, since each branch creates its own record; one of the three branches runs for
        // each case, so it is set before it is used.
        CProperty_INDICA* object = nullptr;
        if (c.object == 0) {
            DefineIndicator(QStringLiteral("X"), {QStringLiteral("L0"), QStringLiteral("L1")});
            object = &AddIndicator(0, QStringLiteral("X"), {QStringLiteral("L0"), QStringLiteral("L1")});
            object->m_baseLines = {{0, 30.0, 0, 0x010101, 0, 1}};
            Open(QStringLiteral("X"), 2, 0, 1);
        } else if (c.object == 1) {
            DefineIndicator(average, {QStringLiteral("5")}, {{"방법", 2, 2}, {"가격", 3, 0}});
            object = &AddIndicator(0, average, {QStringLiteral("5"), QStringLiteral("20")}, {{"방법", 2, 1}, {"가격", 3, 4}});
            Open(average, 2, 0, 1);
        } else {
            object = &AddIndicator(0, spreadName, {QStringLiteral("S")}, {}, 6);
            // Kind 6 together with scale type 9 brings up the factors and the operator that this
            // case types into. It must be set before Open.
            object->m_yScaleType = 9;
            Open(spreadName, 6, 0, 1);
        }
        c.act();
        c.check(*object);
    }
}

// The page against the preview: InitPage(1) rebuilds the chart's default objects, shows the
// price average and sets the change level for a rebuilt chart; the objects of a layer
// before the selected one's kind counted; the period list's columns.
TEST_F(MiniIndicatorDialog, PageAgainstThePreviewAndObjectCounts)
{
    DefineIndicator(QStringLiteral("거래량이동평균"), {QStringLiteral("5")});
    DefineIndicator(QStringLiteral("가격이동평균"), {QStringLiteral("5")}, {{"방법", 2, 2}});
    struct Case {
        const char* name;
        int priceKind;
        int pending;
        int level;
    };
    // The new level depends on what was pending: -1 becomes 4, 0 becomes 1 and 2 becomes 3. A
    // comparison chart goes to 5 with 2 pending, so its kind counts before the pending change.
    const Case cases[] = {
        {"a comparison chart with an indicator", 3, 2, 5},
        {"nothing pending", 0, -1, 4},
        {"a recalculation pending", 0, 2, 3},
        {"a display change pending", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialog.reset();
        const CProperty_BASE fresh;
        // InitPage rebuilds the objects of the shared chart, so each case first copies a fresh
        // record over what the case before left.
        m_chart.CopyProperty(&fresh, 0, 1);
        m_chart.m_price.m_layerId = 0;
        chart_record::PriceKind(m_chart) = c.priceKind;
        AddIndicator(0, QStringLiteral("가격이동평균"), {QStringLiteral("5")}, {{"방법", 2, 2}});
        DefineIndicator(QStringLiteral("RSI"), {QStringLiteral("RSI")});
        AddIndicator(1, QStringLiteral("RSI"), {QStringLiteral("RSI")});
        // The dialog opens on RSI on layer 1. That the price average is selected afterwards is
        // then the work of InitPage.
        Open(QStringLiteral("RSI"), 2, 1, 0);
        // Must come before InitPage, which derives the new level from the pending one.
        m_dialog->SetPropertyAfterEvent(EnPropertyAfterType(c.pending));
        m_dialog->InitPage(1);
        EXPECT_EQ(Level(), c.level);
        EXPECT_EQ(m_dialog->GetSelName(), QStringLiteral("가격이동평균"));
        // Stops the test before the two reads of element 0 below.
        ASSERT_FALSE(m_chart.m_price.m_indicators.isEmpty()) << "the preview's default objects";
        EXPECT_EQ(m_chart.m_price.m_indicators[0].m_logicName, QStringLiteral("가격이동평균"));
        // The old records were replaced, so the dialog must have taken the address of the new one;
        // a pointer kept from before would refer to a record that is gone.
        EXPECT_EQ(m_dialog->GetCurIndica(), &m_chart.m_price.m_indicators[0]) << "the new record shows";
        EXPECT_TRUE(Shown(IDC_MA_GRID));
    }

    // The objects before the selected kind's: the volume, then every other kind's records.
    m_dialog.reset();
    CProperty_YLAYER& layer = Layer(1);
    layer.m_hasVolume = 1;
    layer.m_strategies.append();
    layer.m_signals.append();
    layer.m_signals.append();
    layer.m_patterns.append();
    // GetTotObjectIndex needs just the selection and a layer, so this dialog is neither shown nor
    // loaded.
    CConfigMiniChartIndicate counting(&m_host);
    counting.SetChartSELKindInfo(0, QStringLiteral("Cross"), 9, 1, 1);
    // The index 1 plus the volume, the indicators, one strategy and one pattern. The two signals
    // are left out as they are of the selected kind: with one indicator on the layer the result is
    // 1 + 1 + 1 + 1 + 1 = 5.
    EXPECT_EQ(counting.GetTotObjectIndex(&layer, 1), 1 + 1 + int(layer.m_indicators.size()) + 1 + 1);
    counting.SetChartSELKindInfo(0, QStringLiteral("거래량"), 1, 1, 0);
    // With the volume selected, it is the volume that is not counted, and the two signals are:
    // with one indicator, 0 + 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(counting.GetTotObjectIndex(&layer, 0), int(layer.m_indicators.size()) + 1 + 2 + 1);
    // The host's index on the price layer counts the price object; on others it is the record's.
    counting.SetChartSELKindInfo(0, QStringLiteral("A"), 2, 0, 3);
    EXPECT_EQ(counting.GetSelObject(), 2);
    counting.SetChartSELKindInfo(0, QStringLiteral("A"), 2, 1, 3);
    EXPECT_EQ(counting.GetSelObject(), 3);

    // The period list's columns: 6, 17 and 20 parts of 68 of its width (the check column at
    // least as wide as its header's sections may be), the rest less 19.
    Open(QStringLiteral("RSI"), 2, 1, 0);
    auto* grid = dynamic_cast<CXListCtrl*>(Control(IDC_MA_GRID));
    ASSERT_NE(grid, nullptr);
    // Two pixels less than the control's width, the base that the column shares are taken from.
    // With w at 680 the first three columns are 60, 170 and 200.
    const int w = grid->width() - 2;
    // Only a lower bound, because the header may force the narrow check column to be wider than
    // its share.
    EXPECT_GE(grid->GetColumnWidth(0), 6 * w / 68);
    EXPECT_EQ(grid->GetColumnWidth(1), 17 * w / 68);
    EXPECT_EQ(grid->GetColumnWidth(2), 20 * w / 68);
    // The shares are whole-number divisions and are subtracted as such, so the last column takes
    // up what they cut off. With w at 680 it is 680 - 60 - 170 - 200 - 19 = 231.
    EXPECT_EQ(grid->GetColumnWidth(3), w - 6 * w / 68 - 17 * w / 68 - 20 * w / 68 - 19);
}

} // namespace mini_indicator_dialog_test
