#pragma once

#include "ChartDialogs/KDialog.h"

class CProperty_BASE;

// What the three pages of the mini chart settings frame share: each is a child dialog on
// its own template that loads a chart's record into its controls (SetChart) and writes them
// back only when the frame saves (SavePropertyInfo). Enter and Escape never end a page.
class KAVRA_EXPORT CConfigMiniChartPage : public CKDialog {
public:
    using CKDialog::Create;

    CConfigMiniChartPage(UINT templateId, QWidget* parent);
    ~CConfigMiniChartPage() override;

    // Makes the page a child window of parent on its template.
    BOOL Create(QWidget* parent);
    // Keeps the record (not owned) and loads the controls from it.
    virtual void SetChart(CProperty_BASE* chart) = 0;
    // Writes the controls into the record; nothing without one.
    virtual void SavePropertyInfo() = 0;
    CProperty_BASE* GetChart() const { return m_pChart; }

    void OnOK() override {}
    void OnCancel() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

    CProperty_BASE* m_pChart = nullptr;
};
