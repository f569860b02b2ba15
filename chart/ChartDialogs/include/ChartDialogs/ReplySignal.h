#pragma once

#include "platform/Export.h"
#include "platform/WinGeometry.h"

// What the signal drawing keeps for each signal mark it draws (in a map by a running mark
// number): the signal entry shown, the list it came from and where the mark lies. Never
// archived.
class KAVRA_EXPORT CReplySignal {
public:
    CReplySignal() = default;
    CReplySignal(const CReplySignal&) = default;
    // Copies the three fields and answers a copy of the record, not a reference to it.
    CReplySignal operator=(const CReplySignal& source);

    qint32 m_signalIndex = -1; // -1: none
    qint32 m_signalList = 0;   // the drawing pass the entry came from
    CRect m_markRect;          // in pane coordinates; all 0 by default
};
