#pragma once

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/Drawing.h"

#include "ChartDataStore/ObjectIndex.h"

#include <QList>

#include <array>
#include <functional>

class CANALDraw;
class CANALTextEdit;
class CCalculator;
struct CalcBuildPass;
class CObjectIndex;
class CProperty_INDICA;
class CProperty_VOLUME;
class CYLayer;

// A special-chart block of a pane (point and figure, three-line break, cycle, market
// profile ...). This is the shell the pane holds and calls; the special charts fill in its
// scale and drawing. Until they do, it answers as a block without data: no position (-1),
// no width or value (DBL_MAX).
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
    int GetSelObjVisibleElmCount() const;
    // Hides the selected element: 0, or -1 when there is none or it is hidden already.
    int HideSelectedElement();
    int GetBlockTypeIndex(const QString& name, ENObjectKindType kind, int n) const;
    int GetBlockTypeTotIndex(const QString& name, ENObjectKindType kind, int n) const;
    // The reference values the special charts keep; no value (or the defaults) until they
    // compute them.
    double GetBasePrevLastClose() const { return m_dLabelValue; }
    double GetFirstFloatingValue() const { return 1.0; }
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
    // One row of a price band of the market profile: the time slot, its volume and whether
    // it holds the first (0) or last (1) bar of the range, 2 only other bars.
    struct stMarketprofile {
        BYTE cSlot = 0;
        int nVolume = 0;
        BYTE cPosition = 0;
    };
    static constexpr int MARKET_PROFILE_BANDS = 50;
    std::array<QList<stMarketprofile>, MARKET_PROFILE_BANDS> m_arMarketProfile;
    int m_nMPLastColumn = -1;
    int m_nANALHitPoint = -1;
    int m_nSelANAL = -1;
    int m_nANALPointStep = 0;
    int m_bANALMultiPoint = 0;
    CANALTextEdit* m_pANALTextEdit = nullptr; // owned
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

    // Layout: the band's share of the pane's height and the expanded flag (the pane's band
    // placement reaches both kinds of block by these names).
    double m_dStartRatio = DBL_MAX;
    double m_dEndRatio = DBL_MAX;
    int m_bExpanded = 0;

    // ===== Objects, members and indicator objects (branch s10-block)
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

    // ===== Coordinates, shift, left-axis values and box snapping (branch s10-coords)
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


    // ===== Build protocol, three-line break, Kagi and polyline, point and figure (branch s10-build)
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
    void SetCalcPacketLast(int priceBar, double close, double first, double second, double volume);
    void SetCalcPacketLastDT(double dateTime, double close, double first, double second, double volume);

    // The preset amounts of the price level. The preset tables are not here yet: until they
    // are, no preset has one (no box and a count of -1, a reversal of 0), unless a caller has
    // handed in its own tables here.
    double PresetBoxSize(double level, int preset, int& count) const;
    double PresetReverseValue(int preset) const;
    std::function<double(double level, int preset, int& count)> m_fnPresetBoxSize;
    std::function<double(int preset)> m_fnPresetReverseValue;

    // ===== Renko, counter-clockwise curve, calculation and real-time update (branch s10-renko)
    int CalcRenkoData(CObjectIndex* price, ENDataParsingType type, int flag);
    int CalcCounterClockwiseData(CObjectIndex* price, ENDataParsingType type, int flag);
    // Packet 7 emptied and the last real-time value forgotten.
    void ClearCalcPacket();
    // One price object's series built in full by the block's kind.
    void CalculateKindData(CObjectIndex* price);
    // One price object's real-time step by the kind in force (the pane's calculation kind
    // when the pane is no analysis chart); the builder's result.
    int CalculateKindReal(CObjectIndex* price, ENDataParsingType type, double dateTime, double first, double second);
    int CalculateKindReal(CObjectIndex* price, ENDataParsingType type, const tagPacketCoreData& bar);
    // The market-map items from the price packet; keep 0 also forgets the opened group.
    void CreateMarketMapInfo(int keep);

    // ===== Value scale (branch u11-scale)

    // ===== Axes, layout and block services (branch u11-axes)

    // ===== Objects and queries (branch u11-query)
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
    // Scale 0: value kept inside the body of the bar; scale 1: the bar's volume; DBL_MAX
    // otherwise.
    double ClampValueToBar(int scaleType, int index, double value) const;
    // The Y pixel of a mark above (side 1) or below (side 0) the bar at index; -1 when obj
    // is not the price object or the bar has no value.
    int CalcBarMarkYPos(int index, CObjectIndex* obj, int side) const;
    tagCOMPAREBaseInfo GetCompareBaseInfo() const;
    // The analysis tool under (x, y), the last one created first, the cycle chart's base
    // line after the listed ones; mode 1 (a press) also keeps the grabbed point and a drag
    // copy of the tool. Sets the pane's cursor on a hit; -1 when none.
    int CheckSelectANALTool(int x, int y, int mode);

    // ===== Visible value range and block queries (branch u11-range)

    // ===== Market map and profile data, P&F presets and geometry (branch u11-presets)

private:
    // The series kinds drawn against a value axis rather than the bars: no indicator
    // objects are calculated on them.
    bool IsValueAxisKind() const;
    bool IsLeftAlone(const CObjectIndex& object, int period, bool cycleItemsToo) const;
    // The calculator bound to packet 7 and the pane's context for n records.
    void PrepareBlockCalculator(CCalculator& calc, int n, int period, int fx) const;
    void CalculateObjectByKind(CObjectIndex* object, CCalculator& calc, int n);
};
