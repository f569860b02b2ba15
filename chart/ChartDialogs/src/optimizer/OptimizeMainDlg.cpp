#include "ChartDialogs/OptimizeMainDlg.h"

#include "compact/SpinButtonCtrl.h"
#include "framework/UserOpacity.h"
#include "optimizer/OptimizeRun.h"

#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeSettingPages.h"
#include "ChartDialogs/OptimizeStrategyPages.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

#include "ChartWidgets/FlatDateTimeCtrl.h"
#include "ChartWidgets/GradientProgressCtrl.h"
#include "ChartWidgets/WidgetMessages.h"
#include "ChartWidgets/XTabCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QTimerEvent>

#include <cmath>

using namespace optimize_ids;

namespace {

constexpr UINT kGridClick = 0xBB9;
constexpr UINT kGridHeadingClick = 0xBBA;

} // namespace

COptimizeMainDlg::COptimizeMainDlg(QWidget* parent)
    : CKDialog(IDD_OPTIMIZE_MAIN, parent), m_pGate(std::make_unique<RunGate>()), m_ResultArea(*this)
{
}

COptimizeMainDlg::~COptimizeMainDlg()
{
    WaitForWorker();
}

void COptimizeMainDlg::SetEngine(std::unique_ptr<IOptimizeEngine> engine)
{
    if (!IsWorkerAlive())
        m_pEngine = std::move(engine);
}

int COptimizeMainDlg::DoModal()
{
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

BOOL COptimizeMainDlg::OnInitDialog()
{
    CKDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);

    m_pTab = BindDlgItem<CXTabCtrl>(IDC_OPT_TAB);
    if (auto* bar = BindDlgItem<CGradientProgressCtrl>(IDC_OPT_PROGRESS)) {
        bar->SetStartColor(RGB(144, 238, 144));
        bar->SetEndColor(RGB(143, 188, 143));
    }
    for (UINT id : {IDC_OPT_START_DATE, IDC_OPT_END_DATE}) {
        if (auto* picker = BindDlgItem<CFlatDateTimeCtrl>(id)) {
            picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            picker->setCalendarPopup(true);
            const int isStart = id == IDC_OPT_START_DATE ? 1 : 0;
            connect(picker, &QDateTimeEdit::dateChanged, this, [this, isStart](const QDate& day) {
                OnDatePicked(isStart, day.year() * 10000.0 + day.month() * 100 + day.day());
            });
        }
    }
    for (UINT id : {IDC_OPT_START_SPIN, IDC_OPT_END_SPIN}) {
        if (auto* spin = BindDlgItem<CSpinButtonCtrl>(id)) {
            spin->SetBuddy(qobject_cast<QLineEdit*>(GetDlgItem(id == IDC_OPT_START_SPIN ? IDC_OPT_START_BUDDY
                                                                                          : IDC_OPT_END_BUDDY)));
            const int isStart = id == IDC_OPT_START_SPIN ? 1 : 0;
            spin->SetDeltaHandler([this, isStart](int delta) { OnSpinDelta(isStart, delta); });
        }
    }
    for (UINT id : {IDC_OPT_START_EDIT, IDC_OPT_END_EDIT}) {
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id)))
            edit->setReadOnly(true);
    }

    CreatePages();
    if (!m_nVariableSetting && !m_pEngine)
        m_pEngine = MakeBackTestEngine();
    MakeTitle();
    InitOptimize();
    return TRUE;
}

void COptimizeMainDlg::CreatePages()
{
    const int pageTop = m_pTab ? m_pTab->geometry().bottom() + 2 : 0;
    const int pageLeft = m_pTab ? m_pTab->geometry().left() : 0;
    if (m_pTab)
        m_pTab->SetTopLeftCorner(CPoint(pageLeft, pageTop));
    auto addTab = [this](QWidget* page, const QString& caption, int kind) {
        if (m_pTab)
            m_pTab->AddTab(page, caption);
        m_tabKinds.append(kind);
    };

    m_pSubVariable = new COptimizeSubVariable(this);
    m_pSubVariable->SetParentWnd(m_hChartWnd);
    m_pSubVariable->SetOptmizeMainWnd(this);
    m_pSubVariable->SetPathChtSys(m_strPathChtSys);
    m_pSubVariable->SetPathChtUser(m_strPathChtUser);
    m_pSubVariable->SetChtTRNumber(m_strChtTRNumber);
    m_pSubVariable->m_nUse = m_nVariableSetting ? 1 : 0;
    m_pSubVariable->m_strSelectedName = m_strStrategyName;
    m_pSubVariable->Create(IDD_OPTIMIZE_SUB_VARIABLE, this);
    if (m_nRecordsHandedIn) {
        m_pSubVariable->m_OptimizeLogic = m_OptimizeLogic;
        m_pSubVariable->LoadLogicPropertyDlg(m_strStrategyName, 0);
    }
    addTab(m_pSubVariable, m_nVariableSetting ? QStringLiteral("변수설정") : QStringLiteral("변수최적화"), TAB_VARIABLE);

    if (!m_nVariableSetting) {
        m_pSubStrategy = new COptimizeSubStrategy(this);
        m_pSubTrading = new COptimizeSubTrading(this);
        for (COptimizeStrategyPageBase* page : {static_cast<COptimizeStrategyPageBase*>(m_pSubStrategy),
                                                static_cast<COptimizeStrategyPageBase*>(m_pSubTrading)}) {
            page->SetParentWnd(m_hChartWnd);
            page->SetOptmizeMainWnd(this);
            page->SetPathChtSys(m_strPathChtSys);
            page->SetPathChtUser(m_strPathChtUser);
            page->SetChtTRNumber(m_strChtTRNumber);
        }
        m_pSubStrategy->Create(IDD_OPTIMIZE_SUB_STRATEGY, this);
        addTab(m_pSubStrategy, QStringLiteral("전략최적화"), TAB_STRATEGY);
        m_pSubTrading->Create(IDD_OPTIMIZE_SUB_TRADING, this);
        addTab(m_pSubTrading, QStringLiteral("매매최적화"), TAB_TRADING);
    }

    m_pSubConfig = new COptimizeSubConfig(this);
    m_pSubConfig->SetPathChtSys(m_strPathChtSys);
    m_pSubConfig->SetPathChtUser(m_strPathChtUser);
    m_pSubConfig->SetChtTRNumber(m_strChtTRNumber);
    m_pSubConfig->SetPathChtCommon(m_strPathChtCommon);
    m_pSubConfig->SetOrderLinkage(m_nSysTrdUserAccept);
    m_pSubConfig->SetAccountList(m_arAccount);
    m_pSubConfig->Create(IDD_OPTIMIZE_SUB_CONFIG, this);
    if (m_nRecordsHandedIn) {
        m_pSubConfig->m_OptimizeSetup = m_OptimizeSetup;
        m_pSubConfig->SetOptimizeSetup(m_OptimizeSetup);
    }
    addTab(m_pSubConfig, QStringLiteral("조건설정"), TAB_CONFIG);

    m_pSubStoploss = new COptimizeSubStoploss(this);
    m_pSubStoploss->SetPathChtSys(m_strPathChtSys);
    m_pSubStoploss->SetPathChtUser(m_strPathChtUser);
    m_pSubStoploss->SetChtTRNumber(m_strChtTRNumber);
    m_pSubStoploss->Create(IDD_OPTIMIZE_SUB_STOPLOSS, this);
    if (m_nRecordsHandedIn) {
        m_pSubStoploss->m_OptimizePayoff = m_OptimizePayoff;
        m_pSubStoploss->SetOptimizePayoff(m_OptimizePayoff);
    }
    addTab(m_pSubStoploss, QStringLiteral("청산설정"), TAB_STOPLOSS);
    m_nSelectedTab = TAB_VARIABLE;
}

void COptimizeMainDlg::MakeTitle()
{
    const CPacketMemory* store = m_pPacketMemory[0];
    if (!store)
        return;
    const QString first = GetXPacketStringOfFormat(store->GetValue(PDT_DATETIME, 0), 18, 0, 0);
    const QString last = GetXPacketStringOfFormat(store->GetLastValue(PDT_DATETIME), 18, 0, 0);
    QString title;
    if (m_nVariableSetting)
        title = QStringLiteral("종목:%1(%2) 전략:%3 기간:%4~%5")
                    .arg(m_strItemName, m_strPeriodText, m_strStrategyName, first, last);
    else
        title = QStringLiteral("최적화 전략 종목:%1(%2) 기간:%3~%4").arg(m_strItemName, m_strPeriodText, first, last);
    setWindowTitle(title);
    SetSkinCaption(title);
}

void COptimizeMainDlg::InitOptimize()
{
    m_ResultArea.Create();
    const int n = m_nDataCount;
    if (n > 0) {
        m_nStartIndex = 0;
        m_nEndIndex = n - 1;
    }
    for (UINT id : {IDC_OPT_START_SPIN, IDC_OPT_END_SPIN}) {
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange(0, std::max(0, n - 1));
    }
    ShowRunControls(false);
    SetXDateTime(0, 1);
    SetXDateTime(n - 1, 0);
    if (const CPacketMemory* store = m_pPacketMemory[0])
        SetXDateTime(store->GetPacketSize() - 1, 0);

    if (!m_nVariableSetting) {
        SetButtonsForRun(false);
    } else {
        for (UINT id : {IDC_OPT_RUN, IDC_OPT_PAUSE, IDC_OPT_STOP})
            if (QWidget* button = GetDlgItem(id))
                button->hide();
        if (auto* close = qobject_cast<QPushButton*>(GetDlgItem(IDC_OPT_CLOSE)))
            close->setText(QStringLiteral("확인"));
        if (auto* detail = qobject_cast<QPushButton*>(GetDlgItem(IDC_OPT_DETAIL)))
            detail->setText(QStringLiteral("취소"));
    }
}

void COptimizeMainDlg::ShowPeriodControls(bool show)
{
    const bool intraday = m_nPeriodType < 4;
    for (UINT id : {IDC_OPT_START_DATE, IDC_OPT_END_DATE})
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(show && !intraday);
    for (UINT id : {IDC_OPT_START_EDIT, IDC_OPT_END_EDIT, IDC_OPT_START_SPIN, IDC_OPT_END_SPIN})
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(show && intraday);
}

void COptimizeMainDlg::ShowRunControls(bool running)
{
    for (UINT id : {IDC_OPT_PROGRESS, IDC_OPT_ELAPSED})
        if (QWidget* control = GetDlgItem(id))
            control->setVisible(running);
    ShowPeriodControls(!running);
}

void COptimizeMainDlg::SetButtonsForRun(bool running)
{
    auto enable = [this](UINT id, bool on) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(on);
    };
    enable(IDC_OPT_PAUSE, running);
    enable(IDC_OPT_STOP, running);
    enable(IDC_OPT_RUN, !running);
    enable(IDC_OPT_CLOSE, !running);
}

void COptimizeMainDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_OPT_RUN:
        OnLogicButtonRun();
        return;
    case IDC_OPT_PAUSE:
        OnLogicButtonPause();
        return;
    case IDC_OPT_STOP:
        OnLogicButtonStop();
        return;
    case IDC_OPT_CLOSE:
        if (m_nVariableSetting)
            OnOK();
        else
            OnCancel();
        return;
    case IDC_OPT_DETAIL:
        if (m_nVariableSetting)
            OnCancel();
        else
            m_ResultArea.ChangeDlgSize();
        return;
    case UINT(IDOK):
    case UINT(IDCANCEL):
        // Enter and Escape neither run nor close the dialog.
        return;
    default:
        if (!m_ResultArea.OnCommand(id))
            CKDialog::OnCommand(id);
    }
}

LRESULT COptimizeMainDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_XTABCTRL_SELCHANGE) {
        OnTabChange(int(lParam));
        return 0;
    }
    if (message == kGridClick || message == kGridHeadingClick)
        return m_ResultArea.OnGridMessage(message, wParam, lParam);
    return CKDialog::WindowProc(message, wParam, lParam);
}

void COptimizeMainDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CKDialog::keyPressEvent(event);
}

void COptimizeMainDlg::done(int result)
{
    if (result == IDOK && m_nVariableSetting) {
        // The variable page refused its values and has said why: the dialog stays open.
        if (m_pSubVariable && !m_pSubVariable->SaveLogicPropertyDlg())
            return;
        m_pSubConfig->UpdateOptimizeSetup();
        m_pSubStoploss->UpdateOptimizePayoff();
        m_OptimizeLogic = m_pSubVariable->m_OptimizeLogic;
        m_OptimizeSetup = m_pSubConfig->m_OptimizeSetup;
        m_OptimizePayoff = m_pSubStoploss->m_OptimizePayoff;
    }
    WaitForWorker();
    CKDialog::done(result);
}

void COptimizeMainDlg::OnDestroy()
{
    WaitForWorker();
    CKDialog::OnDestroy();
}

void COptimizeMainDlg::WaitForWorker()
{
    if (!m_pRun)
        return;
    // A paused worker is woken by the stop request and ends after at most one combination;
    // meanwhile the dialog's events keep flowing (the worker's queued calls among them, its
    // end too, which lets the worker go).
    m_pGate->Set(RunGate::STOP);
    while (m_pRun && !m_pRun->Wait(100))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    m_pRun.reset();
    if (m_nTimerId) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

// ---- Offered to the pages and the worker

void COptimizeMainDlg::EnableRunButton(int enable)
{
    // A run keeps "실행" disabled until it ends.
    if (IsWorkerAlive() || GetRunState() == RUN_RUNNING || GetRunState() == RUN_PAUSED)
        return;
    if (QWidget* run = GetDlgItem(IDC_OPT_RUN))
        run->setEnabled(enable != 0);
}

void COptimizeMainDlg::SetProgressRange(int n)
{
    if (auto* bar = dynamic_cast<CGradientProgressCtrl*>(GetDlgItem(IDC_OPT_PROGRESS))) {
        bar->SetRange(0, n);
        bar->SetPos(0);
        bar->SetStep(1);
    }
}

void COptimizeMainDlg::SetProgressPos(int pos)
{
    if (auto* bar = dynamic_cast<CGradientProgressCtrl*>(GetDlgItem(IDC_OPT_PROGRESS)))
        bar->SetPos(pos);
}

int COptimizeMainDlg::GetProgressPos() const
{
    const auto* bar = dynamic_cast<const CGradientProgressCtrl*>(GetDlgItem(IDC_OPT_PROGRESS));
    return bar ? bar->GetPos() : 0;
}

void COptimizeMainDlg::InitOptVariable()
{
    // The value sets live with the rows of the result area, which the run's start emptied.
}

void COptimizeMainDlg::InitThread()
{
    ShowRunControls(false);
    SetButtonsForRun(false);
    if (!m_ResultArea.IsExpanded())
        m_ResultArea.ChangeDlgSize();
    m_ResultArea.SetRedraw(true);
}

QString COptimizeMainDlg::ReSetTradeOptimizeDir(const QString& name)
{
    return PrepareResultFolder(m_strPathChtUser, m_strChtTRNumber, name, m_RunSetup, m_RunPayoff);
}

int COptimizeMainDlg::GetRunState() const
{
    return m_pGate->State();
}

bool COptimizeMainDlg::IsWorkerAlive() const
{
    return m_pRun != nullptr;
}

QString COptimizeMainDlg::ElapsedText() const
{
    const auto* label = qobject_cast<const QLabel*>(GetDlgItem(IDC_OPT_ELAPSED));
    return label ? label->text() : QString();
}

void COptimizeMainDlg::OnTabChange(int tab)
{
    m_ResultArea.Clear();
    m_ResultArea.InitSortingStatus(0);
    m_nSelectedTab = m_tabKinds.value(tab, TAB_VARIABLE);
    if (m_nVariableSetting)
        return;
    const bool trading = m_nSelectedTab == TAB_TRADING;
    for (UINT id : {IDC_OPT_SYMBOL, IDC_OPT_CLEAR})
        if (QWidget* button = GetDlgItem(id))
            button->setVisible(!trading);
    QWidget* run = GetDlgItem(IDC_OPT_RUN);
    if (trading) {
        m_pSubTrading->InitLogicProperty();
    } else if (m_nSelectedTab == TAB_CONFIG || m_nSelectedTab == TAB_STOPLOSS) {
        if (run)
            run->setEnabled(false);
        return;
    } else if (m_nSelectedTab == TAB_STRATEGY) {
        m_pSubStrategy->InitLogicProperty();
    }
    if (GetRunState() == RUN_RUNNING || IsWorkerAlive() || !run)
        return;
    run->setEnabled(true);
    if ((m_nSelectedTab == TAB_STRATEGY && m_pSubStrategy->GetSelListCount(1) <= 0)
        || (trading && m_pSubTrading->GetSelListCount(0) <= 0))
        run->setEnabled(false);
}
