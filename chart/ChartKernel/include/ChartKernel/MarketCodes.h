#pragma once

#include "platform/Export.h"

#include <QString>

// The fixed tables about market codes, trading screens, item codes, periods and prices
// that every chart library consults. Predicates answer 1 or 0; codes no table names fall
// through to each table's default.

// Markets.
KAVRA_EXPORT int IsStockCodeMarket(int market);
KAVRA_EXPORT int IsIndustryMarket(int market);
KAVRA_EXPORT int IsGlobalMarket(int market);
KAVRA_EXPORT int IsUSAMarket(int market);
KAVRA_EXPORT int IsFutureDomesticMarket(int market);
KAVRA_EXPORT int IsOptionDomesticMarket(int market);
KAVRA_EXPORT int IsF_O_DomesticMarket(int market, int withStock, int withOther, int withGlobal);
KAVRA_EXPORT int IsHugangtongMarket(int market, int withUSA);
KAVRA_EXPORT int IsNightMarket(int market, int withKospiFutures, int withUSA);

// Trading screens.
KAVRA_EXPORT int IsCMEDUVScreen(int screen);
KAVRA_EXPORT int IsGlobalDUVScreen(int screen);

// Texts and codes.
// The market's suffix to an item name ("-[거래소]" ...), empty for other markets.
KAVRA_EXPORT QString GetMarketCateInfo(int market);
// The continuous-contract code of an item ("KOSPI_F", "USD_F", "ES.1" ...), else the code.
KAVRA_EXPORT QString GetContinueCode(const QString& code, int market);
// The product part of an overseas code (ESZ17 gives ES).
KAVRA_EXPORT QString GetGlobalItemCode(const QString& code);
// The option type letter of an overseas option code ("C" unless the code says otherwise).
KAVRA_EXPORT QString GetGlobalCodeOPType(const QString& code);
// The market of a Hong Kong, Shanghai or Shenzhen code by its prefix; 0 for none.
KAVRA_EXPORT int GetHugangtongMarket(const QString& code);
// The code with the prefix of its market, when it has none yet.
KAVRA_EXPORT QString GetHugangtongCode(const QString& code, int market);
// The code without its market prefix.
KAVRA_EXPORT QString GetOriginalCode(const QString& code);
// 4 for the open-interest column "미결제약정", -1 for any other column name.
KAVRA_EXPORT int GetOptionPacketIndex(const QString& packetName);

// Whether the market delivers data for the period; when not, message says why for the
// user (it is emptied first).
KAVRA_EXPORT int IsValidMarket_Period(int market, int periodType, int periodValue, QString& message);

// Whether a market-indicator data request delivers data for a period, and for an item's
// market on a screen.
KAVRA_EXPORT int HasDataForCompression(int requestCode, int periodType);
KAVRA_EXPORT int HasDataForMarket(int requestCode, int useKind, int market, int screen);

// Prices: the tick size of a stock price in a price table (0 or 1; 0 for other tables),
// the price limit 30% above (upper 1) or below on the tick grid, and the money per point of
// a derivative market.
KAVRA_EXPORT double GetTickValue(int priceTable, double price);
KAVRA_EXPORT double CalcHighestLowest(int priceTable, double price, int upper);
KAVRA_EXPORT double GetMarketPointValue(int market);
