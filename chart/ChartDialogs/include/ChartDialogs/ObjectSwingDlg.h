#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectDialogFrame.h"

class CColourPicker;
class CLineStyleWeightCombo;
class CReportListCtrl;
class QComboBox;

// The swing points of a pane: turns by a percentage or after a number of bars, the marks
// of the down and up turns, the value and ratio labels, and the automatic resistance and
// support lines through the turning points. Apply and OK send WM_CHART_SWING_APPLY; a
// turn ratio of 0 or below ("유효한 전환 비율이 아닙니다") or a turn count of 2 or below
// ("유효한 전환 칸수가 아닙니다") is refused and nothing is stored. Escape does nothing.
class KAVRA_EXPORT CObjectSwingDlg : public CObjectDialog<CKDialog> {
public:
    explicit CObjectSwingDlg(QWidget* parent = nullptr);

    tagSwingPointInfo m_Swing;
    // The pane's period type; chooses the turn value shown when none is set.
    int m_nPeriodType = 4;
    // 0 the down turn, 1 the up turn.
    int m_nCurTurn = 0;
    // 0 the resistance line, 1 the support line.
    int m_nCurTrendLine = 0;

    BOOL OnInitDialog() override;

    // The turn value a period type starts with: 0.1 (tick) ... 15 (month); 5 for another.
    static double DefaultTurnValue(int periodType);

    CReportListCtrl* TurnList() const { return m_turns; } // test seam
    CColourPicker* TurnColour() const { return m_turnColour; } // test seam
    QComboBox* TurnMark() const { return m_turnMark; } // test seam
    CColourPicker* LineColour() const { return m_lineColour; }
    CLineStyleWeightCombo* LineStyle() const { return m_lineStyle; }
    QComboBox* Period() const { return m_period; }

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override;
    bool CheckBeforeSave() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Swing; }
    void OnCloseUp(COLORREF colour, UINT id) override;
    void OnDialogCommand(UINT id) override;

private:
    bool IsBarCount() const;
    void ShowMode();
    void ShowTurn();
    void StoreTurn();
    void ShowTrendLine();
    void OnTurnRow(int row);

    CReportListCtrl* m_turns = nullptr;
    CColourPicker* m_turnColour = nullptr;
    QComboBox* m_turnMark = nullptr;
    CColourPicker* m_lineColour = nullptr;
    CLineStyleWeightCombo* m_lineStyle = nullptr;
    QComboBox* m_period = nullptr;
};
