#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/MarkSymbols.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

#include <climits>

// The records that carry one drawing tool's settings between the chart engine, its host
// and the tool dialogs, one per family of tools. A value of CHART_EMPTY_VALUE means not
// set, an X index of INT_MAX likewise. Records copy member by member.

constexpr int ANAL_NO_X_INDEX = INT_MAX;
constexpr int ANAL_LINE_COUNT_MAX = 10;

// Where a point takes its price from when a record is applied.
enum ENANALSnapType : int {
    ANAL_SNAP_NONE = -1,
    ANAL_SNAP_OPEN = 1,
    ANAL_SNAP_HIGH = 2,
    ANAL_SNAP_LOW = 3,
    ANAL_SNAP_CLOSE = 4,
    ANAL_SNAP_AXIS_MAX = 5, // the block's current value-axis maximum
    ANAL_SNAP_AXIS_MIN = 6, // its minimum
};

// Point i of a tool: 0 start, 1 end, 2 third, 3 fourth.
struct tagANALDataPoints;
// The block's and the pane's name of the same point record.
using tagANALPointData = tagANALDataPoints;
struct tagANALDataPoints {
    int nSnapType[4] = {ANAL_SNAP_NONE, ANAL_SNAP_NONE, ANAL_SNAP_NONE, ANAL_SNAP_NONE};
    int nXIndex[4] = {ANAL_NO_X_INDEX, ANAL_NO_X_INDEX, ANAL_NO_X_INDEX, ANAL_NO_X_INDEX};
    double dXValue[4] = {CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE};
    double dYValue[4] = {CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE};
};

// One line entry of a tool.
struct tagANALElementProperty {
    int nShow = 1;
    double dRatio = CHART_EMPTY_VALUE; // no ratio
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
};

// The font part that most records share.
struct tagANALFontInfo {
    QString strFontName = QStringLiteral("굴림");
    int nFontSize = 9;
    int nFontWeight = 400;
    int nFontItalic = 0;
};

// The price alert of a trend or horizontal line, with its label's comment and font.
struct tagANALOrderAlertInfo {
    int nOrderType = 0;
    BYTE bOrderPos = 0;
    int nOrderValue = 0;
    BYTE bOrderEvent = 1;
    BYTE bBorderShow = 0;
    QString strComment;
    tagANALFontInfo font;
};

// Where the bar data and value-axis range of a point's snap come from.
class KAVRA_EXPORT ANALSnapSource {
public:
    virtual ~ANALSnapSource() = default;
    // The open, high, low or close (snap 1-4) of the bar at xIndex; CHART_EMPTY_VALUE when
    // there is no such bar.
    virtual double BarPrice(int snapType, int xIndex) const = 0;
    virtual double AxisMaximum() const = 0;
    virtual double AxisMinimum() const = 0;
};

// The price point i takes when its record is applied: from the bar (snap 1-4), from the
// axis range (5, 6), else the record's own Y value.
KAVRA_EXPORT double ResolveANALPointValue(const tagANALDataPoints& points, int i, const ANALSnapSource& source);

// Arrows, kinds 65-68 (65 + direction: up, down, left, right).
struct tagANALArrowInfo {
    int nBlock = 0;
    int nDirection = 0;
    COLORREF crTextColor = 255;
    int nLeftRatio = 0;
    tagANALDataPoints points;
};

// The free line, kind 10. The point array belongs to the sender.
struct tagANALFreePointInfo {
    int nBlock = 0;
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
    int nPointCount = 0;
    const tagANALDataPoints* pPoints = nullptr;
};

// The two-point measuring tools 17, 18, 19.
struct tagANALNExPointInfo {
    int nBlock = 0;
    int nKind = -1;
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
    int nLeftRatio = -1;
    int nRightValue = -1;
    int nFullExtend = -1;
    int nLeftExtend = -1;
    int nRightExtend = -1;
    tagANALFontInfo font;
    tagANALDataPoints points;
};

// The multi-line tools: every kind without a record of its own.
struct tagANALNPointInfo {
    int nBlock = 0;
    int nKind = -1;
    int nLineCount = 1;
    int nReserved = 1;
    int nShow[ANAL_LINE_COUNT_MAX] = {};
    double dRatio[ANAL_LINE_COUNT_MAX] = {CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE,
                                          CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE, CHART_EMPTY_VALUE,
                                          CHART_EMPTY_VALUE, CHART_EMPTY_VALUE};
    COLORREF crColor[ANAL_LINE_COUNT_MAX] = {};
    int nStyle[ANAL_LINE_COUNT_MAX] = {};
    int nWidth[ANAL_LINE_COUNT_MAX] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int nLeftRatio = -1;
    int nRightValue = -1;
    int nFullExtend = -1;
    int nLeftExtend = -1;
    int nRightExtend = -1;
    int nFillRegion = -1;
    int nFillStyle = -1;
    int nIndexInterval = 0;
    double dValueInterval = 0.0;
    tagANALOrderAlertInfo alert; // the trend line's (kind 4)
    tagANALDataPoints points;
};

// One-point tools without a record of their own.
struct tagANALOnePointInfo {
    int nBlock = 0;
    int nKind = -1;
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
    int nLeftRatio = -1;
    int nRightValue = -1;
    int nFullExtend = -1;
    int nLineAngle = -1;
    tagANALOrderAlertInfo alert; // the horizontal line's (kind 5)
    tagANALDataPoints points;
};

// A pen as the order record keeps it.
struct tagANALPenInfo {
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
};

// The order line, kind 69. A default record carries kind 56 (a tool receiving it becomes
// a trading signal mark); the records a pane hands out carry 69. The password is copied
// with the record and never written anywhere.
struct tagANALOrderFields {
    int nKind = 56;
    int nBlock = -1;
    int nReserved = 1;
    QString strAccount;
    QString strExtra;
    QString strPassword;
    int nFillState = -1;
    QString strOrderKey;
    QString strReOrderKey;
    QString strAcceptKey;
    int nExtra = -1;
    BYTE bSide = 0;
    BYTE bFillStyle = 255;
    double dPrice = CHART_EMPTY_VALUE;
    double dLinePrice = CHART_EMPTY_VALUE;
    int nLineX = -1;
    int nVolume = 0;
    double dExtra = CHART_EMPTY_VALUE;
    BYTE bEvent = 1;
    BYTE bExtra1 = 0;
    BYTE bExtra2 = 0;
    QString strExtra2;
    int nLeftRatio = 1;
    int nRightValue = 1;
    int nIndexInterval = 0;
    QString strComment;
    tagANALPenInfo penSide1{255, 0, 1};
    tagANALPenInfo penSide2{16711680, 0, 1};
    tagANALPenInfo penExtra1{42495, 0, 1};
    tagANALPenInfo penExtra2{15128749, 0, 1};
    tagANALFontInfo font;
    COLORREF crTextColor = 0;
    COLORREF crBackColor = 16777215;
    COLORREF crBorderColor = 0;
    int nBorderShow = 1;
    int nFillBack = 1;
    COLORREF crBox2Color = 16777215;
    int nBox2Style = 0;
    int nBox2Width = 1;
    int nBox2Show = 1;
};

// The order record assigns by value, as its users expect.
struct tagANALOrderInfo : tagANALOrderFields {
    tagANALOrderInfo() = default;
    tagANALOrderInfo(const tagANALOrderInfo&) = default;
    tagANALOrderInfo operator=(const tagANALOrderInfo& other)
    {
        tagANALOrderFields::operator=(other);
        return *this;
    }
};

// The polyline with information boxes, kind 55.
struct tagANALPointsInfo {
    int nBlock = 0;
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWidth = 1;
    BYTE bDateTime = 1;
    BYTE bClose = 1;
    BYTE bCompare = 1;
    BYTE bVolume = 0;
    COLORREF crTextColor = 0;
    COLORREF crBackColor = 16777215;
    COLORREF crBorderColor = 0;
    int nBorderShow = 0;
    int nFillBack = 0;
    tagANALFontInfo font;
    int nPointCount = 0;
    const tagANALDataPoints* pPoints = nullptr;
};

// The trading signal mark, kind 56.
struct tagANALSignalInfo {
    int nKind = 56;
    int nBlock = -1;
    BYTE bDateTime = 1;
    BYTE bExtra = 0;
    int nOrderType = 0;
    BYTE bOrderPos = 0;
    BYTE bValueLine = 0;
    int nExtra = 0;
    BYTE bOrderEvent = 1;
    BYTE bNowXPos = 1;
    QString strLabel = QStringLiteral("Buy");
    COLORREF crTextColor = 0;
    COLORREF crSignalColor = 255;
    int nSignalType = 0;
    int nSignalStyle = 0;
    int nSignalWidth = 1;
    tagANALFontInfo font;
    tagANALDataPoints points;
};

// A symbol, kind 39.
struct tagANALSymbolInfo {
    int nBlock = 0;
    int nSymbolIndex = 0;
    COLORREF crTextColor = 0;
    COLORREF crBackColor = 16777215;
    int nFillBack = 0;
    tagANALFontInfo font;
    tagANALDataPoints points;
};

constexpr int ANAL_SYMBOL_COUNT = CHART_MARK_SYMBOL_COUNT;
// The symbol of an index 0-59 (the kernel's mark table); empty for other indexes.
KAVRA_EXPORT QString GetANALSymbolText(int index);

// The text box, kind 38: points entry 0 is the tool's point 0, entry 1 its point 2.
struct tagANALTextInfo {
    int nBlock = -1;
    QString strText;
    COLORREF crTextColor = 0;
    COLORREF crBackColor = 16777215;
    COLORREF crBorderColor = 0;
    int nBorderShow = 0;
    int nFillBack = 0;
    tagANALFontInfo font;
    int nTextMemo = 0;
    tagANALDataPoints points;
};

// Position information (53) and region information (54).
struct tagANALValueInfo {
    int nKind = 53;
    int nBlock = -1;
    BYTE bItem[6] = {1, 0, 0, 0, 1, 0};
    COLORREF crTextColor = 0;
    COLORREF crBackColor = 16777215;
    COLORREF crBorderColor = 0;
    int nBorderShow = 0;
    int nFillBack = 0;
    tagANALFontInfo font;
    BYTE bExtra = 0;
    QString strComment;
    QString strItemName = QStringLiteral("기준종목");
    int nTextMemo = 1;
    int nFixPosition = 0;
    int nFixX = -1;
    int nFixY = -1;
    tagANALDataPoints points;
};
