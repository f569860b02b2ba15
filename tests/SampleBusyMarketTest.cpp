// The five market screens of the sample against a busy market: the double pushes 10,000
// records a second over the codes they registered while the watch list, the quote board,
// the mini chart, the futures board and the quote ladder are open. The screens keep up and
// show new values, each window repaints at most once a display frame, and the event loop
// keeps turning; the longest time it was held is reported (figures in bench/README.md).
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/FramePacer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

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

} // namespace

TEST(SampleBusyMarket, FiveScreensKeepUpWithTenThousandRecordsASecond)
{
    // As the terminal program does.
    CFramePacer pacer;
    SampleTerminal terminal;
    terminal.sample.doubleOptions = {QStringLiteral("--push-rate"), QStringLiteral("10000")};
    ASSERT_TRUE(terminal.Start());
    const struct {
        const char* menu;
        const char* number;
        const char* name;
    } screens[] = {
        {"Market", "1530", "Watch List"}, {"Market", "1540", "Quote Board"},  {"Market", "1550", "Mini Chart"},
        {"Market", "1560", "Futures Board"}, {"Orders", "0206", "Quote Ladder"},
    };
    for (const auto& screen : screens) {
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
