#pragma once

#include "ChartDialogs/ConfigSubChartTypePane.h"

class QComboBox;

// The pane of the market profile (kind 18): bands, TPO letters, the time slice and the
// profile's display options.
//
// The checks and the band count go into the chart at once, the time slice when the pane
// saves. The profile shows its TPO letters, its bands or both: clearing the last of the two
// is refused with "TPo와 매물대를 둘다 해제할수는 없습니다" and the box checked again. The
// band count is kept within 2-20.
class KAVRA_EXPORT CConfigSubChartTypeMP : public CConfigSubChartTypePane {
public:
    static constexpr UINT kPaneId = 25234;

    explicit CConfigSubChartTypeMP(QWidget* parent = nullptr);
    ~CConfigSubChartTypeMP() override;

    BOOL OnInitDialog() override;
    void SavePropertyInfo(int flag) override;
    void OnCommand(UINT id) override;

protected:
    void ShowChartValues() override;

private:
    QComboBox* m_pTime = nullptr;
};
