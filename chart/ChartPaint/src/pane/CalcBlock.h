#pragma once

#include "ChartPaint/BasicBlock.h"
#include "CalcWalkMark.h"
#include "ChartPaint/Drawing.h"
#include "ChartDialogs/ToolKinds.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartWidgets/ANALTextEdit.h"

#include <QFont>
#include <QList>
#include <QPointer>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CANALDraw;
class CalcBlockAxisLink;
class CCalculator;
struct CalcBuildPass;
struct TitlePiece;
class CObjectElement;
class CObjectIndex;
class CProperty_INDICA;
class CProperty_VOLUME;
class CYLayer;

// A special-chart block of a pane (point and figure, three-line break, cycle, market
// profile ...): the block the pane holds and calls, with the special charts' scale and
// drawing. Without data it answers as an empty block: no position (-1), no width or value
// (DBL_MAX).
class CCalcBlock : public CDrawing {
public:
    CCalcBlock(CBasicBlock* pBasicBlock, CGlobalMemDC* pMemDC, int nBlockIndex);
    ~CCalcBlock() override;
    CCalcBlock(const CCalcBlock&) = delete;
    CCalcBlock& operator=(const CCalcBlock&) = delete;

    int CalcXPos(int rel, int noVolume) const;
    int CalcXPosOfValue(double value, double max, double min) const;
    double CalcXWidth(int rel) const;
    int CalcXCenter(int dataIndex) const;
    int CalcXIdx(int x) const;
    int CalcYPos(double value) const;
    double CalcYVal(int y) const;
    double CalcLeftYVal(int y) const;
    int CalcShiftXSize() const;
    void Calculate();
    int CalculateNPReal(ENDataParsingType type, double dateTime, double first, double second);
    int CalculateNPReal(ENDataParsingType type, const tagPacketCoreData& bar, int flag);

    void CreateYLayer(int axisType);
    void DeleteYLayer();
    void DeleteAllANAL(int keepOrders);
    void ClearAllBlockData();
    void DeleteObjectsExceptKind(ENObjectKindType kind);
    int GetKindObjCount(ENObjectKindType kind, ENObjectYScaleType yScale) const;
    int HasPriceObject() const { return GetKindObjCount(OBJECT_KIND_PRICE, YSCALE_ANY) > 0; }
    int AddChartObject(CObjectIndex* object);
    // Takes the object at the position out of the list (destroy 1 deletes it); the selection
    // follows the objects after it.
    void DeleteChartObj(int index, int destroy);
    CObjectIndex* GetIndexObject(int position) const { return m_arrObject.value(position); }
    CObjectIndex* GetPriceObject() const;
    int GetFirstObjYScaleType() const;
    CObjectIndex* GetSelectedObject() const { return m_nSelObject >= 0 ? m_arrObject.value(m_nSelObject) : nullptr; }
    ENObjectKindType GetObjectSelectedKind() const;
    int GetObjectSelectedElmIndex() const;
    int GetObjectSelectedYScale() const;
    // The selected object's elements that are not hidden; -1 without a selection.
    int GetSelObjShownElmCount() const;
    // Hides the selected element: 0, or -1 when there is none or it is hidden already.
    int HideSelectedElement();
    int GetBlockTypeIndex(const QString& name, ENObjectKindType kind, int n) const;
    int GetBlockTypeTotIndex(const QString& name, ENObjectKindType kind, int n) const;
    // The previous-last close the base lines compare with (set by their drawing and by the
    // pane); no value before the first drawing.
    double GetBasePrevLastClose() const { return m_dLabelValue; }
    void GetYLastDataInfo(int& value, int& percent, int& change) const;
    tagMarketMapConfigInfo GetMMConfigProperty() const { return m_MMConfig; }

    // The block's state, in declaration order with the constructor's defaults. DBL_MAX is
    // "no value"; a running maximum starts at CHART_UNSET_MAXIMUM (the single-precision -1e30
    // widened). Pointers marked owned are deleted by the block.

    // Links and geometry.
    CGlobalMemDC* m_pMemDC;          // the pane's surface, not owned
    QPainter* m_pDC;                 // the surface's drawing DC, not owned
    HWND m_pParentWnd = 0;           // the chart window, set by the pane after construction
    CBasicBlock* m_pBasicBlock;      // the owning pane, not owned
    CRect m_rcBlock;
    int m_nSlot;                     // the block's index in its pane, given to its tools and axes
    double m_dDrawRatio = double(0.9f); // share of the height (and narrow width) the data takes
    int m_bLogScale = 0;
    int m_bInvertScale = 0;
    int m_bXORDraw = 0;              // filled Ichimoku clouds of the last drawing pass
    QList<CObjectIndex*> m_arrObject; // owned, in order of addition
    int m_bTitleBtnSet2 = 0;         // 1: the block holds a price object ("B"/"S" buttons)
    ENYLayerExistType m_nYLayerMode = 0;
    int m_bCaptionToggle1 = 0;       // maximized
    // Maximize/restore, close, log scale, inverted scale, "B", "S".
    std::array<CRect, 6> m_rcCaptionBtn{};
    int m_nPressedBtn = -1;
    double m_dUserYMax = DBL_MAX;
    double m_dUserYMin = DBL_MAX;
    double m_dBlockMax = CHART_UNSET_MAXIMUM;
    double m_dBlockMin = DBL_MAX;
    double m_dYMax = CHART_UNSET_MAXIMUM;
    double m_dYMin = DBL_MAX;
    double m_dVolMax = CHART_UNSET_MAXIMUM;
    double m_dVolMin = DBL_MAX;
    double m_dPrcMax = DBL_MAX;
    double m_dPrcMin = DBL_MAX;
    int m_nPrcMaxIdx = -1;
    int m_nPrcMinIdx = -1;
    double m_dVolSum = 0.0;
    double m_dLeftYMax = CHART_UNSET_MAXIMUM;
    double m_dLeftYMin = DBL_MAX;
    double m_dVolMaxVal = DBL_MAX;
    double m_dVolMinVal = DBL_MAX;
    int m_nVolMaxIdx = -1;
    int m_nVolMinIdx = -1;
    double m_dIndMax = CHART_UNSET_MAXIMUM;
    double m_dIndMin = DBL_MAX;
    double m_dCalcMax = CHART_UNSET_MAXIMUM; // range of the special chart's own series
    double m_dCalcMin = DBL_MAX;
    double m_dLeftViewMax = CHART_UNSET_MAXIMUM;
    double m_dLeftViewMin = DBL_MAX;
    double m_dValuePerPixel = DBL_MAX;
    int m_nSelObject = -1;           // the selected position, -1 none
    int m_nYScaleMode = 0;           // 3: the fixed range of the scale setters
    int m_nPriceFmtOption = 1;
    int m_nVolFmtOption = 0;
    int m_nFloatPoint = 0;           // above 0 overrides the objects' decimals
    CRect m_rcRangeLabel;
    int m_bShowLHLabel = 1;
    int m_bShowLCLabel = 1;
    int m_bShowHCLabel = 1;
    ENPriceKindType m_nPriceKind = -1; // the special chart shown, -1 until an object sets it

    // Market profile, analysis tools and special-chart state.
    // One cell of a price row of the market profile: the time period of the day in which the
    // price was visited (-1 none), the volume traded there in it, and whether the period holds
    // the day's first (0) or last (1) bar, 2 only other bars (-1 not marked). A row grown by
    // resizing fills its new cells with these defaults.
    struct UstMarketprofile {
        int nPeriod = -1;
        int nVolume = 0;
        int nMark = -1;
    };
    static constexpr int MARKET_PROFILE_BANDS = 50;
    std::array<QList<UstMarketprofile>, MARKET_PROFILE_BANDS> m_arMarketProfile;
    int m_nMPLastColumn = -1;
    int m_nANALHitPoint = -1;
    int m_nSelANAL = -1;
    int m_nANALPointStep = 0;
    int m_bANALMultiPoint = 0;
    // Owned; its parent, the chart window, may delete it first (the guard is cleared then).
    QPointer<CANALTextEdit> m_pANALTextEdit;
    std::array<int, 3> m_nANALPtX{-1, -1, -1};
    std::array<double, 3> m_dANALPtY{DBL_MAX, DBL_MAX, DBL_MAX};
    std::array<int, 4> m_nANALDrag{-1, -1, -1, -1}; // press (x, y) and a second point of the gesture
    QList<CANALDraw*> m_arrTool;     // owned
    CANALDraw* m_pANALBackup = nullptr; // owned: the selected tool before a change
    double m_dLastRealValue = DBL_MAX;
    double m_dLastCalcClose = DBL_MAX; // a real-time pass on the same close does nothing
    int m_nPNFBoxPixels = -1;
    QString m_strWork;
    std::array<int, 2> m_nANALSelState{0, 0};
    int m_nTopMargin = 0;
    double m_dPNFBoxValue = DBL_MAX;
    double m_dColumnWidth = DBL_MAX;
    int m_bFixedColumnWidth = 0;
    double m_dLabelValue = DBL_MAX;  // the base-line renderer's previous close (cross alerts)
    int m_nCompareBaseType = 0;
    int m_nCompareBasePos = 2;
    std::array<int, 5> m_nCompareBaseOpt{0, 0, 0, 1, 0};
    int m_nCompareBaseIdx = -1;
    double m_dCompareBaseValue = DBL_MAX;
    CANALDraw* m_pBaseLineTool = nullptr; // owned; block 0's only
    int m_bMPShowTPO = 1;            // "MK_TPO"
    int m_bMPShowVolume = 1;         // "MK_VBand"
    int m_nMPSlotIndex = 2;          // "MK_Time": into 20, 30, 40, 60, 120 minutes
    // "MK_StartEnd", "MK_TimeVRatio", "MK_TPOColor", "MK_TPOLeft".
    std::array<int, 4> m_nMPOption{1, 0, 1, 0};
    int m_nMPMarkIndex = -1;
    int m_nLegendState = 0;
    QString m_strMarketMap;
    int m_nMarketMapCount = 0;
    int m_nMarketMapSel = -1;        // the market-map item under the mouse, -1 none
    tagMarketMapConfigInfo m_MMConfig;
    CYLayer* m_pLeftYLayer = nullptr;  // owned
    CYLayer* m_pRightYLayer = nullptr; // owned
    // What the value axes read of this block (owned).
    CalcBlockAxisLink* GetAxisLink() const { return m_pAxisLink; }
    CalcBlockAxisLink* m_pAxisLink = nullptr;

    // Layout: the band's share of the pane's height and the expanded flag (the pane's band
    // placement reaches both kinds of block by these names).
    double m_dStartRatio = DBL_MAX;
    double m_dEndRatio = DBL_MAX;
    int m_bExpanded = 0;

    // ===== Objects, members and indicator objects
    // The price object (kind 0, which makes the block a point-and-figure chart) or the volume
    // object (kind 1); another kind is refused with a message box.
    void AddBasicChartObj(ENObjectKindType nKind);
    // A volume object with the record's volume type, colours, line and switches.
    void AddVolumeChartObj(CProperty_VOLUME* pProperty);
    // One more item series of the cycle chart (kind 5); 0 when the block has the item.
    int AddCycleCalcObj(CProperty_INDICA* pProperty);
    // A formula object of a logic kind; price and volume are refused with a message box.
    void AddFMIndicaObj(ENObjectKindType nKind, ENObjectYScaleType nYScale, const QString& strLogicName,
                        int bLoadLogic, int nLogicParam);
    // An indicator computed on the special chart's series, made from its record.
    void AddIndicaCalcObj(CProperty_INDICA* pProperty);
    // A flat bar at the date-time appended to every item series of the cycle chart; 1.
    int AddTimerPacket(double dDateTime);
    // The first last-value marker setting, on both value axes.
    void SetYLastDataInfo_1(int show);
    // The block's last object of the kind, null when none.
    CObjectIndex* GetLastKindObject(ENObjectKindType kind) const;
    // One record appended to the special chart's own series (the pane's packet 7): the close
    // and open given, the high and low the extremes of the four values, dated by the price
    // bar nIndex or by dDateTime.
    void AddCalcPacket(int nIndex, double dClose, double dOpen, double dValue3, double dValue4, double dVolume,
                       int nExtra);
    void AddCalcPacketDT(double dDateTime, double dClose, double dOpen, double dValue3, double dValue4,
                         double dVolume, int nExtra);

    // ===== Coordinates, shift, left-axis values and box snapping
    // The logarithmic scale: odd and continuous, (0, 1] onto (0, ln 10], above 1 ln v + ln 10,
    // and its inverse.
    static double CalcLogScale(double value);
    static double CalcLogScaleInverse(double position);
    int CalcXCenterPos(int rel) const;
    int CalcXDataPos(int dataIndex) const;
    int CalcXDataIdx(int x) const;
    // The value under an absolute X pixel on a value X axis (the volume range): a value is
    // drawn at left + right - CalcXPosOfValue(value, m_dVolMax, m_dVolMin).
    double CalcXValOfPos(int x) const;
    // The date-time at which a point-and-figure column reached a value (intraday panes).
    double CalcPNFBoxTime(int dataIndex, double value) const;
    int CalcYPosInRange(double value, double max, double min, int bottom) const;
    int CalcYPosOfObj(double value, const CObjectIndex* object) const;
    // The Y pixel of the middle of the point-and-figure box under y (from the block's top,
    // as CalcYVal reads it); m_dPNFBoxValue keeps the box's upper value.
    int CalcPNFBoxYPos(int y);
    void FitPNFBoxes();
    static void GetPieTextPoint(int left, int top, int right, int bottom, int nAngle, POINT* pPoint, int bInner);


    // ===== Build protocol, three-line break, Kagi and polyline, point and figure
    // The five builders share one call: the price object, the parsing type (0 a full build)
    // and the flag (0 on an analysis chart); 1 when a real-time pass changed packet 7's count.
    int CalcThreeLineBreakData(CObjectIndex* price, ENDataParsingType type, int flag);
    int CalcKagiSwingData(CObjectIndex* price, ENDataParsingType type, int flag);
    int CalcPNFData(CObjectIndex* price, ENDataParsingType type, int flag);

    // What every builder shares: the common opening (0 when there is nothing to build, or
    // when an update of the last bar brings the close the last pass saw), the writing rule
    // of a real-time pass, the note of an append and the closing take-back.
    int OpenCalcBuild(CalcBuildPass& pass, ENDataParsingType type, int flag, int toFirstClose);
    void NoteCalcAppend(CalcBuildPass& pass);
    int CloseCalcBuild(CalcBuildPass& pass, int count);
    // Empties packet 7 in a real-time pass, which from then on writes as a full build (the
    // pane's total count follows on an analysis chart; the result is 1).
    void RestartCalcSeries(CalcBuildPass& pass);
    // Takes away the last record of packet 7 and the last value of every indicator element,
    // the indicators from the last object to the first.
    void TakeBackLastCalcRecord();
    // The reversal (Kagi, polyline) or brick (Renko) amount of the price object: the preset's
    // or the user's value (written back into the object), or a percentage of the first close.
    double CalcReverseAmount(CObjectIndex* price, double firstClose);
    // Overwrites date-time, close and volume of packet 7's last record, its high with the
    // greater and its low with the smaller of the two values; open and extra stay.
    void UpdateLastCalcBarAt(int priceBar, double close, double first, double second, double volume);
    void UpdateLastCalcBar(double dateTime, double close, double first, double second, double volume);

    // The preset amounts of the price level: the shared preset tables (GetPNFAutoBoxSize,
    // GetAutoReverseValue), unless a caller has handed in its own tables here.
    double PresetBoxSize(double level, int preset, int& count) const;
    double PresetReverseValue(int preset) const;
    std::function<double(double level, int preset, int& count)> m_fnPresetBoxSize;
    std::function<double(int preset)> m_fnPresetReverseValue;

    // ===== Renko, counter-clockwise curve, calculation and real-time update
    int CalcRenkoData(CObjectIndex* price, ENDataParsingType type, int flag);
    int CalcCounterClockwiseData(CObjectIndex* price, ENDataParsingType type, int flag);
    // Packet 7 emptied and the last real-time value forgotten.
    void ClearCalcPacket();
    // The series of a line-break, point-and-figure, curve, Renko or Kagi/swing kind over
    // the whole price object; false (nothing computed) for any other kind.
    bool CalcSpecialSeries(CObjectIndex* price, int kind);
    // One price object's series built in full by the block's kind.
    void CalculateKindData(CObjectIndex* price);
    // One price object's real-time step by the kind in force (the pane's calculation kind
    // when the pane is no analysis chart); the builder's result.
    int CalculateKindReal(CObjectIndex* price, ENDataParsingType type, double dateTime, double first, double second);
    // A real-time pass of the charts of elements (three-line break, point and figure, Renko,
    // Kagi swing, polyline): the series built again from the bars as they now are, so that an
    // element a later tick undoes goes (and another one may come in its place); 1 when the
    // number of elements changed. m_bEarlierElementsChanged tells whether an element before
    // the newest is another one now (a tick that replaced two and kept the count).
    int RebuildKindReal(CObjectIndex* price, ENDataParsingType type, int kind, int flag);
    bool m_bEarlierElementsChanged = false;
    // Counts the passes that changed the series other than at its newest element (a full
    // build, a real-time pass that changed the count or an earlier element): a tick's partial
    // redraw of the chart stands on the series the last full redraw drew.
    int m_nSeriesRebuilds = 0;
    // The marks of the last full walk (CalcWalkMark.h). A full build sets them; while
    // m_bResumeWalk is on (the real-time rebuild) a full build of the same kind over the same
    // bars starts from the mark of the bar before the newest.
    CalcWalkMarks m_WalkMarks;
    bool m_bResumeWalk = false;
    // Of the real-time rebuild: whether the builder began or resumed its walk, and the
    // records it took away or emptied (from m_nWalkBeforeFrom on), to tell whether an
    // element before the newest is another one now.
    bool m_bWalkStarted = false;
    std::vector<tagPacketCoreData> m_WalkBefore;
    int m_nWalkBeforeFrom = 0;
    // The first bar the last full walk read: the newest bar or the one before it after a
    // resumed walk, the walk's first bar otherwise. // test seam
    int m_nLastWalkFrom = -1;
    // A full walk of the kind begins from its first bar: the marks start again.
    void BeginWalkMarks(int kind, int start, double amount, double secondAmount = 0.0);
    // The mark to resume the walk from (the series put back as it stood there), or nullptr
    // when the walk must start at its first bar.
    const CalcWalkMark* ResumeWalk(int kind, int start, int end, double amount, double secondAmount = 0.0);
    // The mark a walk could resume from, before the amounts are known; nothing is put back.
    const CalcWalkMark* ResumableWalkMark(int kind, int start, int end);
    // After the walk took in the bar: its mark when it is the newest bar or the one before.
    void NoteWalkMark(int bar, int end, const std::any& state);
    // The series as the pass leaves it, which the next resumed walk expects to find.
    void NoteWalkLeft();
    void ForgetWalkMarks() { m_WalkMarks = CalcWalkMarks(); }
    // The block's indicators after a real-time pass of its price object (result 1: the series
    // changed its length): in full when the series changed its length or an element before
    // the newest, else at the newest element.
    void CalculateObjectsReal(int result, int flag);
    // A builder's message to the chart window, kept back while a real-time pass rebuilds.
    void BuildMessage(const QString& text, int milliseconds);
    bool m_bQuietBuild = false;
    // The close the price title wrote last, as it wrote it. // test seam
    QString m_strShownClose;
    // The change the price title wrote after it, and the price item's whole text. // test seam
    QString m_strShownChange;
    QString m_strShownTitle;
    int CalculateKindReal(CObjectIndex* price, ENDataParsingType type, const tagPacketCoreData& bar);
    // The market-map items from the price packet; keep 0 also forgets the opened group.
    void CreateMarketMapInfo(int keep);

    // ===== Value scale
    // Decimals and value steps. Forced decimals above 0 override the objects' own; an
    // object's -1 is the pane's default, except on the volume scale, where it stays -1 (whole
    // numbers, step 1.0).
    int GetFirstFloatPoint() const;
    double GetFirstFloatingValue() const;
    // Of the selected object, else the last one: what the data window and the axis print.
    int GetSelObjFloatPoint() const;
    double GetSelObjFloatingValue() const;
    int GetObjFloatPoint(const CObjectIndex* object) const;
    // 10 to the power -n; 1.0 for n of 0 and below.
    static double GetFloatingValue(int n);

    // The scale's range. Every setter of a maximum or minimum fixes the range (mode 3), also
    // on an empty block; it stores into the range of the first object's scale type (price or
    // volume; other types keep nothing).
    void SetYMaxValue(double value);
    void SetYMinValue(double value);
    // DBL_MAX leaves that end as it is.
    void SetUserYMaxMin(double max, double min);
    // 0 and 1 recompute the range at every draw; 2 freezes the range now shown and ends as 3.
    void SetYScaleMode(int mode);
    // The value one pixel of the value area stands for; DBL_MAX without height or range.
    void SetYPixelValue();
    // The same, as the measuring tools ask for it before they step by pixels.
    void CalcValuePerPixel() { SetYPixelValue(); }
    // Pixels one step takes on max..min, at least 1 (also on a flat range); kept as the
    // block's box height.
    int CalcUnitPixelSize(double max, double min, double step);
    // The point-and-figure box height on max..min.
    int CalcPNFBoxPixels(double max, double min, double box) { return CalcUnitPixelSize(max, min, box); }

    // What the value axes enumerate. Scale object number n is the first object before which
    // exactly n value-carrying objects (kinds below 7) stand.
    int GetYScaleObjCount() const;
    // -1 when the list ends first.
    int GetYScaleObjKind(int n) const;
    // Last-value labels of object number n: 1 for a price object, else its elements showing
    // the last value (and a one-element object's signal); -1 when the list ends first.
    int GetYLastDataCount(int n) const;
    // Index -1 is the last visible bar, -2 the one before; DBL_MAX without object or label.
    double GetYLastDataValue(int n, int label, int index) const;
    // -1 for an empty block.
    int GetFirstObjKind() const;
    // The price object's first element's up (dir above 0), down (below 0) or unchanged colour;
    // 0 without a price element.
    COLORREF GetPriceUpDnColor(int dir) const;
    // The value of the last-value marker; DBL_MAX when there is none.
    double GetYLastValue() const;
    // The cycle chart axis's range (kept as the cycle axis range) and its base value; DBL_MAX
    // and an unset range when the object taken has no such scale.
    double GetCycleYScaleMaxMin(double& max, double& min);
    // Cycle chart: 0 percent from a base bar, 2 prices. Switching to 0 puts the base (and its
    // line) at the middle of the visible bars; the same type again changes nothing.
    void SetCompareBaseScale(int type);

    // ===== Axes, layout and block services
    // Places the block and its axes in the rectangle; an empty one whose top and bottom
    // differ stands for the block's current rectangle.
    void ResizeBlock(CRect rect);
    // Moves block edges and axis rectangles after an axis border moved (mode 0 left border,
    // 1 right border, 2 the whole block); a negative value leaves its side.
    void SetBlockMargins(int mode, int a, int b, int c, int d);
    // Every axis setting goes to both axes, skipping an absent one.
    void SetYLayerHorzGrid(int value);
    void SetYLayerGridColor(int value);
    void SetYLayerGridStyle(int value);
    void SetYLayerGridWeight(int value);
    void SetYLayerTextColor(int value);
    void SetYLayerBGColor(int value);
    void SetYLayerMinorTick(int value);
    // -1 neither axis shows values, 0 both, 1 the left one, 2 the right one; others nothing.
    void SetYLayerValueSide(int side);
    void SetYLayerAutoUnit(int value);
    void SetYLayerAutoDivision(int value);
    void SetYLayerDivisionCount(int value);
    void SetYLastDataInfo_2(int value);
    void SetYLastDataInfo_3(int value);
    // The settings read back from the left axis, else the right one, else a default.
    COLORREF GetYLayerGridColor() const;
    int GetYLayerGridStyle() const;
    int GetYLayerGridWeight() const;
    COLORREF GetYLayerBGColor() const;
    COLORREF GetYLayerTextColor() const;
    // The left axis only: 0 when it shows its values, 2 when it hides them, 0 without it.
    int GetYLayerValueSide() const;
    int GetYLayerDivisionCount() const;
    int GetYLastDataInfo_1() const;
    // How the market profile's value axis places a row's label: 1 at the value less half a
    // step (a block without an object), 0 at the middle of the row's band.
    int GetProfileRowMode() const { return m_arrObject.isEmpty() ? 1 : 0; }
    int GetYLastDataInfo_2() const;
    int GetYLastDataInfo_3() const;
    int IsYLayerHorzGrid() const;
    // The grid switch the round charts draw their web rings by: the left axis's, else the
    // right axis's; 1 without a value axis.
    int IsYGridShow() const { return IsYLayerHorzGrid(); }
    int IsYLayerAutoUnit() const;
    int IsYLayerAutoDivision() const;
    int IsYLayerMinorTick() const;
    // One value-axis setting of the pane's numbered set (the pane's SetYLayer_PropertyInfo
    // for a special-chart pane): axis settings to both axes, scale settings to the block.
    void SetYLayerProperty(int id, double value);

    // Draws the frames of the axes that show (and both with the pane's frame margin).
    void DrawYLayerFrames();
    // The value one pixel stands for (keyboard moves of tools); 0 on an unset or flat range.
    double Get1PixelValue() const;
    // Widens the range by the object's base lines while the pane keeps them in the scale;
    // 1 when it widened.
    int GetBaseLineMaxMin(const CObjectIndex* object, double& max, double& min) const;
    // Before a market-map layout: every item's area takes its weight, its colour value its
    // rate, and its tile and trial sizes are cleared.
    void ResetMarketMapItems();
    // The same, as the layout starts with it.
    void InitMarketMapRects() { ResetMarketMapItems(); }
    static int IsGreaterValue(double a, double b) { return a > b ? 1 : 0; }
    // The price object's automatic volume band; 1 without a price object.
    int IsAutoVolBand() const;
    int IsPolylineKind() const { return m_nPriceKind == 16 ? 1 : 0; }
    // The colour-inversion setting of an inverted scale, kept for the settings page.
    int m_bInvertColor = 0;


    // ===== Objects and queries
    // The first price (kind 0) or volume (kind 1) object; -1 or null when none.
    int GetPriceObjIndex() const;
    int GetVolumeObjIndex() const;
    CObjectIndex* GetVolumeObject() const;
    // A negative index gives the selection up and clears the old object's element selection;
    // an index past the list selects nothing (logged once).
    void SetSelectedObject(int index);
    // The special chart's value at a bar of packet 7 by the first object's kind: the price
    // object's close (middle non-zero: the mean of open and close), the volume object's
    // volume; DBL_MAX otherwise.
    double GetYPosValue(int index, int middle) const;
    // The range the objects span over the bars from..to (within the view): the price and the
    // volume object replace what was gathered before them, other objects on scale 0 or 1
    // widen it by their shown elements. (unset, DBL_MAX) when from equals to. Axis 1 reads
    // the close column of a value-axis chart, otherwise its volume column.
    void GetRegionMaxMinValue(int from, int to, double& max, double& min, int axis) const;
    // The same, as the moving-average region box asks for it (flag 1).
    void GetRangeMaxMin(int first, int last, double& max, double& min, int flag) const
    {
        GetRegionMaxMinValue(first, last, max, min, flag);
    }
    // With scale type 4: the shown elements of the block's other objects on scale 4 with
    // obj's logic name widen max and min over their whole series, and so do their shown
    // signal lines and those objects' base lines.
    void GetSameLogicMaxMin(const CObjectIndex* obj, double& max, double& min, int scaleType) const;
    // The largest of start and the first available close of every cycle item, when below
    // limit; -1 on another kind of chart.
    int GetCycleStartIndex(int start, int limit) const;
    // The nearest visible bar after index (forward 1) or from index back (0) that holds
    // value; -1 when none.
    int FindIndexOfValue(int index, double value, int forward) const;
    int FindValueCrossIndex(int index, double value, int forward) const
    {
        return FindIndexOfValue(index, value, forward);
    }
    // Scale 0: value kept inside the body of the bar; scale 1: the bar's volume; DBL_MAX
    // otherwise.
    double ClampValueToBar(int scaleType, int index, double value) const;
    double ClampToBarBody(int scaleType, int index, double value) const
    {
        return ClampValueToBar(scaleType, index, value);
    }
    // The Y pixel of a mark above (side 1) or below (side 0) the bar at index; -1 when obj
    // is not the price object or the bar has no value.
    int CalcBarMarkYPos(int index, CObjectIndex* obj, int side) const;
    // The same, as the price object's hit test asks for its upper (1) and lower (0) value.
    int GetObjYPos(int index, CObjectIndex* obj, int upper) const { return CalcBarMarkYPos(index, obj, upper); }
    tagCOMPAREBaseInfo GetCompareBaseInfo() const;
    // The analysis tool under (x, y), the last one created first, the cycle chart's base
    // line after the listed ones; mode 1 (a press) also keeps the grabbed point and a drag
    // copy of the tool. Sets the pane's cursor on a hit; -1 when none.
    int CheckSelectANALTool(int x, int y, int mode);

    // ===== Visible value range and block queries
    // The per-draw scan of what the block shows: every object's extremes over the bars in
    // view (over all bars in scale mode 1), merged into the block range and the price,
    // volume, indicator and cycle-percent scales.
    void CalcVisibleMaxMin();
    // The same, as the drawing pass measures the block's scale before it paints.
    void CalcBlockScale() { CalcVisibleMaxMin(); }
    // Widens max and min by the stored extremes of the other objects of the Y-scale type with
    // the object's logic name; 1 when one did.
    int GetMergyObjMaxMin(const CObjectIndex* object, double& max, double& min, int yScale) const;
    // The current range of the first object's scale, the price scale falling back to the
    // closes of all price data; unset for an empty block or another scale.
    double GetYMaxValue() const;
    double GetYMinValue() const;
    // The block rectangle widened over the value axes its axis mode shows.
    CRect GetChartRect() const;
    // The block's data area: its rectangle without the value axes, which lie beside it.
    CRect GetBlockDataRect() const { return m_rcBlock; }
    // The step of the forced decimals: 10 to the power minus their number, 1.0 without them.
    double GetForcedFloatingValue() const;
    // The bars of the indicator scale's extremes (m_dCalcMax, m_dCalcMin).
    int m_nCalcMaxIdx = -1;
    int m_nCalcMinIdx = -1;

    // ===== Market map and profile data, P&F presets and geometry
    // The point-and-figure box size of a preset (0-14) for the decade of price, its reversal
    // count in reversal (the shared preset table); DBL_MAX when there is none.
    static double GetPNFAutoBoxSize(double price, int preset, int& reversal);
    // The box size of a preset for the decade of the range of the pane's closes (highest
    // minus lowest close of packet 0); DBL_MAX when there is none.
    double GetPNFRangeBoxSize(int preset) const;
    // The Kagi swing's or Renko's reversal amount of a preset for the pane's price level (the
    // highest close of packet 0); 0 for "User" or a level outside the presets.
    double GetAutoReverseValue(int preset) const;
    // The drawn angle snapped to the 3.75-degree grid by its sine: radians, and degrees in the
    // out argument; DBL_MAX (degrees untouched) for a sine outside the grid.
    static double SnapAngleBySine(int quadrant, double sine, double& degrees);
    // The point of the ellipse (radii rx, ry) around the rectangle's centre at a clock angle in
    // degrees: 0 straight above, growing clockwise; shift 1 moves it by offset both ways.
    static CPoint GetAnglePoint(CRect rect, double angle, int rx, int ry, int shift, int offset);
    // The value rounded to decimals as its fixed-point text rounds the exact double.
    static double RoundValue(double value, int decimals);

    // The market map: the drawing settings from the market-map dialog (the pane redraws).
    void ChangeMMConfigProperty(const tagMarketMapConfigInfo& config) { m_MMConfig = config; }
    // The name of the top-level item of a key of three codes (two '@'); empty otherwise or
    // when no item has that code.
    QString GetMarketMapTopName(const QString& key) const;
    // The name of the item a key's item hangs from: the code before its only '@', or before
    // the last of two; empty without '@' or a match (more '@' look for an empty code).
    QString GetMarketMapParentName(const QString& key) const;
    // The heat colour of a change rate in percent: thirty one-percent buckets from -15 up to
    // 15.1 (excluded); 0 outside them.
    static COLORREF GetMarketMapRateColor(double rate);
    static COLORREF GetMarketMapColor(double rate) { return GetMarketMapRateColor(rate); }
    // 1 when a free area of the market map is wider than high: its next row then runs down
    // its left edge.
    static int IsMarketMapWide(double width, double height) { return width > height ? 1 : 0; }
    // One row of the squarified treemap over the pane's items first to last of the level
    // (and, on levels 1 and 2, of the parent code): each gets the two sides its working area
    // takes in the row (the trial sizes, MarketMapItems.h); the
    // result is the aspect ratio of item last's cell, 0.0 when it has none or the sizes sum
    // to 0 (then nothing is written). The last text is not read.
    double LayoutMarketMapRow(int level, int first, int last, double side, double thickness, int vertical,
                              const QString& parent, const QString& unused);
    // The same as the layout asks it: the free area's width and height and whether it is
    // wide (a wide area takes its row down its left edge).
    double GetMarketMapWorstRatio(int level, int first, int last, double freeWidth, double freeHeight, int wide,
                                  const QString& parent, const QString& unused)
    {
        return LayoutMarketMapRow(level, first, last, freeWidth, freeHeight, wide, parent, unused);
    }


    // ===== Drawing pass, select marks, base value lines, today's range
    // The paint of the block (the pane's paint calls it for each special-chart block).
    void DrawCalcBlock(int nBlockIndex);
    // XOR squares over the price (bPrice 1) or volume series of bars nStart..nEnd.
    void DrawSelectMark(double dMax, double dMin, int nStart, int nEnd, double dWidth, int bPrice);
    // The dispatch of one object by its kind: the price object by the block's price kind, the
    // volume object by its volume type, an indicator's cloud, base lines, elements by draw
    // type, signal and moving-average marks, a cycle item's lines and candles.
    void DrawPriceObject(CObjectIndex* pObj, int bSelected);
    void DrawVolumeObject(CObjectIndex* pObj, int bSelected);
    void DrawIndicaObject(CObjectIndex* pObj, int bSelected);
    void DrawCycleObject(CObjectIndex* pObj, int bSelected);
    // A cycle item's first element as candles in its sub-setting colours (1 rising, 2
    // falling), on the range of the block's compare type; no selection marks.
    void DrawCycleCandle(CObjectIndex* pObj, int bSelected);
    // The pane's horizontal and vertical base value lines over the block.
    void DrawHorzVertBaseLine();
    // The separator lines under the block (the pane calls it after the block's pass).
    void DrawBlockDivLine();
    // The thin bar of today's range against the previous close beside the value axis; its
    // pieces' union is kept in m_rcRangeLabel.
    void DrawTodayRangeBar();
    // Every step of the drawing pass and every renderer it calls, with its arguments, when
    // set (the tests read the pass's order).
    std::function<void(const QString&)> m_fnDrawTrace;

private:
    void RunDrawPass(int nBlockIndex);
    // The whole-area kinds (pie, radar, market map, time circle): title and chart only.
    void DrawWholeAreaChart();
    void DrawBlockAxes();
    void DrawBlockObjects();
    void DrawObjectExtremes(CObjectIndex* pObj, int& bLabels);
    void DrawIndicaElement(CObjectIndex* pObj, CObjectElement* pElm, int bSelected, bool bSignal);
    // The title line's data index: the current one, else the last bar (of the special series
    // with a close on a cycle chart when bCycleLast).
    int TitleDataIndex(bool bCycleLast) const;
    void SelectBlockFont();
    void ClipToBlock();
    void Unclip();
    int IsSelectedPosition(int position) const { return m_nSelObject == position ? 1 : 0; }
    void TraceDraw(const char* step, const QString& arguments = {}) const;
    QString TraceObject(const CObjectIndex* pObj) const;

public:

    // ===== Title line, caption buttons, object title frame and price texts
    void DrawBlockTitle(QPainter* pDC, int nIndex);
    void DrawWindowButtons();
    void DrawScaleButtons();
    // The caption buttons' rectangles as the draw pass lays them out, without drawing them:
    // for each row (window buttons, scale buttons) 1 lays it out, 0 empties it, -1 keeps it
    // as it is; the scale buttons go past the window buttons laid out. The title line keeps
    // clear of them.
    void LayoutCaptionButtons(int bWindowButtons, int bScaleButtons);
    // One object's title item from rc's top-left; the rectangle where the next item goes.
    CRect DrawObjTitle(QPainter* pDC, int nObj, CRect rc, int nIndex, int* pGap);
    // The chart-parameter text closing the price object's title item (opens with ")").
    QString GetPriceKindTitle(CObjectIndex* pPrice, int nIndex);
    // The same, as the price title item closes with it.
    QString GetPriceTitleTail(CObjectIndex* pPrice, int nIndex) { return GetPriceKindTitle(pPrice, nIndex); }
    // One caption button of glyph 0 (maximise/restore), 1 (close), 2 (log scale), 3 (inverted
    // scale), 4 ("B") or 5 ("S"); 1 when it shows pressed.
    void DrawBlockButton(const CRect& rc, int nGlyph);
    int IsBlockButtonPressed(int nGlyph) const;
    // The block font, bold (700) for the selected object's title.
    void SetTitleFont(QPainter* pDC, int bBold);
    // The title's text colour: the pane's, inverted where it is the plain background's.
    COLORREF GetTitleTextColor() const;
    // A title value: scaled by the unit digits, in the object's decimals and number format.
    QString GetTitleValueText(double value, const CObjectIndex* object) const;
    // The price item's texts after the marker from row.left (moved past them); false when the
    // item ends there without looking at the room for the next one.
    bool DrawPriceObjTitle(QPainter* pDC, CObjectIndex& price, CRect& row, int left, int j, COLORREF text);
    // The close with its date, the change against the close before and the chart parameters.
    void DrawPriceValueTitle(QPainter* pDC, CObjectIndex& price, CRect& row, COLORREF headColour, int j,
                             COLORREF text);
    // The market profile's slot minutes of a slot index (20, 30, 40, 60, 120).
    static int GetMPSlotMinutes(int nSlot);
    // Whether the market profile lays its bars out in time slots: an intraday view of less
    // than two days; day bars and views of several days show the price bands alone, and
    // no slot length is told.
    bool HasProfileTimeSlots() const;
    // The name the counter-clockwise curve and the scatter chart show in their title.
    QString m_strTitleName;

    // ===== Title texts of cycle and indicator items, title widths
    // The width of the title item of object nObj at bar nIndex, measured in pDC's font.
    int GetTitleObjWidth(QPainter* pDC, int nObj, int nIndex);
    // Draws the texts after the marker of a cycle (kind 5) or indicator (kind 2) item, from x
    // in the row rcRow (the item's row: left, top, the wrap edge, top + line height) in the
    // text colour crText; returns x after the last text.
    int DrawObjTitleTexts(QPainter* pDC, int nObj, const CRect& rcRow, int nIndex, int x, COLORREF crText);
    // The texts after the marker of a cycle or indicator item at bar nIndex, in order, with
    // their colours, font switches and elements: drawing and measuring both walk these, so a
    // measured width is what the drawing advances. Nothing for other kinds.
    void MakeTitleTextPieces(std::vector<TitlePiece>& pieces, const CObjectIndex& object, int nIndex,
                             COLORREF crText) const;
    // A title value: divided by the unit digits (when set), in the object's decimals and the
    // block's number format; "N/A" style for no value.
    QString GetTitleValueText(double value, const CObjectIndex& object) const;
    // A title colour equal to the background (background type 0) turned to its inverse.
    COLORREF GetTitleTextColor(COLORREF colour) const;
    // A piece's font switch (TitlePiece::FontSwitch): the block font, bold and underlined for
    // the selected element.
    void SetTitleTextFont(QPainter* pDC, int nFontSwitch);

    // ===== Indicator renderers: line, step, dot, bar, up/down bar, area, period candle
    void DrawIndicaLine(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaUpDownBar(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaDot(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaArea(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaStep(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    void DrawIndicaPeriodCandle(CObjectIndex* pObj, CObjectElement* pElm, int bSelected);
    // The value range of an indicator object by its Y-scale type (the renderers' rule A:
    // bars, dots, areas, steps, base lines, cross signals); false when nothing can be drawn.
    bool GetIndicaValueRange(const CObjectIndex* pObj, double& dMax, double& dMin) const;
    // White XOR squares every few bars over an element drawn against dMax..dMin at the bar
    // width dWidth; bOffset 1 draws a lone signal line about its first line's values.
    void DrawIndicaSelectMark(CObjectIndex* pObj, CObjectElement* pElm, double dMax, double dMin, double dWidth,
                              int bOffset);
    // The range of the line and period-candle renderers: by the Y-scale type, then
    // by the compare-base type; percent set when values are drawn as percentages of base.
    struct IndicaRange {
        double max = CHART_UNSET_MAXIMUM;
        double min = DBL_MAX;
        double base = DBL_MAX;
        bool percent = false;
        double Shown(double v) const;
    };
    bool GetIndicaLineRange(const CObjectIndex* pObj, const CObjectElement* pElm, bool candle,
                            IndicaRange& range) const;
    // The row of v on max..min; the block's middle row on a flat range, -1 for no value.
    int IndicaYPos(double v, double max, double min, int bottom) const;
    // Where the renderers read an element's values: its own packet, or the pane's trading
    // value (packet 1) for a "거래대금" object on scale 4 (only of data kind 0 with
    // kindZeroOnly), or with openInterest the pane's packet 2 for "미결제약정" on scale 3.
    const CPacketMemory* GetIndicaSeries(const CObjectIndex* pObj, const CObjectElement* pElm, bool kindZeroOnly,
                                         bool openInterest) const;
    // What the filling and marking renderers (bars, up/down bars, dots, areas, steps) start
    // from: the values, the visible bars first..end with the weight bars past end, the bar
    // width and the range; false when there is nothing to draw on or from (drawable tells the
    // range apart).
    struct IndicaFrame {
        const CPacketMemory* series = nullptr;
        int first = 0;
        int end = -1;
        int weight = 0;
        double w = DBL_MAX;
        double max = CHART_UNSET_MAXIMUM;
        double min = DBL_MAX;
        bool drawable = false;
    };
    bool GetIndicaFrame(const CObjectIndex* pObj, const CObjectElement* pElm, bool kindZeroOnly, bool openInterest,
                        IndicaFrame& frame) const;
    // The walk of the renderers that join bar i to bar i + 1 for i = first..last: pair(k, v0,
    // v1, restart) for each pair with both values (k = i - the first visible bar), restart
    // set for the first pair and for the first after a gap.
    void WalkIndicaPairs(const CPacketMemory& series, int first, int last,
                         const std::function<void(int, double, double, bool)>& pair) const;
    // Bars step at a whole-pixel pitch (the column width cut plus one).
    bool IsIndicaColumnMode() const { return m_bFixedColumnWidth == 1 && m_dColumnWidth != DBL_MAX; }
    // A colour that is the pane's background on a plain background, inverted.
    COLORREF IndicaAvoidBackground(COLORREF color) const;

    // ===== Base lines, Ichimoku cloud, cross signals, moving-average marks
    void DrawIndicaBaseLine(CObjectIndex* pObj, int bFillPass);
    void DrawIchimokuCloud(CObjectIndex* pObj, int bSelected);
    void DrawIndicaCrossSignal(CObjectIndex* pObj);
    void DrawMAPeriodSignal(CObjectIndex* pObj);
    void DrawMARegionBox(CObjectIndex* pObj);
    // The centre and left edge of the bar rel places right of the first visible one (in
    // column mode the first bar's and whole steps of the width plus a one-pixel gap).
    int IndicaMarkXCenter(int rel, double width) const;
    int IndicaMarkXLeft(int rel, double width) const;

    // ===== Renko and three-line-break boxes, volume, range labels and extremes
    // One box per record of packet 7 from its open to its close along the bar walk
    // (CalcBlockBarWalk.h), on the price range m_dYMax..m_dYMin.
    void DrawRenkoChart(CObjectIndex* pObj, int bSelected);
    void DrawThreeLineBreakChart(CObjectIndex* pObj, int bSelected);
    // Packet 7's volumes on the left-axis range: bars from the base line, or a line.
    void DrawVolumeBarChart(CObjectIndex* pObj, int bSelected);
    void DrawVolumeLineChart(CObjectIndex* pObj, int bSelected);
    // The HC, LC and LH labels of the visible range m_dPrcMax..m_dPrcMin and the last close.
    void DrawHighLowRatio(CObjectIndex* pPrice);
    // The close the ratio row is measured by (none without a series), and whether the row
    // stands at the block's top for the close as it is now on the last pass's range (none
    // when the pass measured no range).
    std::optional<double> HighLowRatioClose() const;
    std::optional<bool> HighLowRatioRowAtTopNow() const;
    // Where the last drawing pass put the high-low ratio row (empty: none drawn).
    CRect m_rcRatioRowDrawn;
    // The leftmost pixel column the last drawing pass drew the two newest elements in view
    // at (INT_MAX: none), as the renderers that lay columns out by their own widths place them.
    int m_nNewestDrawnLeft = INT_MAX;
    // The top margin the last pass's scale and axes were drawn with: the one the pass before
    // left (the pass works its own out after the axes).
    int m_nAxesTopMargin = 0;
    // The moving averages' region boxes the last pass drew (their edges and the values they
    // span, six numbers a box): a tick's partial redraw keeps them as they were or is drawn in full.
    std::vector<double> m_RegionBoxesDrawn;
    // One text (or marker, or frame) of the title row as a pass laid it out: where its ink
    // lies (left, top, left + width, bottom), its colour and font.
    struct TitleTextDrawn {
        QString text;
        CRect ink;
        COLORREF colour = 0;
        QFont font;
        bool operator==(const TitleTextDrawn& other) const
        {
            return ink == other.ink && colour == other.colour && text == other.text && font == other.font;
        }
    };
    // The title row the last pass drew (usable: that pass drew it as the tick's pass draws it).
    std::vector<TitleTextDrawn> m_TitleTextsDrawn;
    bool m_bTitleTextsUsable = false;
    // A tick's partial redraw: the title row laid out for the bars as they are now, before the
    // drawing (nothing drawn), and the pixels it changes: the ink of the texts whose text,
    // place, colour or font differ from the last drawing's (nothing when the last pass drew
    // no row to compare with). The drawing must lay out the planned row.
    std::optional<QRegion> PlanTitleRow();
    bool TitleRowAsPlanned() const
    {
        return !m_bTitlePlanned || (m_bTitleTextsUsable && m_TitleTextsDrawn == m_TitleTextsPlanned);
    }
    std::vector<TitleTextDrawn> m_TitleTextsPlanned;
    bool m_bTitlePlanned = false;
    // Set while the title row is laid out for a plan: its texts are recorded, not drawn.
    bool m_bTitleLayoutOnly = false;
    // A text of the title row drawn from box's top-left (unless laid out only) and recorded.
    void DrawTitleText(QPainter* pDC, const QString& text, const RECT& box, COLORREF colour);
    // A marker or frame of the title row: drawn by the caller unless laid out only, recorded here.
    void NoteTitleShape(const QString& kind, const CRect& ink, COLORREF colour);
    void NoteDrawnColumn(int index, int left);
    // The red highest and blue lowest markers "value(date)" of an object on the range given.
    void DrawMaxMinValue(double dMax, double dMin, double dHigh, double dLow, int nHighIndex, int nLowIndex,
                         CObjectIndex* pObj);

    // ===== Cycle series and alignment
    // The cycle chart's full build: the latest period (calendar year for daily and longer
    // data, day of the month intraday) stays in packet 7, every earlier one becomes an item
    // object (kind 5) with one element; intraday at most the pane's cycle period count of
    // days. Then the periods are aligned on one axis (fill modes 2 and 1).
    void CalcCycleData();
    // Real time: 1 when the tick (or bar) opened a new period and packet 7 was archived into
    // an item object named by the previous period's number; else 0 after writing the last
    // record. A bar of a new period not later than packet 7's last one answers 1 unchanged.
    int CalcCycleRealTick(CObjectIndex* pPrice, ENDataParsingType nType, double dDateTime, double dPrice,
                          double dVolume);
    int CalcCycleRealBar(CObjectIndex* pPrice, ENDataParsingType nType, tagPacketCoreData bar);
    // Rebuilds packet 7 and every item series on the union of their positions: keys MMDD of
    // the year (ByDay, always 1) or hhmmss of the day (ByTime, 0 with no dated bar anywhere,
    // nothing changed). A missing bar is filled by the series' fill mode: 2 empty (packet 7:
    // after its last real bar only, else flat), 1 flat at the last close, other the last
    // bar's values (packet 7: flat up to its last real bar). Any number of series.
    int CalcCycleXByDay(int nMainFill, int nItemFill);
    int CalcCycleXByTime(int nMainFill, int nItemFill);

    // ===== Market-map layout, price-volume and market-profile tables
    // Every market-map item's tile in block pixels: the top groups over the block and each
    // level inside its parent's tile, or, with a group opened (m_strMarketMap), that group's
    // members over the whole block.
    void CalcMarketMapLayout();
    // The items of one level under strParent (every item on level 0) squarified in list order
    // into the rectangle; the last text is not read.
    void CalcMarketMapLevel(int nLevel, double dX, double dY, double dWidth, double dHeight,
                            const QString& strParent, const QString& strUnused);
    // Packet 4 rebuilt as price bands over bars nFirst..nLast, each with its volume and its
    // share of the total: nCount equal bands over the closes' range (0 when nCount < 1), or
    // the bands between the value axis's scale lines (0 when nCount < 2).
    int CalculatePriceVolume(int nFirst, int nLast, int nCount);
    int CalculatePriceVolumeByScale(int nFirst, int nLast, int nCount);
    // The market profile's rows of the bands in packet 4 (at most nCount of them): per band
    // the day's time slots that traded in it with their volume; 0 when the view ends before
    // its second bar.
    int CalculateMarketProfile(CObjectIndex* pObj, int nCount);


    // ===== Data texts, legends, tool tooltips
    // The object's text at a bar in the element mode's form (0..1000 tooltip, 1001..9999
    // list, 10000 list of every drawn element); *pWidth the widest line's pixels.
    QString GetObjectDataText(int nDataIndex, CObjectIndex* pObj, int nElementMode, int* pWidth, int nUnused1,
                              int nUnused2, int bNoTitle);
    // One object's text at the anchor as the pane's tooltip (text and rectangle); 1.
    int MakeObjectToolTipEx(CPoint ptAnchor, int nDataIndex, CObjectIndex* pObj, int nElementMode);
    // Every object's text at the bar under the mouse (no indicator values); the pane keeps the
    // rectangle, and the text unless bNoStore is 1 (the titles are left out when it is).
    QString MakeMouseToolTipEx(CPoint ptMouse, int nUnused, int nMouseMode, int bNoStore);
    // The tool's name and its points' dates and prices as the pane's tooltip; 0 when nTool is
    // past the list.
    int MakeANALToolTipEx(CPoint ptAnchor, int nTool);
    // That text, *pWidth raised to its widest line; empty for an index outside the list.
    QString GetANALToolTipText(int nTool, int* pWidth);
    // The data-window texts of every object at the bar (every drawn element, nothing
    // measured), in list order.
    QString GetMousePosDatas(int nDataIndex);
    // On the value-axis charts (12, 15, 36): the marker under (x, y), its data index in nIndex
    // and the price object's data-window text there; -1 and empty otherwise.
    QString GetCurrentPosIndex(int x, int y, int& nIndex);
    // The turn-points tool's lines for a bar (date, value, change against nCompareIndex,
    // volume), without a line break at the end; empty for a negative index or no bars.
    QString GetTurnPointsInfo(int nIndex, int nCompareIndex, int bDate, int bValue, int bChange, int bVolume) const;
    // The date (YYYYMMDD) one period after dDate: 5 a week, 6 a month, 7 three months, 8 a
    // year; any other period gives dDate.
    static double GetNextPeriodDate(double dDate, int nPeriod);

    // ===== Object lists for the data grid, logic records from dialogs
    // The data grid's column names of the objects in list order, each object's followed by
    // "\n", and their values at one bar joined: every name and value ends in "@" and the
    // k-th value stands under the k-th name. The values come from the price data on the
    // value-axis charts (kinds 15 and 36), else from the chart's own bars; a missing value is
    // empty. GetBlockTypeIndex and GetBlockTypeTotIndex (above) count only objects of exactly
    // the kind.
    QString GetBlockObjNameList() const;
    QString GetBlockObjValueList(int nDataIndex) const;
    // One object's names (at list position nPosition) and its values at a bar.
    QString GetObjNameListItem(const CObjectIndex* pObj, int nPosition) const;
    QString GetObjValueListItem(const CObjectIndex* pObj, int nDataIndex) const;
    // An indicator dialog's record applied to the object at nIndex (negative: the selected
    // one): 1 when applied; 0 when there is no such object, its name differs (exactly) or the
    // record's line, variable or base-line count does not fit it, and then nothing is written.
    int ChangeLogicIndicaDB(const tagLogicIndicaDB* pRecord, int nIndex);
    int ChangeLogicMarketDB(const tagLogicIndicaMarketDB* pRecord, int nIndex);
    // One object emptied and calculated again over the chart's own bars, as the full
    // calculation does it; the objects that calculation leaves alone are not touched.
    void CalculateCalcObject(CObjectIndex* object);

    // ===== Analysis tools as data: counts, records, undo, reload
    // (CalcBlockToolLists.cpp, CalcBlockToolRecords.cpp, CalcBlockToolReload.cpp)
    // The listed tools; flag 0 counts the compare-base line too while the block is a cycle
    // chart with compare scale type 0 and compare position 2.
    int GetANALCount(int nFlag) const;
    // Negative: the selected tool (-1 when none); at or past the list's end: 6, the
    // compare-base line's type.
    ENANALToolType GetANALToolType(int nIndex) const;
    int GetANALTypeCount(ENANALToolType nType) const;
    // The tool at the index (not a copy); null outside the list.
    CANALDraw* GetSelectedAnalysis(int nIndex) const;
    // The close of the special chart's bar at the index (DBL_MAX when it has none) and the
    // bar's pixel at that close ((-1, -1) without one); the tool index is not read.
    double GetCloseAtIndex(CPoint& pixel, int nDataIndex, int nTool) const;
    // New copies of every tool in list order, owned by the caller; null without tools.
    QList<CANALDraw*>* GetANALNewObjectList() const;
    // The compare-base line's bar; -1 without one.
    int GetANALFirstXIndex() const;

    // The tool records of the dialogs and the host. A getter takes a list index (outside
    // the list: the record's defaults); point arrays and the symbol record belong to the
    // caller. A setter writes into the tool at the index (negative: the selected one) and
    // changes nothing without such a tool; the points snapped to a bar read it again from
    // the special chart's series (the price series for kinds 15 and 18 in the n-point
    // setter), snap 5 and 6 the block range's maximum and minimum.
    tagANALArrowInfo GetANALArrowInfo(int nIndex) const;
    tagANALFreePointInfo GetANALMPointInfo(int nIndex) const;
    tagANALNExPointInfo GetANALNExPointInfo(int nIndex) const;
    tagANALNPointInfo GetANALNPointInfo(int nIndex) const;
    tagANALOnePointInfo GetANALOnePointInfo(int nIndex) const;
    tagANALPointsInfo GetANALTurnsInfo(int nIndex) const;
    tagANALValueInfo GetANALValueInfo(int nIndex) const;
    tagANALSignalInfo GetANALSignalInfo(int nIndex) const;
    std::unique_ptr<tagANALSymbolInfo> GetANALSymbolInfo(int nIndex) const;
    tagANALTextInfo GetANALTextInfo(int nIndex) const;
    // 1 when written, 0 without a tool.
    int SetANALArrowInfo(const tagANALArrowInfo* pInfo, int nIndex);
    // Appends the record's turning points to the tool's own.
    int SetANALMPointInfo(const tagANALFreePointInfo* pInfo, int nIndex);
    int SetANALNExPointInfo(const tagANALNExPointInfo* pInfo, int nIndex);
    int SetANALOnePointInfo(const tagANALOnePointInfo* pInfo, int nIndex);
    int SetANALSymbolInfo(const tagANALSymbolInfo* pInfo, int nIndex);
    void SetANALNPointInfo(const tagANALNPointInfo* pInfo, int nIndex);
    // Ends the open chain; every turning point takes its bar's close again.
    void SetANALPointsInfo(const tagANALPointsInfo* pInfo, int nIndex);
    void SetANALValueInfo(const tagANALValueInfo* pInfo, int nIndex);
    void SetANALSignalInfo(const tagANALSignalInfo* pInfo, int nIndex);
    // A text turned into a memo takes point 0's close for its anchor.
    void SetANALTextInfo(const tagANALTextInfo* pInfo, int nIndex);

    // Copies of the list's tools of the type (-1 any) appended, but for a tool whose order
    // key the block holds; release 1 deletes the list and its tools. 1.
    int SetANALObjectLists(QList<CANALDraw*>* pList, ENANALToolType nType, int bRelease);
    // The in-place editor of the text tool at the index closed: an empty text deletes the
    // last tool with an undo step, else the box takes the editor's rectangle and the text.
    void SetANALTextKillFocus(int nIndex, int nLeft, int nTop, int nRight, int nBottom, const QString& strText);
    // The selected tool moved by bars (right non-zero: to the right), dates from the series
    // or past the end the post-span dates. 1.
    int MoveANALXIndex(int bRight, int nBars);
    // The selected tool moved one value step (up non-zero: up); 0 when the selection is not
    // a list index.
    int MoveANALYValue(int bUp);
    // Undo of a change: the saved copy of the tool before it.
    void EventANALTool(CANALDraw* pSaved);
    // Recomputes derived points and snapped values of tool nIndex (-1 every tool).
    void UpdateANALDerivedPoints(int nIndex);
    // After a reload every tool point finds its bar again by its date-time (nearest 1: a
    // date between two bars goes to the nearer one).
    void ReSetANALLists(int nNearest);
    // 1 when a trend line has a price alert or an information signal watches the price.
    int IsANALObsExist() const;

    // ===== Mouse: press, release, double click, point snapping
    int OnLButtonDown(UINT nFlags, CPoint point);
    int OnLButtonUp(UINT nFlags, CPoint point);
    int OnLButtonDblClk(UINT nFlags, CPoint point);
    void InitANALToolDraw();
    double SnapANALPointValue(CANALDraw* pTool, int nPoint, int nIndex, double dValue);
    void ResnapANALTool(CANALDraw* pTool);
    // The same, as the tool pass snaps a tool's values before it places its points.
    void ReSetANALSnapValues(CANALDraw* pTool) { ResnapANALTool(pTool); }
    // The gesture the press began, shared with the drag: m_nANALDrag holds the press point
    // (x, y; (-1, -1) when no drawing command was pending) and the last point (x, y; the press,
    // moved by (+5, +5) after a Ctrl copy), m_nANALSelState the moving and the grab flags,
    // m_nANALHitPoint the held handle, m_nANALPointStep the clicks of a three-click tool with
    // m_nANALPtX / m_dANALPtY their bars and values, m_nMarketMapCount the market map's
    // drill-down depth.
    CPoint GetANALPressPoint() const { return CPoint(m_nANALDrag[0], m_nANALDrag[1]); }
    CPoint GetANALLastPoint() const { return CPoint(m_nANALDrag[2], m_nANALDrag[3]); }
    int IsANALMoving() const { return m_nANALSelState[0]; }
    int IsANALGrabbed() const { return m_nANALSelState[1]; }
    // 1 from a press in the block until the release.
    int m_bLButtonDown = 0;

private:
    // The bar, its date-time and the value under a press (the point moved onto a column
    // centre and the box grid of a point-and-figure chart of wide columns while a tool is
    // chosen).
    struct ANALPressAt {
        CPoint point;
        int index = -1;
        double dateTime = DBL_MAX;
        double value = DBL_MAX;
    };
    ANALPressAt GetANALPressAt(CPoint point, bool toolChosen);
    int PressANALSelect(UINT nFlags, CPoint point);
    int PressANALThreeClick(int nType, const ANALPressAt& at, QPainter* pDC);
    int PressANALPlace(int nType, const ANALPressAt& at, QPainter* pDC);
    // A new tool of the type at the end of the list, selected; 0 when none was made.
    int AppendANALTool(ENANALToolType nType);
    // The undo step "created" for the tool (the history keeps a copy).
    void RecordANALCreated(const CANALDraw* pTool);
    void DrawANALRubberBand(QPainter* pDC, int nTool);
    void ReleaseANALGannTool(CANALDraw* pTool);
    int DblClkMarketMap();

public:

    // ===== Dragging, the adjustment-ratio dialog's opener
    // A drag step of the selected tool (or the cycle chart's compare-base line, the index
    // one past the listed tools) by the held handle, kept in data terms; 1 after a step.
    int OnMouseMove(UINT nFlags, CPoint point);
    // The adjustment-ratio dialog over the three points' values (the third click of tool 52).
    void OpenAnalysisAdjustDlg(double dValue1, double dValue2, double dValue3);
    // The date-time of the block's bar at a data index (packet 0 for the scatter kinds,
    // else packet 7); empty past the last bar.
    double GetBarDateTime(int nIndex) const;
    // The last close of packet 7 on a price scale, its last volume on a volume scale, else
    // empty: the second value of a horizontal line and the third of a parallel horizontal.
    double GetLastScaleValue() const;

private:
    // Point k moved by (dx, dy): pixel, bar, date-time (past the pane's end index the
    // empty area's) and snapped value.
    void DragANALPointBy(CANALDraw* pTool, int k, int dx, int dy);
    // Point k to the mouse: pixel, bar, date-time of the bar and snapped value.
    void DragANALPointTo(CANALDraw* pTool, int k, CPoint point, int nIndex, double dDateTime, double dValue);
    void DragANALByHandle(CANALDraw* pTool, CPoint point, int nIndex, double dDateTime, double dValue);
    void DragANALWholeTool(CANALDraw* pTool, CPoint point, int nIndex);
    // The kind's shape after the move; 0 when a free line stayed on its bar.
    int CompleteANALDrag(CANALDraw* pTool, CPoint point, int nIndex, double dDateTime, double dValue);

public:

    // ===== Property calls, setting changes, tool texts, market-map tip
    // The selected tool's settings dialog, asked of the chart window (0x886): wParam (point
    // type << 16) | tool type, lParam (tool << 16) | block. The window's answer (1: applied,
    // which hands the copy taken before the edit to the pane's undo list); 0 when no tool is
    // selected or there is no window.
    int CallANALProperty();
    // Special charts have no logic dialog: 0.
    int CallLogicProperty();
    // The data window (tool 53) at bar nIndex: its text from the special chart's series by
    // the show switches; bKeepPoint 0 also moves its third point to the bar. nTool negative
    // is the selected tool.
    void ChangeANALDataText(CPoint point, int nIndex, int bKeepPoint, int nTool);
    // The period statistics box (tool 54) from its two points widened to bar nIndex: its text,
    // and its points moved to the span's lowest low and highest high.
    void ChangeANALStatText(int nIndex, int nTool, int nUnused);
    // The close at bar nIndex and its pixel in *pPoint; DBL_MAX without a tool or a bar.
    double ChangeANALSnapPoint(CPoint* pPoint, int nIndex, int nTool);
    // The zig-zag's turning points between the tool's two bars by its reversal (a value above
    // 1 is percent); 0 for a span shorter than three bars.
    int CalcANALTurnPoints(int nTool);
    // The pane's tip for the market-map item under (x, y): name, price, volume, change, rate
    // and its parents' names; an empty tip over no item.
    void CheckMarketMapPos(int x, int y);
    // The last tool becomes the selected one (none for an empty list).
    void ChangeANALSelectLast();
    // The block's and its price object's chart kind; leaving the cycle chart (17) deletes
    // the cycle items. The kind before.
    ENPriceKindType ChangePriceKindType(ENPriceKindType nKind);
    // The n-th indicator (kind 2) or cycle item (kind 5) takes the record's settings; 1 when
    // there was one to change.
    int ChangeIndicaCalcObj(int n, CProperty_INDICA* pProperty);
    int ChangeCycleCalcObj(int n, CProperty_INDICA* pProperty);
    // The volume object, if any, takes the record's settings.
    void ChangeVolumeChartObj(CProperty_VOLUME* pProperty);
    // The cycle chart's compare base: its type, position mode and base bar, the base line's
    // place, pen and font; bRedraw 1 redraws the chart area.
    void ChangeCompareBaseInfo(const tagCOMPAREBaseInfo* pInfo, int bRedraw);
    // The market map's opened group path ("" the whole map) and its new layout.
    void ChangeMarketMapInfo(const QString& strSetting);

    // ===== Hit tests, caption buttons, tool/object/axis lists
    void CheckSelectObjPos(int x, int y, int* pObj, int* pElm, int bSelect);
    int CheckBlockButtons(int x, int y, int bPress);
    int CheckBlockButtonOver(int x, int y);
    int CheckBlockButtonPos(int x, int y);
    int CopyANALTool(CANALDraw* pSource, int bQuiet);
    int CopyANALSELTool();
    int DeleteANALTool(int nIndex, int bQuiet);
    void DeleteSelANALTool(int bQuiet);
    int DeleteKeyEvent();
    // The element of the object under (x, y) at bar nIndex (the bar itself for the charts
    // drawn against a value axis), -1 when none; bSegment 0 tries a polyline's segment.
    int CheckObjElementPos(int x, int y, int nIndex, CObjectIndex* pObj, int bSegment);
    // 1 when (x, y) lies on the signal part of an indicator at bar nIndex.
    int CheckObjBarPos(CObjectIndex* pObj, int x, int y, int nIndex);
    // The pane's tip for a hit object (element index, 1000 the whole object).
    void ShowObjToolTip(int x, int y, int nIndex, CObjectIndex* pObj, int nElement);
    // Tells the host (message 0x827, code 16) the X label of the selected bar.
    void SendPriceSelect(int nIndex);
    void DeleteLastANALTool(int bQuiet);
    // Every object (destroy 1 deletes them), the objects of a kind, or all but one kind.
    void DeleteAllChartObj(int bDestroy);
    void DeleteKindObj(ENObjectKindType nKind);
    void DeleteOtherKindObj(ENObjectKindType nKind) { DeleteObjectsExceptKind(nKind); }
    // Axes, tools and objects: what the block owns.
    void DeleteBlockAll();

    // ===== Block analysis tools and their drawing
    // A new tool of the type in the block (nFlag 1: rebuilt from a record, takes no saved
    // defaults and leaves the selection alone; 0 selects it); 1.
    int AddANALTool(ENANALToolType nType, int nFlag);
    // The block's tools after its data (the pane's paint calls it).
    void DrawANALTools();
    // One tool in pDC (nullptr: the block's surface) in draw mode nMode.
    void DrawANALTool(QPainter* pDC, int nTool, int nMode, int bBaseLine);
    // The derived values and points of tool nTool from the special series between its two
    // points (the close, or the volume when the first object is on the volume scale; 0 on
    // any other scale; a bar without a value is left out). A tool index outside the list
    // changes nothing (0, logged).
    // Kind 17: the mean of the bars as value 2 (no value when no bar has one).
    int CalcToolRangeAverage(int nTool);
    // Kind 18: points 2 and 3 on the bars next to where point 0's value and dValue are
    // crossed from bar nIndex on, at the top and bottom rows of points 0 and 1.
    int CalcToolDiffPoints(int nTool, int nIndex, double dValue);
    // Kind 19: values and points 2 and 3 on the bodies of point 0's bar and bar nIndex,
    // two value pixels above a placed value that lies above its body.
    int CalcToolChangePoints(int nTool, int nIndex, double dValue);
    // Kinds 42-45: the least-squares line between the two points written back into them,
    // the channel width as value 2; 0 (points unchanged) when the points are neighbours or
    // the bars give no line.
    double CalcToolStatLine(int nTool);
    // The least-squares line over bars a..b (a < b) of the tool kind: its values at a and b
    // and the channel width; false when the range has no line. The tools' renderers read the
    // same fit through the pane.
    struct ToolStatLine {
        double start = 0.0;
        double end = 0.0;
        double width = 0.0;
    };
    bool FitToolStatLine(int nKind, int nFullRegExtend, int a, int b, ToolStatLine& line) const;
    // The special series' value of bar i that the tools measure; DBL_MAX for no value.
    double GetToolBarValue(int i) const;

private:
    // The tool at nTool for a computation; null (logged) outside the list.
    CANALDraw* ToolForCalc(int nTool, const char* operation) const;
    // The pixel points of one tool (nTool -1: the base line tool) from its data points, by
    // its point type; bar gives the bar a data X index is drawn at.
    void PlaceANALTool(CANALDraw& tool, int nTool, const std::function<int(int)>& bar);
    void PlaceANALOnePoint(CANALDraw& tool, int nTool, const std::function<int(int)>& bar);
    void PlaceANALTwoPoints(CANALDraw& tool, int nTool, const std::function<int(int)>& bar);
    void RunDrawANALTools();
    // The last close (volume scale: volume) of the special series; DBL_MAX otherwise.
    double GetToolLastValue() const;

public:

    // ===== Special-chart renderers, each in its own source (CalcBlock...Draw.cpp)
    void DrawPNFChart(CObjectIndex* pObj, int bSelected);
    void DrawKagiSwingChart(CObjectIndex* pObj, int bSelected);
    void DrawPolylineChart(CObjectIndex* pObj, int bSelected);
    void DrawCycleChart(CObjectIndex* pObj, int bSelected);
    void DrawCounterClockwiseChart(CObjectIndex* pObj, int bSelected);
    void DrawScatterChart(CObjectIndex* pObj, int bSelected);
    void DrawTimeCircleChart(CObjectIndex* pObj, int bSelected);
    void DrawPieChart(CObjectIndex* pObj, int bSelected);
    void Draw3DPieChart(CObjectIndex* pObj, int bSelected);
    void DrawRadarChart(CObjectIndex* pObj, int bSelected);
    void DrawMarketMap(CObjectIndex* pObj, int bSelected);
    void DrawMarketProfile(CObjectIndex* pObj, int bSelected);
    void DrawMarketProfileDays(CObjectIndex* pObj, int bSelected);

    // ===== Market profile renderers
    // The time-slot boxes of the nCount bands of packet 4 and the market profile's rows.
    void DrawMKProfileTPO(CObjectIndex* pObj, int nCount, int bSelected);
    // The close line, split red above and blue below the previous close when the pane shows it.
    void DrawMKProfilePriceLine(CObjectIndex* pObj, int bSelected);
    // The volume bar of every band of packet 4 with its share, recorded as signal rectangles.
    void DrawMKProfileVolume(CObjectIndex* pObj, int bSelected);
    // One volume profile per day beside the day's separator line.
    void DrawMKProfileDays(CObjectIndex* pObj, int bSelected);

    // ===== The pane's base lines (CalcBlockBaseLines.cpp)
    // Each shown entry of the pane's base-line settings a line across the block (not on its
    // edges) with its label where the settings place labels; a close crossing a line since
    // the previous pass is told once (never for entry 7, the close line), by a message to
    // the chart window and a beep. A percent user line outside 0..100 ends the pass's lines.
    // Pivot and Demark lines set m_nLegendState; m_dLabelValue keeps the pass's close.
    void DrawBaseLine();

    // ===== Pies, radar and time circle
    // The rectangle the round charts fill: the region less the draw ratio's margins on every
    // side and, under a title line, one text line of textHeight and a pixel at the top.
    CRect GetRoundChartRect(const CRect& region, int textHeight) const;
    // A square of the rectangle's smaller side at its top-left corner.
    static CRect SquareAtTopLeft(const CRect& rect);
    // The point at a clock angle (degrees, 0 at nine o'clock, growing counter-clockwise on
    // the screen: 90 at six, 180 at three, 270 at twelve) of the deep pie's circle of radius
    // r around (cx, cy); 360 exactly is the pixel above nine o'clock.
    static CPoint DeepPieRimPoint(int cx, int cy, double r, double degrees);
    // The data angle of a radar spoke: the whole degrees of 360 / spokes, times the spoke.
    static int RadarDataAngle(int spoke, int spokes);

private:
    // The series kinds drawn against a value axis rather than the bars: no indicator
    // objects are calculated on them.
    bool IsValueAxisKind() const;
    bool IsLeftAlone(const CObjectIndex& object, int period, bool cycleItemsToo) const;
    // The calculator bound to packet 7 and the pane's context for n records.
    void PrepareBlockCalculator(CCalculator& calc, int n, int period, int fx) const;
    void CalculateObjectByKind(CObjectIndex* object, CCalculator& calc, int n);
};
