#pragma once

#include "formulapages/FormulaItemPage.h"

#include "ChartKernel/DBSubOPTIMIZE.h"

class CLineStyleComboBox;
class CLineThickComboBox;
class CSignalTypeComboBox;
class QRadioButton;

// The strategy page: four formulas (buy entry, buy exit, sell entry, sell exit), the look
// of their signals and of the entry/exit lines, and variables with optimization ranges.
class KAVRA_EXPORT CIBEditorSubOptimize : public CFormulaItemPage {
public:
    explicit CIBEditorSubOptimize(QWidget* parent = nullptr);
    ~CIBEditorSubOptimize() override;

    CDBSubRecord& Record() override { return m_record; }
    const CDBSubOPTIMIZE& StrategyRecord() const { return m_record; } // test seam
    int CurrentEntry() const { return m_nEntry; }

    void OnCommand(UINT id) override;

    // The entry radios 매수진입, 매수청산, 매도진입, 매도청산: each stores the shown entry, then
    // shows its own.
    void OnRadioBuyEntry();
    void OnRadioBuyExit();
    void OnRadioSellEntry();
    void OnRadioSellExit();
    void OnButtonSaveEntry();
    void OnButtonDeleteEntry();
    // The reference box: "직접수식작성", then "[Sys]" and "[User]" signals.
    void OnSelchangeComboRefFormula();
    // Puts the formula of a listed signal ("[Sys]name", "[User]name") into the editor; 0 when
    // its file is missing.
    int LoadSignalFormula(const QString& item);
    // Inserts a row of the variable list at row with the name, then sets the name, type,
    // value, start, end and step columns.
    void SetVarListItem(int row, const QString& name, const QString& value, const QString& type,
                        const QString& start, const QString& end, const QString& step);

protected:
    void BindControls() override;
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnItemRead() override;
    void OnNewItem() override;

private:
    void SwitchEntry(int index);
    void ShowVariables();
    void AddSignalList(int user);
    void StoreEntry();
    void ShowEntry();
    void CheckEntryRadio(int index);
    void SetNewLook();

    CDBSubOPTIMIZE m_record;
    int m_nEntry = 0;
    CColourPicker* m_pSignalColour = nullptr;
    CColourPicker* m_pRiseColour = nullptr;
    CColourPicker* m_pFallColour = nullptr;
    CSignalTypeComboBox* m_pShape = nullptr;
    QComboBox* m_pPosition = nullptr;
    QComboBox* m_pReference = nullptr;
    CLineStyleComboBox* m_pLineStyle = nullptr;
    CLineThickComboBox* m_pThickness = nullptr;
    QCheckBox* m_pLines = nullptr;
    QCheckBox* m_pProfit = nullptr;
    QRadioButton* m_pEntries[4] = {nullptr, nullptr, nullptr, nullptr};
    QWidget* m_pStoreEntry = nullptr;
    QWidget* m_pResetEntry = nullptr;
};
