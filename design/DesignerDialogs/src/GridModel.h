/*
 * Presents the shown tree items to the view as a flat table that knows nothing of depth or
 * expansion. Rows and columns change between Qt's begin and end calls, which keep the view in step
 * with the lists behind it.
 */
#pragma once

#include "GridCtrl.h"

#include <QAbstractTableModel>

// The rows a CGridCtrl shows, one tree item each, and its column captions. Texts come
// from the items' CItemInfo; a cell is editable by the grid's rule.
class CGridModel : public QAbstractTableModel {
public:
    explicit CGridModel(CGridCtrl* grid) : QAbstractTableModel(grid), m_pGrid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_captions.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const CItemInfo* info = m_rows.at(index.row())->m_pInfo.get();
        if ((role == Qt::DisplayRole || role == Qt::EditRole) && info)
            return info->GetText(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_alignments.value(index.column(), Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_captions.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        if (m_pGrid->IsCellEditable(index.row(), index.column()))
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    void insertItems(int at, const QList<CGridCtrl::CTreeItem*>& items)
    {
        if (items.isEmpty())
            return;
        // Qt takes the last row inclusively: two items at row 3 are announced as 3 to 4. An empty
        // list has to leave earlier, as it would give 3 to 2.
        beginInsertRows({}, at, at + int(items.size()) - 1);
        for (int i = 0; i < items.size(); ++i)
            m_rows.insert(at + i, items.at(i));
        endInsertRows();
    }
    void removeItems(int at, int count)
    {
        if (count <= 0)
            return;
        beginRemoveRows({}, at, at + count - 1);
        // Takes out only the pointers, as the tree owns the items. Rows must go before their items
        // are deleted, or data would read a dead pointer.
        m_rows.remove(at, count);
        endRemoveRows();
    }
    void addColumn(const QString& caption, Qt::Alignment alignment)
    {
        // The captions decide the column count, so the new column's index is their old size. The
        // alignments grow in step and share that index.
        beginInsertColumns({}, int(m_captions.size()), int(m_captions.size()));
        m_captions.append(caption);
        m_alignments.append(alignment);
        endInsertColumns();
    }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

    // A view row's number is its index here.
    QList<CGridCtrl::CTreeItem*> m_rows;

private:
    CGridCtrl* m_pGrid;
    QStringList m_captions;
    QList<Qt::Alignment> m_alignments;
};
