/*
 * A frameless window shows a progress bar and a count such as "3/40", centred over its owner
 * without taking the focus. SetRangeMinMax only stores the limits, and the bar picks them up when
 * the dialog is initialised or started, so they belong before StartDlg. SetRangePos then moves the
 * bar and the text together.
 */
#include "ChartDialogs/StatusProgressDlg.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/UserOpacity.h"

#include "ChartWidgets/GradientProgressCtrl.h"

#include <QLabel>

CStatusProgressDlg::CStatusProgressDlg(QWidget* parent) : CDialog(IDD_STATUS_PROGRESS_DLG, parent) {}

CStatusProgressDlg::~CStatusProgressDlg() = default;

void CStatusProgressDlg::SetRangeMinMax(int total, int lower)
{
    m_nTotal = total;
    m_nLower = lower;
}

int CStatusProgressDlg::CreateModaless(QWidget* owner)
{
    m_pOwner = owner;
    chart_dialogs::DllInstanceSwitcher switcher;
    if (!Create(IDD_STATUS_PROGRESS_DLG, owner))
        return 0;
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    // It only counts: the window the user works in stays the active one.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    return 1;
}

BOOL CStatusProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's controls sit inside the frame a popup with a dialog frame has.
    m_client = size();
    m_pProgress = BindDlgItem<CGradientProgressCtrl>(IDC_PROGRESS_BAR);
    m_pCount = qobject_cast<QLabel*>(GetDlgItem(IDC_PROGRESS_COUNT));
    // The children move by kFrame and the window grows by twice that, which leaves an equal margin
    // on each side.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(kFrame, kFrame));
    resize(m_client + QSize(2 * kFrame, 2 * kFrame));
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
    resetBar();
    showCount(0);
    return TRUE;
}

void CStatusProgressDlg::resetBar()
{
    if (!m_pProgress)
        return;
    m_pProgress->SetRange(m_nLower, m_nTotal);
    m_pProgress->SetStartColor(0xFFFFFF);
    m_pProgress->SetEndColor(0x000000);
    m_pProgress->SetStep(1);
}

void CStatusProgressDlg::showCount(int pos)
{
    if (m_pCount)
        m_pCount->setText(QString::asprintf("%d/%d", pos, m_nTotal));
}

void CStatusProgressDlg::StartDlg()
{
    // Before the window has been created a start does nothing.
    if (!IsCreated())
        return;
    if (m_pOwner) {
        const QRect r(m_pOwner->mapToGlobal(QPoint(0, 0)), m_pOwner->size());
        // The client size of the window, whatever an earlier start made of its frame.
        const QSize k = m_client;
        // With an owner at x 100, 800 wide, and a client width of 200, the left edge is 100 + 400
        // - 100 = 400.
        setGeometry(r.left() + r.width() / 2 - k.width() / 2, r.top() + r.height() / 2 - k.height() / 2,
                    k.width() + 2 * kFrame, k.height() + 2 * kFrame);
    }
    // Sets the bar's range again, because the limits may have changed since the last start.
    resetBar();
    showCount(0);
    show();
}

void CStatusProgressDlg::SetRangePos(int pos)
{
    if (m_pProgress)
        m_pProgress->SetPos(pos);
    showCount(pos);
}
