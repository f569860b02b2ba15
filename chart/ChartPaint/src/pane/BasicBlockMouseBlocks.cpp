// The mouse gestures on whole blocks: the caption buttons (shown pressed on the press,
// carried out on the release), a block moved by its value axis onto another one, and a
// selected object dragged into another block.
#include "ChartPaint/BasicBlock.h"

#include "ChartPaint/BlockChain.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/Window.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int CURSOR_MOVE_BLOCK = 7;
constexpr int CURSOR_JOIN_BLOCK = 10;
constexpr int CURSOR_NEW_BLOCK = 11;
constexpr int EVENT_MOVE_OBJECT = 11;
constexpr int EVENT_SWAP_BLOCK = 13;
constexpr int BUTTON_CLOSE = 0;
constexpr int BUTTON_EXPAND = 1;
constexpr int COMPARE_PRICE_KIND = 3;
// The tick period: a closed compared item's code goes to the data tip.
constexpr int PERIOD_TICK = 0;

// Objects that never leave their block: the price, strategies, signals, patterns, regions.
bool StaysInBlock(int kind)
{
    // The range test relies on the enumerators from OBJECT_KIND_STRATEGY to OBJECT_KIND_REGION
    // being consecutive; a kind inserted between them becomes immovable too.
    return kind == OBJECT_KIND_PRICE || (kind >= OBJECT_KIND_STRATEGY && kind <= OBJECT_KIND_REGION);
}

} // namespace

bool CBasicBlock::HasCaptionButtons() const
{
    // Analysis charts have their caption buttons handled by the calc variants of press and
    // release, so the draw blocks offer none there.
    if (m_AnalysisChart)
        return false;
    return GetPriceChtBlock(0) != nullptr || (m_DrawBlocks.size() >= 2 && m_ShowBlockExBtn == 1);
}

bool CBasicBlock::PressCaptionButton(CPoint point)
{
    if (m_AnalysisChart)
        return PressCalcCaptionButton(point);
    if (!HasCaptionButtons())
        return false;
    for (CDrawBlock* block : m_DrawBlocks) {
        // The last argument is 1 for the press and 0 for the release; a negative result means that
        // no button of this block lies under the point.
        if (block->m_rcBlock.IsRectEmpty() || block->CheckBlockButtons(point.x, point.y, 1) < 0)
            continue;
        m_EventRedrawn = 1;
        RedrawBlockChain();
        return true;
    }
    return false;
}

bool CBasicBlock::PressBlockYLayer(CPoint point)
{
    if (m_AnalysisChart || m_DrawBlocks.size() < 2)
        return false;
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        const CDrawBlock* block = m_DrawBlocks.at(i);
        if (block->m_rcBlock.IsRectEmpty() || block->m_bExpanded || !block->CheckYLayerPos(point.x, point.y))
            continue;
        // This index is the whole state of the gesture: ReleaseBlockYLayer takes a value of 0 or
        // more as a block being moved and resets it to -1.
        m_LBtnBlockIndex = i;
        LoadRBlockCursor(CURSOR_MOVE_BLOCK);
        m_EventRedrawn = 1;
        RedrawBlockChain();
        return true;
    }
    return false;
}

int CBasicBlock::SelectedObjectKind() const
{
    const CDrawBlock* block = GetDrawBlock(m_SelObjBlockIndex);
    // value() yields a null pointer when the selection is -1 or past the end, so no selection
    // leads to -1 instead of an invalid access.
    const CObjectIndex* object = block ? block->m_arrObject.value(block->m_nSelObject) : nullptr;
    return object ? int(object->GetObjectKindType()) : -1;
}

// Only sets the cursor; the move itself happens in ReleaseSelectedObject. Both read the same
// target from CheckSelObjBlockIndex, so their cases must be kept in step.
void CBasicBlock::DragSelectedObject(CPoint point)
{
    const CDrawBlock* own = m_SelObjBlockIndex >= 0 ? GetDrawBlock(m_SelObjBlockIndex) : nullptr;
    if (!own || m_PacketViewSize <= 0)
        return;
    if (StaysInBlock(SelectedObjectKind())) {
        if (m_BlockRegion.PtInRect(point))
            LoadRBlockCursor(PaneMouse::CURSOR_FORBIDDEN);
        return;
    }
    const float target = CheckSelObjBlockIndex(point);
    if (point.x < m_NowBasicBlock.left || point.x > m_NowBasicBlock.right) {
        if (m_BlockRegion.PtInRect(point))
            LoadRBlockCursor(PaneMouse::CURSOR_ARROW);
        return;
    }
    const bool loneInFirst = m_SelObjBlockIndex == 0 && own->m_arrObject.size() <= 1;
    // Tested before the new-block case because a lone object of the first block has nowhere to go
    // above itself: its target of -0.5 would otherwise show the new-block cursor, although the
    // release does nothing.
    if (target == FLT_MAX || (target < 0 && loneInFirst))
        LoadRBlockCursor(CURSOR_JOIN_BLOCK);
    else if (target > std::floor(target) || target == -0.5f)
        LoadRBlockCursor(CURSOR_NEW_BLOCK);
    else if (target >= 0)
        LoadRBlockCursor(CURSOR_JOIN_BLOCK);
}

// Returns false when the release is not an object drag, so the caller can go on with it, and true
// when it is used up. The ended pointer is written without a check and must not be null.
bool CBasicBlock::ReleaseSelectedObject(CPoint point, bool* ended)
{
    const CDrawBlock* own = m_SelObjBlockIndex >= 0 ? GetDrawBlock(m_SelObjBlockIndex) : nullptr;
    if (m_LButtonDownStatus != 1 || !own || PaneMouse::FixedFrame(m_ChartFrameType)
        || IsDisableChartEvent(EVENT_MOVE_OBJECT))
        return false;
    // Cleared before the outcome is known, so the drag is over on each path below.
    m_LButtonDownStatus = 0;
    const float target = CheckSelObjBlockIndex(point);
    const bool nearTop = point.y >= m_BlockRegion.top && point.y <= m_BlockRegion.top + 4;
    const bool loneInFirst = m_SelObjBlockIndex == 0 && own->m_arrObject.size() == 1 && target < 0;
    // These releases move nothing: a fixed kind, no target, a click, the top edge, the object's
    // own block, or a lone object dropped above the first block. A press at y 100 released at 101
    // still counts as a click, however far it went sideways.
    if (StaysInBlock(SelectedObjectKind()) || target == FLT_MAX || std::abs(point.y - m_PressPoint.y) <= 1 || nearTop
        || target == float(m_SelObjBlockIndex) || loneInFirst) {
        CopyMemDC();
        m_MouseStartTracing = 0;
        m_MouseTraceDrawStart = 1;
        m_OldMouseTracePos = CPoint(-1, -1);
        return true;
    }
    const int result = ChangeObjectBlock(target, 1, 0);
    // On -1 the function leaves at once, with no update, resize or redraw, and tells the caller
    // through ended.
    if (result == -1) {
        *ended = true;
        return true;
    }
    PostDataWindowUpdates();
    // Results 1, 2 and 3 become resize modes 2, 3 and 4; other results only redraw.
    if (result >= 1 && result <= 3)
        ResizeBasicBlock(CRect(), result + 1);
    RedrawBlockChain();
    return true;
}

void CBasicBlock::ReleaseBlockYLayer(CPoint point)
{
    if (m_LBtnBlockIndex < 0)
        return;
    if (IsDisableChartEvent(EVENT_SWAP_BLOCK)) {
        m_LBtnBlockIndex = -1;
        return;
    }
    int target = -1;
    // The target test in the loop condition ends the walk at the first block whose value axis is
    // hit.
    for (int i = 0; i < m_DrawBlocks.size() && target < 0; ++i) {
        const CDrawBlock* block = m_DrawBlocks.at(i);
        if (!block->m_rcBlock.IsRectEmpty() && block->CheckYLayerPos(point.x, point.y))
            target = i;
    }
    // A drop on the same axis, or on none, falls through to the cleanup below, which also restores
    // the picture after the press.
    if (target >= 0 && target != m_LBtnBlockIndex && !PaneMouse::FixedFrame(m_ChartFrameType)
        && SwapBlock(m_LBtnBlockIndex, float(target)) == 1)
        PostDataWindowUpdates();
    m_LBtnBlockIndex = -1;
    RedrawBlockChain();
    m_EventRedrawn = 0;
}

void CBasicBlock::ReleaseCaptionButton(CPoint point)
{
    if (m_AnalysisChart) {
        ReleaseCalcCaptionButton(point);
        return;
    }
    if (!HasCaptionButtons())
        return;
    // Stays -1 if the release hits no button; otherwise it keeps the number of the button that was
    // hit.
    m_CheckingExStatus = -1;
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        if (block->m_rcBlock.IsRectEmpty() || PaneMouse::FixedFrame(m_ChartFrameType))
            continue;
        const int button = block->CheckBlockButtons(point.x, point.y, 0);
        if (button < 0)
            continue;
        m_CheckingExStatus = button;
        bool passedOn = false;
        if (button == BUTTON_CLOSE) {
            if (block->m_bExpanded && m_DrawBlocks.size() > 1) {
                // The expanded state passes to the next block, or to block 0 from the last one: of
                // three blocks, closing 1 expands 2 and closing 2 expands 0. This has to precede
                // the closing, while i still names the block being closed.
                m_DrawBlocks.at(i + 1 < m_DrawBlocks.size() ? i + 1 : 0)->m_bExpanded = 1;
                passedOn = true;
            }
            CloseBlockOfButton(i);
            PostDataWindowUpdates();
            if (passedOn) {
                // The expand flag is off during this ordinary layout of the remaining blocks and
                // back on for ResizeExBasicBlock below.
                m_ExpandExButton = 0;
                ResizeBasicBlock(CRect(), 3);
                m_ExpandExButton = 1;
            }
        } else if (button == BUTTON_EXPAND) {
            m_ExpandExButton = block->m_bExpanded;
        }
        m_ReleaseRedraw = 1;
        if (button == BUTTON_EXPAND || passedOn)
            ResizeExBasicBlock();
        else if (button == BUTTON_CLOSE)
            ResizeBasicBlock(CRect(), 3);
        // One release serves one button; going on would walk a list that the closing may have
        // changed.
        return;
    }
}

void CBasicBlock::CloseBlockOfButton(int index)
{
    const CDrawBlock* block = m_DrawBlocks.at(index);
    // An empty block has no first object to read, and first() on an empty list is not allowed.
    if (block->m_arrObject.isEmpty()) {
        DeleteBasicBlock(index, 0);
        return;
    }
    const CObjectIndex* first = block->m_arrObject.first();
    // Kind, name and code are copied out before the deletion, because block and first must not be
    // used after it.
    const int kind = first->GetObjectKindType();
    const QString name = first->GetObjLogicName();
    const QString code = first->GetObjCompCode();
    DeleteBasicBlock(index, 0);
    // The follow-up is only for a compared item closed in a pane of the compare price kind.
    if (m_PriceKind != COMPARE_PRICE_KIND || kind != OBJECT_KIND_COMPARE)
        return;
    DelCompareANALObj(name, 0);
    if (m_PacketPeriodType == PERIOD_TICK || m_CompareAligned == 1) {
        const std::u16string wide = code.toStdU16String();
        // The code travels as a pointer to a local string, which the synchronous send keeps alive
        // until the window has handled it.
        SendMessage(m_ParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_COMPARE_DELETED,
                    reinterpret_cast<LPARAM>(wide.c_str()));
        m_CompareAligned = 0;
    }
}
