// The futures month matrices: domestic and overseas, three contract months each.
#include "FuturesLadders.h"

#include "SeriesRequest.h"
#include "LadderDeriv/GridManFutures.h"

namespace LadderDeriv {

namespace {

// Codes sit in kinds 70 to 72 and real codes in 73 to 75, so three is the limit: a fourth group
// would read 70 + 3 = 73, the first real code, as its code.
constexpr int kMonthGroups = 3;

} // namespace

void CLadderDerivFut_Power::SetSubType(int subType)
{
    MakeGrid<CGridManJMFut_Power>();
    // Kinds 76 to 90 are three groups of five values, and just the first of each group (76, 81,
    // 86) has a number other than 0. They come before the code columns because OnCellClick derives
    // the group from the column position.
    AddPanelsAndColumns(21, 21,
                        {{76, 58}, {77, 0}, {78, 0}, {79, 0}, {80, 0}, {81, 58}, {82, 0}, {83, 0}, {84, 0},
                         {85, 0}, {86, 60}, {87, 0}, {88, 0}, {89, 0}, {90, 0}, {70, 0}, {71, 0}, {72, 0},
                         {73, 0}, {74, 0}, {75, 0}});
    CLadderDerivBase::SetSubType(subType);
}

void CLadderDerivFut_Power::SetUnderlying(const QString&, const QString& underlying, const QString&)
{
    m_strUnderlying = underlying;
    if (m_pGridMan && LoadDomesticFutures())
        RequestQuotes();
}

void CLadderDerivFut_Power::RequestQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    // The matrix has a single body row, so the months are read across row 0 from kinds 70, 71 and
    // 72. The list has three entries whether or not a month was filled.
    for (int g = 0; g < kMonthGroups; ++g)
        entries << SeriesRequestEntry{m_strSeriesKey, BodyCellText(0, 70 + g)};
    SendListRequest(true, BuildDomesticListRequest(entries));
}

void CLadderDerivFut_PowerOS::SetSubType(int subType)
{
    MakeGrid<CGridManJMFut_PowerOS>()->SetMarketKind(2);
    // Each month has two values here, but the kinds keep the domestic step of five (76, 81, 86),
    // so the same group arithmetic finds them.
    AddPanelsAndColumns(21, 21,
                        {{76, 58}, {77, 0}, {81, 58}, {82, 0}, {86, 60}, {87, 0}, {70, 0}, {71, 0}, {72, 0},
                         {73, 0}, {74, 0}, {75, 0}});
    CLadderDerivBase::SetSubType(subType);
}

void CLadderDerivFut_PowerOS::SetUnderlying(const QString&, const QString& underlying, const QString&)
{
    m_strUnderlying = underlying;
    if (!m_pGridMan)
        return;
    QString text;
    int rows = 0;
    // The order matters: the matrix uses the row number of a series as its month group, so sorting
    // by yymm puts the earliest contract in group 0, and rows past the last group are refused by
    // PlaceGroup.
    const BOOL found =
        SelectRowsWhere(QStringLiteral("CODE, NAME, ExchName, VenderCode, pind, tsiz"), QStringLiteral("FUCODE"),
                        QStringLiteral("comd = ? ORDER BY yymm ASC"), &text, &rows, {underlying});
    const bool loaded = LoadMasterSeries(found, text, rows, 6, [this](const QStringList& f, int row) {
        return PlaceOverseasFuture(f, row, f[1], QString());
    });
    if (loaded)
        RequestQuotes();
}

void CLadderDerivFut_PowerOS::RequestQuotes()
{
    if (!CanRequestQuotes())
        return;
    QList<SeriesRequestEntry> entries;
    for (int g = 0; g < kMonthGroups; ++g) {
        // A group without its cells still adds an empty entry, so the position in the list stays
        // equal to the group number.
        if (HasBodyCell(0, 70 + g) && HasBodyCell(0, 73 + g))
            entries << SeriesRequestEntry{m_strSeriesKey, BodyCellText(0, 70 + g), BodyCellText(0, 73 + g)};
        else
            entries << SeriesRequestEntry{};
    }
    SendListRequest(false, BuildOverseasListRequest(entries));
}

} // namespace LadderDeriv
