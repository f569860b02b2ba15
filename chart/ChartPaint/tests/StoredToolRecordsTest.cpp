// The drawing tools of a chart's settings record as the tool records the pane makes them
// from: which numbered option of the stored tool fills which setting, per tool family.
#include "pane/StoredToolRecords.h"

#include "ChartDialogs/ToolKinds.h"

#include "ChartDialogs/PropertyANAL.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A stored tool whose options 1 to 10 are 1 to 10 (option 10 is 10, the interval value
// 4.75), with distinct colours, a font, texts and n snap points k = 0, 1, ...:
// snap type k + 1, bar 100 + k, date-time 20240101 + k, value 50.5 + k.
void Fill(CProperty_ANAL& t, int kind, int pointKind, int points, int lines)
{
    t.m_toolKind = kind;
    t.m_pointKind = pointKind;
    int* options[] = {&t.m_option1, &t.m_option2, &t.m_option3, &t.m_option4, &t.m_option5,
                      &t.m_option6, &t.m_option7, &t.m_option8, &t.m_option9, &t.m_option10};
    // The options carry ten different numbers, so an expected value such as 7 in a record points
    // back to option 7, and two options swapped in the conversion change the result.
    for (int i = 0; i < 10; ++i)
        *options[i] = i + 1;
    // The fraction shows whether the value reaches a record as a double: cut to an integer it
    // would be 4, not 4.75.
    t.m_toolValue = 4.75;
    t.m_text = QStringLiteral("메모");
    t.m_textColor = 0x010101;
    t.m_backgroundColor = 0x020202;
    t.m_borderColor = 0x030303;
    t.m_borderShown = 1;
    t.m_textOption = 1;
    t.m_fontName = QStringLiteral("돋움");
    t.m_fontSize = 11;
    t.m_fontWeight = 700;
    t.m_italic = 1;
    t.m_option11 = 12;
    t.m_referenceItem = QStringLiteral("삼성전자");
    t.m_pointBlock = CPoint(13, 14);
    for (int k = 0; k < lines; ++k)
        t.m_lines.append({k % 2, 0.25 * k, COLORREF(0x100000 + k), k % 3, k + 1});
    for (int k = 0; k < points; ++k)
        t.m_snapPoints.append({k + 1, 100 + k, 20240101.0 + k, 50.5 + k});
}

// The record of such a stored tool, changed first by adjust.
StoredToolRecord Convert(int kind, int pointKind, int points, int lines = 1, int block = 0, bool orderLines = false,
                         const std::function<void(CProperty_ANAL&)>& adjust = {})
{
    CProperty_ANAL t;
    Fill(t, kind, pointKind, points, lines);
    // The change comes after Fill, which would otherwise overwrite it. An empty std::function
    // tests false here; calling it would throw std::bad_function_call.
    if (adjust)
        adjust(t);
    return StoredToolToRecord(t, block, orderLines);
}

// A wrong alternative fails the expectation but still yields a default-constructed Record, so the
// caller's checks go on instead of std::get throwing std::bad_variant_access. An ASSERT cannot be
// used, as it returns without a value. Record has to be default constructible.
template <class Record> Record As(const StoredToolRecord& r)
{
    EXPECT_TRUE(std::holds_alternative<Record>(r));
    return std::holds_alternative<Record>(r) ? std::get<Record>(r) : Record();
}

// The slot is the place in the record's arrays and k the number of the snap point Fill made. They
// are separate because a free line's entry holds its point in slot 0 whatever k is.
void ExpectPoint(const tagANALDataPoints& p, int slot, int k)
{
    EXPECT_EQ(p.nSnapType[slot], k + 1) << slot;
    EXPECT_EQ(p.nXIndex[slot], 100 + k) << slot;
    EXPECT_EQ(p.dXValue[slot], 20240101.0 + k) << slot;
    EXPECT_EQ(p.dYValue[slot], 50.5 + k) << slot;
}

void ExpectFont(const tagANALFontInfo& f)
{
    EXPECT_EQ(f.strFontName, QStringLiteral("돋움"));
    EXPECT_EQ(f.nFontSize, 11);
    EXPECT_EQ(f.nFontWeight, 700);
    EXPECT_EQ(f.nFontItalic, 1);
}

} // namespace

TEST(PropertySyncTools, BoxToolsTakeTheirOptions)
{
    const auto symbol = As<tagANALSymbolInfo>(Convert(ANAL_TOOL_SYMBOL, 0, 1, 1, 3));
    EXPECT_EQ(symbol.nBlock, 3);
    EXPECT_EQ(symbol.nSymbolIndex, 10);
    EXPECT_EQ(symbol.crTextColor, 0x010101u);
    EXPECT_EQ(symbol.crBackColor, 0x020202u);
    EXPECT_EQ(symbol.nFillBack, 1);
    ExpectFont(symbol.font);
    ExpectPoint(symbol.points, 0, 0);

    const auto text = As<tagANALTextInfo>(Convert(ANAL_TOOL_TEXT, 1, 2));
    EXPECT_EQ(text.strText, QStringLiteral("메모"));
    EXPECT_EQ(text.crBorderColor, 0x030303u);
    EXPECT_EQ(text.nBorderShow, 1);
    EXPECT_EQ(text.nTextMemo, 12);
    ExpectPoint(text.points, 1, 1);

    // A flag takes the option's low byte.
    const auto signal = As<tagANALSignalInfo>(
        Convert(ANAL_TOOL_SIGNAL, 0, 1, 1, 2, false, [](CProperty_ANAL& t) { t.m_option1 = 0x101; }));
    EXPECT_EQ(signal.nKind, ANAL_TOOL_SIGNAL);
    // Option 1 is 0x101 here, that is 257, and its low byte is 1.
    EXPECT_EQ(signal.bDateTime, 1);
    EXPECT_EQ(signal.bOrderPos, 2);
    EXPECT_EQ(signal.nSignalStyle, 4);
    EXPECT_EQ(signal.nOrderType, 5);
    EXPECT_EQ(signal.nSignalType, 6);
    EXPECT_EQ(signal.bValueLine, 7);
    EXPECT_EQ(signal.bOrderEvent, 8);
    // This 12 is option 11, which Fill sets to 12; options 1 to 10 stop at 10.
    EXPECT_EQ(signal.bNowXPos, 12);
    EXPECT_EQ(signal.crSignalColor, 0x020202u);
    EXPECT_EQ(signal.nSignalWidth, 4);
    EXPECT_EQ(signal.strLabel, QStringLiteral("메모"));

    const auto region = As<tagANALValueInfo>(Convert(ANAL_TOOL_REGION_INFO, 1, 2));
    EXPECT_EQ(region.nKind, ANAL_TOOL_REGION_INFO);
    // The items do not follow the option order throughout: the fifth is option 7 and the sixth
    // option 5, and option 6 is not among them.
    const BYTE items[6] = {1, 2, 3, 4, 7, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(region.bItem[i], items[i]) << i;
    EXPECT_EQ(region.strComment, QStringLiteral("메모"));
    EXPECT_EQ(region.strItemName, QStringLiteral("삼성전자"));
    EXPECT_EQ(region.nTextMemo, 12);
    EXPECT_EQ(region.nFixPosition, 10);
    EXPECT_EQ(region.nFixX, 13);
    EXPECT_EQ(region.nFixY, 14);
}

TEST(PropertySyncTools, LineToolsTakeTheirLinesAndPoints)
{
    const auto horizontal = As<tagANALOnePointInfo>(Convert(ANAL_TOOL_HORZ_LINE, 0, 1, 2));
    EXPECT_EQ(horizontal.nKind, ANAL_TOOL_HORZ_LINE);
    // Of the two stored lines the first gives the colour; the second would give 0x100001.
    EXPECT_EQ(horizontal.crColor, 0x100000u);
    EXPECT_EQ(horizontal.nLeftRatio, 1);
    EXPECT_EQ(horizontal.nFullExtend, 3);
    EXPECT_EQ(horizontal.nLineAngle, 8);
    EXPECT_EQ(horizontal.alert.nOrderType, 9);
    // Option 8 fills two settings of this record, the line angle above and the alert's order
    // position.
    EXPECT_EQ(horizontal.alert.bOrderPos, 8);
    EXPECT_EQ(horizontal.alert.nOrderValue, 4);
    EXPECT_EQ(horizontal.alert.bOrderEvent, 10);
    EXPECT_EQ(horizontal.alert.strComment, QStringLiteral("메모"));
    ExpectPoint(horizontal.points, 0, 0);
    // Another one-point tool has no alert.
    const auto vertical = As<tagANALOnePointInfo>(Convert(ANAL_TOOL_VERT_LINE, 0, 1));
    EXPECT_EQ(vertical.alert.strComment, QString());

    const auto change = As<tagANALNExPointInfo>(Convert(ANAL_TOOL_PRICE_CHANGE, 1, 2, 3));
    EXPECT_EQ(change.crColor, 0x100002u); // the last line
    EXPECT_EQ(change.nWidth, 3);
    // The price change tool takes option 5 here, while the price range tool below ends up with -1
    // although its option 5 is also 5.
    EXPECT_EQ(change.nRightExtend, 5);
    const auto range = As<tagANALNExPointInfo>(Convert(ANAL_TOOL_PRICE_RANGE, 1, 2));
    EXPECT_EQ(range.nRightExtend, -1);

    // Twelve lines and six points: a record keeps ten lines and four points.
    const auto fibo = As<tagANALNPointInfo>(Convert(ANAL_TOOL_FIBO_HRETRACE, 1, 6, 12));
    EXPECT_EQ(fibo.nLineCount, 10);
    // Index 9 is the last line kept: its ratio is 0.25 * 9 = 2.25, its shown flag 9 % 2 = 1 and
    // its colour 0x100000 + 9.
    EXPECT_EQ(fibo.dRatio[9], 2.25);
    EXPECT_EQ(fibo.nShow[9], 1);
    EXPECT_EQ(fibo.crColor[9], 0x100009u);
    EXPECT_EQ(fibo.nFillStyle, 7);
    EXPECT_EQ(fibo.nIndexInterval, 9);
    EXPECT_EQ(fibo.dValueInterval, 4.75);
    // Slot 3 is the last of the four points kept, so points 4 and 5 of the stored tool are dropped
    // from the end.
    ExpectPoint(fibo.points, 3, 3);

    // A free line keeps every point, one per entry.
    const auto free = As<StoredPointList<tagANALFreePointInfo>>(Convert(ANAL_TOOL_FREE_LINE, 4, 7));
    const tagANALFreePointInfo record = free.Record();
    // The count is asserted, not just expected, because entry 6 is read through a pointer next and
    // must exist.
    ASSERT_EQ(record.nPointCount, 7);
    // The seventh entry holds stored point 6: snap type 7, bar 106 and value 56.5.
    ExpectPoint(record.pPoints[6], 0, 6);
}

TEST(PropertySyncTools, ArrowsTakeTheirDirectionColourAndPoint)
{
    const struct {
        int kind;
        int direction;
    } cases[] = {{ANAL_TOOL_ARROW_UP, 0}, {ANAL_TOOL_ARROW_DOWN, 1}, {ANAL_TOOL_ARROW_LEFT, 2}, {ANAL_TOOL_ARROW_RIGHT, 3}};
    // The conversions differ in the tool kind alone, so the direction can come from nothing else.
    for (const auto& c : cases) {
        const auto arrow = As<tagANALArrowInfo>(Convert(c.kind, 0, 1, 2, 3));
        EXPECT_EQ(arrow.nBlock, 3) << c.kind;
        EXPECT_EQ(arrow.nDirection, c.direction) << c.kind;
        EXPECT_EQ(arrow.crTextColor, 0x100000u) << c.kind << ": the colour is the first line's";
        EXPECT_EQ(arrow.nLeftRatio, 1) << c.kind;
        ExpectPoint(arrow.points, 0, 0);
    }
}

TEST(PropertySyncTools, OrderLinesOnlyWhereAsked)
{
    // With orderLines left false the result is the variant's empty alternative, not an order
    // record with default values.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Convert(ANAL_TOOL_ORDER_LINE, 0, 2)));
    const auto order = As<tagANALOrderInfo>(Convert(ANAL_TOOL_ORDER_LINE, 0, 2, 1, 0, true));
    EXPECT_EQ(order.nKind, ANAL_TOOL_ORDER_LINE);
    // The two snap points have separate roles: point 0 gives the price, 50.5, while point 1 gives
    // the line's price, 51.5, and its bar, 101.
    EXPECT_EQ(order.dPrice, 50.5);
    EXPECT_EQ(order.dLinePrice, 51.5);
    EXPECT_EQ(order.nLineX, 101);
    EXPECT_EQ(order.strComment, QStringLiteral("메모"));
    // Option 5 is 5: neither side's pen is line 0.
    EXPECT_EQ(order.penSide1.crColor, tagANALOrderInfo().penSide1.crColor);
}
