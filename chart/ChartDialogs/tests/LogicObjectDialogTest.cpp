// The strategy, signal, region and pattern dialogs: opened from a pane's object, each
// line's own settings, the variable refusals and the reports the chart window gets.
#include "ObjectDialogTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/LogicObjectDlgs.h"
#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectMarketMapDlg.h"
#include "ChartDialogs/ObjectNewsDlg.h"
#include "ChartDialogs/ObjectSwingDlg.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "ChartKernel/MarkSymbols.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/DrawTypeComboBox.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/ReportListCtrl.h"
#include "ChartWidgets/LineStyleWeightCombo.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace logic_object_dialog_test {

using namespace logic_dialog_ids;
using namespace object_dialog_ids;
using object_dialog_tests::ChartWindowOf;
using object_dialog_tests::RunModal;

// A press and release are delivered to the control itself, so the dialog reacts through its
// ordinary signals, and a disabled control does not react at all. The id must belong to a control
// of the dialog.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

// The user picks a colour in a picker: its popup closes with it.
void PickColour(CDialog& dialog, CColourPicker* picker, COLORREF colour, UINT id)
{
    // The picker must hold the colour before the close-up message goes out. The message carries
    // the same colour in WPARAM and the picker's control id in LPARAM. SendMessage returns only
    // after the dialog has handled it, so a caller can switch lines straight afterwards.
    picker->SetColour(colour);
    SendMessage(dialog.GetSafeHwnd(), WM_COLOURPICKER_CLOSEUP, WPARAM(colour), LPARAM(id));
}

// Qt emits activated only when a user chooses an entry; setCurrentIndex alone emits no more than
// currentIndexChanged. Emitting it by hand makes the choice look like the user's to a handler
// connected to either signal.
void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Gives null when no modal dialog is up or when the one on top is of another class, so callers
// test the result before they touch a control.
template <class Dialog> Dialog* ActiveDialog()
{
    return dynamic_cast<Dialog*>(QApplication::activeModalWidget());
}

TEST(LogicObjectDialog, StrategyOfTheSellSideEditsEachLineOnItsOwnAndSendsTheRecord)
{
    CObjectIndex object(OBJECT_KIND_STRATEGY, 0, QStringLiteral("MACD전략"));
    const COLORREF colours[4] = {0x000011, 0x000022, 0x000033, 0x000044};
    for (int k = 0; k < 4; ++k) {
        CObjectElement* line = object.AddObjElement(QStringLiteral("L%1").arg(k), PST_CLOSE);
        line->SetLineColor(colours[k]);
        line->SetSubInfo1(k);     // mark style
        line->SetSubInfo2(k % 3); // position
    }
    object.SetObjFrequncy(1);
    object.SetShowTitleName(1);
    // This setter holds the show-name flag for logic objects. It starts at 0, so the 1 expected in
    // nShowSignalName can only come from the box ticked in the dialog.
    object.SetIchimokuFiilBand(0);
    object.SetLogicVarCount(2);
    // The second field is the variable's kind and the third its value. Kind 0 is shown as a plain
    // number, 12.0 as "12".
    object.SetLogicFuncParam(0, {QStringLiteral("Short"), 0, 12.0});
    // Kind 2 is a moving average: the value 3.0 is an index into the list of average names, so the
    // cell shows the name at index 3 rather than a number.
    object.SetLogicFuncParam(1, {QStringLiteral("Kind"), 2, 3.0});

    // Stands in for the chart window and keeps the record and the flag of each message of this
    // kind. Apply arrives with flag 0, Save with flag 1.
    ChartWindowOf<tagOptimizeLogic> chart(WM_CHART_OPTIMIZE_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::Optimize;
    request.parent = chart.hwnd;
    request.object = &object;
    // The values are gathered while the dialog is open and checked after it has gone. The starting
    // values are the opposite of, or differ from, what is expected, so the checks fail if the
    // dialog never appeared.
    struct Seen {
        QString caption;
        bool buyEnabled = true;
        bool sellEnterChecked = false;
        COLORREF shownAtOpen = 0;
        QStringList values;
        COLORREF backOnSellEnter = 0;
        int markBackOnSellEnter = -1;
        bool openAfterEscape = false;
    } seen;
    // Has to be queued before RunObjectDialog, which blocks until the dialog closes. The zero
    // timer fires once the dialog's own event loop is running.
    QTimer::singleShot(0, [&] {
        auto* d = ActiveDialog<CObjectOptimizeDlg>();
        if (!d)
            return;
        seen.caption = d->windowTitle();
        // Joined with "or", so one enabled buy radio is enough to fail the check.
        seen.buyEnabled = d->GetDlgItem(IDC_OPTIMIZE_RADIO_BUY_ENTER)->isEnabled()
                          || d->GetDlgItem(IDC_OPTIMIZE_RADIO_BUY_EXIT)->isEnabled();
        seen.sellEnterChecked = qobject_cast<QRadioButton*>(d->GetDlgItem(IDC_OPTIMIZE_RADIO_SELL_ENTER))->isChecked();
        seen.shownAtOpen = d->Colour()->GetColour();
        CListCtrlEx* list = d->VariableList().List();
        for (int row = 0; row < list->GetItemCount(); ++row)
            seen.values << list->GetItemText(row, 1);
        // Sell exit gets a colour and a mark; sell entry shows its own again.
        Click(*d, IDC_OPTIMIZE_RADIO_SELL_EXIT);
        PickColour(*d, d->Colour(), 0x00ABCD, IDC_OBJECT_COLOUR);
        Pick(d->MarkStyle(), 7);
        Click(*d, IDC_OPTIMIZE_RADIO_SELL_ENTER);
        seen.backOnSellEnter = d->Colour()->GetColour();
        seen.markBackOnSellEnter = int(d->MarkStyle()->GetCurSignalStyle());
        qobject_cast<QCheckBox*>(d->GetDlgItem(IDC_OBJECT_CHECK_NAME))->setChecked(true);
        // Row 0 is "Short" and column 1 its value. The text is only parsed when the dialog
        // applies, and comes out as 999.5.
        list->SetItemText(0, 1, QStringLiteral("999.5"));
        QTest::keyClick(d, Qt::Key_Escape);
        seen.openAfterEscape = d->isVisible();
        // Apply sends the record and keeps the dialog open; Cancel then closes it without a second
        // record.
        Click(*d, IDC_LOGIC_BUTTON_APPLY);
        Click(*d, IDC_LOGIC_BUTTON_CANCEL);
        // Ends the modal loop if Cancel did not, so that a failing run reports its checks instead
        // of waiting for ever.
        if (d->isVisible())
            d->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);

    EXPECT_EQ(seen.caption, QStringLiteral("매매전략설정(MACD전략)"));
    EXPECT_FALSE(seen.buyEnabled) << "a sell-only strategy has no buy lines to edit";
    EXPECT_TRUE(seen.sellEnterChecked);
    EXPECT_EQ(seen.shownAtOpen, colours[2]);
    EXPECT_EQ(seen.values, QStringList({QStringLiteral("12"), CListCtrlEx::MovingAverageNames()[3]}));
    EXPECT_EQ(seen.backOnSellEnter, colours[2]);
    EXPECT_EQ(seen.markBackOnSellEnter, 2);
    EXPECT_TRUE(seen.openAfterEscape);
    // An assertion rather than an expectation, because the lines below read records[0].
    ASSERT_EQ(chart.records.size(), 1) << "Close after Apply sends nothing more";
    EXPECT_EQ(chart.flags, QList<int>{0});
    const tagOptimizeLogic& sent = chart.records[0];
    EXPECT_EQ(sent.strLogicName, QStringLiteral("MACD전략"));
    EXPECT_EQ(sent.nShowTitle, 1);
    EXPECT_EQ(sent.nShowSignalName, 1);
    // The record numbers its fields differently from the object's element. Here nSubInfo1 is the
    // colour, nSubInfo2 the mark and nSubInfo3 the position, while the element keeps the mark in
    // SubInfo1 and the position in SubInfo2.
    EXPECT_EQ(sent.Formula[3].nSubInfo1, 0x00ABCD) << "the colour went to the line current when the picker closed";
    EXPECT_EQ(sent.Formula[3].nSubInfo2, 7);
    EXPECT_EQ(sent.Formula[3].nSubInfo3, 0);
    EXPECT_EQ(sent.Formula[2].nSubInfo1, int(colours[2]));
    EXPECT_EQ(sent.Formula[2].nSubInfo2, 2);
    EXPECT_EQ(sent.Formula[0].nSubInfo1, int(colours[0])) << "the buy lines go back unchanged";
    EXPECT_EQ(sent.nParamCount, 2);
    EXPECT_EQ(sent.FuncParam[0].dValue, 999.5);
    // The average's cell was not edited, so its name must turn back into the index 3.
    EXPECT_EQ(sent.FuncParam[1].dValue, 3.0);
}

// What a variable's cell may hold, for each of the three dialogs with variables.
TEST(LogicObjectDialog, VariableValuesOutsideZeroToThousandOrEmptyAreRefusedAndNothingIsSent)
{
    const QString invalid = QStringLiteral("유효한 변수값을 입력하세요");
    const QString empty = QStringLiteral("변수값을 입력하세요");
    // Both limits are themselves refused: 0 and 1000 fail where 0.01 and 999.5 pass. An empty cell
    // has a message of its own, while text that is no number counts as an invalid value. The field
    // sent matters only for accepted cases.
    struct Case {
        const char* text;
        QString box; // empty: accepted
        double sent;
    } cases[] = {
        {"0", invalid, 0}, {"1000", invalid, 0}, {"-5", invalid, 0}, {"abc", invalid, 0},
        {"", empty, 0},    {"999.5", {}, 999.5}, {"0.01", {}, 0.01},
    };
    const tagFuctionParam period{QStringLiteral("Period"), 0, 20.0};
    const tagFuctionParam average{QStringLiteral("MA"), 2, 4.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, so the texts compared below are the boxes of this case alone.
        dialog_tests::MessageLog boxes;
        // The signal dialog: the first row is edited; the second (a moving-average kind)
        // shows a name that is none of the eleven and keeps its kind.
        ChartWindowOf<tagSignalInfo> signalChart(WM_CHART_SIGNAL_APPLY);
        // These dialogs are filled through their own members rather than from a chart object, so
        // the window to report to must be set by hand.
        CObjectSignalDlg signal;
        signal.m_pChartWnd = signalChart.hwnd;
        signal.m_Signal.nVarCount = 2;
        signal.m_Signal.Vars[0] = period;
        signal.m_Signal.Vars[1] = average;
        RunModal<CObjectSignalDlg>(signal, [&](CObjectSignalDlg& d) {
            d.VariableList().List()->SetItemText(0, 1, QString::fromUtf8(c.text));
            // An unknown name is not an error: it adds no box of its own, and the variable keeps
            // the index 4 it came with.
            d.VariableList().List()->SetItemText(1, 1, QStringLiteral("없는이평"));
            Click(d, IDC_LOGIC_BUTTON_SAVE);
        });
        // The region and strategy dialogs refuse the same way.
        ChartWindowOf<tagRegionInfo> regionChart(WM_CHART_REGION_APPLY);
        CObjectRegionDlg region;
        region.m_pChartWnd = regionChart.hwnd;
        region.m_Region.nVarCount = 1;
        region.m_Region.Vars[0] = period;
        RunModal<CObjectRegionDlg>(region, [&](CObjectRegionDlg& d) {
            d.VariableList().List()->SetItemText(0, 1, QString::fromUtf8(c.text));
            Click(d, IDC_LOGIC_BUTTON_APPLY);
        });
        ChartWindowOf<tagOptimizeLogic> strategyChart(WM_CHART_OPTIMIZE_APPLY);
        CObjectOptimizeDlg strategy;
        strategy.m_pChartWnd = strategyChart.hwnd;
        strategy.m_Logic.nParamCount = 1;
        // Kind 4 instead of 0: the cell is still read as a number and held to the same limits.
        strategy.m_Logic.FuncParam[0] = {QStringLiteral("Period"), 4, 20.0};
        RunModal<CObjectOptimizeDlg>(strategy, [&](CObjectOptimizeDlg& d) {
            d.VariableList().List()->SetItemText(0, 1, QString::fromUtf8(c.text));
            Click(d, IDC_LOGIC_BUTTON_APPLY);
        });

        if (c.box.isEmpty()) {
            EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(u'|').toStdString();
            ASSERT_EQ(signalChart.records.size(), 1);
            EXPECT_EQ(signalChart.flags, QList<int>{1});
            EXPECT_EQ(signalChart.records[0].Vars[0].dValue, c.sent);
            EXPECT_EQ(signalChart.records[0].Vars[1].dValue, 4.0) << "an unknown average name keeps the kind";
            ASSERT_EQ(regionChart.records.size(), 1);
            EXPECT_EQ(regionChart.records[0].Vars[0].dValue, c.sent);
            ASSERT_EQ(strategyChart.records.size(), 1);
            EXPECT_EQ(strategyChart.records[0].FuncParam[0].dValue, c.sent);
        } else {
            // One box from each of the three dialogs, all with the same wording, and no record
            // from any of them.
            EXPECT_EQ(boxes.texts, QStringList({c.box, c.box, c.box}));
            EXPECT_TRUE(signalChart.records.isEmpty());
            EXPECT_TRUE(regionChart.records.isEmpty());
            EXPECT_TRUE(strategyChart.records.isEmpty());
        }
    }
}

// Two of the stored settings are changed in the dialog, the fill style from 3 to 100 and the line
// width from 1 to 3. The others have to come back as the object held them.
TEST(LogicObjectDialog, RegionOpensFromItsObjectAndSendsItsPickersWithoutVariables)
{
    CObjectIndex object(OBJECT_KIND_REGION, 0, QStringLiteral("강세구간"));
    CObjectElement* element = object.AddObjElement(QStringLiteral("강세구간"), PST_CLOSE);
    element->SetLineColor(0x112233);
    element->SetSubInfo1(2); // draw type
    element->SetSubInfo2(3); // fill style
    element->SetLineStyle(1);
    element->SetLineWeight(1);
    // For a region this is the show-name flag, sent on as bShowName.
    object.SetIchimokuFiilBand(1);

    ChartWindowOf<tagRegionInfo> chart(WM_CHART_REGION_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::Region;
    request.parent = chart.hwnd;
    request.object = &object;
    QString caption;
    int rows = -1;
    QTimer::singleShot(0, [&] {
        auto* d = ActiveDialog<CObjectRegionDlg>();
        if (!d)
            return;
        caption = d->windowTitle();
        rows = d->VariableList().List()->GetItemCount();
        CLineThickComboBox* width = d->LineControls().Width();
        // The entry is looked up by the width it stands for, not by its row in the list.
        Pick(width, width->findData(3));
        auto* rect = dynamic_cast<CRectStyleComboBox*>(d->GetDlgItem(IDC_OBJECT_COMBO_RECT));
        // No activated signal is emitted here, yet the record sent by Apply must carry 100.
        rect->SetCurRectStyle(100);
        Click(*d, IDC_LOGIC_BUTTON_APPLY);
        // A colour changed after Apply and then Close goes nowhere.
        dynamic_cast<CColourPicker*>(d->GetDlgItem(IDC_OBJECT_COLOUR))->SetColour(0x00FF00);
        Click(*d, IDC_LOGIC_BUTTON_CANCEL);
        if (d->isVisible())
            d->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);

    EXPECT_EQ(caption, QStringLiteral("강약구간설정(강세구간)"));
    // An object without variables leaves the list empty, and the check of the variable cells must
    // not hold Apply back.
    EXPECT_EQ(rows, 0);
    // A single record also shows that Close sent nothing after the late colour change.
    ASSERT_EQ(chart.records.size(), 1);
    const tagRegionInfo& sent = chart.records[0];
    EXPECT_EQ(sent.strName, QStringLiteral("강세구간"));
    EXPECT_EQ(sent.crColor, COLORREF(0x112233));
    EXPECT_EQ(sent.nDrawType, 2);
    EXPECT_EQ(sent.nRectStyle, 100);
    EXPECT_EQ(sent.nLineStyle, 1);
    EXPECT_EQ(sent.nLineWidth, 3);
    EXPECT_EQ(sent.bShowName, 1);
    EXPECT_EQ(sent.nVarCount, 0);
}

TEST(LogicObjectDialog, PatternShowsItsMarkFromTheSixtySymbolsAndOkSendsTheChosenOne)
{
    ChartWindowOf<tagPatternInfo> chart(WM_CHART_PATTERN_APPLY);
    CObjectPatternDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    // The mark is left at the record's default, whose symbol the dialog is expected to show as
    // "↗".
    dialog.m_Pattern.strName = QStringLiteral("망치형");
    dialog.m_Pattern.nPosition = 1;
    QString shown;
    int count = 0;
    bool openAfterEscape = false;
    const int result = RunModal<CObjectPatternDlg>(dialog, [&](CObjectPatternDlg& d) {
        shown = d.Mark()->currentText();
        count = d.Mark()->count();
        // The key goes to the mark picker, the control a user would be in, and must not reach the
        // dialog as a request to close.
        QTest::keyClick(d.Mark(), Qt::Key_Escape);
        openAfterEscape = d.isVisible();
        // The entries stand in the order of the symbols, so entry 33 is sent as nMark 33, which is
        // "★".
        Pick(d.Mark(), 33);
        Click(d, IDC_LOGIC_BUTTON_SAVE);
    });
    EXPECT_EQ(shown, QStringLiteral("↗"));
    EXPECT_EQ(count, CHART_MARK_SYMBOL_COUNT);
    EXPECT_TRUE(openAfterEscape);
    // Save both sends the record, with flag 1, and closes the dialog with IDOK.
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.flags, QList<int>{1});
    EXPECT_EQ(GetChartMarkSymbol(chart.records[0].nMark), QStringLiteral("★"));
    EXPECT_EQ(chart.records[0].nMark, 33);
    EXPECT_EQ(chart.records[0].nPosition, 1);
    EXPECT_EQ(chart.records[0].strName, QStringLiteral("망치형"));
}

TEST(LogicObjectDialog, SwingPointsOpenWithTheDefaultOfThePeriodAndKeepEachTurnRowsOwnMark)
{
    CObjectIndex object(OBJECT_KIND_SWING, 0, QStringLiteral("전환점"));
    object.AddObjElement(QStringLiteral("하락전환"), PST_CLOSE);
    object.AddObjElement(QStringLiteral("상승전환"), PST_CLOSE);
    // DBL_MAX marks a value that was never set. The dialog then offers the default for the chart's
    // period, 5.00 here.
    object.SetCalcObj_Value(DBL_MAX);
    // Period choice 4 is what enables the edit field for the user's own period; the 33 below is
    // that period.
    object.SetCalcObjI_Info(4); // "User"
    object.SetCalcObj_Type(33);
    // Element 0 fills the first set of fields and element 1 the second. SubInfo1 is the turn's
    // mark, LineColor the turn's colour and SameLineColor the colour of the matching horizontal
    // line, so 0x00A5FF is expected back in LineColor1.
    object.GetObjElement(0)->SetSubInfo1(7);
    object.GetObjElement(0)->SetLineColor(0x0000FF);
    object.GetObjElement(0)->SetSameLineColor(0x00A5FF);
    object.GetObjElement(1)->SetSubInfo1(3);
    object.GetObjElement(1)->SetLineColor(0xFF0000);
    object.GetObjElement(1)->SetSameLineColor(0x8B8B00);

    ChartWindowOf<tagSwingPointInfo> chart(WM_CHART_SWING_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::Swing;
    request.parent = chart.hwnd;
    request.object = &object;
    // The chart's period type, from which the default turn value is taken when the object has
    // none.
    request.periodType = 4;
    struct Seen {
        QString value;
        bool userPeriodEnabled = false;
        int markOfRow0 = -1;
        COLORREF colourOfRow0 = 0;
        bool periodEnabledInBarMode = true;
        QString labelInBarMode;
    } seen;
    QTimer::singleShot(0, [&] {
        auto* d = ActiveDialog<CObjectSwingDlg>();
        if (!d)
            return;
        seen.value = qobject_cast<QLineEdit*>(d->GetDlgItem(IDC_SWING_EDIT_VALUE))->text();
        seen.userPeriodEnabled = d->GetDlgItem(IDC_SWING_EDIT_USERPERIOD)->isEnabled();
        // The up turn gets a new colour and mark; the down turn shows its own again.
        d->TurnList()->setCurrentItem(d->TurnList()->Row(1));
        // Set without a close-up message, so the dialog has to pick the colour up from the picker
        // itself before row 0 replaces it.
        d->TurnColour()->SetColour(0x00CC00);
        Pick(d->TurnMark(), 33);
        // Changing rows must keep what was chosen for row 1 and show row 0's own mark 7 and colour
        // 0x0000FF.
        d->TurnList()->setCurrentItem(d->TurnList()->Row(0));
        seen.markOfRow0 = d->TurnMark()->currentIndex();
        seen.colourOfRow0 = d->TurnColour()->GetColour();
        // The support line's colour from its picker's close-up.
        Click(*d, IDC_SWING_RADIO_SUPPORT);
        PickColour(*d, d->LineColour(), 0x123456, IDC_SWING_COLOUR_LINE);
        Pick(d->LineStyle(), 2);
        // Counting bars needs no period, so its combo is disabled and the value's label changes.
        // The value 5 lies above this mode's limit of 2, so Apply goes through.
        Click(*d, IDC_SWING_RADIO_COUNT);
        seen.periodEnabledInBarMode = d->GetDlgItem(IDC_SWING_COMBO_PERIOD)->isEnabled();
        seen.labelInBarMode = d->GetDlgItem(IDC_SWING_LABEL_VALUE)->property("text").toString();
        Click(*d, IDC_LOGIC_BUTTON_APPLY);
        Click(*d, IDC_LOGIC_BUTTON_CANCEL);
        if (d->isVisible())
            d->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);

    EXPECT_EQ(seen.value, QStringLiteral("5.00"));
    EXPECT_TRUE(seen.userPeriodEnabled);
    EXPECT_EQ(seen.markOfRow0, 7);
    EXPECT_EQ(seen.colourOfRow0, COLORREF(0x0000FF));
    EXPECT_FALSE(seen.periodEnabledInBarMode);
    EXPECT_EQ(seen.labelInBarMode, QStringLiteral("전환봉수"));
    ASSERT_EQ(chart.records.size(), 1);
    const tagSwingPointInfo& sent = chart.records[0];
    EXPECT_EQ(sent.CalcType, 1);
    EXPECT_EQ(sent.SwingValue, 5.0);
    EXPECT_EQ(sent.SwingDraw1, 7);
    EXPECT_EQ(sent.SwingDraw2, 33);
    EXPECT_EQ(sent.SwingColor2, COLORREF(0x00CC00));
    EXPECT_EQ(sent.LineColor2, COLORREF(0x123456));
    EXPECT_EQ(sent.LineStyle2, 2);
    EXPECT_EQ(sent.LineColor1, COLORREF(0x00A5FF));
    EXPECT_EQ(sent.SwingPeriod, 4) << "the stored period goes out unchanged in bar-count mode";
    EXPECT_EQ(sent.UserPeriod, 33);
}

TEST(LogicObjectDialog, SwingTurnValuesAtOrBelowTheirLimitAreRefusedWithTheModesMessage)
{
    struct Case {
        int calcType;
        const char* text;
        const char* box; // null: accepted
    } cases[] = {
        {0, "0", "유효한 전환 비율이 아닙니다"}, {0, "-1", "유효한 전환 비율이 아닙니다"}, {0, "0.01", nullptr},
        {1, "2", "유효한 전환 칸수가 아닙니다"}, {1, "0", "유효한 전환 칸수가 아닙니다"},  {1, "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog_tests::MessageLog boxes;
        CSoundRecorder sounds;
        ChartWindowOf<tagSwingPointInfo> chart(WM_CHART_SWING_APPLY);
        CObjectSwingDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_Swing.CalcType = c.calcType;
        // A valid value in both modes that none of the cases types, so finding 7.0 afterwards
        // shows that the refused text was not stored.
        dialog.m_Swing.SwingValue = 7.0;
        dialog.m_Swing.SwingPeriod = 1;
        RunModal<CObjectSwingDlg>(dialog, [&](CObjectSwingDlg& d) {
            qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_SWING_EDIT_VALUE))->setText(QString::fromUtf8(c.text));
            Click(d, IDC_LOGIC_BUTTON_SAVE);
        });
        if (!c.box) {
            EXPECT_TRUE(boxes.texts.isEmpty());
            ASSERT_EQ(chart.records.size(), 1);
            EXPECT_EQ(chart.flags, QList<int>{1});
            EXPECT_EQ(chart.records[0].SwingValue, QString::fromUtf8(c.text).toDouble());
        } else {
            EXPECT_EQ(boxes.texts, QStringList{QString::fromUtf8(c.box)});
            EXPECT_EQ(sounds.BeepCount(), 1) << "a beep with the message";
            EXPECT_TRUE(chart.records.isEmpty());
            EXPECT_EQ(dialog.m_Swing.SwingValue, 7.0) << "a refused value stores nothing";
        }
    }
}

TEST(LogicObjectDialog, NewsOffersItsTwoDrawTypesAndSendsTheStoredOneWhenThePickerShowsNone)
{
    // The picker offers draw types 1 and 7 only. For a stored 3 or 0 it shows no selection, and
    // the stored number must still be sent, not the picker's -1.
    struct Case {
        int stored;
        int selected; // what the picker shows, -1 none
    } cases[] = {{1, 1}, {7, 7}, {3, -1}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CObjectIndex object(OBJECT_KIND_INDICATOR, 0, QStringLiteral("뉴스"));
        CObjectElement* element = object.AddObjElement(QStringLiteral("뉴스"), PST_CLOSE);
        element->SetLineColor(0x008000);
        element->SetSubInfo1(c.stored);
        // News keeps its fill flag in this setting. It starts at 1 and is unticked in the dialog,
        // so bFill must be sent as 0.
        object.SetN_MAPeriodSignal(1); // fill
        ChartWindowOf<tagNewsNoticeInfo> chart(WM_CHART_NEWS_APPLY);
        ChartObjectDialogRequest request;
        request.dialog = ChartObjectDialog::News;
        request.parent = chart.hwnd;
        request.object = &object;
        int entries = 0;
        // Starts at -2 because -1 is a genuine answer here, a picker with nothing selected.
        int shown = -2;
        bool openAfterApply = false;
        QTimer::singleShot(0, [&] {
            auto* d = ActiveDialog<CObjectNewsDlg>();
            if (!d)
                return;
            entries = d->LineControls().DrawType()->count();
            shown = d->LineControls().DrawType()->GetCurDrawType();
            qobject_cast<QCheckBox*>(d->GetDlgItem(IDC_NEWS_CHECK_FILL))->setChecked(false);
            Click(*d, IDC_LOGIC_BUTTON_APPLY);
            openAfterApply = d->isVisible();
            Click(*d, IDC_LOGIC_BUTTON_CANCEL);
            if (d->isVisible())
                d->EndDialog(-7);
        });
        object_dialogs::RunObjectDialog(request);
        EXPECT_EQ(entries, 2);
        EXPECT_EQ(shown, c.selected);
        EXPECT_TRUE(openAfterApply);
        ASSERT_EQ(chart.records.size(), 1) << "Close sends nothing more";
        EXPECT_EQ(chart.flags, QList<int>{0});
        EXPECT_EQ(chart.records[0].nDrawType, c.stored);
        EXPECT_EQ(chart.records[0].bFill, 0);
        EXPECT_EQ(chart.records[0].bShowTitle, 1);
        EXPECT_EQ(chart.records[0].crColor, COLORREF(0x008000));
        EXPECT_EQ(chart.records[0].strName, QStringLiteral("뉴스"));
    }
}

// The dialog starts from a default record. Only the colour of D-2 and the width of D-3 are
// changed, so any other difference would be an edit that went to the wrong depth.
TEST(LogicObjectDialog, MarketMapKeepsEachDepthsBorderAndSendsTheDefaultsOtherwiseUnchanged)
{
    ChartWindowOf<tagMarketMapConfigInfo> chart(WM_CHART_MARKETMAP_APPLY);
    CObjectMarketMapDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    QStringList rows;
    bool openAfterKeys = false;
    RunModal<CObjectMarketMapDlg>(dialog, [&](CObjectMarketMapDlg& d) {
        for (int row = 0; row < d.DepthList()->GetItemCount(); ++row)
            rows << d.DepthList()->GetItemText(row, 0);
        // D-2 gets a colour through its picker's close-up, then D-3 a width.
        emit d.DepthList()->itemClicked(d.DepthList()->Row(1), 0);
        // D-2 is index 1, so the colour belongs in crLevelColor[1]. The row change that follows
        // must not carry it over to D-3.
        PickColour(d, d.LineControls().Colour(), 0x445566, IDC_MAP_COLOUR_DEPTH);
        emit d.DepthList()->itemClicked(d.DepthList()->Row(2), 0);
        emit d.DepthList()->itemClicked(d.DepthList()->Row(2), 0); // the current row: nothing
        CLineThickComboBox* width = d.LineControls().Width();
        Pick(width, width->findData(5));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(d.DepthList(), key);
        // Return usually presses a dialog's default button and Escape rejects it; here neither may
        // close the dialog while the list has the keys.
        openAfterKeys = d.isVisible();
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    EXPECT_EQ(rows, QStringList({QStringLiteral("D-1"), QStringLiteral("D-2"), QStringLiteral("D-3")}));
    EXPECT_TRUE(openAfterKeys);
    ASSERT_EQ(chart.records.size(), 1);
    const tagMarketMapConfigInfo& sent = chart.records[0];
    // A second default record to compare with, so the untouched fields are checked without
    // repeating their values.
    const tagMarketMapConfigInfo fresh;
    EXPECT_EQ(sent.crLevelColor[1], COLORREF(0x445566));
    EXPECT_EQ(sent.crLevelColor[2], fresh.crLevelColor[2]);
    EXPECT_EQ(sent.nLevelWidth[2], 5);
    EXPECT_EQ(sent.nLevelWidth[0], 2);
    EXPECT_EQ(sent.nLevelWidth[1], 1);
    EXPECT_EQ(sent.nSelectOutline, 1);
    EXPECT_EQ(sent.crSelectColor, COLORREF(0));
    EXPECT_EQ(sent.nSelectWidth, 2);
    EXPECT_EQ(sent.nSelectStyle, 0);
    EXPECT_EQ(sent.nLevelStyle, fresh.nLevelStyle);
}

} // namespace logic_object_dialog_test
