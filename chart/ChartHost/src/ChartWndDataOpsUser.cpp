// The host's user series, market-data records and axis texts handed to the main pane. The
// adds keep a series within the maximum data count: a full series shifts its oldest record
// out for a new one and drops a reverse add.
#include "ChartWnd.h"
#include "ChartWndWaitCursor.h"

#include "ChartPaint/BasicBlock.h"

#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"

// The count of closes decides the path. Below the maximum the pane gets the record with its
// direction, position and recalc flag; at the maximum only a forward record is taken, and the
// shift call receives neither position nor recalc. The result is 1 in all cases, also for a
// dropped record or a missing pane.
int CChartWnd::AddUserDataBasic(int block, int object, int element, const tagPacketCoreData& record, int reverse,
                                int position, int recalc)
{
    if (!m_pBasicBlock)
        return 1;
    if (m_pBasicBlock->GetObjPacketTotSize(block, object, element, PDT_CLOSE) < m_nMaxPacketCount)
        m_pBasicBlock->AddUserDataBasic(block, object, element, record, reverse, position, recalc);
    else if (reverse != 1)
        m_pBasicBlock->AddUserDataBasicShift(block, object, element, record);
    return 1;
}

// Works like the overload above with the series found by name. A change to the limit rule has to
// be made in both.
int CChartWnd::AddUserDataBasic(const QString& name, int element, const tagPacketCoreData& record, int reverse,
                                int position, int recalc)
{
    if (!m_pBasicBlock)
        return 1;
    if (m_pBasicBlock->GetObjPacketTotSize(name, element, PDT_CLOSE) < m_nMaxPacketCount)
        m_pBasicBlock->AddUserDataBasic(name, element, record, reverse, position, recalc);
    else if (reverse != 1)
        m_pBasicBlock->AddUserDataBasicShift(name, element, record);
    return 1;
}

// The record to repeat is fetched by block and object alone, so the element does not influence
// which record is copied, only where it is added. The maximum data count is applied in
// AddUserDataBasic.
int CChartWnd::AddUserSameDataBasic(int block, int object, int element, int reverse, int position, int recalc)
{
    if (!m_pBasicBlock)
        return 1;
    return AddUserDataBasic(block, object, element, m_pBasicBlock->GetObjPacketBasic(block, object, -1), reverse,
                            position, recalc);
}

int CChartWnd::AddUserSameDataBasic(const QString& name, int element, int reverse, int position, int recalc)
{
    if (!m_pBasicBlock)
        return 1;
    // The record can only be fetched by numbers, so the name is resolved first, while the add
    // itself still goes by name. Starting at -1 lets the test below catch a lookup that set
    // nothing; an unknown name adds nothing and still returns 1.
    int block = -1, object = -1;
    if (m_pBasicBlock->GetUserDataPacket(name, block, object) == ENObjectKindType(-1) || block < 0 || object < 0)
        return 1;
    return AddUserDataBasic(name, element, m_pBasicBlock->GetObjPacketBasic(block, object, -1), reverse, position,
                            recalc);
}

// Unlike the record adds above, this one does not count the series here and hands the pane's
// result back, so -1 for a missing pane can differ from the 1 that those calls return.
int CChartWnd::AddUserDataValue(const QString& name, int element, double value, int reverse, int position, int recalc)
{
    return m_pBasicBlock ? m_pBasicBlock->AddUserDataValue(name, element, value, reverse, position, recalc) : -1;
}

// Inserting does not compare the series with the maximum data count in this method; the pane's own
// result is returned, or -1 without a pane.
int CChartWnd::InsertUserDataBasic(int block, int object, int element, int index, const tagPacketCoreData& record,
                                   int calc)
{
    return m_pBasicBlock ? m_pBasicBlock->InsertUserDataBasic(block, object, element, index, record, calc) : -1;
}

int CChartWnd::InsertUserDataBasic(const QString& name, int element, int index, const tagPacketCoreData& record,
                                   int calc)
{
    return m_pBasicBlock ? m_pBasicBlock->InsertUserDataBasic(name, element, index, record, calc) : -1;
}

int CChartWnd::InsertUserDataValue(const QString& name, int element, int index, double value, int calc)
{
    return m_pBasicBlock ? m_pBasicBlock->InsertUserDataValue(name, element, index, value, calc) : -1;
}

void CChartWnd::UpdateUserDataBasic(int block, int object, int element, const tagPacketCoreData& record, int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdateUserDataBasic(block, object, element, record, index);
}

void CChartWnd::UpdateUserDataBasic(const QString& name, int element, const tagPacketCoreData& record, int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdateUserDataBasic(name, element, record, index);
}

void CChartWnd::UpdateUserDataValue(int block, int object, int element, double value, ENPacketDataType column,
                                    int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdateUserDataValue(block, object, element, value, column, index);
}

void CChartWnd::UpdateUserDataValue(const QString& name, int element, double value, ENPacketDataType column, int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdateUserDataValue(name, element, value, column, index);
}

// Without a pane the caller gets a default-built record, so the result alone does not tell whether
// a record was found.
tagPacketCoreData CChartWnd::GetUserDataBasic(int block, int object, int element, int index, int last)
{
    return m_pBasicBlock ? m_pBasicBlock->GetUserDataBasic(block, object, element, index, last) : tagPacketCoreData();
}

// DBL_MAX marks a value that could not be read for want of a pane, in line with the price getters
// of the frame.
double CChartWnd::GetUserDataValue(int block, int object, int element, ENPacketDataType column, int index, int last)
{
    return m_pBasicBlock ? m_pBasicBlock->GetUserDataValue(block, object, element, column, index, last) : DBL_MAX;
}

// The two references are set to -1 along with the result when there is no pane, so a caller that
// tests only the numbers, and not the kind, also sees that nothing was found.
ENObjectKindType CChartWnd::GetUserDataPacket(const QString& name, int& block, int& object)
{
    if (!m_pBasicBlock) {
        block = object = -1;
        return ENObjectKindType(-1);
    }
    return m_pBasicBlock->GetUserDataPacket(name, block, object);
}

// A missing pane gives -1 and not 0, which keeps it apart from a series with no records.
int CChartWnd::GetUserDataPacketSize(int block, int object, int element, ENPacketDataType column)
{
    return m_pBasicBlock ? m_pBasicBlock->GetObjPacketTotSize(block, object, element, column) : -1;
}

int CChartWnd::GetUserDataPacketSize(const QString& name, int element, ENPacketDataType column)
{
    return m_pBasicBlock ? m_pBasicBlock->GetObjPacketTotSize(name, element, column) : -1;
}

// The name picks the series, and nothing is recalculated or redrawn here; a caller who wants the
// change on screen follows with its own calls.
void CChartWnd::ClearUserDataPacket(const QString& name)
{
    if (m_pBasicBlock)
        m_pBasicBlock->ClearUserDataPacket(name);
}

// Market records go to the pane without a comparison with m_nMaxPacketCount in this method, in
// contrast to AddUserDataBasic.
int CChartWnd::AddMarketDataBasic(int block, int object, int unused, const tagPacketCoreData& record, int reverse,
                                  int position, int adjust)
{
    return m_pBasicBlock ? m_pBasicBlock->AddMarketDataBasic(block, object, unused, record, reverse, position, adjust)
                         : -1;
}

int CChartWnd::InsertMarketDataBasic(int block, int object, int countElement, int index,
                                     const tagPacketCoreData& record, int calc)
{
    return m_pBasicBlock ? m_pBasicBlock->InsertMarketDataBasic(block, object, countElement, index, record, calc) : -1;
}

void CChartWnd::UpdateMarketDataBasic(int block, int object, int unused, const tagPacketCoreData& record, int index)
{
    if (m_pBasicBlock)
        m_pBasicBlock->UpdateMarketDataBasic(block, object, unused, record, index);
}

int CChartWnd::AddUserXDTString(const QString& text, int front)
{
    return m_pBasicBlock ? m_pBasicBlock->AddUserXDTString(text, front) : -1;
}

// A missing pane gives 0 here, whereas the X-axis calls give -1, so the two results cannot be
// tested alike.
int CChartWnd::AddUserYDTString(const QString& text, int front)
{
    return m_pBasicBlock ? m_pBasicBlock->AddUserYDTString(text, front) : 0;
}

int CChartWnd::UpdateUserXDTString(const QString& text, int index)
{
    return m_pBasicBlock ? m_pBasicBlock->UpdateUserXDTString(text, index) : -1;
}

int CChartWnd::GetUserXDTString(const QString& text)
{
    return m_pBasicBlock ? m_pBasicBlock->GetUserXDTString(text) : -1;
}

// At least two texts must exist before the last is repeated: with three, the one at index 2 is
// added again with front at 0, and with one or none the result is -1 and the list stays as it is.
int CChartWnd::AddUserSameXDTString()
{
    if (!m_pBasicBlock || m_pBasicBlock->GetUserXDTCount() < 2)
        return -1;
    return AddUserXDTString(m_pBasicBlock->GetUserXDTString(m_pBasicBlock->GetUserXDTCount() - 1), 0);
}

// Negative numbers are turned away here, before the pane is asked, and give 0. A result of 1 says
// that the adjustment was run, not that it changed anything, since the pane's answer is not looked
// at.
int CChartWnd::AdjustDTList(int block, int object, int element, int redraw)
{
    if (block < 0 || object < 0 || !m_pBasicBlock)
        return 0;
    {
        // The wait cursor lives only for the adjustment, so it has ended before the redraw starts.
        chart_host::WaitCursor wait;
        m_pBasicBlock->AdjustDTList(block, object, element);
    }
    if (redraw == 1)
        RedrawChart();
    return 1;
}

// Finds the object by name and then adjusts it as AdjustDTList does, with the element fixed at 1.
// Failure is -1 here and 0 there.
int CChartWnd::AdjustMarketDTList(const QString& name, int redraw)
{
    if (!m_pBasicBlock)
        return -1;
    // The numbers start at -1 so that a name that is not found fails the check below instead of
    // adjusting block 0.
    int block = -1, object = -1;
    m_pBasicBlock->FindFmChartObj(name, block, object);
    if (block < 0 || object < 0)
        return -1;
    {
        chart_host::WaitCursor wait;
        m_pBasicBlock->AdjustDTList(block, object, 1);
    }
    if (redraw == 1)
        RedrawChart();
    return 1;
}

void CChartWnd::UpdateDeriveExtraData(const tagPacketCoreDataExtra& extra, int position)
{
    // Real-time extras count only while m_nRealCommStatus is 1, and only once the chart has
    // something to attach them to: either the main query has arrived or series 0 already holds a
    // record.
    if (!m_pBasicBlock || m_nRealCommStatus != 1 || (!m_bMainQueryRecieved && GetPacketTotSize(0) < 1))
        return;
    // toInt gives 0 for a market code that is not a number, and the market test then decides on 0.
    if (!IsF_O_DomesticMarket(m_strMarketCode.toInt(), 0, 0, 0))
        return;
    // One number serves both sides: field 3 of the extra data goes to column 3 of series 2. Fields
    // run from 0 to 8, so a change in the order of either side breaks the match.
    for (int column = 0; column < 9; ++column) {
        const double value = extra.field(column);
        // DBL_MAX means that the message carries no such field; skipping it keeps the value
        // already stored in that column.
        if (value != DBL_MAX)
            m_pBasicBlock->UpdatePacket(ENPacketMemoryType(2), ENPacketDataType(column), value, position);
    }
}
