#pragma once

#include "ChartDialogs/ObjectDialogFrame.h"

class CReportListCtrl;
class QComboBox;

// The property dialog of an indicator object of several lines (bands, "일목균형지표" ...):
// every line's colour, style, width, draw type and options, the variables, base values,
// decimal places and title. The line editor shows the line selected in the list and writes
// each change into it at once. Apply and OK send WM_CHART_INDICA_APPLY with the record.
class KAVRA_EXPORT CObjectIndicaNLineDlg : public CObjectDialog<CDialog> {
public:
    static constexpr int kDetailHeight = 94;

    explicit CObjectIndicaNLineDlg(QWidget* parent = nullptr);
    ~CObjectIndicaNLineDlg() override;

    tagLogicIndicaDB m_LogicIndicaDB;
    // The line the editor shows.
    int m_nSelLine = 0;

    void OnLogicButtonInit() override;
    // A click on a row of the line list.
    void OnClickLogicListNames(int row);
    CReportListCtrl* LineList() const { return m_lineList; }

protected:
    void InitLogicProperty() override;
    void LoadLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_LogicIndicaDB; }
    int DetailHeight() const override { return kDetailHeight; }
    object_dialog::CDrawTypeOptions::Labels DrawTypeLabels() const override
    {
        return object_dialog::CDrawTypeOptions::Labels::FallingBeside;
    }
    object_dialog::CVariableList::Columns VariableColumns() const override
    {
        return object_dialog::CVariableList::Columns::NLine;
    }
    void OnSelchangeLogicComboLinestyle() override;
    void OnSelchangeLogicComboLineweight() override;
    void OnSelchangeLogicComboDrawtype() override;
    void OnDialogCommand(UINT id) override;
    void OnCloseUp(COLORREF colour, UINT id) override;

private:
    tagLogicIndicaLine& SelectedLine();
    void ShowSelectedLine();
    void ShowTitle();
    bool IsIchimoku() const;
    void WriteOption(UINT id);

    CReportListCtrl* m_lineList = nullptr;
};
