#pragma once

#include "ChartDataStore/DescriptorFields.h"
#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectRecords.h"
#include "ChartDataStore/ObjectTypes.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/CalculatorTypes.h"
#include "FormulaCalc/OptimizeRecords.h"
#include "platform/Export.h"

#include <QList>
#include <QString>

#include <array>

class CDBSubFILL;
class CDBSubINDICA;
class CDBSubOPTIMIZE;
class CDBSubPATTERN;
class CDBSubREGION;
class CDBSubSIGNAL;

// The descriptor of one chart object: its settings (one field per accessor pair, in the
// order every caller relies on), its elements with their data, its formula parameters,
// candle patterns and base lines, its data bindings, price adjustments and strategy records.
// A miss (no element, an index outside a list or its room) answers the empty value (DBL_MAX,
// -1, a default record) and leaves the descriptor as it was.
class KAVRA_EXPORT CObjectIndex {
public:
    CObjectIndex();
    CObjectIndex(ENObjectKindType kind, int yScale, const QString& logicName);
    virtual ~CObjectIndex();
    CObjectIndex(const CObjectIndex&) = delete;
    CObjectIndex& operator=(const CObjectIndex&) = delete;

    KAVRA_FIELD(ENObjectKindType, ObjectKindType, -1)
    KAVRA_FIELD(ENPriceKindType, ObjPriceType, 0)
    KAVRA_FIELD(ENObjectVolumeType, ObjVolumeType, 0)
    KAVRA_FIELD(ENVolBarColorType, ObjectVolBarType, 0)
    KAVRA_FIELD(ENObjectIndicaType, ObjIndicaType, 0)
    KAVRA_FIELD(ENCandleDataType, ObjCandleDataType, 0)
    KAVRA_FIELD(ENUSABarDataType, ObjUBarDataType, 0)
    KAVRA_FIELD(ENLineDataType, ObjLineDataType, 0)
    KAVRA_FIELD(ENObjectYScaleType, ObjYScaleType, YSCALE_ANY)
    KAVRA_FIELD(ENPatternCateType, ObjPatternType, -1)
    KAVRA_FIELD(ENTitleObjDspType, TitleObjDspType, 0)
    KAVRA_FIELD(EnNADataFillType, ObjFillDataType, 0)
    KAVRA_FLAG(ShowMaxMinData, 0)
    KAVRA_FLAG(ShowTitleName, 1)
    KAVRA_FLAG(IchimokuFiilBand, 0)
    KAVRA_FIELD(CRect, ObjTitleRect, {})

    // One field, two views: the selected element's index, and "selected" for any index but 0.
private:
    int m_ElmSelectedIndex = -1;

public:
    int GetElmSelectedIndex() const { return m_ElmSelectedIndex; }
    void SetElmSelectedIndex(int index) { m_ElmSelectedIndex = index; }
    int IsSigElmSelected() const { return m_ElmSelectedIndex; }
    void SetSigElmSelected(int index) { m_ElmSelectedIndex = index; }

    KAVRA_FIELD(int, ObjSignalCount, 0)

private:
    int m_ObjFloatingPoint = -1;

public:
    int GetObjFloatingPoint() const { return m_ObjFloatingPoint; }
    void SetObjFloatPoint(int decimals) { m_ObjFloatingPoint = decimals; }

    KAVRA_FIELD(int, MergyYScaleType, -1)
    KAVRA_FIELD(QString, MergyYScaleName, {})
    KAVRA_FIELD(int, MergySameIndex, -1)
    KAVRA_FIELD(double, LeftObjMaxValue, CHART_UNSET_MAXIMUM)
    KAVRA_FIELD(double, LeftObjMinValue, DBL_MAX)
    KAVRA_FIELD(double, SigOscMaxValue, CHART_UNSET_MAXIMUM)
    KAVRA_FIELD(double, SigOscMinValue, DBL_MAX)
    KAVRA_FIELD(double, ObjMaxValue, CHART_UNSET_MAXIMUM)
    KAVRA_FIELD(double, ObjMinValue, DBL_MAX)
    KAVRA_FIELD(int, ObjMaxIndex, -1)
    KAVRA_FIELD(int, ObjMinIndex, -1)
    KAVRA_FIELD(double, MergyMaxValue, CHART_UNSET_MAXIMUM)
    KAVRA_FIELD(double, MergyMinValue, DBL_MAX)
    KAVRA_FIELD(QString, ObjTypeName, {})
    KAVRA_FIELD(QString, ObjLogicName, {})
    KAVRA_FIELD(int, CalcObj_Type, 0)
    KAVRA_FIELD(int, CalcObjI_Info, 0)
    KAVRA_FIELD(double, CalcObjD_Info, 0.0)
    KAVRA_FIELD(double, CalcObj_Value, DBL_MAX)
    KAVRA_FLAG(AutoVolBand, 1)
    KAVRA_FLAG(VolBandDrawMax, 0)
    KAVRA_FIELD(int, VolBandSize, 10)
    KAVRA_FIELD(QString, PathChtSys, {})
    KAVRA_FIELD(QString, PathChtUser, {})

    // The counts are plain numbers (the accessors check nothing); the list operations below
    // keep to the room.
    KAVRA_FIELD(int, LogicVarCount, 0)
private:
    std::array<tagFuctionParam, LOGIC_PARAM_ROOM> m_LogicFuncParams{};

public:
    KAVRA_FIELD(int, LogicPatternCount, 0)
private:
    std::array<tagCANDLEPTINFO, LOGIC_PATTERN_ROOM> m_LogicCandlePTs{};

public:
    KAVRA_FIELD(int, LogicBaseCount, 0)
private:
    std::array<tagBaseParam, LOGIC_BASE_ROOM> m_LogicBaseParams{};

public:
    KAVRA_FIELD(double, BaseRatioValue, DBL_MAX)
    KAVRA_FLAG(ObjectKagiDraw, 0)
    KAVRA_FIELD(EnObjectDataType, ObjDataKindType, 0)
    KAVRA_FIELD(QString, ObjCompCode, {})
    KAVRA_FIELD(QString, ObjCompMarket, {})
    KAVRA_FIELD(QString, ObjCompMkTask, {})
    KAVRA_FIELD(QString, ObjCompGubun, {})
    KAVRA_FIELD(int, ObjCompTimeSeries, 0)
    KAVRA_FIELD(QString, ObjRealKey, {})
    KAVRA_FIELD(double, ObjCompPrevClose, DBL_MAX)
    KAVRA_FIELD(double, ObjCompPrevClose_Sell, DBL_MAX)
    KAVRA_FIELD(int, ObjFrequncy, -1)
    KAVRA_FIELD(int, ObjFrqValue, 1)
    KAVRA_FLAG(N_MAPeriodSignal, 0)
    KAVRA_FLAG(N_MAPriceRatio, 0)
    KAVRA_FLAG(SwingPointObject, 0)
    KAVRA_FLAG(IssueInfoObject, 0)
    KAVRA_FIELD(int, CompareStartTime, -1)
    KAVRA_FIELD(int, CompareEndTime, -1)
    KAVRA_FLAG(ZiaZagFormular, 0)

private:
    double m_ObjPacketNewTimerDT = DBL_MAX;

public:
    double GetObjPacketNewTimerDT() const { return m_ObjPacketNewTimerDT; }
    void SetObjLogicNewTimerDT(double dateTime) { m_ObjPacketNewTimerDT = dateTime; }

    KAVRA_FIELD(EnFXBuySellType, 1TickBSImpType, FXBS_NONE)
    KAVRA_FIELD(int, SPIndicaObject, 0)
    KAVRA_FLAG(ObserveIndex, 0)
    KAVRA_FIELD(COLORREF, IChimokuUpCloud, 0x5BADFF)
    KAVRA_FIELD(COLORREF, IChimokuDnCloud, 0xC09E7D)
    KAVRA_FIELD(int, LabelTextDirect, 0)
    KAVRA_FIELD(int, MARegionBox, 0)
    // The price box of a moving average (MARegionBox: line index * 2 + 0 for the high-low
    // range, + 1 for the closes; -1 off). Mode 0 steps the box to the next line, off after
    // the last; mode 1 keeps the line and takes the range from highLow (1 high-low, 0
    // closes), an object whose box is off staying off. Other modes change nothing.
    void ChangeMARegionBox(int highLow, int mode);
    KAVRA_FLAG(OptEnterExitLine, 1)
    KAVRA_FIELD(COLORREF, OptProfitLineColor, 0x0000FF)
    KAVRA_FIELD(COLORREF, OptLossLineColor, 0xFF0000)
    KAVRA_FIELD(int, OptEnterExitLineStyle, 0)
    KAVRA_FIELD(int, OptEnterExitLineWeight, 1)

private:
    int m_DSPUnpaidPL = 1;

public:
    int IstDSPUnpaidPL() const { return m_DSPUnpaidPL; }
    void SetOptDSPUnpaidPL(int show) { m_DSPUnpaidPL = show; }

    // Elements and their data (ObjectIndexData.cpp). The first int is the element (0 the
    // main series); the column an ENPacketDataType; index -1 the last value.
    CObjectElement* AddObjElement(const QString& name, ENPacketStructType structType);
    CObjectElement* AddObjEmptyElement();
    CObjectElement* AddObjSigElement(COLORREF colour);
    int GetObjElementCount() const { return int(m_arrElement.size()); }
    CObjectElement* GetObjElement(int element) const;
    CObjectElement* GetObjSigElement() const { return m_pSigElement; }
    // 1 when the object has elements and every one is drawn with no pen (line style 5).
    int IsElmLineHided() const;
    int GetObjElmNameIndex(const QString& name, int byOriginalName) const;
    QString GetElmLineName(int element) const;
    // The pen style of an element's line (5 hides it); -1 without the element.
    int GetElmLineStyle(int element) const;
    QString GetObjLogicFormular(int element) const;
    void DeleteObjectIndex();
    void DeleteAllObjectIndex(int withParams);
    void ClearAllObjPacket();

    int AddObjLogicData(int element, double value);
    // AddObjLogicData of each of values[0..count), in order.
    int AddObjLogicValues(int element, const double* values, int count);
    int AddObjLogicData(int element, ENPacketDataType column, double value);
    int AddObjLogicBasicData(int element, const tagPacketCoreData& bar);
    int InsertObjLogicData(int element, int index, double value);
    int InsertObjLogicBasicData(int element, int index, const tagPacketCoreData& bar);
    int UpdateObjLogicData(int element, double value);
    int UpdateObjLogicData(int element, ENPacketDataType column, int index, double value);
    // Adds the value to one cell of the element's row at index (negative: the last row).
    int UpdateAddObjLogicData(int element, ENPacketDataType column, double value, int index);
    int UpdateObjLogicBasicData(int element, const tagPacketCoreData& bar);
    int AddShiftObjLogicData(int element, double value);
    int AddShiftObjLogicData(int element, ENPacketDataType column, double value);
    int AddShiftObjLogicBasicData(int element, const tagPacketCoreData& bar);
    int AddObjLogicSameLastData(int element);
    int AddObjLogicSameLastBasic(int element);
    int AddObjLogicLastAvailData(int element, double value);
    int UpdateObjLogicLastAvailData(int element, double value);
    int AddObjLogicTimerSameBasic(int element, double dateTime);
    int AddObjLogicTimerFillValue(int element, double dateTime, double value);
    double GetObjLogicData(int element, int index) const;
    double GetObjLogicData(int element, ENPacketDataType column, int index) const;
    tagPacketCoreData GetObjLogicBasicData(int element, int index) const;
    int GetObjPacketCount(int element, ENPacketDataType column) const;
    int GetObjLogicAvailIndex(int element, ENPacketDataType column) const;
    // The base a compare analysis relates to: the element's value of the column at the bar
    // (-1 the last), stored as the base ratio value (no value when the bar has none).
    void SetBaseRatioValue(int element, int index, ENPacketDataType column);
    // The close a compared series' change is measured from at the bar (-1 the last): ratio
    // type 1 the close before it; ratio type 0 the stored previous close on intraday
    // periods, on daily periods (and longer ones before their last bar) the close before
    // it, the stored one when there is none. No value for another ratio type.
    double GetObjCompPrevClose(ENPacketPeriodType period, int index, int ratioType) const;
    int CopyObjLogicData(int element, const CPacketMemory* source);

    int AddObjSigLogicData(double value);
    int UpdateObjSigLogicData(double value);
    int AddShiftObjSigLogicData(double value);
    double GetObjSigLogicData(int index) const;
    void SetObjSigValidStart(int index);

    int GetObjValidStart(int element) const;
    void SetObjValidStart(int element, int index);
    int GetObjValidEnd(int element) const;
    void SetObjValidEnd(int element, int index);
    int GetObjShiftXSize(int element) const;
    void SetObjShiftXSize(int element, int bars);
    // The largest forward shift of the elements, 0 without elements.
    int CalcObjShiftXSize() const;
    // The draw type of an element; 0 (a line) without the element, which a set ignores.
    ENObjectIndicaType GetLogicObjDrawType(int element) const;
    void SetLogicObjDrawType(int element, ENObjectIndicaType type);

    // Formula lists (ObjectIndexLists.cpp): by position within the room; outside it the
    // default record and nothing stored.
    tagFuctionParam GetLogicFuncParam(int i) const;
    void SetLogicFuncParam(int i, const tagFuctionParam& param);
    tagCANDLEPTINFO GetLogicCandlePT(int i) const;
    void SetLogicCandlePT(int i, const tagCANDLEPTINFO& candle);
    tagBaseParam GetLogicBaseParam(int i) const;
    void SetLogicBaseParam(int i, const tagBaseParam& base);

    // Integer property slots of the price and the volume object (0-31). On a price object
    // with an element the style slots 0-13 and 15-20 are its first element's colour sets,
    // unchanged colour, line and gradient (ObjectIndex.cpp), which its renderers draw with.
    void SetPrice_ObjPropertyInfo(int slot, int value);
    int GetPrice_ObjPropertyInfo(int slot) const;
    // By side: 0 the set above, 1 the sell side's set of a one-tick FX chart.
    void SetPrice_ObjPropertyInfo(int slot, int value, int side);
    int GetPrice_ObjPropertyInfo(int slot, int side) const;
    void SetVolume_ObjPropertyInfo(int slot, int value);
    int GetVolume_ObjPropertyInfo(int slot) const;

    void AddDataBinding(int first, int second, const QString& firstText, const QString& secondText, int third);
    int GetDataBindingCount() const { return int(m_arrDataBinding.size()); }
    tagDataBindingInfo GetDataBindingInfo(int n) const;
    void ClearDataBindingInfo() { m_arrDataBinding.clear(); }

    void AddAdjustPriceContent(const tagRATEModifyInfo& info);
    int InsertAdjustPriceContent(int i, const tagRATEModifyInfo& info);
    tagRATEModifyInfo GetAdjustPriceContent(int i) const;
    int SetAdjustPriceContent(int i, const tagRATEModifyInfo& info);
    int GetAdjustPriceCount() const { return int(m_arrAdjustPrice.size()); }
    void ClearAdjustPriceContent() { m_arrAdjustPrice.clear(); }
    // A row inserted into the series the object's marks stand on, at bar index: the issue
    // notes and price adjustments of that bar and later ones move one bar on.
    void InsertAdjustIndex(int index);

    void SetOptimizeLogic(const tagOptimizeLogic& logic) { m_OptimizeLogic = logic; }
    tagOptimizeLogic GetOptimizeLogic() const { return m_OptimizeLogic; }
    void SetOptimizeConfig(tagOptimizeSetup setup) { m_OptimizeSetup = setup; }
    tagOptimizeSetup GetOptimizeConfig() const { return m_OptimizeSetup; }
    void SetOptimizeStopLoss(tagOptimizePayoff payoff) { m_OptimizePayoff = payoff; }
    tagOptimizePayoff GetOptimizeStopLoss() const { return m_OptimizePayoff; }

    // Event watch (ObjectIndexData.cpp): the value an element's series had at the last
    // check of an event rule, kept per element, value type, watched value and direction
    // (the rules of one object each see their own last value). DBL_MAX when none is kept.
    double GetElmEventPrevValues(int element, int valueType, double value, int direction) const;
    void SetElmEventPrevValues(int element, int valueType, double value, int direction, double current);

    // Stored logic (ObjectIndexLoaders.cpp). LoadNewObjLogicDB finds the logic file of the
    // object's name and kind under the user's and the system's chart folders (the user's
    // "New_" copy first) and loads it; non-zero when found and read.
    int LoadNewObjLogicDB(int load, int userFlag, int loadOption);
    // Each element of an indicator or market object takes the pens and draw type of the line
    // of its place in the object's logic file, found and read once for all of them; the
    // number of elements set.
    int LoadNewObjLogicProperties();
    int LoadObjIndicaParamCount(int loadOption);
    tagFuctionParam LoadObjIndicaParam(int i, int loadOption);
    // The path of the logic file LoadNewObjLogicDB reads, empty when none exists.
    QString FindObjLogicFile() const;
    // The same, each candidate path looked at through isFile (a reading scope's kept answers).
    QString FindObjLogicFile(bool (*isFile)(const QString& path)) const;
    // The settings of a market, news or comparison-analysis object made by name, read from
    // the market item files (ChartDataStore/MarketItemSection.h) in the section of the
    // object's value scale: a market or news item's "<name>.ind" in the Market folder (the
    // user's "New_" copy first, then the system's), a comparison
    // analysis' user copy "New_<name>.ind" in the user's Indica folder, else the system's
    // "comp<suffix>.ind" of its scale. With load 0 only whether such settings exist. Non-zero
    // when found; then the market and news loaders make the elements anew from the lines
    // (at most six, the sub-series a market record carries), the comparison loader sets the
    // lines the object has and takes the file's variables as its parameters.
    int LoadObjLogicMarket(int load);
    int LoadObjLogicNews(int load);
    int LoadCompANALObjProperty(int load);
    static constexpr int kMarketLineRoom = 6;
    // A record read from a logic file, laid into the descriptor: elements, parameters, base
    // lines, patterns and draw settings, each list cut to its room. 1 done.
    int LoadLogicRecord(const CDBSubINDICA& record);
    int LoadLogicRecord(const CDBSubSIGNAL& record);
    int LoadLogicRecord(const CDBSubREGION& record);
    int LoadLogicRecord(const CDBSubFILL& record);
    int LoadLogicRecord(const CDBSubPATTERN& record);
    int LoadLogicRecord(const CDBSubOPTIMIZE& record);

private:
    CPacketMemory* ElementPacket(int element, const char* operation) const;
    // The element whose drawing settings a price object's style slots are; null for other
    // objects and an object without elements.
    CObjectElement* PriceStyleElement() const;

    QList<CObjectElement*> m_arrElement;
    CObjectElement* m_pSigElement = nullptr;
    std::array<int, 32> m_arrPriceProperty{};
    std::array<int, 32> m_arrVolumeProperty{};
    std::array<int, 32> m_arrPricePropertySell{};
    QList<tagDataBindingInfo> m_arrDataBinding;
    QList<tagRATEModifyInfo> m_arrAdjustPrice;
    tagOptimizeLogic m_OptimizeLogic;
    tagOptimizeSetup m_OptimizeSetup;
    tagOptimizePayoff m_OptimizePayoff;
    struct EventPrevValue {
        int element;
        int valueType;
        double value;
        int direction;
        double last;
    };
    QList<EventPrevValue> m_arrEventPrev;
};
