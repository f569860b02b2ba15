// Clicks on the title and totals rows of the common layout; the price rows take the
// framework's order entry.
#include "LadderOrder/GridManCommon.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InShowerMan.h"
#include "LadderGrid/LadderControl.h"

int CGridManCommon::OnCellAction(int button, CCellXY* pressed, int x, int y, int dragState, int single)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    switch (pressed->m_nPanel) {
    case 0:
        if (pressed->m_nRow == 0)
            return OnTitleRowAction(button, kind);
        if (pressed->m_nRow == 1 && button == 0 && (kind == 9 || kind == 15 || kind == 10 || kind == 16))
            return ladderlayout::MarketButtonAction(this, pressed, dragState, single);
        return 0;
    case 2:
        return CGridManBase::OnCellAction(button, pressed, x, y, dragState, single);
    case 4:
        if (pressed->m_nRow == 1) {
            if (single == 0)
                return 0;
            return OnCancelButton(kind);
        }
        return 0;
    default:
        return 0;
    }
}

int CGridManCommon::OnTitleRowAction(int button, int kind)
{
    ladderlayout::TitleClick(this, button, kind);
    return 0;
}

int CGridManCommon::OnCancelButton(int kind)
{
    // (marker type, side, column kind); one submission, so one confirmation covers every
    // cancellation of a button.
    switch (kind) {
    case 5: return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {2, 2, 5}});
    case 6: return ladderlayout::CancelAndSubmit(this, {{1, 1, 6}, {2, 1, 6}});
    case 3: return ladderlayout::CancelAndSubmit(this, {{1, 2, 3}, {3, 2, 3}});
    case 4: return ladderlayout::CancelAndSubmit(this, {{1, 1, 4}, {3, 1, 4}});
    case PRICE_KIND:
        return ladderlayout::CancelAndSubmit(this, {{1, 2, 5}, {1, 1, 6}, {1, 2, 3}, {1, 1, 4}, {2, 2, 5},
                                                    {2, 1, 6}, {2, 2, 3}, {2, 1, 4}, {3, 2, 3}, {3, 1, 4}});
    default: return 0;
    }
}

void CGridManCommon::UpdateTotals()
{
    if (GetPanel(0) && GetControl() && GetControl()->GetSubType() == 0) {
        if (CDNCell_Base* name = GetCellAt(0, 1, GetColIndex(PRICE_KIND)))
            name->SetText(GetItemInfo()->m_strText0, 1);
        InvalidatePanel(0);
    }
    CGridManBase::UpdateTotals();
}
