#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "PriceTexts.h"

#include <cmath>

// ---- tick bands

void CGridManBase::ClearTickBands()
{
    m_arrTickLower.clear();
    m_arrTickUpper.clear();
    m_arrTick.clear();
    m_tickLowerValues.clear();
    m_tickUpperValues.clear();
    m_tickValues.clear();
}

void CGridManBase::AddTickBand(const QString& lower, const QString& upper, const QString& tick)
{
    m_arrTickLower.append(lower);
    m_arrTickUpper.append(upper);
    m_arrTick.append(tick);
    m_tickLowerValues.append(lower.trimmed().toDouble());
    m_tickUpperValues.append(upper.trimmed().toDouble());
    m_tickValues.append(tick.trimmed().toDouble());
}

int CGridManBase::GetBaseTick(double* out) const
{
    if (m_tickValues.isEmpty())
        return 0;
    const double tick = m_tickValues.first();
    if (!(tick >= kEpsilon))
        return 0;
    if (out)
        *out = tick;
    return 1;
}

namespace {

// Which band covers a price: upward lower <= p < upper, downward lower < p <= upper;
// -1 when none does. Prices compare in whole base ticks (the integer part of
// price / tick + 5e-9), so 0.1 + 0.2 and 0.3 are the same price.
int CoveringBand(const QVector<double>& lower, const QVector<double>& upper, double price, double baseTick, bool up)
{
    const auto units = [baseTick](double v) { return std::trunc(v / baseTick + CGridManBase::kEpsilon); };
    const double p = units(price);
    for (int i = 0; i < lower.size() && i < upper.size(); ++i) {
        const double lo = units(lower[i]);
        const double hi = units(upper[i]);
        if (up ? (lo <= p && p < hi) : (lo < p && p <= hi))
            return i;
    }
    return -1;
}

} // namespace

double CGridManBase::GetTickAt(double price) const
{
    double base = 0.0;
    if (!GetBaseTick(&base))
        return 0.0;
    const int band = CoveringBand(m_tickLowerValues, m_tickUpperValues, price, base, true);
    return band < 0 ? 0.0 : m_tickValues.value(band);
}

double CGridManBase::StepPrice(double price, int up) const
{
    double base = 0.0;
    if (!GetBaseTick(&base))
        return 0.0;
    const int band = CoveringBand(m_tickLowerValues, m_tickUpperValues, price, base, up != 0);
    if (band < 0)
        return 0.0;
    const double tick = m_tickValues.value(band);
    return up ? price + tick : price - tick;
}

double CGridManBase::StepPriceN(double price, int up, int n) const
{
    const int decimals = m_itemInfo.Decimals();
    for (int i = 0; i < n; ++i)
        price = RoundPrice(StepPrice(price, up), decimals);
    return price;
}

int CGridManBase::CountTicks(double a, double b) const
{
    if (std::fabs(b) < kEpsilon)
        return 0;
    double p = qMin(a, b);
    const double top = qMax(a, b);
    const int decimals = m_itemInfo.Decimals();
    int count = 0;
    // At most as many steps as the row map can hold: a band table that stops short of the
    // larger price ends the count instead of looping.
    while (p < top - kEpsilon && count < CMapHogaRow::MAX_ROWS) {
        const double next = StepPrice(p, 1);
        if (next <= p)
            break;
        p = RoundPrice(next, decimals);
        ++count;
    }
    return count;
}

double CGridManBase::RoundPrice(double price, int decimals)
{
    const int digits = qBound(0, decimals, 15);
    long long units = 0;
    // Both sides exact below 2^53: the quotient is the double nearest the decimal text.
    if (PriceUnits(price, digits, &units))
        return units == 0 ? 0.0 : double(units) / PowerOfTen(digits);
    return FormatPrice(price, digits).toDouble();
}

QString CGridManBase::FormatPrice(double price, int decimals)
{
    return PriceText(price, decimals);
}

const SHogaRowEntry* CGridManBase::RowOf(double price) const
{
    return m_mapRow.FindByPrice(price);
}

int CGridManBase::RowDistance(double a, double b, int side) const
{
    const SHogaRowEntry* ra = RowOf(a);
    const SHogaRowEntry* rb = RowOf(b);
    if (!ra || !rb)
        return 0;
    const int distance = ra->m_nRow - rb->m_nRow;
    return side == 2 ? -distance : distance;
}

QString CGridManBase::PriceTextOffset(const QString& priceText, int n, int side) const
{
    QString text = priceText;
    text.remove(QLatin1Char(','));
    bool ok = false;
    const double price = text.trimmed().toDouble(&ok);
    const SHogaRowEntry* entry = ok ? RowOf(price) : nullptr;
    if (!entry)
        return QString();
    // Row 0 is the highest price: a buy moves up (towards lower rows), a sell down.
    const int target = side == 2 ? entry->m_nRow + n : entry->m_nRow - n;
    const SHogaRowEntry* to = m_mapRow.FindByRow(target);
    return to ? to->m_strPlain : QString();
}

double CGridManBase::PriceForShortKey(int side, int choice) const
{
    const SItemInfo& info = m_itemInfo;
    if (choice == 1)
        return info.m_dCurPrice;
    const double* own = side == 2 ? info.m_dSellPrice : info.m_dBuyPrice;
    const double* other = side == 2 ? info.m_dBuyPrice : info.m_dSellPrice;
    if (side != 1 && side != 2)
        return 0.0;
    if (choice >= 3 && choice <= 5)
        return own[choice - 3];
    if (choice >= 6 && choice <= 8)
        return other[choice - 6];
    return 0.0;
}

void CGridManBase::CenterOnPrice(int index)
{
    CGridPanelBase* body = GetPanel(2);
    const SHogaRowEntry* entry = RowOf(m_itemInfo.Value(index));
    if (!body || !entry)
        return;
    body->ScrollToRow(entry->m_nRow - body->GetVisibleRowSpan() / 2);
    body->InvalidatePanel(0);
}

// ---- price rows

int CGridManBase::BuildPriceRows(SItemInfo* info)
{
    // The rows, quotes and marks all read the grid manager's own record.
    if (info && info != &m_itemInfo)
        m_itemInfo = *info;
    const SItemInfo& item = m_itemInfo;
    const int decimals = item.Decimals();
    double low = item.m_dLowerLimit;
    const double high = item.m_dUpperLimit;
    double base = 0.0;
    if (!GetBaseTick(&base))
        return 0;
    if (low > 0.0) {
        const double scale = std::pow(10.0, qBound(0, decimals, 15));
        const long long lowUnits = std::llround(low * scale);
        const long long tickUnits = std::llround(base * scale);
        if (tickUnits > 0 && lowUnits % tickUnits != 0)
            low = std::floor(low / base + kEpsilon) * base;
    }
    const double startTick = low > kEpsilon ? GetTickAt(low) : base;
    // A range the row map cannot hold fails here, before anything is cleared, so the
    // ladder keeps showing the rows it had.
    if (!m_mapRow.CanHold(low, high, startTick))
        return 0;

    m_nBalanceRow[0] = m_nBalanceRow[1] = m_nBalanceRow[2] = -1;
    ClearBandsAndMarkers();
    UpdateOrderTotals();
    // The rates are taken against the reference of this snapshot; the map makes a row's
    // texts when the row is first looked up.
    if (!m_mapRow.Init(low, high, startTick, decimals, item.m_dRefPrice > kEpsilon ? item.m_dRefPrice : 0.0))
        return 0;

    double p = low;
    for (int guard = 0; guard < CMapHogaRow::MAX_ROWS; ++guard) {
        m_mapRow.Add(p);
        const double next = StepPrice(p, 1);
        // A price no band covers has no next price: the rows found so far stand.
        if (next <= p)
            break;
        p = RoundPrice(next, decimals);
        if (p - kEpsilon >= high)
            break;
    }
    m_mapRow.Reverse();

    if (CGridPanelBase* body = GetPanel(2)) {
        body->BuildGrid(m_pBodyCellClass ? m_pBodyCellClass : CDNCell_Hoga::Class(), m_mapRow.TotalRows(),
                        GetColCount());
        const int priceColumn = GetColIndex(PRICE_KIND);
        const int rateColumn = GetColIndex(RATE_KIND);
        body->ForEachRow(CGridPanelBase::RowChangeKey(CGridPanelBase::RowPriceTexts), [this, body, priceColumn, rateColumn](int row) {
            const SHogaRowEntry* entry = m_mapRow.FindByRow(row);
            if (!entry)
                return;
            if (CDNCell_Base* cell = body->CellOf(row, priceColumn))
                cell->SetText(entry->m_strDisplay, 0);
            if (CDNCell_Base* cell = body->CellOf(row, rateColumn))
                cell->SetText(entry->m_strRate, 0);
        });
    }

    ApplyColors(2, 0);
    ApplyGridColors();
    ApplyColumns();
    OnGridHeightChanged(0);
    UpdateDepth(0);
    UpdateDepth(1);
    if (GetOptionV(30) == 0)
        CenterOnPrice(6);
    Invalidate();
    return 1;
}

// ---- quotes, marks and totals

void CGridManBase::UpdateDepth(int which)
{
    const SItemInfo& item = m_itemInfo;
    if (which == 0) {
        if (m_pHogaMan) {
            for (int level = 0; level < m_nDepth; ++level) {
                m_pHogaMan->PutQuantity(level, 15, 0, item.m_dSellPrice[level], item.m_dSellQty[level], GetColor(18),
                                        nullptr);
                m_pHogaMan->PutQuantity(level, 16, 0, item.m_dBuyPrice[level], item.m_dBuyQty[level], GetColor(19),
                                        nullptr);
                m_pHogaMan->PutQuantity(level, 9, 0, item.m_dSellPrice[level], item.m_dSellCount[level],
                                        GetColor(18), nullptr);
                m_pHogaMan->PutQuantity(level, 10, 0, item.m_dBuyPrice[level], item.m_dBuyCount[level],
                                        GetColor(19), nullptr);
            }
        }
        if (item.m_bProjection) {
            if (m_pHogaMan)
                m_pHogaMan->PutMark(0, PRICE_KIND, 3, item.m_dProjectedPrice, GetColor(3), GetColor(34));
            m_dProjectedShown = item.m_dProjectedPrice;
        } else if (m_dProjectedShown > kEpsilon) {
            for (int kind : {int(PRICE_KIND), int(RATE_KIND)})
                if (CDNCell_Base* cell = GetCellAtPrice(2, m_dProjectedShown, kind))
                    cell->ClearLayer(3);
            m_dProjectedShown = 0.0;
        }
        InvalidatePanel(2);
        UpdateTotals();
        return;
    }
    if (m_pHogaMan) {
        m_pHogaMan->PutMark(0, PRICE_KIND, 4, item.m_dCurPrice, COLORREF(GetOption(2)), 0xFFFFFF);
        m_pHogaMan->PutMark(0, PRICE_KIND, 5, item.m_dHigh, CDrawer::PASS, CDrawer::PASS);
        m_pHogaMan->PutMark(0, PRICE_KIND, 7, item.m_dLow, CDrawer::PASS, CDrawer::PASS);
        m_pHogaMan->PutMark(0, PRICE_KIND, 6, item.m_dRefPrice, CDrawer::PASS, CDrawer::PASS);
        m_pHogaMan->PutMark(0, PRICE_KIND, 8, item.m_dMarkPrice, CDrawer::PASS, CDrawer::PASS);
    }
    InvalidatePanel(2);
    UpdateTotals();
    if (const SHogaRowEntry* entry = RowOf(item.m_dCurPrice))
        RaiseEvent(52, entry->m_strPlain);
    if (GetOption(22))
        CenterOnPrice(21);
}

void CGridManBase::UpdateTotals()
{
    CGridPanelBase* totals = GetPanel(4);
    if (!totals)
        return;
    const std::pair<int, double> values[] = {{15, m_itemInfo.m_dTotalSellQty},
                                             {16, m_itemInfo.m_dTotalBuyQty},
                                             {9, m_itemInfo.m_dTotalSellCount},
                                             {10, m_itemInfo.m_dTotalBuyCount}};
    for (const auto& [kind, value] : values)
        if (CDNCell_Base* cell = totals->CellOf(0, GetColIndex(kind)))
            cell->SetIntText(value);
    totals->InvalidatePanel(0);
}

void CGridManBase::ColorPriceCells()
{
    CGridPanelBase* body = GetPanel(2);
    if (!body)
        return;
    const int priceColumn = GetColIndex(PRICE_KIND);
    const int rateColumn = GetColIndex(RATE_KIND);
    // The reference, the option and the colours as they are now: a row made later shows
    // what this pass showed.
    const double reference = m_itemInfo.m_dRefPrice;
    const bool plain = GetOption(32) != 0;
    const COLORREF above = GetColor(13);
    const COLORREF below = GetColor(12);
    const COLORREF level = GetColor(33);
    const COLORREF back = GetColor(22);
    body->ForEachRow(CGridPanelBase::RowChangeKey(CGridPanelBase::RowPriceColors), [=, this](int row) {
        COLORREF text = 0;
        if (!plain) {
            const SHogaRowEntry* entry = m_mapRow.FindByRow(row);
            const double price = entry ? entry->m_strPlain.toDouble() : 0.0;
            text = price > reference ? above : price < reference ? below : level;
        }
        for (int column : {priceColumn, rateColumn}) {
            if (CDNCell_Base* cell = body->CellOf(row, column)) {
                cell->SetTextColor(text);
                cell->SetBackColor(back);
            }
        }
    });
}
