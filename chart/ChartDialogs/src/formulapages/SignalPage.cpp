#include "formulapages/SignalPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubSignal.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/SignalTypeComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace formula_pages;

CIBEditorSubSignal::CIBEditorSubSignal(QWidget* parent)
    : CFormulaItemPage(2, formula_page_ids::IDC_SIGNAL_EDITOR, formula_page_ids::IDC_SIGNAL_GROUP, parent)
{
}

CIBEditorSubSignal::~CIBEditorSubSignal() = default;

void CIBEditorSubSignal::BindControls()
{
    CFormulaItemPage::BindControls();
    m_pColour = BindColour(*this, formula_page_ids::IDC_COLOUR);
    m_pShape = BindDlgItem<CSignalTypeComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
    m_pPosition = BindDlgItem<QComboBox>(formula_page_ids::IDC_COMBO_POSITION);
}

BOOL CIBEditorSubSignal::OnInitDialog()
{
    CFormulaItemPage::OnInitDialog();
    ResetPage(TRUE);
    EnableEditControls(FALSE);
    return TRUE;
}

void CIBEditorSubSignal::SetLook(COLORREF colour)
{
    if (m_pColour)
        m_pColour->SetColour(colour);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(0);
    if (m_pPosition)
        m_pPosition->setCurrentIndex(0);
    if (m_pNameCheck)
        m_pNameCheck->setChecked(true);
    if (m_pTitleCheck)
        m_pTitleCheck->setChecked(true);
}

void CIBEditorSubSignal::ResetPage(BOOL init)
{
    if (init) {
        if (m_pPosition)
            m_pPosition->addItems(SignalPositionNames());
        if (m_pShape)
            m_pShape->SetDefaultSignalStyles(kComboItemHeight);
    }
    SetLook(0x0000FF);
    if (m_pVarList) {
        ResetVariableRows(*m_pVarList);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    }
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubSignal::EnableEditControls(BOOL enable)
{
    if (m_pColour)
        m_pColour->SetReadOnly(!enable);
    for (QWidget* control : {static_cast<QWidget*>(m_pShape), static_cast<QWidget*>(m_pPosition),
                             static_cast<QWidget*>(m_pNameCheck), static_cast<QWidget*>(m_pTitleCheck),
                             static_cast<QWidget*>(m_pVarList)}) {
        if (control)
            control->setEnabled(enable);
    }
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubSignal::NewItem()
{
    if (m_nMode != MODE_IDLE)
        return;
    CFormulaItemPage::NewItem();
    ClearTexts();
    // A new signal starts black, unlike the page's reset.
    SetLook(0x000000);
    if (m_pVarList) {
        ResetVariableRows(*m_pVarList);
        m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
    }
    if (m_pNameEdit)
        m_pNameEdit->setFocus();
}

void CIBEditorSubSignal::OnItemRead()
{
    if (m_pVarList)
        ResetVariableRows(*m_pVarList);
}

void CIBEditorSubSignal::ShowItem()
{
    SetEditorText(m_record.m_formula);
    if (m_pColour)
        m_pColour->SetColour(m_record.m_color);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(DWORD(m_record.m_signalType));
    if (m_pPosition)
        m_pPosition->setCurrentIndex(m_record.m_position >= 0 && m_record.m_position < 3 ? m_record.m_position : -1);
    if (m_pNameCheck)
        m_pNameCheck->setChecked(m_record.m_showName != 0);
    if (m_pTitleCheck)
        m_pTitleCheck->setChecked(m_record.m_showTitle != 0);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables);
    if (m_pDescription)
        m_pDescription->setPlainText(m_record.m_description);
}

BOOL CIBEditorSubSignal::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    m_record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
    m_record.m_name = m_pNameEdit->text();
    m_record.m_formula = EditorText();
    m_record.m_color = m_pColour ? m_pColour->GetColour() : m_record.m_color;
    m_record.m_position = m_pPosition ? m_pPosition->currentIndex() : m_record.m_position;
    m_record.m_signalType = m_pShape ? int(m_pShape->GetCurSignalStyle()) : m_record.m_signalType;
    m_record.m_showName = m_pNameCheck && m_pNameCheck->isChecked() ? 1 : 0;
    m_record.m_showTitle = m_pTitleCheck && m_pTitleCheck->isChecked() ? 1 : 0;
    m_record.m_variables = m_pVarList ? VariablesOfRows(*m_pVarList) : QList<CDBSubSIGNAL_VAR>();
    m_record.m_description = m_pDescription ? m_pDescription->toPlainText() : QString();
    return CheckFormulaSyntax(m_record.m_formula)
           && CheckFormulaCalc({m_record.m_formula}, ParamsOf(m_record.m_variables));
}
