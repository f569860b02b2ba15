// What the product boards share: their panels and columns, their list requests and the
// texts of their body cells.
#include "LadderDerivBase.h"

#include "DerivDataLink.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace LadderDeriv {

// Panel 2 is the body that the cell helpers below read. Columns appear in the order of the list,
// so callers decide the layout by that order alone.
void CLadderDerivBase::AddPanelsAndColumns(int headerHeight, int bodyHeight, const QList<QPair<int, int>>& columns)
{
    if (!m_pGridMan)
        return;
    m_pGridMan->CreatePanel(0, CGridPanelBase::Class(), headerHeight);
    m_pGridMan->CreatePanel(2, CGridPanelBase::Class(), bodyHeight);
    for (const auto& [kind, width] : columns)
        m_pGridMan->AddColumn(kind, width);
}

// The flag picks both the market number and the request name, so the record must come from the
// matching builder: 15-byte entries for domestic, 48-byte ones for overseas.
void CLadderDerivBase::SendListRequest(bool domestic, const QByteArray& record)
{
    if (m_pDataWnd)
        m_pDataWnd->DoRequest(m_hWnd, domestic ? 0 : 1,
                              domestic ? QStringLiteral("pibo1001d") : QStringLiteral("pibo7011a"), record);
}

// An empty result may mean an empty cell or no cell at all; HasBodyCell tells the two apart.
QString CLadderDerivBase::BodyCellText(int row, int kind) const
{
    if (!m_pGridMan)
        return QString();
    const CDNCell_Base* cell = m_pGridMan->GetPanelCell(2, row, m_pGridMan->GetColIndex(kind));
    return cell ? cell->GetText() : QString();
}

bool CLadderDerivBase::HasBodyCell(int row, int kind) const
{
    return m_pGridMan && m_pGridMan->GetPanelCell(2, row, m_pGridMan->GetColIndex(kind));
}

// Without a grid or a body panel the count is 0, so loops over the rows simply do not run.
int CLadderDerivBase::BodyRowCount() const
{
    CGridPanelBase* body = m_pGridMan ? m_pGridMan->GetPanel(2) : nullptr;
    return body ? body->GetRowCount() : 0;
}

// The series key is filled by PlaceMasterRows, so nothing is requested while no master row has
// supplied one.
bool CLadderDerivBase::CanRequestQuotes() const
{
    return m_pGridMan && m_pGridMan->GetPanel(2) && m_pDataWnd && !m_strSeriesKey.isEmpty();
}

// The caller's fill places one row and returns its key; the key of the last row stays. minFields
// must exceed the highest index that fill reads, for example 5 for f[4]. Empty parts count as
// rows, so empty text or a trailing newline gives false. Rows placed before a short one remain in
// the grid.
bool CLadderDerivBase::PlaceMasterRows(const QString& text, int minFields,
                                       const std::function<QString(const QStringList& fields, int row)>& fill)
{
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList fields = rows[i].split(QLatin1Char('\t'));
        if (fields.size() < minFields)
            return false;
        m_strSeriesKey = fill(fields, i);
    }
    return true;
}

// A query that found nothing counts as success and leaves the grid and the key as they were; false
// means only that a row was too short. The rows are reset before placing because fill addresses
// them by index.
bool CLadderDerivBase::LoadMasterSeries(BOOL found, const QString& text, int rowCount, int minFields,
                                        const std::function<QString(const QStringList& fields, int row)>& fill)
{
    if (!found)
        return true;
    GetGridJM()->ResetSeriesRows(rowCount);
    if (!PlaceMasterRows(text, minFields, fill))
        return false;
    FinishPlacing();
    return true;
}

// The underlying must already be stored in m_strUnderlying. The key returned per row is kospi_key,
// the third field.
bool CLadderDerivBase::LoadDomesticFutures()
{
    QString text;
    int rows = 0;
    const BOOL found = SelectRows(QStringLiteral("series, p_dec, kospi_key, real_code"), QStringLiteral("SERIES"),
                                  QStringLiteral("cme_tp = ? AND under_name = ? AND fo_tp = 'F'"), &text, &rows,
                                  {GetDayNightWord(), m_strUnderlying});
    CGridManJM* grid = GetGridJM();
    return LoadMasterSeries(found, text, rows, 4, [grid](const QStringList& f, int row) {
        SeriesRowInfo info;
        info.row = row;
        info.code = f[0];
        info.realCode = f[3];
        grid->SetSeriesRow(&info);
        return f[2];
    });
}

// Reads up to f[5] without a check, so the caller must ask PlaceMasterRows for at least 6 fields.
// The returned f[2] is meant as the series key.
QString CLadderDerivBase::PlaceOverseasFuture(const QStringList& f, int row, const QString& name,
                                              const QString& extra4)
{
    SeriesRowInfo info;
    info.row = row;
    info.code = f[0];
    info.realCode = f[3];
    info.extra1 = f[4];
    info.extra2 = f[5];
    info.name = name;
    info.extra4 = extra4;
    GetGridJM()->SetSeriesRow(&info);
    return f[2];
}

// Needs an existing grid manager; callers check for one before they load.
void CLadderDerivBase::FinishPlacing()
{
    m_pGridMan->ApplyColumnWidths();
    m_pGridMan->Redraw();
}

} // namespace LadderDeriv
