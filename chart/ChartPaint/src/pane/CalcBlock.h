#pragma once

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/Drawing.h"

#include "ChartDataStore/ObjectIndex.h"

#include <QList>

#include <functional>

class CANALDraw;
class CCalculator;
struct CalcBuildPass;
class CObjectIndex;
class CYLayer;

// A special-chart block of a pane (point and figure, three-line break, cycle, market
// profile ...). This is the shell the pane holds and calls; the special charts fill in its
// scale and drawing. Until they do, it answers as a block without data: no position (-1),
// no width or value (DBL_MAX).
class CCalcBlock : public CDrawing {
public:
    CCalcBlock(CBasicBlock* pane, CGlobalMemDC* memDC, int slot);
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
    double GetBasePrevLastClose() const { return m_dBasePrevLastClose; }
    double GetFirstFloatingValue() const { return 1.0; }
    void GetYLastDataInfo(int& value, int& percent, int& change) const;
    tagMarketMapConfigInfo GetMMConfigProperty() const { return m_MMConfig; }

    CGlobalMemDC* m_pMemDC;
    CBasicBlock* m_pBasicBlock;
    HWND m_pParentWnd = 0;
    int m_nSlot;
    CRect m_rcBlock;
    int m_nYLayerExist = 0;
    double m_dPNFReference = DBL_MAX;
    ENPriceKindType m_nPriceKind = 0;
    double m_dLastValue = DBL_MAX;
    QList<CObjectIndex*> m_arrObject;
    QList<CANALDraw*> m_arrTool;
    int m_nSelObject = -1;        // the selected position, -1 none
    double m_dBasePrevLastClose = DBL_MAX;
    int m_nMarketMapSel = -1;     // the market-map item under the mouse, -1 none
    tagMarketMapConfigInfo m_MMConfig;
    CYLayer* m_pLeftYLayer = nullptr;
    CYLayer* m_pRightYLayer = nullptr;

    // Layout: the band's share of the pane's height and the expanded flag.
    double m_dStartRatio = DBL_MAX;
    double m_dEndRatio = DBL_MAX;
    int m_bExpanded = 0;

    // ===== Objects, members and indicator objects (branch s10-block)
    // The special chart's own series: one record appended to the pane's packet 7.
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

    double m_dDrawRatio = double(0.9f);
    int m_bLogScale = 0;
    int m_bInvertScale = 0;
    int m_nTopMargin = 0;
    double m_dColumnWidth = DBL_MAX;
    int m_bFixedColumnWidth = 0;
    int m_nPNFBoxPixels = -1;
    double m_dPNFBoxValue = DBL_MAX;
    double m_dYMax = CHART_UNSET_MAXIMUM;
    double m_dYMin = DBL_MAX;
    double m_dVolMax = CHART_UNSET_MAXIMUM;
    double m_dVolMin = DBL_MAX;
    double m_dLeftYMax = CHART_UNSET_MAXIMUM;
    double m_dLeftYMin = DBL_MAX;
    double m_dIndMax = CHART_UNSET_MAXIMUM;
    double m_dIndMin = DBL_MAX;
    double m_dLeftViewMax = CHART_UNSET_MAXIMUM;
    double m_dLeftViewMin = DBL_MAX;
    int m_nCompareBaseType = 0;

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

    double m_dLastCalcClose = DBL_MAX; // the last close a builder saw; DBL_MAX after a clear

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
    double m_dLastRealValue = DBL_MAX;   // the last real-time close (or tick price)
    QString m_strMarketMap;              // the market-map group the user opened
    int m_nMarketMapCount = 0;

private:
    // The series kinds drawn against a value axis rather than the bars: no indicator
    // objects are calculated on them.
    bool IsValueAxisKind() const;
    bool IsLeftAlone(const CObjectIndex& object, int period, bool cycleItemsToo) const;
    // The calculator bound to packet 7 and the pane's context for n records.
    void PrepareBlockCalculator(CCalculator& calc, int n, int period, int fx) const;
    void CalculateObjectByKind(CObjectIndex* object, CCalculator& calc, int n);
    // The brick size in force (written back in value mode), 0 when none.
    double GetRenkoBrickSize(CObjectIndex& price, double firstClose) const;
    // The last record of packet 7 and the last value of every indicator element, times over.
    void TakeBackRenkoRecords(int times);
};
