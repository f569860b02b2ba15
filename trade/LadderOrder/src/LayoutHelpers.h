#pragma once

// Pieces the ladder layouts share: fixed colours, the translated texts, the cancel buttons
// of the totals rows, scrolling the price panel to a marked row and the "Alignment" toggle.

#include "platform/WinTypes.h"

#include <QString>

#include <initializer_list>
#include <utility>

class CDNCell_Base;
class CGridManBase;
class CParseProperty;
struct CCellXY;
struct SHogaRowEntry;

namespace ladderlayout {

constexpr COLORREF kRed = RGB(230, 55, 60);
constexpr COLORREF kBlue = RGB(35, 100, 230);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kButtonGrey = RGB(92, 92, 92);
constexpr COLORREF kTotalsGrey = RGB(210, 210, 210);
constexpr COLORREF kInputBack = RGB(200, 200, 230);
constexpr COLORREF kCancelSell = RGB(82, 105, 149);
constexpr COLORREF kCancelBuy = RGB(167, 82, 84);
constexpr COLORREF kClosedBack = RGB(185, 107, 38);
constexpr int kFormat38 = 38;
constexpr double kPriceEpsilon = 5e-9;

// A text of the layout as the screen's language shows it.
QString Tr(const char* text);

// One cancellation of a totals-row button: marker type, side and column kind.
struct CancelTarget {
    int type;
    int side;
    int kind;
};

// Cancels the markers of every target and submits them together, so that one
// confirmation covers them all.
int CancelAndSubmit(CGridManBase* grid, std::initializer_list<CancelTarget> targets);

// Scrolls the price panel so that the row stands in its middle.
void ScrollRowToMiddle(CGridManBase* grid, int row);

// A sell title (kinds 5 and 3) scrolls to the highest marked row of its column, a buy
// title (6 and 4) to the lowest; nothing when the column holds no marker.
void ScrollToColumnEdge(CGridManBase* grid, int kind);

// The "Alignment" button of a totals row: its mark toggles and the fixed-quote setting
// follows it through the control's bag, which the layout then applies again.
void ToggleFixedQuotes(CGridManBase* grid, CDNCell_Base* button);

// A market-price button: a click places a market order of the button's side, a drag out
// of the grid cancels the orders in the cell; the double-click after a click is not a
// second order.
int MarketButtonAction(CGridManBase* grid, CCellXY* pressed, int dragState, int single);

// A click on a title: the price title (button 0) centres the current price and raises
// event 500 ("QTY"); an order or stop title scrolls to its column's edge marker.
void TitleClick(CGridManBase* grid, int button, int kind);

// Writes the settings a layout does not offer ("1") or does ("0") into the bag, then has
// the short keys read the bag again.
void MarkSettings(CGridManBase* grid, CParseProperty* bag, std::initializer_list<std::pair<const char*, const char*>> marks);

// The price cell of a row shows its price, blue above the reference price, red below,
// black at it.
void ShowRowPrice(CGridManBase* grid, CDNCell_Base* price, const SHogaRowEntry& entry);

} // namespace ladderlayout
