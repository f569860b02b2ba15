#pragma once

#include "ChartWidgets/ReportListCtrl.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

class CSubEdit;
class CXComboList;
class CXHeaderCtrl;

// One cell's record of the extended list; row-wide values live in column 0's record.
struct XLISTCTRLDATA {
    BOOL bEnabled = TRUE; // column 0: the row takes the mouse
    BOOL bBold = FALSE;
    int nImage = -1;
    QString strToolTip;
    int nKind = 0; // 0 text, 1 text drop list, 2 colour, 3 line thickness
    BOOL bPressed = FALSE;
    const QStringList* psa = nullptr; // a drop list's texts, kept alive by the caller
    int nComboListHeight = 10; // kind 1: rows of the drop list; kind 3: thickness rows offered
    int nInitialComboSel = 0; // kind 1: the first choice; kind 3: the thickness index
    COLORREF crText = 0;
    COLORREF crBackground = 0xFFFFFF; // kind 2: the chosen colour
    int nCheckedState = -1; // -1 no check box, 0 unchecked, 1 checked
    DWORD_PTR dwItemData = 0; // column 0: the caller's value
};

// A report list whose cells are text (column 0 edited as a label, the others digits only),
// check boxes, drop lists of texts, colours (the colour popup) or line thicknesses. A header
// item can check a whole column or set it from one drop list. Every change reaches the
// parent through the WM_XLISTCTRL_* registered messages (wParam row | column << 16).
class KAVRA_EXPORT CXListCtrl : public CReportListCtrl {
public:
    enum Kind { kText = 0, kTextList = 1, kColour = 2, kThickness = 3 };
    // Header item states (the header item's image index).
    enum HeaderState { kNoHeaderControl = 0, kHeaderUnchecked = 1, kHeaderChecked = 2, kHeaderArrow = 3 };
    static constexpr int kPressTimer = 1;
    static constexpr int kCloseTimer = 2;
    static constexpr int kCommitTimer = 3;
    static constexpr int kKeyTimer = 4;

    explicit CXListCtrl(QWidget* parent = nullptr);
    ~CXListCtrl() override;

    int InsertItem(int row, const QString& text) override;
    int InsertItem(int row, const QString& text, COLORREF textColour, COLORREF background);
    BOOL DeleteItem(int row) override;
    BOOL DeleteAllItems() override;
    int GetColumns() const;
    BOOL SetItemText(int row, int column, const QString& text);
    // A null text keeps the text; -1 for a colour is the list's default.
    BOOL SetItemText(int row, int column, const QString* text, COLORREF textColour, COLORREF background);
    BOOL SetItemColor(int row, int column, COLORREF colour);
    COLORREF GetComboColor(int row, int column) const;
    BOOL SetItemLine(int row, int column, int thickness);
    int GetComboLineThick(int row, int column) const;
    BOOL SetComboBox(int row, int column, int kind, const QStringList* choices, int listRows, int initialSel,
                     COLORREF colour);
    int GetComboBox(int row, int column, int kind) const;
    QString GetComboText(int row, int column) const;
    BOOL SetCheckbox(int row, int column, int state);
    int GetCheckbox(int row, int column) const;
    int CountCheckedItems(int column) const;
    BOOL SetHeaderCheckedState(int column, int state);
    int GetHeaderCheckedState(int column) const;
    void SetImageCheck();
    BOOL SetEnabled(int row, BOOL enabled);
    BOOL GetEnabled(int row) const;
    BOOL SetBold(int row, int column, BOOL bold);
    BOOL GetBold(int row, int column) const;
    BOOL SetItemImage(int row, int column, int image);
    BOOL SetItemData(int row, DWORD_PTR data);
    DWORD_PTR GetItemData(int row) const;
    BOOL SetItemToolTipText(int row, int column, const QString& text);
    QString GetItemToolTipText(int row, int column) const;
    void DeleteAllToolTips();
    BOOL SetCurSel(int row);
    int GetCurSel() const;
    // Column 0 ends where column 1 starts.
    BOOL GetSubItemRect(int row, int column, int area, CRect& rect) const;
    void UpdateSubItem(int row, int column);
    DWORD SetExtendedStyleX(DWORD style);
    DWORD GetExtendedStyleX() const { return m_dwExtendedStyleX; }
    // The click-release step: opens the colour popup of a colour cell.
    void ButtonUp(const QPoint& point);

    CXHeaderCtrl* GetHeaderCtrl() const { return m_pHeaderCtrl; }
    // The drop list open now, or null.
    CXComboList* GetDropList() const { return m_pListBox; }
    // The in-place edit open now, or null.
    QLineEdit* GetEditor() const;
    // The records of a row, or null for a row without records.
    const std::vector<XLISTCTRLDATA>* Records(int row) const;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    QString m_strDefaultText = QStringLiteral("자동선택");
    QString m_strCustomText = QStringLiteral("다른색...");

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Enter ends the cell edit with its text, Escape without, the focus loss with it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The rule's colours: black on white unless column 0's box is unchecked.
    void GetDrawColors(int row, int column, COLORREF& text, COLORREF& background) const;
    void DrawCheckbox(QPainter* dc, int row, int column, const CRect& rect);
    void DrawComboBox(QPainter* dc, int row, int column, CRect rect);
    void DrawComboColor(QPainter* dc, int row, int column, CRect rect);
    void DrawComboLineThick(QPainter* dc, int row, int column, CRect rect);
    int DrawImage(QPainter* dc, int row, int column, const CRect& rect);
    void DrawTextCell(QPainter* dc, int row, int column, const CRect& rect);
    void UnpressComboButton();
    void OnColumnClick(int column);

private:
    XLISTCTRLDATA* Cell(int row, int column);
    const XLISTCTRLDATA* Cell(int row, int column) const;
    std::vector<XLISTCTRLDATA>* RowRecords(int row);
    void NewRecords(int row, COLORREF text, COLORREF background);
    bool CellAt(const QPoint& point, int& row, int& column) const;
    void DrawButton(QPainter* dc, int row, int column, CRect& rect);
    void DrawGridLines(QPainter* dc, const CRect& rect);
    void OpenDropList(int row, int column, const CRect& changed);
    // The rectangle a drop cell's drawing works in: its bounds as the button step changes them.
    CRect DropCellRect(int row, int column) const;
    // A text drop cell left without text shows the choice of its initial selection.
    void FillEmptyDropText(int row, int column);
    CXComboList* CreateDropList(const CRect& screenRect);
    void DestroyDropList();
    void CancelDropList();
    void CommitDropList();
    void StartEdit(int row, int column);
    void EndEdit(bool accepted);
    LRESULT NotifyList(UINT message, int row, int column, LPARAM lParam);
    void SysColorChange();

    CXHeaderCtrl* m_pHeaderCtrl;
    std::unordered_map<const QTreeWidgetItem*, std::vector<XLISTCTRLDATA>> m_records;
    DWORD m_dwExtendedStyleX = 0;
    COLORREF m_cr3DShadow = 0;
    COLORREF m_crBtnFace = 0;
    COLORREF m_crGrayText = 0;
    COLORREF m_crWindowTextBold = 0x000000;
    COLORREF m_crWindowBold = 0xFFFFFF;
    COLORREF m_crWindow = 0;
    COLORREF m_crWindowText = 0;
    BOOL m_bComboIsClicked = FALSE;
    int m_nComboItem = 0;
    int m_nComboSubItem = 0;
    CRect m_rectComboButton;
    CXComboList* m_pListBox = nullptr;
    QString m_strInitialString;
    BOOL m_bHeaderIsSubclassed = FALSE;
    BOOL m_bHeaderList = FALSE;
    BOOL m_bDoubleClicked = FALSE;
    CSubEdit* m_pEdit = nullptr;
    int m_nEditItem = 0;
    int m_nEditSubItem = 0;
};
