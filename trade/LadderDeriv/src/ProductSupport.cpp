// What the product boards share: their panels and columns, their list requests and the
// texts of their body cells.
#include "LadderDerivBase.h"

#include "DerivDataLink.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridPanelBase.h"

namespace LadderDeriv {

void CLadderDerivBase::AddPanelsAndColumns(int headerHeight, int bodyHeight, const QList<QPair<int, int>>& columns)
{
    if (!m_pGridMan)
        return;
    m_pGridMan->CreatePanel(0, CGridPanelBase::Class(), headerHeight);
    m_pGridMan->CreatePanel(2, CGridPanelBase::Class(), bodyHeight);
    for (const auto& [kind, width] : columns)
        m_pGridMan->AddColumn(kind, width);
}

void CLadderDerivBase::SendListRequest(bool domestic, const QByteArray& record)
{
    if (m_pDataWnd)
        m_pDataWnd->DoRequest(m_hWnd, domestic ? 0 : 1,
                              domestic ? QStringLiteral("pibo1001d") : QStringLiteral("pibo7011a"), record);
}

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

int CLadderDerivBase::BodyRowCount() const
{
    CGridPanelBase* body = m_pGridMan ? m_pGridMan->GetPanel(2) : nullptr;
    return body ? body->GetRowCount() : 0;
}

bool CLadderDerivBase::CanRequestQuotes() const
{
    return m_pGridMan && m_pGridMan->GetPanel(2) && m_pDataWnd && !m_strSeriesKey.isEmpty();
}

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

BOOL CLadderDerivBase::QueryDomesticFutures(QString* text, int* rowCount)
{
    return SelectRows(QStringLiteral("series, p_dec, kospi_key, real_code"), QStringLiteral("SERIES"),
                      QStringLiteral("cme_tp = ? AND under_name = ? AND fo_tp = 'F'"), text, rowCount,
                      {GetDayNightWord(), m_strUnderlying});
}

void CLadderDerivBase::FinishPlacing()
{
    m_pGridMan->ApplyColumnWidths();
    m_pGridMan->Redraw();
}

} // namespace LadderDeriv
