#pragma once

#include "CommonKit/DragSupport.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTreeWidget>

// A report list that shows a tree: every row has an indentation level, the rows below a
// row with a smaller level are its children, and children are shown and hidden with the
// mouse (a click on the icon, right of the indentation) or the keys Left, Right, numpad
// + and − and "*". The whole tree is a flat node list in display order; only the rows
// shown are rows of the list, each holding its node's index (Qt::UserRole of column 0).
//
// As a drop target's support (registered on its viewport by the owner), a text dropped
// under the MIME type kDropMimeType is written into column 1 of the row under the point.
class CTreeListCtrl : public QTreeWidget, public IDragSupport {
public:
    struct Node {
        int level = 0;
        int image = 0;
        QStringList texts;
        bool collapsed = true;
    };

    static const QString kDropMimeType;
    // Width of one indentation step and of an image.
    static constexpr int kIndent = 16;

    explicit CTreeListCtrl(QWidget* parent = nullptr);
    ~CTreeListCtrl() override;

    // Adds a column at the end; the caption and the width in pixels.
    void InsertColumn(const QString& caption, int width);
    // The images rows show (16 by 16); the list does not own the caller's strip.
    void SetImageList(const QList<QPixmap>& images);

    // Appends a node (collapsed) with one text per column, text 0 = text; a top-level
    // node gets a row at the end at once. The node's index.
    int AddItem(const QString& text, int image, int level);
    // Text `column` of node `index` and, when a row shows that node, of its row. Nothing
    // for an index or column outside the node list.
    void SetItemText(int index, int column, const QString& text);
    // Text of a shown row; empty outside the rows.
    QString GetRowText(int row, int column) const;
    int GetRowCount() const { return topLevelItemCount(); }
    // The node a row shows; -1 outside the rows.
    int NodeOfRow(int row) const;
    // The first selected row; -1 when none.
    int GetFirstSelectedRow() const;
    void SelectRow(int row);
    void DeleteAllItems();
    // Shows the children of every top-level row.
    void ExpandAll();
    void Expand(int row, bool all);
    void Collapse(int row);
    const QList<Node>& GetNodes() const { return m_arrNodes; }

    // ---- IDragSupport
    DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point) override;
    void OnDragLeave(QWidget* window) override;
    BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* MakeRow(int node) const;
    // Inserts the rows of node n's shown subtree from `insertAt`; the next free row.
    int ExpandFrom(int node, int insertAt, bool all);
    int ParentRow(int row) const;

    QList<Node> m_arrNodes;
    QList<QPixmap> m_images;
};
