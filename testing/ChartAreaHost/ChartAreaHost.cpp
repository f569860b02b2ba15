#include "ChartAreaHost.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/PacketMemory.h"

#include "platform/CodePage.h"

#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

ChartAreaWindow::ChartAreaWindow(QWidget* parent) : QWidget(parent)
{
    // The chart area's picture covers the whole window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hWnd = RegisterWindow(this, this);
}

ChartAreaWindow::~ChartAreaWindow()
{
    UnregisterWindow(m_hWnd);
}

LRESULT ChartAreaWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    messages.append({message, wParam, lParam});
    return 0;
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
