// Moving the selected object of a block into another block, into a new block or by swapping
// blocks, and the compare lists moved out of the price block (separate display) or back.
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "DrawBlock.h"
#include "PaneLog.h"

#include "platform/Sound.h"

#include <cmath>
#include <cstdlib>

namespace {

// Blocks at 100 and beyond stand for "after the last block".
constexpr float AFTER_LAST_BLOCK = 100.0f;

} // namespace

int CBasicBlock::ChangeObjectBlock(float target, int mustMove, int)
{
    const int s = m_SelObjBlockIndex;
    if (!CheckBlockIndex(s, "ChangeObjectBlock"))
        return -1;
    CDrawBlock* source = m_DrawBlocks.at(s);
    CObjectIndex* object = source->GetSelectedObject();
    if (!object)
        return -1;
    if (object->GetObjectKindType() == OBJECT_KIND_PRICE) {
        MessageBeep(0xFFFFFFFF);
        return -1;
    }
    const int t = int(target);
    // Into block t: moving into its own block would leave it nowhere.
    if (target == float(t) && (t < 0 || t >= m_DrawBlocks.size() || t == s || !m_DrawBlocks.at(t)))
        return -1;
    // A refusal leaves the object where it is, whatever mustMove asks: dropped from the
    // source it would belong to no block.
    return PlaceObject(s, object, target, [&](CDrawBlock* into) { return into->MergeChartObj(object, mustMove) != 0; });
}

int CBasicBlock::PlaceObject(int s, CObjectIndex* object, float target, const std::function<bool(CDrawBlock*)>& into)
{
    CDrawBlock* source = m_DrawBlocks.at(s);
    const bool alone = source->m_arrObject.size() <= 1;
    const int t = int(target);
    int result = -1;
    if (target == float(t) && t >= 0 && t < m_DrawBlocks.size()) {
        CDrawBlock* block = m_DrawBlocks.at(t);
        if (!into(block))
            return -1;
        source->SetSelectedObject(-1);
        if (alone) {
            source->DeleteChartObjAll(0, 0, 0);
            DeleteBasicBlock(s, 0);
            result = 2;
        } else {
            source->DeleteChartObj(int(source->m_arrObject.indexOf(object)), 0, 1, 0);
            result = source->m_nYLayerExist == 3 && (source->GetYScaleCount() > 1 || block->GetYScaleCount() > 1) ? 2 : 0;
        }
        block->SetSelectedObject(-1);
    } else if (alone) {
        const float pushed = target >= AFTER_LAST_BLOCK ? float(m_DrawBlocks.size() - 1)
                             : t < s                     ? target + 0.5f
                                                         : target - 0.5f;
        if (std::abs(s - int(pushed)) == 1) {
            result = SwapBlock(s, pushed) ? 4 : -1;
        } else if (InsertBlock(s, target)) {
            // The new block took the object; the emptied source goes from where it now lies.
            source->DeleteChartObjAll(0, 0, 0);
            DeleteBasicBlock(int(m_DrawBlocks.indexOf(source)), 0);
            result = 3;
        }
    } else if (InsertBlock(s, target)) {
        // The new block took the selected object out of the source's list.
        source->SetSelectedObject(-1);
        if (const int left = int(source->m_arrObject.indexOf(object)); left >= 0)
            source->DeleteChartObj(left, 0, 0, 0);
        result = 1;
    }
    m_DrawBlockCount = int(m_DrawBlocks.size());
    return result;
}

void CBasicBlock::SeparateBlock(int block)
{
    CDrawBlock* from = m_DrawBlocks.at(block);
    m_SelObjBlockIndex = block;
    for (int k = int(from->m_arrObject.size()) - 1; k >= 1; --k) {
        from->SetSelectedObject(k);
        ChangeObjectBlock(AFTER_LAST_BLOCK + 0.5f, 0, 1);
    }
}

void CBasicBlock::MergeBlocksInto(int target, int keep)
{
    CDrawBlock* into = m_DrawBlocks.at(target);
    const CDrawBlock* kept = GetDrawBlock(keep);
    for (int i = int(m_DrawBlocks.size()) - 1; i >= 0; --i) {
        // Block i goes when it empties; walking backwards, the blocks still to visit keep
        // their indexes.
        CDrawBlock* from = m_DrawBlocks.at(i);
        if (from == into || from == kept)
            continue;
        for (int k = int(from->m_arrObject.size()) - 1; k >= 0; --k) {
            // The last object's move removes the block: nothing of it is read afterwards.
            from->SetSelectedObject(k);
            m_SelObjBlockIndex = i;
            ChangeObjectBlock(float(m_DrawBlocks.indexOf(into)), 0, 0);
        }
    }
}

void CBasicBlock::AfterReposition(int resize)
{
    PostDataWindowNotices();
    if (resize == 1)
        ResizeBasicBlock(CRect(), 1);
    if (m_pBlockChain)
        m_pBlockChain->DrawBlockChain(DPT_WHOLE);
}

void CBasicBlock::ReposCompareLists(int separate, int resize)
{
    const int p = GetPriceBlockIndex();
    if (m_AnalysisChart || p < 0)
        return;
    if (separate) {
        if (m_DrawBlocks.at(p)->m_arrObject.size() == 1)
            return;
        SeparateBlock(p);
    } else {
        if (m_DrawBlocks.size() == 1)
            return;
        MergeBlocksInto(p, p);
    }
    AfterReposition(resize);
}

void CBasicBlock::ReposCurrencyLists(int separate, int block, int resize)
{
    if (m_AnalysisChart)
        return;
    const int p = GetPriceBlockIndex();
    if (separate) {
        if (!CheckBlockIndex(block, "ReposCurrencyLists") || m_DrawBlocks.at(block)->m_arrObject.size() == 1)
            return;
        SeparateBlock(block);
    } else {
        if (block == p) {
            ReposCompareLists(0, resize);
            return;
        }
        if (m_DrawBlocks.size() == 1 || !CheckBlockIndex(block, "ReposCurrencyLists"))
            return;
        MergeBlocksInto(block, p);
    }
    AfterReposition(resize);
}
