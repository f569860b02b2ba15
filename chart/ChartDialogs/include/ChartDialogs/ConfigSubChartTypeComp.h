#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

class CColourPicker;
class CFlatDateTimeCtrl;
class CLineStyleComboBox;
class CLineThickComboBox;
class QButtonGroup;
class QComboBox;
class QDate;

// The pane of the comparison and cycle charts (kinds 3 and 17): how the compared series are
// normalised, where the comparison starts and how the start is marked, and whether the
// series are drawn as candles. A change of the candle check is told to the chart type page
// (WM_COMPARE_CANDLE_CHANGE, wParam the check, lParam 0), or to the parent window given by
// SetParentWnd while the pane has no page.
//
// The basis, start and mark radios and a picked start day go into the chart at once; the
// rest when the pane saves. The start day is a number YYYYMMDD on daily and longer charts;
// an intraday chart shows its YYYYMMDDhhmmss start read-only.
class KAVRA_EXPORT CConfigSubChartTypeComp : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25121;

    explicit CConfigSubChartTypeComp(QWidget* parent = nullptr);
    ~CConfigSubChartTypeComp() override;

    // 1 while the candle check "Candle차트" is set (the chart's flag before the pane is made).
    int IsCompareCandle() const;

    BOOL OnInitDialog() override;
    void SavePropertyInfo(int flag) override;
    void OnCommand(UINT id) override;

protected:
    // The chart's values into the controls, then the controls arranged.
    void ShowChartValues() override;

private:
    void bindControls();
    void showKindControls(int priceKind);
    void showStartDate();
    void arrange();
    void onDatePicked(const QDate& day);
    bool isIntraday() const;

    // The dialog values of the radios and checks.
    int m_nBasis = 0;
    int m_nStart = 0;
    int m_nMark = 0;
    int m_bZeroLine = 1;
    int m_bDateLineExt = 1;
    int m_bCandle = 1;

    QButtonGroup* m_pBasisGroup = nullptr;
    QButtonGroup* m_pStartGroup = nullptr;
    QButtonGroup* m_pMarkGroup = nullptr;
    CColourPicker* m_pColour = nullptr;
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pLineWeight = nullptr;
    QComboBox* m_pSymbol = nullptr;
    CFlatDateTimeCtrl* m_pDate = nullptr;
};
