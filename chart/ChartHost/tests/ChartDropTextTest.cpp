#include "ChartDropText.h"

#include <gtest/gtest.h>

#include <climits>

using chart_host::DropKind;
using chart_host::ParseDropText;

namespace {

struct DropCase {
    const char16_t* text;
    bool graph;
    DropKind kind;
    int objectKind;
    int yScale;
    QString name;
    int frameIndex;
    QString code;
    QString itemName;
    int market;
    int group;
};

} // namespace

TEST(ChartDropText, TextsReadAsTheControlsReadThem)
{
    const QString none;
    const DropCase cases[] = {
        {u"", false, DropKind::None, -1, -1, none, -1, none, none, 0, 0},
        {u"[Indica]MACD@3", false, DropKind::Indicator, 2, 3, "MACD", -1, none, none, 0, 0},
        // Without an at sign the name is empty and the whole body is the scale.
        {u"[Indica]12", false, DropKind::Indicator, 2, 12, none, -1, none, none, 0, 0},
        // The first section word of the control's order decides.
        {u"[Signal]A[Indica]B@2", false, DropKind::Indicator, 2, 2, "A[Indica]B", -1, none, none, 0, 0},
        {u"[Signal]Golden", false, DropKind::Signal, 9, -1, "Golden", -1, none, none, 0, 0},
        {u"[Region]Box", false, DropKind::Region, 11, -1, "Box", -1, none, none, 0, 0},
        {u"[Fill]Band", false, DropKind::Fill, 12, -1, "Band", -1, none, none, 0, 0},
        {u"[Pattern]Doji", false, DropKind::Pattern, 10, -1, "Doji", -1, none, none, 0, 0},
        {u"[Market]뉴스_목록", false, DropKind::Market, 2, 7, "뉴스_목록", -1, none, none, 0, 0},
        {u"[Market]외국인", false, DropKind::Market, 2, 6, "외국인", -1, none, none, 0, 0},
        {u"[Volume]@", false, DropKind::Volume, 1, -1, "거래량", -1, none, none, 0, 0},
        {u"[Frame]2", false, DropKind::Frame, -1, -1, "2", 2, none, none, 0, 0},
        {u"[Frame]", false, DropKind::Frame, -1, -1, none, -1, none, none, 0, 0},
        {u"[Frame]x", false, DropKind::Frame, -1, -1, "x", 0, none, none, 0, 0},
        {u"[Chart]005930@삼성전자@1@3@", false, DropKind::Item, -1, -1, none, -1, "005930", "삼성전자", 1, 3},
        // Only fields ended by an at sign are taken; a missing group reads 0.
        {u"[Chart]005930@삼성전자@7@2", false, DropKind::Item, -1, -1, none, -1, "005930", "삼성전자", 7, 0},
        {u"Nothing", false, DropKind::Item, -1, -1, none, -1, none, none, 0, 0},
        // The graph control reads the words without brackets and has no fill.
        {u"xIndica]RSI@4", true, DropKind::Indicator, 2, 4, "RSI", -1, none, none, 0, 0},
        {u"[Fill]Band", true, DropKind::Item, -1, -1, none, -1, none, none, 0, 0},
        {u"[Pattern]Volume", true, DropKind::Pattern, 10, -1, "Volume", -1, none, none, 0, 0},
    };
    for (const DropCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + (c.graph ? " (graph)" : ""));
        const chart_host::DropText drop = ParseDropText(text, c.graph);
        EXPECT_EQ(drop.kind, c.kind);
        EXPECT_EQ(drop.objectKind, c.objectKind);
        EXPECT_EQ(drop.yScale, c.yScale);
        if (c.kind != DropKind::Item && c.kind != DropKind::None)
            EXPECT_EQ(drop.name, c.name);
        EXPECT_EQ(drop.frameIndex, c.frameIndex);
        EXPECT_EQ(drop.code, c.code);
        EXPECT_EQ(drop.itemName, c.itemName);
        EXPECT_EQ(drop.market, c.market);
        EXPECT_EQ(drop.group, c.group);
    }
}

TEST(ChartDropText, NumbersReadLenientlyAndFramesOnlyInsideTheList)
{
    const struct {
        const char16_t* text;
        int yScale;
    } numbers[] = {{u"[Indica]A@42", 42}, {u"[Indica]A@ -7x", -7}, {u"[Indica]A@abc", 0}, {u"[Indica]A@", 0},
                   {u"[Indica]A@+3@", 3}, {u"[Indica]A@99999999999", INT_MAX}, {u"[Indica]A@-99999999999", INT_MIN}};
    for (const auto& n : numbers)
        EXPECT_EQ(ParseDropText(QString::fromUtf16(n.text), false).yScale, n.yScale)
            << QString::fromUtf16(n.text).toStdString();

    const struct {
        const char16_t* text;
        int count;
        int index;
    } frames[] = {{u"[Frame]1", 2, 1}, {u"[Frame]2", 2, -1}, {u"[Frame]-1", 4, -1}, {u"[Frame]99999999999", 4, -1},
                  {u"[Indica]1@1", 4, -1}};
    for (const auto& f : frames)
        EXPECT_EQ(chart_host::DroppedFrameIndex(ParseDropText(QString::fromUtf16(f.text), false), f.count), f.index)
            << QString::fromUtf16(f.text).toStdString();
}

// The chart window's own reading of a text handed to it: its marker order, an indicator
// needs its "@", the scale ends at a further "@" and is -1 when empty.
TEST(ChartDropText, TextsReadAsTheChartWindowReadsThem)
{
    struct Case {
        const char16_t* text;
        DropKind kind;
        int objectKind;
        int yScale;
        const char16_t* name;
    };
    const Case cases[] = {
        {u"[Indica]RSI@3", DropKind::Indicator, 2, 3, u"RSI"},
        {u"[Indica]RSI@", DropKind::Indicator, 2, -1, u"RSI"},
        {u"[Indica]RSI@2@junk", DropKind::Indicator, 2, 2, u"RSI"},
        {u"[Indica]RSI", DropKind::Indicator, 2, -1, u""},
        {u"[Volume]@", DropKind::Volume, 1, -1, u"거래량"},
        {u"[Signal]Golden", DropKind::Signal, 9, -1, u"Golden"},
        {u"[Fill]Band", DropKind::Fill, 12, -1, u"Band"},
        {u"[Pattern]Hammer", DropKind::Pattern, 10, -1, u"Hammer"},
        {u"[Region]Box", DropKind::Region, 11, -1, u"Box"},
        {u"[Market]뉴스_목록", DropKind::Market, 2, 7, u"뉴스_목록"},
        {u"[Market]외국인", DropKind::Market, 2, 6, u"외국인"},
        // Markers anywhere; the first of the window's order wins and every copy goes.
        {u"x[Signal]A[Indica]B@1", DropKind::Indicator, 2, 1, u"x[Signal]AB"},
        {u"[Signal]A[Signal]B", DropKind::Signal, 9, -1, u"AB"},
        {u"[Frame]1", DropKind::None, -1, -1, u""},
        {u"plain", DropKind::None, -1, -1, u""},
        {u"", DropKind::None, -1, -1, u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const auto drop = chart_host::ParseWindowDropText(text);
        EXPECT_EQ(drop.kind, c.kind);
        EXPECT_EQ(drop.objectKind, c.objectKind);
        EXPECT_EQ(drop.yScale, c.yScale);
        EXPECT_EQ(drop.name, QString::fromUtf16(c.name));
    }
    const auto item = chart_host::ParseWindowDropText(QStringLiteral("[Chart]005930@AB@1@2@"));
    EXPECT_EQ(item.kind, DropKind::Item);
    EXPECT_EQ(item.code, QStringLiteral("005930"));
    EXPECT_EQ(item.market, 1);
    EXPECT_EQ(item.group, 2);
}

// Codes another program dropped on a chart window: the first line's code (marked or not)
// and name become the item drop text the control starts; texts that name no code, or whose
// code would change what the item text says, give none.
TEST(ChartDropText, ACodeTextFromAnotherProgramBecomesAnItemDrop)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"VNM,Vinamilk\r\n", u"[Chart]VNM@Vinamilk@@@"},
        {u"[ChartCode] : 005930,삼성전자\r\n000660,SK\r\n", u"[Chart]005930@삼성전자@@@"},
        {u"VIC\r\n", u"[Chart]VIC@@@@"},
        {u" VIC , Vin@group \r\n", u"[Chart]VIC@Vingroup@@@"},
        {u"VIC\nVNM", u"[Chart]VIC@@@@"},
        {u"VIC,[Volume]@\r\n", u"[Chart]VIC@Volume@@@"},
        {u"V@C,x\r\n", u""},
        {u"[Frame]1\r\n", u""},
        {u"\r\n", u""},
        {u"", u""},
    };
    for (const auto& [text, item] : cases)
        EXPECT_EQ(chart_host::ItemDropOfCodeText(QString::fromUtf16(text)), QString::fromUtf16(item))
            << QString::fromUtf16(text).toStdString();
}
