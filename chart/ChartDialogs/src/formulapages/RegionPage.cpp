#include "formulapages/RegionPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubRegion.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/LineStyleComboBox.h"
#include "ChartWidgets/LineThickComboBox.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/RectStyleComboBox.h"
#include "ChartWidgets/RegionDrawComboBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace formula_pages;

CIBEditorSubRegion::CIBEditorSubRegion(QWidget* parent)
    : CFormulaItemPage(4, formula_page_ids::IDC_REGION_EDITOR, formula_page_ids::IDC_REGION_GROUP, parent)
{
}

CIBEditorSubRegion::~CIBEditorSubRegion() = default;

void CIBEditorSubRegion::BindControls()
{
    CFormulaItemPage::BindControls();
    m_pColour = BindColour(*this, formula_page_ids::IDC_COLOUR);
    m_pLineStyle = BindDlgItem<CLineStyleComboBox>(formula_page_ids::IDC_COMBO_LINE_STYLE);
    m_pThickness = BindDlgItem<CLineThickComboBox>(formula_page_ids::IDC_COMBO_LINE_THICK);
    m_pDrawType = BindDlgItem<CRegionDrawComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
    m_pArea = BindDlgItem<CRectStyleComboBox>(formula_page_ids::IDC_COMBO_AREA);
}

BOOL CIBEditorSubRegion::OnInitDialog()
{
    CFormulaItemPage::OnInitDialog();
    ResetPage(TRUE);
    EnableEditControls(FALSE);
    return TRUE;
}

void CIBEditorSubRegion::SetNewLook()
{
    if (m_pColour)
        m_pColour->SetColour(kRegionNewColour);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(0);
    if (m_pThickness)
        m_pThickness->SetCurLineThick(1);
    if (m_pArea)
        m_pArea->SetCurRectStyle(0);
    if (m_pDrawType)
        m_pDrawType->SetCurDrawType(kRegionNewDrawType);
    if (m_pNameCheck)
        m_pNameCheck->setChecked(true);
    if (m_pTitleCheck)
        m_pTitleCheck->setChecked(true);
}

void CIBEditorSubRegion::ResetPage(BOOL init)
{
    if (init) {
        // Style 5 is the hidden line: a region may go without a border.
        if (m_pLineStyle)
            m_pLineStyle->SetDefaultLineStyles(1, kComboItemHeight);
        if (m_pThickness)
            m_pThickness->SetDefaultLineThicks(kComboItemHeight);
        if (m_pArea)
            m_pArea->SetDefaultRectStyles(kComboItemHeight);
        if (m_pDrawType)
            m_pDrawType->SetDefaultDrawTypes(kComboItemHeight);
    }
    SetNewLook();
    if (m_pVarList) {
        ResetVariableRows(*m_pVarList);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    }
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubRegion::EnableEditControls(BOOL enable)
{
    if (m_pColour)
        m_pColour->SetReadOnly(!enable);
    for (QWidget* control : {static_cast<QWidget*>(m_pLineStyle), static_cast<QWidget*>(m_pThickness),
                             static_cast<QWidget*>(m_pDrawType), static_cast<QWidget*>(m_pArea),
                             static_cast<QWidget*>(m_pNameCheck), static_cast<QWidget*>(m_pTitleCheck),
                             static_cast<QWidget*>(m_pVarList)}) {
        if (control)
            control->setEnabled(enable);
    }
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubRegion::NewItem()
{
    if (m_nMode != MODE_IDLE)
        return;
    CFormulaItemPage::NewItem();
    ClearTexts();
    SetNewLook();
    if (m_pVarList) {
        ResetVariableRows(*m_pVarList);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    }
    if (m_pNameEdit)
        m_pNameEdit->setFocus();
}

void CIBEditorSubRegion::OnItemRead()
{
    if (m_pVarList)
        ResetVariableRows(*m_pVarList);
}

void CIBEditorSubRegion::ShowItem()
{
    SetEditorText(m_record.m_formula);
    // A value no entry has (the record's draw type -1) leaves the list's selection.
    if (m_pColour)
        m_pColour->SetColour(m_record.m_color);
    if (m_pLineStyle)
        m_pLineStyle->SetCurLineStyle(DWORD(m_record.m_lineStyle));
    if (m_pThickness)
        m_pThickness->SetCurLineThick(m_record.m_lineThickness);
    if (m_pArea)
        m_pArea->SetCurRectStyle(DWORD(m_record.m_areaStyle));
    if (m_pDrawType)
        m_pDrawType->SetCurDrawType(m_record.m_regionDrawType);
    if (m_pNameCheck)
        m_pNameCheck->setChecked(m_record.m_showName != 0);
    if (m_pTitleCheck)
        m_pTitleCheck->setChecked(m_record.m_showTitle != 0);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables);
    if (m_pDescription)
        m_pDescription->setPlainText(m_record.m_description);
}

BOOL CIBEditorSubRegion::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    m_record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
    m_record.m_name = m_pNameEdit->text();
    m_record.m_formula = EditorText();
    if (m_pColour)
        m_record.m_color = m_pColour->GetColour();
    if (m_pLineStyle)
        m_record.m_lineStyle = int(m_pLineStyle->GetCurLineStyle());
    if (m_pThickness)
        m_record.m_lineThickness = m_pThickness->GetCurLineThick();
    if (m_pArea)
        m_record.m_areaStyle = int(m_pArea->GetCurRectStyle());
    if (m_pDrawType)
        m_record.m_regionDrawType = m_pDrawType->GetCurDrawType();
    m_record.m_showName = m_pNameCheck && m_pNameCheck->isChecked() ? 1 : 0;
    m_record.m_showTitle = m_pTitleCheck && m_pTitleCheck->isChecked() ? 1 : 0;
    m_record.m_variables = m_pVarList ? VariablesOfRows(*m_pVarList) : QList<CDBSubREGION_VAR>();
    m_record.m_description = m_pDescription ? m_pDescription->toPlainText() : QString();
    return CheckFormulaSyntax(m_record.m_formula)
           && CheckFormulaCalc({m_record.m_formula}, ParamsOf(m_record.m_variables));
}
