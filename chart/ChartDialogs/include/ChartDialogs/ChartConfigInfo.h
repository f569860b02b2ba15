#pragma once

#include "platform/WinTypes.h"

#include <QString>

// One chart of the screen as the opener of the configuration describes it. The
// configuration reads only the first three members.
struct tagChartCONFIGInfo {
    int m_bCurrent = 0;     // 1 for the chart that had the focus when the configuration opened
    QString m_strTitle;     // as the chart's title bar shows it
    HWND m_hChartWnd = 0;   // the chart window told what to redo
    int m_nReserved1 = -1;
    int m_nReserved2 = -1;
    int m_nPeriodType = 4;  // ENPacketPeriodType
    int m_nDecimals = -1;   // decimal places of the chart's prices
};
