// The swing-point overlay: labels by their settings, flipped at the block's right edge and
// boxed while selected, the hit rectangles, the trend lines, the zigzag through the visible
// turns with its fan lines and markers, and the guards of the zigzag's walk.
#include "BarPaintFixture.h"
#include "PaintSupport.h"

#include "FixedMetricsFont.h"
#include "PaintRecorder.h"

#include "pane/SwingScanGuard.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include "pane/SwingZigzag.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiPen.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kSwingPeakColour = 0x0000FF;
constexpr COLORREF kSwingTroughColour = 0xFF0000;
const QString kSwingDown = QStringLiteral("↘"); // glyph 7
const QString kSwingUp = QStringLiteral("↗");   // glyph 3

struct SwingTurn {
    int index;
    double value;
    double change;
};

struct SwingSettings {
    int calcType = 1, trend = 0, value = 0, ratio = 0, autoTrend = 0;
    int peakGlyph = 7, troughGlyph = 3;
    int peakStyle = 0, troughStyle = 0;
};

// Ten price bars 10 pixels apart on the scale 0..100 (row 110 - v), the block's swing-point
// object with its two elements, drawn into a recording device with the fixed-metrics font.
struct SwingRenderBlock : BarBlock {
    explicit SwingRenderBlock(const std::vector<Ohlc>& bars, double pitch = 10.0) : BarBlock(bars, pitch)
    {
        pane.SetBlockFontName(FixedMetricsFontFamily());
        b().InitIssueSwingObject();
        b().m_bShowSwing = 1;
        peaks()->SetLineColor(kSwingPeakColour);
        troughs()->SetLineColor(kSwingTroughColour);
        painter.begin(&device);
        b().m_pDC = &painter;
    }

    CDrawBlock& b() { return Block(0); }
    CObjectElement* peaks() { return b().m_SwingObject.GetObjElement(0); }
    CObjectElement* troughs() { return b().m_SwingObject.GetObjElement(1); }

    void Settings(const SwingSettings& s)
    {
        CObjectIndex& o = b().m_SwingObject;
        o.SetShowMaxMinData(s.calcType);
        o.SetIchimokuFiilBand(s.trend);
        o.SetAutoVolBand(s.value);
        o.SetVolBandDrawMax(s.ratio);
        o.SetN_MAPeriodSignal(s.autoTrend);
        peaks()->SetSubInfo1(s.peakGlyph);
        troughs()->SetSubInfo1(s.troughGlyph);
        peaks()->SetLineStyle(s.peakStyle);
        troughs()->SetLineStyle(s.troughStyle);
    }

    void Turns(CObjectElement* element, const std::vector<SwingTurn>& turns)
    {
        for (const SwingTurn& t : turns) {
            tagPacketCoreData row;
            row.dDateTime = t.index;
            row.dClose = t.value;
            row.dVolume = t.change;
            row.dExtra = 1.0;
            element->GetElementPacket()->AddBasic(row);
        }
    }

    const QList<PaintRecord>& Draw()
    {
        b().DrawSwingPoint();
        painter.end();
        return device.records;
    }

    // The width of a text in the block's font.
    int Width(const QString& text)
    {
        QPainter p(&device);
        b().SetChtDCFont(&p, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), 0);
        const int w = b().GetTextWidth(&p, text);
        b().SetChtDCOldFont(&p);
        return w;
    }
    int X(int dataIndex) { return b().CalcXCenterPos(dataIndex - pane.GetStartIndex(), 0); }

    QList<PaintRecord> TextsOf(COLORREF colour) const
    {
        QList<PaintRecord> out;
        for (const PaintRecord& r : device.Of(PaintRecord::Text))
            if (r.pen.color() == QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)))
                out << r;
        return out;
    }

    RecordingPaintDevice device{QSize(300, 200)};
    QPainter painter;
};

// Bars whose high is close + 5 and low close - 5.
std::vector<PaneFixture::Ohlc> SwingBars(const std::vector<double>& closes)
{
    std::vector<PaneFixture::Ohlc> bars;
    for (double c : closes)
        bars.push_back({c, c + 5, c - 5, c});
    return bars;
}

const std::vector<double> kSwingCloses = {50, 60, 70, 60, 40, 30, 40, 60, 50, 40};

QString SwingLineText(QPoint a, QPoint b)
{
    return QStringLiteral("line (%1,%2)-(%3,%4)").arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y());
}

QString SwingLineText(int x1, int y1, int x2, int y2)
{
    return SwingLineText(QPoint(x1, y1), QPoint(x2, y2));
}

std::string SwingJoined(const QStringList& lines)
{
    return lines.join(QStringLiteral("; ")).toStdString();
}

TEST(SwingPointRender, LabelsByRatioAndValue)
{
    // A peak at bar 2 (close 70, change 3.5) and a trough at bar 5 (close 30, change -3.5).
    struct Case {
        int ratio, value, peakGlyph, troughGlyph;
        QString peak, trough;
    };
    const Case cases[] = {
        {0, 0, 7, 3, kSwingDown, kSwingUp},
        {0, 0, 60, -1, {}, {}},
        {0, 1, 7, 3, kSwingDown + "(70)", kSwingUp + "(30)"},
        {0, 1, 60, 60, "70", "30"},
        {1, 0, 7, 3, kSwingDown + "(3.50%)", kSwingUp + "(-3.50%)"},
        {1, 0, 60, 60, "3.50%", "-3.50%"},
        {1, 1, 7, 3, kSwingDown + "[70 +3.50%]", kSwingUp + "[30 -3.50%]"},
        {1, 1, 60, 60, "70", "-3.50%"},
    };
    // Twenty bars: the longest label still ends inside the block.
    std::vector<double> closes = kSwingCloses;
    closes.resize(20, 50);
    for (const Case& c : cases) {
        SwingRenderBlock f(SwingBars(closes));
        f.Settings({.calcType = 1, .trend = 1, .value = c.value, .ratio = c.ratio, .peakGlyph = c.peakGlyph,
                    .troughGlyph = c.troughGlyph});
        f.Turns(f.peaks(), {{2, 70, 3.5}});
        f.Turns(f.troughs(), {{5, 30, -3.5}});
        f.Draw();
        const QString what = QStringLiteral("ratio %1 value %2 glyph %3").arg(c.ratio).arg(c.value).arg(c.peakGlyph);
        const QStringList peak = c.peak.isEmpty() ? QStringList() : QStringList{c.peak};
        const QStringList trough = c.trough.isEmpty() ? QStringList() : QStringList{c.trough};
        QStringList peakTexts, troughTexts;
        for (const PaintRecord& r : f.TextsOf(kSwingPeakColour))
            peakTexts << r.text;
        for (const PaintRecord& r : f.TextsOf(kSwingTroughColour))
            troughTexts << r.text;
        EXPECT_EQ(peakTexts, peak) << what.toStdString();
        EXPECT_EQ(troughTexts, trough) << what.toStdString();
        // One hit rectangle per label drawn.
        EXPECT_EQ(f.peaks()->GetSignalSize(), peak.size()) << what.toStdString();
        EXPECT_EQ(f.troughs()->GetSignalSize(), trough.size()) << what.toStdString();
        if (!peak.isEmpty()) {
            // A peak's label just above its high (75), a trough's just below its low (25).
            const int h = f.b().m_SwingObject.GetObjElement(0)->GetSignal(0).Height();
            EXPECT_EQ(f.peaks()->GetSignal(0).bottom, BarBlock::Row(75) - 1) << what.toStdString();
            EXPECT_EQ(f.troughs()->GetSignal(0).top, BarBlock::Row(25) + 1) << what.toStdString();
            EXPECT_EQ(f.troughs()->GetSignal(0).Height(), h) << what.toStdString();
        }
    }
}

TEST(SwingPointRender, LabelsFlipAtTheRightEdge)
{
    // "↘(70)" at bar 8 runs past the block's right edge (110) and is flipped: the value first,
    // the glyph last and centred on the point; the same label at bar 2 runs to the right.
    std::vector<double> closes = kSwingCloses;
    closes[8] = 70;
    SwingRenderBlock f(SwingBars(closes));
    f.Settings({.value = 1});
    f.Turns(f.peaks(), {{2, 70, 0}, {8, 70, 0}});
    f.Draw();
    const QList<PaintRecord> texts = f.TextsOf(kSwingPeakColour);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, kSwingDown + "(70)");
    EXPECT_EQ(texts[1].text, "(70)" + kSwingDown);
    const int gw = f.Width(kSwingDown), tw = f.Width(kSwingDown + "(70)");
    ASSERT_GT(gw, 0);
    const CRect right = f.peaks()->GetSignal(0);
    EXPECT_EQ(right.left, f.X(2) - gw / 2 + 1);
    EXPECT_EQ(right.right, right.left + tw);
    const CRect flipped = f.peaks()->GetSignal(1);
    ASSERT_GT(f.X(8) - gw / 2 + 1 + tw, f.b().m_rcBlock.right) << "the case needs a label past the edge";
    EXPECT_EQ(flipped.right, f.X(8) + gw / 2);
    EXPECT_EQ(flipped.left, flipped.right - tw);
}

TEST(SwingPointRender, VisibleTurnsFromStartToEndInclusive)
{
    SwingRenderBlock f(SwingBars(kSwingCloses));
    f.pane.SetStartIndex(2);
    f.pane.SetEndIndex(7);
    f.Settings({.calcType = 1, .trend = 1});
    // Bars 1 and 8 lie outside the view, bar 4's turn has no value.
    f.Turns(f.peaks(), {{1, 60, 0}, {2, 70, 0}, {4, DBL_MAX, 0}, {7, 60, 0}, {8, 50, 0}});
    f.Turns(f.troughs(), {{5, 30, 0}});
    f.Draw();
    ASSERT_EQ(f.peaks()->GetSignalSize(), 2);
    const int gw = f.Width(kSwingDown);
    EXPECT_EQ(f.peaks()->GetSignal(0).left, f.X(2) - gw / 2 + 1);
    EXPECT_EQ(f.peaks()->GetSignal(1).left, f.X(7) - gw / 2 + 1);
    // The glyph alone: a box one pixel wider than the glyph.
    EXPECT_EQ(f.peaks()->GetSignal(0).Width(), gw + 1);
}

TEST(SwingPointRender, SelectedLabelsSitOnBoxesInTheirColour)
{
    SwingRenderBlock f(SwingBars(kSwingCloses));
    f.pane.SetBlockTextColor(0x000000);
    f.b().m_bSwingSelected = 1;
    f.Settings({.value = 1});
    f.Turns(f.peaks(), {{2, 70, 0}});
    f.Turns(f.troughs(), {{5, 30, 0}});
    f.Draw();
    const QList<PaintRecord> boxes = f.device.Of(PaintRecord::Rect);
    ASSERT_EQ(boxes.size(), 2) << SwingJoined(f.device.Describe(PaintRecord::Rect));
    EXPECT_EQ(boxes[0].brush.color(), QColor(255, 0, 0));
    EXPECT_EQ(boxes[1].brush.color(), QColor(0, 0, 255));
    const QList<PaintRecord> texts = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(texts.size(), 2);
    for (const PaintRecord& t : texts)
        EXPECT_EQ(t.pen.color(), QColor(255, 255, 255)) << t.text.toStdString() << ": the inverted text colour";
    // The box is the hit rectangle widened by a pixel to the left, top and right.
    const CRect hit = f.peaks()->GetSignal(0);
    EXPECT_EQ(boxes[0].rect.left(), hit.left - 1);
    EXPECT_EQ(boxes[0].rect.top(), hit.top - 1);
}

TEST(SwingPointRender, TrendLinesOfTheDataCountMethod)
{
    // Falling peaks (bars 2 and 7 at 70 then 60) give a resistance line from the first through
    // the second; rising peaks give none. Style 0 dotted and 1 pixel, 3 solid and 3 pixels.
    struct Case {
        double second;
        int style;
        int lines;
        Qt::PenStyle pen;
        int width;
    };
    for (const Case& c : {Case{60, 0, 1, Qt::DotLine, 1}, Case{60, 3, 1, Qt::SolidLine, 3}, Case{80, 0, 0, {}, 0}}) {
        std::vector<double> closes = kSwingCloses;
        closes[7] = c.second;
        SwingRenderBlock f(SwingBars(closes));
        f.Settings({.calcType = 1, .trend = 0, .autoTrend = 1, .peakStyle = c.style});
        f.Turns(f.peaks(), {{2, 70, 0}, {7, c.second, 0}});
        f.Draw();
        const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
        ASSERT_EQ(lines.size(), c.lines) << c.second << ": " << SwingJoined(f.device.Describe(PaintRecord::Line));
        if (c.lines == 0)
            continue;
        const PaintRecord& line = lines[0];
        EXPECT_EQ(line.pen.style(), c.pen);
        EXPECT_EQ(std::max(1, line.pen.width()), c.width) << "a hairline drawn 0 wide";
        EXPECT_TRUE(line.clipped);
        EXPECT_EQ(line.points[0], QPoint(f.X(2), BarBlock::Row(75)));
        // Run out beyond the second peak on the line through both.
        const QPoint second(f.X(7), BarBlock::Row(c.second + 5));
        const QPoint end = line.points[1];
        EXPECT_GT(end.x(), second.x());
        const double slope = double(second.y() - line.points[0].y()) / (second.x() - line.points[0].x());
        EXPECT_NEAR(end.y(), line.points[0].y() + slope * (end.x() - line.points[0].x()), 2.0);
    }
}

TEST(SwingPointRender, HorizontalTrendLinesOfTheRatioMethod)
{
    SwingRenderBlock f(SwingBars(kSwingCloses));
    f.Settings({.calcType = 0, .trend = 0, .autoTrend = 1});
    CObjectIndex& o = f.b().m_SwingObject;
    tagBaseParam p;
    p.nIndex = 2;
    p.dValue = 70;
    o.SetLogicBaseParam(0, p);
    p.dValue = DBL_MAX;
    o.SetLogicBaseParam(1, p);
    p.dValue = DBL_MAX; // no support point: no support line
    o.SetLogicBaseParam(2, p);
    o.SetLogicBaseParam(3, p);
    o.SetLogicBaseCount(4);
    f.Draw();
    EXPECT_EQ(f.device.Describe(PaintRecord::Line),
              QStringList{SwingLineText(f.b().m_rcBlock.left, BarBlock::Row(70), f.b().m_rcBlock.right, BarBlock::Row(70))});
}

TEST(SwingPointRender, ZigzagPointLists)
{
    struct Case {
        const char* what;
        std::vector<int> peaks, troughs;
        std::vector<int> path; // the x of the zigzag's points, leg by leg
        int highX, lowX;
    };
    // Peaks sit at y 10 + x / 10, troughs at 100 - x / 10: the first peak is the highest and
    // the first trough the lowest.
    const Case cases[] = {
        {"alternating", {10, 50, 90}, {30, 70}, {10, 30, 30, 50, 50, 70, 70, 90}, 10, 30},
        {"two peaks between troughs", {20, 30}, {10, 40}, {10, 30, 30, 40}, 30, 10},
        {"one of each", {10}, {30}, {10, 30, 30, 10}, 10, 30},
    };
    for (const Case& c : cases) {
        std::vector<CPoint> H, L;
        for (int x : c.peaks)
            H.emplace_back(x, 10 + x / 10);
        for (int x : c.troughs)
            L.emplace_back(x, 100 - x / 10);
        SwingScanGuard guard;
        const SwingZigzag z = BuildSwingZigzag(H, L, 200, guard);
        std::vector<int> path;
        for (const auto& [from, to] : z.legs) {
            path.push_back(from.x);
            path.push_back(to.x);
        }
        EXPECT_EQ(path, c.path) << c.what;
        EXPECT_EQ(z.high.x, c.highX) << c.what;
        EXPECT_EQ(z.low.x, c.lowX) << c.what;
        if (std::string(c.what) == "one of each") {
            EXPECT_TRUE(SwingFanLines(z).empty()) << "each list's only entry is its extreme";
        }
    }
}

TEST(SwingPointRender, FanLinesToTheFlattestPartners)
{
    // From the highest peak (10, 20) the flatter of the two later peaks, its line ending at the
    // lowest trough's x; from the lowest trough (100, 90) the flatter of the earlier troughs,
    // ending at the peak's x.
    SwingZigzag z;
    z.high = CPoint(10, 20);
    z.low = CPoint(100, 90);
    z.joinedPeaks = {CPoint(10, 20), CPoint(40, 30), CPoint(70, 50)};
    z.joinedTroughs = {CPoint(25, 60), CPoint(55, 70), CPoint(100, 90)};
    z.highIndex = 0;
    z.lowIndex = 2;
    const std::vector<SwingFanLine> fans = SwingFanLines(z);
    ASSERT_EQ(fans.size(), 2u);
    EXPECT_EQ(fans[0].from, CPoint(10, 20));
    EXPECT_EQ(fans[0].to, CPoint(100, 50)); // 20 + 90 * 10 / 30
    EXPECT_FALSE(fans[0].extend);
    EXPECT_EQ(fans[1].from, CPoint(100, 90));
    EXPECT_EQ(fans[1].to, CPoint(10, 54)); // 90 - 90 * -30 / -75
    EXPECT_FALSE(fans[1].extend);
}

TEST(SwingPointRender, ZigzagDrawnWithFanLinesAndMarkers)
{
    // Peaks at bars 2 and 7, troughs at bars 5 and 9: the zigzag 2-5-7-9 and back to the last
    // peak, the markers through the highest peak (bar 2) and the lowest trough (bar 5).
    std::vector<double> closes = {50, 60, 90, 60, 40, 10, 40, 70, 50, 20};
    SwingRenderBlock f(SwingBars(closes));
    f.pane.SetBlockTextColor(0x000000);
    f.Settings({.calcType = 1, .trend = 1, .peakGlyph = 60, .troughGlyph = 60});
    f.Turns(f.peaks(), {{2, 90, 0}, {7, 70, 0}});
    f.Turns(f.troughs(), {{5, 10, 0}, {9, 20, 0}});
    f.Draw();
    const QStringList lines = f.device.Describe(PaintRecord::Line);
    const auto at = [&](int bar, double v) { return QPoint(f.X(bar), BarBlock::Row(v)); };
    const QStringList legs = lines.mid(0, 4);
    EXPECT_EQ(legs, (QStringList{SwingLineText(at(2, 95), at(5, 5)), SwingLineText(at(5, 5), at(7, 75)),
                                 SwingLineText(at(7, 75), at(9, 15)), SwingLineText(at(9, 15), at(7, 75))}))
        << SwingJoined(lines);
    const QList<PaintRecord> records = f.device.Of(PaintRecord::Line);
    ASSERT_GE(records.size(), 6);
    const PaintRecord& high = records[records.size() - 2];
    const PaintRecord& low = records[records.size() - 1];
    EXPECT_EQ(high.pen.style(), Qt::DashDotDotLine);
    EXPECT_EQ(high.points[0], QPoint(f.X(2), f.b().m_rcBlock.top));
    EXPECT_EQ(high.points[1], QPoint(f.X(2), f.b().m_rcBlock.bottom));
    EXPECT_EQ(low.points[0].x(), f.X(5));
}

TEST(SwingPointRender, ZigzagWalkStopsPastTheScanLimitWithOneWarning)
{
    // 10050 peaks left of the only trough: the walk to the last peak before it stops past
    // index 10000 (and steps back one), logging one warning.
    std::vector<CPoint> H, L{{20000, 90}};
    for (int x = 0; x < 10050; ++x)
        H.emplace_back(x, 10);
    QStringList warnings;
    static QStringList* sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && sink)
            sink->append(text);
    });
    SwingScanGuard guard;
    const SwingZigzag z = BuildSwingZigzag(H, L, 30000, guard);
    qInstallMessageHandler(previous);
    sink = nullptr;
    ASSERT_FALSE(z.legs.empty());
    EXPECT_EQ(z.legs[0].first.x, 10000);
    EXPECT_EQ(warnings.filter(QStringLiteral("swing points")).size(), 1) << SwingJoined(warnings);
    // The start's walk (1) and then the step's walk to the first peak at the trough (6), which
    // starts past the limit too.
    EXPECT_EQ(guard.Stopped(), (std::vector<int>{1, 6}));
}

TEST(SwingPointRender, EachRunawayMoveOfTheZigzagIsNamedForItsMessage)
{
    // A run of 10050 points where a move walks: the first move that passes index 10000 is
    // stopped and named (1/2 the start, 3-7 a step led by a peak, 8-12 one led by a trough).
    const auto run = [](int from, int step) {
        std::vector<CPoint> points;
        for (int k = 0; k < 10050; ++k)
            points.emplace_back(from + k * step, 10);
        return points;
    };
    const struct {
        const char* name;
        std::vector<CPoint> peaks, troughs;
        int move;
    } cases[] = {
        {"peaks before the first trough", run(0, 1), {{20000, 90}}, 1},
        {"troughs before the first peak", {{20000, 10}}, run(0, 1), 2},
        // The trough comes first; the peak walk to the last peak before the next trough passes
        // the limit.
        {"peaks between the first two troughs", run(100, 1), {{50, 90}, {20000, 90}}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwingScanGuard guard;
        BuildSwingZigzag(c.peaks, c.troughs, 30000, guard);
        ASSERT_FALSE(guard.Stopped().empty());
        EXPECT_EQ(guard.Stopped().front(), c.move);
    }
    EXPECT_EQ(SwingLoopGuardText(12), QStringLiteral("무한루프12"));
}

TEST(SwingPointRender, ARunawayZigzagIsToldInAMessageBoxAfterTheDraw)
{
    // 10050 peaks left of the only trough, on bars a tenth of a pixel apart: the draw goes on,
    // and once it is over the user is told which move ran away.
    std::vector<double> closes(10060, 50.0);
    SwingRenderBlock f(SwingBars(closes), 0.1);
    SwingSettings settings;
    settings.calcType = 1;
    settings.trend = 1;
    f.Settings(settings);
    std::vector<SwingTurn> peaks;
    for (int i = 0; i < 10050; ++i)
        peaks.push_back({i, 55.0, 1.0});
    f.Turns(f.peaks(), peaks);
    f.Turns(f.troughs(), {{10055, 45.0, -1.0}});
    QStringList boxes;
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    const QList<PaintRecord>& records = f.Draw();
    EXPECT_TRUE(boxes.isEmpty()) << "a box inside the draw";
    EXPECT_FALSE(records.isEmpty());
    QCoreApplication::processEvents();
    SetMessageBoxHook(previous);
    EXPECT_EQ(boxes, (QStringList{QStringLiteral("무한루프1"), QStringLiteral("무한루프6")}));
    // The next draw of the same data does not bring the boxes back.
    boxes.clear();
    const MessageBoxHook kept = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    f.painter.begin(&f.device);
    f.Draw();
    QCoreApplication::processEvents();
    SetMessageBoxHook(kept);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST(SwingPointRender, FanLinesSkipPartnersInTheExtremesColumnAndStayInRange)
{
    // A joined peak in the highest peak's own column has no slope: no fan line to it.
    SwingZigzag z;
    z.high = CPoint(10, 20);
    z.low = CPoint(50, 90);
    z.joinedPeaks = {CPoint(10, 20), CPoint(10, 40)};
    z.joinedTroughs = {CPoint(50, 90)};
    z.highIndex = 0;
    z.lowIndex = 0;
    EXPECT_TRUE(SwingFanLines(z).empty());

    // A steep partner one pixel away: the end row stays a sane pixel instead of overflowing.
    z.joinedPeaks = {CPoint(10, 20), CPoint(11, 1500000000)};
    z.low = CPoint(5000, 90);
    const std::vector<SwingFanLine> fans = SwingFanLines(z);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_FALSE(fans[0].extend);
    EXPECT_EQ(fans[0].to.x, 5000);
    EXPECT_GT(fans[0].to.y, 0) << "clamped, not wrapped";
    EXPECT_LE(fans[0].to.y, 1 << 20);
}

} // namespace
