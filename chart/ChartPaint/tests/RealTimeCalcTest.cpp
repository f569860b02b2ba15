// Formula objects followed in real time: one step of each change gives the series a whole
// calculation over the changed data gives, and the lines the pane computes itself.
#include "FormulaObjectSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The objects every fixture of the comparison holds, in the same order.
void AddSampleObjects(FormulaObjectFixture& fx, bool withBox)
{
    fx.Object(OBJECT_KIND_INDICATOR, "Sum", {{"a", "C + O"}, {"b", "H - L"}});
    fx.Object(OBJECT_KIND_INDICATOR, "Avg", {{"a", "sma(C, 3)"}});
    CObjectIndex* average = fx.Object(OBJECT_KIND_INDICATOR, QStringLiteral("가격이동평균"), {{"3", ""}, {"5", ""}}, 0);
    FormulaObjectFixture::Param(average, 2, MACT_SIMPLE);
    fx.Object(OBJECT_KIND_REGION, "Up", {{"a", "C > O"}});
    fx.Object(OBJECT_KIND_SIGNAL, "Cross", {{"a", "C > sma(C, 4)"}, {"b", "C < O"}});
    fx.Object(OBJECT_KIND_FILL, "Band", {{"a", "H"}, {"b", "L"}});
    fx.Object(OBJECT_KIND_INDICATOR, "Level", {{"a", "100"}});
    CObjectIndex* signalled = fx.Object(OBJECT_KIND_INDICATOR, "Line", {{"a", "C - L"}});
    CObjectElement* signal = signalled->AddObjSigElement(0x00FF00);
    signal->CreateElementPacket(PST_CLOSE);
    signal->SetSignalPeriod(3);
    signal->SetSignalCalcType(MACT_SIMPLE);
    if (withBox) {
        CObjectIndex* box = fx.Object(OBJECT_KIND_INDICATOR, QStringLiteral("Box지표"), {});
        box->AddObjElement("box", PST_OHLCV_EXTRA);
        FormulaObjectFixture::Param(box, 0, 3);
    }
}

// Every series of every object, as text for a readable difference; with tail above 0 only
// the last tail values of each and no counts.
QStringList Snapshot(const CDrawBlock& block, int tail = 0)
{
    QStringList out;
    auto from = [tail](int size) { return tail > 0 ? std::max(0, size - tail) : 0; };
    for (const CObjectIndex* object : block.m_arrObject) {
        out << (tail > 0 ? object->GetObjLogicName()
                         : QStringLiteral("%1 count %2").arg(object->GetObjLogicName()).arg(object->GetObjSignalCount()));
        for (int e = 0; e < object->GetObjElementCount(); ++e) {
            const CPacketMemory* packet = object->GetObjElement(e)->GetElementPacket();
            QStringList values;
            for (int k = from(packet->GetPacketSize()); k < packet->GetPacketSize(); ++k) {
                const tagPacketCoreData bar = packet->GetBasic(k);
                for (int c = 0; c < 6; ++c)
                    values << (bar.field(c) == kNone ? QStringLiteral("-") : QString::number(bar.field(c), 'g', 12));
            }
            out << QStringLiteral("  %1: %2").arg(e).arg(values.join(' '));
        }
        if (const CObjectElement* signal = object->GetObjSigElement()) {
            QStringList values;
            for (int k = from(signal->GetElementPacket()->GetPacketSize()); k < signal->GetElementPacket()->GetPacketSize(); ++k) {
                const double v = object->GetObjSigLogicData(k);
                values << (v == kNone ? QStringLiteral("-") : QString::number(v, 'g', 12));
            }
            out << QStringLiteral("  signal: %1").arg(values.join(' '));
        }
    }
    return out;
}

// The whole calculation over the bars from..to (inclusive) of the sample series.
QStringList Whole(int from, int to, bool withBox, int tail = 0)
{
    FormulaObjectFixture fx;
    fx.SampleBars(to - from + 1, from);
    AddSampleObjects(fx, withBox);
    fx.pane.Calculate();
    return Snapshot(fx.Block(0), tail);
}

std::string Text(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

constexpr int N = 12;
constexpr int kWarmedUp = N - 6;

TEST(RealTimeCalc, OneStepOfEachChangeMatchesTheWholeCalculation)
{
    // Type 2: a bar appended.
    {
        FormulaObjectFixture fx;
        fx.SampleBars(N);
        AddSampleObjects(fx, true);
        fx.pane.Calculate();
        fx.pane.GetPacket(0)->AddBasic(FormulaObjectFixture::SampleBar(N));
        fx.pane.SetPacketFullSize(N + 1);
        fx.pane.CalculateReal(DPT_APPENDED, 1, 0);
        EXPECT_EQ(Text(Snapshot(fx.Block(0))), Text(Whole(0, N, true)));
    }
    // Type 1: the last bar changed in place.
    {
        FormulaObjectFixture fx;
        QList<tagPacketCoreData> bars;
        for (int i = 0; i < N; ++i)
            bars.append(FormulaObjectFixture::SampleBar(i));
        tagPacketCoreData first = FormulaObjectFixture::SampleBar(N);
        first.dClose = first.dOpen - 3.0;
        first.dLow = std::min(first.dLow, first.dClose);
        bars.append(first);
        fx.Store(bars);
        AddSampleObjects(fx, true);
        fx.pane.Calculate();
        fx.pane.GetPacket(0)->UpdateBasic(N, FormulaObjectFixture::SampleBar(N));
        fx.pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        EXPECT_EQ(Text(Snapshot(fx.Block(0))), Text(Whole(0, N, true)));
    }
    // Type 3: a bar appended and the oldest dropped. The series keep the values their first
    // bars had before the drop, where a whole calculation starts without values: the bars
    // after every average has its period are compared. Boxes are counted from the first
    // bar, so a dropped bar moves every box: the box object is left out here.
    {
        FormulaObjectFixture fx;
        fx.SampleBars(N);
        AddSampleObjects(fx, false);
        fx.pane.Calculate();
        fx.pane.GetPacket(0)->AddShiftBasic(FormulaObjectFixture::SampleBar(N), 1);
        fx.pane.CalculateReal(DPT_APPENDED_DROPPED, 1, 0);
        EXPECT_EQ(Text(Snapshot(fx.Block(0), kWarmedUp)), Text(Whole(1, N, false, kWarmedUp)));
    }
}

} // namespace

namespace {

// The lines of the two indicators from the bar before the new one, on a daily pane; an
// intraday pane repeats the day's lines; a change of the last bar in place changes nothing.
TEST(RealTimeCalc, PivotAndDemarkLinesFollowTheBarBeforeTheNewOne)
{
    struct Case {
        const char* name;
        FormulaObjectFixture::Ohlc previous;
        std::vector<double> expected;
    } cases[] = {
        {"Pivot", {100, 115, 95, 110}, {126.67, 118.33, 106.67, 98.33, 86.67}},
        {"demark", {100, 115, 95, 110}, {122.5, 107.5, 102.5}},
        {"Demark", {110, 115, 95, 100}, {107.5, 102.5, 87.5}},
        {"Demark", {105, 115, 95, 105}, {115, 105, 95}},
    };
    for (const Case& c : cases) {
        FormulaObjectFixture fx;
        fx.Candles({{1, 2, 0, 1}, c.previous});
        CObjectIndex* object = fx.Object(OBJECT_KIND_INDICATOR, c.name, {});
        for (size_t e = 0; e < c.expected.size(); ++e)
            object->AddObjElement(QString::number(e), PST_CLOSE)->SetLogicFormular("C");
        fx.pane.Calculate();
        fx.pane.GetPacket(0)->AddBasic(FormulaObjectFixture::SampleBar(3));
        fx.pane.SetPacketFullSize(3);
        fx.pane.CalculateReal(DPT_APPENDED, 1, 0);
        for (size_t e = 0; e < c.expected.size(); ++e) {
            ASSERT_EQ(object->GetObjPacketCount(int(e), PDT_CLOSE), 3) << c.name;
            EXPECT_NEAR(object->GetObjLogicData(int(e), 2), c.expected[e], 0.005) << c.name << " line " << e;
        }
        fx.pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        EXPECT_NEAR(object->GetObjLogicData(0, -1), c.expected[0], 0.005) << c.name << ": in place";
    }

    FormulaObjectFixture intraday;
    intraday.Candles({{1, 2, 0, 1}, {100, 115, 95, 110}});
    intraday.pane.SetPacketPeriodType(PPT_MINUTE);
    intraday.pane.CreatePacketType(6, PST_OHLCV_EXTRA)->AddBasic(FormulaObjectFixture::SampleBar(0));
    CObjectIndex* pivot = intraday.Object(OBJECT_KIND_INDICATOR, "Pivot", {{"0", "7"}});
    intraday.pane.Calculate();
    intraday.pane.GetPacket(0)->AddBasic(FormulaObjectFixture::SampleBar(3));
    intraday.pane.GetPacket(0)->AddBasic(FormulaObjectFixture::SampleBar(4));
    intraday.pane.SetPacketFullSize(4);
    intraday.pane.CalculateReal(DPT_APPENDED, 2, 0);
    EXPECT_EQ(FormulaObjectFixture::Series(pivot, 0), (std::vector<double>{7, 7, 7, 7}));
}

// With the flag 1 a change in place recalculates only the volume averages.
TEST(RealTimeCalc, TheFlagLimitsAnInPlaceChangeToTheVolumeAverages)
{
    FormulaObjectFixture fx;
    fx.Bars({1, 2, 3}, {2, 4, 6}, {10, 20, 30});
    CObjectIndex* price = fx.Object(OBJECT_KIND_INDICATOR, QStringLiteral("가격이동평균"), {{"2", ""}}, 0);
    CObjectIndex* volume = fx.Object(OBJECT_KIND_INDICATOR, QStringLiteral("거래량이동평균"), {{"2", ""}}, 1);
    FormulaObjectFixture::Param(price, 2, MACT_SIMPLE);
    FormulaObjectFixture::Param(volume, 2, MACT_SIMPLE);
    fx.pane.Calculate();
    tagPacketCoreData last = fx.pane.GetPacket(0)->GetBasic(2);
    last.dClose = 10;
    last.dVolume = 50;
    fx.pane.GetPacket(0)->UpdateBasic(2, last);

    fx.pane.CalculateReal(DPT_LAST_BAR, 1, 1);
    EXPECT_EQ(FormulaObjectFixture::Series(price, 0), (std::vector<double>{kNone, 3, 5}));
    EXPECT_EQ(FormulaObjectFixture::Series(volume, 0), (std::vector<double>{kNone, 15, 35}));
    fx.pane.CalculateReal(DPT_LAST_BAR, 1, 0);
    EXPECT_EQ(FormulaObjectFixture::Series(price, 0), (std::vector<double>{kNone, 3, 7}));
}

// A region whose last bar turns true and false again within the bar keeps its count.
TEST(RealTimeCalc, ARegionTurningBackWithinTheBarKeepsItsCount)
{
    FormulaObjectFixture fx;
    fx.Candles({{1, 3, 0, 2}, {3, 4, 1, 2}, {3, 5, 2, 2}});
    CObjectIndex* region = fx.Object(OBJECT_KIND_REGION, "Up", {{"a", "C > O"}});
    fx.pane.Calculate();
    ASSERT_EQ(region->GetObjSignalCount(), 1);
    CPacketMemory* main = fx.pane.GetPacket(0);
    const int counts[] = {2, 1, 1};
    const double closes[] = {4, 2, 1};
    for (int step = 0; step < 3; ++step) {
        tagPacketCoreData bar = main->GetBasic(2);
        bar.dClose = closes[step];
        main->UpdateBasic(2, bar);
        fx.pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        EXPECT_EQ(region->GetObjSignalCount(), counts[step]) << step;
        EXPECT_EQ(region->GetObjPacketCount(0, PDT_CLOSE), 3) << step;
    }
}

} // namespace
