#pragma once

#include "platform/Export.h"

#include <QString>

class CLadderOrderBase;
struct LadderCreateInfo;

// The ladders of the control types, in one place so that a new layout is added here and
// nowhere else. The host window calls these.

// A new ladder of the control type (0 common, 1 balance, 2 depth, 5 current price, 11
// spread), not yet created as a window; null for a type without a ladder. The current-price
// ladder also takes the subtype.
KAVRA_EXPORT CLadderOrderBase* CreateLadderOfType(int controlType, int subType, const LadderCreateInfo& info);

// Asks a spread ladder for the quotes of its two legs; false (nothing asked) for any other
// ladder.
KAVRA_EXPORT bool RequestSpreadQuotesOf(CLadderOrderBase* ladder, const QString& code1, const QString& code2,
                                        int domestic);
