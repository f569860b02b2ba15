// The preview's built-in data: the price samples per period, the FX variant, the random
// values (against Python's computation of the generator) and the graph samples.
#include "PreviewTestSupport.h"

#include "ChartOverlay/PreviewRandom.h"

#include "ExternalTool.h"

#include <QStringList>

namespace {

using PreviewSampleData = PreviewFixture;

// Checks the data the preview brings along itself: price rows per period, the FX change to tick
// rows, random values and graph samples. RowText and StoreRow turn a bar into one line of text,
// with a dash for an empty field, so that the tables can hold expected rows as plain strings. Most
// cases build their own preview with MakePreview, so nothing loaded for one case reaches the next.
// The random values are compared with a Python script that computes the same sequence from the
// same starting state.
QString RowText(const tagPacketCoreData& bar)
{
    QStringList values;
    // The fields go out in the order in which the expected strings list them. The fixed format
    // with two decimals keeps a long date-time such as 20080212090705 from turning into exponent
    // form.
    for (const double v : {bar.dDateTime, bar.dOpen, bar.dHigh, bar.dLow, bar.dClose, bar.dVolume})
        values << (v == CHART_EMPTY_VALUE ? QStringLiteral("-") : QString::number(v, 'f', 2));
    return values.join(QLatin1Char(' '));
}

QString StoreRow(CBasicBlock& pane, int store, int i)
{
    return RowText(pane.GetPacket(store)->GetBasic(i));
}

// Which rows a period loads: rows 40 on of its table, up to the table's end; intraday
// periods add the two previous days (without volume) to store 6 first.
TEST_F(PreviewSampleData, LoadTempDataLoadsRowsFortyOnOfThePeriodsTable)
{
    // A null first or last row is not compared. Asking for 170 daily rows yields 112 because the
    // table ends there, while ticks and minutes yield 130. Daily rows run from newer to older
    // dates, tick rows forward in time.
    const struct {
        const char* name;
        int period;
        int count;
        int rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"days", 4, 40, 40, "20090715.00 1402.76 1422.41 1402.28 1420.86 396396.00",
         "20090521.00 1431.03 1433.07 1412.73 1421.65 537107.00"},
        {"weeks take the days", 5, 40, 40, "20090715.00 1402.76 1422.41 1402.28 1420.86 396396.00", nullptr},
        {"all days", 4, 170, 112, nullptr, "20090206.00 1001.50 1014.03 993.99 1005.00 346842.00"},
        {"ticks", 0, 170, 130, "20080212090705.00 26550.00 26650.00 26550.00 26550.00 100.00",
         "20080212094456.00 26600.00 26650.00 26600.00 26600.00 300.00"},
        {"minutes", 2, 40, 40, "20080212132000.00", nullptr},
        {"all minutes", 1, 170, 130, nullptr, "20080213092900.00 26900.00 26950.00 26900.00 26900.00 2320.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the init step the stores are read just as LoadTempData left them.
        const auto fresh = MakePreview({.period = c.period, .rows = c.count, .init = false});
        CBasicBlock& pane = *fresh->GetBasicBlock();
        ASSERT_EQ(pane.GetPacket(0)->GetPacketSize(), c.rows);
        if (c.first) {
            EXPECT_TRUE(StoreRow(pane, 0, 0).startsWith(QLatin1String(c.first))) << StoreRow(pane, 0, 0).toStdString();
        }
        if (c.last) {
            EXPECT_EQ(StoreRow(pane, 0, c.rows - 1), QLatin1String(c.last));
        }
        const CPacketMemory& previous = *pane.GetPacket(6);
        // Periods below 4 are the intraday ones. For days and weeks store 6 still has to exist,
        // but it stays empty.
        if (c.period < 4) {
            ASSERT_EQ(previous.GetPacketSize(), 2);
            EXPECT_EQ(RowText(previous.GetBasic(0)), QStringLiteral("20080211.00 25550.00 26300.00 25350.00 26100.00 -"));
            EXPECT_EQ(RowText(previous.GetBasic(1)), QStringLiteral("20080212.00 26450.00 27200.00 26100.00 26250.00 -"));
        } else {
            EXPECT_EQ(previous.GetPacketSize(), 0);
        }
    }
}

TEST_F(PreviewSampleData, LoadTempDataNeedsTheChartArea)
{
    // This preview has neither a window nor a block chain, so loading fails whatever the count.
    // The fixture's preview has both, and there counts of 0 and -5 succeed with no rows: the
    // result tells whether loading was possible, not how much was loaded.
    CPreviewWnd bare;
    EXPECT_EQ(bare.LoadTempData(40), 0);
    EXPECT_EQ(bare.LoadTempData(0), 0);
    ASSERT_EQ(preview.LoadTempData(0), 1);
    EXPECT_EQ(StoreSize(0), 0);
    ASSERT_EQ(preview.LoadTempData(-5), 1);
    EXPECT_EQ(StoreSize(0), 0);
}

// The FX market's buy side of a one-tick chart: the low becomes the high less a hundredth
// of the low, so the low lies below the high; other sides, periods and markets keep the row.
TEST_F(PreviewSampleData, FxTicksTakeTheirLowFromTheHigh)
{
    // The bar is returned by value because the preview it comes from is destroyed when the lambda
    // ends.
    const auto firstBar = [this](int market, int period, int buySell) {
        const auto fresh = MakePreview({.period = period, .market = market, .fxBuySell = buySell, .init = false});
        return fresh->GetBasicBlock()->GetPacket(0)->GetBasic(0);
    };
    // Only the low is changed: 26550 / 100 = 265.5, and 26650 - 265.5 = 26384.5. High and close
    // stay as in the table.
    const tagPacketCoreData fx = firstBar(1193, 0, 0);
    EXPECT_EQ(fx.dHigh, 26650.0);
    EXPECT_EQ(fx.dLow, 26384.5) << "26650 - 26550 / 100";
    EXPECT_EQ(fx.dClose, 26550.0);
    const struct {
        const char* name;
        int market;
        int period;
        int buySell;
    } unchanged[] = {
        {"FX ticks, another side", 1193, 0, 1},
        {"FX minutes", 1193, 2, 0},
        {"another market", 5, 0, 0},
    };
    // Each case is compared with another market and side at the same period, which gives the
    // unchanged low of the table. The fixed 26550 after the loop pins that baseline for ticks, so
    // both sides cannot be wrong in the same way unnoticed.
    for (const auto& c : unchanged) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(firstBar(c.market, c.period, c.buySell).dLow, firstBar(5, c.period, 1).dLow);
    }
    EXPECT_EQ(firstBar(5, 0, 1).dLow, 26550.0);
}

// The generator's values and the values drawn from them, as Python computes them from the
// generator's definition.
constexpr const char* kRandomReference = R"(
state = 1
def rand():
    global state
    state = (state * 214013 + 2531011) & 0xFFFFFFFF
    return (state >> 16) & 0x7FFF
def between(a, b):
    lo, hi = min(a, b), max(a, b)
    return lo + rand() * 2.0 ** -15 * (hi - lo)
print(' '.join(str(rand()) for _ in range(20)))
state = 1
print(' '.join(repr(between(*bounds)) for _ in range(5) for bounds in ((10000, 7000), (6000, 4000), (3000, 1000))))
)";

TEST_F(PreviewSampleData, RandomValuesMatchThePythonReference)
{
    // The first value shows the steps: 1 * 214013 + 2531011 = 2745024, and shifted right by 16
    // bits that is 41. Drawn between 10000 and 7000 it gives 7000 + 41 / 32768 * 3000, about
    // 7003.75.
    const ToolRun python = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kRandomReference)});
    ASSERT_TRUE(python.ok()) << python.err.toStdString();
    // Trimming removes the newline after the last print, which would otherwise add an empty third
    // line.
    const QList<QByteArray> lines = python.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);

    // A new generator must begin at state 1, as the script does, and give the same twenty values
    // in order.
    PreviewRandom random;
    const QList<QByteArray> values = lines.at(0).split(' ');
    ASSERT_EQ(values.size(), 20);
    for (const QByteArray& value : values)
        EXPECT_EQ(random.Next(), value.toInt());

    // The group bars' sample: open, high and low of five points.
    Start({.rows = 0, .graphBinding = 1});
    EXPECT_EQ(preview.ChangePriceKindType(27), 27);
    const QList<QByteArray> drawn = lines.at(1).split(' ');
    ASSERT_EQ(drawn.size(), 15);
    ASSERT_EQ(StoreSize(0), 5);
    for (int i = 0; i < 5; ++i) {
        const tagPacketCoreData bar = Pane().GetPacket(0)->GetBasic(i);
        // Each point takes three values in the order open, high, low, hence the index 3 * i. Exact
        // comparison works because Python's repr reads back as the same double. The high is drawn
        // from 4000 to 6000 and lies below the open: these are three bars of a group, not a price
        // range.
        EXPECT_EQ(bar.dOpen, drawn.at(3 * i).toDouble()) << "point " << i;
        EXPECT_EQ(bar.dHigh, drawn.at(3 * i + 1).toDouble()) << "point " << i;
        EXPECT_EQ(bar.dLow, drawn.at(3 * i + 2).toDouble()) << "point " << i;
        EXPECT_GE(bar.dOpen, 7000.0);
        EXPECT_LT(bar.dOpen, 10000.0);
    }
}

TEST_F(PreviewSampleData, RandomValueBounds)
{
    // Equal bounds leave no width to scale, so the bound itself comes back.
    EXPECT_EQ(preview.GetRandomValue(5, 5), 5.0);
    for (int i = 0; i < 200; ++i) {
        // The bounds may come in either order. The lower one can be reached and the upper one
        // cannot, since the largest factor is 32767 / 32768.
        const double down = preview.GetRandomValue(10, 0);
        const double up = preview.GetRandomValue(0, 10);
        EXPECT_GE(down, 0.0);
        EXPECT_LT(down, 10.0);
        EXPECT_GE(up, 0.0);
        EXPECT_LT(up, 10.0);
    }
}

// The graph samples: labels and bars per kind, everything in view, no date-times.
TEST_F(PreviewSampleData, GraphSamplesPerKind)
{
    QStringList years;
    for (int year = 2007; year <= 2016; ++year)
        years << QStringLiteral("%1년").arg(year);
    const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QList<double> fixed = {125691, 189215, 157411, 266164, 273314, 302666, 256736, 235907, 313672, 108349};
    // Kind 27 has six labels for five bars, so the number of labels must not be taken from the
    // number of bars. A null title marks a kind that leaves the name alone.
    const struct {
        int kind;
        QStringList xLabels;
        QStringList yLabels;
        int bars;
        const char* title;
    } cases[] = {
        {27, years.mid(0, 6), {}, 5, "GroupBar"},
        {7, years, {}, 10, "매출액"},
        {32, {}, months, 12, "월간매출액"},
        {36, {}, {}, 50, "매출분포도"},
        {39, {}, {}, 3, "HKEX"},
        {8, years, {}, 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The default set-up loads forty price rows first, so the bar counts below also show that
        // the sample replaces them instead of adding to them.
        const auto fresh = MakePreview({.graphBinding = 1});
        fresh->ChangeGraphPreview(c.kind);
        CBasicBlock& pane = *fresh->GetBasicBlock();
        QStringList x, y;
        for (int i = 0; i < pane.GetUserXDTCount(); ++i)
            x << pane.GetUserXDTString(i);
        for (int i = 0; i < pane.GetUserYDTCount(); ++i)
            y << pane.GetUserYDTString(i);
        EXPECT_EQ(x, c.xLabels);
        EXPECT_EQ(y, c.yLabels);
        const CPacketMemory& bars = *pane.GetPacket(0);
        ASSERT_EQ(bars.GetPacketSize(), c.bars) << "the sample replaced the price rows";
        for (int i = 0; i < c.bars; ++i)
            EXPECT_EQ(bars.GetValue(PDT_DATETIME, i), CHART_EMPTY_VALUE);
        // Everything in view.
        EXPECT_EQ(pane.GetPacketViewSize(), c.bars);
        EXPECT_EQ(pane.GetStartIndex(), 0);
        EXPECT_EQ(pane.GetEndIndex(), c.bars - 1);
        // A kind without a title step keeps the pane's name.
        EXPECT_EQ(pane.GetBaseCodeName(), c.title ? QString::fromUtf8(c.title) : QStringLiteral("종합"));
        // Kinds 7 and 8 share the same ten fixed closes, and kind 32 simply counts up from 0 to
        // 11. For the other kinds only the number of bars is checked here.
        for (int i = 0; i < c.bars; ++i) {
            if (c.kind == 7 || c.kind == 8) {
                EXPECT_EQ(bars.GetValue(PDT_CLOSE, i), fixed.at(i));
            } else if (c.kind == 32) {
                EXPECT_EQ(bars.GetValue(PDT_CLOSE, i), i);
            }
        }
        // Store 5 is filled for kind 36 alone, with one size for each of its 50 bars.
        EXPECT_EQ(pane.GetPacket(5)->GetPacketSize(), c.kind == 36 ? 50 : 0) << "the bubbles' sizes";
        // Kinds 7 and 36 end with frame type 1 and the other kinds in the table with 6.
        EXPECT_EQ(pane.GetChartFrameType(), c.kind == 7 ? 1 : c.kind == 36 ? 1 : 6);
    }
}

} // namespace
