// Which runs of bars a partial redraw's renderer walks: those whose drawing can reach the
// part's pixels in the block (a run under a title row whose bars stay below it draws nothing
// there).
#include "DrawBlock.h"

#include "ChartPaint/BasicBlock.h"

#include <algorithm>
#include <climits>

namespace {

// The bars a long run is looked at in, and the pixels a line begins before a piece.
constexpr int PART_RUN_PIECE = 32;
constexpr int PART_RUN_LINE_LEAD = 3;

} // namespace

const std::vector<QRect>& CDrawBlock::PartRectsReaching(const QRegion& part, int reach) const
{
    for (const PartRectsInBlock& kept : m_PartRectsInBlock)
        if (kept.reach == reach && kept.block == m_rcBlock && kept.part == part)
            return kept.rects;
    // A pass's drawings ask with two or three reaches: the table is emptied when a new part
    // comes (or, the block moved under the same part, when it holds more than a few).
    if (!m_PartRectsInBlock.empty() && (m_PartRectsInBlock.front().part != part || m_PartRectsInBlock.size() >= 8))
        m_PartRectsInBlock.clear();
    PartRectsInBlock& made = m_PartRectsInBlock.emplace_back();
    made.part = part;
    made.block = m_rcBlock;
    made.reach = reach;
    const QRect block(QPoint(m_rcBlock.left - reach, m_rcBlock.top - reach),
                      QPoint(m_rcBlock.right + reach, m_rcBlock.bottom + reach));
    for (const QRect& rect : part)
        if (rect.intersects(block))
            made.rects.push_back(rect.intersected(block));
    return made.rects;
}

std::vector<std::pair<int, int>> CDrawBlock::PartRunsReaching(
    const std::function<std::pair<int, int>(int, int)>& rows, int reach, bool line, const void* series, int kind,
    double max, double min) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const std::vector<std::pair<int, int>>& runs = pane.GetPartBars();
    const QRegion& part = pane.GetPartRegion();
    // The volume-candle layout places each bar by its own share: its runs are all walked.
    if (runs.empty() || part.isEmpty() || m_bVolumeCandle)
        return runs;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const bool fixed = IsFixedBarStep() == 1;
    const long long x0 = CalcXPos(0, 0);
    const long long step = (long long)CalcXWidth(0) + 1;
    const auto leftOf = [&](long long k) -> long long { return fixed ? x0 + k * step : CalcXPos(int(k), 0); };
    const std::vector<QRect>& inBlock = PartRectsReaching(part, reach);
    // The rows of the bars a..b; those of a piece short of the newest bars (the line on
    // to b + 1 included) as measured before since the last full pass.
    const auto drawing = std::make_tuple(series, kind, max, min);
    auto ofDrawing = m_PartPieceRows.find(drawing);
    if (ofDrawing == m_PartPieceRows.end()) {
        // The drawing's rows against the range it was drawn against before are of no more use
        // (a live chart's range moves with its newest bars between full passes).
        std::erase_if(m_PartPieceRows, [&](const auto& entry) {
            return std::get<0>(entry.first) == series && std::get<1>(entry.first) == kind;
        });
        ofDrawing = m_PartPieceRows.emplace(drawing, std::unordered_map<long long, std::pair<int, int>>()).first;
    }
    auto& keptRows = ofDrawing->second;
    const auto PieceRows = [&](int a, int b) {
        if (b + 2 >= end)
            return rows(a, b);
        const long long piece = (static_cast<long long>(a) << 32) | static_cast<unsigned>(b);
        const auto kept = keptRows.find(piece);
        if (kept != keptRows.end())
            return kept->second;
        const std::pair<int, int> measured = rows(a, b);
        keptRows.emplace(piece, measured);
        return measured;
    };
    // Whether the bars a..b draw anything into the part: the box of their columns (with the
    // line on to the next bar's centre) and rows, reach pixels around, meets one of the part's
    // rectangles. Each rectangle is met on its own: the ratio rows at a block's top and bottom
    // lie over the same columns with the block's middle between them.
    const auto reaches = [&](int a, int b) {
        const long long left = leftOf(a - start) - reach;
        const long long right = leftOf((long long)b - start + 2) + reach;
        bool over = false;
        for (const QRect& rect : inBlock)
            over = over || (rect.right() >= left && rect.left() <= right);
        if (!over)
            return false;
        const auto [top, bottom] = PieceRows(a, b);
        if (top > bottom)
            return false;
        for (const QRect& rect : inBlock)
            if (rect.right() >= left && rect.left() <= right && bottom + reach >= rect.top() &&
                top - reach <= rect.bottom())
                return true;
        return false;
    };
    std::vector<std::pair<int, int>> kept;
    const auto keep = [&](int a, int b) {
        if (!kept.empty() && a <= kept.back().second + 1)
            kept.back().second = std::max(kept.back().second, b);
        else
            kept.emplace_back(a, b);
    };
    for (const auto& [first, last] : runs) {
        // A long run (under a title row, a region box of another block) by pieces: only the
        // pieces that reach the part, and the piece at the view's end.
        const int through = std::min(last, end);
        for (int a = first; a <= through; a += PART_RUN_PIECE) {
            const int b = std::min(through, a + PART_RUN_PIECE - 1);
            const bool atEnd = b >= through && last >= end;
            if (!atEnd && !reaches(a, b))
                continue;
            int from = a;
            // A line begun afresh differs from the full redraw's up to its next pixel
            // column: it begins two bars and a few pixels before the piece, over bars of a
            // piece that draws nothing into the part.
            if (line && a > first) {
                from = std::max(first, a - 2);
                const long long x = leftOf(from - start) - PART_RUN_LINE_LEAD;
                while (from > first && leftOf(from - start) > x)
                    --from;
                from = std::max(first, from - 1);
            }
            keep(from, atEnd ? last : b);
        }
    }
    return kept;
}
