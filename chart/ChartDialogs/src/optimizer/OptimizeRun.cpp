/*
 * Runs a series of back tests on a worker thread and passes their rows to the dialog. Start copies
 * the plan into the thread, where Work picks one of three runs by mode. A run posts its range with
 * Begin, feeds the strategies to the shared engine one after another, and closes with Finish.
 * Between tests the gate decides whether the run goes on. What the dialog displays reaches it
 * through Post, so the order of posting is the order in which the user sees it.
 */
#include "optimizer/OptimizeRun.h"

#include "ChartDialogs/OptimizeCombinations.h"
#include "ChartDialogs/OptimizeMainDlg.h"

#include "platform/MessageBox.h"

#include <QMetaObject>
#include <QThread>

// The dialog, the engine and the gate are not owned and have to outlive this object.
OptimizeRun::OptimizeRun(COptimizeMainDlg& dialog, IOptimizeEngine& engine, RunGate& gate)
    : m_pDialog(&dialog), m_engine(engine), m_gate(gate)
{
}

// Waits without asking the worker to stop, so a run not stopped through the gate before is waited
// out to its end.
OptimizeRun::~OptimizeRun()
{
    if (m_pThread)
        m_pThread->wait();
}

template <class Call> void OptimizeRun::Post(Call call)
{
    // The dialog outlives its worker (closing waits for it); the call runs on the dialog's
    // thread, after the calls posted before it.
    QMetaObject::invokeMethod(m_pDialog, std::move(call), Qt::QueuedConnection);
}

// Replacing m_pThread destroys the previous thread object, and Qt does not allow that while its
// thread runs, so the earlier run must have ended. The flag is reset before the thread starts
// because the worker uses it from then on.
void OptimizeRun::Start(const OptimizeRunPlan& plan)
{
    m_bToldNotWritten = false;
    m_pThread.reset(QThread::create([this, plan] { Work(plan); }));
    m_pThread->start(QThread::NormalPriority);
}

// False before the first Start as well. Calls the worker has posted may still be waiting in the
// dialog's queue when this turns false.
bool OptimizeRun::IsRunning() const
{
    return m_pThread && !m_pThread->isFinished();
}

// Blocks the calling thread. On the dialog's thread, the worker's posted calls run only after this
// has returned.
bool OptimizeRun::Wait(int ms)
{
    if (!m_pThread)
        return true;
    return ms < 0 ? m_pThread->wait() : m_pThread->wait(QDeadlineTimer(ms));
}

void OptimizeRun::Work(const OptimizeRunPlan& plan)
{
    switch (plan.nMode) {
    case 0:
        RunVariables(plan);
        break;
    case 1:
        RunStrategies(plan);
        break;
    default:
        RunTrading(plan);
        break;
    }
}

void OptimizeRun::Finish(bool restore)
{
    // Every result of the run in its files before the dialog hears that it ended.
    if (!m_engine.FlushResults())
        TellNotWritten(QString());
    Post([dialog = m_pDialog, restore] { dialog->OnRunFinished(restore); });
}

void OptimizeRun::TellNotWritten(const QString& folder)
{
    if (m_bToldNotWritten)
        return;
    m_bToldNotWritten = true;
    // Finish passes an empty folder, as its flush covers the results of the whole run; the message
    // then names none.
    Post([dialog = m_pDialog, folder] {
        MessageBox(dialog, QStringLiteral("최적화 결과를 저장할 수 없습니다\n%1").arg(folder), QString(),
                   MB_OK | MB_ICONWARNING);
    });
}

// Posted ahead of the first row, so that the dialog's old value sets are gone before new ones
// arrive.
void OptimizeRun::Begin(int total)
{
    m_nProgress = 0;
    Post([dialog = m_pDialog, total] {
        dialog->InitOptVariable();
        dialog->SetProgressRange(total);
    });
}

void OptimizeRun::Advance()
{
    if (m_gate.State() == RunGate::RUNNING) {
        // The position is copied for the posted call, since the worker may have counted on by the
        // time the dialog runs it.
        const int position = ++m_nProgress;
        Post([dialog = m_pDialog, position] { dialog->SetProgressPos(position); });
    }
}

void OptimizeRun::Report(const QString& folder, const QString& name, const QString& label,
                         const tagVarParam1& values)
{
    // A name that makes no result folder gets its row but no files. A result not written is
    // told once a run; its rows still come.
    if (!folder.isEmpty() && !m_engine.WriteResults(name, label))
        TellNotWritten(folder);
    // The texts are fetched here and not in the posted call, because by then the engine may
    // already be working on the next test.
    QStringList cells;
    for (int column = ORCI_NET_PROFIT; column <= ORCI_OPEN_PROFIT; ++column)
        cells.append(m_engine.GetOptimizeResultInfo(ENOptResultColInfo(column)));
    Post([dialog = m_pDialog, label, cells, values] { dialog->OnRowReady(label, cells, values); });
}

// A test that does not return 1 gives no row, and the run carries on. The gate is asked after the
// report, so a stop request does not lose the row just calculated.
bool OptimizeRun::TestOne(const QString& folder, const tagOptimizeLogic& logic, const QString& label)
{
    Advance();
    m_engine.SetLogic(logic);
    if (m_engine.CalcOptimize(0, 0) == 1) {
        m_engine.CalcPreResults(1);
        Report(folder, logic.strLogicName, label, optimize_combos::ValueSet(logic));
    }
    return !m_gate.Checkpoint();
}

void OptimizeRun::RunVariables(const OptimizeRunPlan& plan)
{
    tagOptimizeLogic logic = plan.logics.value(0);
    const qint64 total = optimize_combos::CombinationTotal(optimize_combos::SteppedCounts(logic));
    Begin(int(total));
    const QString folder = m_pDialog->ReSetTradeOptimizeDir(logic.strLogicName);
    for (qint64 k = 0; k < total; ++k) {
        // Sets the values of combination k in the same logic object, which the label and the test
        // below then use.
        optimize_combos::ApplyCombination(logic, k);
        const QString label =
            logic.nParamCount > 0 ? u'(' + optimize_combos::ValuesText(logic) + u')' : logic.strLogicName;
        if (!TestOne(folder, logic, label))
            return Finish(false);
    }
    // Set before Finish posts its call, so the dialog finds the new state when it hears of the
    // end. A run ended by a stop request leaves the gate as it is.
    m_gate.Set(RunGate::IDLE);
    Finish(true);
}

void OptimizeRun::RunStrategies(const OptimizeRunPlan& plan)
{
    Begin(int(plan.logics.size()));
    for (const tagOptimizeLogic& logic : plan.logics) {
        const QString folder = m_pDialog->ReSetTradeOptimizeDir(logic.strLogicName);
        const QString label = logic.nParamCount > 0
                                  ? logic.strLogicName + u'(' + optimize_combos::ValuesText(logic) + u')'
                                  : logic.strLogicName;
        if (!TestOne(folder, logic, label))
            return Finish(false);
    }
    m_gate.Set(RunGate::STOP);
    Finish(true);
}

// Tests the strategies as one joined trade and reports a single row after the last: with three
// strategies, the row comes at i = 2 and carries the value set of that one. A calculation that
// returns 0 breaks off without a row, but the run still ends as one that finished by itself.
void OptimizeRun::RunTrading(const OptimizeRunPlan& plan)
{
    const int n = int(plan.logics.size());
    Begin(n);
    for (int i = 0; i < n; ++i) {
        const tagOptimizeLogic& logic = plan.logics.at(i);
        const QString folder = m_pDialog->ReSetTradeOptimizeDir(plan.strTradingName);
        Advance();
        m_engine.SetLogic(logic);
        // The first strategy starts the joined trades afresh, the others add to them.
        if (m_engine.CalcOptimize(1, i == 0 ? 1 : 0) == 0)
            break;
        if (i == n - 1) {
            m_engine.CalcPreResults(1);
            Report(folder, plan.strTradingName, plan.strTradingName, optimize_combos::ValueSet(logic));
        }
        if (m_gate.Checkpoint())
            return Finish(false);
    }
    m_gate.Set(RunGate::STOP);
    Finish(true);
}
