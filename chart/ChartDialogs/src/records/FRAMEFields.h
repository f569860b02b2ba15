/*
 * Lists the fields of the chart frame for a visitor in two parts. The first part, up to the frame
 * sync, is stored and takes part in comparison. The second part holds the top and bottom area
 * settings, which are stored with the record but ignored when two frames are compared. No field
 * here depends on a version.
 */
#pragma once

#include "ChartDialogs/PropertyFRAME.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Records>
void CProperty_FRAME::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("pane overlap"), r.m_paneOverlap...);
    v(Field("pane buttons"), r.m_paneButtons...);
    v(Field("pane separator"), r.m_paneSeparator...);
    // Presence before arrangement, margin before sync: the stored order is the format.
    v(Field("Y-axis presence"), r.m_yAxisPresence...);
    v(Field("pane arrangement"), r.m_paneArrangement...);
    // The left and right widths are separate fields and are visited whatever the Y-axis presence
    // says.
    v(Field("left Y-axis width"), r.m_leftYAxisWidth...);
    v(Field("right Y-axis width"), r.m_rightYAxisWidth...);
    v(Field("X axis shown"), r.m_xAxisShown...);
    v(Field("X-axis height"), r.m_xAxisHeight...);
    v(Field("vertical X-axis text"), r.m_verticalXAxisText...);
    v(Field("scroll bar shown"), r.m_scrollBarShown...);
    v(Field("title bar shown"), r.m_titleBarShown...);
    v(Field("frame margin"), r.m_frameMargin...);
    v(Field("frame sync"), r.m_frameSync...);
    // The top area settings: kept and stored, never compared.
    v(NotCompared("top query area", 1), r.m_topQueryArea...);
    v(NotCompared("code combo", 1), r.m_codeCombo...);
    v(NotCompared("day button", 1), r.m_dayButton...);
    v(NotCompared("week button", 1), r.m_weekButton...);
    v(NotCompared("month button", 1), r.m_monthButton...);
    v(NotCompared("year button", 1), r.m_yearButton...);
    v(NotCompared("minute button", 1), r.m_minuteButton...);
    v(NotCompared("second button", 1), r.m_secondButton...);
    v(NotCompared("tick button", 1), r.m_tickButton...);
    v(NotCompared("period combo", 1), r.m_periodCombo...);
    v(NotCompared("count setting", 1), r.m_countSetting...);
    v(NotCompared("overlap button", 1), r.m_overlapButton...);
    v(NotCompared("property button", 1), r.m_propertyButton...);
    v(NotCompared("top area value", 1), r.m_topAreaValue...);
    v(NotCompared("extra-data button", 1), r.m_extraDataButton...);
    v(NotCompared("bottom area value", 1), r.m_bottomAreaValue...);
}
