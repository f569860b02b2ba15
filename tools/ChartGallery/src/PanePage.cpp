#include "PanePage.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/DibDC.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include <QDate>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kBarCount = 60;
constexpr quint32 kSeed = 80;

// One trading day's bar of the walk: the open is the last close, the close moves by up to
// 2.5 % either way, the shadows reach up to 1 % beyond the body.
tagPacketCoreData NextBar(QRandomGenerator& random, const QDate& day, double lastClose)
{
    tagPacketCoreData bar;
    bar.dDateTime = day.toString(QStringLiteral("yyyyMMdd")).toDouble();
    bar.dOpen = lastClose;
    bar.dClose = std::round(lastClose * (1.0 + (random.generateDouble() - 0.5) * 0.05) / 10.0) * 10.0;
    const double top = std::max(bar.dOpen, bar.dClose);
    const double bottom = std::min(bar.dOpen, bar.dClose);
    bar.dHigh = std::round(top * (1.0 + random.generateDouble() * 0.01) / 10.0) * 10.0;
    bar.dLow = std::round(bottom * (1.0 - random.generateDouble() * 0.01) / 10.0) * 10.0;
    bar.dVolume = double(200000 + random.bounded(1800000));
    return bar;
}

} // namespace

CPanePage::CPanePage(QWidget* parent)
    : QWidget(parent), m_pMemDC(std::make_unique<CGlobalMemDC>(nullptr, CRect(0, 0, 1, 1)))
{
    setMinimumSize(200, 150);
    // Every colour of the picture as drawn, for the exported file too.
    m_pMemDC->ResizeBitCount(32);
    m_pPane = std::make_unique<CBasicBlock>(nullptr, m_pMemDC.get());
    m_pPane->InitBasicBlock(0);
    feedBars();
}

CPanePage::~CPanePage() = default;

void CPanePage::feedBars()
{
    CBasicBlock& pane = *m_pPane;
    pane.CreatePacketAllList();
    pane.CreatePacketType(0, PST_OHLCV_EXTRA);
    QRandomGenerator random(kSeed);
    QDate day(2026, 9, 1);
    double close = 48500.0;
    int fed = 0;
    for (; fed < kBarCount; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5)
            continue;
        const tagPacketCoreData bar = NextBar(random, day, close);
        pane.AddTimerPacket(0, bar, 0);
        close = bar.dClose;
        ++fed;
    }
    const int count = pane.GetPacket(0)->GetPacketSize();
    pane.SetPacketFullSize(count);
    pane.SetStartIndex(0);
    pane.SetEndIndex(count - 1);
    pane.SetPacketViewSize(count);
}

void CPanePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pMemDC->ResizeMemDC(std::max(1, width()), std::max(1, height()));
    m_pPane->ResizeBasicBlock(CRect(0, 0, width(), height()), 1);
    drawPane();
}

void CPanePage::drawPane()
{
    m_pPane->DrawBasicBlock(DPT_WHOLE);
    update();
}

void CPanePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_pMemDC->DrawDC(&painter, CRect(rect()), 1);
}

bool CPanePage::ExportPicture()
{
    // The chart area captures its picture to a bitmap file first, as it does for the
    // pane's export.
    const QTemporaryDir folder;
    const QString captured = folder.filePath(QStringLiteral("SaveImage.bmp"));
    return folder.isValid() && m_pMemDC->GetDib() && m_pMemDC->GetDib()->Save(captured) == 1
           && m_pPane->SaveChartToImageFile(captured) == 1;
}
