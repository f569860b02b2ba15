/*
 * Assigns a reply signal's index, list and mark rectangle, returning a copy.
 */
#include "ChartDialogs/ReplySignal.h"

CReplySignal CReplySignal::operator=(const CReplySignal& source)
{
    m_signalIndex = source.m_signalIndex;
    m_signalList = source.m_signalList;
    m_markRect = source.m_markRect;
    return *this;
}
