// The one-line indicator dialog: opened through the object dialogs' opener from a pane's
// object, its caption, signal line, buy and sell marks, the "Box지표" ratio check on Apply
// and OK, and the reset from the saved definition.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectIndica1LineDlg.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace one_line_dialog_test {

using namespace object_dialog_ids;
using object_dialog_tests::RunModal;
using IndicaWindow = object_dialog_tests::ChartWindowOf<tagLogicIndicaDB>;

// Builds the record that the tests below put straight into a dialog, bypassing a pane's object.
// Its values double as the "before" state: a refused ratio must leave the parameter at 14.0, and a
// reset that finds no definition must leave the line colour at 0x0000FF. Changing them means
// changing those expectations too.
tagLogicIndicaDB OneLineRecord(const char* name)
{
    tagLogicIndicaDB r;
    // The name is decoded as UTF-8 because one caller passes "Box지표". It also steers the dialog:
    // it switches on the ratio check and picks the .ind file that the reset reads.
    r.strName = QString::fromUtf8(name);
    r.nSettings[LIS_YSCALE_TYPE] = 2;
    r.nLineCount = 1;
    r.lines[0].strName = QStringLiteral("Line");
    r.lines[0].crColor = 0x0000FF;
    r.lines[0].nStyle = 0;
    r.lines[0].nWidth = 2;
    r.nParamCount = 1;
    r.params[0] = {QStringLiteral("Period"), 0, 14.0};
    r.nSettings[LIS_SIGNAL_STYLE] = 0;
    r.nSettings[LIS_SIGNAL_WIDTH] = 1;
    return r;
}

// Sends a real mouse click to the control, so its state and its signal handling take part as they
// do for a user. The id must belong to a control of the dialog, because the result of GetDlgItem
// is passed on unchecked.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// Follows one indicator the whole way: from the pane's object, through the opener into the
// controls, and from the controls into the record that Apply sends. Values nobody edits must come
// back as they went in; the one edited variable must come back changed.
TEST(IndicatorObjectDialog, OneLineOpensFromThePanesObjectWithItsNameInTheCaptionAndAppliesItsRecord)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    CObjectElement* line = object.AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
    line->SetLineColor(0x00AA00);
    line->SetLineStyle(0);
    line->SetLineWeight(2);
    line->SetElmIndicaType(1);
    line->SetSubInfo1(0);
    CObjectElement* signal = object.AddObjSigElement(0x0000AA);
    signal->SetSignalPeriod(9);
    signal->SetSignalCalcType(ENMovingAvgCalcType(0));
    signal->SetLineStyle(1);
    // A negative setting must do two things at once: disable the mark check, and still reach the
    // sent record as -1. Apply therefore cannot work the value out from the check alone.
    signal->SetSignalBuySell(-1);
    object.SetObjFloatPoint(-1);
    object.SetLogicVarCount(2);
    object.SetLogicFuncParam(0, {QStringLiteral("Short"), 0, 12.0});
    object.SetLogicFuncParam(1, {QStringLiteral("Long"), 0, 26.0});
    object.SetLogicBaseCount(1);
    tagBaseParam zero;
    zero.nIndex = 0;
    zero.dValue = 0.0;
    object.SetLogicBaseParam(0, zero);

    // Stands in for the chart window and collects what arrives with WM_CHART_INDICA_APPLY: the
    // records, and a flag for each. The tests expect flag 0 from Apply and 1 from the save button.
    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::Indica1Line;
    request.parent = chart.hwnd;
    request.object = &object;
    // Values noted while the dialog is up and compared after the opener has returned. The defaults
    // differ from the expected values, so a callback that never reached the dialog fails the test
    // instead of passing it.
    struct Seen {
        QString caption;
        bool markEnabled = true;
        QString period;
        int calc = -1;
        QStringList variables;
        bool fillShown = false;
        int collapsedBy = 0;
    } seen;
    // The opener blocks in a modal loop, so the user's part has to be queued beforehand; the timer
    // fires once that loop handles events. The lambda holds references to locals, which works
    // because it runs before the opener returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CObjectIndica1LineDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.caption = dialog->windowTitle();
        seen.markEnabled = dialog->GetDlgItem(IDC_LOGIC_CHECK_SIGNAL_MARK)->isEnabled();
        seen.period = qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_LOGIC_EDIT_SIGNAL_PERIOD))->text();
        seen.calc = dialog->SignalCalc()->currentIndex();
        // Column 1 holds the variable's value as text, so the object's 12.0 and 26.0 are expected
        // as "12" and "26".
        CListCtrlEx* list = dialog->VariableList().List();
        for (int row = 0; row < list->GetItemCount(); ++row)
            seen.variables << list->GetItemText(row, 1);
        seen.fillShown = !dialog->GetDlgItem(IDC_LOGIC_CHECK_FILL1)->isHidden();
        // The height is taken before the detail button is clicked. The dialog must grow by exactly
        // kDetailHeight; had it opened expanded, the click would shrink it and the difference
        // would be negative.
        const int height = dialog->height();
        Click(*dialog, IDC_ALLDLG_BUTTON_DETAIL);
        seen.collapsedBy = dialog->height() - height;
        // Edits the second variable in the list itself, after the opening values were noted. Apply
        // must read the list again: "Long" goes out as 30 instead of 26.
        list->SetItemText(1, 1, QStringLiteral("30"));
        Click(*dialog, IDC_LOGIC_BUTTON_APPLY);
        // Cancel after Apply must send nothing more, which is why exactly one record with flag 0
        // is expected below.
        Click(*dialog, IDC_LOGIC_BUTTON_CANCEL);
        // Ends the modal loop if Cancel did not, so that a failure shows up in the expectations
        // rather than as a test run that hangs.
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);

    EXPECT_EQ(seen.caption, QStringLiteral("MACD Indicate Property"));
    EXPECT_FALSE(seen.markEnabled) << "a negative mark setting offers no buy and sell marks";
    EXPECT_EQ(seen.period, QStringLiteral("9"));
    EXPECT_EQ(seen.calc, 0);
    EXPECT_EQ(seen.variables, QStringList({QStringLiteral("12"), QStringLiteral("26")}));
    EXPECT_TRUE(seen.fillShown) << "draw type 1 shows its fill check";
    EXPECT_EQ(seen.collapsedBy, CObjectIndica1LineDlg::kDetailHeight) << "the dialog opened collapsed";
    // Asserted rather than expected, since records[0] is read next and an empty list has no such
    // element.
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.flags, QList<int>{0});
    const tagLogicIndicaDB& sent = chart.records[0];
    EXPECT_EQ(sent.strName, QStringLiteral("MACD"));
    EXPECT_EQ(sent.nSettings[LIS_YSCALE_TYPE], 2);
    EXPECT_EQ(sent.nLineCount, 1);
    EXPECT_EQ(sent.lines[0].crColor, COLORREF(0x00AA00));
    EXPECT_EQ(sent.lines[0].nWidth, 2);
    EXPECT_EQ(sent.lines[0].nSubValues[0], 0) << "the fill check shows the object's fill flag and saves it";
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_COLOR], 0x0000AA);
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_STYLE], 1);
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_BUY_SELL], -1) << "kept while the check is disabled";
    EXPECT_EQ(sent.nSettings[LIS_DECIMALS], -1);
    EXPECT_EQ(sent.nParamCount, 2);
    EXPECT_EQ(sent.params[1].dValue, 30.0);
    EXPECT_EQ(sent.params[1].strName, QStringLiteral("Long"));
    EXPECT_EQ(sent.nBaseCount, 1);
}

// The object gets no signal element here, so the dialog must show style 5 for the signal line and
// send it back. The marks setting now comes from the check: set gives 1, unlike the -1 that the
// disabled check above keeps.
TEST(IndicatorObjectDialog, OneLineWithoutASignalLineSendsNoLineAndTheMarksFromTheirCheck)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    object.AddObjElement(QStringLiteral("RSI"), PST_CLOSE);
    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::Indica1Line;
    request.parent = chart.hwnd;
    request.object = &object;
    int shownStyle = -1;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CObjectIndica1LineDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownStyle = int(dialog->SignalStyle()->GetCurLineStyle());
        // A wide pen for the hidden signal line is allowed; the marks are offered.
        CLineThickComboBox* width = dialog->SignalWidth();
        // The entry is looked up by its value 4, so the order of the list does not matter. Qt
        // emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
        // hand to reach the dialog's handler.
        const int wide = width->findData(4);
        width->setCurrentIndex(wide);
        emit width->activated(wide);
        qobject_cast<QCheckBox*>(dialog->GetDlgItem(IDC_LOGIC_CHECK_SIGNAL_MARK))->setChecked(true);
        // A signal over no bars cannot be averaged.
        qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_LOGIC_EDIT_SIGNAL_PERIOD))->setText(QStringLiteral("0"));
        // Saves with a period of 0 in the edit. This is not refused: the dialog closes, and the
        // record carries 1 instead.
        Click(*dialog, IDC_LOGIC_BUTTON_SAVE);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);
    EXPECT_EQ(shownStyle, 5);
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.flags, QList<int>{1});
    EXPECT_EQ(chart.records[0].nSettings[LIS_SIGNAL_STYLE], 5);
    EXPECT_EQ(chart.records[0].nSettings[LIS_SIGNAL_WIDTH], 4);
    EXPECT_EQ(chart.records[0].nSettings[LIS_SIGNAL_BUY_SELL], 1);
    EXPECT_EQ(chart.records[0].nSettings[LIS_SIGNAL_PERIOD], 1) << "a period of 0 is taken as 1";
}

// Tries both ends of the range: 2 and 30 pass, 1 and 31 do not, and both buttons apply the check.
// A refusal means one message box, one beep, no record and an untouched parameter.
TEST(IndicatorObjectDialog, BoxIndicatorRefusesACompressionRatioOutsideTwoToThirtyOnApplyAndOk)
{
    struct Case {
        const char* ratio;
        UINT button;
        bool sent;
    } cases[] = {
        {"1", IDC_LOGIC_BUTTON_APPLY, false}, {"2", IDC_LOGIC_BUTTON_APPLY, true},
        {"30", IDC_LOGIC_BUTTON_APPLY, true}, {"31", IDC_LOGIC_BUTTON_APPLY, false},
        {"31", IDC_LOGIC_BUTTON_SAVE, false}, {"0", IDC_LOGIC_BUTTON_SAVE, false},
        {"15", IDC_LOGIC_BUTTON_SAVE, true},
    };
    for (const Case& c : cases) {
        QStringList boxes;
        // The hook answers the message box at once, so no real box waits for a user. It refers to
        // this pass's list, so the previous hook is put back before the list goes out of scope.
        const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        // A new recorder and a new window for each case let the counts start at zero, so 0 or 1
        // can be expected directly.
        CSoundRecorder sounds;
        IndicaWindow chart(WM_CHART_INDICA_APPLY);
        CObjectIndica1LineDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_LogicIndicaDB = OneLineRecord("Box지표");
        bool open = false;
        int lastDrawType = -1;
        bool colourReadOnly = false;
        const int result = RunModal<CObjectIndica1LineDlg>(dialog, [&](CObjectIndica1LineDlg& d) {
            // For this indicator the draw type list must end with an entry of value 6, whatever
            // the number of entries before it.
            CDrawTypeComboBox* types = d.LineControls().DrawType();
            lastDrawType = int(types->GetItemData(types->count() - 1));
            colourReadOnly = d.LineControls().Colour()->IsReadOnly();
            // The ratio is the indicator's first variable. The text replaces the 14 shown in row
            // 0, column 1, and is judged when the button is clicked.
            d.VariableList().List()->SetItemText(0, 1, QString::fromLatin1(c.ratio));
            Click(d, c.button);
            // Read right after the click, because by the time RunModal returns the dialog has
            // ended in either case.
            open = d.isVisible();
        });
        SetMessageBoxHook(previous);
        const std::string name = std::string(c.ratio) + (c.button == IDC_LOGIC_BUTTON_SAVE ? " OK" : " Apply");
        EXPECT_EQ(lastDrawType, 6) << name << ": boxes are a draw type of their own";
        EXPECT_TRUE(colourReadOnly) << name;
        EXPECT_EQ(chart.records.size(), c.sent ? 1 : 0) << name;
        EXPECT_EQ(boxes.size(), c.sent ? 0 : 1) << name;
        EXPECT_EQ(sounds.BeepCount(), c.sent ? 0 : 1) << name;
        if (!c.sent) {
            // value(0) yields an empty string when no box came up, so the comparison fails cleanly
            // where an index into an empty list would not.
            EXPECT_EQ(boxes.value(0), QStringLiteral("데이터 압축비율은 2~30 범위를 벗어 날수 없습니다")) << name;
            EXPECT_TRUE(open) << name << ": a refusal keeps the dialog open";
            EXPECT_EQ(dialog.m_LogicIndicaDB.params[0].dValue, 14.0) << name << ": nothing saved";
        } else if (c.button == IDC_LOGIC_BUTTON_SAVE) {
            EXPECT_EQ(result, IDOK) << name;
        }
    }
}

// Init must replace what the controls show with the saved definition, and Apply must then send
// those values. The definition is written with values that differ from OneLineRecord's, such as a
// period of 9 against 14, so a control that was not refreshed is noticed.
TEST(IndicatorObjectDialog, OneLineResetTakesTheDefinitionAndShowsItAgain)
{
    // The folder is deleted with this object, so it has to outlive both dialogs below, which read
    // from the same path.
    QTemporaryDir dir;
    const QString sys = object_dialog_tests::SystemFolder(dir.path());
    CDBSubINDICA definition;
    definition.m_decimalPlaces = 2;
    definition.m_showTitle = 0;
    definition.m_listChoice = 4;
    CDBSubINDICA_ELM line;
    line.m_color = 0x00FFFF;
    line.m_lineStyle = 2;
    line.m_lineThickness = 1;
    line.m_drawType = 3;
    line.m_subType1 = 4;
    definition.m_lines.append(line);
    // The values come back as signal settings: 21 as the period, 2 as the width and the last 1 as
    // the buy and sell setting.
    definition.m_lineSettings = {21, 0x00FF00, 0, 2, 4, 3, 1};
    CDBSubINDICA_VAR variable;
    variable.m_value = 9;
    definition.m_variables.append(variable);
    CDBSubINDICA_BASE base;
    base.m_type = 1;
    base.m_value = 70;
    definition.m_baseLines.append(base);
    // Without the file the reset would take its failure path, and the expectations below would say
    // nothing about loading.
    ASSERT_TRUE(object_dialog_tests::WriteDefinition(sys, QStringLiteral("RSI"), definition));

    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    CObjectIndica1LineDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_strPathChtSys = sys;
    dialog.m_LogicIndicaDB = OneLineRecord("RSI");
    struct Shown {
        bool standard = true;
        QString decimals;
        int marker = -1;
        QString variable;
        QString period;
        QStringList bases;
    } shown;
    RunModal<CObjectIndica1LineDlg>(dialog, [&](CObjectIndica1LineDlg& d) {
        // The controls are read between Init and Apply, which separates the two claims: first the
        // definition is shown, then it is sent.
        Click(d, IDC_LOGIC_BUTTON_INIT);
        shown.standard = qobject_cast<QCheckBox*>(d.GetDlgItem(IDC_PROP_YLAYER_CHECK_FLOATING))->isChecked();
        shown.decimals = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LOGIC_EDIT_FLOATING))->text();
        shown.marker = d.DrawTypeOptions().MarkerCombo()->currentIndex();
        shown.variable = d.VariableList().ValueText(0);
        shown.period = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_LOGIC_EDIT_SIGNAL_PERIOD))->text();
        CReportListCtrl* list = d.BaseValueEditor().List();
        for (int row = 0; row < list->GetItemCount(); ++row)
            shown.bases << list->GetItemText(row, 0);
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_TRUE(chart.notices.isEmpty()) << chart.notices.join(u'|').toStdString();
    // The definition sets 2 decimal places, so the check must be clear and the edit show "2".
    EXPECT_FALSE(shown.standard);
    EXPECT_EQ(shown.decimals, QStringLiteral("2"));
    EXPECT_EQ(shown.marker, 4);
    EXPECT_EQ(shown.variable, QStringLiteral("9"));
    EXPECT_EQ(shown.period, QStringLiteral("21"));
    EXPECT_EQ(shown.bases, QStringList{QStringLiteral("70.000")});
    ASSERT_EQ(chart.records.size(), 1);
    const tagLogicIndicaDB& sent = chart.records[0];
    EXPECT_EQ(sent.nSettings[LIS_DECIMALS], 2);
    EXPECT_EQ(sent.nSettings[LIS_SHOW_TITLE], 0);
    EXPECT_EQ(sent.nSettings[LIS_TITLE_MODE], 4);
    EXPECT_EQ(sent.lines[0].crColor, COLORREF(0x00FFFF));
    EXPECT_EQ(sent.lines[0].nDrawType, 3);
    EXPECT_EQ(sent.lines[0].nSubValues[0], 4);
    // The definition written above names no line; the record's own name "Line" must survive the
    // reset.
    EXPECT_EQ(sent.lines[0].strName, QStringLiteral("Line"));
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_PERIOD], 21);
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_WIDTH], 2);
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_BUY_SELL], 1);
    EXPECT_EQ(sent.params[0].dValue, 9.0);
    EXPECT_EQ(sent.nBaseCount, 1);
    EXPECT_EQ(sent.bases[0].nIndex, 1);

    // Without a definition the record stays and the chart window is told.
    IndicaWindow other(WM_CHART_INDICA_APPLY);
    // No CCI.ind was written to this folder, so Init leads to a notice instead of new values. The
    // dialog remains usable, and Apply sends the record it was given.
    CObjectIndica1LineDlg missing;
    missing.m_pChartWnd = other.hwnd;
    missing.m_strPathChtSys = sys;
    missing.m_LogicIndicaDB = OneLineRecord("CCI");
    RunModal<CObjectIndica1LineDlg>(missing, [&](CObjectIndica1LineDlg& d) {
        Click(d, IDC_LOGIC_BUTTON_INIT);
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    // One notice and no more. Only the end of its text is compared, which leaves open what stands
    // before the file name.
    ASSERT_EQ(other.notices.size(), 1);
    EXPECT_TRUE(other.notices[0].endsWith(QStringLiteral("CCI.ind파일이 존재하지 않습니다")))
        << other.notices[0].toStdString();
    ASSERT_EQ(other.records.size(), 1);
    EXPECT_EQ(other.records[0].lines[0].crColor, COLORREF(0x0000FF));
}

} // namespace one_line_dialog_test
