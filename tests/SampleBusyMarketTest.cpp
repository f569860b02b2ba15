// The five market screens of the sample against a busy market: the double pushes 10,000
// records a second over the codes they registered while the watch list, the quote board,
// the mini chart, the futures board and the quote ladder are open. The screens keep up and
// show new values, each window repaints at most once a display frame, and the event loop
// keeps turning; the longest time it was held is reported (figures in bench/RealTimePath/README.md).
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderOrder/HogaOrderWrapper.h"
#include "LadderOrder/LadderOrderBase.h"
#include "QuoteBoard/BoardCellText.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "WatchListCtrl/WatchListCtrl.h"
#include "platform/FramePacer.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The longest the main thread went without turning its event loop, from a timer that asks
// to run every 5 ms.
class StallMeter {
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_last >= 0) {
                const qint64 gapMs = (now - m_last) / 1000000;
                m_longestMs = std::max(m_longestMs, gapMs);
                m_over50 += gapMs >= 50 ? 1 : 0;
            }
            m_last = now;
        });
        m_clock.start();
        m_timer.start(5);
    }
    qint64 LongestMs() const { return m_longestMs; }
    int Over50() const { return m_over50; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longestMs = 0;
    int m_over50 = 0;
};

// The records the double counted over the server lines taken so far.
qint64 PushedRecords(const QStringList& lines)
{
    qint64 total = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("PUSHED-RATE ")))
            total += line.mid(12).toLongLong();
    }
    return total;
}

// The double's stock snapshots (TR 100012) with a third record: VIC, a code of its own
// market, with Samsung's figures until its first trade, so that a watch list that names it
// shows it moving.
void AddVicToTheStockSnapshots(QByteArray& fixtures)
{
    const qsizetype section = fixtures.indexOf("[tr 100012]");
    const qsizetype count = fixtures.indexOf("hex 0002\n", section);
    const qsizetype end = fixtures.indexOf("\n\n", count);
    ASSERT_TRUE(section >= 0 && count > section && end > count);
    fixtures.insert(end + 1, "hex 00035649 43000856 696e6772 6f757003 00011364 03000113 64000000 00030001\n"
                             "hex 13640200 01155802 000001f4 3f35c28f 0012d687 343efcea 00000000 00000000\n"
                             "hex 00000000 00000000 03000113 64020001 174c0500 01123800 00000000 00000000\n"
                             "hex 00000000 00000000 00000000 00000002 000114f4 000005dc 02000115 bc000008\n"
                             "hex fc020001 14900000 02ee0200 01162000 00047e02 0001142c 000001f4 02000116\n"
                             "hex 84000002 fe\n");
    fixtures.replace(count, 9, "hex 0003\n");
}

// The sanitizer build's terminal handles a record many times slower: there the market runs at
// a tenth of the rate and the terminal may take longer between two records it takes.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kNewestRate = 1000;
constexpr int kDrainMs = 30000;
#else
constexpr int kNewestRate = 10000;
constexpr int kDrainMs = 5000;
#endif

// Waits until `done` holds while the terminal goes on taking records: false only when
// `taken` stands still for `stallMs` before that (a terminal that stopped). A slow or loaded
// machine takes longer to work off the records on their way, but keeps taking them.
bool WaitWhileTaking(const std::function<bool()>& done, const std::function<qint64()>& taken, int stallMs)
{
    for (;;) {
        const qint64 before = taken();
        if (!WaitUntil([&] { return done() || taken() != before; }, stallMs))
            return false;
        if (done())
            return true;
    }
}

struct BusyScreen {
    const char* menu;
    const char* number;
    const char* name;
};
const BusyScreen kBusyScreens[] = {
    {"Market", "1530", "Watch List"}, {"Market", "1540", "Quote Board"},  {"Market", "1550", "Mini Chart"},
    {"Market", "1560", "Futures Board"}, {"Orders", "0206", "Quote Ladder"},
};

// The first grid window of a control.
CUGCtrl* GridOf(CCtrlBase* control)
{
    QWidget* window = control ? control->GetCtrlWindow() : nullptr;
    if (!window)
        return nullptr;
    for (QFrame* frame : window->findChildren<QFrame*>())
        if (auto* grid = dynamic_cast<CUGCtrl*>(frame); grid && grid->isVisible())
            return grid;
    return nullptr;
}

// The grid row whose cell in the column reads the text; -1 for none.
long RowOf(CUGCtrl* grid, int col, const QString& text)
{
    for (long row = 0; grid && row < grid->GetNumberRows(); ++row)
        if (grid->QuickGetText(col, row) == text)
            return row;
    return -1;
}

// Where the double's market stood when it stopped: "BOOK <code> last=P ask=P bid=P volume=V".
struct Book {
    double last = 0, ask = 0, bid = 0;
    qint64 volume = 0;
};
QHash<QString, Book> BooksIn(const QStringList& lines)
{
    static const QRegularExpression line(QStringLiteral("^BOOK (\\S+) last=(\\S+) ask=(\\S+) bid=(\\S+) volume=(\\d+)$"));
    QHash<QString, Book> books;
    for (const QString& text : lines)
        if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
            books.insert(m.captured(1), Book{m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                             m.captured(5).toLongLong()});
    return books;
}

} // namespace

TEST(SampleBusyMarket, FiveScreensKeepUpWithTenThousandRecordsASecond)
{
    // As the terminal program does.
    CFramePacer pacer;
    SampleTerminal terminal;
    terminal.sample.doubleOptions = {QStringLiteral("--push-rate"), QStringLiteral("10000")};
    ASSERT_TRUE(terminal.Start());
    for (const BusyScreen& screen : kBusyScreens) {
        ASSERT_TRUE(terminal.OpenFromMenu(QString::fromLatin1(screen.menu), QString::fromLatin1(screen.number),
                                          QString::fromLatin1(screen.name)))
            << screen.name << " did not open";
    }
    SampleServer& sample = terminal.sample;
    // The traded codes the screens registered move as a busy market.
    ASSERT_TRUE(WaitUntil(
        [&] {
            sample.TakeServerLines();
            return PushedRecords(sample.serverLines) > 5000;
        },
        30000))
        << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    const qint64 pushedBefore = PushedRecords(sample.serverLines);
    const CMainFrame* frame = terminal.frame.get();
    const int passedBefore = pacer.Passed(frame) - pacer.PassedAtOnce(frame);
    const int atOnceBefore = pacer.PassedAtOnce(frame);
    QElapsedTimer clock;
    clock.start();
    StallMeter stalls;
    WaitUntil([&] { return clock.elapsed() >= 3000; }, 60000);
    const qint64 elapsedMs = clock.elapsed();
    sample.TakeServerLines();
    const qint64 pushed = PushedRecords(sample.serverLines) - pushedBefore;

    std::printf("busy market: %lld records pushed in %lld ms; longest stall of the main thread %lld ms, %d stalls of "
                "50 ms or more; %d repaints of the main frame in its frames and %d more asked at once outside records\n",
                static_cast<long long>(pushed), static_cast<long long>(elapsedMs),
                static_cast<long long>(stalls.LongestMs()), stalls.Over50(),
                pacer.Passed(frame) - pacer.PassedAtOnce(frame) - passedBefore, pacer.PassedAtOnce(frame) - atOnceBefore);
    ::testing::Test::RecordProperty("longest_stall_ms", int(stalls.LongestMs()));
    ::testing::Test::RecordProperty("stalls_over_50_ms", stalls.Over50());
    EXPECT_GT(pushed, 0);
    // The main frame is the one top-level window the screens live in: records make it repaint
    // at most once a frame, however many arrive (and however slow the machine is).
    EXPECT_LE(pacer.Passed(frame) - pacer.PassedAtOnce(frame) - passedBefore, elapsedMs / 16 + 5);
}

// Under the same load the ladder, the watch list and the quote board keep showing each
// code's newest values: when the double's market stands still, what they show is what its
// last records said, as soon as those records are in. The ladder applies the quotes of a
// burst once a frame (the newest of them), every trade as it comes.
TEST(SampleBusyMarket, TheScreensShowEachCodesNewestValuesAndTheLadderCoalescesItsQuotes)
{
    CFramePacer pacer;
    SampleTerminal terminal;
    terminal.sample.doubleOptions = {QStringLiteral("--push-rate"), QString::number(kNewestRate)};
    terminal.sample.editFixtures = AddVicToTheStockSnapshots;
    ASSERT_TRUE(terminal.Start());
    QHash<QString, IFormCtrl*> forms;
    for (const BusyScreen& screen : kBusyScreens) {
        CShellChildFrame* frame = terminal.OpenFromMenu(QString::fromLatin1(screen.menu), QString::fromLatin1(screen.number),
                                                        QString::fromLatin1(screen.name));
        ASSERT_TRUE(frame && frame->GetActiveForm()) << screen.name << " did not open";
        forms.insert(QString::fromLatin1(screen.number), frame->GetActiveForm());
    }
    // The ladder shows VIC, the quote board VNM; the trader adds VIC to the watch list, as
    // its script hands over its codes.
    auto* list = dynamic_cast<CWatchListCtrl*>(forms.value(QStringLiteral("1530"))->FindControl(QStringLiteral("wl")));
    ASSERT_TRUE(list);
    CUGCtrl* watch = GridOf(list);
    ASSERT_TRUE(watch);
    // After the screen's own codes are in.
    ASSERT_TRUE(WaitUntil([&] { return watch->QuickGetText(0, 0) == QStringLiteral("Samsung"); }, 20000));
    list->SetItems(5, QStringLiteral("005930|000660||VN30F2412|VIC"));
    CUGCtrl* board = GridOf(forms.value(QStringLiteral("1540"))->FindControl(QStringLiteral("board")));
    auto* wrapper = dynamic_cast<CHogaOrderWrapper*>(forms.value(QStringLiteral("0206"))->FindControl(QStringLiteral("ladder")));
    ASSERT_TRUE(watch && board && wrapper && wrapper->GetLadder());
    CLadderOrderBase* ladder = wrapper->GetLadder();
    ASSERT_TRUE(WaitUntil([&] {
        return watch->QuickGetText(0, 4) == QStringLiteral("Vingroup") && RowOf(board, 1, QStringLiteral("VNM")) >= 0
            && ladder->GetGridMan() && ladder->GetGridMan()->GetQuoteBlock()->m_strCode == QStringLiteral("VIC");
    }, 20000)) << "watch list row 4 \"" << watch->QuickGetText(0, 4).toStdString() << "\", board row of VNM "
               << RowOf(board, 1, QStringLiteral("VNM")) << ", ladder "
               << (ladder->GetGridMan() ? ladder->GetGridMan()->GetQuoteBlock()->m_strCode.toStdString() : "no grid");

    SampleServer& sample = terminal.sample;
    ASSERT_TRUE(WaitUntil(
        [&] {
            sample.TakeServerLines();
            return PushedRecords(sample.serverLines) > kNewestRate;
        },
        30000));
    const int receivedBefore = ladder->GetQuotesReceived(), appliedBefore = ladder->GetQuotesApplied();
    const qint64 pushedBefore = PushedRecords(sample.serverLines);
    const int atOnceBefore = pacer.PassedAtOnce(terminal.frame.get());
    QElapsedTimer busy;
    busy.start();
    WaitUntil([&] { return busy.elapsed() >= 2000; }, 60000);
    const qint64 busyMs = busy.elapsed();
    const int received = ladder->GetQuotesReceived() - receivedBefore;
    const int applied = ladder->GetQuotesApplied() - appliedBefore;
    const int atOnce = pacer.PassedAtOnce(terminal.frame.get()) - atOnceBefore;
    std::printf("busy market: the ladder took %d quotes in %lld ms and applied %d; %d repaints of the main frame at once\n",
                received, static_cast<long long>(busyMs), applied, atOnce);
    // At most one a frame, with a few more for the bursts that end between frames.
    EXPECT_LE(applied, busyMs / 16 + 10);
    // The flash timers' repaints wait for the frame like the records' own.
    EXPECT_LE(atOnce, busyMs / 200 + 3);

    // The market stands still: the double tells where each code stands.
    sample.server->process().write("market still\n");
    ASSERT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return sample.serverLines.contains(QStringLiteral("OK market still"));
    }, 10000));
    const QHash<QString, Book> books = BooksIn(sample.serverLines);
    ASSERT_TRUE(books.contains(QStringLiteral("VIC")) && books.contains(QStringLiteral("VNM")))
        << sample.serverLines.filter(QStringLiteral("BOOK")).join(u'\n').toStdString();
    const Book vic = books.value(QStringLiteral("VIC")), vnm = books.value(QStringLiteral("VNM"));
    const QString vicLast = QLocale(QLocale::English).toString(qint64(vic.last));
    const QString vnmLast = BoardPriceText(vnm.last, kStockRowFormat);
    // The day's volume grows with every trade, so a screen that shows the volume the double
    // reached has taken the code's last trade. The prices alone cannot tell: the market's walk
    // keeps within a few ticks, and older records on their way show the same prices often.
    // The ladder takes VIC's records in the same delivery as the watch list.
    const QString vicVolume = QLocale(QLocale::English).toString(vic.volume);
    const QString vnmVolume = BoardVolumeText(vnm.volume, kStockRowFormat.volumeDivisor);
    const auto behind = [&] {
        QStringList left;
        if (watch->QuickGetText(4, 4) != vicVolume)
            left << QStringLiteral("watch list volume %1, the double %2").arg(watch->QuickGetText(4, 4), vicVolume);
        const long row = RowOf(board, 1, QStringLiteral("VNM"));
        if (board->QuickGetText(16, row) != vnmVolume)
            left << QStringLiteral("quote board volume %1, the double %2").arg(board->QuickGetText(16, row), vnmVolume);
        return left;
    };
    const auto stale = [&] {
        QStringList left;
        const SItemInfo* item = ladder->GetGridMan()->GetQuoteBlock();
        if (item->m_dCurPrice != vic.last || item->m_dSellPrice[0] != vic.ask || item->m_dBuyPrice[0] != vic.bid)
            left << QStringLiteral("ladder %1 %2/%3, the double %4 %5/%6")
                        .arg(item->m_dCurPrice).arg(item->m_dSellPrice[0]).arg(item->m_dBuyPrice[0])
                        .arg(vic.last).arg(vic.ask).arg(vic.bid);
        if (watch->QuickGetText(1, 4) != vicLast)
            left << QStringLiteral("watch list %1, the double %2").arg(watch->QuickGetText(1, 4), vicLast);
        const long row = RowOf(board, 1, QStringLiteral("VNM"));
        if (board->QuickGetText(12, row) != vnmLast)
            left << QStringLiteral("quote board %1, the double %2").arg(board->QuickGetText(12, row), vnmLast);
        return left;
    };
    // The records on their way when the market stopped come in (in a release build on a free
    // machine the pipe drains within a second, on a loaded one it takes longer); the screens
    // show them at the latest a display frame after the last.
    EXPECT_TRUE(WaitWhileTaking([&] { return behind().isEmpty() && stale().isEmpty(); },
                                [&] { return qint64(ladder->GetQuotesReceived()); }, kDrainMs))
        << (behind() + stale()).join(QStringLiteral("; ")).toStdString();
    // Nothing older comes after and takes their place.
    QTest::qWait(300);
    EXPECT_TRUE(behind().isEmpty() && stale().isEmpty()) << (behind() + stale()).join(QStringLiteral("; ")).toStdString();

    // The double's report a second after the stop counts the last of the records it pushed.
    const qsizetype stopped = sample.serverLines.indexOf(QStringLiteral("OK market still"));
    ASSERT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return !sample.serverLines.mid(stopped).filter(QRegularExpression(QStringLiteral("^PUSHED-RATE "))).isEmpty();
    }, 10000));
    const qint64 pushed = PushedRecords(sample.serverLines) - pushedBefore;
    const int taken = ladder->GetQuotesReceived() - receivedBefore;
    std::printf("busy market: the double pushed %lld records from the start of the count to the stop; the ladder took "
                "%d quotes of them\n", static_cast<long long>(pushed), taken);
    // Most of the records of the busy market are VIC's (the codes move in turn): measured
    // against what the double pushed, not against the time it had, which a loaded machine cuts.
    EXPECT_GT(pushed, 0);
    EXPECT_GT(taken, pushed / 40) << "the ladder took few of VIC's quotes";
}
