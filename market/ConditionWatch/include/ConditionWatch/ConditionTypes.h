#pragma once

#include "platform/WinMessages.h"
#include "platform/WinTypes.h"

#include <QChar>

// The vocabulary shared by the manager, the items and the list controls.

// Item type: stock "S", index "I", futures "F". -1 stands for every item type in queries
// and is what an unknown item-type text converts to.
enum typeItem : int { typeItemAll = -1, typeItemStock = 0, typeItemIndex = 1, typeItemFutures = 2 };
constexpr int kItemTypeCount = 3;

enum typeControl : int { typeControlCondition = 0, typeControlSignal = 1 };
constexpr int kControlTypeCount = 2;

// One side of a comparison: none, strictly less, less or equal.
enum typeSign : int { typeSignNone = 0, typeSignLess = 1, typeSignLessEqual = 2 };

// The quote value a condition watches: the value index of a snapshot.
enum typeTargetIndex : int {
    typeTargetPrice = 0,
    typeTargetChange = 1,
    typeTargetRate = 2,
    typeTargetTradeVolume = 3,
    typeTargetVolume = 4,
    typeTargetBid = 5,
    typeTargetOffer = 6,
};
constexpr int kTargetCount = 7;

// A price as read from a snapshot: its sign mark and its value.
struct tfloat {
    QChar sign;
    float value = 0;
};

// Sent by the manager or an item to every registered list control: wParam a zero-terminated
// UTF-16 event name ("ADDROW", "UPDATEROW", "REMOVEROWS", "REFRESH"), lParam the item
// (CDataBase*), for "REMOVEROWS" the QStringList* of the removed IDs, for "REFRESH" 0.
// Both pointers are valid only during the call.
constexpr UINT WM_CONDITION_EVENT = WM_USER + 5000;
// Sent by the manager to the condition list controls: wParam 0, lParam the CSise* that changed.
constexpr UINT WM_CONDITION_QUOTE = WM_USER + 5001;
