/*
 * Runs a small window that steers a chart's replay by messages and holds no bar data itself. Play,
 * Pause and Stop set m_nRepeatState (-1 stopped, 0 paused, 1 playing), enable the buttons that fit
 * it and post WM_CHART_REPLAY_CONTROL to the owner's window. The message's LPARAM tells what is
 * asked: 0 start, 1 pause, 2 stop, 3 resume, 4 close. CreateDataRepeatDlg stores the owner, so it
 * has to run before requests can reach a chart.
 */
#include "ChartDialogs/DataRepeatDlg.h"

#include "ChartDialogs/DataRepeatIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/LeadingNumber.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

using namespace data_repeat;

namespace {

// OnPlay reads the interval out of these texts, so each but the last must stay a number followed
// by "초". "User" must sit at index kUserSpeed.
const char* const kSpeeds[] = {"0.1초", "0.2초", "0.3초", "0.5초", "0.7초", "1초", "1.5초", "2초", "3초", "5초", "User"};

} // namespace

CDataRepeatDlg::CDataRepeatDlg(QWidget* parent) : CDialog(IDD_DATA_REPEAT_DLG, parent) {}

CDataRepeatDlg::~CDataRepeatDlg() = default;

void CDataRepeatDlg::CreateDataRepeatDlg(QWidget* parent)
{
    // Stored before Create, so InitDataRepeatInfo finds the owner to place the window on.
    m_pParentWnd = parent;
    chart_dialogs::DllInstanceSwitcher switcher;
    Create(IDD_DATA_REPEAT_DLG, parent);
}

BOOL CDataRepeatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
    if (auto* speed = BindDlgItem<QComboBox>(IDC_REPEAT_SPEED)) {
        for (const char* text : kSpeeds)
            speed->addItem(QString::fromUtf8(text));
        connect(speed, &QComboBox::activated, this, [this] { OnSelchangeSpeed(); });
    }
    if (auto* interval = qobject_cast<QLineEdit*>(GetDlgItem(IDC_REPEAT_INTERVAL)))
        interval->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), interval));
    // Comes after the speeds are added, because it selects the first of them.
    InitDataRepeatInfo();
    return TRUE;
}

void CDataRepeatDlg::InitDataRepeatInfo()
{
    if (m_pParentWnd)
        TopWindowOnOwner(m_pParentWnd);
    m_nRepeatState = -1;
    if (auto* speed = qobject_cast<QComboBox*>(GetDlgItem(IDC_REPEAT_SPEED)))
        speed->setCurrentIndex(0);
    // Selecting an index by code does not emit activated, so OnSelchangeSpeed does not run and the
    // edit is disabled here.
    if (QWidget* interval = GetDlgItem(IDC_REPEAT_INTERVAL))
        interval->setEnabled(false);
    setButtons(true, false, false);
}

void CDataRepeatDlg::SetCompleteRepeat()
{
    // Unlike OnStop, this sends no request to the chart; the chosen speed stays.
    m_nRepeatState = -1;
    setButtons(true, false, false);
}

void CDataRepeatDlg::TopWindowOnOwner(QWidget* owner)
{
    if (owner)
        move(owner->mapToGlobal(QPoint(0, 0)));
}

void CDataRepeatDlg::setButtons(bool play, bool pause, bool stop) const
{
    for (const auto& [id, on] : {std::pair{IDC_REPEAT_PLAY, play}, {IDC_REPEAT_PAUSE, pause}, {IDC_REPEAT_STOP, stop}}) {
        if (QWidget* button = GetDlgItem(id))
            button->setEnabled(on);
    }
}

void CDataRepeatDlg::request(WPARAM interval, LPARAM what, bool post) const
{
    const HWND chart = WindowFromObject(m_pParentWnd);
    if (!chart)
        return;
    if (post)
        PostMessage(chart, WM_CHART_REPLAY_CONTROL, interval, what);
    else
        SendMessage(chart, WM_CHART_REPLAY_CONTROL, interval, what);
}

void CDataRepeatDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_REPEAT_PLAY: OnPlay(); break;
    case IDC_REPEAT_PAUSE: OnPause(); break;
    case IDC_REPEAT_STOP: OnStop(); break;
    case IDC_REPEAT_CLOSE: OnClose(); break;
    default: CDialog::OnCommand(id); break;
    }
}

LRESULT CDataRepeatDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // Not passed on to CDialog: the window leaves its closing to the chart.
        OnSysClose();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CDataRepeatDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnSysClose();
}

void CDataRepeatDlg::OnSelchangeSpeed()
{
    const auto* speed = qobject_cast<QComboBox*>(GetDlgItem(IDC_REPEAT_SPEED));
    if (QWidget* interval = GetDlgItem(IDC_REPEAT_INTERVAL))
        interval->setEnabled(speed && speed->currentIndex() == kUserSpeed);
}

void CDataRepeatDlg::OnPlay()
{
    const auto* speed = qobject_cast<QComboBox*>(GetDlgItem(IDC_REPEAT_SPEED));
    if (!speed)
        return;
    int interval = 0;
    if (speed->currentIndex() == kUserSpeed) {
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(IDC_REPEAT_INTERVAL));
        const QString text = edit ? edit->text() : QString();
        // Returns before anything is changed, so the buttons and the replay state stay as they
        // were.
        if (text.isEmpty()) {
            MessageBox(this, QStringLiteral("시간을 입력하세요"), QString(), MB_OK);
            if (edit)
                edit->setFocus();
            return;
        }
        interval = std::max(0, chart_dialogs::LeadingInteger(text));
    } else {
        // "1.5초" becomes 1.5 and then 1500 milliseconds.
        const double seconds = QString(speed->currentText()).remove(QStringLiteral("초")).toDouble();
        interval = int(seconds * 1000.0);
    }
    setButtons(false, true, true);
    // The old state decides, so it is overwritten only afterwards: -1 starts, 0 resumes, and 1
    // sends nothing.
    if (m_nRepeatState == -1)
        request(WPARAM(interval), 0, true);
    else if (m_nRepeatState == 0)
        request(WPARAM(interval), 3, true);
    m_nRepeatState = 1;
}

void CDataRepeatDlg::OnPause()
{
    m_nRepeatState = 0;
    setButtons(true, false, true);
    request(0, 1, true);
}

void CDataRepeatDlg::OnStop()
{
    m_nRepeatState = -1;
    setButtons(true, false, false);
    request(0, 2, true);
}

void CDataRepeatDlg::OnClose()
{
    // Posted, so the button's handler returns without waiting for the chart.
    request(0, 4, true);
}

void CDataRepeatDlg::OnSysClose()
{
    // Sent, not posted, so the chart has handled the request before this returns.
    request(0, 4, false);
}
