// The Renko bricks and the three-line-break lines of a special-chart block: one box per
// record of the special series between its open and its close, red rising and blue falling
// by the price element's colours, filled and shaded as the element says.
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>

namespace {

// Turns each record's open and close into two pixel rows and draws a box, or a line where a box
// would collapse. Both charts share DrawCalcBoxes, and CalcBoxKind matters only for columns wide
// enough to hold a box. CalcBarWalk supplies the columns, and faces.Use must run for a record
// before its strokes. The selection mark comes last, over the boxes.
enum class CalcBoxKind { Renko, LineBreak };

void DrawCalcBoxes(CCalcBlock& block, CObjectIndex* object, int selected, CalcBoxKind kind)
{
    const CObjectElement* element = object ? object->GetObjElement(0) : nullptr;
    const CPacketMemory* series = block.m_pBasicBlock->GetPacket(7);
    const CalcBarWalk walk(block);
    const double max = block.m_dYMax;
    const double min = block.m_dYMin;
    if (!element || !series || !walk.IsUsable() || !IsCalcRangeSet(max, min))
        return;
    QPainter* dc = block.m_pDC;
    {
        // The inner braces end the lives of objects and faces before the selection mark is drawn.
        RendererObjects objects(block, block.m_pMemDC, dc);
        CalcBoxFaces faces(objects, *element, block.m_pBasicBlock->GetBlockBGColor(), walk.WholeWidth());
        const bool gradients = element->IsShowGradient() == 1 && walk.AllowsGradient();
        const auto paint = [&](CRect box) {
            if (gradients && faces.Fill() == 1)
                block.FillGradientRect(dc, 1, &box, faces.Gradient());
            else
                block.Rectangle(dc, box);
        };
        walk.Walk([&](const CalcBarSlot& slot) {
            // The column is noted before the values are tested, so a record without an open or
            // close is still noted.
            block.NoteDrawnColumn(slot.index, slot.left);
            const double open = series->GetValue(PDT_OPEN, slot.index);
            const double close = series->GetValue(PDT_CLOSE, slot.index);
            if (open == DBL_MAX || close == DBL_MAX)
                return;
            faces.Use(open, close);
            const int yOpen = block.CalcYPosInRange(open, max, min, 0);
            const int yClose = block.CalcYPosInRange(close, max, min, 0);
            if (walk.IsLineColumn()) {
                block.Line(dc, slot.x, yClose, slot.x, yOpen);
                return;
            }
            // Pixel rows grow downwards, so min and max give the right top and bottom for rising
            // and falling records alike.
            CRect box(slot.left, std::min(yOpen, yClose), slot.right, std::max(yOpen, yClose));
            if (kind == CalcBoxKind::Renko) {
                // Two prices on the same row would make a box of no height, so a line stands in
                // for it.
                if (yOpen == yClose) {
                    block.Line(dc, slot.left, yClose, slot.right, yOpen);
                    return;
                }
                if (walk.WholeWidth() < 3)
                    box.bottom += 1;
                paint(box);
                return;
            }
            const int height = box.bottom - box.top;
            // Rows 10 and 15 give a box from 10 to 16. Rows 10 and 11 are too close for a box and
            // become two lines, and equal rows become one.
            if (height > 1) {
                box.bottom += 1;
                paint(box);
                return;
            }
            block.Line(dc, slot.left, yClose, slot.right, yClose);
            if (height == 1)
                block.Line(dc, slot.left, yOpen, slot.right, yOpen);
        });
    }
    if (selected == 1)
        block.DrawSelectMark(max, min, walk.First(), walk.Last(), block.m_dColumnWidth, 1);
}

} // namespace

void CCalcBlock::DrawRenkoChart(CObjectIndex* pObj, int bSelected)
{
    DrawCalcBoxes(*this, pObj, bSelected, CalcBoxKind::Renko);
}

void CCalcBlock::DrawThreeLineBreakChart(CObjectIndex* pObj, int bSelected)
{
    DrawCalcBoxes(*this, pObj, bSelected, CalcBoxKind::LineBreak);
}
