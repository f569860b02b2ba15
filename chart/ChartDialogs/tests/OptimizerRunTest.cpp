// The optimizer dialog's run: the combinations and labels of a variable run, the run on its
// worker with pause, stop and close, the refusals before a run, and the period.
#include "OptimizerTestSupport.h"
#include "PageTestSupport.h"

#include "ChartDialogs/OptimizeCombinations.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartKernel/ChartPaths.h"

#include "TestMain/QtTry.h"

#include "platform/Paths.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <climits>
#include <cmath>
#include <cstring>
#include <thread>

using namespace optimizer_tests;
using namespace optimize_ids;

namespace {

QString ButtonText(COptimizeMainDlg& dialog, UINT id)
{
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    return button ? button->text() : QString();
}

bool Enabled(COptimizeMainDlg& dialog, UINT id)
{
    QWidget* control = dialog.GetDlgItem(id);
    return control && control->isEnabled();
}

QStringList Labels(COptimizeMainDlg& dialog)
{
    QStringList labels;
    for (int row = 0; row < dialog.ResultArea().RowCount(); ++row)
        labels << dialog.ResultArea().CellText(row, 0);
    return labels;
}

// Two stepped variables: A 5, 10 and B 12.5, 13.5, 14.5.
tagOptimizeLogic TwoByThree()
{
    return Strategy("RSI2", {Variable("A", 4, 5, 5, 10, 5), Variable("B", 5, 12.5, 12.5, 14.5, 1)});
}

// Opens the dialog and starts a run over TwoByThree with the latch closed; true once the
// worker is inside the first back test.
bool StartHeld(OptimizerDialog& fixture)
{
    fixture.Open();
    fixture.ShowOnVariablePage(TwoByThree());
    fixture.engine->Close();
    fixture.dialog->OnLogicButtonRun();
    return fixture.engine->WaitEntered(1);
}

// Pauses the held run and lets its first back test finish: the worker then waits at the
// gate with one row made.
void PauseAfterFirst(OptimizerDialog& fixture)
{
    fixture.dialog->OnLogicButtonPause();
    fixture.engine->Release();
    QTRY_COMPARE(fixture.dialog->ResultArea().RowCount(), 1);
}

} // namespace

TEST(OptimizerRun, SteppedValueCounts)
{
    struct Case {
        double start, end, step;
        int count;
    } const cases[] = {
        {5, 20, 5, 4},         {1.0, 2.0, 0.3, 4},  {5, 20, 0, 1},    {20, 5, -5, 1},
        {-5, -20, -5, 4},      {0, 10, 0.5, 21},    {-5, -20, 5, 1},  {0, 1, 0.1, 11},
        {0, 1e12, 1, INT_MAX}, {0, 1e300, 1e-300, INT_MAX}, {0, NAN, 1, 1}, {10, 10, 1, 1},  {0, 0, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(optimize_combos::ValueCount(c.start, c.end, c.step), c.count)
            << c.start << " to " << c.end << " by " << c.step;
}

TEST(OptimizerRun, CombinationsCountInMixedRadix)
{
    tagOptimizeLogic logic = Strategy("S", {Variable("A", 4, 0, 1, 3, 1), Variable("fixed", 0, 9),
                                            Variable("B", 5, 0, 0.5, 2.0, 0.5)});
    const QList<int> counts = optimize_combos::SteppedCounts(logic);
    ASSERT_EQ(counts, (QList<int>{3, 4}));
    EXPECT_EQ(optimize_combos::CombinationTotal(counts), 12);
    EXPECT_EQ(optimize_combos::CombinationTotal({}), 1);
    EXPECT_EQ(optimize_combos::CombinationTotal({100000, 100000}), INT_MAX);

    // Combination 7: index 7 mod 3 = 1 of A, (7 div 3) mod 4 = 2 of B; the plain one stays.
    optimize_combos::ApplyCombination(logic, 7);
    EXPECT_EQ(logic.FuncParam[0].dValue, 2);
    EXPECT_EQ(logic.FuncParam[1].dValue, 9);
    EXPECT_EQ(logic.FuncParam[2].dValue, 1.5);
    // Every combination is a different value pair.
    QSet<QString> seen;
    for (int k = 0; k < 12; ++k) {
        optimize_combos::ApplyCombination(logic, k);
        seen.insert(optimize_combos::ValuesText(logic));
    }
    EXPECT_EQ(seen.size(), 12);
}

TEST(OptimizerRun, ValueTextsAndLabels)
{
    struct Case {
        int type;
        double value;
        const char* text;
    } const cases[] = {
        {1, 12.0, "12"},   {1, 10.0, "10"},   {5, 12.5, "12.5"},     {5, 0.05, "0.05"},
        {0, 7, "7"},       {4, 20, "20"},     {2, 2, "단순이평"},    {2, 4, "WELLES이평"},
        {3, 0, "종가"},    {3, 5, "(고+저+종)/3"}, {3, 9, "9"},      {5, 1.0 + 3 * 0.3, "1.9"},
        // A fine step keeps the decimals that tell neighbours apart.
        {5, 1.001, "1.001"}, {5, 1.002, "1.002"}, {4, 2.5, "2.5"}, {5, -0.0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(optimize_combos::ValueText(Variable("v", c.type, c.value)), QString::fromUtf8(c.text))
            << c.type << " " << c.value;
    EXPECT_EQ(optimize_combos::ValuesText(Strategy("RSI2", {Variable("a", 4, 5), Variable("b", 5, 12.5)})),
              QStringLiteral("5,12.5"));
}

TEST(OptimizerRun, VariableRunYieldsEveryCombinationWithItsValues)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = fixture.Open();
    fixture.ShowOnVariablePage(TwoByThree());
    EXPECT_FALSE(dialog.ResultArea().IsExpanded());

    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());

    EXPECT_EQ(Labels(dialog), (QStringList{"(5,12.5)", "(10,12.5)", "(5,13.5)", "(10,13.5)", "(5,14.5)", "(10,14.5)"}));
    ASSERT_EQ(dialog.ResultArea().RowCount(), 6);
    EXPECT_EQ(dialog.ResultArea().CellText(0, 1), QStringLiteral("100"));
    EXPECT_EQ(dialog.ResultArea().CellText(0, 9), QStringLiteral("900"));
    const tagVarParam1 values = dialog.ResultArea().GetValueSet(3);
    EXPECT_EQ(values.dValue[0], 10);
    EXPECT_EQ(values.dValue[1], 13.5);
    EXPECT_EQ(dialog.GetRunState(), COptimizeMainDlg::RUN_IDLE);
    EXPECT_EQ(dialog.GetProgressPos(), 6);
    EXPECT_EQ(fixture.engine->Written().value(5), QStringLiteral("RSI2|(10,14.5)"));
    EXPECT_EQ(fixture.engine->storeRows, 30);
    EXPECT_EQ(fixture.engine->inputs.nStartIndex, 0);
    EXPECT_EQ(fixture.engine->inputs.nEndIndex, 29);
    // The end of the run restores the dialog and unfolds the results.
    EXPECT_TRUE(dialog.ResultArea().IsExpanded());
    EXPECT_TRUE(Enabled(dialog, IDC_OPT_RUN));
    EXPECT_TRUE(Enabled(dialog, IDC_OPT_CLOSE));
    EXPECT_FALSE(Enabled(dialog, IDC_OPT_PAUSE));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OPT_PROGRESS)->isVisibleTo(&dialog));
    EXPECT_TRUE(QDir(ResolvePath(GetPath_Local_Result(dialog.GetPathChtUser(), QStringLiteral("0501"))
                                 + QStringLiteral("RSI2")))
                    .exists());
    EXPECT_EQ(dialog.m_strStrategyName, QStringLiteral("RSI2"));
}

TEST(OptimizerRun, StrategyWithoutVariablesRunsOnceUnderItsName)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = fixture.Open();
    fixture.ShowOnVariablePage(Strategy("MACD", {}));
    fixture.engine->calcResult = 1;
    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(Labels(dialog), QStringList{QStringLiteral("MACD")});

    // A back test that does not calculate gives no row and no files; the run goes on.
    fixture.ShowOnVariablePage(TwoByThree());
    fixture.engine->calcResult = 0;
    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 0);
    EXPECT_EQ(fixture.engine->Entered(), 7);
    EXPECT_EQ(fixture.engine->Written().size(), 1);
}

TEST(OptimizerRun, PauseHoldsTheWorkerBetweenCombinations)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    ASSERT_TRUE(StartHeld(fixture));
    EXPECT_FALSE(Enabled(dialog, IDC_OPT_RUN));
    EXPECT_FALSE(Enabled(dialog, IDC_OPT_CLOSE));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_OPT_PROGRESS)->isVisibleTo(&dialog));
    dialog.OnLogicButtonPause();
    EXPECT_EQ(ButtonText(dialog, IDC_OPT_PAUSE), QStringLiteral("재시작"));
    EXPECT_EQ(dialog.GetRunState(), COptimizeMainDlg::RUN_PAUSED);
    // The current combination completes, then the worker waits at the gate.
    fixture.engine->Release(5);
    QTRY_COMPARE(dialog.ResultArea().RowCount(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.engine->Entered(), 1);
    EXPECT_EQ(dialog.ResultArea().RowCount(), 1);
    // Run is ignored meanwhile; the clock keeps counting.
    dialog.OnLogicButtonRun();
    EXPECT_EQ(fixture.engine->Entered(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.ElapsedText(), QStringLiteral("00:00:01"), 3000);

    fixture.engine->Open();
    dialog.OnLogicButtonPause();
    EXPECT_EQ(ButtonText(dialog, IDC_OPT_PAUSE), QStringLiteral("멈춤"));
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 6);
}

TEST(OptimizerRun, StopWhilePausedEndsAfterOneMoreCombination)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    ASSERT_TRUE(StartHeld(fixture));
    PauseAfterFirst(fixture);

    dialog.OnLogicButtonStop();
    // The stop wakes the paused worker: it finishes one more combination and ends.
    EXPECT_TRUE(Enabled(dialog, IDC_OPT_RUN));
    EXPECT_FALSE(Enabled(dialog, IDC_OPT_STOP));
    ASSERT_TRUE(fixture.engine->WaitEntered(2));
    dialog.OnLogicButtonRun(); // the worker has not ended yet: ignored
    fixture.engine->Release();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 2);
    EXPECT_EQ(fixture.engine->Entered(), 2);
    EXPECT_EQ(dialog.GetRunState(), COptimizeMainDlg::RUN_IDLE);
    // A stopped run ends without the restoring of a finished one.
    EXPECT_FALSE(dialog.ResultArea().IsExpanded());

    fixture.engine->Open();
    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 6);
}

TEST(OptimizerRun, CloseWhileRunningWaitsForTheCurrentCombination)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = *fixture.dialog;
    ASSERT_TRUE(StartHeld(fixture));
    dialog.show();

    // The release comes as an event while the dialog waits: events keep flowing.
    bool released = false;
    QTimer::singleShot(50, &dialog, [&] {
        released = true;
        fixture.engine->Release();
    });
    SendMessage(dialog.GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(released);
    EXPECT_FALSE(dialog.IsWorkerAlive());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(fixture.engine->Entered(), 1);

    // The same when the dialog is paused at the close.
    OptimizerDialog paused;
    COptimizeMainDlg& second = *paused.dialog;
    ASSERT_TRUE(StartHeld(paused));
    PauseAfterFirst(paused);
    paused.engine->Release();
    second.DestroyWindow();
    EXPECT_FALSE(second.IsWorkerAlive());
    EXPECT_EQ(paused.engine->Entered(), 2);
}

TEST(OptimizerRun, RefusalsBeforeARun)
{
    dialog_tests::MessageLog log;
    CSoundRecorder sounds;
    OptimizerDialog fixture(30, 20000000);
    COptimizeMainDlg& dialog = fixture.Open();
    fixture.ShowOnVariablePage(TwoByThree());

    // The capital may not be below the last close.
    dialog.OnLogicButtonRun();
    EXPECT_EQ(log.texts.value(0), QStringLiteral("종가 최종값[20,000,000]보다 설정자본금[10,000,000]이 적을수 없습니다."));
    EXPECT_FALSE(dialog.IsWorkerAlive());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_OPT_PROGRESS)->isVisibleTo(&dialog));

    // With a share count there is no capital check.
    dialog.ConfigPage()->m_OptimizeSetup.InvestFundType = 2;
    dialog.ConfigPage()->SetOptimizeSetup(dialog.ConfigPage()->m_OptimizeSetup);
    dialog.OnLogicButtonRun();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(dialog.ResultArea().RowCount(), 6);

    // The settings tabs run nothing and leave the results.
    dialog.OnTabChange(4);
    EXPECT_FALSE(Enabled(dialog, IDC_OPT_RUN));
    const int rowsBefore = dialog.ResultArea().RowCount();
    dialog.OnLogicButtonRun();
    EXPECT_EQ(log.texts.value(1), QStringLiteral("전략 실행 창을 선택하세요"));
    EXPECT_EQ(sounds.BeepCount(), 1);
    EXPECT_EQ(dialog.ResultArea().RowCount(), rowsBefore);

    // A trading run needs a chosen list.
    dialog.OnTabChange(2);
    dialog.OnLogicButtonRun();
    EXPECT_EQ(log.texts.value(2), QStringLiteral("선택된 매매 전략식이 없습니다"));
    EXPECT_FALSE(dialog.IsWorkerAlive());
}

TEST(OptimizerRun, PeriodIndicesFromDaysAndSpins)
{
    OptimizerDialog fixture(10);
    COptimizeMainDlg& dialog = fixture.Open();
    EXPECT_EQ(dialog.GetStartIndex(), 0);
    EXPECT_EQ(dialog.GetEndIndex(), 9);
    struct Case {
        double value;
        int index;
    } const cases[] = {
        {20240301, 0}, {20240305, 4}, {20240101, 0}, {20241231, -1},
        {DBL_MAX, -1}, {-1, -1},      {20240301093000.0, -1}, {NAN, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialog.GetXIndexFromValue(c.value), c.index) << c.value;
    dialog.OnDatePicked(1, 20240303);
    EXPECT_EQ(dialog.GetStartIndex(), 2);
    dialog.OnDatePicked(0, 20250101);
    EXPECT_EQ(dialog.GetEndIndex(), -1);

    // Intraday: the start spin stops at row 0 and the end spin at row n - 1.
    OptimizerDialog minutes(10, 1000, 2);
    COptimizeMainDlg& intraday = minutes.Open();
    intraday.OnSpinDelta(1, -3);
    EXPECT_EQ(intraday.GetStartIndex(), 0);
    intraday.OnSpinDelta(0, 5);
    EXPECT_EQ(intraday.GetEndIndex(), 9);
    intraday.OnSpinDelta(0, -2);
    EXPECT_EQ(intraday.GetEndIndex(), 7);
    EXPECT_TRUE(intraday.GetDlgItem(IDC_OPT_START_EDIT)->isVisibleTo(&intraday));
    EXPECT_FALSE(intraday.GetDlgItem(IDC_OPT_START_DATE)->isVisibleTo(&intraday));
}

TEST(OptimizerRun, NamesThatLeaveTheResultFolderGetRowsButNoFiles)
{
    OptimizerDialog fixture;
    COptimizeMainDlg& dialog = fixture.Open();
    for (const char* name : {"..\\up", "a/b", "..", ""}) {
        tagOptimizeLogic logic = TwoByThree();
        logic.strLogicName = QString::fromUtf8(name);
        fixture.ShowOnVariablePage(logic);
        dialog.OnLogicButtonRun();
        QTRY_VERIFY(!dialog.IsWorkerAlive());
        EXPECT_EQ(dialog.ResultArea().RowCount(), 6) << name;
    }
    EXPECT_TRUE(fixture.engine->Written().isEmpty());
    EXPECT_FALSE(QDir(fixture.dir.filePath(QStringLiteral("user/up"))).exists());
}

TEST(OptimizerRun, BackTestEngineRunsOnTheWorker)
{
    // The dialog's own engine: the chart's bars as a private snapshot, the real back test.
    QTemporaryDir dir;
    std::unique_ptr<CPacketMemory> store = DailyStore(40);
    COptimizeMainDlg dialog;
    dialog.SetPathChtUser(dir.filePath(QStringLiteral("user")));
    dialog.SetChtTRNumber(QStringLiteral("0501"));
    dialog.m_nDataCount = 40;
    dialog.m_pPacketMemory[0] = store.get();
    {
        chart_dialogs::DllInstanceSwitcher switcher;
        ASSERT_TRUE(dialog.Create(IDD_OPTIMIZE_MAIN, nullptr));
    }
    tagOptimizeLogic logic = Strategy("BARS", {Variable("n", 4, 1, 1, 3, 1)});
    logic.Formula[0].strFormula = QStringLiteral("barindex()==5");
    logic.Formula[1].strFormula = QStringLiteral("barindex()==10");
    dialog.VariablePage()->m_OptimizeLogic = logic;
    dialog.VariablePage()->LoadLogicPropertyDlg(QStringLiteral("BARS"), 0);
    dialog.OnLogicButtonRun();
    // Bars the chart appends meanwhile do not reach the run.
    tagPacketCoreData bar;
    bar.dDateTime = 20250101;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 5;
    store->AddBasic(bar);
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    EXPECT_EQ(Labels(dialog), (QStringList{"(1)", "(2)", "(3)"}));
    // One trade, from bar 5 to bar 10, in every combination.
    EXPECT_TRUE(dialog.ResultArea().CellText(0, 2).startsWith(QStringLiteral("1("))) << dialog.ResultArea().CellText(0, 2).toStdString();
    const QString folder = ResolvePath(GetPath_Local_Result(dialog.GetPathChtUser(), QStringLiteral("0501"))
                                       + QStringLiteral("BARS"));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/OptimizeSummary.ors")).size(), 3 * 488);
}

// Each strategy of a run gets its result folder prepared as it starts: the result files of an
// earlier run go, anything else stays, and "OptResultConfig.otc" records the settings the run
// started with, even when the pages change while the run goes on.
TEST(OptimizerRun, EachStrategysFolderIsPreparedWithTheRunsSettings)
{
    OptimizerDialog fixture;
    const QString user = fixture.dialog->GetPathChtUser();
    for (const char* name : {"A1", "B2"})
        ASSERT_TRUE(WriteUserStrategy(user, Strategy(name, {})));
    const auto folderOf = [&](const char* name) {
        return ResolvePath(GetPath_Local_Result(user, QStringLiteral("0501")) + QLatin1String(name)) + u'/';
    };
    ASSERT_TRUE(QDir().mkpath(folderOf("A1")));
    const QStringList stale{"OptimizeHistory.oth", "OptimizeSummary.ors", "OptimizeStrategy.org", "Notes.txt"};
    for (const QString& file : stale) {
        QFile out(folderOf("A1") + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("earlier run");
    }

    COptimizeMainDlg& dialog = fixture.Open();
    tagOptimizeSetup setup = dialog.ConfigPage()->m_OptimizeSetup;
    setup.TradeFee1 = 0.25;
    dialog.ConfigPage()->SetOptimizeSetup(setup);
    dialog.OnTabChange(1);
    ASSERT_TRUE(dialog.StrategyPage()->AddStrategy(QStringLiteral("A1"), 1));
    ASSERT_TRUE(dialog.StrategyPage()->AddStrategy(QStringLiteral("B2"), 1));
    fixture.engine->Close();
    dialog.OnLogicButtonRun();
    ASSERT_TRUE(fixture.engine->WaitEntered(1));
    // The user changes the fee while the first strategy is tested.
    setup.TradeFee1 = 9.25;
    dialog.ConfigPage()->SetOptimizeSetup(setup);
    dialog.ConfigPage()->UpdateOptimizeSetup();
    fixture.engine->Open();
    QTRY_VERIFY(!dialog.IsWorkerAlive());
    ASSERT_EQ(dialog.ResultArea().RowCount(), 2);

    for (const QString& file : stale)
        EXPECT_EQ(QFileInfo::exists(folderOf("A1") + file), file == QStringLiteral("Notes.txt")) << file.toStdString();
    const auto config = [&](const char* name) {
        QFile in(folderOf(name) + QStringLiteral("OptResultConfig.otc"));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    ASSERT_EQ(config("A1").size(), 352);
    EXPECT_EQ(config("B2"), config("A1"));
    double fee = 0;
    std::memcpy(&fee, config("B2").constData() + 48, sizeof fee);
    EXPECT_EQ(fee, 0.25);
}
