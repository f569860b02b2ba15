// The factory of the container controls: one table of type ids, searched in order.
#include "FormContainers/ContainerControlsEntry.h"

#include "FormContainers/CtrlContainerBase.h"
#include "LogService/Log.h"

// ---- panels
#include "FormContainers/StdPanel.h"
#include "FormContainers/StdTabCtrl.h"
// ---- boxes
#include "FormContainers/StdBox.h"
// ---- scroll panel and report container
#include "FormContainers/RptContainerControl.h"
#include "FormContainers/StdScrollPanel.h"

#include <QString>

#include <new>

namespace {

using ContainerFactory = CCtrlContainerBase* (*)();

template <class T>
CCtrlContainerBase* makeContainer()
{
    return new (std::nothrow) T;
}

// The boxes come from their own table, which makes them by the same ids.
CCtrlContainerBase* makeHBox()
{
    return dynamic_cast<CCtrlContainerBase*>(CreateBoxControl(QStringLiteral("Standard.HBox.1")));
}

CCtrlContainerBase* makeVBox()
{
    return dynamic_cast<CCtrlContainerBase*>(CreateBoxControl(QStringLiteral("Standard.VBox.1")));
}

struct ContainerRow {
    const char16_t* typeId;
    // Null while the control is not built: the id is then refused like an unknown one.
    ContainerFactory create;
};

// Searched in this order; the first exact, case-sensitive match makes the control.
const ContainerRow kContainerRows[] = {
    {u"Standard.Panel.1", makeContainer<CStdPanel>},
    {u"Standard.ScrollPanel.1", makeContainer<CStdScrollPanel>},
    {u"Standard.TabCtrl.1", makeContainer<CStdTabCtrl>},
    {u"Standard.HBox.1", makeHBox},
    {u"Standard.VBox.1", makeVBox},
    {u"Report.Container.1", makeContainer<CRptContainerControl>},
};

const ContainerRow* findContainerRow(const QString& typeId)
{
    for (const ContainerRow& row : kContainerRows) {
        if (typeId == QStringView(row.typeId))
            return row.create ? &row : nullptr;
    }
    return nullptr;
}

} // namespace

ITypeImpl* CreateFormControl(const char16_t* typeId)
{
    const QString id = typeId ? QString::fromUtf16(typeId) : QString();
    const ContainerRow* row = findContainerRow(id);
    if (!row) {
        CLog::SetInfo(__LINE__, "FormContainers", CLog::LOG_ERROR);
        CLog::Log("%s Control Create Error", id);
        return nullptr;
    }
    // No exception leaves the library: a control that cannot be made is null.
    try {
        return row->create();
    } catch (...) {
        return nullptr;
    }
}

void DestroyFormControl(const char16_t* typeId, ITypeImpl* control)
{
    if (!control || !typeId)
        return;
    // Only an id this library makes can name an object this library made.
    if (findContainerRow(QString::fromUtf16(typeId)))
        delete control;
}
