// The domestic option board with open orders and positions beside each strike.
#include "OptionsLadders.h"

#include "SeriesRequest.h"
#include "LadderDeriv/GridManOptions.h"

namespace LadderDeriv {

// Decimals outside 0 to 9 are clamped and unreadable ones count as 0, so "350.5" with "2" is
// formatted as 350.5 with 2 places and "12" would give 9.
QString StrikeText(const QString& strike, const QString& decimals)
{
    return CGridManBase::FormatPrice(strike.toDouble(), qBound(0, decimals.toInt(), 9));
}

// The grid manager must be made first, because AddPanelsAndColumns does nothing without one.
// SetCurPriceMode then replaces the widths of the price, change and order columns, so those given
// in the list hold only until that call.
void CLadderDerivOpt::SetSubType(int subType)
{
    MakeGrid<CGridManJMOpt>();
    AddPanelsAndColumns(40, 221,
                        {{23, 0}, {24, 0}, {29, 50}, {30, 50}, {25, 25}, {26, 25}, {27, 25}, {28, 25}, {19, 50},
                         {42, 25}, {43, 25}, {44, 25}, {45, 25}, {47, 50}, {46, 50}, {41, 0}, {40, 0}});
    SetCurPriceMode(1);
    CLadderDerivBase::SetSubType(subType);
}

// A width of 0 takes a group off the board: mode 1 gives 40 to kinds 29 and 46, 60 to 30 and 47
// and 0 to the order kinds; mode 0 gives the order kinds 25 and the others 0.
void CLadderDerivOpt::SetCurPriceMode(int mode)
{
    if (!m_pGridMan)
        return;
    const int priceWidth = mode ? 60 : 0;
    const int changeWidth = mode ? 40 : 0;
    const int orderWidth = mode ? 0 : 25;
    for (int kind : {29, 46})
        m_pGridMan->SetColWeight(kind, changeWidth);
    for (int kind : {30, 47})
        m_pGridMan->SetColWeight(kind, priceWidth);
    for (int kind : {25, 26, 27, 28, 42, 43, 44, 45})
        m_pGridMan->SetColWeight(kind, orderWidth);
    m_pGridMan->LayoutColumns();
    m_pGridMan->ApplyColumnWidths();
    m_pGridMan->Redraw();
}

void CLadderDerivOpt::SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth)
{
    // The choice is stored before the grid check, so it is kept even when there is no grid to fill
    // yet.
    m_strSortOption = sortOption;
    m_strUnderlying = underlying;
    m_strYearMonth = yearMonth;
    if (!m_pGridMan)
        return;
    CGridManJM* grid = GetGridJM();
    const QString order = sortOption == QLatin1String("1") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QString text;
    int rows = 0;
    // Only call rows (series starting with 2) are read, as the put is derived from each. The cast
    // sorts strikes as numbers: as text, "100" would come before "97.5".
    const BOOL found =
        SelectRows(QStringLiteral("series, strike_p, p_dec, kospi_key, real_code"), QStringLiteral("SERIES"),
                   QStringLiteral("cme_tp = ? AND under_name = ? AND substr(exp_ym, 1, 6) = ? AND fo_tp = 'O'"
                                  " AND series LIKE '2%' ORDER BY CAST(strike_p AS REAL) ")
                       + order,
                   &text, &rows, {GetDayNightWord(), underlying, yearMonth});
    const bool loaded = LoadMasterSeries(found, text, rows, 5, [grid](const QStringList& f, int row) {
        SeriesRowInfo info;
        info.row = row;
        info.code = f[0];
        info.realCode = f[4];
        info.extra3 = StrikeText(f[1], f[2]);
        grid->SetSeriesRow(&info);
        // The put of the same strike: its code differs in the first character only.
        info.code.replace(0, 1, QLatin1Char('3'));
        grid->SetSeriesRow(&info);
        // The returned kospi_key becomes m_strSeriesKey, the market key of the quote request.
        return f[3];
    });
    // A row with too few fields makes the load fail, and then no quotes are requested.
    if (loaded)
        RequestQuotes();
}

// Each row adds two entries, kind 23 before kind 40, and a missing cell adds a blank one. That
// keeps the index at row * 2 plus the side: kind 40 of row 3 is entry 7.
void CLadderDerivBase::RequestDomesticCallPutQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    for (int row = 0; row < BodyRowCount(); ++row) {
        for (int kind : {23, 40}) {
            if (HasBodyCell(row, kind))
                entries << SeriesRequestEntry{m_strSeriesKey, BodyCellText(row, kind)};
            else
                entries << SeriesRequestEntry{};
        }
    }
    SendListRequest(true, BuildDomesticListRequest(entries));
}

void CLadderDerivOpt::RequestQuotes()
{
    RequestDomesticCallPutQuotes();
}

} // namespace LadderDeriv
