// A special-chart pane hands its tool operations to its special-chart block: the dialogs'
// records, the keyboard moves, the reload, the lists, the typed text and the price watch.
#include "SpecialToolsFixture.h"

#include "ChartWidgets/ANALTextEdit.h"

#include <gtest/gtest.h>

#include <memory>

// One trend line goes through the whole sequence, so order matters: each step starts from the
// bars, dates and values the previous one left.
TEST(SpecialTools, ThePaneHandsItsToolOperationsToTheSpecialBlock)
{
    SpecialToolsPane f;
    f.DailyBars();
    // The range 30 to 120 sets the value of one pixel, which the later vertical move adds to point
    // 0.
    f.block->m_dYMax = 120;
    f.block->m_dYMin = 30;
    CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
    SpecialToolsPane::Place(trend, 0, 1, 20240103, 40.0);
    SpecialToolsPane::Place(trend, 1, 2, 20240104, 45.0);

    tagANALNPointInfo record = f.pane.GetANALNPointInfo(0, 0);
    record.crColor[0] = 0xABCDEF;
    // Point 1 asks for the close of bar 3 and the record's own Y value is left alone, so the 18
    // read later must come from the series.
    record.points.nSnapType[1] = ANAL_SNAP_CLOSE;
    record.points.nXIndex[1] = 3;
    record.points.dXValue[1] = 20240105;
    f.pane.ChangeANALNPointInfo(&record);
    EXPECT_NE(trend->GetANALElmProperty(0).crColor, record.crColor[0]) << "a dialog's record needs a selection";
    // With nothing selected the pane answers 0, whereas the block's own MoveANALXIndex answers 1
    // in the same state.
    EXPECT_EQ(f.pane.MoveANALXIndex(1, 1), 0);

    EXPECT_EQ(f.pane.GetANALToolType(0, -1), ANAL_TOOL_NONE);
    EXPECT_EQ(f.pane.GetSelectedAnalysis(), nullptr);
    f.block->m_nSelANAL = 0;
    EXPECT_EQ(f.pane.GetSelectedAnalysis(), trend) << "what the chart's keys move";
    EXPECT_EQ(f.pane.GetANALToolType(0, -1), ANAL_TOOL_TREND_LINE) << "negative: the selected tool";
    EXPECT_EQ(f.pane.GetANALToolType(0, 1), ANAL_TOOL_VERT_LINE) << "past the list: the compare-base line's type";
    EXPECT_EQ(f.pane.GetANALTypeCount(0, ANAL_TOOL_TREND_LINE), 1);
    f.pane.ChangeANALNPointInfo(&record);
    EXPECT_EQ(trend->GetANALElmProperty(0).crColor, record.crColor[0]);
    EXPECT_EQ(trend->GetDataYValue(1), 18) << "the close of bar 3 of the special series";

    // Point 0 goes from bar 1 to bar 3, and its date follows from 20240103 to 20240105.
    EXPECT_EQ(f.pane.MoveANALXIndex(1, 2), 1);
    EXPECT_EQ(trend->GetDataXIndex(0), 3);
    EXPECT_EQ(trend->GetDataXValue(0), 20240105);
    EXPECT_EQ(f.pane.MoveANALYValue(1), 1);
    EXPECT_EQ(trend->GetDataYValue(0), 40.0 + f.block->Get1PixelValue());

    // New data two bars later: the tool keeps its dates.
    std::vector<double> later;
    // The bars now start at 20240104, so the stored 20240105 is found at index 1 instead of 3.
    for (int d = 4; d <= 13; ++d)
        later.push_back(20240100 + d);
    f.Bars(later);
    f.pane.ReSetANALLists(1);
    EXPECT_EQ(trend->GetDataXIndex(0), 1);

    EXPECT_EQ(f.pane.IsANALObsExist(), 0);
    // A non-zero value interval on a trend line is what makes the pane report a price watch.
    trend->m_dValueInterval = 2;
    EXPECT_EQ(f.pane.IsANALObsExist(), 1);

    std::unique_ptr<QList<CANALDraw*>> copies(f.pane.GetANALNewObjectList());
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->size(), 1);
    EXPECT_EQ(copies->at(0)->GetDataXValue(0), 20240105);
    copies->first()->m_eANALToolType = ANAL_TOOL_TEXT;
    // ANAL_TOOL_NONE lets tools of every type in, and the last argument 1 hands the list over,
    // hence release() rather than get().
    EXPECT_EQ(f.pane.SetANALObjectLists(copies.release(), ANAL_TOOL_NONE, 1), 1);
    ASSERT_EQ(f.block->m_arrTool.size(), 2);
    CANALDraw* text = f.block->m_arrTool.at(1);
    EXPECT_EQ(text->m_eANALToolType, ANAL_TOOL_TEXT);

    tagANALTextKillFocus typed;
    // nFirst picks the special block and nSecond the tool within it, here the text just added
    // behind the trend line.
    typed.nFirst = 0;
    typed.nSecond = 1;
    typed.rect = CRect(70, 20, 130, 44);
    typed.strText = QStringLiteral("저항");
    f.pane.SetANALTextKillFocus(&typed);
    EXPECT_EQ(text->m_strTextString, typed.strText);
    // The END point holds the size of the box, not its corner: 130 - 70 = 60 wide and 44 - 20 = 24
    // high.
    EXPECT_EQ(text->GetDataPoint(CANALDraw::END), CPoint(60, 24));
    typed.nFirst = 1; // no second special block
    typed.strText = QStringLiteral("무시");
    f.pane.SetANALTextKillFocus(&typed);
    EXPECT_EQ(text->m_strTextString, QStringLiteral("저항"));
}

// Both kinds of event are saved with a copy of the earlier state and must come back through the
// same undo call.
TEST(SpecialTools, ThePaneUndoesAChangeOrAMoveOfASpecialTool)
{
    const int kChanging = 2, kMoved = 3, kUndo = 4;
    for (const int event : {kChanging, kMoved}) {
        SpecialToolsPane f;
        f.DailyBars();
        CANALDraw* trend = f.Add(ANAL_TOOL_TREND_LINE);
        SpecialToolsPane::Place(trend, 0, 2, 20240104, 40.0);
        f.Add(ANAL_TOOL_TEXT);
        f.block->m_nSelANAL = 0;
        // The copy is taken before the tool is placed anew, so it still holds bar 2 and value 40.
        auto* before = new CANALDraw(f.pane.GetToolLink(), &f.memDC, ANAL_TOOL_TREND_LINE, 1);
        before->CopyANALDraw(trend, 0);
        f.pane.EventANALTool(event, before, 0);
        SpecialToolsPane::Place(trend, 0, 6, 20240108, 55.0);
        if (event == kMoved)
            f.block->m_nSelANAL = 1; // the move is undone on the tool that moved
        // The undo call brings neither a copy nor an index; both come from the event passed
        // before.
        f.pane.EventANALTool(kUndo, nullptr, -1);
        EXPECT_EQ(trend->GetDataXIndex(0), 2) << "event " << event;
        EXPECT_EQ(trend->GetDataYValue(0), 40.0);
        EXPECT_EQ(f.pane.GetANALEventType(), -1) << "the step is used up";
    }
}
