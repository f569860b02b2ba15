// The stored drawing tools of a chart's settings record turned into the tool records the
// pane makes tools from. The stored record is one flat list of numbered options; which
// option carries which setting depends on the tool family, as below.
#include "pane/StoredToolRecords.h"

#include "ChartDialogs/ToolKinds.h"

#include "ChartDialogs/PropertyANAL.h"

#include <algorithm>

// A named namespace: the batched build puts other files' helpers of the same names beside
// these.
namespace stored_tool_records {

using Stored = CProperty_ANAL;

// A one-byte flag takes the option's low byte.
BYTE Flag(int option)
{
    // Higher bits are dropped: 257 gives 1, but 256 gives 0.
    return BYTE(option & 0xFF);
}

// The stored record's second text, its options 12 to 14 and its second fill setting,
// named as the tool records use them.
int Option12(const Stored& t) { return t.m_option11; }
// Options 13 and 14 are stored as the two coordinates of one point.
int Option13(const Stored& t) { return t.m_pointBlock.x; }
int Option14(const Stored& t) { return t.m_pointBlock.y; }
int BorderOption(const Stored& t) { return t.m_borderShown; }
// The fill setting is read from m_textOption, so a change to that field's meaning reaches every
// record with a back fill.
int FillBack(const Stored& t) { return t.m_textOption; }

tagANALFontInfo Font(const Stored& t)
{
    // Filled by position, so the order here must match the members of tagANALFontInfo.
    return {t.m_fontName, t.m_fontSize, t.m_fontWeight, t.m_italic};
}

// The snap point's first value is the X value and its second the Y value, which the order tool
// reads as a price. The slot is not checked, so callers must keep it inside the arrays.
void SetPoint(tagANALDataPoints& points, int slot, const Stored::CProperty_ANAL_SNAPPoint& snap)
{
    points.nSnapType[slot] = snap.m_snapType;
    points.nXIndex[slot] = snap.m_barIndex;
    points.dXValue[slot] = snap.m_firstValue;
    points.dYValue[slot] = snap.m_secondValue;
}

// Up to four snap points, one per point of the record.
tagANALDataPoints Points(const Stored& t)
{
    tagANALDataPoints points;
    // Points after the fourth are dropped. With fewer stored, the remaining slots stay as the
    // record was constructed.
    for (int i = 0; i < std::min<int>(int(t.m_snapPoints.size()), 4); ++i)
        SetPoint(points, i, t.m_snapPoints.at(i));
    return points;
}

// Every snap point, each in the first slot of its own entry.
std::vector<tagANALDataPoints> PointList(const Stored& t)
{
    // Sized by the stored list with no limit of four, for the tools whose point count is open. An
    // empty list gives an empty result.
    std::vector<tagANALDataPoints> list(t.m_snapPoints.size());
    for (qsizetype i = 0; i < t.m_snapPoints.size(); ++i)
        SetPoint(list[size_t(i)], 0, t.m_snapPoints.at(i));
    return list;
}

// A template because several record types carry the same three pen fields. A null line leaves the
// record's pen as it was constructed.
template <class Pen> void SetPen(Pen& pen, const Stored::CProperty_ANAL_LINE* line)
{
    if (!line)
        return;
    pen.crColor = line->m_color;
    pen.nStyle = line->m_penStyle;
    pen.nWidth = line->m_penWidth;
}

const Stored::CProperty_ANAL_LINE* FirstLine(const Stored& t)
{
    // The pointer leads into the stored record's own list, so it holds only while that record
    // lives unchanged. Null stands for no lines, which SetPen accepts.
    return t.m_lines.isEmpty() ? nullptr : &t.m_lines.first();
}

const Stored::CProperty_ANAL_LINE* LastLine(const Stored& t)
{
    return t.m_lines.isEmpty() ? nullptr : &t.m_lines.last();
}

// The text box look most records share: text, back and border colours, the border
// switch, the back fill and the font.
template <class Record> void SetTextBox(Record& r, const Stored& t)
{
    // The record type must have all six of these fields; Symbol and Signal fill their colours
    // themselves because theirs differ.
    r.crTextColor = t.m_textColor;
    r.crBackColor = t.m_backgroundColor;
    r.crBorderColor = t.m_borderColor;
    r.nBorderShow = BorderOption(t);
    r.nFillBack = FillBack(t);
    r.font = Font(t);
}

// The price alert of the trend line (4) and the horizontal line (5).
tagANALOrderAlertInfo Alert(const Stored& t)
{
    tagANALOrderAlertInfo alert;
    // The options do not follow the order of the fields: the order type is option 9, while options
    // 8 and 10 are the two flags around it.
    alert.nOrderType = t.m_option9;
    alert.bOrderPos = Flag(t.m_option8);
    // The fraction is cut off toward zero, so 2.9 becomes 2.
    alert.nOrderValue = int(t.m_toolValue);
    alert.bOrderEvent = Flag(t.m_option10);
    alert.bBorderShow = Flag(BorderOption(t));
    alert.strComment = t.m_text;
    alert.font = Font(t);
    return alert;
}

tagANALSymbolInfo Symbol(const Stored& t, int block)
{
    tagANALSymbolInfo r;
    r.nBlock = block;
    // The symbol's number is kept in option 10.
    r.nSymbolIndex = t.m_option10;
    r.crTextColor = t.m_textColor;
    r.crBackColor = t.m_backgroundColor;
    r.nFillBack = FillBack(t);
    r.font = Font(t);
    // A record without points keeps its default position, since first() may not be called on an
    // empty list.
    if (!t.m_snapPoints.isEmpty())
        SetPoint(r.points, 0, t.m_snapPoints.first());
    return r;
}

tagANALTextInfo Text(const Stored& t, int block)
{
    tagANALTextInfo r;
    r.nBlock = block;
    r.strText = t.m_text;
    SetTextBox(r, t);
    // The memo setting is the option stored in m_option11, reached through Option12.
    r.nTextMemo = Option12(t);
    r.points = Points(t);
    return r;
}

tagANALSignalInfo Signal(const Stored& t, int block)
{
    tagANALSignalInfo r;
    // The kind is copied from the stored tool, although the dispatcher sends only one kind here.
    r.nKind = t.m_toolKind;
    r.nBlock = block;
    r.bDateTime = Flag(t.m_option1);
    r.bOrderPos = Flag(t.m_option2);
    r.bExtra = Flag(t.m_option3);
    r.nSignalStyle = t.m_option4;
    r.nOrderType = t.m_option5;
    r.nSignalType = t.m_option6;
    r.bValueLine = Flag(t.m_option7);
    r.bOrderEvent = Flag(t.m_option8);
    r.nExtra = t.m_option9;
    // Comes after option 9 in the stored numbering, but through Option12 rather than option 10,
    // which this tool does not read.
    r.bNowXPos = Flag(Option12(t));
    r.crTextColor = t.m_textColor;
    // The stored background colour serves as the signal's own colour here, so the shared text box
    // helper cannot be used.
    r.crSignalColor = t.m_backgroundColor;
    // The general tool value holds the width for this tool, cut to a whole number.
    r.nSignalWidth = int(t.m_toolValue);
    r.font = Font(t);
    r.strLabel = t.m_text;
    r.points = Points(t);
    return r;
}

tagANALValueInfo Value(const Stored& t, int block)
{
    tagANALValueInfo r;
    r.nKind = t.m_toolKind;
    r.nBlock = block;
    // Items 0 to 3 come from options 1 to 4, but item 4 from option 7, because option 5 belongs to
    // item 5 below.
    const int flags[5] = {t.m_option1, t.m_option2, t.m_option3, t.m_option4, t.m_option7};
    for (int i = 0; i < 5; ++i)
        r.bItem[i] = Flag(flags[i]);
    r.bItem[5] = Flag(t.m_option5); // the volume line
    r.bExtra = Flag(t.m_option9);
    SetTextBox(r, t);
    r.strComment = t.m_text;
    r.strItemName = t.m_referenceItem;
    r.nTextMemo = Option12(t);
    // Option 10 is the fixed-position setting and options 13 and 14 give its X and Y. They are
    // copied whatever option 10 says.
    r.nFixPosition = t.m_option10;
    r.nFixX = Option13(t);
    r.nFixY = Option14(t);
    r.points = Points(t);
    return r;
}

tagANALOrderInfo Order(const Stored& t, int block)
{
    tagANALOrderInfo r;
    r.nKind = ANAL_TOOL_ORDER_LINE;
    r.nBlock = block;
    SetTextBox(r, t);
    r.nLeftRatio = t.m_option1;
    r.nRightValue = t.m_option2;
    r.bEvent = Flag(t.m_option3);
    r.nIndexInterval = t.m_option9;
    r.strComment = t.m_text;
    // Option 5 names the side whose pen line 0 is.
    if (t.m_option5 == 1)
        SetPen(r.penSide1, FirstLine(t));
    else if (t.m_option5 == 2)
        SetPen(r.penSide2, FirstLine(t));
    // An order line keeps only the price of its first point; the point's bar and snap type are not
    // carried over.
    if (!t.m_snapPoints.isEmpty())
        r.dPrice = t.m_snapPoints.first().m_secondValue;
    // Exactly two points give the line its own price and bar. With one point, or with three or
    // more, those fields keep their defaults.
    if (t.m_snapPoints.size() == 2) {
        r.dLinePrice = t.m_snapPoints.at(1).m_secondValue;
        r.nLineX = t.m_snapPoints.at(1).m_barIndex;
    }
    return r;
}

// The settings go into info and the points into a separate list, because a free line may have more
// points than the four slots of a record.
StoredPointList<tagANALFreePointInfo> FreeLine(const Stored& t, int block)
{
    StoredPointList<tagANALFreePointInfo> r;
    r.info.nBlock = block;
    SetPen(r.info, FirstLine(t));
    r.points = PointList(t);
    return r;
}

StoredPointList<tagANALPointsInfo> ConnectedLines(const Stored& t, int block)
{
    StoredPointList<tagANALPointsInfo> r;
    tagANALPointsInfo& i = r.info;
    // No pen is read for this tool: its look comes from the text box settings, and its four flags
    // from options 1 to 4.
    i.nBlock = block;
    i.bDateTime = Flag(t.m_option1);
    i.bClose = Flag(t.m_option2);
    i.bCompare = Flag(t.m_option3);
    i.bVolume = Flag(t.m_option4);
    SetTextBox(i, t);
    r.points = PointList(t);
    return r;
}

// An arrow keeps its colour (the text colour it is drawn in) as its first line's, as the
// one-point tools do.
tagANALArrowInfo Arrow(const Stored& t, int block)
{
    tagANALArrowInfo r;
    r.nBlock = block;
    // The direction is the distance from the up arrow's kind, so up gives 0. The dispatcher lets
    // only the four arrow kinds in, and renumbering them changes the directions.
    r.nDirection = t.m_toolKind - ANAL_TOOL_ARROW_UP;
    if (const Stored::CProperty_ANAL_LINE* line = FirstLine(t))
        r.crTextColor = line->m_color;
    r.nLeftRatio = t.m_option1;
    if (!t.m_snapPoints.isEmpty())
        SetPoint(r.points, 0, t.m_snapPoints.first());
    return r;
}

tagANALOnePointInfo OnePoint(const Stored& t, int block)
{
    tagANALOnePointInfo r;
    r.nBlock = block;
    r.nKind = t.m_toolKind;
    SetPen(r, FirstLine(t));
    r.nLeftRatio = t.m_option1;
    r.nRightValue = t.m_option2;
    r.nFullExtend = t.m_option3;
    r.nLineAngle = t.m_option8;
    // Among the one-point tools only the horizontal line carries an alert; for the others options
    // 9 and 10 are not read. Option 8 is also the line angle above, so for a horizontal line it
    // fills both fields.
    if (t.m_toolKind == ANAL_TOOL_HORZ_LINE)
        r.alert = Alert(t);
    if (!t.m_snapPoints.isEmpty())
        SetPoint(r.points, 0, t.m_snapPoints.first());
    return r;
}

tagANALNExPointInfo PriceMeasure(const Stored& t, int block)
{
    tagANALNExPointInfo r;
    r.nBlock = block;
    r.nKind = t.m_toolKind;
    // Takes the last stored line's pen, unlike the one-point tools, which take the first. The two
    // agree when only one line is stored.
    SetPen(r, LastLine(t));
    r.nLeftRatio = t.m_option1;
    r.nRightValue = t.m_option2;
    // Options 3 to 5 are extensions only for the price change tool; the range and difference tools
    // keep the defaults.
    if (t.m_toolKind == ANAL_TOOL_PRICE_CHANGE) {
        r.nFullExtend = t.m_option3;
        r.nLeftExtend = t.m_option4;
        r.nRightExtend = t.m_option5;
    }
    r.font = Font(t);
    r.points = Points(t);
    return r;
}

tagANALNPointInfo NPoint(const Stored& t, int block)
{
    tagANALNPointInfo r;
    r.nBlock = block;
    r.nKind = t.m_toolKind;
    r.nLeftRatio = t.m_option1;
    r.nRightValue = t.m_option2;
    r.nFullExtend = t.m_option3;
    r.nLeftExtend = t.m_option4;
    r.nRightExtend = t.m_option5;
    r.nFillRegion = t.m_option6;
    r.nFillStyle = t.m_option7;
    r.nIndexInterval = t.m_option9;
    r.dValueInterval = t.m_toolValue;
    // Options 8 to 10 and the tool value also feed the alert, so a trend line's option 9 is both
    // its index interval and its order type.
    if (t.m_toolKind == ANAL_TOOL_TREND_LINE)
        r.alert = Alert(t);
    // The limit keeps the loop inside the record's per-line arrays. Lines beyond it are dropped,
    // and nLineCount tells how many entries are filled.
    r.nLineCount = std::min<int>(int(t.m_lines.size()), ANAL_LINE_COUNT_MAX);
    for (int i = 0; i < r.nLineCount; ++i) {
        const Stored::CProperty_ANAL_LINE& line = t.m_lines.at(i);
        // The five arrays run in parallel: entry i of each describes the same line. A line that is
        // not shown still takes its place, so later lines keep their index.
        r.nShow[i] = line.m_shown;
        r.dRatio[i] = line.m_ratio;
        r.crColor[i] = line.m_color;
        r.nStyle[i] = line.m_penStyle;
        r.nWidth[i] = line.m_penWidth;
    }
    r.points = Points(t);
    return r;
}

} // namespace stored_tool_records

// Chooses the record by tool kind first, then by point kind. The kinds named in the switch ignore
// m_pointKind, so their cases must come before the tests below it. The block number is passed
// through unchanged into the record.
StoredToolRecord StoredToolToRecord(const CProperty_ANAL& tool, int block, bool orderLines)
{
    switch (tool.m_toolKind) {
    case ANAL_TOOL_SYMBOL:
        return stored_tool_records::Symbol(tool, block);
    case ANAL_TOOL_TEXT:
        return stored_tool_records::Text(tool, block);
    case ANAL_TOOL_SIGNAL:
        return stored_tool_records::Signal(tool, block);
    case ANAL_TOOL_POSITION_INFO:
    case ANAL_TOOL_REGION_INFO:
        return stored_tool_records::Value(tool, block);
    case ANAL_TOOL_ORDER_LINE:
        // An empty variant tells the caller that there is no tool to make; it is the one case here
        // that yields no record.
        if (!orderLines)
            return std::monostate();
        return stored_tool_records::Order(tool, block);
    case ANAL_TOOL_FREE_LINE:
        return stored_tool_records::FreeLine(tool, block);
    case ANAL_TOOL_POINTS_INFO:
        return stored_tool_records::ConnectedLines(tool, block);
    case ANAL_TOOL_ARROW_UP:
    case ANAL_TOOL_ARROW_DOWN:
    case ANAL_TOOL_ARROW_LEFT:
    case ANAL_TOOL_ARROW_RIGHT:
        return stored_tool_records::Arrow(tool, block);
    default:
        break;
    }
    // Tested before the price tools, so a price kind stored with point kind 0 becomes a one-point
    // record.
    if (tool.m_pointKind == 0)
        return stored_tool_records::OnePoint(tool, block);
    if (tool.m_toolKind == ANAL_TOOL_PRICE_RANGE || tool.m_toolKind == ANAL_TOOL_PRICE_DIFF
        || tool.m_toolKind == ANAL_TOOL_PRICE_CHANGE)
        return stored_tool_records::PriceMeasure(tool, block);
    // Whatever is left ends here, including a kind that no case names, so a new tool family needs
    // its own case above.
    return stored_tool_records::NPoint(tool, block);
}
