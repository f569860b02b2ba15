#pragma once

#include "CommonKit/DragSupport.h"
#include "platform/Export.h"
#include "platform/WinStyles.h"

#include <QPointer>
#include <QWidget>

class QDropEvent;
class QEvent;
class QObject;

// The key and button state handed to a drop target is made of the MK_ bits of
// platform/WinStyles.h.

// Makes a window accept drops and hands what is dragged over it to an IDragSupport: the
// answers of OnDragEnter and OnDragOver choose the drop action (none refuses the drag),
// and OnDrop's answer says whether the drop was taken. One window at a time; the
// registration ends with Revoke, the window or the target.
class KAVRA_EXPORT CDropTarget {
public:
    CDropTarget();
    ~CDropTarget();
    CDropTarget(const CDropTarget&) = delete;
    CDropTarget& operator=(const CDropTarget&) = delete;

    // FALSE for a null window or support.
    BOOL Initialize(QWidget* window, IDragSupport* support);
    void Revoke();
    QWidget* GetWindow() const { return m_window; }

    // The key state of an event: MK_ bits of its buttons and modifiers.
    static DWORD KeyStateOf(const QDropEvent& event);

private:
    class Filter;
    QPointer<QWidget> m_window;
    Filter* m_filter = nullptr;
};
