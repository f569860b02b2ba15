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
    SetNameAndTitle(1, 1);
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
    ResetVariableList();
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubRegion::EnableEditControls(BOOL enable)
{
    if (m_pColour)
        m_pColour->SetReadOnly(!enable);
    EnableControls({m_pLineStyle, m_pThickness, m_pDrawType, m_pArea, m_pNameCheck, m_pTitleCheck, m_pVarList}, enable);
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
    SetNameAndTitle(m_record.m_showName, m_record.m_showTitle);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables);
    ShowDescriptionText(m_record.m_description);
}

BOOL CIBEditorSubRegion::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    CollectTexts(m_record, m_record.m_description);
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
    m_record.m_showName = NameChecked();
    m_record.m_showTitle = TitleChecked();
    m_record.m_variables = ListedVariables();
    return CheckOneFormula(m_record.m_formula, m_record.m_variables);
}
