// The ladder of each control type. The other layouts join the switch as they are built.
#include "LadderOrder/LadderFactory.h"

#include "LadderOrder/LadderOrderCommon.h"

#include <new>

CLadderOrderBase* CreateLadderOfType(int controlType, int subType, const LadderCreateInfo& info)
{
    Q_UNUSED(subType);
    switch (controlType) {
    case 0:
        return new (std::nothrow) CLadderOrderCommon(info);
    default:
        return nullptr;
    }
}

bool RequestSpreadQuotesOf(CLadderOrderBase* ladder, const QString& code1, const QString& code2, int domestic)
{
    Q_UNUSED(ladder);
    Q_UNUSED(code1);
    Q_UNUSED(code2);
    Q_UNUSED(domestic);
    return false;
}
