#pragma once

#include "ChartWidgets/ReportListCtrl.h"

// A report list painted in the chart's colours: the selected row green, rows marked "@"
// in the second column pink and empty ones grey (or odd rows grey when striped), texts
// with "▲"/"＋" red and "▼"/"－" blue, and optional per-column group colours.
class KAVRA_EXPORT CColorListCtrl : public CReportListCtrl {
public:
    enum EHighlight { HIGHLIGHT_NORMAL = 0, HIGHLIGHT_ALLCOLUMNS = 1, HIGHLIGHT_ROW = 2 };
    static constexpr int kGroupColours = 10;

    explicit CColorListCtrl(QWidget* parent = nullptr);
    ~CColorListCtrl() override;

    void SetEvenGraphBgFill(BOOL striped);
    // Values above 2 are refused: the current type is returned unchanged.
    int SetHighlightType(int type);
    int GetHighlightType() const { return m_nHighlight; }
    // Mouse moves go to the parent as WM_COLORLIST_MOUSEMOVE.
    void SetNeedMousePos(BOOL on) { m_bNeedMousePos = on; }
    void SetHeadGroup(BOOL on);
    void SetGroupColorInfo(int column, COLORREF colour);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    // The colour a cell's text is drawn in.
    COLORREF CellTextColour(int column, const QString& text) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BOOL m_bStriped = FALSE;
    int m_nHighlight = HIGHLIGHT_NORMAL;
    BOOL m_bNeedMousePos = FALSE;
    BOOL m_bHeadGroup = FALSE;
    COLORREF m_crGroup[kGroupColours];
};
