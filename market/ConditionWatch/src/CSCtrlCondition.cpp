/*
 * Shows the manager's condition items as grid rows, filtered by item type and code, and keeps
 * their quote cells current. Refresh rebuilds the rows from the manager, while single events add,
 * rewrite or remove rows found by item id. m_mapRows leads from a code to its row numbers so that
 * a quote reaches its rows without a search. Those numbers go stale when rows are sorted or
 * deleted, and the index has to be rebuilt then.
 */
#include "ConditionWatch/CSCtrlCondition.h"

#include "ConditionWatch/CSGrid.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/DataBase.h"
#include "ConditionWatch/Sise.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"

using namespace ConditionWatch;

// Can be called again: the old grid goes first. On failure m_pGrid stays null, which the other
// methods take as "no grid".
void CCSCtrlCondition::SetupGrid()
{
    delete m_pGrid;
    m_pGrid = new CCSGrid(this);
    if (!m_pGrid->Create(this)) {
        CLog::SetInfo(__LINE__, "CSCtrlCondition", CLog::LOG_ERROR);
        CLog::Log("Cannot Create");
        delete m_pGrid;
        m_pGrid = nullptr;
        return;
    }
    // The grid's click handling tells the check box, status and delete columns apart by these
    // numbers and reads the item id from m_nIdCol.
    m_pGrid->m_nIdCol = ColumnId;
    m_pGrid->m_nCheckCol = ColumnCheck;
    m_pGrid->m_nStatusCol = ColumnStatus;
    m_pGrid->m_nDeleteCol = ColumnDelete;
    m_pGrid->SetColumns(ConditionColumns(), ColumnCheck);
}

// Type -1 and an empty code each let everything pass. With type 0 and code "A1", only stock items
// whose code is exactly "A1" are shown.
bool CCSCtrlCondition::Shows(CDataBase* item) const
{
    if (m_nSearchItemType != -1 && m_nSearchItemType != item->GetItemType())
        return false;
    return m_strSearchCode.isEmpty() || m_strSearchCode == item->GetValue(QStringLiteral("Code"));
}

// Rows with the codes A, B, A give A the rows 0 and 2 and B the row 1.
void CCSCtrlCondition::RebuildRowIndex()
{
    m_mapRows.clear();
    if (!m_pGrid)
        return;
    const int rows = m_pGrid->RowCount();
    for (int row = 0; row < rows; ++row)
        m_mapRows[m_pGrid->CellText(ColumnCode, row)].append(row);
}

// Rows are made anew, so ticked check boxes are lost. Without a manager the list stays empty and
// no event is fired.
void CCSCtrlCondition::Refresh()
{
    m_mapRows.clear();
    if (!m_pGrid)
        return;
    m_pGrid->DeleteAllRows();
    if (!m_pManager)
        return;
    m_pGrid->setUpdatesEnabled(false);
    QList<CDataBase*> items;
    m_pManager->GetData(m_nSearchItemType, m_nControlType, m_strSearchCode, items);
    for (CDataBase* item : items)
        AddRow(item, false);
    // Sorting moves rows, so the index that AddRow filled is only right again after the rebuild
    // that follows.
    m_pGrid->SortByColumn(ColumnId);
    RebuildRowIndex();
    m_pGrid->setUpdatesEnabled(true);
    m_pGrid->RedrawAll();
    FireWrapperEvent(QStringLiteral("OnRefresh"), 0, false);
}

// Writes the cells that change during an item's life. An item that is not a condition gets empty
// contents and fire time, and the status "Off".
void CCSCtrlCondition::WriteItemCells(CDataBase* item, int row)
{
    auto* condition = dynamic_cast<CDataCondition*>(item);
    const bool running = condition && condition->GetRunning();
    m_pGrid->WriteCell(ColumnContents, row, condition ? condition->GetContents() : QString());
    m_pGrid->WriteCell(ColumnMovingScreen, row, item->GetValue(QStringLiteral("MovingScreen__Disp")));
    m_pGrid->WriteCell(ColumnStatus, row, I18NScreen(running ? QStringLiteral("On") : QStringLiteral("Off")));
    m_pGrid->WriteCell(ColumnFireTime, row, condition ? condition->GetFireTime() : QString());
}

// Appends at the bottom; the order by id returns with the next Refresh. Callers that add many rows
// pass redraw as false and redraw once themselves.
void CCSCtrlCondition::AddRow(CDataBase* item, bool redraw)
{
    if (!m_pGrid || !m_pManager || !item || !Shows(item))
        return;
    // Filling a new row changes every cell from empty, which would light the whole row if
    // highlighting stayed on.
    m_pGrid->SetHighlight(false);
    const int row = m_pGrid->AppendRow();
    const QString code = item->GetValue(QStringLiteral("Code"));
    const QString name = item->GetValue(QStringLiteral("CodeName"));
    m_pGrid->WriteCell(ColumnId, row, item->GetID());
    m_pGrid->SetCheckCell(ColumnCheck, row);
    m_pGrid->WriteCell(ColumnItemType, row, CDataBase::GetStringItemType(item->GetItemType()));
    m_pGrid->WriteCell(ColumnCode, row, code);
    m_pGrid->WriteCell(ColumnName, row, name.isEmpty() ? code : name);
    WriteItemCells(item, row);
    m_pGrid->SetButtonCell(ColumnStatus, row);
    m_pGrid->WriteCell(ColumnDelete, row, I18NScreen(QStringLiteral("Del")));
    m_pGrid->SetButtonCell(ColumnDelete, row);
    m_mapRows[code].append(row);
    // A snapshot that already exists fills the quote cells at once instead of leaving them empty
    // until the next quote message.
    if (CSise* sise = m_pManager->GetSise(item->GetItemType(), m_nControlType, code))
        UpdateQuote(sise, row);
    if (redraw)
        m_pGrid->RedrawAll();
    m_pGrid->SetHighlight(true);
}

void CCSCtrlCondition::UpdateRow(CDataBase* item)
{
    if (!m_pGrid || !item || !Shows(item))
        return;
    const int row = FindRow(item->GetID());
    if (row < 0)
        return;
    WriteItemCells(item, row);
    m_pGrid->RedrawRow(row);
}

// Searches by id because row numbers shift with sorting and deleting; -1 when no row has it.
int CCSCtrlCondition::FindRow(const QString& id)
{
    if (!m_pGrid)
        return -1;
    const int rows = m_pGrid->RowCount();
    for (int row = 0; row < rows; ++row) {
        if (m_pGrid->CellText(ColumnId, row) == id)
            return row;
    }
    return -1;
}

void CCSCtrlCondition::RemoveRow(const QString& id)
{
    const int row = FindRow(id);
    if (row >= 0)
        m_pGrid->DeleteRow(row);
}

// Each id is looked up afresh, so rows shifted by earlier deletions are still found. RemoveRow
// leaves the index stale, and one rebuild at the end covers them all.
void CCSCtrlCondition::RemoveRows(const QStringList& ids)
{
    for (const QString& id : ids)
        RemoveRow(id);
    RebuildRowIndex();
}

void CCSCtrlCondition::UpdateQuote(CSise* sise, int row)
{
    if (!m_pGrid || !sise)
        return;
    const QList<int> rows = row >= 0 ? QList<int>{row} : m_mapRows.value(sise->GetCode());
    for (int r : rows) {
        // The offset t is both the target index and the distance from the first quote column, so
        // the quote columns have to stay in target index order.
        for (int t = 0; t < ColumnLastQuote - ColumnFirstQuote + 1; ++t)
            m_pGrid->WriteCell(ColumnFirstQuote + t, r, sise->GetDisplayText(t), SignColor(sise->GetMark(t)));
    }
    if (row < 0 && !rows.isEmpty())
        m_pGrid->RedrawAll();
}

int CCSCtrlCondition::GetHighlightedRowCount()
{
    return m_pGrid && m_pGrid->CurrentRow() >= 0 ? 1 : 0;
}

// Goes through the row's id to the manager's item, so dict gets all its pairs and not just the
// shown cells. On false dict is left as it was.
bool CCSCtrlCondition::GetHighlightedRowDict(CDictionary& dict)
{
    const int row = m_pGrid ? m_pGrid->CurrentRow() : -1;
    if (row < 0 || !m_pManager)
        return false;
    CDataBase* item = m_pManager->GetDataFromID(m_pGrid->CellText(ColumnId, row));
    if (!item)
        return false;
    item->CopyInfoToDict(dict);
    return true;
}

int CCSCtrlCondition::GetSelectedRowCount()
{
    QStringList ids;
    GetSelectedIDs(ids);
    return int(ids.size());
}

// Appends to ids without clearing it, from the bottom row up: with rows 0 and 2 ticked, the id of
// row 2 comes first.
void CCSCtrlCondition::GetSelectedIDs(QStringList& ids)
{
    if (!m_pGrid)
        return;
    for (int row = m_pGrid->RowCount() - 1; row >= 0; --row) {
        if (m_pGrid->CellText(ColumnCheck, row).toDouble() > 0)
            ids.append(m_pGrid->CellText(ColumnId, row));
    }
}
