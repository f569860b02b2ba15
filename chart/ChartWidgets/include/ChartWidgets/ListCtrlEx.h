#pragma once

#include "ChartWidgets/ReportListCtrl.h"

#include <QStringList>

class CListCtrlEx_SubCombo;
class CListCtrlEx_SubEdit;
struct NMLVDISPINFO;

// The variable list of the indicator and formula editors: one row per variable (name, type,
// value), rows striped, cells edited in place on a click: an edit box for numbers and
// names, a drop-down for a moving-average type, a price kind or the variable's type. The
// owners set the public members directly.
class KAVRA_EXPORT CListCtrlEx : public CReportListCtrl {
public:
    enum EHighlight { HIGHLIGHT_NORMAL = 0, HIGHLIGHT_ALLCOLUMNS = 1, HIGHLIGHT_ROW = 2 };
    // What the list lets the user edit (m_nListStatus).
    enum EN_LISTCTRL_STATUS {
        LISTSTATUS_ANY = -1,
        LISTSTATUS_FIRST_ROWS = 0, // a row outside 0-10 is edited as row 0
        LISTSTATUS_FIXED_NAMES = 2, // column 0 is not editable and no type list is offered
        LISTSTATUS_READ_ONLY = 5,
    };
    // Rows that can carry a moving-average or price column.
    static constexpr int kCellTableRows = 20;
    static constexpr int kEditBoxId = 1001;
    static constexpr int kDropListId = 1002;

    // The fixed names a cell text is compared with.
    static const QStringList& MovingAverageNames(); // 11, "단순이평" (2) by default
    static const QStringList& VariableTypeNames(bool sixTypes); // 4 or 6
    static const QStringList& PriceNames(); // 6, "종가" (0) by default

    explicit CListCtrlEx(const QString& namePrefix = QStringLiteral("Name"), QWidget* parent = nullptr);
    ~CListCtrlEx() override;

    void InitCellMA_PRCCombo();
    // Rows 0-19 only (a message box past them); a negative column is the last one; kind 1
    // the moving-average column, 0 the price column.
    void SetCellMA_PRCCombo(int row, int column, int kind);
    // A type above 2 changes nothing; returns the previous type.
    int SetHighlightType(int type);
    void SetListStatus(int status) { m_nListStatus = status; }
    void SetRowCount(int count) { m_nRowCount = count; }
    // 1: editing starts on a single click; 0: on a double click.
    void SetLBtnDownOrDbClk(int mode) { m_nClickMode = mode; }
    // The label-editing list style: only with it are drop-down lists offered.
    void SetEditLabels(BOOL on) { m_bEditLabels = on; }
    BOOL GetEditLabels() const { return m_bEditLabels; }

    // Inserts row + 1 labelled with the prefix and row + 1; its index.
    int InsertItemEx(int row);
    void Resize(int width, int height);
    // The row under the point (viewport coordinates) and its column; below the rows the
    // position counted in row heights from row 0 (at most 11); -1 for none.
    int HitTestEx(const QPoint& point, int* column) const;
    void DoEditColumn(const QPoint& point);
    CListCtrlEx_SubEdit* EditSubItem(int row, int column);
    CListCtrlEx_SubCombo* ShowInPlaceList(int row, int column, const QStringList& texts, int selection);
    // The end of an in-place edit: a text (not null) goes into the cell; answers 0.
    LRESULT OnEndLabelEdit(const NMLVDISPINFO* info);
    // The column of the variable type (the last one for -1).
    int TypeColumn() const;
    // The editor open now, or null.
    QWidget* OpenEditor() const;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QString m_strName;
    QStringList m_saMAType;    // the moving-average choices, filled by the owner
    QStringList m_saPriceType; // the price choices
    int m_nHighlight = HIGHLIGHT_ROW;
    BOOL m_bAddRow = FALSE;
    int m_nTypeColumn = -1;
    BOOL m_bSixTypes = FALSE;
    BOOL m_bValueInColumn1 = FALSE;
    HWND m_hChangeListener = 0; // gets WM_LISTCTRLEX_EDITCHANGE while an edit box is open
    int m_nListStatus = LISTSTATUS_ANY;
    int m_nRowCount = 10;
    int m_nClickMode = 1;
    int m_nMAColumn[kCellTableRows];
    int m_nPriceColumn[kCellTableRows];

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void SizeValueColumn();
    int RowForEditing(int row) const;
    bool HasCellList(int row) const;

    BOOL m_bEditLabels = FALSE;
};
