#pragma once

#include "ChartDialogs/KDialog.h"

#include <QString>

#include <array>

class COddColorListCtrl;

// The figures of the adjustment-ratio tool: the values of its three bars (price 1, 2 and 3),
// the adjustment percentage (price 2 - price 3) / (price 2 - price 1) x 100 and the base
// price 2 - (price 2 - price 1) at the ratios 33% to 66%, in eleven rows of a list; and the
// radio of the Y position (typed value, open, close, high, low) the next adjustment tool
// takes its points from. OK stores that radio in the user's "ANALToolProperty.atp"
// [조정백분율] "YSnapPos"; Escape stores nothing. The dialog never reads the setting: each
// opening shows "선택".
class KAVRA_EXPORT CAnalysisAdjustDlg : public CKDialog {
public:
    static constexpr int kRowCount = 11;

    explicit CAnalysisAdjustDlg(QWidget* parent = nullptr);
    ~CAnalysisAdjustDlg() override;

    // Index 0, 1 or 2 stores price 1, 2 or 3; another index is ignored.
    void SetValue(int index, double value);
    void SetFloatPoint(int floatPoint) { m_nFloatPoint = floatPoint; }
    void SetPathChtInfo(const QString& path) { m_strPathChtInfo = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    double GetValue(int index) const { return index >= 0 && index < 3 ? m_dPrice[size_t(index)] : 0.0; }

    // Runs with ChartDialogs' own templates.
    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Inserts row nRow: its name from the row table, then the value text.
    void SetListItem(int nRow, const QString& value);
    // Writes the checked radio's index into the user's tool settings file.
    void SetANALToolInfo_Adjust();
    // The value of row nRow (0..10) as the list shows it.
    QString RowValueText(int nRow) const;
    static QString RowName(int nRow);

    COddColorListCtrl* List() const { return m_pList; }
    // The checked radio: 0 "선택", 1 "시가", 2 "종가", 3 "고가", 4 "저가".
    int CheckedSnapPos() const;

    std::array<double, 3> m_dPrice{0.0, 0.0, 0.0};
    int m_nFloatPoint = 0;
    QString m_strPathChtInfo;
    QString m_strChtTRNumber;
    int m_nYSnapPos = 0;

private:
    COddColorListCtrl* m_pList = nullptr;
};
