#pragma once

#include "ChartDialogs/Dialog.h"

#include "FormulaCalc/OptimizeRecords.h"

#include <QList>
#include <QTreeWidgetItem>
#include <QString>

#include <functional>

class COptimizeMainDlg;
class CListCtrlEx;
class CScriptEdit;
class QTreeWidget;
class QListWidget;
class QComboBox;
class QEvent;
class QLineEdit;

// What the optimizer's three strategy pages share: the folders, the chart window that gets
// their notices, the strategy tree of the item libraries, the working record and the
// variable list.
class KAVRA_EXPORT COptimizeStrategyPageBase : public CDialog {
public:
    COptimizeStrategyPageBase(UINT templateId, QWidget* parent);
    ~COptimizeStrategyPageBase() override;

    void SetParentWnd(HWND chartWindow) { m_hChartWnd = chartWindow; }
    void SetOptmizeMainWnd(COptimizeMainDlg* dialog) { m_pMainDlg = dialog; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }

    // Loads the strategy's file into the working record: the user's "New_" copy first, then
    // the user (kind 1) or system (kind 0) folder. FALSE after telling the chart window that
    // the file is missing, or when it cannot be read.
    BOOL LoadLogicPropertyDB(const QString& name, int kind);
    // The file name the system strategy library gives the strategy ("FName%d" of the entry
    // named so, ignoring case), or the name itself.
    QString GetObjFileNameFromDBName(const QString& name) const;
    // The strategy tree's items, roots included.
    int GetTreeItemCount() const;
    // Rows of the selection list: checkedOnly 1 the checked ones, otherwise all.
    int GetSelListCount(int checkedOnly) const;
    bool IsRowChecked(int row) const;
    // Ticks or unticks the row's check box (the page writes the new state as a user's click).
    void SetListVCheck(int row, bool check);

    // The signal kind shown (0 buy entry, 1 buy exit, 2 sell entry, 3 sell exit).
    int GetSignalKind() const { return m_nSignalKind; }
    // The kind radio buttons; any other command goes to the dialog.
    void OnCommand(UINT id) override;
    // A colour button's close-up stores its colour into the shown signal at once.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    tagOptimizeLogic m_OptimizeLogic; // the working record

    // The read-only formula view: the shown signal's formula in the formula language's
    // colours; null before the page is made.
    CScriptEdit* FormulaView() const { return m_pFormulaView; } // test seam
    // 25397: the description in place of the formula view, or back.
    void ToggleDescription();

protected:
    BOOL OnInitDialog() override;
    // The formula view's control id on this page.
    virtual UINT FormulaViewId() const = 0;
    // The formula view over the variable list (OnInitDialog).
    void MakeFormulaView();
    // Shows the signal of that kind: its radio button, colour, shape, position and formula.
    void ShowSignal(int kind);
    // A strategy chosen in the tree is loaded and shown; it is no row's record.
    virtual void OnTreeStrategy(const QString& name, int kind);
    // Fills the tree from both item libraries; the number of strategies put in.
    int FillTree();
    // Puts the strategies of one library (kind 0 the system's, 1 the user's) under the root,
    // sorted; the number put in.
    int SetOptListItem(QTreeWidgetItem* root, int kind);
    // Loads the row's strategy by its text and kind; its use flag is then the row's check.
    BOOL LoadLogicPropertyDB(int row);
    // Shows the working record: its name, flags and variables; withRange adds start, end
    // and step.
    void ShowVariables(bool withRange);
    // Shows the working record of that strategy: whole, or (signalOnly 1) only the signal of
    // the current kind.
    void LoadLogicPropertyDlg(const QString& name, int signalOnly);
    // The name box and the "신호명" and "제목" boxes from the working record, and back (a
    // page without the boxes reads 0).
    void ShowFlags();
    void ReadFlags();
    // Sends a timed notice to the chart window.
    void Notify(const QString& text) const;
    QString ConfigFile() const;
    // The tree's chosen strategy and its kind (0 system, 1 user); false for none or a root.
    bool TreeSelection(QString& name, int& kind) const;
    // The first selected row of the selection list, -1 for none.
    int SelectedRow() const;
    // Whether the selection list holds the name (case counts), after telling the user so.
    bool IsListed(const QString& name);
    // Takes a row out of the selection list; false for a row outside it.
    bool TakeRow(int row);
    // Puts a row with a check box into the selection list at row (the end for a row past it).
    void SetElmSelListItem(int row, const QString& name, bool check, int kind);
    // Takes a value cell into the variable: a moving-average or price name by its index (an
    // unknown name keeps the value), otherwise the cell as a decimal number; false for an
    // empty number cell, which leaves the value as it was.
    static bool ReadValueCell(tagFuctionParam& param, const QString& text);
    // The flags and the value cells into the working record (an empty value cell reads 0).
    void ReadShownValues();
    // 1 when the user's strategy folder holds the strategy's file, else 0 (the system's).
    int StrategyKindOf(const QString& name) const;
    // The selection list's alternate rows shaded; a click on a row's text ticks or unticks it
    // as one on its check box does; a double-click in the tree adds its strategy (as ▷), one
    // in the selection list removes the row (as ◁).
    void InitSelectionList();
    // A click on another row of the selection list: keepEdits stores the shown row's edits,
    // then that row becomes the current one and its record is shown.
    void ConnectRowChoice(QList<tagOptimizeLogic>& records, int& currentRow, std::function<void()> keepEdits);

    HWND m_hChartWnd = 0;
    COptimizeMainDlg* m_pMainDlg = nullptr;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    QTreeWidget* m_pTree = nullptr;
    CListCtrlEx* m_pVarList = nullptr;
    QListWidget* m_pSelList = nullptr;
    QString m_strCurName;
    int m_nSignalKind = 0;
    CScriptEdit* m_pFormulaView = nullptr;
    int m_bShowDescription = 0;
    bool m_bTickedByClick = false; // the click under way ticked or unticked its row itself
};

// Tab 0: one strategy whose stepped variables a run tries in every combination, or in the
// variable-setting use the strategy object's variable values.
class KAVRA_EXPORT COptimizeSubVariable : public COptimizeStrategyPageBase {
public:
    explicit COptimizeSubVariable(QWidget* parent = nullptr);
    ~COptimizeSubVariable() override;

    // Fills the page once, as it is made: the variable list's columns by use, the tree (its
    // first strategy becomes the selected one when none is), and the selected strategy shown.
    void InitLogicProperty();
    // Loads the strategy as the other pages do, but the working record keeps its own
    // description (a handed-in record's stays, a strategy from the tree brings none).
    BOOL LoadLogicPropertyDB(const QString& name, int kind);
    // The tree's selected strategy, or the selected name (of the user's folder when it holds
    // the file) when the tree has none; then the record's use flag is 0.
    BOOL LoadLogicPropertyDB();
    // Shows the working record (signalOnly 1: its current signal only).
    void LoadLogicPropertyDlg(const QString& name, int signalOnly);
    // Inserts a variable row with its five cells (start, end and step only where the list
    // has their columns).
    void SetVarListItem(int row, const QString& name, const QString& value, const QString& start,
                        const QString& end, const QString& step);
    // Checks the variable list and stores it in the working record; 0 after telling why.
    int SaveLogicPropertyDlg();
    QString GetSelectedItemName() const { return m_strSelectedName; }
    CListCtrlEx* VariableList() const { return m_pVarList; }
    // Swallows the key-downs of Enter and Escape, so that neither closes the page or the
    // dialog.
    BOOL PreTranslateMessage(QEvent* event);

    int m_nUse = 0; // 0 variable optimization, 1 variable setting
    QString m_strSelectedName;

protected:
    BOOL OnInitDialog() override;
    UINT FormulaViewId() const override { return 1010; }
    // The tree's strategy becomes the one the next run tests.
    void OnTreeStrategy(const QString& name, int kind) override;
};

// Tab 1: the ticked strategies of a strategy run, each with its own values; the list is kept
// in [OPT_STRATEGY].
class KAVRA_EXPORT COptimizeSubStrategy : public COptimizeStrategyPageBase {
public:
    explicit COptimizeSubStrategy(QWidget* parent = nullptr);
    ~COptimizeSubStrategy() override;

    void InitLogicProperty();
    // The row's record; an empty record for a row outside the list.
    tagOptimizeLogic GetLogicStrategyDB(int row) const;
    int SaveLogicPropertyDlg();
    // Appends a row (its strategy loaded) and keeps the list; FALSE for a listed name.
    BOOL AddStrategy(const QString& name, int kind);
    void RemoveRow(int row);
    void OnBnClickedLogicButtonBasedelAll();
    void OnCommand(UINT id) override;

protected:
    BOOL OnInitDialog() override;
    UINT FormulaViewId() const override { return 1011; }

private:
    void LoadSavedLogicList();
    void SaveSelectedLogicList();
    // Writes one row's check state (rows the section holds only).
    void ModifySelectedLogicList(int row, int check);
    QList<tagOptimizeLogic> m_arLogic;
    int m_nCurRow = -1;
    bool m_bFilled = false;
};

// Tab 2: named trading lists whose strategies a trading run joins into one result; kept in
// [OPT_TRADING].
class KAVRA_EXPORT COptimizeSubTrading : public COptimizeStrategyPageBase {
public:
    explicit COptimizeSubTrading(QWidget* parent = nullptr);
    ~COptimizeSubTrading() override;

    void InitLogicProperty();
    QString GetTradingName() const;
    // The row's record with its use flag set to the row's check (AND 1, OR 0).
    tagOptimizeLogic GetLogicTradingDB(int row) const;
    int SaveLogicPropertyDlg();
    // Chooses the list of that index (the lists in section order).
    void SelectList(int index);
    // The list buttons: "추가" starts a new list, "저장" keeps it under the typed name,
    // "삭제" deletes the chosen list, "취소" gives the new list up; FALSE after the message.
    void OnSkingButtonAdd();
    BOOL OnSkingButtonSave();
    BOOL OnSkingButtonDel();
    void OnSkingButtonCancel();
    // The strategies of the shown list; a list that is not being composed is written at once.
    BOOL AddStrategy(const QString& name, int kind);
    void RemoveRow(int row);
    void OnBnClickedLogicButtonBasedelAll();
    bool IsComposing() const { return m_nEditMode == 0; }
    void OnCommand(UINT id) override;

protected:
    BOOL OnInitDialog() override;
    UINT FormulaViewId() const override { return 1012; }

private:
    void LoadSavedLogicList();
    // Writes the shown list's strategies into its entry of the section.
    void SaveSelectedLogicList();
    // Writes the shown row's check state, for a row the shown list holds in the section.
    void ModifySelectedLogicList(int row);
    // Takes list number listNumber (from 1) out of the section; the later ones move down.
    void DeleteOptInfo(int listNumber);
    void ShowListButtons();
    QComboBox* m_pListNames = nullptr;
    QLineEdit* m_pNewName = nullptr;
    QList<tagOptimizeLogic> m_arLogic;
    int m_nCurRow = -1;
    int m_nEditMode = -1; // 0 while a new list is composed
    bool m_bFilled = false;
};
