/*
 * Edits a fill item, which has two formulas but only one formula editor. The record holds both
 * texts, m_nLine says which one the editor shows, and the text is carried over whenever the line
 * changes or the item is collected. ShowItem moves the record into the controls and CollectItem
 * moves the controls back, checking on the way. A new item passes through NewItem here, the shared
 * NewItem and then OnNewItem, with some of the previous settings kept across that path.
 */
#include "formulapages/FillPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartDialogs/IBEditorSubFill.h"

#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/TreeListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace formula_pages;

CIBEditorSubFill::CIBEditorSubFill(QWidget* parent)
    : CFormulaItemPage(5, formula_page_ids::IDC_FILL_EDITOR, formula_page_ids::IDC_REGION_GROUP, parent)
{
    // Only Copy, Modify and Rename open this page's lock.
    m_bPasswordEnterOpensLock = false;
    // Escape then goes straight to TStackedPage in the shared event filter, past the handling of
    // CIBEditorSubPage.
    m_bSwallowEscape = false;
}

CIBEditorSubFill::~CIBEditorSubFill() = default;

void CIBEditorSubFill::BindControls()
{
    CFormulaItemPage::BindControls();
    m_look.Bind(*this);
    m_pClass = BindDlgItem<QComboBox>(formula_page_ids::IDC_FILL_COMBO_CLASS);
    m_pDefaultDecimals = qobject_cast<QCheckBox*>(GetDlgItem(formula_page_ids::IDC_FILL_CHECK_DECIMALS));
    m_pDecimals = BindDlgItem<QSpinBox>(formula_page_ids::IDC_FILL_EDIT_DECIMALS);
    // The spin box carries its own arrows, in the place of the edit and its spin.
    if (QWidget* spin = GetDlgItem(formula_page_ids::IDC_FILL_SPIN_DECIMALS)) {
        // The spin box grows to the rectangle around both controls: an edit over x 10 to 49 and a
        // spin over 50 to 59 give a box over 10 to 59.
        if (m_pDecimals)
            m_pDecimals->setGeometry(m_pDecimals->geometry().united(spin->geometry()));
        spin->hide();
    }
    m_pUpper = qobject_cast<QRadioButton*>(GetDlgItem(formula_page_ids::IDC_RADIO_FIRST));
    // The lower radio has the id right after the upper one, and OnCommand counts on the same step.
    m_pLower = qobject_cast<QRadioButton*>(GetDlgItem(formula_page_ids::IDC_RADIO_FIRST + 1));
    m_pStoreLine = GetDlgItem(formula_page_ids::IDC_BUTTON_STORE_LINE);
    if (m_pDefaultDecimals)
        connect(m_pDefaultDecimals, &QCheckBox::toggled, this, [this] { FollowDefaultDecimals(); });
}

void CIBEditorSubFill::OnCommand(UINT id)
{
    if (id == formula_page_ids::IDC_RADIO_FIRST)
        ShowLine(LINE_UPPER);
    else if (id == formula_page_ids::IDC_RADIO_FIRST + 1)
        ShowLine(LINE_LOWER);
    else if (id == formula_page_ids::IDC_BUTTON_STORE_LINE)
        StoreShownLine();
    else
        CFormulaItemPage::OnCommand(id);
}

void CIBEditorSubFill::ShowLine(int line)
{
    // The editor's text belongs to the line shown until now.
    LineFormula(m_nLine) = EditorText();
    // A value other than LINE_LOWER falls back to the upper line, so m_nLine always names one of
    // the two formulas.
    m_nLine = line == LINE_LOWER ? LINE_LOWER : LINE_UPPER;
    if (m_pUpper)
        m_pUpper->setChecked(m_nLine == LINE_UPPER);
    if (m_pLower)
        m_pLower->setChecked(m_nLine == LINE_LOWER);
    SetEditorText(LineFormula(m_nLine));
}

// Puts the editor's text into the record for the shown line only, and only once it passes the
// syntax check. An empty or refused text leaves the stored formula as it was.
void CIBEditorSubFill::StoreShownLine()
{
    const QString text = EditorText();
    if (text.isEmpty()) {
        Message(QStringLiteral("수식을 입력하세요"), kInputMessageTime);
        if (m_pEditor)
            m_pEditor->setFocus();
        return;
    }
    if (CheckFormulaSyntax(text))
        LineFormula(m_nLine) = text;
}

void CIBEditorSubFill::SetNewLook()
{
    m_look.SetNew(kFillNewColour);
    SetNameAndTitle(1, 1);
}

// A negative number means default decimals: -1 checks the box, puts 0 in the spin box and disables
// it, while 2 clears the box and shows 2.
void CIBEditorSubFill::SetDecimals(int decimals)
{
    if (m_pDefaultDecimals)
        m_pDefaultDecimals->setChecked(decimals < 0);
    if (m_pDecimals)
        m_pDecimals->setValue(decimals < 0 ? 0 : decimals);
    // Called directly because toggled is not sent when the check already had the wanted state.
    FollowDefaultDecimals();
}

void CIBEditorSubFill::FollowDefaultDecimals()
{
    // The check box's own enabled state counts too, so the spin box stays disabled while the page
    // is locked.
    if (m_pDecimals && m_pDefaultDecimals)
        m_pDecimals->setEnabled(!m_pDefaultDecimals->isChecked() && m_pDefaultDecimals->isEnabled());
}

// Puts the page back to its defaults. With init it also fills the lists, once, and opens the item
// the manager selected.
void CIBEditorSubFill::ResetPage(BOOL init)
{
    if (init) {
        // The lists get their entries before SetNewLook selects from them.
        m_look.FillLists();
        if (m_pDecimals)
            m_pDecimals->setRange(0, 5);
    }
    SetNewLook();
    SetDecimals(-1);
    // A later reset selects the last category. The first one ends on index 0, because the entries
    // are added and selected further down.
    if (m_pClass && m_pClass->count() > 0)
        m_pClass->setCurrentIndex(m_pClass->count() - 1);
    m_nLine = LINE_UPPER;
    if (m_pUpper)
        m_pUpper->setChecked(true);
    if (m_pLower)
        m_pLower->setChecked(false);
    if (init && m_pClass) {
        // An FX order chart has no volume analysis.
        for (const FillCategory& category : FillCategories(GetFX_Order_Chart()))
            m_pClass->addItem(category.name, category.value);
        m_pClass->setCurrentIndex(0);
    }
    ResetVariableList();
    // Opening comes last, or the defaults above would overwrite the values of the loaded item.
    if (init)
        OpenSelectedItem();
}

void CIBEditorSubFill::EnableEditControls(BOOL enable)
{
    m_look.Enable(enable);
    // These open even for a shipped item, whose look, decimals and variables may be changed by a
    // user who does not manage the system items.
    EnableControls({m_pDefaultDecimals, m_pDecimals, m_pNameCheck, m_pTitleCheck,
                    m_pVarList},
                   enable);
    // The category and the store button stay locked for such an item. With enable FALSE the test
    // is false, so locking reaches them in every case.
    if (!KeepsShippedItemLocked(enable))
        EnableControls({m_pClass, m_pStoreLine}, enable);
    CFormulaItemPage::EnableEditControls(enable);
}

void CIBEditorSubFill::OnModifyStarted()
{
    // Enabling the controls also enables the spin box, which must be disabled again when default
    // decimals are checked.
    FollowDefaultDecimals();
}

void CIBEditorSubFill::NewItem()
{
    // Tested here as well as in the base, so that a second call during editing cannot overwrite
    // the kept values.
    if (m_nMode != MODE_IDLE)
        return;
    // A new fill keeps the category, the decimals and the line shown before.
    m_nKeptLine = m_nLine;
    m_nKeptCategory = m_pClass ? m_pClass->currentIndex() : -1;
    m_nKeptDecimals = m_pDefaultDecimals && m_pDefaultDecimals->isChecked() ? -1 : (m_pDecimals ? m_pDecimals->value() : -1);
    // The base calls OnNewItem before it returns, so the kept values must be in place by now.
    CFormulaItemPage::NewItem();
}

void CIBEditorSubFill::OnNewItem()
{
    if (m_pClass)
        m_pClass->setCurrentIndex(m_nKeptCategory);
    SetDecimals(m_nKeptDecimals);
    SetNewLook();
    // The shared NewItem has already emptied the editor. Both stored formulas are emptied as well,
    // or switching lines would bring back the previous item's text.
    m_record.m_upperFormula.clear();
    m_record.m_lowerFormula.clear();
    m_nLine = m_nKeptLine;
    // LINE_UPPER and LINE_LOWER are 0 and 1, which are also the places of the two radios in this
    // list.
    CheckRadio({m_pUpper, m_pLower}, m_nLine);
}

void CIBEditorSubFill::ShowItem()
{
    SelectByData(m_pClass, m_record.m_category);
    SetDecimals(m_record.m_decimalPlaces);
    // The line in view stays selected from item to item, so a page on the lower line shows the
    // next item's lower formula.
    SetEditorText(LineFormula(m_nLine));
    m_look.ShowRecord(m_record);
    SetNameAndTitle(m_record.m_showName, m_record.m_showTitle);
    if (m_pVarList)
        ShowVariableRows(*m_pVarList, m_record.m_variables);
    ShowDescriptionText(m_record.m_description);
}

int CIBEditorSubFill::GetClassification() const
{
    // Returns the entry's value, not its place: without the volume entry, the second entry has
    // index 1 but value 4. No selection gives -1.
    return m_pClass && m_pClass->currentIndex() >= 0 ? m_pClass->currentData().toInt() : -1;
}

QString CIBEditorSubFill::GetScaleString() const
{
    return QString::number(GetClassification());
}

// Brings a tree node in line with the selected category and tells whether it differed. The text is
// compared first and reset when different; with equal texts the answer comes from the number
// alone.
bool CIBEditorSubFill::UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node)
{
    if (!node)
        return false;
    if (node->strScale != GetScaleString()) {
        tree.ResetYScale(node, GetScaleString());
        return true;
    }
    return node->nScale != GetClassification();
}

// Checks run from cheap to costly and stop at the first failure. The record is filled in between,
// because the later checks read both formulas and the variables from it.
BOOL CIBEditorSubFill::CollectItem()
{
    if (!CheckItemName() || !CheckFormulaPresent() || !CheckVariables())
        return FALSE;
    const QString shown = EditorText();
    CollectTexts(m_record, m_record.m_description);
    m_record.m_decimalPlaces = m_pDefaultDecimals && m_pDefaultDecimals->isChecked() ? -1
                                                                                    : (m_pDecimals ? m_pDecimals->value() : -1);
    m_record.m_category = GetClassification();
    // The shown text goes into the record before the two empty tests, so an edit counts even if
    // the store button was not pressed.
    LineFormula(m_nLine) = shown;
    if (m_record.m_upperFormula.isEmpty()) {
        Message(QStringLiteral("상위선 수식을 입력하세요"), kInputMessageTime);
        return FALSE;
    }
    if (m_record.m_lowerFormula.isEmpty()) {
        Message(QStringLiteral("하위선 수식을 입력하세요"), kInputMessageTime);
        return FALSE;
    }
    m_look.CollectRecord(m_record);
    m_record.m_showName = NameChecked();
    m_record.m_showTitle = TitleChecked();
    m_record.m_variables = ListedVariables();
    // Only the shown text gets the separate syntax check; the calculation below takes both
    // formulas.
    if (!CheckFormulaSyntax(shown))
        return FALSE;
    // The calculator starts afresh for the lower line; the upper line's messages win.
    return CheckFormulaCalc({m_record.m_upperFormula, m_record.m_lowerFormula}, ParamsOf(m_record.m_variables),
                            [](int index, int, const QString& message) {
                                // Index 1 gets the upper line's prefix and any other index the
                                // lower line's.
                                return (index == 1 ? QStringLiteral("<상위선 수식오류> %1")
                                                   : QStringLiteral("<하위선 수식오류> %1"))
                                    .arg(message);
                            });
}
