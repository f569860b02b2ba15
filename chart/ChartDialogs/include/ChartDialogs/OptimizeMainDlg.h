#pragma once

#include "ChartDialogs/KDialog.h"
#include "ChartDialogs/OptimizeEngine.h"
#include "ChartDialogs/OptimizeResultArea.h"

#include "FormulaCalc/OptimizeRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cfloat>
#include <memory>

class CPacketMemory;
class COptimizeSubVariable;
class COptimizeSubStrategy;
class COptimizeSubTrading;
class COptimizeSubConfig;
class COptimizeSubStoploss;
class CXTabCtrl;
class OptimizeRun;
class RunGate;

// The strategy optimizer "최적화 전략": setting pages in five tabs over the result area.
//
// Optimizer use: the user picks a page and a period and presses "실행"; the run goes to one
// worker thread, which back-tests every combination of the variable page's stepped
// variables (tab 0), each ticked strategy of the strategy page (tab 1) or the strategies of
// one trading list into one result (tab 2). "멈춤"/"재시작" holds the worker between two
// combinations, "중지" lets the current combination finish and ends the run, "종료" closes
// the dialog and waits for the worker while events keep flowing. Progress, rows and the end
// of a run reach the dialog as queued signals, so the dialog keeps painting and answering.
//
// Variable-setting use (m_nVariableSetting 1): the tabs "변수설정", "조건설정" and
// "청산설정" edit a strategy object's records; "확인" returns them, nothing is run.
class KAVRA_EXPORT COptimizeMainDlg : public CKDialog {
public:
    // The run state.
    enum : int { RUN_IDLE = -1, RUN_RUNNING = 0, RUN_PAUSED = 1, RUN_STOP = 2 };
    // The tabs of the optimizer use.
    enum : int { TAB_VARIABLE = 0, TAB_STRATEGY = 1, TAB_TRADING = 2, TAB_CONFIG = 3, TAB_STOPLOSS = 4 };

    explicit COptimizeMainDlg(QWidget* parent = nullptr);
    ~COptimizeMainDlg() override;

    void SetParentWnd(HWND chartWindow) { m_hChartWnd = chartWindow; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    void SetPathChtCommon(const QString& path) { m_strPathChtCommon = path; }
    void SetAccountList(const QStringList& accounts) { m_arAccount = accounts; }
    void SetSysTrdUserAccept(int accept) { m_nSysTrdUserAccept = accept; }
    // The engine of the runs in place of the back-test engine (before the dialog opens).
    void SetEngine(std::unique_ptr<IOptimizeEngine> engine);

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

    // ---- Offered to the pages and the result area
    void EnableRunButton(int enable);
    const QString& GetPathChtSys() const { return m_strPathChtSys; }
    const QString& GetPathChtUser() const { return m_strPathChtUser; }
    const QString& GetChtTRNumber() const { return m_strChtTRNumber; }
    HWND GetChartWnd() const { return m_hChartWnd; }
    int GetStartIndex() const { return m_nStartIndex; }
    int GetEndIndex() const { return m_nEndIndex; }
    void SetProgressRange(int n);
    void SetProgressPos(int pos);
    int GetProgressPos() const;
    void InitOptVariable();
    // Restores the dialog after a run that ended by itself.
    void InitThread();
    // Prepares the result folder of a run: made when missing, its three result files deleted
    // otherwise, then "OptResultConfig.otc" written with the settings the run started with.
    // The folder, empty when it cannot be made. The worker calls it: it reads only what
    // stays unchanged while a run is active.
    QString ReSetTradeOptimizeDir(const QString& name);
    int GetRunState() const;
    // A worker started and its end not yet handled by the dialog.
    bool IsWorkerAlive() const;
    int GetSelectedTab() const { return m_nSelectedTab; }
    QString ElapsedText() const;
    COptimizeResultArea& ResultArea() { return m_ResultArea; }
    COptimizeSubVariable* VariablePage() const { return m_pSubVariable; }
    COptimizeSubStrategy* StrategyPage() const { return m_pSubStrategy; }
    COptimizeSubTrading* TradingPage() const { return m_pSubTrading; }
    COptimizeSubConfig* ConfigPage() const { return m_pSubConfig; }
    COptimizeSubStoploss* StoplossPage() const { return m_pSubStoploss; }
    CXTabCtrl* TabCtrl() const { return m_pTab; }

    // ---- Buttons and messages
    void OnLogicButtonRun();
    void OnLogicButtonPause();
    void OnLogicButtonStop();
    void OnTabChange(int tab);
    // The period: a picked day (YYYYMMDD) as the start or end; a spin's delta.
    void OnDatePicked(int isStart, double day);
    void OnSpinDelta(int isStart, int delta);
    int GetXIndexFromValue(double value) const;
    void SetXDateTime(int row, int isStart);

    // ---- Inputs handed in by the opener before DoModal
    HWND m_hChartWnd = 0;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QString m_strPathChtCommon;
    QStringList m_arAccount;
    int m_nSysTrdUserAccept = 0;
    int m_nPeriodType = 4;       // below 4 intraday
    QString m_strPeriodText;     // "%d%s" of the period count and unit
    QString m_strItemName;
    int m_nDataCount = 0;
    int m_nDataOffset = 0;
    int m_nPriceFormat = 0;
    int m_n1TickBuySell = 0;
    int m_nMarketCode = 0;
    const CPacketMemory* m_pPacketMemory[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QString m_strStrategyName;
    int m_nVariableSetting = 0;
    int m_nRecordsHandedIn = 0;
    tagOptimizeLogic m_OptimizeLogic;
    tagOptimizeSetup m_OptimizeSetup;
    tagOptimizePayoff m_OptimizePayoff;

protected:
    void done(int result) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class OptimizeRun;
    void CreatePages();
    void InitOptimize();
    void ShowPeriodControls(bool show);
    void ShowRunControls(bool running);
    void SetButtonsForRun(bool running);
    void MakeTitle();
    bool CheckCapital();
    void OnRunFinished(bool restore);
    void OnRowReady(const QString& label, const QStringList& cells, const tagVarParam1& values);
    void OnTimerTick();
    void WaitForWorker();

    COptimizeSubVariable* m_pSubVariable = nullptr;
    COptimizeSubStrategy* m_pSubStrategy = nullptr;
    COptimizeSubTrading* m_pSubTrading = nullptr;
    COptimizeSubConfig* m_pSubConfig = nullptr;
    COptimizeSubStoploss* m_pSubStoploss = nullptr;
    CXTabCtrl* m_pTab = nullptr;
    std::unique_ptr<IOptimizeEngine> m_pEngine;
    std::unique_ptr<RunGate> m_pGate;
    std::unique_ptr<OptimizeRun> m_pRun;
    QList<int> m_tabKinds;       // TAB_* of each tab index
    COptimizeResultArea m_ResultArea;
    int m_nSelectedTab = 0;
    int m_nStartIndex = -1;
    int m_nEndIndex = -1;
    double m_dStartDate = DBL_MAX;
    double m_dEndDate = DBL_MAX;
    int m_nTimerId = 0;
    qint64 m_nStartClock = -1; // seconds of the day at the run's first tick, -1 before
    QString m_strElapsed;
    // The run settings and stop settings of the active or last run.
    tagOptimizeSetup m_RunSetup;
    tagOptimizePayoff m_RunPayoff;
};
