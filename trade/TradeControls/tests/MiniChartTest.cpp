// The mini chart: its requests, the loading of answers and real-time records, the plot
// geometry, its pixels and tooltips, against records made with Python's struct.
#include "MiniChartFixture.h"

#include "LogCapture.h"

#include <QDate>
#include <QtEndian>

namespace {

const QRgb kChartWhite = qRgb(255, 255, 255);
const QRgb kChartRed = qRgb(255, 0, 0);
const QRgb kChartBlue = qRgb(0, 0, 255);

QByteArray Counted(const char* text)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(quint16(qstrlen(text)), bytes.data());
    return bytes + text;
}

QByteArray Longs(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (const quint32 value : values) {
        char four[4];
        qToBigEndian(value, four);
        bytes.append(four, 4);
    }
    return bytes;
}

using MiniChartTest = MiniChartFixture;

TEST_F(MiniChartTest, InitChartSendsTheHistoryRequestOfItsChartType)
{
    Place(110, 100);
    const QDate day = QDate::currentDate();
    const quint32 today = quint32(day.year() * 10000 + day.month() * 100 + day.day());
    struct Case {
        QVariantList args;
        const char* tr; // null: no request
        QByteArray record;
        int count;
    };
    const Case cases[] = {
        // The count left out is 5.
        {{"VNM", 0}, "420001", Counted("11") + Counted("VNM") + Longs({0, today, 5, 0, 0}), 5},
        {{"VNM", 2, 3}, "420001", Counted("11") + Counted("VNM") + Longs({0, today, 3, 0, 0}), 3},
        {{"VN30F2412", 1, 7}, "420004",
         Counted("25") + Counted("VN30F2412") + Longs({1, 23595999, 23595999, 7, 0, 0}), 7},
        {{"VNM", 3, 4}, nullptr, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.value(0).toString().toStdString() + " type " + std::to_string(c.args.value(1).toInt()));
        chart.requests.clear();
        EXPECT_EQ(CallInitChart(c.args), 1);
        EXPECT_EQ(chart.m_nCount, c.count);
        EXPECT_EQ(chart.m_nChartType, c.args.value(1).toInt());
        if (!c.tr) {
            EXPECT_TRUE(chart.requests.isEmpty());
            continue;
        }
        ASSERT_EQ(chart.requests.size(), 1);
        EXPECT_EQ(chart.requests[0].tr, QString::fromLatin1(c.tr));
        EXPECT_EQ(chart.requests[0].record.toHex(), c.record.toHex());
    }
    EXPECT_EQ(chart.m_strName, QStringLiteral("Vinamilk"));
    // Bad arguments change nothing.
    EXPECT_EQ(CallInitChart({}), 0);
    EXPECT_EQ(chart.m_nCount, 4);
}

TEST_F(MiniChartTest, AnswerFillsTheStoreAndRegistersTheCode)
{
    Place(110, 100);
    Load("VNM", CMiniChart::CandleChart, 5, "day3");
    const minichart::CandleStore& s = chart.Store();
    EXPECT_EQ(s.loaded, 5);
    EXPECT_EQ(s.date[0], QStringLiteral("20261218"));
    EXPECT_EQ(s.date[2], QStringLiteral("20261216"));
    EXPECT_DOUBLE_EQ(s.open[0], 1000);
    EXPECT_DOUBLE_EQ(s.high[0], 1300);
    EXPECT_DOUBLE_EQ(s.low[1], 950);
    EXPECT_DOUBLE_EQ(s.close[1], 1000);
    EXPECT_DOUBLE_EQ(s.change[1], -100);
    EXPECT_DOUBLE_EQ(s.rate[1], -9.09);
    EXPECT_EQ(s.volume[0], 5000);
    // The answer holds three rows: the two more load as zero candles.
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(s.close[size_t(i)], 0) << i;
        EXPECT_EQ(s.date[size_t(i)], QStringLiteral("0")) << i;
    }
    // Entries past the count keep the fresh store's value.
    EXPECT_EQ(s.close[5], minichart::kUnsetValue);
    EXPECT_EQ(chart.registrations, QStringList{QStringLiteral("+17 VNM")});

    // Ticks: the date key is today followed by the server's time value.
    Load("VN30F2412", CMiniChart::TickChart, 4, "tick4");
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(s.date[0], today + QStringLiteral("93015"));
    EXPECT_DOUBLE_EQ(s.close[3], -40);
    EXPECT_EQ(chart.registrations,
              (QStringList{QStringLiteral("+17 VNM"), QStringLiteral("-17 VNM"), QStringLiteral("+40 VN30F2412")}));
}

TEST_F(MiniChartTest, InitChartReleasesThePreviousCode)
{
    Place(110, 100);
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    // Again for the same code: released now, registered again with the answer.
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    EXPECT_EQ(chart.registrations,
              (QStringList{QStringLiteral("+17 VNM"), QStringLiteral("-17 VNM"), QStringLiteral("+17 VNM")}));
    // An empty code only releases: the chart keeps its code and candles.
    chart.requests.clear();
    EXPECT_EQ(chart.InitChart(QString(), 0, 5), 1);
    EXPECT_EQ(chart.registrations.last(), QStringLiteral("-17 VNM"));
    EXPECT_TRUE(chart.requests.isEmpty());
    EXPECT_EQ(chart.m_strCode, QStringLiteral("VNM"));
    EXPECT_EQ(chart.m_nCount, 3);
    EXPECT_DOUBLE_EQ(chart.Store().close[0], 1200);
    // Without a data window the settings are kept but nothing goes out.
    TestMiniChart loose;
    loose.SetScript(&script);
    loose.m_pFormCtrl = &form;
    EXPECT_EQ(loose.InitChart(QStringLiteral("VNM"), 0, 5), 0);
    EXPECT_EQ(loose.m_strCode, QStringLiteral("VNM"));
    EXPECT_TRUE(loose.requests.isEmpty());
}

TEST_F(MiniChartTest, CountOutsideTheStoreIsClampedAndLogged)
{
    Place(110, 100);
    LogCapture log;
    const struct {
        int asked;
        int used;
    } cases[] = {{150, 100}, {-3, 0}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        log.Clear();
        chart.requests.clear();
        ASSERT_EQ(chart.InitChart(QStringLiteral("VNM"), 0, c.asked), 1);
        EXPECT_EQ(chart.m_nCount, c.used);
        EXPECT_EQ(log.Texts(QStringLiteral("MiniChart")).size(), c.asked == c.used ? 0 : 1);
        ASSERT_EQ(chart.requests.size(), 1);
        EXPECT_EQ(qFromBigEndian<quint32>(chart.requests[0].record.constData() + 4 + 2 + 3 + 8), quint32(c.used));
    }
    // 150 rows asked of a three-row answer never pass the store.
    ASSERT_EQ(chart.InitChart(QStringLiteral("VNM"), 0, 150), 1);
    chart.OnTrAnswer(QStringLiteral("420001"), MiniChartRecord("day3"));
    EXPECT_EQ(chart.Store().loaded, 100);
}

TEST_F(MiniChartTest, RealTimeRecordsUpdateTheNewestEntry)
{
    Place(110, 100);
    Load("VNM", CMiniChart::TickChart, 4, "tick4");
    const QByteArray trade = MiniChartRecord("sise17");
    // A trade record in the tick chart moves the line along and adds the newest point.
    chart.OnRealRecord(QStringLiteral("17"), trade.constData(), int(trade.size()));
    const minichart::CandleStore& s = chart.Store();
    EXPECT_DOUBLE_EQ(s.close[0], 1350);
    EXPECT_DOUBLE_EQ(s.high[0], 1400);
    EXPECT_DOUBLE_EQ(s.low[0], 880);
    EXPECT_DOUBLE_EQ(s.close[1], 30);
    EXPECT_DOUBLE_EQ(s.close[4], -40);
    // The second market's record only replaces the newest point.
    const QByteArray futures = MiniChartRecord("sise40");
    chart.OnRealRecord(QStringLiteral("40"), futures.constData(), int(futures.size()));
    EXPECT_DOUBLE_EQ(s.close[0], 1400.75);
    EXPECT_DOUBLE_EQ(s.low[0], 1390.25);
    EXPECT_DOUBLE_EQ(s.close[1], 30);
    // Other types and cut records change nothing they do not hold.
    chart.OnRealRecord(QStringLiteral("18"), trade.constData(), int(trade.size()));
    EXPECT_DOUBLE_EQ(s.close[0], 1400.75);
    chart.OnRealRecord(QStringLiteral("40"), futures.constData(), 30);
    EXPECT_DOUBLE_EQ(s.close[0], 0);

    // In the candle chart a trade record replaces the newest candle without shifting.
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    chart.OnRealRecord(QStringLiteral("17"), trade.constData(), int(trade.size()));
    EXPECT_DOUBLE_EQ(s.close[0], 1350);
    EXPECT_DOUBLE_EQ(s.close[1], 1000);
}

TEST_F(MiniChartTest, PlotGeometry)
{
    const struct {
        int type;
        int width;
        int count;
        CRect plot;
        double slot;
    } cases[] = {
        // Candles: 5 pixels off every side, then 5 more kept at the right: 95 / 5 = 19.
        {CMiniChart::CandleChart, 110, 5, CRect(5, 5, 105, 95), 19.0},
        {CMiniChart::CandleChart, 110, 100, CRect(5, 5, 105, 95), 0.95},
        // Ticks: room for the date under the line.
        {CMiniChart::TickChart, 110, 4, CRect(0, 5, 110, 80), 105.0 / 4},
        // Pivot: the candles in the right half.
        {CMiniChart::PivotChart, 110, 3, CRect(55, 10, 110, 90), 50.0 / 3},
    };
    Place(110, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        chart.m_nChartType = c.type;
        chart.m_nCount = c.count;
        chart.LayoutPlot();
        EXPECT_EQ(chart.m_rcPlot, c.plot);
        EXPECT_DOUBLE_EQ(chart.SlotWidth(), c.slot);
    }
}

// Three candles in 110 x 100: slots 31 pixels wide at x 73, 42 and 11; prices 900 to
// 1300 map to y = trunc((1300 - v) * 0.17) + 10.
TEST_F(MiniChartTest, CandlePixels)
{
    Place(110, 100);
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    const QImage image = Picture();
    const struct {
        const char* what;
        int x;
        int y;
        QRgb color;
    } probes[] = {
        {"rising body edge", 75, 40, kChartRed},        {"rising body hollow", 80, 40, kChartWhite},
        {"rising body right edge", 101, 40, kChartRed}, {"past the body", 102, 40, kChartWhite},
        {"upper wick", 88, 15, kChartRed},              {"lower wick", 88, 70, kChartRed},
        {"below the low", 88, 79, kChartWhite},         {"falling body filled", 55, 50, kChartBlue},
        {"falling upper wick", 57, 38, kChartBlue},     {"falling lower wick", 57, 65, kChartBlue},
        {"flat candle line", 20, 44, kChartRed},        {"flat candle wick", 26, 50, kChartRed},
        {"beside the flat line", 20, 46, kChartWhite},
    };
    for (const auto& p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.what << " at " << p.x << "," << p.y;
    // Brush type 0 fills the rising body too.
    chart.m_nBrushType = 0;
    EXPECT_EQ(Picture().pixel(80, 40), kChartRed);
}

TEST_F(MiniChartTest, TickLineChangesColourAtZero)
{
    Place(110, 100);
    Load("VN30F2412", CMiniChart::TickChart, 4, "tick4");
    const QImage image = Picture();
    // Closes 30 to -40 over 75 x 0.8 pixels: zero lies at y 35.
    const int zero = 35;
    EXPECT_EQ(chart.ValueY(0), zero);
    int red = 0, blue = 0, grey = 0;
    // Above the date line (the date's text is left out).
    for (int y = 0; y < chart.m_rcPlot.bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == kChartRed) {
                ++red;
                EXPECT_LT(y, zero) << "a rising pixel below zero at " << x;
            } else if (pixel == kChartBlue) {
                ++blue;
                EXPECT_GE(y, zero) << "a falling pixel above zero at " << x;
            } else if (pixel == qRgb(0xD3, 0xD3, 0xD3)) {
                ++grey;
                EXPECT_EQ(y, zero);
            }
        }
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
    EXPECT_GT(grey, 10);

    // A line above zero only: all rising, no zero line.
    const QByteArray trade = MiniChartRecord("sise17");
    for (int i = 0; i < 4; ++i)
        chart.OnRealRecord(QStringLiteral("17"), trade.constData(), int(trade.size()));
    const QImage above = Picture();
    for (int y = 0; y < above.height(); ++y)
        for (int x = 0; x < above.width(); ++x)
            ASSERT_NE(above.pixel(x, y), kChartBlue) << x << "," << y;
}

TEST_F(MiniChartTest, PivotLevelsFromTheDayBefore)
{
    Place(110, 100);
    Load("VNM", CMiniChart::PivotChart, 3, "day3");
    // The day before: high 1150, low 950, close 1000.
    const double p = (1150.0 + 950 + 1000) / 3;
    const std::array<double, 5> expected = {p + 200, 2 * p - 950, p, 2 * p - 1150, p - 200};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(chart.m_dPivot[size_t(i)], expected[size_t(i)]) << i;
    EXPECT_EQ(chart.PivotY(chart.m_dPivot[0]), 10);
    EXPECT_EQ(chart.PivotY(chart.m_dPivot[4]), 10 + int(80 * 0.8));
    // Real-time records change the values but leave the levels.
    const QByteArray trade = MiniChartRecord("sise17");
    chart.OnRealRecord(QStringLiteral("17"), trade.constData(), int(trade.size()));
    EXPECT_DOUBLE_EQ(chart.m_dPivot[2], p);

    // R2 = S2: every level on one line, and the picture is still drawn.
    chart.m_dPivot.fill(1000);
    EXPECT_EQ(chart.PivotY(1000), chart.PivotY(500));
    EXPECT_FALSE(Picture().isNull());
}

TEST_F(MiniChartTest, HitTestAndTooltips)
{
    Place(110, 100);
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    Picture(); // the value range belongs to the drawing
    EXPECT_EQ(chart.HitTest(QPoint(80, 40)), 0);
    EXPECT_EQ(chart.HitTest(QPoint(50, 50)), 1);
    EXPECT_EQ(chart.HitTest(QPoint(80, 5)), -1);
    EXPECT_EQ(chart.TooltipText(0), QStringLiteral("Vinamilk\n"
                                                   "DateTime  \t2026/12/18\n"
                                                   "Open      \t1,000 (0.00%)\n"
                                                   "High      \t1,300 (+30.00%)\n"
                                                   "Low       \t900 (-10.00%)\n"
                                                   "Last Price\t1,200 (+20.00%)\n"
                                                   "Chg.      \t+-200\n"
                                                   "Chg.%     \t+20.00%\n"
                                                   "Volume    \t5,000 (+25.00%)\n"));
    // The oldest entry has nothing to compare with.
    EXPECT_TRUE(chart.TooltipText(2).contains(QStringLiteral("Open      \t1,100 \n")));

    // Ticks: the oldest tick never answers; a time before 10:00 keeps its hour digits.
    Load("VNM", CMiniChart::TickChart, 4, "tick4");
    Picture();
    const double w = chart.SlotWidth();
    const int y3 = chart.ValueY(chart.Store().close[3]);
    const int y0 = chart.ValueY(chart.Store().close[0]);
    EXPECT_EQ(chart.HitTest(QPoint(110 - int(0.5 * w), y0)), 0);
    EXPECT_EQ(chart.HitTest(QPoint(110 - int(3 * w + 0.5 * w), y3)), -1);
    EXPECT_TRUE(chart.TooltipText(0).contains(QStringLiteral("-09:30:15\n"))) << chart.TooltipText(0).toStdString();
    // Ticks of a futures code show no tooltip.
    Load("VN30F2412", CMiniChart::TickChart, 4, "tick4");
    EXPECT_TRUE(chart.TooltipText(0).isEmpty());
}

TEST_F(MiniChartTest, EqualValuesDrawFlatAndAnswerNoHit)
{
    Place(110, 100);
    Load("VNM", CMiniChart::CandleChart, 3, "day3");
    minichart::CandleStore& s = const_cast<minichart::CandleStore&>(chart.Store());
    for (int i = 0; i < 3; ++i)
        s.open[size_t(i)] = s.high[size_t(i)] = s.low[size_t(i)] = s.close[size_t(i)] = 1000;
    const QImage image = Picture();
    EXPECT_EQ(chart.HitTest(QPoint(80, 45)), -1);
    // Flat lines at half the plot height.
    EXPECT_EQ(image.pixel(80, 45), kChartRed);
}

} // namespace
