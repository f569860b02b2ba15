/*
 * Shows a two-column grid of live charts, feeds them trade records and measures how well the main
 * thread keeps up. The constructor makes only the empty holders and the stall timer's handler;
 * Load fills the holders with charts and day bars and starts the timer, and has to succeed before
 * Take or Report is used, as both index the charts by number. Take hands each trade to one chart,
 * while the event filter counts paints and NoteEvent keeps the longest event in file-level
 * variables. Report gives the figures gathered since the last Reset.
 */
#include "ChartBoard.h"

#include "EventLog.h"
#include "PathRecords.h"

#include "ChartRealFeed.h"
#include "ChartWnd.h"

#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartHostExports.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "platform/DlgCtrlId.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QCursor>
#include <QDate>
#include <QEvent>
#include <QGridLayout>

#include <algorithm>

namespace {

// The chart box of screen 0501 and its frame's view.
constexpr int kChartWidth = 760, kChartHeight = 460;
constexpr int kBars = 300, kViewBars = 100;
constexpr int kMarket = 1001;
constexpr int kChartWindowId = 32772;

// Weekday bars ending today, newest first (as the chart TR's answers come), around the
// price the benchmark's market starts from.
void DayBars(CPacketMemory& records, double price)
{
    records.ClearPacket();
    records.ResetPacket(PST_OHLCV);
    QDate day = QDate::currentDate();
    for (int i = 0; i < kBars; ++i) {
        // Saturday is 6 and Sunday 7, so a Sunday takes two steps back to Friday.
        while (day.dayOfWeek() > 5)
            day = day.addDays(-1);
        tagPacketCoreData bar;
        // Packs the day as yyyymmdd, so that the order of the numbers is the order of the days.
        bar.dDateTime = day.year() * 10000 + day.month() * 100 + day.day();
        // The remainder runs through 0 to 10, so closes stay within 250 of the price and repeat
        // every 11 bars. At 48000 the newest bar (i = 0) closes at 47750 and the one before it at
        // 48100. The high and low below always enclose both open and close.
        const double close = price + 50 * ((i * 7) % 11 - 5);
        bar.dOpen = close - 50;
        bar.dHigh = close + 100;
        bar.dLow = close - 150;
        bar.dClose = close;
        bar.dVolume = 100000 + 1000 * (i % 13);
        records.AddBasic(bar);
        day = day.addDays(-1);
    }
}

// Searches all descendants, not just direct children, and matches by control id. Null when there
// is none, which Load treats as a failure.
QWidget* ChartWindowIn(QWidget* holder)
{
    for (QWidget* child : holder->findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == kChartWindowId)
            return child;
    return nullptr;
}

// The longest event since the last reset (one board a process).
qint64 g_longestEventNs = 0;
qint64 g_longestEventCpuNs = 0;

} // namespace

// The two maxima are kept apart and may come from different events: 8 ms elapsed with 1 ms of CPU,
// then 5 ms with 5 ms, leaves 8 and 5.
void ChartBoard::NoteEvent(qint64 wallNs, qint64 cpuNs)
{
    g_longestEventNs = std::max(g_longestEventNs, wallNs);
    g_longestEventCpuNs = std::max(g_longestEventCpuNs, cpuNs);
}

ChartBoard::ChartBoard(int charts, bool windows, const QString& systemFolder, const QString& userFolder)
    : m_count(charts)
    , m_windows(windows)
    , m_system(systemFolder)
    , m_user(userFolder)
    , m_paints(size_t(charts), 0)
    , m_lastPrice(size_t(charts), 0)
{
    setWindowTitle(QStringLiteral("Live charts"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < charts; ++i) {
        auto* holder = new QWidget(this);
        holder->setFixedSize(kChartWidth, kChartHeight);
        // Row by row, two to a row: chart 3 goes to row 1, column 1.
        layout->addWidget(holder, i / 2, i % 2);
        m_holders.push_back(holder);
    }
    // The main thread's stalls: how late a timer of a millisecond comes.
    m_stallTimer.setTimerType(Qt::PreciseTimer);
    m_stallTimer.setInterval(1);
    QObject::connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        // The interval itself is taken off: a tick 16 ms after the previous one is 15 ms late.
        const qint64 late = m_sinceTick.nsecsElapsed() - 1000000;
        m_longestStallNs = std::max(m_longestStallNs, late);
        if (EventLog::Enabled())
            EventLog::NoteTimerFire(EventLog::NowNs(), late);
        // Restarted last, so the time spent logging above is not charged to the next tick.
        m_sinceTick.restart();
    });
}

// The charts are deleted here, while their holders still exist; the QWidget base deletes the
// holders only after this body. The sheet opener is set for all block chains, not for this board,
// so it is cleared too.
ChartBoard::~ChartBoard()
{
    CBlockChain::SetSheetOpener({});
    for (IChartCtrl* chart : m_charts)
        DeleteChartCtrl(chart);
}

// Stops with false at the first chart that can't be set up. The stall timer starts only after the
// last chart, so loading doesn't count as a stall.
bool ChartBoard::Load()
{
    // The live sheet is written, not opened in another program.
    CBlockChain::SetSheetOpener([](const QString&) {});
    for (int i = 0; i < m_count; ++i) {
        IChartCtrl* chart = MakeChartCtrl(m_holders[size_t(i)]);
        if (!chart)
            return false;
        // Stored before the steps that can fail, so the destructor also deletes a chart that was
        // only partly set up.
        m_charts.push_back(chart);
        chart->SetPathChtSys(m_system);
        chart->SetPathChtCommon(m_system);
        chart->SetPathChtUserRoot(m_user);
        chart->SetPathChtUser(m_user + QStringLiteral("/Chart"));
        chart->SetChartTRNumber(QStringLiteral("0501"));
        chart->CreateDirectoryW();
        chart->InitChartCtrl(0);
        auto* control = qobject_cast<QWidget*>(WindowOwner(chart->GetChartHandle()));
        if (!control)
            return false;
        // Qt holds back the resize event of a widget that is not yet visible; the WM_SIZE sent
        // next tells the chart its size at once.
        control->setGeometry(0, 0, kChartWidth, kChartHeight);
        ::SendMessage(chart->GetChartHandle(), WM_SIZE, 0, MAKELPARAM(kChartWidth, kChartHeight));

        const QString code = QString::fromLatin1(PathRecords::CodeName(i));
        const std::u16string key = code.toStdU16String();
        const int frame = chart->StartRequestCtrl(chart->GetChartID(0), code, code, kMarket, 0, 1);
        if (frame < 0)
            return false;
        // Read, changed and written back, so that the request's other fields stay as the chart set
        // them. The period value sits at the index of the period type, 4 in both lines.
        tagCommRequest request = chart->GetChartCommInfoByID(frame);
        request.nPeriodType = 4;
        request.nPrdValue[4] = 1;
        chart->SetCommRequestByID(frame, request, ENChartDataEventType(0));
        CPacketMemory bars;
        // Starting prices rise by 50 a chart and repeat after 40: chart 39 gets 49950, chart 40
        // again 48000.
        DayBars(bars, 48000.0 + 50 * (i % 40));
        chart->DoQueryEventPrepare(frame, 0, 0, 0, 0);
        chart->ReceiveQuery(frame, key.c_str(), key.c_str(), key.c_str(), kMarket, 0, &bars, nullptr, nullptr, nullptr, 0, 0);
        chart->SetMainQueryRecieved(frame, 1);
        chart->RegisterRealKey(frame, key.c_str(), key.c_str(), key.c_str(), kMarket, 0);
        chart->SetPacketViewSize(frame, kViewBars);

        // OpenWindows dereferences the basic block without a test and relies on this check.
        auto* window = dynamic_cast<CChartWnd*>(ChartWindowIn(m_holders[size_t(i)]));
        if (!window || !window->GetBasicBlock())
            return false;
        m_chartWindows.push_back(window);
        window->installEventFilter(this);
        if (m_windows)
            OpenWindows(i);
    }
    // Started before the timer, whose handler reads the elapsed time on its very first tick.
    m_sinceTick.start();
    m_stallTimer.start();
    return true;
}

// Needs chart i already in both m_charts and m_chartWindows, so Load calls it only after adding
// them.
void ChartBoard::OpenWindows(int i)
{
    IChartCtrl* chart = m_charts[size_t(i)];
    CChartWnd* window = m_chartWindows[size_t(i)];
    CBasicBlock& pane = *window->GetBasicBlock();
    const int frame = chart->GetChartID(0);
    // A compared item with its own bars.
    const QString compared = QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0'));
    const std::u16string key = compared.toStdU16String();
    if (chart->AddChartCompareObject(frame, compared, -1, compared, kMarket, 0) == 1) {
        CPacketMemory bars;
        DayBars(bars, 30000.0);
        chart->ReceiveQuery(frame, key.c_str(), key.c_str(), key.c_str(), kMarket, 2, &bars, nullptr, nullptr, nullptr, 0, 0);
    }
    // The title follows the newest price.
    pane.SetTitleChgType(3);
    // The data windows over the chart, the mouse resting on the newest bar.
    const QPoint centre = window->mapToGlobal(window->rect().center());
    window->ChangeShowDataGridDlg(1);
    window->ChangeShowDataWatchDlg(1, centre.x(), centre.y());
    window->ChangeShowDataTraceDlg(1, centre.x(), centre.y(), 0);
    const CRect region = pane.GetBasicBlockRegion();
    const int newest = pane.GetPacketTotSize() - 1;
    // Where the mouse stays if no column of the pane maps to the newest bar: near the right edge,
    // at half height.
    QPoint mouse(region.right - 2, region.top + region.Height() / 2);
    // Walks left from the right edge to the first column that belongs to the newest bar, then goes
    // one pixel further, off the very edge of the bar.
    for (int x = region.right - 1; x > region.left; --x)
        if (pane.GetCurrentPosIndex(CPoint(x, mouse.y()), 0) == newest) {
            mouse.setX(x - 1);
            break;
        }
    window->SetDataMousePoint(mouse);
    // The magnifier tool tip on the newest bar, and the live sheet.
    pane.SetToolTipEx(3);
    QCursor::setPos(window->mapToGlobal(mouse));
    window->WindowProc(WM_CHART_DATATIP_EVENT, 10, LPARAM(newest));
    if (CBlockChain* area = pane.GetBlockChain())
        area->DoRealExcel();
}

// Drops a record for a receiver that has no chart, one with nothing after the record offset and
// one that is no trade. The length is tested before the body is read, and the type byte is
// compared unsigned, so that values from 128 up don't turn negative.
void ChartBoard::Take(int receiver, const char* body, int length)
{
    if (receiver < 0 || receiver >= m_count || length <= PathRecords::kRecordOffset
        || static_cast<unsigned char>(body[PathRecords::kRealTypeOffset]) != PathRecords::kTradeType)
        return;
    tagRealRecvData_NUM record;
    QString code;
    // As the chart form control reads it: a record without a date, which the chart dates by
    // its own trading day.
    if (!chartbox::RealRecordFromTrade(QStringLiteral("17"), body + PathRecords::kRecordOffset,
                                       long(length - PathRecords::kRecordOffset), QDate(), record, code))
        return;
    const std::u16string key = code.toStdU16String();
    m_charts[size_t(receiver)]->ReceiveReal(key.c_str(), &record, 1, 0, u"");
    // Kept for Report, which compares it with the close of the chart's newest bar; 0 stands for no
    // trade yet.
    m_lastPrice[size_t(receiver)] = record.dPrice;
    ++m_ticks;
}

bool ChartBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        for (size_t i = 0; i < m_chartWindows.size(); ++i)
            if (watched == m_chartWindows[i])
                ++m_paints[i];
    }
    // Paints are only counted; the base class lets the event go on to the window, which still
    // draws.
    return QWidget::eventFilter(watched, event);
}

QByteArray ChartBoard::Report() const
{
    int total = 0, most = 0;
    for (int paints : m_paints) {
        total += paints;
        most = std::max(most, paints);
    }
    // Every chart's newest bar closes at its last trade.
    bool newest = true;
    for (int i = 0; i < m_count; ++i) {
        const int frame = m_charts[size_t(i)]->GetChartID(0);
        // Charts without a trade are left out. The comparison is exact, so the chart has to give
        // back the very price it was handed.
        if (m_lastPrice[size_t(i)] != 0)
            newest = newest && m_charts[size_t(i)]->GetUserPrcValue(frame, PDT_CLOSE, 0, 1) == m_lastPrice[size_t(i)];
    }
    // Times are cut to whole microseconds. "stallus" and "busyus" come from NoteEvent, the longest
    // event by elapsed and by CPU time, whereas the lateness of the stall timer is "lateus".
    return "ticks=" + QByteArray::number(m_ticks) + " stallus=" + QByteArray::number(g_longestEventNs / 1000)
           + " busyus=" + QByteArray::number(g_longestEventCpuNs / 1000) + " lateus="
           + QByteArray::number(m_longestStallNs / 1000) + " chartpaints=" + QByteArray::number(total) + " maxchartpaints=" + QByteArray::number(most)
           + " chartnewest=" + QByteArray::number(newest ? 1 : 0);
}

// Leaves m_lastPrice alone, so the newest-bar check still covers trades taken before the reset.
void ChartBoard::Reset()
{
    m_ticks = 0;
    m_longestStallNs = 0;
    g_longestEventNs = g_longestEventCpuNs = 0;
    std::fill(m_paints.begin(), m_paints.end(), 0);
    // Without this, the wait since the last tick before the reset would count as lateness in the
    // new measurement.
    m_sinceTick.restart();
}
