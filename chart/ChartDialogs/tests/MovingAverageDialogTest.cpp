// A mini chart's moving-average dialog: its mode by the indicator's name, the average list's
// rows and their events, the presets, the net, the method, price and display options, the
// notices with their change level, and the item's definition as reset and saved default.
#include "MiniIndicateSupport.h"

#include "ChartDialogs/ConfigMiniChartMA.h"
#include "ChartDialogs/ObjectFieldNames.h"

#include "ChartWidgets/XListCtrl.h"
#include "ChartWidgets/XListMessages.h"

#include "TestMain/FileSizeLimit.h"

#include <memory>

namespace moving_average_tests {

namespace ids = mini_frame_ids;
using mini_indicate_tests::Bytes;
using mini_indicate_tests::Hands;
using mini_indicate_tests::Var;

// The colour of rows and lines that have none of their own: undrawn rows of a short record, filler
// lines, and the lines of a net between its accents. It is also the preset colour of row 9.
constexpr COLORREF kGrey = 0xA9A9A9;

// Make only hands the dialog its folders, chart and selection, as a modal run needs; Open goes on
// to create and show the window so that controls can be worked straight away. The chart, the
// windows, the log and the message boxes come from the base class, so m_dialog is destroyed before
// them when the fixture goes.
class MovingAverageDialog : public mini_indicate_tests::MiniIndicateTest {
protected:
    // The dialog on the indicator of the last pane, set up as the chart control sets it up.
    CConfigMiniChartMA& Make(const QString& name, int layer = -2, int kind = 2)
    {
        // The new dialog is constructed before the old one is released, so a test may call this
        // repeatedly. References to the earlier dialog or its grid are dead afterwards.
        m_dialog = std::make_unique<CConfigMiniChartMA>(&m_window);
        m_dialog->SetPathChtSys(m_sys.path());
        m_dialog->SetPathChtUser(m_user.path());
        m_dialog->SetChart(&m_chart);
        m_dialog->SetParentWnd(&m_window);
        // A layer of -2 stands for the last pane; any other number goes through as given, which
        // lets a test name a pane that does not exist. The final 0 selects the first object of
        // that pane, so a test adds its record just before opening.
        m_dialog->SetChartSELKindInfo(0, name, kind, layer == -2 ? LastPane() : layer, 0);
        return *m_dialog;
    }
    CConfigMiniChartMA& Open(const QString& name, int layer = -2, int kind = 2)
    {
        Make(name, layer, kind);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(m_dialog->Create(ids::IDD_CONFIG_MINI_CHART_MA, &m_window));
        m_dialog->show();
        return *m_dialog;
    }
    // Built anew on each call, so it works on the dialog that is open now, even after a second
    // Open in the same test.
    Hands Dialog() const { return Hands(*m_dialog); }
    CXListCtrl& Grid() const { return *m_dialog->GetGrid(); }
    // Plays the part of the list: the cell travels packed in the first parameter and the new value
    // in the second. The tests expect 0 for an event that was taken and -1 for one that was
    // refused.
    LRESULT Send(UINT message, int row, int column, LPARAM lParam) const
    {
        return SendMessage(m_dialog->GetSafeHwnd(), message, XListCell(row, column), lParam);
    }
    // The change level that Apply and OK report to the chart: -1 while nothing has raised it, 2
    // after a change to lines, method or price.
    int Level() const { return int(m_dialog->GetPropertyAfterEvent()); }
    QString UserDefault(const QString& name) const { return UserIndica() + QStringLiteral("New_") + name + ".ind"; }

    std::unique_ptr<CConfigMiniChartMA> m_dialog;
};

// Each case adds a record and opens the dialog on it, then compares the list and the controls with
// what the name calls for. Twelve lines still give ten rows under an average's name, while a net
// has as many rows as lines.
TEST_F(MovingAverageDialog, TheModeFollowsTheName)
{
    struct Case {
        const char* name;
        int lines;
        int rows;
        bool presets;
        bool net;
        bool price;
    };
    const Case cases[] = {
        {"가격이동평균", 3, 10, true, false, true},
        {"가격이동평균", 12, 10, true, false, true},
        {"거래량이동평균", 2, 10, true, false, false},
        {"이평그물지표", 7, 7, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        // Periods run 5, 10, 15 and so on, so twelve lines end at 60.
        for (int i = 0; i < c.lines; ++i)
            lines << QString::number(5 * (i + 1));
        // The variables are told apart by type, not name: type 2 holds the method and type 3 the
        // price. The method's value 4 must come back as the combo's index.
        CProperty_INDICA& record = AddObject(QString::fromUtf8(c.name), lines, {{"m", 2, 4}, {"p", 3, 1}});
        record.m_lines[1].m_style = 3;
        record.m_lines[0].m_weight = 6;
        Open(QString::fromUtf8(c.name));
        EXPECT_EQ(m_dialog->Caption(), QString::fromUtf8(c.name) + QStringLiteral(" 설정"));
        EXPECT_EQ(Grid().GetItemCount(), c.rows);
        EXPECT_EQ(Dialog().Enabled(ids::IDC_MA_PRESET[0]), c.presets);
        EXPECT_EQ(Dialog().Shown(ids::IDC_MA_TITLE_DISPLAY), c.presets);
        EXPECT_EQ(Dialog().Shown(ids::IDC_MA_START), c.net);
        EXPECT_EQ(Dialog().Shown(ids::IDC_MA_RENEW), c.net);
        EXPECT_EQ(Dialog().Shown(ids::IDC_MI_ALL_PRICE), c.price);
        EXPECT_EQ(Dialog().Combo(ids::IDC_MI_SIGNAL_CALC)->currentIndex(), 4);
        // A solid line 6 pixels wide shows choice 3, a dashed one choice 4 (checked).
        EXPECT_EQ(Grid().GetComboLineThick(0, 3), 3);
        EXPECT_EQ(Grid().GetComboLineThick(1, 3), 4);
        EXPECT_EQ(Grid().GetCheckbox(1, 0), 1);
        // Only records shorter than the list have undrawn rows. With 3 lines in 10 rows, row 3 is
        // the first: period 0, unchecked and grey, with the record still holding 3 lines.
        if (c.rows > c.lines) {
            EXPECT_EQ(Grid().GetItemText(c.lines, 1), QStringLiteral("0"));
            EXPECT_EQ(Grid().GetCheckbox(c.lines, 0), 0);
            EXPECT_EQ(Grid().GetComboColor(c.lines, 2), kGrey);
            EXPECT_EQ(record.m_lines.size(), c.lines) << "a shown row makes no line";
        }
    }
    // A net whose end or step is unset shows 5, 60 and 2.
    CProperty_INDICA& net = m_chart.m_yLayers[m_chart.m_yLayers.size() - 1].m_indicators[0];
    // These three fields hold the start, the end and the step. Here only the end is unset, yet the
    // valid start 10 and step 3 are replaced as well, since the range is taken or defaulted as a
    // whole.
    net.m_calculationInfo = 10;
    net.m_calculationType = 0;
    net.m_calculationValue1 = 3;
    Open(QStringLiteral("이평그물지표"));
    EXPECT_EQ(Dialog().Text(ids::IDC_MA_START), QStringLiteral("5"));
    EXPECT_EQ(Dialog().Text(ids::IDC_MA_END), QStringLiteral("60"));
    EXPECT_EQ(Dialog().Text(ids::IDC_MA_STEP), QStringLiteral("2"));
    // A selection that names no record shows nothing and takes no edit.
    Open(QStringLiteral("가격이동평균"), 40);
    // Pane 40 does not exist, so the dialog has no current record. Row events and presets must
    // check for that before touching any line.
    EXPECT_FALSE(m_dialog->GetCurIndica());
    EXPECT_EQ(Send(XListMessages().checkboxClicked, 0, 0, 1), -1);
    Dialog().Click(ids::IDC_MA_PRESET[0]);
    EXPECT_EQ(Grid().GetItemCount(), 0);
}

// The list always offers rows that the record may not have yet. An event on such a row first
// appends lines up to it, and the sizes checked here follow that growth: 3, then 6, 9 and 10.
TEST_F(MovingAverageDialog, RowEventsFillTheLinesUpToTheirRow)
{
    CProperty_INDICA& record =
        AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("60")});
    Open(QStringLiteral("가격이동평균"));
    const CXListMessages& grid = XListMessages();

    // A colour and a thickness leave the level alone: Apply tells -1.
    Grid().SetItemColor(5, 2, 0x00CC00);
    EXPECT_EQ(Send(grid.comboSelection, 5, 3, 4), 0);
    ASSERT_EQ(record.m_lines.size(), 6);
    EXPECT_EQ(record.m_lines[3].m_style, 5);
    EXPECT_EQ(record.m_lines[5].m_color, COLORREF(0x00CC00)) << "a filler takes its row's colour";
    EXPECT_EQ(record.m_lines[5].m_style, 5) << "an unchecked row stays hidden";
    EXPECT_EQ(record.m_lines[5].m_weight, 1);
    EXPECT_EQ(Send(grid.colorChange, 0, 2, 0x0000EE), 0);
    EXPECT_EQ(record.m_lines[0].m_color, COLORREF(0x0000EE));
    // The last number in the logged message is the level, which colour and thickness left at -1.
    Dialog().Click(ids::IDC_MI_APPLY);
    EXPECT_EQ(m_log.last(), (mini_tests::Logged{QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 8, -1}));

    // Checking row 8: a line of its own in its row's colour, dotted for choice 4.
    Grid().SetItemColor(8, 2, 0x00A5FF);
    Grid().SetItemLine(8, 3, 4);
    EXPECT_EQ(Send(grid.checkboxClicked, 8, 0, 1), 0);
    ASSERT_EQ(record.m_lines.size(), 9);
    EXPECT_EQ(record.m_lines[7].m_lineName, QStringLiteral("0"));
    EXPECT_EQ(record.m_lines[7].m_color, kGrey);
    EXPECT_EQ(record.m_lines[8].m_style, 2);
    EXPECT_EQ(record.m_lines[8].m_weight, 1);
    EXPECT_EQ(record.m_lines[8].m_color, COLORREF(0x00A5FF));
    EXPECT_EQ(Level(), 2);
    // Unchecking hides the line with style 5 and does not remove it, so the rows below keep
    // matching their lines by index.
    EXPECT_EQ(Send(grid.checkboxClicked, 1, 0, 0), 0);
    EXPECT_EQ(record.m_lines[1].m_style, 5);

    // A period typed on row 9 of the ten rows names its line; refusals change nothing.
    QString period = QStringLiteral("33");
    // The parameter is the address of the string, which stays alive because SendMessage returns
    // only after the dialog has handled the event.
    EXPECT_EQ(Send(grid.endLabelEdit, 9, 1, LPARAM(&period)), 0);
    EXPECT_EQ(record.m_lines[9].m_lineName, QStringLiteral("33"));
    // Refused periods (the core's table has them all): told, and the row above selected, for
    // a text that is not digits; silently for 0.
    period = QStringLiteral("-5");
    // The refusal on row 2 moves the selection to row 1, and the line keeps its period 60, as
    // checked further down.
    EXPECT_EQ(Send(grid.endLabelEdit, 2, 1, LPARAM(&period)), -1);
    EXPECT_EQ(m_boxes.texts, QStringList{QStringLiteral("숫자값만 입력가능합니다")});
    EXPECT_EQ(Grid().GetCurSel(), 1);
    // Cleared so that the empty list below proves that a zero period brings up no box.
    m_boxes.texts.clear();
    period = QStringLiteral("00");
    EXPECT_EQ(Send(grid.endLabelEdit, 2, 1, LPARAM(&period)), -1);
    EXPECT_TRUE(m_boxes.texts.isEmpty());
    EXPECT_EQ(record.m_lines[2].m_lineName, QStringLiteral("60"));
    EXPECT_EQ(Send(grid.endLabelEdit, 10, 1, LPARAM(&period)), -1) << "no such row";
    EXPECT_EQ(Send(grid.comboSelection, 2, 3, 9), -1) << "no such choice";
    // The refused events left the record at the ten lines it had after row 9 was named.
    EXPECT_EQ(record.m_lines.size(), 10);

    // Row 7 of a record of three lines: fillers 3 to 6, then its period.
    CProperty_INDICA& three =
        AddObject(QStringLiteral("거래량이동평균"), {QStringLiteral("5"), QStringLiteral("20"), QStringLiteral("60")});
    Open(QStringLiteral("거래량이동평균"));
    period = QStringLiteral("120");
    // Three lines become eight: indexes 3 to 6 are hidden fillers with period 0, and index 7 takes
    // the typed 120.
    EXPECT_EQ(Send(grid.endLabelEdit, 7, 1, LPARAM(&period)), 0);
    ASSERT_EQ(three.m_lines.size(), 8);
    for (int filler = 3; filler < 7; ++filler) {
        EXPECT_EQ(three.m_lines[filler].m_lineName, QStringLiteral("0"));
        EXPECT_EQ(three.m_lines[filler].m_style, 5);
    }
    EXPECT_EQ(three.m_lines[7].m_lineName, QStringLiteral("120"));
}

// A preset replaces the record's lines, so the initial period 7 must vanish, and it redraws all
// ten rows. The record receives only as many lines as the preset has periods; the remaining rows
// exist in the list alone.
TEST_F(MovingAverageDialog, PresetsMakeTenRowsAndTheLinesOfTheirPeriods)
{
    CProperty_INDICA& record = AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("7")});
    Open(QStringLiteral("가격이동평균"));
    struct Case {
        size_t button;
        QStringList periods;
    };
    const Case cases[] = {
        {0, {"5", "20"}},
        {1, {"5", "20", "60"}},
        {4, {"5", "10", "20", "60", "120", "200", "300"}},
        {5, {"5", "10", "20", "30", "60", "100", "150", "200", "300", "400"}},
    };
    // One colour per row whatever the preset, undrawn rows included. A COLORREF keeps red in its
    // lowest byte, so 0x0000FF is red and 0x00A5FF orange.
    const COLORREF colours[] = {0x0000FF, 0x000000, 0x0099FF, 0x669933, 0x001BA1,
                                0x5E0000, 0x008080, 0x6BB7BD, 0x00A5FF, 0xA9A9A9};
    for (const Case& c : cases) {
        // Put back before each click, so the level 2 checked at the end comes from this preset and
        // not from the one before.
        m_dialog->SetPropertyAfterEvent(enPropertyAfterNone);
        Dialog().Click(ids::IDC_MA_PRESET[c.button]);
        ASSERT_EQ(record.m_lines.size(), c.periods.size());
        ASSERT_EQ(Grid().GetItemCount(), 10);
        for (int row = 0; row < 10; ++row) {
            const bool drawn = row < c.periods.size();
            // The 20 average is the one drawn thicker, wherever it stands: row 1 in the first two
            // presets, row 2 in the longer ones. It has weight 2, shown as choice 1, against
            // weight 1 and choice 0 elsewhere.
            const bool twenty = drawn && c.periods[row] == QStringLiteral("20");
            EXPECT_EQ(Grid().GetItemText(row, 1), drawn ? c.periods[row] : QStringLiteral("0")) << row;
            EXPECT_EQ(Grid().GetCheckbox(row, 0), drawn ? 1 : 0) << row;
            EXPECT_EQ(Grid().GetComboColor(row, 2), colours[row]) << row;
            EXPECT_EQ(Grid().GetComboLineThick(row, 3), twenty ? 1 : 0) << row;
            if (drawn) {
                EXPECT_EQ(record.m_lines[row].m_weight, twenty ? 2 : 1) << row;
                EXPECT_EQ(record.m_lines[row].m_color, colours[row]) << row;
            }
        }
        EXPECT_EQ(Level(), 2);
    }
}

// Renew builds one line per period from the start while the end is not passed. From 5 to 60 by 2
// that is 28 lines, the last at 5 + 27 * 2 = 59. Each fifth line takes an accent colour and the
// others stay grey.
TEST_F(MovingAverageDialog, TheNetRunsToItsEndWithCycledAccentsAndIsHeldToItsSpins)
{
    CProperty_INDICA& net = AddObject(QStringLiteral("이평그물지표"), {QStringLiteral("5")});
    Open(QStringLiteral("이평그물지표"));
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        int lines;
        QList<std::pair<int, COLORREF>> accents; // line, colour
        int lastPeriod;
    };
    // Accents fall on indexes 4, 9, 14 and so on. Index 59 is the 12th accent and index 64 the
    // 13th, which starts the cycle of twelve colours over.
    const Case cases[] = {
        {"5", "60", "5", 12, {{4, 0x000000}, {9, 0x0000FF}}, 60},
        {"5", "60", "2", 28, {{4, 0x000000}, {9, 0x0000FF}, {14, 0x008000}, {19, 0xFF00FF}, {24, 0xFF0000}}, 59},
        // Typed far past the spins: start 20, end 1000, step 1 make 981 lines; the 13th
        // accent is the first again.
        {"50", "99999999", "1", 981, {{59, 0x8B8B00}, {64, 0x000000}}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        m_dialog->SetPropertyAfterEvent(enPropertyAfterNone);
        Dialog().Type(ids::IDC_MA_START, QString::fromLatin1(c.start));
        Dialog().Type(ids::IDC_MA_END, QString::fromLatin1(c.end));
        Dialog().Type(ids::IDC_MA_STEP, QString::fromLatin1(c.step));
        // The three edits are read together here, after all of them are typed; values outside the
        // spins' limits are brought back to them before the lines are made.
        Dialog().Click(ids::IDC_MA_RENEW);
        ASSERT_EQ(net.m_lines.size(), c.lines);
        ASSERT_EQ(Grid().GetItemCount(), c.lines);
        EXPECT_EQ(net.m_lines.last().m_lineName, QString::number(c.lastPeriod));
        for (int k = 0; k < c.lines; ++k) {
            EXPECT_EQ(net.m_lines[k].m_style, 0);
            // Counted from 1, so index 4 is the fifth line and is left to the accent check below.
            if ((k + 1) % 5 != 0)
                EXPECT_EQ(net.m_lines[k].m_color, kGrey) << k;
        }
        for (const auto& [line, colour] : c.accents) {
            EXPECT_EQ(net.m_lines[line].m_color, colour) << line;
            EXPECT_EQ(Grid().GetComboColor(line, 2), colour) << line;
        }
        EXPECT_EQ(Grid().GetCheckbox(c.lines - 1, 0), 1);
        EXPECT_EQ(Level(), 2);
    }
    // The record stores the held range and not the typed one: 50 became 20 and 99999999 became
    // 1000.
    EXPECT_EQ(net.m_calculationInfo, 20);
    EXPECT_EQ(net.m_calculationType, 1000);
    EXPECT_EQ(net.m_calculationValue1, 1.0);
    EXPECT_EQ(Dialog().Text(ids::IDC_MA_START), QStringLiteral("20")) << "the edits show what was built";

    // Refusals change nothing.
    for (const auto& [start, end, step, text] :
         {std::tuple{"10", "10", "0", "시작값이 종료값보다 클수 없습니다"},
          std::tuple{"5", "60", "0", "중가값이 0보다 적을수 없습니다"}}) {
        // In the first case both the range and the step are bad, yet one box is expected: the
        // start is tested first and ends the attempt. A start equal to the end is refused too.
        m_boxes.texts.clear();
        Dialog().Type(ids::IDC_MA_START, QString::fromLatin1(start));
        Dialog().Type(ids::IDC_MA_END, QString::fromLatin1(end));
        Dialog().Type(ids::IDC_MA_STEP, QString::fromLatin1(step));
        Dialog().Click(ids::IDC_MA_RENEW);
        EXPECT_EQ(m_boxes.texts, QStringList{QString::fromUtf8(text)});
        EXPECT_EQ(net.m_lines.size(), 981);
    }
}

// The price variable is written only for kind 2 and not under the volume average's name, but
// choosing a price raises the level to 2 in every case.
TEST_F(MovingAverageDialog, MethodPriceAndOptionsWriteTheRecordWithTheirLevels)
{
    struct Case {
        const char* name;
        int kind;
        bool priceWritten;
    };
    for (const Case& c : {Case{"가격이동평균", 2, true}, Case{"이평그물지표", 2, true}, Case{"거래량이동평균", 2, false},
                          Case{"가격이동평균", 3, false}}) {
        SCOPED_TRACE(std::string(c.name) + " of kind " + std::to_string(c.kind));
        CProperty_INDICA& record =
            AddObject(QString::fromUtf8(c.name), {QStringLiteral("5")}, {{"m", 2, 2}, {"p", 3, 0}, {"m2", 2, 1}});
        Open(QString::fromUtf8(c.name), -2, c.kind);
        Dialog().Choose(ids::IDC_MI_SIGNAL_CALC, 6);
        // The chosen method goes to both variables of type 2, and the price variable between them
        // is untouched.
        EXPECT_EQ(record.m_params[0].m_value, 6.0);
        EXPECT_EQ(record.m_params[2].m_value, 6.0);
        EXPECT_EQ(Level(), 2);
        m_dialog->SetPropertyAfterEvent(enPropertyAfterNone);
        Dialog().Choose(ids::IDC_MI_ALL_PRICE, 3);
        EXPECT_EQ(record.m_params[1].m_value, c.priceWritten ? 3.0 : 0.0);
        EXPECT_EQ(Level(), 2);

        // The display options leave the level; the decimals lie beyond the right edge.
        m_dialog->SetPropertyAfterEvent(enPropertyAfterNone);
        // The first decimals click takes the default off, so the typed 4 reaches the record. The
        // second click puts the default back, which is stored as -1 and disables the spin. The
        // period option is recorded only for kind 2.
        Dialog().Click(ids::IDC_MI_PERIOD_SIGNAL);
        Dialog().Click(ids::IDC_MI_DEFAULT_DECIMALS);
        Dialog().Type(ids::IDC_MI_DECIMALS, QStringLiteral("4"));
        EXPECT_EQ(record.m_nmaPeriodSignal, c.kind == 2 ? 1 : 0);
        EXPECT_EQ(record.m_floatingPoint, 4);
        EXPECT_EQ(Level(), -1);
        Dialog().Click(ids::IDC_MI_DEFAULT_DECIMALS);
        EXPECT_EQ(record.m_floatingPoint, -1);
        EXPECT_FALSE(Dialog().Enabled(ids::IDC_MI_DECIMALS_SPIN));
    }
}

// Works each control in turn and checks that its own field changed while the other three kept
// their values, which would expose two controls wired to one field.
TEST_F(MovingAverageDialog, EachCheckAndTheTitleListWriteTheirOwnField)
{
    CProperty_INDICA& record = AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5")});
    Open(QStringLiteral("가격이동평균"));
    // Pointers into the record, in the order of the checks below, with the title list's field last
    // at index 3. They hold only while the record stays in place, so no object is added after
    // this.
    const std::vector<const int*> fields = {&record.m_showTitle, &record.m_nmaPeriodSignal, &record.m_nmaPriceRatio,
                                            &record.m_titleDisplayType};
    const UINT checks[] = {ids::IDC_MI_TITLE, ids::IDC_MI_PERIOD_SIGNAL, ids::IDC_MI_CLOSE_RATIO};
    const auto expectOnly = [&](size_t own, int value, const std::vector<int>& before) {
        for (size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(*fields[f], f == own ? value : before[f]) << "field " << f;
    };
    const auto values = [&] {
        std::vector<int> now;
        for (const int* field : fields)
            now.push_back(*field);
        return now;
    };
    for (size_t k = 0; k < std::size(checks); ++k) {
        SCOPED_TRACE(k);
        const std::vector<int> before = values();
        Dialog().Click(checks[k]);
        // The expected value follows the check as it stands after the click, so the test does not
        // depend on whether the option began on or off.
        expectOnly(k, Dialog().Checked(checks[k]) ? 1 : 0, before);
    }
    const std::vector<int> before = values();
    // Picks an entry that differs from the current one, since choosing the same entry again would
    // prove nothing.
    const int other = record.m_titleDisplayType == 2 ? 3 : 2;
    Dialog().Choose(ids::IDC_MA_TITLE_DISPLAY, other);
    expectOnly(3, other, before);
}

// Uses Make and not Open because the modal run creates the window itself.
TEST_F(MovingAverageDialog, OkAndCancelEndTheDialogAndOnlyOkTells)
{
    AddObject(QStringLiteral("가격이동평균"), {QStringLiteral("5")});
    Make(QStringLiteral("가격이동평균"));
    int result = mini_tests::RunModal(*m_dialog, [&] {
        Dialog().Click(ids::IDC_MA_PRESET[1]);
        // Neither Return nor Escape may close the dialog; the visibility check must therefore come
        // before the OK click.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            Dialog().Key(key);
        EXPECT_TRUE(m_dialog->isVisible());
        Dialog().Click(ids::IDC_MI_OK);
    });
    EXPECT_EQ(result, IDOK);
    // Comparing the whole log shows that the preset sent nothing by itself: the single message,
    // with level 2, came from OK.
    EXPECT_EQ(m_log, (QList<mini_tests::Logged>{{QStringLiteral("chart"), WM_CHART_PROPERTY_CHANGE, 8, 2}}));
    m_log.clear();
    Make(QStringLiteral("가격이동평균"));
    result = mini_tests::RunModal(*m_dialog, [&] { Dialog().Click(ids::IDC_MI_CANCEL); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(m_log.isEmpty());
}

// The steps build on each other: a reset, a save with a good range, a save with a bad one, a
// failed write and a reset from a damaged file. Each starts from the record and the files that the
// previous one left.
TEST_F(MovingAverageDialog, ResetRebuildsFromTheDefinitionAndSaveKeepsTheAveragesAsTheDefault)
{
    using namespace object_fields;
    // The definition differs from the record in line count, names, variables and base lines, so a
    // reset that skipped any of them would show. Its range of 1 to 9 by 1 also differs from the
    // ranges typed later.
    Define(QStringLiteral("이평그물지표"), {QStringLiteral("5"), QStringLiteral("10")}, {{"방법", 2, 2}, {"가격", 3, 0}},
           false, [](CDBSubINDICA& d) {
               d.m_lines[1].m_color = 0x00FF00;
               SignalDrawOption(d) = 1;
               SignalDrawOption2(d) = 9;
               SignalDrawOption3(d) = 1;
               d.m_baseLines = {{0, 1.0, 0, 0, 0, 1}};
           });
    CProperty_INDICA& net = AddObject(QStringLiteral("이평그물지표"),
                                      {QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21")}, {{"x", 3, 4}});
    // Leaves an empty user default in place, so that its removal by the reset can be observed.
    QFile(UserDefault(QStringLiteral("이평그물지표"))).open(QIODevice::WriteOnly);
    Open(QStringLiteral("이평그물지표"));

    // The reset: lines and variables rebuilt to the definition's, names included.
    Dialog().Click(ids::IDC_MI_RESET);
    ASSERT_EQ(net.m_lines.size(), 2);
    EXPECT_EQ(net.m_lines[1].m_lineName, QStringLiteral("10"));
    EXPECT_EQ(net.m_lines[1].m_color, COLORREF(0x00FF00));
    ASSERT_EQ(net.m_params.size(), 2);
    EXPECT_EQ(net.m_params[0].m_name, QStringLiteral("방법"));
    EXPECT_EQ(net.m_baseLines.size(), 1);
    EXPECT_FALSE(QFile::exists(UserDefault(QStringLiteral("이평그물지표"))));
    EXPECT_EQ(Grid().GetItemCount(), 2);
    EXPECT_EQ(Level(), -1);

    // The save: the net's lines in place of the definition's, its range when it may be kept.
    Dialog().Type(ids::IDC_MA_START, QStringLiteral("5"));
    Dialog().Type(ids::IDC_MA_END, QStringLiteral("60"));
    Dialog().Type(ids::IDC_MA_STEP, QStringLiteral("5"));
    Dialog().Click(ids::IDC_MA_RENEW);
    net.m_lines[0].m_lineValue1 = 3; // a colour base, which this dialog does not save
    Dialog().Click(ids::IDC_MI_SAVE_DEFAULT);
    // The expected file starts from the system definition, so variables, base lines and everything
    // else the dialog does not edit must pass through unchanged. Only the lines and the three
    // range values are replaced.
    CDBSubINDICA expected;
    ASSERT_TRUE(ReadArchiveFile(SysIndica() + QStringLiteral("이평그물지표.ind"), expected));
    expected.m_lines.clear();
    for (const CProperty_INDICA::CProperty_INDICA_SubDB& line : net.m_lines) {
        CDBSubINDICA_ELM& saved = expected.m_lines.emplace_back();
        saved.m_lineName = line.m_lineName;
        saved.m_color = line.m_color;
        saved.m_lineStyle = 0;
        saved.m_lineThickness = 1;
        saved.m_secondColor = saved.m_thirdColor = 0;
        ColorBase(saved) = 0;
    }
    SignalDrawOption(expected) = 5;
    SignalDrawOption2(expected) = 60;
    SignalDrawOption3(expected) = 5;
    const QString expectedFile = m_sys.filePath(QStringLiteral("expected.ind"));
    ASSERT_TRUE(WriteArchiveFile(expectedFile, expected));
    // Both files come from the record writers, so comparing bytes covers every stored field,
    // including those not named here.
    EXPECT_EQ(Bytes(UserDefault(QStringLiteral("이평그물지표"))), Bytes(expectedFile));
    EXPECT_TRUE(m_boxes.texts.isEmpty());

    // A range that may not be kept is told and left out; the rest is saved.
    Dialog().Type(ids::IDC_MA_START, QStringLiteral("20"));
    Dialog().Type(ids::IDC_MA_END, QStringLiteral("10"));
    Dialog().Type(ids::IDC_MA_STEP, QStringLiteral("0"));
    net.m_lines[0].m_color = 0x0A0A0A;
    Dialog().Click(ids::IDC_MI_SAVE_DEFAULT);
    EXPECT_EQ(m_boxes.texts, (QStringList{QStringLiteral("시작값이 종료값보다 클수 없습니다! 시작 종료값이 저장되지 않습니다"),
                                          QStringLiteral("중가값이 0보다 적을수 없습니다! 시작 종료값이 저장되지 않습니다")}));
    CDBSubINDICA saved;
    ASSERT_TRUE(ReadArchiveFile(UserDefault(QStringLiteral("이평그물지표")), saved));
    EXPECT_EQ(saved.m_lines[0].m_color, COLORREF(0x0A0A0A));
    // The 9 comes from the system definition; the 60 of the earlier user default is not carried
    // over.
    EXPECT_EQ(SignalDrawOption2(saved), 9) << "the definition keeps its range";

    // A failed write keeps the earlier default; a damaged definition is not read.
    const QByteArray before = Bytes(UserDefault(QStringLiteral("이평그물지표")));
    net.m_lines[0].m_color = 0x0B0B0B;
    {
        // Declared in its own block so that the limit object is gone before the definition is
        // rewritten below. The new line colour would change the default's bytes if any of this
        // save got through.
        const FileSizeLimit limit(16);
        Dialog().Click(ids::IDC_MI_SAVE_DEFAULT);
    }
    EXPECT_EQ(Bytes(UserDefault(QStringLiteral("이평그물지표"))), before);
    EXPECT_EQ(m_sounds.BeepCount(), 1);
    const QString file = SysIndica() + QStringLiteral("이평그물지표.ind");
    const QByteArray whole = Bytes(file);
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Only the first 40 bytes go back, and the file is closed before the reset so that they are on
    // disk when the dialog reads it.
    cut.write(whole.left(40));
    cut.close();
    Dialog().Click(ids::IDC_MI_RESET);
    EXPECT_EQ(m_sounds.BeepCount(), 2);
    // A reset that had gone through would have left the definition's 2 lines. The user default
    // surviving as well shows that the definition is read before anything is replaced or deleted.
    EXPECT_EQ(net.m_lines.size(), 12) << "the record stays as it was";
    EXPECT_TRUE(QFile::exists(UserDefault(QStringLiteral("이평그물지표"))));
}

} // namespace moving_average_tests
