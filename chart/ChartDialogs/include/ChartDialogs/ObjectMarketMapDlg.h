#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectDialogFrame.h"

class CColourPicker;
class CLineStyleComboBox;
class CLineThickComboBox;
class CReportListCtrl;

// The look of a market map: the border colour, width and style of its three nesting depths
// (rows D-1 to D-3), the frame of the selected tile and three display switches. Apply and
// OK send WM_CHART_MARKETMAP_APPLY and always succeed. Enter and Escape do nothing.
class KAVRA_EXPORT CObjectMarketMapDlg : public CObjectDialog<CKDialog> {
public:
    explicit CObjectMarketMapDlg(QWidget* parent = nullptr);

    tagMarketMapConfigInfo m_Config;
    // The depth row being edited (0-2).
    int m_nCurDepth = 0;

    void SetParentWnd(HWND chartWnd) { m_pChartWnd = chartWnd; }
    void SetPathChtSys(const QString& folder) { m_strPathChtSys = folder; }
    void SetPathChtUser(const QString& folder) { m_strPathChtUser = folder; }
    void SetChtTRNumber(const QString& trNumber) { m_strChtTRNumber = trNumber; }
    QString GetPathChtSys() const { return m_strPathChtSys; }
    QString GetPathChtUser() const { return m_strPathChtUser; }
    void SetElmListItem(int row, const QString& text);

    BOOL OnInitDialog() override;

    CReportListCtrl* DepthList() const { return m_depths; } // test seam
    CColourPicker* SelectColour() const { return m_selectColour; }
    CLineStyleComboBox* SelectStyle() const { return m_selectStyle; }
    CLineThickComboBox* SelectWidth() const { return m_selectWidth; }

protected:
    void InitLogicProperty() override;
    void LoadLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Config; }
    void OnCloseUp(COLORREF colour, UINT id) override;
    void OnSelchangeLogicComboLinestyle() override;
    void OnSelchangeLogicComboLineweight() override;

private:
    void ShowDepth();
    void OnClickDepth(int row);

    CReportListCtrl* m_depths = nullptr;
    CColourPicker* m_selectColour = nullptr;
    CLineStyleComboBox* m_selectStyle = nullptr;
    CLineThickComboBox* m_selectWidth = nullptr;
};
