#pragma once

#include "ChartDialogs/ObjectDialogFrame.h"

#include <array>

class CReportListCtrl;
class QComboBox;

// The moving-average object's dialog ("가격이동평균", "거래량이동평균" and the net
// "이평그물지표"): its lines, each named by its period, with colour, style, width and draw
// type, the calculation kind, the presets of 2 to 10 averages and the net of 25. "추가"
// (or "변경" for an object being edited) sends WM_CHART_INDICA_APPLY with the record.
class KAVRA_EXPORT CObjectIndicaMADlg : public CObjectDialog<CKDialog> {
public:
    static constexpr int kMostAddedLines = 10;
    static constexpr int kNetLines = 25;
    // The line shown first for no start line.
    static constexpr int kNoStartLine = 1000;

    // The values of the selected line before the user's latest change of each.
    enum Remembered { RememberColour, RememberRising, RememberFalling, RememberStyle, RememberWidth,
                      RememberDrawType, RememberFill, RememberedCount };

    explicit CObjectIndicaMADlg(QWidget* parent = nullptr);
    ~CObjectIndicaMADlg() override;

    tagLogicIndicaDB m_LogicIndicaDB;
    // 1: a pane edits an existing object ("변경" instead of "추가").
    int m_bChangeMode = 0;
    // The line shown first; kNoStartLine or a negative value shows line 0.
    int m_nStartLine = -1;
    int m_nSelLine = 0;
    std::array<int, RememberedCount> m_nRemembered{0, 255, 255, 0, 1, 0, 0};

    // "2개" ... "10개".
    void OnPreset(int count);
    // "갱신": the net of 25 lines from the start, end and step edits.
    void OnLogicButtonNetApply();
    void OnClickLogicListNames(int row);
    // "◁" adds the period of the edit, "▷" deletes the selected line.
    void OnLogicButtonBaseadd() override;
    void OnLogicButtonBasedel() override;

    CReportListCtrl* LineList() const { return m_lineList; }
    QComboBox* CalcCombo() const { return m_calc; } // test seam

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    object_dialog::CTitleControls::Texts TitleTexts() const override
    {
        return object_dialog::CTitleControls::Texts::MovingAverage;
    }
    const void* ApplyRecord() const override { return &m_LogicIndicaDB; }
    void OnSelchangeLogicComboLinestyle() override;
    void OnSelchangeLogicComboLineweight() override;
    void OnSelchangeLogicComboDrawtype() override;
    void OnDialogCommand(UINT id) override;
    void OnCloseUp(COLORREF colour, UINT id) override;

private:
    tagLogicIndicaLine& SelectedLine();
    // The editor shows the line: its period, pen, draw type and options.
    void ChangeListIndexSubItems(int line);
    void RememberLine(const tagLogicIndicaLine& line);
    // The editor's colour, pen, draw type and visible options into the line.
    void StoreEditor(tagLogicIndicaLine& line) const;
    void RefillList();
    void SelectRow(int row);
    QList<int> SelectedRows() const;
    void ShowByName();
    void PenPicked(indicator_core::PenEdit edit);

    CReportListCtrl* m_lineList = nullptr;
    QComboBox* m_calc = nullptr;
};
