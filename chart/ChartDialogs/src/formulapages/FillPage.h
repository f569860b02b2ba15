/*
 * Declares the fill page, which lets one editor serve two formulas by keeping both in its record
 * and remembering the line in view. The overrides plug it into the shared page's steps for
 * binding, resetting, showing and collecting.
 */
#pragma once

#include "formulapages/AreaLookControls.h"
#include "formulapages/FormulaItemPage.h"

#include "ChartKernel/DBSubFILL.h"

class QRadioButton;
class QSpinBox;

// The fill page: the area between an upper and a lower formula line, one of them in the
// editor at a time.
class KAVRA_EXPORT CIBEditorSubFill : public CFormulaItemPage {
public:
    // The values double as radio positions in CheckRadio, so they must stay 0 and 1 in this order.
    enum Line { LINE_UPPER = 0, LINE_LOWER = 1 };

    explicit CIBEditorSubFill(QWidget* parent = nullptr);
    ~CIBEditorSubFill() override;

    CDBSubRecord& Record() override { return m_record; }

    void NewItem() override;
    int GetClassification() const override;
    QString GetScaleString() const override;
    bool UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node) override;
    int ShownLine() const { return m_nLine; } // test seam

    // The line radios and the line's "저장".
    void ShowLine(int line);
    void StoreShownLine();
    void OnCommand(UINT id) override;

protected:
    void BindControls() override;
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnNewItem() override;
    void OnModifyStarted() override;

private:
    void SetNewLook();
    void SetDecimals(int decimals);
    void FollowDefaultDecimals();
    // Gives a reference into m_record, so assigning to the result changes the stored formula. Any
    // value but LINE_UPPER means the lower one.
    QString& LineFormula(int line) { return line == LINE_UPPER ? m_record.m_upperFormula : m_record.m_lowerFormula; }

    CDBSubFILL m_record;
    int m_nLine = LINE_UPPER;
    // The three kept values are written by NewItem and read by OnNewItem within the same call.
    int m_nKeptLine = LINE_UPPER;
    int m_nKeptCategory = -1;
    int m_nKeptDecimals = -1;
    AreaLookControls m_look;
    QComboBox* m_pClass = nullptr;
    QCheckBox* m_pDefaultDecimals = nullptr;
    QSpinBox* m_pDecimals = nullptr;
    QRadioButton* m_pUpper = nullptr;
    QRadioButton* m_pLower = nullptr;
    QWidget* m_pStoreLine = nullptr;
};
