// The pass measurement of a block's value range: which series of which object count, over
// which bars, with shifts, hidden elements and empty values, merged by value scale.
#include "BlockRangeFixture.h"

#include "ExternalTool.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The expected values come from the fixture's own scan of the stored bars and are compared
// exactly, because a measured extreme is one of those values and involves no arithmetic. The first
// fixture is kept through the volume part and measured again at the end under another scale mode.
TEST(BlockRange, CandlesAndVolumeOverTheBarsInView)
{
    RangeFixture f;
    CDrawBlock& block = f.Block(0);
    f.AddPrice();
    // The view leaves out bars with more extreme values. The highest high in bars 10 to 29 is
    // about 121.6 at bar 29, while the whole series reaches about 124.3 at bar 38, so measuring
    // too many bars would show.
    f.View(10, 29);
    block.CalcBlockMaxMin();
    // Candles reach from their low to their high.
    const ValueRange high = f.Extremes(PDT_HIGH, 10, 29);
    const ValueRange low = f.Extremes(PDT_LOW, 10, 29);
    EXPECT_EQ(block.m_dHighValue, high.max);
    EXPECT_EQ(block.m_nHighIndex, high.maxIndex);
    EXPECT_EQ(block.m_dLowValue, low.min);
    EXPECT_EQ(block.m_nLowIndex, low.minIndex);
    EXPECT_EQ(block.m_dPriceYMax, high.max);
    EXPECT_EQ(block.m_dPriceYMin, low.min);
    EXPECT_EQ(block.m_dUserYMax, high.max) << "the current scale is the price scale";
    EXPECT_EQ(block.m_arrObject.first()->GetObjMaxValue(), high.max);

    // A volume block reaches down to zero although every volume is positive.
    RangeFixture v;
    v.Add(0, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    v.View(10, 29);
    v.Block(0).CalcBlockMaxMin();
    const ValueRange volume = v.Extremes(PDT_VOLUME, 10, 29);
    EXPECT_GT(volume.min, 0.0);
    EXPECT_EQ(v.Block(0).m_dVolYMax, volume.max);
    // The bit comparison also tells 0.0 from -0.0, which a plain equality check would accept.
    EXPECT_EQ(Bits(v.Block(0).m_dVolYMin), Bits(0.0));
    EXPECT_EQ(v.Block(0).m_dVolHigh, volume.max);
    EXPECT_EQ(v.Block(0).m_dVolLow, volume.min);
    EXPECT_EQ(v.Block(0).m_nVolLowIndex, volume.minIndex);
    EXPECT_EQ(v.Block(0).m_dUserYMin, volume.min) << "the current scale: the volumes in view";

    // Scale mode 1 measures all data unless the pane keeps ranges within the view.
    block.m_nYScaleMode = 1;
    // The price scale goes back to its unset sentinels, so the values checked below must come from
    // the second pass and cannot be left over from the first.
    block.m_dPriceYMax = CHART_NO_MAXIMUM;
    block.m_dPriceYMin = CHART_EMPTY_VALUE;
    block.CalcBlockMaxMin();
    EXPECT_EQ(block.m_dPriceYMax, f.Extremes(PDT_HIGH, 0, 39).max);
    EXPECT_EQ(block.m_dHighValue, high.max) << "the marks stay with the view";
}

// Each row puts one object beside the price object on the same scale, then checks both the
// object's own range and the block's price range. The rows with views 4 to 9 and 3 to 9 differ in
// their first bar alone, so the start of the view decides between the price bars and the object's
// own series.
TEST(BlockRange, ObjectsOnThePriceScale)
{
    struct Case {
        const char* name;
        int kind;
        QString logicName;
        int first, last;
        int extra;
        // The range expected from the object's own series (true) or the price bars (false).
        bool ownSeries;
        // Tested before ownSeries, which is not read when this is false. The object's range then
        // has to stay unset and the block's maximum has to be that of the price bars.
        bool measured;
    };
    const Case cases[] = {
        {"a pattern changes nothing", OBJECT_KIND_PATTERN, QStringLiteral("패턴"), 4, 9, 0, false, false},
        {"whole boxes take the price bars", OBJECT_KIND_INDICATOR, QStringLiteral("Box지표"), 4, 9, 0, false, true},
        {"boxes from the first bar", OBJECT_KIND_INDICATOR, QStringLiteral("Box지표"), 0, 14, 0, false, true},
        {"a broken box measures its own series", OBJECT_KIND_INDICATOR, QStringLiteral("Box지표"), 3, 9, 0, true,
         true},
        {"a broken box reaches the extra bars", OBJECT_KIND_INDICATOR, QStringLiteral("Box지표"), 3, 9, 2, true, true},
    };
    for (const Case& c : cases) {
        RangeFixture f;
        CDrawBlock& block = f.Block(0);
        f.AddPrice();
        CObjectIndex* object = f.Add(0, c.kind, 0, c.logicName);
        tagFuctionParam period;
        period.dValue = 5;
        object->SetLogicFuncParam(0, period);
        object->SetLogicVarCount(1);
        // The boxes' own series: a band 50 above and below the closes.
        object->AddObjElement(QStringLiteral("박스"), PST_OHLC);
        // The band widens by one per bar, so its reach shows in the result. Bars 3 to 9 peak at
        // about 162.5 at bar 3, but two extra bars raise the maximum to about 174.2 at bar 11.
        for (int i = 0; i < 40; ++i) {
            tagPacketCoreData bar;
            bar.dClose = RangeFixture::Close(i);
            bar.dHigh = bar.dClose + 50 + i;
            bar.dLow = bar.dClose - 50 - i;
            object->AddObjLogicBasicData(0, bar);
        }
        f.pane.SetExtrDataSize(c.extra);
        f.View(c.first, c.last);
        block.CalcBlockMaxMin();
        // The price range covers the bars in view alone, without the extra bars that the object's
        // own series may use.
        const double priceMax = f.Extremes(PDT_HIGH, c.first, c.last).max;
        const double priceMin = f.Extremes(PDT_LOW, c.first, c.last).min;
        // The sentinels double as starting values: the first real value is above the unset maximum
        // and below the empty value, so it replaces both.
        double ownMax = CHART_NO_MAXIMUM, ownMin = CHART_EMPTY_VALUE;
        for (int i = c.first; i <= c.last + c.extra; ++i) {
            ownMax = std::max(ownMax, RangeFixture::Close(i) + 50 + i);
            ownMin = std::min(ownMin, RangeFixture::Close(i) - 50 - i);
        }
        if (!c.measured) {
            EXPECT_EQ(Bits(object->GetObjMaxValue()), Bits(kUnsetMaximum)) << c.name;
            EXPECT_EQ(block.m_dPriceYMax, priceMax) << c.name;
        } else if (!c.ownSeries) {
            EXPECT_EQ(Bits(object->GetObjMaxValue()), Bits(kUnsetMaximum)) << c.name << ": own range unset";
            EXPECT_EQ(block.m_dPriceYMax, priceMax) << c.name;
            EXPECT_EQ(block.m_dPriceYMin, priceMin) << c.name;
        } else {
            EXPECT_EQ(object->GetObjMaxValue(), ownMax) << c.name;
            EXPECT_EQ(object->GetObjMinValue(), ownMin) << c.name;
            // The band lies at least 50 beyond the closes and the candles only a few points, so
            // the merged price scale equals the object's range at both ends.
            EXPECT_EQ(block.m_dPriceYMax, object->GetObjMaxValue()) << c.name;
            EXPECT_EQ(block.m_dPriceYMin, object->GetObjMinValue()) << c.name;
        }
    }
}

// The thousands of a measured value name the element and the rest names the bar, so 3022 reads as
// element 2 at bar 22. One number thus checks both which elements were counted and how far they
// were read.
TEST(BlockRange, ShiftsHiddenLinesAndTheCloudsLeadingSpan)
{
    RangeFixture f(30);
    CDrawBlock& block = f.Block(0);
    f.AddPrice();
    CObjectIndex* cloud = f.Add(0, OBJECT_KIND_INDICATOR, 0, QStringLiteral("일목균형지표"));
    tagFuctionParam lead;
    lead.dValue = 3;
    cloud->SetLogicFuncParam(0, lead);
    cloud->SetLogicVarCount(1);
    // Element i has the value 1000 * (i + 1) + bar, so its reach shows in the maximum.
    for (int i = 0; i < 5; ++i) {
        std::vector<double> values;
        for (int bar = 0; bar < 40; ++bar)
            values.push_back(1000.0 * (i + 1) + bar);
        RangeFixture::AddSeries(cloud, values, i == 2 ? 2 : 0);
    }
    // Hiding element 3 has no visible effect on the first maximum, since element 4 is higher
    // anyway. It matters in the second pass, where a counted element 3 would give more than 4000.
    cloud->GetObjElement(3)->SetLineStyle(LINE_STYLE_HIDDEN);
    f.pane.SetExtrDataSize(1);
    f.View(5, 19);
    block.CalcBlockMaxMin();
    // Element 4 to e + x - 3 = 17; the hidden element 3 counts nothing. Without element 4
    // the maximum is element 2's, shifted to bar 19 + 1 + 2.
    EXPECT_EQ(cloud->GetObjMaxValue(), 5000.0 + 17);
    EXPECT_EQ(cloud->GetObjMaxIndex(), 17);
    // Nothing is reset between the passes. The object's maximum has to fall from 5017 to 3022, so
    // a pass must start the object's range afresh instead of widening the earlier one.
    cloud->GetObjElement(4)->SetLineStyle(LINE_STYLE_HIDDEN);
    block.CalcBlockMaxMin();
    EXPECT_EQ(cloud->GetObjMaxValue(), 3000.0 + 22);
    // The minimum is element 0 at bar 5, the first bar in view.
    EXPECT_EQ(cloud->GetObjMinValue(), 1000.0 + 5);
}

TEST(BlockRange, IndicatorBlocksAndThePanesOwnStores)
{
    RangeFixture f(30);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    // Bars 0 to 7 stay empty and the view starts at bar 5, so the window opens on three empty
    // values. Counted as numbers, they would become the maximum.
    std::vector<double> values(30, CHART_EMPTY_VALUE);
    // The values cycle from 50 to 80, and bar 12 dips to 50 + 5 * 5 - 40 = 35. That makes the
    // minimum and its index unique.
    for (int i = 8; i < 30; ++i)
        values[i] = 50.0 + (i % 7) * 5.0 - (i == 12 ? 40.0 : 0.0);
    RangeFixture::AddSeries(rsi, values);
    CObjectIndex* empty = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("빈지표")); // no elements
    // The window would end at 29 + 3 = 32, but the series stops at bar 29.
    f.pane.SetExtrDataSize(3);
    f.View(5, 29);
    block.CalcBlockMaxMin();
    // Empty values never count, and extra bars past the data end the window at the last bar.
    EXPECT_EQ(rsi->GetObjMaxValue(), 80.0);
    EXPECT_EQ(rsi->GetObjMinValue(), 50.0 + 5 * 5.0 - 40.0);
    EXPECT_EQ(rsi->GetObjMinIndex(), 12);
    EXPECT_EQ(block.m_dEtcYMax, 80.0) << "the first indicator sets the indicator scale";
    EXPECT_EQ(block.m_nEtcLowIndex, 12);
    EXPECT_EQ(block.m_dUserYMin, rsi->GetObjMinValue());
    EXPECT_EQ(Bits(empty->GetObjMaxValue()), Bits(kUnsetMaximum)) << "an object without elements";

    // Trading value comes from store 1's closes, open interest from store 2's column 4.
    struct Case {
        QString name;
        int store;
        ENPacketDataType column;
    };
    for (const Case& c : {Case{QStringLiteral("거래대금"), 1, PDT_CLOSE}, Case{QStringLiteral("미결제약정"), 2, PDT_CLOSE}}) {
        RangeFixture g(30);
        // The object gets no elements, so a measured range can come only from the pane's store.
        CObjectIndex* object = g.Add(0, OBJECT_KIND_INDICATOR, 2, c.name);
        CPacketMemory* store = g.pane.CreatePacketType(c.store, PST_OHLCV_EXTRA);
        for (int i = 0; i < 30; ++i) {
            tagPacketCoreData bar;
            // Store 1 rises by 10 per bar and store 2 falls by 10, so the extremes lie at the ends
            // of the view: 7100 and 7190 for store 1, 6900 and 6810 for store 2. Reading bars 10
            // and 19 is therefore enough, with max and min putting them in order.
            bar.dClose = 7000.0 + i * (c.store == 1 ? 10.0 : -10.0);
            store->AddBasic(bar);
        }
        g.View(10, 19);
        g.Block(0).CalcBlockMaxMin();
        const double a = store->GetValue(c.column, 10);
        const double b = store->GetValue(c.column, 19);
        EXPECT_EQ(object->GetObjMaxValue(), std::max(a, b)) << c.name.toStdString();
        EXPECT_EQ(object->GetObjMinValue(), std::min(a, b)) << c.name.toStdString();
        EXPECT_EQ(g.Block(0).m_dEtcYMin, std::min(a, b)) << c.name.toStdString();
    }
}

// The oscillator is the main line minus its signal line, bar by bar. It is measured first by a
// direct call that hands back the range, then by the full pass, which stores it in the object.
TEST(BlockRange, ASignalLinesOscillatorRange)
{
    RangeFixture f(12);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* macd = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    RangeFixture::AddSeries(macd, {1, 2, 3, 4, CHART_EMPTY_VALUE, 6, 7, 8, 9, 10, 11, 12});
    CObjectElement* signal = macd->AddObjSigElement(0x0000FF);
    signal->SetElmIndicaType(9);
    // The signal line lacks bar 6 and the main line lacks bar 4, so either side is missing once.
    // Subtracting an empty value would give a huge difference and swamp the real ones.
    for (double v : {0.0, 0.5, 1.0, 7.0, 1.0, 1.0, CHART_EMPTY_VALUE, 2.0, 2.0, 2.0, 2.0, 2.0})
        macd->AddObjSigLogicData(v);
    // The call asks for bars -1 to 7, so the start lies before the data. Bar 7 gives 8 - 2 = 6 and
    // bar 8 would give 9 - 2 = 7, so a maximum of 6 shows that the end bar is included and nothing
    // after it is.
    double max = 0, min = 0;
    // Differences 1, 1.5, 2, -3, (gap), 5, (gap), 6: bars with a missing side are skipped.
    EXPECT_EQ(block.CalcSigOscMaxMin(macd, -1, 7, max, min, 0), 9.0);
    EXPECT_EQ(max, 6.0);
    EXPECT_EQ(min, -3.0);
    EXPECT_EQ(Bits(macd->GetSigOscMaxValue()), Bits(kUnsetMaximum)) << "not stored";
    // The pass stores the oscillator range over the bars in view.
    f.View(0, 5);
    block.CalcBlockMaxMin();
    // In bars 0 to 5 the largest difference is 6 - 1 = 5 at bar 5 and the smallest is 4 - 7 = -3
    // at bar 3.
    EXPECT_EQ(macd->GetSigOscMaxValue(), 5.0);
    EXPECT_EQ(macd->GetSigOscMinValue(), -3.0);
}

// The base bar may lie outside the view: the first part shows bars 10 to 19 but is based on bar 0.
// That bar closes at exactly 100, so a price of 112 stands at 12 percent.
TEST(BlockRange, CompareBaseAndThePercentScale)
{
    RangeFixture f(30);
    CDrawBlock& block = f.Block(0);
    f.pane.SetRatioScaleType(1); // bar 0 is the base of a ratio scale
    f.AddPrice();
    f.View(10, 19);
    block.CalcBlockMaxMin();
    const double base = f.Value(PDT_CLOSE, 0);
    EXPECT_EQ(block.m_nCompareBaseIndex, 0);
    EXPECT_EQ(block.m_dCompareBaseValue, base);
    // The percentages are computed, so they are compared with a tolerance for rounding, unlike the
    // stored prices elsewhere.
    EXPECT_DOUBLE_EQ(block.m_dLeftYMax, (block.m_dPriceYMax - base) / base * 100.0);
    EXPECT_DOUBLE_EQ(block.m_dLeftYMin, (block.m_dPriceYMin - base) / base * 100.0);

    // A compared series whose base bar has no close is based at bar 0.
    RangeFixture g(30);
    CDrawBlock& compare = g.Block(0);
    g.pane.SetRatioScaleType(0);
    compare.m_CompareBase[0] = 0; // compared in percent of the base
    CObjectIndex* other = g.Add(0, OBJECT_KIND_COMPARE, 5, QStringLiteral("비교"));
    std::vector<double> closes(30, 200.0);
    // Bar 10 is made the base below but has no close, so the base value comes from bar 0, which is
    // 200. The peak of 260 is then (260 - 200) / 200 * 100 = 30 percent, and the flat 200 is 0
    // percent.
    closes[10] = CHART_EMPTY_VALUE;
    closes[15] = 260.0;
    RangeFixture::AddSeries(other, closes);
    g.View(10, 19);
    compare.m_CompareBase[1] = 5; // keep the index
    // Set before the pass, which reads the base bar from here.
    compare.m_nCompareBaseIndex = 10;
    compare.CalcBlockMaxMin();
    EXPECT_EQ(other->GetBaseRatioValue(), 200.0);
    EXPECT_EQ(other->GetObjMaxValue(), 260.0);
    EXPECT_EQ(compare.m_dLeftYMax, 30.0);
    EXPECT_EQ(compare.m_dLeftYMin, 0.0);
    EXPECT_EQ(compare.m_dUserYMax, 260.0) << "a block without prices follows its compared series";
}

TEST(BlockRange, SymmetricAndUserRanges)
{
    // A general graph spanning -3 to 8 around zero is drawn from -8 to 8.
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.Bars({20240101, 20240102, 20240103, 20240104, 20240105}, {-3.0, 2.0, 8.0, 1.0, 0.5});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("그래프"));
    block.m_bHasPrice = 1;
    block.ChangePriceKindType(20);
    // With zero in the centre, the larger distance from zero sets both ends: 8 outweighs 3, so the
    // low end moves from -3 to -8.
    f.pane.SetZeroPosCenter(1);
    block.CalcBlockMaxMin();
    EXPECT_EQ(block.m_dPriceYMax, 8.0);
    EXPECT_EQ(block.m_dPriceYMin, -8.0);
    f.pane.SetZeroPosCenter(0);
    // Both ends are unset again, so that the -3 below is a fresh measurement and not the earlier
    // -8.
    block.m_dPriceYMax = CHART_NO_MAXIMUM;
    block.m_dPriceYMin = CHART_EMPTY_VALUE;
    block.CalcBlockMaxMin();
    EXPECT_EQ(block.m_dPriceYMin, -3.0);

    // A dragged scale that is set does not change; an unset one takes the bars.
    block.m_nYScaleMode = 3;
    // The dragged range lies wholly outside the bars' -3 to 8, so even a merge with the bars would
    // be noticed, as it would pull the minimum down to -3.
    block.m_dPriceYMax = 50.0;
    block.m_dPriceYMin = 40.0;
    block.CalcBlockMaxMin();
    EXPECT_EQ(block.m_dPriceYMax, 50.0);
    EXPECT_EQ(block.m_dPriceYMin, 40.0);
    block.m_dPriceYMax = CHART_NO_MAXIMUM;
    block.m_dPriceYMin = CHART_EMPTY_VALUE;
    block.CalcBlockMaxMin();
    EXPECT_EQ(block.m_dPriceYMax, 8.0);
    EXPECT_EQ(block.m_dPriceYMin, -3.0);
}

TEST(BlockRange, TheRangeBetweenTwoBars)
{
    RangeFixture f;
    CDrawBlock& block = f.Block(0);
    f.AddPrice();
    f.View(5, 24);
    // The starting values are neither sentinels nor prices, so the checks prove that the call
    // writes both outputs even when the two bars are the same and there is no region.
    double max = 1.0, min = 2.0;
    block.GetRegionMaxMinValue(12, 12, max, min);
    EXPECT_EQ(Bits(max), Bits(kUnsetMaximum));
    EXPECT_EQ(Bits(min), Bits(DBL_MAX));
    // The bars are ordered and kept within the view.
    block.GetRegionMaxMinValue(30, 0, max, min);
    EXPECT_EQ(max, f.Extremes(PDT_HIGH, 5, 24).max);
    EXPECT_EQ(min, f.Extremes(PDT_LOW, 5, 24).min);
    // The highest high of bars 8 to 11 is about 116.2 at bar 11 itself, so the end bar has to be
    // included.
    block.GetRegionMaxMinValue(8, 11, max, min);
    EXPECT_EQ(max, f.Extremes(PDT_HIGH, 8, 11).max);
}

// Random series with gaps, shifts and hidden lines: the measured range of each object is the
// extremes of its visible non-empty values, as a Python reference computes them.
TEST(BlockRange, TheMeasuredRangeIsTheExtremesOfTheVisibleValues)
{
    // The fixed seed gives the same trials on every run, so a failing trial number can be
    // reproduced. Adding or reordering draws changes all the data after that point.
    QRandomGenerator random(78);
    QStringList lines;
    struct Trial {
        double max, min;
    };
    QList<Trial> measured;
    for (int trial = 0; trial < 40; ++trial) {
        const int bars = 20 + int(random.bounded(41));
        RangeFixture f(bars);
        CDrawBlock& block = f.Block(0);
        CObjectIndex* object = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("지표"));
        const int elements = 1 + int(random.bounded(3));
        QStringList spec;
        for (int e = 0; e < elements; ++e) {
            std::vector<double> values;
            QStringList text;
            for (int i = 0; i < bars; ++i) {
                const bool gap = random.bounded(5) == 0;
                // Values are multiples of 1/8 between -1250 and 1250, which a double holds
                // exactly.
                const double v = gap ? CHART_EMPTY_VALUE : std::round(random.bounded(20000.0) - 10000.0) / 8.0;
                values.push_back(v);
                // None marks a gap for Python, and 17 significant digits carry a double through
                // text unchanged.
                text << (gap ? QStringLiteral("None") : QString::number(v, 'g', 17));
            }
            const int shift = int(random.bounded(4));
            const int hidden = random.bounded(4) == 0 ? 1 : 0;
            CObjectElement* element = RangeFixture::AddSeries(object, values, shift);
            if (hidden)
                element->SetLineStyle(LINE_STYLE_HIDDEN);
            spec << QStringLiteral("(%1, %2, [%3])").arg(shift).arg(hidden).arg(text.join(QLatin1Char(',')));
        }
        const int first = int(random.bounded(bars));
        // The upper bound of a draw is exclusive, so last is at most bars - 1, and bars - first is
        // at least 1 even when first is the last bar.
        const int last = first + int(random.bounded(bars - first));
        const int extra = int(random.bounded(3));
        f.pane.SetExtrDataSize(extra);
        f.View(first, last);
        block.CalcBlockMaxMin();
        // Results and script lines are appended in the same order, which is what lets answer i be
        // matched with trial i later.
        measured.append({object->GetObjMaxValue(), object->GetObjMinValue()});
        lines << QStringLiteral("(%1, %2, %3, [%4])").arg(first).arg(last).arg(extra).arg(spec.join(QLatin1Char(',')));
    }
    // A shift extends the end of the window but not its start: first 5, last 9, extra 2 and shift
    // 3 read values 5 to 14, or fewer if the data ends sooner. If all elements are hidden or hold
    // only gaps there, the answer is the word unset.
    const QString script = QStringLiteral(R"(
import sys
trials = [%1]
for first, last, extra, elements in trials:
    seen = []
    for shift, hidden, values in elements:
        if hidden:
            continue
        end = min(last + extra + shift, len(values) - 1)
        seen += [v for v in values[first:end + 1] if v is not None]
    print(repr(max(seen)) + ' ' + repr(min(seen)) if seen else 'unset')
)").arg(lines.join(QLatin1Char(',')));
    const ToolRun run = runExternalTool(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    // Trimming removes the final newline, which would otherwise add an empty answer and break the
    // count.
    const QList<QByteArray> answers = run.out.trimmed().split('\n');
    // A fatal check, because the loop indexes measured by the position of the answer.
    ASSERT_EQ(answers.size(), measured.size());
    for (int i = 0; i < answers.size(); ++i) {
        if (answers.at(i) == "unset") {
            EXPECT_EQ(Bits(measured.at(i).max), Bits(kUnsetMaximum)) << i;
            EXPECT_EQ(Bits(measured.at(i).min), Bits(DBL_MAX)) << i;
            continue;
        }
        const QList<QByteArray> pair = answers.at(i).split(' ');
        // Python's repr prints enough digits to restore the same double, so exact equality holds
        // after the round trip.
        EXPECT_EQ(measured.at(i).max, pair.at(0).toDouble()) << i;
        EXPECT_EQ(measured.at(i).min, pair.at(1).toDouble()) << i;
    }
}

} // namespace
