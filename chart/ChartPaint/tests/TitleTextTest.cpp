// The legend of each object kind as pieces: texts, colours and the element each one names.
#include "PaneFixture.h"

#include "pane/TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList Texts(const TitlePieces& pieces)
{
    QStringList texts;
    for (const TitlePiece& piece : pieces)
        texts << piece.text;
    return texts;
}

// A single parameter of the given type and value, for handing to SetLogicFuncParam.
tagFuctionParam Param(int type, double value)
{
    tagFuctionParam param;
    param.nType = type;
    param.dValue = value;
    return param;
}

// Each test builds objects in block 0 of the fixture's pane, asks the block for their title pieces
// and compares those. No canvas is involved: Title passes on what MakeObjectTitle returns, so
// texts, colours and font marks are checked before any drawing.
class TitleText : public ::testing::Test {
protected:
    TitleText()
    {
        // Closes of 100, 110 and 99 make bar 1 a rise of 10% and bar 2 a fall of 10%, and leave
        // bar 0 without a previous close. The price and profit tests depend on these numbers.
        f.Bars({20261201, 20261202, 20261203}, {100, 110, 99});
        f.pane.SetEndIndex(2);
    }
    // An object whose lines hold the values given, the same at every bar.
    CObjectIndex* Object(ENObjectKindType kind, const char* name, std::initializer_list<std::pair<const char*, double>> lines,
                         std::initializer_list<double> periods = {})
    {
        CObjectIndex* object = f.Add(0, kind, 2, QString::fromUtf8(name));
        // Two decimals, which is why 1.5 is expected as "1.50" in the legends.
        object->SetObjFloatPoint(2);
        // The colour steps by 0x10 for each line: 0x10, 0x20, 0x30. A piece's colour therefore
        // tells which line it came from.
        COLORREF colour = 0x000010;
        for (const auto& [line, value] : lines) {
            CObjectElement* element = object->AddObjElement(QString::fromUtf8(line), PST_CLOSE);
            element->SetLineColor(colour);
            colour += 0x10;
            // One value for each of the three bars, so a legend reads the same at index 0, 1 or 2.
            for (int i = 0; i < 3; ++i)
                element->GetElementPacket()->Add(PDT_CLOSE, value, 1);
        }
        int i = 0;
        for (double period : periods)
            object->SetLogicFuncParam(i++, Param(0, period));
        // After the loop i equals the number of periods, so an object made without periods gets a
        // count of 0.
        object->SetLogicVarCount(i);
        return object;
    }
    // The default index 2 is the last bar. The last argument of MakeObjectTitle is an optional
    // output, left null here; a test that wants it calls the block directly.
    TitlePieces Title(const CObjectIndex* object, int index = 2)
    {
        return f.Block(0).MakeObjectTitle(*object, index, nullptr);
    }
    PaneFixture f{1};
};

TEST_F(TitleText, IndicatorLegendsByThePanesAndTheObjectsCode)
{
    // P goes to the pane as its title code and O to the object as its own. O = 0 leaves the choice
    // to the pane; in the rows with another O the object's code decides, so {3, 4} reads like pane
    // code 4 and {3, 5} like pane code 0.
    struct Case {
        int P, O;
        bool twoLines;
        QStringList texts;
    };
    // With code 3 the place of the parameters depends on the number of lines. Two lines give
    // "MACD(5,20,60) " and a value for each line; a single line takes the parameters into its own
    // brackets before the value, "A(5,20,60:1.50) ". Code 1 moves them in the same way but shows
    // no values.
    const Case cases[] = {
        {3, 0, true, {"MACD(5,20,60) ", "A(1.50) ", "B(2.00) "}},
        {3, 0, false, {"MACD ", "A(5,20,60:1.50) "}},
        {2, 0, false, {"MACD ", "A(1.50) "}},
        {2, 0, true, {"MACD ", "A(1.50) ", "B(2.00) "}},
        {0, 0, true, {"MACD ", "A ", "B "}},
        {1, 0, true, {"MACD(5,20,60) ", "A ", "B "}},
        {1, 0, false, {"MACD ", "A(5,20,60) "}},
        {4, 0, true, {"1.50 ", "2.00 "}}, // values only: no name
        {5, 0, true, {"MACD(5,20,60) "}},
        {0, 6, true, {"5,20,60 "}},        // the parameters without the name
        {3, 1, false, {"MACD(5,20,60) "}}, // object code 1: the name with its parameters alone
        {3, 4, true, {"1.50 ", "2.00 "}},
        {3, 5, true, {"MACD ", "A ", "B "}},
    };
    for (const Case& c : cases) {
        f.pane.SetTitleDspType(c.P);
        CObjectIndex* object = c.twoLines ? Object(OBJECT_KIND_INDICATOR, "MACD", {{"A", 1.5}, {"B", 2.0}}, {5, 20, 60})
                                          : Object(OBJECT_KIND_INDICATOR, "MACD", {{"A", 1.5}}, {5, 20, 60});
        object->SetTitleObjDspType(c.O);
        EXPECT_EQ(Texts(Title(object)), c.texts) << "P " << c.P << " O " << c.O << " lines " << (c.twoLines ? 2 : 1);
        // The object leaves the block's list before it is deleted, so the list never keeps a
        // pointer to a deleted object and each row starts without the one before.
        f.Block(0).m_arrObject.removeOne(object);
        delete object;
    }
}

TEST_F(TitleText, LinePiecesCarryTheirColoursElementsAndTheSelectedFont)
{
    f.pane.SetTitleDspType(2);
    CObjectIndex* object = Object(OBJECT_KIND_INDICATOR, "Bands", {{"Up", 3}, {"Mid", 2}, {"Down", 1}});
    object->SetElmSelectedIndex(1);
    // Piece 0 is the name and line i is piece i + 1, so the selected index 1, "Mid", is piece 2.
    const TitlePieces pieces = Title(object);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_TRUE(pieces[0].name);
    EXPECT_EQ(pieces[1].colour, COLORREF(0x10));
    EXPECT_EQ(pieces[2].colour, COLORREF(0x20));
    EXPECT_EQ(pieces[3].element, 2);
    EXPECT_EQ(pieces[3].rect, TitlePiece::SetRect);
    // A piece names a font only where it changes. "Up" keeps the current one, "Mid" switches to
    // the selected font, and "Down" has to switch back or it would be drawn like "Mid".
    EXPECT_EQ(pieces[1].font, TitlePiece::KeepFont);
    EXPECT_EQ(pieces[2].font, TitlePiece::SelectedFont); // the selected line bold and underlined
    EXPECT_EQ(pieces[3].font, TitlePiece::BlockFont);    // the next back in the block font

    // The ribbon of averages shows no line pieces; list mode no values.
    f.pane.SetTitleDspType(3);
    // Two lines under code 3 would otherwise give a piece each, as in the MACD row; here the name
    // with its parameters is the whole legend.
    CObjectIndex* ribbon = Object(OBJECT_KIND_INDICATOR, "이평그물지표", {{"MA5", 1}, {"MA20", 2}}, {5, 20});
    EXPECT_EQ(Texts(Title(ribbon)), QStringList{QStringLiteral("이평그물지표(5,20) ")});
    // A single line named as its indicator: the name once, with the value.
    f.pane.SetTitleDspType(2);
    // Code 2 normally gives the name and then the line, which would read "CCI CCI(-108.00) ".
    // Equal names are merged into one piece.
    CObjectIndex* cci = Object(OBJECT_KIND_INDICATOR, "CCI", {{"CCI", -108}});
    EXPECT_EQ(Texts(Title(cci)), QStringList{QStringLiteral("CCI(-108.00) ")});
    f.pane.SetTitleDspType(3);
    f.Block(0).m_bTitleListMode = 1;
    // Outside list mode the value 55.50 would be part of this legend under code 3.
    CObjectIndex* rsi = Object(OBJECT_KIND_INDICATOR, "RSI", {{"RSI", 55.5}});
    EXPECT_EQ(Texts(Title(rsi)), (QStringList{"RSI "}));
}

TEST_F(TitleText, ParameterTexts)
{
    CObjectIndex* object = Object(OBJECT_KIND_INDICATOR, "X", {{"a", 1}});
    struct Case {
        std::vector<tagFuctionParam> params;
        bool strategyTypes;
        bool shortAverages;
        const char* text;
    };
    // Type 0 prints a whole number and type 1 a decimal that keeps at least one place, so 3.0
    // stays "3.0". Types 2 and 3 print the name their value selects, type 2 in a shorter form on
    // request. Types 4 and 5 count only with strategyTypes; otherwise they are skipped together
    // with their comma, giving "3" and not ",3".
    const Case cases[] = {
        {{Param(1, 0.02)}, false, false, "0.02"},
        {{Param(1, 3.0)}, false, false, "3.0"},
        {{Param(1, 2.25), Param(0, 14)}, false, false, "2.25,14"},
        {{Param(2, 2), Param(3, 4)}, false, false, "단순이평,(고+저)/2"},
        {{Param(2, 2)}, false, true, "단순"},
        {{Param(4, 9), Param(5, 0.5)}, true, false, "9,0.5"},
        {{Param(4, 9), Param(0, 3)}, false, false, "3"}, // other types add nothing here
    };
    for (const Case& c : cases) {
        // One object serves all rows, and they hold one or two parameters, so the count is set
        // anew each time.
        object->SetLogicVarCount(int(c.params.size()));
        for (int i = 0; i < int(c.params.size()); ++i)
            object->SetLogicFuncParam(i, c.params[i]);
        EXPECT_EQ(f.Block(0).MakeLogicParamText(*object, c.strategyTypes, c.shortAverages), QString::fromUtf8(c.text));
    }
}

TEST_F(TitleText, ThePriceLegendAgainstThePreviousClose)
{
    f.pane.SetTitleDspType(3);
    f.pane.SetPriceCloseTitle(QString());
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    CObjectIndex* price = f.Block(0).GetPriceObject();
    // No decimals, so the close is expected as 110 and not 110.00.
    price->SetObjFloatPoint(0);
    CObjectElement* element = price->GetObjElement(0);
    // A COLORREF keeps red in its low byte: a rise is red here and a fall blue.
    element->SetUpOutSideColor(0x0000FF);
    element->SetDnOutSideColor(0xFF0000);
    struct Case {
        int index;
        QString change;
        COLORREF colour;
    };
    // The percentage is taken from the previous close: (110 - 100) / 100 is +10% and (99 - 110) /
    // 110 is -10%. The amount is shown without a sign, since the arrow gives the direction.
    const Case cases[] = {
        {1, QStringLiteral("▲10 ＋10.00%"), 0x0000FF}, // 110 after 100
        {2, QStringLiteral("▼11 －10.00%"), 0xFF0000}, // 99 after 110
        {0, QStringLiteral("0.0 0.00%"), 0x000000},     // no close before the first bar
    };
    for (const Case& c : cases) {
        const TitlePieces pieces = Title(price, c.index);
        // Stops the test before pieces 0 to 2 are indexed if the legend is shorter.
        ASSERT_GE(pieces.size(), 3u);
        // Only the end is compared, because the name and period come before the close.
        EXPECT_TRUE(pieces[0].text.endsWith(QStringLiteral(" 종:%1(").arg(c.index == 1 ? 110 : c.index == 2 ? 99 : 100)))
            << pieces[0].text.toStdString();
        EXPECT_EQ(pieces[1].text, c.change);
        EXPECT_EQ(pieces[1].colour, c.colour);
        // arg replaces every %1 at once, so one number fills open, high and low; the fixture's
        // bars have all three equal to the close.
        EXPECT_EQ(pieces[2].text, QStringLiteral(") 시:%1 고:%1 저:%1 ").arg(c.index == 1 ? 110 : c.index == 2 ? 99 : 100));
    }
    // A line style closes with ") "; the pane's close title replaces "종".
    f.Block(0).m_bLineMode = 1;
    f.pane.SetPriceCloseTitle(QStringLiteral("현재가"));
    const TitlePieces line = Title(price, 1);
    EXPECT_TRUE(line[0].text.contains(QStringLiteral("현재가:110(")));
    EXPECT_EQ(line.back().text, QStringLiteral(") "));
}

TEST_F(TitleText, ThePriceNameAloneAndTheTradeFrame)
{
    f.Block(0).AddBasicChartObj(OBJECT_KIND_PRICE);
    CObjectIndex* price = f.Block(0).GetPriceObject();
    f.pane.SetTitleDspType(0);
    f.pane.SetBaseCodeName(QStringLiteral("A&B"));
    f.pane.SetShowTitleBar(0);
    f.pane.SetShowTitleCodeName(1);
    // Starts as true, so the check for false below proves that the call wrote to it.
    bool tail = true;
    TitlePieces pieces = f.Block(0).MakeObjectTitle(*price, 2, &tail);
    EXPECT_EQ(Texts(pieces), QStringList{QStringLiteral("A&&B ")}); // the ampersand shows once
    EXPECT_FALSE(tail);
    // Neither name nor period, with a title bar: nothing but the marker would show.
    f.pane.SetShowTitleCodeName(0);
    f.pane.SetShowTitleBar(1);
    f.pane.SetBaseCodeName(QStringLiteral("Samsung"));
    // Here the name comes without the trailing space it had above.
    EXPECT_EQ(Texts(Title(price)), QStringList{QStringLiteral("Samsung")});

    // The trade frame: the name's parts in the group colours, one group shows nothing.
    f.pane.SetChartFrameType(6);
    f.pane.SetBaseCodeName(QStringLiteral("a/b/c"));
    // The name is split at the slashes into one piece per group. Group numbers start at 0, so the
    // colour set for group 1 belongs to "b".
    f.pane.SetGroupDataCount(3);
    f.pane.SetGroupTextColor(0x0000AA, 1);
    pieces = Title(price);
    EXPECT_EQ(Texts(pieces), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(pieces[1].colour, COLORREF(0x0000AA));
    f.pane.SetGroupDataCount(1);
    EXPECT_TRUE(Title(price).empty());
}

TEST_F(TitleText, CompareStrategyPatternAndSwingLegends)
{
    f.pane.SetTitleDspType(1);
    // The compared item has a single piece, which carries element 0 and that line's colour; the
    // value 120 is not shown.
    CObjectIndex* compared = Object(OBJECT_KIND_COMPARE, "Hynix", {{"", 120}});
    TitlePieces pieces = Title(compared);
    ASSERT_EQ(Texts(pieces), QStringList{QStringLiteral("Hynix ")});
    EXPECT_EQ(pieces[0].element, 0);
    EXPECT_EQ(pieces[0].colour, COLORREF(0x10));

    // A strategy without parameters shows empty brackets; a pattern its mark and count.
    CObjectIndex* strategy = Object(OBJECT_KIND_STRATEGY, "Breakout", {});
    strategy->SetObjYScaleType(YSCALE_ANY);
    EXPECT_EQ(Texts(Title(strategy)), QStringList{QStringLiteral("Breakout() ")});
    // Hiding the name removes the whole legend, the brackets included.
    strategy->SetShowTitleName(0);
    EXPECT_TRUE(Title(strategy).empty());
    CObjectIndex* pattern = Object(OBJECT_KIND_PATTERN, "Doji", {{"", 0}});
    pattern->GetObjElement(0)->SetSubInfo1(23);
    pattern->SetLogicPatternCount(3);
    pattern->SetObjPatternType(2);
    pieces = Title(pattern);
    EXPECT_EQ(Texts(pieces), (QStringList{"Doji(▲)", "x3 "}));
    EXPECT_TRUE(pieces[1].drawOnly);
    // Type 6 drops the bracketed mark but keeps the count.
    pattern->SetObjPatternType(6);
    EXPECT_EQ(Texts(Title(pattern)), (QStringList{"Doji", "x3 "}));

    // The swing object is a member of the block, so it is filled in place and not added to the
    // list. Its value 2.50 prints as "2.5%", without the trailing zero.
    CObjectIndex& swing = f.Block(0).m_SwingObject;
    swing.SetObjLogicName(QStringLiteral("Swing"));
    swing.SetCalcObj_Value(2.50);
    swing.AddObjElement(QStringLiteral("하락전환"), PST_CLOSE)->SetSubInfo1(7);
    EXPECT_EQ(Texts(Title(&swing)), (QStringList{"Swing(2.5%) ", "하락전환(↘) "}));
}

TEST_F(TitleText, AnOpenPositionsProfitNeedsAnEntryPrice)
{
    f.pane.SetTitleDspType(1);
    CObjectIndex* strategy = Object(OBJECT_KIND_STRATEGY, "S", {{"매수진입", 0}, {"매수청산", 0}});
    strategy->SetObjYScaleType(YSCALE_ANY);
    strategy->SetOptDSPUnpaidPL(1);
    strategy->SetOptProfitLineColor(0x0000FF);
    strategy->SetMergySameIndex(2); // the entry at the signal bar's close
    // An entry at bar 0 (close 100) and no exit; the last close is 99.
    CPacketMemory* entries = strategy->GetObjElement(0)->GetElementPacket();
    entries->UpdateAdd(PDT_CLOSE, 0, 1.0);
    TitlePieces pieces = Title(strategy);
    // The name, the two lines and the profit. The profit is (99 - 100) / 100, that is -1.00%.
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[3].text, QStringLiteral("미청산손익:-1.00% "));
    EXPECT_TRUE(pieces[3].drawOnly);
    // The next bar's open of an entry on the last bar does not exist: no profit is shown.
    entries->UpdateAdd(PDT_CLOSE, 0, 0.0);
    entries->UpdateAdd(PDT_CLOSE, 2, 1.0);
    // With this setting the entry price is taken one bar after the signal. A signal at bar 2 would
    // need bar 3, so the profit piece is left out and three remain.
    strategy->SetMergySameIndex(0);
    EXPECT_EQ(Title(strategy).size(), 3u);
}

} // namespace
