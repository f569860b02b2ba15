// The chart objects of the preview's main pane: its starting objects, adds and removals,
// lookups and the pane operations the owners reach through the preview.

#include "ChartOverlay/PreviewWnd.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

void CPreviewWnd::InitFMChartProperty(int yLayerExist)
{
    // The check on the chain stands for the pane too: m_pBlock is dereferenced below without a
    // test of its own, so the two pointers have to be set and cleared together. Other methods here
    // rely on the same rule.
    if (!m_pChain)
        return;
    CBasicBlock& pane = *m_pBlock;
    // The old objects go first, because both branches below build their blocks from index 0 and
    // expect to start on an empty pane.
    pane.DeleteBasicBlockAll(0, 0);
    if (pane.IsAnalysisChart()) {
        pane.CreateCalcBlock(0, yLayerExist);
        pane.AddBasicChartObj(0, OBJECT_KIND_PRICE);
    } else {
        pane.CreateDrawBlock(0, yLayerExist);
        pane.AddBasicChartObj(0, OBJECT_KIND_PRICE);
        pane.AddFMChartObj(OBJECT_KIND_INDICATOR, YSCALE_PRICE, QStringLiteral("가격이동평균"), -1, 0, nullptr, 1);
        // The FX market's charts have no volume.
        if (pane.GetBaseCodeMarket().toInt() != kFxMarket) {
            pane.CreateDrawBlock(1, yLayerExist);
            pane.AddBasicChartObj(1, OBJECT_KIND_VOLUME);
        }
        // The volume block may just have been added, so the layout is redone before the draw
        // below. The analysis branch goes straight to the draw.
        m_pChain->ResizeBlockChain(1);
    }
    m_pChain->DrawBlockChain(ENDataParsingType(0));
}

void CPreviewWnd::AddFMChartObj(int objectKind, int placement, const QString& name, int a, int b)
{
    if (!m_pBlock)
        return;
    // Placements 6 and 7 are market data, which take neither the kind nor a and b.
    if (placement == 6 || placement == 7)
        m_pBlock->AddMarketChartObj(ENObjectYScaleType(placement), name, -1, 1);
    else
        m_pBlock->AddFMChartObj(objectKind, placement, name, a, b, nullptr, 1);
}

// Decides whether a delete request takes the whole block, and carries it out if so. A negative
// objectIndex asks for the block itself; an index of 0 or more still takes the block when it holds
// fewer than two objects. With one object and index 0 the block goes and the result is true; with
// two objects the result is false and the caller must delete the single object. Neither pointer is
// tested here, so callers check the chain first.
bool CPreviewWnd::DeleteWholeBlock(int blockIndex, int objectIndex)
{
    if (objectIndex >= 0 && m_pBlock->GetBlockObjectCount(blockIndex, -1) >= 2)
        return false;
    m_pBlock->DeleteBasicBlock(blockIndex, 0);
    m_pChain->ResizeBlockChain(1);
    return true;
}

int CPreviewWnd::DeleteFMChartObj(int blockIndex, int objectIndex)
{
    if (!m_pChain)
        return 0;
    if (!DeleteWholeBlock(blockIndex, objectIndex))
        m_pBlock->DelFMChartObj(blockIndex, objectIndex, 1);
    // The 1 says that there was a chart to work on; the result of the pane's own delete is not
    // looked at.
    return 1;
}

int CPreviewWnd::DeleteFMKindObj(int objectKind, int blockIndex, int objectIndex)
{
    if (!m_pChain)
        return 0;
    // The kind plays no part in this decision: a block down to its last object is deleted even if
    // that object is of another kind than objectKind.
    if (!DeleteWholeBlock(blockIndex, objectIndex))
        m_pBlock->DelFMKindObj(objectKind, blockIndex, objectIndex, 0);
    return 1;
}

int CPreviewWnd::MoveFMChartObj(int source, int object, int target, int targetObject)
{
    return m_pBlock ? m_pBlock->MoveFMChartObj(source, object, target, targetObject) : 0;
}

// Without a pane the result is -1 and both reference arguments keep the caller's values, so test
// the result before using them.
int CPreviewWnd::FindFmChartObj(const QString& name, int& blockIndex, int& objectIndex)
{
    return m_pBlock ? m_pBlock->FindFmChartObj(name, blockIndex, objectIndex) : -1;
}

int CPreviewWnd::GetBlockObjectSize(int blockIndex, int objectKind)
{
    return m_pBlock ? m_pBlock->GetBlockTypeSize(blockIndex, objectKind) : 0;
}

// The fallback is -1 and not 0, because 0 is a valid index; GetBlockObjectSize can use 0 since it
// returns a count.
int CPreviewWnd::GetBlockObjectIndex(int blockIndex, const QString& name, int objectKind, int n)
{
    return m_pBlock ? m_pBlock->GetBlockTypeIndex(blockIndex, name, objectKind, n) : -1;
}

int CPreviewWnd::GetBlockObjectTotIndex(int blockIndex, const QString& name, int objectKind, int n)
{
    return m_pBlock ? m_pBlock->GetBlockTypeTotIndex(blockIndex, name, objectKind, n) : -1;
}

void CPreviewWnd::AddUserChartObj(int blockIndex, const tagUserIndicaDB& record)
{
    if (m_pBlock)
        m_pBlock->AddUserChartObj(blockIndex, record);
}

void CPreviewWnd::SetUserChartObj(int objectKind, int blockIndex, int objectIndex, const tagUserIndicaDB& record)
{
    if (m_pBlock)
        m_pBlock->SetUserChartObj(objectKind, blockIndex, objectIndex, record);
}

void CPreviewWnd::AddUserChartObject(const QString& name, int objectKind, int yScale, int block, int indicaType,
                                     COLORREF colour, int style, int weight, int decimals)
{
    if (m_pBlock)
        m_pBlock->AddUserChartObj(name, objectKind, ENObjectYScaleType(yScale), block, indicaType, colour, style,
                                  weight, decimals);
}

// The name "All", in any letter case, removes the indicators from every block and then redraws.
// Any other name goes to the pane together with the resize flag, and nothing is drawn from here.
void CPreviewWnd::DelUserChartObject(const QString& name, int objectKind, int resize)
{
    if (!m_pChain)
        return;
    if (name.compare(QLatin1String("All"), Qt::CaseInsensitive) != 0) {
        m_pBlock->DelUserChartObj(name, objectKind, resize);
        return;
    }
    // The indicators one by one: the pane's "every object" form would take the volume and
    // the other objects too. A block of nothing but indicators goes with its last one.
    for (int block = m_pBlock->GetBlockCount() - 1; block >= 0; --block) {
        // The count is read once per block, so three indicators mean at most three deletes, each
        // at index 0 because the rest move up. A result other than 1 ends the work on this block.
        // Blocks are visited from the last to the first, so one that vanishes with its last
        // indicator does not shift the indexes still to come.
        for (int left = m_pBlock->GetBlockTypeSize(block, OBJECT_KIND_INDICATOR); left > 0; --left)
            if (m_pBlock->DelFMKindObj(OBJECT_KIND_INDICATOR, block, 0, 0) != 1)
                break;
    }
    // Only the exact value 1 redoes the layout; the redraw follows in either case.
    if (resize == 1)
        m_pBlock->ResizeBasicBlock(CRect(), 1);
    m_pChain->DrawBlockChain(ENDataParsingType(0));
}

void CPreviewWnd::ChangeObjectCode(long kind, long block, long object, const QString& code, const QString& name,
                                   int market, int gubun)
{
    if (m_pBlock)
        m_pBlock->ChangeObjectCode(int(kind), int(block), int(object), code, name, market, gubun);
}

int CPreviewWnd::ChangeObjectProperty_NAME(int kind, const QString& name, const QString& newName)
{
    return m_pBlock ? m_pBlock->ChangeObjectProperty_NAME(kind, name, newName) : 0;
}

void CPreviewWnd::ChangeTitleName(long kind, long block, long object, const QString& name)
{
    if (m_pBlock)
        m_pBlock->ChangeObjectName(int(kind), int(block), int(object), name);
}

void CPreviewWnd::DeleteBasicBlockAll(int deleteType)
{
    if (m_pBlock)
        m_pBlock->DeleteBasicBlockAll(deleteType, 0);
}

// Without a pane this gives -1, while IsDisableChartEvent gives 0, which reads as "not disabled".
int CPreviewWnd::AddDisableChartEvent(int event)
{
    return m_pBlock ? m_pBlock->AddDisableChartEvent(event) : -1;
}

void CPreviewWnd::InitDisableChartEvent()
{
    if (m_pBlock)
        m_pBlock->InitDisableChartEvent();
}

int CPreviewWnd::IsDisableChartEvent(int event)
{
    return m_pBlock ? m_pBlock->IsDisableChartEvent(event) : 0;
}

void CPreviewWnd::ChangeShowXLayer(int show)
{
    if (m_pBlock)
        m_pBlock->ChangeShowXLayer(show);
}

int CPreviewWnd::IsVolumeShow()
{
    return m_pBlock ? m_pBlock->GetVolume_PropertyInfo(20) : 0;
}

void CPreviewWnd::ChangeVolumeShow(int show)
{
    if (m_pChain)
        m_pChain->ChangeVolumeShow(show);
}

// Only hands the frame type to the pane: nothing is redrawn here, and the 1 means just that a pane
// was there to take it.
int CPreviewWnd::ResetChartFrame(int chartFrameType)
{
    if (!m_pBlock)
        return 0;
    m_pBlock->SetChartFrameType(chartFrameType);
    return 1;
}
