#include "LadderGrid/GridManBase.h"

#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/DNCellHoga.h"
#include "LadderGrid/Drawer.h"
#include "LadderGrid/GridPanelBase.h"
#include "LadderGrid/InHogaMan.h"
#include "LadderGrid/InShowerMan.h"
#include "PriceTexts.h"

#include <algorithm>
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

// A price of `units` units of the last decimal, as RoundPrice gives it.
double PriceOfUnits(long long units, int digits)
{
    return units == 0 ? 0.0 : double(units) / PowerOfTen(digits);
}

// Whether no price lies in two bands: each price then has one band, and a price that a
// band covers has that band.
bool BandsApart(const QVector<double>& lower, const QVector<double>& upper, double baseTick)
{
    const auto units = [baseTick](double v) { return std::trunc(v / baseTick + CGridManBase::kEpsilon); };
    const int count = int(std::min(lower.size(), upper.size()));
    for (int i = 0; i < count; ++i)
        for (int k = i + 1; k < count; ++k)
            if (!(units(upper[i]) <= units(lower[k]) || units(upper[k]) <= units(lower[i])))
                return false;
    return true;
}

// A run of steps within one band. From a price on the grid of its decimals, a step within
// its band adds (or takes) the band's tick in units of the last decimal, exactly as
// StepPrice and RoundPrice give it: the sum's error stays far below the half unit where
// the rounding could go the other way. The run's prices go one way, so the steps whose
// prices stay in the band (and below `below`, upwards) are the first ones, found by
// halving. 0 when the price is off its grid, no band or more than one could cover it,
// the tick is no whole number of units, or the units could leave RoundPrice's exact range.
int StepRun(const QVector<double>& lower, const QVector<double>& upper, const QVector<double>& ticks,
            double baseTick, int decimals, double price, bool up, int most, double below, long long* units,
            long long* tickUnits)
{
    const int digits = qBound(0, decimals, 15);
    long long start = 0;
    if (most < 1 || !PriceUnits(price, digits, &start) || PriceOfUnits(start, digits) != price)
        return 0;
    const int band = CoveringBand(lower, upper, price, baseTick, up);
    if (band < 0 || !BandsApart(lower, upper, baseTick))
        return 0;
    const double scaledTick = ticks.value(band) * PowerOfTen(digits);
    if (!(scaledTick >= 1.0 && scaledTick < 1e9))
        return 0;
    const long long tick = std::llround(scaledTick);
    if (std::fabs(scaledTick - double(tick)) > 1e-7)
        return 0;
    const long long room = (999999998LL - (start < 0 ? -start : start)) / tick;
    if (room < 1)
        return 0;
    most = int(std::min<long long>(most, room));
    const long long step = up ? tick : -tick;
    const auto stays = [&](long long j) {
        const double p = PriceOfUnits(start + j * step, digits);
        return CoveringBand(lower, upper, p, baseTick, up) == band && (!up || p < below);
    };
    if (!stays(0))
        return 0;
    // The last step taken from a price that stays: `taken` stays, `beyond` does not.
    int taken = 0;
    int beyond = most;
    while (beyond - taken > 1) {
        const int middle = taken + (beyond - taken) / 2;
        (stays(middle) ? taken : beyond) = middle;
    }
    if (stays(beyond))
        taken = beyond;
    *units = start;
    *tickUnits = step;
    // The prices 0 .. taken stay: as many steps as most allows from them.
    return std::min(taken + 1, most);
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
    double base = 0.0;
    const bool banded = GetBaseTick(&base) != 0;
    for (int i = 0; i < n;) {
        long long units = 0;
        long long step = 0;
        const int run = banded ? StepRun(m_tickLowerValues, m_tickUpperValues, m_tickValues, base, decimals, price,
                                         up != 0, n - i, HUGE_VAL, &units, &step)
                               : 0;
        if (run > 0) {
            price = PriceOfUnits(units + run * step, qBound(0, decimals, 15));
            i += run;
            continue;
        }
        const double next = RoundPrice(StepPrice(price, up), decimals);
        // A price no band steps from (below the bands, 0) steps to itself from then on.
        const bool stays = next == price;
        price = next;
        if (stays)
            break;
        ++i;
    }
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
    double base = 0.0;
    const bool banded = GetBaseTick(&base) != 0;
    while (p < top - kEpsilon && count < CMapHogaRow::MAX_ROWS) {
        long long units = 0;
        long long step = 0;
        const int run = banded ? StepRun(m_tickLowerValues, m_tickUpperValues, m_tickValues, base, decimals, p, true,
                                         CMapHogaRow::MAX_ROWS - count, top - kEpsilon, &units, &step)
                               : 0;
        if (run > 0) {
            p = PriceOfUnits(units + run * step, qBound(0, decimals, 15));
            count += run;
            continue;
        }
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
        return PriceOfUnits(units, digits);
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

namespace {

bool g_colorRowsBeforeThemePass = false;
bool g_writeDepthInSnapshotThemePass = false;

} // namespace

void CGridManBase::ColorRowsBeforeThemePass(bool always)
{
    g_colorRowsBeforeThemePass = always;
}

void CGridManBase::WriteDepthInSnapshotThemePass(bool always)
{
    g_writeDepthInSnapshotThemePass = always;
}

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
    // The steps left in the band the price is in, each adding the band's tick in units.
    int run = 0;
    long long units = 0;
    long long step = 0;
    const double scale = PowerOfTen(decimals);
    for (int guard = 0; guard < CMapHogaRow::MAX_ROWS;) {
        if (run > 0) {
            // The steps left in the band, each adding its price and taking the next (as
            // PriceOfUnits gives it, with the power of ten taken once), at once.
            bool ended = false;
            const int added = m_mapRow.AddSteps(&p, &units, step, scale, std::min(run, CMapHogaRow::MAX_ROWS - guard),
                                                high, kEpsilon, &ended);
            if (ended)
                break;
            run -= added;
            guard += added;
            continue;
        }
        m_mapRow.Add(p);
        if (run == 0)
            run = StepRun(m_tickLowerValues, m_tickUpperValues, m_tickValues, base, decimals, p, true,
                          CMapHogaRow::MAX_ROWS, HUGE_VAL, &units, &step);
        if (run > 0) {
            --run;
            units += step;
            p = units == 0 ? 0.0 : double(units) / scale;
        } else {
            const double next = StepPrice(p, 1);
            // A price no band covers has no next price: the rows found so far stand.
            if (next <= p)
                break;
            p = RoundPrice(next, decimals);
        }
        if (p - kEpsilon >= high)
            break;
        ++guard;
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

    // A theme pass that colours the rows itself would undo the colours given here: it
    // loads the theme's colours, then gives every row its layout's colours and cells.
    if (!ThemePassColorsPriceRows() || g_colorRowsBeforeThemePass)
        ApplyColors(2, 0);
    // The bag pass in the theme pass writes the book's levels and marks, which the lines
    // below write again with the same values: it may leave them to these (ApplyProperties
    // says when), so that the rows they make are made once the columns and frames are set,
    // not made first and then passed over by each. A blink a write could start stands.
    m_bSnapshotThemePass = !g_writeDepthInSnapshotThemePass && !(IsBlinkEnabled() && !IsBlinkSuppressed());
    ApplyGridColors();
    m_bSnapshotThemePass = false;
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
    // Held, the cells are left as they are; the totals, the events and the view are not.
    const bool cells = !m_bDepthCellsHeld;
    if (which == 0) {
        if (m_pHogaMan && cells) {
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
        if (cells && item.m_bProjection) {
            if (m_pHogaMan)
                m_pHogaMan->PutMark(0, PRICE_KIND, 3, item.m_dProjectedPrice, GetColor(3), GetColor(34));
            m_dProjectedShown = item.m_dProjectedPrice;
        } else if (cells && m_dProjectedShown > kEpsilon) {
            for (int kind : {int(PRICE_KIND), int(RATE_KIND)})
                if (CDNCell_Base* cell = GetCellAtPrice(2, m_dProjectedShown, kind))
                    cell->ClearLayer(3);
            m_dProjectedShown = 0.0;
        }
        InvalidatePanel(2);
        UpdateTotals();
        return;
    }
    if (m_pHogaMan && cells) {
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
