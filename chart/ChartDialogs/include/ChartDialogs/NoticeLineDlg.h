#pragma once

#include "ChartDialogs/BaseLineInfo.h"
#include "ChartDialogs/Dialog.h"

#include "platform/Export.h"

#include <QString>

// The chart window's quick dialog of its main pane's base lines: "Show/Hide" switches all of
// them on or off. Apply and OK send WM_CHART_BASELINE_APPLY with the record, of which the
// dialog changes only the show flag; Close sends nothing.
class KAVRA_EXPORT CNoticeLineDlg : public CDialog {
public:
    explicit CNoticeLineDlg(QWidget* parent = nullptr);
    ~CNoticeLineDlg() override;

    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    // The show flag from "Show/Hide".
    void SaveBaseLineInfo();

    HWND m_pChartWnd = 0;
    tagBaseLineInfo m_BaseLineInfo;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
};
