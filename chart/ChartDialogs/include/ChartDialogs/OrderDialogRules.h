#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

struct tagRealQuoteData;

// The plain rules of the order line's dialogs, apart from any window: the texts and colours
// of an order's side and kind, the price spin's step and the liquidation dialog's quotes.
namespace order_dialogs {

// Buy sides and rising prices are red, sell sides and falling prices blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// The order line's kind label, the kind over the side ("지정가\r\n매도"): sides 1 (buy) and
// 2 (sell), kinds 0 market, 1 limit, 2 stop, 3 quote watch; empty for anything else.
KAVRA_EXPORT QString OrderKindLabel(int side, int kind);
// The order line's side text: "지정가 매수 - " (1), "지정가 매도 - " (2), else empty.
KAVRA_EXPORT QString OrderSideText(int side);
// The liquidation dialog's side text: "매매구분 - 매수 (전매)" for a buy (1, 4),
// "매매구분 - 매도 (환매)" for a sell (2, 5), else empty.
KAVRA_EXPORT QString PayoffSideText(int side);

// Whether a side is a buy (1, 4) or a sell (2, 5); the order line knows only 1 and 2.
KAVRA_EXPORT bool IsBuySide(int side);
KAVRA_EXPORT bool IsSellSide(int side);

// One click of the order line's price spin: the price the user sees in the edit (typed, or
// else the stored one) moved by delta steps; no value (CHART_EMPTY_VALUE) when the step or
// the price is unknown, and the spin then does nothing.
KAVRA_EXPORT double SteppedOrderPrice(const QString& shown, double stored, double step, int delta);

// The quote a position is closed against: the buy quote for a buy, the sell quote for a
// sell; false for another side or a quote that is no number (the price then shows blank).
KAVRA_EXPORT bool PayoffQuote(int side, const tagRealQuoteData& quotes, double& price);
// The flash colour after a price: red above the order price, blue below, the current colour
// when they are equal or either is no value.
KAVRA_EXPORT COLORREF PriceFlashColour(double price, double orderPrice, COLORREF current);

} // namespace order_dialogs
