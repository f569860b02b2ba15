#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

class CUGCtrl;

// One of the grid's two cell areas (heading rows or data rows) as a table model: the
// cells themselves stay in the grid; the model gives the views their shape and text.
class CUGModel : public QAbstractTableModel {
public:
    CUGModel(CUGCtrl* grid, bool heading) : m_grid(grid), m_heading(heading) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void RowsInserted(int first, int last)
    {
        beginInsertRows({}, first, last);
        endInsertRows();
    }
    void RowsRemoved(int first, int last)
    {
        beginRemoveRows({}, first, last);
        endRemoveRows();
    }

private:
    CUGCtrl* m_grid;
    bool m_heading;
};

// Paints every cell through the grid (its cell types).
class CUGDelegate : public QStyledItemDelegate {
public:
    CUGDelegate(CUGCtrl* grid, bool heading, QObject* parent)
        : QStyledItemDelegate(parent), m_grid(grid), m_heading(heading)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CUGCtrl* m_grid;
    bool m_heading;
};

// A cell area: no own selection, headers or editing; mouse and drag events go to the grid.
class CUGView : public QTableView {
public:
    enum { Press, Release, DoubleClick, Move };

    CUGView(CUGCtrl* grid, bool heading, QWidget* parent);
    bool IsHeading() const { return m_heading; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CUGCtrl* m_grid;
    bool m_heading;
};
