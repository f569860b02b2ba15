/*
 * Edits a signal item made of one formula, a mark with colour, shape and position, and a list of
 * variables. ShowItem carries m_record to the controls, and CollectItem carries them back before
 * the formula is checked. SetLook gives the starting state for both a reset and a new item, which
 * differ only in the colour they pass. Variable rows shown from the record are written through the
 * page's own SetVarListItem.
 */
#include "formulapages/SignalPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubSignal.h"
#include "ChartDialogs/VarListItem.h"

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
    m_bSwallowEscape = false;
    // ShowItem hands this callback to ShowVariableRows. It captures the page itself and looks up
    // m_pVarList at each call, so it can be set here, before BindControls has found the list.
    m_writeVarRow = [this](int row, const wchar_t* name, const wchar_t* value, const wchar_t* type) {
        SetVarListItem(row, name, value, type);
    };
}

CIBEditorSubSignal::~CIBEditorSubSignal() = default;

void CIBEditorSubSignal::BindControls()
{
    CFormulaItemPage::BindControls();
    m_pColour = BindColour(*this, formula_page_ids::IDC_COLOUR);
    m_pShape = BindDlgItem<CSignalTypeComboBox>(formula_page_ids::IDC_COMBO_SHAPE);
    m_pPosition = BindDlgItem<QComboBox>(formula_page_ids::IDC_COMBO_POSITION);
}

void CIBEditorSubSignal::SetVarListItem(int row, const wchar_t* name, const wchar_t* value, const wchar_t* type)
{
    if (m_pVarList)
        chart_dialogs::SetVarListItem(*m_pVarList, row, name, value, type);
}

void CIBEditorSubSignal::SetLook(COLORREF colour)
{
    if (m_pColour)
        m_pColour->SetColour(colour);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(0);
    if (m_pPosition)
        m_pPosition->setCurrentIndex(0);
    SetNameAndTitle(1, 1);
}

void CIBEditorSubSignal::ResetPage(BOOL init)
{
    // addItems appends to what the list holds, so filling it on each reset would repeat the
    // positions. SetLook below then selects entry 0 of the filled lists.
    if (init) {
        if (m_pPosition)
            m_pPosition->addItems(SignalPositionNames());
        if (m_pShape)
            m_pShape->SetDefaultSignalStyles(kComboItemHeight);
    }
    // A COLORREF keeps red in its low byte, so this is red.
    SetLook(0x0000FF);
    ResetVariableList();
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubSignal::EnableEditControls(BOOL enable)
{
    if (m_pColour)
        m_pColour->SetReadOnly(!enable);
    EnableControls({m_pShape, m_pPosition, m_pNameCheck, m_pTitleCheck, m_pVarList}, enable);
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubSignal::OnNewItem()
{
    // A new signal starts black, unlike the page's reset.
    SetLook(0x000000);
}

void CIBEditorSubSignal::ShowItem()
{
    SetEditorText(m_record.m_formula);
    if (m_pColour)
        m_pColour->SetColour(m_record.m_color);
    if (m_pShape)
        m_pShape->SetCurSignalStyle(DWORD(m_record.m_signalType));
    // Positions 0 to 2 select an entry. Another value, such as 3, becomes -1, which leaves the box
    // with nothing selected, and CollectItem would then store -1 from currentIndex().
    if (m_pPosition)
        m_pPosition->setCurrentIndex(m_record.m_position >= 0 && m_record.m_position < 3 ? m_record.m_position : -1);
    SetNameAndTitle(m_record.m_showName, m_record.m_showTitle);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables, m_writeVarRow);
    ShowDescriptionText(m_record.m_description);
}

BOOL CIBEditorSubSignal::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    CollectTexts(m_record, m_record.m_description);
    m_record.m_formula = EditorText();
    if (m_pColour)
        m_record.m_color = m_pColour->GetColour();
    if (m_pPosition)
        m_record.m_position = m_pPosition->currentIndex();
    if (m_pShape)
        m_record.m_signalType = int(m_pShape->GetCurSignalStyle());
    m_record.m_showName = NameChecked();
    m_record.m_showTitle = TitleChecked();
    // The formula and variables go into the record first because the check below reads them from
    // there. If it fails, m_record keeps the collected values.
    m_record.m_variables = ListedVariables();
    return CheckOneFormula(m_record.m_formula, m_record.m_variables);
}
