/*
 * Moves a region item between its record and the page's controls: ShowItem writes m_record into
 * the formula editor, the look controls, the draw-type list and the variable rows, and CollectItem
 * reads them back and has the formula checked. BindControls has to run first, since it gives the
 * other methods their controls. A page reset and a new item both go through SetNewLook, so they
 * start from the same colour, draw type and name and title flags.
 */
#include "formulapages/RegionPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubRegion.h"

#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/RegionDrawComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace formula_pages;

CIBEditorSubRegion::CIBEditorSubRegion(QWidget* parent)
    : CFormulaItemPage(4, formula_page_ids::IDC_REGION_EDITOR, formula_page_ids::IDC_REGION_GROUP, parent)
{
    m_bSwallowEscape = false;
}

CIBEditorSubRegion::~CIBEditorSubRegion() = default;

void CIBEditorSubRegion::BindControls()
{
    CFormulaItemPage::BindControls();
    m_look.Bind(*this);
    m_pDrawType = BindDlgItem<CRegionDrawComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
}

void CIBEditorSubRegion::SetNewLook()
{
    m_look.SetNew(kRegionNewColour);
    if (m_pDrawType)
        m_pDrawType->SetCurDrawType(kRegionNewDrawType);
    SetNameAndTitle(1, 1);
}

void CIBEditorSubRegion::ResetPage(BOOL init)
{
    // The lists are filled before SetNewLook, which can select an entry only once it exists.
    // OpenSelectedItem comes last, so the defaults are in place before an item is opened.
    if (init) {
        m_look.FillLists();
        if (m_pDrawType)
            m_pDrawType->SetDefaultDrawTypes(kComboItemHeight);
    }
    SetNewLook();
    ResetVariableList();
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubRegion::EnableEditControls(BOOL enable)
{
    m_look.Enable(enable);
    EnableControls({m_pDrawType, m_pNameCheck, m_pTitleCheck, m_pVarList}, enable);
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubRegion::OnNewItem()
{
    SetNewLook();
}

void CIBEditorSubRegion::ShowItem()
{
    SetEditorText(m_record.m_formula);
    // A value no entry has (the record's draw type -1) leaves the list's selection.
    m_look.ShowRecord(m_record);
    if (m_pDrawType)
        m_pDrawType->SetCurDrawType(m_record.m_regionDrawType);
    SetNameAndTitle(m_record.m_showName, m_record.m_showTitle);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables);
    ShowDescriptionText(m_record.m_description);
}

BOOL CIBEditorSubRegion::CollectItem()
{
    // The three checks stop at the first failure, before m_record is touched. CheckOneFormula at
    // the end runs on the filled record, so a FALSE from it leaves the collected values in
    // m_record.
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    CollectTexts(m_record, m_record.m_description);
    m_record.m_formula = EditorText();
    m_look.CollectRecord(m_record);
    if (m_pDrawType)
        m_record.m_regionDrawType = m_pDrawType->GetCurDrawType();
    m_record.m_showName = NameChecked();
    m_record.m_showTitle = TitleChecked();
    m_record.m_variables = ListedVariables();
    return CheckOneFormula(m_record.m_formula, m_record.m_variables);
}
