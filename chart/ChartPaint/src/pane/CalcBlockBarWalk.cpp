// The bar walk and the box faces the special-chart renderers share.
#include "CalcBlockBarWalk.h"

#include "CalcBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "platform/GdiPen.h"

// The range and width are copied here, so a walk made before the block is measured again keeps the
// old ones. The block's pane is read at once and must already be set.
CalcBarWalk::CalcBarWalk(const CCalcBlock& block)
    : m_block(block), m_first(block.m_pBasicBlock->GetStartIndex()), m_last(block.m_pBasicBlock->GetEndIndex()),
      m_width(block.m_dColumnWidth)
{
}

bool CalcBarWalk::IsUsable() const
{
    // DBL_MAX marks a width not measured yet. Walk repeats none of these checks, so callers ask
    // here first.
    return m_first >= 0 && m_first <= m_last && m_width != DBL_MAX && m_width >= 0.0 && m_block.m_pDC;
}

void CalcBarWalk::Walk(const std::function<void(const CalcBarSlot&)>& draw) const
{
    const int whole = WholeWidth();
    int x = m_block.CalcXPos(0, 0);
    int shift = 0;
    for (int i = m_first; i <= m_last; ++i) {
        draw(CalcBarSlot{i, x, x + shift, x + whole});
        // The gap is built into the step: with a whole width of 5, bars start at 0, 6, 12, and
        // shift stays 0.
        if (m_block.m_bFixedColumnWidth == 1) {
            x += whole + 1;
            continue;
        }
        // CalcXPos counts from the first visible bar, not from the start of the data. With a width
        // of 4, a bar at 10 ends at 14; if the next stands at 14, its left becomes 15 while its
        // right stays 18.
        const int next = m_block.CalcXPos(i + 1 - m_first, 0);
        // Keep one empty pixel column between bars that would touch.
        shift = x + whole == next ? 1 : 0;
        x = next;
    }
}

// The rising face comes first and the falling one second, the order Use indexes them by.
CalcBoxFaces::CalcBoxFaces(RendererObjects& dc, const CObjectElement& element, COLORREF background, int wholeWidth)
    : m_dc(dc),
      m_faces{{{dc.MakePen(PS_SOLID, 1, element.GetUpOutSideColor()), dc.MakeBrush(element.GetUpInSideColor()),
                element.GetUpInSideColor(), element.IsUpInSideFill()},
               {dc.MakePen(PS_SOLID, 1, element.GetDnOutSideColor()), dc.MakeBrush(element.GetDnInSideColor()),
                element.GetDnInSideColor(), element.IsDnInSideFill()}}},
      m_background(background), m_wholeWidth(wholeWidth)
{
}

bool CalcBoxFaces::Use(double open, double close)
{
    const bool rising = close >= open;
    const int direction = rising ? 0 : 1;
    // m_current starts at -1, so the first record always selects its pen. Later records of the
    // same direction rely on that pen and brush still being selected in the DC.
    if (direction == m_current)
        return rising;
    m_current = direction;
    const Face& face = m_faces[size_t(direction)];
    m_dc.Select(face.pen);
    if (m_wholeWidth > 1) {
        m_gradient = BodyGradientPair(face.inside, m_background);
        if (face.fill == 1)
            m_dc.Select(face.brush);
        else
            m_dc.HollowBrush();
        m_fill = face.fill;
    }
    return rising;
}
