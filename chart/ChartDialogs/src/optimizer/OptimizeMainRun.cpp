// The optimizer dialog's run: the checks, the hand-over to the worker, pause, stop, the
// worker's rows and end, and the elapsed time.

#include "ChartDialogs/OptimizeMainDlg.h"

#include "optimizer/OptimizeRun.h"

#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeSettingPages.h"
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTimerEvent>

#include <cmath>

using namespace optimize_ids;

// Returns true when the run may go on. The capital is compared for fund types 0 and 1 alone, and a
// close that cannot be compared (no store, an empty store, an empty or non-finite value) also lets
// the run through. With a last close of 70000, a capital of 70000 passes, while 50000 shows the
// message and refuses.
bool COptimizeMainDlg::CheckCapital()
{
    const int fundType = m_pSubConfig->GetInvestFundType();
    if (fundType != 0 && fundType != 1)
        return true;
    const CPacketMemory* store = m_pPacketMemory[0];
    if (!store || store->GetPacketSize() <= 0)
        return true;
    const double lastClose = store->GetLastValue(PDT_CLOSE);
    const int capital = m_pSubConfig->GetInvestFund();
    if ((IsEmptyValue(lastClose) || !std::isfinite(lastClose)) || lastClose <= capital)
        return true;
    AfxMessageBox(QStringLiteral("종가 최종값[%1]보다 설정자본금[%2]이 적을수 없습니다.")
                      .arg(GetYPacketStringOfFormat(lastClose, 0, 1), GetYPacketStringOfFormat(capital, 0, 1)));
    return false;
}

// Collects the pages' settings into a plan, hands the engine its inputs and starts the worker. The
// earlier results are cleared before the last checks, so a run refused after that point leaves an
// empty result area. Every exit after ShowRunControls(true) and before the start has to go through
// refuse, or the dialog would keep showing the controls of a run that never began.
void COptimizeMainDlg::OnLogicButtonRun()
{
    // The worker is tested apart from the run state because OnLogicButtonStop only sets the gate:
    // the old thread may still be finishing, and m_pRun must not be replaced under it.
    if (m_nVariableSetting || GetRunState() == RUN_RUNNING || IsWorkerAlive() || !m_pEngine)
        return;
    if (m_nSelectedTab == TAB_CONFIG || m_nSelectedTab == TAB_STOPLOSS) {
        MessageBeep(0xFFFFFFFF);
        AfxMessageBox(QStringLiteral("전략 실행 창을 선택하세요"));
        return;
    }
    m_ResultArea.Clear();
    m_ResultArea.InitSortingStatus(0);
    ShowRunControls(true);
    m_pSubConfig->UpdateOptimizeSetup();
    auto refuse = [this] { ShowRunControls(false); };
    if (!CheckCapital())
        return refuse();

    OptimizeRunPlan plan;
    plan.nMode = m_nSelectedTab;
    if (m_nSelectedTab == TAB_VARIABLE) {
        if (!m_pSubVariable->SaveLogicPropertyDlg())
            return refuse();
        m_strStrategyName = m_pSubVariable->GetSelectedItemName();
        plan.logics.append(m_pSubVariable->m_OptimizeLogic);
    } else if (m_nSelectedTab == TAB_STRATEGY) {
        m_pSubStrategy->SaveLogicPropertyDlg();
        // The ticked strategies are taken now: the page stays usable during the run.
        for (int row = 0; row < m_pSubStrategy->GetSelListCount(0); ++row) {
            if (m_pSubStrategy->IsRowChecked(row))
                plan.logics.append(m_pSubStrategy->GetLogicStrategyDB(row));
        }
    } else {
        plan.strTradingName = m_pSubTrading->GetTradingName();
        if (plan.strTradingName.isEmpty()) {
            AfxMessageBox(QStringLiteral("선택된 매매 전략식이 없습니다"));
            return refuse();
        }
        m_pSubTrading->SaveLogicPropertyDlg();
        for (int row = 0; row < m_pSubTrading->GetSelListCount(0); ++row)
            plan.logics.append(m_pSubTrading->GetLogicTradingDB(row));
    }

    // The id of a timer left from an earlier run would be overwritten here, and timerEvent could
    // then neither recognise that timer nor stop it.
    if (m_nTimerId)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(1000);
    // A negative start means that the clock has no base yet; the first tick in OnTimerTick sets
    // it.
    m_nStartClock = -1;
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_OPT_ELAPSED)))
        label->setText(QStringLiteral("00M:00S"));
    m_pSubStoploss->UpdateOptimizePayoff();

    // The run's settings as they are now: the pages stay usable during the run, and every
    // result folder of the run records these.
    m_RunSetup = m_pSubConfig->m_OptimizeSetup;
    m_RunPayoff = m_pSubStoploss->m_OptimizePayoff;

    // The engine takes its private snapshots here, on the thread that appends real-time
    // bars to the chart's stores, before the worker starts.
    m_pEngine->SetPaths(m_strPathChtSys, m_strPathChtUser, m_strChtTRNumber);
    for (int slot = 0; slot < 5; ++slot)
        m_pEngine->SetPacketMemory(m_pPacketMemory[slot], slot);
    OptimizeRunInputs inputs;
    inputs.nPeriodType = m_nPeriodType;
    inputs.nMarketCode = m_nMarketCode;
    inputs.nDataOffset = m_nDataOffset;
    inputs.nDataCount = m_nDataCount;
    inputs.n1TickBuySell = m_n1TickBuySell;
    inputs.nStartIndex = m_nStartIndex;
    inputs.nEndIndex = m_nEndIndex;
    inputs.nPriceFormat = m_nPriceFormat;
    m_pEngine->SetRunInputs(inputs);
    m_pEngine->SetSettings(m_RunSetup, m_RunPayoff);

    // The gate is opened before the worker is started, since both share it and OnLogicButtonPause
    // can only pause from RUNNING.
    m_pGate->Set(RunGate::RUNNING);
    if (auto* pause = qobject_cast<QPushButton*>(GetDlgItem(IDC_OPT_PAUSE)))
        pause->setText(QStringLiteral("멈춤"));
    SetButtonsForRun(true);
    // The rows arrive with redrawing switched off; OnLogicButtonStop switches it on again.
    m_ResultArea.SetRedraw(false);
    // The run holds references to this dialog, the engine and the gate, so all three must outlive
    // it.
    m_pRun = std::make_unique<OptimizeRun>(*this, *m_pEngine, *m_pGate);
    m_pRun->Start(plan);
}

// One button serves both ways. Its text changes only after the gate has really changed, so a press
// while the run is idle or stopping leaves gate and text alone.
void COptimizeMainDlg::OnLogicButtonPause()
{
    auto* pause = qobject_cast<QPushButton*>(GetDlgItem(IDC_OPT_PAUSE));
    if (m_pGate->Change(RunGate::RUNNING, RunGate::PAUSED)) {
        if (pause)
            pause->setText(QStringLiteral("재시작"));
    } else if (m_pGate->Change(RunGate::PAUSED, RunGate::RUNNING)) {
        if (pause)
            pause->setText(QStringLiteral("멈춤"));
    }
}

// Does not wait for the worker: a live one is told to stop through the gate, and without one the
// gate goes straight to IDLE. The run object stays until OnRunFinished releases it.
void COptimizeMainDlg::OnLogicButtonStop()
{
    m_pGate->Set(IsWorkerAlive() ? RunGate::STOP : RunGate::IDLE);
    ShowRunControls(false);
    SetButtonsForRun(false);
    m_ResultArea.SetRedraw(true);
}

void COptimizeMainDlg::OnRowReady(const QString& label, const QStringList& cells, const tagVarParam1& values)
{
    m_ResultArea.AddResultRow(label, cells, values);
}

// The worker is waited for before its object is destroyed, because the thread uses that object
// until it ends. A call without a run skips this step.
void COptimizeMainDlg::OnRunFinished(bool restore)
{
    if (m_pRun) {
        m_pRun->Wait(-1);
        m_pRun.reset();
    }
    if (restore)
        InitThread();
}

void COptimizeMainDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimerId)
        OnTimerTick();
    else
        CKDialog::timerEvent(event);
}

void COptimizeMainDlg::OnTimerTick()
{
    const int state = GetRunState();
    // The timer ends here, but this last tick still goes on to write the final time. A pause does
    // not end it, so paused time counts as elapsed.
    if (state == RUN_STOP || state == RUN_IDLE) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    const qint64 now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    qint64 elapsed = 1;
    // The base is taken at the first tick, about one second after the start, hence the 1 added to
    // each figure. Adding 86400 before the remainder carries the count over midnight: a base of
    // 86395 and a present second of 10 give 15 + 1 = 16. After a full day the count begins again
    // at 1.
    if (m_nStartClock < 0)
        m_nStartClock = now;
    else
        elapsed = (now - m_nStartClock + 86400) % 86400 + 1;
    if (auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_OPT_ELAPSED)))
        label->setText(QString::asprintf("%02d:%02d:%02d", int(elapsed / 3600), int(elapsed / 60 % 60),
                                         int(elapsed % 60)));
}
