#pragma once

#include "ChartDialogs/StackedDialog.h"

#include "ChartKernel/DBSubRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CIBEditorMainDlg;
class CListCtrlEx;
class CScriptEdit;

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct tagFuctionParam;
inline namespace ChartWidgetsTree {
class CTreeListCtrl;
struct tagOUTBARTREEINFO;
}

// What sets one kind of formula page apart from the others: its folder, its file
// extension, its copy prefix and its texts.
struct FormulaPageKind {
    int pageIndex = 0;
    int folderKind = 2;                          // the tree folder's kind (2, 8-13)
    QString (*folder)(const QString& root) = nullptr;
    QString extension;                           // ".ind"
    QString copyPrefix;                          // "MY_", "Copy_"
    QString missingAtLoad;                       // the message when a chosen item's file is gone
    QString missingAtDelete;                     // the message when the file to delete is gone
    bool hasOverride = true;                     // a per-user "New_" copy exists for this kind
};

// The kind of a page index 0-6 (index 0 for any other value).
KAVRA_EXPORT const FormulaPageKind& FormulaPageKindOf(int pageIndex);

// The base of the formula manager's item pages. A page edits one saved logic record at a
// time; the main dialog drives it through the operations below and updates its tree only
// after an operation succeeded. The shared mechanics live here: the modes, the item lock,
// the name rule, the pre-check and the full check through the calculator, the item files
// and their per-user override, and the formula/description switch. A page supplies its
// record, its reset, its controls' lock, its validation and its display.
class KAVRA_EXPORT CIBEditorSubPage : public TStackedPage {
public:
    enum Mode { MODE_IDLE = -1, MODE_NEW = 0, MODE_COPY = 1, MODE_MODIFY = 2, MODE_RENAME = 4 };
    // Item kinds: which chart folder the item lives in; 100 asks LoadItem to show the held
    // record again (after the lock was opened).
    enum ItemKind { KIND_NONE = -1, KIND_SYSTEM = 0, KIND_USER = 1, KIND_REDISPLAY = 100 };

    CIBEditorSubPage(int pageIndex, QWidget* parent = nullptr);
    ~CIBEditorSubPage() override;

    // Set by the main dialog before the window is made.
    void SetMainDlg(CIBEditorMainDlg* main) { m_pMainDlg = main; }
    CIBEditorMainDlg* GetMainDlg() const { return m_pMainDlg; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetFX_Order_Chart(int value) { m_nFXOrderChart = value; }
    void SetSelectedName(const QString& name) { m_strSelectedName = name; }
    const QString& GetPathChtSys() const { return m_strPathChtSys; }
    const QString& GetPathChtUser() const { return m_strPathChtUser; }
    const QString& GetChtTRNumber() const { return m_strChtTRNumber; }
    int GetFX_Order_Chart() const { return m_nFXOrderChart; }
    const QString& GetSelectedName() const { return m_strSelectedName; }

    const FormulaPageKind& PageKind() const { return *m_pKind; }
    int GetPageIndex() const { return m_pKind->pageIndex; }
    int GetOperationMode() const { return m_nMode; }
    int GetItemKind() const { return m_nItemKind; }
    bool IsDescriptionShown() const { return m_bDescription; }

    // The page contract.
    virtual void NewItem();
    virtual BOOL CopyItem();
    virtual BOOL ModifyItem();
    virtual BOOL RenameItem();
    virtual BOOL SaveItem();
    virtual BOOL DeleteItem(const QString& name, int kind);
    virtual BOOL LoadItem(const QString& name, int kind);
    virtual QString GetItemName(BOOL warn);
    virtual BOOL InsertFunctionText(const QString& text);
    // The item's scale as the tree keeps it; pages without one give "" and -1.
    virtual QString GetScaleString() const { return {}; }
    virtual int GetClassification() const { return -1; }

    // Tree hooks of the main dialog's Save. The section a new or copied item is listed in
    // (the save flag unless the page chooses, as the function page does).
    virtual int SaveSection(int saveFlag) const { return saveFlag; }
    // Adds the saved item to the folder; the tree's answer (0 added).
    virtual int AddTreeNode(CTreeListCtrl& tree, int folder, const QString& name, int section);
    // Before a modification is saved: brings the node's scale in line with the page; true
    // when the item list changed.
    virtual bool UpdateTreeScale(CTreeListCtrl& tree, tagOUTBARTREEINFO* node);

    // The record the page edits.
    virtual CDBSubRecord& Record() = 0;
    const CDBSubRecord& Record() const { return const_cast<CIBEditorSubPage*>(this)->Record(); }

    // Files of the item, by kind (0 system, 1 user) and file name; empty for a name that
    // would leave its folder.
    virtual QString ItemFilePath(int kind, const QString& fileName) const;
    QString OverrideFilePath(const QString& fileName) const;

    // Shared mechanics, public so that the main dialog's tests and the pages can use them.
    // The syntax pre-check of a formula with the page's limits; shows the refusal.
    BOOL CheckFormulaSyntax(const QString& formula, int variableCount = -1, int baseLineCount = -1);
    // Parses each formula with the calculator over the main dialog's sample stores; on the
    // first failure shows the calculator's messages as formatted by format (index is
    // 1-based) and returns FALSE. Every formula gets a calculator of its own.
    using CalcMessageFormat = std::function<QString(int index, int count, const QString& message)>;
    BOOL CheckFormulaCalc(const QStringList& formulas, const QList<tagFuctionParam>& params,
                          const CalcMessageFormat& format = {});

    // Widgets shared by every page (null until the window exists).
    QLineEdit* NameEdit() const { return m_pNameEdit; } // test seam
    QLineEdit* PasswordEdit() const { return m_pPasswordEdit; } // test seam
    CScriptEdit* Editor() const { return m_pEditor; }
    QPlainTextEdit* DescriptionEdit() const { return m_pDescription; } // test seam
    QPushButton* DescriptionToggle() const { return m_pDescToggle; }

    void ToggleDescription();

    BOOL OnInitDialog() override;
    void OnDestroy() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    // Page specifics.
    // Empties the page (bInit: the first time, also building the fixed lists).
    virtual void ResetPage(BOOL init) = 0;
    // Locks or unlocks the page's editing controls (the shared ones are done by
    // EnableCommonControls).
    virtual void EnableEditControls(BOOL enable);
    // The save-time validation that fills the record from the controls.
    virtual BOOL CollectItem() = 0;
    // Shows the record (after it was read, or after the lock was opened).
    virtual void ShowItem() = 0;
    // Called after the record was read, before it is shown (the lists are emptied here).
    virtual void OnItemRead() {}
    // Extra steps of copy and modify, after the shared ones.
    virtual void OnCopyStarted() {}
    virtual void OnModifyStarted() {}
    // Sets the variable list's edit status, when the page has one.
    virtual void SetVarListStatus(int /*status*/) {}
    // The record's name as a file name.
    virtual QString RecordFileName() const;
    // Where the formula editor goes (page coordinates).
    virtual QRect EditorRect() const;
    virtual UINT EditorId() const;

    // Shared steps.
    // A timed message through the main dialog; beep unless told not to.
    void Message(const QString& text, int milliseconds, bool beep = true);
    // Opens the item lock: true when the record has none or the password box matches.
    BOOL OpenLock();
    // The name rules: present and free of special characters; focuses the name box.
    BOOL CheckItemName();
    // Whether a name is one an item may have (the function page allows its parameter list).
    virtual bool IsNameAllowed(const QString& name) const;
    // Shows a text in the formula editor whether or not the editor is locked.
    void SetEditorText(const QString& text);
    // The editor's formula is present.
    BOOL CheckFormulaPresent();
    // The variable rows from the last to the first.
    BOOL CheckVariableRows(const CListCtrlEx& list);
    // Variable records for the calculator from a list of name/type/value.
    static QList<tagFuctionParam> ParamsOf(const QList<CDBSubINDICA_VAR>& variables);
    // Locks the shared controls; for kind 0 without manager rights they stay locked.
    void EnableCommonControls(BOOL enable, int itemKind);
    void ShowLockNotice();
    // A locked item whose lock is not open shows the notice instead of its formulas and
    // waits for the password; true when so.
    bool ShowLockIfLocked();
    bool IsSystemManager() const;
    bool IsShowObjectHelp() const;
    void SetMode(int mode) { m_nMode = mode; }
    void SetItemKind(int kind) { m_nItemKind = kind; }
    void ShowEditor();
    void SelectAllName();
    bool RemoveFile(const QString& path) const;
    bool FileExists(const QString& path) const;

    // The target kind of a save: the item's own kind for modify and rename, else the
    // manager's folder.
    virtual int SaveTargetKind() const;

    int m_nMode = MODE_IDLE;
    int m_nItemKind = KIND_NONE;
    bool m_bDescription = false;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
    CScriptEdit* m_pEditor = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    QPushButton* m_pDescToggle = nullptr;

private:
    const FormulaPageKind* m_pKind;
    CIBEditorMainDlg* m_pMainDlg = nullptr;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    QString m_strSelectedName;
};
