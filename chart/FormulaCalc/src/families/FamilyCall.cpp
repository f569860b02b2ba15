/*
 * Reads a call's arguments and turns a missing argument or data store into a recorded error.
 */
#include "families/FamilyCall.h"

#include "Messages.h"

namespace formula {

FamilyCall::~FamilyCall()
{
    // Checked last, so that an evaluator's own, more specific error is kept.
    if (m_bArgumentMissing && !Failed())
        Fail(QString::fromUtf16(message::kMissingArgument).arg(name));
}

CPacket FamilyCall::Read()
{
    // The parenthesis is not consumed, so further reads come back empty too.
    if (calc.m_eToken == TOKEN_RIGHT_PAREN) {
        m_bArgumentMissing = true;
        return CPacket();
    }
    return calc.ParserFormular();
}

const CPacketMemory* FamilyCall::Store()
{
    if (!calc.m_pPacketMemory)
        Fail(QString::fromUtf16(message::kStoreMissing).arg(name));
    // Null after the failure above; callers must test it.
    return calc.m_pPacketMemory;
}

} // namespace formula
