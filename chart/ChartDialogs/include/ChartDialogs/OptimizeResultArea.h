#pragma once

#include "FormulaCalc/OptimizeRecords.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class COptimizeMainDlg;
class COptimizeResultGrid;
class QWidget;

// The variable values of one tested combination, in variable order; the slots beyond the
// strategy's variable count carry no meaning.
struct tagVarParam1 {
    double dValue[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// The lower half of the optimizer dialog: the result grid of a run, one row per tested
// combination or strategy, and its buttons ("신호", "지우기", "보고서", "저장", "인쇄", the
// fold toggle). Everything here runs on the dialog's thread: the run's worker hands its
// rows to the dialog by queued signals, and the dialog adds them here.
class KAVRA_EXPORT COptimizeResultArea {
public:
    explicit COptimizeResultArea(COptimizeMainDlg& dialog);
    ~COptimizeResultArea();
    COptimizeResultArea(const COptimizeResultArea&) = delete;
    COptimizeResultArea& operator=(const COptimizeResultArea&) = delete;

    // Builds the grid over the dialog's frame control and folds the area; at opening.
    void Create();
    // Appends a row: the label in column 0, the nine result texts of columns 1 to 9 (fewer
    // leave the rest empty) and the combination's value set, which stays with the row
    // whatever the sorting does. Returns the row.
    int AddResultRow(const QString& label, const QStringList& cells, const tagVarParam1& values);
    // Empties the grid, the result names and the value sets, the highlight and the sorting.
    void Clear();
    int RowCount() const;
    QString CellText(int row, int column) const;
    // The value set of the row shown at that place now (after any sorting).
    tagVarParam1 GetValueSet(int row) const;
    // The highlighted row, -1 for none.
    int HighlightedRow() const;
    // The sort column back to none and the rows back to the order of adding.
    void InitSortingStatus(int redraw);
    // While a run adds rows the grid does not redraw; on again redraws it.
    void SetRedraw(bool on);
    // Unfolds or folds the result area (the dialog's height) and fits the grid again.
    void ChangeDlgSize();
    bool IsExpanded() const;
    // Fits the grid to its frame after the dialog changed size.
    void Resize();
    // A command of the area's buttons; FALSE for any other id.
    BOOL OnCommand(UINT id);
    // The grid's click (0xBB9) and heading click (0xBBA) messages.
    LRESULT OnGridMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The buttons. "신호" shows the highlighted row's strategy with the row's values on the
    // chart, "지우기" empties the list and takes the marks off the chart, "보고서" opens the
    // row's report, "저장" saves the list, "인쇄" prints it (true when it was printed). Each
    // is refused while a run is active; "신호" and "보고서" also without a highlighted row.
    void OnLogicButtonSymbol();
    void OnLogicButtonClear();
    void OnLogicButtonReport();
    void OnLogicButtonSave();
    bool OnLogicButtonPrint();
    COptimizeResultGrid& Grid();

private:
    struct Impl;
    COptimizeMainDlg& m_dialog;
    Impl* m_pImpl;
};

// Writes "OptResultConfig.otc" (the run's setup and stop settings, 352 bytes) into the
// folder; false when the file cannot be created, and the run goes on.
KAVRA_EXPORT bool WriteOptResultConfig(const QString& folder, const tagOptimizeSetup& setup,
                                       const tagOptimizePayoff& payoff);
// The file's bytes.
KAVRA_EXPORT QByteArray OptResultConfigImage(const tagOptimizeSetup& setup, const tagOptimizePayoff& payoff);
