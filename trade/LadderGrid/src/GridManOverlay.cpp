// Hover and drag tracking, the lines and frames painted over the grid, the preview of a
// conditional order and the three alert prices.
#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/HOGridBase.h"
#include "LadderGrid/LadderAlert.h"
#include "LadderGrid/OrderEntryRules.h"
#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"

#include <QPainter>

namespace {

constexpr COLORREF kBuyLine = 15098915;
constexpr COLORREF kSellLine = 3946470;
constexpr int kMitMarket = 99989;

// A cell's rectangle in the grid window's coordinates.
CRect windowRect(const CDNCell_Base* cell)
{
    const ICellPanel* panel = cell->GetPanel();
    return panel ? panel->PanelToWindow(cell->GetRect()) : cell->GetRect();
}

QPoint centreOf(const CRect& rect)
{
    return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

} // namespace

void CGridManBase::TrackDrag(int /*button*/, CCellXY* pressed, int x, int y)
{
    if (!m_pGrid || !pressed)
        return;
    CDNCell_Base* from = GetCell(pressed);
    if (!from)
        return;
    const CRect fromRect = windowRect(from);
    const QPoint start = m_pGrid->mapToGlobal(QPoint(from->IsRightSide() ? fromRect.right : fromRect.left, fromRect.top));
    m_ptDrag = CPoint(start.x(), start.y());
    CDNCell_Base* to = m_pGrid->CellAt(x, y);
    int state = 1;
    int targetRow = -1;
    int targetCol = -1;
    if (to && to->GetAddress().m_nPanel == pressed->m_nPanel && to->GetAddress().m_nCol == pressed->m_nCol) {
        if (to == from) {
            const int line = from->GetLineType();
            if (line != 1 && line != 2 && line != 4) {
                InvalidatePanel(2);
                return;
            }
            state = 4;
        } else {
            state = 2;
            const CRect toRect = windowRect(to);
            const QPoint anchor = m_pGrid->mapToGlobal(centreOf(toRect));
            m_ptDrag = CPoint(anchor.x(), anchor.y());
        }
        targetRow = to->GetAddress().m_nRow;
        targetCol = to->GetAddress().m_nCol;
    }
    from->SetLine(state, targetRow, targetCol);
    InvalidatePanel(2);
}

void CGridManBase::TrackHover(int x, int y, int reset)
{
    if (reset)
        m_hover.Clear();
    CGridPanelBase* panel = m_pGrid ? m_pGrid->PanelAt(x, y) : nullptr;
    const int index = panel ? panel->GetPanelIndex() : -1;
    if (index != 0 && index != 2) {
        if (m_hover.m_nPanel == 2) {
            m_hover.Clear();
            InvalidatePanel(2);
        }
        return;
    }
    const CDNCell_Base* cell = m_pGrid->CellAt(x, y);
    const CCellXY address = cell ? cell->GetAddress() : CCellXY();
    if (address == m_hover)
        return;
    m_hover = address;
    InvalidatePanel(index);
    if (index == 0)
        InvalidatePanel(2);
}

void CGridManBase::ClearHover()
{
    m_hover.Clear();
    InvalidatePanel(2);
}

void CGridManBase::DrawOverlay(CDC* dc)
{
    if (!dc || !m_pGrid)
        return;
    dc->save();
    if (GetOption(39)) {
        const int width = GetOption(22) ? 2 : 1;
        const auto edge = [&](double price, bool top) {
            const SHogaRowEntry* entry = RowOf(price);
            CGridPanelBase* panel = GetPanel(2);
            if (!entry || !panel || panel->GetColCount() == 0)
                return;
            const CDNCell_Base* first = GetCellAt(2, entry->m_nRow, 0);
            const CDNCell_Base* last = GetCellAt(2, entry->m_nRow, panel->GetColCount() - 1);
            if (!first || !last)
                return;
            const CRect a = windowRect(first);
            const CRect b = windowRect(last);
            const int yLine = top ? a.top : a.bottom - width;
            dc->fillRect(QRect(a.left, yLine, b.right - a.left, width), Qt::black);
        };
        edge(m_itemInfo.Value(21), true);
        edge(m_itemInfo.Value(11), false);
    }
    if (m_hover.m_nPanel == 2) {
        const int kind = GetColKindAt(m_hover.m_nCol);
        const CDNCell_Base* cell = GetCell(&m_hover);
        if (cell && (kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 17 || kind == 18)) {
            dc->setBrush(Qt::NoBrush);
            dc->setPen(QPen(ColorFromRef(kBuyLine), 1));
            const CRect r = windowRect(cell);
            dc->drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
            if (kind == 5 || kind == 6) {
                if (const CDNCell_Base* price = GetCellAt(2, m_hover.m_nRow, GetColIndex(PRICE_KIND))) {
                    const CRect p = windowRect(price);
                    dc->drawRect(QRect(p.left, p.top, p.Width() - 1, p.Height() - 1));
                    dc->drawRect(QRect(p.left + 2, p.top + 2, p.Width() - 5, p.Height() - 5));
                }
            }
        }
    }
    dc->restore();
}

void CGridManBase::DrawOrderPreview(CDC* dc)
{
    if (!dc || !m_bShowPreview || !m_pGrid || m_hover.m_nPanel < 0)
        return;
    const CDNCell_Base* hovered = GetCell(&m_hover);
    if (!hovered)
        return;
    const int kind = GetColKindAt(m_hover.m_nCol);
    const bool sell = kind % 2 == 1;
    dc->save();
    QPen pen(ColorFromRef(sell ? kSellLine : kBuyLine), 1, Qt::DotLine);
    dc->setPen(pen);
    const auto line = [&](const CDNCell_Base* a, const CDNCell_Base* b) {
        if (a && b)
            dc->drawLine(centreOf(windowRect(a)), centreOf(windowRect(b)));
    };
    const auto rowCell = [&](const QString& price, int cellKind) -> const CDNCell_Base* {
        const SHogaRowEntry* entry = price.isEmpty() ? nullptr : m_mapRow.FindByPrice(ReadPriceText(price));
        return entry ? GetCellAt(2, entry->m_nRow, GetColIndex(cellKind)) : nullptr;
    };
    const int orderKind = m_nOrderKind;
    const bool profit = orderKind == 2 || orderKind == 5 || orderKind == 6;
    const bool loss = orderKind >= 3 && orderKind <= 6;
    if (m_nCondEntry && m_hover.m_nPanel == 0 && m_hover.m_nRow == GetRowMark(1)
        && (kind == 9 || kind == 15 || kind == 10 || kind == 16)) {
        // A market order from the market row: its legs sit in the opposite stop column.
        if (const SHogaRowEntry* current = RowOf(m_itemInfo.m_dCurPrice)) {
            const int side = sell ? 2 : 1;
            const int stopKind = sell ? 4 : 3;
            if (profit)
                line(hovered, rowCell(PriceTextOffset(current->m_strPlain, m_nTicks[0], side), stopKind));
            if (loss)
                line(hovered, rowCell(PriceTextOffset(current->m_strPlain, -m_nTicks[1], side), stopKind));
        }
    } else if (!m_nCondEntry && m_hover.m_nPanel == 2 && (kind == 3 || kind == 4)) {
        const SHogaRowEntry* entry = m_mapRow.FindByRow(m_hover.m_nRow);
        const int side = hovered->SideCode();
        if (entry && orderKind == 1) {
            const int rows = GetOption(kind == 3 ? 17 : 18);
            if (rows != kMitMarket) {
                const CDNCell_Base* target = rowCell(PriceTextOffset(entry->m_strPlain, rows, side), PRICE_KIND);
                line(hovered, target);
                if (target) {
                    const CRect r = windowRect(target);
                    dc->drawText(QRect(r.right + 2, r.top, 120, r.Height()), Qt::AlignVCenter | Qt::AlignLeft,
                                 CMemoryImpl::I18NScreen(QStringLiteral("Limit Order")));
                }
            }
        } else if (entry && m_nBalanceRow[kind == 3 ? 1 : 2] >= 0) {
            if (profit)
                line(hovered, rowCell(PriceTextOffset(entry->m_strPlain, -m_nTicks[0], side), PRICE_KIND));
            if (loss)
                line(hovered, rowCell(PriceTextOffset(entry->m_strPlain, m_nTicks[1], side), PRICE_KIND));
        }
    }
    dc->restore();
}

void CGridManBase::SetAlertPrice(const QString& which, const QString& priceText)
{
    const int index = which.trimmed().toInt() - 1;
    if (index < 0 || index > 2)
        return;
    LadderAlert alert;
    alert.Set(priceText, m_itemInfo.m_dCurPrice);
    m_alerts[index] = {alert.price, alert.direction, alert.armed};
}

int CGridManBase::CheckAlert(int index)
{
    if (index < 0 || index > 2)
        return 0;
    SAlertPrice& stored = m_alerts[index];
    LadderAlert alert{stored.m_dPrice, stored.m_nDirection, stored.m_bArmed};
    const int fired = alert.Check(m_itemInfo.m_dCurPrice);
    stored.m_bArmed = alert.armed;
    return fired;
}
