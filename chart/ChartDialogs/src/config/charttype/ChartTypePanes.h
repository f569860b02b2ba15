#pragma once

#include "ChartDialogs/StackedDialog.h"

class CConfigMainDlg;
class CConfigSubChartType;
class CLineStyleComboBox;
class CLineThickComboBox;

namespace chart_type {

// The window over the chart type page's pane area that keeps the panes: the page stack of
// the dialogs, whose panes the page makes and hears of.
class PaneStack : public TStackedDialog {
public:
    explicit PaneStack(CConfigSubChartType& page);
    ~PaneStack() override;

    // The pane shown now, or null.
    TStackedPage* Active() { return getCurrent() ? getCurrent()->GetPage() : nullptr; }
    // Every pane made so far edits chart from now on.
    void HandChart(CProperty_BASE* chart);

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT id, BOOL activated) override;

private:
    CConfigSubChartType& m_page;
};

// Hands a chart and the things it shows by to a pane: the chart and its reference copy, and
// the price layer's user bounds to the panes whose presets follow the price level.
void HandChartToPane(TStackedPage* pane, CProperty_BASE* chart);

// Pushes the chart to the owner's preview and repaints it; nothing without a preview.
void RefreshPreview(CConfigMainDlg* owner, CProperty_BASE* chart);

// Refills a line style combo with the styles 0-14 and a width combo with the widths 1-14, in
// the font of their dialog.
void FillLineCombos(CLineStyleComboBox* style, CLineThickComboBox* weight);

} // namespace chart_type
