// An indicator's base lines, its signal histogram and crossing arrows, and the decorations
// of moving averages.
#include "BuildPaths.h"
#include "GoldenImage.h"
#include "IndicaMarksFixture.h"
#include "PaintSupport.h"

#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kFillAbove = 0x0000C0;
constexpr COLORREF kFillBelow = 0xC00000;
constexpr COLORREF kLevel = 0x00A000;

tagBaseParam BaseRecord(int kind, double value, int mode, COLORREF colour)
{
    tagBaseParam record;
    record.nIndex = kind;
    record.dValue = value;
    record.nCalc = mode;
    record.crColor = colour;
    return record;
}

void SetBaseRecords(CObjectIndex* object, const std::vector<tagBaseParam>& records)
{
    object->SetLogicBaseCount(int(records.size()));
    for (size_t i = 0; i < records.size(); ++i)
        object->SetLogicBaseParam(int(i), records[i]);
}

TEST(IndicaDecorBaseLines, KindsAndValueModes)
{
    struct Case {
        const char* name;
        double max, min;
        tagBaseParam record;
        int row; // -1: nothing drawn
        bool fullView = false;
    };
    const Case cases[] = {
        {"a line at 50", 100, 0, BaseRecord(0, 50, 0, kLevel), 60},
        {"a line beyond the scale", 100, 0, BaseRecord(0, 150, 0, kLevel), -1},
        {"50 % of the object's range 20..80", 80, 20, BaseRecord(0, 50, 1, kLevel), 60},
        {"100 % of the range draws nothing", 80, 20, BaseRecord(0, 100, 1, kLevel), -1},
        {"0 % neither", 80, 20, BaseRecord(0, 0, 1, kLevel), -1},
        // The data run from 0 to 40: half of it is 20.
        {"50 % of all the data", 100, 0, BaseRecord(0, 50, 2, kLevel), 90},
        {"of the object's range while all data are in view", 100, 0, BaseRecord(0, 50, 2, kLevel), 60, true},
    };
    for (const Case& c : cases) {
        IndicaMarksBlock f(5, 10, c.max, c.min);
        f.pane.SetFullSizeStatus(c.fullView ? 1 : 0);
        f.Line({0, 10, 40, 30, 20}, 0xFFFFFF);
        SetBaseRecords(f.object, {c.record});
        f.block().DrawIndicaBaseLine(f.object, 0);
        const int drawn = f.canvas.Count(kLevel);
        if (c.row < 0) {
            EXPECT_EQ(drawn, 0) << c.name;
            continue;
        }
        EXPECT_EQ(f.canvas.Row(c.row, kLevel).count(QLatin1Char('#')), 50) << c.name;
        EXPECT_EQ(drawn, 50) << c.name;
    }
}

TEST(IndicaDecorBaseLines, FillsBeyondTheLevelUnderTheLines)
{
    // 10, 50, 90, 50, 10 with a fill above 70 and one below 30: the peak is filled down to
    // 70, the two ends up to 30, nothing else.
    IndicaMarksBlock f(5);
    f.Line({10, 50, 90, 50, 10});
    SetBaseRecords(f.object, {BaseRecord(1, 70, 0, kFillAbove), BaseRecord(2, 30, 0, kFillBelow)});
    f.block().DrawIndicaBaseLine(f.object, 1);
    // No clip is left behind.
    EXPECT_FALSE(f.canvas.painter.hasClipping());
    EXPECT_EQ(f.canvas.At(30, IndicaMarksBlock::Row(80)), kFillAbove);
    EXPECT_EQ(f.canvas.At(30, IndicaMarksBlock::Row(60)), kWhite);
    EXPECT_EQ(f.canvas.At(30, IndicaMarksBlock::Row(95)), kWhite) << "above the line";
    EXPECT_EQ(f.canvas.At(11, IndicaMarksBlock::Row(20)), kFillBelow);
    EXPECT_EQ(f.canvas.At(11, IndicaMarksBlock::Row(40)), kWhite);
    EXPECT_EQ(f.canvas.At(20, IndicaMarksBlock::Row(50)), kWhite);

    // Upside down, the values above 70 lie below the level on screen, and are filled there.
    IndicaMarksBlock reversed(5);
    reversed.block().m_bInvertScale = 1;
    reversed.Line({10, 50, 90, 50, 10});
    SetBaseRecords(reversed.object, {BaseRecord(1, 70, 0, kFillAbove)});
    reversed.block().DrawIndicaBaseLine(reversed.object, 1);
    EXPECT_EQ(reversed.canvas.At(30, 10 + 80), kFillAbove);
    EXPECT_EQ(reversed.canvas.At(30, 10 + 60), kWhite);
}

TEST(IndicaDecorBaseLines, GoldenOscillatorWithFillsAt30And70)
{
    IndicaMarksBlock f(12);
    const std::vector<double> values{50, 62, 78, 85, 74, 55, 40, 24, 15, 22, 38, 52};
    f.Line(values, 0);
    SetBaseRecords(f.object, {BaseRecord(2, 30, 0, kFillBelow), BaseRecord(1, 70, 0, kFillAbove),
                              BaseRecord(0, 50, 0, kLevel)});
    CDrawBlock& b = f.block();
    b.DrawIndicaBaseLine(f.object, 1);
    // The oscillator's own line over the fills, the base line at 50 on top.
    f.canvas.painter.setPen(QColor(Qt::black));
    for (size_t i = 0; i + 1 < values.size(); ++i)
        f.canvas.painter.drawLine(10 + 10 * int(i), IndicaMarksBlock::Row(values[i]), 20 + 10 * int(i),
                                  IndicaMarksBlock::Row(values[i + 1]));
    b.DrawIndicaBaseLine(f.object, 0);
    EXPECT_EQ(GoldenMismatch(f.canvas.Done(), SourceFile(QStringLiteral("golden/IndicaOscillatorFills.png")), 8),
              QString());
}

TEST(IndicaDecorBaseLines, RecordsPastTheRoomAreNotRead)
{
    // A count beyond the descriptor's room of twenty records draws the records it holds.
    IndicaMarksBlock f(3);
    f.Line({10, 20, 30});
    SetBaseRecords(f.object, {BaseRecord(0, 50, 0, kLevel)});
    f.object->SetLogicBaseCount(LOGIC_BASE_ROOM + 5);
    EXPECT_NO_THROW(f.block().DrawIndicaBaseLine(f.object, 0));
    EXPECT_EQ(f.canvas.Row(60, kLevel).count(QLatin1Char('#')), 30);

    // An object without lines draws nothing.
    IndicaMarksBlock empty(3);
    SetBaseRecords(empty.object, {BaseRecord(0, 50, 0, kLevel)});
    EXPECT_NO_THROW(empty.block().DrawIndicaBaseLine(empty.object, 0));
    EXPECT_EQ(empty.canvas.Count(kLevel), 0);
}

// An indicator's first line against its signal line, with the signal's colours.
struct SignalPair : IndicaMarksBlock {
    SignalPair(const std::vector<double>& main, const std::vector<double>& signalValues, int pitch = 10,
               double max = 4, double min = 0)
        : IndicaMarksBlock(int(main.size()), pitch, max, min)
    {
        first = Line(main);
        first->SetUpOutSideColor(kUp);
        first->SetUpInSideColor(kUp);
        first->SetDnOutSideColor(kDown);
        first->SetDnInSideColor(kDown);
        signal = object->AddObjSigElement(0x808080);
        signal->SetSubInfo1(int(kUp));
        signal->SetSubInfo2(int(kDown));
        for (double v : signalValues)
            object->AddObjSigLogicData(v);
    }
    static constexpr COLORREF kUp = 0x0000FF, kDown = 0xFF0000;
    CObjectElement* first = nullptr;
    CObjectElement* signal = nullptr;
};

TEST(IndicaDecorSignal, HistogramOfTheFirstLineMinusTheSignal)
{
    // 1.5 - 1.2 rises 0.3 above the zero line (row 60 on -0.5..0.5); 1.0 - 1.2 falls 0.2
    // below it.
    SignalPair f({1.5, 1.0}, {1.2, 1.2});
    f.object->SetSigOscMaxValue(0.5);
    f.object->SetSigOscMinValue(-0.5);
    f.signal->SetElmOSCBaseType(1);
    f.block().DrawSignalOscBar(f.object, f.signal, 0);
    EXPECT_EQ(f.canvas.At(15, 35), SignalPair::kUp);
    EXPECT_EQ(f.canvas.At(15, 25), kWhite);
    EXPECT_EQ(f.canvas.At(25, 75), SignalPair::kDown);
    EXPECT_EQ(f.canvas.At(25, 85), kWhite);
    // A grey zero line across the block, over the bars.
    const COLORREF grey = LightenColor(InvertColor(kWhite), 0.6);
    EXPECT_NE(grey, COLORREF(0));
    EXPECT_EQ(f.canvas.Row(60, grey).count(QLatin1Char('#')), 20);

    // A stored range of 0.2..0.9 is widened to zero: the bars stand on the block's bottom.
    SignalPair widened({1.5}, {1.2});
    widened.object->SetSigOscMaxValue(0.9);
    widened.object->SetSigOscMinValue(0.2);
    widened.signal->SetElmOSCBaseType(1);
    widened.block().DrawSignalOscBar(widened.object, widened.signal, 0);
    EXPECT_EQ(widened.canvas.At(15, 105), SignalPair::kUp);

    // On black the zero line is a darkened white.
    SignalPair black({1.5}, {1.2});
    black.pane.SetBlockBGColor(0);
    black.object->SetSigOscMaxValue(0.5);
    black.object->SetSigOscMinValue(-0.5);
    black.block().DrawSignalOscBar(black.object, black.signal, 0);
    EXPECT_EQ(black.canvas.At(12, 60), DarkenColor(0xFFFFFF, 0.7));
}

TEST(IndicaDecorSignal, TiesAgainstTheBarBeforeCountAsRising)
{
    // Differences 0.3, 0.1, 0.1: the first bar has nothing before it, the second fell, the
    // third equals the second.
    SignalPair f({1.5, 1.3, 1.3}, {1.2, 1.2, 1.2});
    f.object->SetSigOscMaxValue(0.5);
    f.object->SetSigOscMinValue(-0.5);
    f.signal->SetElmOSCBaseType(2);
    f.block().DrawSignalOscBar(f.object, f.signal, 0);
    EXPECT_EQ(f.canvas.At(15, 55), SignalPair::kUp);
    EXPECT_EQ(f.canvas.At(25, 55), SignalPair::kDown);
    EXPECT_EQ(f.canvas.At(35, 55), SignalPair::kUp);

    // Without a signal store, or with an unset range, nothing.
    SignalPair unset({1.5}, {1.2});
    unset.Record();
    unset.block().DrawSignalOscBar(unset.object, unset.signal, 0);
    unset.block().DrawSignalOscBar(unset.object, nullptr, 0);
    EXPECT_TRUE(unset.Records().isEmpty());
}

TEST(IndicaDecorSignal, ArrowsOnlyWhereTheLinesStrictlyCross)
{
    struct Case {
        const char* name;
        std::vector<double> main, signal;
        QList<QPoint> tips; // rising tips point up (the head below the tip)
        QList<int> headSide;
    };
    // On 0..4 a value v lies on row 110 - 25 v; bar k's centre is x = 15 + 10 k.
    const Case cases[] = {
        {"crossing above: up under the first line", {1, 3}, {2, 2}, {QPoint(25, 35)}, {1}},
        {"crossing below: down over the signal line", {3, 1}, {2, 2}, {QPoint(25, 60)}, {-1}},
        {"through an equal bar: none", {1, 2, 3}, {2, 2, 2}, {}, {}},
        {"touching and turning back: none", {1, 2, 1}, {2, 2, 2}, {}, {}},
        {"across an empty bar, at the bar where it shows", {1, DBL_MAX, 3}, {2, 2, 2}, {QPoint(35, 35)}, {1}},
    };
    for (const Case& c : cases) {
        SignalPair f(c.main, c.signal);
        f.Record();
        f.block().DrawSignalBuySell(f.object);
        const QList<PaintRecord> heads = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(heads.size(), c.tips.size()) << c.name;
        for (int i = 0; i < heads.size(); ++i) {
            const QPolygon& p = heads[i].points;
            ASSERT_GE(p.size(), 3) << c.name;
            EXPECT_EQ(p[1], c.tips[i]) << c.name;
            EXPECT_EQ((p[0].y() > p[1].y()) ? 1 : -1, c.headSide[i]) << c.name;
            EXPECT_EQ(heads[i].brush.color(), ColorFromRef(c.headSide[i] == 1 ? SignalPair::kUp : SignalPair::kDown))
                << c.name;
        }
    }

    // Bars under 5 pixels: arrows of size 3 with stems one pixel each side of the centre.
    SignalPair small({1, 3}, {2, 2}, 4);
    small.Record();
    small.block().DrawSignalBuySell(small.object);
    const QList<PaintRecord> heads = small.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].points[1].x() - heads[0].points[0].x(), 3);
    const QList<PaintRecord> stems = small.device.Of(PaintRecord::Rect);
    ASSERT_EQ(stems.size(), 1);
    EXPECT_NEAR(stems[0].rect.width(), 2, 1);

    // No signal element: nothing.
    IndicaMarksBlock alone(2, 10, 4, 0);
    alone.Line({1, 3});
    alone.Record();
    EXPECT_NO_THROW(alone.block().DrawSignalBuySell(alone.object));
    EXPECT_TRUE(alone.Records().isEmpty());
}

// A moving-average object of these lines (named by their periods) over bars of pitch
// pixels, each line at 50; with onPrice on the block's price scale 0..100.
struct Averages : IndicaMarksBlock {
    Averages(int bars, const QStringList& periods, int pitch = 2, const QString& name = QStringLiteral("가격이동평균"))
        : IndicaMarksBlock(bars, pitch)
    {
        object->SetObjLogicName(name);
        block().m_bWideBar = 0;
        for (int j = 0; j < periods.size(); ++j)
            Line(std::vector<double>(size_t(bars), 50.0), COLORREF(0x000080 + j), periods[j]);
    }
    void OnPrice()
    {
        object->SetObjYScaleType(YSCALE_PRICE);
        block().m_dPriceYMax = 100;
        block().m_dPriceYMin = 0;
    }
};

TEST(IndicaDecorAverages, PeriodMarkAtTheBarThatLeavesTheAverageNext)
{
    // A "20" line with the last visible bar at 250 marks bar 231, over the line off the
    // price scale.
    Averages f(251, {QStringLiteral("20")});
    f.Record();
    f.block().DrawMAPeriodSignal(f.object);
    const QList<PaintRecord> heads = f.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].points[1], QPoint(10 + 231 * 2 + 1, IndicaMarksBlock::Row(50)));
    EXPECT_LT(heads[0].points[0].y(), heads[0].points[1].y()) << "the arrow points down at the line";
    EXPECT_TRUE(f.device.Texts().isEmpty()) << "moving averages carry no label";

    // A period as long as the data, or a first bar before the view, marks nothing.
    Averages longer(20, {QStringLiteral("20")});
    longer.Record();
    longer.block().DrawMAPeriodSignal(longer.object);
    EXPECT_TRUE(longer.Records().isEmpty());
}

TEST(IndicaDecorAverages, CloudLinesOfOnePeriodAreMarkedOnBothSides)
{
    // Periods 9, 26, 26 + 26 = 52, 52, 26: the fourth line shares 52 with the third and the
    // fifth 26 with the second, so each is marked under its line instead.
    Averages f(100, {"a", "b", "c", "d", "e"}, 2, QStringLiteral("일목균형지표"));
    f.object->SetLogicVarCount(4);
    for (int n = 0; n < 4; ++n) {
        tagFuctionParam param;
        param.dValue = QList<double>{9, 26, 52, 26}[n];
        f.object->SetLogicFuncParam(n, param);
    }
    f.Record();
    f.block().DrawMAPeriodSignal(f.object);
    EXPECT_EQ(f.device.Texts(), QStringList({"9", "26", "52", "52", "26"}));
    const QList<PaintRecord> labels = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(labels.size(), 5);
    const int line = IndicaMarksBlock::Row(50);
    EXPECT_LT(labels[2].points[0].y(), line);
    EXPECT_GT(labels[3].points[0].y(), line);
    EXPECT_LT(labels[1].points[0].y(), line);
    EXPECT_GT(labels[4].points[0].y(), line);
}

TEST(IndicaDecorAverages, MoreThanTenLinesAreAllMarked)
{
    QStringList periods;
    for (int p = 2; p < 14; ++p)
        periods << QString::number(p);
    Averages f(60, periods);
    f.Record();
    EXPECT_NO_THROW(f.block().DrawMAPeriodSignal(f.object));
    EXPECT_EQ(f.device.Of(PaintRecord::Polygon).size(), 12);

    // A cloud object of twelve lines, past the ten-entry parameter table.
    Averages cloud(60, periods, 2, QStringLiteral("일목균형지표"));
    cloud.object->SetLogicVarCount(LOGIC_PARAM_ROOM + 4);
    for (int n = 0; n < 4; ++n) {
        tagFuctionParam param;
        param.dValue = 5 + n;
        cloud.object->SetLogicFuncParam(n, param);
    }
    cloud.Record();
    EXPECT_NO_THROW(cloud.block().DrawMAPeriodSignal(cloud.object));
    EXPECT_EQ(cloud.device.Of(PaintRecord::Polygon).size(), 12);
}

TEST(IndicaDecorAverages, PriceRatiosOfTheLastClose)
{
    struct Case {
        double close;
        double average;
        const char* text;
        COLORREF colour;
    };
    const COLORREF textColour = 0x00A000;
    const Case cases[] = {{105, 100, "+5.00%", RGB(255, 0, 0)},
                          {95, 100, "-5.00%", RGB(0, 0, 255)},
                          {100, 100, "N/A", textColour},
                          {100, DBL_MAX, "N/A", textColour}};
    for (const Case& c : cases) {
        Averages f(5, {QStringLiteral("20")}, 10);
        f.pane.SetBlockTextColor(textColour);
        f.block().m_rcBlock = CRect(10, 10, 60, 212);
        f.block().m_dHighValue = 110;
        f.block().m_dLowValue = 90;
        f.pane.GetPacket(0)->SetValue(PDT_CLOSE, 4, c.close);
        f.object->UpdateObjLogicData(0, PDT_CLOSE, 4, c.average);
        f.Record();
        f.block().DrawMAPriceRatio(f.object);
        const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
        ASSERT_EQ(texts.size(), 2) << c.text;
        EXPECT_EQ(texts[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(texts[0].pen.color(), ColorFromRef(c.colour)) << c.text;
        EXPECT_EQ(texts[1].text, QStringLiteral("20: "));
    }

    // A block 200 pixels high shows none; 201 does.
    for (int height : {200, 201}) {
        Averages f(5, {QStringLiteral("20")}, 10);
        f.block().m_rcBlock = CRect(10, 10, 60, 10 + height);
        f.block().m_dHighValue = 110;
        f.block().m_dLowValue = 90;
        f.Record();
        f.block().DrawMAPriceRatio(f.object);
        EXPECT_EQ(f.device.Texts().isEmpty(), height == 200) << height;
    }
}

TEST(IndicaDecorAverages, RegionBoxOfOneLinesLastPeriod)
{
    // Setting 3 boxes line 1 ("10") around the closes of the last 11 bars; 4 line 2 ("20")
    // around the block's range; 7 names no line and falls back to line 0 for good.
    struct Case {
        int setting;
        int left; // the box's left edge: bar 100 - period - 1
        int stored;
    };
    for (const Case& c : {Case{3, 89, 3}, Case{4, 79, 4}, Case{7, 94, 0}}) {
        Averages f(100, {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20")}, 2);
        f.OnPrice();
        f.object->SetMARegionBox(c.setting);
        for (int i = 70; i < 100; ++i)
            f.pane.GetPacket(0)->SetValue(PDT_CLOSE, i, 40 + i % 3);
        f.Record();
        f.block().DrawMARegionBox(f.object);
        const QList<PaintRecord> boxes = f.device.Of(PaintRecord::Rect);
        ASSERT_EQ(boxes.size(), 1) << c.setting;
        EXPECT_EQ(boxes[0].rect.left(), 10 + 2 * c.left) << c.setting;
        EXPECT_EQ(f.object->GetMARegionBox(), c.stored) << c.setting;
        if (c.setting == 3) {
            EXPECT_NEAR(boxes[0].rect.top(), IndicaMarksBlock::Row(42), 1) << "the highest close";
        }
    }

    // A high above the view leaves the box open at the top, 10 pixels above the block.
    Averages open(100, {QStringLiteral("5")}, 2);
    open.OnPrice();
    open.object->SetMARegionBox(1);
    open.pane.GetPacket(0)->SetValue(PDT_CLOSE, 97, 150);
    open.Record();
    open.block().DrawMARegionBox(open.object);
    const QList<PaintRecord> boxes = open.device.Of(PaintRecord::Rect);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NEAR(boxes[0].rect.top(), 0, 1);
}

} // namespace
