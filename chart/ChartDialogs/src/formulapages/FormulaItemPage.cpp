/*
 * Carries the behaviour shared by the formula item pages: start-up, new items, the variable list,
 * the editor's place and special keys. OnInitDialog binds, resets and then locks the page, while
 * NewItem clears the shared controls before the derived page sets its own look through OnNewItem.
 * The collecting and checking helpers are called by the derived pages when they gather an item.
 * Most helpers accept a missing control and then do nothing or give an empty result.
 */
#include "formulapages/FormulaItemPage.h"

#include "formulapages/FormulaPageRules.h"
#include "formulapages/FormulaPagesIds.h"
#include "formulapages/FormulaVariableRows.h"

#include "ChartKernel/ScriptEdit.h"

#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ListCtrlEx.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/TreeListCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

using namespace formula_pages;

CFormulaItemPage::CFormulaItemPage(int pageIndex, UINT editorId, UINT frameId, QWidget* parent)
    : CIBEditorSubPage(pageIndex, parent), m_nEditorId(editorId), m_nFrameId(frameId)
{
}

BOOL CFormulaItemPage::OnInitDialog()
{
    // The list must be bound before the base start-up, since EditorRect measures the editor's
    // bottom edge from it.
    BindControls();
    CIBEditorSubPage::OnInitDialog();
    if (m_pVarList) {
        SetUpVariableList(*m_pVarList, GetPageIndex() == 1);
        // Delete on the list reaches eventFilter only through this registration.
        m_pVarList->installEventFilter(this);
    }
    ResetPage(TRUE);
    // Locking follows the reset, which may have opened an item, so the page starts locked with or
    // without one.
    EnableEditControls(FALSE);
    return TRUE;
}

void CFormulaItemPage::NewItem()
{
    // A new item starts only from the idle mode; in any other mode the call changes nothing.
    if (m_nMode != MODE_IDLE)
        return;
    CIBEditorSubPage::NewItem();
    ClearTexts();
    ResetVariableList();
    // Runs after the clearing, so that values set by the page are not wiped again.
    OnNewItem();
    if (m_pNameEdit)
        m_pNameEdit->setFocus();
}

// Unlike ResetVariableList, this leaves the list's status alone and renews only the rows.
void CFormulaItemPage::OnItemRead()
{
    if (m_pVarList)
        ResetVariableRows(*m_pVarList, m_writeVarRow);
}

void CFormulaItemPage::ResetVariableList()
{
    if (!m_pVarList)
        return;
    ResetVariableRows(*m_pVarList, m_writeVarRow);
    m_pVarList->SetListStatus(CListCtrlEx::LISTSTATUS_FIRST_ROWS);
}

void CFormulaItemPage::SetNameAndTitle(int name, int title)
{
    if (m_pNameCheck)
        m_pNameCheck->setChecked(name != 0);
    if (m_pTitleCheck)
        m_pTitleCheck->setChecked(title != 0);
}

int CFormulaItemPage::NameChecked() const
{
    return m_pNameCheck && m_pNameCheck->isChecked() ? 1 : 0;
}

int CFormulaItemPage::TitleChecked() const
{
    return m_pTitleCheck && m_pTitleCheck->isChecked() ? 1 : 0;
}

void CFormulaItemPage::CollectTexts(CDBSubRecord& record, QString& description) const
{
    // A missing box gives an empty text, which replaces what the record held.
    record.SetPassword(m_pPasswordEdit ? m_pPasswordEdit->text() : QString());
    record.m_name = m_pNameEdit ? m_pNameEdit->text() : QString();
    description = m_pDescription ? m_pDescription->toPlainText() : QString();
}

void CFormulaItemPage::ShowDescriptionText(const QString& description)
{
    if (m_pDescription)
        m_pDescription->setPlainText(description);
}

QList<CDBSubINDICA_VAR> CFormulaItemPage::ListedVariables() const
{
    return m_pVarList ? VariablesOfRows(*m_pVarList) : QList<CDBSubINDICA_VAR>();
}

BOOL CFormulaItemPage::CheckOneFormula(const QString& formula, const QList<CDBSubINDICA_VAR>& variables)
{
    // The calculation runs only for a formula that passed the syntax check.
    return CheckFormulaSyntax(formula) && CheckFormulaCalc({formula}, ParamsOf(variables));
}

// Null buttons are skipped but still count as places, so an index keeps its meaning when one is
// missing.
void CFormulaItemPage::CheckRadio(const QList<QRadioButton*>& radios, int index)
{
    for (int i = 0; i < radios.size(); ++i) {
        if (!radios[i])
            continue;
        // Exclusive buttons cannot all be unchecked otherwise.
        radios[i]->setAutoExclusive(false);
        radios[i]->setChecked(i == index);
        radios[i]->setAutoExclusive(true);
    }
}

void CFormulaItemPage::EnableControls(std::initializer_list<QWidget*> controls, BOOL enable)
{
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(enable);
    }
}

void CFormulaItemPage::BindControls()
{
    m_pVarList = MakeVariableList(*this, formula_page_ids::IDC_LIST_VARIABLE);
    m_pTitleCheck = qobject_cast<QCheckBox*>(GetDlgItem(formula_page_ids::IDC_CHECK_TITLE));
    m_pNameCheck = qobject_cast<QCheckBox*>(GetDlgItem(formula_page_ids::IDC_CHECK_NAME));
}

int CFormulaItemPage::AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section)
{
    return tree.AddNode(folder, name, section, PageKind().folderKind, GetClassification(), 0);
}

void CFormulaItemPage::SetVarListStatus(int status)
{
    if (m_pVarList)
        m_pVarList->SetListStatus(status);
}

QRect CFormulaItemPage::EditorRect() const
{
    // With a frame bottom of 40 and a list top of 200, the editor runs from y 43 with a height of
    // 155. Without a frame it starts at 2, and without a list it ends 2 above the page's bottom.
    const QWidget* frame = GetDlgItem(m_nFrameId);
    const int top = frame ? frame->geometry().bottom() + 3 : 2;
    const int bottom = m_pVarList ? m_pVarList->geometry().top() - 2 : height() - 2;
    const QWidget* candles = GetDlgItem(formula_page_ids::IDC_PATTERN_CANDLES);
    // The pattern page keeps its shape editors left of the formula.
    const int left = GetPageIndex() == 3 && candles ? candles->geometry().right() + 2 : 0;
    // At width 300 with no candles the editor is 298 wide. With candles ending at x 99 it starts
    // at 101 and is 196 wide. The minimum of 10 keeps the size positive on a very small page.
    return QRect(left, top, std::max(10, width() - 2 - left - (left ? 1 : 0)), std::max(10, bottom - top));
}

void CFormulaItemPage::OpenSelectedItem()
{
    const QString& name = GetSelectedName();
    if (name.isEmpty())
        return;
    // A name found in both folders opens the system item.
    if (FileExists(ItemFilePath(KIND_SYSTEM, name)))
        LoadItem(name, KIND_SYSTEM);
    else if (FileExists(ItemFilePath(KIND_USER, name)))
        LoadItem(name, KIND_USER);
    // ToggleDescription is a switch, so it is called only while the description is not shown.
    if (IsShowObjectHelp() && !m_bDescription)
        ToggleDescription();
}

BOOL CFormulaItemPage::CheckVariableLimit(int count)
{
    // A count equal to the limit still passes.
    if (count <= kMaxFormulaVariables)
        return TRUE;
    Message(QStringLiteral("[Error]최대 허용 변수 초과"), kRuleMessageTime);
    return FALSE;
}

BOOL CFormulaItemPage::CheckVariables()
{
    if (!m_pVarList)
        return TRUE;
    // Errors in the rows are reported first, and the limit is tested only when the rows are in
    // order.
    return CheckVariableRows(*m_pVarList) && CheckVariableLimit(FilledVariableRows(*m_pVarList));
}

void CFormulaItemPage::ClearTexts()
{
    if (m_pNameEdit)
        m_pNameEdit->clear();
    if (m_pPasswordEdit)
        m_pPasswordEdit->clear();
    if (m_pDescription)
        m_pDescription->clear();
    SetEditorText(QString());
}

QString CFormulaItemPage::EditorText() const
{
    return m_pEditor ? m_pEditor->GetEditText() : QString();
}

CColourPicker* CFormulaItemPage::BindColour(CDialog& page, UINT id)
{
    return page.BindDlgItem<CColourPicker>(id);
}

void CFormulaItemPage::SelectByData(QComboBox* combo, int value)
{
    // A value without an entry gives index -1, which clears the selection instead of keeping the
    // previous one.
    if (combo)
        combo->setCurrentIndex(combo->findData(value));
}

void CFormulaItemPage::HideEditorPopups()
{
    if (m_pEditor) {
        m_pEditor->HideList();
        m_pEditor->HideTip();
    }
}

void CFormulaItemPage::OnCommand(UINT id)
{
    HideEditorPopups();
    if (id == formula_page_ids::IDC_BUTTON_DESCRIPTION)
        ToggleDescription();
    else
        CIBEditorSubPage::OnCommand(id);
}

// Handles the keys the shared page treats in its own way and hands the rest to CIBEditorSubPage.
// Two cases go to TStackedPage directly, which skips the handling of CIBEditorSubPage for that
// key.
bool CFormulaItemPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && !m_bSwallowEscape)
            return TStackedPage::eventFilter(watched, event);
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && m_bEnterToEditor && watched == m_pNameEdit && m_pEditor) {
            m_pEditor->setFocus();
            // Returning true ends the key here, so Enter does not also act on the dialog.
            return true;
        }
        if (enter && !m_bPasswordEnterOpensLock && watched == m_pPasswordEdit)
            return TStackedPage::eventFilter(watched, event);
        // Rows may go when the user manages the system items, when the item is new or a copy, or
        // when it is a user item. Otherwise the key takes the normal path.
        if (key == Qt::Key_Delete && watched == m_pVarList && m_pVarList->isEnabled()
            && (IsSystemManager() || m_nMode == MODE_NEW || m_nMode == MODE_COPY || m_nItemKind == KIND_USER)) {
            // From the bottom up, so that the rows still to go keep their indexes.
            QList<int> rows;
            for (int row = 0; row < m_pVarList->GetItemCount(); ++row) {
                if (m_pVarList->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
                    rows.append(row);
            }
            // Sorting through reverse iterators gives descending order: selected rows 1, 3 and 4
            // are deleted as 4, 3, 1.
            std::sort(rows.rbegin(), rows.rend());
            for (int row : rows)
                m_pVarList->DeleteItem(row);
            // The key is consumed even when no row was selected.
            return true;
        }
    }
    return CIBEditorSubPage::eventFilter(watched, event);
}
