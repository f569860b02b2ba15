#pragma once

#include "ChartDialogs/LogicObjectDialogIds.h"
#include "ChartDialogs/MarkRecords.h"
#include "ChartDialogs/ObjectDialogFrame.h"

class CColourPicker;
class CFlatDateTimeCtrl;
class CReportListCtrl;
class QComboBox;

// The issue notes of a chart: how the marks of the common, the user's and the item's notes
// are drawn (sent to the chart window as WM_CHART_ISSUE_APPLY), and, behind the detail
// button, an editor of the three note lists, which only its own "저장" writes to the note
// files. The common list is editable only while [SysManager] "Mode" of the system folder's
// "MainProperty.inf" is not 0. One date carries at most one note. Enter is OK; Escape does
// nothing.
class KAVRA_EXPORT CObjectIssueDlg : public CObjectDialog<CDialog> {
public:
    explicit CObjectIssueDlg(QWidget* parent = nullptr);

    tagIssueInfo m_Issue;
    // The chart's item code, which names the item's note file.
    QString m_strBaseCode;
    // The list being edited: 0 common, 1 the user's, 2 the item's.
    int m_nIssueType = 0;
    QString m_strIssueSection;
    QString m_strIssueFile;
    // 1 while the list is hidden.
    int m_bDetail = 0;
    int m_nSelItem = -1;
    int m_bAllChecked = 0;

    BOOL OnInitDialog() override;
    void OnCommand(UINT id) override;
    // Enter: save, send with wParam 1 and end.
    void OnOK() override;

    CReportListCtrl* IssueList() const { return m_list; } // test seam
    CFlatDateTimeCtrl* DatePicker() const { return m_date; } // test seam
    CColourPicker* BackColour() const { return m_back; } // test seam
    CColourPicker* TextColour() const { return m_text; }
    QComboBox* FontCombo() const { return m_font; }
    QComboBox* StyleCombo() const { return m_style; } // test seam
    QComboBox* SizeCombo() const { return m_size; } // test seam
    QComboBox* PositionCombo() const { return m_position; } // test seam
    // Whether the system folder's settings allow editing the common list.
    bool GetSystemMode() const;

protected:
    void InitLogicProperty() override;
    void SaveLogicProperty() override;
    UINT ApplyMessage() const override;
    const void* ApplyRecord() const override { return &m_Issue; }

private:
    void ChangeDlgSize();
    void ChangeIssueType(int type);
    void StoreTypeSettings();
    void LoadIssueList();
    void InitInputCtrl();
    void OnClickRow(int row);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnReset();
    void OnCheckAll();
    void OnSave();
    int InsertRow(int row, const QString& date, const QString& text, bool checked);
    void PaintRows();
    QString PickedDate() const;
    QString Content() const;

    CReportListCtrl* m_list = nullptr;
    CFlatDateTimeCtrl* m_date = nullptr;
    CColourPicker* m_back = nullptr;
    CColourPicker* m_text = nullptr;
    QComboBox* m_font = nullptr;
    QComboBox* m_style = nullptr;
    QComboBox* m_size = nullptr;
    QComboBox* m_position = nullptr;
};
