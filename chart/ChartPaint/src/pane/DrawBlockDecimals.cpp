/*
 * Turns decimal codes into either a code for printing or the smallest price step, for one object
 * or for the whole block. Most lookups let the block's forced decimals win, then take the object's
 * own code, then the pane's packet default where that code is -1. The two index lookups put a
 * price object ahead of the forced decimals. Code lookups may return a notation code such as 65
 * rather than a count, and GetFloatingValue maps such codes to steps.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

namespace {

constexpr int MAX_PLAIN_DECIMALS = 7;

bool IsPlainDecimals(int code)
{
    return code >= 0 && code <= MAX_PLAIN_DECIMALS;
}

// 1.0 divided by ten once per decimal, as the labels round.
double PlainStep(int decimals)
{
    double step = 1.0;
    for (int i = 0; i < decimals; ++i)
        step /= 10.0;
    return step;
}

// An object's code with "the pane's default" (-1) resolved; a volume keeps -1, so that its
// texts print whole numbers.
int ResolvedCode(const CObjectIndex& object, int paneDefault)
{
    const int code = object.GetObjFloatingPoint();
    return code == -1 && object.GetObjYScaleType() != YSCALE_VOLUME ? paneDefault : code;
}

} // namespace

// Codes 1 to 7 give a power of ten, so 3 yields 0.001. Code 0, an unresolved -1 and unlisted codes
// such as 70 yield 1.0.
double CDrawBlock::GetFloatingValue(int code)
{
    // The notations with fractions step in the single-precision values they were kept in.
    switch (code) {
    case 65: case 66: case 67:
        // Widened from float this is about 0.1000000015, so it does not compare equal to the 0.1
        // of PlainStep(1).
        return static_cast<double>(0.1f);
    case 68: case 69:
        return static_cast<double>(0.01f);
    case 71: case 73:
        return static_cast<double>(0.001f);
    default:
        return code >= 1 && code <= MAX_PLAIN_DECIMALS ? PlainStep(code) : 1.0;
    }
}

double CDrawBlock::GetBlockFloatingValue() const
{
    return m_nForcedDecimals < 1 ? 1.0 : PlainStep(m_nForcedDecimals);
}

int CDrawBlock::GetFirstFloatPoint() const
{
    if (IsPlainDecimals(m_nForcedDecimals))
        return m_nForcedDecimals;
    if (m_arrObject.isEmpty())
        return 0;
    const int code = m_arrObject.first()->GetObjFloatingPoint();
    // The scale type is not consulted here, so a first object on the volume scale also takes the
    // pane's default for -1.
    return code == -1 ? m_pBasicBlock->GetPacketFloatingPoint() : code;
}

double CDrawBlock::GetFirstFloatingValue() const
{
    if (m_nForcedDecimals >= 0)
        return GetBlockFloatingValue();
    if (m_arrObject.isEmpty())
        return 1.0;
    const int code = m_arrObject.first()->GetObjFloatingPoint();
    return GetFloatingValue(code == -1 ? m_pBasicBlock->GetPacketFloatingPoint() : code);
}

int CDrawBlock::GetObjFloatPoint(const CObjectIndex* object) const
{
    if (m_nForcedDecimals >= 0)
        return m_nForcedDecimals;
    return object ? ResolvedCode(*object, m_pBasicBlock->GetPacketFloatingPoint())
                  : m_pBasicBlock->GetPacketFloatingPoint();
}

int CDrawBlock::GetIndexFloatPoint(int position) const
{
    const CObjectIndex* object = m_arrObject.value(position);
    if (!object)
        return 0;
    // Tested before GetObjFloatPoint, which would let the forced decimals override the pane's own
    // code.
    if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
        return m_pBasicBlock->GetPacketFloatingPoint();
    return GetObjFloatPoint(object);
}

double CDrawBlock::GetIndexFloatingValue(int position) const
{
    const CObjectIndex* object = m_arrObject.value(position);
    if (!object)
        return 1.0;
    if (object->GetObjectKindType() == OBJECT_KIND_PRICE)
        return GetFloatingValue(m_pBasicBlock->GetPacketFloatingPoint());
    if (m_nForcedDecimals >= 0)
        return GetBlockFloatingValue();
    return GetFloatingValue(ResolvedCode(*object, m_pBasicBlock->GetPacketFloatingPoint()));
}

namespace {

// The object the data window prints: the selected one, else the last; on a pane of
// frame type 7 or 8 with two objects or more, the last visible one when there is one.
int DataWindowPosition(const CDrawBlock& block)
{
    if (block.m_nSelObject >= 0)
        return block.m_nSelObject;
    const int count = int(block.m_arrObject.size());
    const int frame = block.m_pBasicBlock->GetChartFrameType();
    if (count >= 2 && (frame == 7 || frame == 8)) {
        const int visible = block.GetLastVisibleObjIndex();
        if (visible >= 0)
            return visible;
    }
    // With no objects this is -1, a position at which the callers find no object.
    return count - 1;
}

} // namespace

int CDrawBlock::GetSelObjFloatPoint() const
{
    if (IsPlainDecimals(m_nForcedDecimals))
        return m_nForcedDecimals;
    if (m_arrObject.isEmpty())
        return 0;
    const CObjectIndex* object = m_arrObject.value(DataWindowPosition(*this));
    if (!object)
        return -1;
    return ResolvedCode(*object, m_pBasicBlock->GetPacketFloatingPoint());
}

double CDrawBlock::GetSelObjFloatingValue() const
{
    if (m_nForcedDecimals >= 0)
        return GetBlockFloatingValue();
    const CObjectIndex* object = m_arrObject.value(DataWindowPosition(*this));
    if (!object)
        return 1.0;
    // A volume left at -1 ends in the default branch and steps by 1.0.
    return GetFloatingValue(ResolvedCode(*object, m_pBasicBlock->GetPacketFloatingPoint()));
}
