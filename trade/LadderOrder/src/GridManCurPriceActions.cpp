// Clicks, totals, host events and the overlay of the current-price layout.
#include "LadderOrder/GridManCurPrice.h"

#include "LayoutHelpers.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "platform/GdiColor.h"

#include <QPainter>

int CGridManCurPrice::OnCellAction(int button, CCellXY* pressed, int, int, int, int)
{
    if (!pressed)
        return 0;
    const int kind = GetColKindAt(pressed->m_nCol);
    if (pressed->m_nPanel == 0 && button == 0) {
        if (kind == PRICE_KIND) {
            if (LayoutMode() == 2) {
                CenterOnPrice(6);
                RaiseEvent(500, QStringLiteral("QTY"));
            }
            return 0;
        }
        const bool toCounts = kind == 11 || kind == 12;
        if (!toCounts && kind != 9 && kind != 10)
            return 0;
        // The counts and the changes share their room: a click on one pair's title shows
        // the other pair.
        const int shown = toCounts ? 9 : 11;
        const int hidden = toCounts ? 11 : 9;
        SetColWeight(shown, 20);
        SetColWeight(shown + 1, 20);
        SetColWeight(hidden, 0);
        SetColWeight(hidden + 1, 0);
        ShowColumns(shown, shown + 1, 1);
        ShowColumns(hidden, hidden + 1, 0);
        DistributeColumnWidths();
        ApplyColumns();
        Invalidate();
        if (GetControl())
            GetControl()->PlaceCellControls();
        return 0;
    }
    if (pressed->m_nPanel == 2 && kind == PRICE_KIND) {
        const CDNCell_Base* cell = GetCell(pressed);
        RaiseBagEvent(102, {{QStringLiteral("_CURPRICE_PRICE_"), cell ? cell->GetRawText() : QString()},
                            {QStringLiteral("_NAME_"), GetControl() ? GetControl()->GetName() : QString()},
                            {QStringLiteral("_JM_"), GetItemInfo()->m_strCode},
                            {QStringLiteral("_CURPRICE_BYSL_"),
                             pressed->m_nRow < GetDepth() ? QStringLiteral("2") : QStringLiteral("1")}});
    }
    return 0;
}

void CGridManCurPrice::RaiseBagEvent(int event, const QList<std::pair<QString, QString>>& pairs)
{
    CParseProperty bag;
    for (const auto& [key, value] : pairs)
        bag.SetValue(key, value);
    RaiseEvent(event, bag.GetJson());
}

void CGridManCurPrice::UpdateTitle()
{
    if (GetPanel(0)) {
        if (CDNCell_Base* title = GetCellAt(0, 0, GetColIndex(PRICE_KIND)))
            title->SetText(GetItemInfo()->m_strText7, 1);
        InvalidatePanel(0);
    }
}

void CGridManCurPrice::UpdateTotals()
{
    const SItemInfo* item = GetItemInfo();
    UpdateTitle();
    if (CGridPanelBase* totals = GetPanel(4)) {
        const int last = totals->GetColCount() - 1;
        if (last >= 0)
            for (const int row : {1, 2})
                if (row < totals->GetRowCount())
                    totals->SetRowBackColor(row, 0, last, GetColor(20));
        const auto cell = [&](int row, int kind) { return totals->CellOf(row, GetColIndex(kind)); };
        const struct { int row; int kind; int value; bool whole; } values[] = {
            {0, 15, 91, false}, {0, 16, 92, false}, {0, 11, 95, false}, {0, 12, 96, false}, {0, 9, 93, false},
            {0, 10, 94, false}, {0, 19, 98, false}, {1, 16, 100, true}, {1, 15, 101, true}, {2, 16, 102, false},
            {2, 15, 103, false}};
        for (const auto& v : values) {
            if (CDNCell_Base* target = cell(v.row, v.kind)) {
                if (v.whole)
                    target->SetWholeText(item->Value(v.value));
                else
                    target->SetIntText(item->Value(v.value));
            }
        }
        const QString state = item->m_strTexts[3];
        if (state == QLatin1String("5") || state == QLatin1String("2") || state == QLatin1String("3"))
            if (CDNCell_Base* target = cell(0, PRICE_KIND))
                target->SetTextColor(GetColor(33));
        totals->InvalidatePanel(0);
    }
    RaiseShareEvents();
}

void CGridManCurPrice::RaiseShareEvents()
{
    const SItemInfo* item = GetItemInfo();
    const QString name = GetControl() ? GetControl()->GetName() : QString();
    if (GetOption(34)) {
        const int total = int(item->Value(91)) + int(item->Value(92));
        if (total > 0)
            RaiseBagEvent(103, {{QStringLiteral("_NAME_"), name},
                                {QStringLiteral("_JM_"), item->m_strCode},
                                {QStringLiteral("_TSQ_"), QString::number(int(item->Value(91) / total * 100))},
                                {QStringLiteral("_TBQ_"), QString::number(int(item->Value(92) / total * 100))}});
    }
    if (!GetOption(35))
        return;
    QList<std::pair<QString, QString>> pairs{{QStringLiteral("_NAME_"), name}, {QStringLiteral("_JM_"), item->m_strCode}};
    for (int n = 1; n <= GetDepth(); ++n) {
        const struct { const char* quantityKey; const char* priceKey; double price; double quantity; } sides[] = {
            {"_SQ%1_", "_S%1_", item->m_dSellPrice[n - 1], item->m_dSellQty[n - 1]},
            {"_BQ%1_", "_B%1_", item->m_dBuyPrice[n - 1], item->m_dBuyQty[n - 1]}};
        for (const auto& s : sides) {
            const SHogaRowEntry* entry = RowOf(s.price);
            pairs.append({QString::fromLatin1(s.quantityKey).arg(n),
                          entry ? QString::number(int(s.quantity)) : QStringLiteral("0")});
            pairs.append({QString::fromLatin1(s.priceKey).arg(n), entry ? entry->m_strPlain : QStringLiteral("0.00")});
        }
    }
    RaiseBagEvent(104, pairs);
}

void CGridManCurPrice::DrawOverlay(CDC* dc)
{
    CGridPanelBase* prices = GetPanel(2);
    if (!dc || !prices || prices->GetColCount() == 0)
        return;
    const CDNCell_Base* first = prices->CellOf(GetDepth(), 0);
    const CDNCell_Base* last = prices->CellOf(GetDepth(), prices->GetColCount() - 1);
    dc->save();
    const QColor line = ColorFromRef(GetColor(31));
    if (first && last) {
        // The border between the sell and the buy levels.
        const CRect a = prices->PanelToWindow(first->GetRect());
        const CRect b = prices->PanelToWindow(last->GetRect());
        dc->fillRect(QRect(a.left, a.top, b.right - a.left, 1), line);
    }
    if (m_hover.m_nPanel == 2 && GetColKindAt(m_hover.m_nCol) == PRICE_KIND) {
        if (const CDNCell_Base* hovered = GetCellAt(2, m_hover.m_nRow, m_hover.m_nCol)) {
            const CRect r = prices->PanelToWindow(hovered->GetRect());
            dc->setPen(line);
            dc->setBrush(Qt::NoBrush);
            dc->drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
        }
    }
    dc->restore();
}
