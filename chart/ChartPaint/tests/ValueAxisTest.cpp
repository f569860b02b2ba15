// The value axis: round steps, the scale of a range, labels with their collision rule,
// captions and last-value marks.
#include "AxisTestSupport.h"
#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include "ChartWidgets/MouseWnd.h"
#include "platform/GdiFont.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

struct YAxis : AxisCanvas {
    YAxis()
    {
        axis.m_pDrawOverride = &painter;
        axis.SetMemDC(&memDC);
        axis.m_pPane = &pane;
        axis.m_strFontName = FixedMetricsFontFamily();
        axis.SetLayerRect(400, 0, 460, 300);
        block.rect = CRect(0, 0, 400, 300);
    }
    CYLayer axis;
};

} // namespace

TEST(ValueAxis, NiceStepAndCutToStep)
{
    const struct {
        double x;
        int n;
        double step;
    } steps[] = {{0.0, 5, 1.0},   {1.0, 5, 1.0},    {37, 5, 50},      {37, 3, 25},       {20, 5, 10},
                 {60, 2, 50},     {0.037, 5, 0.01}, {0.06, 5, 0.05},  {0.095, 5, 0.01},  {3.0, 3, 2.5},
                 {3.0, 4, 5},     {-4, 5, 1.0},     {224.17, 6, 100}, {5e-324, 5, 1e-323}};
    for (const auto& c : steps)
        EXPECT_DOUBLE_EQ(CYLayer::GetNiceStep(c.x, c.n), c.step) << c.x << ", " << c.n;
    // Ends for any input.
    EXPECT_EQ(CYLayer::GetNiceStep(INFINITY, 5), INFINITY);
    EXPECT_EQ(CYLayer::GetNiceStep(NAN, 5), 1.0);

    const struct {
        double v, s, cut;
    } cuts[] = {{7.3, 2.5, 5}, {1.2, 2.5, 2.5}, {-7.3, 2.5, -5}, {-7.3, 1, -7.3}, {7.3, 1, 7}, {7.3, 0, 7.3}, {-3, 0, -3}};
    for (const auto& c : cuts)
        EXPECT_DOUBLE_EQ(CYLayer::RoundToStep(c.v, c.s), c.cut) << c.v << " by " << c.s;
}

TEST(ValueAxis, ScaleOfARange)
{
    const struct {
        const char* name;
        double max, min;
        int height, price, decimals;
        QString market;
        int labels;
        double step, first, unit;
    } cases[] = {
        {"12345..11000 on 300 px", 12345, 11000, 300, 0, 0, "1001", 6, 200, 12400, 1.0},
        {"a short pane keeps two labels", 12345, 11000, 40, 0, 0, "1001", 2, 500, 12500, 1.0},
        {"a tall pane stops at ten labels, ten steps double", 100, 0, 600, 0, 0, "1001", 10, 20, 100, 1.0},
        {"one value: no step, the value itself", 500, 500, 300, 0, 0, "1001", 6, 0, 500, 1.0},
        {"a global market's 64ths", 120, 100, 300, 1, 'L', "111", 6, 5, 120, 0.015625},
    };
    for (const auto& c : cases) {
        YAxis y;
        y.axis.SetLayerRect(400, 0, 460, c.height);
        y.block.rect.bottom = c.height;
        y.block.SetRange(c.max, c.min);
        y.block.price = c.price;
        y.block.decimals = c.decimals;
        y.pane.market = c.market;
        YScale scale;
        ASSERT_TRUE(y.axis.CalcScale(0, 0, scale)) << c.name;
        EXPECT_EQ(scale.textHeight, 12) << c.name;
        EXPECT_EQ(scale.labelCount, c.labels) << c.name;
        EXPECT_DOUBLE_EQ(scale.step, c.step) << c.name;
        EXPECT_DOUBLE_EQ(scale.first, c.first) << c.name;
        EXPECT_DOUBLE_EQ(scale.unit, c.unit) << c.name;
    }
}

TEST(ValueAxis, UserTextsRunFromTheirCountDownToOne)
{
    YAxis y;
    // The block lies inside the axis: its lowest value is not at the axis's edge.
    y.block.rect = CRect(0, 20, 400, 280);
    y.block.SetRange(10, 0);
    y.pane.yAxisFormat = 1;
    y.pane.userY = {QStringLiteral("낮음"), QStringLiteral("보통"), QStringLiteral("높음")};
    y.axis.DrawYLayer(0, 0);
    ASSERT_EQ(y.axis.m_nLabelCount, 3);
    EXPECT_EQ(y.axis.m_dLabelValues[0], 3);
    EXPECT_EQ(y.axis.m_dLabelValues[2], 1);
    EXPECT_EQ(y.Done().Texts(), (QStringList{"낮음", "보통", "높음"}));

    YAxis none;
    none.block.SetRange(10, 0);
    none.pane.yAxisFormat = 1;
    none.axis.DrawYLayer(0, 0);
    EXPECT_TRUE(none.Done().Texts().isEmpty());
}

TEST(ValueAxis, LabelsCloserThanTheTextHeightAreDroppedWithTheirGridLine)
{
    YAxis y;
    // Fifty divisions of a 300-pixel price pane: labels 6 pixels apart, half of them drawn.
    y.block.SetRange(500, 0);
    y.block.price = 1;
    y.axis.m_bAutoDivisions = 0;
    y.axis.m_nDivisionCount = 50;
    y.axis.m_bShowMinorTicks = 0;
    y.axis.DrawYLayer(0, 0);
    RecordingPaintDevice& device = y.Done();
    const QStringList texts = device.Texts();
    ASSERT_GE(texts.size(), 2);
    QList<int> tops;
    for (const PaintRecord& text : device.Of(PaintRecord::Text))
        tops << text.rect.top();
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_GE(tops[i] - tops[i - 1], 12) << "labels " << i - 1 << " and " << i;
    int gridLines = 0, ticks = 0;
    for (const PaintRecord& line : device.Of(PaintRecord::Line)) {
        if (line.points[0].x() == 0 && line.points[1].x() == 400)
            ++gridLines;
        if (line.points[0].x() == 400 && line.points[1].x() == 404)
            ++ticks;
    }
    // The lowest value sits on the axis's last two pixels: its label would reach into the
    // time axis below, and neither it nor its grid line is drawn.
    EXPECT_EQ(gridLines, texts.size());
    EXPECT_EQ(ticks, gridLines);
    EXPECT_GT(y.axis.m_nLabelCount, texts.size()) << "every value is stored, drawn or not";
}

TEST(ValueAxis, AStepBelowTheValuesPrecisionEndsTheRun)
{
    YAxis y;
    // A step of 5 at 1e17, where doubles lie 16 apart: the next label would be the same.
    y.block.SetRange(1e17, 1e17 - 32);
    y.axis.DrawYLayer(0, 0);
    EXPECT_LE(y.axis.m_nLabelCount, 2);
}

// A block whose range is not measured yet places its values at the far end of the ints: the
// axis draws no label there and its pixel arithmetic stays within range.
TEST(ValueAxis, FarOffPositionsDrawNothingAndOverflowNothing)
{
    for (const int far : {-2147483628, 2147483600}) {
        YAxis y;
        y.block.SetRange(43200, 38900);
        y.block.farOffPosition = far;
        y.axis.DrawYLayer(0, 0);
        for (const PaintRecord& text : y.Done().Of(PaintRecord::Text))
            EXPECT_TRUE(text.rect.bottom() < 0 || text.rect.top() > 340) << far << ": a label inside the axis";
    }
}

TEST(ValueAxis, LabelTextsAndOrientation)
{
    YAxis y;
    y.block.SetRange(12345, 11000);
    y.block.comma = 1;
    y.axis.DrawYLayer(0, 0);
    // 11,000 would sit on the bottom edge and ends the run.
    EXPECT_EQ(y.Done().Texts(), (QStringList{"12,200", "12,000", "11,800", "11,600", "11,400", "11,200"}));

    YAxis inverted;
    inverted.block.SetRange(12345, 11000);
    inverted.block.inverted = 1;
    inverted.axis.DrawYLayer(0, 0);
    QList<int> tops;
    for (const PaintRecord& text : inverted.Done().Of(PaintRecord::Text))
        tops << text.rect.top();
    ASSERT_GE(tops.size(), 3);
    EXPECT_GT(tops[0], tops[1]) << "the largest value at the bottom";
}

TEST(ValueAxis, UnitCaptions)
{
    YAxis y;
    const struct {
        int currency, exponent, show;
        QString caption;
    } cases[] = {{1, 3, 1, "[＄,x1K]"}, {1, 3, 0, "[x1K]"}, {2, 0, 1, "[환율:￥]"}, {0, 9, 1, ""},
                 {0, -6, 0, "[/1M]"},   {6, 8, 1, "[HK＄,x100M]"}, {3, -1, 1, "[€,/10]"}};
    for (const auto& c : cases)
        EXPECT_EQ(y.axis.GetUnitCaption(c.currency, c.exponent, c.show), c.caption)
            << c.currency << ", " << c.exponent << ", " << c.show;
    y.pane.userCurrency = 1150.4;
    y.pane.currencyName = QStringLiteral("원");
    y.axis.m_nSide = 0;
    EXPECT_EQ(y.axis.GetUnitCaption(8, 0, 1), "[환율:1150]");
    y.axis.m_nSide = 1;
    EXPECT_EQ(y.axis.GetUnitCaption(8, 0, 1), "[환율:원]");
}

TEST(ValueAxis, AutomaticUnitShortensTheLabelsAndSaysBy)
{
    YAxis y;
    // Five characters fit the label column (34 - 4 pixels, 6 a character).
    y.axis.SetLayerRect(400, 0, 434, 300);
    y.block.SetRange(1234567, 1234567);
    y.block.comma = 1;
    y.axis.m_bAutoUnit = 1;
    y.axis.DrawYLayer(0, 0);
    const QStringList texts = y.Done().Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), "[x10K]");
    EXPECT_TRUE(texts.contains("123")) << texts.join(" | ").toStdString();
}

TEST(ValueAxis, LastValueMarkTexts)
{
    const struct {
        const char* name;
        double last, reference;
        bool twoDecimals;
        QString percent, change;
        COLORREF color;
        int direction;
    } cases[] = {
        {"up", 10100, 10000, false, "＋1.00%", "▲100", 0x0828CE, 1},
        {"down", 9900, 10000, false, "－1.00%", "▼100", 0xE87030, -1},
        {"unchanged", 10100, 10100, false, "0.00%", "0.0", 0x3ACEFF, 0},
        {"no reference", 10100, DBL_MAX, false, "N/A%", "N/A", 0x3ACEFF, 0},
        {"below 0.01 % on the axis", 10000.4, 10000, false, "＋0.004%", "▲0", 0x0828CE, 1},
        {"below 0.01 % in the label window", 10000.4, 10000, true, "＋0.00%", "▲0", 0x0828CE, 1},
    };
    for (const auto& c : cases) {
        const CYLayer::MarkTexts t = CYLayer::MakeMarkTexts(c.last, c.reference, 0, 0, 1, 1, 0, c.twoDecimals);
        EXPECT_EQ(t.percent, c.percent) << c.name;
        EXPECT_EQ(t.change, c.change) << c.name;
        EXPECT_EQ(t.color, c.color) << c.name;
        EXPECT_EQ(t.direction, c.direction) << c.name;
    }
}

TEST(ValueAxis, LastValueMarksOnTheRightAxis)
{
    YAxis y;
    y.block.SetRange(10200, 9800);
    y.block.price = 1;
    y.block.objects = {{0, {{0}}}};
    y.pane.closes = {10000, 10100};
    y.pane.dateTimes = {20240102, 20240103};
    y.pane.end = 1;
    y.pane.prevClose = 10000;
    y.axis.m_bShowGrid = 0;
    y.axis.m_bShowLabels = 0;
    y.axis.DrawYLayer(0, 0);
    RecordingPaintDevice& device = y.Done();
    EXPECT_EQ(device.Texts(), (QStringList{"10100", "＋1.00%"}));
    // Two rows centred on the value's pixel (75): 63..87, the body from 4 pixels right of the
    // box, the pointer at the axis's left edge.
    const QStringList polygons = device.Describe(PaintRecord::Polygon);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0], "polygon (401,75) (408,61) (408,87)");
    const QList<PaintRecord> bodies = device.Of(PaintRecord::Rect);
    ASSERT_FALSE(bodies.isEmpty());
    EXPECT_EQ(bodies.last().brush.color(), QColor(0xCE, 0x28, 0x08));

    // Only the value: one row.
    YAxis one;
    one.block = y.block;
    one.pane = y.pane;
    one.pane.block = &one.block;
    one.axis.m_bLastPercentMark = 0;
    one.axis.m_bShowGrid = 0;
    one.axis.m_bShowLabels = 0;
    one.axis.DrawYLayer(0, 0);
    EXPECT_EQ(one.Done().Describe(PaintRecord::Polygon), QStringList{"polygon (401,75) (408,67) (408,81)"});
}

// The marks of a price and of two averages whose last values lie a few pixels apart: the
// boxes move apart, in the values' order, the price's drawn last and each pointer still at
// its value; the scale's labels they would cover are left out, the others drawn whole.
TEST(ValueAxis, MarksCloseTogetherMoveApartAndLabelsUnderThemGo)
{
    const struct {
        const char* name;
        QList<double> averages; // the two averages' last values
    } cases[] = {
        {"both averages above the price", {10110, 10120}},
        {"one on each side", {10090, 10112}},
        {"on the price itself", {10100, 10100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YAxis y;
        y.block.SetRange(10200, 9800);
        y.block.price = 1;
        y.block.objects = {{0, {{0}}}, {2, {{c.averages[0]}}}, {2, {{c.averages[1]}}}};
        y.pane.closes = {10000, 10100};
        y.pane.dateTimes = {20240102, 20240103};
        y.pane.end = 1;
        y.pane.prevClose = 10000;
        y.axis.m_bShowGrid = 0;
        y.axis.DrawYLayer(0, 0);
        RecordingPaintDevice& device = y.Done();
        const QList<PaintRecord> texts = device.Of(PaintRecord::Text);
        // Every text stands clear of every other.
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].rect.intersects(texts[j].rect))
                    << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
        // The price's rows are drawn last, on top.
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts.last().text, QStringLiteral("＋1.00%"));
        EXPECT_EQ(texts[texts.size() - 2].text, QStringLiteral("10100"));
        // Labels far from the marks stay.
        const QStringList shown = device.Texts();
        EXPECT_TRUE(shown.contains(QStringLiteral("9850")) || shown.contains(QStringLiteral("9900")))
            << shown.join(u' ').toStdString();
        // The price's mark keeps its place: its pointer's tip at the price's pixel, the
        // averages' marks moved off it.
        QList<int> tips;
        for (const PaintRecord& polygon : device.Of(PaintRecord::Polygon))
            tips << polygon.points.value(0).y();
        ASSERT_EQ(tips.size(), 3);
        EXPECT_EQ(tips.last(), y.block.CalcYPosInRange(10100, 10200, 9800, 0)) << "the price's pointer";
    }
}

TEST(ValueAxis, MinorTicksBandsAndTheForecastMark)
{
    YAxis y;
    y.block.SetRange(12345, 11000);
    y.block.price = 1;
    y.block.objects = {{0, {{0}}}};
    y.pane.backgroundType = 8;
    y.pane.closes = {11500};
    y.pane.end = 0;
    y.pane.prevClose = 11400;
    y.pane.forecastShown = 1;
    y.pane.forecast = 11800;
    y.axis.DrawYLayer(0, 0);
    RecordingPaintDevice& device = y.Done();
    // Labels 44 pixels apart, at least three text heights: three small ticks between two.
    int minorTicks = 0;
    for (const PaintRecord& line : device.Of(PaintRecord::Line))
        minorTicks += line.points[0].x() == 400 && line.points[1].x() == 403;
    EXPECT_GE(minorTicks, 3 * 5) << "three in each of the five full intervals";
    int bands = 0;
    for (const PaintRecord& rect : device.Of(PaintRecord::Rect))
        bands += rect.brush.color() == QColor(0xEE, 0xEE, 0xEE) && rect.rect.left() == 0;
    EXPECT_GE(bands, 2) << "every other interval";
    EXPECT_TRUE(device.Texts().contains("예:11800"));
    EXPECT_TRUE(device.Texts().contains("＋0.88%"));
}

TEST(ValueAxis, LastValueLabelWindowJoinsItsTextsWithAt)
{
    YAxis y;
    y.block.SetRange(10200, 9800);
    y.pane.closes = {10000, 10000.4};
    y.pane.end = 1;
    y.pane.prevClose = 10000;
    CMouseWnd first, second;
    first.CreateLabelWnd(LABELWND_RIGHT, 0, 0);
    second.CreateLabelWnd(LABELWND_RIGHT, 0, 0);
    y.axis.m_pLabelWnds[0] = &first;
    y.axis.m_pLabelWnds[1] = &second;
    y.axis.m_bLastChangeMark = 1;
    QImage screen(460, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter window(&screen);
        y.axis.ShowLastValueLabel(&window, 0, 1);
    }
    // Two decimals in the window where the axis's mark has three.
    EXPECT_EQ(second.GetLabelText(), "10000@＋0.00%@▲0");
    EXPECT_GT(second.GetTextSize().cy, 0) << "measured in the axis's font";
    const CRect label = second.GetLabelRect();
    EXPECT_EQ(label.left, 400);
    EXPECT_EQ(label.right, 460);
    EXPECT_EQ((label.top + label.bottom) / 2, 149);
    EXPECT_EQ(second.GetDrawnRect(), label) << "shown";
    // Drawn framed, on the rise colour, inside the frame.
    EXPECT_EQ(screen.pixel(label.left + 1, label.top + 1), qRgb(0xCE, 0x28, 0x08));
    EXPECT_TRUE(first.GetLabelText().isEmpty());
    y.axis.InitLabelWnds();
    EXPECT_TRUE(second.GetDrawnRect().IsRectEmpty()) << "a full repaint restores nothing";

    // The left axis and an axis without marks show nothing.
    CMouseWnd left;
    left.CreateLabelWnd(LABELWND_RIGHT, 0, 0);
    y.axis.m_pLabelWnds[0] = &left;
    QPainter window(&screen);
    y.axis.m_nSide = 0;
    y.axis.ShowLastValueLabel(&window, 0, 0);
    y.axis.m_nSide = 1;
    y.axis.m_bLastValueMark = y.axis.m_bLastPercentMark = y.axis.m_bLastChangeMark = 0;
    y.axis.ShowLastValueLabel(&window, 0, 0);
    EXPECT_TRUE(left.GetLabelText().isEmpty());
    EXPECT_TRUE(left.GetDrawnRect().IsRectEmpty());
}

TEST(ValueAxis, ThreeDimensionalDepthLinesAndFrame)
{
    YAxis y;
    y.block.SetRange(12345, 11000);
    y.pane.depth3D = 1;
    y.pane.depthRatio = 0.5;
    y.pane.depthPixels = 6;
    y.pane.yFill = 1;
    y.axis.DrawYLayer(0, 0);
    RecordingPaintDevice& device = y.Done();
    int depthLines = 0;
    bool frame = false;
    for (const PaintRecord& line : device.Of(PaintRecord::Line)) {
        // The frame's own diagonals start at the axis's foot.
        depthLines += line.points[0].x() == 0 && line.points[1].x() == 6 &&
                      line.points[1].y() == line.points[0].y() - 6 && line.points[0].y() != 300;
        frame |= line.Describe() == "line (-1,300)-(5,294)";
    }
    EXPECT_EQ(depthLines, y.axis.m_nLabelCount) << "one for each label value";
    EXPECT_TRUE(frame);
    EXPECT_EQ(device.Describe(PaintRecord::Polygon), QStringList{"polygon (0,300) (5,294) (5,0) (0,0)"});
}

TEST(ValueAxis, CycleAndMarketProfileChartsOnTheLeftAxis)
{
    YAxis cycle;
    cycle.axis.m_nSide = 0;
    cycle.axis.SetLayerRect(0, 0, 60, 300);
    cycle.pane.analysis = 1;
    cycle.pane.yLayerExist = 0;
    cycle.block.priceKind = 17;
    cycle.block.cycle[0] = 11000;
    cycle.block.cycle[1] = 9000;
    cycle.block.cycle[2] = 10000;
    cycle.block.SetRange(20, -10, 3);
    cycle.axis.DrawYLayer(0, 0);
    int top = -1;
    for (const PaintRecord& text : cycle.Done().Of(PaintRecord::Text))
        if (text.text == "10000")
            top = text.rect.top();
    // 10000 is the base: 0 % on the rate range 20..-10, two thirds down the block.
    EXPECT_EQ(top, 195);

    YAxis profile;
    profile.axis.m_nSide = 0;
    profile.axis.SetLayerRect(0, 0, 60, 300);
    profile.pane.analysis = 1;
    profile.block.priceKind = 18;
    profile.block.SetRange(115, 95);
    // Rows from the top.
    profile.pane.profileCloses = {110, 105, 100, 0};
    profile.pane.profileHighs = {112, 107, 102, 1};
    profile.pane.profileLows = {108, 103, 98, -1};
    profile.axis.DrawYLayer(0, 0);
    RecordingPaintDevice& device = profile.Done();
    EXPECT_EQ(device.Texts(), (QStringList{"110", "105", "100"})) << "a row of 0 gets no label";
    EXPECT_EQ(device.Of(PaintRecord::Text)[0].rect.top(), 70) << "in the middle of its row";
    for (const PaintRecord& line : device.Of(PaintRecord::Line))
        EXPECT_NE(line.points[1].x() - line.points[0].x(), -3) << "no minor ticks";
}

TEST(ValueAxis, ForeignExchangeBuyAndSellMarks)
{
    YAxis y;
    y.pane.market = QStringLiteral("1193");
    y.block.SetRange(1300, 1200);
    y.block.price = 1;
    y.block.decimals = 1;
    y.block.objects = {{0, {{0}, {0}}}};
    y.pane.highs = {1250.5};
    y.pane.lows = {1249.5};
    y.pane.closes = {1250};
    y.pane.end = 0;
    y.pane.fxBuySell = 1;
    y.pane.prevCloseBuy = 1240;
    y.pane.prevCloseSell = 1260;
    y.axis.m_bShowLabels = 0;
    y.axis.m_bShowGrid = 0;
    y.axis.DrawYLayer(0, 0);
    EXPECT_EQ(y.Done().Texts(), (QStringList{"1250.5", "＋0.85%", "1249.5", "－0.83%"}));
}

TEST(ValueAxis, ZeroCentredHorizontalValueAxis)
{
    FakeBlock block;
    FakePane pane;
    pane.block = &block;
    pane.priceType = 33;
    pane.zeroCentre = 1;
    pane.region = CRect(0, 0, 300, 300);
    pane.volumes = {-400, 100};
    pane.dateTimes = {1, 2};
    pane.end = 1;
    CGlobalMemDC memDC(nullptr, CRect(0, 0, 320, 340));
    RecordingPaintDevice device(QSize(320, 340));
    QPainter painter(&device);
    CXLayer x;
    x.m_pDrawOverride = &painter;
    x.SetMemDC(&memDC);
    x.m_pPane = &pane;
    x.m_strFontName = FixedMetricsFontFamily();
    x.m_rcLayer = CRect(0, 300, 300, 320);
    x.m_nDataFormat = 200;
    x.DrawXLayer(x.m_rcLayer);
    painter.end();
    const QStringList texts = device.Texts();
    // The range is made symmetric, -400..400, and the walk goes on past the minimum; 400 at
    // the right end has no room for its text.
    EXPECT_FALSE(texts.contains("400"));
    EXPECT_TRUE(texts.contains("200"));
    EXPECT_TRUE(texts.contains("-400"));
    int zero = -1;
    for (const PaintRecord& text : device.Of(PaintRecord::Text))
        if (text.text == "0")
            zero = text.rect.left();
    EXPECT_EQ(zero, 151) << "zero in the middle";
}

// An axis that follows a named first (right axis) or last (left axis) Y-scale object takes
// that object's decimals and unit with its range; an index past the objects names object 0.
TEST(ValueAxis, TheNamedYScaleObjectGivesItsDecimals)
{
    const struct {
        const char* name;
        int side, first, last, decimals;
        double unit;
    } cases[] = {
        {"right axis, first Y-scale object 1", 1, 1, -1, 2, 0.01},
        {"left axis, last Y-scale object 1", 0, -1, 1, 2, 0.01},
        {"left axis, an index past the objects", 0, -1, 5, 1, 0.1},
        {"no object named: the block's own", 1, -1, -1, 0, 1.0},
    };
    for (const auto& c : cases) {
        YAxis y;
        y.pane.SetBars({20240101, 20240102}, 10);
        y.block.SetRange(120, 100);
        y.block.objects = {{2, {{1, 2}}}, {2, {{3, 4}}}};
        y.block.objectDecimals = {{0, {1, 0.1}}, {1, {2, 0.01}}};
        y.axis.m_nSide = c.side;
        y.pane.firstYScaleObj = c.first;
        y.pane.lastYScaleObj = c.last;
        YScale scale;
        ASSERT_TRUE(y.axis.CalcScale(0, 0, scale)) << c.name;
        EXPECT_EQ(scale.decimals, c.decimals) << c.name;
        EXPECT_DOUBLE_EQ(scale.unit, c.unit) << c.name;
    }
}
