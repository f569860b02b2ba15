#pragma once

#include "ChartWidgets/TreeListCtrl.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// A node of the tree list's trees: its text, the numbers of its image and selected image in
// whatever image list the host gives the tree, and its data value. Children sort by their
// text without regard to case, keeping the order of equal texts.
class CTreeListNode : public QTreeWidgetItem {
public:
    enum Role { ImageRole = Qt::UserRole + 1, SelectedImageRole, DataRole };

    CTreeListNode(const QString& text, int image, int selectedImage, int data);
    bool operator<(const QTreeWidgetItem& other) const override;
    // The three numbers are the node's own, read and set through the item's roles of column
    // 0 (kept in the item's table of roles they took four of the seven allocations of a
    // node, and a folder's load makes every root and item anew).
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    int* number(int column, int role);
    int m_image;
    int m_selectedImage;
    int m_data;
};

// A tree of the tree list: taking the focus selects nothing by itself, so that the host
// hears of a selection only when the user or the control makes one.
class CTreeListTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // Brings a new node into view: at once in a tree on screen; in a hidden tree when it is
    // shown (a scroll lays out every row, which the show does again), its parents opened now
    // as the scroll opens them.
    void ScrollToNew(QTreeWidgetItem* item);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPersistentModelIndex m_scrollOnShow;
};

// Label editing of the tree list's trees: the editor's text goes to the control, which
// renames through the list file; the tree never takes the text by itself.
class CTreeListCtrl::LabelDelegate : public QStyledItemDelegate {
public:
    LabelDelegate(CTreeListCtrl* owner, QObject* parent);
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    CTreeListCtrl* m_pOwner;
};
