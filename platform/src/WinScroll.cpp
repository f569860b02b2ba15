#include "platform/WinScroll.h"

#include "platform/Window.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QVariant>

namespace {

const char* propertyName(int bar)
{
    return bar == SB_HORZ ? "kavraScrollPosH" : "kavraScrollPosV";
}

QScrollBar* scrollBarOf(QObject* owner, int bar)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(owner);
    if (!area)
        return nullptr;
    return bar == SB_HORZ ? area->horizontalScrollBar() : area->verticalScrollBar();
}

} // namespace

int GetScrollPos(HWND hWnd, int bar)
{
    QObject* owner = WindowOwner(hWnd);
    if (!owner || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    if (QScrollBar* scrollBar = scrollBarOf(owner, bar))
        return scrollBar->value();
    return owner->property(propertyName(bar)).toInt();
}

int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw)
{
    QObject* owner = WindowOwner(hWnd);
    if (!owner || (bar != SB_HORZ && bar != SB_VERT))
        return 0;
    if (QScrollBar* scrollBar = scrollBarOf(owner, bar)) {
        const int previous = scrollBar->value();
        scrollBar->setValue(pos);
        return previous;
    }
    const int previous = owner->property(propertyName(bar)).toInt();
    owner->setProperty(propertyName(bar), pos);
    if (redraw) {
        if (auto* widget = qobject_cast<QWidget*>(owner))
            widget->update();
    }
    return previous;
}
