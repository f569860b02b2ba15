#include "families/FamilyCall.h"

#include "Messages.h"

namespace formula {

const CPacketMemory* FamilyCall::Store()
{
    if (!calc.m_pPacketMemory)
        Fail(QString::fromUtf16(message::kStoreMissing).arg(name));
    return calc.m_pPacketMemory;
}

} // namespace formula
