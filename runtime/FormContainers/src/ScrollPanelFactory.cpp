/*
 * Creates the scroll panel or the report container from its type id by looking the id up in a
 * table of creating functions; an id outside the table gives null.
 */
#include "FormContainers/ScrollPanelFactory.h"

#include "FormContainers/RptContainerControl.h"
#include "FormContainers/StdScrollPanel.h"

#include <new>

namespace {

template <class T>
CCtrlContainerBase* makeScrollPanelControl()
{
    // A failed allocation gives null instead of an exception, so a caller sees it just like an
    // unknown id.
    return new (std::nothrow) T;
}

struct ScrollPanelRow {
    const char16_t* typeId;
    CCtrlContainerBase* (*create)();
};

const ScrollPanelRow kScrollPanelRows[] = {
    {u"Standard.ScrollPanel.1", makeScrollPanelControl<CStdScrollPanel>},
    {u"Report.Container.1", makeScrollPanelControl<CRptContainerControl>},
};

} // namespace

CCtrlContainerBase* CreateScrollPanelControl(QStringView typeId)
{
    for (const ScrollPanelRow& row : kScrollPanelRows) {
        if (typeId == QStringView(row.typeId))
            return row.create();
    }
    return nullptr;
}
