// What a block reports under the mouse: objects and their elements, titles, marks, reply
// signals, caption buttons and value axes.
#include "BlockPaintFixture.h"
#include "IndicaPaintFixture.h"

#include "axes/YLayer.h"

#include <gtest/gtest.h>

namespace {

// Ten bars 20 pixels wide (bar k centred on x = 20k + 10) on the scale 0..100 (value v on
// row 110 - v). Object 0 draws one line at 30; object 1, drawn over it, two lines: 60, and
// 80 except at bar 5 where it dips onto object 0's line.
struct TwoIndicators : IndicaBlock {
    TwoIndicators() : IndicaBlock(10, 20.0)
    {
        Element(std::vector<double>(10, 30.0));
        second = Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("Logic2"));
        second->SetObjMaxValue(100);
        second->SetObjMinValue(0);
        std::vector<double> dip(10, 80.0);
        dip[5] = 30.0;
        AddLine(second, std::vector<double>(10, 60.0));
        AddLine(second, dip);
    }
    void AddLine(CObjectIndex* target, const std::vector<double>& values)
    {
        CObjectElement* elm = target->AddObjElement(QStringLiteral("Line"), PST_OHLC);
        Fill(elm, values);
    }
    struct Hit {
        int result, position, part;
        bool operator==(const Hit&) const = default;
    };
    Hit At(CPoint p, int act = 0)
    {
        Hit h{};
        h.result = block().CheckSelectObject(p.x, p.y, &h.position, &h.part, act);
        return h;
    }
    CObjectIndex* second = nullptr;
};

std::ostream& operator<<(std::ostream& out, const TwoIndicators::Hit& h)
{
    return out << "(" << h.result << ", " << h.position << ", " << h.part << ")";
}

TEST(PaneHitTest, ObjectUnderThePoint)
{
    const struct {
        const char* name;
        CPoint point;
        TwoIndicators::Hit hit;
    } cases[] = {
        {"the lower object's one line: the whole object", {50, 80}, {1, 0, 1000}},
        {"3 pixels off the line", {50, 83}, {1, 0, 1000}},
        {"4 pixels off: the segment to the next bar", {50, 84}, {1, 0, 1000}},
        {"5 pixels off: nothing", {50, 85}, {0, -1, -1}},
        {"the upper object's first line", {50, 50}, {1, 1, 0}},
        {"its second line", {50, 30}, {1, 1, 1}},
        {"both objects on one point: the one drawn on top", {110, 80}, {1, 1, 1}},
        {"more than 6 left of the first bar's centre", {3, 80}, {0, -1, -1}},
        {"6 left of it", {4, 80}, {1, 0, 1000}},
        {"3 right of the last bar's centre", {193, 80}, {1, 0, 1000}},
        {"more than 3 right of it: no next value", {194, 80}, {0, -1, -1}},
        {"above the block", {50, 5}, {0, -1, -1}},
    };
    TwoIndicators f;
    for (const auto& c : cases)
        EXPECT_EQ(f.At(c.point), c.hit) << c.name;

    // In the price block, tool-tip modes above 1 find the object drawn first.
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"));
    f.pane.SetToolTipEx(2);
    EXPECT_EQ(f.At({110, 80}), (TwoIndicators::Hit{1, 0, 1000})) << "both objects on one point";
    f.pane.SetToolTipEx(1);
    EXPECT_EQ(f.At({110, 80}), (TwoIndicators::Hit{1, 1, 1}));
    delete f.block().m_arrObject.takeLast();

    // Marks drawn as dots have no segments: the band alone, 3 pixels either way.
    f.object->GetObjElement(0)->SetElmIndicaType(3);
    EXPECT_EQ(f.At({50, 83}), (TwoIndicators::Hit{1, 0, 1000}));
    EXPECT_EQ(f.At({50, 84}), (TwoIndicators::Hit{0, -1, -1}));
    EXPECT_EQ(f.At({3, 80}), (TwoIndicators::Hit{1, 0, 1000})) << "dots start at the first bar's edge";

    f.pane.SetXAxisDataFormat(200);
    EXPECT_EQ(f.At({50, 80}), (TwoIndicators::Hit{0, -1, -1})) << "a value X axis has no bars to hit";
}

TEST(PaneHitTest, ClickRecordsTheSelection)
{
    TwoIndicators f;
    EXPECT_EQ(f.At({50, 30}, 1), (TwoIndicators::Hit{1, 1, 1}));
    EXPECT_EQ(f.second->GetElmSelectedIndex(), 1);
    EXPECT_EQ(f.object->GetElmSelectedIndex(), -1);

    // A single-element object is selected as a whole; the earlier selection goes.
    EXPECT_EQ(f.At({50, 80}, 1), (TwoIndicators::Hit{1, 0, 1000}));
    EXPECT_EQ(f.object->GetElmSelectedIndex(), 1000);
    EXPECT_EQ(f.second->GetElmSelectedIndex(), -1);

    // Hovering changes nothing.
    EXPECT_EQ(f.At({50, 30}, 0), (TwoIndicators::Hit{1, 1, 1}));
    EXPECT_EQ(f.object->GetElmSelectedIndex(), 1000);
}

TEST(PaneHitTest, SignalElementTitlesMarksAndReplySignals)
{
    TwoIndicators f;
    // A visible signal element: the single line reports element 0, the signal line 100.
    CObjectElement* signal = f.object->AddObjSigElement(0x00FF00);
    for (int i = 0; i < 10; ++i)
        signal->GetElementPacket()->Add(PDT_CLOSE, 10.0, 1);
    EXPECT_EQ(f.At({50, 80}), (TwoIndicators::Hit{1, 0, 0}));
    EXPECT_EQ(f.At({50, 100}, 1), (TwoIndicators::Hit{1, 0, 100}));
    EXPECT_EQ(f.object->GetElmSelectedIndex(), 100);
    signal->SetLineStyle(5);
    EXPECT_EQ(f.At({50, 100}), (TwoIndicators::Hit{0, -1, -1})) << "a hidden signal line";

    // Titles: the object (part -1); a click selects the whole, or the element whose title
    // lies under the point.
    f.object->SetObjTitleRect(CRect(0, 10, 40, 20));
    f.second->SetObjTitleRect(CRect(40, 10, 120, 20));
    f.second->GetObjElement(1)->SetElmTitleRect(80, 10, 120, 20);
    EXPECT_EQ(f.At({5, 15}, 1), (TwoIndicators::Hit{1, 0, -1}));
    EXPECT_EQ(f.object->GetElmSelectedIndex(), 1000);
    EXPECT_EQ(f.At({50, 15}, 1), (TwoIndicators::Hit{1, 1, -1}));
    EXPECT_EQ(f.second->GetElmSelectedIndex(), 1000);
    EXPECT_EQ(f.At({90, 15}, 1), (TwoIndicators::Hit{1, 1, -1}));
    EXPECT_EQ(f.second->GetElmSelectedIndex(), 1);
    // The frames that draw no title for an object with every line hidden hit none there.
    for (int line = 0; line < f.second->GetObjElementCount(); ++line)
        f.second->GetObjElement(line)->SetLineStyle(5);
    for (const int frame : {0, 1, 2, 7, 8}) {
        f.pane.SetChartFrameType(frame);
        const bool titled = frame == 0;
        EXPECT_EQ(f.At({50, 15}), titled ? (TwoIndicators::Hit{1, 1, -1}) : (TwoIndicators::Hit{0, -1, -1}))
            << "frame " << frame;
    }
    f.pane.SetChartFrameType(0);
    for (int line = 0; line < f.second->GetObjElementCount(); ++line)
        f.second->GetObjElement(line)->SetLineStyle(0);
    f.pane.SetTitleDspType(-1);
    EXPECT_EQ(f.At({5, 15}), (TwoIndicators::Hit{0, -1, -1})) << "no titles shown";

    // Swing marks (position 1000) under the point, when shown.
    CDrawBlock& b = f.block();
    b.m_SwingObject.AddObjElement(QStringLiteral("Swing"), PST_OHLC);
    b.m_SwingObject.AddObjElement(QStringLiteral("Swing"), PST_OHLC)->SetSignal(3, CRect(60, 12, 70, 22));
    EXPECT_EQ(f.At({65, 15}), (TwoIndicators::Hit{0, -1, -1}));
    b.m_bShowSwing = 1;
    EXPECT_EQ(f.At({65, 15}, 1), (TwoIndicators::Hit{1, 1000, 1}));
    EXPECT_EQ(b.m_bSwingSelected, 1);
    EXPECT_EQ(b.m_SwingObject.GetElmSelectedIndex(), 1000);

    // A reply-signal mark, grown by a pixel, wins over the line under it.
    // Marks are kept under keys 0, 1, 2, ...; the third one lies under the point.
    b.SetReplySignal(0, 0, 0, CRect(200, 75, 210, 85));
    b.SetReplySignal(1, 1, 0, CRect(220, 75, 230, 85));
    b.SetReplySignal(2, 2, 0, CRect(45, 75, 55, 85));
    EXPECT_EQ(f.At({55, 80}), (TwoIndicators::Hit{1, 2, 10000}));
    EXPECT_EQ(f.At({56, 80}), (TwoIndicators::Hit{1, 0, 1000})) << "past the grown edge: the line";
}

TEST(PaneHitTest, CaptionButtons)
{
    IndicaBlock f;
    CDrawBlock& b = f.block();
    b.m_rcButton0 = CRect(0, 0, 10, 10);
    b.m_rcButton1 = CRect(10, 0, 20, 10);
    b.m_rcButton2 = CRect(20, 0, 30, 10);
    b.m_rcButton3 = CRect(30, 0, 40, 10);
    b.m_rcButton4 = CRect(40, 0, 50, 10);
    b.m_rcButton5 = CRect(50, 0, 60, 10);
    const struct {
        int x, hasPrice, hover, area;
    } cases[] = {
        {5, 0, 0, 1},  {5, 1, -1, 1}, {15, 1, 1, 1}, {25, 0, 2, 1},  {35, 0, 3, 1},
        {45, 1, 4, 0}, {45, 0, -1, 0}, {55, 1, 5, 0}, {60, 1, -1, 0},
    };
    for (const auto& c : cases) {
        b.m_bHasPrice = c.hasPrice;
        EXPECT_EQ(b.CheckBlockButtonHover(c.x, 5), c.hover) << c.x << " price " << c.hasPrice;
        EXPECT_EQ(b.CheckBlockButtonArea(c.x, 5), c.area) << c.x;
        EXPECT_EQ(b.CheckBlockButtons(c.x, 5, 1), c.hover) << c.x;
        EXPECT_EQ(b.m_nHotButton, c.hover) << c.x;
    }
    // Releasing on a button carries it out and clears the hot button.
    b.m_bHasPrice = 0;
    EXPECT_EQ(b.CheckBlockButtons(15, 5, 0), 1);
    EXPECT_EQ(b.CheckBlockButtons(25, 5, 0), 2);
    EXPECT_EQ(b.CheckBlockButtons(35, 5, 0), 3);
    EXPECT_EQ(b.m_nHotButton, -1);
    EXPECT_EQ(b.m_bExpanded, 1);
    EXPECT_EQ(b.m_bLogScale, 1);
    EXPECT_EQ(b.m_bInvertScale, 1);
    b.CheckBlockButtons(35, 5, 0);
    EXPECT_EQ(b.m_bInvertScale, 0);
}

TEST(PaneHitTest, ValueAxesTheModeShows)
{
    IndicaBlock f;
    CDrawBlock& b = f.block();
    b.m_pLeftYLayer->m_rcLayer = CRect(0, 10, 40, 110);
    b.m_pRightYLayer->m_rcLayer = CRect(240, 10, 280, 110);
    const struct {
        int mode, leftAuto, x, expected;
    } cases[] = {
        {0, 0, 20, 1}, {0, 0, 260, 1}, {1, 0, 20, 1},  {1, 0, 260, 0}, {2, 0, 20, 0}, {2, 0, 260, 1},
        {3, 0, 20, 0}, {3, 1, 20, 1},  {3, 0, 260, 1}, {0, 0, 40, 1},  {0, 0, 41, 0}, {0, 0, 239, 1},
        {0, 0, 238, 0},
    };
    for (const auto& c : cases) {
        b.m_nYLayerExist = c.mode;
        f.pane.SetYLayerLeft_Auto(c.leftAuto);
        EXPECT_EQ(b.CheckYLayerPos(c.x, 50), c.expected) << "mode " << c.mode << " x " << c.x;
    }
}

} // namespace

namespace {

// Ten bars of closes 100 to 109 in a block at x 50..150, y 20..220, priced 99..110.
struct PriceBlock : BlockOnCanvas {
    PriceBlock()
    {
        price = Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"));
        price->AddObjEmptyElement();
        CDrawBlock& b = Block(0);
        b.m_bHasPrice = 1;
        b.m_dPriceYMax = 110;
        b.m_dPriceYMin = 99;
    }
    CPoint On(int bar, int dy = 0) { return {Block(0).CalcXCenter(bar), Block(0).CalcBarEdgeYPos(bar, price, 1) + dy}; }
    TwoIndicators::Hit At(CPoint p, int act)
    {
        TwoIndicators::Hit h{};
        h.result = Block(0).CheckSelectObject(p.x, p.y, &h.position, &h.part, act);
        return h;
    }
    CObjectIndex* price = nullptr;
};

TEST(PaneHitTest, PriceObjectByPriceKind)
{
    PriceBlock f;
    CDrawBlock& b = f.Block(0);
    ASSERT_GT(f.On(2).y, f.On(7).y) << "rising closes rise on screen";
    const struct {
        const char* name;
        int priceKind;
        CPoint point;
        int act;
        TwoIndicators::Hit hit;
    } cases[] = {
        {"close line: on it", 1, f.On(4), 0, {1, 0, 0}},
        {"close line: a click selects the whole price", 1, f.On(4), 1, {1, 0, 1000}},
        {"close line: 3 below", 1, f.On(4, 3), 0, {1, 0, 0}},
        {"candles: equal ends, 3 above", 0, f.On(4, -3), 0, {1, 0, 0}},
        {"candles: 4 above, no segments", 0, f.On(4, -4), 0, {0, -1, -1}},
        {"close line: far off", 1, f.On(4, -30), 0, {0, -1, -1}},
    };
    for (const auto& c : cases) {
        b.m_nPriceKind = c.priceKind;
        EXPECT_EQ(f.At(c.point, c.act), c.hit) << c.name;
    }

    // A volume-at-price chart: its marks are found by hovering, a click selects nothing.
    b.m_nPriceKind = 4;
    f.price->GetObjElement(0)->SetSignal(5, CRect(100, 60, 110, 70));
    EXPECT_EQ(f.At({105, 65}, 0), (TwoIndicators::Hit{1, 0, 1000}));
    EXPECT_EQ(f.At({105, 65}, 1), (TwoIndicators::Hit{0, -1, -1}));
    EXPECT_EQ(f.price->GetElmSelectedIndex(), -1);
}

} // namespace

namespace {

TEST(PaneHitTest, ComparedCandlesOnTheirOwnScaleAndSignalMarks)
{
    IndicaBlock f(10, 20.0);
    CDrawBlock& b = f.block();
    // Bar i of the compared series: high 10 + i, low 5 + i; its own range 5..19.
    CObjectIndex* compare = f.Add(0, OBJECT_KIND_COMPARE, YSCALE_PRICE, QStringLiteral("비교"));
    CObjectElement* candles = compare->AddObjElement(QStringLiteral("Candle"), PST_OHLC);
    candles->SetElmIndicaType(ENObjectIndicaType(6));
    for (int i = 0; i < 10; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = i + 1.0;
        bar.dOpen = bar.dClose = 7.0 + i;
        bar.dHigh = 10.0 + i;
        bar.dLow = 5.0 + i;
        candles->GetElementPacket()->AddBasic(bar);
    }
    b.m_dPriceYMax = 100;
    b.m_dPriceYMin = 0;
    auto at = [&](int x, double value, double max, double min) {
        int position = -1, part = -1;
        const int y = b.CalcYPosInRange(value, max, min, 0);
        return b.CheckSelectObject(x, y, &position, &part, 0) == 1 ? position * 10000 + part : -1;
    };
    const int hitCompare = 1 * 10000 + 1000;
    b.m_CompareBase[0] = 1; // own scale
    EXPECT_EQ(at(70, 10.0, 19, 5), hitCompare) << "inside bar 3's candle (8..13)";
    EXPECT_EQ(at(70, 15.0, 19, 5), -1) << "above its high";
    EXPECT_EQ(at(70, 10.0, 100, 0), -1) << "where the price scale would put it";
    b.m_CompareBase[0] = 2; // the price scale
    EXPECT_EQ(at(70, 10.0, 100, 0), hitCompare);
    EXPECT_EQ(at(70, 10.0, 19, 5), -1);

    // A signal object: the element whose mark lies under the point.
    CObjectIndex* signal = f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_PRICE, QStringLiteral("신호"));
    signal->AddObjElement(QStringLiteral("Buy"), PST_OHLC);
    signal->AddObjElement(QStringLiteral("Sell"), PST_OHLC)->SetSignal(7, CRect(145, 40, 155, 50));
    int position = -1, part = -1;
    EXPECT_EQ(b.CheckSelectObject(150, 45, &position, &part, 0), 1);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(part, 1);
}

} // namespace
