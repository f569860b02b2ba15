// The futures boards with one row per series: domestic and overseas.
#include "FuturesLadders.h"

#include "SeriesRequest.h"
#include "LadderDeriv/GridManFutures.h"

namespace LadderDeriv {

// The pairs name a column kind and a number for it; kind 57 has to be among them because
// RequestQuotes reads the series code back from that column. Sub type 1 adds kind 60, which sub
// type 0 leaves out. Another value still makes the grid but gets no panels or columns here.
void CLadderDerivFut::SetSubType(int subType)
{
    MakeGrid<CGridManJMFut>();
    if (subType == 0) {
        AddPanelsAndColumns(40, 221, {{57, 70}, {58, 0}, {59, 40}, {61, 40}, {62, 40}, {63, 40}, {64, 40}});
    } else if (subType == 1) {
        AddPanelsAndColumns(21, 221,
                            {{57, 80}, {58, 0}, {59, 100}, {60, 100}, {61, 0}, {62, 0}, {63, 0}, {64, 0}});
    }
    CLadderDerivBase::SetSubType(subType);
}

void CLadderDerivFut::SetUnderlying(const QString& sortOption, const QString& underlying, const QString& yearMonth)
{
    // The choice is stored before the grid is tested, so it is kept even when there is no grid to
    // load.
    m_strSortOption = sortOption;
    m_strUnderlying = underlying;
    m_strYearMonth = yearMonth;
    if (!m_pGridMan || !LoadDomesticFutures())
        return;
    RequestQuotes();
    CGridManJM* grid = GetGridJM();
    // The text mode belongs to each cell, so it is set after the rows are loaded. A nonzero option
    // 36 picks alternate text 0, which SetSeriesRow fills with the code.
    grid->SetNameTextMode(grid->GetOption(36) ? 0 : -1);
}

void CLadderDerivFut::RequestQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    for (int row = 0; row < BodyRowCount(); ++row)
        entries << SeriesRequestEntry{m_strSeriesKey, BodyCellText(row, 57)};
    SendListRequest(true, BuildDomesticListRequest(entries));
}

void CLadderDerivFutOS::SetSubType(int subType)
{
    // The request for an overseas row is built from kinds 69, 57 and 58, so these columns are
    // needed even where their number is 0.
    MakeGrid<CGridManJMFutOS>()->SetMarketKind(2);
    AddPanelsAndColumns(21, 221, {{57, 0}, {58, 0}, {68, 70}, {59, 20}, {60, 30}, {69, 0}});
    CLadderDerivBase::SetSubType(subType);
}

void CLadderDerivFutOS::SetUnderlying(const QString&, const QString& underlying, const QString&)
{
    m_strUnderlying = underlying;
    if (!m_pGridMan)
        return;
    QString text;
    int rows = 0;
    // The lambda below reads the fields by position, so the order of this column list and the 7
    // passed on have to agree with it. A yymm of 202409 loses its first four characters and gives
    // the label "  [09월]" followed by the name.
    const BOOL found =
        SelectRowsWhere(QStringLiteral("CODE, NAME, ExchName, VenderCode, pind, tsiz, yymm"), QStringLiteral("FUCODE"),
                        QStringLiteral("sect = ? AND lmon = 1"), &text, &rows, {underlying});
    const bool loaded = LoadMasterSeries(found, text, rows, 7, [this](const QStringList& f, int row) {
        return PlaceOverseasFuture(f, row, QStringLiteral("  [%1월]%2").arg(f[6].mid(4), f[1]), f[2]);
    });
    if (loaded)
        RequestQuotes();
}

void CLadderDerivFutOS::RequestQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    for (int row = 0; row < BodyRowCount(); ++row)
        entries << SeriesRequestEntry{BodyCellText(row, 69), BodyCellText(row, 57), BodyCellText(row, 58)};
    SendListRequest(false, BuildOverseasListRequest(entries));
}

} // namespace LadderDeriv
