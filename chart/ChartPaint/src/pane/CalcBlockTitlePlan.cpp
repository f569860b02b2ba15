// The plan of a special-chart block's title row for a tick's partial redraw: the row laid
// out for the bars as they are now without drawing it, beside the row the last pass drew.
// Only the texts that differ are drawn again; the row the drawing lays out must be the
// planned one.
#include "CalcBlock.h"

#include "drawing/DcState.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QPainter>

#include <algorithm>

namespace {

// The pixels a title text's ink may reach around its advance and its line.
QRect TextPart(const CRect& ink)
{
    return ink.ToQRect().adjusted(-1, -1, 1, 1);
}

} // namespace

void CCalcBlock::DrawTitleText(QPainter* pDC, const QString& text, const RECT& box, COLORREF colour)
{
    const int width = GetTextWidth(pDC, text);
    (m_bTitleLayoutOnly ? m_TitleTextsPlanned : m_TitleTextsDrawn)
        .push_back(TitleTextDrawn{text, CRect(box.left, box.top, box.left + width, box.bottom), colour, pDC->font()});
    if (m_bTitleLayoutOnly)
        return;
    RECT drawn = box;
    DrawTextW(pDC, text, &drawn, 0);
}

void CCalcBlock::NoteTitleShape(const QString& kind, const CRect& ink, COLORREF colour)
{
    (m_bTitleLayoutOnly ? m_TitleTextsPlanned : m_TitleTextsDrawn).push_back(TitleTextDrawn{kind, ink, colour, QFont()});
}

std::optional<QRegion> CCalcBlock::PlanTitleRow()
{
    m_bTitlePlanned = false;
    m_TitleTextsPlanned.clear();
    QPainter* dc = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    if (!m_bTitleTextsUsable || !m_pBasicBlock || !dc || !dc->isActive() || m_pBasicBlock->GetTitleDspType() == -1)
        return std::nullopt;
    // The row is laid out as the pass lays it out; the painter and its text colour stay as
    // they were (the block's own font record is set again before each use).
    const DcState state = StateOf(dc);
    dc->save();
    m_bTitleLayoutOnly = true;
    struct LayoutEnd {
        CCalcBlock& block;
        QPainter* dc;
        const DcState& state;
        ~LayoutEnd()
        {
            block.m_bTitleLayoutOnly = false;
            dc->restore();
            StateOf(dc) = state;
        }
    } end{*this, dc, state};
    DrawBlockTitle(dc, TitleDataIndex(true));
    QRegion part;
    const std::vector<TitleTextDrawn>& drawn = m_TitleTextsDrawn;
    const std::vector<TitleTextDrawn>& planned = m_TitleTextsPlanned;
    for (size_t i = 0; i < std::max(drawn.size(), planned.size()); ++i) {
        if (i < drawn.size() && i < planned.size() && drawn[i] == planned[i])
            continue;
        if (i < drawn.size())
            part += TextPart(drawn[i].ink);
        if (i < planned.size())
            part += TextPart(planned[i].ink);
    }
    m_bTitlePlanned = true;
    return part;
}
