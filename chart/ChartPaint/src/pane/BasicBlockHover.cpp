// What one mouse move over the pane tells without a drag: the values under the mouse sent to
// the hosting screen and to the quote window once a bar, and the tooltip and cursor of the
// object or trade mark under the mouse, the tooltip cleared again when the mouse reaches
// another bar.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"
#include "pane/PaneMouseCodes.h"
#include "pane/ToolTipExSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ReplySignal.h"
#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TextUtil.h"
#include "ChartKernel/ValueFormat.h"
#include "ChartWidgets/QuoteWnd.h"
#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QWidget>

#include <algorithm>
#include <string>

namespace {

// The hosting screen's event of the values under the mouse (the compact text as lParam).
constexpr WPARAM CHART_HOST_MOUSE_VALUES = 57;
// Tells the chart manager to refresh its scroll-bar quote; wParam 1, lParam 0.
constexpr UINT WM_CHART_QUOTE_INFO = 0x82D;
// The hit test's element of a trade mark and of the price object's volume band.
constexpr int TRADE_MARK_ELEMENT = 10000;
constexpr int VOLUME_BAND_ELEMENT = 1000;
constexpr int NEWS_Y_SCALE = 7;
constexpr int MARKET_MAP = 42;

} // namespace

void CBasicBlock::HoverMouseValues(CPoint point)
{
    if (GetPacketTotSize() <= 0)
        return;
    // A special-chart pane's values are its special block's texts at the bar.
    CCalcBlock* special = IsAnalysisChart() ? GetCalcBlock(0) : nullptr;
    CDrawBlock* block = IsAnalysisChart() ? nullptr : GetChartPosBlock(point);
    const int index = special ? special->CalcXDataIdx(point.x) : block ? block->CalcXDataIdx(point.x) : -1;
    const bool valid = index >= 0 && index < GetPacketTotSize();
    const auto mouseValues = [&] {
        return special ? special->MakeMouseToolTipEx(point, -1, -1, 1)
                       : block->GetMouseToolTipEx(point.x, point.y, -1, -1, 1);
    };
    QString values;
    if (m_MouseValueToForm == 1 && valid && index != m_nLastValueIndex) {
        values = mouseValues();
        const auto* control = qobject_cast<QWidget*>(WindowOwner(GetParentCtrl()));
        const HWND host = control && control->parentWidget() ? WindowFromObject(control->parentWidget()) : HWND(0);
        if (host && GetParentMger()) {
            const int id = GetDlgCtrlID(qobject_cast<QWidget*>(WindowOwner(GetParentMger())));
            const std::u16string text = values.toStdU16String();
            SendMessage(host, WM_CHART_HOST_EVENT, (WPARAM(unsigned(id) & 0xFFFF) << 16) | CHART_HOST_MOUSE_VALUES,
                        reinterpret_cast<LPARAM>(text.c_str()));
        }
        m_nLastValueIndex = index;
    }
    if (IsExistScrollQuote() != 1)
        return;
    if (GetParentMger())
        SendMessage(GetParentMger(), WM_CHART_QUOTE_INFO, 1, 0);
    if (m_pHoverQuoteWnd && valid && index != m_nLastQuoteIndex) {
        m_pHoverQuoteWnd->m_strText = !values.isEmpty() ? values : mouseValues();
        m_pHoverQuoteWnd->update();
        m_nLastQuoteIndex = index;
    }
}

bool CBasicBlock::HoverHitTest(CPoint point, CDrawBlock** block, int* position, int* element, int* item,
                               int* kind) const
{
    *item = *kind = -1;
    for (int i = 0; i < GetBlockCount(); ++i) {
        CDrawBlock* candidate = GetDrawBlock(i);
        if (candidate->m_rcBlock.IsRectEmpty())
            continue;
        int hitPosition = -1;
        int hitElement = -1;
        bool hit = candidate->CheckSelectObject(point.x, point.y, &hitPosition, &hitElement, 0) != 0;
        if (candidate->GetTradeMarkInfo(point, *item, *kind) == 1) {
            // The marks stand on the price object and win over what lies under them, as the
            // reply marks do in the hit test.
            hitPosition = candidate->GetPriceObjIndex();
            hitElement = TRADE_MARK_ELEMENT;
            hit = true;
        } else if (hit && hitElement == TRADE_MARK_ELEMENT) {
            const CReplySignal mark = candidate->GetTradeMarkInfo(hitPosition);
            *item = mark.m_signalIndex;
            *kind = mark.m_signalList;
        }
        if (hit) {
            *block = candidate;
            *position = hitPosition;
            *element = hitElement;
            return true;
        }
    }
    return false;
}

void CBasicBlock::HoverObjectToolTip(CPoint point)
{
    if (IsAnalysisChart() || GetObjPriceType() == MARKET_MAP) {
        HoverSpecialToolTip(point);
        return;
    }
    CDrawBlock* block = nullptr;
    int position = -1;
    int element = -1;
    int item = -1;
    int tradeKind = -1;
    bool hit = GetPacketViewSize() > 0 && GetNowBasicBlock().PtInRect(point)
               && HoverHitTest(point, &block, &position, &element, &item, &tradeKind);
    const CObjectIndex* object = hit ? block->GetIndexObject(position) : nullptr;
    if (hit && element == TRADE_MARK_ELEMENT) {
        // A trade mark's tooltip, whatever the tooltip mode.
        ShowTradeToolTip(point, item, tradeKind, object ? object->GetObjectKindType() : ENObjectKindType(-1));
    } else if (object) {
        if (element == VOLUME_BAND_ELEMENT)
            SetSelectableVolBand(1);
        if (GetToolTipEx() >= 1 && element != -1) {
            if (object->GetObjectKindType() == OBJECT_KIND_PRICE) {
                // A price line drawn in the hidden style is not there to hover.
                const CObjectElement* line = object->GetObjElementCount() > 0 ? object->GetObjElement(0) : nullptr;
                hit = !(block->IsLineTypeStyle() == 1 && line && line->GetLineStyle() == LINE_STYLE_HIDDEN);
                if (hit)
                    SetSelectablePrice(1);
            }
            if (hit && int(object->GetObjYScaleType()) != NEWS_Y_SCALE)
                block->GetMouseToolTipEx(point.x, point.y, position, element, 0);
        }
    }
    if (hit && GetRBlockCursor() != PaneMouse::CURSOR_TOOL_ARMED)
        LoadRBlockCursor(PaneMouse::CURSOR_ON_OBJECT);
    ResetToolTipBar(hit && position >= 0 && element >= 0 ? block->CalcXDataIdx(point.x) : -1);
}

// The special-chart blocks under the mouse answer with their own hit tests, which compose the
// tooltip: the market map names the tile under the mouse, the other special charts the
// element there. The tooltip is cleared when the mouse reaches another bar (the element of a
// chart drawn against a value axis stands for its bar).
void CBasicBlock::HoverSpecialToolTip(CPoint point)
{
    const bool marketMap = GetObjPriceType() == MARKET_MAP;
    bool hit = false;
    int bar = -1;
    if ((GetPacketViewSize() > 0 || marketMap) && GetNowBasicBlock().PtInRect(point)) {
        for (int slot = 0; slot < 2; ++slot) {
            CCalcBlock* block = GetCalcBlock(slot);
            if (!block || block->m_rcBlock.IsRectEmpty() || !block->m_rcBlock.PtInRect(point))
                continue;
            if (block->m_nPriceKind == MARKET_MAP) {
                block->CheckMarketMapPos(point.x, point.y);
                hit = !GetToolTipExText().isEmpty();
            } else {
                int position = -1, element = -1;
                block->CheckSelectObjPos(point.x, point.y, &position, &element, 0);
                hit = position >= 0;
                const ENPriceKindType kind = block->m_nPriceKind;
                bar = slot == 0 && (kind == 12 || kind == 15 || kind == 36) ? element : block->CalcXDataIdx(point.x);
            }
            break;
        }
    }
    if (hit && GetRBlockCursor() != PaneMouse::CURSOR_TOOL_ARMED)
        LoadRBlockCursor(PaneMouse::CURSOR_ON_OBJECT);
    ResetToolTipBar(bar);
}

void CBasicBlock::ResetToolTipBar(int bar)
{
    // The tooltip stays from the second move over the same bar on.
    if (GetToolTipEx() < 1 || GetObjPriceType() == MARKET_MAP || bar == m_nLastToolTipBar)
        return;
    m_nLastToolTipBar = bar;
    SetToolTipExText(QString());
    SetToolTipExRect(CRect());
    SetSelectableVolBand(0);
    // The tool whose tooltip was emptied fills it again on the next move.
    m_nLastToolTipTool = -1;
}

void CBasicBlock::ShowTradeToolTip(CPoint point, int item, int tradeKind, ENObjectKindType objectKind)
{
    if (tradeKind < 0 || tradeKind > 3)
        return;
    const QList<CTradeItem>& list = m_TradeLists[tradeKind < 2 ? 0 : 1];
    if (item < 0 || item >= list.size())
        return;
    static const char* const executed[] = {"체결내역-매수$\n", "체결내역-매도$\n", "매매내역-매수$\n", "매매내역-매도$\n"};
    static const char* const simulated[] = {"가상거래-매수$\n", "가상거래-매도$\n", "실거래-매수$\n", "실거래-매도$\n"};
    QStringList lines{QString::fromUtf8(objectKind == OBJECT_KIND_MARKET ? executed[tradeKind] : simulated[tradeKind])};
    const bool buy = tradeKind == 0 || tradeKind == 2;
    const int decimals = GetPacketFloatingPoint();
    const auto addItem = [&](const CTradeItem& trade) {
        QString date = trade.strText;
        if (date.isEmpty()) {
            const CPacketMemory* main = GetPacket(0);
            const double dateTime =
                main && trade.nIndex >= 0 && trade.nIndex < main->GetPacketSize() ? main->GetValue(PDT_DATETIME, trade.nIndex) : DBL_MAX;
            date = GetXPacketStringOfFormat(dateTime, 18, 0, 0);
        }
        lines << QStringLiteral("일시:%1\n").arg(date)
              << (buy ? QStringLiteral("매수가:%1\n") : QStringLiteral("매도가:%1\n"))
                     .arg(GetYPacketStringOfFormat(trade.dAmount, decimals, 1))
              << QStringLiteral("주수:%1\n").arg(GetYPacketStringOfFormat(trade.nFlag, decimals, 1));
    };
    const CTradeItem& trade = list.at(item);
    const int count = GetTradePosIndexCount(tradeKind, trade.nIndex);
    if (count == 1) {
        addItem(trade);
    } else {
        for (int n = 0; n < count; ++n) {
            const CTradeItem other = GetTradePosItem(tradeKind, trade.nIndex, n);
            if (other.nIndex >= 0)
                addItem(other);
        }
    }
    const QString text = lines.join(QString());
    QPainter* dc = m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
    int width = 0;
    for (const QString& line : std::as_const(lines))
        width = std::max(width, dc ? GetTextWidth(dc, line) : 0);
    SetToolTipExText(text);
    SetToolTipExRect(ToolTipExRect(*this, dc, point, text, width));
}
