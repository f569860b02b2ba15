#pragma once

#include "platform/Export.h"

#include <QString>

#include <vector>

class CParseMulti;
class CParseProperty;
class CSet_Order;

// What the confirmation records need of the current item besides the orders themselves.
struct KAVRA_EXPORT ConfirmItemInfo {
    QString marketType;
    QString stockType;
    QString currentRowPrice;   // price text of the current price's row; empty when none
};

// The largest queue whose records are shown sorted by their target order numbers.
constexpr int kConfirmSortLimit = 100;
// New orders above this quantity are sent in pieces of it.
constexpr int kOrderPieceQuantity = 500000;

// Fills one confirmation record with the order's keys of the market mode, in the mode's
// order. The password itself never reaches the screen: the record carries "****" when
// one is set and the empty text when none is.
KAVRA_EXPORT void FillConfirmRecord(CParseProperty& record, const CSet_Order& order, int marketMode,
                                    const ConfirmItemInfo& item);
// The count notice of a queue of more than one order and the split notice of a large order.
KAVRA_EXPORT void AddConfirmNotices(CParseProperty& record, const CSet_Order& order, int count);
// Orders the queue for the screen: up to 100 records by target order number read as an
// integer, largest first, equal numbers in queue order; a longer queue stays as it is.
KAVRA_EXPORT std::vector<CSet_Order*> SortForConfirm(const std::vector<CSet_Order*>& queue);
// The whole confirmation set of a queue (sorted as above), one record per order.
KAVRA_EXPORT void BuildConfirmSet(CParseMulti& set, const std::vector<CSet_Order*>& queue, int marketMode,
                                  const ConfirmItemInfo& item);
// The host event that asks the screen: 1/2/11/12 for plain orders, 201/202/211/212 for group orders.
KAVRA_EXPORT int ConfirmEventNumber(int groupOrder, int confirmOption, int marketMode);
// Only the exact reply "OK" lets the orders go.
KAVRA_EXPORT bool ConfirmAccepted(const QString& reply);
// A translated text with its one "%d" or "%s" placeholder filled; the translation is never
// used as a format string, so a translation without the placeholder stays as it is.
KAVRA_EXPORT QString TranslatedWithNumber(const char* text, qint64 number);
