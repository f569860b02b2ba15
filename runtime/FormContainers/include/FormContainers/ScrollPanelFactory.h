#pragma once

#include "platform/Export.h"

#include <QStringView>

class CCtrlContainerBase;

// The container factory's rows for the scroll panel ("Standard.ScrollPanel.1") and the
// report container ("Report.Container.1"): a new control of the class the id names,
// compared exactly; null for any other id or when it cannot be made.
KAVRA_EXPORT CCtrlContainerBase* CreateScrollPanelControl(QStringView typeId);
