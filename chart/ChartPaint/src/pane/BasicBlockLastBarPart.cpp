// What a tick on the last bar can change in the pane's picture, and what the rest of the
// picture depends on.
#include "ChartPaint/BasicBlock.h"

#include "BlockAxisSides.h"
#include "CalcBlock.h"
#include "DrawBlock.h"

#include "axes/YLayer.h"
#include "drawing/DcState.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <optional>

namespace {

// Pixels left of the bar before the last that its line segments and marks may reach (a
// selected line is a pixel wider, a wide pen two).
constexpr int LAST_BAR_PART_MARGIN = 3;

void AddRect(std::vector<double>& key, const CRect& rect)
{
    key.insert(key.end(), {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)});
}

// The part of a title row: its rectangle and the room its values may grow into.
QRect TitlePart(const CDrawBlock& block, const CRect& title)
{
    const int room = 4 * std::max(1, int(title.Height()));
    return title.ToQRect().adjusted(-1, -1, 1 + room, 1).intersected(block.m_rcBlock.ToQRect().adjusted(0, -1, 0, 1));
}

// The special-chart blocks a pane of elements draws.
template <class Pane, class Visit>
void ForEachSpecialBlock(Pane& pane, Visit visit)
{
    for (int i = 0; i < std::min(pane.GetBlockCount(), 2); ++i)
        if (CCalcBlock* block = pane.GetCalcBlock(i); block && !block->m_rcBlock.IsRectEmpty())
            visit(*block);
}

// What a special-chart block's picture outside its newest elements stands on: its place, its
// scales and column width, the highest and lowest elements, the objects' extremes, the moving
// averages' region boxes and the series its elements were drawn from (a tick that changed an
// element before the newest counts as a rebuild).
void AddSpecialBlockKey(std::vector<double>& key, const CCalcBlock& b)
{
    AddRect(key, b.m_rcBlock);
    AddRect(key, b.m_rcRangeLabel);
    key.insert(key.end(),
               {double(b.m_nTopMargin), double(b.m_nAxesTopMargin), b.m_dYMax, b.m_dYMin, b.m_dLeftYMax, b.m_dLeftYMin, b.m_dIndMax, b.m_dIndMin,
                b.m_dCalcMax, b.m_dCalcMin, b.m_dVolMax, b.m_dVolMin, b.m_dColumnWidth, double(b.m_bFixedColumnWidth),
                b.m_dPNFBoxValue, double(b.m_nPNFBoxPixels), b.m_dPrcMax, b.m_dPrcMin, double(b.m_nPrcMaxIdx),
                double(b.m_nPrcMinIdx), b.m_dVolMaxVal, b.m_dVolMinVal, double(b.m_nVolMaxIdx), double(b.m_nVolMinIdx),
                double(b.m_nSeriesRebuilds), double(b.m_nYScaleMode), double(b.m_bLogScale), double(b.m_bInvertScale),
                double(b.m_nSelObject), double(b.m_nPriceKind), double(b.m_arrObject.size()),
                double(b.m_nNewestDrawnLeft)});
    for (const CObjectIndex* object : b.m_arrObject)
        key.insert(key.end(), {object->GetObjMaxValue(), object->GetObjMinValue(), double(object->GetObjMaxIndex()),
                               double(object->GetObjMinIndex())});
    key.push_back(double(b.m_RegionBoxesDrawn.size()));
    key.insert(key.end(), b.m_RegionBoxesDrawn.begin(), b.m_RegionBoxesDrawn.end());
}

// A special chart's part: its newest elements from the one before the newest to the right
// edge over the pane's whole height, each block's title rows, the value axis with the last
// value's mark, the edges its today's range is drawn at and its high-low ratio row at the
// block's top or bottom (where it was and where the close puts it; its labels grow to the
// left).
QRegion SpecialLastBarPart(CBasicBlock& pane, const CRect& area, int left)
{
    // A moving average's region box over the newest elements is drawn within the part like
    // the rest: its place and range are in the key. The element before the newest where the
    // price renderers drew it and where the indicators' lines place it (columns of the block's
    // width, or the pane's slots): over columns laid out by their own widths (point and
    // figure, fixed-width columns) the two differ.
    const int before = pane.GetPacketViewSize() - 2;
    ForEachSpecialBlock(pane, [&](const CCalcBlock& block) {
        int x = std::min({block.m_nNewestDrawnLeft, block.IndicaMarkXLeft(before, block.CalcXWidth(0)),
                          block.IndicaMarkXLeft(before, block.m_dColumnWidth), block.CalcXCenterPos(before)});
        left = std::max(int(area.left), std::min(left, x - LAST_BAR_PART_MARGIN));
    });
    QRegion part(QRect(QPoint(left, area.top), QPoint(area.right - 1, area.bottom - 1)));
    // Of the right value axis only the rows its last-value marks change (planned on the last
    // drawing's scale; a tick that moved it is drawn in full).
    ForEachSpecialBlock(pane, [&](const CCalcBlock& block) {
        CYLayer* right = block.m_pRightYLayer;
        if (!right)
            return;
        right->ClearTickPlan();
        if (right->m_rcLayer.IsRectEmpty())
            return;
        const CRect& layer = right->m_rcLayer;
        const QRect rows(QPoint(layer.left + 1, layer.top), QPoint(layer.right, layer.bottom));
        part -= rows;
        part += right->PlanTickMarks(BYTE(block.m_nSlot)).intersected(rows);
    });
    ForEachSpecialBlock(pane, [&](CCalcBlock& block) {
        const CRect& r = block.m_rcBlock;
        // Of the title row only the texts that change; without a row to compare with, the
        // objects' title rows with room to grow (checked after the drawing).
        if (const std::optional<QRegion> title = block.PlanTitleRow())
            part += *title;
        else
            for (const CObjectIndex* object : block.m_arrObject)
                if (const CRect& title = object->GetObjTitleRect(); !title.IsRectEmpty())
                    part += title.ToQRect()
                                .adjusted(-1, -1, 1 + 2 * std::max(1, int(title.Height())), 1)
                                .intersected(r.ToQRect().adjusted(0, -1, 0, 1));
        // A left value axis alone shows the last value: all of it.
        if (const CYLayer* left = block.m_pLeftYLayer; left && !left->m_rcLayer.IsRectEmpty()
            && !(block.m_pRightYLayer && !block.m_pRightYLayer->m_rcLayer.IsRectEmpty()))
            part += left->m_rcLayer.ToQRect().adjusted(-1, -1, 1, 1);
        // The today's range bar stands at the edge of the block's value axis.
        const int x = block.m_nYLayerMode == 1 ? r.left : r.right;
        part += QRect(QPoint(x - 2, r.top - 1), QPoint(x + 3, r.bottom + 1));
        if (!block.m_rcRangeLabel.IsRectEmpty())
            part += block.m_rcRangeLabel.ToQRect().adjusted(-2, -2, 2 + 4 * block.m_rcRangeLabel.Height(), 2);
        const CRect& row = block.m_rcRatioRowDrawn;
        if (!row.IsRectEmpty()) {
            // Where the last drawing put the row and where the close puts it now (on the last
            // pass's range: a tick that moves it is drawn in full).
            const int h = row.Height();
            const int from = std::max(int(r.left), int(row.left) - 2 * h);
            const bool wasAtTop = row.top < (r.top + r.bottom) / 2;
            const std::optional<bool> atTop = block.HighLowRatioRowAtTopNow();
            if (wasAtTop || !atTop || *atTop)
                part += QRect(QPoint(from, r.top + 1), QPoint(r.right, r.top + 4 + h));
            if (!wasAtTop || !atTop || !*atTop)
                part += QRect(QPoint(from, r.bottom - 3 - h), QPoint(r.right, r.bottom + 1));
        }
    });
    return part.intersected(area.ToQRect());
}

} // namespace

void CBasicBlock::LastBarPartKey(std::vector<double>& key, std::vector<int>* blockStarts) const
{
    key.clear();
    if (blockStarts)
        blockStarts->clear();
    // About a hundred numbers a block: taken once, not grown step by step.
    key.reserve(32 + 128 * size_t(m_DrawBlocks.size()));
    key.insert(key.end(), {double(m_StartIndex), double(m_EndIndex), double(m_PacketTotSize), double(m_PacketViewSize),
                           double(m_ExtrDataSize), double(m_ShiftXSize), double(m_WeightDataSize), double(m_PriceKind),
                           double(m_DrawBlocks.size()), double(m_AnalysisChart), double(m_BackGroundType),
                           double(m_FrameMargin)});
    AddRect(key, m_BlockRegion);
    AddRect(key, m_BasicBlockRegion);
    // The newest bar's time (a tick chart's bar takes its tick's): the highest and lowest
    // labels show their bar's time, the date axis its labels' times.
    const CPacketMemory* prices = GetPacket(ENPacketMemoryType(0));
    key.push_back(prices && prices->GetPacketSize() > 0 ? prices->GetLastBasic().dDateTime : DBL_MAX);
    if (m_AnalysisChart) {
        // The elements' dates at the view's end: the date axis labels its columns by them.
        const CPacketMemory* series = GetPacket(ENPacketMemoryType(7));
        const int size = series ? series->GetPacketSize() : 0;
        key.push_back(double(size));
        for (int i = std::max(0, m_EndIndex - 1); i <= m_EndIndex && i < size; ++i)
            key.push_back(series->GetValue(PDT_DATETIME, i));
        ForEachSpecialBlock(*this, [&](const CCalcBlock& block) { AddSpecialBlockKey(key, block); });
        return;
    }
    for (const CDrawBlock* block : m_DrawBlocks) {
        const CDrawBlock& b = *block;
        if (blockStarts)
            blockStarts->push_back(int(key.size()));
        AddRect(key, b.m_rcBlock);
        AddRect(key, b.m_rcHighLow);
        // The ratio row moves between the block's top and bottom with the close: both places
        // are in the part; only its size counts here.
        key.insert(key.end(), {double(b.m_rcRatioRow.Width()), double(b.m_rcRatioRow.Height())});
        AddRect(key, b.m_rcPriceTitle);
        AddRect(key, b.m_rcTodayRange);
        // The highest- and lowest-value labels move off the title and ratio rows.
        key.push_back(double(b.m_MarkLabels.size()));
        for (const CRect& label : b.m_MarkLabels)
            AddRect(key, label);
        // A title row may grow or shrink within its part (checked after the drawing): only its
        // place counts here.
        for (const CObjectIndex* object : b.m_arrObject)
            if (object) {
                const CRect& title = object->GetObjTitleRect();
                key.insert(key.end(), {double(title.left), double(title.top), double(title.bottom)});
            }
        key.insert(key.end(),
                   {double(b.m_nTitleHeight), double(b.m_nYLayerExist), b.m_dUserYMax, b.m_dUserYMin, b.m_dPriceYMax,
                    b.m_dPriceYMin, b.m_dPriceVolMax, b.m_dPriceVolMin, b.m_dHighValue, b.m_dLowValue,
                    double(b.m_nHighIndex), double(b.m_nLowIndex), b.m_dHighValue2, b.m_dLowValue2,
                    double(b.m_nHighIndex2), double(b.m_nLowIndex2), b.m_dVolYMax, b.m_dVolYMin, b.m_dVolHigh,
                    b.m_dVolLow, double(b.m_nVolHighIndex), double(b.m_nVolLowIndex), b.m_dLeftYMax, b.m_dLeftYMin,
                    b.m_dEtcYMax, b.m_dEtcYMin, b.m_dEtcHigh, b.m_dEtcLow, double(b.m_nEtcHighIndex),
                    double(b.m_nEtcLowIndex), b.m_dLeftValMax, b.m_dLeftValMin, b.m_dUnitPixelValue, b.m_dBarWidth,
                    b.GetYMaxValue(), b.GetYMinValue()});
    }
}

namespace {

// One step of putting a tick's part together: a piece added (within a rectangle when one is
// given) or taken away.
struct PartStep {
    bool add = true;
    QRegion piece;
    std::optional<QRect> within;
};

// The steps as numbers: equal numbers, the same part.
std::vector<int> PartStepsKey(const QRect& area, const std::vector<PartStep>& steps)
{
    std::vector<int> key{area.left(), area.top(), area.right(), area.bottom()};
    for (const PartStep& step : steps) {
        const QRect within = step.within.value_or(QRect());
        key.insert(key.end(), {int(step.add), int(step.within.has_value()), within.left(), within.top(),
                               within.right(), within.bottom(), int(step.piece.rectCount())});
        for (const QRect& r : step.piece)
            key.insert(key.end(), {r.left(), r.top(), r.right(), r.bottom()});
    }
    return key;
}

} // namespace

QRegion CBasicBlock::LastBarPart()
{
    const CRect& area = m_BlockRegion;
    if (m_AnalysisChart)
        return area.IsRectEmpty() || m_PacketViewSize < 2 ? QRegion() : SpecialLastBarPart(*this, area, LastBarPartLeft());
    if (area.IsRectEmpty() || m_PacketViewSize < 2 || m_DrawBlocks.isEmpty())
        return {};
    const int x = LastBarPartLeft();
    std::vector<PartStep> steps;
    steps.push_back({true, QRegion(QRect(QPoint(x, area.top), QPoint(area.right - 1, area.bottom - 1))), {}});
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        block->m_bRegionBoxesPlanned = false;
        block->m_bTitlePlanned = false;
        CYLayer* axis = block->m_pRightYLayer;
        if (axis)
            axis->ClearTickPlan();
        const CRect& r = block->m_rcBlock;
        if (r.IsRectEmpty())
            continue;
        // The plans of the region boxes and the marks are made on the ranges the drawing
        // measures before it draws the axes.
        block->MeasureRanges();
        // Of a region box over the newest bars only its edges, where they move.
        steps.push_back({true, block->PlanRegionBoxes(), r.ToQRect().adjusted(0, 0, 1, 1)});
        if (!axis || !BlockAxisSides::IsRightShown(block->m_nYLayerExist) || axis->m_rcLayer.IsRectEmpty())
            continue;
        // Of the right value axis only the rows its last-value marks change: its labels, grid
        // ticks and frame elsewhere stay as the full redraw drew them.
        const CRect& layer = axis->m_rcLayer;
        const QRect rows(QPoint(layer.left + 1, layer.top), QPoint(layer.right, layer.bottom));
        steps.push_back({false, QRegion(rows), {}});
        steps.push_back({true, axis->PlanTickMarks(BYTE(i)), rows});
    }
    for (CDrawBlock* block : m_DrawBlocks) {
        const CRect& r = block->m_rcBlock;
        if (r.IsRectEmpty())
            continue;
        // The objects' title rows, with their last values: only the pieces that change where
        // the row keeps its layout.
        if (const std::optional<QRegion> title = block->PlanTitleRow())
            steps.push_back({true, *title, {}});
        else
            for (const CObjectIndex* object : block->m_arrObject)
                if (object && !object->GetObjTitleRect().IsRectEmpty())
                    steps.push_back({true, QRegion(TitlePart(*block, object->GetObjTitleRect())), {}});
        const CRect& row = block->m_rcRatioRow;
        if (!row.IsRectEmpty()) {
            // The row, a pixel around, where the last drawing put it and where the close puts
            // it now (at the block's top or its bottom): at a place it neither leaves nor takes
            // the tick changes nothing.
            const int h = row.Height();
            const bool wasAtTop = row.top < (r.top + r.bottom) / 2;
            const std::optional<bool> atTop = block->HighLowRatioRowAtTopNow();
            if (wasAtTop || !atTop || *atTop)
                steps.push_back({true, QRegion(QRect(QPoint(row.left - 1, r.top + 1), QPoint(r.right, r.top + 3 + h))), {}});
            if (!wasAtTop || !atTop || !*atTop)
                steps.push_back({true, QRegion(QRect(QPoint(row.left - 1, r.bottom - 2 - h), QPoint(r.right, r.bottom))), {}});
        }
    }
    // A tick mostly plans the pieces of one of the last few: their part is taken again.
    std::vector<int> key = PartStepsKey(area.ToQRect(), steps);
    for (const auto& [madeKey, made] : m_LastBarPartsMade)
        if (madeKey == key)
            return made;
    QRegion part;
    for (const PartStep& step : steps) {
        if (!step.add)
            part -= step.piece;
        else if (step.within)
            part += step.piece.intersected(*step.within);
        else
            part += step.piece;
    }
    part = part.intersected(area.ToQRect());
    m_LastBarPartsMade[m_nNextLastBarPartMade] = {std::move(key), part};
    m_nNextLastBarPartMade = (m_nNextLastBarPartMade + 1) % int(m_LastBarPartsMade.size());
    return part;
}

int CBasicBlock::LastBarPartLeft() const
{
    return std::max(int(m_BlockRegion.left), CalcXPos(m_PacketViewSize - 2) - LAST_BAR_PART_MARGIN);
}

QRegion CBasicBlock::ChangedBlockBands(const std::vector<double>& before, const std::vector<int>& beforeStarts,
                                       const std::vector<double>& now, const std::vector<int>& nowStarts) const
{
    const size_t blocks = size_t(m_DrawBlocks.size());
    if (m_AnalysisChart || blocks == 0 || beforeStarts.size() != blocks || nowStarts.size() != blocks
        || beforeStarts[0] != nowStarts[0] || before.size() < size_t(beforeStarts[0]) || now.size() < size_t(nowStarts[0])
        || !std::equal(before.begin(), before.begin() + beforeStarts[0], now.begin()))
        return {};
    // The pane's whole width: the value axes on either side and the blocks between.
    const int left = std::min(m_BlockRegion.left, m_BasicBlockRegion.left);
    const int right = std::max(m_BlockRegion.right, m_BasicBlockRegion.right);
    constexpr int kRectNumbers = 4; // a block's numbers begin with its rectangle
    QRegion bands;
    for (size_t i = 0; i < blocks; ++i) {
        const auto segment = [](const std::vector<double>& key, const std::vector<int>& starts, size_t i) {
            const size_t from = size_t(starts[i]), to = i + 1 < starts.size() ? size_t(starts[i + 1]) : key.size();
            return std::pair(key.begin() + std::ptrdiff_t(from), key.begin() + std::ptrdiff_t(std::max(from, to)));
        };
        const auto [b0, b1] = segment(before, beforeStarts, i);
        const auto [n0, n1] = segment(now, nowStarts, i);
        if (std::equal(b0, b1, n0, n1))
            continue;
        if (b1 - b0 < kRectNumbers || n1 - n0 < kRectNumbers || !std::equal(b0, b0 + kRectNumbers, n0))
            return {};
        const CRect& r = m_DrawBlocks.at(int(i))->m_rcBlock;
        if (r.IsRectEmpty())
            return {};
        bands += QRect(QPoint(left, r.top - 3), QPoint(right - 1, r.bottom + 2));
    }
    return bands;
}

QRegion CBasicBlock::ForgetLastBarPlans(const QRegion& bands)
{
    QRegion titles;
    for (CDrawBlock* block : m_DrawBlocks) {
        const CRect& r = block->m_rcBlock;
        if (r.IsRectEmpty() || !bands.intersects(r.ToQRect().adjusted(-1, -1, 1, 1)))
            continue;
        block->m_bRegionBoxesPlanned = false;
        block->m_bTitlePlanned = false;
        if (block->m_pRightYLayer)
            block->m_pRightYLayer->ClearTickPlan();
        for (const CObjectIndex* object : block->m_arrObject)
            if (object && !object->GetObjTitleRect().IsRectEmpty())
                titles += TitlePart(*block, object->GetObjTitleRect());
    }
    PlanPartBackdrops(QRegion());
    return titles;
}

QRegion CBasicBlock::PlanPartBackdrops(const QRegion& part)
{
    m_PartBackdrops = QRegion();
    for (CDrawBlock* block : m_DrawBlocks)
        m_PartBackdrops += block->PlanBackdrop(part);
    return m_PartBackdrops;
}

void CBasicBlock::ReleasePartBackdrop(const QRegion& written)
{
    m_PartBackdrops -= written;
    if (QPainter* dib = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr)
        SetPartClip(dib, dib->transform().map(m_PartRegion.subtracted(m_PartBackdrops)));
}

std::vector<std::pair<int, int>> CBasicBlock::LastBarPartBars(const QRegion& part) const
{
    std::vector<std::pair<int, int>> bars;
    const int view = m_PacketViewSize;
    if (view < 2 || m_StartIndex < 0)
        return bars;
    // The pixel columns of the part that lie over a block's data, not just over its title
    // band (which no value reaches) or beside the blocks.
    std::vector<std::pair<int, int>> columns;
    for (const QRect& rect : part) {
        bool overData = false;
        for (const CDrawBlock* block : m_DrawBlocks) {
            const CRect& r = block->m_rcBlock;
            if (r.IsRectEmpty() || rect.left() >= r.right || rect.right() < r.left)
                continue;
            const int dataTop = r.top + block->m_nTitleHeight - 1;
            if (rect.bottom() >= dataTop && rect.top() < r.bottom)
                overData = true;
        }
        if (overData)
            columns.emplace_back(rect.left() - LAST_BAR_PART_MARGIN, rect.right() + LAST_BAR_PART_MARGIN);
    }
    std::sort(columns.begin(), columns.end());
    // The first relative bar whose slot starts at or right of x, by halving (slots are in order).
    const auto firstAtOrRight = [&](int x) {
        int low = 0, high = view;
        while (low < high) {
            const int mid = (low + high) / 2;
            if (CalcXPos(mid) >= x)
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    };
    for (const auto& [left, right] : columns) {
        // The first line that can reach the columns runs from bar a to a + 1, whose slots end
        // before them; a line drawn afresh from a bar differs from the full redraw's only up
        // to the next pixel column, so the drawing begins a few pixels further left.
        int a = std::max(0, firstAtOrRight(left) - 2);
        a = std::max(0, firstAtOrRight(CalcXPos(a) - LAST_BAR_PART_MARGIN) - 1);
        const int b = right >= m_BlockRegion.right - 1 ? INT_MAX - 2 : firstAtOrRight(right + 1);
        const int first = m_StartIndex + a;
        const int last = b >= INT_MAX - 2 ? INT_MAX - 2 : m_StartIndex + b;
        if (!bars.empty() && first <= bars.back().second + 1)
            bars.back().second = std::max(bars.back().second, last);
        else
            bars.emplace_back(first, last);
    }
    return bars;
}

bool CBasicBlock::DrawnWithin(const QRegion& part) const
{
    if (m_AnalysisChart) {
        // The high-low ratio rows, a pixel around, and the objects' title rows, where the
        // drawing put them.
        bool within = true;
        const auto inPart = [&](const CRect& drawn, int around) {
            within = within
                     && (drawn.IsRectEmpty()
                         || QRegion(drawn.ToQRect().adjusted(-around, -around, around, around)).subtracted(part).isEmpty());
        };
        ForEachSpecialBlock(*this, [&](const CCalcBlock& block) {
            within = within && (!block.m_pRightYLayer || block.m_pRightYLayer->MarksAsPlanned())
                     && block.TitleRowAsPlanned();
            inPart(block.m_rcRatioRowDrawn, 1);
            if (!block.m_bTitlePlanned)
                for (const CObjectIndex* object : block.m_arrObject)
                    inPart(object->GetObjTitleRect(), 0);
        });
        return within;
    }
    for (const CDrawBlock* block : m_DrawBlocks)
        if ((block->m_pRightYLayer && !block->m_pRightYLayer->MarksAsPlanned()) || !block->RegionBoxesAsPlanned()
            || !block->TitleRowAsPlanned() || !block->BackdropAsPlanned())
            return false;
    for (const CDrawBlock* block : m_DrawBlocks) {
        // The ratio row, a pixel around, where the plan took it to be.
        const CRect& row = block->m_rcRatioRow;
        if (!row.IsRectEmpty() && !QRegion(row.ToQRect().adjusted(-1, -1, 1, 1)).subtracted(part).isEmpty())
            return false;
        if (block->IsTitleRowPlanned())
            continue;
        for (const CObjectIndex* object : block->m_arrObject)
            if (object && !object->GetObjTitleRect().IsRectEmpty() &&
                !QRegion(object->GetObjTitleRect().ToQRect()).subtracted(part).isEmpty())
                return false;
    }
    return true;
}

void CBasicBlock::EndLastBarPlans()
{
    if (m_AnalysisChart) {
        ForEachSpecialBlock(*this, [](CCalcBlock& block) {
            if (block.m_pRightYLayer)
                block.m_pRightYLayer->EndTickPlanDrawing();
        });
        return;
    }
    for (CDrawBlock* block : m_DrawBlocks)
        if (block->m_pRightYLayer)
            block->m_pRightYLayer->EndTickPlanDrawing();
}

bool CBasicBlock::HasWindowOverlay() const
{
    return m_HighLowLabelHover == 1 || m_MouseStartTracing == 1 || m_MouseRegionDrawn == 1 ||
           m_MouseRegionDrawStart != 1;
}

