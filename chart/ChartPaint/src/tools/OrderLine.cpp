// The order line: one order or open position of the user at its price, with its label
// box, percentage and price labels, a triangle at the pane's edge while the price is out
// of view, and in trial mode a trigger that tells the chart window once when the market
// crosses or touches the price. The account password the line holds is never drawn.
#include "ChartPaint/ANALDraw.h"
#include "MeasureSupport.h"
#include "ToolDcScope.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "platform/GdiPen.h"
#include "platform/GdiText.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <cmath>
#include <limits>

namespace {

constexpr UINT kOrderLineBeep = 0xFFFFFFFF;
constexpr double kOrderLineAlertScale = 100000.0;

enum OrderLineEvent : int { ORDER_LINE_NO_EVENT = -1, ORDER_LINE_UP = 0, ORDER_LINE_DOWN = 1, ORDER_LINE_TOUCHED = 2 };

// "[미체결]지정가매수" ...: the state of an unfilled order by type and side, or of an open
// position by side; empty for another combination. An open order whose fill was reported
// (its acceptance key set: the line shows it as a position, and its rest stays cancellable)
// reads as the position it holds.
QString orderLineStateText(int filled, int orderType, int side, bool fillReported)
{
    if (filled != 0 || fillReported) {
        if (side == 1 || side == 4)
            return QStringLiteral("[미결제]매수");
        if (side == 2 || side == 5)
            return QStringLiteral("[미결제]매도");
        return QString();
    }
    static const char* const types[3] = {"지정가", "역지정가", "호가감시"};
    if (orderType < 1 || orderType > 3 || (side != 1 && side != 2))
        return QString();
    return QStringLiteral("[미체결]") + QString::fromUtf8(types[orderType - 1])
           + (side == 1 ? QStringLiteral("매수") : QStringLiteral("매도"));
}

// The alert's price as the chart window reads it: the price times 100000, rounded to a
// pointer-sized integer, so that prices from 21,474.84 up keep their value.
LPARAM orderLineAlertParam(double price)
{
    const double scaled = std::round(price * kOrderLineAlertScale);
    constexpr double limit = 9.2e18;
    if (scaled >= limit)
        return std::numeric_limits<LPARAM>::max();
    if (!(scaled > -limit))
        return std::numeric_limits<LPARAM>::min();
    return LPARAM(scaled);
}

} // namespace

void CANALDraw::drawOrderHidden(QPainter* dc, COLORREF color)
{
    ANALToolPane* pane = m_pParentBlock;
    const bool hovered = m_bANALSelectable == 1;
    dc->setPen(MakePen(PS_SOLID, hovered ? 2 : 1,
                       hovered && m_nOrderChegyulKind == 1 ? pane->GetBlockTextColor() : color));
    dc->setBrush(m_nOrderChegyulKind == 0 ? QBrush(Qt::NoBrush) : MakeBrush(color));
    const bool below = m_ptDataPoint[0].y > m_rcANALRegion.bottom;
    const int drawn = below ? pane->GetOrderSignalBottomHide() : pane->GetOrderSignalTopHide();
    // From the pane's right edge leftward, 12 pixels a triangle, from the third on one
    // pixel more.
    const int e = m_rcANALRegion.right - 12 * (drawn + 1) - (drawn > 1 ? 1 : 0);
    POINT triangle[3];
    if (below) {
        const int b = m_rcANALRegion.bottom;
        triangle[0] = {e - 8, b - 2};
        triangle[1] = {e - 2, b - 11};
        triangle[2] = {e + 4, b - 2};
        pane->IncOrderSignalBottomHide();
        m_rcOrderSignalHideRegion = CRect(e - 8, b - 11, e + 4, b - 2);
    } else {
        const int t = m_rcANALRegion.top;
        triangle[0] = {e - 8, t + 2};
        triangle[1] = {e - 2, t + 11};
        triangle[2] = {e + 4, t + 2};
        pane->IncOrderSignalTopHide();
        m_rcOrderSignalHideRegion = CRect(e - 8, t - 2, e + 4, t + 7);
    }
    Polygon(dc, triangle, 3, 1);
}

void CANALDraw::runOrderTrial()
{
    ANALToolPane* pane = m_pParentBlock;
    if (!(m_nFullRegExtend > 0 && m_nFullMoving == 0))
        return;
    const bool lastBar = m_nDataXIndex[0] == pane->GetPacketTotSize() - 1;
    if (!(m_nTextMemo == 0 || (m_nTextMemo == 1 && lastBar)))
        return;
    double market = pane->GetLastClose();
    if (pane->IsFX1TickBuySellType() && pane->GetFXBuySellType() == 0) {
        market = m_nRightExtend == 1   ? pane->GetPacketLastValue(ANAL_PACKET_HIGH)
                 : m_nRightExtend == 2 ? pane->GetPacketLastValue(ANAL_PACKET_LOW)
                                       : CHART_EMPTY_VALUE;
    }
    const double previous = m_dDataYValue[3];
    const double price = m_dDataYValue[0];
    int event = ORDER_LINE_NO_EVENT;
    // The first check only keeps the price; a missing price never counts as touched.
    if (market != previous && previous != CHART_EMPTY_VALUE && market != CHART_EMPTY_VALUE
        && price != CHART_EMPTY_VALUE) {
        if (price > previous && market > price)
            event = ORDER_LINE_UP;
        else if (previous > price && price > market)
            event = ORDER_LINE_DOWN;
        else if (price != previous && market == price)
            event = ORDER_LINE_TOUCHED;
    }
    m_dDataYValue[3] = market;
    if (event == ORDER_LINE_NO_EVENT)
        return;
    MessageBeep(kOrderLineBeep);
    PostMessage(pane->GetChartWindow(), WM_CHART_ORDER_LINE_ALERT, WPARAM(event), orderLineAlertParam(price));
    // Signalled once: the quantity goes, and with it the trigger and the label's quantity.
    m_nFullRegExtend = 0;
}

void CANALDraw::DrawOrderSignal(QPainter* dc)
{
    m_rcOrderSignalHideRegion.SetRectEmpty();
    ANALToolPane* pane = m_pParentBlock;
    if (!pane || (m_nOrderChegyulKind == 0 && m_nFillStyle == 0))
        return;
    const ToolDcScope scope(*this, dc);
    const COLORREF background = pane->GetBlockBGColor();
    const tagANALElementProperty& line = m_elements[0];
    const COLORREF color = ChangeANALColor(line.crColor, background, 0);
    const CPoint order = m_ptDataPoint[0];
    const double price = m_dDataYValue[0];
    // A label on its line goes with it out of view; a label dragged onto another price
    // keeps the line drawn.
    const bool labelOnLine = order.y == m_ptDataPoint[2].y || price == m_dDataYValue[2] || m_bOrderHideSelected == 1;
    if (labelOnLine && (order.y < m_rcANALRegion.top || order.y > m_rcANALRegion.bottom)) {
        drawOrderHidden(dc, color);
        return;
    }

    dc->setPen(MakePen(line.nStyle, line.nWidth, line.crColor));
    const CPoint end(m_rcANALRegion.right, order.y);
    Line(dc, order, end);
    m_pANALElement->AddToolElement(order, end, 1, ANAL_SHAPE_POLYLINE, ANAL_EXTEND_NONE);
    if (m_ptDataPoint[2].x < m_rcANALRegion.left || m_ptDataPoint[2].x > m_rcANALRegion.right)
        m_ptDataPoint[2].x = (m_rcANALRegion.left + m_rcANALRegion.right) / 2;
    CPoint anchor = order;
    if (m_ptDataPoint[2].x != -1) {
        Line(dc, CPoint(m_ptDataPoint[2].x, order.y), m_ptDataPoint[2]);
        anchor = m_ptDataPoint[2];
    }
    dc->setPen(scope.Pen());

    const int digits = pane->GetBlockFirstFloatPoint(m_nBlockIndex);
    const QString priceText = GetYPacketStringOfFormat(price, digits, 1);
    SetTextColor(dc, m_crTextColor);
    const bool plain = m_nDrawMode != ANAL_DRAW_NOT_XOR;
    if (m_nLeftRatio == 1) {
        const double market = pane->GetLastClose();
        QString text = priceText;
        if (market != CHART_EMPTY_VALUE)
            text = price == market ? QStringLiteral("0.00%")
                                   : GetANALPercentText(price > market ? "+%.2f%%" : "-%.2f%%", market, price, price);
        const CSize size = GetTextExtent(dc, text);
        drawColorLabel(dc, CRect(m_rcANALRegion.left + 1, order.y - size.cy - 1, order.x + 1 + size.cx, order.y + 1),
                       text, DT_LEFT, m_crTextColor, background, plain);
    }
    if (m_nRightValue == 1 && price != CHART_EMPTY_VALUE) {
        const CSize size = GetTextExtent(dc, priceText);
        drawColorLabel(dc,
                       CRect(m_rcANALRegion.right - size.cx - 1, order.y - size.cy - 1, m_rcANALRegion.right - 1,
                             order.y + 1),
                       priceText, DT_RIGHT, m_crTextColor, background, plain);
    }

    SetChtDCFont(dc, m_textFont.strFontName, m_textFont.nFontSize, m_textFont.nFontWeight, m_textFont.nFontItalic);
    const QString quantity = m_nFullRegExtend > 0 ? QStringLiteral("%1주").arg(m_nFullRegExtend) : QString();
    QString text = QStringLiteral("%1/%2/%3")
                       .arg(orderLineStateText(m_nOrderChegyulKind, m_nFillStyle, m_nRightExtend,
                                               !m_strOrderAcceptKey.isEmpty()),
                            priceText, quantity);
    if (m_nIndexInterval == 1)
        text += QStringLiteral("\n") + m_strUserComment;
    if (m_nFullMoving == 0)
        text += QStringLiteral("<시험적용>");
    const bool multiLine = GetCharCount(text, QStringLiteral("\n")) > 0;
    const CRect measured = GetTextRect(dc, text);
    const int height = multiLine ? measured.Height() : GetTextHeight(dc, text);
    m_ptDataPoint[1] = CPoint(measured.Width(), measured.Height());
    m_rcText_Sym_Rect = CRect(anchor.x - measured.Width() / 2, anchor.y - height / 2, anchor.x + measured.Width() / 2,
                              anchor.y - height / 2 + measured.Height());
    const bool hovered = m_bANALSelectable == 1;
    const QPen frame = MakePen(PS_SOLID, hovered ? 2 : 1,
                               hovered && m_nOrderChegyulKind == 1 ? pane->GetBlockTextColor() : m_crBorderColor);
    if (m_nFillRegion == 1) {
        drawInfoBox(dc, m_rcText_Sym_Rect, frame, true, true);
    } else {
        drawInfoBox(dc, m_rcText_Sym_Rect, frame, false, m_nBorderShow == 1 || hovered);
        keepTextVisible();
    }
    SetTextColor(dc, color);
    CRect textRect = m_rcText_Sym_Rect;
    if (textRect.Height() > height && !multiLine) {
        const int shrink = (textRect.Height() - height) / 2;
        textRect.top += shrink;
        textRect.bottom -= shrink;
    } else {
        textRect.left += 1;
        textRect.top += 1;
    }
    DrawTextW(dc, text, &textRect, DT_CENTER | DT_VCENTER);
    SetChtDCOldFont(dc);
    runOrderTrial();
}

void CANALDraw::DrawOrderSignalSelect(QPainter* dc)
{
    const CPoint order = m_ptDataPoint[0];
    if (order.y >= m_rcANALRegion.top && order.y <= m_rcANALRegion.bottom)
        Line(dc, order, CPoint(m_rcANALRegion.right, order.y));
}
