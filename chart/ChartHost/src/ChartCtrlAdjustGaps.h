/*
 * Reloads the adjust-gap table from the user's chart root, with the file name chosen by the screen
 * number; the graph control just empties it.
 */
#pragma once

#include "ChartHost/ChartCtrlBase.h"

#include "ChartKernel/MarketCodes.h"

template <class Interface> void CChartCtrlBase<Interface>::LoadAdjustDataInfo()
{
    m_AdjustGaps.Clear();
    if constexpr (IsGraph)
        return;
    const bool global = IsGlobalDUVScreen(m_strChtTRNumber.toInt()) != 0;
    m_AdjustGaps.Load(QStringLiteral("%1/%2").arg(m_strPathChtUserRoot, CAdjustGapTable::FileName(global)));
}
