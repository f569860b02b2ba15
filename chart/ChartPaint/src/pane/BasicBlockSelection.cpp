// The selection and tool state around the pane's mouse handling: the object selected by a
// press, the armed tool kind and its modes, the tool lists handed to the price block, the
// tool queries and the cursor of the pane.
#include "ChartPaint/BasicBlock.h"

#include "CalcBlock.h"
#include "ChartHostWindow.h"
#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/ToolSettings.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "platform/DlgCtrlId.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/Window.h"

#include <QCursor>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace {

// Part code from CheckSelectObject for a hit that must not become a selection; IsObjSelectChanging
// turns its position into -1.
constexpr int kReplySignalPart = 10000;
constexpr int kComparePriceKind = 3;
// The cursor a selected object shows: one that cannot leave its block, or one that can.
constexpr int kStayingObjectCursor = 1;
// This value is kept in m_RBlockCursor, while the id below goes to ShowChartCursor; the two belong
// together.
constexpr int kMovableObjectCursor = 10;
constexpr int kMovableObjectCursorId = 3002;

bool ObjectStaysInBlock(int kind)
{
    // The range test relies on the order of the kind constants: a kind inserted between the
    // strategy and region kinds becomes a staying one.
    return kind == OBJECT_KIND_PRICE || (kind >= OBJECT_KIND_STRATEGY && kind <= OBJECT_KIND_REGION);
}

} // namespace

// Tells the host window which item is now selected in a compare chart. The selection must already
// be stored in the block, because a compare object is looked up through m_nSelObject.
void CBasicBlock::SendCompareItemChange(CDrawBlock* block, int kind)
{
    if (!m_ParentCtrl || !m_ParentMger)
        return;
    const HWND host = ChartHostWindow(m_ParentCtrl);
    if (!host)
        return;
    tagCompareItemChange item;
    // A compare object whose item cannot be looked up sends nothing. Any other kind reports the
    // pane's base item, whose market and gubun are converted to numbers.
    if (kind == OBJECT_KIND_COMPARE) {
        if (!GetObjectCommInfo(block->m_byBlockIndex, block->m_nSelObject, item.strName, item.strCode, item.nMarket,
                               item.nGubun))
            return;
    } else {
        item.strCode = m_BaseCode;
        item.strName = m_BaseCodeName;
        item.nMarket = LeadingNumber(m_BaseCodeMarket);
        item.nGubun = LeadingNumber(m_BaseCodeGubun);
    }
    const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(m_ParentMger)));
    // The low 16 bits of the control id go into the high word and the event code into the low
    // word, so id 5 adds 0x00050000. The record is a local, and its address is good only until
    // SendMessage returns, so a receiver has to copy what it wants to keep.
    SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id) & 0xFFFF) << 16) | CHART_HOST_COMPARE_ITEM,
                reinterpret_cast<LPARAM>(&item));
}

// Returns 1 when the press changed a selection. The loop does not stop at the first hit, since the
// other blocks have to drop their old selection as well; with several hits the last one sets the
// cursor and m_SelObjBlockIndex.
int CBasicBlock::IsObjSelectChanging(CPoint point)
{
    m_NewsDTIndex = -1;
    int changed = 0;
    if (m_AnalysisChart == 1)
        return IsCalcObjSelectChanging(point);
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        // An empty rectangle leaves nothing to hit. The selection is dropped without being
        // reported as a change.
        if (block->m_rcBlock.IsRectEmpty()) {
            block->SetSelectedObject(-1);
            continue;
        }
        // Both flags are cleared before the hit test, so that a value read after it cannot stem
        // from an earlier press. If one is set then, the method returns before touching this
        // block's stored selection.
        block->m_bIssueSelected = 0;
        block->m_bSwingSelected = 0;
        int position = -1;
        int part = -1;
        const int found = block->CheckSelectObject(point.x, point.y, &position, &part, 1);
        if (block->m_bIssueSelected || block->m_bSwingSelected)
            return 1;
        // The old selection has to be read before SetSelectedObject replaces it.
        const int previous = block->m_nSelObject;
        const int selection = part == kReplySignalPart ? -1 : position;
        block->SetSelectedObject(selection);
        if (selection != previous)
            changed = 1;
        // A miss has already cleared the selection above; the rest concerns only a block with a
        // selected object.
        if (!found || selection < 0)
            continue;
        const int kind = block->GetObjectSelectedKind();
        // The changed flag also covers blocks earlier in the loop, so deselecting in block 0 and
        // hitting an object in block 1 counts here.
        if (changed && GetCompareObjCount(0) >= 1 && m_PriceKind == kComparePriceKind
            && (kind == OBJECT_KIND_PRICE || kind == OBJECT_KIND_COMPARE))
            SendCompareItemChange(block, kind);
        if (ObjectStaysInBlock(kind)) {
            SetRBlockCursor(kStayingObjectCursor);
        } else {
            ShowChartCursor(kMovableObjectCursorId);
            m_RBlockCursor = kMovableObjectCursor;
        }
        m_SelObjBlockIndex = block->m_byBlockIndex;
    }
    return changed;
}

// Counterpart of IsObjSelectChanging for special charts. Slots may be null, and the slot number
// serves as the block index.
int CBasicBlock::IsCalcObjSelectChanging(CPoint point)
{
    int changed = 0;
    for (int slot = 0; slot < int(m_CalcBlocks.size()); ++slot) {
        CCalcBlock* block = m_CalcBlocks[slot];
        if (!block)
            continue;
        if (block->m_rcBlock.IsRectEmpty()) {
            block->SetSelectedObject(-1);
            continue;
        }
        int position = -1;
        int element = -1;
        const int previous = block->m_nSelObject;
        // The item inside a market map can change while the selected object stays the same, so
        // both are compared.
        const int previousItem = block->m_nMarketMapSel;
        block->CheckSelectObjPos(point.x, point.y, &position, &element, 1);
        block->SetSelectedObject(position);
        if (position != previous || block->m_nMarketMapSel != previousItem)
            changed = 1;
        if (position < 0)
            continue;
        if (ObjectStaysInBlock(block->GetObjectSelectedKind())) {
            SetRBlockCursor(kStayingObjectCursor);
        } else {
            ShowChartCursor(kMovableObjectCursorId);
            m_RBlockCursor = kMovableObjectCursor;
        }
        m_SelObjBlockIndex = slot;
    }
    return changed;
}

void CBasicBlock::SetANALToolType(int type)
{
    m_ANALToolType = type;
    if (type != ANAL_TOOL_RETRACE_PERCENT)
        return;
    const QString path = m_PathChtUser + QLatin1Char('\\') + QLatin1String(ANAL_TOOL_SETTINGS_FILE);
    // Without the settings file the present snap value stays; with the file but without the key it
    // becomes 0.
    if (!QFileInfo(ResolvePath(path)).isFile())
        return;
    m_ANALAjustYSnap = GetPrivateProfileInt(QStringLiteral("조정백분율"), QStringLiteral("YSnapPos"), 0, path);
}

void CBasicBlock::SetANALContinue(int on)
{
    if (on == m_ANALContinue)
        return;
    m_ANALContinue = on;
    // Only switching off goes on from here, to finish a points-info tool that is still selected.
    if (on != 0)
        return;
    CANALDraw* selected = GetSelectedAnalysis();
    if (!selected || selected->m_eANALToolType != ANAL_TOOL_POINTS_INFO)
        return;
    selected->SetContinueInfoPoints(0);
    CAnalysisElement* element = selected->GetANALElement();
    // The chain is redrawn only when an element was really removed.
    if (element && element->RemoveLastTurnElement())
        RedrawBlockChain();
}

void CBasicBlock::SetANALSelected(int value)
{
    // The selected tool is left out of full redraws while it moves.
    if (m_AnalysisChart == 1) {
        // The special chart keeps this state in the first entry of an array, the ordinary block in
        // m_bMovingTool.
        if (CCalcBlock* special = FirstSpecialWithSelectedTool())
            special->m_nANALSelState[0] = value;
        return;
    }
    if (CDrawBlock* block = GetSelectedANALChtBlock())
        block->m_bMovingTool = value;
}

// The lists go to special block 0 or to the price block, and freeList is handed on unchanged. The
// result is 0 when that block does not exist.
int CBasicBlock::SetANALObjectLists(QList<CANALDraw*>* list, ENANALToolType type, int freeList)
{
    if (m_AnalysisChart == 1) {
        CCalcBlock* special = GetCalcBlock(0);
        return special ? special->SetANALObjectLists(list, type, freeList) : 0;
    }
    CDrawBlock* price = GetPriceChtBlock(0);
    return price ? price->SetANALObjectLists(list, type, freeList) : 0;
}

void CBasicBlock::SetANALTextKillFocus(const tagANALTextKillFocus* record)
{
    if (!record)
        return;
    if (m_AnalysisChart == 1) {
        const CRect& box = record->rect;
        if (CCalcBlock* special = GetCalcBlock(record->nFirst))
            special->SetANALTextKillFocus(record->nSecond, box.left, box.top, box.right, box.bottom, record->strText);
        return;
    }
    // In the ordinary pane an index outside the block list throws, while the special pane above
    // ignores a slot that GetCalcBlock does not find.
    if (record->nFirst < 0 || record->nFirst >= m_DrawBlocks.size())
        throw std::invalid_argument("SetANALTextKillFocus: no block at the record's index");
    m_DrawBlocks.at(record->nFirst)->SetANALTextKillFocus(record->nSecond, record->rect, record->strText);
}

int CBasicBlock::IsANALObsExist() const
{
    if (m_AnalysisChart == 1) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? special->IsANALObsExist() : 0;
    }
    const CDrawBlock* price = GetPriceChtBlock(0);
    return price && price->IsANALObsExist() ? 1 : 0;
}

int CBasicBlock::IsANALSelected() const
{
    if (m_AnalysisChart == 1)
        return FirstSpecialWithSelectedTool() ? 1 : 0;
    const CDrawBlock* block = GetSelectedANALChtBlock();
    // A tool that IsNewANALSelected reports does not count as selected here; the special pane
    // makes no such distinction.
    return block && !block->IsNewANALSelected() ? 1 : 0;
}

int CBasicBlock::IsOrderSignalHideSelected() const
{
    // A special pane has no answer of its own and yields 0.
    const CDrawBlock* price = m_AnalysisChart == 1 ? nullptr : GetPriceChtBlock(0);
    return price ? price->IsOrderSignalHideSelected() : 0;
}
