/*
 * A splitter with thin 3D bars that can be locked against dragging. QSplitter obtains its bars
 * from createHandle, and these bars read the lock and record the pressed bar directly in the
 * splitter that owns them.
 */
#include "ChartWidgets/FlatSplitterWnd.h"

#include "platform/GdiColor.h"
#include "platform/GdiRect.h"

#include <QMouseEvent>
#include <QPainter>

// A bar drawn as a thin 3D frame, shadow at the top left and highlight at the bottom right;
// while the splitter is locked it lets every mouse event through untouched.
class FlatSplitterHandle : public QSplitterHandle {
public:
    FlatSplitterHandle(Qt::Orientation orientation, CFlatSplitterWnd* parent)
        : QSplitterHandle(orientation, parent), m_splitter(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter dc(this);
        FillSolidRect(&dc, CRect(rect()), GetSysColor(COLOR_3DFACE));
        Draw3dRect(&dc, CRect(rect()), GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The lock is read at every event, so it takes effect at once on existing bars.
        if (m_splitter->m_bLock) {
            event->ignore();
            return;
        }
        // The number stays after the button is released, until another press or SetColRowInit
        // replaces it.
        m_splitter->m_nPressedBar = m_splitter->indexOf(this);
        QSplitterHandle::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_splitter->m_bLock) {
            event->ignore();
            return;
        }
        QSplitterHandle::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_splitter->m_bLock) {
            event->ignore();
            return;
        }
        QSplitterHandle::mouseReleaseEvent(event);
    }

private:
    CFlatSplitterWnd* m_splitter;
};

CFlatSplitterWnd::CFlatSplitterWnd(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setHandleWidth(5);
    // Keeps a pane from being dragged down to nothing.
    setChildrenCollapsible(false);
}

CFlatSplitterWnd::~CFlatSplitterWnd() = default;

QSplitterHandle* CFlatSplitterWnd::createHandle()
{
    return new FlatSplitterHandle(orientation(), this);
}

void CFlatSplitterWnd::SetLockWnd(BOOL lock)
{
    m_bLock = lock;
    // Starts at 1 because QSplitter keeps handle 0 hidden; bar i lies before pane i. The arrow
    // cursor shows that a locked bar will not move.
    for (int i = 1; i < count(); ++i)
        handle(i)->setCursor(lock ? Qt::ArrowCursor : (orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor));
}

void CFlatSplitterWnd::SetColRowInit()
{
    // No bar has index -1, so it stands for none pressed.
    m_nPressedBar = -1;
}
