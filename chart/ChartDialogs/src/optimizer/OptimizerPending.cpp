// Optimizer parts whose owners are still building them, with plain bodies until they land:
// each owner replaces its section with its own files and deletes it here.

#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeResultArea.h"

#include <QList>

// ===== (branch optresults)
// The result area kept as plain rows, without a grid, printing or exports.

struct COptimizeResultArea::Impl {
    struct Row {
        QStringList cells;
        tagVarParam1 values;
    };
    QList<Row> rows;
    int highlighted = -1;
    bool expanded = false;
    bool redraw = true;
};

COptimizeResultArea::COptimizeResultArea(COptimizeMainDlg& dialog) : m_dialog(dialog), m_pImpl(new Impl) {}

COptimizeResultArea::~COptimizeResultArea()
{
    delete m_pImpl;
}

void COptimizeResultArea::Create()
{
    m_pImpl->expanded = false;
}

int COptimizeResultArea::AddResultRow(const QString& label, const QStringList& cells, const tagVarParam1& values)
{
    Impl::Row row;
    row.cells = QStringList{label} + cells.mid(0, 9);
    while (row.cells.size() < 10)
        row.cells.append(QString());
    row.values = values;
    m_pImpl->rows.append(row);
    return int(m_pImpl->rows.size()) - 1;
}

void COptimizeResultArea::Clear()
{
    m_pImpl->rows.clear();
    m_pImpl->highlighted = -1;
}

int COptimizeResultArea::RowCount() const
{
    return int(m_pImpl->rows.size());
}

QString COptimizeResultArea::CellText(int row, int column) const
{
    return row >= 0 && row < m_pImpl->rows.size() ? m_pImpl->rows.at(row).cells.value(column) : QString();
}

tagVarParam1 COptimizeResultArea::GetValueSet(int row) const
{
    return row >= 0 && row < m_pImpl->rows.size() ? m_pImpl->rows.at(row).values : tagVarParam1();
}

int COptimizeResultArea::HighlightedRow() const
{
    return m_pImpl->highlighted;
}

void COptimizeResultArea::InitSortingStatus(int) {}

void COptimizeResultArea::SetRedraw(bool on)
{
    m_pImpl->redraw = on;
}

void COptimizeResultArea::ChangeDlgSize()
{
    m_pImpl->expanded = !m_pImpl->expanded;
}

bool COptimizeResultArea::IsExpanded() const
{
    return m_pImpl->expanded;
}

void COptimizeResultArea::Resize() {}

BOOL COptimizeResultArea::OnCommand(UINT)
{
    return FALSE;
}

LRESULT COptimizeResultArea::OnGridMessage(UINT, WPARAM, LPARAM)
{
    return 0;
}

bool WriteOptResultConfig(const QString&, const tagOptimizeSetup&, const tagOptimizePayoff&)
{
    return false;
}

// ===== end (branch optresults)
