// The moving-average dialog: the five averages every opening starts from, the presets, the
// net of 25, adding and deleting periods with their notices, pens over several rows, and the
// record its "변경" sends.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectIndicaMADlg.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartWidgets/ReportListCtrl.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace average_dialog_test {

using namespace object_dialog_ids;
using object_dialog_tests::RunModal;
using IndicaWindow = object_dialog_tests::ChartWindowOf<tagLogicIndicaDB>;

// The control must exist, as QTest asserts on a null widget. Only the left button is pressed and
// released, with no modifier held.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton, {}, QPoint(4, 4));
}

// The press goes to the list's viewport, where an item view takes its mouse events and whose
// coordinates visualItemRect uses. A row scrolled out of view would have its centre outside the
// viewport, so the tests stay with the first few rows. Qt::ControlModifier adds a row to the
// selection instead of replacing it.
void ClickRow(CReportListCtrl* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->Row(row)).center());
}

// Takes the texts of column 0 from the top row down, so a comparison with a literal list checks
// the order and the number of lines as well as the periods.
QStringList Rows(const CReportListCtrl* list)
{
    QStringList rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows << list->GetItemText(row, 0);
    return rows;
}

// setText replaces all that the edit held. It emits textChanged but not textEdited, so a dialog
// handler tied to textEdited would not run here as it does when a user types.
void Type(CDialog& dialog, UINT id, const char* text)
{
    qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))->setText(QString::fromUtf8(text));
}

// Each period becomes a line named by its number, solid (style 0) and 3 wide. The width differs
// from the 1 that the tests expect of the lines the dialog lays out, so a line carried over from
// this record would show. The list must not be longer than the record's array of lines.
tagLogicIndicaDB AverageRecord(const char* name, QList<int> periods)
{
    tagLogicIndicaDB r;
    r.strName = QString::fromUtf8(name);
    r.nLineCount = int(periods.size());
    for (int i = 0; i < r.nLineCount; ++i) {
        r.lines[size_t(i)].strName = QString::number(periods[i]);
        r.lines[size_t(i)].nStyle = 0;
        r.lines[size_t(i)].nWidth = 3;
    }
    return r;
}

// The pane's object holds three averages of weight 2, yet the dialog has to open on five of width
// 1. The values seen are gathered while the dialog runs and compared after it has closed.
TEST(IndicatorObjectDialog, MovingAverageOpensOnTheFiveAveragesWithTheSimpleKindAndSendsItsChange)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 0, QStringLiteral("가격이동평균"));
    for (const char* period : {"5", "20", "60"})
        object.AddObjElement(QString::fromLatin1(period), PST_CLOSE)->SetLineWeight(2);
    object.SetLogicVarCount(1);
    // The parameter of type 2 with the value 0.0 is what the opening shows as "단순이평" in the kind
    // combo. It comes back in params[0] with the same name, type and value.
    object.SetLogicFuncParam(0, {QStringLiteral("MAType"), 2, 0.0});
    object.SetN_MAPriceRatio(1);
    // Stands in for the chart: it keeps the records that reach it through the message given here.
    // It must outlive the dialog, which gets its handle as the parent.
    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::IndicaMA;
    request.parent = chart.hwnd;
    request.object = &object;
    request.withPriceRatio = 1;
    struct Seen {
        QStringList rows;
        QString kind, apply, period;
        bool netShown = true, presetShown = false;
    } seen;
    // The timer is set before RunObjectDialog because that call blocks in the modal loop. The
    // lambda runs once the loop turns, when the dialog is the active modal widget. It may capture
    // by reference, since the call returns only after the dialog has ended.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CObjectIndicaMADlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.rows = Rows(dialog->LineList());
        seen.kind = dialog->CalcCombo()->currentText();
        seen.apply = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_LOGIC_BUTTON_APPLY))->text();
        seen.period = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_MA_EDIT_PERIOD))->text();
        // isHidden asks whether the control itself was hidden, while isVisible would also be false
        // when just its parent is not shown.
        seen.netShown = !dialog->GetDlgItem(IDC_MA_BUTTON_NET_APPLY)->isHidden();
        seen.presetShown = !dialog->GetDlgItem(IDC_MA_BUTTON_PRESET5)->isHidden();
        dialog->CalcCombo()->setCurrentIndex(0);
        // Apply sends the record and leaves the dialog open. Cancel then closes it and must send
        // nothing more, which the single record expected below confirms.
        Click(*dialog, IDC_LOGIC_BUTTON_APPLY);
        Click(*dialog, IDC_LOGIC_BUTTON_CANCEL);
        // A dialog still open after Cancel would keep the modal loop running and hang the test, so
        // it is ended by hand.
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);
    // The object's own 5, 20 and 60 do not limit the list: 10 and 120 are there too.
    EXPECT_EQ(seen.rows, QStringList({"5", "10", "20", "60", "120"}));
    EXPECT_EQ(seen.kind, QStringLiteral("단순이평"));
    EXPECT_EQ(seen.apply, QStringLiteral("변경"));
    EXPECT_EQ(seen.period, QStringLiteral("5"));
    EXPECT_FALSE(seen.netShown);
    EXPECT_TRUE(seen.presetShown);
    ASSERT_EQ(chart.records.size(), 1);
    const tagLogicIndicaDB& sent = chart.records[0];
    EXPECT_EQ(sent.strName, QStringLiteral("가격이동평균"));
    EXPECT_EQ(sent.nLineCount, 5);
    EXPECT_EQ(sent.lines[4].strName, QStringLiteral("120"));
    // COLORREF keeps red in the low byte, so 0x001BA1 is red 0xA1, green 0x1B and blue 0.
    EXPECT_EQ(sent.lines[4].crColor, COLORREF(0x001BA1));
    // The object's averages had weight 2; the line the dialog laid out has width 1.
    EXPECT_EQ(sent.lines[1].nWidth, 1);
    EXPECT_EQ(sent.nParamCount, 1);
    EXPECT_EQ(sent.params[0].strName, QStringLiteral("MAType"));
    EXPECT_EQ(sent.params[0].nType, 2);
    EXPECT_EQ(sent.params[0].dValue, 0.0) << "the kind chosen in the combo";
    EXPECT_EQ(sent.nSettings[LIS_PRICE_RATIO], 1);
}

// Each preset button replaces all lines, whatever the opening had put there. The list and the
// stored record are checked separately, as either could be updated without the other.
TEST(IndicatorObjectDialog, MovingAveragePresetsGiveTheirPeriodsAndColours)
{
    // The second colour tells the presets apart: with two lines it is 0xFF0000, blue, and in the
    // larger presets 0x000000, black. The first is 0x0000FF, red, in all four.
    struct Case {
        UINT button;
        QStringList periods;
        QList<COLORREF> colours; // the first two lines
    } cases[] = {
        {IDC_MA_BUTTON_PRESET2, {"5", "20"}, {0x0000FF, 0xFF0000}},
        {IDC_MA_BUTTON_PRESET4, {"5", "10", "20", "60"}, {0x0000FF, 0x000000}},
        {IDC_MA_BUTTON_PRESET7, {"5", "10", "20", "60", "120", "200", "300"}, {0x0000FF, 0x000000}},
        {IDC_MA_BUTTON_PRESET10, {"5", "10", "20", "30", "60", "100", "150", "200", "300", "400"}, {0x0000FF, 0x000000}},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps the lines of one preset from being taken for the result
        // of the next.
        CObjectIndicaMADlg dialog;
        dialog.m_LogicIndicaDB = AverageRecord("거래량이동평균", {5});
        QStringList rows;
        // The lambda works on the open dialog. The dialog is a local of the loop, so its record
        // can still be read after RunModal returns.
        RunModal<CObjectIndicaMADlg>(dialog, [&](CObjectIndicaMADlg& d) {
            Click(d, c.button);
            rows = Rows(d.LineList());
        });
        EXPECT_EQ(rows, c.periods);
        const tagLogicIndicaDB& r = dialog.m_LogicIndicaDB;
        // Stops before the indexes below reach lines that the preset did not fill.
        ASSERT_EQ(r.nLineCount, c.periods.size());
        EXPECT_EQ(r.lines[0].crColor, c.colours[0]) << c.periods.size();
        EXPECT_EQ(r.lines[1].crColor, c.colours[1]) << c.periods.size();
        for (int i = 0; i < r.nLineCount; ++i) {
            EXPECT_EQ(r.lines[size_t(i)].nStyle, 0);
            EXPECT_EQ(r.lines[size_t(i)].nWidth, 1);
        }
    }
}

// The net's edits are read first, then one good range is applied and two bad ones, all in one run
// of the dialog. What a refusal leaves behind is therefore compared with the good net before it.
TEST(IndicatorObjectDialog, MovingAverageNetDrawsToItsEndAndRefusesABadRangeKeepingTheLines)
{
    QStringList boxes;
    // The hook answers OK at once and keeps the text, so no real box waits for a user in the
    // middle of the run.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    CObjectIndicaMADlg dialog;
    dialog.m_LogicIndicaDB = AverageRecord("이평그물지표", {9, 11});
    // Three different numbers, so that an edit filled from the wrong setting would show: 3 belongs
    // in the start, 40 in the end and 4 in the step.
    dialog.m_LogicIndicaDB.nSettings[LIS_MA_START] = 3;
    dialog.m_LogicIndicaDB.nSettings[LIS_MA_END] = 40;
    dialog.m_LogicIndicaDB.nSettings[LIS_MA_STEP] = 4;
    struct Seen {
        QString start, end, step;
        bool presetShown = true, addShown = true;
        QStringList rows, afterRefusal;
    } seen;
    RunModal<CObjectIndicaMADlg>(dialog, [&](CObjectIndicaMADlg& d) {
        seen.start = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MA_EDIT_NET_START))->text();
        seen.end = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MA_EDIT_NET_END))->text();
        seen.step = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MA_EDIT_NET_STEP))->text();
        seen.presetShown = !d.GetDlgItem(IDC_MA_BUTTON_PRESET2)->isHidden();
        seen.addShown = !d.GetDlgItem(IDC_LOGIC_BUTTON_BASEADD)->isHidden();
        // From 5 in steps of 5 gives 5, 10, 15 and so on. The net has 25 lines whatever the end
        // is, so the last is 5 * 25 = 125, well past 50. The end decides the pen of a line, not
        // how many lines there are.
        Type(d, IDC_MA_EDIT_NET_START, "5");
        Type(d, IDC_MA_EDIT_NET_END, "50");
        Type(d, IDC_MA_EDIT_NET_STEP, "5");
        Click(d, IDC_MA_BUTTON_NET_APPLY);
        seen.rows = Rows(d.LineList());
        // The step is still 5 here, so only the range is at fault. A start equal to the end, 10
        // and 10, is refused like a larger one.
        Type(d, IDC_MA_EDIT_NET_START, "10");
        Type(d, IDC_MA_EDIT_NET_END, "10");
        Click(d, IDC_MA_BUTTON_NET_APPLY);
        // The start is still 10, so 10 to 60 is a good range and the step of 0 alone brings the
        // second message.
        Type(d, IDC_MA_EDIT_NET_END, "60");
        Type(d, IDC_MA_EDIT_NET_STEP, "0");
        Click(d, IDC_MA_BUTTON_NET_APPLY);
        seen.afterRefusal = Rows(d.LineList());
    });
    // Put back before the first ASSERT, which may leave the test early. The hook refers to the
    // local boxes, so it must not stay installed after the function returns.
    SetMessageBoxHook(previous);
    EXPECT_EQ(seen.start, QStringLiteral("3"));
    EXPECT_EQ(seen.end, QStringLiteral("40"));
    EXPECT_EQ(seen.step, QStringLiteral("4"));
    EXPECT_FALSE(seen.presetShown);
    EXPECT_FALSE(seen.addShown);
    ASSERT_EQ(seen.rows.size(), 25);
    EXPECT_EQ(seen.rows.first(), QStringLiteral("5"));
    EXPECT_EQ(seen.rows.last(), QStringLiteral("125"));
    EXPECT_EQ(boxes, QStringList({QStringLiteral("시작값이 종료값보다 클수 없습니다"),
                                  QStringLiteral("중가값이 0보다 적을수 없습니다")}));
    EXPECT_EQ(seen.afterRefusal, seen.rows) << "a refused net changes nothing";
    const tagLogicIndicaDB& r = dialog.m_LogicIndicaDB;
    ASSERT_EQ(r.nLineCount, 25);
    // Every fifth line takes the next of these colours: i = 4 takes accents[0], i = 9 accents[1],
    // up to i = 24 with accents[4]. The other twenty lines are grey, 0xA9A9A9.
    const COLORREF accents[] = {0x0000FF, 0x000000, 0x0099FF, 0x669933, 0x001BA1};
    for (int i = 0; i < 25; ++i) {
        const tagLogicIndicaLine& line = r.lines[size_t(i)];
        EXPECT_EQ(line.nStyle, 5 * (i + 1) <= 50 ? 0 : 5) << "line " << i;
        EXPECT_EQ(line.nWidth, 1);
        EXPECT_EQ(line.crColor, (i + 1) % 5 == 0 ? accents[(i + 1) / 5 - 1] : COLORREF(0xA9A9A9)) << "line " << i;
    }
}

// One dialog goes through the four refusals in turn, and the chart window keeps a notice for each.
// The steps depend on one another: the number of lines after each add decides which add is the
// eleventh.
TEST(IndicatorObjectDialog, MovingAverageAddAndDeleteTellWhatTheyRefuse)
{
    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    CObjectIndicaMADlg dialog;
    // The refusals arrive as notices at this window, not as message boxes, so this test needs no
    // hook.
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_LogicIndicaDB = AverageRecord("가격이동평균", {5});
    struct Seen {
        QStringList afterAdd, afterDeletes;
        QString selectedAfterMiddle;
        QString focusText;
        bool tenKept = false;
    } seen;
    RunModal<CObjectIndicaMADlg>(dialog, [&](CObjectIndicaMADlg& d) {
        // An empty period is refused with the first notice. The 20 that follows is already among
        // the five lines of the opening and brings the second.
        Type(d, IDC_MA_EDIT_PERIOD, "");
        Click(d, IDC_LOGIC_BUTTON_BASEADD);
        Type(d, IDC_MA_EDIT_PERIOD, "20");
        Click(d, IDC_LOGIC_BUTTON_BASEADD);
        // The line of 10 shown, then 33 added: the shown line keeps its own settings, not
        // those of the line shown at opening.
        ClickRow(d.LineList(), 1);
        Type(d, IDC_MA_EDIT_PERIOD, "33");
        Click(d, IDC_LOGIC_BUTTON_BASEADD);
        // The new 33 goes to the end, after 120, and is not sorted in among the other periods.
        seen.afterAdd = Rows(d.LineList());
        seen.tenKept = d.m_LogicIndicaDB.lines[1].crColor == COLORREF(0x000000) && d.m_LogicIndicaDB.lines[1].nWidth == 1;
        // Six lines and these four make ten, the most allowed, so the 70 typed next is refused.
        for (const char* period : {"40", "45", "50", "55"})
            Type(d, IDC_MA_EDIT_PERIOD, period), Click(d, IDC_LOGIC_BUTTON_BASEADD);
        Type(d, IDC_MA_EDIT_PERIOD, "70");
        Click(d, IDC_LOGIC_BUTTON_BASEADD); // the eleventh
        // Row 1 is the period 10. Once it is deleted the 20 moves up into row 1 and becomes the
        // line shown, which the period edit tells.
        ClickRow(d.LineList(), 1);
        Click(d, IDC_LOGIC_BUTTON_BASEDEL);
        seen.selectedAfterMiddle = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_MA_EDIT_PERIOD))->text();
        // The deletes go from nine lines down to one with no row clicked in between, so each
        // delete must leave another line selected. The loop ends only because every click takes a
        // line away.
        while (d.m_LogicIndicaDB.nLineCount > 1)
            Click(d, IDC_LOGIC_BUTTON_BASEDEL);
        // With one line left the delete is refused, and the notice is the fourth and last.
        Click(d, IDC_LOGIC_BUTTON_BASEDEL);
        seen.afterDeletes = Rows(d.LineList());
    });
    EXPECT_EQ(seen.afterAdd, QStringList({"5", "10", "20", "60", "120", "33"}));
    EXPECT_TRUE(seen.tenKept);
    EXPECT_EQ(seen.selectedAfterMiddle, QStringLiteral("20")) << "the following line takes the deleted one's place";
    EXPECT_EQ(seen.afterDeletes.size(), 1);
    EXPECT_EQ(chart.notices, QStringList({QStringLiteral("기간값을 먼저 입력하세요"), QStringLiteral("이미 존재한 기간값입니다"),
                                          QStringLiteral("최대 10개까지의 지표만 허용합니다"),
                                          QStringLiteral("더이상 지표는 삭제할수 없습니다")}));
}

// Rows 1 to 3 are selected together and get one style change. Rows 0 and 4 stay out of the
// selection and show whether the change spreads too far.
TEST(IndicatorObjectDialog, MovingAverageStyleOnSeveralRowsGuardsEachLine)
{
    CObjectIndicaMADlg dialog;
    dialog.m_LogicIndicaDB = AverageRecord("가격이동평균", {5});
    RunModal<CObjectIndicaMADlg>(dialog, [&](CObjectIndicaMADlg& d) {
        // Lines 1 and 3 wide, 2 a hairline.
        d.m_LogicIndicaDB.lines[1].nWidth = 3;
        // The widths are written into the record with the dialog already open, because the opening
        // lays out its five lines with a width of its own.
        d.m_LogicIndicaDB.lines[3].nWidth = 2;
        ClickRow(d.LineList(), 1);
        ClickRow(d.LineList(), 2, Qt::ControlModifier);
        ClickRow(d.LineList(), 3, Qt::ControlModifier);
        CLineStyleComboBox* style = d.LineControls().Style();
        // The style is looked up by its value, so the test does not depend on its place in the
        // combo.
        const int dash = style->findData(1);
        style->setCurrentIndex(dash);
        // QComboBox emits activated only when a user picks an item, not on setCurrentIndex, so the
        // signal is sent by hand to reach the dialog's handler.
        emit style->activated(dash);
    });
    const tagLogicIndicaDB& r = dialog.m_LogicIndicaDB;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.lines[size_t(i)].nStyle, 1) << "line " << i;
        EXPECT_EQ(r.lines[size_t(i)].nWidth, 1) << "line " << i;
    }
    EXPECT_EQ(r.lines[0].nStyle, 0) << "an unselected line keeps its pen";
    EXPECT_EQ(r.lines[4].nStyle, 0);
}

} // namespace average_dialog_test
