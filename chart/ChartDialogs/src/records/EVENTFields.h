/*
 * Lists the fields of the chart's event settings for a visitor: mouse handling, tooltips, helper
 * windows, import and grid options. The order of the calls is the stored order, and each call
 * passes the same member of every record in the pack. One field depends on the version, and the
 * format marker is left out of comparison.
 */
#pragma once

#include "ChartDialogs/PropertyEVENT.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Records>
void CProperty_EVENT::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("block moving"), r.m_blockMoving...);
    v(Field("tooltip kind"), r.m_tooltipKind...);
    v(Field("tooltip transparency"), r.m_tooltipTransparency...);
    v(Field("drag zoom"), r.m_dragZoom...);
    v(Field("reset view on click"), r.m_resetViewOnClick...);
    v(Field("cross-hair"), r.m_crossHair...);
    // The kind is visited even when the cross-hair itself is off, so the layout stays the same for
    // both states.
    v(Field("cross-hair kind"), r.m_crossHairKind...);
    v(Field("data-trace window"), r.m_dataTraceWindow...);
    v(Field("data-grid window"), r.m_dataGridWindow...);
    v(Field("data-watch window"), r.m_dataWatchWindow...);
    v(Field("window switch"), r.m_windowSwitch...);
    v(Field("tools follow period"), r.m_toolsFollowPeriod...);
    v(Field("event value 1"), r.m_eventValue1...);
    // The import format comes before the wizard, the fixed position before the chain
    // value: the stored order is the format.
    v(Field("import format"), r.m_importFormat...);
    v(Field("import wizard"), r.m_importWizard...);
    v(Field("newest first on save"), r.m_newestFirstOnSave...);
    v(Field("grid fixed position"), r.m_gridFixedPosition...);
    v(Field("chain value"), r.m_chainValue...);
    v(Field("grid edit mode"), r.m_gridEditMode...);
    v(Field("event value 2"), r.m_eventValue2...);
    v(Field("MA box high/low"), r.m_maBoxHighLow...);
    v(Field("multi-period high/low"), r.m_multiPeriodHighLow...);
    // A record older than version 1 goes straight from the multi-period setting to the format
    // marker.
    v(Since(1, "disabled events"), r.m_disabledEvents...);
    v(NotCompared("format marker"), r.m_formatMarker...);
}
