/*
 * Saves and loads a pattern record: head, settings, then candles, line points and variables as
 * three lists. The lists carry no mark of their kind here, so Load must read them in the order
 * Store wrote them.
 */
#include "ChartKernel/DBSubPATTERN.h"

#include "logic/RecordArchive.h"

using namespace chart_records;

namespace {

// The element sizes given to LoadArray: 16 bytes for a candle and 4 for a point.
constexpr qsizetype kCandleBytes = 4 * 4;
constexpr qsizetype kPointBytes = 4;

} // namespace

void CDBSubPATTERN_BONG::Store(CArchive& ar) const
{
    StoreValues(ar, m_values);
}

void CDBSubPATTERN_BONG::Load(CArchive& ar, qint32)
{
    LoadValues(ar, m_values);
}

void CDBSubPATTERN_LINE::Store(CArchive& ar) const
{
    ar << m_value;
}

void CDBSubPATTERN_LINE::Load(CArchive& ar, qint32)
{
    ar >> m_value;
}

CHART_IMPLEMENT_LOGIC_RECORD(CDBSubPATTERN)

void CDBSubPATTERN::Store(CArchive& ar) const
{
    StoreHead(ar);
    ar << m_category << m_color << m_showTitle << m_showName << m_signalType << m_position << m_lineStyle
       << m_lineThickness << m_patternKind << m_formula << m_description;
    StoreArray(ar, m_candles);
    StoreArray(ar, m_linePoints);
    StoreArray(ar, m_variables);
    ar << m_reserved;
}

void CDBSubPATTERN::Load(CArchive& ar)
{
    const qint32 v = LoadHead(ar);
    if (v < 0)
        return;
    ar >> m_category >> m_color >> m_showTitle >> m_showName >> m_signalType >> m_position;
    // A version 0 file has no line style or thickness, and reading them would take the bytes of
    // m_patternKind and the formula.
    if (v >= 1)
        ar >> m_lineStyle >> m_lineThickness;
    ar >> m_patternKind >> m_formula >> m_description;
    LoadArray(ar, m_candles, kCandleBytes, v);
    LoadArray(ar, m_linePoints, kPointBytes, v);
    LoadArray(ar, m_variables, kMinimumVariable, v);
    ar >> m_reserved;
}
