// The volume object of a special-chart block: bars from the base line to each record's
// volume, or a line joining the volumes, against the block's left-axis range.
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

namespace {

// Volume bars shade from green at their left edge to dark grey at their right.
constexpr std::array<COLORREF, 2> kVolumeGradient{0x008000, 0xA9A9A9};

// What both volume renderers read: the volume element, the special series and the block's
// left-axis range (flat: every volume on the block's middle row). Not drawable without an
// element, the series, records in view or a range.
struct VolumeFrame {
    VolumeFrame(const CCalcBlock& block, const CObjectIndex* object)
        : walk(block), element(object ? object->GetObjElement(0) : nullptr), series(block.m_pBasicBlock->GetPacket(7)),
          max(block.m_dLeftYMax), min(block.m_dLeftYMin), middle((block.m_rcBlock.top + block.m_rcBlock.bottom) / 2)
    {
    }
    bool IsDrawable() const { return element && series && walk.IsUsable() && IsCalcRangeSet(max, min); }
    bool IsFlat() const { return max == min; }
    // The volume's selection squares after a selected object's chart.
    void MarkIfSelected(CCalcBlock& block, int selected) const
    {
        if (selected == 1)
            block.DrawSelectMark(max, min, walk.First(), walk.Last(), block.m_dColumnWidth, 0);
    }

    const CalcBarWalk walk;
    const CObjectElement* element;
    const CPacketMemory* series;
    double max;
    double min;
    int middle;
};

} // namespace

void CCalcBlock::DrawVolumeBarChart(CObjectIndex* pObj, int bSelected)
{
    const VolumeFrame frame(*this, pObj);
    if (!frame.IsDrawable())
        return;
    {
        RendererObjects objects(*this, m_pMemDC, m_pDC);
        objects.Select(objects.MakePen(PS_SOLID, 1, frame.element->GetOffOutSideColor()));
        const int fill = frame.element->IsOffInSideFill();
        if (frame.walk.WholeWidth() > 1) {
            if (fill == 1)
                objects.Select(objects.MakeBrush(frame.element->GetOffInSideColor()));
            else
                objects.HollowBrush();
        }
        // Bars stand on the bottom edge, or hang from the top on an inverted scale.
        const int base = m_bInvertScale == 1 ? m_rcBlock.top : m_rcBlock.bottom;
        const bool gradients = frame.element->IsShowGradient() == 1 && frame.walk.AllowsGradient() && fill == 1;
        frame.walk.Walk([&](const CalcBarSlot& slot) {
            const double volume = frame.series->GetValue(PDT_VOLUME, slot.index);
            if (volume == DBL_MAX)
                return;
            const int y = frame.IsFlat() ? frame.middle : CalcYPosInRange(volume, frame.max, frame.min, 1);
            if (frame.walk.IsLineColumn()) {
                Line(m_pDC, slot.right, y, slot.right, base);
            } else if (frame.IsFlat()) {
                Line(m_pDC, slot.left, y, slot.right, y);
            } else {
                CRect bar(slot.left, y, slot.right, base);
                if (gradients)
                    FillGradientRect(m_pDC, 1, &bar, kVolumeGradient.data());
                else
                    Rectangle(m_pDC, bar);
            }
        });
    }
    frame.MarkIfSelected(*this, bSelected);
}

void CCalcBlock::DrawVolumeLineChart(CObjectIndex* pObj, int bSelected)
{
    const VolumeFrame frame(*this, pObj);
    if (!frame.IsDrawable())
        return;
    {
        RendererObjects objects(*this, m_pMemDC, m_pDC);
        const int weight = frame.element->GetLineWeight() + (bSelected != 0 ? 1 : 0);
        objects.Select(objects.MakePen(frame.element->GetLineStyle(), weight, frame.element->GetLineColor()));
        const auto row = [&](double v) { return frame.IsFlat() ? frame.middle : CalcYPosInRange(v, frame.max, frame.min, 0); };
        const int first = frame.walk.First();
        // The first segment starts at the left edge of the first bar, the others join centres.
        int x1 = CalcXPos(0, 0);
        int x2 = CalcXCenterPos(1);
        for (int i = first; i < frame.walk.Last(); ++i) {
            const double a = frame.series->GetValue(PDT_VOLUME, i);
            const double b = frame.series->GetValue(PDT_VOLUME, i + 1);
            if (a != DBL_MAX && b != DBL_MAX)
                Line(m_pDC, x1, row(a), x2, row(b));
            x1 = CalcXCenterPos(i - first + 1);
            x2 = CalcXCenterPos(i - first + 2);
        }
    }
    frame.MarkIfSelected(*this, bSelected);
}
