// Compare analyses of a block: the pane's closes combined with a compared item's, and their
// moving statistics, measured against numpy.
#include "PaneFixture.h"

#include "ExternalTool.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A pane whose main series and compared series hold the given closes, a compared object
// and a compare-analysis target on a value scale, both in block 0.
struct AnalysisPane {
    // Expects own and compared to be of equal length: the first loop reads compared by own's
    // index, and the second reads the dates, built from own's size, by compared's index. A bar
    // without a close is passed as DBL_MAX, not left out, so index i means the same bar in both
    // series.
    AnalysisPane(const std::vector<double>& own, const std::vector<double>& compared, int scale)
    {
        std::vector<double> dateTimes;
        // The dates just count up by one from 20240101 and are not calendar dates: the 40 bars of
        // the numpy test end at 20240140. What matters is that they rise and that both series
        // carry the same one at the same index.
        for (size_t i = 0; i < own.size(); ++i)
            dateTimes.push_back(20240101.0 + double(i));
        fixture.Bars({});
        for (size_t i = 0; i < own.size(); ++i)
            AddBar(dateTimes[i], own[i], compared[i]);
        source = fixture.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("비교종목"));
        source->AddObjElement(QStringLiteral("종가"), PST_OHLCV_EXTRA);
        // The compared closes live in element 0 of the source object, not in the pane's own
        // packet, so each bar is stored a second time here under the date the pane's bar has.
        for (size_t i = 0; i < compared.size(); ++i)
            AddSourceBar(dateTimes[i], compared[i]);
        target = NewTarget(scale);
    }

    // Gives the target one element, still without values, and both weights at 1, so a test that
    // sets only the operator gets the plain combination. It can be called again on a filled pane
    // to get a second target over the same bars, as the real-time test does for its reference.
    CObjectIndex* NewTarget(int scale)
    {
        CObjectIndex* object = fixture.Add(0, OBJECT_KIND_COMPARE_ANALYSIS, scale, QStringLiteral("분석"));
        object->AddObjElement(QStringLiteral("분석"), PST_DATETIME_CLOSE);
        object->SetCalcObjD_Info(1.0);
        object->SetCalcObj_Value(1.0);
        return object;
    }

    // Stores only the pane's own close; the unnamed third parameter is ignored, and the compared
    // close has to be added with AddSourceBar. Open, high and low equal the close.
    void AddBar(double dateTime, double own, double)
    {
        tagPacketCoreData bar;
        bar.dDateTime = dateTime;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = own;
        bar.dVolume = 100.0;
        CPacketMemory* main = fixture.pane.GetPacket(0);
        main->AddBasic(bar);
        // The pane's full size is set again after every bar, so that it stays equal to the number
        // of bars in its main packet.
        fixture.pane.SetPacketFullSize(main->GetPacketSize());
    }

    void AddSourceBar(double dateTime, double close)
    {
        tagPacketCoreData bar;
        bar.dDateTime = dateTime;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
        source->GetObjElement(0)->GetElementPacket()->AddBasic(bar);
    }

    // Both series grow by one bar.
    void Grow(double own, double compared)
    {
        // Worked out before AddBar changes the size, so both series get the same date. The base in
        // 2025 keeps new bars later than the 2024 dates given by the constructor.
        const double dateTime = 20250101.0 + fixture.pane.GetPacketTotSize();
        AddBar(dateTime, own, compared);
        AddSourceBar(dateTime, compared);
    }

    // Returns one entry per stored value of element 0 and keeps the empty ones as DBL_MAX, so the
    // result can be compared index by index with the bars.
    static std::vector<double> Values(const CObjectIndex* object)
    {
        std::vector<double> values;
        const CPacketMemory* data = object->GetObjElement(0)->GetElementPacket();
        for (int i = 0; i < data->GetPacketSize(); ++i)
            values.push_back(data->GetValue(PDT_CLOSE, i));
        return values;
    }

    CDrawBlock& Block() { return fixture.Block(0); }

    PaneFixture fixture{1};
    CObjectIndex* source = nullptr;
    CObjectIndex* target = nullptr;
};

// Bit-exact for the empty value, within rounding otherwise.
void ExpectSeries(const std::vector<double>& actual, const std::vector<double>& expected, const char* what)
{
    // A difference in length leaves this helper before the loop can read past the end of actual.
    // It ends only the helper: the calling test records the failure and goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The empty value is compared exactly because a tolerance relative to DBL_MAX would itself
        // be about 1.8e299. For other values the tolerance is 1e-9 up to a size of 1 and grows
        // with the value above that, about 1.3e-5 for 13200.
        if (expected[i] == DBL_MAX)
            EXPECT_EQ(actual[i], DBL_MAX) << what << " bar " << i;
        else
            EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << what << " bar " << i;
    }
}

TEST(CompareAnalysis, CombinationsOfTheTwoClosesByOperatorAndWeight)
{
    const double E = DBL_MAX;
    // Bar 2 has no compared close, bar 3 no close of its own; bar 4's own close is 0.
    const std::vector<double> own{100, 110, 120, E, 0, 90};
    const std::vector<double> compared{50, 60, E, 70, 40, 45};
    struct Case {
        const char* name;
        int scale;
        int op;
        double w1;
        double w2;
        std::vector<double> expected;
    };
    // The weighted difference shows which weight goes where: w1 multiplies the compared close and
    // w2 the pane's own, so bar 0 is 2 * 50 - 0.5 * 100 = 50. In the product and the ratio both
    // weights scale the result: 100 * 50 * 1 * 2 = 10000, and 60 / 110 * 100 = 600 / 11. The own
    // close of 0 at bar 4 is a real value for the sum, 0 + 40 = 40, and empties only the ratio.
    const Case cases[] = {
        {"sum, weights 1", 14, 0, 1, 1, {150, 170, E, E, 40, 135}},
        {"difference: compared minus own", 14, 1, 1, 1, {-50, -50, E, E, 40, -45}},
        {"weighted difference", 15, 1, 2, 0.5, {50, 65, E, E, 80, 45}},
        {"product", 15, 2, 1, 2, {10000, 13200, E, E, 0, 8100}},
        {"ratio; a close of 0 gives no value", 14, 3, 1, 100, {50, 600.0 / 11.0, E, E, E, 50}},
        {"an unknown operator gives no value", 14, 4, 1, 1, {E, E, E, E, E, E}},
    };
    for (const Case& c : cases) {
        AnalysisPane pane(own, compared, c.scale);
        pane.target->SetCalcObjI_Info(c.op);
        pane.target->SetCalcObjD_Info(c.w1);
        pane.target->SetCalcObj_Value(c.w2);
        // The last argument 0 asks for writing in place, but the new target holds no values yet,
        // so its length differs from the pane's and it is built in full.
        EXPECT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 0), 1) << c.name;
        ExpectSeries(AnalysisPane::Values(pane.target), c.expected, c.name);
    }
}

TEST(CompareAnalysis, SpreadInPercentFromTheCompareBaseBarNeverDividesByZero)
{
    // The compare base bar is the pane's compare base index (position type 2): closes 100
    // and 50 there, 110 and 60 at bar 1: +10 % against +20 %.
    AnalysisPane pane({100, 110, 95}, {50, 60, 40}, 9);
    pane.fixture.pane.SetCompareScale(0);
    pane.fixture.pane.SetCompareBaseIndex(0);
    pane.Block().m_CompareBase[1] = 2;
    pane.target->SetCalcObjI_Info(1);
    ASSERT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 1), 1);
    // Against bar 0 the pane's closes change by 0, 10 and -5 percent and the compared ones by 0,
    // 20 and -20 percent. Compared minus own gives 0, 10 and -15.
    ExpectSeries(AnalysisPane::Values(pane.target), {0, 10, -15}, "difference of the percent changes");

    // The ratio divides by the pane's percent change, which is 0 at the base bar.
    pane.target->SetCalcObjI_Info(3);
    // The target already has three values, as many as the pane has bars, so this call can write
    // over them in place.
    ASSERT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 0), 1);
    const std::vector<double> ratio = AnalysisPane::Values(pane.target);
    ExpectSeries(ratio, {DBL_MAX, 2.0, (-20.0 / -5.0)}, "ratio of the percent changes");
    // DBL_MAX is itself finite, so the empty base bar passes, while an infinity or NaN left by a
    // division by 0 would fail.
    for (double value : ratio)
        EXPECT_TRUE(std::isfinite(value));

    // Another compare scale type combines the closes as they are.
    pane.fixture.pane.SetCompareScale(1);
    pane.target->SetCalcObjI_Info(1);
    ASSERT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 0), 1);
    // With the closes taken as they are, the last bar is 40 - 95 = -55, where the percent spread
    // gave -15.
    ExpectSeries(AnalysisPane::Values(pane.target), {-50, -50, -55}, "plain closes");
}

TEST(CompareAnalysis, PercentSpreadStartsAtTheFirstBarBothSeriesShare)
{
    const double E = DBL_MAX;
    struct Case {
        int positionType;
        std::vector<double> expected;
    };
    // The compared item starts at bar 2; the view at bar 3. Position type 0 measures from
    // the first shared bar of all data (2: closes 110 and 50), type 1 from the first shared
    // visible bar (3: closes 120 and 60).
    const Case cases[] = {
        {0, {E, E, 0, 20.0 - 1000.0 / 110.0, -10, 32.0 - 1600.0 / 110.0}},
        {1, {E, E, -50.0 / 3.0 + 25.0 / 3.0, 0, -25.0 / 3.0 - 10.0, 5}},
    };
    for (const Case& c : cases) {
        AnalysisPane pane({100, 105, 110, 120, 132, 126}, {E, E, 50, 60, 55, 66}, 9);
        pane.fixture.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"))->AddObjEmptyElement();
        pane.Block().ChangePriceKindType(3);
        pane.fixture.pane.SetCompareScale(0);
        // The view covers bars 3 to 5, but the expected values also cover bar 2: the view moves
        // the base bar for position type 1 and does not limit which bars are calculated.
        pane.fixture.pane.SetStartIndex(3);
        pane.fixture.pane.SetEndIndex(5);
        pane.Block().m_CompareBase[1] = c.positionType;
        pane.target->SetCalcObjI_Info(1);
        ASSERT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 1), 1);
        // Bar 4 traced for both bases: from bar 2 the compared close changes by 10 percent (50 to
        // 55) and the own by 20 (110 to 132), giving -10. From bar 3 they change by -25/3 (60 to
        // 55) and by 10 (120 to 132), giving -25/3 - 10.
        ExpectSeries(AnalysisPane::Values(pane.target), c.expected, c.positionType == 0 ? "all data" : "in view");
    }
}

TEST(CompareAnalysis, MissingPiecesAndLengthsThatDiffer)
{
    AnalysisPane pane({10, 20, 30}, {1, 2, 3}, 14);
    pane.target->SetCalcObjI_Info(1);
    CDrawBlock& block = pane.Block();
    CObjectIndex bare(OBJECT_KIND_COMPARE_ANALYSIS, 14, QStringLiteral("빈 분석"));
    EXPECT_EQ(block.ReloadCompareANAL(pane.source, &bare, 1), 0) << "a target without elements";
    EXPECT_EQ(block.ReloadCompareANAL(&bare, pane.target, 1), 0) << "a source without elements";
    EXPECT_EQ(block.ReloadCompareANAL(nullptr, pane.target, 1), 0);
    EXPECT_EQ(block.ReloadCompareANAL_Real(pane.source, &bare, 1, 1, 0), 0);
    // The refused calls must not give the target an element on the way: it has none before them
    // and none after.
    EXPECT_EQ(bare.GetObjElementCount(), 0);

    // A target holding another number of values than the pane is rebuilt even when asked
    // to write in place.
    pane.target->GetObjElement(0)->GetElementPacket()->Add(PDT_CLOSE, 7.0, 1);
    ASSERT_EQ(block.ReloadCompareANAL(pane.source, pane.target, 0), 1);
    // The stray 7 is gone and every bar is calculated again: 1 - 10 = -9, 2 - 20 = -18, 3 - 30 =
    // -27.
    ExpectSeries(AnalysisPane::Values(pane.target), {-9, -18, -27}, "rebuilt");

    CObjectIndex emptySource(OBJECT_KIND_COMPARE, 4, QStringLiteral("빈 종목"));
    emptySource.AddObjElement(QStringLiteral("종가"), PST_OHLCV_EXTRA);
    EXPECT_EQ(block.ReloadCompareANAL(&emptySource, pane.target, 1), 0) << "a source without values";
}

TEST(CompareAnalysis, RealTimeAppendsExactlyTheNewBarsOldestFirst)
{
    // Scale 14 combines the closes of a single bar, while scale 10 needs a window of earlier bars,
    // so both ways of adding new bars are covered. The period of 3 matters to the second.
    for (const int scale : {14, 10}) {
        const std::vector<double> own{10, 12, 11, 15, 14, 16, 18, 17};
        const std::vector<double> compared{5, 7, 6, 6, 9, 8, 10, 12};
        AnalysisPane pane(own, compared, scale);
        pane.target->SetCalcObjI_Info(1);
        tagFuctionParam period;
        period.dValue = 3;
        pane.target->SetLogicFuncParam(0, period);
        CDrawBlock& block = pane.Block();
        ASSERT_EQ(block.ReloadCompareANAL(pane.source, pane.target, 1), 1);

        // Three new bars arrive at once, then one more; then the last bar changes in place.
        pane.Grow(20, 11);
        pane.Grow(19, 15);
        pane.Grow(21, 13);
        // The third argument 1 appends and the fourth is the number of new bars. The differences
        // to append are 11 - 20 = -9, 15 - 19 = -4 and 13 - 21 = -8, in that order; taken newest
        // first, they would land on the wrong bars.
        EXPECT_EQ(block.ReloadCompareANAL_Real(pane.source, pane.target, 1, 3, 0), 1);
        pane.Grow(22, 16);
        EXPECT_EQ(block.ReloadCompareANAL_Real(pane.source, pane.target, 1, 1, 0), 1);
        CPacketMemory* main = pane.fixture.pane.GetPacket(0);
        // Only the pane's close changes, from 22 to 25, with no new bar. The call below therefore
        // passes 0 as its third argument and has to replace the last value, for the difference 16
        // - 25 = -9, without adding one.
        main->SetValue(PDT_CLOSE, main->GetPacketSize() - 1, 25.0);
        EXPECT_EQ(block.ReloadCompareANAL_Real(pane.source, pane.target, 0, 1, 0), 1);

        // The reference is calculated in one go over the 12 bars now there, with the same operator
        // and period as the target that grew step by step.
        CObjectIndex* fresh = pane.NewTarget(scale);
        fresh->SetCalcObjI_Info(1);
        fresh->SetLogicFuncParam(0, period);
        ASSERT_EQ(block.ReloadCompareANAL(pane.source, fresh, 1), 1);
        ExpectSeries(AnalysisPane::Values(pane.target), AnalysisPane::Values(fresh),
                     scale == 14 ? "difference" : "correlation");

        // A target that does not line up with the bars is computed again in full.
        pane.Grow(23, 17);
        // One bar arrived but two are announced: the target has 12 values and the pane 13 bars, so
        // 12 + 2 does not fit.
        EXPECT_EQ(block.ReloadCompareANAL_Real(pane.source, pane.target, 1, 2, 0), 1);
        ASSERT_EQ(block.ReloadCompareANAL(pane.source, fresh, 1), 1);
        ExpectSeries(AnalysisPane::Values(pane.target), AnalysisPane::Values(fresh), "realigned");
    }
}

// The statistics of 40 bars, the compared series starting at bar 3, over a 7-bar window,
// against numpy: correlation, sample covariance, R squared, and beta (the correlation over
// the pane series' dispersion of log changes).
TEST(CompareAnalysis, MovingStatisticsMatchNumpy)
{
    constexpr int kBars = 40;
    constexpr int kPeriod = 7;
    std::vector<double> own;
    std::vector<double> compared;
    for (int i = 0; i < kBars; ++i) {
        // The own closes stay above 0, as the logarithms of their ratios in the script need. Both
        // series come from fixed formulas, so every run checks the same numbers.
        own.push_back(100.0 + 10.0 * std::sin(i * 0.7) + i * 0.5);
        compared.push_back(i < 3 ? DBL_MAX : 50.0 + 6.0 * std::cos(i * 0.45) + ((i * 37) % 11) * 0.3);
    }
    QStringList lines;
    // Seventeen significant digits bring a double back unchanged, so numpy works on the same
    // closes as the block. An empty close travels as x.
    for (int i = 0; i < kBars; ++i)
        lines << QString::number(own[size_t(i)], 'g', 17)
                     + QLatin1Char(' ')
                     + (compared[size_t(i)] == DBL_MAX ? QStringLiteral("x")
                                                       : QString::number(compared[size_t(i)], 'g', 17));
    const QString script = QStringLiteral(
        "import sys, numpy as np\n"
        "rows = [l.split() for l in sys.stdin.read().splitlines() if l.strip()]\n"
        "a = np.array([float(r[0]) for r in rows])\n"
        "b = np.array([np.nan if r[1] == 'x' else float(r[1]) for r in rows])\n"
        "p = int(sys.argv[1])\n"
        "first = max(int(np.argmax(~np.isnan(a))), int(np.argmax(~np.isnan(b))))\n"
        "out = {'cor': [], 'cov': [], 'r2': [], 'beta': []}\n"
        "for i in range(len(a)):\n"
        "    if i < first + p - 1:\n"
        "        for k in out: out[k].append('x')\n"
        "        continue\n"
        "    x = a[i - p + 1:i + 1]; y = b[i - p + 1:i + 1]\n"
        "    r = np.corrcoef(x, y)[0, 1]\n"
        "    d = np.sqrt(np.sum(np.abs(np.log(x[1:] / x[:-1]))) / (p - 1))\n"
        "    out['cor'].append(repr(r)); out['cov'].append(repr(np.cov(x, y, ddof=1)[0, 1]))\n"
        "    out['r2'].append(repr(r * r)); out['beta'].append(repr(r / d if d else 0.0))\n"
        "for k in ('cor', 'cov', 'r2', 'beta'): print(k, ' '.join(out[k]))\n");
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                        {QStringLiteral("-c"), script, QString::number(kPeriod)},
                                        lines.join(QLatin1Char('\n')).toUtf8());
    ASSERT_TRUE(run.ok()) << run.err.constData();
    QMap<QString, std::vector<double>> reference;
    // Each output line is a statistic's name followed by one word per bar. The first shared bar is
    // 3 and the window 7, so bars 0 to 8 are x and the first value is at bar 9.
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList words = line.split(QLatin1Char(' '));
        const QString name = words.takeFirst();
        for (const QString& word : words)
            reference[name].push_back(word == QStringLiteral("x") ? DBL_MAX : word.toDouble());
    }
    const struct {
        const char* name;
        int scale;
    } statistics[] = {{"cor", 10}, {"cov", 11}, {"r2", 12}, {"beta", 13}};
    for (const auto& statistic : statistics) {
        AnalysisPane pane(own, compared, statistic.scale);
        // The value set is 7.6: rounded up to 8, it would move the first result from bar 9 to bar
        // 10 and change every window.
        tagFuctionParam period;
        period.dValue = kPeriod + 0.6; // the period is the whole part
        pane.target->SetLogicFuncParam(0, period);
        ASSERT_EQ(pane.Block().ReloadCompareANAL(pane.source, pane.target, 1), 1) << statistic.name;
        // If the script printed nothing under this name, value() returns an empty vector, and the
        // length check fails instead of the comparison passing unnoticed.
        ExpectSeries(AnalysisPane::Values(pane.target), reference.value(QString::fromLatin1(statistic.name)),
                     statistic.name);
    }

    // An unset period gives no values.
    AnalysisPane unset(own, compared, 10);
    // A missing period is not an error: the call still answers 1 and fills the target with one
    // empty value per bar.
    ASSERT_EQ(unset.Block().ReloadCompareANAL(unset.source, unset.target, 1), 1);
    ExpectSeries(AnalysisPane::Values(unset.target), std::vector<double>(kBars, DBL_MAX), "no period");
}

} // namespace
