// The chart screen of the sample, end to end: screen 0501's chart box hosts the chart
// control, its frame asks for VIC's day bars, the box fetches them from the double with
// the chart TR 420010 and the frame draws them as candles with a volume layer and the
// moving averages of its start-up setting.
#include "ChartScreenSupport.h"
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

// A date-time key of the chart (YYYYMMDDhhmmss) as a moment.
QDateTime MomentOf(double key)
{
    const qint64 k = qint64(key);
    return QDateTime(QDate(int(k / 10000000000), int(k / 100000000 % 100), int(k / 1000000 % 100)),
                     QTime(int(k / 10000 % 100), int(k / 100 % 100), int(k % 100)));
}

// The key of today at that time.
double TodayAt(const QTime& t)
{
    const QDate today = QDate::currentDate();
    return double(today.year() * 10000 + today.month() * 100 + today.day()) * 1e6 + t.hour() * 10000 + t.minute() * 100
           + t.second();
}

// Screen 0501 with its chart on bars of another period, loaded from the double and taking
// VIC's trades.
class LiveChart {
public:
    // False (with the failure added) when the screen or its bars do not come.
    bool Open(const QString& periodType, const QString& periodValue)
    {
        if (!terminal.Start())
            return false;
        CShellChildFrame* screen =
            terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
        IFormCtrl* form = screen ? screen->GetActiveForm() : nullptr;
        box = form ? static_cast<CShChart*>(form->FindControl(QStringLiteral("chart"))) : nullptr;
        chart = box ? box->GetChart() : nullptr;
        if (!chart || !WaitUntil([&] { return DoublesChartLine(terminal.sample).has_value(); }, 15000)) {
            ADD_FAILURE() << "the chart screen did not show its day bars";
            return false;
        }
        frame = chart->GetChartID(0);
        box->setPeriodType(periodType);
        box->setPeriodValue(periodValue);
        box->setCode(QStringLiteral("VIC"));
        std::optional<ChartLine> line;
        if (!WaitUntil([&] {
                line = DoublesChartLine(terminal.sample, periodType + u'/' + periodValue);
                return line && Rows() >= line->rows && box->RealCode() == QStringLiteral("VIC");
            }, 15000)) {
            ADD_FAILURE() << "no bars of " << (periodType + u'/' + periodValue).toStdString() << ":\n"
                          << Said().toStdString();
            return false;
        }
        sent = *line;
        return true;
    }
    void Command(const QString& line) { terminal.sample.server->process().write((line + u'\n').toLatin1()); }
    int Rows() const { return chart->GetPacketTotSize(frame); }
    double Newest() const { return chart->GetEndDateTime(frame, 0, 0); }
    double NewestVolume() const { return chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1); }
    // What the double said so far.
    QString Said()
    {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(QLatin1Char('\n'));
    }

    SampleTerminal terminal;
    CShChart* box = nullptr;
    IChartCtrl* chart = nullptr;
    int frame = -1;
    ChartLine sent;
};

// The double's clock scripts the ticks of VIC's market (a move a second, each trade 20
// seconds after the one before): on the one-minute chart the first tick, ahead of the
// newest bar, opens a bar, the next two move it, and the one a minute after the first
// opens the next bar. The chart's daily reference bars came from the double too.
TEST(ChartScreen, TheDoublesScriptedTicksMoveTheMinuteChartsLastBarAndOpenTheNext)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("2"), QStringLiteral("1")));
    // The double's market keeps trading on the wall clock meanwhile, and bars open within the
    // session (09:00 to 15:30) only: the first scripted tick lies two minutes ahead of the
    // wall clock in today's session, or at 10:00:10 before it opens and on days without one
    // (the newest bar is then of an earlier day). After today's session no bar of today
    // can open any more.
    const QTime now = QTime::currentTime();
    const bool sessionDay = QDate::currentDate().dayOfWeek() <= 5;
    if (sessionDay && now > QTime(15, 27))
        GTEST_SKIP() << "today's session is over: no minute bar of today can open";
    const QTime ahead = now.addSecs(120);
    const QTime first = sessionDay && now >= QTime(8, 58) ? QTime(ahead.hour(), ahead.minute(), 10) : QTime(10, 0, 10);
    const double newest = live.Newest();
    EXPECT_GE(newest, live.sent.newest);
    EXPECT_LT(newest, TodayAt(first));
    live.Command(QStringLiteral("clock VIC %1 20").arg(first.toString(QStringLiteral("HHmmss"))));

    // The first tick opens a bar of today's minute after the newest.
    const QTime minute(first.hour(), first.minute());
    ASSERT_TRUE(WaitUntil([&] { return live.Newest() >= TodayAt(minute); }, 15000))
        << "no bar opened after " << qint64(live.Newest()) << "; the double said:\n" << live.Said().toStdString();
    const int rows = live.Rows();
    const double opened = live.Newest();
    EXPECT_LE(opened, TodayAt(minute.addSecs(60)));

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

// On three-tick bars every third trade opens a bar, whatever the time: with the double's
// clock a second a trade, each bar opened by a scripted trade starts three seconds after
// the one before, and the trades between move it.
TEST(ChartScreen, TheDoublesTicksFillTheThreeTickChartsBarsAndOpenEachNextOne)
{
    LiveChart live;
    ASSERT_TRUE(live.Open(QStringLiteral("0"), QStringLiteral("3")));
    // The scripted trades at 23:00:00 and on, after the wall clock's.
    if (QTime::currentTime() > QTime(22, 58))
        GTEST_SKIP() << "too late in the day for trades scripted after the wall clock's";
    live.Command(QStringLiteral("clock VIC 230000 1"));
    ASSERT_TRUE(WaitUntil([&] { return live.Newest() >= TodayAt(QTime(23, 0)); }, 15000))
        << qint64(live.Newest()) << "\n" << live.Said().toStdString();
    const int rows = live.Rows();
    const double opened = live.Newest();
    EXPECT_LE(opened, TodayAt(QTime(23, 0, 2)));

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
