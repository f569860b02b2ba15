#pragma once

#include <QPoint>
#include <QTreeWidget>

#include <functional>

namespace indicate_page {

// The objects page's tree of panes and objects. It starts no drag of its own (a drag out of
// it is the page's, with the mouse held by the page): a press on an item that moves further
// than the drag distance with the left button held tells the page, once per press. A
// double-click neither expands nor collapses a pane.
class ObjectTree : public QTreeWidget {
public:
    using BeginDrag = std::function<void(QTreeWidgetItem* item, const QPoint& point)>;

    explicit ObjectTree(QWidget* parent = nullptr);

    void SetBeginDrag(BeginDrag handler) { m_beginDrag = std::move(handler); }
    // The item drawn as the drop target, or null.
    void SetDropHighlight(QTreeWidgetItem* item);
    QTreeWidgetItem* DropHighlight() const { return m_pDropHighlight; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    BeginDrag m_beginDrag;
    QTreeWidgetItem* m_pPressed = nullptr;
    QPoint m_pressPoint;
    QTreeWidgetItem* m_pDropHighlight = nullptr;
};

} // namespace indicate_page
