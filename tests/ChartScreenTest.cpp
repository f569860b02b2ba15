// The chart screen of the sample, end to end: screen 0501's chart box hosts the chart
// control, its frame asks for VIC's day bars, the box fetches them from the double with
// the chart TR 420010 and the frame draws them as candles with a volume layer and the
// moving averages of its start-up setting.
#include "LiveChartSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrlInterface.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "platform/DlgCtrlId.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

TEST(ChartScreen, TheChartDrawsTheDoublesDayBarsWithVolumeAndMovingAverages)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart) << "the chart box has no chart control";
    const int frame = chart->GetChartID(0);
    SampleServer& sample = terminal.sample;

    // The frame holds the bars the double sent, from its oldest to its newest.
    std::optional<ChartLine> sent;
    EXPECT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frame) == sent->rows;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(sent);
    EXPECT_GT(sent->rows, 100);
    EXPECT_EQ(chart->GetStartDateTime(frame, 0, 0), sent->oldest);
    EXPECT_EQ(chart->GetEndDateTime(frame, 0, 0), sent->newest);

    // The picture: rising and falling candle bodies in the price pane above the volume bars
    // (the volume pane takes about the lowest third), the price averages of 5 and 20 bars
    // and the volume average of 20 bars in the colours of the sample's definitions.
    QWidget* window = ChartWindowOf(control->GetCtrlWindow());
    ASSERT_TRUE(window);
    struct Probe {
        const char* what;
        double top, bottom;
        QRgb colour;
        int least;
    };
    const Probe probes[] = {
        {"rising candle bodies", 0.05, 0.55, qRgb(255, 0, 0), 400},
        {"falling candle bodies", 0.05, 0.55, qRgb(0, 0, 255), 400},
        {"rising days' volume bars", 0.72, 0.92, qRgb(255, 0, 0), 1500},
        {"falling days' volume bars", 0.72, 0.92, qRgb(0, 0, 255), 1500},
        {"the 5-bar price average", 0.05, 0.55, qRgb(0, 192, 0), 150},
        {"the 20-bar price average", 0.05, 0.55, qRgb(192, 0, 192), 150},
        {"the 20-bar volume average", 0.72, 0.92, qRgb(255, 128, 0), 150},
    };
    QImage picture;
    const auto found = [&](const Probe& probe) { return PixelsNearColour(picture, probe.top, probe.bottom, probe.colour) >= probe.least; };
    EXPECT_TRUE(WaitUntil([&] {
        picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return std::all_of(std::begin(probes), std::end(probes), found);
    }, 10000));
    for (const Probe& probe : probes)
        EXPECT_TRUE(found(probe)) << probe.what << ": "
                                  << PixelsNearColour(picture, probe.top, probe.bottom, probe.colour) << " pixels";
}

// The double's market moves VIC by itself; every trade it pushes reaches the chart's newest
// day bar (its close and the day's volume), which stays the same day.
TEST(ChartScreen, TheNewestBarFollowsTheDoublesLiveTrades)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* box = static_cast<CShChart*>(form->FindControl(QStringLiteral("chart")));
    ASSERT_TRUE(box && box->GetChart());
    IChartCtrl* chart = box->GetChart();
    const int frame = chart->GetChartID(0);
    SampleServer& sample = terminal.sample;

    std::optional<ChartLine> sent;
    ASSERT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frame) == sent->rows && box->RealCode() == QStringLiteral("VIC");
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    const double close = chart->GetUserPrcValue(frame, PDT_CLOSE, 0, 1);
    const double volume = chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1);
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return chart->GetUserPrcValue(frame, PDT_CLOSE, 0, 1) != close
               || chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1) != volume;
    }, 20000)) << "the newest bar never moved; the double said:\n"
               << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sample.serverLines.join(QLatin1Char('\n')).contains(QStringLiteral("REGISTER")));
    EXPECT_EQ(chart->GetPacketTotSize(frame), sent->rows);
    EXPECT_EQ(chart->GetEndDateTime(frame, 0, 0), sent->newest);
}

// The double's market clock opens the session at 10:00 and its clock scripts the ticks of
// VIC's market (a move a second, each trade 20 seconds after the one before): on the
// one-minute chart the first tick, ahead of the newest bar, opens a bar, the next two move
// it, and the one a minute after the first opens the next bar. The chart's daily reference
// bars came from the double too.
TEST(ChartScreen, TheDoublesScriptedTicksMoveTheMinuteChartsLastBarAndOpenTheNext)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("2"), QStringLiteral("1")));
    // The first scripted tick lies five minutes after the clock's start, ahead of the newest bar.
    const QTime first = live.clockStart.addSecs(5 * 60 + 10);
    const double newest = live.Newest();
    EXPECT_GE(newest, live.sent.newest);
    EXPECT_LT(newest, live.At(first));
    live.Command(QStringLiteral("clock VIC %1 20").arg(first.toString(QStringLiteral("HHmmss"))));

    // The first tick opens a bar of the session's minute after the newest.
    const QTime minute(first.hour(), first.minute());
    ASSERT_TRUE(WaitUntil([&] { return live.Newest() >= live.At(minute); }, 15000))
        << "no bar opened after " << qint64(live.Newest()) << "; the double said:\n" << live.Said().toStdString();
    const int rows = live.Rows();
    const double opened = live.Newest();
    EXPECT_LE(opened, live.At(minute.addSecs(60)));

    // The next ticks join it: its volume grows, no bar opens.
    const double volume = live.NewestVolume();
    ASSERT_TRUE(WaitUntil([&] { return live.NewestVolume() > volume; }, 15000));
    EXPECT_EQ(live.Rows(), rows);
    EXPECT_EQ(live.Newest(), opened);

    // A minute after the first tick the next bar opens, one minute after the one before.
    ASSERT_TRUE(WaitUntil([&] { return live.Rows() == rows + 1; }, 15000)) << live.Said().toStdString();
    EXPECT_EQ(MomentOf(opened).secsTo(MomentOf(live.Newest())), 60) << qint64(opened) << " " << qint64(live.Newest());

    // After the minute bars the frame asked for its daily reference bars: a page of a few day
    // bars.
    static const QRegularExpression days(QStringLiteral(R"(CHART \S+ code=VIC period=4/1 rows=(\d+) )"));
    const QString said = live.Said();
    const QString afterMinutes = said.mid(said.indexOf(QStringLiteral("period=2/1")));
    const QRegularExpressionMatch page = days.match(afterMinutes);
    ASSERT_TRUE(page.hasMatch()) << said.toStdString();
    EXPECT_GE(page.captured(1).toInt(), 2);
    EXPECT_LE(page.captured(1).toInt(), 10);
    live.Command(QStringLiteral("clock VIC off"));
}

// With the market still after one trade, the chart box's clock runs on from the trade and
// the control opens the two-second chart's next bar itself when its time comes: a bar two
// seconds after the traded one, without volume.
TEST(ChartScreen, WithoutTradesTheClockOpensTheSecondChartsNextBarEmpty)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("1"), QStringLiteral("2")));
    ASSERT_TRUE(live.HoldMarketStill());
    const QTime first = live.clockStart.addSecs(600);
    live.Command(QStringLiteral("clock VIC %1 1").arg(first.toString(QStringLiteral("HHmmss"))));
    live.Command(QStringLiteral("move VIC"));
    ASSERT_TRUE(WaitUntil([&] { return live.Newest() >= live.At(first); }, 15000))
        << qint64(live.Newest()) << "\n" << live.Said().toStdString();

    // The bar of the last trade, then the clock's own bar after it.
    double traded = 0;
    ASSERT_TRUE(WaitUntil([&] {
        if (live.NewestVolume() > 0 && live.NewestVolume() != DBL_MAX)
            traded = live.Newest();
        return traded > 0 && live.Newest() > traded && live.NewestVolume() == 0.0;
    }, 15000)) << "no bar of the clock after " << qint64(traded) << "; newest " << qint64(live.Newest());
    EXPECT_EQ(MomentOf(traded).secsTo(MomentOf(live.Newest())), 2) << qint64(traded) << " " << qint64(live.Newest());
}

// On three-tick bars every third trade opens a bar, whatever the time: with the double's
// clock a second a trade from an hour after the market clock's start, each bar opened by a
// scripted trade starts three seconds after the one before, and the trades between move it.
TEST(ChartScreen, TheDoublesTicksFillTheThreeTickChartsBarsAndOpenEachNextOne)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("0"), QStringLiteral("3")));
    const QTime first = live.clockStart.addSecs(3600);
    live.Command(QStringLiteral("clock VIC %1 1").arg(first.toString(QStringLiteral("HHmmss"))));
    ASSERT_TRUE(WaitUntil([&] { return live.Newest() >= live.At(first); }, 15000))
        << qint64(live.Newest()) << "\n" << live.Said().toStdString();
    const int rows = live.Rows();
    const double opened = live.Newest();
    EXPECT_LE(opened, live.At(first.addSecs(2)));

    const double volume = live.NewestVolume();
    ASSERT_TRUE(WaitUntil([&] { return live.NewestVolume() > volume || live.Rows() > rows; }, 15000));
    EXPECT_EQ(live.Rows(), rows) << "the second trade opened a bar";

    ASSERT_TRUE(WaitUntil([&] { return live.Rows() == rows + 1; }, 15000)) << live.Said().toStdString();
    EXPECT_EQ(MomentOf(opened).secsTo(MomentOf(live.Newest())), 3) << qint64(opened) << " " << qint64(live.Newest());
    live.Command(QStringLiteral("clock VIC off"));
}

// The user asks for more data: the chart box asks the double for the day bars before the
// oldest from the key of its last page, and the chart puts them in front of its bars.
TEST(ChartScreen, MoreDataPutsTheDoublesOlderDayBarsInFrontOfTheChartsBars)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("4"), QStringLiteral("1")));
    const int rows = live.Rows();
    const double oldest = live.chart->GetStartDateTime(live.frame, 0, 0);
    const double newest = live.Newest();
    ASSERT_EQ(oldest, live.sent.oldest);
    // The control's more-data notice: posted, without a frame.
    ::PostMessage(live.box->m_hWnd, WM_CHART_HOST_NOTIFY, 48, 0);

    static const QRegularExpression older(
        QStringLiteral(R"(CHART \S+ code=VIC period=4/1 rows=(\d+) newest=(\d+) oldest=(\d+) next=\S+)"));
    QRegularExpressionMatch page;
    ASSERT_TRUE(WaitUntil([&] {
        const QString said = live.Said();
        QRegularExpressionMatchIterator pages = older.globalMatch(said);
        while (pages.hasNext()) {
            const QRegularExpressionMatch next = pages.next();
            if (next.captured(2).toDouble() < oldest)
                page = next;
        }
        return page.hasMatch() && live.Rows() > rows;
    }, 15000)) << live.Said().toStdString();
    EXPECT_EQ(live.Rows(), rows + page.captured(1).toInt());
    EXPECT_EQ(live.chart->GetStartDateTime(live.frame, 0, 0), page.captured(3).toDouble());
    EXPECT_EQ(live.Newest(), newest);
}

} // namespace
