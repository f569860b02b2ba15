#pragma once

#include "ChartDialogs/IBEditorSubPage.h"

#include "formulapages/FormulaVariableRows.h"

class CColourPicker;
class CListCtrlEx;
class QCheckBox;
class QComboBox;
class QRadioButton;

#include <initializer_list>

// What the strategy, signal, pattern, region and fill pages add to the page base: their
// variable list, their formula editor's place between a frame above and the list below,
// Enter in the name box moving on to the editor, Delete removing selected variable rows,
// and the limit of ten variables.
class CFormulaItemPage : public CIBEditorSubPage {
public:
    static constexpr int kInputMessageTime = 1500;
    static constexpr int kRuleMessageTime = 2000;

    CFormulaItemPage(int pageIndex, UINT editorId, UINT frameId, QWidget* parent);

    CListCtrlEx* VariableList() const { return m_pVarList; }

    // Lists a saved item in the folder with the page's scale number; the tree's answer.
    int AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section) override;

    // Binds the controls, makes the editor, sets up the list, then resets and locks the page.
    BOOL OnInitDialog() override;
    // The shared start of a new item, then the page's own look (OnNewItem).
    void NewItem() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The description switch; every command hides the editor's completion list and tip.
    void OnCommand(UINT id) override;

protected:
    // Binds the list and the shared checks before the base makes the editor.
    virtual void BindControls();
    void SetVarListStatus(int status) override;
    // The list emptied to its ready rows when an item was read.
    void OnItemRead() override;
    // The look a new item starts with, after the texts and the list were emptied.
    virtual void OnNewItem() {}
    QRect EditorRect() const override;
    UINT EditorId() const override { return m_nEditorId; }

    // Hides the formula editor's completion list and function tip (before a command runs).
    void HideEditorPopups();
    // Opens the item the manager was asked to show (system folder first), with its
    // description when the manager asks for help.
    void OpenSelectedItem();
    // More than ten filled variable rows: the calculator would not see the rest.
    BOOL CheckVariableLimit(int count);
    // Empties the name, password and description boxes and the editor.
    void ClearTexts();
    QString EditorText() const;
    // The variable rows' check and the limit, in that order.
    BOOL CheckVariables();
    // The list's ready rows, fully editable.
    void ResetVariableList();
    // The name and title checks.
    void SetNameAndTitle(int name, int title);
    int NameChecked() const;
    int TitleChecked() const;
    // The password, the name and the description boxes into the record.
    void CollectTexts(CDBSubRecord& record, QString& description) const;
    void ShowDescriptionText(const QString& description);
    // The variables of the list's filled rows (none without a list).
    QList<CDBSubINDICA_VAR> ListedVariables() const;
    // The pre-check and then the full check of one formula with the variables.
    BOOL CheckOneFormula(const QString& formula, const QList<CDBSubINDICA_VAR>& variables);
    // A shipped item keeps its name, formulas and texts locked unless the user manages the
    // system items.
    bool KeepsShippedItemLocked(BOOL enable) const { return enable && m_nItemKind == KIND_SYSTEM && !IsSystemManager(); }
    // Checks the radio of an index among the buttons; -1 leaves none checked.
    static void CheckRadio(const QList<QRadioButton*>& radios, int index);
    static void EnableControls(std::initializer_list<QWidget*> controls, BOOL enable);

    static CColourPicker* BindColour(CDialog& page, UINT id);
    static void SelectByData(QComboBox* combo, int value);

    // Enter in the name box moves to the editor (the fill, region and signal pages).
    bool m_bEnterToEditor = true;
    // Enter in the password box opens the lock of the item shown (not on the fill page).
    bool m_bPasswordEnterOpensLock = true;
    // Escape stops at the page's controls; where it does not, it goes on to the page's own
    // dialog handling, which closes nothing either.
    bool m_bSwallowEscape = true;
    CListCtrlEx* m_pVarList = nullptr;
    // How the page writes its variable rows (empty: the shared writer).
    formula_pages::VarRowWriter m_writeVarRow;
    QCheckBox* m_pTitleCheck = nullptr;
    QCheckBox* m_pNameCheck = nullptr;

private:
    UINT m_nEditorId;
    UINT m_nFrameId;
};
