// The chart screen of the sample, end to end: screen 0501's chart box hosts the chart
// control, its frame asks for VIC's day bars, the box fetches them from the double with
// the chart TR 420010 and the frame draws them as candles with a volume layer and the
// moving averages of its start-up setting.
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

// The chart window of the control's first frame: the frame's child of id 32772.
QWidget* ChartWindowOf(QWidget* box)
{
    if (!box)
        return nullptr;
    for (QWidget* child : box->findChildren<QWidget*>())
        if (GetDlgCtrlID(child) == 32772)
            return child;
    return nullptr;
}

struct ChartLine {
    int rows = 0;
    double newest = 0, oldest = 0;
};

// The double's line for the first chart TR of VIC's bars of the period ("4/1" day bars),
// once it has answered.
std::optional<ChartLine> DoublesChartLine(SampleServer& sample, const QString& period = QStringLiteral("4/1"))
{
    sample.TakeServerLines();
    const QRegularExpression pattern(
        QStringLiteral(R"(CHART \S+ code=VIC period=%1 rows=(\d+) newest=(\d+) oldest=(\d+))").arg(period));
    for (const QString& line : std::as_const(sample.serverLines)) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            return ChartLine{match.captured(1).toInt(), match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return std::nullopt;
}

// How many pixels of the picture's band of rows (fractions of its height, left of the price
// axis) lie near the colour, each channel within 40.
int CountNear(const QImage& picture, double top, double bottom, QRgb colour)
{
    int n = 0;
    const int right = picture.width() * 85 / 100;
    for (int y = int(picture.height() * top); y < int(picture.height() * bottom); ++y)
        for (int x = 0; x < right; ++x) {
            const QRgb p = picture.pixel(x, y);
            n += qAbs(qRed(p) - qRed(colour)) <= 40 && qAbs(qGreen(p) - qGreen(colour)) <= 40
                && qAbs(qBlue(p) - qBlue(colour)) <= 40;
        }
    return n;
}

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
    const auto found = [&](const Probe& probe) { return CountNear(picture, probe.top, probe.bottom, probe.colour) >= probe.least; };
    EXPECT_TRUE(WaitUntil([&] {
        picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return std::all_of(std::begin(probes), std::end(probes), found);
    }, 10000));
    for (const Probe& probe : probes)
        EXPECT_TRUE(found(probe)) << probe.what << ": "
                                  << CountNear(picture, probe.top, probe.bottom, probe.colour) << " pixels";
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

// The double's clock scripts the ticks of VIC's market (a move a second, each trade 20
// seconds after the one before): on the one-minute chart the first tick, ahead of the
// newest bar, opens a bar, the next two move it, and the one a minute after the first
// opens the next bar.
TEST(ChartScreen, TheDoublesScriptedTicksMoveTheMinuteChartsLastBarAndOpenTheNext)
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
    ASSERT_TRUE(WaitUntil([&] { return DoublesChartLine(sample).has_value(); }, 15000));

    // The screen's chart on one-minute bars.
    box->setPeriodType(QStringLiteral("2"));
    box->setPeriodValue(QStringLiteral("1"));
    box->setCode(QStringLiteral("VIC"));
    std::optional<ChartLine> sent;
    ASSERT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample, QStringLiteral("2/1"));
        return sent && chart->GetPacketTotSize(frame) >= sent->rows && box->RealCode() == QStringLiteral("VIC");
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();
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
    const QDate today = QDate::currentDate();
    const auto key = [&](const QTime& t) {
        return double(today.year() * 10000 + today.month() * 100 + today.day()) * 1e6 + t.hour() * 10000
               + t.minute() * 100 + t.second();
    };
    const double newest = chart->GetEndDateTime(frame, 0, 0);
    EXPECT_GE(newest, sent->newest);
    EXPECT_LT(newest, key(first));
    sample.server->process().write(QStringLiteral("clock VIC %1 20\n").arg(first.toString(QStringLiteral("HHmmss"))).toLatin1());

    // The first tick opens a bar of today's minute after the newest.
    const QTime minute(first.hour(), first.minute());
    ASSERT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        return chart->GetEndDateTime(frame, 0, 0) >= key(minute);
    }, 15000)) << "no bar opened after " << qint64(chart->GetEndDateTime(frame, 0, 0)) << "; the double said:\n"
               << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    const int rows = chart->GetPacketTotSize(frame);
    const double opened = chart->GetEndDateTime(frame, 0, 0);
    EXPECT_LE(opened, key(minute.addSecs(60)));

    // The next ticks join it: its volume grows, no bar opens.
    const double volume = chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1);
    ASSERT_TRUE(WaitUntil([&] { return chart->GetUserPrcValue(frame, PDT_VOLUME, 0, 1) > volume; }, 15000));
    EXPECT_EQ(chart->GetPacketTotSize(frame), rows);
    EXPECT_EQ(chart->GetEndDateTime(frame, 0, 0), opened);

    // A minute after the first tick the next bar opens, one minute after the one before.
    ASSERT_TRUE(WaitUntil([&] { return chart->GetPacketTotSize(frame) == rows + 1; }, 15000))
        << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    const qint64 openedKey = qint64(opened), nextKey = qint64(chart->GetEndDateTime(frame, 0, 0));
    const auto moment = [](qint64 k) {
        return QDateTime(QDate(int(k / 10000000000), int(k / 100000000 % 100), int(k / 1000000 % 100)),
                         QTime(int(k / 10000 % 100), int(k / 100 % 100), int(k % 100)));
    };
    EXPECT_EQ(moment(openedKey).secsTo(moment(nextKey)), 60) << openedKey << " " << nextKey;
    sample.server->process().write("clock VIC off\n");
}

} // namespace
