#pragma once

#include "FormContainers/ContainerPane.h"

#include <QList>

// Visits every child of every pane in order. The lists are taken as they stand when the
// visit starts, so that a child that adds or removes controls while it is visited does
// not disturb the walk.
namespace formcontainers {

template <class Visit>
void ForEachChild(const QList<CContainerPane*>& panes, Visit&& visit)
{
    const QList<CContainerPane*> snapshot = panes;
    for (const CContainerPane* pane : snapshot) {
        const QList<CCtrlBase*> children = pane->m_arrCtrl;
        for (CCtrlBase* child : children)
            visit(child);
    }
}

} // namespace formcontainers
