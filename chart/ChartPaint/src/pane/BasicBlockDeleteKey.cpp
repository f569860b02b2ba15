// The Delete key: what the user selected goes, a drawing tool before an object, an object's
// line before the object. The price chart and the cycle chart of a special pane stay.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "DrawBlock.h"
#include "IndicaNames.h"

#include "ChartDataStore/ObjectIndex.h"
#include "platform/Window.h"

#include <string>

namespace {

const char kBaseChartStays[] = "기본차트는 삭제 할수 없습니다";
const char kCycleChartStays[] = "주기차트는 삭제 할수 없습니다";

// The price kind of a comparison pane.
constexpr ENPriceKindType COMPARISON_PANE_PRICE_KIND = 3;

// Whether a selected element stands for the whole object: all of it (1000), its signal
// line (100, hidden rather than deleted), or the only line it shows.
bool WholeObjectSelected(ENObjectKindType kind, int element, int visible)
{
    // With one visible line, removing that line would leave an empty object, so the object goes
    // instead. A fill object is never taken apart.
    return element == indica::SelectAll || element == indica::SelectSignal || kind == OBJECT_KIND_FILL || visible == 1;
}

} // namespace

// Returns 2 when a drawing tool went, 1 when a block or a compared item's analyses went with the
// deletion, 0 when a mark or an object went, and -1 when nothing did. Where only a line goes, the
// result is that of the block's own call.
int CBasicBlock::DeleteKeyEvent()
{
    // A selected drawing tool goes first, and alone.
    if (DeleteANALList(0, 0) == 1)
        return 2;
    return m_AnalysisChart ? DeleteSpecialSelection() : DeleteBlockSelection();
}

// The first block with a selected object decides the result and ends the loop. Each deletion of a
// block or an object returns at once, so the loop never goes on over a list that has changed.
int CBasicBlock::DeleteBlockSelection()
{
    int result = -1;
    for (int i = 0; i < m_DrawBlocks.size(); ++i) {
        CDrawBlock* block = m_DrawBlocks.at(i);
        if (block->m_rcBlock.IsRectEmpty())
            continue;
        // A clicked block without the price object goes as a whole, before its selected object is
        // looked at. The clicked index is cleared afterwards, since it would otherwise name
        // whichever block moves into that place.
        if (block->GetPriceObjIndex() < 0 && i == m_LBtnBlockIndex) {
            DeleteBasicBlock(i, 0);
            m_LBtnBlockIndex = -1;
            return 1;
        }
        if (!block->GetSelectedObject()) {
            // The block's own mark objects: swing points before issue marks.
            if (block->m_bSwingSelected) {
                // Both flags are cleared together, so the marks are neither selected nor shown
                // once their objects are gone. The loop goes on, and a later block with a selected
                // object can still lose it in the same key press.
                block->m_bSwingSelected = block->m_bShowSwing = 0;
                block->DeleteKindObj(OBJECT_KIND_SWING, YSCALE_ANY);
                result = 0;
            } else if (block->m_bIssueSelected) {
                block->m_bIssueSelected = block->m_bShowIssue = 0;
                block->DeleteKindObj(OBJECT_KIND_ISSUE, YSCALE_ANY);
                result = 0;
            }
            continue;
        }
        const ENObjectKindType kind = block->GetObjectSelectedKind();
        const int element = block->GetObjectSelectedElmIndex();
        const int visible = block->GetSelObjVisibleElmCount();
        if (kind == OBJECT_KIND_PRICE) {
            MessageDisplay(QString::fromUtf8(kBaseChartStays), 0);
            return result;
        }
        // The last object of the last block stays. The signal line is not counted as whole here,
        // because taking it away leaves the object in place.
        const bool whole = element == indica::SelectAll || visible == 1;
        if (m_DrawBlocks.size() == 1 && block->m_arrObject.size() == 1 && whole)
            return result;
        if (!WholeObjectSelected(kind, element, visible)) {
            // The element goes while the object is still selected; clearing the selection first
            // would leave the call without its target.
            const int hidden = block->DeleteSelElement();
            block->SetSelectedObject(-1);
            return hidden;
        }
        return DeleteSelectedObject(i, element);
    }
    return result;
}

// Deletes the selected object of block i, or only hides its signal line. Returns 1 when the block
// went with it or a compared item's analyses did, otherwise 0.
int CBasicBlock::DeleteSelectedObject(int i, int element)
{
    CDrawBlock* block = m_DrawBlocks.at(i);
    // Position, kind, name and code are taken now because they are needed after the selection is
    // cleared and the object is gone.
    const int position = block->m_nSelObject;
    const CObjectIndex* object = block->GetSelectedObject();
    const ENObjectKindType kind = object->GetObjectKindType();
    const QString name = object->GetObjLogicName();
    const QString code = object->GetObjCompCode();
    const bool signalOnly = element == indica::SelectSignal;
    if (kind == OBJECT_KIND_MARKET && !signalOnly)
        block->AnnounceMarketObject(*object);

    int result = 0;
    if (block->m_arrObject.size() == 1 && !signalOnly) {
        // The block that sets the pane's bar positions hands that on before it goes.
        if (block->m_bExpanded && m_DrawBlocks.size() > 1)
            m_DrawBlocks.at(i + 1 < m_DrawBlocks.size() ? i + 1 : 0)->m_bExpanded = 1;
        DeleteBasicBlock(i, 0);
        result = 1;
    } else {
        block->SetSelectedObject(-1);
        block->DeleteChartObj(position, signalOnly ? 0 : 1, signalOnly ? 0 : 1, signalOnly ? 1 : 0);
    }
    // A hidden signal line leaves its object in the pane, so nothing that depends on the object is
    // removed.
    if (signalOnly)
        return result;

    if (kind == OBJECT_KIND_COMPARE && m_PriceKind == COMPARISON_PANE_PRICE_KIND) {
        // The compared item's analyses go with it.
        if (DelCompareANALObj(name, 0) == 1)
            result = 1;
        if (m_PacketPeriodType == 0 || m_CompareAligned == 1) {
            // The message carries a bare pointer into this local string, so the string has to live
            // until SendMessage returns, and a receiver that wants the code later has to copy it.
            const std::u16string wide = code.toStdU16String();
            SendMessage(m_ParentWnd, WM_CHART_DATATIP_EVENT, CHART_DATATIP_COMPARE_DELETED,
                        reinterpret_cast<LPARAM>(wide.c_str()));
            m_CompareAligned = 0;
        }
    }
    return result;
}

// Looks for the first visible special block with a selected object and acts on that one alone.
// Returns -1 when nothing is selected or the object has to stay.
int CBasicBlock::DeleteSpecialSelection()
{
    for (int slot = 0; slot < int(m_CalcBlocks.size()); ++slot) {
        CCalcBlock* block = m_CalcBlocks[slot];
        if (!block || block->m_rcBlock.IsRectEmpty() || !block->GetSelectedObject())
            continue;
        const ENObjectKindType kind = block->GetObjectSelectedKind();
        if (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_CYCLE) {
            MessageDisplay(QString::fromUtf8(kind == OBJECT_KIND_PRICE ? kBaseChartStays : kCycleChartStays), 0);
            return -1;
        }
        const int element = block->GetObjectSelectedElmIndex();
        const int visible = block->GetSelObjShownElmCount();
        const bool whole = element == indica::SelectAll || visible == 1;
        // The only object of the only block stays, as on an ordinary pane, but without a message.
        if (m_DrawBlockCount == 1 && block->m_arrObject.size() == 1 && whole)
            return -1;
        CObjectIndex* selected = block->GetSelectedObject();
        const int position = block->m_nSelObject;
        if (!whole) {
            // The element is hidden before both marks of the selection are cleared: the object's
            // element index and the block's object position.
            const int hidden = block->HideSelectedElement();
            selected->SetElmSelectedIndex(-1);
            block->m_nSelObject = -1;
            return hidden;
        }
        if (block->m_arrObject.size() == 1) {
            DeleteBasicBlock(slot, 0);
            return 1;
        }
        // The object is touched for the last time here, before DeleteChartObj removes it; the
        // position was saved because the block's own is reset first.
        selected->SetElmSelectedIndex(-1);
        block->m_nSelObject = -1;
        block->DeleteChartObj(position, 1);
        return 0;
    }
    return -1;
}
