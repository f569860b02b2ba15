#pragma once

#include "ChartDialogs/StackedDialog.h"

class CConfigMainDlg;
class CConfigSubChartType;

// A pane of the chart type page: the small dialog that holds the settings of one group of
// price kinds in the page's pane area. The page makes it the first time one of its kinds is
// chosen, gives it the edited chart (SetChart and SetORGChart, again after a chart switch),
// shows one pane at a time, collects its after-edit kind when it saves, and destroys it with
// itself.
class KAVRA_EXPORT CConfigSubChartTypePane : public TStackedPage {
public:
    explicit CConfigSubChartTypePane(UINT templateId, QWidget* parent = nullptr);
    ~CConfigSubChartTypePane() override;

    // The dialog whose preview shows the edited chart (null: no preview to refresh).
    void SetOwnerDlg(CConfigMainDlg* owner) { m_pOwnerDlg = owner; }
    CConfigMainDlg* GetOwnerDlg() const { return m_pOwnerDlg; }
    // The page that shows the pane: the receiver of the pane's notifications.
    void SetChartTypePage(CConfigSubChartType* page) { m_pChartTypePage = page; }
    CConfigSubChartType* GetChartTypePage() const { return m_pChartTypePage; }
    // The price layer's user maximum and minimum: the price level the presets of the point
    // and figure and of the other special charts are scaled by.
    void SetPriceRange(double userMax, double userMin)
    {
        m_dUserMax = userMax;
        m_dUserMin = userMin;
    }

protected:
    // A value went into the chart: the owner's preview shows the chart anew.
    void RefreshPreview();

    double m_dUserMax = 0.0;
    double m_dUserMin = 0.0;

private:
    CConfigMainDlg* m_pOwnerDlg = nullptr;
    CConfigSubChartType* m_pChartTypePage = nullptr;
};
