// The one-point, N-point and difference tool dialogs, opened offscreen as the chart window
// opens them and driven with real clicks and keys: which controls a tool kind shows, enables
// and captions, the lines list of the level tools, the point switch, the watch part, the key
// filter, and the records the chart window receives.
#include "DialogTestSupport.h"
#include "ToolDialogSupport.h"

#include "ChartDialogs/Analysis1PointDlg.h"
#include "ChartDialogs/AnalysisDiffDlg.h"
#include "ChartDialogs/AnalysisNPointDlg.h"
#include "ChartDialogs/LineToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/MessageBox.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ColourPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>


// A named namespace keeps the id namespaces used below out of the files compiled with this one.
namespace line_tool_dialog_test {

using namespace line_tool_ids;
using namespace tool_dialog_ids;
using tool_tests::RecordingChartWindow;
using tool_tests::RunModal;

// What a control shows: hidden or not, enabled, its caption, checked.
struct LineControlState {
    // When exists is false the other fields are just defaults and say nothing about a control.
    bool exists = false;
    bool hidden = false;
    bool enabled = false;
    bool checked = false;
    QString text;
};

// Uses isHidden, which reports the control's own hidden flag, so a control that is merely cut off
// by the collapsed window still counts as shown. Text is read from buttons and line edits; other
// controls leave it empty.
LineControlState ProbeControl(const CDialog& dialog, UINT id)
{
    LineControlState state;
    const QWidget* control = dialog.GetDlgItem(id);
    if (!control)
        return state;
    state.exists = true;
    state.hidden = control->isHidden();
    state.enabled = control->isEnabled();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        state.text = button->text();
        state.checked = button->isChecked();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        state.text = edit->text();
    }
    return state;
}

// Whether a control lies inside the window as it is now sized (a collapsed part is cut off).
bool InsideWindow(const CDialog& dialog, UINT id)
{
    // The geometry is relative to the parent, so this suits direct children of the dialog. A
    // control that straddles the lower edge counts as outside: in a window 200 high its bottom row
    // may be at most 199.
    const QWidget* control = dialog.GetDlgItem(id);
    return control && !control->isHidden() && control->geometry().bottom() < dialog.height();
}

enum class LineFamily { OnePoint, NPoint, Diff };

// One fact of the table: the control, and what it shows (an empty caption is not checked).
struct LineFact {
    // A null caption skips the comparison, whereas "" would be compared as an empty text. The
    // enabled value is ignored when hidden is true, so hidden rows may hold either value there.
    UINT id;
    bool hidden;
    bool enabled;
    const char* caption;
    int checked = -1; // -1 not looked at
};

// The price and fx values go to every family, the angle to the one-point dialog alone. A value of
// -1 means no angle, or a chart that is not FX.
struct LineKindCase {
    const char* name;
    LineFamily family;
    int kind;
    int pointKind;
    int price;
    int angle; // the diagonal line's nLineAngle
    int fx;
    std::vector<LineFact> facts;
};

// The options offered (0) unless the case's kind says otherwise.
template <class Record> void OfferOptions(Record& record)
{
    // A 0 makes an option available but unticked, while -1 marks it as not offered. The template
    // works for the three record types because they share these field names.
    record.nLeftRatio = 0;
    record.nRightValue = 0;
    record.nFullExtend = 0;
}

// Opens the dialog of the case's family and returns one state per fact, in the order of the facts.
// The states are copied out while the window is open, because the controls can't be relied on
// after RunModal returns.
std::vector<LineControlState> ProbeCase(const LineKindCase& c)
{
    std::vector<LineControlState> states;
    const auto probe = [&](CDialog& d) {
        for (const LineFact& fact : c.facts)
            states.push_back(ProbeControl(d, fact.id));
    };
    // These setters have to run before RunModal, so that the dialog opens with the kind, point
    // type and price setting already known.
    const auto common = [&](CAnalysisToolDlg& d) {
        d.SetANALToolType(c.kind);
        d.SetANALPointType(c.pointKind);
        d.SetPriceProperty(c.price);
        d.SetFX_Order_Chart(c.fx);
        d.SetANALName(QStringLiteral("도구"));
    };
    switch (c.family) {
    case LineFamily::OnePoint: {
        CAnalysis1PointDlg dialog;
        common(dialog);
        OfferOptions(dialog.m_ANALOnePointInfo);
        dialog.m_ANALOnePointInfo.nLineAngle = c.angle;
        RunModal<CAnalysis1PointDlg>(dialog, probe);
        break;
    }
    case LineFamily::NPoint: {
        CAnalysisNPointDlg dialog;
        common(dialog);
        OfferOptions(dialog.m_ANALNPointInfo);
        RunModal<CAnalysisNPointDlg>(dialog, probe);
        break;
    }
    case LineFamily::Diff: {
        CAnalysisDiffDlg dialog;
        common(dialog);
        OfferOptions(dialog.m_ANALNExPointInfo);
        RunModal<CAnalysisDiffDlg>(dialog, probe);
        break;
    }
    }
    return states;
}

TEST(LineToolDialog, ToolKindDecidesTheControlsAndTheirCaptions)
{
    // After the name, a row gives family, kind, point kind, price, angle, fx and the facts. In the
    // 60˚ row, angle 2 ticks the button IDC_ANGLE_FIRST + 2, and the right value and full
    // extension go grey. The next row has the same kind 11 with angle -1: the angle buttons are
    // hidden and the right value is back as 우측가격.
    const LineKindCase cases[] = {
        {"horizontal line: no time",
         LineFamily::OnePoint, 5, 0, 1, -1, -1,
         {{IDC_TOOL_X_PICKER, false, false, nullptr}, {IDC_FULL_EXTEND, false, false, "전체확장"},
          {IDC_ONE_LEFT_RATIO, false, true, "좌측비율"}}},
        {"vertical line: only 선택, no Y",
         LineFamily::OnePoint, 6, 0, 1, -1, -1,
         {{IDC_TOOL_SNAP_SELECT, false, true, "선택"}, {IDC_TOOL_SNAP_OPEN, false, false, nullptr},
          {IDC_TOOL_SNAP_CLOSE, false, false, nullptr}, {IDC_TOOL_SNAP_HIGH, false, false, nullptr},
          {IDC_TOOL_SNAP_MAX, false, false, nullptr}, {IDC_TOOL_Y_EDIT, false, false, nullptr},
          {IDC_ONE_LEFT_RATIO, false, true, "일시"}, {IDC_TOOL_X_PICKER, false, true, nullptr}}},
        {"candle line: 봉중심, no extremes",
         LineFamily::OnePoint, 50, 0, 1, -1, -1,
         {{IDC_TOOL_SNAP_SELECT, false, true, "봉중심"}, {IDC_TOOL_SNAP_MAX, false, false, nullptr},
          {IDC_TOOL_SNAP_MIN, false, false, nullptr}, {IDC_TOOL_Y_EDIT, false, false, nullptr},
          {IDC_ONE_LEFT_RATIO, false, false, nullptr}, {IDC_FULL_EXTEND, false, false, nullptr}}},
        {"diagonal line at 60˚",
         LineFamily::OnePoint, 11, 0, 1, 2, -1,
         {{IDC_ANGLE_FIRST, false, true, "30˚", 0}, {IDC_ANGLE_FIRST + 2, false, true, "60˚", 1},
          {IDC_ANGLE_FIRST + 5, false, true, "300˚", 0},
          {IDC_ONE_LEFT_RATIO, false, true, "각도"}, {IDC_ONE_RIGHT_VALUE, false, false, nullptr},
          {IDC_FULL_EXTEND, false, false, nullptr}}},
        {"diagonal line without angle", LineFamily::OnePoint, 11, 0, 1, -1, -1,
         {{IDC_ANGLE_FIRST, true, true, nullptr}, {IDC_ONE_RIGHT_VALUE, false, true, "우측가격"}}},
        {"cross line", LineFamily::OnePoint, 7, 0, 1, -1, -1,
         {{IDC_ONE_LEFT_RATIO, false, true, "일시"}, {IDC_ONE_RIGHT_VALUE, false, true, "값"}}},
        {"time interval", LineFamily::OnePoint, 64, 0, 1, -1, -1,
         {{IDC_ONE_LEFT_RATIO, false, true, "시간표시"}, {IDC_ONE_RIGHT_VALUE, false, true, "좌측확장"}}},
        {"level line without prices", LineFamily::OnePoint, 9, 0, 0, -1, -1,
         {{IDC_ONE_LEFT_RATIO, false, true, "우측기준"}, {IDC_TOOL_SNAP_OPEN, false, false, nullptr},
          {IDC_TOOL_SNAP_CLOSE, false, true, nullptr}, {IDC_TOOL_SNAP_LOW, false, false, nullptr}}},
        {"trend line: two points, no third", LineFamily::NPoint, 4, 1, 1, -1, -1,
         {{IDC_POINT_THIRD, true, true, nullptr}, {IDC_LEFT_RATIO, false, true, "좌측각도"},
          {IDC_FULL_EXTEND, false, true, "등락비율"}, {IDC_LINE_RATIO, false, false, nullptr}}},
        {"double trend line keeps 셋째", LineFamily::NPoint, 13, 1, 1, -1, -1,
         {{IDC_POINT_THIRD, false, true, "셋째"}}},
        {"double band keeps 셋째", LineFamily::NPoint, 16, 1, 1, -1, -1, {{IDC_POINT_THIRD, false, true, "셋째"}}},
        {"three-point Elliott", LineFamily::NPoint, 41, 2, 1, -1, -1,
         {{IDC_POINT_THIRD, false, true, nullptr}, {IDC_LEFT_RATIO, false, true, "좌측가격"}}},
        {"horizontal band: no time", LineFamily::NPoint, 14, 1, 1, -1, -1,
         {{IDC_TOOL_X_PICKER, false, false, nullptr}, {IDC_TOOL_SNAP_CLOSE, false, false, nullptr},
          {IDC_TOOL_SNAP_MAX, false, true, nullptr}}},
        {"vertical band: no price", LineFamily::NPoint, 15, 1, 1, -1, -1,
         {{IDC_TOOL_SNAP_MAX, false, false, nullptr}, {IDC_TOOL_SNAP_SELECT, false, true, nullptr}}},
        {"Fibonacci target", LineFamily::NPoint, 25, 2, 1, -1, -1,
         {{IDC_LEFT_RATIO, false, true, "전환가격"}, {IDC_RIGHT_VALUE, false, true, "목표치"}}},
        {"standard error", LineFamily::NPoint, 45, 1, 1, -1, -1, {{IDC_FULL_EXTEND, false, true, "99/95%신뢰수준"}}},
        {"auto trend line: no detail", LineFamily::NPoint, 57, 1, 1, -1, -1,
         {{IDC_TOOL_DETAIL, true, true, nullptr}, {IDC_LINE_RATIO, false, true, "0.000"},
          {IDC_LEFT_RATIO, false, true, "일시표시"}, {IDC_FULL_EXTEND, false, true, "전체확장"}}},
        {"extended cross", LineFamily::NPoint, 8, 1, 1, -1, -1,
         {{IDC_LINE_RATIO, false, true, "SubLine수치"}, {IDC_RIGHT_VALUE, false, true, "봉수/변동폭"}}},
        {"target ENV extends right", LineFamily::NPoint, 62, 2, 1, -1, -1,
         {{IDC_RIGHT_EXTEND, false, false, "우측연장", 1}}},
        {"price change line", LineFamily::Diff, 19, 1, 1, -1, -1,
         {{IDC_LEFT_RATIO, false, true, "일자표시"}, {IDC_LEFT_EXTEND, false, true, "가격표시"},
          {IDC_FULL_EXTEND, false, true, "거래량표시"}, {IDC_RIGHT_EXTEND, false, true, "H/L(%)"}}},
        {"price change line on FX", LineFamily::Diff, 19, 1, 1, -1, 1,
         {{IDC_FULL_EXTEND, true, true, nullptr}, {IDC_RIGHT_EXTEND, false, true, "H/L(%)"}}},
        {"price range", LineFamily::Diff, 17, 1, 1, -1, -1,
         {{IDC_LEFT_EXTEND, true, true, nullptr}, {IDC_RIGHT_EXTEND, true, true, nullptr},
          {IDC_FULL_EXTEND, true, true, nullptr}, {IDC_LEFT_RATIO, false, true, "수치표시"}}},
    };
    for (const LineKindCase& c : cases) {
        const std::vector<LineControlState> states = ProbeCase(c);
        // The index below pairs states with facts, so the counts must match first. If the probe
        // never ran, the list is empty and the case stops here.
        ASSERT_EQ(states.size(), c.facts.size()) << c.name;
        for (size_t i = 0; i < c.facts.size(); ++i) {
            const LineFact& fact = c.facts[i];
            const LineControlState& state = states[i];
            ASSERT_TRUE(state.exists) << c.name << ": control " << fact.id;
            EXPECT_EQ(state.hidden, fact.hidden) << c.name << ": control " << fact.id << " hidden";
            if (!fact.hidden)
                EXPECT_EQ(state.enabled, fact.enabled) << c.name << ": control " << fact.id << " enabled";
            // The captions are Korean literals held as UTF-8 bytes, so they need fromUtf8; a
            // Latin-1 conversion would never match.
            if (fact.caption)
                EXPECT_EQ(state.text, QString::fromUtf8(fact.caption)) << c.name << ": control " << fact.id;
            if (fact.checked >= 0)
                EXPECT_EQ(state.checked, fact.checked == 1) << c.name << ": control " << fact.id << " checked";
        }
    }
}

using OneChart = RecordingChartWindow<tagANALOnePointInfo>;
using NChart = RecordingChartWindow<tagANALNPointInfo>;
using DiffChart = RecordingChartWindow<tagANALNExPointInfo>;

TEST(LineToolDialog, OnePointSavesOffersAndTheWatchOfAHorizontalLine)
{
    // A vertical line: its empty Y edit gives 0; options not offered stay -1; Enter saves.
    OneChart chart;
    // The dialog keeps the chart's window handle to send its record to, so the chart is declared
    // first and outlives the dialog.
    CAnalysis1PointDlg vertical;
    vertical.SetParentWnd(chart.hwnd);
    vertical.SetANALToolType(ANAL_TOOL_VERT_LINE);
    // The stored price must be replaced: this kind leaves the Y edit empty, and saving turns the
    // empty text into 0.0 instead of keeping 1234.5.
    vertical.m_ANALOnePointInfo.points.dYValue[0] = 1234.5;
    // Only this option is offered and ticked. The other two keep the record's default of -1, which
    // has to come back unchanged.
    vertical.m_ANALOnePointInfo.nLeftRatio = 1;
    // Starts as true so that the false checked below can only have been written by RunModal.
    bool open = true;
    const int result = RunModal<CAnalysis1PointDlg>(
        vertical, [](CAnalysis1PointDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, &open);
    EXPECT_FALSE(open);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].wParam, 1u) << "Enter is Save";
    EXPECT_EQ(chart.records[0].record.points.dYValue[0], 0.0);
    EXPECT_EQ(chart.records[0].record.nLeftRatio, 1);
    EXPECT_EQ(chart.records[0].record.nRightValue, -1);
    EXPECT_EQ(chart.records[0].record.nFullExtend, -1);

    // A horizontal line on a price pane: the expanded window shows the watch part, whose
    // fields go with the record; the quantity is read by its leading digits.
    struct Case {
        const char* name;
        int price;
        const char* volume;
        bool watchShown;
        int savedVolume;
    };
    // "12ab" is saved as 12 and an empty edit as 0. In the last row the watch part is cut off by
    // the window, but its controls still exist and take input, so the 7 and the memo reach the
    // record all the same.
    const Case cases[] = {{"price pane", 1, "12ab", true, 12}, {"price pane, empty quantity", 1, "", true, 0},
                          {"no price data", 0, "7", false, 7}};
    for (const Case& c : cases) {
        OneChart watch;
        CAnalysis1PointDlg dialog;
        dialog.SetParentWnd(watch.hwnd);
        dialog.SetANALToolType(ANAL_TOOL_HORZ_LINE);
        dialog.SetPriceProperty(c.price);
        // The type starts at 2 so that the click on the sell limit button has to change it to 1.
        // The event value and the font size are not touched by the user and must survive the trip
        // through the controls.
        dialog.m_ANALOnePointInfo.alert.nOrderType = 2;
        dialog.m_ANALOnePointInfo.alert.bOrderEvent = 2;
        dialog.m_ANALOnePointInfo.alert.font.nFontSize = 12;
        // The first flag starts with the value opposite to the one expected, so a callback that
        // never ran would fail the check.
        bool collapsedShowsX = true, watchShown = false, fontShown = false;
        RunModal<CAnalysis1PointDlg>(dialog, [&](CAnalysis1PointDlg& d) {
            // This has to be read before the detail button is clicked, since that click enlarges
            // the window and brings the control into view.
            collapsedShowsX = InsideWindow(d, IDC_TOOL_X_PICKER);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_DETAIL), Qt::LeftButton);
            watchShown = InsideWindow(d, IDC_WATCH_GROUP);
            fontShown = InsideWindow(d, IDC_TOOL_FONT_SIZE);
            QTest::mouseClick(d.GetDlgItem(IDC_ORDER_SELL_LIMIT), Qt::LeftButton);
            auto* pos = qobject_cast<QComboBox*>(d.GetDlgItem(IDC_ORDER_POS));
            pos->setCurrentIndex(2);
            auto* volume = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_ORDER_VOLUME));
            // Cleared first, because keyClicks adds to whatever the edit already shows and the
            // saved number would otherwise mix both.
            volume->clear();
            QTest::keyClicks(volume, QString::fromLatin1(c.volume));
            QTest::mouseClick(d.GetDlgItem(IDC_MEMO_SHOW), Qt::LeftButton);
            // Hangul comes through the input method, not as key presses.
            qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MEMO_TEXT))->insert(QStringLiteral("목표가"));
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        });
        EXPECT_FALSE(collapsedShowsX) << c.name << ": the dialog opens collapsed";
        EXPECT_EQ(watchShown, c.watchShown) << c.name;
        EXPECT_EQ(fontShown, c.watchShown) << c.name;
        // The count must be exactly one: Apply sends the record, and the closing of the dialog
        // afterwards must not send another.
        ASSERT_EQ(watch.records.size(), 1u) << c.name;
        const tagANALOrderAlertInfo& sent = watch.records[0].record.alert;
        EXPECT_EQ(sent.nOrderType, 1) << c.name;
        EXPECT_EQ(sent.bOrderPos, 2) << c.name;
        EXPECT_EQ(sent.bOrderEvent, 2) << c.name;
        EXPECT_EQ(sent.nOrderValue, c.savedVolume) << c.name;
        EXPECT_EQ(sent.bBorderShow, 1) << c.name;
        EXPECT_EQ(sent.strComment, QStringLiteral("목표가")) << c.name;
        EXPECT_EQ(sent.font.nFontSize, 12) << c.name;
    }
}

TEST(LineToolDialog, LineRowTextsByKind)
{
    // Builds a record of count lines. Ratios that are not given keep the record's default, which
    // the expected rows below treat as no ratio, and the list must not be longer than dRatio.
    const auto record = [](int count, std::initializer_list<double> ratios) {
        tagANALNPointInfo r;
        r.nLineCount = count;
        int i = 0;
        for (const double ratio : ratios)
            r.dRatio[i++] = ratio;
        return r;
    };
    const double E = CHART_EMPTY_VALUE;
    struct Case {
        const char* name;
        int kind;
        tagANALNPointInfo record;
        QStringList rows;
    };
    // A ratio is shown with three decimals, so 1.5 becomes "1.500". Without one the first row
    // takes the tool's name, and later rows take a fixed text by kind and position. For the level
    // kind 22, an empty ratio repeats the row above, so 0.382, empty, 0.618 gives 0.382 twice. The
    // stop loss shows the name in row 0 although it has the ratio 5.0, and "3.000" in row 1.
    const Case cases[] = {
        {"target ENV by its ratio then the targets", 62, record(5, {1.5}),
         {"1.500", "E Target", "N Target", "V Target", "V Target"}},
        {"target ENV without a ratio", 62, record(2, {}), {"도구", "E Target"}},
        {"target NT", 63, record(3, {}), {"도구", "NT Target", "NT Target"}},
        {"Fibonacci levels", 22, record(3, {0.382, 0.5, 0.618}), {"0.382", "0.500", "0.618"}},
        {"a level without a ratio takes the previous text", 22, record(3, {0.382, E, 0.618}),
         {"0.382", "0.382", "0.618"}},
        {"rectangle fill", 34, record(2, {}), {"도구", "FillRegion"}},
        {"double trend line", 13, record(2, {}), {"도구", "SameLine"}},
        {"stop loss", 47, record(2, {5.0, 3.0}), {"도구", "3.000"}},
        {"candle drawing", 51, record(2, {}), {"도구", "하락색"}},
        {"extended cross", 8, record(2, {}), {"도구", "SubLine"}},
        {"auto trend line", 57, record(3, {}), {"도구", "상승", "하락"}},
        {"trend line's second row without a rule", 4, record(2, {}), {"도구", ""}},
    };
    for (const Case& c : cases) {
        // The mode is derived from the kind, so the table doesn't have to repeat which kinds are
        // level tools. Both functions are static, and this test opens no window.
        const bool checkMode = CAnalysisNPointDlg::IsLevelTool(c.kind);
        EXPECT_EQ(CAnalysisNPointDlg::LineRowTexts(c.kind, QStringLiteral("도구"), c.record, checkMode), c.rows)
            << c.name;
    }
}

// A level tool of seven lines on the dialog, with the row points a user clicks.
struct LevelRig {
    // Members are destroyed in reverse order, so the dialog goes before the chart window whose
    // handle it holds. Keep this order.
    NChart chart;
    CAnalysisNPointDlg dialog;
    LevelRig()
    {
        dialog.SetParentWnd(chart.hwnd);
        dialog.SetANALToolType(ANAL_TOOL_FIBO_HRETRACE);
        dialog.SetANALPointType(ANAL_NPOINT_TWO);
        tagANALNPointInfo& r = dialog.m_ANALNPointInfo;
        r.nLineCount = 7;
        const double ratios[] = {0.0, 0.236, 0.382, 0.5, 0.618, 0.764, 1.0};
        // The rows are made distinguishable: odd rows start ticked, and the colour of row i is
        // 0x10 * (i + 1), so row 4 has 0x50. The tests compare against these values.
        for (int i = 0; i < 7; ++i) {
            r.dRatio[i] = ratios[i];
            r.nShow[i] = i % 2;
            r.crColor[i] = COLORREF(0x10 * (i + 1));
        }
    }
    // Takes the row's vertical middle and the caller's x, where 8 falls on the check box and 60 on
    // the text. The rectangle comes from the laid-out list, so call this while the dialog is open.
    static QPoint RowPoint(CColorListCtrl* list, int row, int x)
    {
        const QRect rect = list->visualItemRect(list->Row(row));
        return QPoint(x, rect.center().y());
    }
    static void ClickRow(CAnalysisNPointDlg& d, int row, int x)
    {
        // The click goes to the viewport, because an item view receives its mouse events there and
        // visualItemRect uses the viewport's coordinates.
        QTest::mouseClick(d.LineList()->viewport(), Qt::LeftButton, {}, RowPoint(d.LineList(), row, x));
    }
};

TEST(LineToolDialog, LevelToolRowsCheckBoxesAndRatios)
{
    LevelRig rig;
    int rows = 0;
    std::vector<bool> checks;
    // Row 3 starts ticked, since 3 % 2 is 1, so the click on its box must clear it and the click
    // on its text must leave it cleared.
    bool afterBox = false, afterText = true;
    QString ratioShown, row2Text;
    RunModal<CAnalysisNPointDlg>(rig.dialog, [&](CAnalysisNPointDlg& d) {
        rows = d.LineList()->GetItemCount();
        for (int i = 0; i < rows; ++i)
            checks.push_back(d.IsLineChecked(i));
        // A click on row 3's box toggles it; a click on its text only selects it.
        LevelRig::ClickRow(d, 3, 8);
        afterBox = d.IsLineChecked(3);
        LevelRig::ClickRow(d, 3, 60);
        afterText = d.IsLineChecked(3);
        // A new ratio typed for row 2, then a click on row 4: row 2 takes it.
        LevelRig::ClickRow(d, 2, 60);
        // Read before anything is typed, this shows that selecting row 2 loaded its stored 0.382
        // into the edit.
        ratioShown = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LINE_RATIO))->text();
        auto* ratio = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LINE_RATIO));
        ratio->selectAll();
        QTest::keyClicks(ratio, QStringLiteral("0.4"));
        // Leaving row 2 is what commits the typed ratio; the row's text is read right after this
        // click, before Apply.
        LevelRig::ClickRow(d, 4, 60);
        row2Text = d.LineList()->GetItemText(2, 0);
        // Row 4 is selected at this point, so its own ratio is in the edit. The 0.618 checked
        // below shows that the 0.4 typed for row 2 doesn't leak into row 4.
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
    });
    EXPECT_EQ(rows, 7);
    EXPECT_EQ(checks, std::vector<bool>({false, true, false, true, false, true, false}));
    EXPECT_FALSE(afterBox) << "the box toggled off";
    EXPECT_FALSE(afterText) << "a click on the text leaves it";
    EXPECT_EQ(ratioShown, QStringLiteral("0.382"));
    // The text stays "0.4" and is not reformatted to "0.400", unlike the texts LineRowTexts builds
    // from a record.
    EXPECT_EQ(row2Text, QStringLiteral("0.4")) << "the row shows what was typed";
    ASSERT_EQ(rig.chart.records.size(), 1u);
    const tagANALNPointInfo& sent = rig.chart.records[0].record;
    EXPECT_EQ(sent.nShow[3], 0);
    EXPECT_EQ(sent.nShow[1], 1);
    EXPECT_DOUBLE_EQ(sent.dRatio[2], 0.4);
    EXPECT_DOUBLE_EQ(sent.dRatio[4], 0.618) << "the row now selected keeps its ratio";
    EXPECT_EQ(sent.crColor[4], 0x50u);
}

TEST(LineToolDialog, NumberEditsTakeOnlyNumberKeys)
{
    // Characters are typed as such; Home and End, which make none, by key.
    struct Case {
        const char* name;
        UINT edit;
        const char* start;
        const char* typed; // '\x01' stands for Home
        const char* text;
    };
    // In the second row the extra point is refused and the 2 accepted, giving "1.52". In the
    // editing row "12" loses its 2 to the backspace, Home moves to the front and 9 is put there:
    // "91". The literal is split before the 9 because a hex escape takes every hex digit that
    // follows, so "\x019" would be one character.
    const Case cases[] = {
        {"digits and a point", IDC_LINE_RATIO, "", "1.5", "1.5"},
        {"a second point", IDC_LINE_RATIO, "1.5", ".2", "1.52"},
        {"letters", IDC_TOOL_Y_EDIT, "", "a1z", "1"},
        {"a sign", IDC_TOOL_Y_EDIT, "", "-3", "-3"},
        {"editing keys", IDC_TOOL_Y_EDIT, "12", "\b\x01" "9", "91"},
        {"space and symbols", IDC_TOOL_Y_EDIT, "4", " +,", "4"},
    };
    for (const Case& c : cases) {
        LevelRig rig;
        // The Y edit is enabled only for a point that isn't snapped to a price, so the start
        // point's snap is turned off before the dialog opens.
        rig.dialog.m_ANALNPointInfo.points.nSnapType[0] = ANAL_SNAP_NONE;
        QString text;
        RunModal<CAnalysisNPointDlg>(rig.dialog, [&](CAnalysisNPointDlg& d) {
            // Selecting a row first gives the ratio edit a line to belong to; the start text is
            // set after it, so the row's own ratio doesn't overwrite it.
            LevelRig::ClickRow(d, 1, 60);
            auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(c.edit));
            // setText sends no key events, so the start text bypasses the key filter. It also
            // leaves the cursor at the end, where the typed characters are then added.
            edit->setText(QString::fromLatin1(c.start));
            edit->setFocus();
            for (const char* p = c.typed; *p; ++p) {
                if (*p == '\x01') {
                    // A key without a character, sent as the keyboard sends it.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
                    // sendEvent delivers at once and leaves ownership with the caller, which an
                    // event on the stack needs; postEvent would take it over and delete it later.
                    QApplication::sendEvent(edit, &press);
                } else
                    QTest::keyClick(edit, *p);
            }
            text = edit->text();
        });
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.name;
    }
    // Letters elsewhere are the control's own.
    LevelRig rig;
    QString memo;
    // The same letters that the number edits refuse must reach the memo, so the filter has to
    // depend on the control that gets the key.
    rig.dialog.SetANALToolType(ANAL_TOOL_TREND_LINE);
    RunModal<CAnalysisNPointDlg>(rig.dialog, [&](CAnalysisNPointDlg& d) {
        QTest::keyClicks(d.GetDlgItem(IDC_MEMO_TEXT), QStringLiteral("ab"));
        memo = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MEMO_TEXT))->text();
    });
    EXPECT_EQ(memo, QStringLiteral("ab"));
}

TEST(LineToolDialog, NonLevelRowsAndTheTrendLinesWatch)
{
    // Clicking the selected row of a non-level tool again stores its line controls only.
    NChart chart;
    CAnalysisNPointDlg dialog;
    dialog.SetParentWnd(chart.hwnd);
    dialog.SetANALToolType(ANAL_TOOL_TREND_LINE);
    dialog.SetANALPointType(ANAL_NPOINT_TWO);
    dialog.m_ANALNPointInfo.nLineCount = 2;
    // The stored colour differs from the one picked below, so the check can tell whether the click
    // kept the picker's colour or reloaded the record's.
    dialog.m_ANALNPointInfo.crColor[0] = 0x0000FF;
    dialog.m_ANALNPointInfo.alert.strComment = QStringLiteral("old");
    // Both options are marked as not offered. Saving must pass the -1 through and not replace it
    // with the 0 of an unticked box.
    dialog.m_ANALNPointInfo.nFillRegion = -1;
    dialog.m_ANALNPointInfo.nLeftRatio = -1;
    bool watchShown = false;
    COLORREF colourAfterClick = 0;
    RunModal<CAnalysisNPointDlg>(dialog, [&](CAnalysisNPointDlg& d) {
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_DETAIL), Qt::LeftButton);
        watchShown = InsideWindow(d, IDC_WATCH_GROUP) && InsideWindow(d, IDC_TOOL_FONT_NAME);
        // The colour is set on the picker alone. Row 0 is already selected, so the click that
        // follows is no change of row: it must store the picker's colour in the row and not load
        // the old one back.
        dynamic_cast<CColourPicker*>(d.GetDlgItem(IDC_TOOL_COLOUR))->SetColour(0x00FF00);
        LevelRig::ClickRow(d, 0, 60);
        colourAfterClick = dynamic_cast<CColourPicker*>(d.GetDlgItem(IDC_TOOL_COLOUR))->GetColour();
        auto* memo = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MEMO_TEXT));
        memo->selectAll();
        QTest::keyClicks(memo, QStringLiteral("new"));
        QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
    });
    EXPECT_TRUE(watchShown) << "the trend line on a price pane";
    EXPECT_EQ(colourAfterClick, 0x00FF00u) << "the controls keep their state";
    EXPECT_EQ(dialog.m_nCurLine, 0);
    ASSERT_EQ(chart.records.size(), 1u);
    EXPECT_EQ(chart.records[0].record.crColor[0], 0x00FF00u);
    // The memo was edited after that click, so "new" shows that the click didn't put the rest of
    // the record back into the controls or block later edits.
    EXPECT_EQ(chart.records[0].record.alert.strComment, QStringLiteral("new"));
    EXPECT_EQ(chart.records[0].record.nFillRegion, -1) << "an option not offered survives";
    EXPECT_EQ(chart.records[0].record.nLeftRatio, -1);

    // Without price data, or for another kind, the watch part stays out and its fields stay.
    struct Case {
        const char* name;
        int kind;
        int price;
    };
    // The first case drops only the prices and the second changes only the kind, so each condition
    // is shown to be enough to keep the watch part out.
    for (const Case& c : {Case{"trend line without prices", ANAL_TOOL_TREND_LINE, 0},
                          Case{"regression line", ANAL_TOOL_REGRESSION_LINE, 1}}) {
        NChart other;
        CAnalysisNPointDlg d2;
        d2.SetParentWnd(other.hwnd);
        d2.SetANALToolType(c.kind);
        d2.SetANALPointType(ANAL_NPOINT_TWO);
        d2.SetPriceProperty(c.price);
        // These values must come back exactly, so the dialog must not read the watch controls for
        // such a tool. The one-point dialog differs: its horizontal line saves them even without
        // price data.
        d2.m_ANALNPointInfo.alert.strComment = QStringLiteral("kept");
        d2.m_ANALNPointInfo.alert.nOrderValue = 5;
        bool shown = true;
        RunModal<CAnalysisNPointDlg>(d2, [&](CAnalysisNPointDlg& d) {
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_DETAIL), Qt::LeftButton);
            shown = InsideWindow(d, IDC_WATCH_GROUP);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        });
        EXPECT_FALSE(shown) << c.name;
        ASSERT_EQ(other.records.size(), 1u) << c.name;
        EXPECT_EQ(other.records[0].record.alert.strComment, QStringLiteral("kept")) << c.name;
        EXPECT_EQ(other.records[0].record.alert.nOrderValue, 5) << c.name;
    }
}

TEST(LineToolDialog, PointSwitchShowsEachPointsSnapAndKeepsTypedDecimals)
{
    // The N-point and the difference dialogs on a pane of whole-number prices: a value typed
    // for the start point, whose end point is snapped to 종가 (and the third to 시가), keeps
    // its decimals through the switches; the end point reads the edit on Save.
    struct Case {
        const char* name;
        bool diff;
    };
    for (const Case& c : {Case{"N-point", false}, Case{"difference", true}}) {
        // Point 0 is free, point 1 is snapped to the close and has no value, and point 2 is
        // snapped to the open. The empty value matters: a 12.375 at the end point can only have
        // come from the edit.
        tagANALDataPoints points;
        points.nSnapType[0] = ANAL_SNAP_NONE;
        points.dYValue[0] = 10.0;
        points.nSnapType[1] = ANAL_SNAP_CLOSE;
        points.dYValue[1] = CHART_EMPTY_VALUE;
        points.nSnapType[2] = ANAL_SNAP_OPEN;
        const UINT start = c.diff ? IDC_DIFF_POINT_START : IDC_POINT_START;
        const UINT end = c.diff ? IDC_DIFF_POINT_END : IDC_POINT_END;
        // The N-point run records three pairs, for end, third and end again; the difference run
        // records one.
        std::vector<std::pair<bool, bool>> openClose; // 시가, 종가 checked after each switch
        std::vector<bool> yEnabled;
        QString startShown;
        // Takes the base dialog class, so the same clicks drive both dialogs; only the ids of the
        // start and end buttons differ between them.
        const auto user = [&](CAnalysisToolDlg& d) {
            auto* y = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_TOOL_Y_EDIT));
            y->selectAll();
            QTest::keyClicks(y, QStringLiteral("12.375"));
            // Switching away must store the typed 12.375 for the start point before the end
            // point's settings are loaded.
            QTest::mouseClick(d.GetDlgItem(end), Qt::LeftButton);
            openClose.emplace_back(ProbeControl(d, IDC_TOOL_SNAP_OPEN).checked, ProbeControl(d, IDC_TOOL_SNAP_CLOSE).checked);
            yEnabled.push_back(y->isEnabled());
            // The third point is visited only in the N-point dialog. Going back to the end point
            // afterwards checks that the open snap of the third one doesn't stay ticked.
            if (!c.diff) {
                QTest::mouseClick(d.GetDlgItem(IDC_POINT_THIRD), Qt::LeftButton);
                openClose.emplace_back(ProbeControl(d, IDC_TOOL_SNAP_OPEN).checked,
                                       ProbeControl(d, IDC_TOOL_SNAP_CLOSE).checked);
                QTest::mouseClick(d.GetDlgItem(end), Qt::LeftButton);
                openClose.emplace_back(ProbeControl(d, IDC_TOOL_SNAP_OPEN).checked,
                                       ProbeControl(d, IDC_TOOL_SNAP_CLOSE).checked);
            }
            QTest::mouseClick(d.GetDlgItem(start), Qt::LeftButton);
            // The second and last entry. The edit is disabled at the snapped end point and enabled
            // again here, which gives the expected {false, true}; the visits in between are not
            // recorded.
            yEnabled.push_back(y->isEnabled());
            startShown = y->text();
            // Save acts on the point that is selected, so the run ends on the end point to have
            // its value taken from the edit.
            QTest::mouseClick(d.GetDlgItem(end), Qt::LeftButton);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_SAVE), Qt::LeftButton);
        };
        // Declared outside the branches, because the chart and its records are gone when either
        // branch ends.
        tagANALDataPoints sent;
        if (c.diff) {
            DiffChart chart;
            CAnalysisDiffDlg dialog;
            dialog.SetParentWnd(chart.hwnd);
            dialog.SetANALToolType(ANAL_TOOL_PRICE_DIFF);
            dialog.m_ANALNExPointInfo.points = points;
            RunModal<CAnalysisDiffDlg>(dialog, [&](CAnalysisDiffDlg& d) { user(d); });
            ASSERT_EQ(chart.records.size(), 1u);
            sent = chart.records[0].record.points;
        } else {
            NChart chart;
            CAnalysisNPointDlg dialog;
            dialog.SetParentWnd(chart.hwnd);
            dialog.SetANALToolType(ANAL_TOOL_ELLIOTT_THREE);
            dialog.SetANALPointType(ANAL_NPOINT_THREE);
            dialog.m_ANALNPointInfo.points = points;
            RunModal<CAnalysisNPointDlg>(dialog, [&](CAnalysisNPointDlg& d) { user(d); });
            ASSERT_EQ(chart.records.size(), 1u);
            sent = chart.records[0].record.points;
        }
        ASSERT_FALSE(openClose.empty()) << c.name;
        // Guarded by the check above, since front() on an empty vector is undefined.
        EXPECT_EQ(openClose.front(), std::make_pair(false, true)) << c.name << ": only 종가 at the end point";
        if (!c.diff) {
            EXPECT_EQ(openClose[1], std::make_pair(true, false)) << c.name << ": only 시가 at the third";
            EXPECT_EQ(openClose[2], std::make_pair(false, true)) << c.name;
        }
        EXPECT_EQ(yEnabled, std::vector<bool>({false, true})) << c.name;
        EXPECT_EQ(startShown, QStringLiteral("12.375")) << c.name << ": not the pane's whole number";
        EXPECT_DOUBLE_EQ(sent.dYValue[0], 12.375) << c.name << ": typed for the start point";
        EXPECT_DOUBLE_EQ(sent.dYValue[1], 12.375) << c.name << ": the end point reads the edit on Save";
        EXPECT_EQ(sent.nSnapType[0], ANAL_SNAP_NONE) << c.name;
        EXPECT_EQ(sent.nSnapType[1], ANAL_SNAP_CLOSE) << c.name;
    }
}

TEST(LineToolDialog, DifferenceOptionsSentOnlyWhereOffered)
{
    struct Case {
        const char* name;
        int kind;
        int fx;
        int leftRatio;
        bool clickVolume;
        int sentLeftRatio;
        int sentFull;
        int sentRight;
    };
    // Kind 17 offers neither the volume nor the H/L box, so 7 and 8 pass through. Kind 19 with fx
    // 0 hides the volume box, so the click is skipped and 7 stays. With fx -1 the box is there,
    // and one click turns the 7 into 1. Kind 18 keeps the left ratio at -1, because it was not
    // offered.
    const Case cases[] = {
        {"price range keeps the change line's fields", 17, -1, 0, false, 0, 7, 8},
        {"change line on FX: volume not offered", 19, 0, 1, true, 1, 7, 1},
        {"change line: volume taken", 19, -1, 1, true, 1, 1, 1},
        {"numbers not offered stay -1", 18, -1, -1, false, -1, 7, 8},
    };
    for (const Case& c : cases) {
        DiffChart chart;
        CAnalysisDiffDlg dialog;
        dialog.SetParentWnd(chart.hwnd);
        dialog.SetANALToolType(c.kind);
        // 0 already counts as an FX chart here, as 1 does in the table of tool kinds; -1 is the
        // value for other charts.
        dialog.SetFX_Order_Chart(c.fx);
        tagANALNExPointInfo& r = dialog.m_ANALNExPointInfo;
        r.nLeftRatio = c.leftRatio;
        r.nFullExtend = 7;  // values no check box could give, to see them kept
        r.nRightExtend = 8;
        // Kind 19 does show the H/L box, and saving reads it, so it starts from a value a check
        // box can give back.
        if (c.kind == 19)
            r.nRightExtend = 1;
        r.font.nFontSize = 13;
        RunModal<CAnalysisDiffDlg>(dialog, [&](CAnalysisDiffDlg& d) {
            // The click is made only where a user could make it, so a hidden volume box leaves the
            // stored 7 as the value to compare.
            if (c.clickVolume && !d.GetDlgItem(IDC_FULL_EXTEND)->isHidden())
                QTest::mouseClick(d.GetDlgItem(IDC_FULL_EXTEND), Qt::LeftButton);
            QTest::mouseClick(d.GetDlgItem(IDC_TOOL_APPLY), Qt::LeftButton);
        });
        ASSERT_EQ(chart.records.size(), 1u) << c.name;
        const tagANALNExPointInfo& sent = chart.records[0].record;
        EXPECT_EQ(sent.nLeftRatio, c.sentLeftRatio) << c.name;
        EXPECT_EQ(sent.nFullExtend, c.sentFull) << c.name;
        EXPECT_EQ(sent.nRightExtend, c.sentRight) << c.name << ": H/L(%) shows what is stored";
        EXPECT_EQ(sent.font.nFontSize, 13) << c.name << ": a size the plain list lacks is kept";
    }
}

} // namespace line_tool_dialog_test
