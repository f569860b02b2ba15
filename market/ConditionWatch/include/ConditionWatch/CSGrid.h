#pragma once

#include "ConditionWatch/CSColumns.h"
#include "ConditionWatch/CSHighlightList.h"
#include "GridKit/UGCtrl.h"
#include "ResourceStore/ColorRes.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class CCSCtrlBase;

// The grid of a condition or signal list. Cells written with WriteCell light up with the
// highlight colour when their text changes and go back to the normal background after
// three ticks of the grid's one-second timer (1111). Clicks on the check, status and
// delete cells go to the list that owns the grid.
class KAVRA_EXPORT CCSGrid : public CUGCtrl, public IWindowProc {
public:
    static constexpr int kGridId = 200;
    static constexpr UINT_PTR kTimerId = 1111;
    static constexpr UINT kTimerElapse = 1000;

    explicit CCSGrid(CCSCtrlBase* owner);
    ~CCSGrid() override;

    // Makes the grid window over the parent's client area and starts the timer.
    bool Create(QWidget* parent);
    // The header row and the columns; checkColumn -1 for none (its header gets a check box).
    template <size_t N>
    void SetColumns(const std::array<ConditionWatch::CSColumn, N>& columns, int checkColumn)
    {
        SetColumns(columns.data(), int(N), checkColumn);
    }
    void SetColumns(const ConditionWatch::CSColumn* columns, int count, int checkColumn);

    // ---- rows
    int RowCount();
    // Appends a row painted with the background colour; answers its number.
    int AppendRow();
    void DeleteRow(int row);
    void DeleteAllRows();
    // Sorts the rows by the text of a column, ascending.
    void SortByColumn(int column);
    // The current row, or -1.
    int CurrentRow();

    // ---- cells
    // Writes a text: a changed text of a highlighted column lights the cell while the
    // highlight switch is on. An invalid colour takes the grid's text colour.
    void WriteCell(int column, int row, const QString& text, const QColor& textColor = QColor());
    QString CellText(int column, int row);
    // Makes a cell a button (status and delete cells) or a check box.
    void SetButtonCell(int column, int row);
    void SetCheckCell(int column, int row);
    // The header's check box: set every row's check box to it.
    void SetHeaderCheck(bool checked);
    // test seam
    bool HeaderCheck();
    void SetHighlight(bool on) { m_bHighlight = on; }
    bool IsHighlighted(int column, int row) const { return m_highlights.IsActive(row, column); }
    // One tick of timer 1111: cells lit for three ticks go out.
    void OnHighlightTick();
    HWND GetSafeHwnd() const { return m_window.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Colour resources 12, 13 (heading), 14 (background), 15 (text) and 49 (highlight).
    void LoadColors();
    void ApplyTheme();
    QColor BackColor() const { return m_clrBack.GetQColor(); }
    QColor TextColor() const { return m_clrText.GetQColor(); }
    // test seam
    QColor HighlightColor() const { return m_clrHighlight.GetQColor(); }

    // ---- column roles (-1: none)
    int m_nDeleteCol = -1;
    int m_nStatusCol = -1;
    int m_nIdCol = -1;
    int m_nCheckCol = -1;

protected:
    int OnCellTypeNotify(int id, int col, long row, long msg, long long param) override;

private:
    QList<int> HighlightedColumns() const;
    // The background a cell has when it is not lit.
    void PaintRow(int row);
    // Takes an ID's item out of the manager after the click has been handled.
    void RemoveItemLater(const QString& id);

    CCSCtrlBase* m_pOwner;
    ConditionWatch::CCSHighlightList m_highlights;
    QList<bool> m_highlightedColumns;
    bool m_bHighlight = true;
    CColorRes m_clrHeadBack;
    CColorRes m_clrHeadText;
    CColorRes m_clrBack;
    CColorRes m_clrText;
    CColorRes m_clrHighlight;
    CWindowHandle m_window;
};
