// The optimizer's setting pages: their sections of "OptimizeRunConfig.inf" as Python's
// configparser reads them, the defaults and ranges of what they read back, the variable
// page's checks, the strategy list, the alarm sounds and the variable-setting use.
#include "ObjectDialogTestSupport.h"
#include "OptimizerTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/SignalTypeComboBox.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XTabCtrl.h"

#include "RecordingWindow.h"
#include "TestMain/QtTry.h"

#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <QTreeWidget>

using namespace optimizer_tests;
using namespace optimize_ids;

namespace {

// Writes a settings file with Python before the dialog opens.
void WriteConfig(const COptimizeMainDlg& dialog, const char* text)
{
    const QString path = RunConfigPath(dialog);
    // The dialog has not been opened yet, so the settings folder may not exist and Python would
    // fail to create the file in it.
    QDir().mkpath(QFileInfo(path).path());
    // The text is UTF-8 in this source and is written in code page 949, the encoding PythonKeys
    // reads the file with. A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(dialog_tests::WriteTextWithPython(path, QString::fromUtf8(text), "cp949"));
}

// The keys of a section in file order, as Python reads them.
QStringList PythonKeys(const QString& path, const char* section)
{
    // configparser would put keys into lower case and expand "%" signs by default; both are
    // switched off so that the keys come out as written. They are printed as a JSON list because a
    // QJsonObject sorts its keys and would lose the file's order. A missing section gives an empty
    // list.
    const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "cp = configparser.ConfigParser(interpolation=None)\n"
        "cp.optionxform = str\n"
        "cp.read(sys.argv[1], encoding='cp949')\n"
        "print(json.dumps(list(cp[sys.argv[2]].keys()) if cp.has_section(sys.argv[2]) else []))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, path, QString::fromLatin1(section)});
    QStringList keys;
    // Output that is not JSON also ends as an empty list, so a failed Python run shows up as a
    // failed comparison in the test.
    for (const QJsonValue& key : QJsonDocument::fromJson(run.out).array())
        keys << key.toString();
    return keys;
}

void SetText(CDialog* page, UINT id, const QString& text)
{
    // The ASSERT returns from this helper only, so a wrong id is reported here while the test
    // carries on with the old text.
    auto* edit = qobject_cast<QLineEdit*>(page->GetDlgItem(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(text);
}

QString Text(CDialog* page, UINT id)
{
    auto* edit = qobject_cast<QLineEdit*>(page->GetDlgItem(id));
    // The marker text makes a missing field fail the comparison with a readable value where a null
    // pointer would crash the test.
    return edit ? edit->text() : QStringLiteral("<none>");
}

void Choose(CDialog* page, UINT id, int index)
{
    auto* combo = qobject_cast<QComboBox*>(page->GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated(), which Qt sends for a choice made by the user.
    // Emitting it by hand makes the page react as it does to a real choice.
    emit combo->activated(index);
}

} // namespace

TEST(OptimizerPages, RunSettingsSectionAsPythonReadsIt)
{
    OptimizerDialog fixture;
    // The trading section with its Korean name is there to show that saving the run settings
    // neither drops nor garbles a neighbouring section.
    WriteConfig(*fixture.dialog, "[OPT_TRADING]\nCount=1\nListName1=쌍\n[OPT_SETUP]\nAccountPW=hunter2\nInvestFund1=5000\n");
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubConfig* page = dialog.ConfigPage();
    // The password in the file is never read.
    EXPECT_TRUE(page->m_OptimizeSetup.AccountPW.isEmpty());
    EXPECT_EQ(page->m_OptimizeSetup.InvestFund1, 5000);
    EXPECT_EQ(Text(page, IDC_CFG_FUND), QStringLiteral("5000"));

    // "알림창" off and "신호음" on: the keys run crosswise to the captions.
    qobject_cast<QAbstractButton*>(page->GetDlgItem(IDC_CFG_ALARM_WINDOW))->setChecked(false);
    qobject_cast<QAbstractButton*>(page->GetDlgItem(IDC_CFG_ALARM_SOUND))->setChecked(true);
    SetText(page, IDC_CFG_FEE, QStringLiteral("0.00015"));
    SetText(page, IDC_CFG_TAX, QStringLiteral("0.0025"));
    // The sound fields run from offset 0 in the order of the keys AlarmBEnter, AlarmBExit,
    // AlarmSEnter, AlarmSExit, so offset 2 is stored as AlarmSEnter.
    SetText(page, IDC_CFG_SOUND_BASE + 2, QStringLiteral("C:\\Chart\\Resource\\Sound\\sell.wav"));
    SetText(page, IDC_CFG_PASSWORD, QStringLiteral("s3cret"));
    page->SaveRunConfig();
    EXPECT_EQ(page->m_OptimizeSetup.AccountPW, QStringLiteral("s3cret"));

    const QString path = RunConfigPath(dialog);
    // AccountPW and InvestFund1 come first because they already stood in the file; keys that are
    // new are added behind them in the order in which the page saves them.
    EXPECT_EQ(PythonKeys(path, "OPT_SETUP"),
              (QStringList{"AccountPW", "InvestFund1", "TradePosition", "InvestFundType", "InvestFund2", "InvestFund3",
                           "TradeFee1", "TradeFee2", "TradeFeeType", "TradeSlippage1", "TradeSlippage2",
                           "TradeSlippageType", "EnterTime", "ExitTime", "AlarmSound", "AlarmPopup", "OrderType",
                           "Account", "OrderVolume", "EnterPos", "ExitPos", "OrderEvent", "OrderTime", "AlarmBEnter",
                           "AlarmBExit", "AlarmSEnter", "AlarmSExit"}));
    const QJsonObject ini = dialog_tests::ReadIniWithPython(path);
    const QJsonObject setup = ini[QStringLiteral("OPT_SETUP")].toObject();
    // The window box unticked gives AlarmSound=0 and the sound box ticked gives AlarmPopup=1. The
    // tax field is stored as TradeSlippage1. InvestFund3 was not in the file and comes out as the
    // section's default 10.
    const std::pair<const char*, const char*> expected[] = {
        {"AlarmSound", "0"},       {"AlarmPopup", "1"},      {"TradeFee1", "0.00015"}, {"TradeFee2", "0"},
        {"TradeSlippage1", "0.0025"}, {"InvestFund1", "5000"}, {"InvestFund3", "10"},  {"EnterTime", "2"},
        {"AlarmSEnter", "C:\\Chart\\Resource\\Sound\\sell.wav"}, {"OrderVolume", "1"}, {"OrderType", "0"},
        // The line already in the file stays as it was; the typed password goes nowhere.
        {"AccountPW", "hunter2"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(setup[QLatin1String(key)].toString(), QString::fromUtf8(value)) << key;
    EXPECT_EQ(ini[QStringLiteral("OPT_TRADING")].toObject()[QStringLiteral("ListName1")].toString(),
              QStringLiteral("쌍"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so the typed password would be found under any key or section, not
    // just under AccountPW.
    EXPECT_FALSE(file.readAll().contains("s3cret"));
}

TEST(OptimizerPages, RunSettingsDefaultsAndRangesWhenRead)
{
    // No file: the record's own defaults.
    {
        // The block gives this first dialog a short life of its own, so its folder and settings
        // have nothing to do with the second one.
        OptimizerDialog fixture;
        const tagOptimizeSetup& setup = fixture.Open().ConfigPage()->m_OptimizeSetup;
        // There are two sets of defaults. Without a file InvestFund3 keeps the record's 100; with
        // a file that lacks the key it becomes the section's 10, as checked below.
        EXPECT_EQ(setup.InvestFund3, 100);
        EXPECT_EQ(setup.TradeFee1, 0.00015);
        EXPECT_EQ(setup.AlarmSound, 1);
    }
    // A file without the keys: the section's defaults; values outside their choices are
    // brought into range.
    OptimizerDialog fixture;
    // Each wrong value goes to the nearest end of its range: TradePosition 9 becomes 2,
    // InvestFundType -3 becomes 0, EnterPos 7 becomes 4, TradeFeeType 4 becomes 1. A text that is
    // no number, as in TradeSlippage1, is read as 0.
    WriteConfig(*fixture.dialog, "[OPT_SETUP]\nTradePosition=9\nInvestFundType=-3\nEnterPos=7\nTradeFeeType=4\n"
                                 "OrderEvent=2\nTradeSlippage1=abc\n");
    COptimizeMainDlg& dialog = fixture.Open();
    const tagOptimizeSetup& setup = dialog.ConfigPage()->m_OptimizeSetup;
    // The values are widened to double so that whole numbers and fractions can share one table.
    struct Case {
        const char* name;
        double value;
        double expected;
    } const cases[] = {
        {"InvestFund3", double(setup.InvestFund3), 10}, {"TradeFee1", setup.TradeFee1, 0.00015},
        {"TradePosition", double(setup.TradePosition), 2}, {"InvestFundType", double(setup.InvestFundType), 0},
        {"EnterPos", double(setup.EnterPos), 4},         {"TradeFeeType", double(setup.TradeFeeType), 1},
        {"OrderEvent", double(setup.OrderEvent), 1},     {"TradeSlippage1", setup.TradeSlippage1, 0},
        {"ExitTime", double(setup.ExitTime), 2},         {"AlarmPopup", double(setup.AlarmPopup), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
    // The fee unit 1 shows the fee as a value; switching back shows the percent.
    COptimizeSubConfig* page = dialog.ConfigPage();
    // TradeFeeType was brought to 1, so the field shows TradeFee2, which is 0 here. Choosing unit
    // 0 brings up TradeFee1 with its 0.00015.
    EXPECT_EQ(Text(page, IDC_CFG_FEE), QStringLiteral("0"));
    Choose(page, IDC_CFG_FEE_UNIT, 0);
    EXPECT_EQ(Text(page, IDC_CFG_FEE), QStringLiteral("0.00015"));
    // A field without a number keeps the value it had.
    SetText(page, IDC_CFG_FEE, QStringLiteral("abc"));
    // "12x" must not be taken as 12: a text that is not a number as a whole leaves the fund at its
    // default of 10000000.
    SetText(page, IDC_CFG_FUND, QStringLiteral("12x"));
    page->UpdateOptimizeSetup();
    EXPECT_EQ(page->m_OptimizeSetup.TradeFee1, 0.00015);
    EXPECT_EQ(page->m_OptimizeSetup.InvestFund1, 10000000);
    // Without the system-trading terms accepted orders are trials only.
    auto* orderType = qobject_cast<QComboBox*>(page->GetDlgItem(IDC_CFG_ORDER_TYPE));
    EXPECT_EQ(orderType->currentText(), QStringLiteral("시험적용"));
    EXPECT_FALSE(orderType->isEnabled());
}

TEST(OptimizerPages, StopSectionRoundTripsAsPythonReadsIt)
{
    OptimizerDialog fixture;
    // The file exists but has no STOP_LOSS section, which is the case where the section's defaults
    // apply to every key.
    WriteConfig(*fixture.dialog, "[OPT_SETUP]\nTradePosition=1\n");
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubStoploss* page = dialog.StoplossPage();
    // Missing keys take the section's defaults, which differ from a new record's in two.
    EXPECT_EQ(page->m_OptimizePayoff.WithinProfitLoss1, 10.0);
    EXPECT_EQ(page->m_OptimizePayoff.TodayPayOffMin, 30);
    EXPECT_EQ(page->m_OptimizePayoff.TodayPayOffColor, 0x2a2aa5);

    // Starts from a new record and changes chosen fields only, so the saved section shows changed
    // values beside untouched ones such as MaxStoplossColor.
    tagOptimizePayoff payoff;
    payoff.MaxStoploss = 1;
    payoff.MaxStoploss1 = 0.00015;
    payoff.MaxProfit_LossType2 = 1;
    payoff.MaxProfit_Loss22 = 123.456789;
    payoff.WithinDataCount = 25;
    payoff.TodayPayOffHour = 9;
    payoff.TodayPayOffMin = 59;
    payoff.WithinProfitLossSignal = 3;
    payoff.TodayPayOffSignal = 5;
    payoff.MaxTargetProfitColor = 0x123456;
    page->SetOptimizePayoff(payoff);
    // Six decimals have to survive the way into the field, since the field's text is what is taken
    // back later.
    EXPECT_EQ(Text(page, IDC_STOP_GIVEBACK_B), QStringLiteral("123.456789"));
    // Each row's colour button is a colour picker showing its mark's colour; the colour the
    // user picks for the give-back row goes to that row alone.
    auto* giveBack = dynamic_cast<CColourPicker*>(page->GetDlgItem(IDC_STOP_GIVEBACK_COLOUR));
    ASSERT_NE(giveBack, nullptr) << "the give-back row has no colour picker";
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page->GetDlgItem(IDC_STOP_TARGET_COLOUR))->GetColour(), COLORREF(0x123456));
    giveBack->SetColour(0x00AA00);
    // The message carries the colour and the control's id; the id tells the page which row's mark
    // to change. Setting the picker's colour above stands for the choice the user made in it.
    SendMessage(page->GetSafeHwnd(), WM_COLOURPICKER_CLOSEUP, 0x00AA00, IDC_STOP_GIVEBACK_COLOUR);
    EXPECT_EQ(page->m_OptimizePayoff.MaxProfit_LossColor, 0x00AA00);
    EXPECT_EQ(page->m_OptimizePayoff.MaxTargetProfitColor, 0x123456);
    page->SaveStopLossConfig();

    const QString path = RunConfigPath(dialog);
    // Counts the keys of the whole section, so a field that is added to or lost from saving is
    // noticed even if its value is not in the table below.
    EXPECT_EQ(PythonKeys(path, "STOP_LOSS").size(), 36);
    const QJsonObject stop = dialog_tests::ReadIniWithPython(path)[QStringLiteral("STOP_LOSS")].toObject();
    // Colours are stored in decimal: 0x123456 is 1193046, 0x00AA00 is 43520 and 16711680 is
    // 0xFF0000.
    const std::pair<const char*, const char*> expected[] = {
        {"MaxStoploss", "1"},         {"MaxStoploss1", "0.00015"},     {"MaxProfit_Loss22", "123.456789"},
        {"MaxProfit_LossType2", "1"}, {"MaxTargetProfitColor", "1193046"}, {"WithinDataCount", "25"},
        {"TodayPayOffHour", "9"},     {"TodayPayOffMin", "59"},         {"WithinProfitLossSignal", "3"},
        {"TodayPayOffSignal", "5"},   {"MaxStoplossColor", "16711680"}, {"TodayProfitLoss1", "5"},
        {"MaxProfit_LossColor", "43520"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stop[QLatin1String(key)].toString(), QString::fromUtf8(value)) << key;
    // Saving the stop section must leave the run settings in the same file as they were.
    EXPECT_EQ(dialog_tests::ReadIniWithPython(path)[QStringLiteral("OPT_SETUP")].toObject()[QStringLiteral(
                  "TradePosition")],
              QStringLiteral("1"));

    // A new page reads every value back as written.
    OptimizerDialog again;
    // The second dialog is pointed at the first one's folder before it opens, so it reads the file
    // just written and shares nothing else with the first.
    again.dialog->SetPathChtUser(dialog.GetPathChtUser());
    const tagOptimizePayoff read = again.Open().StoplossPage()->m_OptimizePayoff;
    EXPECT_EQ(read.MaxStoploss1, 0.00015);
    EXPECT_EQ(read.MaxProfit_Loss22, 123.456789);
    EXPECT_EQ(read.TodayPayOffMin, 59);
    EXPECT_EQ(read.WithinProfitLossSignal, 3);
    EXPECT_EQ(read.MaxTargetProfitColor, 0x123456);
}

TEST(OptimizerPages, StopValuesOutOfRangeAndUnitSwitching)
{
    OptimizerDialog fixture;
    // Type 5 becomes 1, hour 30 becomes 23, minute -4 becomes 0 and signal 12 becomes 8, while the
    // valid MaxStoploss2 is taken as it is.
    WriteConfig(*fixture.dialog, "[STOP_LOSS]\nMaxStoplossType=5\nTodayPayOffHour=30\nTodayPayOffMin=-4\n"
                                 "MaxStoplossSignal=12\nMaxStoploss2=2.5\n");
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubStoploss* page = dialog.StoplossPage();
    const tagOptimizePayoff& payoff = page->m_OptimizePayoff;
    EXPECT_EQ(payoff.MaxStoplossType, 1);
    EXPECT_EQ(payoff.TodayPayOffHour, 23);
    EXPECT_EQ(payoff.TodayPayOffMin, 0);
    EXPECT_EQ(payoff.MaxStoplossSignal, 8);
    // Unit 1 shows the price distance; "%" shows the percent as last taken.
    EXPECT_EQ(Text(page, IDC_STOP_MAX_LOSS_VALUE), QStringLiteral("2.5"));
    // The 99 is typed under unit 1. Switching to percent must not carry it over: the field shows
    // 15, the default of MaxStoploss1, which the file does not give.
    SetText(page, IDC_STOP_MAX_LOSS_VALUE, QStringLiteral("99"));
    Choose(page, IDC_STOP_MAX_LOSS_UNIT, 0);
    EXPECT_EQ(Text(page, IDC_STOP_MAX_LOSS_VALUE), QStringLiteral("15"));
    auto* minutes = qobject_cast<QComboBox*>(page->GetDlgItem(IDC_STOP_TODAY_MIN));
    EXPECT_EQ(minutes->count(), 60);
    EXPECT_EQ(minutes->itemText(59), QStringLiteral("59"));
}

TEST(OptimizerPages, VariablePageChecksItsCells)
{
    // Collects the texts of message boxes, so a refused cell can be checked by its message and
    // does not stop the test with a dialog.
    dialog_tests::MessageLog log;
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubVariable* page = dialog.VariablePage();
    CListCtrlEx* list = page->VariableList();
    // Types 4 and 5 need value, start, end and step. Types 0 and 1 take the value alone and refuse
    // a range, and type 2 takes the name of a moving average. A null message means that the row
    // passes.
    struct Case {
        int type;
        const char* cells[4]; // value, start, end, step
        int result;
        const char* message;
        const char* startAfter;
    } const cases[] = {
        {4, {"5", "3", "10", "1"}, 1, nullptr, "3"},
        {4, {"5", "3", "10", ""}, 0, "변수len의 증가값을 입력하세요", "3"},
        {5, {"5", "", "10", "1"}, 0, "변수len의 시작값을 입력하세요", ""},
        {5, {"", "1", "10", "1"}, 0, "변수len의 값을 입력하세요", "1"},
        {0, {"7", "2", "", ""}, 0, "변수len의 시작값은 적용되지 않습니다", ""},
        {1, {"7.5", "", "", "0.5"}, 0, "변수len의 증가값은 적용되지 않습니다", ""},
        {2, {"삼각이평", "", "", ""}, 1, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so value(0) is this case's first message, or an empty string when
        // none was shown.
        log.texts.clear();
        fixture.ShowOnVariablePage(Strategy("S", {Variable("len", c.type, 0)}));
        for (int column = 0; column < 4; ++column)
            list->SetItemText(0, column + 1, QString::fromUtf8(c.cells[column]));
        EXPECT_EQ(page->SaveLogicPropertyDlg(), c.result) << c.type << " " << c.cells[0];
        EXPECT_EQ(log.texts.value(0), c.message ? QString::fromUtf8(c.message) : QString()) << c.type;
        // A start value that does not apply is not only refused but also cleared: the "2" of the
        // type 0 case is gone afterwards.
        EXPECT_EQ(list->GetItemText(0, 2), QString::fromUtf8(c.startAfter)) << c.type;
    }
    // What passed the checks is in the working record.
    fixture.ShowOnVariablePage(Strategy("S", {Variable("len", 4, 0)}));
    for (int column = 0; column < 4; ++column)
        list->SetItemText(0, column + 1, QString::fromUtf8(cases[0].cells[column]));
    ASSERT_EQ(page->SaveLogicPropertyDlg(), 1);
    const tagFuctionParam& param = page->m_OptimizeLogic.FuncParam[0];
    EXPECT_EQ(param.dValue, 5);
    EXPECT_EQ(param.dStart, 3);
    EXPECT_EQ(param.dEnd, 10);
    EXPECT_EQ(param.dIncrement, 1);
    // A moving-average name stores its index; an unknown name keeps the value.
    fixture.ShowOnVariablePage(Strategy("S", {Variable("ma", 2, 4)}));
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("WELLES이평"));
    list->SetItemText(0, 1, QStringLiteral("없는이평"));
    // An unknown name is not refused: the page passes with 1 and keeps index 4.
    EXPECT_EQ(page->SaveLogicPropertyDlg(), 1);
    EXPECT_EQ(page->m_OptimizeLogic.FuncParam[0].dValue, 4);
}

TEST(OptimizerPages, StrategyListIsKeptInItsSection)
{
    dialog_tests::MessageLog log;
    // Stands in for the chart window and records the messages the dialog sends to it.
    RecordingWindow chart;
    OptimizerDialog fixture;
    const QString user = fixture.dialog->GetPathChtUser();
    // The strategy files have to be in the user's folder before the dialog opens, or the tree
    // would not list them.
    ASSERT_TRUE(WriteUserStrategy(user, Strategy("RSI2", {Variable("p", 4, 5), Variable("q", 5, 12.5)})));
    ASSERT_TRUE(WriteUserStrategy(user, Strategy("MACD", {})));
    // Gives the file another section, which must still be there after the strategy list has been
    // written.
    WriteConfig(*fixture.dialog, "[OPT_SETUP]\nTradePosition=2\n");
    fixture.dialog->SetParentWnd(chart.hwnd);
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubStrategy* page = dialog.StrategyPage();
    dialog.OnTabChange(1);
    // With an empty list there is nothing to run; the button becomes usable once a strategy has
    // been added.
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OPT_RUN)->isEnabled());
    EXPECT_EQ(page->GetTreeItemCount(), 4);

    ASSERT_TRUE(page->AddStrategy(QStringLiteral("RSI2"), 1));
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("MACD"), 1));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_OPT_RUN)->isEnabled());
    // A name already in the list is refused with a message, and the list keeps its two rows.
    EXPECT_FALSE(page->AddStrategy(QStringLiteral("MACD"), 1));
    EXPECT_EQ(log.texts.value(0), QStringLiteral("이미 존재하는 전략식입니다"));
    page->SetListVCheck(1, false);
    // The argument 1 counts ticked rows and 0 counts all of them: MACD was unticked, so the counts
    // are 1 and 2.
    EXPECT_EQ(page->GetSelListCount(1), 1);
    EXPECT_EQ(page->GetSelListCount(0), 2);

    const QJsonObject ini = dialog_tests::ReadIniWithPython(RunConfigPath(dialog));
    // The section is compared as a whole, so a leftover key would fail too. Rows count from 0 in
    // the page and from 1 in the file, which makes row 1 ListName2 with ListCheck2=0.
    EXPECT_EQ(ini[QStringLiteral("OPT_STRATEGY")].toObject(),
              (QJsonObject{{"Count", "2"}, {"ListName1", "RSI2"}, {"ListCheck1", "1"}, {"ListName2", "MACD"},
                           {"ListCheck2", "0"}}));
    EXPECT_EQ(ini[QStringLiteral("OPT_SETUP")].toObject()[QStringLiteral("TradePosition")], QStringLiteral("2"));

    // A strategy chosen in the tree is shown, but the run takes the rows' records.
    auto* tree = page->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("RSI2"), Qt::MatchRecursive);
    // Exactly one match, so the selection below cannot hit another entry of the same name in the
    // tree.
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    EXPECT_EQ(page->m_OptimizeLogic.strLogicName, QStringLiteral("RSI2"));
    // The tree's choice and the list's current row are now different strategies. Saving the cells
    // is refused, so RSI2's values cannot end up in MACD's record.
    EXPECT_EQ(page->SaveLogicPropertyDlg(), 0) << "the current row is MACD's";

    // The ticked strategy runs with its own values, labelled with its name.
    dialog.OnLogicButtonRun();
    // The run happens in a worker; this keeps the event loop going until the worker has ended, and
    // the results may be read only after that.
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 1);
    // The label is the name with the values of p and q in brackets. MACD is unticked and therefore
    // gives no second row.
    EXPECT_EQ(dialog.ResultArea().CellText(0, 0), QStringLiteral("RSI2(5,12.5)"));
    EXPECT_EQ(dialog.GetRunState(), COptimizeMainDlg::RUN_STOP);

    // A listed strategy whose file is gone is told to the chart window.
    page->RemoveRow(0);
    QFile::remove(ResolvePath(GetPath_Logic_Optimize(user) + QStringLiteral("MACD.opt")));
    OptimizerDialog reopened;
    reopened.dialog->SetPathChtUser(user);
    reopened.dialog->SetParentWnd(chart.hwnd);
    COptimizeMainDlg& second = reopened.Open();
    // Throws away what was recorded so far, so the notice found below comes from reading the list
    // again.
    chart.messages.clear();
    second.OnTabChange(1);
    // The row stays listed although its file is gone. The ticked count is 0 because MACD was saved
    // unticked.
    EXPECT_EQ(second.StrategyPage()->GetSelListCount(0), 1);
    EXPECT_EQ(second.StrategyPage()->GetSelListCount(1), 0);
    const RecordingWindow::Message* notice = chart.Last(WM_CHART_USER_MESSAGE);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->wParam, 1u);
}

TEST(OptimizerPages, TradingListRunsIntoOneResult)
{
    OptimizerDialog fixture;
    const QString user = fixture.dialog->GetPathChtUser();
    for (const char* name : {"A1", "B2", "C3"})
        ASSERT_TRUE(WriteUserStrategy(user, Strategy(name, {})));
    // The list's strategies are read from the system folder, as the trading page loads them.
    const QString system = fixture.dialog->GetPathChtSys();
    for (const char* name : {"A1", "B2", "C3"})
        ASSERT_TRUE(WriteUserStrategy(system, Strategy(name, {})));
    // In the item keys the first number is the list and the second the place in it. The check is
    // given for the second item only, to show what the others become without one.
    WriteConfig(*fixture.dialog, "[OPT_TRADING]\nCount=1\nListName1=Pair\nListCount1=3\nItemName1_1=A1\n"
                                 "ItemName1_2=B2\nItemCheck1_2=0\nItemName1_3=C3\n");
    COptimizeMainDlg& dialog = fixture.Open();
    dialog.OnTabChange(2);
    EXPECT_EQ(dialog.TradingPage()->GetTradingName(), QStringLiteral("Pair"));
    // isVisibleTo asks whether the control would be visible if the dialog were, so the answer does
    // not depend on the dialog being on screen.
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OPT_SYMBOL)->isVisibleTo(&dialog));
    // Records count from 0: record 1 is B2 with its ItemCheck1_2=0, while record 2 has no check
    // key and counts as ticked.
    EXPECT_EQ(dialog.TradingPage()->GetLogicTradingDB(1).nUseAndOr, 0);
    EXPECT_EQ(dialog.TradingPage()->GetLogicTradingDB(2).nUseAndOr, 1);

    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    const std::vector<FakeEngine::Calc> calcs = fixture.engine->Calcs();
    // All three strategies reach the engine, the unticked B2 among them. They accumulate into one
    // result, and the first one alone carries the flag that starts it.
    ASSERT_EQ(calcs.size(), 3u);
    EXPECT_EQ(std::make_pair(calcs[0].accumulate, calcs[0].first), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(calcs[1].accumulate, calcs[1].first), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(calcs[2].accumulate, calcs[2].first), std::make_pair(1, 0));
    EXPECT_EQ(calcs[1].name, QStringLiteral("B2"));
    EXPECT_EQ(dialog.ResultArea().RowCount(), 1);
    EXPECT_EQ(dialog.ResultArea().CellText(0, 0), QStringLiteral("Pair"));
    // One result is written for the whole list, under the list's name and not under those of its
    // strategies.
    EXPECT_EQ(fixture.engine->Written(), QStringList{QStringLiteral("Pair|Pair")});
}

TEST(OptimizerPages, AlarmSoundsPlayAsTheStrategyAlertsDo)
{
    // Has to exist before an alarm is played, since it records the requests the test looks at.
    CSoundRecorder sounds;
    OptimizerDialog fixture;
    COptimizeSubConfig* page = fixture.Open().ConfigPage();
    SetText(page, IDC_CFG_SOUND_BASE + 1, QStringLiteral("C:\\Chart\\Resource\\Sound\\exit.wav"));
    // The first field was left empty, so there is nothing to play. The call returns false and
    // leaves no request, as the count of one after the next command shows.
    EXPECT_FALSE(page->PlayAlarm(1));
    // Play commands count from 1 and sound fields from 0, so command offset 2 plays the file typed
    // into field offset 1.
    page->OnCommand(IDC_CFG_PLAY_BASE + 2);
    ASSERT_EQ(sounds.Requests().size(), 1);
    EXPECT_EQ(sounds.Requests()[0].sound, QStringLiteral("C:\\Chart\\Resource\\Sound\\exit.wav"));
    // The sound is asked for by file name and without waiting for its end, so the dialog is not
    // held up while it plays.
    EXPECT_EQ(sounds.Requests()[0].flags, DWORD(SND_ASYNC | SND_FILENAME));
    // "신호음" off disables the fields and keeps their text.
    qobject_cast<QAbstractButton*>(page->GetDlgItem(IDC_CFG_ALARM_SOUND))->setChecked(false);
    EXPECT_FALSE(page->GetDlgItem(IDC_CFG_SOUND_BASE + 1)->isEnabled());
    // Taking the fields back must read disabled ones too, or switching the sounds off would lose
    // the chosen files.
    page->UpdateOptimizeSetup();
    EXPECT_EQ(page->m_OptimizeSetup.AlarmBExit, QStringLiteral("C:\\Chart\\Resource\\Sound\\exit.wav"));
}

TEST(OptimizerPages, VariableSettingUseReturnsTheEditedRecords)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    // Together the two flags make the dialog show the records filled in below. They must be set
    // before Open, which builds the pages from them.
    dialog.m_nVariableSetting = 1;
    dialog.m_nRecordsHandedIn = 1;
    dialog.m_strStrategyName = QStringLiteral("RSI2");
    // After name and type come value, start, end and step, so this is value 14 in the range 5 to
    // 20 by 5.
    dialog.m_OptimizeLogic = Strategy("RSI2", {Variable("len", 4, 14, 5, 20, 5)});
    dialog.m_OptimizeLogic.nShowTitle = 0;
    dialog.m_OptimizeLogic.nShowSignalName = 1;
    // An amount unlike the default of 10000000, so the page cannot show it unless it took the
    // record handed in.
    dialog.m_OptimizeSetup.InvestFund1 = 777777;
    dialog.m_OptimizePayoff.MaxStoploss = 1;
    fixture.Open();
    ASSERT_EQ(dialog.TabCtrl()->count(), 3);
    EXPECT_EQ(dialog.TabCtrl()->tabText(0), QStringLiteral("변수설정"));
    EXPECT_EQ(dialog.TabCtrl()->tabText(2), QStringLiteral("청산설정"));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OPT_RUN)->isVisibleTo(&dialog));
    // There is no run in this use; the close button serves as the confirmation and carries that
    // caption.
    EXPECT_EQ(qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_OPT_CLOSE))->text(), QStringLiteral("확인"));
    EXPECT_EQ(Text(dialog.ConfigPage(), IDC_CFG_FUND), QStringLiteral("777777"));

    // Only the value is read; start, end and step keep the record's. "제목" is ticked.
    dialog.VariablePage()->VariableList()->SetItemText(0, 1, QStringLiteral("21"));
    qobject_cast<QAbstractButton*>(dialog.VariablePage()->GetDlgItem(IDC_OPT_TITLE))->setChecked(true);
    int result = 0;
    // exec() blocks until the dialog is closed. The zero timer fires once its event loop is
    // running and presses the close button from inside.
    QTimer::singleShot(0, &dialog, [&] { dialog.OnCommand(IDC_OPT_CLOSE); });
    result = dialog.exec();
    EXPECT_EQ(result, IDOK);
    // The new value 21 lies above the end of 20 and is still accepted, because start, end and step
    // are not checked against it in this use.
    EXPECT_EQ(dialog.m_OptimizeLogic.FuncParam[0].dValue, 21);
    EXPECT_EQ(dialog.m_OptimizeLogic.FuncParam[0].dEnd, 20);
    EXPECT_EQ(dialog.m_OptimizeLogic.nShowTitle, 1);
    EXPECT_EQ(dialog.m_OptimizeLogic.nShowSignalName, 1);
    EXPECT_EQ(dialog.m_OptimizeSetup.InvestFund1, 777777);
    EXPECT_EQ(dialog.m_OptimizePayoff.MaxStoploss, 1);
}

TEST(OptimizerPages, TradingListsAreComposedKeptAndDeleted)
{
    dialog_tests::MessageLog log;
    OptimizerDialog fixture;
    const QString user = fixture.dialog->GetPathChtUser();
    // Sixty syllables take 120 bytes in code page 949; the name must come back from the file
    // uncut.
    const QString longName = QString(60, u'가');
    for (const char* name : {"A1", "B2", "C3"})
        ASSERT_TRUE(WriteUserStrategy(user, Strategy(name, {})));
    WriteConfig(*fixture.dialog, "[STOP_LOSS]\nMaxStoploss=1\n");
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubTrading* page = dialog.TradingPage();
    dialog.OnTabChange(2);
    // Reads the file anew on every call, so each check sees what is on disk at that moment and not
    // what the page holds.
    auto section = [&] {
        return dialog_tests::ReadIniWithPython(RunConfigPath(dialog))[QStringLiteral("OPT_TRADING")].toObject();
    };

    // Without a list every list button can be pressed ("삭제" tells there is none).
    for (UINT id : {IDC_OPT_LIST_ADD, IDC_OPT_LIST_SAVE, IDC_OPT_LIST_DELETE, IDC_OPT_LIST_CANCEL})
        EXPECT_TRUE(page->GetDlgItem(id)->isEnabled()) << id;
    // Without a list the first strategy starts one.
    EXPECT_FALSE(page->AddStrategy(QStringLiteral("A1"), 1));
    EXPECT_EQ(log.texts.value(0), QStringLiteral("먼저 새 전략을 추가하세요"));
    ASSERT_TRUE(page->IsComposing());
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("A1"), 1));
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("B2"), 1));
    EXPECT_TRUE(section().isEmpty()) << "nothing is written before the list is saved";
    struct Refusal {
        const char* name;
        const char* message;
    } const refusals[] = {{"", "전략명을 입력하세요"}, {"..\\up", "사용할 수 없는 전략명입니다"}};
    // A refused name must not end the composing: the strategies gathered so far are still there
    // for the save with the long name below.
    for (const Refusal& r : refusals) {
        log.texts.clear();
        qobject_cast<QLineEdit*>(page->GetDlgItem(IDC_OPT_LIST_NEW_NAME))->setText(QString::fromUtf8(r.name));
        EXPECT_FALSE(page->OnSkingButtonSave()) << r.name;
        EXPECT_EQ(log.texts.value(0), QString::fromUtf8(r.message));
        EXPECT_TRUE(page->IsComposing());
    }
    qobject_cast<QLineEdit*>(page->GetDlgItem(IDC_OPT_LIST_NEW_NAME))->setText(longName);
    ASSERT_TRUE(page->OnSkingButtonSave());
    EXPECT_EQ(section(), (QJsonObject{{"Count", "1"}, {"ListName1", longName}, {"ListCount1", "2"},
                                      {"ItemName1_1", "A1"}, {"ItemCheck1_1", "1"}, {"ItemName1_2", "B2"},
                                      {"ItemCheck1_2", "1"}}));

    // A chosen list takes each change at once.
    page->SetListVCheck(1, false);
    EXPECT_EQ(section()[QStringLiteral("ItemCheck1_2")], QStringLiteral("0"));
    // A new list given up: the chosen list is shown again and a strategy added goes into it
    // beside the ones it had.
    page->OnSkingButtonAdd();
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("C3"), 1));
    page->OnSkingButtonCancel();
    EXPECT_EQ(page->GetSelListCount(0), 2);
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("C3"), 1));
    EXPECT_EQ(section()[QStringLiteral("ListCount1")], QStringLiteral("3"));
    EXPECT_EQ(section()[QStringLiteral("ItemName1_3")], QStringLiteral("C3"));
    // Rows count from 0, so this takes C3 out again and leaves A1 and B2 in the first list.
    page->RemoveRow(2);
    EXPECT_EQ(section()[QStringLiteral("ListCount1")], QStringLiteral("2"));
    page->OnSkingButtonAdd();
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("C3"), 1));
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("A1"), 1));
    qobject_cast<QLineEdit*>(page->GetDlgItem(IDC_OPT_LIST_NEW_NAME))->setText(QStringLiteral("Trio"));
    ASSERT_TRUE(page->OnSkingButtonSave());
    // "Trio" was saved as the second list and is the chosen one now. Removing C3 moves A1 up to
    // the first place, ItemName2_1.
    page->RemoveRow(0);
    EXPECT_EQ(section()[QStringLiteral("ListCount2")], QStringLiteral("1"));
    EXPECT_EQ(section()[QStringLiteral("ItemName2_1")], QStringLiteral("A1"));

    // Deleting the first list moves the second down whole.
    page->SelectList(0);
    ASSERT_TRUE(page->OnSkingButtonDel());
    // Comparing the whole section shows that no key with the number 2 is left once "Trio" has
    // become the first list.
    EXPECT_EQ(section(), (QJsonObject{{"Count", "1"}, {"ListName1", "Trio"}, {"ListCount1", "1"},
                                      {"ItemName1_1", "A1"}, {"ItemCheck1_1", "1"}}));
    EXPECT_EQ(page->GetTradingName(), QStringLiteral("Trio"));
    // The list read back from the section finds its strategy in the user's folder.
    EXPECT_EQ(page->GetLogicTradingDB(0).strLogicName, QStringLiteral("A1"));
    // Deletes the last list. The button stays enabled, and pressing it again is answered with a
    // message and not with a silent failure.
    ASSERT_TRUE(page->OnSkingButtonDel());
    log.texts.clear();
    EXPECT_TRUE(page->GetDlgItem(IDC_OPT_LIST_DELETE)->isEnabled());
    EXPECT_FALSE(page->OnSkingButtonDel());
    EXPECT_EQ(log.texts.value(0), QStringLiteral("더이상 삭제할수 없습니다"));
    // A new list given up: only "추가" is left to press.
    page->OnSkingButtonAdd();
    EXPECT_TRUE(page->GetDlgItem(IDC_OPT_LIST_SAVE)->isEnabled());
    // Cancelling with no list to go back to leaves the page with neither a chosen list nor a new
    // one, so save, cancel and delete have nothing to act on.
    page->OnSkingButtonCancel();
    EXPECT_FALSE(page->IsComposing());
    for (UINT id : {IDC_OPT_LIST_SAVE, IDC_OPT_LIST_CANCEL, IDC_OPT_LIST_DELETE})
        EXPECT_FALSE(page->GetDlgItem(id)->isEnabled()) << id;
    EXPECT_TRUE(page->GetDlgItem(IDC_OPT_LIST_ADD)->isEnabled());
    // The stop section written at the start has come through all the rewriting of the trading
    // lists.
    EXPECT_EQ(dialog_tests::ReadIniWithPython(RunConfigPath(dialog))[QStringLiteral("STOP_LOSS")]
                  .toObject()[QStringLiteral("MaxStoploss")],
              QStringLiteral("1"));
}

TEST(OptimizerPages, EachSignalKindKeepsItsOwnLook)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubVariable* page = dialog.VariablePage();
    tagOptimizeLogic logic = Strategy("S", {});
    // Entry 0 is the buy entry and entry 2 the sell entry. Their formulas differ, so the view
    // shows which of the two is chosen.
    logic.Formula[0].strFormula = QStringLiteral("CrossUp(Avg(C, Short), Avg(C, Long))");
    logic.Formula[2].strFormula = QStringLiteral("CrossDown(Avg(C, Short), Avg(C, Long))");
    // nSubInfo1 is the mark's colour and nSubInfo3 its position; both differ from the buy entry's
    // values, which are checked at the end.
    logic.Formula[2].nSubInfo1 = 0x00FF00;
    logic.Formula[2].nSubInfo3 = 2;
    fixture.ShowOnVariablePage(logic);
    // The formula view shows the shown entry's formula.
    ASSERT_NE(page->FormulaView(), nullptr);
    EXPECT_EQ(page->FormulaView()->GetEditText(), logic.Formula[0].strFormula);

    // "매도진입" shows the sell entry's look; changes go into that entry at once.
    page->OnCommand(IDC_OPT_SIGNAL_BASE + 2);
    EXPECT_EQ(page->GetSignalKind(), 2);
    EXPECT_EQ(page->FormulaView()->GetEditText(), logic.Formula[2].strFormula);
    // The description can take the view's place, and give it back.
    page->OnCommand(IDC_OPT_DESC_TOGGLE);
    // View and description share one place, so showing the one has to hide the other.
    EXPECT_TRUE(page->FormulaView()->isHidden());
    EXPECT_FALSE(page->GetDlgItem(IDC_OPT_DESCRIPTION)->isHidden());
    EXPECT_EQ(qobject_cast<QAbstractButton*>(page->GetDlgItem(IDC_OPT_DESC_TOGGLE))->text(), QStringLiteral("수식창"));
    page->OnCommand(IDC_OPT_DESC_TOGGLE);
    EXPECT_FALSE(page->FormulaView()->isHidden());
    EXPECT_EQ(dynamic_cast<CColourPicker*>(page->GetDlgItem(IDC_OPT_SIGNAL_COLOUR))->GetColour(), COLORREF(0x00FF00));
    EXPECT_EQ(qobject_cast<QComboBox*>(page->GetDlgItem(IDC_OPT_SIGNAL_POS))->currentText(), QStringLiteral("Bottom"));
    // Three changes, of position, shape and colour, are made while the sell entry is chosen, and
    // no save is called before the record is checked.
    Choose(page, IDC_OPT_SIGNAL_POS, 0);
    Choose(page, IDC_OPT_SIGNAL_SHAPE, 3);
    SendMessage(page->GetSafeHwnd(), WM_COLOURPICKER_CLOSEUP, 0x123456, IDC_OPT_SIGNAL_COLOUR);
    const tagOptimizeFormula& sell = page->m_OptimizeLogic.Formula[2];
    EXPECT_EQ(sell.nSubInfo3, 0);
    // The record keeps the combo's style value, which need not be the row number 3 that was
    // chosen.
    EXPECT_EQ(sell.nSubInfo2, int(dynamic_cast<CSignalTypeComboBox*>(page->GetDlgItem(IDC_OPT_SIGNAL_SHAPE))
                                      ->GetCurSignalStyle()));
    EXPECT_EQ(sell.nSubInfo1, 0x123456);
    const tagOptimizeFormula& buy = page->m_OptimizeLogic.Formula[0];
    // The buy entry still has its own colour and position, so none of the three changes went to
    // the wrong entry.
    EXPECT_EQ(buy.nSubInfo1, 0x0000FF);
    EXPECT_EQ(buy.nSubInfo3, 1);
    // Showing another strategy starts again at the buy entry.
    fixture.ShowOnVariablePage(Strategy("T", {}));
    EXPECT_EQ(page->GetSignalKind(), 0);
}

TEST(OptimizerPages, OversizedStrategyFilesAreCutAndTold)
{
    // A window that keeps the notices it receives, so the texts the pages send to the chart can be
    // read back.
    object_dialog_tests::ChartWindowOf<int> chart(0);
    OptimizerDialog fixture;
    fixture.dialog->SetParentWnd(chart.hwnd);
    COptimizeMainDlg& dialog = fixture.Open();
    COptimizeSubStrategy* page = dialog.StrategyPage();
    // Twelve variables and six rules, as no formula page writes them.
    const QString folder = GetPath_Logic_Optimize(dialog.GetPathChtUser());
    QDir().mkpath(ResolvePath(folder));
    CDBSubOPTIMIZE record;
    for (int i = 0; i < 6; ++i) {
        CDBSubOPTIMIZE_ELM rule;
        // The kinds run 0, 1, 2, 3, 0, 1, so rules 4 and 5 repeat kinds that are already taken.
        rule.m_kind = i % 4;
        rule.m_formula = QStringLiteral("c > %1").arg(i);
        record.m_rules.append(rule);
    }
    for (int i = 0; i < 12; ++i) {
        CDBSubOPTIMIZE_VAR variable;
        variable.m_name = QStringLiteral("v%1").arg(i);
        variable.m_value = i;
        record.m_variables.append(variable);
    }
    ASSERT_EQ(SaveItemRecord(ResolvePath(folder + QStringLiteral("BIG.opt")), record), ItemFileStatus::Ok);
    ASSERT_TRUE(page->AddStrategy(QStringLiteral("BIG"), 1));
    const tagOptimizeLogic logic = page->GetLogicStrategyDB(0);
    // Cutting keeps the front: variables v0 to v9 remain, v10 and v11 are dropped, and the fourth
    // formula is still rule 3.
    EXPECT_EQ(logic.nParamCount, 10);
    EXPECT_EQ(logic.FuncParam[9].strName, QStringLiteral("v9"));
    EXPECT_EQ(logic.Formula[3].strFormula, QStringLiteral("c > 3"));
    // Both cuts are told in one notice, which names the strategy and the two limits.
    ASSERT_EQ(chart.notices.size(), 1);
    EXPECT_EQ(chart.notices[0], QStringLiteral("BIG: 신호 4개, 변수 10개까지만 사용합니다"));
    EXPECT_EQ(chart.noticeTimes[0], 1);

    // A missing strategy file is told with the path tried last.
    EXPECT_FALSE(page->LoadLogicPropertyDB(QStringLiteral("NONE"), 0));
    ASSERT_EQ(chart.notices.size(), 2);
    EXPECT_EQ(chart.notices[1], GetPath_Logic_Optimize(dialog.GetPathChtSys()) + QStringLiteral("NONE.opt파일이 존재하지 않습니다"));
}

TEST(OptimizerPages, VariablePageKeepsTheHandedInDescription)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    const QString user = dialog.GetPathChtUser();
    // The file's value 9 differs from the 14 handed in below, so the value shows which of the two
    // a load used.
    ASSERT_TRUE(WriteUserStrategy(user, Strategy("RSI2", {Variable("len", 4, 9, 1, 3, 1)})));
    // The file carries a description of its own.
    const QString file = ResolvePath(GetPath_Logic_Optimize(user) + QStringLiteral("RSI2.opt"));
    // The record is loaded, given its description and saved again, so the rest of the file stays
    // as the helper wrote it.
    CDBSubOPTIMIZE record;
    ASSERT_EQ(LoadItemRecord(file, record), ItemFileStatus::Ok);
    record.m_description = QStringLiteral("from the file");
    ASSERT_EQ(SaveItemRecord(file, record), ItemFileStatus::Ok);

    dialog.m_nVariableSetting = 1;
    dialog.m_nRecordsHandedIn = 1;
    dialog.m_strStrategyName = QStringLiteral("RSI2");
    dialog.m_OptimizeLogic = Strategy("RSI2", {Variable("len", 4, 14, 5, 20, 5)});
    dialog.m_OptimizeLogic.strText = QStringLiteral("handed in");
    fixture.Open();
    COptimizeSubVariable* page = dialog.VariablePage();
    CListCtrlEx* list = page->VariableList();
    // The description comes from the record handed in, although the file of the same strategy has
    // one too.
    EXPECT_EQ(Text(page, IDC_OPT_DESCRIPTION), QStringLiteral("handed in"));
    // The setting use shows the value alone.
    EXPECT_EQ(list->GetColumnCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("14"));

    // Loading the strategy's file keeps the record's description; the parameterless load
    // takes the selected strategy (the tree has no choice) and clears the use flag.
    struct Case {
        bool parameterless;
        int useFlag;
    } const cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        // 7 is a value neither load gives, so a load that left the flag alone would be noticed.
        page->m_OptimizeLogic.nUseAndOr = 7;
        EXPECT_TRUE(c.parameterless ? page->LoadLogicPropertyDB() : page->LoadLogicPropertyDB(QStringLiteral("RSI2"), 1));
        EXPECT_EQ(page->m_OptimizeLogic.strText, QStringLiteral("handed in")) << c.parameterless;
        // The load does take the file's variables: the value turns from 14 to 9 while the
        // description stays.
        EXPECT_EQ(page->m_OptimizeLogic.FuncParam[0].dValue, 9) << c.parameterless;
        EXPECT_EQ(page->m_OptimizeLogic.nUseAndOr, c.useFlag) << c.parameterless;
    }
}

TEST(OptimizerPages, HandedInSettingsOutsideTheirChoicesShowWhatIsTakenBack)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    dialog.m_nVariableSetting = 1;
    dialog.m_nRecordsHandedIn = 1;
    dialog.m_strStrategyName = QStringLiteral("S");
    tagOptimizeSetup& setup = dialog.m_OptimizeSetup;
    // In each pair handed in the two values differ, 0.1 beside 250 and 0.3 beside 99, so one that
    // slips into the other's place shows. Kind 7 and fee unit 5 lie outside their lists.
    setup.InvestFundType = 7;
    setup.InvestFund3 = 55;
    setup.TradeFeeType = 5;
    setup.TradeFee1 = 0.1;
    setup.TradeFee2 = 250;
    setup.TradeSlippageType = 1;
    setup.TradeSlippage1 = 0.3;
    setup.TradeSlippage2 = 99;
    fixture.Open();
    COptimizeSubConfig* page = dialog.ConfigPage();
    // Each shown value is that of the kind or unit the page selects.
    EXPECT_EQ(Text(page, IDC_CFG_FUND), QStringLiteral("55"));
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(page->GetDlgItem(IDC_CFG_FUND_SHARES))->isChecked());
    // Fee unit 5 is shown as unit 1, and the field holds TradeFee2, the fee of that unit.
    EXPECT_EQ(Text(page, IDC_CFG_FEE), QStringLiteral("250"));
    EXPECT_EQ(Text(page, IDC_CFG_TAX), QStringLiteral("0.3"));
    // Taken back unchanged, no value lands in the other unit's place.
    page->UpdateOptimizeSetup();
    const tagOptimizeSetup& taken = page->m_OptimizeSetup;
    EXPECT_EQ(taken.InvestFund3, 55);
    EXPECT_EQ(taken.TradeFee1, 0.1);
    EXPECT_EQ(taken.TradeFee2, 250);
    EXPECT_EQ(taken.TradeSlippage1, 0.3);
    EXPECT_EQ(taken.TradeSlippage2, 99);
    // The tax unit list shows the tax of the unit chosen.
    SetText(page, IDC_CFG_TAX, QStringLiteral("7"));
    Choose(page, IDC_CFG_TAX_UNIT, 0);
    EXPECT_EQ(Text(page, IDC_CFG_TAX), QStringLiteral("0.3"));
}

TEST(OptimizerPages, SettingsTextsAreReadIntoTheirBuffers)
{
    OptimizerDialog fixture;
    // Forty digits are more than the account can hold; the first 29 are kept, as a buffer of 30
    // with its ending zero would do.
    const QString account(40, u'7');
    // With the drive in front the path has 353 characters, of which 299 are kept.
    const QString sound = QStringLiteral("C:\\") + QString(350, u's');
    const QByteArray text = "[OPT_SETUP]\nAccount=" + account.toLatin1() + "\nAlarmSEnter=" + sound.toLatin1()
                            + "\nTradeFee1=0.000150000000000000000000000009\n";
    WriteConfig(*fixture.dialog, text.constData());
    const tagOptimizeSetup& setup = fixture.Open().ConfigPage()->m_OptimizeSetup;
    EXPECT_EQ(setup.Account, account.left(29));
    EXPECT_EQ(setup.AlarmSEnter, sound.left(299));
    // The 9 stands so far behind the other digits that a double cannot hold the difference, so the
    // value equals 0.00015 exactly.
    EXPECT_EQ(setup.TradeFee1, 0.00015);
}

TEST(OptimizerPages, StrategyFileNamesComeFromTheSystemLibrary)
{
    OptimizerDialog fixture;
    const QString library = GetPath_Logic_Optimize(fixture.dialog->GetPathChtSys()) + QStringLiteral("New_Optimize.dat");
    // The library's folder has to exist before the keys are written, since writing a profile
    // string does not create folders.
    QDir().mkpath(QFileInfo(ResolvePath(library)).path());
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Count", "3"}, {"Name0", "Golden"}, {"FName0", "GoldenFile"}, {"Name1", "Plain"}, {"Name2", ""}})
        ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("System"), QString::fromLatin1(key),
                                              QString::fromUtf8(value), library));
    COptimizeSubVariable* page = fixture.Open().VariablePage();
    // "golden" finds "Golden", so case does not matter. "Plain" has no FName1 key and gives its
    // own name, and a name that is not in the library comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"golden", "GoldenFile"}, {"Plain", "Plain"}, {"Missing", "Missing"}};
    for (const auto& [name, file] : cases)
        EXPECT_EQ(page->GetObjFileNameFromDBName(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
}

TEST(OptimizerPages, RunSettingsGroups)
{
    OptimizerDialog fixture;
    COptimizeSubConfig* page = fixture.Open().ConfigPage();
    // The groups have no ids used here, so they are looked up by their titles.
    QMap<QString, QGroupBox*> groups;
    for (QGroupBox* group : page->findChildren<QGroupBox*>())
        groups.insert(group->title(), group);
    for (const char* title : {"▣ 매매포지션설정", "▣ 자본금/수수료설정", "▣ 매매시점(과거)", "▣ 매매신호발생시"}) {
        ASSERT_TRUE(groups.contains(QString::fromUtf8(title))) << title;
        EXPECT_TRUE(groups.value(QString::fromUtf8(title))->isEnabled()) << title;
    }
    ASSERT_TRUE(groups.contains(QStringLiteral("▣ 매매신호시주문처리")));
    // No trading terms were accepted in this fixture, and the group for the orders is disabled as
    // a whole.
    EXPECT_FALSE(groups.value(QStringLiteral("▣ 매매신호시주문처리"))->isEnabled());
    // The pyramiding group lies outside the page and is never shown.
    ASSERT_TRUE(groups.contains(QStringLiteral("피라미딩매매설정")));
    EXPECT_TRUE(groups.value(QStringLiteral("피라미딩매매설정"))->isHidden());
    // Being hidden is not all: the group's rectangle also lies completely off the page, so it
    // covers no other control.
    EXPECT_FALSE(page->rect().intersects(groups.value(QStringLiteral("피라미딩매매설정"))->geometry()));
    // The account, its password and the terms note are never shown.
    EXPECT_TRUE(page->GetDlgItem(IDC_CFG_ACCOUNT)->isHidden());
    EXPECT_TRUE(page->GetDlgItem(IDC_CFG_PASSWORD)->isHidden());
}

TEST(OptimizerPages, OrderLinkageChoosesTheAccountAndEnablesTheOrderFields)
{
    // Each row gives the settings handed in and, after them, the state of the controls and what
    // the page takes back.
    struct Case {
        int linkage;
        QStringList accounts;
        const char* account;
        int orderType;
        int selected;          // the account selector's row
        const char* taken;     // Account after the take
        bool typeListEnabled;
        bool volumeEnabled;
        bool passwordEnabled;
        // The order type after the take. It equals the one handed in as long as the linkage is on,
        // and goes back to 0 without it.
        int typeTaken;
    } const cases[] = {
        {1, {"111-22", "333-44"}, "333-44", 1, 1, "333-44", true, true, false, 1},
        {1, {"AB-1", "cd-2"}, "CD-2", 1, 1, "cd-2", true, true, false, 1},
        {1, {"111-22", "333-44"}, "999", 2, 0, "111-22", true, true, true, 2},
        {1, {}, "999", 0, -1, "999", true, false, false, 0},
        {0, {"111-22"}, "333-44", 1, -1, "333-44", false, false, false, 0},
    };
    // Row 2 finds "CD-2" as "cd-2" and takes the list's spelling. Row 3 does not find "999" and
    // falls back to the first account. Row 4 has no list to choose from and keeps "999". Row 5 has
    // no linkage: nothing is selected and the account stays as handed in.
    for (const Case& c : cases) {
        OptimizerDialog fixture;
        COptimizeMainDlg& dialog = *fixture.dialog;
        // Linkage, accounts and records are all set before Open, since the page chooses the
        // account and enables its fields as it is built.
        dialog.SetSysTrdUserAccept(c.linkage);
        dialog.SetAccountList(c.accounts);
        dialog.m_nVariableSetting = 1;
        dialog.m_nRecordsHandedIn = 1;
        dialog.m_strStrategyName = QStringLiteral("S");
        dialog.m_OptimizeSetup.Account = QString::fromUtf8(c.account);
        dialog.m_OptimizeSetup.OrderType = c.orderType;
        fixture.Open();
        COptimizeSubConfig* page = dialog.ConfigPage();
        auto* accounts = qobject_cast<QComboBox*>(page->GetDlgItem(IDC_CFG_ACCOUNT));
        ASSERT_NE(accounts, nullptr);
        const std::string label = std::to_string(c.linkage) + " " + c.account;
        EXPECT_EQ(accounts->currentIndex(), c.selected) << label;
        EXPECT_EQ(page->GetDlgItem(IDC_CFG_ORDER_TYPE)->isEnabled(), c.typeListEnabled) << label;
        // The volume depends on the order type as well as on the linkage: type 0 leaves it
        // disabled, types 1 and 2 enable it. The password needs type 2.
        EXPECT_EQ(page->GetDlgItem(IDC_CFG_VOLUME)->isEnabled(), c.volumeEnabled) << label;
        EXPECT_EQ(page->GetDlgItem(IDC_CFG_PASSWORD)->isEnabled(), c.passwordEnabled) << label;
        // Checked after the controls, because this call writes the account and the order type
        // shown back into the record.
        page->UpdateOptimizeSetup();
        EXPECT_EQ(page->m_OptimizeSetup.Account, QString::fromUtf8(c.taken)) << label;
        EXPECT_EQ(page->m_OptimizeSetup.OrderType, c.typeTaken) << label;
    }
}
