// Volume bars: their colourings, their shapes by bar width and base, and the volume object's
// routing by draw type.
#include "BlockPaintFixture.h"
#include "BuildPaths.h"
#include "GoldenImage.h"
#include "PaintSupport.h"

#include "ChartKernel/ColorUtil.h"
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// The inside colours of the volume element's sets and of the price element's, each its own.
constexpr COLORREF kUp = 0x0000FF, kDown = 0xFF0000, kUpDown = 0x00FFFF, kDownUp = 0xFFFF00, kOff = 0x808080;
constexpr COLORREF kPriceUp = 0x0000A0, kPriceDown = 0xA00000, kPriceUpDown = 0x00A0A0, kPriceDownUp = 0xA0A000;
constexpr COLORREF kPriceSame = 0x00A000;
constexpr COLORREF kOffOutline = 0x202020;

struct Bar {
    double open, high, low, close, volume;
};

// A price block (block 0) over a volume block (block 1, x 50..150, y 220..420) on the volume
// scale 0..200, every body filled and outlined in its inside colour but the Off set.
struct VolumeBars : BlockOnCanvas {
    VolumeBars() : BlockOnCanvas(2)
    {
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        CObjectElement* p = price->AddObjEmptyElement();
        Sets(p, kPriceUp, kPriceDown, kPriceUpDown, kPriceDownUp);
        p->SetSameLineColor(kPriceSame);
        volume = Add(1, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
        element = volume->AddObjEmptyElement();
        Sets(element, kUp, kDown, kUpDown, kDownUp);
        element->SetOffOutSideColor(kOffOutline);
        element->SetOffInSideColor(kOff);
        element->SetOffInSideFill(1);
        Block(1).m_dVolYMax = 200;
        Block(1).m_dVolYMin = 0;
    }

    static void Sets(CObjectElement* e, COLORREF up, COLORREF down, COLORREF upDown, COLORREF downUp)
    {
        e->SetUpOutSideColor(up);
        e->SetUpInSideColor(up);
        e->SetDnOutSideColor(down);
        e->SetDnInSideColor(down);
        e->SetUpDnOutSideColor(upDown);
        e->SetUpDnInSideColor(upDown);
        e->SetUpDnInSideFill(1);
        e->SetDnUpOutSideColor(downUp);
        e->SetDnUpInSideColor(downUp);
        e->SetDnUpInSideFill(1);
    }

    // The bars, of which those from the first visible one on are in view.
    void Series(std::initializer_list<Bar> bars, int firstVisible = 0)
    {
        QList<tagPacketCoreData> data;
        for (const Bar& b : bars) {
            tagPacketCoreData bar;
            bar.dDateTime = data.size() + 1.0;
            bar.dOpen = b.open;
            bar.dHigh = b.high;
            bar.dLow = b.low;
            bar.dClose = b.close;
            bar.dVolume = b.volume;
            data.append(bar);
        }
        Store(data);
        pane.SetStartIndex(firstVisible);
        pane.SetPacketViewSize(pane.GetEndIndex() - firstVisible + 1);
    }

    // Bars of price 1 with these volumes, all in view.
    void Volumes(const QList<double>& volumes)
    {
        QList<tagPacketCoreData> data;
        for (double v : volumes) {
            tagPacketCoreData bar;
            bar.dDateTime = data.size() + 1.0;
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 1;
            bar.dVolume = v;
            data.append(bar);
        }
        Store(data);
    }

    void Draw(int colouring, int selected = 0)
    {
        volume->SetObjectVolBarType(colouring);
        Block(1).DrawVolumeBarChart(volume, selected);
    }

    // The set inside each visible bar, two rows above the base: U up, D down, u up then
    // closing below the open, d down then closing above it, O the Off set, and the price
    // element's sets in brackets.
    QString Colours()
    {
        static const QMap<COLORREF, QString> letters{
            {kUp, "U"},           {kDown, "D"},           {kUpDown, "u"},          {kDownUp, "d"},
            {kOff, "O"},          {kPriceUp, "[U]"},      {kPriceDown, "[D]"},     {kPriceUpDown, "[u]"},
            {kPriceDownUp, "[d]"}, {kPriceSame, "[S]"},   {kWhite, "."}};
        QString text;
        const CDrawBlock& block = Block(1);
        for (int rel = 0; rel < pane.GetPacketViewSize(); ++rel)
            text += letters.value(canvas.At(block.CalcXPos(rel, 0) + 5, block.m_rcBlock.bottom - 3), "?");
        return text;
    }

    CObjectIndex* price = nullptr;
    CObjectIndex* volume = nullptr;
    CObjectElement* element = nullptr;
};

TEST(VolumeBarColours, AgainstTheBarBeforeAndThePriceBars)
{
    struct Case {
        const char* name;
        int colouring;
        std::initializer_list<Bar> bars;
        int firstVisible;
        const char* colours;
    };
    const Case cases[] = {
        {"closes after a close of 100: 101, 101 (the equal close looks back to 100), 99",
         2,
         {{0, 0, 0, 100, 150}, {0, 0, 0, 101, 150}, {0, 0, 0, 101, 150}, {0, 0, 0, 99, 150}},
         1,
         "UUD"},
        {"closes from the first data bar, which counts as risen",
         2,
         {{0, 0, 0, 100, 150}, {0, 0, 0, 99, 150}, {0, 0, 0, 99, 150}, {0, 0, 0, 102, 150}},
         0,
         "UDDU"},
        {"volumes: the first data bar is up; an equal volume looks back",
         3,
         {{0, 0, 0, 1, 100}, {0, 0, 0, 1, 50}, {0, 0, 0, 1, 50}, {0, 0, 0, 1, 80}},
         0,
         "UDDU"},
        {"highs without a bar before the view: the first is up",
         4,
         {{0, 10, 0, 1, 100}, {0, 12, 0, 1, 100}, {0, 11, 0, 1, 100}, {0, 11, 0, 1, 100}},
         0,
         "UUDD"},
        {"highs with a bar before the view",
         4,
         {{0, 13, 0, 1, 100}, {0, 12, 0, 1, 100}, {0, 14, 0, 1, 100}},
         1,
         "DU"},
        {"highs after an empty one: the reference is the unset maximum",
         4,
         {{0, DBL_MAX, 0, 1, 100}, {0, 12, 0, 1, 100}, {0, 11, 0, 1, 100}},
         1,
         "UD"},
        {"closes against the previous bar's median",
         5,
         {{10, 12, 8, 10, 100}, {10, 14, 10, 11, 100}, {10, 12, 10, 11, 100}, {10, 12, 10, 11, 100}},
         0,
         "UUDU"},
        {"one colour", 0, {{0, 0, 0, 100, 150}, {0, 0, 0, 101, 150}, {0, 0, 0, 99, 150}}, 0, "OOO"},
        {"the price bars' sets: up, down, a rising body after a fall",
         1,
         {{10, 12, 9, 12, 150}, {12, 12, 10, 11, 150}, {10, 12, 10, 11, 150}},
         0,
         "[U][D][d]"},
    };
    for (const Case& c : cases) {
        VolumeBars f;
        f.Series(c.bars, c.firstVisible);
        f.Draw(c.colouring);
        EXPECT_EQ(f.Colours(), QString::fromLatin1(c.colours)) << c.name;
    }

    // Over a close line the price bars lend no colours: the bars are coloured by their closes.
    VolumeBars f;
    f.Series({{10, 12, 9, 12, 150}, {12, 12, 10, 11, 150}, {10, 12, 10, 11, 150}});
    f.Block(0).m_nPriceKind = 1;
    f.Draw(1);
    EXPECT_EQ(f.Colours(), QStringLiteral("UDD"));
}

TEST(VolumeBarColours, FlatBarsTakeTheSameSetOnlyInTheirOwnColourMode)
{
    // Open equal to close on every bar: with the pane's own-colour mode the price bars are
    // flat, and the volume bars take the price's same-line colour.
    for (int mode : {0, 2}) {
        VolumeBars f;
        f.pane.SetPrcSameColorType(mode);
        f.Series({{10, 10, 10, 10, 150}, {11, 11, 11, 11, 150}, {9, 9, 9, 9, 150}});
        f.Draw(1);
        EXPECT_EQ(f.Colours(), mode == 2 ? QStringLiteral("[S][S][S]") : QStringLiteral("[U][U][D]")) << mode;
    }
}

// Where a bar's pixels go: a rectangle down to the base, a line just above the base for a bar
// on it, single columns for narrow bars.
TEST(VolumeBarShapes, RectanglesLinesAndColumns)
{
    {
        // A zero volume on the base line: one row just above it, across the bar.
        VolumeBars f;
        f.Series({{0, 0, 0, 1, 150}, {0, 0, 0, 1, 0}});
        f.Draw(0);
        CDrawBlock& block = f.Block(1);
        const int base = block.m_rcBlock.bottom;
        const int x = block.CalcXPos(1, 0);
        EXPECT_EQ(f.canvas.At(x + 5, base - 1), kOffOutline);
        EXPECT_EQ(f.canvas.At(x + 5, base - 2), kWhite);
        // The full bar beside it: outlined in the Off outline, filled in the Off inside colour.
        const int top = block.CalcYPosInRange(150, 200, 0, 1);
        EXPECT_EQ(f.canvas.At(block.CalcXPos(0, 0) + 5, top), kOffOutline);
        EXPECT_EQ(f.canvas.At(block.CalcXPos(0, 0) + 5, top + 2), kOff);
        EXPECT_EQ(f.canvas.At(block.CalcXPos(0, 0) + 5, top - 1), kWhite);
    }
    {
        // Without the Off fill the bars are hollow.
        VolumeBars f;
        f.element->SetOffInSideFill(0);
        f.Series({{0, 0, 0, 1, 150}});
        f.Draw(0);
        EXPECT_EQ(f.Colours(), QStringLiteral("."));
        EXPECT_EQ(f.canvas.At(f.Block(1).CalcXPos(0, 0), f.Block(1).m_rcBlock.bottom - 3), kOffOutline);
    }
    {
        // 150 bars on 100 pixels (w = 0.67): one column a pixel. A zero volume in the column
        // of the bar before is left out: column 50 holds an empty bar and such a zero one.
        VolumeBars f;
        QList<double> volumes(150, 150.0);
        volumes[0] = DBL_MAX;
        volumes[1] = 0;
        f.Volumes(volumes);
        CDrawBlock& block = f.Block(1);
        ASSERT_LT(block.CalcXWidth(0), 1.0);
        ASSERT_EQ(block.CalcXPos(1, 0), 50);
        ASSERT_EQ(block.CalcXPos(2, 0), 51);
        ASSERT_EQ(block.CalcYPosInRange(0, 200, 0, 1), block.m_rcBlock.bottom) << "a zero volume sits on the base";
        f.Draw(0);
        const int top = block.CalcYPosInRange(150, 200, 0, 1);
        const int row = (top + block.m_rcBlock.bottom) / 2;
        EXPECT_EQ(f.canvas.Row(row, kOffOutline).mid(50, 100), QStringLiteral(".") + QString(99, u'#'));
        for (int y = 0; y < f.canvas.image.height(); ++y)
            ASSERT_EQ(f.canvas.At(50, y), kWhite) << y;
    }
    {
        // An upside-down axis: the bars hang from the top.
        VolumeBars f;
        f.Block(1).m_bInvertScale = 1;
        f.Series({{0, 0, 0, 1, 150}});
        f.Draw(0);
        const CDrawBlock& block = f.Block(1);
        const int x = block.CalcXPos(0, 0) + 5;
        EXPECT_EQ(f.canvas.At(x, block.m_rcBlock.top + 20), kOff);
        EXPECT_EQ(f.canvas.At(x, block.m_rcBlock.bottom - 3), kWhite);
    }
}

TEST(VolumeBarShapes, GradientsNeedThreePixelsAndAFilledSet)
{
    enum Look { Darker, Lighter, Plain };
    struct Case {
        const char* name;
        int gradient, fill;
        COLORREF background;
        Look look;
    };
    const Case cases[] = {
        {"gradients on white run to a darker shade", 1, 1, kWhite, Darker},
        {"gradients on black run to a lighter shade", 1, 1, 0x000000, Lighter},
        {"without the flag", 0, 1, kWhite, Plain},
        {"hollow bodies stay hollow", 1, 0, kWhite, Plain},
    };
    for (const Case& c : cases) {
        VolumeBars f;
        f.pane.SetBlockBGColor(c.background);
        f.Volumes(QList<double>(10, 150.0));
        f.element->SetShowGradient(c.gradient);
        f.element->SetOffInSideFill(c.fill);
        f.Draw(0);
        const CDrawBlock& block = f.Block(1);
        const int y = block.m_rcBlock.bottom - 3;
        const int x = block.CalcXPos(0, 0);
        const int near = GetRValue(f.canvas.At(x + 2, y));
        const int far = GetRValue(f.canvas.At(x + 7, y));
        if (c.look == Plain)
            EXPECT_EQ(near, far) << c.name;
        else
            EXPECT_EQ(c.look == Darker ? near > far : near < far, true) << c.name << ": " << near << " to " << far;
    }
    // 2.5-pixel bars are rectangles in the outline colour even with gradients on.
    VolumeBars f;
    f.Volumes(QList<double>(40, 150.0));
    f.element->SetShowGradient(1);
    ASSERT_EQ(f.Block(1).CalcXWidth(0), 2.5);
    f.Draw(0);
    EXPECT_EQ(f.canvas.At(f.Block(1).CalcXPos(0, 0), f.Block(1).m_rcBlock.bottom - 3), kOffOutline);
}

TEST(VolumeBarRouting, ByDrawTypeOnlyWithAVolumeRange)
{
    VolumeBars f;
    f.Series({{0, 0, 0, 1, 150}});
    QStringList trace;
    f.Block(1).m_fnDrawTrace = [&trace](const QString& step) { trace << step; };
    const std::pair<int, const char*> routes[] = {{0, "DrawVolumeBarChart(#0,1)"},
                                                  {1, "DrawLineChart(#0,1,0)"},
                                                  {2, "DrawMountainChart(#0,1)"},
                                                  {3, "DrawDotChart(#0,1)"},
                                                  {4, nullptr}};
    for (auto [type, step] : routes) {
        trace.clear();
        f.volume->SetObjVolumeType(type);
        f.Block(1).DrawFMVolume(f.volume, 1);
        EXPECT_EQ(trace, step ? QStringList{QString::fromLatin1(step)} : QStringList()) << type;
    }
    // The volume range unset: nothing at all.
    VolumeBars unset;
    unset.Series({{0, 0, 0, 1, 150}});
    unset.Block(1).m_fnDrawTrace = [&trace](const QString& step) { trace << step; };
    for (auto [max, min] : {std::pair{CHART_UNSET_MAXIMUM, 0.0}, {DBL_MAX, 0.0}, {200.0, DBL_MAX}}) {
        trace.clear();
        unset.Block(1).m_dVolYMax = max;
        unset.Block(1).m_dVolYMin = min;
        unset.Block(1).DrawFMVolume(unset.volume, 0);
        EXPECT_TRUE(trace.isEmpty()) << max << " " << min;
    }
    EXPECT_EQ(unset.canvas.Count(kWhite), unset.canvas.image.width() * unset.canvas.image.height());

    // Nor without an element, or with an empty volume.
    VolumeBars g;
    g.Series({{0, 0, 0, 1, DBL_MAX}, {0, 0, 0, 1, 150}});
    g.Draw(0);
    EXPECT_EQ(g.Colours(), QStringLiteral(".O"));
    CObjectIndex bare(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    g.Block(1).DrawVolumeBarChart(&bare, 0);
    EXPECT_EQ(g.Colours(), QStringLiteral(".O"));
}

TEST(VolumeBarShapes, SelectedBarsCarryTheirMarks)
{
    VolumeBars f;
    f.Series({{0, 0, 0, 100, 100}, {0, 0, 0, 101, 120}, {0, 0, 0, 99, 140}, {0, 0, 0, 98, 160}});
    f.Draw(2);
    const QImage plain = f.canvas.Done().copy();
    f.canvas.painter.begin(&f.canvas.image);
    f.Draw(2, 1);
    EXPECT_EQ(GetROP2(f.Block(1).m_pDC), R2_COPYPEN) << "the squares' exclusive-or mode ends with them";
    EXPECT_NE(f.canvas.Done(), plain) << "selection squares over the bars";
}

// Twelve bars in close-against-close colours, gradients on, with a zero volume and an empty
// one, against the golden picture.
TEST(VolumeBarGolden, ClosesColouredWithGradients)
{
    VolumeBars f;
    f.Series({{0, 0, 0, 100, 60},
              {0, 0, 0, 101, 120},
              {0, 0, 0, 101, 90},
              {0, 0, 0, 99, 180},
              {0, 0, 0, 98, 0},
              {0, 0, 0, 100, 150},
              {0, 0, 0, 102, DBL_MAX},
              {0, 0, 0, 101, 40},
              {0, 0, 0, 103, 200},
              {0, 0, 0, 103, 110},
              {0, 0, 0, 100, 70},
              {0, 0, 0, 104, 130}});
    f.element->SetShowGradient(1);
    f.element->SetUpOutSideColor(0x000080);
    f.element->SetDnOutSideColor(0x800000);
    f.Draw(2);
    const QImage picture = f.canvas.Done().copy(40, 210, 120, 220);
    EXPECT_EQ(GoldenMismatch(picture, SourceFile(QStringLiteral("golden/VolumeBars.png")), 8), QString());
}

} // namespace
