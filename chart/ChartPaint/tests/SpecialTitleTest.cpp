// The title items of a special-chart block: the price texts by chart kind, the buy/sell
// item, the wrap rule and the chart-parameter text, on the fixed-metrics font.
#include "SpecialTitleFixture.h"

#include "ChartKernel/ValueFormat.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using special_series::kRenko;

QString Day(double date)
{
    return GetXPacketStringOfFormat(date, 18, 0, 0);
}

TEST(SpecialTitle, PriceTextsByChartKind)
{
    const QString d1 = Day(20261201), d2 = Day(20261202), d3 = Day(20261203);
    struct Case {
        const char* name;
        ENPriceKindType kind;
        int index;
        std::function<void(SpecialTitleCanvas&)> setUp;
        QStringList texts;
    };
    const Case cases[] = {
        {"Renko rising: date, close, red change, the bricks' settings", kRenko, 1,
         [](SpecialTitleCanvas& f) { f.UserAmount(5); },
         {d2 + " 종:110( [text]", "▲10 ＋10.00% [red]", ") 시:105 고:112 저:104 방식:Value 전환값:5  [text]"}},
        {"falling in blue", kRenko, 2, [](SpecialTitleCanvas& f) { f.UserAmount(5); },
         {d3 + " 종:99( [text]", "▼11 －10.00% [blue]", ") 시:108 고:109 저:98 방식:Value 전환값:5  [text]"}},
        {"no close before: flat", kRenko, 0,
         [](SpecialTitleCanvas& f) {
             f.price->SetCalcObjI_Info(1);
             f.price->SetCalcObjD_Info(0.015);
         },
         {d1 + " 종:100( [text]", "0.00% 0 [text]", ") 시:95 고:101 저:94 방식:Ratio 전환비율:0.0150  [text]"}},
        {"a previous close of 0 is flat whatever the close", 10, 1,
         [](SpecialTitleCanvas& f) {
             f.Series()->SetValue(PDT_CLOSE, 0, 0.0);
             f.price->SetCalcObjI_Info(3);
         },
         {d2 + " 종:110( [text]", "0.00% 0 [text]", ") 시:105 고:112 저:104 전환수:3  [text]"}},
        {"code name and period: prefix; a missing date is N/A", 10, 1,
         [](SpecialTitleCanvas& f) {
             f.pane.SetShowTitleCodeName(1);
             f.pane.SetShowTitlePeriod(1);
             f.Series()->SetValue(PDT_DATETIME, 1, DBL_MAX);
         },
         {"KOSPI1일 N/A 종:110( [text]", "▲10 ＋10.00% [red]",
          ") 시:105 고:112 저:104 전환수:0  [text]"}},
        {"market profile of minute bars without its price line: the slot only", 18, 1,
         [](SpecialTitleCanvas& f) {
             f.pane.SetPacketPeriodType(2);
             f.pane.SetMKProfie_PriceLine(0);
         },
         {"단위:40분  [text]"}},
        {"market profile of day bars: no time slots, the price title and no slot length", 18, 1,
         [](SpecialTitleCanvas& f) {
             f.pane.SetMKProfie_PriceLine(0);
             f.Closes({100, 110});
         },
         {Day(2) + " 종:110( [text]", "0.00% 0 [text]", ")  [text]"}},
        {"P&F still forming (index -1): the live value and time, against the previous close as the last-price "
         "mark measures it",
         11, -1,
         [](SpecialTitleCanvas& f) {
             f.pane.SetPacketPeriodType(2); // minute bars: the stored previous close
             f.pane.SetPrevClose(110);
             f.pane.CalculateNPReal(ENDataParsingType(1), 20261204, 0.0, 0.0);
             f.block->m_dLastRealValue = 121;
             f.price->SetCalcObjD_Info(1.5);
             f.price->SetCalcObjI_Info(3);
             f.pane.SetPacketFloatingPoint(1);
         },
         {Day(20261204) + " 종:121( [text]", "▲11 ＋10.00% [red]", ") 시:108 (1.5x3)  [text]"}},
        {"cycle chart of close lines: only the bracket", 17, 1, [](SpecialTitleCanvas& f) {},
         {"KOSPI " + d2 + " 종:110( [text]", "▲10 ＋10.00% [red]", ")  [text]"}},
    };
    for (const Case& c : cases) {
        SpecialTitleCanvas f(c.kind);
        f.pane.SetTitleDspType(4);
        c.setUp(f);
        f.Item(0, c.index, 2000);
        EXPECT_EQ(f.Coloured(), c.texts) << c.name;
    }
    // Where the row's edge comes before the settings, they go on a line below; the bracket
    // that closes the change stays on the change's line.
    SpecialTitleCanvas f(kRenko);
    f.pane.SetTitleDspType(4);
    f.UserAmount(5);
    f.Item(0, 1, 300);
    const QList<PaintRecord> texts = f.Texts();
    ASSERT_EQ(texts.size(), 4) << f.Coloured().join(u'|').toStdString();
    EXPECT_EQ(texts.at(2).text, QStringLiteral(")"));
    EXPECT_EQ(texts.at(2).rect.top(), texts.at(1).rect.top());
    EXPECT_TRUE(texts.at(3).text.startsWith(QStringLiteral("시:"))) << texts.at(3).text.toStdString();
    EXPECT_GT(texts.at(3).rect.top(), texts.at(2).rect.top());
}

// A row too short for the whole item (its end before the caption buttons): the text that
// would run past the end goes on a line of its own below, from the item's start; no text
// runs past the end.
TEST(SpecialTitle, TextsThatRunPastTheRowsEndGoOnALineBelow)
{
    SpecialTitleCanvas f(kRenko);
    f.pane.SetTitleDspType(4);
    f.UserAmount(5);
    // 6 pixels a character from x 28: the date and close, the change, then the bricks' settings.
    const int right = 28 + 6 * 17 + 1 + 6 * 11 + 1 + 6 * 24;
    f.Item(0, 1, right);
    const QList<PaintRecord> texts = f.Texts();
    // The bracket that closes the change stays on its line, the settings after it wrap.
    ASSERT_EQ(texts.size(), 4);
    for (const PaintRecord& text : texts)
        EXPECT_LE(text.points.value(0).x() + 6 * int(text.text.size()), right) << text.text.toStdString();
    EXPECT_EQ(texts[1].points.value(0).y(), texts[0].points.value(0).y());
    EXPECT_EQ(texts[2].text, QStringLiteral(")"));
    EXPECT_EQ(texts[2].points.value(0).y(), texts[0].points.value(0).y());
    EXPECT_GT(texts[3].points.value(0).y(), texts[0].points.value(0).y()) << "the settings on the line below";
    EXPECT_EQ(texts[3].points.value(0).x(), texts[0].points.value(0).x());
}

// Items that end after their names: the item's end is where the next one goes, on the same
// row (no wrap test).
TEST(SpecialTitle, NameItemsPieSlicesAndTheBuySellItem)
{
    struct Case {
        const char* name;
        ENPriceKindType kind;
        int P, index;
        std::function<void(SpecialTitleCanvas&)> setUp;
        QStringList texts;
        int end; // the returned left edge
        int boxes; // outlines in the title's colour
    };
    const auto groups = [](SpecialTitleCanvas& f) {
        f.pane.SetChartFrameType(6);
        f.pane.SetGroupDataCount(2);
    };
    const Case cases[] = {
        // Text from x = 28: "A&B " is drawn doubled ("A&&B ") and shows once, 30 pixels wide.
        {"an ampersand shows once", kRenko, 0, 1,
         [](SpecialTitleCanvas& f) { f.pane.SetBaseCodeName(QStringLiteral("A&B")); }, {"A&B  [text]"}, 28 + 30 + 1, 0},
        {"market map: the code name", 42, 4, 1, [](SpecialTitleCanvas&) {}, {"KOSPI  [text]"}, 28 + 36 + 1, 0},
        {"kind 36: code name and the regression text", 36, 4, 1,
         [](SpecialTitleCanvas& f) { f.block->m_strWork = QStringLiteral("y=2x"); }, {"KOSPI  [text]", "y=2x [text]"},
         28 + 37 + 25, 0},
        {"radar of groups: each part in its group's colour, the last in its line colour", 25, 4, 1,
         [&](SpecialTitleCanvas& f) {
             groups(f);
             f.pane.SetBaseCodeName(QStringLiteral("AA/BB"));
         },
         {"AA [10000]", "BB [20001]"}, 28 + 13 + 13, 0},
        {"radar of one group: nothing after the marker", 25, 4, 1,
         [&](SpecialTitleCanvas& f) {
             groups(f);
             f.pane.SetGroupDataCount(1);
             f.pane.SetBaseCodeName(QStringLiteral("AA/BB"));
         },
         {}, 28, 0},
        {"one-tick sell item without a box: advances its width + 2", kRenko, 4, -200,
         [](SpecialTitleCanvas& f) {
             f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
             f.pane.Set1TickBSImpType(EnFXBuySellType(1));
         },
         {"매도 [text]"}, 28 + 12 + 2, 0},
        {"one-tick buy item of the imported side: boxed", kRenko, 4, -100,
         [](SpecialTitleCanvas& f) {
             f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
             f.pane.Set1TickBSImpType(EnFXBuySellType(1));
         },
         {"매수 [text]"}, 28 + 12 + 2, 1},
    };
    for (const Case& c : cases) {
        SpecialTitleCanvas f(c.kind);
        f.pane.SetTitleDspType(c.P);
        c.setUp(f);
        const CRect next = f.Item(0, c.index);
        EXPECT_EQ(f.Coloured(), c.texts) << c.name;
        EXPECT_EQ(next, CRect(c.end, 12, 300, 24)) << c.name;
        EXPECT_EQ(f.TextBoxes(), c.boxes) << c.name;
    }

    // Only the element of a P = 0 price item gets a title rectangle: (x, top, x + w + 1, bottom).
    SpecialTitleCanvas f(kRenko);
    f.pane.SetTitleDspType(0);
    f.Item(0, 1);
    EXPECT_EQ(f.price->GetObjElement(0)->GetElmTitleRect(), CRect(28, 12, 28 + 36 + 1, 24)) << "KOSPI and a space";
}

TEST(SpecialTitle, PieSlicesNameTheItemInTheirColours)
{
    // Slices 10, 0 and 30, then the end of the records: two names in group colours 0 and 1
    // (the zero slice takes none), the price texts after them in the last one's colour.
    SpecialTitleCanvas f(24);
    f.pane.SetTitleDspType(4);
    for (const char* name : {"가", "나", "다", "라"})
        f.pane.AddUserXDTString(QString::fromUtf8(name));
    for (double close : {10.0, 0.0, 30.0, DBL_MAX})
        f.AppendBar(close);
    f.Item(0, 1);
    const QStringList expected{"가(10.00) [10000]", "다(30.00) [10001]", Day(20261202) + " 종:110( [10001]",
                               "▲10 ＋10.00% [red]"};
    EXPECT_EQ(f.Coloured(), expected);
}

TEST(SpecialTitle, TheItemWrapsOnlyWithinTheGapOfTheRightEdge)
{
    // The volume object is the last: the gap stays 5. Its item ends at 28 + 18 + 1 = 47 with
    // the name alone ("거래량"), and past "(2,000) " with P = 2.
    struct Case {
        int P, right;
        QStringList texts;
        CRect next;
    };
    const Case cases[] = {
        {1, 53, {"거래량 [text]"}, CRect(47, 12, 53, 24)},
        {1, 52, {"거래량 [text]"}, CRect(47, 24, 52, 36)},
        {2, 300, {"거래량 [text]", "(2,000)  [text]"}, CRect(47 + 48 + 1, 12, 300, 24)},
    };
    for (const Case& c : cases) {
        SpecialTitleCanvas f(kRenko);
        f.pane.SetTitleDspType(c.P);
        f.AddObject(OBJECT_KIND_VOLUME, QStringLiteral("거래량"));
        int gap = 0;
        EXPECT_EQ(f.Item(1, 1, c.right, &gap), c.next) << c.right;
        EXPECT_EQ(gap, 5);
        EXPECT_EQ(f.Coloured(), c.texts) << c.right;
    }

    // An object of another kind shows the marker only; its bar index is put into the view.
    SpecialTitleCanvas f(kRenko);
    f.AddObject(OBJECT_KIND_COMPARE, QStringLiteral("비교"));
    EXPECT_EQ(f.Item(1, 99), CRect(28, 12, 300, 24));
    EXPECT_TRUE(f.Texts().isEmpty());
    EXPECT_EQ(f.TextBoxes(), 0);
}

TEST(SpecialTitle, ChartParameterTexts)
{
    struct Case {
        ENPriceKindType kind;
        int type, count;
        double ratio, amount;
        QString expected;
    };
    const Case cases[] = {
        {14, 0, 0, 0.0, 250, ") 방식:Value 전환값:250 "},
        {16, 0, 1, 0.02, 0, ") 방식:Ratio 전환비율:0.0200 "},
        {12, 2, 25, 0, 0, ")곡선 이평:단순이평 기간:25 "},
        {15, 0, 0, 0, 0, ")곡선 "},
        {17, 0, 0, 0, 0, ") "},
        {18, 0, 0, 0, 0, ") "}, // day bars: no time slots
        {10, 0, 3, 0, 0, ") 시:105 고:112 저:104 전환수:3 "},
        {39, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SpecialTitleCanvas f(c.kind);
        f.block->m_strTitleName = QStringLiteral("곡선");
        f.price->SetCalcObj_Type(c.type);
        f.price->SetCalcObjI_Info(c.count);
        f.price->SetCalcObjD_Info(c.ratio);
        f.price->SetCalcObj_Value(c.amount);
        EXPECT_EQ(f.block->GetPriceKindTitle(f.price, 1), c.expected) << c.kind;
    }
    // A cycle chart of bars shows the bar's open, high and low; the slot of index 4 is 120 minutes.
    SpecialTitleCanvas cycle(17);
    cycle.block->m_nCompareBaseOpt[0] = 1;
    EXPECT_EQ(cycle.block->GetPriceKindTitle(cycle.price, 2), ") 시:108 고:109 저:98 ");
    SpecialTitleCanvas profile(18);
    profile.pane.SetPacketPeriodType(2);
    profile.block->m_nMPSlotIndex = 4;
    EXPECT_EQ(profile.block->GetPriceKindTitle(profile.price, 2), ") 단위:120분 ");
}

} // namespace
