// The N-line indicator dialog: the line list and its editor writing each change into the
// selected line, the cloud's two checks, whole-number variables, and the opening from a
// pane's object.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectIndicaNLineDlg.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ReportListCtrl.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

namespace nline_dialog_test {

using namespace object_dialog_ids;
using object_dialog_tests::RunModal;
using IndicaWindow = object_dialog_tests::ChartWindowOf<tagLogicIndicaDB>;

// The corner point matters for the check boxes clicked below, whose mark is at the left of the
// widget.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton, {}, QPoint(4, 4));
}

// A plain click without modifiers, so the row becomes the only one selected and its line the one
// that the editor writes to.
void ClickRow(CReportListCtrl* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->Row(row)).center());
}

// Picks by value as a user would: setCurrentIndex alone does not emit activated, so that follows
// by hand. The value must be in the combo, as findData gives -1 for one that is not.
template <class Combo> void Pick(Combo* combo, int value)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Three lines: 0 a solid line, 1 up and down bars in red and blue, 2 a wide line.
void AddLines(CObjectIndex& object)
{
    // For draw type 2 the two options are colours, 0x0000FF red and 0xFF0000 blue. Under draw type
    // 1 the first of them serves as the fill check instead, which the editor test relies on.
    const struct {
        const char* name;
        COLORREF colour;
        int style, width, drawType, option1, option2;
    } lines[] = {
        {"전환선", 0x0000FF, 0, 1, 0, 0, 0},
        {"기준선", 0x00AA00, 0, 1, 2, 0x0000FF, 0xFF0000},
        {"후행스팬", 0x888888, 0, 3, 0, 0, 0},
    };
    for (const auto& l : lines) {
        CObjectElement* element = object.AddObjElement(QString::fromUtf8(l.name), PST_CLOSE);
        element->SetLineColor(l.colour);
        element->SetLineStyle(l.style);
        element->SetLineWeight(l.width);
        element->SetElmIndicaType(l.drawType);
        element->SetSubInfo1(l.option1);
        element->SetSubInfo2(l.option2);
    }
    object.SetLogicVarCount(1);
    object.SetLogicFuncParam(0, {QStringLiteral("Period"), 0, 9.0});
}

// Gathers what was seen in the open dialog and what the chart received, so the checks can run
// after both are gone. Several flags start at the value that would fail, in case the dialog never
// opens.
struct NLineRun {
    QString caption;
    QStringList rows;
    bool bandShown = false, bandChecked = false, signalShown = false;
    bool pickersAfterSwitch = true, fillAfterSwitch = false;
    COLORREF shownOfLine1 = 0;
    QList<tagLogicIndicaDB> sent;
};

// Builds the object, opens the dialog on it and notes its first state before user acts, so the
// rows, checks and caption are those of the opening. The name alone differs between the tests that
// use it.
NLineRun RunOnObject(const char* name, int fillBand, const std::function<void(CObjectIndicaNLineDlg&, NLineRun&)>& user)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 0, QString::fromUtf8(name));
    AddLines(object);
    object.SetIchimokuFiilBand(fillBand);
    object.SetN_MAPeriodSignal(1);
    IndicaWindow chart(WM_CHART_INDICA_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::IndicaNLine;
    request.parent = chart.hwnd;
    request.object = &object;
    NLineRun run;
    // Waits for the modal loop that RunObjectDialog starts; user therefore runs with the dialog
    // open.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CObjectIndicaNLineDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        run.caption = dialog->windowTitle();
        for (int row = 0; row < dialog->LineList()->GetItemCount(); ++row)
            run.rows << dialog->LineList()->GetItemText(row, 0);
        run.bandShown = !dialog->GetDlgItem(IDC_LOGIC_CHECK_FILL_BAND)->isHidden();
        run.signalShown = !dialog->GetDlgItem(IDC_LOGIC_CHECK_PERIOD_SIGNAL)->isHidden();
        run.bandChecked = qobject_cast<QCheckBox*>(dialog->GetDlgItem(IDC_LOGIC_CHECK_FILL_BAND))->isChecked();
        user(*dialog, run);
        // Needed when user ends with Apply, which leaves the dialog open; Save has closed it by
        // then.
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);
    // Copied out before the chart window, a local, is destroyed.
    run.sent = chart.records;
    return run;
}

TEST(IndicatorObjectDialog, NLineEditorWritesTheSelectedLineAtOnceAndSwitchingKeepsEveryEdit)
{
    const NLineRun run = RunOnObject("일목균형지표", 1, [](CObjectIndicaNLineDlg& d, NLineRun& r) {
        // Line 1: up and down bars become bars with a fill, unchecked.
        ClickRow(d.LineList(), 1);
        r.shownOfLine1 = d.LineControls().Colour()->GetColour();
        Pick(d.LineControls().DrawType(), 1);
        r.pickersAfterSwitch = !d.GetDlgItem(IDC_LOGIC_COLOUR_RISING)->isHidden()
                               || !d.GetDlgItem(IDC_LOGIC_COLOUR_FALLING)->isHidden()
                               || !d.GetDlgItem(IDC_LOGIC_LABEL_FALLING)->isHidden();
        r.fillAfterSwitch = !d.GetDlgItem(IDC_LOGIC_CHECK_FILL1)->isHidden();
        // The first option, 0x0000FF, is not 0 and so counts as checked after the switch to bars.
        // This click clears it, and 0 is sent in its place.
        Click(d, IDC_LOGIC_CHECK_FILL1);
        // Line 2: a dash over its width of 3 takes width 1; its colour from the picker's
        // close-up.
        ClickRow(d.LineList(), 2);
        Pick(d.LineControls().Style(), 1);
        // SendMessage returns after the dialog has handled it. It carries the colour in WPARAM and
        // the id of the picker in LPARAM, which tells the line's own picker from the others.
        SendMessage(d.GetSafeHwnd(), WM_COLOURPICKER_CLOSEUP, WPARAM(0x123456), LPARAM(IDC_LOGIC_COLOUR_LINE));
        // Clicking the selected line again shows nothing anew: the editor keeps its state.
        d.LineControls().Colour()->SetColour(0x00FFFF);
        ClickRow(d.LineList(), 2);
        r.shownOfLine1 = r.shownOfLine1 == 0x00AA00 && d.LineControls().Colour()->GetColour() == 0x00FFFF;
        Click(d, IDC_LOGIC_CHECK_FILL_BAND);
        // The variable has type 0, a whole number. The 3.7 is cut to 3 and not rounded to 4.
        d.VariableList().List()->SetItemText(0, 1, QStringLiteral("3.7"));
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_EQ(run.caption, QStringLiteral("일목균형지표 Indicate Property"));
    EXPECT_EQ(run.rows, QStringList({QStringLiteral("전환선"), QStringLiteral("기준선"), QStringLiteral("후행스팬")}));
    EXPECT_TRUE(run.bandShown);
    EXPECT_TRUE(run.signalShown);
    EXPECT_TRUE(run.bandChecked);
    EXPECT_FALSE(run.pickersAfterSwitch) << "bars hide the rising and falling pickers and labels";
    EXPECT_TRUE(run.fillAfterSwitch);
    EXPECT_TRUE(run.shownOfLine1 != 0) << "line 1 shown on its click; a click on the selected line changes nothing";
    // Apply was clicked once, so one record; the ending by hand sends no other.
    ASSERT_EQ(run.sent.size(), 1);
    const tagLogicIndicaDB& sent = run.sent[0];
    EXPECT_EQ(sent.nLineCount, 3);
    EXPECT_EQ(sent.lines[1].nDrawType, 1);
    EXPECT_EQ(sent.lines[1].nSubValues[0], 0) << "the fill check, cleared";
    EXPECT_EQ(sent.lines[1].nSubValues[1], 0xFF0000) << "the falling colour stays";
    EXPECT_EQ(sent.lines[2].nStyle, 1);
    EXPECT_EQ(sent.lines[2].nWidth, 1);
    EXPECT_EQ(sent.lines[2].crColor, COLORREF(0x123456));
    EXPECT_EQ(sent.lines[0].crColor, COLORREF(0x0000FF)) << "an unvisited line is sent as it came";
    // The band was on at the opening and was clicked once. The period signal was not touched and
    // stays 1.
    EXPECT_EQ(sent.nSettings[LIS_FILL_BAND], 0);
    EXPECT_EQ(sent.nSettings[LIS_PERIOD_SIGNAL], 1);
    EXPECT_EQ(sent.nSettings[LIS_SIGNAL_STYLE], 5) << "no signal line";
    EXPECT_EQ(sent.params[0].dValue, 3.0) << "a whole-number variable is stored whole";
}

// The same lines and settings under another name: the name decides whether the two cloud checks
// are shown. Hidden checks must not clear their fields on Save, so both go out as the 1 they came
// in with.
TEST(IndicatorObjectDialog, NLineOfAnotherIndicatorNeverShowsTheCloudChecksAndKeepsTheirFields)
{
    const NLineRun run = RunOnObject("Bollinger", 1, [](CObjectIndicaNLineDlg& d, NLineRun&) {
        Click(d, IDC_LOGIC_BUTTON_SAVE);
    });
    EXPECT_FALSE(run.bandShown);
    EXPECT_FALSE(run.signalShown);
    ASSERT_EQ(run.sent.size(), 1);
    EXPECT_EQ(run.sent[0].nSettings[LIS_FILL_BAND], 1);
    EXPECT_EQ(run.sent[0].nSettings[LIS_PERIOD_SIGNAL], 1);
    EXPECT_EQ(run.caption, QStringLiteral("Bollinger Indicate Property"));
}

} // namespace nline_dialog_test
