#pragma once

#include "platform/WinMessages.h"

#include <QTimer>
#include <QTreeWidget>

#include <functional>

// The strategy tree of the system-trading editor (filled by CStrategyLibrary::AddToTree).
// Only a user strategy's label may be edited, and only when the left button is pressed on
// the item that was already selected, when Enter is pressed on the tree, or when the
// editor asks (kBeginLabelEdit); never while a drag is under way. An edit that ends with a
// text renames the strategy file; the label changes only when the file did, and each
// failure is shown. A double-click on a label asks the editor to take the strategy.
class CStrategyTree : public QTreeWidget {
public:
    // Sent to the editor's window: starts the label edit of the item in lParam.
    static constexpr UINT kBeginLabelEdit = WM_USER + 1000;

    explicit CStrategyTree(QWidget* parent = nullptr);

    // Starts the label edit of the item when the rules allow it; whether it started.
    bool BeginLabelEdit(QTreeWidgetItem* item);
    // The end of an edit with its text: renames the file and the item.
    void EndLabelEdit(QTreeWidgetItem* item, const QString& text);
    bool IsDragging() const { return m_bDragging; }
    bool IsEditing() const { return state() == EditingState; }

    // The editor's OK step without compiling, for a double-click on a strategy.
    std::function<void(QTreeWidgetItem*)> onTake;
    // After a user strategy's file was renamed: the old and the new name.
    std::function<void(const QString& oldName, const QString& newName)> onRenamed;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* LabelAt(const QPoint& point) const;

    QTimer m_editTimer;
    QTreeWidgetItem* m_pPressed = nullptr;
    bool m_bDragging = false;
    bool m_bPressed = false;
    QPoint m_pressAt;
};
