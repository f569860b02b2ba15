#pragma once

#include "optimizer/RunGate.h"

#include "ChartDialogs/OptimizeEngine.h"
#include "ChartDialogs/OptimizeResultArea.h"

#include "FormulaCalc/OptimizeRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class COptimizeMainDlg;
class QThread;

// Everything one run works on, copied on the dialog's thread when the run starts, so that
// edits on the pages during the run do not reach it.
struct OptimizeRunPlan {
    int nMode = 0;                       // 0 variable, 1 strategy, 2 trading
    QList<tagOptimizeLogic> logics;      // variable: one; strategy: the ticked rows; trading: all
    QString strTradingName;
};

// Prepares the result folder of a run: GetPath_Local_Result(user path, TR number) + name,
// made when missing, its three result files deleted otherwise, then "OptResultConfig.otc"
// written. The folder (Windows form), empty when the name is not a folder name or the folder
// cannot be made. Any thread.
QString PrepareResultFolder(const QString& userPath, const QString& trNumber, const QString& name,
                            const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff);

// One worker thread of the optimizer dialog. The worker reports progress, rows and its end
// to the dialog by queued calls, which run on the dialog's thread in the order they were
// made; it never touches a window itself.
class OptimizeRun {
public:
    OptimizeRun(COptimizeMainDlg& dialog, IOptimizeEngine& engine, RunGate& gate);
    ~OptimizeRun();
    OptimizeRun(const OptimizeRun&) = delete;
    OptimizeRun& operator=(const OptimizeRun&) = delete;

    void Start(const OptimizeRunPlan& plan);
    bool IsRunning() const;
    // Waits for the thread to end, up to ms (-1 forever); whether it ended.
    bool Wait(int ms);

private:
    void Work(const OptimizeRunPlan& plan);
    void RunVariables(const OptimizeRunPlan& plan);
    void RunStrategies(const OptimizeRunPlan& plan);
    void RunTrading(const OptimizeRunPlan& plan);
    // The current result into the files of the prepared folder and, as a row, to the dialog.
    void Report(const QString& folder, const QString& name, const QString& label, const tagVarParam1& values);
    // One back test of a combination or strategy on its own, its row when it calculated;
    // false when a stop request ends the run.
    bool TestOne(const QString& folder, const tagOptimizeLogic& logic, const QString& label);
    // Empties the dialog's value sets and sets the progress range.
    void Begin(int total);
    void Advance();
    // Tells the user, once a run, that result files were not written.
    void TellNotWritten(const QString& folder);
    // Tells the dialog that the worker ends; restore: the run ended by itself.
    void Finish(bool restore);
    template <class Call> void Post(Call call);

    COptimizeMainDlg* m_pDialog;
    IOptimizeEngine& m_engine;
    RunGate& m_gate;
    std::unique_ptr<QThread> m_pThread;
    int m_nProgress = 0;
    bool m_bToldNotWritten = false; // a result file not written was told this run
};
