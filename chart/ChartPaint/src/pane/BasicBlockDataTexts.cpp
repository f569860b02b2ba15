// The pane's texts under the mouse: the data window of every block at the bar under the
// cross-hair (once a bar unless forced), the price text, the value of a row, the date of a
// bar, the block tooltip and the data grid's lists.
#include "ChartPaint/BasicBlock.h"

#include "pane/CalcBlock.h"
#include "pane/DrawBlock.h"

#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/ValueFormat.h"

namespace {

// The value-axis charts, whose bars are markers placed by value rather than columns.
bool IsSpecialMarkerChart(const CCalcBlock& special)
{
    return special.m_nPriceKind == 12 || special.m_nPriceKind == 15 || special.m_nPriceKind == 36;
}

} // namespace

// Turns a mouse point into the row its texts are read from. A special chart asks its first block,
// an ordinary pane its first draw block; without that block the row is -1, which the callers treat
// as no bar.
int CBasicBlock::MouseTextIndex(CPoint point, int force) const
{
    // The newest bar for a forced request left of the chart (real-time data).
    if (force == 1 && point.x < 0)
        return GetPacketTotSize() - 1;
    // Marker charts need both coordinates, because a marker is placed by value and two of them can
    // share an x; the other special charts find the bar by x alone.
    if (IsAnalysisChart()) {
        CCalcBlock* special = GetCalcBlock(0);
        if (special && IsSpecialMarkerChart(*special)) {
            int marker = -1;
            special->GetCurrentPosIndex(point.x, point.y, marker);
            return marker;
        }
        return special ? special->CalcXDataIdx(point.x) : -1;
    }
    const CDrawBlock* first = GetDrawBlock(0);
    return first ? first->CalcXDataIdx(point.x) : -1;
}

// Joins the texts of the blocks for one bar and remembers the bar and its text. An empty result
// can mean that the bar is unchanged as well as that there is nothing to show, so a caller that
// needs the text again has to force it.
QString CBasicBlock::GetMousePosDatas(CPoint point, int force)
{
    const int index = MouseTextIndex(point, force);
    // The last row with a text is the end index plus the shift: with 99 and 5, row 104 still
    // counts and row 105 is beyond.
    const bool beyond = index > GetEndIndex() + GetShiftXSize();
    if (index == m_nLastTextIndex && force == 0)
        return QString();
    QString text;
    if (index >= 0 && !beyond && IsAnalysisChart()) {
        for (int i = 0; GetCalcBlock(i); ++i)
            text += GetCalcBlock(i)->GetMousePosDatas(index);
    } else if (index >= 0 && !beyond) {
        for (int i = 0; i < GetBlockCount(); ++i)
            text += GetDrawBlock(i)->GetMousePosDatas(index);
    }
    // Right of the data, equal-width charts keep what they show.
    if (beyond && GetEquiWidthType() != -1)
        return m_strLastText;
    // The return above skips this step, so the remembered bar stays the one whose text is still
    // shown.
    m_nLastTextIndex = index;
    m_strLastText = text;
    return text;
}

QString CBasicBlock::GetMousePosDatas() const
{
    return GetYPacketStringOfFormat(GetMousePosValues(), GetPacketFloatingPoint(), 1);
}

double CBasicBlock::GetMousePosValues() const
{
    // The last mouse position is used, not a point from the caller, so the value follows whatever
    // position was stored last.
    return CalcYVal(GetLastMousePos(), 0);
}

// Compares with the bar GetMousePosDatas remembered but remembers none itself. After that method
// has handled a bar, the price text of the same bar comes back empty unless force is 1. Special
// charts have no such test.
QString CBasicBlock::GetMousePosPrcDatas(CPoint point, int force) const
{
    if (IsAnalysisChart()) {
        CCalcBlock* special = GetCalcBlock(0);
        const int index = MouseTextIndex(point, force);
        if (!special || index < 0 || index > GetEndIndex() + GetShiftXSize())
            return QString();
        return special->GetMousePosDatas(index);
    }
    const CDrawBlock* price = GetPriceChtBlock(0);
    if (!price)
        return QString();
    const int index = force == 1 && point.x < 0 ? GetPacketTotSize() - 1 : price->CalcXDataIdx(point.x);
    if (index < 0 || index > GetEndIndex() + GetShiftXSize() || (index == m_nLastTextIndex && force != 1))
        return QString();
    return price->GetMousePosPrcDatas(index);
}

// DBL_MAX means no value: an empty view, a y above the window or a missing block. Callers must
// test for it before they format or calculate.
double CBasicBlock::GetYPosValue(int block, int y) const
{
    if (GetPacketViewSize() <= 0 || y < 0)
        return DBL_MAX;
    if (IsAnalysisChart()) {
        const CCalcBlock* special = GetCalcBlock(0);
        return special ? special->CalcYVal(y - special->m_rcBlock.top) : DBL_MAX;
    }
    const CDrawBlock* target = GetDrawBlock(block);
    // The block converts a y counted from its own top: a y of 250 in a block that starts at 200 is
    // passed on as 50.
    return target ? target->CalcYVal(y - target->m_rcBlock.top, 0) : DBL_MAX;
}

QString CBasicBlock::GetYValueString(int block, int y) const
{
    const double value = GetYPosValue(block, y);
    if (value == DBL_MAX)
        return QString();
    // The decimals come from the block itself on an ordinary pane and from the packet on a special
    // chart.
    return GetYPacketStringOfFormat(value, IsAnalysisChart() ? GetPacketFloatingPoint() : GetBlockFirstFloatPoint(block), 1);
}

QString CBasicBlock::GetXDateString(int index) const
{
    if (GetPacketViewSize() <= 0 || index < 0)
        return QString();
    const CPacketMemory* main = GetPacket(0);
    double dateTime = DBL_MAX;
    // Rows past the end index get their time from GetPostSpanDateTime, the others from the first
    // packet. A row that neither can date leaves DBL_MAX and so gives an empty string.
    if (index > GetEndIndex())
        dateTime = GetPostSpanDateTime(index);
    else if (main && index < main->GetPacketSize())
        dateTime = main->GetValue(PDT_DATETIME, index);
    return dateTime == DBL_MAX ? QString() : GetXPacketStringOfFormat(dateTime, 18, 0, 0);
}

QString CBasicBlock::GetBlockTotToolTipIndex(CPoint point, int flag)
{
    CDrawBlock* block = IsAnalysisChart() ? nullptr : GetChtBlockOfPos(point, 0);
    return block ? block->GetBlockTotToolTipIndex(point.x, point.y, flag) : QString();
}

QString CBasicBlock::GetBlockObjNameList() const
{
    QString names;
    if (IsAnalysisChart()) {
        for (const CCalcBlock* block : m_CalcBlocks)
            if (block)
                names += block->GetBlockObjNameList();
        return names;
    }
    for (int i = 0; i < GetBlockCount(); ++i)
        names += GetDrawBlock(i)->GetBlockObjNameList();
    return names;
}

// Walks the blocks in the same order as GetBlockObjNameList, so that the cells line up with the
// names; a change of order in one list has to be made in the other.
QString CBasicBlock::GetBlockObjValueList(int index) const
{
    QString cells;
    if (IsAnalysisChart()) {
        for (const CCalcBlock* block : m_CalcBlocks)
            if (block)
                cells += block->GetBlockObjValueList(index);
        return cells;
    }
    for (int i = 0; i < GetBlockCount(); ++i)
        cells += GetDrawBlock(i)->GetBlockObjValueList(index);
    return cells;
}

void CBasicBlock::InitToolTipEx()
{
    SetToolTipExText(QString());
    SetToolTipExRect(CRect());
    SetSelectablePrice(0);
    SetSelectableVolBand(0);
    SetCurrentToolTipIdx(-1);
    m_nLastToolTipBar = -1;
}
