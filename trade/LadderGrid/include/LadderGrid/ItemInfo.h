#pragma once

#include "platform/Export.h"

#include <QString>

// The quote record of the ladder's current item, filled by the ladder control from its
// query answers and real-time records. Members are named; the numeric index that stored
// layouts and the control's field tables use addresses the doubles through Value/Ref
// (0 upper limit, 1 lower limit, 2 low, 3 high, 4 decimals, 6 current price,
// 9 reference, 10 marked price, 11-20 sell prices, 21-30 buy prices, 31-40 sell
// quantities, 41-50 buy quantities, 51-60 sell counts, 61-70 buy counts, 91-94 totals,
// 105 projected price; 112 doubles in all).
struct KAVRA_EXPORT SItemInfo {
    enum { DOUBLES = 112, LEVELS = 10 };

    double m_dUpperLimit = 0.0;     // 0
    double m_dLowerLimit = 0.0;     // 1
    double m_dLow = 0.0;            // 2
    double m_dHigh = 0.0;           // 3
    double m_dDecimals = 0.0;       // 4
    double m_dTickUnit = 0.0;       // 5
    double m_dCurPrice = 0.0;       // 6
    double m_dValue7 = 0.0;         // 7
    double m_dValue8 = 0.0;         // 8
    double m_dRefPrice = 0.0;       // 9
    double m_dMarkPrice = 0.0;      // 10
    double m_dSellPrice[LEVELS] = {};   // 11-20, best first
    double m_dBuyPrice[LEVELS] = {};    // 21-30
    double m_dSellQty[LEVELS] = {};     // 31-40
    double m_dBuyQty[LEVELS] = {};      // 41-50
    double m_dSellCount[LEVELS] = {};   // 51-60
    double m_dBuyCount[LEVELS] = {};    // 61-70
    double m_dExtra[20] = {};           // 71-90
    double m_dTotalSellQty = 0.0;       // 91
    double m_dTotalBuyQty = 0.0;        // 92
    double m_dTotalSellCount = 0.0;     // 93
    double m_dTotalBuyCount = 0.0;      // 94
    double m_dMore[10] = {};            // 95-104
    double m_dProjectedPrice = 0.0;     // 105
    double m_dTail[6] = {};             // 106-111

    QString m_strText0;
    QString m_strCode;
    QString m_strText2;
    QString m_strText3;
    QString m_strText4;         // the marker text: the trading phase ("P" opening, "A" closing auction)
    QString m_strStockType;     // sent as "_STOCK_TYPE_"
    QString m_strMarketType;    // sent as "_MARKET_TYPE_"; "1" the HSX market
    QString m_strText7;
    int m_nFlag1 = 1;
    int m_nFlag2 = 0;
    QString m_strTexts[4];
    int m_bProjection = 0;

    // The double at a numeric index; 0 (and writes dropped) outside 0..111.
    double Value(int index) const;
    double& Ref(int index);
    int Decimals() const { return int(m_dDecimals); }
    static bool IsHsxMarket(const QString& marketType) { return marketType == QLatin1String("1"); }
};
