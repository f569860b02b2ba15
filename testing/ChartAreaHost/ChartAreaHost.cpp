#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/CodePage.h"
#include "platform/InputMessages.h"
#include "platform/WinScroll.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

ChartAreaWindow::ChartAreaWindow(QWidget* parent) : QWidget(parent)
{
    // The chart area's picture covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_hWnd = RegisterWindow(this, this);
}

ChartAreaWindow::~ChartAreaWindow()
{
    UnregisterWindow(m_hWnd);
}

LRESULT ChartAreaWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    messages.append({message, wParam, lParam});
    // The chart area's own keys ask its window to scroll or zoom one step.
    if (m_pChain && message == WM_CHART_HSCROLL)
        m_pChain->OnHScroll(wParam == 0 ? SB_LINELEFT : SB_LINERIGHT, 0, 0);
    else if (m_pChain && message == WM_CHART_ZOOM)
        m_pChain->OnZoomChange(int(wParam) == 1 ? 1 : -1, 0, -1, 1, 0);
    return 0;
}

namespace {

// The window message's key state (MK_* bits) and client point of a mouse event.
bool MouseMessage(QMouseEvent* event, UINT& flags, CPoint& point)
{
    flags = MouseKeyState(event);
    point = CPoint(int(event->position().x()), int(event->position().y()));
    return true;
}

} // namespace

void ChartAreaWindow::mousePressEvent(QMouseEvent* event)
{
    UINT flags = 0;
    CPoint point;
    if (!m_pChain || !MouseMessage(event, flags, point))
        return;
    if (event->button() == Qt::LeftButton)
        m_pChain->OnLButtonDown(flags, point);
    else if (event->button() == Qt::RightButton)
        m_pChain->OnRButtonDown(flags, point);
}

void ChartAreaWindow::mouseMoveEvent(QMouseEvent* event)
{
    UINT flags = 0;
    CPoint point;
    if (m_pChain && MouseMessage(event, flags, point))
        m_pChain->OnMouseMove(flags, point);
}

void ChartAreaWindow::mouseReleaseEvent(QMouseEvent* event)
{
    UINT flags = 0;
    CPoint point;
    if (m_pChain && event->button() == Qt::LeftButton && MouseMessage(event, flags, point))
        m_pChain->OnLButtonUp(flags, point);
}

void ChartAreaWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    UINT flags = 0;
    CPoint point;
    if (!m_pChain || !MouseMessage(event, flags, point))
        return;
    if (event->button() == Qt::LeftButton)
        m_pChain->OnLButtonDblClk(flags, point);
    else if (event->button() == Qt::RightButton)
        m_pChain->OnRButtonDblClk(flags, point);
}

void ChartAreaWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_pChain)
        return;
    // + and - zoom from the main keys as from the keypad.
    const int key = event->key() == Qt::Key_Plus ? 107 : event->key() == Qt::Key_Minus ? 109 : int(VirtualKeyOf(event->key()));
    if (key != 0)
        m_pChain->TranslateKeyMessage(key);
}

int ChartAreaWindow::Count(UINT message) const
{
    int n = 0;
    for (const Message& m : messages)
        n += m.message == message;
    return n;
}

void ChartAreaWindow::paintEvent(QPaintEvent* event)
{
    if (!m_pChain)
        return;
    ChartWindowSurface& surface = m_pChain->GetWindowSurface();
    surface.BeginPaint(event->region());
    m_pChain->DrawBlockChain(ENDataParsingType(0));
    surface.EndPaint();
    QPainter painter(this);
    surface.Paint(painter, event->rect());
}

void ChartAreaWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_pChain)
        return;
    m_pChain->ResizeMemDC(width(), height());
    m_pChain->ResizeBlockChain(0);
}

ChartAreaHost::ChartAreaHost(const QString& systemFolder, const QString& userFolder, const QString& trNumber,
                             QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pWindow = new ChartAreaWindow(this);
    m_pScroll = new QScrollBar(Qt::Horizontal, this);
    layout->addWidget(m_pWindow, 1);
    layout->addWidget(m_pScroll);
    // The chart window makes its chart area 1 by 1 and declares the pane's stores.
    m_pChain = std::make_unique<CBlockChain>(m_pWindow->Handle(), CRect(0, 0, 1, 1));
    CBasicBlock& pane = *m_pChain->GetBasicBlock();
    pane.CreatePacketAllList();
    pane.CreatePacketType(ENPacketMemoryType(0), PST_OHLCV_EXTRA);
    m_pChain->SetPathChtSys(systemFolder);
    m_pChain->SetPathChtUser(userFolder);
    m_pChain->SetChtTRNumber(trNumber);
    m_pChain->InitBlockChain(m_pScroll);
    m_pChain->SetParentCtrl(m_pWindow->Handle());
    m_pChain->SetParentMger(m_pWindow->Handle());
    m_pChain->SetParentWnd(m_pWindow->Handle());
    m_pWindow->SetChain(m_pChain.get());
    // The bar's own moves become the chart area's scroll messages.
    connect(m_pScroll, &QScrollBar::actionTriggered, this, [this](int action) {
        const int position = m_pScroll->sliderPosition();
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            m_pChain->OnHScroll(SB_LINERIGHT, 0, 0);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            m_pChain->OnHScroll(SB_LINELEFT, 0, 0);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            m_pChain->OnHScroll(SB_PAGERIGHT, 0, 0);
            break;
        case QAbstractSlider::SliderPageStepSub:
            m_pChain->OnHScroll(SB_PAGELEFT, 0, 0);
            break;
        case QAbstractSlider::SliderMove:
            m_pChain->OnHScroll(SB_THUMBTRACK, UINT(position), 0);
            break;
        default:
            return;
        }
        // The bar shows where the chart area put the view, not where the bar would have.
        m_pScroll->setSliderPosition(m_pChain->GetHScrollInfo().nPos);
    });
}

ChartAreaHost::~ChartAreaHost()
{
    m_pWindow->SetChain(nullptr);
    m_pChain.reset();
}

bool ChartAreaHost::LoadUserData(const QString& file, int view, ENPacketPeriodType period)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QString text = FromAnsi(source.readAll());
    CBasicBlock& pane = Pane();
    m_pChain->ClearAllBlockData(0, 1, -1);
    m_pChain->SetPacketPeriodType(period);
    if (pane.MakeUserDataChart(text, 0, int(text.count(QStringLiteral("\r\n"))), QStringLiteral(",")) != 1)
        return false;
    const CPacketMemory* main = pane.GetPacket(ENPacketMemoryType(0));
    const int count = main ? main->GetPacketSize() : 0;
    if (count < 1)
        return false;
    m_pChain->InitPacketSize(count, 1);
    m_pChain->OnZoomChange(2, view, -1, 0, 0);
    m_pChain->DrawBlockChain(ENDataParsingType(0));
    return true;
}
