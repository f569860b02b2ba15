// The drawing pass of a special-chart block: the order of its steps and renderers by scale
// mode, axis mode and kind, the indicator dispatch, the markers of the extremes, the
// selection squares, today's range bar, the base value lines and the divider lines, the
// pane's paint of its special-chart blocks and the fault guard around a block's pass.
#include "SpecialPassFixture.h"
#include "WarningSpy.h"

#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

using Arrange = std::function<void(SpecialPassPane&)>;

// The trailing 0 marks an axis drawn in full. The one-axis and no-axis cases below expect
// DrawYLayer(right,1) instead, where the right axis serves as the grid.
const QStringList kBothAxes{QStringLiteral("DrawYLayer(left,0)"), QStringLiteral("DrawYLayer(right,0)")};

// Joins the step lists in the order given, so an expected pass can be put together from shared
// pieces such as kBothAxes and tail. A braced string among the arguments becomes a list of one
// step.
QStringList Concat(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList& part : parts)
        all += part;
    return all;
}

// Compares channel by channel. A COLORREF keeps red in its low byte and blue in its third, so
// 0x0000FF is red and 0xFF0000 is blue, the reverse of the usual #rrggbb reading. The tolerance
// leaves room for small differences in blending.
bool Near(QColor a, COLORREF b, int tolerance = 12)
{
    return std::abs(a.red() - int(b & 0xFF)) <= tolerance && std::abs(a.green() - int((b >> 8) & 0xFF)) <= tolerance
           && std::abs(a.blue() - int((b >> 16) & 0xFF)) <= tolerance;
}

// Gives the colour as #rrggbb in a std::string, which a failed expectation can print.
std::string Name(QColor c)
{
    return c.name().toStdString();
}

} // namespace

// Compares the whole trace of one pass for each arrangement, so a missing, additional or reordered
// step fails. In a step, #n is the object's place in the block in the order it was added, and the
// number after it is 1 when the object or element is drawn selected.
TEST(SpecialPass, StepsAndRenderersInThePassOrder)
{
    // The end of a pass in a block that stands alone and shows its title. Cases with a second
    // block, without a title or of another kind spell out their own ending.
    const QStringList tail{QStringLiteral("DrawHorzVertBaseLine()"), QStringLiteral("DrawBlockTitle(9)"),
                           QStringLiteral("DrawScaleButtons()")};
    // Both steps follow the price renderer and carry no clip mark in any scale mode. The #0 holds
    // because the cases using this list add the price object first.
    const QStringList priceExtras{QStringLiteral("DrawTodayRangeBar()"), QStringLiteral("DrawHighLowRatio(#0)")};
    const struct {
        const char* what;
        Arrange arrange;
        QStringList expected;
    } cases[] = {
        {"automatic scale: price, its base lines and extras, volume, indicator, then title and buttons",
         [](SpecialPassPane& f) { f.PriceVolumeIndicator(); },
         Concat({{QStringLiteral("CalcBlockScale()")}, kBothAxes,
                 {QStringLiteral("DrawRenkoChart(#0,0)"), QStringLiteral("DrawBaseLine()")}, priceExtras,
                 {QStringLiteral("DrawVolumeBarChart(#1,0)"), QStringLiteral("DrawIndicaLine(#2,a,0)")}, tail})},
        {"base lines beneath the price when it lies on top; the selected object is drawn selected",
         [](SpecialPassPane& f) {
             // Adds price, volume and indicator as #0, #1 and #2. Selecting object 0 must turn
             // just the price's flag to 1, while the volume and the indicator keep 0.
             f.PriceVolumeIndicator();
             f.pane.SetPriceTopMost(1);
             f.block->SetSelectedObject(0);
         },
         Concat({{QStringLiteral("CalcBlockScale()")}, kBothAxes,
                 {QStringLiteral("DrawBaseLine()"), QStringLiteral("DrawRenkoChart(#0,1)")}, priceExtras,
                 {QStringLiteral("DrawVolumeBarChart(#1,0)"), QStringLiteral("DrawIndicaLine(#2,a,0)")}, tail})},
        {"fixed scale: every series clipped to the block first, the extras unclipped after",
         [](SpecialPassPane& f) {
             // Scale mode 3 is the fixed scale, where values may lie outside the block, hence the
             // clip mark on each series and on the base lines. The price extras move behind the
             // indicator here, whereas on the automatic scale they come straight after the price.
             f.PriceVolumeIndicator();
             f.block->m_nYScaleMode = 3;
         },
         Concat({{QStringLiteral("CalcBlockScale()")}, kBothAxes,
                 {QStringLiteral("DrawRenkoChart(#0,0) clip"), QStringLiteral("DrawBaseLine() clip"),
                  QStringLiteral("DrawVolumeBarChart(#1,0) clip"), QStringLiteral("DrawIndicaLine(#2,a,0) clip")},
                 priceExtras, tail})},
        {"price-dependent scale: indicators on the price scale first, clipped; others are not drawn",
         [](SpecialPassPane& f) {
             // The fixture's indicator #2 is on scale 0, the price's. The one added next becomes
             // #3 on scale 4, and no step for it may appear in the trace.
             f.PriceVolumeIndicator();
             f.Indicator(4);
             f.pane.SetPriceDependYScale(1);
         },
         Concat({{QStringLiteral("CalcBlockScale()")}, kBothAxes, {QStringLiteral("DrawIndicaLine(#2,a,0) clip")},
                 {QStringLiteral("DrawRenkoChart(#0,0)"), QStringLiteral("DrawBaseLine()")}, priceExtras,
                 {QStringLiteral("DrawVolumeBarChart(#1,0)")}, tail})},
        {"left axis only: the right axis as grid, the left over the data again; frame margin frames the right",
         [](SpecialPassPane& f) {
             // Axis mode 1 shows the left axis alone. It is expected twice, before the series and
             // again after the price extras, so that the data does not cover it. The frame margin
             // adds the DrawLayerFrame step.
             f.Add(OBJECT_KIND_PRICE, 0);
             f.block->m_nYLayerMode = 1;
             f.pane.SetFrameMargin(2);
         },
         Concat({{QStringLiteral("CalcBlockScale()"), QStringLiteral("DrawYLayer(right,1)"),
                  QStringLiteral("DrawYLayer(left,0)"), QStringLiteral("DrawLayerFrame(right)"),
                  QStringLiteral("DrawRenkoChart(#0,0)"), QStringLiteral("DrawBaseLine()")},
                 priceExtras, {QStringLiteral("DrawYLayer(left,0)")}, tail})},
        {"no axes: the right one as grid and the frames; no title, a volume line, two blocks",
         [](SpecialPassPane& f) {
             // Volume type 1 selects the line renderer in place of the bars. The volume is the
             // sole object and so #0, and without a price object neither DrawBaseLine nor the
             // price extras appear. The second block brings the DrawWindowButtons step.
             f.Add(OBJECT_KIND_VOLUME, 1)->SetObjVolumeType(1);
             f.block->m_nYLayerMode = -1;
             f.pane.SetTitleDspType(-1);
             f.pane.CreateCalcBlock(1, 0);
         },
         {QStringLiteral("CalcBlockScale()"), QStringLiteral("DrawYLayer(right,1)"), QStringLiteral("DrawYLayerFrames()"),
          QStringLiteral("DrawVolumeLineChart(#0,0)"), QStringLiteral("DrawHorzVertBaseLine()"),
          QStringLiteral("DrawWindowButtons()"), QStringLiteral("DrawScaleButtons()")}},
        {"an empty block: its axes and, with two blocks, its window buttons",
         [](SpecialPassPane& f) {
             // Bars(0) empties both stores after the price object is in place. With no records the
             // pass draws the axes but neither computes a scale nor reaches a renderer, the title
             // or the scale buttons.
             f.Add(OBJECT_KIND_PRICE, 0);
             f.Bars(0);
             f.pane.CreateCalcBlock(1, 0);
         },
         Concat({kBothAxes, {QStringLiteral("DrawWindowButtons()")}})},
        {"the filled Ichimoku cloud under every series, its lines later; the cycle chart's title bar",
         [](SpecialPassPane& f) {
             // The filled cloud of #1 comes before the line of #0, so the fill lies beneath the
             // series whatever the order of the objects. No DrawIndicaLine for #1 is expected:
             // kind 17 is among those for which the dispatch test below finds that
             // DrawIndicaObject draws nothing.
             f.block->m_nPriceKind = 17;
             f.Add(OBJECT_KIND_CYCLE, 0)->AddObjElement(QStringLiteral("c"), PST_CLOSE);
             f.Indicator(0, {}, 0, QStringLiteral("일목균형지표"))->SetIchimokuFiilBand(1);
             f.pane.SetChartFrameType(1);
             f.pane.GetPacket(7)->SetLastValue(PDT_CLOSE, DBL_MAX);
         },
         Concat({{QStringLiteral("CalcBlockScale()")}, kBothAxes,
                 {QStringLiteral("DrawIchimokuCloud(#1)"), QStringLiteral("DrawIndicaLine(#0,c,0)"),
                  QStringLiteral("DrawHorzVertBaseLine()"), QStringLiteral("DrawBlockTitle(8)")}})},
        {"a pie chart with the title off draws only the pie",
         [](SpecialPassPane& f) {
             // The volume is added first, so the price object is #1. The expected #1 shows that
             // the pie is drawn from the price object and not from whichever object comes first.
             // Scale and axes are left out as well.
             f.block->m_nPriceKind = 24;
             f.Add(OBJECT_KIND_VOLUME, 1);
             f.Add(OBJECT_KIND_PRICE, 0);
             f.pane.SetTitleDspType(-1);
         },
         {QStringLiteral("DrawPieChart(#1)")}},
        {"a 3D pie with its title",
         [](SpecialPassPane& f) {
             // Here the title step comes before the pie, unlike the series charts, whose title
             // follows the data.
             f.block->m_nPriceKind = 24;
             f.Add(OBJECT_KIND_PRICE, 0);
             f.pane.Set3DGraphDraw(1);
         },
         {QStringLiteral("DrawBlockTitle(9)"), QStringLiteral("Draw3DPieChart(#0)")}},
        {"a time circle never draws the title",
         [](SpecialPassPane& f) {
             // The title setting is left at its default, under which the other kinds get a
             // DrawBlockTitle step, so its absence comes from the kind itself.
             f.block->m_nPriceKind = 39;
             f.Add(OBJECT_KIND_PRICE, 0);
         },
         {QStringLiteral("DrawTimeCircleChart(#0)")}},
    };
    for (const auto& c : cases) {
        // Each case gets a new pane, because the arrangements change settings of pane and block
        // that would carry over into the next one.
        SpecialPassPane f;
        c.arrange(f);
        EXPECT_EQ(f.Paint(), c.expected) << c.what;
    }
}

// What the pass leaves in the block: the title height from the sample text's height, the
// column width and whether columns are fixed, the block index and the price flag.
TEST(SpecialPass, SettlesTheBlocksLayoutForItsRenderers)
{
    const struct {
        const char* what;
        // The number of title lines comes from one of these two settings: priceLines when the
        // first object is a price, blockLines otherwise. The rows give them different values where
        // it matters; the third has 1 and 2 with a volume first and expects 2.
        int priceLines, blockLines;
        bool priceFirst;
        // Columns stay fixed for equal-width types 0 and 1. Either type 2 or the full-size status
        // is enough to turn that off.
        int equalWidth, fullSize;
        // The expected top margin is expectedLines times the text height plus expectedExtra. A
        // single line gets 3 more pixels, while two lines or none get nothing added: with a text
        // height of 12 that would be 15, 24 and 0.
        int expectedLines, expectedExtra, expectedFixed;
    } cases[] = {
        {"one price line", 1, 2, true, 0, 0, 1, 3, 1},
        {"two price lines", 2, 1, true, 1, 0, 2, 0, 1},
        {"block lines when the first object is no price", 1, 2, false, 0, 0, 2, 0, 1},
        {"no title line", 0, 0, true, 0, 0, 0, 0, 1},
        {"full-size status: no fixed columns", 1, 1, true, 0, 1, 1, 3, 0},
        {"equal-width type 2: no fixed columns", 1, 1, true, 2, 0, 1, 3, 0},
    };
    for (const auto& c : cases) {
        SpecialPassPane f;
        if (c.priceFirst)
            f.Add(OBJECT_KIND_PRICE, 0);
        else
            f.Add(OBJECT_KIND_VOLUME, 1);
        f.pane.SetTitlePriceLines(c.priceLines);
        f.pane.SetTitleBlockLines(c.blockLines);
        f.pane.SetEquiWidthType(c.equalWidth);
        f.pane.SetFullSizeStatus(c.fullSize);
        // A value that is wrong for this block on purpose: the pass has to put back the block's
        // index, 0, and an untouched field would show up below.
        f.block->m_nSlot = 5;
        f.Paint();
        QPainter* dc = f.memDC.GetDibCDC();
        CDrawing measure;
        // The height is measured on the same DC and not written as a number, because it depends on
        // the font of the machine.
        const int line = measure.GetTextHeight(dc, QStringLiteral("타이틀영역"));
        // With a height of 0 the margins of one, two and no lines could no longer be told apart by
        // their line count.
        ASSERT_GT(line, 0);
        EXPECT_EQ(f.block->m_nTopMargin, c.expectedLines * line + c.expectedExtra) << c.what;
        EXPECT_EQ(f.block->m_dColumnWidth, f.block->CalcXWidth(0)) << c.what;
        EXPECT_EQ(f.block->m_bFixedColumnWidth, c.expectedFixed) << c.what;
        EXPECT_EQ(f.block->m_nSlot, 0) << c.what;
        EXPECT_EQ(f.block->m_bTitleBtnSet2, c.priceFirst ? 1 : 0) << c.what;
    }
}

// The elements by draw type, hidden ones and the Parabolic SAR's position skipped, the box
// indicator's first element only, the signal (selected with the selection values it shares)
// and its cross signals, the base lines' two passes and the moving-average marks.
TEST(SpecialPass, IndicatorDispatchByDrawType)
{
    // Adds an element of the given draw type. Line style 5 is what hides an element or a signal in
    // this test; the default 0 shows it.
    const auto element = [](CObjectIndex* o, const char* name, int type, int style = 0) {
        CObjectElement* e = o->AddObjElement(QString::fromLatin1(name), PST_CLOSE);
        e->SetElmIndicaType(type);
        e->SetLineStyle(style);
        return e;
    };
    // One renderer step for each draw type from 0 to 6, in that order. The %1 is filled with the
    // selection flag by the lambda below.
    const QStringList allTypes{
        QStringLiteral("DrawIndicaLine(#0,l,%1)"),   QStringLiteral("DrawIndicaBar(#0,b,%1)"),
        QStringLiteral("DrawIndicaUpDownBar(#0,u,%1)"), QStringLiteral("DrawIndicaDot(#0,d,%1)"),
        QStringLiteral("DrawIndicaArea(#0,r,%1)"),   QStringLiteral("DrawIndicaStep(#0,s,%1)"),
        QStringLiteral("DrawIndicaPeriodCandle(#0,c,%1)")};
    // Without a second argument each step gets the same flag. With one, just the element at that
    // index gets 1 and the flag is not used: selected(1, 2) marks DrawIndicaUpDownBar and leaves
    // the other six at 0.
    const auto selected = [&](int flag, int only = -1) {
        QStringList out;
        for (int i = 0; i < allTypes.size(); ++i)
            out << allTypes.at(i).arg(only < 0 ? flag : (i == only ? 1 : 0));
        return out;
    };
    const struct {
        const char* what;
        const char* name;
        // Element indices share their number range with two special values: 1000 selects the whole
        // object including its signal, and 100 selects the signal alone. -1 selects nothing.
        int selectedElement;
        int objectSelected;
        QStringList expected;
    } cases[] = {
        {"not selected", "지표", -1, 0,
         Concat({{QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(0),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,0)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)")}})},
        {"the whole object selected, signal too", "지표", 1000, 1,
         Concat({{QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(1),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,1)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)")}})},
        {"element 2 selected", "지표", 2, 1,
         Concat({{QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(1, 2),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,0)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)")}})},
        {"the signal selected (100): no element", "지표", 100, 1,
         Concat({{QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(0),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,1)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)")}})},
        {"the price moving average: period marks and the region box", "가격이동평균", -1, 0,
         Concat({{QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(0),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,0)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)"), QStringLiteral("DrawMAPeriodSignal(#0)"),
                  QStringLiteral("DrawMARegionBox(#0)")}})},
        {"the box indicator: its first element only", "Box지표", -1, 0,
         {QStringLiteral("DrawIndicaBaseLine(#0,1)"), QStringLiteral("DrawIndicaLine(#0,l,0)"),
          QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,0)"),
          QStringLiteral("DrawIndicaCrossSignal(#0)")}},
        {"the hatched Ichimoku cloud under its own lines", "일목균형지표", -1, 0,
         Concat({{QStringLiteral("DrawIchimokuCloud(#0)"), QStringLiteral("DrawIndicaBaseLine(#0,1)")}, selected(0),
                 {QStringLiteral("DrawIndicaBaseLine(#0,0)"), QStringLiteral("DrawIndicaLine(#0,signal,0)"),
                  QStringLiteral("DrawIndicaCrossSignal(#0)"), QStringLiteral("DrawMAPeriodSignal(#0)")}})},
    };
    for (const auto& c : cases) {
        SpecialPassPane f;
        CObjectIndex* o = f.Add(OBJECT_KIND_INDICATOR, 0, QString::fromUtf8(c.name));
        // The position of each letter in "lbudrsc" is its draw type: l is 0 and drawn as a line, d
        // is 3 and drawn as dots, c is 6 and drawn as a period candle. The elements thus arrive in
        // the order of allTypes.
        for (const char* name : {"l", "b", "u", "d", "r", "s", "c"})
            element(o, name, int(std::string("lbudrsc").find(name[0])));
        // Neither this element nor the next may leave a step: this one would be a line but for its
        // hidden style, and draw type 9 has no renderer in the expected lists.
        element(o, "hidden", 0, 5);
        element(o, "x", 9);
        // One base line is enough for both DrawIndicaBaseLine passes, the one with flag 1 before
        // the elements and the one with flag 0 after them.
        o->SetLogicBaseCount(1);
        // Set for every case, although the expected lists show the period marks just for the price
        // moving average and the Ichimoku indicator, and the region box just for the former. The
        // object's name decides, not the setting alone.
        o->SetN_MAPeriodSignal(1);
        o->SetMARegionBox(0);
        o->SetElmSelectedIndex(c.selectedElement);
        CObjectElement* signal = o->AddObjSigElement(0);
        signal->SetSignalBuySell(1);
        // Paint() empties the trace by itself. DrawIndicaObject is called directly here, so the
        // test has to do it.
        f.trace.clear();
        f.block->DrawIndicaObject(o, c.objectSelected);
        EXPECT_EQ(f.trace, c.expected) << c.what;
    }

    // The Parabolic SAR's position element, a hidden signal and the value-axis kinds.
    SpecialPassPane f;
    CObjectIndex* sar = f.Add(OBJECT_KIND_INDICATOR, 0, QStringLiteral("PSar"));
    // Draw type 0 would normally give a DrawIndicaLine step, so its absence below shows that the
    // element is skipped by its name.
    element(sar, "Position", 0);
    element(sar, "PSar", 3);
    // The hidden signal must leave out both its line and the DrawIndicaCrossSignal step.
    sar->AddObjSigElement(0)->SetLineStyle(5);
    f.block->DrawIndicaObject(sar, 0);
    EXPECT_EQ(f.trace, QStringList{QStringLiteral("DrawIndicaDot(#0,PSar,0)")});
    // The same object that gave a step a moment ago must give none for these kinds, so the kind of
    // the block alone stops the dispatch.
    for (ENPriceKindType kind : {15, 36, 17, 18}) {
        f.trace.clear();
        f.block->m_nPriceKind = kind;
        f.block->DrawIndicaObject(sar, 0);
        EXPECT_TRUE(f.trace.isEmpty()) << "kind " << kind;
    }
}

// The extremes' markers: the price's and the volume's by their own ranges, an indicator's by
// its scale; the first indicator without extremes silences the markers of those after it,
// and in fixed-scale mode the markers stay unclipped.
TEST(SpecialPass, ExtremeMarkersAndTheEarlyIndicatorRule)
{
    for (int mode : {0, 3}) {
        SpecialPassPane f;
        f.Add(OBJECT_KIND_PRICE, 0)->SetShowMaxMinData(1);
        // The highest value, 9, is at bar 1 and the lowest, 2, at bar 8, which is where the 1 and
        // the 8 in the expected marker come from.
        f.Indicator(4, {5, 9, 7, 3, 6, 5, 4, 8, 2, 6})->SetShowMaxMinData(1);
        // This object has its marker switched on but holds no values. It silences the next
        // indicator too, whose values 1 to 10 would otherwise give a third marker.
        f.Indicator(4, {})->SetShowMaxMinData(1);
        f.Indicator(4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})->SetShowMaxMinData(1);
        f.block->m_nYScaleMode = mode;
        // The fixed scale takes its range from the block, so the test supplies one that holds the
        // prices from 100 to 110.
        if (mode == 3) {
            f.block->m_dYMax = 120;
            f.block->m_dYMin = 90;
        }
        QStringList markers;
        for (const QString& step : f.Paint())
            if (step.startsWith(QLatin1String("DrawMaxMinValue")))
                markers << step;
        ASSERT_EQ(markers.size(), 2) << "mode " << mode << ": " << markers.join(u' ').toStdString();
        // Just the object number is compared, as the range printed for the price may differ
        // between the two scale modes.
        EXPECT_TRUE(markers.at(0).endsWith(QLatin1String(",#0)"))) << markers.at(0).toStdString();
        // An exact match, so a clip mark at the end of the step would fail it in mode 3. The 9 and
        // 2 are this indicator's own extremes and not the 10 and 1 of the silenced one.
        EXPECT_EQ(markers.at(1), QStringLiteral("DrawMaxMinValue(9,2,9,2,1,8,#1)")) << "mode " << mode;
    }
}

// The selection squares: on the first bar and every n-th after it, n by the bars in view;
// half size 1 + w / 2 of the width clamped to 4..12, white over black by exclusive-or; the
// volume's on its own range; bars without a value get none.
TEST(SpecialPass, SelectionSquaresAtWidthsOneTwoAndFivePixels)
{
    const struct {
        const char* what;
        int bars;
        double width;
        int invert;
        int step;
        // Worked from the clamped width: 1 and 2 both become 4 and give 1 + 4 / 2 = 3; 5 gives 1 +
        // 2 = 3; 9 gives 1 + 4 = 5; 30 becomes 12 and gives 7.
        int half;
    } cases[] = {
        {"4 bars, every other one, 1 px", 4, 1.0, 0, 2, 3},
        {"8 bars, every fourth, 2 px", 8, 2.0, 0, 4, 3},
        {"12 bars, every fifth, 5 px", 12, 5.0, 0, 5, 3},
        {"12 bars, 9 px, inverted scale", 12, 9.0, 1, 5, 5},
        {"30 bars, every sixth, 30 px (at most 12)", 30, 30.0, 0, 6, 7},
    };
    for (const auto& c : cases) {
        SpecialPassPane f(13, 0, c.bars);
        f.Add(OBJECT_KIND_PRICE, 0);
        f.block->m_bInvertScale = c.invert;
        // DrawSelectMark is called without the pass around it, so the block needs its DC set by
        // hand.
        f.block->m_pDC = f.memDC.GetDibCDC();
        // Exclusive-or with white turns black into white, so a marked pixel can be told from the
        // background by an exact comparison.
        f.Clear();
        // The highest close is 100 + bars and the lowest 101, so this range leaves space above and
        // below the squares.
        const double max = 101.0 + c.bars;
        const double min = 99.0;
        f.block->DrawSelectMark(max, min, 0, c.bars - 1, c.width, 1);
        for (int i = 0; i < c.bars; ++i) {
            const int x = f.block->CalcXCenter(i);
            const int y = f.block->CalcYPosInRange(101.0 + i, max, min, 0);
            const bool marked = i % c.step == 0;
            EXPECT_EQ(f.Pixel(x, y) == QColor(Qt::white), marked) << c.what << ": bar " << i;
            if (!marked)
                continue;
            // Two opposite corners at exactly half pixels from the centre are still inside, and
            // the pixels at half + 1 are outside. A half size of 3 therefore makes a square 7
            // pixels wide.
            EXPECT_EQ(f.Pixel(x + c.half, y + c.half), QColor(Qt::white)) << c.what << ": bar " << i;
            EXPECT_EQ(f.Pixel(x - c.half, y - c.half), QColor(Qt::white)) << c.what << ": bar " << i;
            EXPECT_EQ(f.Pixel(x + c.half + 1, y), QColor(Qt::black)) << c.what << ": bar " << i;
            EXPECT_EQ(f.Pixel(x - c.half - 1, y), QColor(Qt::black)) << c.what << ": bar " << i;
        }
        // The drawing mode must be back to plain copying, or whatever is drawn next on the shared
        // DC would be inverted too.
        EXPECT_EQ(GetROP2(f.memDC.GetDibCDC()), R2_COPYPEN) << c.what;
    }

    // Volume squares on the volume column; a bar without a close gets none.
    SpecialPassPane f(13, 0, 4);
    f.Add(OBJECT_KIND_PRICE, 0);
    f.block->m_pDC = f.memDC.GetDibCDC();
    // With four bars the squares fall on bars 0 and 2. Bar 2 loses its close of 103, so the probe
    // at that price must stay black.
    f.pane.GetPacket(7)->SetValue(PDT_CLOSE, 2, DBL_MAX);
    f.Clear();
    f.block->DrawSelectMark(105, 99, 0, 3, 5.0, 1);
    EXPECT_EQ(f.Pixel(f.block->CalcXCenter(2), f.block->CalcYPosInRange(103, 105, 99, 0)), QColor(Qt::black));
    f.Clear();
    // The last argument 0 asks for the volume. Its range runs to 400, the volume of the fourth
    // bar, and bar 2 gets its square here even without a close, since its volume of 300 is still
    // present.
    f.block->DrawSelectMark(400, 0, 0, 3, 5.0, 0);
    for (int i : {0, 2})
        EXPECT_EQ(f.Pixel(f.block->CalcXCenter(i), f.block->CalcYPosInRange(100.0 * (i + 1), 400, 0, 1)),
                  QColor(Qt::white))
            << "volume bar " << i;
}

// Today's range: red from the highest to the previous close, blue on to the lowest, three
// columns at the value axis' edge, kept inside the block, m_rcRangeLabel their union.
TEST(SpecialPass, TodayRangeBarPieces)
{
    constexpr COLORREF red = 0x0000FF;
    constexpr COLORREF blue = 0xFF0000;
    const struct {
        const char* what;
        double high, low, previous;
        int axisMode, invert;
        ENPriceKindType kind;
        int compareType;
    } cases[] = {
        {"inside the scale", 110, 95, 100, 0, 0, 13, 1},
        {"a highest above the scale and a lowest below it", 150, 50, 100, 0, 0, 13, 1},
        {"the value axis on the left", 110, 95, 100, 1, 0, 13, 1},
        {"inverted scale", 110, 95, 100, 0, 1, 13, 1},
        {"a highest below the previous close", 98, 92, 100, 0, 0, 13, 1},
        {"a cycle chart with the compare type not 0: raw values", 110, 95, 100, 0, 0, 17, 1},
    };
    for (const auto& c : cases) {
        SpecialPassPane f;
        f.Add(OBJECT_KIND_PRICE, 0)->AddObjElement(QStringLiteral("p"), PST_CLOSE);
        CCalcBlock& b = *f.block;
        b.m_pDC = f.memDC.GetDibCDC();
        b.m_dYMax = 120;
        b.m_dYMin = 80;
        b.m_nYLayerMode = c.axisMode;
        b.m_bInvertScale = c.invert;
        b.m_nPriceKind = c.kind;
        b.m_nCompareBaseType = c.compareType;
        // Has a bearing on the cycle case, whose positions are still expected from the raw 110, 95
        // and 100 and not from values relative to this base.
        b.m_dCompareBaseValue = 100;
        f.pane.SetTodayHighest(c.high);
        f.pane.SetTodayLowest(c.low);
        f.pane.SetPrevClose(c.previous);
        f.Clear();
        b.DrawTodayRangeBar();

        const int x = c.axisMode == 1 ? b.m_rcBlock.left : b.m_rcBlock.right;
        const auto clamp = [&](int y) { return std::clamp(y, int(b.m_rcBlock.top), int(b.m_rcBlock.bottom)); };
        // The highest and the lowest may lie off the scale, as 150 and 50 do on 80 to 120, and are
        // then held at the block's edge. The previous close is 100 in each case and needs no
        // clamp.
        const int yHigh = clamp(b.CalcYPosInRange(c.high, 120, 80, 0));
        const int yPrev = b.CalcYPosInRange(c.previous, 120, 80, 0);
        const int yLow = clamp(b.CalcYPosInRange(c.low, 120, 80, 0));
        // An inverted scale, or a highest below the previous close, changes which of the three
        // rows is uppermost, so the union is taken over all of them.
        const int top = std::min({yHigh, yPrev, yLow});
        const int bottom = std::max({yHigh, yPrev, yLow});
        // The three columns from x - 1 to x + 1 are cut at the block's edges. On the right axis x
        // is 440, which leaves 439 to 440, a single column; on the left axis x is 40, which leaves
        // 40 to 42, two columns.
        EXPECT_EQ(b.m_rcRangeLabel.left, std::max(x - 1, int(b.m_rcBlock.left))) << c.what;
        EXPECT_EQ(b.m_rcRangeLabel.right, std::min(x + 2, int(b.m_rcBlock.right))) << c.what;
        EXPECT_EQ(b.m_rcRangeLabel.top, top) << c.what;
        EXPECT_EQ(b.m_rcRangeLabel.bottom, bottom) << c.what;
        // The previous close's row and the rows either side of it are the two colours.
        const int column = std::clamp(x, int(b.m_rcBlock.left), int(b.m_rcBlock.right) - 1);
        const bool highAbove = c.high > c.previous;
        const int redRow = highAbove ? (yHigh + yPrev) / 2 : (yPrev + yHigh) / 2;
        // When the highest is below the previous close, as 98 is below 100, red covers 100 to 98
        // and blue goes on from 98 to 92. The blue probe is then taken between the highest and the
        // lowest.
        const int blueRow = highAbove ? (yPrev + yLow) / 2 : (yHigh + yLow) / 2;
        EXPECT_TRUE(Near(f.Pixel(column, redRow), red)) << c.what << ": " << Name(f.Pixel(column, redRow));
        EXPECT_TRUE(Near(f.Pixel(column, blueRow), blue)) << c.what << ": " << Name(f.Pixel(column, blueRow));
    }

    // Nothing at all without a previous close, a highest, a range, or when the day lies off the scale.
    for (auto spoil : std::initializer_list<std::function<void(SpecialPassPane&)>>{
             [](SpecialPassPane& f) { f.pane.SetPrevClose(DBL_MAX); },
             [](SpecialPassPane& f) { f.pane.SetTodayHighest(DBL_MAX); },
             [](SpecialPassPane& f) { f.block->m_dYMin = f.block->m_dYMax; },
             [](SpecialPassPane& f) { f.pane.SetTodayHighest(70); },
             [](SpecialPassPane& f) { f.pane.SetTodayLowest(130); },
         }) {
        SpecialPassPane f;
        f.Add(OBJECT_KIND_PRICE, 0)->AddObjElement(QStringLiteral("p"), PST_CLOSE);
        f.block->m_pDC = f.memDC.GetDibCDC();
        f.block->m_dYMax = 120;
        f.block->m_dYMin = 80;
        f.pane.SetTodayHighest(110);
        f.pane.SetTodayLowest(95);
        f.pane.SetPrevClose(100);
        // Runs after a complete, drawable set of values is in place, so each variant breaks
        // exactly one condition.
        spoil(f);
        // A rectangle that is not empty, so the check below fails if the call returns early
        // without resetting the label of an earlier paint.
        f.block->m_rcRangeLabel = CRect(1, 1, 2, 2);
        f.block->DrawTodayRangeBar();
        EXPECT_TRUE(f.block->m_rcRangeLabel.IsRectEmpty());
    }
}

// The pane's paint reaches its special-chart blocks: each block's pass, the first block's
// divider lines (0x7F7F7F on the bottom row, 0xD3D3D3 below it) and the base value lines.
TEST(SpecialPass, PanePaintsItsSpecialBlocksAndTheirDividers)
{
    SpecialPassPane f;
    f.PriceVolumeIndicator();
    f.pane.SetBlockRegion(CRect(0, 0, 480, 360), CRect(0, 0, 480, 340));
    f.pane.SetHorzBaseLine(105.5, 0x00FF00, 0, 1);
    // The pane's steps go into a list of their own, while f.trace keeps receiving the steps of the
    // block.
    QStringList pane;
    f.pane.SetPaneDrawTrace([&](const QString& step) { pane << step; });
    f.pane.DrawBasicBlock(ENDataParsingType(0));
    EXPECT_TRUE(pane.contains(QStringLiteral("SpecialBlock 0"))) << pane.join(u' ').toStdString();
    EXPECT_TRUE(pane.contains(QStringLiteral("SpecialDivider 0"))) << pane.join(u' ').toStdString();
    EXPECT_TRUE(f.trace.contains(QStringLiteral("DrawRenkoChart(#0,0)"))) << f.trace.join(u' ').toStdString();

    const CCalcBlock& b = *f.block;
    // The rows are read from the block after the paint and not taken from the fixture's rectangle,
    // because the pane may lay out its blocks anew.
    EXPECT_TRUE(Near(f.Pixel(200, b.m_rcBlock.bottom), 0x7F7F7F)) << Name(f.Pixel(200, b.m_rcBlock.bottom));
    EXPECT_TRUE(Near(f.Pixel(200, b.m_rcBlock.bottom + 1), 0xD3D3D3)) << Name(f.Pixel(200, b.m_rcBlock.bottom + 1));
    const int y = b.CalcYPosInRange(105.5, b.m_dYMax, b.m_dYMin, 0);
    // The line must lie strictly inside the block; otherwise the green probe could hit the divider
    // row or a pixel outside the picture.
    ASSERT_GT(y, b.m_rcBlock.top);
    ASSERT_LT(y, b.m_rcBlock.bottom);
    EXPECT_TRUE(Near(f.Pixel(200, y), 0x00FF00)) << Name(f.Pixel(200, y));
}

// A fault in one renderer costs the block's picture, never the pane's paint: the pass stops,
// says so once in the log, and leaves no clipping behind; the pane goes on to the dividers.
TEST(SpecialPass, AFaultInTheBlocksPassStaysInTheBlock)
{
    SpecialPassPane f;
    f.PriceVolumeIndicator();
    // The fixed scale clips the series, so a clip is in force at the moment the volume step
    // throws. Without it the later check for leftover clipping would prove nothing.
    f.block->m_nYScaleMode = 3;
    f.block->m_dYMax = 120;
    f.block->m_dYMin = 90;
    f.pane.SetBlockRegion(CRect(0, 0, 480, 360), CRect(0, 0, 480, 340));
    // Replaces the fixture's recorder. The step is noted before the throw, so it ends up as the
    // last entry of the trace.
    f.block->m_fnDrawTrace = [&](const QString& step) {
        f.trace << step;
        if (step.startsWith(QLatin1String("DrawVolumeBarChart")))
            throw std::runtime_error("a renderer's fault");
    };
    QStringList pane;
    f.pane.SetPaneDrawTrace([&](const QString& step) { pane << step; });
    // Has to exist before the paint to catch the message logged during it.
    WarningSpy warnings;
    EXPECT_NO_THROW(f.pane.DrawBasicBlock(ENDataParsingType(0)));
    // No step may follow the failing one: the indicator, the extras, the title and the buttons of
    // this block are all given up.
    EXPECT_TRUE(f.trace.last().startsWith(QLatin1String("DrawVolumeBarChart"))) << f.trace.join(u' ').toStdString();
    EXPECT_FALSE(f.memDC.GetDibCDC()->hasClipping());
    EXPECT_TRUE(pane.contains(QStringLiteral("SpecialDivider 0")));
    EXPECT_EQ(WarningSpy::Count(QStringLiteral("drawing stopped")), 1);
}

// A cycle item's candles: rising in its first sub-colour, falling in its second, a doji after
// a higher close falling (same-colour type 1), one vertical high-low line below 2 px, fixed
// columns W + 1 apart with one free column for skipped records; at 1, 2 and 5 px and on an
// inverted scale.
TEST(SpecialPass, CycleCandlesAtWidthsOneTwoAndFivePixels)
{
    constexpr COLORREF red = 0x0000FF;
    constexpr COLORREF blue = 0xFF0000;
    // The fourth record opens and closes at 100. The last close before it is 102, as the empty
    // record in between has none, so the doji counts as falling and must be blue.
    struct Bar {
        double open, high, low, close;
    };
    // Rising, falling, an empty record, a doji after a higher close.
    const std::vector<Bar> bars{{100, 110, 95, 108}, {108, 109, 99, 102}, {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX},
                                {100, 104, 96, 100}};
    for (double width : {1.0, 2.0, 5.0}) {
        for (int invert : {0, 1}) {
            SpecialPassPane f(17, 0, 4);
            CObjectIndex* item = f.Add(OBJECT_KIND_CYCLE, 0, QStringLiteral("VIC"));
            CObjectElement* elm = item->AddObjElement(QStringLiteral("c"), PST_OHLCV_EXTRA);
            elm->SetElmIndicaType(6);
            elm->SetSubInfo1(int(red));
            elm->SetSubInfo2(int(blue));
            for (const Bar& b : bars) {
                tagPacketCoreData record;
                record.dOpen = b.open;
                record.dHigh = b.high;
                record.dLow = b.low;
                record.dClose = b.close;
                elm->GetElementPacket()->AddBasic(record);
            }
            CCalcBlock& block = *f.block;
            block.m_pDC = f.memDC.GetDibCDC();
            block.m_nCompareBaseType = 1;
            // These two fields are normally settled by the drawing pass, which is not run here.
            block.m_dColumnWidth = width;
            block.m_bFixedColumnWidth = 1;
            block.m_bInvertScale = invert;
            // The block's background must match the black of Clear(), against which the free
            // pixels are checked.
            f.pane.SetBlockBGColor(0);
            f.pane.SetPrcSameColorType(1);
            f.Clear();
            block.DrawCycleCandle(item, 0);

            const std::string what = "width " + std::to_string(width) + (invert ? " inverted" : "");
            const int W = int(width);
            // The left edge of a slot, with one free pixel between the columns: at width 5 the
            // slots begin at 0, 6, 12 and 18, at width 1 at 0, 2, 4 and 6.
            const auto x = [&](int slot) { return block.CalcXPos(0, 0) + slot * (W + 1); };
            // 110 and 95 are the highest high and the lowest low of the item's records. The test
            // sets no scale on the block, so the candles have to be placed by that range.
            const auto y = [&](double v) { return block.CalcYPosInRange(v, 110, 95, 0); };
            // The empty record leaves one free column: the doji takes slot 3, not 2.
            const struct {
                int slot;
                // A price inside the body, such as 104 between 100 and 108, and also between low
                // and high, so the same probe works for the single line below 2 px.
                double mid;
                COLORREF colour;
            } probes[] = {{0, 104, red}, {1, 105, blue}, {3, 100, blue}};
            for (const auto& p : probes) {
                // From 2 px on the probe moves one pixel in from the slot's left edge; the single
                // line of the narrow form stands on the edge itself.
                const int column = width < 2.0 ? x(p.slot) : x(p.slot) + 1;
                EXPECT_TRUE(Near(f.Pixel(column, y(p.mid)), p.colour))
                    << what << ": slot " << p.slot << " " << Name(f.Pixel(column, y(p.mid)));
            }
            EXPECT_EQ(f.Pixel(x(2) + (W > 1 ? 1 : 0), y(100)), QColor(Qt::black)) << what << ": slot 2 stays free";
            if (width < 2.0) {
                // A single vertical line from the high to the low.
                EXPECT_TRUE(Near(f.Pixel(x(0), y(96)), red)) << what;
                // The pixel beside the line is the gap before the next slot and must stay
                // background.
                EXPECT_EQ(f.Pixel(x(0) + 1, y(104)), QColor(Qt::black)) << what;
            } else {
                // The wick above the body at the middle column.
                const int xm = x(0) + int(width / 2);
                // 109 lies between the close of 108 and the high of 110, so the wick alone can
                // colour this pixel.
                EXPECT_TRUE(Near(f.Pixel(xm, y(109)), red)) << what << ": " << Name(f.Pixel(xm, y(109)));
            }
        }
    }
}
