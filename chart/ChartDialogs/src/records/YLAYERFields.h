/*
 * Gives the Y layer's writer, reader and comparer one shared list of axis settings. StoreLayer and
 * LoadLayer pass one record, CompareProperty passes two, and MinimumImageBytes takes its size from
 * the same list, so a change here reaches all of them.
 */
#pragma once

#include "ChartDialogs/PropertyYLAYER.h"
#include "fields/FieldTable.h"

// The axis settings of a Y layer in stored order, up to has volume; the volume record,
// the lists and the trailing value follow in the layer's Serialize.
template <class Visitor, class... Records>
void CProperty_YLAYER::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    // Comes first in the list and so is known before LoadLayer reaches the tools it governs. It
    // describes the image rather than the layer's look, and makes no difference in a comparison.
    v(NotCompared("leave out analysis tools"), r.m_leaveOutAnal...);
    v(Field("layer id"), r.m_layerId...);
    v(Field("pane kind"), r.m_paneKind...);
    v(Field("font name"), r.m_fontName...);
    v(Field("font size"), r.m_fontSize...);
    v(Field("font weight"), r.m_fontWeight...);
    v(Field("italic"), r.m_italic...);
    v(Field("text colour"), r.m_textColor...);
    v(Field("background colour"), r.m_backColor...);
    v(Field("minor ticks"), r.m_minorTicks...);
    v(Field("horizontal grid"), r.m_horizontalGrid...);
    v(Field("grid style"), r.m_gridStyle...);
    v(Field("grid weight"), r.m_gridWeight...);
    v(Field("grid colour"), r.m_gridColor...);
    v(Field("maximum/minimum mode"), r.m_maxMinMode...);
    // The user's limits are stored, yet layers that differ only in them compare as equal; the mode
    // above does count.
    v(NotCompared("user maximum"), r.m_userMaximum...);
    v(NotCompared("user minimum"), r.m_userMinimum...);
    v(Field("display ratio"), r.m_displayRatio...);
    v(Field("top margin"), r.m_topMargin...);
    v(Field("value position"), r.m_valuePosition...);
    v(Field("thousands separator"), r.m_thousandsSeparator...);
    v(Field("automatic unit abbreviation"), r.m_autoUnitAbbreviation...);
    v(Field("abbreviation value"), r.m_abbreviationValue...);
    v(Field("decimals"), r.m_decimals...);
    v(Field("scale value 1"), r.m_scaleValue1...);
    v(Field("scale value 2"), r.m_scaleValue2...);
    v(Field("automatic label count"), r.m_autoLabelCount...);
    v(Field("label count"), r.m_labelCount...);
    v(Field("inverted"), r.m_inverted...);
    v(Field("logarithmic"), r.m_logarithmic...);
    v(Field("colour inversion"), r.m_colorInversion...);
    // Must stay last: when it is 1, the volume record follows directly in the image.
    v(Field("has volume"), r.m_hasVolume...);
}
