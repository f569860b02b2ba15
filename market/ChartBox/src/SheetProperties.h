#pragma once

#include <QString>

class CShChart;

namespace chartbox {

// A sheet chart's properties as a text of sections, one per object, each holding the
// object's value properties as "NAME=text" lines:
//
//   [SHCHART]                      the chart ("FONT", "TOOLBAR", "SHEETPAGER" ...)
//   [SHEET0]                       sheet 0 ("RECT", "BACKCOLOR", "DISABLEFLAG" ...)
//   [SHEET0.XAXIS1]                the sheet's X axes, [SHEET0.YAXIS0] its Y axes
//   [SHEET0.SUBFRAME0]             its panes, top to bottom
//   [SHEET0.SUBFRAME0.XAXIS]       the pane's X axis, [...YAXIS0] its Y axes
//   [SHEET0.SUBFRAME0.GRAPH0]      its graphs ("ANAL" the kind's name, "KIND" 0, 1, 2, 512)
//   [SHEET0.REQUEST0]              its requests
//
// Sheets, panes and graphs are numbered from 0 without gaps, in order.
QString SaveSheetText(const CShChart& chart);
// Rebuilds the chart's sheets from the text. The text is checked whole first: any line
// that is no section or "NAME=text" line (upper-case names), an unknown or out-of-order
// section, more than 16 sheets, 16 panes a sheet, 32 graphs a pane, 8 requests or axes, or
// a graph kind the chart does not draw refuses it, and the chart stays as it was (0).
int LoadSheetText(CShChart& chart, const QString& text);

} // namespace chartbox
