// The two lists that mark where the date and the hour change along the time axis.
#include "ChartPaint/BasicBlock.h"

void CBasicBlock::AddDateChangeInfo(int row, double dateTime)
{
    // A negative row is the row the next bar of the main series takes.
    m_DateChanges.append(tagDATEChangeInfo{row < 0 ? GetPacketSize(0) : row, dateTime, 0.0});
}

void CBasicBlock::AddHourChangeInfo(int row, double dateTime)
{
    m_HourChanges.append(tagDATEChangeInfo{row, dateTime, 0.0});
}

void CBasicBlock::AddContinueDateChangeInfo(int offset)
{
    if (offset == 0)
        return;
    for (tagDATEChangeInfo& change : m_DateChanges)
        if (change.nIndex > 0)
            change.nIndex += offset;
}
