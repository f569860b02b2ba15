#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

#include <functional>

namespace object_pickers {

// The control of a picker pane (a tree or a report list): it starts no drag of its own but
// tells its pane when the left button, pressed on an item, moves further than the drag
// distance (once per press), and when it was double-clicked after its own handling.
template <class View> class PickerView : public View {
public:
    using View::View;

    // The press point, in the viewport's coordinates.
    std::function<void(const QPoint& press)> beginDrag;
    std::function<void()> doubleClicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        View::mousePressEvent(event);
        m_press = event->position().toPoint();
        m_pressed = event->button() == Qt::LeftButton && this->itemAt(m_press);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_pressed && (event->buttons() & Qt::LeftButton)
            && (event->position().toPoint() - m_press).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressed = false;
            if (beginDrag)
                beginDrag(m_press);
            return;
        }
        // The view's own handling would select the items under a held button.
        if (!(event->buttons() & Qt::LeftButton))
            View::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_pressed = false;
        View::mouseReleaseEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        View::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && doubleClicked)
            doubleClicked();
    }

private:
    QPoint m_press;
    bool m_pressed = false;
};

} // namespace object_pickers
