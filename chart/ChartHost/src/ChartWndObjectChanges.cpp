// Changes the host makes to objects already on the chart (their names, codes and market
// objects) and the price side of a one-tick FX chart. The window keeps its own copy of the
// item's name, code and classification, so it updates that copy before the pane.

#include "ChartWnd.h"

#include "ChartManager.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/PaneRecords.h"

#include "platform/Window.h"

namespace wnd_object_changes {

// The owning control's data-event message (its high word the event, low word the sub-code).
constexpr UINT kControlDataEvent = WM_USER + 1064;
// Packs event 19 into the high word and sub-code 3 into the low one, giving 1245187.
constexpr WPARAM kRequestOtherSide = (19u << 16) | 3u;
constexpr int kHostMarketObject = 37;

} // namespace wnd_object_changes

using namespace wnd_object_changes;

// Maps sides 0, 1 and 2 to 2, 0 and 1. Any other side hands back the current value, so an unknown
// side leaves the request as it was.
int CChartWnd::FXSideGubun(int side, int current)
{
    switch (side) {
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return current;
    }
}

void CChartWnd::ChangeTitleName(long mode, long block, long object, const QString& name)
{
    // Only mode 0 touches the window's own name, and it does so even when the pane is absent or
    // the block is out of range.
    if (mode == 0) {
        m_strItemName = name;
        m_CommRequest.strName = name;
    }
    if (m_pBasicBlock && block < m_pBasicBlock->GetBlockCount())
        m_pBasicBlock->ChangeObjectName(int(mode), int(block), int(object), name);
}

void CChartWnd::ChangeObjectCode(long mode, long block, long object, const QString& code, const QString& name,
                                 int market, int division)
{
    // In mode 0 the window takes over the code alone; the name, market and division go just to the
    // pane.
    if (mode == 0) {
        m_strItemCode = code;
        m_CommRequest.strCode = code;
    }
    if (m_pBasicBlock)
        m_pBasicBlock->ChangeObjectCode(int(mode), int(block), int(object), code, name, market, division);
}

void CChartWnd::SendMarketObjectEvent(const tagMarketObjInfo& info)
{
    // The message needs a writable address, and this copy is gone once the function returns, so a
    // receiver must not keep the pointer.
    tagMarketObjInfo copy = info;
    SendHostEvent(kHostMarketObject, LPARAM(&copy));
}

void CChartWnd::ChangeMarketPriceObject(ENObjectYScaleType type, const QString& name, int block,
                                        ENObjectIndicaType drawType, COLORREF colour, int style, int weight,
                                        int notify, int force)
{
    m_strItemName = name;
    if (!m_pBasicBlock)
        return;
    if (m_pBasicBlock->ChangeMarketPriceObj(type, name, block, drawType, colour, style, weight, force) != 1
        || notify != 1)
        return;
    // Starting at -1 lets the check below drop the notice if the lookup leaves either index unset.
    int found1 = -1, found2 = -1;
    m_pBasicBlock->FindFmChartObj(name, found1, found2);
    if (found1 >= 0 && found2 >= 0)
        SendMarketObjectEvent(m_pBasicBlock->GetMarketObjInfo(found1, found2));
}

void CChartWnd::ChangeMarketChartObject(const QString& name, const QString& division, int value, int notify)
{
    if (!m_pBasicBlock)
        return;
    int block = -1, object = -1;
    m_pBasicBlock->FindFmChartObj(name, block, object);
    if (block < 0 || object < 0)
        return;
    m_pBasicBlock->ChangeMarketChartObject(block, object, division, value);
    if (notify != 1)
        return;
    // Read after the change, then overwritten with the requested division and value, so the host
    // gets exactly what was asked for.
    tagMarketObjInfo info = m_pBasicBlock->GetMarketObjInfo(block, object);
    info.strText3 = division;
    info.nIndex2 = value;
    SendMarketObjectEvent(info);
}

int CChartWnd::Change_FX_Buy_Sell(EnFXBuySellType side, int notify, int redraw)
{
    if (!m_pBasicBlock)
        return 1;
    // Must run before the pane's side is set, because it compares the old side with the new one.
    // Side 0 and notifying calls skip it.
    if (m_pBasicBlock->IsFX1TickBuySellType() == 1 && m_pBasicBlock->GetFXBuySellType() != side && notify == 0
        && side != 0)
        m_pBasicBlock->Set1TickCloseClone(side);
    m_pBasicBlock->SetFXBuySellType(side);
    // Updated before the message below, which passes this request by address. Side 1, for example,
    // gives 0 here and "0" in the text copy.
    m_CommRequest.nGubun = FXSideGubun(int(side), m_CommRequest.nGubun);
    m_strCodeGubun = QString::number(m_CommRequest.nGubun);
    if (notify == 1)
        if (const HWND control = m_pOwnerCtrl ? WindowFromObject(m_pOwnerCtrl) : HWND(0))
            ::SendMessage(control, kControlDataEvent, kRequestOtherSide, LPARAM(&m_CommRequest));
    if (redraw == 1)
        RedrawChart();
    // The result is 1 on every path, even without a pane, so it doesn't show that the side
    // changed.
    return 1;
}
