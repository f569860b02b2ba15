// The special-chart block's settings dialogs: a drawing tool's dialog is the chart window's,
// asked by message 0x886 (a spy window answers), an applied change goes to the pane's undo
// list; the block's objects have no dialog; the last tool can be made the selected one.
#include "SpecialToolPane.h"

#include "RecordingWindow.h"

#include "ChartPaint/OrderMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ToolKind {
    ENANALToolType type;
    int pointType;
};

// The block sends one message to its window and acts on the answer. Answer 1 means the change was
// applied, and only then does the copy made beforehand move to the undo list. Without a window or
// a valid selection nothing is sent and the result is 0.
TEST(SpecialBlockProperty, TheToolDialogIsAskedOfTheChartWindowWithToolAndBlock)
{
    const std::vector<ToolKind> four = {{ANAL_TOOL_TREND_LINE, 1}, {ANAL_TOOL_HORZ_LINE, 0},
                                        {ANAL_TOOL_FIBO_TARGET, 2}, {ANAL_TOOL_SHAPE_RECT, 2}};
    struct Case {
        const char* name;
        int slot;
        int selected;
        bool window;
        LRESULT answer;
        bool backup;
        bool asked;
        WPARAM wParam;
        LPARAM lParam;
        int result;
        int undoSteps;
    };
    // wParam holds the point type in its high word and the tool type in its low word, and lParam
    // the tool's index and the block's slot. A rectangle, type 0x22 with point type 2, gives
    // 0x00020022; as tool 3 of block 1 it gives 0x00030001.
    const Case cases[] = {
        {"tool 3 of block 1, a rectangle of three points, applied", 1, 3, true, 1, true, true, 0x00020022,
         0x00030001, 1, 1},
        {"the first tool of block 0", 0, 0, true, 1, true, true, 0x00010004, 0x00000000, 1, 1},
        {"a one-point tool, not applied", 0, 1, true, 0, true, true, 0x00000005, 0x00010000, 0, 0},
        {"applied without a copy taken before", 1, 2, true, 1, false, true, 0x00020019, 0x00020001, 1, 0},
        {"no tool selected", 0, -1, true, 1, true, false, 0, 0, 0, 0},
        {"the selection past the list", 0, 4, true, 1, true, false, 0, 0, 0, 0},
        {"no chart window", 0, 0, false, 1, true, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SpecialToolPane f;
        RecordingWindow chartWindow;
        chartWindow.answer = c.answer;
        f.block->m_pParentWnd = c.window ? chartWindow.hwnd : 0;
        f.block->m_nSlot = c.slot;
        // The point type is set by hand, so the high word expected in wParam does not depend on
        // what AddTool chose.
        for (const ToolKind& k : four)
            f.AddTool(k.type)->m_eANALPointType = ENANALNPointType(k.pointType);
        f.block->m_nSelANAL = c.selected;
        // The copy belongs to the block until the undo list takes it. Afterwards this pointer is
        // only compared, to see whether the block still holds it.
        CANALDraw* before = c.backup ? new CANALDraw() : nullptr;
        f.block->m_pANALBackup = before;

        EXPECT_EQ(f.block->CallANALProperty(), c.result) << c.name;
        const RecordingWindow::Message* sent = chartWindow.Last(WM_CHART_ANAL_PROPERTY);
        ASSERT_EQ(sent != nullptr, c.asked) << c.name;
        EXPECT_EQ(chartWindow.messages.size(), c.asked ? 1 : 0) << c.name;
        if (sent) {
            EXPECT_EQ(sent->wParam, c.wParam) << c.name;
            EXPECT_EQ(sent->lParam, c.lParam) << c.name;
        }
        EXPECT_EQ(f.pane.GetANALHistoryCount(1), c.undoSteps) << c.name;
        // The undo list owns the copy it took; a copy not taken stays with the block.
        EXPECT_EQ(f.block->m_pANALBackup, c.undoSteps == 1 ? nullptr : before) << c.name;
    }
}

TEST(SpecialBlockProperty, ObjectsHaveNoDialogAndTheLastToolCanBeSelected)
{
    struct Case {
        int tools;
        int selectedObject;
        int selectedTool; // afterwards
    };
    // The object selections cover a valid position, none, and one past the list, and each must get
    // 0 without a message. The tool counts show that the last of three is position 2 and that an
    // empty list gives -1.
    for (const Case c : {Case{3, 0, 2}, Case{1, -1, 0}, Case{0, 7, -1}}) {
        SpecialToolPane f;
        RecordingWindow chartWindow;
        f.block->m_pParentWnd = chartWindow.hwnd;
        f.block->m_nSelObject = c.selectedObject;
        EXPECT_EQ(f.block->CallLogicProperty(), 0) << c.selectedObject;
        EXPECT_TRUE(chartWindow.messages.isEmpty());

        for (int i = 0; i < c.tools; ++i)
            f.AddTool(ANAL_TOOL_TREND_LINE)->m_ptMousePoint = CPoint(50, 60);
        f.block->m_nSelANAL = 0;
        // Starts as the reverse of the expected 0, 1, so the check proves that both entries are
        // written.
        f.block->m_nANALSelState = {1, 0};
        f.block->ChangeANALSelectLast();
        EXPECT_EQ(f.block->m_nSelANAL, c.selectedTool) << c.tools;
        // An empty list has no last tool to look at, so the remaining checks are left out.
        if (c.tools == 0)
            continue;
        EXPECT_EQ(f.block->m_nANALSelState, (std::array<int, 2>{0, 1}));
        // Selecting the last tool also resets its mouse point to -1, -1, while the first of
        // several tools keeps the point it had.
        EXPECT_EQ(f.block->m_arrTool.last()->m_ptMousePoint, CPoint(-1, -1));
        if (c.tools > 1)
            EXPECT_EQ(f.block->m_arrTool.first()->m_ptMousePoint, CPoint(50, 60));
    }
}

} // namespace
