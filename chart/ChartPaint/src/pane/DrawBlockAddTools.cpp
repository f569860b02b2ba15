// Adding drawing tools, and order lines with the host's part in them.
#include "DrawBlock.h"

#include "ChartHostWindow.h"
#include "OrderLineSettings.h"
#include "PaneToolLink.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/ANALDraw.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/OrderMessages.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <string>

namespace {

// The simple beep of a refusal.
constexpr UINT kRefusalBeep = 0xFFFFFFFF;

} // namespace

CANALDraw* CDrawBlock::NewANALTool(ENANALToolType type, int loaded)
{
    auto* tool = new CANALDraw(m_pBasicBlock->GetToolLink(), m_pMemDC, type, loaded);
    tool->m_rcANALRegion = m_rcBlock;
    tool->SetBlockIndex(m_byBlockIndex);
    tool->SetANALPointType(CBasicBlock::GetANALPointCount(type));
    auto* element = new CANALToolElement();
    element->m_nTag = type;
    tool->GetANALElement()->AddToolElement(element);
    return tool;
}

void CDrawBlock::AnchorOrderLine(CANALDraw& line, int index, CPoint label)
{
    const CPacketMemory* main = m_pBasicBlock->GetPacket(0);
    const double dateTime =
        main && index >= 0 && index < main->GetPacketSize() ? main->GetValue(PDT_DATETIME, index) : DBL_MAX;
    for (int order : {0, 1, 2}) {
        line.SetDataXIndex(order, index);
        line.SetDataXValue(order, dateTime);
    }
    line.SetDataPoint(2, label);
    line.SetDataPoint(0, CPoint(m_rcBlock.left, label.y));
    line.SetDataPoint(1, CPoint(m_rcBlock.right, label.y));
}

void CDrawBlock::ApplyOrderLook(CANALDraw& line, const tagANALOrderInfo& record)
{
    if (record.bSide == 1)
        SetOrderLinePen(line, record.penSide1);
    else if (record.bSide == 2)
        SetOrderLinePen(line, record.penSide2);
    line.m_nLeftRatio = record.nLeftRatio;
    line.m_nRightValue = record.nRightValue;
    line.m_nFillRegion = record.nFillBack;
    line.m_crBackColor = record.crBackColor;
    line.m_nBorderShow = record.nBorderShow;
    line.m_crBorderColor = record.crBorderColor;
    line.SetTextFontInfo(record.font.strFontName, record.font.nFontSize, record.font.nFontWeight,
                         record.font.nFontItalic);
    line.m_crTextColor = record.crTextColor;
    line.m_nIndexInterval = record.nIndexInterval;
    line.m_strUserComment = record.strComment;
}

void CDrawBlock::TellOrderLineStart(tagANALOrderInfo& record, int change)
{
    const HWND host = ChartHostWindow(m_pBasicBlock->GetParentCtrl());
    if (host) {
        const std::u16string code = m_pBasicBlock->GetBaseCode().toStdU16String();
        tagOrderLineStart start;
        start.pszItemCode = code.c_str();
        start.dPrice = record.dPrice;
        start.nSide = record.bSide;
        start.nChange = change;
        SendMessage(host, WM_CHART_HOST_EVENT, CHART_HOST_ORDER_LINE_START, reinterpret_cast<LPARAM>(&start));
    }
    // The host answered by setting the pane's order price.
    record.dPrice = m_pBasicBlock->GetOrderHogaPrice();
    record.dExtra = m_pBasicBlock->GetHogaPriceUnit();
}

void CDrawBlock::SetOrderLinePen(CANALDraw& line, const tagANALPenInfo& pen)
{
    line.SetANALElmProperty(0, 1, DBL_MAX, pen.crColor, pen.nStyle, pen.nWidth);
}

CANALDraw* CDrawBlock::AppendANALTool(ENANALToolType type, int loaded, int side, tagANALOrderInfo& record)
{
    if (!m_pBasicBlock)
        return nullptr;
    const bool order = type == ANAL_TOOL_ORDER_LINE;
    if (order) {
        // Whether the block holds the price chart: the drawing pass notes it, and a block
        // that was never drawn (order lines from a saved chart) holds the price object.
        if (!m_bHasPrice && GetPriceObjIndex() < 0) {
            m_pBasicBlock->MessageDisplay(QStringLiteral("주문선은 가격차트에서만 동작합니다"), 0);
            MessageBeep(kRefusalBeep);
            return nullptr;
        }
        record = GetANALOrderInfo(-1, side);
        // The host hears of the line before the account is checked.
        TellOrderLineStart(record, 0);
        if (const HWND host = ChartHostWindow(m_pBasicBlock->GetParentCtrl()))
            SendMessage(host, WM_CHART_HOST_EVENT, CHART_HOST_ORDER_LINE_READY, 0);
        const QString account = m_pBasicBlock->GetOrderAccount();
        const QString password = m_pBasicBlock->GetOrderPassword();
        const QString refusal = account.isEmpty()    ? QStringLiteral("계좌 정보가 없습니다")
                                : password.isEmpty() ? QStringLiteral("비밀 번호 정보가 없습니다")
                                                     : QString();
        if (!refusal.isEmpty()) {
            m_pBasicBlock->MessageDisplay(refusal, 0);
            MessageBeep(kRefusalBeep);
            return nullptr;
        }
        record.nFillState = 0;
        record.nExtra = 0;
        record.strExtra = m_pBasicBlock->GetBaseCode();
        record.strAccount = account;
        record.strPassword = password;
        if (side == -1) {
            const unsigned char position = m_pBasicBlock->GetOrderPosition();
            if (position == 0)
                record.bSide = 1;
            else if (position == 1)
                record.bSide = 2;
        } else {
            record.bSide = BYTE(side & 0xFF);
        }
        // The order's type for the side it now has at the price it stands at (a buy above
        // the market, or a sell below it, is a stop order), shown by the dialog and taken
        // again for the price the dialog leaves.
        const auto classify = [this, &record] {
            if (record.bFillStyle != 0)
                record.bFillStyle = BYTE(GetOrderPriceType(record.bSide, record.dPrice));
        };
        classify();
        if (loaded == 0 && CallOrderDlg(&record) == 0)
            return nullptr;
        classify();
        record.bEvent = BYTE(OrderLineSettings(m_pBasicBlock->GetPathChtUser(), m_pBasicBlock->GetChtTRNumber())
                                 .EventFlag());
    }

    CANALDraw* tool = NewANALTool(type, loaded);
    if (order) {
        tool->SetDataYValue(0, record.dPrice);
        tool->SetDataYValue(2, record.dPrice);
        tool->SetDataPoint_X(2, record.nLineX);
        ApplyOrderLook(*tool, record);
        tool->m_nOrderChegyulKind = record.nFillState;
        tool->m_nFullRegExtend = record.nVolume;
        tool->m_nFullMoving = record.bEvent;
        tool->m_nRightExtend = record.bSide;
        tool->m_nFillStyle = record.bFillStyle;
        tool->m_strOrderAccount = record.strAccount;
        tool->m_strOrderPassword = record.strPassword;
        // The line is placed whole: the pane's tool drawing starts afresh, nothing armed.
        m_pBasicBlock->SetANALContinue(0);
        m_pBasicBlock->InitANALToolDraw();
        m_pBasicBlock->SetANALNewDraw(0);
        m_pBasicBlock->SetANALToolType(-1);
    }
    m_arrTool.append(tool);
    if (loaded == 0)
        m_nSelTool = int(m_arrTool.size()) - 1;
    return tool;
}

void CDrawBlock::FinishANALTool(CANALDraw* tool, const tagANALOrderInfo& record)
{
    if (tool->m_eANALToolType == ANAL_TOOL_ORDER_LINE && record.bEvent == 1) {
        // The host may answer inside the call: tool may be gone when it returns.
        SendOrderRequest(ORDER_REQUEST_NEW, record, tool);
    }
    delete m_pMovingTool;
    m_pMovingTool = nullptr;
}

int CDrawBlock::AddANALTool(ENANALToolType type, int loaded, int side)
{
    tagANALOrderInfo record;
    CANALDraw* tool = AppendANALTool(type, loaded, side, record);
    if (!tool)
        return 0;
    const int at = int(m_arrTool.size()) - 1;
    FinishANALTool(tool, record);
    // The host may answer an order line's request inside the call and take the line away
    // (an order not sent): then no tool was added.
    return at < m_arrTool.size() && m_arrTool.at(at) == tool ? 1 : 0;
}

void CDrawBlock::RedrawChartArea() const
{
    if (m_pBasicBlock && m_pBasicBlock->GetBlockChain())
        m_pBasicBlock->GetBlockChain()->DrawBlockChain(ENDataParsingType(0));
}

int CDrawBlock::AddOrderSignal(CPoint point, int side, int redraw)
{
    m_ptOrderSignal = point;
    tagANALOrderInfo record;
    CANALDraw* tool = AppendANALTool(ANAL_TOOL_ORDER_LINE, 0, side, record);
    if (!tool)
        return 0;
    // The line stands across the block at the point, anchored at its bar, before the host
    // hears of its order.
    AnchorOrderLine(*tool, CalcXDataIdx(point.x), point);
    FinishANALTool(tool, record);
    if (redraw == 1)
        RedrawChartArea();
    return 1;
}
