#pragma once

#include "formulapages/FormulaItemPage.h"

#include "ChartKernel/DBSubPATTERN.h"

class CCandlePTCtrl;
class CLinePTCtrl;
class CLineStyleComboBox;
class CLineThickComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The pattern page: a candle pattern (classifications 0-5, one to five candles) or a trend
// pattern (6, three to eight points), optionally with a formula.
class KAVRA_EXPORT CIBEditorSubPattern : public CFormulaItemPage {
public:
    explicit CIBEditorSubPattern(QWidget* parent = nullptr);
    ~CIBEditorSubPattern() override;

    CDBSubRecord& Record() override { return m_record; }
    const CDBSubPATTERN& PatternRecord() const { return m_record; } // test seam

    void NewItem() override;
    // Modifying leaves the focus where it was.
    BOOL ModifyItem() override;
    // A save leaves the variable list's edit status as the operation set it.
    BOOL SaveItem() override;
    // Nothing goes into a pattern's formula from the function list.
    BOOL InsertFunctionText(const QString&) override { return FALSE; }
    int GetClassification() const override;
    bool UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node) override;
    void OnCommand(UINT id) override;

    // Inserts a row of the variable list at row with the name, then sets its name, type and
    // value; the page's rows, the empty ones kept for input too, are written so.
    void SetVarListItem(int row, const wchar_t* name, const wchar_t* value, const wchar_t* type);
    // The user picked another classification.
    void OnSelchangeClassification();
    CCandlePTCtrl* CandleEditor() const { return m_pCandles; } // test seam
    CLinePTCtrl* LineEditor() const { return m_pPoints; }

protected:
    void BindControls() override;
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnItemRead() override;
    void OnNewItem() override;

private:
    bool IsTrend() const;
    // Shows the controls of the trend side or of the candle side.
    void ApplyLayout(bool trend);
    void ShowShapeEditors();
    void SetDisplayMode(int mode);
    void SetCounts(int candles, int points);

    CDBSubPATTERN m_record;
    int m_nDisplayMode = 0;
    int m_nPrevClass = 0;
    int m_nKeptClass = 0;
    CColourPicker* m_pColour = nullptr;
    QComboBox* m_pClass = nullptr;
    QComboBox* m_pSymbol = nullptr;
    QComboBox* m_pPosition = nullptr;
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pThickness = nullptr;
    QSpinBox* m_pCandleCount = nullptr;
    QSpinBox* m_pPointCount = nullptr;
    QLabel* m_pCountLabel = nullptr;
    QLabel* m_pFirstLabel = nullptr;
    QLabel* m_pSecondLabel = nullptr;
    QRadioButton* m_pModes[3] = {nullptr, nullptr, nullptr};
    CCandlePTCtrl* m_pCandles = nullptr;
    CLinePTCtrl* m_pPoints = nullptr;
};
