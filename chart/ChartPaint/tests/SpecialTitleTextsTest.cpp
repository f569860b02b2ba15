// The texts a special-chart block's title item writes after the marker of a cycle item or an
// indicator, as the pane's and the object's title display types choose them, drawn on a
// recording device in the fixed-metrics font, and the item widths that the wrap rule keeps
// free, which equal what the drawing advances.
#include "FixedMetricsFont.h"
#include "PaintRecorder.h"
#include "SpecialSeriesPane.h"

#include "pane/TitlePieces.h"

#include "ChartKernel/ValueFormat.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

namespace {

tagFuctionParam TitleParam(int type, double value)
{
    tagFuctionParam param;
    param.nType = type;
    param.dValue = value;
    return param;
}

QStringList TitleTexts(const TitlePieces& pieces)
{
    QStringList texts;
    for (const TitlePiece& piece : pieces)
        texts << piece.text;
    return texts;
}

// Four bars in view (0..3) of a special-chart pane whose block font is the fixed-metrics
// font at 9 points: 12 pixels high, 6 pixels a character.
struct TitleTextsPane : SpecialSeriesPane {
    TitleTextsPane() : SpecialSeriesPane(special_series::kRenko)
    {
        for (double close : {100.0, 110.0, 99.0, 99.0}) {
            tagPacketCoreData r;
            r.dDateTime = 20261201 + Series()->GetPacketSize();
            r.dOpen = r.dHigh = r.dLow = r.dClose = close;
            r.dVolume = 1500;
            Series()->AddBasic(r);
        }
        pane.SetPacketFullSize(4);
        pane.SetPacketViewSize(4);
        pane.SetStartIndex(0);
        pane.SetEndIndex(3);
        pane.SetBlockFontName(FixedMetricsFontFamily());
        pane.SetBlockFontSize(9);
        pane.SetBlockFontWeight(400);
        pane.SetBlockBGColor(0xFFFFFF);
        pane.SetBackGroundType(0);
        price->SetObjFloatPoint(0);
        BlockFont();
    }
    // An object of the kind whose lines hold the values given at every bar, coloured 0x10,
    // 0x20 ...; the parameters (type, value) in order.
    CObjectIndex* Object(ENObjectKindType kind, const QString& name, std::vector<std::pair<QString, double>> lines,
                         std::vector<tagFuctionParam> params = {})
    {
        auto* object = new CObjectIndex(kind, 2, name);
        object->SetObjFloatPoint(2);
        COLORREF colour = 0x10;
        for (const auto& [line, value] : lines) {
            CObjectElement* element = object->AddObjElement(line, PST_CLOSE);
            element->SetLineColor(colour);
            colour += 0x10;
            for (int i = 0; i < 4; ++i)
                element->GetElementPacket()->Add(PDT_CLOSE, value, 1);
        }
        for (int i = 0; i < int(params.size()); ++i)
            object->SetLogicFuncParam(i, params[i]);
        object->SetLogicVarCount(int(params.size()));
        block->AddChartObject(object);
        return object;
    }
    CObjectIndex* Indicator(const QString& name, int lines, bool withSignal)
    {
        std::vector<std::pair<QString, double>> values = {{QStringLiteral("a"), 1.5}, {QStringLiteral("b"), 2.0}};
        values.resize(lines);
        CObjectIndex* object = Object(OBJECT_KIND_INDICATOR, name, values, {TitleParam(0, 14), TitleParam(0, 9)});
        if (withSignal) {
            CObjectElement* signal = object->AddObjSigElement(0x00AA00);
            signal->SetSignalPeriod(9);
            for (int i = 0; i < 4; ++i)
                signal->GetElementPacket()->Add(PDT_CLOSE, 3.0, 1);
        }
        return object;
    }
    QStringList Texts(const CObjectIndex* object, int index = 3)
    {
        TitlePieces pieces;
        block->MakeTitleTextPieces(pieces, *object, index, 0x000000);
        return TitleTexts(pieces);
    }
    int Position(const CObjectIndex* object) const { return int(block->m_arrObject.indexOf(object)); }
    void BlockFont() { block->SetChtDCFont(&painter, FixedMetricsFontFamily(), 9, 400, 0, 0, 0, 0); }

    RecordingPaintDevice device{QSize(600, 200)};
    QPainter painter{&device};
};

} // namespace

TEST(SpecialTitleTexts, IndicatorTextsByThePanesAndTheObjectsDisplayType)
{
    struct Case {
        int P, t, lines;
        bool signal;
        QStringList texts;
    };
    const Case cases[] = {
        // One line: the name alone, the parameters with the value.
        {3, 0, 1, false, {"X ", "a(14,9:1.50) "}},
        // Two lines: the parameters behind the name, each line with its value.
        {3, 0, 2, false, {"X(14,9) ", "a(1.50) ", "b(2.00) "}},
        {2, 0, 2, false, {"X ", "a(1.50) ", "b(2.00) "}},
        {0, 0, 2, false, {"X ", "a ", "b "}},
        {1, 0, 1, false, {"X ", "a(14,9) "}},
        {1, 0, 2, false, {"X(14,9) ", "a ", "b "}},
        // Values only, the signal's too; neither name nor "Signal".
        {4, 0, 2, true, {"1.50 ", "2.00 ", "3.00 "}},
        {5, 0, 2, true, {"X", "Signal(지수이평(9)) "}},
        // The object's own type 1: names with the parameters instead of values.
        {3, 1, 1, false, {"X(14,9) ", "a(14,9) "}},
        {3, 5, 2, false, {"X ", "a ", "b "}},
        {3, 4, 2, false, {"1.50 ", "2.00 "}},
        // The signal by the type in force.
        {3, 0, 2, true, {"X(14,9) ", "a(1.50) ", "b(2.00) ", "Signal(지수이평(9)) ", "(지수이평(9):3.00) "}},
        {3, 0, 1, true, {"X ", "a(14,9:1.50) ", "Signal", "(지수이평(9):3.00) "}},
        {2, 0, 1, true, {"X ", "a(1.50) ", "Signal", "(3.00) "}},
        {1, 0, 2, true, {"X(14,9) ", "a ", "b ", "Signal(지수이평(9)) ", "(지수이평(9)) "}},
        {0, 0, 1, true, {"X ", "a ", "Signal"}},
        // Type 6: the signal's settings alone in place of its label.
        {3, 6, 1, true, {"X", "(지수이평(9)) "}},
    };
    for (const Case& c : cases) {
        TitleTextsPane p;
        p.pane.SetTitleDspType(c.P);
        CObjectIndex* object = p.Indicator(QStringLiteral("X"), c.lines, c.signal);
        object->SetTitleObjDspType(c.t);
        EXPECT_EQ(p.Texts(object), c.texts) << "P " << c.P << " t " << c.t << " lines " << c.lines
                                            << (c.signal ? " with signal" : "");
    }

    // The moving-average ribbon shows its name with its parameters and nothing of its lines.
    TitleTextsPane p;
    p.pane.SetTitleDspType(3);
    CObjectIndex* ribbon = p.Indicator(QStringLiteral("이평그물지표"), 2, false);
    EXPECT_EQ(p.Texts(ribbon), QStringList{QStringLiteral("이평그물지표(14,9) ")});
}

TEST(SpecialTitleTexts, ParametersAsTheTitleWritesThem)
{
    struct Case {
        std::vector<tagFuctionParam> params;
        const char* text;
    };
    const Case cases[] = {
        {{TitleParam(0, 14), TitleParam(0, 9)}, "14,9"},
        // Decimals lose their trailing zeros but keep one: 2 is 2.0.
        {{TitleParam(1, 2), TitleParam(1, 0.5), TitleParam(1, 0.02)}, "2.0,0.5,0.02"},
        {{TitleParam(1, 2.5), TitleParam(1, 3.0), TitleParam(1, 0.125)}, "2.5,3.0,0.125"},
        {{TitleParam(2, 2), TitleParam(3, 4)}, "단순이평,(고+저)/2"},
        {{TitleParam(2, 10), TitleParam(3, 5)}, "적합이평,(고+저+종)/3"},
    };
    for (const Case& c : cases) {
        TitleTextsPane p;
        p.pane.SetTitleDspType(1);
        CObjectIndex* object = p.Object(OBJECT_KIND_INDICATOR, QStringLiteral("X"), {{QStringLiteral("a"), 1.0}}, c.params);
        EXPECT_EQ(p.Texts(object), (QStringList{"X ", QStringLiteral("a(%1) ").arg(QString::fromUtf8(c.text))}))
            << c.text;
    }
}

TEST(SpecialTitleTexts, CycleItemTextsAndColours)
{
    struct Case {
        int P;
        int period;
        bool candle;
        QString line; // the element's name
        QStringList texts;
    };
    const Case cases[] = {
        {0, 4, false, "A", {"삼성 "}},
        {1, 4, false, "A", {"삼성 "}},
        {5, 4, false, "A", {"삼성"}},
        {2, 4, false, "A", {"삼성", "A년(1.50) "}},
        {3, 2, false, "A", {"삼성", "A일(1.50) "}},
        {3, 4, false, "", {"삼성", "(1.50) "}},
        {4, 4, false, "A", {"1.50 "}},
        {3, 4, true, "A", {"삼성", "(시:1.00 고:3.00 저:0.50 종:1.50) "}},
        // Values only: the candle without its brackets.
        {4, 4, true, "A", {"시:1.00 고:3.00 저:0.50 종:1.50 "}},
    };
    for (const Case& c : cases) {
        TitleTextsPane p;
        p.pane.SetTitleDspType(c.P);
        p.pane.SetPacketPeriodType(c.period);
        CObjectIndex* item = p.Object(OBJECT_KIND_CYCLE, QStringLiteral("삼성"), {{c.line, 1.5}});
        CObjectElement* element = item->GetObjElement(0);
        if (c.candle) {
            element->SetElmIndicaType(6);
            CPacketMemory* packet = element->CreateElementPacket(PST_OHLCV_EXTRA);
            for (int i = 0; i < 4; ++i) {
                tagPacketCoreData bar;
                bar.dOpen = 1.0;
                bar.dHigh = 3.0;
                bar.dLow = 0.5;
                bar.dClose = 1.5;
                packet->AddBasic(bar);
            }
        }
        EXPECT_EQ(p.Texts(item), c.texts) << "P " << c.P << " period " << c.period << (c.candle ? " candle" : "");
    }

    // The name takes the first line's colour, turned from the background; with more lines each
    // value takes its line's colour as stored.
    TitleTextsPane p;
    p.pane.SetTitleDspType(3);
    CObjectIndex* item = p.Object(OBJECT_KIND_CYCLE, QStringLiteral("삼성"), {{"A", 1.0}, {"B", 2.0}});
    item->GetObjElement(0)->SetLineColor(0xFFFFFF);
    TitlePieces pieces;
    p.block->MakeTitleTextPieces(pieces, *item, 3, 0x123456);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].colour, COLORREF(0x000000));
    EXPECT_EQ(pieces[1].colour, COLORREF(0xFFFFFF));
    EXPECT_EQ(pieces[2].colour, COLORREF(0x20));
}

TEST(SpecialTitleTexts, DrawingPlacesTextsSetsRectanglesAndBoldensTheSelection)
{
    TitleTextsPane p;
    p.pane.SetTitleDspType(2);
    CObjectIndex* object = p.Indicator(QStringLiteral("X"), 2, true);
    // A hidden line takes no text and leaves the font rule alone.
    CObjectElement* hidden = object->AddObjElement(QStringLiteral("h"), PST_CLOSE);
    hidden->SetLineStyle(LINE_STYLE_HIDDEN);
    object->SetElmSelectedIndex(1); // line b, and with it the signal
    const CRect row(100, 40, 400, 52);
    const int end = p.block->DrawObjTitleTexts(&p.painter, p.Position(object), row, 3, 108, 0x000000);

    const QList<PaintRecord> texts = p.device.Of(PaintRecord::Text);
    QStringList drawn;
    for (const PaintRecord& r : texts)
        drawn << r.text;
    ASSERT_EQ(drawn, (QStringList{"X ", "a(1.50) ", "b(2.00) ", "Signal", "(3.00) "}));
    // Each text starts one pixel after the last one's width: 6 pixels a character.
    const int starts[] = {108, 121, 170, 219, 256};
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].rect.left(), starts[i]) << drawn[i].toStdString();
    EXPECT_EQ(end, 256 + 6 * 7 + 1);
    const struct {
        int weight;
        bool underline;
    } fonts[] = {{400, false}, {400, false}, {700, true}, {700, true}, {700, true}};
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].font.weight(), QFont::Weight(fonts[i].weight)) << drawn[i].toStdString();
        EXPECT_EQ(texts[i].font.underline(), fonts[i].underline) << drawn[i].toStdString();
    }
    EXPECT_EQ(object->GetObjElement(0)->GetElmTitleRect(), CRect(121, 40, 170, 52));
    EXPECT_EQ(object->GetObjElement(1)->GetElmTitleRect(), CRect(170, 40, 219, 52));
    EXPECT_EQ(object->GetObjSigElement()->GetElmTitleRect(), CRect(256, 40, 299, 52)); // the value part's
    EXPECT_TRUE(hidden->GetElmTitleRect().IsRectEmpty());

    // With line a selected the next line gets the block font back; the signal stays plain.
    p.device.Clear();
    p.BlockFont();
    object->SetElmSelectedIndex(0);
    p.block->DrawObjTitleTexts(&p.painter, p.Position(object), row, 3, 108, 0x000000);
    const QList<PaintRecord> again = p.device.Of(PaintRecord::Text);
    ASSERT_EQ(again.size(), 5);
    const int weights[] = {400, 700, 400, 400, 400};
    for (int i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].font.weight(), QFont::Weight(weights[i])) << again[i].text.toStdString();
}

TEST(SpecialTitleTexts, WidthsEqualWhatTheDrawingAdvances)
{
    // Generated indicators and cycle items over the display types, lines, signals and
    // selections: the measured width is the marker's 8 pixels and what the texts advance.
    std::mt19937 random(11);
    for (int round = 0; round < 80; ++round) {
        TitleTextsPane p;
        const int P = int(random() % 6);
        const int t = int(random() % 7);
        p.pane.SetTitleDspType(P);
        const bool cycle = random() % 4 == 0;
        CObjectIndex* object = cycle ? p.Object(OBJECT_KIND_CYCLE, QStringLiteral("C%1").arg(round),
                                                {{"A", 1.25}, {"", 20.5}})
                                     : p.Indicator(QStringLiteral("IND%1").arg(round), 1 + int(random() % 2), random() % 2);
        object->SetTitleObjDspType(t);
        object->SetElmSelectedIndex(int(random() % 4) - 1);
        const int index = int(random() % 6) - 1; // -1 and bars past the view read the last one
        p.BlockFont();
        const QFont before = p.painter.font();
        const int width = p.block->GetTitleObjWidth(&p.painter, p.Position(object), index);
        EXPECT_EQ(p.painter.font(), before) << "measuring leaves the caller's font";
        const int left = 60;
        const int end = p.block->DrawObjTitleTexts(&p.painter, p.Position(object), CRect(left, 30, 500, 42),
                                                   std::clamp(index < 0 ? 3 : index, 0, 3), left + 8, 0);
        EXPECT_EQ(width, end - left) << "P " << P << " t " << t << " round " << round;
    }
}

TEST(SpecialTitleTexts, PriceVolumeAndOtherItemWidths)
{
    TitleTextsPane p;
    p.pane.SetTitleDspType(3);
    CObjectIndex* volume = new CObjectIndex(OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    volume->SetObjFloatPoint(0);
    p.block->AddChartObject(volume);
    CObjectIndex* other = new CObjectIndex(OBJECT_KIND_COMPARE, 0, QStringLiteral("Compare"));
    p.block->AddChartObject(other);

    // The price item: its head, the change and the chart's settings text, and 8 (6 pixels a
    // character); the head carries the bar's date and close.
    const auto head = [&](int bar) {
        return QStringLiteral("%1 종:%2(").arg(GetXPacketStringOfFormat(p.Series()->GetValue(PDT_DATETIME, bar), 18, 0, 0),
                                              GetYPacketStringOfFormat(p.Series()->GetValue(PDT_CLOSE, bar), 0, 1));
    };
    const struct {
        int bar;
        QString change;
    } prices[] = {
        {1, QStringLiteral("▲10 ＋10.00%")},
        {2, QStringLiteral("▼11 －10.00%")},
        {3, QStringLiteral("0.00% 0")}, // the same close as the bar before
        {0, QStringLiteral("0.00% 0")}, // no bar before
    };
    for (const auto& c : prices) {
        const int tail = 6 * int(p.block->GetPriceKindTitle(p.price, c.bar).size());
        EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, 0, c.bar), 6 * int(head(c.bar).size() + c.change.size()) + tail + 8)
            << "bar " << c.bar;
    }

    // A point-and-figure item titled before its bar (-1) shows the live value against the
    // close of the bar before the last one (99).
    p.block->m_nPriceKind = 11;
    p.block->m_dLastRealValue = 123;
    const QString live = QStringLiteral("%1 종:123(").arg(GetXPacketStringOfFormat(p.pane.GetPNFLastDateTime(), 18, 0, 0));
    EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, 0, -1),
              6 * int(live.size() + QStringLiteral("▲24 ＋24.24%").size()) + 6 * int(p.block->GetPriceKindTitle(p.price, 3).size()) + 8);
    p.block->m_nPriceKind = special_series::kRenko;

    // The volume item: its name and 6, with the bar's volume in brackets for types 2 and 3.
    EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, 1, 2), 6 * 3 + 6 + 1 + 6 * 7); // "(1,500)"
    p.pane.SetTitleDspType(4);
    EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, 1, 2), 6 * 3 + 6);
    // Other kinds show their marker only.
    EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, 2, 2), 5);
}

TEST(SpecialTitleTexts, TheIchimokuLinesAheadOfTheDataShowTheirLastValue)
{
    // The cloud by its name or by its special-indicator mark; a line ending at bar 1 titled at
    // bar 3: the lagging line (element 4) and a shifted line show their last value, an
    // unshifted line has none there, nor has any line of another indicator.
    const struct {
        const char* name;
        int special;
        QStringList texts;
    } cases[] = {
        {"일목균형지표", 0, {"N/A ", "2.50 ", "3.00 ", "4.00 ", "5.50 "}},
        {"Cloud", 2, {"N/A ", "2.50 ", "3.00 ", "4.00 ", "5.50 "}},
        {"Cloud", 0, {"N/A ", "N/A ", "3.00 ", "4.00 ", "N/A "}},
    };
    for (const auto& c : cases) {
        TitleTextsPane p;
        p.pane.SetTitleDspType(4);
        CObjectIndex* cloud = p.Object(OBJECT_KIND_INDICATOR, QString::fromUtf8(c.name),
                                       {{"전환선", 1.0}, {"기준선", 2.0}, {"선행1", 3.0}, {"선행2", 4.0}, {"후행", 5.0}});
        cloud->SetSPIndicaObject(c.special);
        for (int line : {0, 1, 4}) {
            CPacketMemory* packet = cloud->GetObjElement(line)->GetElementPacket();
            packet->ClearPacket();
            packet->Add(PDT_CLOSE, line + 1.0, 1);
            packet->Add(PDT_CLOSE, line + 1.5, 1);
        }
        cloud->GetObjElement(1)->GetElementPacket()->SetShiftXSize(26);
        EXPECT_EQ(p.Texts(cloud), c.texts) << c.name << " mark " << c.special;
    }
}

TEST(SpecialTitleTexts, IndexesPastTheListsDrawAndMeasureNothing)
{
    TitleTextsPane p;
    p.pane.SetTitleDspType(3);
    CObjectIndex* empty = new CObjectIndex(OBJECT_KIND_INDICATOR, 2, QStringLiteral("Empty"));
    p.block->AddChartObject(empty);
    CObjectIndex* bare = p.Object(OBJECT_KIND_INDICATOR, QStringLiteral("Bare"), {{"a", 1.0}});
    bare->GetObjElement(0)->DeleteElementPacket();
    const CRect row(0, 0, 300, 12);
    for (int position : {-1, 7, p.Position(empty)}) {
        EXPECT_EQ(p.block->DrawObjTitleTexts(&p.painter, position, row, 3, 20, 0), 20) << position;
        EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, position, 3), position == p.Position(empty) ? 8 : 5) << position;
    }
    EXPECT_EQ(p.block->DrawObjTitleTexts(nullptr, p.Position(bare), row, 3, 20, 0), 20);
    EXPECT_TRUE(p.device.Of(PaintRecord::Text).isEmpty());
    // A line without a series shows no value, drawn and measured alike.
    const int end = p.block->DrawObjTitleTexts(&p.painter, p.Position(bare), row, 3, 8, 0);
    EXPECT_EQ(p.block->GetTitleObjWidth(&p.painter, p.Position(bare), 3), end);
}
