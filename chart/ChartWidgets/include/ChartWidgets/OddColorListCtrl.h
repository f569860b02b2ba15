#pragma once

#include "ChartWidgets/ReportListCtrl.h"

class QLineEdit;

// The chart's alternating-colour report list: odd rows in their own colour, the selected
// row in the hot colour, a heading click sorting the rows (as text or as numbers, rows of
// equal value keeping their order) and cells edited in place (control 40095).
class KAVRA_EXPORT COddColorListCtrl : public CReportListCtrl {
public:
    enum EHighlight { HIGHLIGHT_NORMAL = 0, HIGHLIGHT_ALLCOLUMNS = 1, HIGHLIGHT_ROW = 2 };
    static constexpr int kEditId = 40095;
    static constexpr int kSortColumns = 20;

    explicit COddColorListCtrl(QWidget* parent = nullptr);
    ~COddColorListCtrl() override;

    void SetEditable(int editable) { m_bEditable = editable ? 1 : 0; }
    // Columns after it are not edited in place; column 0 never is.
    void SetLastEditableColumn(int column) { m_nLastEditColumn = column; }
    void SetItemHotColor(COLORREF colour) { m_crHot = colour; }
    void SetItemOddColor(COLORREF colour) { m_crOdd = colour; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    void SetRequireSortColumn(int on) { m_bRequireSort = on; }
    int IsRequireSortColumn() const { return m_bRequireSort; }
    void SetNumericSorting(int on) { m_bNumericSort = on; }
    int IsNumericSorting() const { return m_bNumericSort; }
    // Columns 0-19.
    void SetDisableSortCol(int column, int disabled);
    int IsDisableSortCol(int column) const;
    // Values above 2 are ignored; the previous type.
    int SetHighlightType(int type);

    // Sorts rows low..high (high -1: the last row) by the column.
    BOOL SortTextItems(int column, BOOL ascending, int low = 0, int high = -1);
    int HitTestEx(const QPoint& point, int* column) const;
    QLineEdit* EditSubLabel(int row, int column);
    // The heading click: sorts when sortable and the column's sort is not disabled.
    void OnHeaderClick(int column);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int m_bEditable = 0;
    int m_nLastEditColumn = 0;
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
    int m_bRequireSort = 0;
    int m_bNumericSort = 0;
    int m_nDisableSort[kSortColumns] = {};
    COLORREF m_crHot = 0xD2ECD2;
    COLORREF m_crOdd = 0xEBEBEB;
    int m_nHighlight = HIGHLIGHT_NORMAL;
};
