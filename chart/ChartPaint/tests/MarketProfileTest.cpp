// The market profile's drawing: the time-slot boxes of every band (where they start, their
// width, slot numbers, gradients, the opening and last slots), the volume bars (the XOR faces,
// the mark band, share labels and hit rectangles), the close line split at the previous close,
// one profile per day, and the pass that rebuilds the tables and picks the renderers.
#include "SpecialBoxesFixture.h"

#include "axes/YLayer.h"

#include "ChartKernel/ColorUtil.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

constexpr COLORREF kSlot0 = 0xFFB771;  // the first slot's colour
constexpr COLORREF kSlot3 = 0xFF71B8;  // the fourth's
constexpr COLORREF kSlot17 = 0xF36242; // the last, before the table repeats

// The special-chart block of SpecialBoxesBlock (100 x 100 from (10, 10), value v on row
// 110 - v) as a market profile: an intraday price series in packet 0, the band table in
// packet 4 written row by row, and the profile's rows.
struct ProfileBlock : SpecialBoxesBlock {
    ProfileBlock()
    {
        block->m_nPriceKind = 18;
        bands = pane.CreatePacketType(4, PST_OHLCV_EXTRA);
        pane.SetPacketPeriodType(2);
        pane.SetBlockBGColor(0x000000);
        element->SetShowGradient(1);
        element->SetOffOutSideColor(0x202020);
        element->SetOffInSideColor(0x141414);
        element->SetOffInSideFill(1);
        price->SetAutoVolBand(0);
        block->m_nMPOption = {0, 0, 0, 0};
    }
    void Band(double upper, double lower, double volume, double share)
    {
        tagPacketCoreData row;
        row.dHigh = upper;
        row.dLow = lower;
        row.dClose = volume;
        row.dOpen = share;
        bands->AddBasic(row);
    }
    // Price bars of these closes, one minute apart from 09:00, all in view.
    void Closes(const std::vector<double>& closes)
    {
        CPacketMemory* prices = pane.GetPacket(0);
        prices->ClearPacket();
        for (size_t i = 0; i < closes.size(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20240102090000.0 + 100.0 * double(i);
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = closes[i];
            bar.dVolume = 100.0;
            prices->AddBasic(bar);
        }
        const int n = int(closes.size());
        pane.SetPacketFullSize(n);
        pane.SetPacketViewSize(n);
        pane.SetStartIndex(0);
        pane.SetEndIndex(n - 1);
        block->m_dColumnWidth = 100.0 / n - 1;
    }
    // Only what is drawn in colour c (boxes, lines, ellipses of that pen).
    static QStringList Only(const QStringList& drawn, const QString& colour)
    {
        QStringList out;
        for (const QString& line : drawn)
            if (line.contains(colour))
                out << line;
        return out;
    }

    CPacketMemory* bands = nullptr;
};

QString Hex(COLORREF c)
{
    return QString::number(c, 16);
}

TEST(MarketProfile, SlotBoxesStartBesideTheVolumeOrTheEdgeAndKeepNoGaps)
{
    // Two bands: 40..60 (rows 50..70, the first band keeping its bottom row, one empty row
    // above it) with the cells of slots 0, 99 (past the day: skipped) and 3, and 60..80.
    struct Case {
        const char* name;
        int slotIndex, showVolume, mirrored;
        QStringList boxes;
        QStringList numbers;
    };
    const QString s0 = Hex(kSlot0), s3 = Hex(kSlot3);
    const std::vector<Case> cases = {
        // 120-minute slots (4 a day): half the block is 45 px, 11 a box, 3 px from the middle.
        {"beside the volume", 4, 1, 0,
         {"box 63,51,71,70 " + s0 + " hollow", "box 71,51,82,70 " + s3 + " hollow"}, {"0", "3"}},
        {"beside the volume, mirrored", 4, 1, 1,
         {"box 49,51,57,70 " + s0 + " hollow", "box 38,51,49,70 " + s3 + " hollow"}, {"0", "3"}},
        // Without the volume the whole block less 5 px: 23 a box from 3 px inside the edge.
        {"from the left edge", 4, 0, 0,
         {"box 13,51,33,70 " + s0 + " hollow", "box 33,51,56,70 " + s3 + " hollow"}, {"0", "3"}},
        {"from the right edge, mirrored", 4, 0, 1,
         {"box 87,51,107,70 " + s0 + " hollow", "box 64,51,87,70 " + s3 + " hollow"}, {"0", "3"}},
        // 60-minute slots (7 a day): 6 px boxes carry no numbers, 13 px boxes do.
        {"narrow boxes without numbers", 3, 1, 0,
         {"box 63,51,66,70 " + s0 + " hollow", "box 66,51,72,70 " + s3 + " hollow"}, {}},
        {"wide boxes with numbers", 3, 0, 0,
         {"box 13,51,23,70 " + s0 + " hollow", "box 23,51,36,70 " + s3 + " hollow"}, {"0", "3"}},
        // 20-minute slots (19 a day): 2 px boxes; the first, 1 px wide, is two lines.
        {"one-pixel first box", 0, 1, 0,
         {"line (62,51)-(62,70) " + s0, "line (63,51)-(63,70) " + s0, "box 62,51,64,70 " + s3 + " hollow"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileBlock p;
        p.Band(60, 40, 300, 1.0);
        p.Band(80, 60, 0, 0.0);
        p.block->m_arMarketProfile[0] = {{0, 100, 2}, {99, 100, 2}, {3, 200, 2}};
        p.block->m_nMPSlotIndex = c.slotIndex;
        p.block->m_bMPShowVolume = c.showVolume;
        p.block->m_nMPOption[3] = c.mirrored;
        EXPECT_EQ(p.Recorded([&] { p.block->DrawMKProfileTPO(p.price, 2, 0); }), c.boxes);
        EXPECT_EQ(p.Texts(), c.numbers);
    }
}

TEST(MarketProfile, SlotColoursGradientsAndTheOpeningAndLastSlots)
{
    // The colour table repeats after 18 slots: slot 17 and slot 35 share a colour (a day of
    // 19 slots at 20 minutes holds slot 17; slot 35 is past it and not drawn).
    {
        ProfileBlock p;
        p.Band(60, 40, 100, 1.0);
        p.Band(80, 60, 0, 0.0);
        p.block->m_nMPSlotIndex = 0;
        p.block->m_bMPShowVolume = 0;
        p.block->m_arMarketProfile[0] = {{17, 100, 2}, {35, 100, 2}, {18, 100, 2}};
        const QStringList drawn = p.Recorded([&] { p.block->DrawMKProfileTPO(p.price, 2, 0); });
        EXPECT_EQ(drawn, (QStringList{"box 13,51,15,70 " + Hex(kSlot17) + " hollow",
                                      "box 15,51,20,70 " + Hex(0xFFB771) + " hollow"}));
    }
    // Filled boxes shade from white at their middle to the slot colour when boxes are at
    // least 4 px wide (10 slots: 45 / 10 = 4) and the element's gradient is on; at 3 px
    // (13 slots) they are plain filled boxes.
    struct Case {
        int slotIndex, gradient;
        bool shaded;
    };
    for (const Case& c : {Case{2, 1, true}, Case{1, 1, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(c.slotIndex * 10 + c.gradient);
        ProfileBlock p;
        p.Band(60, 40, 100, 1.0);
        p.Band(80, 60, 0, 0.0);
        p.block->m_nMPSlotIndex = c.slotIndex;
        p.block->m_nMPOption[2] = 1;
        p.element->SetShowGradient(c.gradient);
        p.block->m_arMarketProfile[0] = {{0, 100, 2}, {1, 100, 2}};
        const QStringList drawn = p.Recorded([&] { p.block->DrawMKProfileTPO(p.price, 2, 0); });
        const bool anyGradient = !drawn.filter(QStringLiteral("gradient")).isEmpty();
        EXPECT_EQ(anyGradient, c.shaded) << drawn.join(u'\n').toStdString();
        EXPECT_EQ(drawn.filter(QStringLiteral("filled")).isEmpty(), c.shaded) << drawn.join(u'\n').toStdString();
    }
    // The opening slot is outlined (2 px, a pixel in from the sides of a box 10 px or wider)
    // and the last slot of the last bar's band circled; a last slot in another band is not.
    struct Marks {
        const char* name;
        int lastColumn;
        QStringList outlines;
    };
    const QString s0 = Hex(kSlot0), s3 = Hex(kSlot3);
    for (const Marks& m : {Marks{"last bar in the band", 0,
                                 {"box 14,52,32,69 " + s0 + "/2 hollow", "ellipse (33,51 22x18)"}},
                           Marks{"last bar elsewhere", 1, {"box 14,52,32,69 " + s0 + "/2 hollow"}}}) {
        SCOPED_TRACE(m.name);
        ProfileBlock p;
        p.Band(60, 40, 100, 1.0);
        p.Band(80, 60, 0, 0.0);
        p.block->m_nMPSlotIndex = 4;
        p.block->m_bMPShowVolume = 0;
        p.block->m_nMPOption[0] = 1;
        p.block->m_nMPLastColumn = m.lastColumn;
        p.block->m_arMarketProfile[0] = {{0, 100, 0}, {3, 100, 1}};
        QStringList drawn = p.Recorded([&] { p.block->DrawMKProfileTPO(p.price, 2, 0); });
        drawn.erase(drawn.begin(), drawn.begin() + 2);
        EXPECT_EQ(drawn, m.outlines);
    }
}

TEST(MarketProfile, VolumeBarsInXorFacesWithShareLabelsAndHitRectangles)
{
    // Bands 0..20, 20..40 (the last bar's), 40..60 (a share that rounds to 0.00%), 60..60
    // (equal edges), 60..80; the largest share 0.5 takes the whole usable width.
    struct Case {
        const char* name;
        COLORREF background;
        int mirrored;
        COLORREF normalPen, markPen;
    };
    // The mark colour is the in-side colour less 40 in every byte (20 wraps to 236), then,
    // as every face, XORed with the background.
    for (const Case& c : {Case{"black background", 0x000000, 0, 0x202020, 0xECECEC},
                          Case{"white background", 0xFFFFFF, 0, 0xDFDFDF, 0x131313},
                          Case{"mirrored", 0x000000, 1, 0x202020, 0xECECEC}}) {
        SCOPED_TRACE(c.name);
        ProfileBlock p;
        p.Closes({10, 30});
        p.pane.SetBlockBGColor(c.background);
        p.block->m_bMPShowTPO = 0;
        p.block->m_nMPOption[3] = c.mirrored;
        p.block->m_nYLayerMode = 2;
        p.block->m_nMPMarkIndex = 1;
        p.Band(20, 0, 250, 0.25);
        p.Band(40, 20, 500, 0.5);
        p.Band(60, 40, 0.4, 0.00004);
        p.Band(60, 60, 100, 0.1);
        p.Band(80, 60, 125, 0.125);
        p.price->SetVolBandSize(4);
        const QStringList drawn = p.Recorded([&] { p.block->DrawMKProfileVolume(p.price, 0); });
        // 95 px for the largest share, 47 for half of it, from the right edge (the bars' right
        // column left out), or from the left one when mirrored; one empty row between bands
        // except above the last.
        const QString n = Hex(c.normalPen), m = Hex(c.markPen);
        const QStringList bars = c.mirrored
                                     ? QStringList{"box 10,91,56,109 " + n + " filled", "box 10,71,104,89 " + m + " filled",
                                                   "box 10,30,32,49 " + n + " filled"}
                                     : QStringList{"box 63,91,109,109 " + n + " filled",
                                                   "box 15,71,109,89 " + m + " filled", "box 87,30,109,49 " + n + " filled"};
        QStringList boxes = drawn.filter(QStringLiteral("box"));
        EXPECT_EQ(boxes, bars);
        const QStringList texts = c.mirrored
                                      ? QStringList{"25.00%(250) ", "50.00%(500) ", "12.50%(125) "}
                                      : QStringList{" 25.00%(250)", " 50.00%(500)", " 12.50%(125)"};
        EXPECT_EQ(p.Texts(), texts);
        // Hit rectangles: one per band with a share, an empty one for 0.00%, none for equal
        // edges.
        ASSERT_EQ(p.element->GetSignalSize(), 4);
        EXPECT_TRUE(p.element->GetSignal(2).IsRectEmpty());
        EXPECT_EQ(p.element->GetSignal(1).Width(), 94);
    }
}

TEST(MarketProfile, CloseLineRedAboveAndBlueBelowThePreviousClose)
{
    // Closes against the previous close 50 (row 60): the pens and the clip each segment is
    // drawn with, as "colour clip-top..clip-bottom" (no clip: "whole").
    struct Case {
        const char* name;
        std::vector<double> closes;
        double prevClose;
        int split;
        QStringList segments;
    };
    const std::vector<Case> cases = {
        // Every close on one side of the previous close: one pen, no clip.
        {"all above: red", {60, 70, 80}, 50, 1, {"up whole", "up whole"}},
        {"all below: blue", {40, 30, 20}, 50, 1, {"down whole", "down whole"}},
        // Split: the first pair picks the pen within the block; a pair that crosses to the
        // other side is drawn twice, the second time in the other colour clipped to its side
        // of the previous-close row (60).
        {"crossing down", {60, 70, 40}, 50, 1, {"up 10..109", "up 10..109", "down 60..109"}},
        {"crossing up", {30, 40, 60, 70}, 50, 1, {"down 10..109", "down 10..109", "up 10..59", "up 10..59"}},
        // A previous close above every close (or missing) leaves the line whole and blue.
        {"previous close above all", {20, 30}, 90, 1, {"down whole"}},
        {"no previous close", {20, 30}, DBL_MAX, 1, {"down whole"}},
        {"previous close below all", {20, 30}, 10, 1, {"up whole"}},
        {"split switched off", {20, 60}, 50, 0, {"up whole"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileBlock p;
        p.Closes(c.closes);
        p.pane.SetPrevClose(c.prevClose);
        p.pane.SetShowLastPrevLine(c.split);
        p.block->m_dPrcMax = *std::max_element(c.closes.begin(), c.closes.end());
        p.block->m_dPrcMin = *std::min_element(c.closes.begin(), c.closes.end());
        p.Recorded([&] { p.block->DrawMKProfilePriceLine(p.price, 0); });
        QStringList segments;
        for (const PaintRecord& r : p.drawn) {
            if (r.kind != PaintRecord::Line)
                continue;
            const QString colour = SpecialBoxesBlock::Colour(r.pen.color(), r.pen.widthF());
            const QRect clip = r.clip.boundingRect();
            segments << (r.clipped ? QStringLiteral("%1 %2..%3").arg(colour).arg(clip.top()).arg(clip.bottom())
                                   : colour + QStringLiteral(" whole"));
        }
        EXPECT_EQ(segments, c.segments);
    }
}

TEST(MarketProfile, ShareLabelsInsideTheirBarsOrBesideThem)
{
    // A full share (95 px bar) and a tenth (9 px): the label goes inside a bar it fits in,
    // beside a short one, and a full share's label is pulled back inside the block's edge.
    for (const int mirrored : {0, 1}) {
        SCOPED_TRACE(mirrored);
        ProfileBlock p;
        p.Closes({10, 30});
        p.block->m_bMPShowTPO = 0;
        p.block->m_nMPOption[3] = mirrored;
        p.price->SetVolBandSize(2);
        p.Band(20, 0, 100, 1.0);
        p.Band(40, 20, 10, 0.1);
        p.Band(60, 40, 0, 0.0);
        p.Recorded([&] { p.block->DrawMKProfileVolume(p.price, 0); });
        QList<QRect> labels;
        for (const PaintRecord& r : p.drawn)
            if (r.kind == PaintRecord::Text)
                labels << r.rect;
        ASSERT_EQ(labels.size(), 2);
        const CRect full = p.element->GetSignal(0);
        const CRect tenth = p.element->GetSignal(1);
        if (mirrored) {
            // Bars from the left edge: the full share's label ends 2 px inside the block's
            // right edge, the tenth's starts 2 px right of its bar.
            EXPECT_EQ(full.left, 10);
            EXPECT_EQ(tenth.right, 18);
            EXPECT_LE(labels[0].right() + 1, 108);
            EXPECT_GE(labels[0].right() + 1, 106);
            EXPECT_GE(labels[1].left(), tenth.right + 2);
        } else {
            // Bars from the right edge: the full share's label too ends 2 px inside the
            // block's right edge (not at its bar's left), the tenth's 2 px left of its bar.
            EXPECT_EQ(full.right, 109);
            EXPECT_EQ(tenth.left, 101);
            EXPECT_LE(labels[0].right() + 1, 108);
            EXPECT_GE(labels[0].right() + 1, 106);
            EXPECT_GT(labels[0].left(), full.left + 20);
            EXPECT_LE(labels[1].right() + 1, tenth.left - 2);
        }
    }
}

TEST(MarketProfile, PassRebuildsTheTablesAndDrawsByPeriodAndDays)
{
    // Closes 10..90 over bars 0..8 of one morning; equal bands of the object's band size.
    const std::vector<double> closes{10, 20, 30, 40, 50, 60, 70, 80, 90};
    struct Case {
        const char* name;
        int period, autoBands, viewSize;
        int bandRows;   // rows of packet 4 after the pass
        bool slotBoxes; // a time-slot colour drawn
        bool bars;      // volume bars drawn
    };
    const std::vector<Case> cases = {
        {"intraday: bands, slot boxes and bars", 2, 0, 9, 5, true, true},
        // A daily series has no time slots; its volume bars are still drawn.
        {"daily: bars only", 4, 0, 9, 5, false, true},
        // Automatic bands without a value axis build no table: nothing but the close line.
        {"automatic bands without an axis", 2, 1, 9, 0, false, false},
        // Nothing in view: the table keeps what it held.
        {"nothing in view", 2, 0, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileBlock p;
        p.Closes(closes);
        p.pane.SetPacketPeriodType(c.period);
        p.pane.SetPacketViewSize(c.viewSize);
        p.price->SetAutoVolBand(c.autoBands);
        p.price->SetVolBandSize(4);
        p.block->m_nMPSlotIndex = 4;
        p.Band(1, 0, 0, 0); // left over from an earlier draw
        for (auto& row : p.block->m_arMarketProfile)
            row.clear();
        const QStringList drawn = p.Recorded([&] { p.block->DrawMarketProfile(p.price, 0); });
        EXPECT_EQ(p.bands->GetPacketSize(), c.bandRows);
        EXPECT_EQ(!ProfileBlock::Only(drawn, Hex(kSlot0)).isEmpty(), c.slotBoxes) << drawn.join(u'\n').toStdString();
        EXPECT_EQ(!drawn.filter(QStringLiteral("box")).filter(Hex(ChangeXORColor(0x202020, 0))).isEmpty() ||
                      !drawn.filter(QStringLiteral("box")).filter(Hex(0xECECEC)).isEmpty(),
                  c.bars)
            << drawn.join(u'\n').toStdString();
        // The close line is drawn whenever the pane's switch is on and bars are in view.
        EXPECT_EQ(drawn.filter(QStringLiteral("line")).filter(QStringLiteral("up")).isEmpty(), c.viewSize == 0);
    }
    // Two to nineteen date changes of an intraday view draw one profile per day, each from
    // its day's separator.
    ProfileBlock p;
    p.Closes(closes);
    p.price->SetVolBandSize(4);
    p.pane.SetMKProfie_PriceLine(0);
    p.pane.AddDateChange(2, 20240103090000.0);
    p.pane.AddDateChange(5, 20240104090000.0);
    const QStringList days = p.Recorded([&] { p.block->DrawMarketProfileDays(p.price, 0); });
    // Equal bands of the whole series' closes (10..90 in steps of 20); each day's bars are
    // its day's width less 10 long at most, from its separator (bars 0-2, 3-5, 6-8), the band
    // of the day's last bar in the mark colour.
    EXPECT_EQ(days.filter(QStringLiteral("box")),
              (QStringList{"box 10,81,21,100 ececec filled", "box 32,61,54,79 202020 filled", "box 32,41,42,59 ececec filled",
                           "box 65,41,81,59 202020 filled", "box 65,20,99,39 ececec filled"}));
    int separators = 0;
    for (const PaintRecord& r : p.drawn)
        if (r.kind == PaintRecord::Line && RefFromColor(r.pen.color()) == p.pane.GetXLayerCateColor() &&
            r.points.value(0).x() == r.points.value(1).x())
            ++separators;
    EXPECT_EQ(separators, 2);
}

} // namespace
