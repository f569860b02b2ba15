#pragma once

#include "ChartWidgets/ReportListCtrl.h"

// A report list whose rows alternate between an even (rows 0, 2, ...) and an odd
// background and text colour; the selected row takes the highlight colour while the list
// shows its selection. Rows are the font's height plus 4 pixels.
class KAVRA_EXPORT CKSListCtrl : public CReportListCtrl {
public:
    explicit CKSListCtrl(QWidget* parent = nullptr);
    ~CKSListCtrl() override;

    // Stored without repainting.
    void SetOddRowColor(COLORREF colour) { m_crOddRow = colour; }
    void SetEvenRowColor(COLORREF colour) { m_crEvenRow = colour; }
    void SetItemOddTextColor(COLORREF colour) { m_crOddText = colour; }
    void SetItemEvenTextColor(COLORREF colour) { m_crEvenText = colour; }
    COLORREF GetOddRowColor() const { return m_crOddRow; }
    COLORREF GetEvenRowColor() const { return m_crEvenRow; }
    COLORREF GetItemOddTextColor() const { return m_crOddText; }
    COLORREF GetItemEvenTextColor() const { return m_crEvenText; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    COLORREF m_crOddRow = 0xFFFFFF;
    COLORREF m_crEvenRow = 0xFFFFFF;
    COLORREF m_crOddText = 0x000000;
    COLORREF m_crEvenText = 0x000000;
};
