// The order lines' side of the trading: the host's order events, and the order requests
// the lines send to the host. An event changes only the order line it concerns, never a
// user's other tools.
#include "DrawBlock.h"

#include "ChartHostWindow.h"
#include "OrderLineSettings.h"
#include "PaneToolLink.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/DlgCtrlId.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QWidget>

#include <cmath>
#include <utility>

namespace {

// Prices closer than this are the same price.
constexpr double kPriceTolerance = 0.00001;

bool IsOrderLine(const CANALDraw* tool)
{
    return tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE;
}

// The key a request names its order by: the order key, or the re-order key without one.
QString RequestKey(const tagANALOrderInfo& record)
{
    return record.strOrderKey.isEmpty() && !record.strReOrderKey.isEmpty() ? record.strReOrderKey : record.strOrderKey;
}

} // namespace

int CDrawBlock::OrderLineIndex(const CANALDraw* line) const
{
    if (!line)
        return -1;
    const qsizetype index = m_arrTool.indexOf(line);
    return index >= 0 && IsOrderLine(line) ? int(index) : -1;
}

int CDrawBlock::FindOrderLine(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < m_arrTool.size(); ++i) {
        const CANALDraw* tool = m_arrTool.at(i);
        const bool reOrder = !tool->m_strReOrderKey.isEmpty() && tool->m_strReOrderKey == key;
        if (IsOrderLine(tool) && (tool->m_strOrderKey == key || reOrder))
            return i;
    }
    return -1;
}

int CDrawBlock::OrderRequestLine() const
{
    return OrderLineIndex(m_pOrderRequestLine);
}

void CDrawBlock::DropTool(int index)
{
    CANALDraw* tool = m_arrTool.takeAt(index);
    if (tool == m_pOrderRequestLine)
        m_pOrderRequestLine = nullptr;
    delete tool;
    if (m_nSelTool == index)
        m_nSelTool = -1;
    else if (m_nSelTool > index)
        --m_nSelTool;
}

int CDrawBlock::DoOrderAddEvent(tagOrderLinkInfo info)
{
    if (!m_pBasicBlock)
        return -1;
    for (const CANALDraw* tool : std::as_const(m_arrTool))
        if (IsOrderLine(tool) && tool->m_strOrderKey == info.strOrderKey)
            return -1;
    CANALDraw* line = NewANALTool(ANAL_TOOL_ORDER_LINE, 1);
    const int x = (m_rcBlock.left + m_rcBlock.right) / 2;
    line->SetDataYValue(0, info.dPrice);
    line->SetDataYValue(2, info.dPrice);
    AnchorOrderLine(*line, CalcXDataIdx(x), CPoint(x, CalcYPos(info.dPrice, nullptr)));

    const OrderLineSettings settings(m_pBasicBlock->GetPathChtUser(), m_pBasicBlock->GetChtTRNumber());
    const bool open = info.nFillKind == 0;
    bool found = false;
    const tagANALPenInfo pen =
        open ? settings.OpenOrderPen(info.nSide, found) : settings.PositionPen(info.nSide, found);
    if (found)
        SetOrderLinePen(*line, pen);
    else
        line->SetANALElmProperty(0, 1, DBL_MAX, line->GetANALElmProperty(0).crColor, 0, 1);
    settings.ApplyLabel(*line);
    settings.ApplyBox(*line, open ? OrderLineSettings::Box::Open : OrderLineSettings::Box::Position);

    line->m_nFullRegExtend = info.nQuantity;
    line->m_nRightExtend = info.nSide == 4 ? 1 : info.nSide == 5 ? 2 : info.nSide;
    line->m_nFillStyle = info.byOrderType;
    line->m_strOrderAccount = info.strAccount;
    line->m_strOrderPassword = info.strPassword;
    line->m_nOrderChegyulKind = info.nFillKind;
    line->m_strOrderKey = info.strOrderKey;
    // A position keeps the fill it stands for: its liquidation dialog shows the number.
    line->m_strOrderAcceptKey = info.strAcceptKey;
    line->m_nFullMoving = 1;
    m_arrTool.append(line);
    return int(m_arrTool.size()) - 1;
}

void CDrawBlock::DoOrderAcceptEvent(int code, const QString& key)
{
    int line = OrderRequestLine();
    if (line < 0)
        line = FindOrderLine(key);
    if (line < 0 || code == 1)
        return;
    CANALDraw* tool = m_arrTool.at(line);
    if (code == 0 && key.isEmpty()) {
        // Not accepted: a pending line, which no order stands behind, goes; an open
        // order's line stays as its order does.
        if (tool->m_strOrderKey.isEmpty()) {
            DropTool(line);
            RedrawChartArea();
        }
        return;
    }
    // The order's notice came first and added the order's own line: that one stands for the
    // order, the request's line goes.
    if (const int other = FindOrderLine(key); other >= 0 && other != line) {
        // The notice tells no stop order from a limit one: the request's line knows it.
        m_arrTool.at(other)->m_nFillStyle = tool->m_nFillStyle;
        DropTool(line);
        RedrawChartArea();
        return;
    }
    tool->m_strOrderKey = key;
}

void CDrawBlock::DoOrderAcceptReal(tagOrderLinkInfo info)
{
    int line = FindOrderLine(info.strOrderKey);
    if (line < 0)
        line = FindOrderLine(info.strOrgOrderKey);
    if (line < 0) {
        if (info.nQuantity > 0)
            DoOrderAddEvent(info);
        return;
    }
    if (info.nQuantity == 0) {
        DropTool(line);
        m_nSelTool = -1;
        m_nSelToolPart = -1;
        return;
    }
    CANALDraw* tool = m_arrTool.at(line);
    if ((info.nSide != 4 && info.nSide != 5) || tool->m_nOrderChegyulKind != 0)
        return;
    // A fill reported for an open order: shown as a position, still cancellable as an
    // order. Its quantity is what is left open, which a modification or cancellation of
    // the line names.
    tool->m_strOrderAcceptKey = info.strAcceptKey;
    tool->SetDataYValue(0, info.dPrice);
    tool->m_nFullRegExtend = info.nQuantity;
    const OrderLineSettings settings(m_pBasicBlock->GetPathChtUser(), m_pBasicBlock->GetChtTRNumber());
    bool found = false;
    SetOrderLinePen(*tool, settings.PositionPen(info.nSide, found));
    settings.ApplyBox(*tool, OrderLineSettings::Box::AcceptedPosition);
}

void CDrawBlock::DoOrderErrorEvent(int code, int redraw)
{
    const int line = OrderRequestLine();
    switch (code) {
    case 0:
        // The new order failed: its pending line goes.
        if (line >= 0 && m_arrTool.at(line)->m_strOrderKey.isEmpty())
            DropTool(line);
        break;
    case 1:
        if (line >= 0 && m_dDownValue != DBL_MAX) {
            CANALDraw* tool = m_arrTool.at(line);
            tool->SetDataYValue(0, m_dDownValue);
            tool->SetDataYValue(2, m_dDownValue);
            tool->m_nFullRegExtend = m_nDownIndex;
            m_dDownValue = DBL_MAX;
            m_nDownIndex = -1;
        }
        break;
    case 2:
        if (m_pOrderEventTool && m_pBasicBlock) {
            auto* restored = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, ANAL_TOOL_ORDER_LINE, 0);
            restored->CopyANALDraw(m_pOrderEventTool, 0);
            m_arrTool.append(restored);
        }
        break;
    case 7:
        if (line >= 0 && m_pBasicBlock) {
            CANALDraw* tool = m_arrTool.at(line);
            tool->m_rcText_Sym_Rect = CRect();
            const int index = CalcXDataIdx(m_ptDown.x);
            double value = CalcYVal(m_ptDown.y - m_rcBlock.top, 0);
            const double base = m_dCompareBaseValue;
            if (m_bHasPrice && IsRateScaleObject(nullptr) && base != DBL_MAX && base != 0.0 && value != DBL_MAX)
                value = std::fabs(base) * value / 100.0 + base;
            const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
            double dateTime = DBL_MAX;
            if (index > m_pBasicBlock->GetEndIndex())
                dateTime = m_pBasicBlock->GetPostSpanDateTime(index);
            else if (main && index >= 0 && index < main->GetPacketSize())
                dateTime = main->GetValue(PDT_DATETIME, index);
            tool->SetDataPoint(2, m_ptDown);
            tool->SetDataXIndex(2, index);
            tool->SetDataXValue(2, dateTime);
            tool->SetDataYValue(2, value);
        }
        break;
    default:
        break;
    }
    if (redraw == 1)
        RedrawChartArea();
}

void CDrawBlock::DeleteKindANALTool(ENANALToolType type, int oneByOne)
{
    if (m_arrTool.isEmpty())
        return;
    if (oneByOne == 1) {
        for (int i = int(m_arrTool.size()) - 1; i >= 0; --i)
            if (m_arrTool.at(i)->m_eANALToolType == type)
                DropTool(i);
        return;
    }
    for (int i = 0; i < m_arrTool.size();) {
        if (m_arrTool.at(i)->m_eANALToolType == type)
            DropTool(i);
        else
            ++i;
    }
}

int CDrawBlock::DeleteSelectedANALTool(int quiet)
{
    if (m_nSelTool < 0 || m_nSelTool >= m_arrTool.size())
        return DeleteANALTool(m_nSelTool, quiet);
    const CANALDraw* selected = m_arrTool.at(m_nSelTool);
    const bool order = IsOrderLine(selected) && selected->m_nFullMoving == 1 && m_pBasicBlock;
    if (!order)
        return DeleteANALTool(m_nSelTool, quiet);
    // A filled position is closed at the trading side, not cancelled here.
    if (selected->m_nOrderChegyulKind != 0)
        return 0;
    if (!m_pOrderEventTool)
        m_pOrderEventTool = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, ANAL_TOOL_ORDER_LINE, 0);
    m_pOrderEventTool->CopyANALDraw(selected, 0);
    const tagANALOrderInfo record = GetANALOrderInfo(m_nSelTool, -1);
    DropTool(m_nSelTool);
    SendOrderRequest(ORDER_REQUEST_CANCEL, record, nullptr);
    return 1;
}

int CDrawBlock::DoOrderModifyInfo(tagANALOrderInfo* record, int index)
{
    const int at = index < 0 ? m_nSelTool : index;
    if (!record || at < 0 || at >= m_arrTool.size())
        return -1;
    const bool samePrices = m_arrTool.at(at)->GetDataYValue(0) == m_arrTool.at(at)->GetDataYValue(2);
    if (CallOrderDlg(record) == 0)
        return -1;
    // The dialog ran modally: the line may have gone meanwhile.
    if (at >= m_arrTool.size())
        return -1;
    CANALDraw* line = m_arrTool.at(at);
    int changed = 0;
    if (std::fabs(line->GetDataYValue(0) - record->dPrice) >= kPriceTolerance) {
        line->SetDataYValue(0, record->dPrice);
        if (samePrices)
            line->SetDataYValue(2, record->dPrice);
        changed = 1;
    }
    ApplyOrderLook(*line, *record);
    if (record->nVolume != line->m_nFullRegExtend) {
        line->m_nFullRegExtend = record->nVolume;
        changed = 1;
    }
    // A real order keeps its type: a new price that would turn a limit order (1) into a stop
    // order (2) or back is refused. A line without a type (0, or 255 never set) keeps none.
    if ((record->bFillStyle == 1 || record->bFillStyle == 2) && record->bEvent == 1 && record->dPrice != DBL_MAX) {
        const int type = GetOrderPriceType(record->bSide, record->dPrice);
        if (type != int(record->bFillStyle)) {
            MessageBeep(UINT(-1));
            if (m_pBasicBlock)
                m_pBasicBlock->MessageDisplay(record->bFillStyle == 1 && type == 2
                                                  ? QStringLiteral("정정시 주문 유형은 변경 할수 없습니다(지정가->역지정가)")
                                                  : QStringLiteral("정정시 주문 유형은 변경 할수 없습니다(역지정가->지정가)"),
                                              0);
            return -1;
        }
    }
    return changed;
}

int CDrawBlock::DoOrderSendEvent(int kind, tagANALOrderInfo record)
{
    const int line = kind == ORDER_REQUEST_NEW ? -1 : FindOrderLine(RequestKey(record));
    return SendOrderRequest(kind, record, line >= 0 ? m_arrTool.at(line) : nullptr);
}

int CDrawBlock::SendOrderRequest(int kind, const tagANALOrderInfo& record, CANALDraw* line)
{
    m_pOrderRequestLine = line;
    if (!m_pBasicBlock)
        return 1;
    tagOrderLinkInfo info;
    info.dPrice = record.dPrice;
    info.nRequest = kind;
    info.nSide = record.bSide == 1 || record.bSide == 4 ? 1 : record.bSide == 2 || record.bSide == 5 ? 2 : -1;
    info.nQuantity = record.nVolume;
    info.strAccount = record.strAccount;
    info.strPassword = record.strPassword;
    info.strItemCode = record.strExtra;
    if (kind != ORDER_REQUEST_NEW)
        info.strOrderKey = info.strOrgOrderKey = RequestKey(record);
    if (kind == ORDER_REQUEST_PAYOFF) {
        info.strAcceptKey = record.strAcceptKey;
        info.dPrice2 = info.nSide == 1 ? m_pBasicBlock->GetCurrentSell()
                       : info.nSide == 2 ? m_pBasicBlock->GetCurrentBuy()
                                         : DBL_MAX;
        info.byPayoff1 = record.bExtra1;
        info.byPayoff2 = record.bExtra2;
    }
    info.byOrderType = record.bFillStyle;
    // The id of the chart manager, the parent of the chart window.
    const auto* chartWindow = qobject_cast<QWidget*>(WindowOwner(m_pBasicBlock->GetParentWnd()));
    const int id = chartWindow && chartWindow->parentWidget() ? GetDlgCtrlID(chartWindow->parentWidget()) : 0;
    info.nCtrlID = id;
    if (const HWND host = ChartHostWindow(m_pBasicBlock->GetParentCtrl()))
        SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id)) << 16) | CHART_HOST_ORDER_REQUEST,
                    reinterpret_cast<LPARAM>(&info));
    return 1;
}
