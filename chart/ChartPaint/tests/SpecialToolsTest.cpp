// The special-chart block's tools as data: counts and types, the records of the dialogs and
// the host with the block's snapping, lists added from the host, the end of typing a text,
// undo and the price watch.
#include "SpecialToolsFixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

namespace {

using F = SpecialToolsPane;

} // namespace

// The base line exists in each row below, so a lower count comes from the chart's settings and not
// from a missing line. Kind 17, scale type 0 and base position 2 must all hold; the last three
// rows break one of them each.
TEST(SpecialTools, CountsTheCompareBaseLineOnlyOnAPercentCycleChart)
{
    const struct {
        ENPriceKindType kind;
        int scaleType, position;
        // countWithBase is the result for argument 0, which may add the base line; countListed is
        // the result for 1, which counts the list alone.
        int countWithBase, countListed;
    } rows[] = {
        {17, 0, 2, 3, 2}, // a cycle chart in percent from a base bar: the line is one more tool
        {17, 1, 2, 2, 2},
        {17, 0, 1, 2, 2},
        {13, 0, 2, 2, 2},
    };
    for (const auto& row : rows) {
        F f;
        f.Add(ANAL_TOOL_TREND_LINE);
        f.Add(ANAL_TOOL_TEXT);
        f.BaseLine(3);
        f.block->m_nPriceKind = row.kind;
        f.block->m_nCompareBaseType = row.scaleType;
        f.block->m_nCompareBasePos = row.position;
        EXPECT_EQ(f.block->GetANALCount(0), row.countWithBase) << "kind " << row.kind;
        EXPECT_EQ(f.block->GetANALCount(1), row.countListed);
        // The bar of the base line is reported whatever the settings are, even where the line
        // isn't counted as a tool.
        EXPECT_EQ(f.block->GetANALFirstXIndex(), 3);
    }
    F without;
    EXPECT_EQ(without.block->GetANALCount(0), 0);
    // -1 means that there is no base line, which keeps it apart from a line on bar 0.
    EXPECT_EQ(without.block->GetANALFirstXIndex(), -1);
}

// The two lookups treat an index outside the list differently. GetANALToolType falls back on the
// selection or the base line's type, while GetSelectedAnalysis returns null.
TEST(SpecialTools, TypesByIndexAndSelection)
{
    F f;
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
    f.Add(ANAL_TOOL_TEXT);
    f.Add(ANAL_TOOL_TREND_LINE);
    EXPECT_EQ(f.block->GetANALToolType(-1), ANAL_TOOL_NONE) << "nothing selected";
    EXPECT_EQ(f.block->GetANALToolType(1), ANAL_TOOL_TEXT);
    EXPECT_EQ(f.block->GetANALToolType(3), ANAL_TOOL_VERT_LINE) << "the index of the list's size: the base line";
    // Any index from the size of the list upwards gives the vertical line's type, so this answer
    // is no proof that a base line exists.
    EXPECT_EQ(f.block->GetANALToolType(7), ANAL_TOOL_VERT_LINE);
    f.block->m_nSelANAL = 1;
    EXPECT_EQ(f.block->GetANALToolType(-1), ANAL_TOOL_TEXT);
    EXPECT_EQ(f.block->GetANALTypeCount(ANAL_TOOL_TREND_LINE), 2);
    EXPECT_EQ(f.block->GetANALTypeCount(ANAL_TOOL_CROSS_LINE), 0);
    EXPECT_EQ(f.block->GetSelectedAnalysis(0), trend);
    EXPECT_EQ(f.block->GetSelectedAnalysis(3), nullptr);
    // Tool 1 is selected at this point and the result is still null: -1 doesn't mean the selection
    // in this method.
    EXPECT_EQ(f.block->GetSelectedAnalysis(-1), nullptr);
}

// A snapped point drops the record's Y value and reads it anew. Which series it reads depends on
// the chart kind and on the record: an n-point record turns to store 0 for kinds 15 and 18, where
// the one-point record stays with store 7.
TEST(SpecialTools, SnappedPointsReadTheSpecialSeriesOrTheBlockRange)
{
    const struct {
        ENPriceKindType kind;
        bool nPoint; // through the n-point record, else the one-point record
        int snap;
        int index;
        // In the special series the close is 15 plus the bar index, so bar 1 gives 16; the same
        // bar gives 1016 in the price series. The distance of 1000 shows at once which store was
        // read.
        double expected;
    } rows[] = {
        {13, false, ANAL_SNAP_OPEN, 2, 12},  // store 7's open of bar 2
        {13, false, ANAL_SNAP_HIGH, 3, 23},
        {13, false, ANAL_SNAP_LOW, 0, 5},
        {13, false, ANAL_SNAP_CLOSE, 9, 24},
        {15, false, ANAL_SNAP_CLOSE, 1, 16}, // only the n-point record reads the price series
        {13, true, ANAL_SNAP_CLOSE, 1, 16},
        {15, true, ANAL_SNAP_CLOSE, 1, 1016}, // scatter and market profile: store 0
        {18, true, ANAL_SNAP_HIGH, 1, 1021},
        {13, false, ANAL_SNAP_AXIS_MAX, 4, 77.5}, // the block range
        {13, false, ANAL_SNAP_AXIS_MIN, 4, -3},
        {13, false, ANAL_SNAP_NONE, 4, 42.25},  // a free point keeps the record's value
        {13, false, ANAL_SNAP_CLOSE, 10, DBL_MAX}, // no bar there
    };
    for (const auto& row : rows) {
        F f(row.kind);
        f.DailyBars();
        // Neither 77.5 nor -3 occurs in a bar, so these two can come from the block range alone.
        f.block->m_dBlockMax = 77.5;
        f.block->m_dBlockMin = -3;
        CANALDraw* tool = f.Add(row.nPoint ? ANAL_TOOL_TREND_LINE : ANAL_TOOL_HORZ_LINE);
        tagANALDataPoints points;
        points.nSnapType[0] = row.snap;
        points.nXIndex[0] = row.index;
        points.dXValue[0] = 20240102 + row.index;
        // A value no bar holds. If it is still there after writing, the snap was not applied.
        points.dYValue[0] = 42.25;
        if (row.nPoint) {
            // Reading the record first and replacing just its points leaves the tool's other
            // properties as they were.
            tagANALNPointInfo record = f.block->GetANALNPointInfo(0);
            record.points = points;
            f.block->SetANALNPointInfo(&record, 0);
        } else {
            tagANALOnePointInfo record = f.block->GetANALOnePointInfo(0);
            record.points = points;
            ASSERT_EQ(f.block->SetANALOnePointInfo(&record, 0), 1);
        }
        EXPECT_EQ(tool->GetDataYValue(0), row.expected) << "kind " << row.kind << " snap " << row.snap;
        // The index is kept even when it has no bar: at index 10, one past the last bar, the value
        // becomes DBL_MAX but the index stays 10.
        EXPECT_EQ(tool->GetDataXIndex(0), row.index);
        EXPECT_EQ(tool->GetDataSnapType(0), row.snap);
    }
}

// Invalid targets have to leave both tools untouched, so a second arrow is there to catch a write
// that lands on the wrong one.
TEST(SpecialTools, SettersWriteOnlyIntoAToolOfTheList)
{
    F f;
    f.DailyBars();
    CANALDraw* first = f.Add(ANAL_TOOL_ARROW_UP);
    CANALDraw* second = f.Add(ANAL_TOOL_ARROW_UP);
    tagANALArrowInfo record;
    record.crTextColor = 0x123456;
    EXPECT_EQ(f.block->SetANALArrowInfo(&record, -1), 0) << "nothing selected";
    EXPECT_EQ(f.block->SetANALArrowInfo(&record, 2), 0) << "past the list";
    EXPECT_EQ(f.block->SetANALArrowInfo(nullptr, 0), 0);
    tagANALTextInfo text;
    text.strText = QStringLiteral("메모");
    // This setter's result isn't looked at; the proof is that neither tool holds the text
    // afterwards.
    f.block->SetANALTextInfo(&text, 5);
    EXPECT_NE(first->m_crTextColor, record.crTextColor);
    EXPECT_NE(second->m_crTextColor, record.crTextColor);
    EXPECT_TRUE(first->m_strTextString.isEmpty() && second->m_strTextString.isEmpty());

    // From here on -1 is a valid target, since it stands for the selected tool.
    f.block->m_nSelANAL = 1;
    EXPECT_EQ(f.block->SetANALArrowInfo(&record, -1), 1) << "negative: the selected tool";
    EXPECT_EQ(second->m_crTextColor, record.crTextColor);
    EXPECT_NE(first->m_crTextColor, record.crTextColor);
    EXPECT_EQ(f.block->GetANALArrowInfo(9).crTextColor, tagANALArrowInfo().crTextColor)
        << "outside the list: the record's defaults";
}

// Every record read, changed, written and read again gives what was written.
TEST(SpecialTools, RecordsRoundTrip)
{
    // All the sections share one block and each adds its tools at the end, so the indexes 0 to 10
    // used below depend on the order of the sections. A new section belongs at the end, or the
    // later indexes shift.
    F f;
    f.DailyBars();
    tagANALDataPoints points;
    // Point k lies on bar 2 + k with that bar's own date and the value 30.5 + k. All four points
    // differ, so a mix-up between them would show.
    for (int k = 0; k < 4; ++k) {
        points.nXIndex[k] = 2 + k;
        points.dXValue[k] = 20240104 + k;
        points.dYValue[k] = 30.5 + k;
    }
    // n is the number of points the type under test takes over. The shared record always carries
    // four, more than these tools use.
    auto samePoints = [](const tagANALDataPoints& a, const tagANALDataPoints& b, int n, int from = 0) {
        for (int k = from; k < n; ++k) {
            EXPECT_EQ(a.nXIndex[k], b.nXIndex[k]) << "point " << k;
            EXPECT_EQ(a.dXValue[k], b.dXValue[k]) << "point " << k;
            EXPECT_EQ(a.dYValue[k], b.dYValue[k]) << "point " << k;
        }
    };
    tagANALFontInfo font;
    font.strFontName = QStringLiteral("돋움");
    font.nFontSize = 11;
    font.nFontWeight = 700;
    font.nFontItalic = 1;
    auto sameFont = [](const tagANALFontInfo& a, const tagANALFontInfo& b) {
        EXPECT_EQ(a.strFontName, b.strFontName);
        EXPECT_EQ(a.nFontSize, b.nFontSize);
        EXPECT_EQ(a.nFontWeight, b.nFontWeight);
        EXPECT_EQ(a.nFontItalic, b.nFontItalic);
    };

    {
        SCOPED_TRACE("arrow");
        f.Add(ANAL_TOOL_ARROW_DOWN);
        tagANALArrowInfo r = f.block->GetANALArrowInfo(0);
        // The direction is worked out from the type: 66 for the down arrow less 65 gives 1.
        EXPECT_EQ(r.nDirection, 1) << "arrow kind = type - 65";
        r.crTextColor = 0x00AA00;
        r.nLeftRatio = 1;
        r.points = points;
        ASSERT_EQ(f.block->SetANALArrowInfo(&r, 0), 1);
        const tagANALArrowInfo back = f.block->GetANALArrowInfo(0);
        EXPECT_EQ(back.crTextColor, r.crTextColor);
        EXPECT_EQ(back.nLeftRatio, 1);
        samePoints(back.points, r.points, 1);
    }
    {
        SCOPED_TRACE("n-ex-point");
        f.Add(ANAL_TOOL_PRICE_DIFF);
        tagANALNExPointInfo r = f.block->GetANALNExPointInfo(1);
        r.crColor = 0x0000FF;
        r.nStyle = 2;
        r.nWidth = 3;
        r.nLeftRatio = 1;
        r.nRightValue = 0;
        r.font = font;
        r.points = points;
        ASSERT_EQ(f.block->SetANALNExPointInfo(&r, 1), 1);
        const tagANALNExPointInfo back = f.block->GetANALNExPointInfo(1);
        EXPECT_EQ(back.crColor, r.crColor);
        EXPECT_EQ(back.nStyle, 2);
        EXPECT_EQ(back.nWidth, 3);
        EXPECT_EQ(back.nLeftRatio, 1);
        EXPECT_EQ(back.nRightValue, 0);
        sameFont(back.font, font);
        // Two points are compared here, against one for the arrow, because the price difference
        // runs between two places.
        samePoints(back.points, r.points, 2);
    }
    {
        SCOPED_TRACE("n-point");
        CANALDraw* tool = f.Add(ANAL_TOOL_TREND_LINE);
        tagANALNPointInfo r = f.block->GetANALNPointInfo(2);
        r.crColor[0] = 0x808080;
        r.nStyle[0] = 1;
        r.nWidth[0] = 2;
        r.nLeftExtend = 1;
        r.nRightExtend = 0;
        r.nFullExtend = 1;
        r.nFillRegion = 1;
        // The alert travels inside the n-point record, so its order type, order value and comment
        // must survive along with the line's own properties.
        r.alert.nOrderType = 2;
        r.alert.nOrderValue = 5;
        r.alert.strComment = QStringLiteral("돌파");
        r.points = points;
        f.block->SetANALNPointInfo(&r, 2);
        const tagANALNPointInfo back = f.block->GetANALNPointInfo(2);
        EXPECT_EQ(back.crColor[0], r.crColor[0]);
        EXPECT_EQ(back.nStyle[0], 1);
        EXPECT_EQ(back.nWidth[0], 2);
        EXPECT_EQ(back.nLeftExtend, 1);
        EXPECT_EQ(back.nRightExtend, 0);
        EXPECT_EQ(back.nFullExtend, 1);
        EXPECT_EQ(back.nFillRegion, 1);
        EXPECT_EQ(back.alert.nOrderType, 2);
        EXPECT_EQ(back.alert.nOrderValue, 5);
        EXPECT_EQ(back.alert.strComment, r.alert.strComment);
        samePoints(back.points, r.points, 2);
        // The record held an index for a third point as well, but the setter stops at the number
        // of points the type has.
        EXPECT_EQ(tool->GetDataXIndex(2), -1) << "a trend line has two points";
    }
    {
        SCOPED_TRACE("three points of the parallel trend");
        CANALDraw* tool = f.Add(ENANALToolType(13));
        tagANALNPointInfo r = f.block->GetANALNPointInfo(3);
        r.points = points;
        f.block->SetANALNPointInfo(&r, 3);
        samePoints(f.block->GetANALNPointInfo(3).points, r.points, 3);
        // The parallel trend derives these while it is being written. (2 + 3) / 2 is 2 in whole
        // bars, and the values 30.5 and 31.5 give 31.0.
        EXPECT_EQ(tool->m_nIndexInterval, 2) << "the middle of points 0 and 1 (bars 2 and 3)";
        EXPECT_EQ(tool->m_dValueInterval, 31.0);
    }
    {
        SCOPED_TRACE("one point");
        f.Add(ANAL_TOOL_CROSS_LINE);
        // The record is changed from what the tool returned, not built from scratch, so the fields
        // left out here go back with the values they had.
        tagANALOnePointInfo r = f.block->GetANALOnePointInfo(4);
        r.crColor = 0x00FFFF;
        r.nWidth = 4;
        r.nLineAngle = 1;
        r.nFullExtend = 1;
        r.points = points;
        ASSERT_EQ(f.block->SetANALOnePointInfo(&r, 4), 1);
        const tagANALOnePointInfo back = f.block->GetANALOnePointInfo(4);
        EXPECT_EQ(back.crColor, r.crColor);
        EXPECT_EQ(back.nWidth, 4);
        EXPECT_EQ(back.nLineAngle, 1);
        EXPECT_EQ(back.nFullExtend, 1);
        samePoints(back.points, r.points, 1);
    }
    {
        SCOPED_TRACE("value");
        f.Add(ANAL_TOOL_POSITION_INFO);
        tagANALValueInfo r = f.block->GetANALValueInfo(5);
        r.crBackColor = 0x112233;
        r.nBorderShow = 1;
        r.font = font;
        r.strComment = QStringLiteral("기준");
        // The item flag is set so that the points are tested under it: even with it on, the
        // written indexes, dates and values must come back as they were.
        r.bItem[3] = 1; // a position box held on the last bar elsewhere
        r.points = points;
        f.block->SetANALValueInfo(&r, 5);
        const tagANALValueInfo back = f.block->GetANALValueInfo(5);
        EXPECT_EQ(back.crBackColor, r.crBackColor);
        EXPECT_EQ(back.nBorderShow, 1);
        EXPECT_EQ(back.strComment, r.strComment);
        sameFont(back.font, font);
        samePoints(back.points, r.points, 2);
    }
    {
        SCOPED_TRACE("signal");
        f.Add(ANAL_TOOL_SIGNAL);
        tagANALSignalInfo r = f.block->GetANALSignalInfo(6);
        r.strLabel = QStringLiteral("Sell");
        r.crSignalColor = 0x445566;
        r.nOrderType = 1;
        r.font = font;
        r.points = points;
        f.block->SetANALSignalInfo(&r, 6);
        // The signal is anchored at one point, so the record's other three points are not
        // compared.
        const tagANALSignalInfo back = f.block->GetANALSignalInfo(6);
        EXPECT_EQ(back.strLabel, r.strLabel);
        EXPECT_EQ(back.crSignalColor, r.crSignalColor);
        EXPECT_EQ(back.nOrderType, 1);
        sameFont(back.font, font);
        samePoints(back.points, r.points, 1);
    }
    {
        SCOPED_TRACE("symbol");
        CANALDraw* tool = f.Add(ANAL_TOOL_SYMBOL);
        // Unlike the other getters, this one returns its record through a unique_ptr, which has to
        // be checked before use.
        std::unique_ptr<tagANALSymbolInfo> r = f.block->GetANALSymbolInfo(7);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->nSymbolIndex, -1) << "no symbol yet";
        r->nSymbolIndex = 33;
        r->crTextColor = 0x0000AA;
        r->points = points;
        ASSERT_EQ(f.block->SetANALSymbolInfo(r.get(), 7), 1);
        // The tool keeps the symbol as a character in its text. Index 33 is turned into the star
        // on writing, and reading finds 33 again from it.
        EXPECT_EQ(tool->m_strTextString, QStringLiteral("★"));
        std::unique_ptr<tagANALSymbolInfo> back = f.block->GetANALSymbolInfo(7);
        EXPECT_EQ(back->nSymbolIndex, 33);
        EXPECT_EQ(back->crTextColor, r->crTextColor);
        samePoints(back->points, r->points, 1);
    }
    {
        SCOPED_TRACE("text");
        f.Add(ANAL_TOOL_TEXT);
        tagANALTextInfo r = f.block->GetANALTextInfo(8);
        // The line break is part of the test: a text of several lines must come back unchanged.
        r.strText = QStringLiteral("지지선\n확인");
        r.nBorderShow = 1;
        r.font = font;
        r.points = points;
        f.block->SetANALTextInfo(&r, 8);
        const tagANALTextInfo back = f.block->GetANALTextInfo(8);
        EXPECT_EQ(back.strText, r.strText);
        EXPECT_EQ(back.nBorderShow, 1);
        sameFont(back.font, font);
        samePoints(back.points, r.points, 1);
    }
    {
        SCOPED_TRACE("free line and connected lines");
        f.Add(ANAL_TOOL_FREE_LINE);
        f.Add(ENANALToolType(55));
        tagANALDataPoints turns[2] = {points, points};
        // Both entries start as copies on bar 2. Without this change they would share a bar, and
        // the count of 2 expected below would not hold.
        turns[1].nXIndex[0] = 3; // a free line keeps one point per bar
        tagANALFreePointInfo free = f.block->GetANALMPointInfo(9);
        EXPECT_EQ(free.nPointCount, 0);
        free.crColor = 0x0A0B0C;
        free.nPointCount = 2;
        // The setter is given an array on the stack and the caller keeps it; the same array serves
        // the connected lines afterwards.
        free.pPoints = turns;
        ASSERT_EQ(f.block->SetANALMPointInfo(&free, 9), 1);
        tagANALFreePointInfo freeBack = f.block->GetANALMPointInfo(9);
        EXPECT_EQ(freeBack.crColor, free.crColor);
        ASSERT_EQ(freeBack.nPointCount, 2);
        EXPECT_EQ(freeBack.pPoints[1].nXIndex[0], 3);
        // The value is still 30.5, as the second entry was copied from the first and just its bar
        // was changed.
        EXPECT_EQ(freeBack.pPoints[1].dYValue[0], 30.5);
        // The array of a record that was read belongs to the caller and was made with new[], so it
        // needs delete[].
        delete[] freeBack.pPoints;

        // The connected lines are read with GetANALTurnsInfo but written with SetANALPointsInfo;
        // the two names form a pair.
        tagANALPointsInfo connected = f.block->GetANALTurnsInfo(10);
        connected.crBorderColor = 0x0D0E0F;
        connected.font = font;
        connected.nPointCount = 2;
        connected.pPoints = turns;
        f.block->SetANALPointsInfo(&connected, 10);
        tagANALPointsInfo connectedBack = f.block->GetANALTurnsInfo(10);
        EXPECT_EQ(connectedBack.crBorderColor, connected.crBorderColor);
        sameFont(connectedBack.font, font);
        ASSERT_EQ(connectedBack.nPointCount, 2);
        // The index is compared and the value is not, because this type replaces it with the close
        // of the bar: 17 on bar 2 instead of 30.5.
        EXPECT_EQ(connectedBack.pPoints[0].nXIndex[0], 2);
        delete[] connectedBack.pPoints;
    }
}

// The same two entries go to both kinds of tool. The free line adds them to its own turns and
// keeps their values, while the connected lines take the closes of their bars.
TEST(SpecialTools, TurningPointRecordsAppendOrTakeTheirBarsCloses)
{
    F f;
    f.DailyBars();
    CANALDraw* free = f.Add(ANAL_TOOL_FREE_LINE);
    // A turn that exists before the record arrives shows whether the setter replaces the list or
    // extends it.
    free->GetANALElement()->AddTurnElement(-1, -1, 0, 1, 11.0, 20240103, 0);
    tagANALDataPoints turns[2];
    turns[0].nXIndex[0] = 4;
    turns[0].dYValue[0] = 40;
    turns[1].nXIndex[0] = 6;
    turns[1].dYValue[0] = 60;
    tagANALFreePointInfo freeRecord;
    freeRecord.nPointCount = 2;
    freeRecord.pPoints = turns;
    ASSERT_EQ(f.block->SetANALMPointInfo(&freeRecord, 0), 1);
    const CAnalysisElement& freeTurns = *free->GetANALElement();
    ASSERT_EQ(freeTurns.GetTurnElementCount(), 3) << "the record's points come after the tool's own";
    EXPECT_EQ(freeTurns.GetTurnElement(0)->m_nPointNumber, 1);
    EXPECT_EQ(freeTurns.GetTurnElement(1)->m_nPointNumber, 4);
    EXPECT_EQ(freeTurns.GetTurnElement(2)->m_dYValue, 60);

    CANALDraw* connected = f.Add(ENANALToolType(55));
    // Any rectangle that isn't empty will do; the setter has to clear it.
    connected->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
    // The snap is stored but does not choose the price: bar 4 has a high of 24, and the turn still
    // gets the close of 19.
    turns[0].nSnapType[0] = ANAL_SNAP_HIGH;
    // The daily bars end at index 9, so there is no close to read at 12.
    turns[1].nXIndex[0] = 12; // no bar: the record's value stays
    tagANALPointsInfo record;
    record.nPointCount = 2;
    record.pPoints = turns;
    f.block->SetANALPointsInfo(&record, 1);
    const CAnalysisElement& chain = *connected->GetANALElement();
    ASSERT_EQ(chain.GetTurnElementCount(), 2);
    EXPECT_EQ(chain.GetTurnElement(0)->m_dYValue, 19) << "the close of bar 4 of the special series";
    EXPECT_EQ(chain.GetTurnElement(1)->m_dYValue, 60);
    EXPECT_EQ(connected->GetDataSnapType(0), ANAL_SNAP_HIGH) << "point 0 takes the first item's snap";
    EXPECT_EQ(connected->m_bContinueInfoPoints, 0) << "the chain is closed";
    EXPECT_EQ(connected->m_rcText_Sym_Rect, CRect());
}

// The second point of the record lands in point 2 of the tool, the end of the memo's pointer. Its
// value is replaced just at the change from plain text to memo, so a later edit of the memo keeps
// the place the record gives.
TEST(SpecialTools, ATextTurnedIntoAMemoPointsAtItsBarsClose)
{
    const struct {
        int memoBefore, memoAfter;
        double anchorValue;
    } rows[] = {
        {0, 1, 18},   // the close of bar 3, point 0's bar
        {1, 1, 99.5}, // already a memo: the record's value
        {0, 0, 99.5},
    };
    for (const auto& row : rows) {
        F f;
        // Closes are 15 plus the index. 18 therefore belongs to bar 3, where the text sits, and
        // not to bar 5 of the second point, whose close would be 20.
        f.DailyBars();
        CANALDraw* text = f.Add(ANAL_TOOL_TEXT);
        text->m_nTextMemo = row.memoBefore;
        tagANALTextInfo record = f.block->GetANALTextInfo(0);
        record.nTextMemo = row.memoAfter;
        record.points.nXIndex[0] = 3;
        record.points.dYValue[0] = 50;
        record.points.nXIndex[1] = 5;
        record.points.dYValue[1] = 99.5;
        f.block->SetANALTextInfo(&record, 0);
        EXPECT_EQ(text->GetDataYValue(2), row.anchorValue) << "memo " << row.memoBefore << " -> " << row.memoAfter;
        // The replacement concerns the value alone; the pointer stays on the record's bar.
        EXPECT_EQ(text->GetDataXIndex(2), 5);
        EXPECT_EQ(text->GetDataYValue(0), 50);
    }
}

// The block starts with one tool under the key A1 and one without a key. Each row passes in the
// same five tools with a different type filter and looks at what was added behind those two.
TEST(SpecialTools, AddedListsSkipAnOrderKeyTheBlockHolds)
{
    F f;
    f.Add(ANAL_TOOL_TREND_LINE)->m_strOrderKey = QStringLiteral("A1");
    f.Add(ANAL_TOOL_TREND_LINE);
    // Each call builds a new list, because a call with release 1 takes over the list and its
    // tools.
    auto list = [&f] {
        auto* tools = new QList<CANALDraw*>;
        const struct {
            ENANALToolType type;
            const char* key;
        } entries[] = {{ANAL_TOOL_TREND_LINE, "A1"}, {ANAL_TOOL_TREND_LINE, ""}, {ANAL_TOOL_HORZ_LINE, "B2"},
                       {ANAL_TOOL_TEXT, ""}, {ANAL_TOOL_HORZ_LINE, "B2"}};
        for (const auto& e : entries) {
            auto* tool = new CANALDraw(f.pane.GetToolLink(), &f.memDC, e.type, 1);
            tool->m_strOrderKey = QString::fromLatin1(e.key);
            tools->append(tool);
        }
        return tools;
    };
    // Of the five tools the first is dropped for its key A1. Without a filter four remain; the
    // trend line filter leaves the one without a key, and the cross line filter leaves none.
    const struct {
        ENANALToolType type;
        QList<ENANALToolType> added;
    } rows[] = {
        // A key held before the call is left out; tools without a key are never duplicates,
        // and the list's own repeated key is not held before the call.
        {ANAL_TOOL_NONE, {ANAL_TOOL_TREND_LINE, ANAL_TOOL_HORZ_LINE, ANAL_TOOL_TEXT, ANAL_TOOL_HORZ_LINE}},
        {ANAL_TOOL_TREND_LINE, {ANAL_TOOL_TREND_LINE}},
        {ANAL_TOOL_CROSS_LINE, {}},
    };
    for (const auto& row : rows) {
        // Removes what the row before added. Otherwise B2 would already be held and the next row
        // would start from a different state.
        while (f.block->m_arrTool.size() > 2)
            delete f.block->m_arrTool.takeLast();
        QList<CANALDraw*>* tools = list();
        // The result is 1 even in the row where the filter lets nothing through.
        EXPECT_EQ(f.block->SetANALObjectLists(tools, row.type, 1), 1);
        QList<ENANALToolType> added;
        for (int i = 2; i < f.block->m_arrTool.size(); ++i)
            added.append(f.block->m_arrTool.at(i)->m_eANALToolType);
        EXPECT_EQ(added, row.added) << "type " << row.type;
    }
    QList<CANALDraw*>* kept = list();
    // With release 0 the block adds its own copy of the text, so the caller's tools and the
    // block's can be deleted independently.
    f.block->SetANALObjectLists(kept, ANAL_TOOL_TEXT, 0);
    EXPECT_EQ(kept->size(), 5) << "release 0 leaves the list to the caller";
    EXPECT_NE(f.block->m_arrTool.last(), kept->at(3)) << "a copy is added";
    // Tools and list are freed separately, as deleting a QList of pointers doesn't delete what
    // they point to.
    qDeleteAll(*kept);
    delete kept;
    // A null list is accepted and reported as success.
    EXPECT_EQ(f.block->SetANALObjectLists(nullptr, ANAL_TOOL_NONE, 1), 1);
}

// The copies must match the tools in content but be objects of their own; otherwise deleting them
// would pull the tools out from under the block.
TEST(SpecialTools, CopiesOfTheListBelongToTheCaller)
{
    F f;
    // An empty block returns null and not an empty list, so callers have to test the pointer
    // before using it.
    EXPECT_EQ(f.block->GetANALNewObjectList(), nullptr);
    F::Place(f.Add(ANAL_TOOL_TREND_LINE), 1, 4, 20240106, 33.0);
    f.Add(ANAL_TOOL_TEXT)->m_strTextString = QStringLiteral("메모");
    std::unique_ptr<QList<CANALDraw*>> copies(f.block->GetANALNewObjectList());
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copies->at(i), f.block->m_arrTool.at(i));
        EXPECT_EQ(copies->at(i)->m_eANALToolType, f.block->m_arrTool.at(i)->m_eANALToolType);
    }
    EXPECT_EQ(copies->at(0)->GetDataXIndex(1), 4);
    EXPECT_EQ(copies->at(0)->GetDataYValue(1), 33.0);
    EXPECT_EQ(copies->at(1)->m_strTextString, QStringLiteral("메모"));
    // The unique_ptr deletes the list itself but not the tools in it, so these go first.
    qDeleteAll(*copies);
}

// The end of typing delivers a tool index, the four edges of the edit box and the text. Wrong
// targets are tried first, while the text tool is still empty, so a stray write would be seen.
TEST(SpecialTools, TypingATextEndsInItsBox)
{
    F f;
    f.Add(ANAL_TOOL_TREND_LINE);
    CANALDraw* text = f.Add(ANAL_TOOL_TEXT);
    f.block->SetANALTextKillFocus(0, 50, 60, 150, 90, QStringLiteral("무시"));
    // Index 2 is one past the last of the two tools and must be ignored.
    f.block->SetANALTextKillFocus(2, 50, 60, 150, 90, QStringLiteral("무시"));
    EXPECT_TRUE(f.block->m_arrTool.at(0)->m_strTextString.isEmpty()) << "only a text tool takes the text";
    EXPECT_TRUE(text->m_strTextString.isEmpty());

    f.block->SetANALTextKillFocus(1, 50, 60, 150, 90, QStringLiteral("상승 전환"));
    EXPECT_EQ(text->m_strTextString, QStringLiteral("상승 전환"));
    EXPECT_EQ(text->GetDataPoint(CANALDraw::START), CPoint(50, 60));
    // START holds the upper left corner and END the extent: 150 - 50 = 100 and 90 - 60 = 30.
    EXPECT_EQ(text->GetDataPoint(CANALDraw::END), CPoint(100, 30)) << "the box's size";
    EXPECT_EQ(text->m_rcText_Sym_Rect, CRect(50, 60, 150, 90));
}

// The saved state is applied to the selected tool, and just when the types agree. The refused
// cases come first, so that the tool is seen unchanged at bar 5 before the valid call sets it to
// 2.
TEST(SpecialTools, UndoTakesTheSavedStateOfTheSameType)
{
    F f;
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
    F::Place(trend, 0, 5, 20240107, 20.0);
    CANALDraw saved;
    // Copying brings the type along with the points, which is why this state is later accepted for
    // the trend line.
    saved.CopyANALDraw(trend, 0);
    saved.SetDataXIndex(0, 2);
    CANALDraw other(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_HORZ_LINE, 1);
    // Bar 8 is neither the current nor the saved place, so a state applied despite its different
    // type could not go unnoticed.
    other.SetDataXIndex(0, 8);

    f.block->EventANALTool(&saved);
    EXPECT_EQ(trend->GetDataXIndex(0), 5) << "nothing selected";
    f.block->m_nSelANAL = 0;
    f.block->EventANALTool(&other);
    EXPECT_EQ(trend->GetDataXIndex(0), 5) << "another type";
    // A null state has to pass without effect, even with a tool selected.
    f.block->EventANALTool(nullptr);
    f.block->EventANALTool(&saved);
    EXPECT_EQ(trend->GetDataXIndex(0), 2);
}

// Each type looks at its own field: a trend line watches when m_dValueInterval isn't 0, a signal
// when m_nFullRegExtend is set. The second and fourth rows fill the other type's field and must
// not watch, and a horizontal line doesn't watch even with both.
TEST(SpecialTools, ATrendLineAlertOrAWatchingSignalWatchesThePrice)
{
    const struct {
        ENANALToolType type;
        double valueInterval;
        int fullRegion;
        int watches;
    } rows[] = {
        {ANAL_TOOL_TREND_LINE, 1.0, 0, 1},
        {ANAL_TOOL_TREND_LINE, 0.0, 1, 0},
        {ANAL_TOOL_SIGNAL, 0.0, 1, 1},
        {ANAL_TOOL_SIGNAL, 5.0, 0, 0},
        {ANAL_TOOL_HORZ_LINE, 1.0, 1, 0},
    };
    for (const auto& row : rows) {
        F f;
        // An empty block watches nothing, so the result after adding the tool comes from that tool
        // alone.
        EXPECT_EQ(f.block->IsANALObsExist(), 0);
        CANALDraw* tool = f.Add(row.type);
        tool->m_dValueInterval = row.valueInterval;
        tool->m_nFullRegExtend = row.fullRegion;
        EXPECT_EQ(f.block->IsANALObsExist(), row.watches) << "type " << row.type;
    }
}
