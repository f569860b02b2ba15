// The records a pane exchanges: their initial values and their copies.
#include "ChartPaint/PaneRecords.h"

#include <gtest/gtest.h>

namespace {

// Each record is a const object without an initialiser, which C++ accepts only if the type has its
// own default constructor or gives its plain members initial values. Adding a plain member with no
// initial value to a record without such a constructor therefore stops this test from compiling.
TEST(PaneRecords, DefaultsPerRecord)
{
    // One double column holds prices, indices and colours alike. A 32-bit integer fits a double
    // exactly, so comparing with EXPECT_EQ loses nothing.
    struct Case {
        const char* name;
        double actual;
        double expected;
    };
    const tagPacketCoreData bar;
    const CTradeItem trade;
    const tagRATEModifyInfo adjust;
    const tagUserLineInfo line;
    const tagBaseParam base;
    const tagBaseLineEntry entry;
    const tagDataBindingInfo binding;
    const tagEventHistoryInfo event;
    const tagIssueInfo issue;
    const tagSwingPointInfo swing;
    const tagMarketMapInfo map;
    const tagMarketObjInfo market;
    const tagConcernBuySell concern;
    const tagLogicIndicaDB logic;
    const tagStrategyOrderInfo order;
    // The integer members need the explicit double(...), because turning a non-constant int into a
    // double inside braces is a narrowing conversion and does not compile. DBL_MAX is the mark for
    // "no value", while 0.0 is a real value.
    const Case cases[] = {
        {"bar: extra 1.0", bar.dExtra, 1.0},
        {"bar: close no value", bar.dClose, DBL_MAX},
        {"trade: bar index", double(trade.nIndex), -1},
        {"trade: date-time", trade.dDateTime, DBL_MAX},
        {"adjustment: ratio", adjust.dRatio, 1.0},
        {"adjustment: kind", double(adjust.nKind), -1},
        {"user line: weight", double(line.nWeight), 1},
        {"user line: value", line.dValue, DBL_MAX},
        {"user line: flag", double(line.nFlag), 1},
        {"base parameter: colour", double(base.crColor), 0x7F7F7F},
        {"base parameter: index", double(base.nIndex), -1},
        {"lone base-line entry: colour", double(entry.crColor), 0},
        {"lone base-line entry: label", double(entry.nLabel), 1},
        {"binding: third value", double(binding.nThird), -1},
        {"event: object kind", double(event.nObjectKind), -1},
        {"event: second value", event.dCommonValue2, DBL_MAX},
        {"issue: third back colour", double(issue.BACK_Color[2]), 0x007DFF},
        {"issue: third drawing row", double(issue.DrawYPos[2]), 2},
        {"issue: font size", double(issue.FontSize), 9},
        {"swing: second line colour", double(swing.LineColor2), 0x8B8B00},
        {"swing: user period", double(swing.UserPeriod), -1},
        {"market map: third value", map.dValues[2], DBL_MAX},
        {"market map: colour", double(map.crColor), 0xFFFFFF},
        {"market map: further values", map.dFurther[5], 0.0},
        {"market object: kind", double(market.nKind), 6},
        {"market object: last index", double(market.nIndex2), -1},
        {"concern: index", double(concern.nIndex), -1},
        {"logic: 30 settings, the 12th", double(logic.nSettings[11]), 9},
        {"logic: the second triple's colour", double(logic.nSettings[24]), 0x0000FF},
        {"logic: the last setting", double(logic.nSettings[29]), 0},
        {"logic: line pen style", double(logic.lines[24].nStyle), 5},
        {"logic: line oscillator base", double(logic.lines[0].nOSCBase), 1},
        {"order signal: quantity", double(order.nQuantity), 1},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run names each default that differs.
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(issue.FontName, QStringLiteral("굴림"));
    // The size is pinned because the table calls index 29 the last setting, which holds only for a
    // list of exactly 30.
    EXPECT_EQ(int(logic.nSettings.size()), 30);
}

TEST(PaneRecords, BaseLinesTakeTheTwelveColoursTwice)
{
    const tagBaseLineInfo info;
    EXPECT_EQ(info.nShow, 1);
    EXPECT_EQ(info.nLabelPos, -1);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(info.lines[k].crColor, info.lines[k + 12].crColor) << k;
        EXPECT_EQ(info.lines[k].nKind, -1) << k;
    }
    EXPECT_EQ(info.lines[1].crColor, 0x0000FFu);
    EXPECT_EQ(info.lines[10].crColor, 0x3F85CDu);
    EXPECT_EQ(info.lines[23].crColor, 0x8B8B00u);
    // Kinds 0 and 23 have names and 24 is the first number past them, answered with an empty
    // string. A kind added at the end moves this limit.
    EXPECT_EQ(BaseLineKindName(0), QStringLiteral("전일 시가"));
    EXPECT_EQ(BaseLineKindName(19), QStringLiteral("Demark 목표저가"));
    EXPECT_EQ(BaseLineKindName(23), QStringLiteral("User4"));
    EXPECT_TRUE(BaseLineKindName(24).isEmpty());
}

TEST(PaneRecords, AssignmentCopiesEveryMemberAndHandsBackACopy)
{
    tagBaseLineInfo source;
    source.strName = QStringLiteral("기준선");
    // The last of the 24 lines is filled, with a number and a text, so a copy that stops short of
    // the end of the array or skips the text is noticed.
    source.lines[23].nKind = 23;
    source.lines[23].strText.SetText(QStringLiteral("User4"));
    source.lines[23].dValue = 1234.5;
    tagBaseLineInfo target;
    tagBaseLineInfo returned = (target = source);
    EXPECT_EQ(target.lines[23].dValue, 1234.5);
    EXPECT_EQ(target.lines[23].strText.Text(), QStringLiteral("User4"));
    // The result of the assignment is a copy: changing it leaves the target alone.
    returned.strName = QStringLiteral("other");
    EXPECT_EQ(target.strName, QStringLiteral("기준선"));

    tagLogicIndicaDB logic;
    logic.lines[3].strName = QStringLiteral("signal");
    logic.params[9].dValue = 26;
    tagLogicIndicaDB copy;
    (copy = logic).lines[3].strName = QStringLiteral("changed");
    // The write above goes straight through the assignment expression. Had it handed back a
    // reference, copy itself would now read "changed"; it keeps "signal" because a temporary took
    // the write. Chained writes on such a result are lost.
    EXPECT_EQ(copy.lines[3].strName, QStringLiteral("signal"));
    EXPECT_EQ(copy.params[9].dValue, 26.0);

    tagUserIndicaDB user;
    user.arrBinding.append(tagDataBindingInfo{1, 2, QStringLiteral("a"), QStringLiteral("b"), 3});
    const tagUserIndicaDB userCopy(user);
    // The source is changed after the copy was made, so the copy still reading "a" proves that its
    // list elements are its own.
    user.arrBinding[0].strFirst = QStringLiteral("changed");
    EXPECT_EQ(userCopy.arrBinding.at(0).strFirst, QStringLiteral("a"));
}

TEST(PaneRecords, FixedTextsAreCutToTheirRoom)
{
    struct Case {
        const char* name;
        QString text;
        QString stored;
    };
    // The limit is met from both sides: 14 letters stay whole and the fifteenth, O, is dropped
    // without an error. The Hangul row shows that the room counts UTF-16 units, not bytes, as 40
    // become 14 there too.
    const Case cases[] = {
        {"short", QStringLiteral("저항선"), QStringLiteral("저항선")},
        {"14 characters fit", QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("ABCDEFGHIJKLMN")},
        {"15 are cut to 14", QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("ABCDEFGHIJKLMN")},
        {"far longer", QString(40, u'가'), QString(14, u'가')},
    };
    for (const Case& c : cases) {
        tagUserLineInfo line;
        line.strName.SetText(c.text);
        EXPECT_EQ(line.strName.Text(), c.stored) << c.name;
        // Copying comes after the cut, so a text that fills its room completely must also survive
        // the copy with its end intact.
        const tagUserLineInfo copy = line;
        EXPECT_EQ(copy.strName.Text(), c.stored) << c.name;
    }
}

} // namespace
