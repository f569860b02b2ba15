#pragma once

#include "platform/Export.h"

#include <QString>

class CGridManBase;

namespace LadderDeriv {

class CLadderOrderBase;

// The refusal shown when the grid's account is not a general account.
inline const QString kGeneralAccountOnly =
    QStringLiteral("본 화면은 일반계좌만 사용할 수 있습니다. (계좌유형은 4008 화면에서 변경 가능)");

// The boards' send step for the framework's queued orders. The boards place no orders:
// for an account that is not general the form hears event 400 with the refusal; otherwise
// the order-management library is told the block's size and each order is handed to the
// board's SendOrder, which sends nothing. Queued orders are then logged, the form hears
// event 400 that they were not sent, and the queue is emptied. Always 0: nothing was sent.
KAVRA_EXPORT int SubmitDerivBlock(CGridManBase* grid, CLadderOrderBase* ladder);

} // namespace LadderDeriv
