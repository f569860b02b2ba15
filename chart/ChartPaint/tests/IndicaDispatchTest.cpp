// The indicator dispatch: which renderer draws each element and the signal element, in what
// order, selected or not, told through the block's trace seam.
#include "DrawPassSupport.h"
#include "IndicaPaintFixture.h"

#include "ChartDataStore/ObjectElement.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// One indicator in a block whose DC clips, so the trace shows which steps run clipped.
struct DispatchFixture : PassFixture {
    DispatchFixture()
    {
        Block(0).m_pDC = memDC.GetDibCDC();
        object = Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("Logic"));
    }

    CObjectElement* Element(int drawType)
    {
        CObjectElement* elm = object->AddObjElement(QStringLiteral("Line"), PST_CLOSE);
        elm->SetElmIndicaType(ENObjectIndicaType(drawType));
        return elm;
    }
    CObjectElement* Signal(int drawType)
    {
        CObjectElement* sig = object->AddObjSigElement(0x00FF00);
        sig->SetElmIndicaType(ENObjectIndicaType(drawType));
        return sig;
    }
    QStringList Draw(int selected = 0)
    {
        steps.clear();
        Block(0).DrawFMIndica(object, selected);
        return steps;
    }

    CObjectIndex* object = nullptr;
};

QStringList Steps(std::initializer_list<const char*> steps)
{
    QStringList list;
    for (const char* step : steps)
        list << QString::fromUtf8(step);
    return list;
}

} // namespace

TEST(IndicaDispatch, EachDrawTypeGoesToItsRendererAsElementAndAsSignal)
{
    const struct {
        int drawType;
        int subInfo1;
        const char* element;  // the trace of the element, "" for nothing
        const char* signal;   // the traces of the same draw type as the signal element
    } cases[] = {
        {0, 0, "DrawIndicaLine(#0,0,0,0) clip", "DrawIndicaLine(#0,sig,0,0) clip"},
        {1, 0, "DrawIndicaBar(#0,0,0) clip", "DrawIndicaBar(#0,sig,0) clip"},
        {2, 0, "DrawIndicaOSCBar(#0,0,0) clip", "DrawIndicaOSCBar(#0,sig,0) clip"},
        {3, 0, "DrawIndicaDot(#0,0,0) clip", "DrawIndicaDot(#0,sig,0) clip"},
        {4, 0, "DrawIndicaMountain(#0,0,0) clip", "DrawIndicaMountain(#0,sig,0) clip"},
        {5, 0, "DrawIndicaStep(#0,0,0) clip", "DrawIndicaStep(#0,sig,0) clip"},
        {6, 0, "DrawIndicaCandle(#0,0,0) clip", ""},
        {7, 0, "DrawIndicaNewsBar(#0,0,0) clip", ""},
        {7, 1, "DrawIndicaBar(#0,0,0) clip", ""},
        {8, 0, "", ""},
        {9, 0, "", "DrawSignalOscBar(#0,sig,0) clip|DrawIndicaLine(#0,sig,0,0) clip"},
        {10, 0, "DrawIndicaLineDot(#0,0,0) clip", ""},
        {11, 0, "", ""},
    };
    for (const auto& c : cases) {
        DispatchFixture element;
        element.Element(c.drawType)->SetSubInfo1(c.subInfo1);
        const QString expected = QString::fromUtf8(c.element);
        EXPECT_EQ(element.Draw(), expected.isEmpty() ? QStringList() : QStringList{expected})
            << "element of draw type " << c.drawType << "/" << c.subInfo1;

        DispatchFixture signal;
        signal.Element(8);
        signal.Signal(c.drawType)->SetSubInfo1(c.subInfo1);
        const QString expectedSignal = QString::fromUtf8(c.signal);
        EXPECT_EQ(signal.Draw(), expectedSignal.isEmpty() ? QStringList() : expectedSignal.split(u'|'))
            << "signal of draw type " << c.drawType << "/" << c.subInfo1;
    }
}

// Everything an object can have, in the order it lies: the hatched cloud under the clip of
// its own, the first pass of the base lines unclipped, then clipped the histogram, the
// elements, the left-scale line, the base lines, the signal and its arrows, the
// moving-average marks; the clip is gone afterwards.
TEST(IndicaDispatch, StepsComeInTheirLayeringOrder)
{
    DispatchFixture f;
    f.object->SetObjectKindType(OBJECT_KIND_MARKET);
    f.object->SetCalcObjI_Info(1);
    f.object->SetObjLogicName(QStringLiteral("가격이동평균"));
    f.object->SetSPIndicaObject(2);
    f.object->SetLogicBaseCount(1);
    f.object->SetN_MAPeriodSignal(1);
    f.object->SetN_MAPriceRatio(1);
    f.object->SetMARegionBox(0);
    f.Element(0);
    f.Element(1);
    f.Signal(9)->SetSignalBuySell(1);
    f.object->SetElmSelectedIndex(1);
    EXPECT_EQ(f.Draw(1), Steps({
                             "DrawIchimokuCloud(#0,1) clip",
                             "DrawIndicaBaseLine(#0,1)",
                             "DrawSignalOscBar(#0,sig,1) clip",
                             "DrawIndicaLine(#0,0,0,0) clip",
                             "DrawIndicaBar(#0,1,1) clip",
                             "DrawIndicaLine(#0,0,1,1) clip",
                             "DrawIndicaBaseLine(#0,0) clip",
                             "DrawIndicaLine(#0,sig,1,0) clip",
                             "DrawSignalBuySell(#0) clip",
                             "DrawMAPeriodSignal(#0) clip",
                             "DrawMAPriceRatio(#0) clip",
                             "DrawMARegionBox(#0) clip",
                         }));
    EXPECT_FALSE(f.Block(0).m_pDC->hasClipping());

    // The filled cloud is the drawing pass's; a region box of -1 is none.
    f.object->SetIchimokuFiilBand(1);
    f.object->SetMARegionBox(-1);
    const QStringList steps = f.Draw(0);
    EXPECT_FALSE(steps.contains(QStringLiteral("DrawIchimokuCloud(#0,0) clip")));
    EXPECT_FALSE(steps.contains(QStringLiteral("DrawMARegionBox(#0) clip")));
    EXPECT_EQ(steps.first(), QStringLiteral("DrawIndicaBaseLine(#0,1)"));
}

TEST(IndicaDispatch, SelectionOfElementsAndOfTheSignal)
{
    const struct {
        int selected, index;
        const char* flags; // elements 0, 1, 2 and the signal
    } cases[] = {
        {1, 2, "0010"},   {1, 1000, "1111"}, {1, 100, "0001"}, {1, 1, "0101"},
        {1, 0, "1000"},   {1, -1, "0000"},   {0, 1000, "0000"},
    };
    for (const auto& c : cases) {
        DispatchFixture f;
        for (int i = 0; i < 3; ++i)
            f.Element(0);
        f.Signal(0);
        f.object->SetElmSelectedIndex(c.index);
        QString flags;
        for (const QString& step : f.Draw(c.selected))
            flags += step.section(u',', 2, 2);
        EXPECT_EQ(flags, QString::fromLatin1(c.flags)) << c.selected << " " << c.index;
    }
}

TEST(IndicaDispatch, NamesHiddenElementsAndTheBoxIndicator)
{
    // Only the first of a box indicator's elements is drawn; hidden ones never.
    DispatchFixture box;
    box.object->SetObjLogicName(QStringLiteral("Box지표"));
    for (int i = 0; i < 3; ++i)
        box.Element(0);
    EXPECT_EQ(box.Draw(), Steps({"DrawIndicaLine(#0,0,0,0) clip"}));

    DispatchFixture hidden;
    hidden.Element(0)->SetLineStyle(5);
    hidden.Element(1);
    CObjectElement* signal = hidden.Signal(0);
    signal->SetLineStyle(5);
    signal->SetSignalBuySell(1);
    EXPECT_EQ(hidden.Draw(), Steps({"DrawIndicaBar(#0,1,0) clip"})) << "a hidden signal has no arrows either";

    // A signal that draws nothing still has its arrows.
    DispatchFixture arrows;
    arrows.Signal(8)->SetSignalBuySell(1);
    EXPECT_EQ(arrows.Draw(), Steps({"DrawSignalBuySell(#0) clip"}));

    // The period marks go with the three moving averages and Ichimoku objects.
    const struct {
        const char* name;
        int special;
        bool marks;
    } names[] = {
        {"가격이동평균", 0, true}, {"거래량이동평균", 0, true}, {"이평그물지표", 0, true},
        {"일목균형지표", 0, true}, {"Other", 2, true},         {"Other", 0, false},
    };
    for (const auto& n : names) {
        DispatchFixture f;
        f.object->SetObjLogicName(QString::fromUtf8(n.name));
        f.object->SetSPIndicaObject(n.special);
        f.object->SetIchimokuFiilBand(1);
        f.object->SetN_MAPeriodSignal(1);
        f.object->SetMARegionBox(-1);
        EXPECT_EQ(Only(f.Draw(), {QStringLiteral("DrawMAPeriodSignal")}).size(), n.marks ? 1 : 0) << n.name;
    }
}

// The drawing pass hands a price moving average to the dispatch, which draws its line on
// the price scale over the candles.
TEST(IndicaDispatch, ThePassDrawsAPriceMovingAverageThroughTheDispatch)
{
    PaneFixture f(1);
    f.memDC.ResizeBitCount(32);
    f.Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109});
    f.pane.SetRightSpacePixelSize(0);
    f.pane.SetExtrDataSize(0);
    f.Block(0).m_rcBlock = CRect(0, 0, 500, 300);
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("Price"))
        ->AddObjElement(QStringLiteral("Price"), PST_OHLCV_EXTRA);
    CObjectIndex* average = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_PRICE, QStringLiteral("가격이동평균"));
    average->SetMARegionBox(-1);
    CObjectElement* line = average->AddObjElement(QStringLiteral("3"), PST_CLOSE);
    line->SetLineColor(0x00C000);
    line->SetLineWeight(2);
    for (double v : {kNoValue, kNoValue, 101.0, 102.0, 103.0, 104.0, 105.0, 106.0, 107.0, 108.0})
        line->GetElementPacket()->Add(PDT_CLOSE, v, 1);
    QStringList steps;
    f.Block(0).m_fnDrawTrace = [&](const QString& step) { steps << step; };
    f.Block(0).DrawGraphBlock(0);
    EXPECT_TRUE(steps.contains(QStringLiteral("DrawIndicaLine(#1,0,0,0) clip"))) << steps.join(u'\n').toStdString();

    const QImage picture = f.memDC.GetMemDCHBitmap()->convertToFormat(QImage::Format_RGB32);
    int green = 0;
    int firstColumn = picture.width();
    // Below the title's lines, which name the average in its colour.
    for (int y = std::max(45, int(average->GetObjTitleRect().bottom) + 1); y < 300; ++y)
        for (int x = 0; x < 500; ++x)
            if (picture.pixel(x, y) == qRgb(0, 0xC0, 0)) {
                ++green;
                firstColumn = std::min(firstColumn, x);
            }
    EXPECT_GT(green, 2 * 300) << "a two-pixel line over seven bars";
    EXPECT_GE(firstColumn, 2 * 50) << "nothing before the first value at bar 2";
}
