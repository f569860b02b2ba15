#include "ChartDialogs/MessageDlg.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/HotStatic.h"

#include "platform/GdiColor.h"
#include "platform/MessageBox.h"
#include "platform/WinMessages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// The wide text the end message points at.
const char16_t kMessageEndAll[] = u"ALL";

// A rectangle of the chart windows' kind (right and bottom outside) from a QRect.
struct Edges {
    int left, top, right, bottom;
    explicit Edges(const QRect& r) : left(r.x()), top(r.y()), right(r.x() + r.width()), bottom(r.y() + r.height()) {}
};

} // namespace

CMessageDlg::CMessageDlg(QWidget* owner) : CDialog(IDD_MESSAGE_DLG, owner), m_pOwner(owner) {}

CMessageDlg::~CMessageDlg()
{
    StopTimer();
}

BOOL CMessageDlg::CreateMessageDlg(QWidget* parent)
{
    m_pOwner = parent;
    chart_dialogs::DllInstanceSwitcher switcher;
    if (!Create(IDD_MESSAGE_DLG, parent))
        return FALSE;
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    return TRUE;
}

BOOL CMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The message is a label that paints its own fill and text in the dialog's colours.
    const auto* templateLabel = qobject_cast<QLabel*>(GetDlgItem(IDC_MESSAGE_LABEL));
    const QString templateText = templateLabel ? templateLabel->text() : QString();
    m_pLabel = BindDlgItem<CHotStatic>(IDC_MESSAGE_LABEL);
    if (m_pLabel)
        m_pLabel->setText(templateText);
    m_pStopButton = qobject_cast<QPushButton*>(GetDlgItem(IDC_MESSAGE_STOP));
    // The template's area is the client area; the window is that and the frame around it.
    resize(size() + QSize(2 * kFrame, 2 * kFrame));
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtInfo, m_strChtTRNumber);
    if (m_pLabel) {
        QFont bold = font();
        bold.setFamily(QStringLiteral("굴림"));
        bold.setPixelSize(13);
        bold.setWeight(QFont::Bold);
        m_pLabel->setFont(bold);
    }
    m_crText = 0x000000;
    m_crBack = 0xFFFFFF;
    applyLabel();
    layoutControls();
    return TRUE;
}

void CMessageDlg::applyLabel()
{
    if (!m_pLabel)
        return;
    m_pLabel->textColor(m_crText);
    m_pLabel->backColor(m_crBack);
    // The fill's brush follows the colour.
    m_pLabel->InitStatic();
}

void CMessageDlg::ShowStopButton(int show)
{
    m_bShowStopButton = show;
    if (m_pStopButton)
        m_pStopButton->setVisible(show == 1);
}

void CMessageDlg::ChangeMessageColor(COLORREF text, COLORREF back)
{
    m_crText = text;
    m_crBack = back;
    applyLabel();
}

int CMessageDlg::textWidth(const QString& text) const
{
    if (!m_pLabel)
        return width();
    return QFontMetrics(m_pLabel->font()).horizontalAdvance(text);
}

QRect CMessageDlg::ClientRect() const
{
    return QRect(0, 0, qMax(0, width() - 2 * kFrame), qMax(0, height() - 2 * kFrame));
}

QRect CMessageDlg::referenceRect(QWidget* reference, const QRect& rect) const
{
    if (reference && rect.isEmpty())
        return QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    return rect;
}

QRect CMessageDlg::placeFor(const QString& text, QWidget* reference, const QRect& rect) const
{
    const Edges r(referenceRect(reference, rect));
    const int clientHeight = ClientRect().height();
    const int w = textWidth(text);
    const int left = (r.left + r.right) / 2 - w / 2;
    const int top = (r.top + r.bottom) / 2 - clientHeight / 2;
    return QRect(left, top, w + (m_nMessageMode == 1 ? 20 : 10), clientHeight + 10);
}

void CMessageDlg::start(const QString& text, QWidget* reference, const QRect& rect, int time)
{
    m_strMessage = text;
    if (m_bTimerRunning)
        StopTimer();
    const QRect r = referenceRect(reference, rect);
    const QRect k = ClientRect();
    if (m_pLabel)
        m_pLabel->setText(m_strMessage);
    applyLabel();
    setGeometry(placeFor(text, reference, rect));
    layoutControls();
    if (!k.isEmpty() && !r.isEmpty())
        CenterWindowOnOwner(reference, rect);
    if (time >= 0) {
        m_nDisplayTime = time;
        RunTimer();
    }
}

void CMessageDlg::StartMessageDlg(const QString& text, const QRect& rect, int time)
{
    start(text, m_pOwner, rect, time);
}

void CMessageDlg::StartMessageDlg(const QString& text, QWidget* reference, const QRect& rect, int time)
{
    start(text, reference, rect, time);
}

void CMessageDlg::StartMessageDlg(int time)
{
    if (m_bTimerRunning)
        StopTimer();
    const QRect r = m_pOwner ? QRect(m_pOwner->mapToGlobal(QPoint(0, 0)), m_pOwner->size()) : QRect();
    const QRect k = ClientRect();
    const int left = r.x() + r.width() / 2 - k.width() / 2;
    const int top = r.y() + r.height() / 2 - k.height() / 2;
    setGeometry(left, top, k.width() + (m_nMessageMode == 1 ? 30 : 10), k.height() + 10);
    layoutControls();
    if (!k.isEmpty() && !r.isEmpty())
        CenterWindowOnOwner(m_pOwner, QRect());
    m_nDisplayTime = time;
    RunTimer();
    if (m_pLabel)
        m_pLabel->setText(m_strMessage);
    applyLabel();
}

void CMessageDlg::StopMessageDlg(int stopTimer)
{
    if (m_bTimerRunning && stopTimer == 1)
        StopTimer();
    EndDialog(IDCANCEL);
}

QRect CMessageDlg::GetMessageRCPos(const QString& text, const QRect& rect) const
{
    const QRect r = referenceRect(m_pOwner, rect);
    const QRect placed = placeFor(text, m_pOwner, rect);
    if (ClientRect().isEmpty() || r.isEmpty() || !m_pOwner)
        return rect;
    const Edges o(rect.isEmpty() ? m_pOwner->frameGeometry() : rect);
    const QSize v = frameGeometry().size();
    return QRect((o.left + o.right) / 2 - v.width() / 2, (o.top + o.bottom) / 2 - v.height() / 2, placed.width(),
                 placed.height());
}

void CMessageDlg::CenterWindowOnOwner(QWidget* window, const QRect& rect)
{
    if (!window)
        return;
    const Edges o(rect.isEmpty() ? window->frameGeometry() : rect);
    move((o.left + o.right) / 2 - width() / 2, (o.top + o.bottom) / 2 - height() / 2);
}

void CMessageDlg::RunTimer()
{
    m_bTimerRunning = true;
    SetTimer(GetSafeHwnd(), kTimerId, UINT(qMax(0, m_nDisplayTime)));
}

void CMessageDlg::StopTimer()
{
    m_bTimerRunning = false;
    KillTimer(GetSafeHwnd(), kTimerId);
}

void CMessageDlg::tellOwnerTheEnd()
{
    if (m_nMessageMode != 1 || !m_pOwner)
        return;
    if (const HWND owner = WindowFromObject(m_pOwner))
        SendMessage(owner, WM_CHART_MESSAGE_DLG_END, CHART_MESSAGE_DLG_END_CODE, LPARAM(kMessageEndAll));
}

void CMessageDlg::OnCommand(UINT id)
{
    if (id == IDC_MESSAGE_STOP) {
        // The timer goes on: its end tells the owner once more.
        tellOwnerTheEnd();
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnCommand(id);
}

LRESULT CMessageDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kTimerId) {
        if (m_bTimerRunning)
            StopTimer();
        tellOwnerTheEnd();
        hide();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CMessageDlg::OnDestroy()
{
    if (m_bTimerRunning)
        StopTimer();
    CDialog::OnDestroy();
}

void CMessageDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    layoutControls();
}

void CMessageDlg::layoutControls()
{
    if (!m_pLabel)
        return;
    const int cx = width();
    const int cy = height();
    if (m_nMessageMode == 1) {
        m_pLabel->setGeometry(0, 0, cx - 20, cy);
        if (m_pStopButton)
            m_pStopButton->setGeometry(cx - 20, 0, 20, cy + 1);
    } else {
        m_pLabel->setGeometry(0, 0, cx, cy);
    }
}
