// The ladder of each control type. The other layouts join the switch as they are built.
#include "LadderOrder/LadderFactory.h"

#include "LadderOrder/LadderOrderCommon.h"
#include "LadderOrder/LadderOrderVariants.h"

#include <new>

CLadderOrderBase* CreateLadderOfType(int controlType, int subType, const LadderCreateInfo& info)
{
    Q_UNUSED(subType);
    switch (controlType) {
    case 0:
        return new (std::nothrow) CLadderOrderCommon(info);
    case 1:
        return new (std::nothrow) CLadderOrderJango(info);
    case 2:
        return new (std::nothrow) CLadderOrderMiche(info);
    case 5:
        return new (std::nothrow) CLadderOrderCurPrice(info);
    case 11:
        return new (std::nothrow) CLadderOrderSpread(info);
    default:
        return nullptr;
    }
}

bool RequestSpreadQuotesOf(CLadderOrderBase* ladder, const QString& code1, const QString& code2, int domestic)
{
    auto* spread = dynamic_cast<CLadderOrderSpread*>(ladder);
    if (!spread)
        return false;
    spread->RequestSpreadQuotes(code1, code2, domestic ? TRUE : FALSE);
    return true;
}
