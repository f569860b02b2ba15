#pragma once

#include "formulapages/FormulaItemPage.h"

#include "ChartKernel/DBSubSIGNAL.h"

class CSignalTypeComboBox;

// The signal page: one formula, the mark's colour, shape and position, and variables.
class KAVRA_EXPORT CIBEditorSubSignal : public CFormulaItemPage {
public:
    explicit CIBEditorSubSignal(QWidget* parent = nullptr);
    ~CIBEditorSubSignal() override;

    CDBSubRecord& Record() override { return m_record; }
    const CDBSubSIGNAL& SignalRecord() const { return m_record; }

    // Inserts a row of the variable list at row with the name, then sets its name, type and
    // value; every row of the page, the empty ones kept for input too, is written so.
    void SetVarListItem(int row, const wchar_t* name, const wchar_t* value, const wchar_t* type);

protected:
    void BindControls() override;
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnNewItem() override;

private:
    void SetLook(COLORREF colour);

    CDBSubSIGNAL m_record;
    CColourPicker* m_pColour = nullptr;
    CSignalTypeComboBox* m_pShape = nullptr;
    QComboBox* m_pPosition = nullptr;
};
