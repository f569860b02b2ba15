/*
 * Declares an editor page that owns the region record being edited together with the controls for
 * its look, and hands that record to the base page through Record().
 */
#pragma once

#include "formulapages/AreaLookControls.h"
#include "formulapages/FormulaItemPage.h"

#include "ChartKernel/DBSubREGION.h"

class CRegionDrawComboBox;

// The region page: one formula and how the chart paints the stretches it selects.
class KAVRA_EXPORT CIBEditorSubRegion : public CFormulaItemPage {
public:
    explicit CIBEditorSubRegion(QWidget* parent = nullptr);
    ~CIBEditorSubRegion() override;

    CDBSubRecord& Record() override { return m_record; }

protected:
    void BindControls() override;
    void ResetPage(BOOL init) override;
    void EnableEditControls(BOOL enable) override;
    BOOL CollectItem() override;
    void ShowItem() override;
    void OnNewItem() override;

private:
    void SetNewLook();

    CDBSubREGION m_record;
    AreaLookControls m_look;
    // Stays null until BindControls has run, so code that calls into it tests it first.
    CRegionDrawComboBox* m_pDrawType = nullptr;
};
