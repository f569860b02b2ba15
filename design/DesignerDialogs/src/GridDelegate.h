#pragma once

#include <QStyledItemDelegate>

class CGridCtrl;

// Paints the rows of a CGridCtrl (tree lines, expand boxes, images and shortened texts in
// column 0; shortened cell texts and the focus colour of the current cell elsewhere) and
// makes its in-place editors: a drop-down list for list cells, a line edit otherwise.
// Every editor's end is reported to the grid with message 30100.
class CGridDelegate : public QStyledItemDelegate {
public:
    explicit CGridDelegate(CGridCtrl* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    // Notes Escape in an editor before the default handling closes it.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintTree(QPainter* painter, const QStyleOptionViewItem& option, int row) const;
    CGridCtrl* m_pGrid;
};
