#pragma once

#include "platform/Export.h"

#include <QString>

#include <cstdint>

// One stock or futures contract of the quote board. Signs hold one character "1" to "5"
// (1 ceiling, 2 rise, 3 unchanged, 4 floor, 5 fall); prices are integers in 1/1000 of the
// display unit for stocks and 1/100 for futures. Every "changed" flag marks a value that the
// last real-time record changed, so that its cell flashes.
struct ST_STOCKDATA_LEVEL {
    char16_t bidSign = 0;
    int32_t bidPrice = 0;
    int32_t bidVolume = 0;
    int32_t bidPriceChanged = 0;
    int32_t bidVolumeChanged = 0;
    char16_t offerSign = 0;
    int32_t offerPrice = 0;
    int32_t offerVolume = 0;
    int32_t offerPriceChanged = 0;
    int32_t offerVolumeChanged = 0;
};

struct ST_STOCKDATA {
    QString code;
    char16_t priceSign = 0;
    int32_t lastPrice = 0;
    int32_t lastPriceChanged = 0;
    char16_t changeSign = 0;
    int32_t change = 0;
    int32_t changeChanged = 0;
    float changeRate = 0;
    int32_t tradeValue = 0;
    int32_t volumeChanged = 0;
    int32_t matchVolume = 0;
    int32_t putThroughVolume = 0;
    int32_t totalVolume = 0;
    int32_t referencePrice = 0;
    char16_t averageSign = 0;
    int32_t averagePrice = 0;
    int32_t averageChanged = 0;
    int32_t ceilingPrice = 0;
    int32_t floorPrice = 0;
    char16_t openSign = 0;
    int32_t openPrice = 0;
    int32_t openChanged = 0;
    char16_t highSign = 0;
    int32_t highPrice = 0;
    int32_t highChanged = 0;
    char16_t lowSign = 0;
    int32_t lowPrice = 0;
    int32_t lowChanged = 0;
    ST_STOCKDATA_LEVEL level[10];
    char16_t expectedSign = 0;
    int32_t expectedPrice = 0;
    int32_t expectedChanged = 0;
    // 'P' during the opening call, 'A' during the closing call.
    char sessionCode = 0;
    QString contractStatus;
    int32_t foreignBuyVolume = 0;
    int32_t foreignBuyChanged = 0;
    int32_t foreignSellVolume = 0;
    int32_t foreignSellChanged = 0;
    double quantityToIndex = 0;
    double currentWeight = 0;
    int32_t sellOrderVolume = 0;
    int32_t sellOrderVolumeChanged = 0;
    int32_t buyOrderVolume = 0;
    int32_t buyOrderVolumeChanged = 0;
    int32_t sellOrderCount = 0;
    int32_t sellOrderCountChanged = 0;
    int32_t buyOrderCount = 0;
    int32_t buyOrderCountChanged = 0;
    // YYYYMMDD.
    int32_t maturity = 0;
    int32_t openInterest = 0;
    double openInterestChange = 0;
    // The grid row the record was last drawn in; -1 when it is not shown.
    int32_t row = -1;
};

// A futures code: trimmed, at least 6 characters, beginning with "VN30F".
KAVRA_EXPORT bool IsBoardFuturesCode(const QString& code);
