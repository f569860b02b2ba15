// The market-data dialog: spreads' multipliers shown trimmed and refused when they cannot
// divide, statistic periods, the cycle draw types, the cumulative-data option, and the
// reset from the INI form of the definition, written in CP949 by Python.
#include "ObjectDialogTestSupport.h"

#include "ChartDialogs/ObjectDialogs.h"
#include "ChartDialogs/ObjectIndicaCOMDlg.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace market_dialog_test {

using namespace object_dialog_ids;
using object_dialog_tests::RunModal;
using MarketWindow = object_dialog_tests::ChartWindowOf<tagLogicIndicaMarketDB>;

// The point is 4 pixels in from the top left corner, not the centre: a check box may be wider than
// its mark and text, and a click on the empty part would not toggle it.
void Click(CDialog& dialog, UINT id)
{
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton, {}, QPoint(4, 4));
}

// Reads an edit or a label through one call. The id must name one of these two, as the second cast
// is used without a test.
QString Text(CDialog& dialog, UINT id)
{
    if (auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)))
        return edit->text();
    return qobject_cast<QLabel*>(dialog.GetDlgItem(id))->text();
}

// Also serves the tests that are not about spreads: the operator's field then holds the market
// option, and the first multiplier holds a statistic's period.
tagLogicIndicaMarketDB SpreadRecord(int op, double first, double second)
{
    tagLogicIndicaMarketDB r;
    r.strName = QStringLiteral("Spread");
    r.nYScaleType = 9;
    r.nLineCount = 1;
    r.lines[0].crColor = 0x00AA00;
    r.lines[0].nStyle = 0;
    r.nMarketOption = op;
    r.dSpread1 = first;
    r.dSpread2 = second;
    return r;
}

// Message boxes answered and kept.
struct Boxes {
    // The hook keeps a pointer to this object, so a Boxes must stay where it was built: a copy
    // would leave the hook writing into the first one.
    Boxes()
        : previous(SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
              texts << text;
              return IDOK;
          }))
    {
    }
    // The destructor puts the former hook back even when a failed ASSERT leaves the test early.
    ~Boxes() { SetMessageBoxHook(previous); }
    // Declared before previous on purpose of order: members are built in the order they are
    // declared, and building previous installs the hook that writes into this list.
    QStringList texts;
    MessageBoxHook previous;
};

// Opened through RunObjectDialog, the dialog has to build its record from the pane's object. The
// values are read back from the controls and then from the record that Save sends.
TEST(IndicatorObjectDialog, MarketSpreadOpensFromThePanesObjectWithItsMultipliersTrimmed)
{
    CObjectIndex object(OBJECT_KIND_COMPARE_ANALYSIS, 9, QStringLiteral("KOSPI"));
    object.AddObjElement(QStringLiteral("Spread"), PST_CLOSE)->SetLineColor(0x00AA00);
    // These three become the first multiplier, the second multiplier and the operator: 1.0 is
    // shown as "1", 0.5 as "0.5", and 2 is the index in the operator combo.
    object.SetCalcObjD_Info(1.0);
    object.SetCalcObj_Value(0.5);
    object.SetCalcObjI_Info(2);
    MarketWindow chart(WM_CHART_MARKET_INDICA_APPLY);
    ChartObjectDialogRequest request;
    request.dialog = ChartObjectDialog::IndicaCOM;
    request.parent = chart.hwnd;
    request.object = &object;
    // The first multiplier is labelled with this item, "x VIC", and the second with the object's
    // own name, "x KOSPI", which is also in the caption.
    request.itemName = QStringLiteral("VIC");
    struct Seen {
        QString caption, first, second, label1, label2;
        int op = -1;
        bool editsHidden = false, resetHidden = false;
        int grownBy = 0;
    } seen;
    // Queued before the blocking call below, so that it runs inside the dialog's modal loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CObjectIndicaCOMDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.caption = dialog->Caption();
        seen.first = Text(*dialog, IDC_COM_EDIT_SPREAD1);
        seen.second = Text(*dialog, IDC_COM_EDIT_SPREAD2);
        seen.label1 = Text(*dialog, IDC_COM_LABEL_SPREAD1);
        seen.label2 = Text(*dialog, IDC_COM_LABEL_SPREAD2);
        seen.op = qobject_cast<QComboBox*>(dialog->GetDlgItem(IDC_COM_COMBO_OPERATOR))->currentIndex();
        // Both edits must be hidden for this to be true; one left showing would fail the test.
        // Their texts can be read all the same.
        seen.editsHidden = dialog->GetDlgItem(IDC_COM_EDIT_SPREAD1)->isHidden()
                           && dialog->GetDlgItem(IDC_COM_EDIT_SPREAD2)->isHidden();
        seen.resetHidden = dialog->GetDlgItem(IDC_LOGIC_BUTTON_INIT)->isHidden()
                           && dialog->GetDlgItem(IDC_COMDLG_BUTTON_DETAIL)->isHidden();
        const int height = dialog->height();
        // The handler is called directly because the detail button is hidden in this opening. The
        // height taken before and after gives the size of the detail area.
        dialog->OnAlldlgButtonDetail();
        seen.grownBy = dialog->height() - height;
        Click(*dialog, IDC_LOGIC_BUTTON_SAVE);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    object_dialogs::RunObjectDialog(request);
    EXPECT_EQ(seen.caption, QStringLiteral("KOSPI 속성 설정"));
    EXPECT_EQ(seen.first, QStringLiteral("1"));
    EXPECT_EQ(seen.second, QStringLiteral("0.5"));
    EXPECT_EQ(seen.label1, QStringLiteral("x VIC"));
    EXPECT_EQ(seen.label2, QStringLiteral("x KOSPI"));
    EXPECT_EQ(seen.op, 2);
    EXPECT_TRUE(seen.editsHidden);
    EXPECT_TRUE(seen.resetHidden);
    EXPECT_EQ(seen.grownBy, CObjectIndicaCOMDlg::kDetailHeight) << "it opened collapsed by the detail area";
    ASSERT_EQ(chart.records.size(), 1);
    EXPECT_EQ(chart.flags, QList<int>{1});
    EXPECT_EQ(chart.records[0].dSpread1, 1.0);
    EXPECT_EQ(chart.records[0].dSpread2, 0.5);
    EXPECT_EQ(chart.records[0].nMarketOption, 2);
    EXPECT_EQ(chart.records[0].lines[0].crColor, COLORREF(0x00AA00));
    // SpreadText drops the zeros at the end together with a bare decimal point, so 10.0 gives "10"
    // and not "1". A value as small as 0.00004 is below the decimals kept and gives "0".
    EXPECT_EQ(object_dialog::SpreadText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(object_dialog::SpreadText(10.0), QStringLiteral("10"));
    EXPECT_EQ(object_dialog::SpreadText(0.00004), QStringLiteral("0"));
}

// A refused pair leaves both stored multipliers as they were, 1.0 and 0.5, even when one of the
// two typed values was good. The record is sent nonetheless, with the old pair.
TEST(IndicatorObjectDialog, MarketSpreadRefusesWhatCannotBeStoredAndStillSends)
{
    // A second value of 0 is refused only with operator 3, the division; with operator 0 the same
    // "2" and "0" are stored as 2.0 and 0.0. An empty told means that no message may appear.
    struct Case {
        const char* name;
        int op;
        const char* first;
        const char* second;
        const char* told;
        double sent1, sent2;
        int sentOp;
    } cases[] = {
        {"division by 0", 3, "2", "0", "Spread2값에 0을 나눌수 없습니다", 1.0, 0.5, 3},
        {"no first value", 1, "", "4", "Spread1값을 입력하세요", 1.0, 0.5, 1},
        {"no second value", 1, "2", "", "Spread2값을 입력하세요", 1.0, 0.5, 1},
        {"both given", 0, "2", "0", "", 2.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        Boxes boxes;
        MarketWindow chart(WM_CHART_MARKET_INDICA_APPLY);
        CObjectIndicaCOMDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_nObjectKind = 6;
        dialog.m_nScaleType = 9;
        dialog.m_LogicIndicaMarketDB = SpreadRecord(c.op, 1.0, 0.5);
        RunModal<CObjectIndicaCOMDlg>(dialog, [&](CObjectIndicaCOMDlg& d) {
            qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_COM_EDIT_SPREAD1))->setText(QString::fromLatin1(c.first));
            qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_COM_EDIT_SPREAD2))->setText(QString::fromLatin1(c.second));
            // Applied twice with the same texts: the refusal must neither be remembered and kept
            // silent the second time nor stop the sending.
            Click(d, IDC_LOGIC_BUTTON_APPLY);
            Click(d, IDC_LOGIC_BUTTON_APPLY);
        });
        // Tests the first character of told, so an empty string gives an empty list and any other
        // text is expected twice, once for each Apply.
        const QStringList told = *c.told ? QStringList{QString::fromUtf8(c.told), QString::fromUtf8(c.told)} : QStringList{};
        EXPECT_EQ(boxes.texts, told) << c.name << ": told on every Apply";
        // Must hold before records[1], the one sent by the second Apply, can be read.
        ASSERT_EQ(chart.records.size(), 2) << c.name << ": sent after the message";
        EXPECT_EQ(chart.records[1].dSpread1, c.sent1) << c.name;
        EXPECT_EQ(chart.records[1].dSpread2, c.sent2) << c.name;
        EXPECT_EQ(chart.records[1].nMarketOption, c.sentOp) << c.name;
    }
}

// The kind, the sub-kind, the scale and the option together decide which draw types are offered
// and which extra control is shown. Each case gives one such set and what has to follow from it.
TEST(IndicatorObjectDialog, MarketDrawTypesStatisticPeriodAndCumulativeOptionByKind)
{
    // Two sets of draw types occur: 0 and 6 for a compared item, a cycle and a price on a
    // comparison chart, and 0 to 5 for the rest. An option of -1 hides the cumulative check that
    // the option 1 shows for the same kind and scale.
    struct Case {
        const char* name;
        int kind, subKind, scale, option;
        QList<int> drawTypes;
        bool periodShown, cumulativeShown;
    } cases[] = {
        {"compared item", 3, 0, 4, -1, {0, 6}, false, false},
        {"cycle", 5, 0, 4, 12, {0, 6}, false, false},
        {"price on a comparison chart", 0, 3, 0, -1, {0, 6}, false, false},
        {"market data with the option", 4, 0, 3, 1, {0, 1, 2, 3, 4, 5}, false, true},
        {"market data without it", 4, 0, 3, -1, {0, 1, 2, 3, 4, 5}, false, false},
        {"a statistic", 6, 0, 11, 0, {0, 1, 2, 3, 4, 5}, true, false},
    };
    for (const Case& c : cases) {
        Boxes boxes;
        MarketWindow chart(WM_CHART_MARKET_INDICA_APPLY);
        CObjectIndicaCOMDlg dialog;
        dialog.m_pChartWnd = chart.hwnd;
        dialog.m_nObjectKind = c.kind;
        dialog.m_nObjectSubKind = c.subKind;
        dialog.m_nScaleType = c.scale;
        // The 20.0 is the statistic's period at the opening. The refused 0 must leave it as it is.
        dialog.m_LogicIndicaMarketDB = SpreadRecord(c.option, 20.0, 1.0);
        dialog.m_LogicIndicaMarketDB.nYScaleType = c.scale;
        QList<int> drawTypes;
        bool periodShown = false, cumulativeShown = false;
        QString periodLabel;
        RunModal<CObjectIndicaCOMDlg>(dialog, [&](CObjectIndicaCOMDlg& d) {
            CDrawTypeComboBox* types = d.LineControls().DrawType();
            // Collects the value behind each entry, not its text, in the order of the combo.
            for (int i = 0; i < types->count(); ++i)
                drawTypes << int(types->GetItemData(i));
            periodShown = !d.GetDlgItem(IDC_COM_EDIT_SPREAD1)->isHidden();
            cumulativeShown = !d.GetDlgItem(IDC_COM_CHECK_CUMULATIVE)->isHidden();
            periodLabel = Text(d, IDC_LOGIC_LABEL_OPTION);
            // The option 1 opens with the check set, so this click clears it and the record goes
            // out with 0.
            if (cumulativeShown)
                Click(d, IDC_COM_CHECK_CUMULATIVE);
            if (periodShown) {
                // First a period of 0, which is told and not stored, then 30, which is taken. The
                // first record therefore carries 20 and the last 30.
                qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_COM_EDIT_SPREAD1))->setText(QStringLiteral("0"));
                Click(d, IDC_LOGIC_BUTTON_APPLY);
                qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_COM_EDIT_SPREAD1))->setText(QStringLiteral("30"));
            }
            Click(d, IDC_LOGIC_BUTTON_APPLY);
        });
        EXPECT_EQ(drawTypes, c.drawTypes) << c.name;
        EXPECT_EQ(periodShown, c.periodShown) << c.name;
        EXPECT_EQ(cumulativeShown, c.cumulativeShown) << c.name;
        // Guards first() and last(), which may not be called on an empty list.
        ASSERT_FALSE(chart.records.isEmpty()) << c.name;
        const tagLogicIndicaMarketDB& last = chart.records.last();
        if (c.periodShown) {
            EXPECT_EQ(periodLabel, QStringLiteral(" 기간값")) << c.name;
            // Exactly one message: the Apply with 30 adds none.
            EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Spread1값을 입력하세요")}) << c.name << ": a period of 0";
            EXPECT_EQ(chart.records.first().dSpread1, 20.0) << c.name << ": the period of 0 not stored";
            EXPECT_EQ(last.dSpread1, 30.0) << c.name;
        } else if (c.cumulativeShown) {
            EXPECT_EQ(last.nMarketOption, 0) << c.name << ": the check cleared";
        } else {
            // The options -1 and 12 must come back unchanged, as these cases show no control that
            // edits them.
            EXPECT_EQ(last.nMarketOption, c.option) << c.name << ": nothing stored";
        }
    }
}

// The definition file holds more lines and base values than the record has room for, and leaves
// some keys out. The reset has to cut the surplus and fill the gaps with defaults.
TEST(IndicatorObjectDialog, MarketResetReadsTheScalesSectionOfTheIniDefinitionWithinTheRecordsRoom)
{
    QTemporaryDir dir;
    const QString sys = object_dialog_tests::SystemFolder(dir.path());
    // The two sections give different decimals, 4 and 2. The dialog has scale type 4 and must read
    // COMPARE_YSCALE, so a 2 in the edit shows that the right section was found.
    QString text = QStringLiteral("[PRICE_YSCALE]\r\nFloatPoint=4\r\n[COMPARE_YSCALE]\r\nFloatPoint=2\r\nTitle=0\r\n"
                                  "TitleObjDsp=3\r\nSUBDB_CNT=7\r\n");
    for (int i = 1; i <= 7; ++i)
        text += QStringLiteral("SUBDB_Color%1=%2\r\nSUBDB_Style%1=1\r\nSUBDB_DrawType%1=0\r\n").arg(i).arg(i * 16);
    text += QStringLiteral("BASE_CNT=25\r\n");
    // Each value ends in a unit, as in "20.5원", and the number must be read from in front of it.
    // Neither a colour nor a style is given for these lines.
    for (int i = 1; i <= 25; ++i)
        text += QStringLiteral("BASE_Type%1=1\r\nBASE_Value%1=%2.5원\r\n").arg(i).arg(i);
    // The file's name is the record's strName with ".ind" added, in the folder the dialog derives
    // from the system path. The test stops here if the file cannot be written, as all that follows
    // reads it.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(
        ResolvePath(GetPath_Logic_Indica(sys) + QStringLiteral("비교차트.ind")), text, "cp949"));

    MarketWindow chart(WM_CHART_MARKET_INDICA_APPLY);
    CObjectIndicaCOMDlg dialog;
    dialog.m_pChartWnd = chart.hwnd;
    dialog.m_strPathChtSys = sys;
    dialog.m_nObjectKind = 3;
    dialog.m_nScaleType = 4;
    dialog.m_LogicIndicaMarketDB.strName = QStringLiteral("비교차트");
    dialog.m_LogicIndicaMarketDB.nYScaleType = 4;
    // One line before the reset. The fifth line checked below can only have come from the file.
    dialog.m_LogicIndicaMarketDB.nLineCount = 1;
    QString shownDecimals;
    int rows = 0;
    RunModal<CObjectIndicaCOMDlg>(dialog, [&](CObjectIndicaCOMDlg& d) {
        // Runs the reset's handler directly. It changes what the open dialog holds; the chart gets
        // the result only with the Apply below.
        d.OnLogicButtonInit();
        shownDecimals = Text(d, IDC_LOGIC_EDIT_FLOATING);
        rows = d.BaseValueEditor().List()->GetItemCount();
        Click(d, IDC_LOGIC_BUTTON_APPLY);
    });
    // A missing file would be told by a notice, so the list must be empty. On failure the texts
    // are printed, joined by a bar.
    EXPECT_TRUE(chart.notices.isEmpty()) << chart.notices.join(u'|').toStdString();
    EXPECT_EQ(shownDecimals, QStringLiteral("2"));
    // Of the 25 base values in the file the first 20 are kept, in the editor's list as in the
    // record sent.
    EXPECT_EQ(rows, 20);
    ASSERT_EQ(chart.records.size(), 1);
    const tagLogicIndicaMarketDB& sent = chart.records[0];
    EXPECT_EQ(sent.nDecimal, 2);
    EXPECT_EQ(sent.bShowTitle, 0);
    EXPECT_EQ(sent.nTitleMode, 3);
    EXPECT_EQ(sent.lines[4].crColor, COLORREF(80)) << "five lines: the record's room";
    EXPECT_EQ(sent.lines[4].nStyle, 1);
    EXPECT_EQ(sent.lines[0].nWidth, 1) << "the width's default";
    EXPECT_EQ(sent.nBaseCount, 20);
    EXPECT_EQ(sent.bases[19].dValue, 20.5);
    // The file names no colour and no style for base lines, so 0x7F7F7F and 2 are the defaults.
    EXPECT_EQ(sent.bases[19].crColor, COLORREF(0x7F7F7F));
    EXPECT_EQ(sent.bases[19].nStyle, 2);

    // Another name: no such file.
    MarketWindow other(WM_CHART_MARKET_INDICA_APPLY);
    // The same system folder but a name without a file: the reset sends one notice to this second
    // window.
    CObjectIndicaCOMDlg missing;
    missing.m_pChartWnd = other.hwnd;
    missing.m_strPathChtSys = sys;
    missing.m_LogicIndicaMarketDB.strName = QStringLiteral("업종");
    missing.m_LogicIndicaMarketDB.nYScaleType = 3;
    RunModal<CObjectIndicaCOMDlg>(missing, [&](CObjectIndicaCOMDlg& d) { d.OnLogicButtonInit(); });
    ASSERT_EQ(other.notices.size(), 1);
    // Only the end is compared, as the notice may begin with the folder, which differs from run to
    // run.
    EXPECT_TRUE(other.notices[0].endsWith(QStringLiteral("업종.ind파일이 존재하지 않습니다")))
        << other.notices[0].toStdString();
}

} // namespace market_dialog_test
