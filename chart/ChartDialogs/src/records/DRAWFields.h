/*
 * Gives the visiting order for the drawing settings and for the records nested in them: swing
 * settings, issue settings with their groups, and notice lines. The outer list names each nested
 * record or list as one field, and the nested type's own DescribeFields fixes the order inside it.
 * A change to a nested list therefore changes the layout in the middle of the outer record, not at
 * its end. The calls are separate statements, so they run strictly from top to bottom.
 */
#pragma once

#include "ChartDialogs/PropertyDRAW.h"
#include "fields/FieldTable.h"

template <class Visitor, class... Settings>
void CProperty_DRAW::SwingSettings::DescribeFields(Visitor& v, Settings&... s)
{
    using namespace chart_properties;
    // The labels here repeat the member names exactly, unlike the worded labels of the outer
    // record.
    v(Field("SwingValue"), s.SwingValue...);
    v(Field("SwingColor1"), s.SwingColor1...);
    v(Field("SwingColor2"), s.SwingColor2...);
    v(Field("SwingDraw1"), s.SwingDraw1...);
    v(Field("SwingDraw2"), s.SwingDraw2...);
    v(Field("AutoTrend"), s.AutoTrend...);
    // The sizes and the calculation type sit between the drawing options and the title; the line
    // colours and styles follow only after the title.
    v(Field("Value"), s.Value...);
    v(Field("Ratio"), s.Ratio...);
    v(Field("CalcType"), s.CalcType...);
    v(Field("SwingTitle"), s.SwingTitle...);
    v(Field("LineColor1"), s.LineColor1...);
    v(Field("LineColor2"), s.LineColor2...);
    v(Field("LineStyle1"), s.LineStyle1...);
    v(Field("LineStyle2"), s.LineStyle2...);
    v(Field("SwingPeriod"), s.SwingPeriod...);
    v(Field("UserPeriod"), s.UserPeriod...);
    v(Field("Trend"), s.Trend...);
    v(Field("HighLow"), s.HighLow...);
}

template <class Visitor, class... Groups>
void CProperty_DRAW::IssueGroup::DescribeFields(Visitor& v, Groups&... g)
{
    using namespace chart_properties;
    // Because a group is stored inside the issue settings, a field added here lengthens every
    // stored group, not just the record once.
    v(Field("Show"), g.Show...);
    v(Field("BACK_Color"), g.BACK_Color...);
    v(Field("TEXT_Color"), g.TEXT_Color...);
    v(Field("Fill"), g.Fill...);
    v(Field("DrawYPos"), g.DrawYPos...);
}

template <class Visitor, class... Settings>
void CProperty_DRAW::IssueSettings::DescribeFields(Visitor& v, Settings&... s)
{
    using namespace chart_properties;
    v(Field("DateTime"), s.DateTime...);
    v(Field("Title"), s.Title...);
    v(Field("MaxMin"), s.MaxMin...);
    v(Field("StringSize"), s.StringSize...);
    v(Field("FontName"), s.FontName...);
    v(Field("FontSize"), s.FontSize...);
    v(Field("FontWeight"), s.FontWeight...);
    v(Field("FontItalic"), s.FontItalic...);
    // The groups close the issue settings, after the single values, so those can be read without
    // knowing anything about the groups.
    v(Field("issue groups"), s.Groups...);
}

template <class Visitor, class... Lines>
void CProperty_DRAW::CProperty_NOTICE_LINE::DescribeFields(Visitor& v, Lines&... l)
{
    using namespace chart_properties;
    // The line kind comes first, ahead of the look of the line and its label, level, ratio and
    // value.
    v(Field("line kind"), l.m_lineKind...);
    v(Field("shown"), l.m_shown...);
    v(Field("colour"), l.m_color...);
    v(Field("line style"), l.m_lineStyle...);
    v(Field("label"), l.m_label...);
    v(Field("level"), l.m_level...);
    v(Field("ratio"), l.m_ratio...);
    v(Field("line value"), l.m_lineValue...);
}

template <class Visitor, class... Records>
void CProperty_DRAW::DescribeFields(Visitor& v, Records&... r)
{
    using namespace chart_properties;
    v(Field("font name"), r.m_fontName...);
    // Font size, colours, italic, then weight: the stored order is the format.
    v(Field("font size"), r.m_fontSize...);
    v(Field("text colour"), r.m_textColor...);
    // Both colours come between the font size and the italic flag, so the font members do not form
    // one block and cannot be moved out into a shared font list without changing the format.
    v(Field("background colour"), r.m_backgroundColor...);
    v(Field("italic"), r.m_italic...);
    v(Field("font weight"), r.m_fontWeight...);
    v(Field("background type"), r.m_backgroundType...);
    v(Field("gradation type"), r.m_gradationType...);
    v(Field("gradation start colour"), r.m_gradationStartColor...);
    v(Field("gradation end colour"), r.m_gradationEndColor...);
    v(Field("band colour"), r.m_bandColor...);
    v(Field("second band colour"), r.m_secondBandColor...);
    v(Field("background text"), r.m_backgroundText...);
    v(Field("vertical grid interval"), r.m_verticalGridInterval...);
    v(Field("horizontal grid interval"), r.m_horizontalGridInterval...);
    v(Field("grid unit height"), r.m_gridUnitHeight...);
    v(Field("grid unit width"), r.m_gridUnitWidth...);
    v(Field("grid colour"), r.m_gridColor...);
    v(Field("bar sizing mode"), r.m_barSizingMode...);
    v(Field("right-margin kind"), r.m_rightMarginKind...);
    // Pixels and records are both visited whatever the right-margin kind is, so the layout does
    // not depend on that kind, and a difference in either one counts in a comparison.
    v(Field("right margin pixels"), r.m_rightMarginPixels...);
    v(Field("right margin records"), r.m_rightMarginRecords...);
    v(Field("forced margin"), r.m_forcedMargin...);
    v(Field("title value update"), r.m_titleValueUpdate...);
    v(Field("title value 2"), r.m_titleValue2...);
    v(Field("title display"), r.m_titleDisplay...);
    v(Field("title direction"), r.m_titleDirection...);
    v(Field("title item name"), r.m_titleItemName...);
    v(Field("title period"), r.m_titlePeriod...);
    v(Field("price title lines"), r.m_priceTitleLines...);
    v(Field("pane title lines"), r.m_paneTitleLines...);
    v(Field("previous-close line"), r.m_previousCloseLine...);
    v(Field("line effect"), r.m_lineEffect...);
    v(Field("line effect colour"), r.m_lineEffectColor...);
    v(Field("date-time line"), r.m_dateTimeLine...);
    v(Field("swing points on"), r.m_swingPointsOn...);
    // The switch before this field does not make it optional: the swing settings are visited even
    // when swing points are off. The issue settings below work the same way.
    v(Field("swing settings"), r.m_swing...);
    v(Field("issue marks on"), r.m_issueMarksOn...);
    v(Field("issue settings"), r.m_issue...);
    v(Field("alarm lines shown"), r.m_alarmLinesShown...);
    v(Field("alarm line value"), r.m_alarmLineValue...);
    v(Field("alarm message"), r.m_alarmMessage...);
    // The notice lines are not the end of the record. Single values follow, so the list must be
    // read to its exact end before the price and bar settings can be found.
    v(Field("notice lines"), r.m_noticeLines...);
    // Price on top, bar gap, weight size, price-led scale: the stored order.
    v(Field("price on top"), r.m_priceOnTop...);
    v(Field("bar gap"), r.m_barGap...);
    v(Field("weight size"), r.m_weightSize...);
    v(Field("price-led scale"), r.m_priceLedScale...);
    // The version tags run 2, 1, 3 from here on and do not follow the order of the lines. A
    // version 1 record has the last-price gradation and then the value at scroll position, but
    // neither the base lines before them nor the compare event type after them. Sorting these
    // lines by version would break the records that hold them.
    v(Since(2, "base lines in scale"), r.m_baseLinesInScale...);
    v(Field("last-price gradation"), r.m_lastPriceGradation...);
    v(Since(1, "value at scroll position"), r.m_valueAtScrollPosition...);
    v(Since(3, "compare event type"), r.m_compareEventType...);
    // This value comes after the versioned fields, so its offset depends on which of them the
    // record holds. Two records that differ only here compare as equal.
    v(NotCompared("draw value"), r.m_drawValue...);
}
