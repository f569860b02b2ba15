#pragma once

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/Drawing.h"
#include "ChartDialogs/ToolRecords.h"

#include "BarColourSets.h"
#include "DataGridItems.h"
#include "LinearRows.h"
#include "PaneObjectFactory.h"
#include "PixelClamp.h"
#include "RendererObjects.h"
#include "TitlePieces.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDialogs/ChartDialogFactory.h"
#include "ChartDialogs/ReplySignal.h"
#include "ChartWidgets/MouseWnd.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <memory>
#include <optional>
#include <vector>
#include <functional>

class ColumnRuns;
class CANALDraw;
class CProperty_FILL;
class CProperty_INDICA;
class CProperty_OPTIMIZE;
class CProperty_PATTERN;
class CProperty_REGION;
class CProperty_SIGNAL;
class CProperty_VOLUME;
struct tagOptimizeSymbolInd;
struct ValueRange;
class CObjectIndex;
class CYLayer;
class BlockBackdrop;
struct YScale;
struct LastValueMark;
class SwingScanGuard;
class BlockAxisLink;
class ExCalcAxis;

// A candle of a higher period drawn over the price chart.
struct tagMultiPeriodCandle {
    int nStart = -1;
    int nEnd = -1;
    tagPacketCoreData bar;
};


// The object positions of the two built-in mark objects of every block.
constexpr int SWING_OBJECT_POSITION = 1000;
constexpr int ISSUE_OBJECT_POSITION = 2000;
// Where the block's copy of the compare settings (m_CompareBase) keeps the switch that draws
// a compare chart as candles.
constexpr int COMPARE_DRAW_CANDLE = 4;
// ... and the 0 % line of the percent scale: its switch and its pen's colour, style and width.
constexpr int COMPARE_ZERO_LINE = 2;
constexpr int COMPARE_LINE_COLOUR = 7;
constexpr int COMPARE_LINE_STYLE = 8;
constexpr int COMPARE_LINE_WIDTH = 9;

// One chart-object block of a pane: the chart objects drawn against one value scale, the
// drawing tools over them, the block's two value axes and the state its renderers, hit tests
// and calculations share. Internal to the engine: only the pane creates, reaches and deletes
// blocks. The fields keep their order; the operations are declared by concern and defined in
// DrawBlock<Concern>.cpp.
// Bars in evenly spaced slots: a slot's width and the centre of slot rel, as the block
// places them.
struct CenteredSlots {
    static double Width(int width, int count) { return double(width) / count; }
    static int Centre(int rel, double slot, int left) { return int(rel * slot + slot * 0.5) + left; }
};

class CDrawBlock : public CDrawing {
public:
    CDrawBlock(CBasicBlock* pane, CGlobalMemDC* memDC, int index);
    ~CDrawBlock() override;
    CDrawBlock(const CDrawBlock&) = delete;
    CDrawBlock& operator=(const CDrawBlock&) = delete;

    CGlobalMemDC* m_pMemDC;
    QPainter* m_pDC;
    HWND m_pParentWnd = 0;
    CBasicBlock* m_pBasicBlock;
    CRect m_rcBlock;
    BYTE m_byBlockIndex;
    int m_nTitleExtra = 0;
    double m_dFillRatio = static_cast<double>(0.9f);
    int m_bLogScale = 0;
    int m_bInvertScale = 0;
    int m_bSwapUpDown = 0;
    int m_nUpDownBasis = 1;
    QList<CObjectIndex*> m_arrObject;
    CObjectIndex m_SwingObject;
    CObjectIndex m_IssueObject;
    QList<CObjectIndex*> m_arrObserveObject;
    int m_nYLayerExist = 0;
    int m_bHasPrice = 0;
    int m_bHasVolume = 0;
    int m_bExpanded = 0;
    int m_bDrawSwitch = 1;
    CRect m_rcButton1, m_rcButton0, m_rcButton2, m_rcButton3, m_rcButton4, m_rcButton5;
    int m_nHotButton = -1;
    double m_dStartRatio = DBL_MAX;
    double m_dEndRatio = DBL_MAX;
    double m_dUserYMax = CHART_UNSET_MAXIMUM, m_dUserYMin = DBL_MAX;
    double m_dPriceYMax = CHART_UNSET_MAXIMUM, m_dPriceYMin = DBL_MAX;
    double m_dPriceVolMax = CHART_UNSET_MAXIMUM, m_dPriceVolMin = DBL_MAX;
    double m_dHighValue = DBL_MAX, m_dLowValue = DBL_MAX;
    int m_nHighIndex = -1, m_nLowIndex = -1;
    double m_dHighValue2 = DBL_MAX, m_dLowValue2 = DBL_MAX;
    int m_nHighIndex2 = -1, m_nLowIndex2 = -1;
    double m_dVolYMax = CHART_UNSET_MAXIMUM, m_dVolYMin = DBL_MAX;
    double m_dVolHigh = DBL_MAX, m_dVolLow = DBL_MAX;
    int m_nVolHighIndex = -1, m_nVolLowIndex = -1;
    double m_dLeftYMax = CHART_UNSET_MAXIMUM, m_dLeftYMin = DBL_MAX;
    double m_dEtcYMax = CHART_UNSET_MAXIMUM, m_dEtcYMin = DBL_MAX;
    double m_dEtcHigh = DBL_MAX, m_dEtcLow = DBL_MAX;
    int m_nEtcHighIndex = -1, m_nEtcLowIndex = -1;
    double m_dLeftValMax = CHART_UNSET_MAXIMUM, m_dLeftValMin = DBL_MAX;
    double m_dUnitPixelValue = DBL_MAX;
    double m_dRangeExtra = 0.0;
    int m_nCompareBaseIndex = -1;
    double m_dCompareBaseValue = DBL_MAX;
    std::array<int, 10> m_CompareBase{-1, 0, 0, 1, 1, 0, 0, 0, 0, 1};
    CANALDraw* m_pCompareBaseLine = nullptr;
    int m_nSelObject = -1;
    int m_bSwingSelected = 0, m_bIssueSelected = 0;
    int m_nIchimokuFill = 0;
    int m_nDrawState = 0;
    int m_nYScaleMode = 0;
    int m_nValueFormat = 1;
    int m_nDepressUnit = 0;
    int m_nForcedDecimals = -1;
    int m_nPriceOption = -1;
    int m_bShowHighLow = 0;
    CRect m_rcHighLow;
    int m_bShowHL1 = 1, m_bShowHL2 = 1, m_bShowHL3 = 1;
    int m_nPriceOption2 = 0;
    ENPriceKindType m_nPriceKind = 0;
    int m_nSelToolPart = -1;
    int m_nToolReserved = -1;
    int m_nSelTool = -1;
    int m_nEnteredPoints = 0;
    // The in-place editor of a new text tool, owned by the block. Its parent is the chart
    // window, which deletes it when the window goes first: the guarded pointer is cleared then,
    // and the block never deletes it a second time.
    QPointer<QWidget> m_pTextEdit;
    std::array<int, 3> m_arrEnteredIndex{-1, -1, -1};
    std::array<double, 3> m_arrEnteredX{DBL_MAX, DBL_MAX, DBL_MAX};
    std::array<double, 3> m_arrEnteredY{DBL_MAX, DBL_MAX, DBL_MAX};
    CPoint m_ptOrderSignal{-1, -1};
    CPoint m_ptDown{-1, -1};
    CPoint m_ptLastMove{-1, -1};
    QList<CANALDraw*> m_arrTool;
    int m_bLButtonDown = 0, m_bDragStarted = 0;
    CANALDraw* m_pMovingTool = nullptr;
    CANALDraw* m_pOrderEventTool = nullptr;
    int m_bMovingTool = 0, m_bToolHitAtDown = 0;
    int m_nTitleHeight = 0;
    int m_bShowSwing = 0, m_bShowIssue = 0;
    // Whether the user was told of a runaway zigzag walk: told once, or every redraw of the
    // same data would bring the box back.
    bool m_bSwingGuardTold = false;
    int m_bWideBar = 0;
    int m_bVolumeCandle = 0;
    double m_dBarWidth = DBL_MAX;
    double m_dReserved = DBL_MAX;
    CMouseWnd m_MouseWnd;
    CRect m_rcTitle;
    CRect m_rcFXLabel1, m_rcFXLabel2;
    int m_nMarkFirst1 = -1, m_nMarkCount1 = 10000, m_nMarkFirst2 = -1, m_nMarkCount2 = 10000, m_nMarkLast = -1;
    // The kept segment rows are the tick line's, so a real-time tick extends them in its pen.
    bool m_bTickLineSegment = false;
    int m_bLineMode = 0;
    int m_bFX1Tick = 0;
    double m_dDownValue = DBL_MAX;
    int m_nDownIndex = -1;
    int m_nVolBandState = -1;
    int m_nFirstYScale = -1;
    int m_bDrawFlag1 = 0, m_bDrawFlag2 = 0;
    QMap<int, CReplySignal> m_mapReplySignal;
    QList<tagMultiPeriodCandle> m_arrMultiCandle;
    int m_nLeftBlankBars = 0, m_nRightBlankBars = 0;
    CYLayer* m_pLeftYLayer = nullptr;
    CYLayer* m_pRightYLayer = nullptr;
    double m_dBasePrevLastClose = DBL_MAX;
    // Y scale: the range last handed to the value axis.
    double m_dAxisYMax = CHART_NO_MAXIMUM, m_dAxisYMin = CHART_EMPTY_VALUE;

    // The drawing pass (DrawBlockPass.cpp): what it works out for the renderers every pass,
    // and the price extras switched on by the pane.
    int m_bPivotDemarkBase = 0;
    int m_nRatioScaleType = -1;
    int m_n3DDepthX = 0, m_n3DDepthY = 0;
    int m_bShowUpperLower = 0;
    int m_bShowMaxMinLine = 0;
    // Test seam: told of every renderer the drawing pass and the price dispatch call, as
    // "Name(arguments)", with " clip" added while the DC clips to the block. Unset in the
    // product, where nothing is formatted.
    std::function<void(const QString&)> m_fnDrawTrace;

    // Volume bars and block extras (DrawVolumeBarChart.cpp, DrawBlockExtras.cpp): today's
    // range bar switched on and the area its bands covered last, and whether the pane's
    // background step drew a region of the block.
    int m_bShowTodayRange = 0;
    CRect m_rcTodayRange;
    int m_bDrewBackRegion = 0;

    // Objects (DrawBlockObjects.cpp). A position is an index into m_arrObject, or 1000 for
    // the swing object, 2000 for the issue object.
    CObjectIndex* GetIndexObject(int position) const;
    // The n-th object of the kind in list order; null when fewer.
    CObjectIndex* GetKindObject(ENObjectKindType kind, int n) const;
    // Kind -1: the list size. A compare analysis on the compare scale counts for kind 6
    // whatever scale is asked.
    int GetKindObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const;
    // Searching backwards: in the object list, or with fromSub 1 in the second list.
    CObjectIndex* GetLastKindObject(ENObjectKindType kind, int fromSub) const;
    // Scale objects are those of kinds 0-6; logic objects those neither price nor volume.
    int GetScaleObjCount() const;
    int GetLogicObjCount() const;
    // The kind of the object at scale slot n; -1 when the list ends first.
    int GetScaleObjKindType(int n) const;
    int GetPriceObjIndex() const;
    // The value of the block's first series at a bar (-1 the newest): the close on a price
    // block, the volume on a volume block.
    double FirstSeriesValue(int index) const;
    int GetVolumeObjIndex() const;
    CObjectIndex* GetVolumeObject() const;
    int GetNewsObjIndex() const;
    int GetIssueObjIndex() const;
    // The first price object; else the pane's price block's; else the last object here.
    CObjectIndex* GetPriceObject() const;
    int GetFirstObjKindType() const;
    int GetFirstObjYScaleType() const;
    QString GetFirstObjLogicName() const;
    int GetLastObjKindType() const;
    int GetLastObjYScaleType() const;
    // Walking backwards, the first object that owns a scale (or measures its second
    // series); the first object when all are marks.
    CObjectIndex* GetLastScaleObject() const;
    // Walking backwards over objects that own a scale, the first with a visible element.
    int GetLastVisibleObjIndex() const;
    // Marks (kinds 7-11 and 14, and news notices) draw over another object's scale and own
    // no value axis.
    static bool IsMarkTypeObject(const CObjectIndex* object);
    // The value scale of the block's main object: the selected one of kinds 0-4, else the
    // last of those kinds, else the last object.
    int GetMainObjYScaleType() const;
    // The kind of the first object matching and its position; -1 and -1 when none.
    ENObjectKindType FindChartObj(const QString& code, int& position) const;
    ENObjectKindType FindChartObj(const QString& code, QChar market, const QString& task, const QString& division,
                                  int timeSeries, int& position) const;
    ENObjectKindType FindChartObj(const QString& code, int market, int& position) const;
    ENObjectKindType FindChartObjRealKey(const QString& key, int& position) const;
    int FindLogicObjIndex(const QString& name) const;
    // The position of the first other object sharing the object's scale (IsMergyScaleObj
    // without the range widening's rule); -1 none.
    int FindMergyScaleObj(const CObjectIndex* object) const;
    // The number of value scales the block's objects need, for the pane's layout.
    int GetYScaleGroupCount() const;
    void SetObjFloatPoint(int position, int decimals);
    void SetLogicObjDrawType(const QString& name, int element, ENObjectIndicaType type);
    // The list position of scale slot n: a slot counts the scale objects before it.
    int ScaleSlotPosition(int n) const;
    int IsLineTypeStyle() const;
    int FindCompareCode(const QString& code, int flag) const;
    // The position FindChartObj finds by code, market, task, division and time series.
    int FindCompareObject(const QString& code, QChar market, const QString& task, const QString& division,
                          int timeSeries) const;
    // Appends an object the block owns from now on; its position.
    int AddChartObject(CObjectIndex* object);
    // The block's and its price object's price kind; the previous kind back.
    ENPriceKindType ChangePriceKindType(ENPriceKindType kind);
    // Bottom-aligned: the first object draws on the volume scale (from zero up).
    int IsBottomAlign() const;
    int GetYScaleCount() const;
    // The skip test of a compare chart's tick: 1 without compared items, else the block's.
    int IsEnableSkipDrawing() const;

    // The selection and named positions (DrawBlockSelection.cpp).
    CObjectIndex* GetSelectedObject() const;
    // Deselecting (a negative position) first clears the old object's selected element.
    void SetSelectedObject(int position);
    // The selected object's kind; without one 7 or 14 for a shown and selected mark object.
    int GetObjectSelectedKind() const;
    int GetSelObjVisibleElmCount() const;
    int GetObjectSelectedElmIndex() const;
    int GetObjectSelectedYScale() const;
    // The number of the block's objects in the selected object's kind group; -1 none.
    int GetKindSelectedIndex() const;
    // The n-th object of the kind named name (case ignored): its position among the
    // objects of the kind (kinds 2, 3, 4 and 6 counted together), else the matches found.
    int GetBlockTypeIndex(const QString& name, ENObjectKindType kind, int n) const;
    // The list position of the n-th object of the kind when it is named name, else the
    // number of objects of the kind.
    int GetBlockTypeTotIndex(const QString& name, ENObjectKindType kind, int n) const;

    // Reference values and the direct real-time line (DrawBlockReference.cpp).
    // The previous-last close the price renderer keeps; no value until it draws.
    double GetBasePrevLastClose() const { return m_dBasePrevLastClose; }
    // The three last-value label options of the block's axis (value, percent, change).
    void GetYLastDataInfo(int& value, int& percent, int& change) const;
    // Whether the object (null: the price object) is drawn on a compare chart's rate scale.
    int IsRateScaleObject(const CObjectIndex* object) const;
    // The value scale the block's value axis follows: its first object's.
    int GetAxisYScaleType() const { return GetFirstObjYScaleType(); }
    // A vertical line at x from y to row in the pen of the price object's element, coloured
    // by the newest close against the previous one; drawn in copy-pen mode.
    void DrawSkipRealLine(QPainter* dc, int x, int y, int row, int element);

    // Coordinates (DrawBlockCoordinates.cpp).
    double CalcXWidth(int rel) const;
    int CalcXPos(int rel, int noVolume) const;
    int CalcXCenterPos(int rel, int noVolume) const;
    int CalcXCenter(int dataIndex) const;
    int CalcXDataPos(int dataIndex) const;
    int CalcXIdx(int x) const;
    int CalcXDataIdx(int x) const;
    int CalcValueXPos(double value, double max, double min) const;
    int CalcValueRatio(double value, double max, double min) const { return CalcValueXPos(value, max, min); }
    double CalcXVal(int x) const;
    int CalcYPosInRange(double value, double max, double min, int bottom) const;
    // CalcYPosInRange's arithmetic for one range, worked out once; its rows are the block's on a
    // linear scale (m_bLogScale 0) and its Row those of any scale position.
    LinearRows MakeLinearRows(double max, double min, int bottom) const;
    bool StartsAtZero(const CObjectIndex* object, int bottom, double min) const;
    int CalcYPos(double value, const CObjectIndex* object) const;
    double CalcYVal(int y, int flag) const;
    static double CalcLogValue(double v);
    static double CalcExpValue(double t);
    // The position ratio of v on the scale max..min: 0 at the maximum, 1 at the minimum.
    double ScalePosition(double v, double max, double min) const
    {
        return ScaleRatio(v, max, min, m_bLogScale, m_bInvertScale);
    }
    // The value offset pixels below the top of a filled extent of u pixels on max..min,
    // linear or logarithmic; the maximum when u is 0.
    double ValueAtOffset(double max, double min, int u, int offset) const
    {
        return ScaleValueAt(max, min, u, offset, m_bLogScale);
    }
    // The same for any block's flags and logarithmic transform pair: the special-chart block
    // maps its values by them too, through its own transform.
    using LogTransform = double (*)(double);
    static double ScaleRatio(double v, double max, double min, int log, int invert, LogTransform scale = CalcLogValue);
    static double ScaleValueAt(double max, double min, int u, int offset, int log, LogTransform scale = CalcLogValue,
                               LogTransform inverse = CalcExpValue);

    // Scale calculations (DrawBlockScale.cpp).
    int CalcShiftXSize() const;
    double CalcLeftYVal(int y) const;
    void CalcVolumeCandle();

    // Calculating formula objects (DrawBlockCalc.cpp, DrawBlockVolBand.cpp,
    // DrawBlockMultiPeriod.cpp). One calculator over the pane's stores serves every object of
    // a call. The whole calculation empties and recalculates every calculable object of both
    // lists; the one-object form calculates one; the real-time forms bring the ends of the
    // series up to date (count bars of the change, arg handed to the indicators).
    void Calculate();
    void Calculate(CObjectIndex* object);
    void CalculateReal(ENDataParsingType type, int count, int arg);
    void CalculateEventReal(ENDataParsingType type, int arg);
    // Rules 1-5: objects whose values are received, bound or not calculated here are left.
    // eventRules checks only the industry-column and trading-amount rules.
    static bool IsCalculableObject(const CObjectIndex& object, bool eventRules);
    // The volume-by-price bands in the pane's store 4, from the axis grid (autoBand 1) or
    // count equal bands over the close range; 1 built, 0 no band (fewer than two bounds).
    int CalculateVolBand(int autoBand, int unused, int count);
    void ClearAllObjectData() { ClearAllBlockData(); }
    double m_dLastValue = DBL_MAX;

    // Removing objects, tools and axes (DrawBlockRemoval.cpp).
    int DeleteChartObj(int index, int destroy, int relayout, int hideSignal);
    void DeleteKindObj(ENObjectKindType kind, ENObjectYScaleType yScale);
    int DelFMKindObj(ENObjectKindType kind, int n, int destroy, int relayout);
    void DeleteAllChartObj(int destroy, int notify, int quiet);
    void DeleteChartObjAll(int destroy, int notify, int quiet) { DeleteAllChartObj(destroy, notify, quiet); }
    void DeleteExceptKindObj(ENObjectKindType kind);
    void DeleteObjectsExceptKind(ENObjectKindType kind) { DeleteExceptKindObj(kind); }
    int DeleteSelElement();
    void DeleteAllObserveObj();
    void ClearAllBlockData();
    void ClearAdjustObjData(int index);

    // Tools (DrawBlockTools.cpp).
    int AddANALTool(CANALDraw* tool);
    int DeleteANALTool(int index, int quiet);
    int DeleteLastANALTool(int quiet);
    void DeleteAllANAL(int keepOrders);
    int DeleteANALObjectList(QList<CANALDraw*>* list);
    int CopyANALSELTool();
    int CloneANALTool(CANALDraw* tool, int append);
    void InitANALToolDraw();

    // Value axes (DrawBlockAxes.cpp).
    void CreateYLayer(int axisType);
    void DeleteYLayer();
    void DeleteBlockData();
    BlockAxisLink* GetAxisLink() const { return m_pAxisLink; }
    // Adds the axes the type shows (left: 0, 1; right: 0, 2, 3) where the block has none,
    // a new one sharing the other's label windows, and takes the type.
    void AddMissingYLayers(int axisType);

    // Y scale of the block (DrawBlockYScale.cpp). The block's scales: the current one
    // (m_dUserYMax/Min, what the pass leaves or the user sets), the price (m_dPriceYMax/Min),
    // volume (m_dVolYMax/Min), indicator (m_dEtcYMax/Min) and percent (m_dLeftYMax/Min)
    // scales, and the range last handed to the value axis (m_dAxisYMax/Min). An unset
    // maximum is CHART_NO_MAXIMUM, an unset minimum CHART_EMPTY_VALUE, compared exactly.
    // The range the object (null: the first) is drawn against; 1 when it is the percent scale.
    int GetObjYScaleMaxMin(const CObjectIndex* object, double& max, double& min) const;
    // 1 when the object (null: the price object) is drawn in percent of the compare base.
    int IsBaseRatioScale(const CObjectIndex* object) const;
    // 1 when the object (null: the first) is drawn on the block's compare-rate scale: in
    // percent of a base that has a value.
    int IsCompareRateScale(const CObjectIndex* object = nullptr) const;
    // The maximum and minimum of the scale the object at a position is drawn against: the
    // block's price or volume range by its Y-scale type, else its own; unset for a bad index.
    double GetObjYMaxValue(int position) const;
    double GetObjYMinValue(int position) const;
    std::pair<double, double> ObjScaleEnds(int position) const;
    // The scale the left value axis shows: that of the selected object, else of the last
    // object that has a scale of its own.
    const CObjectIndex* GetSelObjYScaleObject() const;
    void GetSelObjYMaxMin(double& max, double& min) const;
    int GetSelObjYScaleType() const;
    // The value of an element of the object at a position at a row (-1 the end, -2 the one
    // before); DBL_MAX when there is none.
    double GetObjElementValue(int position, int element, int row) const;
    // The ends of the scale of the first object's value-scale type.
    double GetYMaxValue() const;
    double GetYMinValue() const;
    void SetYMaxValue(double value);
    void SetYMinValue(double value);
    // Mode 2 freezes the current range as the user's.
    void SetYScaleMode(int mode);
    // The block's top and bottom as fractions of the pane; DBL_MAX keeps that side.
    void SetBlockRatio(double top, double bottom);
    double GetObjYScaleMax(int position) const;
    double GetObjYScaleMin(int position) const;
    // The range the value axis shows (stored as the axis range); the base value of a
    // percent axis, else DBL_MAX.
    double GetYLayerMaxMin(double& max, double& min);
    // Whether p shares o's scale; rangeRule asks p's logic name to be non-empty where the
    // logic name of p is matched against o's merged-scale name.
    int IsMergyScaleObj(const CObjectIndex* p, const CObjectIndex* o, int rangeRule) const;
    // Widens the range by the objects sharing the object's scale.
    void GetMergyYScaleMaxMin(const CObjectIndex* object, double& max, double& min) const;
    // Widens the range by the object's base lines; 1 when it changed.
    int GetBaseLineMaxMin(const CObjectIndex* object, double& max, double& min) const;
    void CalcYValuePerPixel();
    double Get1StepYValue() const;
    void GetChartRect(CRect& rect) const;
    // A block rectangle widened over the axes the axis mode shows (mode 3 shows the left one
    // while the pane places it automatically); an absent axis widens nothing.
    static CRect ChartRectWithAxes(const CRect& block, int mode, const CYLayer* left, const CYLayer* right,
                                   int leftAuto);
    void SetBlockMargins(int mode, int a, int b, int c, int d);

    // Value range of the block and its objects (DrawBlockRange.cpp, the measurement of
    // one object in DrawBlockObjectRange.cpp and DrawBlockPriceRange.cpp). In view: high
    // and low m_dHighValue/m_dLowValue, the second price line m_dHighValue2/m_dLowValue2,
    // the volume m_dVolHigh/m_dVolLow, the X-value range m_dPriceVolMax/Min; the drag
    // offset of the value axis m_dRangeExtra.
    // Measures every object over the bars in view and fills the block's scales; once per
    // drawing pass, before anything is drawn.
    void CalcBlockMaxMin();
    // The range of the first object between two bars; unset when a equals b.
    void GetRegionMaxMinValue(int a, int b, double& max, double& min) const;
    int GetCompareBaseToolIndex();
    int GetCompareFirstIndex(int start, int end, int mode) const;
    // Over bars a to b the range of the first series minus the extra element; max - min.
    double CalcSigOscMaxMin(CObjectIndex* object, int a, int b, double& max, double& min, int store) const;
    void CalcSigOscRange(CObjectIndex* object, int a, int b, int store) const;

private:
    struct RangePass;
    void CalcCompareBase(const RangePass& pass);
    // The measurement of one object; false when the object is skipped altogether.
    bool MeasureObject(CObjectIndex* object, RangePass& pass);
    void MeasurePriceObject(CObjectIndex* object, RangePass& pass);
    void MeasureStackedPrice(RangePass& pass);
    void MeasurePriceLine(RangePass& pass);
    // The upper and lower ends of the price bars from..to (a line: the upper column alone).
    ValueRange PriceBarRange(int from, int to, int store) const;
    bool MeasurePriceIndicator(CObjectIndex* object, RangePass& pass);
    void MeasureCompareObject(CObjectIndex* object, RangePass& pass);
    void MeasureVolumeScaleObject(CObjectIndex* object, RangePass& pass);
    void MeasureIndicatorGroup(CObjectIndex* object, RangePass& pass);
    void MergeObjectRange(CObjectIndex* object, RangePass& pass);
    void ApplyPercentStep(CObjectIndex* object, const RangePass& pass);
    void ApplySymmetricRange();

public:

    // Price bar columns, bar values and candle colours (DrawBlockPriceBars.cpp,
    // DrawBlockCandleColors.cpp). The price object they read is the block's own, else the
    // pane's price block's. The block's own flags: m_bLineMode draws the price as a line
    // whatever its kind, m_bFX1Tick is the two-price (buy and sell) mode, m_bSwapUpDown swaps
    // the up and down colours, m_nUpDownBasis is what a bar is compared with (1 its close
    // with the previous close, 0 its open with it).
    // The value the drawing pass keeps in m_bLineMode.
    int CheckLineStyle() const;
    // 1 when the first object is drawn from zero up (the scale is aligned to the bottom).
    int IsZeroBaseBlock() const;
    // The column of the upper and of the lower end of a price bar; -1 none. a picks the side
    // of a two-price line (0 the buy, 1 the sell column), b 1 the close as a bar's upper end.
    int GetHighPacketType(int a, int b) const;
    int GetLowPacketType(int a) const;
    // The first object's value at a bar; position 0 close, 1 middle, 2 high, 3 low, 4 open.
    double GetYPosValue(int dataIndex, int position) const;
    // A value clamped into the bar: mode 0 the price bar, 1 the volume (no clamp), 4 the
    // closes of the first object's elements; DBL_MAX when there is nothing to clamp into.
    double GetSnapYValue(int mode, int dataIndex, double value) const;
    // The first visible bar after start (forward) or from start back whose span holds the
    // value; -1 none.
    int FindValueBarIndex(int start, double value, int forward) const;
    // The Y pixel of the upper (1) or lower end of the price bar; -1 without one, or when the
    // price's first line is hidden.
    int CalcBarEdgeYPos(int dataIndex, const CObjectIndex* object, int upper) const;
    // The direction of the price bar for the volume bars: 2 up, 1 falling body after a rise,
    // -1 rising body after a fall, -2 down, 0 flat, -100 no bar.
    int GetBarUpDownState(int dataIndex) const;
    // The price element's colour by code: 1 up, 2 down-up, -1 down, -2 up-down, else same.
    COLORREF GetCandleColor(int code) const;
    // The colour the candle at the bar is drawn in; 0 without a price element.
    COLORREF GetCandlePosColor(int dataIndex) const;
    COLORREF GetPriceElmLineColor(int element) const;
    // The pane's or this block's price object; null none.
    CObjectIndex* GetReferencePriceObject() const;
    // Whether the price object is drawn on the percent scale, and a value on that scale.
    bool IsPercentPriceScale() const;
    double ToPercentOfBase(double value) const;

    // Decimals and value steps (DrawBlockDecimals.cpp). A decimals code is 0-7 places, -1
    // the pane's default, 8 and up a notation of the kernel; m_nForcedDecimals forces the
    // block's when not negative.
    static double GetFloatingValue(int code);
    double GetBlockFloatingValue() const;
    int GetFirstFloatPoint() const;
    double GetFirstFloatingValue() const;
    int GetObjFloatPoint(const CObjectIndex* object) const;
    int GetIndexFloatPoint(int position) const;
    double GetIndexFloatingValue(int position) const;
    // The decimals and step of the data window: of the selected object, else the last.
    int GetSelObjFloatPoint() const;
    double GetSelObjFloatingValue() const;

    // Value-axis settings, axis data and the compare base (DrawBlockAxisSettings.cpp).
    // A getter reads the left axis, else the right one, else answers the default; a setter
    // writes both axes.
    int GetYLayerShowGrid() const;
    void SetYLayerShowGrid(int show);
    COLORREF GetYLayerGridColor() const;
    void SetYLayerGridColor(COLORREF colour);
    int GetYLayerGridStyle() const;
    void SetYLayerGridStyle(int style);
    int GetYLayerGridWeight() const;
    void SetYLayerGridWeight(int weight);
    COLORREF GetYLayerTickColor() const;
    void SetYLayerTickColor(COLORREF colour);
    COLORREF GetYLayerBkColor() const;
    void SetYLayerBkColor(COLORREF colour);
    int GetYLayerSubTick() const;
    void SetYLayerSubTick(int show);
    // 0 both axes shown, 1 the left only, 2 the right only, -1 none (an absent axis counts
    // as shown).
    int GetYLayerExistType() const;
    void SetYLayerExistType(int type);
    int GetYLayerAutoUnit() const;
    void SetYLayerAutoUnit(int automatic);
    int GetYLayerAutoDivide() const;
    void SetYLayerAutoDivide(int automatic);
    int GetYLayerDivideCount() const;
    void SetYLayerDivideCount(int count);
    int GetYLastDataInfo_1() const;
    void SetYLastDataInfo_1(int show);
    int GetYLastDataInfo_2() const;
    void SetYLastDataInfo_2(int show);
    int GetYLastDataInfo_3() const;
    void SetYLastDataInfo_3(int show);
    tagCOMPAREBaseInfo GetCompareBaseInfo() const;
    // Every field but the base date-time and index; redraw 1 redraws the chart area.
    void SetCompareBaseInfo(const tagCOMPAREBaseInfo& info, int redraw);
    void SetCompareBasePos(int dataIndex);
    // Scale type 0 puts the base at the middle of the visible bars.
    void SetCompareBaseScale(int scaleType);
    void MoveCompareBaseTool(int dataIndex);
    // Values the axis reads; a data index of -1 is the last visible bar, -2 the one before.
    double GetObjElmValue(int position, int element, int dataIndex) const;
    double GetObjElmValueLow(int position, int element, int dataIndex) const;
    double GetFirstObjValue(int element, int dataIndex) const;
    int GetLastValueElmCount(int slot) const;
    double GetLastValueElmValue(int slot, int marker, int dataIndex) const;
    double GetBaseRatioValue(int firstObject) const;

    // Signal and trade marks (DrawBlockMarks.cpp).
    // The mark under the point among the elements whose value at the bar is exactly 1.0.
    void GetSignalMarkRect(CRect& rect, const CObjectIndex* object, int unused, int dataIndex, int x, int y) const;
    int FindNextPatternIndex(const CObjectElement* element, int dataIndex, int unused, int& signal) const;
    int FindPrevPatternIndex(const CObjectElement* element, int dataIndex, int unused, int& signal) const;
    void SetReplySignal(int key, int tradeIndex, int listCode, const CRect& rect);
    int GetReplySignalCount() const { return int(m_mapReplySignal.size()); }
    CReplySignal GetReplySignal(int key) const { return m_mapReplySignal.value(key); }
    int IsReplySignalAt(int key, int x, int y, int xOnly) const;
    int FindReplySignal(int x, int y, int xOnly) const;
    void RemoveAllReplySignal();
    void InitReplySignal(int expected);

    // Small tool and label services (DrawBlockServices.cpp).
    // 0 while a value tool extends to the left, which a skipped redraw would leave stale.
    int GetEnableSkipDrawing() const;
    int IsOrderSignalHideSelected() const;
    // The last tool (last 1) or the selected one takes the price at points 0 and 2.
    void SetHogaOrderPrice(int last, double price);
    void SetSelANALTool(int index);
    void InitMouseLabel();
    void ClearMultiPeriodCandles();

    // Placing the block and its value axes in a band (DrawBlockPlacing.cpp).
    void SetBlockRect(const CRect& band);

    // Compare analyses (DrawBlockCompareAnalysis.cpp). The target's value-scale type picks
    // the series: 9, 14 and 15 combine the pane's and the source's closes by the target's
    // operator and weights, 10-13 are moving statistics of the two. The result goes into
    // column 4 of the target's first element.
    // All bars: 1 done; 0 when an object has no element series, the pane no bars or the
    // source no values. A target of another length than the pane's data is rebuilt.
    int ReloadCompareANAL(CObjectIndex* source, CObjectIndex* target, int rebuild);
    // Real-time: with append 1 the count newest bars are appended oldest first (shifted in
    // with shift 1), else the last bar is written in place; 0 when an object has no element
    // series, else 1.
    int ReloadCompareANAL_Real(CObjectIndex* source, CObjectIndex* target, int append, int count, int shift);

    // Swing points and issue marks (DrawBlockSwingIssue.cpp).
    // Sets up the two embedded mark objects: names, kinds, object flags and, when they have
    // none, their elements ("하락전환" the peaks, "상승전환" the troughs; "공통이슈",
    // "개인이슈", "종목이슈").
    void InitIssueSwingObject();
    // The settings: from the object while it is shown and has elements, from the settings
    // file while it is not shown, else the record's defaults.
    tagSwingPointInfo GetSwingPointInfo() const;
    tagIssueInfo GetPriceIssueInfo() const;
    // Shows the object with these settings: 0 without bars (swing points) or a record.
    // The swing-point overlay shown with these settings and built (1; 0 without settings or
    // bars).
    int ShowSwingPoints(const tagSwingPointInfo* info);
    // The issue-mark overlay shown with these settings (1; 0 without settings), and its marks
    // built again from the notes files.
    int ShowIssueMarks(const tagIssueInfo* info);
    void ReloadIssueMarks();
    // Empties the issue object's elements and loads the three note files into them.
    void CalcIssueData();
    // Adds the notes of one file to an element, each on the bar of its day; -1 when the
    // section holds no note, else 1.
    int LoadIssueFile(CObjectElement* element, const QString& file, const QString& section);
    // The chart screen's local folder that holds the two settings files; empty without a
    // user chart folder.
    QString GetMarkSettingsFolder() const;
    // The box text of a turn point at bar index: the lines the flags ask for (date, value,
    // change from the bar prevIndex when it is not negative, volume), without a final line
    // feed; empty for a negative index or a pane without bars.
    QString GetTurnPointsInfo(int index, int prevIndex, int showDate, int showValue, int showChange,
                              int showVolume) const;

    // Logic records applied to the block's objects (DrawBlockLogicRecords.cpp).
    // Each applies a property dialog's record to the object at index (-1: the selected one):
    // 1 done, 0 without a record, without such an object or, for the indicator and market
    // records, when the object's name is another. A record line without an element is
    // skipped. The indicator, signal, region and strategy records empty the object and
    // calculate it again (the result is the calculation's) when a parameter value (or a line
    // or signal setting that feeds the calculation) changed; equal values leave it as it was.
    int ChangeLogicIndicaDB(const tagLogicIndicaDB* record, int index);
    // A cycle object's new period is told to the chart window (0x880, wParam 3).
    int ChangeLogicMarketDB(const tagLogicIndicaMarketDB* record, int index);
    int ChangeLogicNewsDB(const tagNewsNoticeInfo* record, int index);
    int ChangeLogicPatternDB(const tagPatternInfo* record, int index);
    int ChangeLogicSignalDB(const tagSignalInfo* record, int index);
    int ChangeLogicRegionDB(const tagRegionInfo* record, int index);
    int ChangeLogicOptimizeDB(const tagOptimizeLogic* record, int index);
    // The nth object (from 0) of the kind takes the user object's settings; 0 when none.
    int SetUserChartObj(ENObjectKindType kind, int nth, tagUserIndicaDB record);
    // Clears the strategy objects' system-trading order links, saying so once.
    void InitSystemTrading();
    CObjectIndex* GetLogicRecordTarget(int index) const;
    int RecalcLogicObject(CObjectIndex* object);

    // The renderers' common frame and the selection marks (DrawBlockRendererFrame.cpp,
    // DrawBlockSelectMarks.cpp).
    // The value range an object is drawn against and whether its values are shown as
    // percentages of the compare base.
    struct RendererRange {
        double max = CHART_UNSET_MAXIMUM;
        double min = DBL_MAX;
        int percent = 0;
        bool IsDrawable() const { return IsDrawableRange(max, min); }
    };
    // A range can be drawn when neither end is empty and the maximum is set.
    static bool IsDrawableRange(double max, double min);
    // The range of the object's scale, unset until the scale has one.
    RendererRange GetRendererRange(const CObjectIndex* object) const;
    // v as a percentage of base; unchanged for an empty v or a base of 0 or empty.
    static double ToPercentOfBase(double v, double base);
    // A value as drawn: a percentage of the block's compare base when percent is set.
    double ToRendererValue(double v, int percent) const;
    // The y of v on the range; -1 for an empty value, the block's middle on a flat range.
    int RendererYPos(double v, double max, double min, int bottom) const;
    int BlockMiddleY() const { return (m_rcBlock.top + m_rcBlock.bottom) / 2; }
    // Bars step at a whole-pixel pitch (the bar width cut plus a one-pixel gap): fixed width
    // outside the volume-candle layout.
    int IsFixedBarStep() const { return m_bWideBar == 1 && m_bVolumeCandle != 1 ? 1 : 0; }
    // The centre of the bar at rel + 1 of the visible range, x being the centre at rel.
    int NextBarCenter(int x, int rel) const;
    // A colour that is the pane's background on a plain background, inverted.
    COLORREF AvoidBackground(COLORREF color) const { return AvoidBackgroundOf(*m_pBasicBlock, color); }
    static COLORREF AvoidBackgroundOf(const CBasicBlock& pane, COLORREF color);
    // Fills over a plain background are painted exclusive-or so what lies beneath shows.
    int IsXORFillBackground() const;
    COLORREF XORFillColor(COLORREF color) const;

    // The renderer objects of one call on this block's DC (RendererObjects.h).
    class RendererDC : public RendererObjects {
    public:
        explicit RendererDC(CDrawBlock& block, bool copyMode = true);
    };

    // Selection squares of a selected price (bPrice 1, the column of the price store) or
    // volume series (bPrice 0): white squares drawn exclusive-or on every n-th visible bar.
    void DrawBasicSelectMark(int column, double max, double min, double barWidth, int bPrice);
    // Every how many visible bars a square goes, and the half size for a bar width.
    static int SelectMarkStep(int visibleBars);
    static int SelectMarkHalfSize(double barWidth);

    // Caption buttons, frame lines, base lines and high-low labels (DrawBlockButtons.cpp,
    // DrawBlockBaseLines.cpp).
    // The caption buttons the drawing pass ends with: maximise and close when the pane shows
    // them and holds more than one block, the scale buttons in frame type 0; this form
    // empties the four hit rectangles first and counts the pane's blocks.
    void DrawCaptionButtons();
    void DrawBlockBtnWindow();
    void DrawBlockBtnScale();
    // Kind 0 maximise, 1 close, 2 log scale, 3 invert scale.
    void DrawBlockButton(int left, int top, int right, int bottom, int kind);
    void DrawFrameLine(int bCurrent);
    // The pane's horizontal and vertical base lines, each left out when on an edge.
    void DrawBaseHVLines();
    void DrawHorzBaseLine(double value, COLORREF color, int style, int weight);
    void DrawVertBaseLine(double value, COLORREF color, int style, int weight, int expand);
    // The HC, LC and LH ratio labels of the price object.
    void DrawHighLowRatio(CObjectIndex* price);
    // The close the high-low ratio row is measured against, and whether the row stands at
    // the block's top with it (none: the block's high and low are not measured, no row).
    double HighLowRatioClose() const;
    std::optional<bool> HighLowRatioRowAtTopNow() const;
    // The three label texts for high, low and close (close empty: not available).
    static QStringList HighLowRatioTexts(double high, double low, double close);

    // Candle, open-close, OHLC and triangle renderers (DrawCandleChart.cpp, DrawOHLCBarChart.cpp,
    // DrawTriangleBarChart.cpp; the colour-set choice of a bar in BarColourSets.cpp). Bars
    // take the Up, Dn, UpDn, DnUp and Same sets of the price object's first element by their
    // body and their change against the bar before (m_nUpDownBasis); bars too narrow for a
    // body are one vertical line, whose ends the real-time redraw reads (m_nMarkFirst1 and
    // m_nMarkCount1).
    void DrawCandleChart(CObjectIndex* pObj, int bSelected);
    void DrawOpenCloseBarChart(CObjectIndex* pObj, int bSelected);
    void DrawOHLCBarChart(CObjectIndex* pObj, int bSelected);
    void DrawTriangleBarChart(CObjectIndex* pObj, int bSelected);
    // The 0 % line of the percent scale in the compare line pen, when switched on and inside
    // the block.
    void DrawCompareZeroLine(double max, double min);
    // What a price-bar renderer draws from: the object's range, its first element, the price
    // store and the bars in view. Nothing to draw (IsEmpty) without a drawable range, an
    // element, a store or a bar in view.
    struct PriceBarSource {
        const CDrawBlock* block = nullptr;
        RendererRange range;
        const CObjectElement* element = nullptr;
        const CPacketMemory* series = nullptr;
        int first = 0;
        int last = -1;
        bool IsEmpty() const { return !element; }
        // Bar i's value of the column (empty outside the store), a percentage on the percent
        // scale.
        double Value(ENPacketDataType column, int i) const;
    };
    // A store column's values as GetValue reads them (empty outside the column), without a
    // call a bar: a dense view reads tens of thousands of them.
    struct ColumnReader {
        const double* data = nullptr;
        int readable = 0;
        ColumnReader(const CPacketMemory& store, ENPacketDataType column);
        double operator()(int i) const { return i >= 0 && i < readable ? data[i] : DBL_MAX; }
    };
    // CalcXPos(rel, 0) for the bars of one drawing, what every left edge shares worked out once.
    class BarLefts {
    public:
        explicit BarLefts(const CDrawBlock& block);
        int operator()(int rel) const
        {
            if (m_volumeCandle)
                return m_block.CalcXPos(rel, 0);
            return m_noSlots ? -1 : int(m_slot * rel) + m_left;
        }
        // The last of rel..lastRel whose left edge is rel's (edges only grow with the bar):
        // galloping out, then halving.
        int LastInColumn(int rel, int lastRel) const
        {
            const int x = (*this)(rel);
            int same = rel, step = 1, beyond = lastRel + 1;
            while (same + step <= lastRel) {
                if ((*this)(same + step) != x) {
                    beyond = same + step;
                    break;
                }
                same += step;
                step *= 2;
            }
            while (beyond - same > 1) {
                const int mid = same + (beyond - same) / 2;
                ((*this)(mid) == x ? same : beyond) = mid;
            }
            return same;
        }

    private:
        const CDrawBlock& m_block;
        bool m_volumeCandle = false;
        bool m_noSlots = false;
        double m_slot = 0.0;
        int m_left = 0;
    };
    // Volume bars below a pixel in one colour, bars start..end, a pixel column at a time: the
    // rows of each column's highest and lowest volumes on the linear `rows`, down to `base`.
    void DrawThinVolumeColumns(int start, int end, const ColumnReader& volumes, const BarLefts& lefts,
                               const LinearRows& rows, int base, ColumnRuns& runs) const;
    PriceBarSource GetPriceBarSource(const CObjectIndex* pObj) const;
    // The element's colour sets; the Same outline turned from the background (AvoidBackground).
    BarColours GetBarColours(const CObjectElement& element) const;

    // Volume bars, multi-period candles, the tooltip pointer and block extras
    // (DrawVolumeBarChart.cpp, DrawMultiPeriodCandle.cpp, DrawBlockExtras.cpp).
    // The volume object by its draw type: 0 bars, 1 a line, 2 a mountain, 3 dots; nothing
    // while the block's volume range is unset.
    void DrawFMVolume(CObjectIndex* obj, int bSelected);
    // Bars from the base line up to each volume, coloured by the object's colouring: one
    // colour, the price bars' sets, or up and down against the bar before.
    void DrawVolumeBarChart(CObjectIndex* pObj, int bSelected);
    // The candles of a longer period (m_arrMultiCandle) over the price, in 2-pixel pens.
    void DrawMultiPeriodCandle(CObjectIndex* pObj);
    // The arrow at the bar the tooltip describes (frame type 5), or a band over the block's
    // height where the arrow has no room.
    void DrawToolTipPointer(CObjectIndex* pObj);
    // Red from the previous close up to today's high, blue down to today's low, at the edge
    // of the block's value axis; the area covered is kept in m_rcTodayRange.
    void DrawTodayRangeBar();
    // The change of the volume against the previous day's at the same time of day.
    void DrawSameTimeVolumeRate(int y);
    // The block's solid background regions, drawn before anything else of the pane.
    void DrawBackgroundRegions(int nBlock);
    void DrawYLayerFrames(QPainter* pDC);
    // The two colours a filled bar body's gradient runs through: the inside colour to a
    // lighter shade on a black pane background, else to a darker one.
    std::array<COLORREF, 2> BodyGradient(COLORREF inside) const;

    // The drawing pass and the price-style dispatch (DrawBlockPass.cpp, DrawBlockPriceStyle.cpp).
    // Paints the block into the pane's memory DC: its axes, its objects in their layers,
    // the title row, the caption buttons and the pane's base lines. Keeps the title height,
    // the bar width and the fixed-width flag for the mouse and the fast redraw. An
    // exception of a renderer ends the pass with a log line; it never leaves the paint.
    void DrawGraphBlock(BYTE nBlockIndex);
    // Draws the price object in the block's chart style, with the base lines, marks and
    // overlays that belong to the price; nothing while the price range is unset.
    void DrawFMPrice(CObjectIndex* pPriceObj, int bSelected);

private:
    using ObjectRenderer = void (CDrawBlock::*)(CObjectIndex*, int);
    using OrdinalRenderer = void (CDrawBlock::*)(CObjectIndex*, int, int);
    using MaxMinRenderer = void (CDrawBlock::*)(double, double, double, double, int, int, CObjectIndex*);
    void RunDrawPass(BYTE blockIndex);
    void ResetRanges();
    void KeepBarWidth();
    int CalcTitleHeight();
    void DrawBlockAxes();
    void DrawAxis(CYLayer* axis, const char* side, int gridOnly);
    void DrawAxisFrame(CYLayer* axis, const char* side);
    void DrawPaneBaseLines();
    void DrawCaptionButtons(int blocks);
    void DrawIchimokuBands();
    void Calc3DDepth();
    void DrawTitleRow();
    // The same-time volume text: a volume block of a stock on a daily or minute chart that
    // shows it.
    bool IsSameTimeVolumeShown() const;
    int LastTitleIndex() const;
    void ClipToBlock();
    void Unclip();
    int IsSelectedObject(const CObjectIndex* object) const;
    // The object layers (DrawBlockPassObjects.cpp).
    void DrawBlockObjects();
    void DrawObjectOfList(int position, int topMost, int drawnBeneath, int priceDepend, int& labels,
                          std::array<int, 3>& ordinals);
    void DrawPriceExtras(CObjectIndex* price, int withLimits);
    void DrawVolumeExtremes(CObjectIndex* volume);
    void DrawIndicaExtremes(CObjectIndex* object, int& labels);
    void CallMaxMin(const char* name, MaxMinRenderer renderer, double max, double min, double high, double low,
                    int highIndex, int lowIndex, CObjectIndex* object);
    // The price styles (DrawBlockPriceStyle.cpp).
    void DrawPriceInStyle(CObjectIndex* price, int selected);
    void DrawPriceStyle(CObjectIndex* price, int selected);
    void DrawPriceAsLine(CObjectIndex* price, int selected);
    void DrawToolTipPointerOf(CObjectIndex* price);
    void DrawLineSide(CObjectIndex* price, int selected, int side);
    void DrawTickSide(CObjectIndex* price, int side, int selected);
    void CallRenderer(const char* name, ObjectRenderer renderer, CObjectIndex* object, int selected);
    void CallRenderer(const char* name, OrdinalRenderer renderer, CObjectIndex* object, int selected, int ordinal);
    // Reports a step to the test seam; the arguments are formatted only while it listens.
    template <class Arguments>
    void TraceDraw(const char* step, Arguments&& arguments) const
    {
        if (m_fnDrawTrace)
            EmitDrawTrace(step, arguments());
    }
    void TraceDraw(const char* step) const
    {
        if (m_fnDrawTrace)
            EmitDrawTrace(step, {});
    }
    void EmitDrawTrace(const char* step, const QString& arguments) const;
    QString TraceObject(const CObjectIndex* object) const;

public:
    // The formula objects' renderers the drawing pass calls by kind: regions, fills and
    // strategies.
    void DrawFMRegion(CObjectIndex* obj, int bSelected);
    void DrawFMFill(CObjectIndex* obj, int bSelected);
    void DrawFMOptimize(CObjectIndex* obj, int bSelected, int nOrdinal);
    void DrawFMSignal(CObjectIndex* obj, int bSelected, int nOrdinal);
    void DrawFMPattern(CObjectIndex* obj, int bSelected, int nOrdinal);
    void DrawUserLines();
    // The price-limit bands beyond the day's upper and lower limit prices (DrawUpperLowerLimit.cpp).
    void DrawUpperLowerLimit();
    void DrawMaxMinData(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                        CObjectIndex* pObj);
    void DrawMaxMinLine(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                        CObjectIndex* pObj);
    void DrawLockInfo(CObjectIndex* pObj);
    void DrawBaseLines();
    void DrawSwingPoint();
    void DrawIssueInfo();
    void DrawTradePosition();

    // The special chart of the pane's calculation price kind over the time axis
    // (DrawBlockExCalc*.cpp): three-line break, point and figure, Renko and Kagi records
    // over the bars during which each was current, the counter-clockwise curve and the
    // scatter chart of price against volume. Nothing outside frame type 0.
    void DrawExCalcChart(CObjectIndex* pPriceObj);

private:
    void DrawExCalcLineBreak(const CObjectIndex& price);
    void DrawExCalcRenko(const CObjectIndex& price);
    void DrawExCalcPNF(const CObjectIndex& price);
    void DrawExCalcKagi(const CObjectIndex& price);
    void DrawExCalcCounterClockwise(const CObjectIndex& price);
    void DrawExCalcScatter(const CObjectIndex& price);
    // A box from x0 to x1 between two rows, its top and bottom kept in the block; one or two
    // lines for a box without height or width.
    void DrawExCalcBox(int x0, int x1, int yOpen, int yClose);
    // The point-and-figure box doubled until it is more than four pixels high; 0 (nothing to
    // draw) for a box of no size.
    double ExCalcPNFBoxHeight(double boxSize) const;
    // The volume range of the visible bars; false when there are none or it is flat.
    bool GetExCalcVolumeRange(CPacketMemory& series, double& max, double& min) const;
    // The X of a volume: the smallest at the left (the right on an inverted scale).
    int ExCalcVolumeX(double volume, double max, double min) const;
    // The least-squares line of price on volume through the points (volume, price) from the
    // smallest volume to the largest, clipped to the block.
    void DrawExCalcRegression(const ExCalcAxis& axis, const QList<QPointF>& points, double volMax, double volMin);
    // The smallest volume at the bottom-left corner, the largest at the bottom-right.
    void DrawExCalcVolumeLabels(double volMax, double volMin);
    // A scatter mark by shape: 0 ellipse, 1 rectangle, 2 diagonal cross, 3 plus, 4 diamond.

public:

    // Line styles and the compare object's renderers (DrawCloseLineChart.cpp,
    // DrawLineChart.cpp, DrawTickLineChart.cpp, DrawCompareRenderers.cpp): the close line
    // coloured by its side of the previous close, the line renderer with its effects, the
    // tick line and its one-segment real-time extension, compare lines and candles.
    // The segment caches these renderers leave for the real-time extension are the last-bar
    // rows: m_nMarkFirst1/m_nMarkCount1 the start and end Y of the last segment of the line
    // (m_nMarkFirst2/m_nMarkCount2 for the second quote side), -1 and 10000 for none.
    void DrawFMCompare(CObjectIndex* obj, int bSelected);
    void DrawCloseLineChart(CObjectIndex* pObj, int bSelected);
    void DrawLineChart(CObjectIndex* pObj, int bSelected, int nElement);
    void DrawTickLineChart(CObjectIndex* pObj, int nSide, int bSelected);
    // One vertical segment at x from yFrom to yNew on pDC (the chart window's surface, which
    // the caller fetches and refreshes) in the pen the tick line gives its last bar; nothing
    // from a cached row of "no segment".
    void DrawTickLineUpdate(QPainter* pDC, int x, int yNew, int yFrom, int nSide);
    // A compare object's first element: one side of its line (nSide matters in two-price
    // mode only), or its candles.
    void DrawCompareLine(CObjectIndex* pObj, int bSelected, int nSide);
    void DrawCompareCandle(CObjectIndex* pObj, int bSelected);

    // The halo a line effect of type 0 lays beneath a price line.
    static constexpr COLORREF LINE_EFFECT_GREY = RGB(127, 127, 127);

private:
    // How a tick line is coloured: in its own colour, all red (every visible value above the
    // previous close), all blue (all below), or split red above and blue below it.
    enum class TickLineMode { Own, Above, Below, Split };
    TickLineMode GetTickLineMode(double prevClose) const;
    // Whether a line from first to second is coloured as above the level: second above it,
    // or on it coming from above or from it.
    static bool EndsAboveLevel(double first, double second, double level);
    // The range a compare object's series is drawn against, given its own range, and in
    // percent whether its values are shown as percentages of its own base.
    RendererRange GetCompareRange(const CObjectIndex& object, double ownMax, double ownMin) const;

public:

    // Area, dot and step styles (DrawMountainChart.cpp, DrawDotChart.cpp, DrawStepChart.cpp,
    // DrawUpDownLineChart.cpp, DrawStackMountainChart.cpp): mountain and flow, dots and
    // line-dots, steps, the up/down line, stacked and horizontal mountains.
    void DrawFlowChart(CObjectIndex* pObj, int bSelected);
    void DrawMountainChart(CObjectIndex* pObj, int bSelected);
    void DrawStepChart(CObjectIndex* pObj, int bSelected);
    void DrawDotChart(CObjectIndex* pObj, int bSelected);
    void DrawUpDownLineChart(CObjectIndex* pObj, int bSelected);
    void DrawLineDotChart(CObjectIndex* pObj, int bSelected);
    void DrawStackMountainChart(CObjectIndex* pObj, int bSelected);
    void DrawHorzMountainChart(CObjectIndex* pObj, int bSelected);
    // The divisor of a point mark's size for the bar width: 2 below 4 pixels, 3 up to 8
    // pixels, 4 above.
    static int PointMarkDivisor(double barWidth);
    // A point mark of a shape in the box: 0 filled circle, 1 filled square, 2 cross,
    // 3 plus, 4 filled diamond (repair as Polygon takes it); another shape draws nothing.
    static void DrawPointMarkShape(CDrawing& drawing, QPainter* dc, int shape, const CRect& box, int repair);

private:
    // The radius of the circle on a point of an area, line-dot or step chart: the signal size
    // of the bar width over that divisor.
    static int PointMarkRadius(double barWidth);
    // A value's label (the pane's decimals, thousands separators) centred on x in the rows
    // top to bottom, in the DC's font and colours.
    void DrawPointLabel(double value, int x, int top, int bottom);
    // The range of the object's scale for the styles that start from the block's own range.
    RendererRange GetBlockRendererRange(const CObjectIndex* object) const;
    // What an area, dot or step style draws from, as for the price bars; the range started
    // from the block's own with blockRange.
    PriceBarSource GetStyleSource(const CObjectIndex* pObj, bool blockRange) const;
    // Selects the pen and brush of an area in the element's Off colours, turned into their
    // exclusive-or colours with xorColours: a fill without outline over a plain background,
    // else outlined and filled; outlined alone without the fill flag.
    void SelectOffArea(RendererDC& dc, const CObjectElement& element, bool xorColours);
    // Selects the circles' pen (one pixel, the Up outline) and, when the Up set is filled,
    // their brush; unfilled circles keep the brush selected before.
    void SelectPointMarks(RendererDC& dc, const CObjectElement& element);

public:

    // Bar graph styles (DrawStickBarChart.cpp, DrawTwoSideBarChart.cpp, DrawGroupBarChart.cpp,
    // DrawUpDownBarChart.cpp): stick, two-side, group and up/down bars and the horizontal
    // oscillator bars.
    void DrawStickBarChart(CObjectIndex* pObj, int bSelected);
    void DrawTwoSideBarChart(CObjectIndex* pObj, int bSelected);
    void DrawGroupBarChart(CObjectIndex* pObj, int bSelected);
    void DrawUpDownBarChart(CObjectIndex* pObj, int bSelected);
    void DrawHorzOSCBarChart(CObjectIndex* pObj, int bSelected);
    // What the bar styles share (DrawBarStyleSupport.cpp), for every bar renderer to use.
    // The gradient pair a bar style starts from: white to dark grey.
    static constexpr COLORREF BAR_GRADIENT_FROM = RGB(255, 255, 255);
    static constexpr COLORREF BAR_GRADIENT_TO = RGB(169, 169, 169);
    // The base of the bars: the pane's rise/fall base line, 0 without one or while it has no
    // value; with middleInFrame, no base line and the pane's frame type 3 the middle of the
    // range max..min.
    double GetBarStyleBase(double max, double min, bool middleInFrame) const;
    // The range an object is drawn against, starting from the block's own range, which the
    // range call leaves as it is in some scale modes; percent as GetRendererRange gives it.
    RendererRange GetBlockStartedRange(const CObjectIndex* object) const;
    // What a bar style draws from: the object's first element, the price store, the bars in
    // view and the range (started from the block's own with blockRange). Nothing to draw
    // (IsEmpty) without an element, a store, a DC, a bar in view or a drawable range.
    struct BarStyleSource {
        const CObjectElement* element = nullptr;
        CPacketMemory* store = nullptr;
        int first = 0;
        int last = -1;
        RendererRange range;
        bool IsEmpty() const { return !element; }
        bool IsFlat() const { return range.max == range.min; }
    };
    BarStyleSource GetBarStyleSource(const CObjectIndex* object, bool blockRange) const;
    // Puts the gradient colour to at end 0 or 1 of a bar's gradient pair and the body colour
    // at the other end; another end leaves the pair as it is.
    static void PlaceGradient(std::array<COLORREF, 2>& pair, int end, COLORREF to, COLORREF body);
    // The pens and brushes of a three-dimensional bar's faces: every channel of the outline
    // and the body colour 35 lower for the dark face, 35 higher for the light one.
    struct BarFaces {
        CPen* darkPen = nullptr;
        CBrush* darkBrush = nullptr;
        CPen* lightPen = nullptr;
        CBrush* lightBrush = nullptr;
    };
    static BarFaces MakeBarFaces(RendererDC& dc, int style, int weight, COLORREF outline, COLORREF body);
    // The place of the vertical bars of a bar style in view: the left edge x and width w of
    // the current bar and the inset of its body, which keeps the pane's bar margin and never
    // lets a body share the last drawn bar's right column in the proportional layout.
    class BarWalk {
    public:
        explicit BarWalk(CDrawBlock& block);
        int Left() const { return x + inset; }
        int Right() const { return x + int(w); }
        // The bar just placed was drawn (its right edge is the one the next body keeps off).
        void Drawn() { m_lastRight = Right(); }
        void Drawn(int right) { m_lastRight = right; }
        // On to the bar after the one at rel of the visible range; newWidth: in the
        // volume-candle layout it takes its own width.
        void Next(int rel, bool newWidth = true);

        double w;
        int x;
        int inset;

    private:
        int marginPart() const;
        CDrawBlock& m_block;
        int m_margin;
        int m_lastRight;
    };
    // One vertical bar from row y to row base, left to right: narrower than two pixels a line
    // in the right column, on a flat range a line at y, at most a pixel high one line at y
    // and one at base when they differ, else a rectangle, or a gradient fill of the pane's
    // gradient type when gradient is given. The bar's rectangle (its label goes against it)
    // and whether it was drawn as a body.
    struct StyleBar {
        CRect rect;
        bool body = false;
    };
    StyleBar DrawStyleBar(int left, int right, int y, int base, double w, bool flat, const COLORREF* gradient);
    // A bar's value label in the pane's number format, centred on the bar, just above it or
    // two pixels below it, in the DC's font and text colour.
    void DrawBarLabel(const CRect& bar, double value, int textHeight, bool below);
    // The box of a horizontal bar's label, centred on the bar's height: inside the bar's end
    // when the text fits between that end and baseX, else beside the end outside the bar.
    static CRect HorzBarLabelBox(const CRect& bar, int textWidth, int textHeight, int baseX, bool runsRight,
                                 bool& outside);
    // Writes it right-aligned and vertically centred in the pane's text colour; an outside
    // label in the inverted colour when the text colour is the background's.
    void DrawHorzBarLabel(const QString& text, CRect box, bool outside);

    // Horizontal, stacked and waterfall bars, the volume-at-price bands and the data-grid
    // highlight (DrawHorzBarCharts.cpp, DrawStackBarChart.cpp, DrawWaterfallChart.cpp,
    // DrawVolBand.cpp, DrawDataGridEvents.cpp).
    void DrawHorzStickBarChart(CObjectIndex* pObj, int bSelected);
    void DrawHorzTwoSideBarChart(CObjectIndex* pObj, int bSelected);
    void DrawStackBarChart(CObjectIndex* pObj, int bSelected);
    void DrawHorzStackBarChart(CObjectIndex* pObj, int bSelected);
    void DrawWaterfallChart(CObjectIndex* pObj, int bSelected);
    void DrawVolBand(CObjectIndex* pObj, int bSelected);
    void DrawDataGridEvents(CObjectIndex* pObj);

private:
    // What these styles share (DrawBarSegments.cpp). A bar under 2 pixels wide or high is a
    // line along its top, and along its bottom too when a side is exactly 1 pixel; a bar
    // exactly 2 pixels high is its top and bottom lines. False when the bar is a rectangle
    // left for the caller to paint.
    bool DrawThinBarAsLines(const CRect& bar);
    // The top and bottom rows of band `band` of `count` equal bands splitting max..min from
    // the top of the block; on a flat range the block's height is split instead.
    std::pair<int, int> RecordBandRows(int band, int count, double max, double min) const;
    // Each red, green and blue component moved by delta, kept within 0..255.
    static COLORREF ShiftColour(COLORREF colour, int delta);
    // The pane's group series count, at most the ten series whose settings it keeps.
    int GroupSeriesCount() const;
    // What these styles start from: element 0, the price store and the range drawn against
    // (from the block's own); false, nothing to draw, without an element, a store or a DC,
    // without a stored record (perRecord) or a visible bar, or when the range cannot be drawn.
    struct StyleFrame {
        const CObjectElement* element = nullptr;
        const CPacketMemory* store = nullptr;
        double max = DBL_MAX;
        double min = DBL_MAX;
    };
    bool BeginStyleFrame(const CObjectIndex* pObj, bool perRecord, StyleFrame& frame) const;
    // The pane's text and background colours set on the DC; the sample's height in its font.
    int SetStyleTextColours(const QString& sample);
    // The pane's X axis is a value scale (data format 200): bar lengths follow the block's
    // horizontal value range.
    bool IsValueXAxis() const;
    // The closes' extremes kept in the price store; while it keeps none (the range pass of
    // the bar styles keeps the highs' and lows'), those of the whole close column.
    void StoredCloseExtremes(double& max, double& min) const;
    // A label tw wide at a bar's right end, centred on the bar: inside it, ending 2 pixels
    // before the end, or right of the end when inside it would start left of the block.
    CRect LabelAtBarEnd(const CRect& bar, int tw, int textHeight) const;
public:

    // Indicator dispatch and renderers (DrawFMIndica.cpp, DrawIndicaLine.cpp, DrawIndicaBar.cpp,
    // DrawIndicaCandle.cpp, DrawIchimokuCloud.cpp, DrawIndicaSelectMarks.cpp): every element
    // of a formula object in the style of its draw type; lines and line-dots, bars, period
    // candles, the Ichimoku cloud and the selection marks all of them end with.
    void DrawFMIndica(CObjectIndex* obj, int bSelected);
    void DrawIchimokuCloud(CObjectIndex* obj, int bSelected);
    // A line through the element's values, broken at empty ones; nScaleMode 0 against the
    // object's own scale, 1 against its left scale.
    void DrawIndicaLine(CObjectIndex* obj, CObjectElement* elm, int bSelected, int nScaleMode);
    // The line with a dot on every value and value labels.
    void DrawIndicaLineDot(CObjectIndex* obj, CObjectElement* elm, int bSelected);
    // One bar per data bar from the base up (or down) to the value, in two colours by the
    // element's bar-base rule.
    void DrawIndicaBar(CObjectIndex* obj, CObjectElement* elm, int bSelected);
    // One hollow candle per period of P bars, P the object's first parameter.
    void DrawIndicaCandle(CObjectIndex* obj, CObjectElement* elm, int bSelected);
    void DrawIndicaSelectMarks(CObjectIndex* pObj, CObjectElement* pElm, double dMax, double dMin, double dBarWidth,
                               int bSecondary);

    // The rules every indicator element renderer shares (DrawIndicaRules.cpp).
    // An Ichimoku object: named "일목균형지표" or marked as the special indicator 2.
    static bool IsIchimokuObject(const CObjectIndex& obj);
    // An element in the null pen style is hidden; so is a missing one.
    static bool IsHiddenElement(const CObjectElement* elm);
    // A trading-value object: the compare scale's "거래대금".
    static bool IsTradingValueObject(const CObjectIndex& obj);
    // The bars an element is drawn over: from the pane's first visible bar (first) to end,
    // the last visible bar (last) plus the series' forward shift, plus the pane's weight
    // bars withWeight. The line, bar and candle renderers draw up to end.
    struct IndicaSpan {
        int first = 0;
        int last = -1;
        int end = -1;
    };
    IndicaSpan GetIndicaSpan(const CObjectElement& elm, bool withWeight) const;
    // The width of one bar as the block laid the bars out (m_dBarWidth; before the first
    // pass has measured it, the width of the first bar).
    double IndicaBarWidth() const;
    // The centre of the bar rel places right of the first visible bar: the data bar's
    // centre; past the last visible bar x0 + trunc(rel * w); in the fixed layout
    // x0 + rel * (trunc(w) + 1), x0 being the first bar's centre.
    int IndicaXCenter(int rel) const;
    // The runs of a partial redraw (the pane's part bars) that this block's drawing of a
    // series can reach: rows(a, b) gives the rows its bars a..b (with the line on to b + 1)
    // draw over, top and bottom (top > bottom: none); the pieces of a run whose rows, reach
    // pixels around, meet the part's rows over their columns are kept (a line's begun a
    // little before), and so is the run at the view's end. Empty when the whole view is
    // drawn (DrawBlockPartRuns.cpp). series, kind, max and min name the drawing: the rows of its
    // pieces before the newest bars are kept from one tick to the next (a tick changes only
    // the newest bar, and the scales stay until a full pass, which forgets them).
    std::vector<std::pair<int, int>> PartRunsReaching(const std::function<std::pair<int, int>(int, int)>& rows,
                                                      int reach, bool line, const void* series, int kind,
                                                      double max, double min) const;
    // The rows of the pieces PartRunsReaching measured since the block's last full pass, by
    // drawing (series, kind, the range it is drawn against) and piece (first and last bar).
    mutable std::map<std::tuple<const void*, int, double, double>, std::unordered_map<long long, std::pair<int, int>>>
        m_PartPieceRows;
    // The part's rectangles that reach the block, reach pixels around, cut to that box: the
    // same for every drawing of a pass with the same reach, worked out once for a part.
    struct PartRectsInBlock {
        QRegion part;
        CRect block;
        int reach = 0;
        std::vector<QRect> rects;
    };
    const std::vector<QRect>& PartRectsReaching(const QRegion& part, int reach) const;
    mutable std::vector<PartRectsInBlock> m_PartRectsInBlock;
    // IndicaXCenter for the bars of one drawing: what every centre shares is worked out once.
    class IndicaCentres {
    public:
        explicit IndicaCentres(const CDrawBlock& block);
        int operator()(int rel) const
        {
            if (m_w == DBL_MAX)
                return m_x0;
            if (m_fixed)
                return m_x0 + rel * (int(m_w) + 1);
            // Past the last bar there is no data bar to centre on: the bars go on at the bar
            // width.
            if (rel > m_lastRel)
                return m_x0 + int(rel * m_w);
            if (!m_even)
                return m_block.CalcXCenterPos(rel, 0);
            return m_noSlots ? -1 : CenteredSlots::Centre(rel, m_slot, m_left);
        }
        // The last bar from rel on, at most `last`, whose centre is x, the centre of rel and
        // of every bar between: the evenly spaced slots' centres never fall as rel grows, so
        // a dense view's pixel column is found by halving, other layouts bar by bar.
        int ColumnEnd(int rel, int x, int last) const;
        // Whether every centre follows from the members alone (not from the block's own
        // placing of each bar), so that equal layouts give equal centres.
        bool SelfContained() const { return m_w == DBL_MAX || m_fixed || m_even; }
        auto Layout() const
        {
            return std::tuple(m_x0, m_w, m_fixed, m_lastRel, m_even, m_noSlots, m_slot, m_perSlot, m_left);
        }

    private:
        const CDrawBlock& m_block;
        int m_x0 = 0;
        double m_w = 0.0;
        bool m_fixed = false;
        int m_lastRel = 0;
        // The evenly spaced slots' width and left edge (the volume-candle layout has none);
        // no slots when the view is empty.
        bool m_even = false;
        bool m_noSlots = false;
        double m_slot = 0.0;
        double m_perSlot = 0.0; // slots a pixel
        int m_left = 0;
    };
    // The pixel columns of a column-by-column line walk over points 0..last from point 0 on:
    // each column's last point, in order (ColumnEnd's answers). They follow from the layout
    // alone, not from the values, so the lines of one draw (a ribbon has 28) share them.
    struct LineColumns {
        std::tuple<int, double, bool, int, bool, bool, double, double, int> layout;
        int last = -1;
        std::vector<int> ends;
    };
    // Kept for layouts whose centres follow from IndicaCentres' members alone; others are
    // found into own.
    const std::vector<int>& LineColumnEnds(const IndicaCentres& centre, int last, std::vector<int>& own) const;
    mutable std::optional<LineColumns> m_LineColumns;
    // The base an object's values are shown in percent of: its own base ratio value, in a
    // block with a price object the compare base for price-scale objects without one;
    // DBL_MAX when it has none.
    double IndicaPercentBase(const CObjectIndex& obj) const;
    // The element's pen: its line colour turned from the background, its width plus one
    // when drawn selected, its style.
    CPen* MakeIndicaPen(RendererDC& dc, const CObjectElement& elm, int bSelected) const;
    // Where an element's values are read: its own series; for an industry-scale object named
    // after an option column the pane's option store (store 2) at that column; with
    // tradingValue, for a trading-value object, the pane's store 1.
    struct IndicaSource {
        const CPacketMemory* series = nullptr;
        int optionColumn = -1;
        bool IsEmpty() const { return !series; }
        // Bar i's value; empty outside the series.
        double Value(int i) const;
        // The values of bars from..to (both included) into out, read at once.
        void Values(int from, int to, double* out) const;
        // The same values where the series holds them all one after another: a pointer to
        // them in the series (null otherwise).
        const double* ValuesInPlace(int from, int to) const;
    };
    IndicaSource GetIndicaSource(const CObjectIndex& obj, const CObjectElement& elm, bool tradingValue) const;
    // The object's formula parameter i cut to a whole number; 0 when it has no value.
    static int IndicaParamInt(const CObjectIndex& obj, int i);

private:
    // The dispatch's steps (DrawFMIndica.cpp): an element to the renderer of its draw type
    // (signal: as the signal element), each call told to the trace seam as
    // "Name(#object,element,selected)", the signal element named "sig".
    using ElementRenderer = void (CDrawBlock::*)(CObjectIndex*, CObjectElement*, int);
    void DrawIndicaElement(CObjectIndex* obj, CObjectElement* elm, int selected, bool signal);
    void CallElementRenderer(const char* name, ElementRenderer renderer, CObjectIndex* obj, CObjectElement* elm,
                             int selected);
    void CallIndicaLine(CObjectIndex* obj, CObjectElement* elm, int selected, int scaleMode);
    void DrawIndicaMAExtras(CObjectIndex* obj);
    QString TraceElement(const CObjectIndex* obj, const CObjectElement* elm) const;
    // Every how many visible bars an indicator's selection square goes (DrawIndicaSelectMarks.cpp).
    static int IndicaSelectMarkStep(int visibleBars);

public:

    // Indicator oscillator bars, dots, mountains, steps and news bars, base lines, the signal
    // histogram and arrows, and the moving-average decorations (DrawIndicaOSCBar.cpp,
    // DrawIndicaDot.cpp, DrawIndicaMountainStep.cpp, DrawIndicaNewsBar.cpp,
    // DrawIndicaBaseLine.cpp, DrawSignalMarks.cpp, DrawMADecorations.cpp).
    void DrawIndicaOSCBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaDot(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaMountain(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaStep(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaNewsBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawSignalOscBar(CObjectIndex* pObj, CObjectElement* pSignal, int bSelected);
    void DrawIndicaBaseLine(CObjectIndex* pObj, int bBefore);
    void DrawSignalBuySell(CObjectIndex* pObj);
    void DrawMAPeriodSignal(CObjectIndex* pObj);
    void DrawMAPriceRatio(CObjectIndex* pObj);
    void DrawMARegionBox(CObjectIndex* pObj);

private:
    // What these renderers share (IndicaRendererSupport.cpp).
    // The base an object's values are shown in percent of: its own, else the block's compare
    // base for a price-scale object in a block that holds the price.
    double ElmPercentBase(const CObjectIndex* object) const;
    // The trading amount ("거래대금"), whose values may live in the pane's own store.
    static bool IsTradingAmountObject(const CObjectIndex* object);
    // A value as drawn: in percent of the base when the range is the percent scale.
    static double ElmShownValue(double v, int percent, double base);
    // Where an element's values come from: its own store, the pane's trading-amount store for
    // "거래대금" of the compare scale (amountRule 1 only for data kind 0), or the option column
    // of the pane's option store for an option-scale object.
    struct ElmValueSource {
        const CPacketMemory* store = nullptr;
        int option = -1;
        double At(int i) const;
    };
    ElmValueSource GetElmValueSource(const CObjectIndex* object, const CObjectElement* element, int amountRule) const;
    // The last data index an element is drawn to: the last visible bar, the element's shift
    // and the pane's weighting bars.
    int ElmLastIndex(const CPacketMemory& store) const;
    // A signal arrow with its tip at (x, y): under the line pointing up (below 1), or over it
    // pointing down, a stem of half-width trunc(size / 3) behind the head.
    void DrawSignalArrow(int x, int y, int size, int below);
    // The bars of the oscillator renderers standing on the base line y0: the value of each
    // index and its direction (1 rising, -1 falling, 0 unchanged, 2 keeps the last), the
    // pens chosen by select(direction). The bar width last used.
    struct OscBarPass {
        int first = 0;
        int last = -1;
        double max = 0;
        double min = 0;
        int percent = 0;
        double base = DBL_MAX;
        int y0 = 0;
        std::function<double(int)> value;
        std::function<int(int, double)> direction;
        std::function<void(int, double)> select;
    };
    double PaintOscBars(const OscBarPass& pass);
    // The y of a value of an element on its range: the block's middle on a flat range.
    int ElmYPos(double v, const RendererRange& range, double base, int bottom) const;
    // The walk of the renderers that join each value to the next: pair(i, x1, x2, left,
    // right) for every two neighbours i, i + 1 from first to last with values, gap() where
    // one is empty, the ends placed afresh after a gap. Bars step by trunc(width) + 1 from
    // firstX in the fixed layout, from centre to centre otherwise.
    struct IndicaPairWalk {
        int first = 0;
        int last = -1;
        int firstX = 0;
        double width = 0;
        std::function<void()> gap;
        std::function<void(int, int, int, double, double)> pair;
    };
    void WalkIndicaPairs(const IndicaPairWalk& walk, const ElmValueSource& source);
    // The moving-average period of an element: its name as a number, or for the cloud the
    // formula's parameters.
    static bool IsIchimokuKindObject(const CObjectIndex* object);
    static std::vector<int> MAPeriods(const CObjectIndex* object);

public:

    // Comparison, market, news and user objects and their removal, admission and bindings
    // (DrawBlockCompareObjects.cpp).
    // Objects from the records of saved charts; 1 added, 0 refused (a duplicate compared
    // item: "이미 존재 하는 종목입니다").
    int AddCompareChartObj(CProperty_INDICA* record);
    int AddCompareANALObj(CProperty_INDICA* record);
    int AddMarketChartObj(CProperty_INDICA* record);
    void AddVolumeChartObj(CProperty_VOLUME* record);
    // The block's volume object takes the record's settings; nothing without one.
    void ChangeVolumeChartObj(CProperty_VOLUME* record);
    int AddUserChartObj(const tagUserIndicaDB& record);
    // The block's price object becomes the market series of that name, drawn so; 1.
    int ChangeMarketPriceObj(ENObjectYScaleType type, const QString& name, ENObjectIndicaType drawType,
                             COLORREF colour, int style, int weight);
    // The compared item of these keys (market compared whole); null when none.
    CObjectIndex* FindCompareItem(const QString& code, const QString& market, const QString& task,
                                  const QString& division, int timeSeries) const;

    // Alignment of compared series (DrawBlockAlignment.cpp).
    // Bringing the dates of compared, market and user series into line with the main
    // series (the pane's store 0). Every walk leaves the pane's total size alone.
    // The chosen alignment of the object at the position: compared items of another
    // market than "8" run both compare passes over every compared item of the block.
    int AdjustDTList(int position);
    // Pass 1: the compared item's dates the main series lacks are inserted into it (and
    // into the stores kept in step); 1 when the main row count now differs from the total.
    int AdjustDTList_CompareIntoMain(CObjectIndex* obj);
    // Pass 2: the main dates the compared item lacks are inserted into its first element;
    // 1 when that element's row count changed.
    int AdjustDTList_MainIntoCompare(CObjectIndex* obj);
    // The main series and every compared and market series of the block rebuilt on the
    // union of their dates (intraday: of their keys, repeats of one time numbered); 1.
    int AdjustDTList_UnionDaily();
    int AdjustDTList_UnionIntraday();
    // Element alignment: every element led by element 0, or one element alone; 1.
    int AdjustMarketDTList(CObjectIndex* obj, int useLast);
    int AdjustMarketDTList(CObjectIndex* obj, int element, int useLast);
    // The first element padded (front 1: at its start) or trimmed to the main row count
    // without looking at dates; 0 when the counts were equal.
    int Adjust_DataList_Count(CObjectIndex* obj, int front);

private:
    struct AlignmentWalk;
    // The union rebuild of both variants over the given participants.
    int RebuildOnUnion(bool intraday);
    // The element walk over these series, the first leading; topUp brings every series to
    // the main row count afterwards.
    int AlignElements(CObjectIndex* obj, const QList<CPacketMemory*>& series, int useLast, bool topUp);
    // Counts a step of an inner loop; beyond bound the loop-guard message and true.
    bool AlignmentLoopGuard(int& steps, int bound) const;
    void AlignmentLoopMessage() const;

public:

    // Multi-period candles (DrawBlockMultiPeriod.cpp): the candles of the higher period of
    // the setting over the main series, latest first, into m_arrMultiCandle, by the builder
    // of the pane's period; nothing for the hour, quarter and year periods.
    void CalcMultiPeriodCandle(int periodType, int mode);
    void CalcMultiCandle_Tick(int mode);
    void CalcMultiCandle_Second(int mode);
    void CalcMultiCandle_Minute(int mode);
    void CalcMultiCandle_Day(int mode);
    void CalcMultiCandle_Week(int mode);
    void CalcMultiCandle_Month(int mode);

private:
    // The walk the builders share, by the grouping, the extent and the open of the mode.
    void BuildMultiPeriodCandles(int periodType, int mode);

public:

    // Adding chart objects (DrawBlockAddObjects.cpp). New descriptors are appended to the
    // object list with the pane's chart folders; 1 added, 0 refused.
    void AddBasicChartObj(ENObjectKindType kind);
    int AddCompareChartObj(const QString& code, const QString& name, const QString& market, const QString& task,
                           const QString& division, int timeSeries);
    // A compare analysis of the compared item's object source (null: built later).
    int AddCompareANALObj(CObjectIndex* source, ENObjectYScaleType type, const QString& name, COLORREF colour,
                          int decimals);
    int AddMarketChartObj(ENObjectYScaleType type, const QString& name);
    int AddMarketChartObj(ENObjectYScaleType type, const QString& name, ENObjectIndicaType drawType,
                          COLORREF colour, int style, int weight);
    int AddNewsChartObj(ENObjectYScaleType type, const QString& name);
    int AddUserChartObj(const QString& name, ENObjectKindType kind, ENObjectYScaleType type,
                        ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int decimals);
    void AddUserChartCompare(const QString& title, const QString& name);
    void AddUserChartIndica(const QString& title, const QString& name, int withDates);
    void AddUserDataObj(const QString& title, const QString& separator);
    int AddUserObjectElement(const QString& name, ENObjectKindType kind, int position, int addToExisting,
                             const QString& elementName, ENObjectIndicaType drawType, int colour1, int colour2,
                             int style, int weight, int decimals);
    // Moves a descriptor the caller made into the block; with ask 1 the user may choose a
    // scale to share.
    int AddObjectIndex(CObjectIndex* object, int ask);
    // The overlap dialog of a descriptor moved in with ask 1 (DrawBlockOverlapChoice.cpp):
    // the names of this block's objects whose value axis it may share, and the user's
    // choice. False when the user cancelled; the choice stays {0, "", 0} when no dialog ran.
    QStringList OverlapCandidates(const CObjectIndex& object) const;
    bool AskOverlapChoice(const CObjectIndex& object, int& mergeType, QString& mergeName, int& sameIndex) const;
    CObjectElement* AddLogicElement(CObjectIndex* object, const QString& name, ENPacketStructType structType);
    void AddLogicElement(const QString& logicName, const QString& elementName, ENPacketStructType structType);
    void AddLogicSigElement(ENObjectKindType kind, const QString& logicName);

    // Indicator and logic objects (DrawBlockIndicators.cpp, DrawBlockLogicObjects.cpp). The
    // saved record's choices are merged into the formula's definition; parameter and base-line
    // counts never pass the descriptor's room. A record line without a descriptor element is
    // skipped.
    void AddIndicaChartObj(CProperty_INDICA* record);
    // The issue indicator: its display settings come from the indicator's ".ind" file.
    void AddIndicaChartIssue(ENObjectYScaleType type, const QString& name);
    int AddFillChartObj(CProperty_FILL* record);
    int AddRegionChartObj(CProperty_REGION* record);
    int AddSignalChartObj(CProperty_SIGNAL* record);
    int AddPatternChartObj(CProperty_PATTERN* record);
    int AddOptimizeChartObj(CProperty_OPTIMIZE* record);
    // The formula manager's objects: loaded with load 1, observed ones go to the second list.
    void AddLogicObj(ENObjectKindType kind, const QString& name, int load, int option, int observed, int option2);
    void AddLogicObj(ENObjectKindType kind, ENObjectYScaleType yScale, const QString& name, int load, int option,
                     int observed, int option2);
    void AddLogicObj(ENObjectKindType kind, ENPatternCateType pattern, const QString& name, int load, int option,
                     int observed);
    // 0 when the definition gives no element to style.
    int AddFMChartObjectIndex(const QString& name, ENObjectKindType kind, int calcType, ENObjectYScaleType yScale,
                              ENObjectIndicaType drawType, COLORREF colour, int style, int weight, int decimals,
                              int count, const tagFuctionParam* params);
    // A back-test result as a strategy object (mode 0, replacing the block's strategies) or
    // its profit lines (mode 1), calculated at once.
    void AddLogicOptimizeObj(const QString& name, const tagOptimizeSymbolInd* result, int mode);

    // What the title row drew (DrawBlockTitlePlan.cpp): each title's marker and pieces with
    // their texts, colours, fonts and rectangles, in the order drawn.
    struct DrawnTitlePiece {
        const CObjectIndex* object = nullptr;
        int dataIndex = 0;
        bool marker = false; // the marker; its colour 1 when selected
        bool split = false; // a piece wrapped in two
        QString text;
        COLORREF colour = 0;
        TitlePiece::FontSwitch fontSwitch = TitlePiece::KeepFont;
        QFont font;
        CRect box;
        int width = 0;
        bool operator==(const DrawnTitlePiece&) const = default;
    };
    // Titles (DrawBlockTitles.cpp, DrawBlockTitlePieces.cpp). The title row of the block over
    // its objects at a bar (negative: the pane's end index), each title a marker and the
    // legend's pieces; DrawObjectTitle draws one and returns the cursor after it (right -1:
    // the next title starts a new row); GetObjTitleWidth measures a title from the same pieces
    // (one pixel less than the cursor moves). The price title keeps its place in
    // m_rcPriceTitle.
    void DrawBlockTitle(QPainter* pDC, int nDataIndex);
    CRect DrawObjectTitle(QPainter* pDC, int nObj, CRect rcCursor, int nDataIdx, int* pnNextWidth, BOOL bSwingObj,
                          BOOL bIssueObj);
    int GetObjTitleWidth(QPainter* pDC, int position, int index);
    // The pieces of the object's legend at the bar; withTail (when given) 0 for a legend that
    // ends without measuring the next one. Exported for the end-to-end tests, which read the
    // legends of the chart they drive.
    KAVRA_EXPORT TitlePieces MakeObjectTitle(const CObjectIndex& object, int dataIndex, bool* withTail) const;
    // Within a drawing pass the legends and the title lines are made once: the title row,
    // its width twin, the title lines and the labels keeping off them ask for the same ones
    // several times, and nothing they follow from changes while the pass draws.
    class TitlesOfPass {
    public:
        explicit TitlesOfPass(const CDrawBlock& block);
        ~TitlesOfPass();
        TitlesOfPass(const TitlesOfPass&) = delete;
        TitlesOfPass& operator=(const TitlesOfPass&) = delete;

    private:
        const CDrawBlock& m_block;
    };
    // The formula's parameters as a title shows them; strategyTypes prints types 4 and 5 as 0
    // and 1, shortAverages drops "이평" from the average names.
    QString MakeLogicParamText(const CObjectIndex& object, bool strategyTypes, bool shortAverages) const;
    // The fast redraw of the last values (DrawBlockFastTitle.cpp): the price title in the
    // block's label window over where the last full pass drew it, and the right axis' last-value
    // labels, straight onto the window's DC.
    void DrawGraphBlockFast(QPainter* pWndDC);
    // The price title's text at the last bar the fast redraw shows; false when it shows
    // nothing at all (the short form of a title code other than 0).
    bool FastPriceTitleText(const CObjectIndex& price, QString& text) const;
    CRect m_rcPriceTitle;
    int m_bTitleListMode = 0;

private:
    COLORREF TitleTextColor() const;
    struct PassTitle {
        const CObjectIndex* object;
        int dataIndex;
        TitlePieces pieces;
        bool withTail;
    };
    struct PassTitleLines {
        QFont font;
        std::vector<CRect> lines;
    };
    // Set while a pass draws (TitlesOfPass).
    mutable bool m_bTitlesOfPass = false;
    mutable std::vector<PassTitle> m_PassTitles;
    // The legends a tick's plan of the title row made (PlanTitleRow): the tick's partial
    // redraw, which follows on the same bars with nothing changed between, takes them as its
    // pass's own; any other pass forgets them.
    mutable std::vector<PassTitle> m_PlanTitles;
    mutable std::vector<PassTitleLines> m_PassTitleLines;
    // The title lines the last pass measured: a tick's partial redraw whose title row keeps
    // the pieces, widths and places that pass drew (PlanTitleRow, checked after the drawing)
    // has the same lines.
    mutable std::vector<PassTitleLines> m_LastPassTitleLines;
    TitlePieces BuildObjectTitle(const CObjectIndex& object, int dataIndex, bool* withTail) const;
    std::vector<CRect> MeasureTitleLines(QPainter* dc);
    QString TitleValueText(double value, int decimals) const;
    QString TitleObjectName(const CObjectIndex& object) const;
    QString TitlePeriodText() const;
    bool IsShiftedTitleValue() const;
    // The title of each object kind, laid out as the pieces DrawObjectTitle draws in order (and
    // GetObjTitleWidth measures): names, parameters and values with their colours, fonts and
    // element rectangles. DrawPriceTitle returns false for a price title without the tail.
    bool DrawPriceTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawVolumeTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawIndicatorTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawSignalLineTitle(TitlePieces& pieces, const CObjectIndex& object, int valueIndex, bool boldBefore) const;
    void DrawCompareTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawAnalysisObjTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawOptimizeTitle(TitlePieces& pieces, const CObjectIndex& object, int dataIndex) const;
    void DrawLogicObjTitle(TitlePieces& pieces, const CObjectIndex& object) const;
    void DrawPatternTitle(TitlePieces& pieces, const CObjectIndex& object) const;
    void DrawSwingPointTitle(TitlePieces& pieces, const CObjectIndex& object) const;
    void DrawIssueObjTitle(TitlePieces& pieces, const CObjectIndex& object) const;
    void SetTitleFont(QPainter* dc, bool selected);
    void ApplyTitleFont(QPainter* dc, TitlePiece::FontSwitch font);
    void DrawTitleMarker(const CObjectIndex& object, const CRect& cursor);
    // A piece of a title drawn and recorded (m_DrawnTitle) at the bar the title shows.
    void DrawTitleText(QPainter* dc, const CObjectIndex& object, const QString& text, const RECT& box, int width,
                       COLORREF colour, TitlePiece::FontSwitch font, bool split);
    void RecordTitlePiece(DrawnTitlePiece piece);
    int m_nTitleDataIndex = 0;
    CRect DrawOneTickTitle(QPainter* dc, const CObjectIndex& object, CRect cursor, int start, int side);
    void NextTitleRow(CRect& layout, const CRect& returned, int lineHeight) const;
    void DrawMarkObjectTitle(QPainter* pDC, CObjectIndex& object, bool swing, int selected, int index, CRect& layout,
                             int lineHeight, bool& lastBold);

public:
    // Texts that share the block's top line with the title row (DrawBlockTitleExtent.cpp):
    // the bar the title row shows, and where the row's first line ends (the block's left edge
    // when no title is shown), measured from the same pieces the row draws.
    int TitleRowIndex() const;
    int TitleFirstLineRight(QPainter* dc);
    // The lines of the title row, each from the first title's left to the last one's end.
    std::vector<CRect> TitleLines(QPainter* dc);
    // Appends where the same-time volume line stands to the title lines, when it shows.
    void AddSameTimeVolumeLine(QPainter* dc, std::vector<CRect>& lines);
    // What the range labels took in this pass, at the block's top or bottom (empty: none).
    CRect m_rcRatioRow;
    // A region box over the newest bars: its left and right edge, the highest and lowest
    // value it frames, the scale's range and its line's weight.
    struct RegionBoxPlace {
        int left = 0, right = 0;
        double high = 0, low = 0, max = 0, min = 0;
        int weight = 0;
        bool operator==(const RegionBoxPlace&) const = default;
    };
    // The region boxes this pass drew.
    std::vector<RegionBoxPlace> m_RegionBoxes;
    // A tick's partial redraw: the region boxes the block will draw for the bars as they are
    // now, worked out before the drawing on the ranges the drawing measures, and the pixels
    // they change (the edges and middle lines of the boxes as drawn and as planned, when they
    // differ; empty when every box stays).
    QRegion PlanRegionBoxes();
    bool RegionBoxesAsPlanned() const { return !m_bRegionBoxesPlanned || m_RegionBoxes == m_PlannedRegionBoxes; }
    std::vector<RegionBoxPlace> m_PlannedRegionBoxes;
    bool m_bRegionBoxesPlanned = false;
    std::vector<DrawnTitlePiece> m_DrawnTitle;
    // False when the row drew what it does not record (a one-tick market's sides, the
    // same-time volume) or drew no row.
    bool m_bDrawnTitleUsable = false;
    // A tick's partial redraw: the pieces whose texts or colours change keep their width and
    // place, so only their rectangles are drawn again; the row the block will draw is
    // worked out before the drawing and checked after it. Nothing when that cannot be
    // planned (a piece changes its width, wraps, or the row's pieces change in number).
    std::optional<QRegion> PlanTitleRow();
    bool TitleRowAsPlanned() const { return !m_bTitlePlanned || (m_bDrawnTitleUsable && m_DrawnTitle == m_PlannedTitle); }
    bool IsTitleRowPlanned() const { return m_bTitlePlanned; }
    std::vector<DrawnTitlePiece> m_PlannedTitle;
    bool m_bTitlePlanned = false;
    // Where the region box of a price average goes (none when it draws none).
    std::optional<RegionBoxPlace> RegionBoxOf(CObjectIndex* pObj);
    // The edges and the middle line of a region box, a few pixels around.
    QRegion RegionBoxEdges(const RegionBoxPlace& box) const;
    // The block's value ranges measured afresh, as a drawing pass measures them before it
    // draws its axes; the partial redraw that follows draws on them (m_bRangesMeasured).
    void MeasureRanges();
    bool m_bRangesMeasured = false;
    // The pixels of the block's strip at the newest bars as a tick's drawing left them just
    // before the right axis' last-value marks (DrawBlockBackdrop.cpp), and what the partial
    // redraw of a tick writes back of them (logical, within its part; empty: nothing).
    std::unique_ptr<BlockBackdrop> m_pBackdrop;
    QRegion m_BackdropUse;
    // The rows of the labels the marks of the tick leave out and those of the kept strip not
    // (or the other way round): drawn, not written back.
    QRegion m_BackdropApart;
    bool m_bBackdropRestored = false;
    bool m_bBackdropSpoilt = false;
    // Whether the block's pass draws nothing under its right axis' marks that a tick on the
    // last bar may change (no region object beneath the bars, no depth, the right axis drawn
    // last of the axes, with its marks), and the strip it keeps (logical): the part's columns
    // at the newest bars over the block's rows a little inside its edges.
    bool BackdropAllowed() const;
    QRect BackdropBox() const;
    // A tick's plan: the pixels of the part the kept strip gives back (the scale, the font and
    // the labels its marks leave out as when they were kept, apart from the rows of those they
    // leave out otherwise); the drawing leaves them out until the right axis' marks are due and
    // writes them back there.
    QRegion PlanBackdrop(const QRegion& part);
    QRegion LabelRowsApart(const std::vector<LastValueMark>& marks) const;
    void BeforeRightAxisMarks(const std::vector<LastValueMark>& marks, bool planned, const YScale& scale);
    // Whether the drawing wrote back what its plan left out.
    bool BackdropAsPlanned() const { return !m_bBackdropSpoilt && (m_BackdropUse.isEmpty() || m_bBackdropRestored); }
    void ForgetBackdrop();
    // The block's flags a drawing pass sets before it measures the ranges: what the block
    // holds, and how the pane scales it.
    void KeepRangeInputs();
    void KeepScaleInputs();
    // The highest- and lowest-value labels this pass drew, where they were placed.
    std::vector<CRect> m_MarkLabels;
    // A highest- or lowest-value label (its text textWidth wide) kept inside the block, and
    // clear of the range labels: a highest-value label (high) moves down below them and the
    // title lines (titles: TitleLines, measured once for the labels), a lowest-value one up
    // above range labels at the bottom (DrawMaxMinMarks.cpp).
    void KeepMarkLabelInBlock(CRect& label, int textWidth, bool high, const std::vector<CRect>& titles);
    // The highest (upper) or lowest pixel of the price or volume bars in view between two x;
    // -1 without one.
    // Whether the dense chart's renderers take their shortcuts over the columns (the extremes
    // of a column's bars where those give its pixels); false: every bar placed on its own.
    static inline bool s_columnShortcuts = true; // test seam
    int BarsEdgeUnder(int left, int right, const CObjectIndex* object, bool upper, double max, double min,
                      int bottomFlag) const;
    // The same for evenly placed bars from `from` whose centres stand at most `last`, from the
    // extremes of their values where those give it; nothing where each bar must be placed.
    std::optional<int> OrderedBarsEdge(const CPacketMemory& bars, ENPacketDataType column, int from, int to, int last,
                                       bool upper, double max, double min, const CObjectIndex* object,
                                       int bottomFlag) const;
    // Moves a highest or lowest value's label above (or below) the bars under its text, below
    // the titles and the other label taken; false when there is no such room.
    bool KeepMarkLabelOffBars(CRect& label, const CObjectIndex* object, bool above, double max, double min,
                              int bottomFlag, const CRect& taken,
                              const std::vector<CRect>& titles);

private:
    // The same-time volume label as the block draws it; empty when it draws none. The rate
    // goes to rate when one is given.
    QString SameTimeVolumeText(double* rate = nullptr) const;
    // Where the caption buttons at the block's top stand this paint; empty without them.
    CRect CaptionButtonsArea() const;
    // The right end of the room a title line from top to bottom has: the chart area's right
    // edge, or the caption buttons' left on the line they stand on. A title piece that would
    // run past it starts a new line.
    int TitleRowRight(int top, int bottom) const;

public:
    // Changing chart objects from records (DrawBlockChangeObjects.cpp). The record's settings
    // go to an object the block holds: the n-th (from 0) of the kinds the record is for, which
    // must carry the record's logic name (case counts), or for a compare chart the first with
    // the record's item code. 1 applied; 0 without such an object (nothing changed). Nothing
    // is calculated or redrawn here: the callers do that. A mode of
    // PROPERTY_CHANGE_KEEP_BINDINGS keeps the object's data bindings.
    int ChangeIndicaChartObj(int n, const CProperty_INDICA* record, ENPropertyChgType mode);
    int ChangeCompareANALObj(int n, const CProperty_INDICA* record);
    int ChangeCompareChartObj(int unused, const CProperty_INDICA* record, ENPropertyChgType mode);
    int ChangeMarketChartObj(int n, const CProperty_INDICA* record, ENPropertyChgType mode);
    int ChangeFillChartObj(int n, const CProperty_FILL* record);
    int ChangeOptimizeChartObj(int n, const CProperty_OPTIMIZE* record);
    int ChangePatternChartObj(int n, const CProperty_PATTERN* record);
    int ChangeRegionChartObj(int n, const CProperty_REGION* record);
    int ChangeSignalChartObj(int n, const CProperty_SIGNAL* record);

private:
    // The n-th object of the kinds the test accepts, when it carries the logic name.
    template <class KindTest> CObjectIndex* FindChangeTarget(int n, const QString& logicName, KindTest accepts) const;

public:
private:
    // Logic objects: a descriptor of the kind with its definition loaded, the one-tick side
    // (written back to the record's side), title and fill-band flags.
    CObjectIndex* NewLogicObject(ENObjectKindType kind, const QString& name, int yScale, int pattern, int& side,
                                 int showTitle, int fillBand);
    void AddFormulaManagerObject(ENObjectKindType kind, ENObjectYScaleType yScale, ENPatternCateType pattern,
                                 const QString& name, int load, int option, int observed, int option2);

    // Adding chart objects: a descriptor of the kind with the pane's chart folders.
    CObjectIndex* NewChartObject(ENObjectKindType kind, const QString& typeName, const QString& logicName,
                                 int yScale, int dataKind) const;

private:
    // When the axis type is 3 with the automatic left axis on and the number of value
    // scales changed, the pane lays itself out again.
    void CheckRelayout(int scalesBefore);
    // The column of the upper or the lower end of a price bar (GetHighPacketType).
    int PriceBarColumn(bool upper, int a, int b) const;

    BlockAxisLink* m_pAxisLink = nullptr;

public:
    // Data texts (DrawBlockDataTexts*.cpp). The data grid's column titles of the block's
    // objects, one line per object, and the cells of one bar in the same order: every item a
    // text and "@", the k-th cell under the k-th title. An object's titles carry its name in
    // square brackets when it is first in the block (position 0), else in angle brackets.
    QString GetBlockObjNameList() const;
    QString GetBlockObjValueList(int dataIndex) const;
    QString GetObjNameList(const CObjectIndex* object, int position) const;
    QString GetObjValueList(const CObjectIndex* object, int dataIndex) const;
    // The one-line price text of the bar: "date 종:close(change) " and, for bar styles,
    // "시:open 고:high 저:low " after the change.
    QString GetMousePosPrcDatas(int dataIndex) const;
    // The text of a strategy's exit reason 0-4 (from its base lines 0-5); empty for another
    // reason or a rule without a threshold.
    QString GetOptimizeExitText(const CObjectIndex* object, int reason) const;

    // One request of the data window's or a tooltip's text of an object at a bar: the element
    // selector (10000 the data window, 1000 one object, 200 one among the block's objects),
    // the volume-at-price band flag (the data index is then the band), the mark under the
    // mouse, the element hit (100 the signal, 1000 the whole object), the compact form of the
    // hosting screen; the text built so far and the width of its widest line (-1 none).
    struct MouseTextRequest {
        int dataIndex = -1;
        int selector = 10000;
        int bandFlag = 0;
        int markIndex = -1;
        int hitElement = -1;
        int compact = 0;
        QString text;
        int width = -1;
    };
    // The price object's lines at the request's bar; false when the text ends here, without
    // the closing replacement of the volume's name.
    bool AppendPriceMouseLines(MouseTextRequest& request, const CObjectIndex& price);
    void AppendVolumeMouseLines(MouseTextRequest& request, const CObjectIndex& volume);
    // The line of a trade of the strategy report chart from its code; empty for no trade or an
    // unknown exit.
    static QString MouseTradeEventLine(double code);
    // The news of the bar (its date-time as the date line read it): one line per item.
    void AppendNewsMouseLines(MouseTextRequest& request, const CObjectIndex& news, double dateTime);
    // A strategy asked as a whole (selector 1000) or for one line: its positions and exits;
    // on the trades scale every line with its exit and value.
    void AppendOptimizeMouseLines(MouseTextRequest& request, const CObjectIndex& strategy);
    // The issue or swing point under the mouse (the request's mark); false when the hit
    // element is none of the object's, and the text ends here.
    bool AppendIssueMouseLines(MouseTextRequest& request, const CObjectIndex& issues);
    bool AppendSwingMouseLines(MouseTextRequest& request, const CObjectIndex& swing);

private:
    // The titles and cells of one object come from this one list.
    using GridItem = DataGridItem;
    using GridItems = DataGridItems;
    GridItems ObjectGridItems(const CObjectIndex& object, int position, int dataIndex) const;
    void AddGridChangeItems(GridItems& items, double value, double reference, int decimals) const
    {
        AddDataGridChangeItems(items, value, reference, decimals, m_nValueFormat);
    }
    void AddPriceGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const;
    void AddSeriesGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const;
    void AddFormulaGridItems(GridItems& items, const CObjectIndex& object, int position, int dataIndex) const;
    bool IsGridCandleBlock() const;
    bool IsGridLineBlock() const;
    // A bar in the future area past the view's end while the view is scrolled back.
    bool IsMouseIndexHidden(const CObjectIndex& object, int dataIndex) const;
    // Appends a line and widens the request to it (the data window measures nothing).
    void AddMouseTextLine(MouseTextRequest& request, const QString& line);
    // "label:value\n", with " (＋p%)", " (－p%)" or " (p%)" against a present base unless
    // compact; "N/A" as the percentage of a base of 0.
    QString MouseChangeLine(const QString& label, const QString& valueText, double value, double base, int compact) const;
    void AddMarkDateLine(MouseTextRequest& request);

public:
    // Swing points (DrawBlockSwingPoints.cpp): the turns of the main series into the
    // swing-point object, peaks in element 0 and troughs in element 1, one row each {bar
    // index, close the value, volume the change in percent from the element's previous
    // point}. The callers empty the object before the two full forms. Every scan stops past
    // bar 10000 with one warning per call.
    // Window method: a bar is a peak (trough) when none of the bars from N before it to N - 1
    // after it lies above (below) it; N the object's value, at least 3. From the closes, or
    // the highs and lows when the object's high-low flag is set.
    void CalcSwingPoint();
    // The window method extending each element after its newest point.
    void CalcSwingPointReal();
    // Percentage method: a reversal of the object's value in percent from the running extreme
    // turns the run; then the trend points into base parameters 0-3 (newer and older peak,
    // newer and older trough; index -1 and the empty value when not found).
    void CalcSwingPointRate();
    // Empties the swing-point object and finds its points by its method.
    void RecalcSwingPoints();
    // After a real-time calculation: the percentage method again unless bars were appended,
    // the window method extended unless only the last bar changed; nothing while not shown.
    void CalcSwingPointsReal(ENDataParsingType type);

    // Tool values (DrawBlockToolValues.cpp): the points a tool of m_arrTool takes from the
    // bars between its two placed points; 0 for a tool index the block does not hold. A
    // bar's value is by the first object's scale: the price (the style's one column for a
    // line style, else the close), the volume, or the mean close of a compare object's lines.
    // The difference cross: point 2's value the mean over the bars of its range.
    int CalcANALDiffCross(int tool);
    // The difference of time: points 2 and 3 five pixels beyond the bars of point 0 and of
    // (index, value), at the left and the right placed point's column.
    int CalcANALDiffTime(int tool, int index, double value);
    // The difference of value: points 2 and 3 at the bars where point 0's value and value
    // are reached from index, in the top and the bottom placed point's row.
    int CalcANALDiffValue(int tool, int index, double value);
    // The least-squares line over the range into the placed points, the channel width
    // (largest distance, standard deviation, or z times the residuals' standard error) into
    // point 2's value; 0.0 when the points are less than 2 bars apart.
    double CalcANALStatistics(int tool);
    // The automatic trend tools' turning points by the tool's reversal threshold; 0 when the
    // points are less than 3 bars apart.
    int CalcANALAutoTrend(int tool);

private:
    CANALDraw* ToolForValues(int tool) const;
    double ToolBarValue(int index) const;
    int ToolCrossingBar(int index, double value) const;

public:

public:
    // Fill, strategy, pattern and region objects (DrawFMFill.cpp, DrawFMOptimizePattern.cpp,
    // DrawFMRegion.cpp): the routing of their elements to the mark
    // renderers and the region bands.
private:
    // The region bands, ellipses or rectangles of bars whose condition is 1.0, each stored
    // in the first element's signal list under a running number.
    void DrawRegionShapes(const CObjectIndex& obj, CObjectElement& first, const RendererRange& range);
    // The object's name over (or in) each stored region not overlapping the label before,
    // with selection squares when selected.
    void DrawRegionLabels(const CObjectIndex& obj, const CObjectElement& first, int bSelected);

public:

    // Signal objects and candle-pattern marks (DrawFMSignal.cpp, DrawPatternMarks.cpp,
    // DrawPatternLines.cpp). A signal object's mark (DrawFMSignal) and a pattern's symbol
    // stand above, below or at the bottom of every bar whose condition is exactly 1.0, stacked
    // over the marks earlier objects of the kind drew on that bar; the boxes are kept in the
    // element for hit tests and for those later objects. Category-6 patterns draw the close
    // path over the pattern's length from every match instead.
    void DrawPatternMarks(CObjectIndex* pObj, CObjectElement* pElem, int bSelected, int nPrevPatterns);
    void DrawPatternLines(CObjectIndex* pObj, CObjectElement* pElem, int bSelected);

private:
    // One signal mark: its shape 0-8 and position (0 above, 1 below the bar, 2 at the block's
    // bottom), the size m, the stem half-width h = trunc(m / 3) and the gap a; y is the base
    // after the shape's shift, box what is stored, probe the rectangle whose centre finds the
    // mark of an earlier object on the bar.
    struct SignalMark {
        int shape = -1;
        int x = 0;
        int y = 0;
        int m = 0;
        int h = 0;
        int a = 1;
        CRect box;
        CRect probe;
    };
    static bool IsSignalShape(int shape) { return shape >= 0 && shape <= 8; }
    static SignalMark PlaceSignalMark(int shape, int position, int x, int baseY, int size);
    // Fills the mark's triangles, stem, square, circle or diamond with the selected pen and brush.
    void PaintSignalMark(const SignalMark& mark);
    // The name beside a signal mark, kept 2 pixels inside the block.
    void DrawSignalMarkName(const SignalMark& mark, int position, const QString& name, int textHeight);
    // The centre of the bar at rel of the visible range: the whole-pixel pitch from x0 in the
    // fixed layout, else CalcXCenterPos.
    int MarkBarX(int rel, int x0, double width) const;
    // The block font and the colours the marks' texts are written in, selected for one call;
    // EndMarkText puts back what was there. textHeight is one syllable of the block font.
    struct MarkTextState {
        COLORREF oldText = 0;
        COLORREF oldBack = 0;
        int textHeight = 0;
    };
    MarkTextState BeginMarkText(COLORREF textColour);
    void EndMarkText(const MarkTextState& state);
    // The centre of a mark's box, in integer halves.
    static CPoint MarkCentre(const CRect& r);
    // The box of a pattern symbol's text on the bar at x whose anchor is y, and the text: the
    // symbol alone without a name, else "symbol(name)", flipped to "(name)" and the symbol
    // when it would pass the block's right edge.
    struct PatternMarkBox {
        CRect box;
        QString text;
    };
    PatternMarkBox PlacePatternMark(const QString& symbol, const QString* name, int x, int y, int position,
                                    int textHeight) const;
    // What both pattern renderers start from; empty range (IsDrawable false) draws nothing.
    struct PatternPass {
        RendererRange range;
        const CPacketMemory* prices = nullptr;
        int first = 0;
        int last = -1;
        int x0 = 0;
        double width = 0;
    };
    bool StartPatternPass(const CObjectIndex* pObj, const CObjectElement* pElem, PatternPass& pass) const;
    // The pass's bar value of a column, a percentage on the percent scale.
    double PatternValue(const PatternPass& pass, ENPacketDataType column, int n) const;

public:

    // Strategy trade marks and entry-exit lines (DrawOptSignal.cpp, DrawOptEnterExitLine.cpp).
    void DrawOptSignal(CObjectIndex* pObj, CObjectElement* pElm, int nElmIndex, int bSelected, int nOrdinal);
    void DrawOptEnterExitLine(CObjectIndex* pObj, CObjectElement* pEntry, CObjectElement* pExit);
    // The bar of the element's first recorded mark at or after index (its number in mark),
    // else the first signal bar from index on beyond the recorded marks (mark -1); -1 none.
    int FindNextSignalIndex(const CObjectElement* element, int index, int unused, int& mark) const;
    // The bar of the element's first recorded mark at or before index (its number in mark),
    // else the nearest earlier signal bar down to bar 0 (mark -1); -1 none.
    int FindPrevSignalIndex(const CObjectElement* element, int index, int unused, int& mark) const;

private:
    // The strategy labels drawn in this block's pass so far (cleared with the first strategy
    // of a pass): a label that would run over one of them is left out, its mark stays.
    QList<CRect> m_strategyLabelBoxes;
    // The price column a strategy mark of this place stands on; -1 for the bottom edge.
    int StrategyAnchorColumn(const CObjectIndex& object, int place) const;
    // The y a strategy mark of this place is anchored at before its shape's offsets: the
    // block's bottom less 2 for place 2, else 5 pixels above (place 0) or below the value;
    // false when the value is empty.
    bool StrategyAnchorY(const CObjectIndex& object, const RendererRange& range, int place, int index, int& y) const;
    // The centre of the bar at rel from the first visible one (negative: left of the block).
    int StrategyBarX(int rel) const;
    // The label of a strategy mark of an element for a signal of type, empty for none.
    QString StrategySignalLabel(const CObjectIndex& object, int element, double type) const;
    // The setting of exit rule (10 to 14) as its label shows it.
    QString StrategyRuleSetting(const CObjectIndex& object, int rule) const;

public:

    // Trade positions, price adjustments and highest and lowest values (DrawTradePosition.cpp,
    // DrawLockInfo.cpp, DrawMaxMinMarks.cpp).
    // The label of a price adjustment: its name and 100 / rate - 100 in percent, the name
    // alone without a rate (0 or empty).
    static QString LockInfoText(const tagRATEModifyInfo& info);
    // The vertical zoom of the block's scale (1.0: the full height); above 0.9 the highest and
    // lowest values are pointed at by a dotted line through the whole block.
    double m_dYZoomRatio = 1.0;

private:
    // The highest and lowest labels: the percent base of an object on the percent scale (empty
    // otherwise), a value's y, the label's text and the pointer at the value.
    double MaxMinPercentBase(const CObjectIndex* object) const;
    int MaxMinYPos(double v, double max, double min, const CObjectIndex* object, int bottom) const;
    QString MaxMinText(double v, int dataIndex, const CObjectIndex* object, bool narrow) const;
    void DrawMaxMinPointer(int xc, int y, int toward, bool labelLeft, bool fullHeight);

public:

    // Issue marks and user lines (DrawIssueInfo.cpp, DrawUserLines.cpp).
private:
    // The text of an issue's box: shortened to the settings' length without the whole text,
    // else with the bar's date in front when the settings ask for it.
    QString IssueMarkText(const tagIssueInfo& info, const QString& text, int index) const;
    // One issue's arrow at (x, y) (side -1 above the bar pointing down, else below pointing
    // up), its stem and its text box of arrow size s and text height h; the box drawn.
    CRect DrawIssueMark(const tagIssueInfo& info, const QString& text, int x, int y, int side, int s, int h);
    // A user line's label: its name directly followed by its value (depressed by the unit).
    QString UserLineLabel(const tagUserLineInfo& line) const;
public:

    // The pane's base lines and their breakout alerts (DrawBaseLines.cpp): each shown entry
    // of the pane's base-line settings a line across the block (width 0: one dotted pixel),
    // left out on the block's edges, with its "[name]value" label when the settings place
    // labels; a close crossing a line since the previous draw is told once, by a message to
    // the chart window and a beep (never for entry 7, the close line itself). The pieces the
    // special-chart block shares are in BaseLinePieces.h.
    // The row of a value strictly inside the block, -1 on or beyond its edges
    // (DrawBlockBaseLines.cpp, shared with the pane's horizontal base line).
    int HorzBaseLineRow(double value, double max, double min) const;
    // A line of the pen across the block at row y.
    void DrawHorzLineAcross(int y, int style, int weight, COLORREF color);

private:
    // The decimals of the labels: the block's forced ones, else the pane's.
    int BaseLineDecimals() const;
    void AlertBaseLineBreakout(const tagBaseLineEntry& entry, double value, double last);

public:

    // Swing-point marks, trend lines and the zigzag (DrawSwingPointMarks.cpp,
    // DrawSwingPointLines.cpp; the zigzag's geometry in SwingZigzag.h). DrawSwingPoint marks
    // the visible turns of m_SwingObject with their glyph and value or change labels (hit
    // rectangles into the elements' signals), then draws the automatic trend lines and, for
    // the data-count method with its trend setting, the zigzag, its fan lines and the two
    // dash-dot-dot verticals through its highest peak and lowest trough.
private:
    // What the phases of one DrawSwingPoint call share.
    struct SwingPaint {
        int percent = 0;
        int textHeight = 0;
        int calcType = 0, trend = 0, value = 0, ratio = 0, autoTrend = 0;
        // The visible peaks and troughs in pixels, gathered for the zigzag.
        std::vector<CPoint> peaks, troughs;
    };
    // The pixel column of a data index and the row of a price value in this overlay.
    int SwingPointX(int dataIndex) const;
    int SwingPointY(double value, int percent) const;
    // The labels of one element (0 the peaks above their bars, 1 the troughs below).
    void DrawSwingLabels(SwingPaint& paint, RendererDC& dc, int element);
    QString SwingLabelText(const SwingPaint& paint, int element, const QString& glyph, double close,
                           double change) const;
    void DrawSwingTrendLines(const SwingPaint& paint, RendererDC& dc);
    void DrawSwingZigzag(const SwingPaint& paint, RendererDC& dc, SwingScanGuard& guard);

public:

    // ===== Order lines, order events and property dialogs: adding tools
    // and order lines, the order events, the property dialogs through the dialog factory
    // (suggested files DrawBlockAddTools.cpp, DrawBlockOrderEvents.cpp, DrawBlockPropertyDialogs.cpp).
    // Adding tools and order lines (DrawBlockAddTools.cpp).
    // A new tool of a type appended (loaded 1: restored from saved settings, not selected);
    // an order line (69) only in the price block, with an account and a password, its side
    // from the pane's order position when side is -1. 1 when added, 0 when refused.
    int AddANALTool(ENANALToolType type, int loaded, int side);
    // An order line placed at a clicked point across the block; AddANALTool's result.
    int AddOrderSignal(CPoint point, int side, int redraw);

    // Order events and requests (DrawBlockOrderEvents.cpp). Each event acts only on the
    // order line it concerns: the line the last request came from, or the line with the
    // event's order key; other tools never change.
    // A line for an order the host reports; its index, or -1 when its order key exists.
    int DoOrderAddEvent(tagOrderLinkInfo info);
    // The host's answer to the last request: code 0 with an empty key refuses a pending
    // line (it goes), a key becomes the line's order key, code 1 changes nothing.
    void DoOrderAcceptEvent(int code, const QString& key);
    // A fill or change: the line of the order key shown as a position, or deleted when no
    // quantity is left; an unknown order with a quantity gets a new line.
    void DoOrderAcceptReal(tagOrderLinkInfo info);
    // A failed request undone: 0 the pending line goes, 1 the modified line takes its
    // grabbed price and quantity back, 2 the cancelled line comes back, 7 the moved line
    // goes back to the press point.
    void DoOrderErrorEvent(int code, int redraw);
    // Every tool of a type removed (oneByOne 1: from the last).
    void DeleteKindANALTool(ENANALToolType type, int oneByOne);
    // The selected tool deleted; an order line's cancellation is requested (a position
    // cannot be cancelled: 0).
    int DeleteSelectedANALTool(int quiet);
    // The order dialog on the line at index (negative: the selected one), applied to it: 1
    // when its price or quantity changed, 0 when not, -1 when cancelled.
    int DoOrderModifyInfo(tagANALOrderInfo* record, int index);
    // An order request of a kind (0 new, 1 modify, 2 cancel, 6 payoff) for the record sent
    // to the host; 1.
    int DoOrderSendEvent(int kind, tagANALOrderInfo record);

    // Property dialogs through the chart dialog factory (DrawBlockPropertyDialogs.cpp).
    // The dialog of an order record; 1 on OK. Without a factory: 0.
    int CallOrderDlg(tagANALOrderInfo* info);
    // The selected tool's and the selected object's property dialogs; 1 when handled.
    int CallANALProperty();
    int CallLogicProperty();
    // The dialogs of the selected object by kind: 1 shown, 0 no selected object.
    int CallIndicaProperty();
    int CallCompareProperty();
    int CallOptimizeProperty();
    int CallPatternProperty();
    // The swing-point and issue marks' dialogs.
    void CallSwingProperty();
    void CallIssueProperty();

private:
    // A new tool appended as AddANALTool makes it, its order record (type 69) filled; null
    // when refused. Then the new order's request, and the moving copy dropped.
    CANALDraw* AppendANALTool(ENANALToolType type, int loaded, int side, tagANALOrderInfo& record);
    void FinishANALTool(CANALDraw* tool, const tagANALOrderInfo& record);
    // A new tool of this block, not yet in the list.
    CANALDraw* NewANALTool(ENANALToolType type, int loaded);
    // An order line across the block at the bar index, its label at label.
    void AnchorOrderLine(CANALDraw& line, int index, CPoint label);
    // An order record's pen of its side, label and box settings on the line.
    static void ApplyOrderLook(CANALDraw& line, const tagANALOrderInfo& record);
    // Tells the host that an order line starts at the record's price (code 34) and takes
    // the order price and price unit the host set in the pane into the record.
    void TellOrderLineStart(tagANALOrderInfo& record, int change);
    // Colour, style and width of a side as element 0 of the line.
    static void SetOrderLinePen(CANALDraw& line, const tagANALPenInfo& pen);
    // The index of an order line in m_arrTool; -1 when it is not there.
    int OrderLineIndex(const CANALDraw* line) const;
    // The order line with the order key (or the re-order key); -1 none.
    int FindOrderLine(const QString& key) const;
    // The line the last request came from while it is still in the list; -1 none.
    int OrderRequestLine() const;
    // The chart area drawn again; nothing for a pane outside a chart area.
    void RedrawChartArea() const;
    // Deletes the tool at index (no undo record) and keeps the selection on the same tool.
    void DropTool(int index);
    // DoOrderSendEvent for the line the request comes from (null: none left).
    int SendOrderRequest(int kind, const tagANALOrderInfo& record, CANALDraw* line);
    // The selected object's dialog of a kind, filled and run, then the focus given back.
    int RunObjectDialog(ChartObjectDialog dialog, const CObjectIndex* object, int withFolders);

public:
    // The order line the last order request came from (not owned; cleared when it goes).
    CANALDraw* m_pOrderRequestLine = nullptr;

public:
    // ===== Event rules and reference marks: the block's formula-object
    // checks of the event history, reference lines and chart marks
    // (suggested files DrawBlockEventChecks.cpp).
    // A formula-object rule checked on the first observed object of its kind and name
    // (any case): the alert text, also sent to the pane's parent control; empty when there
    // is no such object or nothing happened on the last bar. dateTime DBL_MAX: the main
    // series' last date-time.
    QString CheckFMEventHistory(const tagEventHistoryInfo& entry, ENDataParsingType type, double value,
                                double dateTime);
    QString CheckFMEventSignal(const tagEventHistoryInfo& entry, ENDataParsingType type, CObjectIndex* object,
                               double value, double dateTime);


public:
    // ===== Tool value texts and one tool drawn alone
    // (suggested files DrawBlockToolTexts.cpp, DrawBlockToolOne.cpp).
    // The least-squares line of the tools' bar values over the bars between left and right
    // (either order) and the channel width of a statistics tool's kind (largest distance,
    // standard deviation, z times the residuals' standard error sqrt(SSR / (n - 2)); 0 for
    // the plain line); percent marks a price block on its percent scale, where the widths of
    // kind 43 are already in percent and ToolLineValue turns the line's values into percent.
    struct ToolLineFit {
        double slope = 0.0;
        double intercept = 0.0;
        double width = 0.0;
        bool percent = false;
        int bars = 0; // the bars of the range that have a value
    };
    ToolLineFit FitToolLine(int kind, int fullRegExtend, int left, int right) const;
    double ToolLineValue(const ToolLineFit& fit, int index) const;
    // The automatic trend turns of a tool (of this block's tool list or not), as
    // CalcANALAutoTrend finds them.
    int CalcANALAutoTrendTurns(CANALDraw& tool) const;
    // One tool of m_arrTool (or the compare base line when compareBase is not 0) drawn with
    // the raster operation (13 copy, 10 not-XOR); a null dc is the block's memory DC.
    void DrawANALToolOne(QPainter* dc, int tool, int rop, int compareBase);
    // The value and period tools' texts and points, and the value under a bar, for the tool at
    // tool (negative: the selected one); nothing without a tool, bars, objects or a bar index.
    // The value under a bar (the price block's style column, the volume, or the first shown
    // line of the first object) with its pixel in out; the largest double when none.
    double ChangeANALSnapValue(CPoint* out, int index, int tool);
    // The period tool over points 0 and 1 (end 1 moves point 0 to index, -1 point 1): its text
    // and its extremes as points 0 and 1, first and last value as points 2 and 3.
    void ChangeANALValuePeriod(int index, int tool, int end);
    // The value tool at a bar: its text ("No Data" when empty) and, with keep 0, point 2 at the
    // bar's anchor value, also into out.
    void ChangeANALValuePoint(CPoint* out, int index, int keep, int tool);

private:
    CANALDraw* TextTool(int tool) const;
    // The pane has volume data and its market shows volume lines.
    bool ShowsVolumeLines() const;
    // The first object's first line not hidden, the object into object.
    const CObjectElement* FirstShownToolElement(const CObjectIndex** object) const;
    // A line's value at a bar: the option column, the trading value or its own series.
    double ToolElementValue(const CObjectIndex& object, const CObjectElement& element, int index) const;

public:

public:
    // ===== Tool records of a block, hit test and snapping
    // (DrawBlockToolRecords.cpp, DrawBlockToolList.cpp, DrawBlockToolHitTest.cpp).
    // The records of the tool at a position of m_arrTool, for its dialog and for saving;
    // the record's defaults for a position outside the list. The point arrays of the free
    // line and connected-lines records are the holder's to delete[].
    tagANALArrowInfo GetANALArrowInfo(int position) const;
    tagANALValueInfo GetANALValueInfo(int position) const;
    tagANALFreePointInfo GetANALMPointInfo(int position) const;
    tagANALNExPointInfo GetANALNExPointInfo(int position) const;
    tagANALNPointInfo GetANALNPointInfo(int position) const;
    tagANALOnePointInfo GetANALOnePointInfo(int position) const;
    tagANALPointsInfo GetANALTurnsInfo(int position) const;
    tagANALSignalInfo GetANALSignalInfo(int position) const;
    // A new record the caller owns.
    std::unique_ptr<tagANALSymbolInfo> GetANALSymbolInfo(int position) const;
    tagANALTextInfo GetANALTextInfo(int position) const;
    // A record written into the tool at a position (negative: the selected one). Points
    // snapped to a bar take its price, to 5 or 6 the current scale's top or bottom. 1 when
    // written; 0 (nothing changed) when no tool of the list is addressed.
    int SetANALArrowInfo(const tagANALArrowInfo* record, int position);
    int SetANALValueInfo(const tagANALValueInfo* record, int position);
    int SetANALMPointInfo(const tagANALFreePointInfo* record, int position);
    int SetANALNExPointInfo(const tagANALNExPointInfo* record, int position);
    int SetANALNPointInfo(const tagANALNPointInfo* record, int position);
    int SetANALOnePointInfo(const tagANALOnePointInfo* record, int position);
    int SetANALPointsInfo(const tagANALPointsInfo* record, int position);
    int SetANALSignalInfo(const tagANALSignalInfo* record, int position);
    int SetANALSymbolInfo(const tagANALSymbolInfo* record, int position);
    int SetANALTextInfo(const tagANALTextInfo* record, int position);

    // The tool list. Mode 1 counts without the order lines; mode 0 counts the compare base
    // line too where it stands for the tool one past the end.
    int GetANALCount(int mode) const;
    CANALDraw* GetANALDraw(int position) const;
    // Negative: the selected tool (-1 when none); at or past the end: 6, the base line.
    int GetANALToolType(int position) const;
    int GetANALTypeCount(ENANALToolType type) const;
    // The compare base line's bar; -1 without one.
    int GetANALFirstXIndex() const;
    // The last (fromFirst 1: the first) tool of another type; -1 none.
    int FindANALIndexExceptType(ENANALToolType type, int fromFirst) const;
    // Whether the compare base line is the selection.
    bool IsNewANALSelected() const;
    // Whether a trend line with a price alert or a trade signal with an alert is drawn.
    bool IsANALObsExist() const;
    // Copies of every tool, in list order; null without tools. The caller owns the list and
    // the copies.
    QList<CANALDraw*>* GetANALNewObjectList() const;
    // Copies of the list's tools of the type (-1: all) appended. A tool with an order key
    // is left out when the block held one with that key; with freeList 1 the list and its
    // tools are deleted. 1.
    int SetANALObjectLists(QList<CANALDraw*>* list, ENANALToolType type, int freeList);
    // The given tool copied into the selected one when both are of one type.
    void EventANALTool(const CANALDraw* tool);
    void SetANALHide(int hidden, int position);
    // The in-place editor of a text box closed: an empty text removes the new box, else
    // the box takes the editor's place and text.
    void SetANALTextKillFocus(int position, const CRect& rect, const QString& text);
    // The trade-mark record of an id; the empty record for an id not stored.
    CReplySignal GetTradeMarkInfo(int id) const;
    // The trade mark of the last drawing under the point (its rectangle grown by a pixel on
    // every side): 1 with the item's index in its trade list and the trade kind (the pass that
    // drew it: 0 and 1 list 0's buys and sells, 2 and 3 list 1's), else 0 with both -1.
    int GetTradeMarkInfo(CPoint point, int& item, int& kind) const;
    // The tool under the point for the pane's hover tooltip, -1 none; nothing is selected.
    int GetANALToolTipIndex(CPoint point);
    // The pane's tool tip becomes the hover text of the tool at a position (GetANALTipInfo);
    // 0, and the tool tip unchanged, when the position holds no listed tool.
    int SetANALToolTip(CPoint point, int position);
    // The date-time line (the compare base line) put on a bar with its date-time.
    void SetDateTimeLineIndex(int dataIndex);

    // The tool under the point or -1 (order lines first; the compare base line is the one
    // past the list); select 1 keeps the part hit in m_nSelToolPart and the tool as it was
    // in m_pMovingTool, for undo. Sets the pane's cursor for the part.
    int CheckSelectANALIndex(CPoint point, int select);
    // The value a tool's point snaps to at a bar, its pixel row moved there; the tool's
    // snapped points given their values again.
    double SetANALSnapYValue(CANALDraw* tool, int point, int index, double value);
    void SetANALSnapValues(CANALDraw* tool);
    // The angle, of a sine in a quarter, snapped to 3.75-degree steps from 7.5 to 82.5
    // degrees, in radians, its degrees out; DBL_MAX (nothing out) beyond them.
    double GetAngleSnap(int quarter, double sine, double* degrees);
    // The value as percent of the compare base in base-ratio scale, else unchanged.
    double ReCalcPercentValue(double value);

private:
    // The tool a write addresses (negative: the selected one); null when none.
    CANALDraw* ToolForRecord(int position) const;
    // Whether the compare base line counts as the tool one past the end of the list.
    bool IsCompareBaseToolShown() const;
    // The price a snap type (1-4 a bar column, 5 and 6 the current scale's ends) gives at a
    // bar; DBL_MAX for a free point or no bar.
    double RecordSnapValue(int snapType, int index) const;
    // Snap 1-4 at a bar for the snapping of a drawn point: the price column (two-price
    // charts the buy or sell side for the close), else the first object's value.
    double SnapBarValue(int snapType, int index) const;
    // Snap 5 and 6: the highest or lowest value over the tool's points' bars.
    double SnapRangeValue(const CANALDraw& tool, int snapType) const;

public:

public:
    // ===== Order-line records, hover texts, re-anchoring and the tool pass
    // (suggested files DrawBlockOrderRecords.cpp, DrawBlockToolAnchors.cpp, DrawBlockToolPass.cpp).
    // The order record of the tool at a position (negative: a new line at m_ptOrderSignal),
    // the side overridden unless -1.
    tagANALOrderInfo GetANALOrderInfo(int position, int side);
    // Writes the record into the order line at a position (negative: the selected tool); 1
    // when written, 0 when the position holds no tool. Item code, re-order and accept keys
    // are the line's own and stay.
    int SetANALOrderInfo(const tagANALOrderInfo* info, int position);
    // 1 limit or 2 stop: a buy above or a sell below the last price waits for the market.
    int GetOrderPriceType(int side, double price) const;
    // The accept key of the selected order line; empty without a selected listed tool.
    QString GetSelANALOrderACCKey() const;
    // The hover text of the tool at a position ("name$\n", then its dates and prices, for
    // an order line its state, type, price, quantity and number; never its password); the
    // width grows to the widest piece.
    QString GetANALValueText(int position, int& width);
    // The hover text and its rectangle (x, y, x + width, y + line height x lines) of the
    // tool at a position, kept in m_strANALTipText and m_rcANALTipRect; 0 when the position
    // holds no listed tool.
    int GetANALTipInfo(int x, int y, int position);

    // Tool anchors over changing data (DrawBlockToolAnchors.cpp). Every point finds its bar
    // again from its date-time (nearest 1: a date between two bars goes to the nearer one).
    void ReSetANALLists(int nearest);
    // Every point without a date takes the date of the bar at the data index.
    void InitSetANALLists(int dataIndex);
    // The YYYYMMDD date one period later (5 a week, 6 a month, 7 a quarter, 8 a year).
    static double GetNextPeriodDate(double date, int period);
    // The selected tool (the compare base line at the list's end; the tool at position when
    // nothing is selected) moved by bars (direction 0 left); 0 when refused.
    int MoveANALXIndex(int direction, int bars, int position);
    // The selected tool's values moved by one pixel's value (direction 0 down); 0 for the
    // compare base line or no selected tool.
    int MoveANALYValue(int direction);
    // The dependent points and texts of the tool at a position (negative: every tool)
    // derived again after a move; 0 when there is nothing to do.
    int OnMoveANALTool(int position);

    // The tool drawing pass (DrawBlockToolPass.cpp).
    // Every tool's pixels rebuilt from its anchors and drawn; the drawing pass calls it.
    void DrawANALTools(int parsingType);

private:
    // The tool at a position of GetANALCount(0): the list, then the compare base line where
    // it counts as the tool one past the end; null for another position.
    CANALDraw* ANALVisitTool(int position) const;
    // The bar's date-time, or the future area's past the pane's end index.
    double ANALBarDateTime(int dataIndex) const;
    // Point n takes a bar: its index and date-time, with its pixel X at the bar's centre
    // when centre is set.
    void ANALTakeBar(CANALDraw* tool, int n, int dataIndex, bool centre) const;
    // The bar a stored date-time lands on, -1 none.
    int MatchANALDate(double value, int point, int nearest) const;
    // Re-anchoring of one tool of up to four points and of a turn-point tool.
    void ReSetANALPoints(CANALDraw* tool, int nearest);
    void ReSetANALTurns(CANALDraw* tool, int nearest);
    // The snapped points of a tool take their bar's price again after a move.
    void RefreshANALSnaps(CANALDraw* tool);
    // The level or candle line's value at its bar by its snap (the candle line without one
    // at the middle of the bar); stored when it follows no price.
    double LevelLineValue(const CANALDraw* tool, int dataIndex, double stored) const;
    // The pass's placing of one tool's pixels from its anchors.
    struct ANALPassFrame;
    void PlaceANALOnePoint(CANALDraw* tool, const ANALPassFrame& frame, bool extra, double values[4]);
    void PlaceANALTwoPoints(CANALDraw* tool, int position, const ANALPassFrame& frame, double values[4]);
    void PlaceANALTextTool(CANALDraw* tool, int parsingType, const ANALPassFrame& frame, double values[4]);
    // The last value of the block's first series, for the horizontal band's label.
    double FirstSeriesLastValue() const;

public:
    // The hover text and rectangle GetANALTipInfo made last, until the pane's tooltip
    // reads them.
    QString m_strANALTipText;
    CRect m_rcANALTipRect;

public:
    // ===== Data window and tooltip texts
    // (suggested files DrawBlockDataWindow.cpp, DrawBlockToolTips.cpp).
    // The text of one object at a bar (the data index; for a volume-at-price band tooltip the
    // band): selector 10000 the data window, 1000 the object as a whole, 200 one among the
    // block's objects, 100 its signal, 0-99 one element; the width of the widest line out
    // (-1 none measured); the band flag, the mark under the mouse, the element hit (100 the
    // signal, 1000 the whole object) and the compact form of the hosting screen.
    QString GetObjMousePosDatas(int dataIndex, CObjectIndex* object, int selector, int* width, int bandFlag,
                                int markIndex, int hitElement, int compact);
    // The block's part of the data window at a bar.
    QString GetMousePosDatas(int dataIndex);
    // The tooltip at the mouse: the object at a position (1000 the swing points, 2000 the
    // issues) points at the hit element; the rectangle is stored in the pane, the text too
    // unless compact (mark objects: always).
    QString GetMouseToolTipEx(int x, int y, int position, int hitElement, int compact);
    // The tooltip of every object after the block's hit test at the point (a negative data
    // index: the bar under x); text and rectangle stored.
    QString GetBlockTotToolTipIndex(int x, int y, int dataIndex);
    // The news of bar dataIndex of a hit news-notice object as the pane's tooltip at the point
    // (element: the part the hit reports; compact and the mark as for the object texts).
    void ShowNewsToolTip(int x, int y, int dataIndex, CObjectIndex* object, int element, int compact, int markIndex);
    // The tooltip of one object; text and rectangle stored. Always 1.
    int GetObjToolTipEx(int x, int y, int dataIndex, CObjectIndex* object, int selector, int bandFlag, int markIndex);
    // The tooltip of every object at a bar, the object at the position pointing at the hit
    // element; the rectangle stored at the point, the text too when asked.
    QString BlockToolTipAt(int x, int y, int dataIndex, int position, int hitElement, int compact, bool storeText);

private:
    // False when the text ends without the closing replacement of the volume's name.
    bool BuildObjMouseText(MouseTextRequest& request, CObjectIndex& object);
    // The title in the form ("%1$\n" or "%1\n") with the base item's name for the price
    // chart's and the quote side of two-price mode.
    QString MouseObjectTitle(const CObjectIndex& object, const QString& form) const;
    // The date or X line of the bar; the date-time it read (DBL_MAX none).
    double AddMouseDateLine(MouseTextRequest& request, const CObjectIndex& object);
    void AppendFormulaMouseLines(MouseTextRequest& request, const CObjectIndex& object);
    void AppendFormulaElementMouseLine(MouseTextRequest& request, const CObjectIndex& object);
    void AppendElementMouseLines(MouseTextRequest& request, const CObjectIndex& object);
    // A value in the block's display unit.
    double MouseScaled(double value) const;
    // A block whose only object is the volume while the pane shows no volume chart.
    bool IsLoneHiddenVolume() const;
    void StoreToolTipEx(int x, int y, const QString& text, int width, bool storeText);

public:

public:
    // ===== Object hit testing
    // (suggested file DrawBlockHitTest.cpp).
    // 1 when something was hit at (x, y), position and part filled (-1 first): an object's
    // title (part -1), its element (0 or more), its signal element (100) or the whole object
    // (1000); the swing (position 1000) or issue marks (2000); a reply-signal mark (its key,
    // part 10000). act 1 records the hit as the selection.
    int CheckSelectObject(int x, int y, int* position, int* part, int act);
    // The element of the object under the point at bar n: -1 none, its index, 1000 the whole
    // object; for the price object 0 or 1 (the second price line). A news object hit with the
    // pane's tooltips on leaves its tooltip in the pane.
    int CheckSelectObjData(CObjectIndex* object, int x, int y, int n);
    int CheckSelectObjElement(CObjectIndex* object, int x, int y, int n);
    // 1 when the point touches the indicator's signal element at bar n.
    int CheckSelectSigElement(CObjectIndex* object, int x, int y, int n);
    // The caption button under the point (0-5), -1 none. act 1 marks it as the hot button,
    // act 0 carries it out (1 expands, 2 log scale, 3 inverts; 0, 4 and 5 are the pane's).
    int CheckBlockButtons(int x, int y, int act);
    int CheckBlockButtonHover(int x, int y) const;
    // 1 on the close, maximise, log or invert button, whether or not the block shows them.
    int CheckBlockButtonArea(int x, int y) const;
    // 1 on a value axis the block's axis mode shows (one pixel wider on either side).
    int CheckYLayerPos(int x, int y) const;

private:
    bool InElementRange(const CObjectIndex* object, int element, int index) const;
    // The value the element's line shows at the bar (open interest and trading value read
    // the pane's stores); DBL_MAX none.
    double HitElementValue(const CObjectIndex* object, int element, int index) const;
    // The row of a value on the scale the object is drawn against.
    int HitValueRow(const CObjectIndex* object, double value, int element) const;
    // The part a hit element reports: its index, or for an object of one element the whole;
    // a news notice's tooltip shown on the way (point and bar n of the hit).
    int SingleElementResult(CObjectIndex* object, int element, int x, int y, int n);
    int CheckPriceElement(CObjectIndex* object, int x, int y, int n);
    int CheckVolumeElement(CObjectIndex* object, int x, int y, int n);
    int CheckCompareElement(CObjectIndex* object, int x, int y, int n);
    int CheckGenericElement(CObjectIndex* object, int x, int y, int n);
    // The row of zero on the object's scale (bars from zero).
    int ZeroRow(const CObjectIndex* object, int element) const;

public:

public:
    // ===== Changing chart objects
    // (DrawBlockChangeObject.cpp).
    // The compare base of the price block: scale, position and the base line's tool (made
    // when missing) from the record; a negative scale type changes nothing. A symbol number
    // outside the symbol table gives the base line no text. The spread analyses are
    // reloaded when the scale switched between 0 and another or a spread block lies below
    // the first.
    void ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* record, int redraw);
    // After tools were deleted: the last tool that is not an order line becomes the selected
    // one (none: -1).
    void ChangeANALSelectLast();
    // Takes an object from another block (whose list the caller then drops it from); 0 for
    // no object, one the block holds already, or a price object.
    int MergeChartObj(CObjectIndex* object, int mustMove);

public:

public:
    // ===== Mouse editing and dragging of tools: pressing, moving,
    // releasing and double-clicking over the block's tools
    // (DrawBlockToolMouse.cpp, DrawBlockToolDrag.cpp). The handlers share the block's
    // mouse-edit fields: m_ptOrderSignal the press point ((-1, -1) when no kind was armed),
    // m_ptDown the press's reference point (5 pixels off after a Ctrl+click copy),
    // m_ptLastMove the last point a drag handled, m_bDragStarted a tool dialog or order
    // action pending (drags are ignored), m_pMovingTool the tool as the press found it (for
    // undo), m_bMovingTool the selected tool left out of full redraws while dragged,
    // m_bToolHitAtDown a tool just hit (its first real move redraws the chart),
    // m_nEnteredPoints and m_arrEntered* the clicks of a three-click tool, m_pTextEdit the
    // in-place editor of a new text box, m_dDownValue and m_nDownIndex an order line's
    // price and quantity at the press.
    // The press: creates the armed kind, continues a connected line, or selects the tool
    // under the point (Ctrl+click copies it in place). 1 when the press was used.
    int OnLButtonDown(UINT flags, CPoint point);
    // A drag step on the selected tool or the compare base line; 1 when one was applied.
    int OnMouseMove(UINT flags, CPoint point);
    // The release: ends the drawing mode, finishes the kinds that finish at the release,
    // hands order-line moves to the order logic and records the move for undo. 0 for a
    // Gann line beyond the angle table, a pending order line's label released where it
    // was pressed and a refused order change; 1 otherwise.
    int OnLButtonUp(UINT flags, CPoint point);
    // The dialog of the selected tool, object or mark; 1 when one was opened.
    int OnLButtonDblClk(UINT flags, CPoint point);

private:
    // The value at a pixel row of the window, a percent scale's value turned into a price.
    double MouseYValue(int y) const;
    // Point k of the tool at a pixel: its bar, date-time and value (snapped to its bar
    // when snap is set).
    void ReanchorToolPoint(CANALDraw* tool, int k, CPoint pixel, bool snap);
    // The new tool of the list's end given its points at the press; 0 for a connected line.
    int PlaceNewTool(CPoint point, int index, double xValue, double yValue, QPainter* dc);
    // The three-click kinds' clicks; the tool (or the adjustment dialog) at the third.
    void TakeToolClick(int kind, CPoint point, int index, double xValue, double yValue, QPainter* dc);
    // The adjustment-ratio dialog of the percent-adjustment tool over three clicked values.
    void OpenAnalysisAdjustDlg(double value1, double value2, double value3);
    // The in-place editor of a new text box at the point.
    void OpenToolTextEdit(CANALDraw* tool, CPoint point, QPainter* dc);
    // The value a level or candle line takes at a bar by its first point's snap.
    double LevelSnapValue(const CANALDraw* tool, int index, double value) const;
    // The pane's history told of a new tool, with a copy of it.
    void RecordToolAdded(const CANALDraw* tool);
    // The press on a tool found by the hit test; a Ctrl+click copies it first.
    void PressOnTool(UINT flags, CPoint point, int hit);
    // The order line's release on its line: its price change or payoff. 0 when refused.
    int ReleaseOrderLine(CANALDraw* tool, CPoint point);
    // The Gann line's and fan's second point from the quarter of their direction; 0 when
    // the angle lies beyond the table.
    int ReleaseGannTool(CANALDraw* tool);
    // The drag's part rules and the kinds' constraints after them.
    void DragToolPart(CANALDraw* tool, CPoint point, int index, double xValue, double yValue);
    void DragToolConstraints(CANALDraw* tool, CPoint point, int index, double yValue);

public:
    // ===== Order lines, strategy results and the Delete key
    // The host window told that a market-data object goes (by its logic name); the pane's
    // Delete key tells it too (DrawBlockRemoval.cpp).
    void AnnounceMarketObject(const CObjectIndex& object) const;

public:
};
