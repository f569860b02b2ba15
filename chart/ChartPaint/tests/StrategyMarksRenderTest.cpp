// A strategy object's trade marks, their labels and the lines joining entries to exits.
#include "IndicaMarksFixture.h"
#include "PaintSupport.h"

#include "ChartDataStore/ObjectRecords.h"
#include "ChartKernel/FontSizes.h"

#include <gtest/gtest.h>

namespace {

// Strategy objects over ten bars of 10 pixels from x = 10 on the scale 0..100 (value v on
// row 110 - v): each bar's high is 60, its low 40 and its close 50 unless set otherwise.
struct StrategyBlock : IndicaMarksBlock {
    StrategyBlock() : IndicaMarksBlock(10)
    {
        object->SetObjectKindType(OBJECT_KIND_STRATEGY);
        object->SetObjLogicName(QStringLiteral("Alpha"));
        // Marks stand on the prices: the block's price range.
        block().m_dPriceYMax = 100;
        block().m_dPriceYMin = 0;
        SetPrices({});
    }

    // Closes by bar (high and low 10 either side); bars not given close at 50.
    void SetPrices(const std::vector<double>& closes)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        for (int i = 0; i < prices->GetPacketSize(); ++i) {
            const double close = i < int(closes.size()) ? closes[i] : 50.0;
            prices->SetValue(PDT_CLOSE, i, close);
            prices->SetValue(PDT_HIGH, i, close == DBL_MAX ? DBL_MAX : close + 10);
            prices->SetValue(PDT_LOW, i, close == DBL_MAX ? DBL_MAX : close - 10);
        }
    }

    // A second strategy object of the block, drawn after the first.
    CObjectIndex* AddStrategy(const QString& name)
    {
        CObjectIndex* added = Add(0, OBJECT_KIND_STRATEGY, YSCALE_LOGIC, name);
        added->SetObjLogicName(name);
        return added;
    }

    // An element of owner with signals 1.0 on the bars given (type: the signal's kind, 0 for
    // the formula's own), its mark shape and place.
    static CObjectElement* Signals(CObjectIndex* owner, const std::vector<int>& bars, int shape, int place,
                                   double type = 0, COLORREF colour = 0x0000FF)
    {
        const int e = owner->GetObjElementCount();
        CObjectElement* element = owner->AddObjElement(QStringLiteral("e%1").arg(e), PST_OHLC);
        element->SetLineColor(colour);
        element->SetSubInfo1(shape);
        element->SetSubInfo2(place);
        for (int i = 0; i < 10; ++i) {
            tagPacketCoreData bar;
            const bool on = std::find(bars.begin(), bars.end(), i) != bars.end();
            bar.dDateTime = on ? type : 0;
            bar.dClose = on ? 1.0 : 0.0;
            owner->AddObjLogicBasicData(e, bar);
        }
        return element;
    }

    static int Centre(int bar) { return 15 + 10 * bar; }
    int Size() { return GetSignalSizeOfItemWidth(block().CalcXWidth(0)); }
};

TEST(StrategyMarksRenderStacking, SecondObjectOnTheSameBarStandsTwoPixelsOut)
{
    // An up arrow below the bar and a down arrow above it: the second object's mark begins
    // two pixels beyond the first object's recorded one; on another bar it stays in place.
    struct Case {
        int shape;
        int place;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{4, 1}, Case{5, 0}}) {
        StrategyBlock f;
        CObjectElement* first = StrategyBlock::Signals(f.object, {2, 5}, c.shape, c.place);
        CObjectIndex* second = f.AddStrategy(QStringLiteral("Beta"));
        CObjectElement* next = StrategyBlock::Signals(second, {2, 6}, c.shape, c.place);
        f.block().DrawOptSignal(f.object, first, 0, 0, 0);
        f.block().DrawOptSignal(second, next, 0, 0, 1);
        ASSERT_EQ(first->GetSignalSize(), 2) << c.shape;
        ASSERT_EQ(next->GetSignalSize(), 2) << c.shape;
        const CRect a = first->GetSignal(0);
        const CRect b = next->GetSignal(0);
        EXPECT_EQ(a.left, b.left) << c.shape;
        if (c.place == 1) {
            EXPECT_EQ(b.top, a.bottom + 2) << c.shape;
        } else {
            EXPECT_EQ(b.bottom, a.top - 2) << c.shape;
        }
        // Bar 6 of the second object has no earlier mark: it stands where bar 5 of the first does.
        EXPECT_EQ(next->GetSignal(1).top, first->GetSignal(1).top) << c.shape;
        EXPECT_EQ(next->GetPatternLine(1), QList<int>{6}) << c.shape;
    }
}

// The long exit's and the short entry's marks of a bar where both fire above the bar as
// down arrows, for an object of this direction setting.
std::pair<CRect, CRect> LongExitAndShortEntry(int frequency)
{
    StrategyBlock f;
    f.object->SetObjFrequncy(frequency);
    StrategyBlock::Signals(f.object, {}, 0, 1);
    CObjectElement* longExit = StrategyBlock::Signals(f.object, {3}, 1, 0);
    CObjectElement* shortEntry = StrategyBlock::Signals(f.object, {3}, 1, 0);
    f.block().DrawOptSignal(f.object, longExit, 1, 0, 0);
    f.block().DrawOptSignal(f.object, shortEntry, 2, 0, 0);
    return {longExit->GetSignal(0), shortEntry->GetSignal(0)};
}

TEST(StrategyMarksRenderStacking, ShortEntryAboveTheLongExitOfTheSameBar)
{
    // Both directions: the short entry's arrow ends above the long exit's.
    const auto [exit, entry] = LongExitAndShortEntry(2);
    const int s = StrategyBlock().Size();
    // The long exit's point 5 pixels over the high of 60; the short entry 2s + 2 higher.
    EXPECT_EQ(exit.bottom, IndicaMarksBlock::Row(60) - 5);
    EXPECT_EQ(entry.bottom, exit.bottom - (2 * s + 2));
    EXPECT_LT(entry.bottom, exit.top) << "the arrows do not overlap";

    // One direction only: no stacking.
    const auto [a, b] = LongExitAndShortEntry(0);
    EXPECT_EQ(a, b);
}

TEST(StrategyMarksRenderMarks, ShapesRecordsAndSelectionFrames)
{
    StrategyBlock f;
    CObjectElement* entries = StrategyBlock::Signals(f.object, {1, 4}, 0, 1);
    f.Record();
    f.block().DrawOptSignal(f.object, entries, 0, 1, 0);
    const int s = f.Size();
    const int t = int(s / 3.0);
    // An up arrow below the low of 40: head at 5 pixels under it, the stem and its foot line.
    const int y = IndicaMarksBlock::Row(40) + 5;
    ASSERT_EQ(entries->GetSignalSize(), 2);
    EXPECT_EQ(entries->GetSignal(0), CRect(StrategyBlock::Centre(1) - t, y, StrategyBlock::Centre(1) + t + 1, y + 2 * s + 1));
    EXPECT_EQ(entries->GetPatternLine(0), QList<int>{1});
    EXPECT_EQ(entries->GetPatternLine(1), QList<int>{4});
    const QList<PaintRecord> heads = f.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[0].points[1], QPoint(StrategyBlock::Centre(1), y));
    // The frame of a selected mark: 3 pixels wider either side and 1 taller at the top.
    const QList<PaintRecord> rects = f.device.Of(PaintRecord::Rect);
    bool framed = false;
    for (const PaintRecord& r : rects)
        framed = framed || (r.rect.left() == StrategyBlock::Centre(1) - t - 3 && r.rect.top() == y - 1);
    EXPECT_TRUE(framed) << JoinedIndicaLines(DescribeIndicaRecords(f.Records()));

    // Shape 9 draws nothing but still records a mark (the rectangle before it: empty first).
    StrategyBlock none;
    CObjectElement* blank = StrategyBlock::Signals(none.object, {2, 3}, 9, 0);
    none.Record();
    none.block().DrawOptSignal(none.object, blank, 0, 0, 0);
    EXPECT_TRUE(none.Records().isEmpty()) << JoinedIndicaLines(DescribeIndicaRecords(none.Records()));
    ASSERT_EQ(blank->GetSignalSize(), 2);
    EXPECT_TRUE(blank->GetSignal(1).IsRectEmpty());

    // Without signals in view the list is emptied.
    StrategyBlock quiet;
    CObjectElement* element = StrategyBlock::Signals(quiet.object, {}, 0, 1);
    element->SetSignal(0, CRect(1, 1, 5, 5));
    quiet.block().DrawOptSignal(quiet.object, element, 0, 0, 0);
    EXPECT_EQ(element->GetSignalSize(), 0);
}

TEST(StrategyMarksRenderMarks, MarkWithoutAPriceIsLeftOut)
{
    // Bar 2 has no high or low: its mark is skipped, not drawn at the empty value's height.
    StrategyBlock f;
    f.SetPrices({50, 50, DBL_MAX, 50});
    CObjectElement* entries = StrategyBlock::Signals(f.object, {2, 3}, 0, 1);
    f.Record();
    f.block().DrawOptSignal(f.object, entries, 0, 0, 0);
    ASSERT_EQ(entries->GetSignalSize(), 1);
    EXPECT_EQ(entries->GetPatternLine(0), QList<int>{3});
    for (const PaintRecord& r : f.Records())
        EXPECT_GT(r.kind == PaintRecord::Polygon ? r.points[1].y() : 100, 10) << r.Describe().toStdString();
}

TEST(StrategyMarksRenderLabels, ExitRulesAndFormulaSignals)
{
    // Exit rule settings: 0 allowed loss, 1 and 2 the fall from the top, 3 the target, 4 the
    // bars, 5 the time of day; unit 0 percent, 1 price.
    const auto rule = [](double value, int unit, int weight = 1) {
        tagBaseParam p;
        p.dValue = value;
        p.nCalc = unit;
        p.crColor = 0x00A000;
        p.nStyle = 1;
        p.nWeight = weight;
        return p;
    };
    struct Case {
        int frequency;
        int element;
        double type;
        int band;
        tagBaseParam setting;
        int settingIndex;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 10, 0, rule(5, 0), 0, "최대허용손실(5.00%)"},
        {0, 1, 10, 0, rule(1234, 1), 0, "최대허용손실(1,234)"},
        {0, 1, 11, 0, rule(3, 0), 1, "최대수익대비하락(3.00%->1.50%)"},
        {0, 1, 12, 0, rule(8, 0), 3, "최대목표수익(8.00%)"},
        {0, 1, 13, 0, rule(2, 0, 5), 4, "최소가격변화(2.00%(#5))"},
        {0, 1, 14, 0, rule(1, 0, 1430), 5, "당일시간청산(1.00%(14:30))"},
        {0, 1, 14, 0, rule(1, 0, 100), 5, "당일시간청산()"},
        {0, 3, 10, 0, rule(5, 2), 0, "최대허용손실()"},
        {2, 1, 10, 0, rule(5, 0), 0, "[매수]최대허용손실"},
        {2, 3, 12, 0, rule(8, 0), 3, "[매도]최대목표수익"},
        {2, 0, 0, 1, rule(0, 0), 0, "Alpha(매수진입)"},
        {2, 3, 0, 1, rule(0, 0), 0, "Alpha(매도청산)"},
        {0, 1, 0, 1, rule(0, 0), 0, "Alpha(청산)"},
        {1, 2, 0, 1, rule(0, 0), 0, "Alpha(진입)"},
        {0, 0, 0, 0, rule(0, 0), 0, nullptr},
    };
    for (const Case& c : cases) {
        StrategyBlock f;
        f.object->SetObjFrequncy(c.frequency);
        f.object->SetIchimokuFiilBand(c.band);
        f.object->SetLogicBaseParam(c.settingIndex, c.setting);
        f.object->SetLogicBaseParam(2, rule(1.5, 0));
        CObjectElement* element = nullptr;
        for (int e = 0; e <= c.element; ++e)
            element = StrategyBlock::Signals(f.object, {5}, 0, 1, c.type);
        f.Record();
        f.block().DrawOptSignal(f.object, element, c.element, 0, 0);
        // One label (drawn in a run per script).
        const QStringList texts = f.device.Texts();
        if (!c.text) {
            EXPECT_TRUE(texts.isEmpty()) << JoinedIndicaLines(texts);
            continue;
        }
        EXPECT_EQ(texts.join(QString()), QString::fromUtf8(c.text)) << c.text;
        // An exit rule's label takes the rule's colour, a formula signal's the element's.
        const QList<PaintRecord> labels = f.device.Of(PaintRecord::Text);
        ASSERT_FALSE(labels.isEmpty());
        const bool ruleMark = c.type >= 10;
        EXPECT_EQ(labels[0].pen.color().rgb() & 0xFFFFFF, ruleMark ? 0x00A000u : 0xFF0000u) << c.text;
        // An exit's rule mark takes the rule's shape (a down arrow, style 1: its point at the
        // bottom) and colour instead of the element's up arrow.
        const QList<PaintRecord> heads = f.device.Of(PaintRecord::Polygon);
        ASSERT_EQ(heads.size(), 1) << c.text;
        const bool ruleShape = ruleMark && c.element % 2 == 1;
        EXPECT_EQ(heads[0].brush.color().rgb() & 0xFFFFFF, ruleShape ? 0x00A000u : 0xFF0000u) << c.text;
        EXPECT_EQ(heads[0].points[1].y() > heads[0].points[0].y(), ruleShape) << c.text;
    }
}

TEST(StrategyMarksRenderLabels, AnExitWithoutARuleNumberKeepsItsOwnMark)
{
    // An exit the strategy's own formula gave carries no rule number (the empty value): it
    // reads no exit-rule setting and keeps the element's shape and colour, without a label.
    StrategyBlock f;
    CObjectElement* element = nullptr;
    for (int e = 0; e <= 1; ++e)
        element = StrategyBlock::Signals(f.object, {5}, 0, 1, DBL_MAX);
    f.Record();
    f.block().DrawOptSignal(f.object, element, 1, 0, 0);
    EXPECT_TRUE(f.device.Texts().isEmpty()) << JoinedIndicaLines(f.device.Texts());
    const QList<PaintRecord> heads = f.device.Of(PaintRecord::Polygon);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].brush.color().rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_FALSE(heads[0].points[1].y() > heads[0].points[0].y()) << "the element's up arrow";
}

TEST(StrategyMarksRenderLabels, KeptTwoPixelsInsideTheBlock)
{
    // Labels of marks on the first and the last bar: the one starting left of the block begins
    // 2 pixels inside its left edge, the one ending right of it ends 2 pixels inside the right.
    StrategyBlock f;
    // Bars of 40 pixels in a block 400 wide (the two labels apart).
    f.block().m_rcBlock = CRect(10, 10, 410, 110);
    f.block().m_dBarWidth = f.block().CalcXWidth(0);
    tagBaseParam target;
    target.dValue = 8;
    target.nCalc = 0;
    target.nStyle = 0;
    f.object->SetLogicBaseParam(3, target);
    StrategyBlock::Signals(f.object, {}, 0, 1);
    CObjectElement* entries = StrategyBlock::Signals(f.object, {0, 9}, 0, 1, 12);
    f.Record();
    f.block().DrawOptSignal(f.object, entries, 1, 0, 0);
    ASSERT_EQ(f.device.Texts(), QStringList({QStringLiteral("최대목표수익(8.00%)"), QStringLiteral("최대목표수익(8.00%)")}));
    const QList<PaintRecord> labels = f.device.Of(PaintRecord::Text);
    ASSERT_EQ(labels.size(), 2);
    const CRect block = f.block().m_rcBlock;
    EXPECT_EQ(labels[0].rect.left(), block.left + 2);
    EXPECT_EQ(labels[1].rect.left() + labels[1].rect.width(), block.right - 2);
    // Below the mark: the label's top 2 pixels under the mark's bottom.
    EXPECT_EQ(labels[0].rect.top(), entries->GetSignal(0).bottom + 2);
}

TEST(StrategyMarksRenderLabels, ANameOverAnotherIsLeftOutAndItsMarkStays)
{
    // Entries on bars 3 and 4 and their exits on bars 4 and 5 of a narrow block: every mark is
    // drawn, but a name that would run over one already written (this element's or an earlier
    // element's of the pass) is left out.
    StrategyBlock f;
    f.object->SetIchimokuFiilBand(1);
    // Marks on the price scale, as a chart's strategy draws them.
    f.object->SetObjYScaleType(YSCALE_ANY);
    f.block().m_rcBlock = CRect(10, 10, 210, 110);
    f.block().m_dBarWidth = f.block().CalcXWidth(0);
    CObjectElement* entries = StrategyBlock::Signals(f.object, {3, 4}, 0, 1);
    CObjectElement* exits = StrategyBlock::Signals(f.object, {4, 5}, 0, 1);
    f.Record();
    f.block().DrawFMOptimize(f.object, 0, 0);
    EXPECT_EQ(entries->GetSignalSize(), 2);
    EXPECT_EQ(exits->GetSignalSize(), 2);
    const QList<PaintRecord> labels = f.device.Of(PaintRecord::Text);
    ASSERT_FALSE(labels.isEmpty());
    for (int a = 0; a < labels.size(); ++a)
        for (int b = a + 1; b < labels.size(); ++b)
            EXPECT_FALSE(labels[a].rect.intersects(labels[b].rect)) << a << " runs over " << b;
    EXPECT_LT(labels.size(), 4) << "every name was written";
    // A new pass writes the same names again.
    f.Record();
    f.block().DrawFMOptimize(f.object, 0, 0);
    EXPECT_EQ(f.device.Of(PaintRecord::Text).size(), 2 * labels.size());
}

// Lines as "from-to colour" for comparison.
QStringList LinesWithColours(const QList<PaintRecord>& lines)
{
    QStringList out;
    for (const PaintRecord& r : lines)
        out << QStringLiteral("(%1,%2)-(%3,%4) %5")
                   .arg(r.points[0].x())
                   .arg(r.points[0].y())
                   .arg(r.points[1].x())
                   .arg(r.points[1].y())
                   .arg(r.pen.color().rgb() & 0xFFFFFF, 6, 16, QChar(u'0'));
    return out;
}

CPoint Centre(const CRect& r)
{
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

QString LineText(CPoint a, CPoint b, unsigned colour)
{
    return QStringLiteral("(%1,%2)-(%3,%4) %5").arg(a.x).arg(a.y).arg(b.x).arg(b.y).arg(colour, 6, 16, QChar(u'0'));
}

TEST(StrategyMarksRenderEnterExit, LinesBetweenTheRecordedMarks)
{
    // Long trades: in at bar 1 (close 40) out at 3 (close 60), a profit; in at 4 (60) out at
    // 4 on the same bar (60, equal: the pen before); in at 6 (70) out at 8 (45), a loss; in
    // at 9 with no exit yet: no line.
    StrategyBlock f;
    f.SetPrices({50, 40, 50, 60, 60, 50, 70, 50, 45, 50});
    f.object->SetOptProfitLineColor(0x0000FF);
    f.object->SetOptLossLineColor(0xFF0000);
    CObjectElement* entries = StrategyBlock::Signals(f.object, {1, 4, 6, 9}, 0, 1);
    CObjectElement* exits = StrategyBlock::Signals(f.object, {3, 4, 8}, 1, 0);
    f.block().DrawOptSignal(f.object, entries, 0, 0, 0);
    f.block().DrawOptSignal(f.object, exits, 1, 0, 0);
    f.Record();
    f.block().DrawOptEnterExitLine(f.object, entries, exits);
    const QStringList lines = LinesWithColours(f.device.Of(PaintRecord::Line));
    // QColor of a COLORREF 0x0000FF (red in BGR order) is rgb 0xFF0000.
    const QStringList expected{
        LineText(Centre(entries->GetSignal(0)), Centre(exits->GetSignal(0)), 0xFF0000),
        LineText(Centre(entries->GetSignal(1)), Centre(exits->GetSignal(1)), 0xFF0000),
        LineText(Centre(entries->GetSignal(2)), Centre(exits->GetSignal(2)), 0x0000FF),
    };
    EXPECT_EQ(lines, expected) << JoinedIndicaLines(lines);

    // Nothing recorded on either side: nothing drawn.
    StrategyBlock empty;
    CObjectElement* e = StrategyBlock::Signals(empty.object, {}, 0, 1);
    CObjectElement* x = StrategyBlock::Signals(empty.object, {}, 1, 0);
    empty.Record();
    empty.block().DrawOptEnterExitLine(empty.object, e, x);
    EXPECT_TRUE(empty.Records().isEmpty());
}

TEST(StrategyMarksRenderEnterExit, PartnersOutOfView)
{
    // The view starts at bar 3: the entry of bar 1 is out of view, its exit at bar 4 is
    // joined to where the entry's mark would stand (5 under the low, two bars left of the
    // block). The last entry at bar 6 exits at bar 9, past the view's end at bar 7.
    StrategyBlock f;
    f.SetPrices({50, 40, 50, 50, 60, 50, 50, 50, 50, 30});
    f.pane.SetStartIndex(3);
    f.pane.SetEndIndex(7);
    CObjectElement* entries = StrategyBlock::Signals(f.object, {1, 6}, 0, 1);
    CObjectElement* exits = StrategyBlock::Signals(f.object, {4, 9}, 1, 0);
    f.block().DrawOptSignal(f.object, entries, 0, 0, 0);
    f.block().DrawOptSignal(f.object, exits, 1, 0, 0);
    ASSERT_EQ(entries->GetSignalSize(), 1);
    ASSERT_EQ(exits->GetSignalSize(), 1);
    f.Record();
    f.block().DrawOptEnterExitLine(f.object, entries, exits);
    const QList<PaintRecord> lines = f.device.Of(PaintRecord::Line);
    ASSERT_EQ(lines.size(), 2) << JoinedIndicaLines(LinesWithColours(lines));
    const int x0 = f.block().CalcXCenterPos(0, 0);
    EXPECT_EQ(lines[0].points[0], QPoint(x0 - 20, IndicaMarksBlock::Row(30) + 5));
    const CPoint exitCentre = Centre(exits->GetSignal(0));
    EXPECT_EQ(lines[0].points[1], QPoint(exitCentre.x, exitCentre.y));
    EXPECT_EQ(lines[1].points[1], QPoint(x0 + 60, IndicaMarksBlock::Row(40) - 5));

    // No entry before the view's first exit: no line comes in from the left.
    StrategyBlock g;
    g.pane.SetStartIndex(3);
    CObjectElement* lateEntries = StrategyBlock::Signals(g.object, {6}, 0, 1);
    CObjectElement* earlyExits = StrategyBlock::Signals(g.object, {4}, 1, 0);
    g.block().DrawOptSignal(g.object, lateEntries, 0, 0, 0);
    g.block().DrawOptSignal(g.object, earlyExits, 1, 0, 0);
    g.Record();
    g.block().DrawOptEnterExitLine(g.object, lateEntries, earlyExits);
    EXPECT_TRUE(g.device.Of(PaintRecord::Line).isEmpty()) << JoinedIndicaLines(LinesWithColours(g.device.Of(PaintRecord::Line)));
}

TEST(StrategyMarksRenderEnterExit, TwoStrategiesThroughTheirDrawer)
{
    // Two long-only strategies entering on bar 2 below the bar and exiting on bar 5, drawn by
    // the block's strategy drawer one after the other: the second one's entry stands 2 pixels
    // below the first one's and its line (in the profit pen) starts from its own entry mark.
    StrategyBlock f;
    f.SetPrices({50, 50, 40, 50, 50, 60});
    f.object->SetObjYScaleType(YSCALE_ANY);
    f.object->SetObjFrequncy(0);
    CObjectIndex* second = f.AddStrategy(QStringLiteral("Beta"));
    second->SetObjYScaleType(YSCALE_ANY);
    second->SetObjFrequncy(0);
    CObjectElement* marks[2][2];
    CObjectIndex* objects[2] = {f.object, second};
    for (int o = 0; o < 2; ++o) {
        marks[o][0] = StrategyBlock::Signals(objects[o], {2}, 0, 1, 0, 0x808080);
        marks[o][1] = StrategyBlock::Signals(objects[o], {5}, 1, 0, 0, 0x808080);
    }
    f.Record();
    f.block().DrawFMOptimize(f.object, 0, 0);
    f.block().DrawFMOptimize(second, 0, 1);
    ASSERT_EQ(marks[1][0]->GetSignalSize(), 1);
    EXPECT_EQ(marks[1][0]->GetSignal(0).top, marks[0][0]->GetSignal(0).bottom + 2);
    QStringList joins;
    for (const PaintRecord& r : f.Records())
        if (r.kind == PaintRecord::Line && r.pen.color().rgb() == QColor(Qt::red).rgb())
            joins << r.Describe();
    ASSERT_EQ(joins.size(), 2) << JoinedIndicaLines(joins);
    for (int o = 0; o < 2; ++o) {
        const CPoint from = Centre(marks[o][0]->GetSignal(0));
        const CPoint to = Centre(marks[o][1]->GetSignal(0));
        EXPECT_TRUE(joins[o].contains(QStringLiteral("(%1,%2)-(%3,%4)").arg(from.x).arg(from.y).arg(to.x).arg(to.y)))
            << JoinedIndicaLines(joins);
    }
}

} // namespace
