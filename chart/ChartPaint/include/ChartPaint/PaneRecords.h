#pragma once

#include "ChartDataStore/ObjectRecords.h"
#include "ChartDialogs/BaseLineInfo.h"
#include "ChartDialogs/LogicIndicaDB.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/UserIndicaDB.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/RecordByValue.h"
#include "ChartKernel/SpecialPresets.h"
#include "FormulaCalc/CalculatorTypes.h"
#include "FormulaCalc/LogicRecords.h"
#include "FormulaCalc/OptimizeRecords.h"
#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

// The records a pane exchanges with its host, its dialogs and its blocks. Each is copied
// member by member (texts and lists by value), and its assignment hands back a copy of the
// assigned record, not a reference, as every caller of these records expects. The one-bar
// record is ChartKernel's tagPacketCoreData, the base line, data binding and price
// adjustment records are the descriptor library's, the formula parameter, the strategy and
// the signal, region, fill and pattern records the formula calculator's.

// Which part of a chart's property record a caller exchanges: -1 everything, 0 the frame,
// 1 drawing, 2 events, 3 the price, 4 and 6 value axes and objects, 5 the time axis, 7 value
// axes and objects when an item's analysis tools are saved, 8 order lines only.
using ENPropertyChgType = int;
// Applying an object's record with this mode keeps the object's data bindings.
constexpr ENPropertyChgType PROPERTY_CHANGE_KEEP_BINDINGS = 11;

// One entry of a pane's trade lists.
struct CTradeItem {
    KAVRA_RECORD_BY_VALUE(CTradeItem)
    int nSide = 0; // 1 and -1 select the two sides
    int nIndex = -1;
    double dDateTime = DBL_MAX;
    QString strText;
    double dAmount = 0.0;
    int nFlag = 0;
};

// One user line of a pane.
struct tagUserLineInfo {
    KAVRA_RECORD_BY_VALUE(tagUserLineInfo)
    int nLineID = -1;
    tagFixedText<15> strName; // 14 characters at most
    COLORREF crColor = 0;
    int nStyle = 0;
    int nWeight = 1;
    double dValue = DBL_MAX;
    int nFlag = 1;
};

// One market-map entry; FindMarketMapInfo looks it up by its key.
struct tagMarketMapInfo {
    KAVRA_RECORD_BY_VALUE(tagMarketMapInfo)
    QString strKey;
    int nIndex = -1;
    QString strText2;
    QString strText3;
    std::array<double, 3> dValues{DBL_MAX, DBL_MAX, DBL_MAX};
    std::array<double, 4> dPairs{0.0, 0.0, 0.0, 0.0};
    COLORREF crColor = 0xFFFFFF;
    std::array<double, 6> dFurther{0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// One market object.
struct tagMarketObjInfo {
    KAVRA_RECORD_BY_VALUE(tagMarketObjInfo)
    QString strName;
    int nKind = 6;
    QString strText1;
    QString strText2;
    QString strText3;
    std::array<int, 3> nSettings{0, 0, 0};
    int nIndex1 = -1;
    int nSetting = 0;
    int nIndex2 = -1;
};

// The compare-chart base of a block: the ten int settings, the base bar and its date-time.
struct tagCOMPAREBaseInfo {
    int nScaleType = -1; // 0 moves the base to the middle of the visible bars
    int nSecond = 0;
    int nBaseIndex = -1;
    std::array<int, 8> nSettings{0, 1, 1, 0, 0, 0, 0, 1};
    double dDateTime = DBL_MAX;
};

// An order exchanged with the trading side: a notice the host passes to the order lines,
// or a request the chart sends to the host. The keys are the trading side's identifiers,
// compared as opaque texts. The password is held in memory for the requests only; it is
// never written, logged or shown.
struct tagOrderLinkInfo {
    KAVRA_RECORD_BY_VALUE(tagOrderLinkInfo)
    int nCtrlID = -1;          // in a request: the chart window's control id
    QString strItemCode;
    int nSide = -1;            // 1 buy, 2 sell; in notices also 4 buy and 5 sell position
    int nRequest = -1;         // in a request: 0 new, 1 modify, 2 cancel, 6 payoff settings
    int nFillKind = -1;        // 0 an open order, otherwise a filled position
    QString strAcceptKey;
    QString strOrderKey;       // identifies an order line
    QString strOrgOrderKey;    // the order a modification replaces
    QString strAccount;
    QString strPassword;
    double dPrice = DBL_MAX;
    double dPrice2 = DBL_MAX;  // in a payoff request the current sell (buy line) or buy price
    int nQuantity = -1;        // in notices the open quantity
    quint8 byOrderType = 255;  // 1 limit, 2 stop, 0 not classified
    quint8 byPayoff1 = 0;
    quint8 byPayoff2 = 0;
    QString strReserved;
};

// The date-times of one point-and-figure column.
struct tagPNFPacketDateTime {
    KAVRA_RECORD_BY_VALUE(tagPNFPacketDateTime)
    QList<double> arrFirst;
    QList<double> arrSecond;
};

// One entry of the hour-change and date-change lists; the add operations set all three.
struct tagDATEChangeInfo {
    int nIndex;
    double dDateTime;
    double dValue;
};

struct tagNEWSContentInfo {
    KAVRA_RECORD_BY_VALUE(tagNEWSContentInfo)
    double dDateTime = DBL_MAX;
    int nIndex = -1;
    QString strText;
};

struct tagConcernBuySell {
    KAVRA_RECORD_BY_VALUE(tagConcernBuySell)
    int nKind = 0;
    double dPrice1 = DBL_MAX;
    double dPrice2 = DBL_MAX;
    int nIndex = -1;
};

// The pattern-search region handed to the host.
struct tagSIRegionData {
    KAVRA_RECORD_BY_VALUE(tagSIRegionData)
    double dStartX = DBL_MAX;
    double dEndX = DBL_MAX;
    std::array<QString, 7> strTexts;
};

// A strategy's three records together.
struct tagOptimizeTradeInfo {
    tagOptimizeLogic logic;
    tagOptimizePayoff payoff;
    tagOptimizeSetup setup;
};

// The order signal of a strategy.
struct tagStrategyOrderInfo {
    KAVRA_RECORD_BY_VALUE(tagStrategyOrderInfo)
    int nSignal = -1;
    double dPrice = DBL_MAX;
    std::array<QString, 5> strTexts;
    int nValue1 = -1;
    int nValue2 = -1;
    QString strText;
    int nQuantity = 1;
    double dValue = DBL_MAX;
    int nValue3 = -1;
};
