// Where the block's title row lies, for the texts that share the block's top line with it:
// the first line is laid out exactly as the title row lays it out, without drawing.
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"

#include <algorithm>

int CDrawBlock::TitleRowIndex() const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    int index = pane.GetCurrentDataIndex();
    const int change = pane.GetTitleChgType();
    if (change == 2 || ((change == 0 || change == 3) && pane.IsRealPacketTitleChg() == 1))
        index = LastTitleIndex();
    if (pane.GetChartFrameType() == CHART_FRAME_TOOLTIP && pane.GetCurrentToolTipIdx() >= 0)
        index = pane.GetCurrentToolTipIdx();
    return index;
}

std::vector<CRect> CDrawBlock::TitleLines(QPainter* dc)
{
    // Within a pass, by the font the caller measures with when a selection keeps it for the
    // first title (without one the titles start in the title font, whatever the caller's).
    if (!m_bTitlesOfPass || !dc)
        return MeasureTitleLines(dc);
    const bool callersFont = m_nSelObject >= 0;
    const auto fits = [&](const PassTitleLines& made) {
        return !callersFont || (made.font == dc->font() && made.font.resolveMask() == dc->font().resolveMask());
    };
    for (const PassTitleLines& made : m_PassTitleLines)
        if (fits(made))
            return made.lines;
    // A tick's partial redraw that draws the title row the last pass drew, but for its texts,
    // lays out the same lines.
    if (m_bTitlePlanned && !m_pBasicBlock->GetPartRegion().isEmpty())
        for (const PassTitleLines& made : m_LastPassTitleLines)
            if (fits(made)) {
                m_PassTitleLines.push_back(PassTitleLines{dc->font(), made.lines});
                return made.lines;
            }
    std::vector<CRect> lines = MeasureTitleLines(dc);
    m_PassTitleLines.push_back(PassTitleLines{dc->font(), lines});
    return lines;
}

std::vector<CRect> CDrawBlock::MeasureTitleLines(QPainter* dc)
{
    std::vector<CRect> lines;
    if (!dc || !m_pBasicBlock)
        return lines;
    if (m_pBasicBlock->GetTitleDspType() == -1) {
        // Without titles the same-time volume line alone stands at the block's top.
        AddSameTimeVolumeLine(dc, lines);
        return lines;
    }
    CBasicBlock& pane = *m_pBasicBlock;
    // Measuring switches fonts as the row does; the caller's font stays.
    const QFont callerFont = dc->font();
    const int shown = TitleRowIndex();
    const int index = shown < 0 ? pane.GetEndIndex() : std::max(shown, pane.GetStartIndex());
    if (m_nSelObject < 0)
        SetTitleFont(dc, false);
    const int lineHeight = GetTextHeight(dc, QStringLiteral("차트"));
    const int frame = pane.GetChartFrameType();
    const int direction = pane.GetTitleDirectType();
    const bool oneTickMarket = LeadingNumber(pane.GetBaseCodeMarket()) == TITLE_ONE_TICK_MARKET;
    const int count = int(m_arrObject.size());
    const int left = m_rcBlock.left + 2;
    CRect line(left, m_rcBlock.top + (pane.IsBlockOverlap() ? 2 : 3), left, 0);
    line.bottom = line.top + lineHeight;
    const auto newLine = [&] {
        lines.push_back(line);
        line = CRect(left, line.bottom, left, line.bottom + lineHeight);
    };
    for (int i = 0; i < count && line.bottom < m_rcBlock.bottom; ++i) {
        const CObjectIndex* object = m_arrObject.at(i);
        if (!object || !(object->IsShowTitleName() != 0 || m_bFX1Tick == 1 || frame == 6))
            continue;
        const bool price = object->GetObjectKindType() == OBJECT_KIND_PRICE;
        if (price && pane.IsShowTitleBar() == 1 && pane.GetTitleChgType() > 2)
            continue;
        if (price && oneTickMarket && m_bFX1Tick == 1) {
            // The buy and the sell side: a marker and a word each.
            line.right += 2 * (8 + GetTextWidth(dc, QStringLiteral("매수")) + 2);
        }
        if (!(object->IsShowTitleName() != 0 || frame == 6))
            continue;
        // The marker, then the pieces, wrapping as the title row wraps them.
        const int start = line.right;
        line.right += 8;
        int lineStart = line.right;
        for (const TitlePiece& piece : MakeObjectTitle(*object, index, nullptr)) {
            ApplyTitleFont(dc, piece.font);
            int width = GetTextWidth(dc, piece.text);
            if (const int right = TitleRowRight(line.top, line.bottom); line.right > lineStart && line.right + width > right) {
                // As the row draws it: the bracket closing a change stays on this line.
                const TitleBracketSplit split =
                    SplitClosingBracket(piece.text, line.right, right, [&](const QString& t) { return GetTextWidth(dc, t); });
                if (!split.kept.isEmpty()) {
                    line.right += GetTextWidth(dc, split.kept) + 1;
                    width = GetTextWidth(dc, split.rest);
                }
                lines.push_back(line);
                line = CRect(start, line.bottom, start + 8, line.bottom + lineHeight);
                lineStart = line.right;
            }
            line.right += width + 1;
        }
        if (direction != 0 && direction != 2)
            newLine();
        else if (direction == 0 && count > 1 && i < count - 1
                 && line.right >= m_rcBlock.right - GetObjTitleWidth(dc, i + 1, index) - 2)
            newLine();
    }
    if (line.right > line.left)
        lines.push_back(line);
    for (CRect& each : lines)
        each.right = std::min(each.right, m_rcBlock.right);
    AddSameTimeVolumeLine(dc, lines);
    dc->setFont(callerFont);
    return lines;
}

void CDrawBlock::AddSameTimeVolumeLine(QPainter* dc, std::vector<CRect>& lines)
{
    const QString label = IsSameTimeVolumeShown() ? SameTimeVolumeText() : QString();
    if (label.isEmpty())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const QFont callerFont = dc->font();
    SetChtDCFont(dc, pane.GetBlockFontName(), pane.GetBlockFontSize(), pane.GetBlockFontWeight(), pane.IsBlockFontItalic());
    const int width = GetTextWidth(dc, label) + 3;
    const int height = GetTextHeight(dc, QStringLiteral("악"));
    dc->setFont(callerFont);
    if (lines.empty()) {
        // Alone at the block's top.
        lines.emplace_back(m_rcBlock.left, m_rcBlock.top + 1, m_rcBlock.left + width, m_rcBlock.top + 1 + height);
        return;
    }
    // On the block's title row after its first line's titles, where it fits before the
    // caption buttons and the value axis; else one pixel below the last title.
    const CRect& first = lines.front();
    const int left = first.right + 6;
    if (left + width <= TitleRowRight(first.top, first.bottom)) {
        lines.emplace_back(left, first.top, left + width, first.top + height);
        return;
    }
    const int top = lines.back().bottom + 1;
    lines.emplace_back(m_rcBlock.left, top, m_rcBlock.left + width, top + height);
}

int CDrawBlock::TitleFirstLineRight(QPainter* dc)
{
    if (!m_pBasicBlock || m_pBasicBlock->GetTitleDspType() == -1)
        return m_rcBlock.left;
    const std::vector<CRect> lines = TitleLines(dc);
    return lines.empty() ? int(m_rcBlock.left) : int(lines.front().right);
}
