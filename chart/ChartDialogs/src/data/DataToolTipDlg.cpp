#include "ChartDialogs/DataToolTipDlg.h"

#include "ChartDialogs/DataWindowIds.h"
#include "ChartDialogs/DialogResources.h"
#include "ChartDialogs/MiniChart.h"
#include "framework/EdgeSizer.h"
#include "framework/UserOpacity.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartKernel/ColorUtil.h"

#include "platform/GdiColor.h"
#include "platform/WinStyles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace data_windows;

namespace {

constexpr int kFirstPagingKey = 33; // Page Up
constexpr int kLastPagingKey = 40;  // Down

// The virtual key of a paging or arrow key; 0 for another key.
int PagingKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
    }
}

} // namespace

CDataToolTipDlg::CDataToolTipDlg(QWidget* parent) : CDialog(IDD_DATA_TOOLTIP, parent), m_pParentWnd(parent)
{
    m_hideTimer.setSingleShot(true);
    QObject::connect(&m_hideTimer, &QTimer::timeout, this, [this] { OnHideTimer(); });
}

CDataToolTipDlg::~CDataToolTipDlg()
{
    m_hideTimer.stop();
    m_bTimerOn = 0;
    m_pToolTipWnd.reset();
}

void CDataToolTipDlg::CreateDataToolTipDlg(QWidget* chartWindow)
{
    m_pParentWnd = chartWindow;
    chart_dialogs::DllInstanceSwitcher switcher;
    Create(IDD_DATA_TOOLTIP, chartWindow);
}

BOOL CDataToolTipDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    // The frame sizes the popup; its cursor shows without a pressed button.
    setMouseTracking(true);
    m_pSizer = std::make_unique<chart_dialogs::EdgeSizer>(*this);
    chart_dialogs::ApplyUserOpacity(*this, m_strPathChtUser, m_strChtTRNumber);
    return TRUE;
}

void CDataToolTipDlg::InitDataToolTipDlg()
{
    if (m_pToolTipWnd)
        return;
    m_pToolTipWnd.reset(CreateMiniChart());
    if (!m_pToolTipWnd)
        return;
    chart_dialogs::DllInstanceSwitcher switcher;
    if (!m_pToolTipWnd->Create(WS_CHILD | WS_VISIBLE, ClientRect(), this, IDC_TOOLTIP_CHART))
        return;
    if (QWidget* window = m_pToolTipWnd->GetWindow())
        window->installEventFilter(this);
    m_pToolTipWnd->CreateBlockChain(4);
    m_pToolTipWnd->SetPacketPeriodType(m_nPacketPeriodType);
    m_pToolTipWnd->SetPacketFloatingPoint(m_nFloatingPoint);
    m_pToolTipWnd->SetPathChtSys(m_strPathChtSys);
    m_pToolTipWnd->SetPathChtUser(m_strPathChtUser);
    m_pToolTipWnd->SetChtTRNumber(m_strChtTRNumber);
    m_pToolTipWnd->InitToolTipWnd();
    m_pToolTipWnd->InitChartGlobalProperty();
}

void CDataToolTipDlg::SetTransParent(int ratio)
{
    m_nTransparent = ratio;
    if (IsCreated() && ratio < 100)
        SetTransparentWnd(GetSafeHwnd(), std::max(ratio, chart_dialogs::kMinUserOpacityRatio));
}

void CDataToolTipDlg::ClearAllBasicPacket()
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->ClearAllPacketMemory();
}

void CDataToolTipDlg::AddBasicPacket(const tagPacketCoreData& bar)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->AddBasicPacket(bar);
}

void CDataToolTipDlg::AddBasicPacketReverse(const tagPacketCoreData& bar, int position)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->AddBasicPacketReverse(bar, position);
}

void CDataToolTipDlg::InsertBasicPacket(int index, const tagPacketCoreData& bar)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->InsertBasicPacket(index, bar);
}

void CDataToolTipDlg::UpdateBasicPacket(const tagPacketCoreData& bar)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->UpdateBasicPacket(bar);
}

void CDataToolTipDlg::CompleteReceiveData(int chartFrameType, int apply)
{
    if (!m_pToolTipWnd)
        return;
    if (apply == 1) {
        m_pToolTipWnd->SetPrevCloseValue(m_dPrevClose);
        m_pToolTipWnd->SetPacketFloatingPoint(m_nFloatingPoint);
        m_pToolTipWnd->SetPacketPeriodType(m_nPacketPeriodType);
        m_pToolTipWnd->SetExistOnlyClose(m_bExistOnlyClose);
        m_pToolTipWnd->SetExistVolumeData(m_bExistVolumeData);
        m_pToolTipWnd->SetShowLastPrevLine(m_bShowLastPrevLine);
    }
    m_pToolTipWnd->CompleteReceiveData(chartFrameType);
    m_pToolTipWnd->RedrawChart();
}

void CDataToolTipDlg::RedrawToolTipChart()
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->RedrawChart();
}

void CDataToolTipDlg::SetCurrentToolTipIdx(int index)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->SetCurrentToolTipIdx(index);
}

void CDataToolTipDlg::SetBaseCodeName(const QString& name)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->SetBaseCodeName(name);
}

void CDataToolTipDlg::SetChartGlobalProperty(const CProperty_BASE* property)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->SetChartGlobalProperty(property);
}

void CDataToolTipDlg::SetSkinColor(COLORREF text, COLORREF back, COLORREF xGrid, COLORREF grid0, COLORREF grid1,
                                   COLORREF up, COLORREF down, COLORREF line, COLORREF volumeExtra)
{
    if (m_pToolTipWnd)
        m_pToolTipWnd->SetSkinColor(text, back, xGrid, grid0, grid1, up, down, line, volumeExtra);
}

QPoint CDataToolTipDlg::TipPosition(const QRect& chartOnScreen, QPoint mouse, QSize size)
{
    const int bottom = chartOnScreen.y() + chartOnScreen.height();
    const int y = mouse.y() + size.height() > bottom ? mouse.y() - 1 - size.height() : mouse.y();
    return QPoint(mouse.x() - 1 - size.width(), y);
}

void CDataToolTipDlg::InitMousePosition(const QRect& chart, QPoint mouse)
{
    if (!m_pParentWnd)
        return;
    const QRect onScreen(m_pParentWnd->mapToGlobal(chart.topLeft()), chart.size());
    move(TipPosition(onScreen, mouse, size()));
}

void CDataToolTipDlg::StartTTTimer(int ms)
{
    m_bTimerOn = 1;
    m_hideTimer.start(ms < 0 ? kDefaultHideMs : ms);
}

void CDataToolTipDlg::StopTTTimer()
{
    m_bTimerOn = 0;
    m_hideTimer.stop();
}

void CDataToolTipDlg::OnHideTimer()
{
    m_bTimerOn = 0;
    hide();
}

bool CDataToolTipDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The paging keys of the focused mini chart scroll and zoom it; they go no further.
    if (m_pToolTipWnd && watched == m_pToolTipWnd->GetWindow() && event->type() == QEvent::KeyPress) {
        const int key = PagingKey(static_cast<QKeyEvent*>(event)->key());
        if (key >= kFirstPagingKey && key <= kLastPagingKey) {
            m_pToolTipWnd->TranslateKeyMessage(key);
            return true;
        }
        const int qtKey = static_cast<QKeyEvent*>(event)->key();
        if (qtKey == Qt::Key_Escape || qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
            return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CDataToolTipDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    CDialog::keyPressEvent(event);
}

void CDataToolTipDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    if (m_pToolTipWnd && m_pToolTipWnd->GetWindow())
        m_pToolTipWnd->GetWindow()->setGeometry(ClientRect());
}

int CDataToolTipDlg::OnNcHitTest(QPoint point) const
{
    if (!rect().contains(point))
        return HTNOWHERE;
    if (point.x() < kFrameWidth)
        return HTLEFT;
    if (point.x() >= width() - kFrameWidth)
        return HTRIGHT;
    if (point.y() < kFrameWidth)
        return HTTOP;
    if (point.y() >= height() - kFrameWidth)
        return HTBOTTOM;
    return HTCLIENT;
}

void CDataToolTipDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorFromRef(GetSysColor(COLOR_BTNFACE)));
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CDataToolTipDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Press(event, OnNcHitTest(event->position().toPoint())))
        return;
    CDialog::mousePressEvent(event);
}

void CDataToolTipDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Move(event, OnNcHitTest(event->position().toPoint())))
        return;
    CDialog::mouseMoveEvent(event);
}

void CDataToolTipDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pSizer && m_pSizer->Release())
        return;
    CDialog::mouseReleaseEvent(event);
}
