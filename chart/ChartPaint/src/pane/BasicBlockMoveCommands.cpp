// Chart objects moved between the blocks of a pane by the host and by the preview of the
// chart dialogs, rather than by the mouse.
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

// Kinds that stay in their block: the price chart and what is drawn over it.
bool StaysInItsBlock(ENObjectKindType kind)
{
    return kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_STRATEGY || kind == OBJECT_KIND_SIGNAL
           || kind == OBJECT_KIND_PATTERN || kind == OBJECT_KIND_REGION;
}

// The pane's lay-out after a move: a new block beside the source (1), a block gone or its
// axes to rebuild (2), a new block for a removed one (3); none for a move into a block
// (0) or a swap, which lays itself out.
int MoveRelayoutMode(int outcome)
{
    switch (outcome) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 0;
    }
}

} // namespace

int CBasicBlock::MoveChartCompareIndex(ENObjectKindType kind, int source, int object, float target, int relayout)
{
    if (target == float(source) || m_AnalysisChart || object < 0 || !CheckBlockIndex(source, "MoveChartCompareIndex"))
        return 0;
    if (target == -1.0f) {
        // The price block; without one there is no place named, and the price block as the
        // source would take its own object a second time.
        const int price = GetPriceBlockIndex();
        if (price < 0 || price == source)
            return 0;
        target = float(price);
    }
    CDrawBlock* from = m_DrawBlocks.at(source);
    CObjectIndex* moved = from->GetIndexObject(object);
    if (!moved || StaysInItsBlock(kind == -1 ? moved->GetObjectKindType() : kind))
        return 0;

    const int t = int(target);
    const bool intoBlock = target == float(t) && t >= 0 && t < m_DrawBlocks.size();
    // A new block takes the source's selected object.
    if (!intoBlock)
        from->SetSelectedObject(object);
    const int outcome =
        PlaceObject(source, moved, target, [&](CDrawBlock* into) { return into->AddObjectIndex(moved, 0) != 0; });

    m_DrawBlockCount = int(m_DrawBlocks.size());
    PostDataWindowNotices();
    if (relayout == 1)
        if (const int mode = MoveRelayoutMode(outcome))
            ResizeBasicBlock(CRect(), mode);
    // A move during a gesture ends it: the release neither skips its redraw nor finishes
    // a border drag.
    m_EventRedrawn = 0;
    m_BoundaryIndex = -1;
    return 1;
}

int CBasicBlock::MoveFMChartObj(int source, int object, int target, int targetObject)
{
    if (source == target)
        return 0;
    if (object < 0 && targetObject < 0 && SwapBlock(source, float(target))) {
        ResizeBasicBlock(CRect(), 4);
        return 1;
    }
    if (!CheckBlockIndex(source, "MoveFMChartObj"))
        return 0;
    CDrawBlock* from = m_DrawBlocks.at(source);
    CObjectIndex* moved = from->GetIndexObject(object);
    if (!moved)
        return 0;
    const qsizetype count = from->m_arrObject.size();

    if (target >= 0 && target < m_DrawBlocks.size()) {
        CDrawBlock* into = m_DrawBlocks.at(target);
        into->AddObjectIndex(moved, 0);
        from->SetSelectedObject(-1);
        if (count <= 1) {
            from->DeleteChartObjAll(0, 0, 0);
            DeleteBasicBlock(source, 0);
        } else {
            from->DeleteChartObj(object, 0, 1, 0);
        }
        into->SetSelectedObject(-1);
        if (count > 1)
            return 1;
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 3);
        return 1;
    }
    if (count == 1) {
        // The only object: its block goes to the end.
        if (!SwapBlock(source, float(m_DrawBlocks.size() - 1)))
            return 1;
        m_DrawBlockCount = int(m_DrawBlocks.size());
        ResizeBasicBlock(CRect(), 4);
        return 1;
    }
    if (m_DrawBlocks.size() >= MAX_DRAW_BLOCK_COUNT) {
        qCWarning(lcChartPane) << "a pane holds" << MAX_DRAW_BLOCK_COUNT << "chart-object blocks at most";
        return 0;
    }
    auto* block = new CDrawBlock(this, m_pMemDC, m_DrawBlockCount);
    block->m_pParentWnd = m_ParentWnd;
    block->AddObjectIndex(moved, 0);
    block->CreateYLayer(from->m_nYLayerExist);
    CopyYLayerInfo(block, from);
    m_DrawBlocks.append(block);
    from->SetSelectedObject(-1);
    from->DeleteChartObj(object, 0, 0, 0);
    m_DrawBlockCount = int(m_DrawBlocks.size());
    ResizeBasicBlock(CRect(), 2);
    return 1;
}
