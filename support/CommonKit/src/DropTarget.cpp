#include "CommonKit/DropTarget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QObject>
#include <QWidget>

namespace {

Qt::DropAction ActionOf(DWORD effect)
{
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

DWORD EffectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

// Answers a drag event with the effect the support chose.
void Answer(QDragMoveEvent* event, DWORD effect)
{
    const Qt::DropAction action = ActionOf(effect);
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
}

} // namespace

class CDropTarget::Filter : public QObject {
public:
    Filter(QWidget* window, IDragSupport* support) : QObject(window), m_window(window), m_support(support) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            Answer(drag, m_support->OnDragEnter(m_window, drag->mimeData(), KeyStateOf(*drag),
                                                CPoint(drag->position().toPoint())));
            return true;
        }
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            Answer(drag, m_support->OnDragOver(m_window, drag->mimeData(), KeyStateOf(*drag),
                                               CPoint(drag->position().toPoint())));
            return true;
        }
        case QEvent::DragLeave:
            m_support->OnDragLeave(m_window);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const BOOL taken = m_support->OnDrop(m_window, drop->mimeData(), EffectOf(drop->dropAction()),
                                                 CPoint(drop->position().toPoint()));
            if (taken)
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget* m_window;
    IDragSupport* m_support;
};

CDropTarget::CDropTarget() = default;

CDropTarget::~CDropTarget()
{
    Revoke();
}

BOOL CDropTarget::Initialize(QWidget* window, IDragSupport* support)
{
    if (!window || !support)
        return FALSE;
    Revoke();
    m_window = window;
    m_filter = new Filter(window, support);
    window->installEventFilter(m_filter);
    window->setAcceptDrops(true);
    return TRUE;
}

void CDropTarget::Revoke()
{
    if (m_window) {
        m_window->removeEventFilter(m_filter);
        m_window->setAcceptDrops(false);
        delete m_filter;
    }
    // Without the window its child filter went with it.
    m_filter = nullptr;
    m_window = nullptr;
}

DWORD CDropTarget::KeyStateOf(const QDropEvent& event)
{
    DWORD state = 0;
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    if (modifiers & Qt::AltModifier)
        state |= MK_ALT;
    return state;
}
