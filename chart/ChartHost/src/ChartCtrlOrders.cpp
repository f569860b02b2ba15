/*
 * Lets the user edit the host's minute and tick periods in a modal dialog, and keeps a list of
 * item codes that the host can extend, read by position and search.
 */
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/CycleSetDlg.h"

#include "platform/MessageBox.h"

#include <algorithm>

int CChartCtrl::DoCycleSetDlg(int* minutes, int* ticks)
{
    if (!minutes || !ticks)
        return 0;
    CCycleSetDlgEX dialog(this);
    // Both buffers must hold at least eight ints. The dialog edits its own copies, so a cancel
    // leaves the caller's values unchanged.
    std::copy(minutes, minutes + 8, dialog.m_arMinValue);
    std::copy(ticks, ticks + 8, dialog.m_arTickValue);
    if (dialog.DoModal() != IDOK)
        return 0;
    std::copy(std::begin(dialog.m_arMinValue), std::end(dialog.m_arMinValue), minutes);
    std::copy(std::begin(dialog.m_arTickValue), std::end(dialog.m_arTickValue), ticks);
    return 1;
}

int CChartCtrl::Add_I_F_EnableMinTickList(QString code)
{
    m_arEnableMinTickCode.append(code);
    // The result is the new entry's position; duplicates are appended too.
    return int(m_arEnableMinTickCode.size()) - 1;
}

QString CChartCtrl::Get_I_F_EnableMinTickCode(int position) const
{
    return position >= 0 && position < m_arEnableMinTickCode.size() ? m_arEnableMinTickCode[position] : QString();
}

int CChartCtrl::Is_I_F_EnableMinTickCode(QString code) const
{
    // The host may hand a code with its market after a comma.
    const QString bare = code.section(QLatin1Char(','), 0, 0);
    // For "ABC,1" only "ABC" is compared, so entries must be stored without a market.
    for (const QString& entry : m_arEnableMinTickCode)
        if (entry.compare(bare, Qt::CaseInsensitive) == 0)
            return 1;
    return 0;
}
