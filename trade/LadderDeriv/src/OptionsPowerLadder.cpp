// The option value boards: domestic and overseas, calls and puts paired by position.
#include "OptionsLadders.h"

#include "SeriesRequest.h"
#include "LadderDeriv/GridManOptions.h"

namespace LadderDeriv {

// The columns are added from left to right and mirror each other around the strike in kind 19: 12
// kinds stand before it and 12 after it, 25 in all. Both runs of nine (31 to 39 and 48 to 56)
// start with width 0.
void CLadderDerivOpt_Power::SetSubType(int subType)
{
    MakeGrid<CGridManJMOpt_Power>();
    QList<QPair<int, int>> columns{{23, 0}, {24, 0}, {30, 50}};
    for (int kind = 31; kind <= 39; ++kind)
        columns.append({kind, 0});
    columns.append({{19, 60}, {47, 50}});
    for (int kind = 48; kind <= 56; ++kind)
        columns.append({kind, 0});
    columns.append({{41, 0}, {40, 0}});
    AddPanelsAndColumns(21, 221, columns);
    CLadderDerivBase::SetSubType(subType);
}

// The overseas board uses this same sequence and overrides only the query and the placing. The
// underlying is stored first because QueryStrikes takes it from the member, not from a parameter.
void CLadderDerivOpt_Power::SetUnderlying(const QString& sortOption, const QString& underlying,
                                          const QString& yearMonth)
{
    m_strUnderlying = underlying;
    if (!m_pGridMan)
        return;
    // Calls must come first: their pass sets the number of rows, and the puts are then placed into
    // those same rows by index.
    for (bool calls : {true, false}) {
        QString text;
        int rows = 0;
        // A side without rows is skipped, and the other side is still tried.
        if (!QueryStrikes(calls, sortOption, yearMonth, &text, &rows))
            continue;
        if (calls)
            GetGridJM()->ResetSeriesRows(rows);
        // A row that is too short ends the whole load, so neither the remaining side nor the
        // quotes are asked for.
        if (!PlaceStrikes(text))
            return;
        FinishPlacing();
    }
    RequestQuotes();
}

// Both passes must sort alike, since strikes are never compared when paired: put row 5 simply
// lands beside call row 5. The direction is ascending for "1" and descending for anything else.
bool CLadderDerivOpt_Power::QueryStrikes(bool calls, const QString& sortOption, const QString& yearMonth, QString* text,
                              int* rows)
{
    const QString order = sortOption == QLatin1String("1") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    return SelectRows(QStringLiteral("series, strike_p, p_dec, kospi_key, real_code"), QStringLiteral("SERIES"),
                      QStringLiteral("cme_tp = ? AND under_name = ? AND substr(exp_ym, 1, 6) = ? AND fo_tp = 'O'"
                                     " AND series LIKE ? ORDER BY CAST(strike_p AS REAL) ")
                          + order,
                      text, rows,
                      {GetDayNightWord(), m_strUnderlying, yearMonth,
                       calls ? QStringLiteral("2%") : QStringLiteral("3%")});
}

// The fields follow the select list of QueryStrikes, so a change there must be repeated here. The
// minimum of 5 covers f[4], the highest index read.
bool CLadderDerivOpt_Power::PlaceStrikes(const QString& text)
{
    CGridManJM* grid = GetGridJM();
    return PlaceMasterRows(text, 5, [grid](const QStringList& f, int row) {
        SeriesRowInfo info;
        info.row = row;
        info.code = f[0];
        info.realCode = f[4];
        info.extra3 = StrikeText(f[1], f[2]);
        grid->SetSeriesRow(&info);
        return f[3];
    });
}

void CLadderDerivOpt_Power::RequestQuotes()
{
    RequestDomesticCallPutQuotes();
}

// The market kind is set on the new grid manager before any panel or column is added.
void CLadderDerivOpt_PowerOS::SetSubType(int subType)
{
    MakeGrid<CGridManJMOpt_PowerOS>()->SetMarketKind(2);
    AddPanelsAndColumns(21, 221,
                        {{23, 0}, {24, 0}, {30, 50}, {31, 0}, {19, 60}, {47, 50}, {48, 0}, {41, 0}, {40, 0}});
    CLadderDerivBase::SetSubType(subType);
}

// The sort option is ignored here: strikes run from high to low on both sides, which keeps the
// pairing by position. The join on comd brings in tsiz from the product table.
bool CLadderDerivOpt_PowerOS::QueryStrikes(bool calls, const QString&, const QString& yearMonth, QString* text, int* rows)
{
    return SelectRowsWhere(QStringLiteral("a.code, a.strk, a.pind, a.ExchName, a.VenderCode, b.tsiz"),
                           QStringLiteral("OPCODE a, OPITEM b"),
                           QStringLiteral("a.comd = b.comd AND b.trdf = '0' AND b.basecomd = ? AND a.yymm = ?"
                                          " AND a.otyp = ? ORDER BY CAST(a.strk AS REAL) DESC"),
                           text, rows,
                           {m_strUnderlying, yearMonth, calls ? QStringLiteral("C") : QStringLiteral("P")});
}

// Pind and tsiz travel along as extra1 and extra2, the two notation values of an overseas price,
// while the strike is passed as it was read, without StrikeText. The returned ExchName becomes
// m_strSeriesKey, which RequestQuotes sends as the exchange.
bool CLadderDerivOpt_PowerOS::PlaceStrikes(const QString& text)
{
    CGridManJM* grid = GetGridJM();
    return PlaceMasterRows(text, 6, [grid](const QStringList& f, int row) {
        SeriesRowInfo info;
        info.row = row;
        info.code = f[0];
        info.realCode = f[4];
        info.extra1 = f[2];
        info.extra2 = f[5];
        info.extra3 = f[1];
        grid->SetSeriesRow(&info);
        return f[3];
    });
}

void CLadderDerivOpt_PowerOS::RequestQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    for (int row = 0; row < BodyRowCount(); ++row) {
        // Each side needs both its series code and its real-time code. If either cell is missing,
        // a blank entry holds the place, so the put of row 2 is still entry 5.
        for (const auto& [code, real] : {QPair<int, int>{23, 24}, QPair<int, int>{40, 41}}) {
            if (HasBodyCell(row, code) && HasBodyCell(row, real))
                entries << SeriesRequestEntry{m_strSeriesKey, BodyCellText(row, code), BodyCellText(row, real)};
            else
                entries << SeriesRequestEntry{};
        }
    }
    SendListRequest(false, BuildOverseasListRequest(entries));
}

} // namespace LadderDeriv
