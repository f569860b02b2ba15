// The current-price ladder: its board, the screen controls laid over its cells and the
// projected price handed to the host window.
#include "LadderOrder/LadderOrderVariants.h"

#include "CommonKit/RealRect.h"
#include "FormControls/CtrlBase.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderOrder/LadderEmbedded.h"
#include "LadderOrder/LadderLayouts.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "RuntimeInterfaces/IFormCtrl.h"

CLadderOrderCurPrice::CLadderOrderCurPrice(const LadderCreateInfo& info) : CLadderOrderBase(info) {}

void CLadderOrderCurPrice::BuildLayoutOf(int controlType, int argument)
{
    if (!m_pGridMan)
        m_pGridMan = CreateLadderLayout(controlType, argument, GetControlLink());
}

void CLadderOrderCurPrice::InitLadder(int argument)
{
    BuildLayoutOf(5, argument);
    // The quote and book records of the board are applied as they come, one by one.
    if (COpenDataWnd* data = GetDataWnd())
        for (const char* type : {"17", "18", "40", "41"})
            data->SetRealProcType(QLatin1String(type), 2);
    CLadderOrderBase::InitLadder(argument);
}

void CLadderOrderCurPrice::NotifyOpenPrice(double price)
{
    // The parent's window, else the host window the ladder was made for.
    HWND target = parentWidget() ? WindowFromObject(parentWidget()) : HWND();
    if (!target)
        target = GetOwnerWnd();
    if (!target)
        return;
    // The price travels as an unsigned integer: the fraction is dropped, -1 wraps.
    const auto value = WPARAM(static_cast<unsigned int>(static_cast<long long>(price)));
    PostMessage(target, WM_LADDER_OPEN_PRICE, value, OPEN_PRICE_TAG);
}

void CLadderOrderCurPrice::LayoutEmbeddedControls()
{
    CGridManBase* grid = GetGridMan();
    CGridPanelBase* body = grid ? grid->GetPanel(2) : nullptr;
    auto* map = static_cast<EmbeddedCellMap*>(GetEmbeddedCtrls());
    if (!grid || !body || !map)
        return;
    const auto positionOf = [grid](int kind) { return grid->GetColIndex(kind); };
    const auto hasWidth = [grid, body](int kind) {
        const CDNCell_Base* cell = body->CellOf(0, grid->GetColIndex(kind));
        return cell && cell->Width() > 0;
    };
    for (QList<EMBED_CELL>& entries : *map) {
        for (EMBED_CELL& entry : entries) {
            const int columns = body->GetColCount();
            const int rows = body->GetRowCount();
            if (columns < entry.nStartCol || columns < entry.nEndCol || rows < entry.nStartRow || rows < entry.nEndRow)
                continue;
            int left = entry.nStartCol;
            int right = entry.nEndCol;
            // The option of the board's direction puts the control over the quantities
            // of one side whatever columns the script named.
            if (grid->GetOption(31) == 1) {
                left = positionOf(16);
                right = hasWidth(10) ? positionOf(10) : positionOf(12);
            } else if (grid->GetOption(31) == 2) {
                left = hasWidth(9) ? positionOf(9) : positionOf(11);
                right = positionOf(15);
            }
            const CDNCell_Base* first = body->CellOf(entry.nStartRow, left);
            const CDNCell_Base* last = body->CellOf(entry.nEndRow, right);
            if (!first || !last)
                continue;
            CRect rect(first->GetRect().left, first->GetRect().top, last->GetRect().right + 1,
                       last->GetRect().bottom + 1);
            rect.DeflateRect(1, 1);
            rect = body->PanelToWindow(rect);
            // A control not on the screen yet is looked up again at the next layout.
            if (!entry.pCtrl && GetFormCtrl())
                entry.pCtrl = GetFormCtrl()->FindControl(entry.strName);
            if (!entry.pCtrl)
                continue;
            if (CHOGridBase* window = grid->GetGrid())
                entry.pCtrl->SetParentWindow(window->GetSafeHwnd());
            entry.pCtrl->ReposWindow(CRealRect(rect.left, rect.top, rect.right, rect.bottom));
        }
    }
}
