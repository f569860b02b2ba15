#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QList>
#include <QString>

class CCtrlBase;

// One named group of a container's children: the children in order (the order of
// creation, tab order and hit testing), the same children by their script name, and the
// window they live in. The container owns the pane; the pane only lists the children.
class KAVRA_EXPORT CContainerPane {
public:
    CContainerPane(const QString& name, HWND window) : m_strName(name), m_hWnd(window) {}

    // Unique within its container, compared exactly.
    QString m_strName;
    QList<CCtrlBase*> m_arrCtrl;
    QHash<QString, CCtrlBase*> m_mapCtrl;
    // The window the children are placed in; 0 when the container has none.
    HWND m_hWnd = 0;
};
