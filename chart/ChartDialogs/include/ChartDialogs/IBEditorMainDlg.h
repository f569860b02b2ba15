#pragma once

#include "ChartDialogs/StackedDialog.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class CIBEditorSubPage;
class CMessageDlg;
class COddColorListCtrl;
class CPacketMemory;

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
inline namespace ChartWidgetsTree {
class CTreeListCtrl;
struct tagOUTBARTREEINFO;
}

// The formula manager's main dialog: the item tree of the seven kinds on the left, the
// page of the current kind in the middle with the command buttons under it, and the
// function catalogue on the right. It owns the commands and the tree; the pages own their
// records and files. The tree and the item libraries change only after a page operation
// succeeded.
class KAVRA_EXPORT CIBEditorMainDlg : public TStackedDialog {
public:
    static constexpr int kTreeWidth = 178;
    static constexpr int kSampleStoreCount = 4;

    explicit CIBEditorMainDlg(QWidget* parent = nullptr);
    ~CIBEditorMainDlg() override;

    // Set before the window is made.
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& tr) { m_strChtTRNumber = tr; }
    void SetFX_Order_Chart(int value) { m_nFXOrderChart = value; }
    void SetParentCtrl(QWidget* control) { m_pParentCtrl = control; }
    void SetParentFrameWnd(QWidget* frame) { m_pParentFrame = frame; }
    // Kinds 2, 8-12 also choose the page shown first.
    void SetSelectedInfo(int kind, const QString& name);
    void SetShowObjectHelp(int show) { m_bShowObjectHelp = show; }
    void SetTradeAlert(int on) { m_bTradeAlert = on; }

    const QString& GetPathChtSys() const { return m_strPathChtSys; }
    const QString& GetPathChtUser() const { return m_strPathChtUser; }
    const QString& GetChtTRNumber() const { return m_strChtTRNumber; }
    int GetFX_Order_Chart() const { return m_nFXOrderChart; }
    int IsSystemManager() const { return m_nSystemManager != 0; }
    int IsShowObejctHelp() const { return m_bShowObjectHelp; }
    int IsTradeAlert() const { return m_bTradeAlert; }
    int GetExpandHSize() const { return m_nFuncWidth; }
    int GetExpandVSize() const { return m_nHelpHeight; }
    int GetFoldRealKind(int folder) const { return folder; }
    int GetCurPageIndex() const { return m_nCurPage; }
    int GetSelectedKind() const { return m_nSelectedKind; }
    // The item-list-changed flag of a page index (0 when out of range).
    int GetItemListChanged(int page) const;
    // The sample stores the full check feeds to the calculator (0-3).
    CPacketMemory* GetSampleStore(int index) const;

    // A timed message over the dialog; one that arrives while another shows is dropped,
    // an empty text hides the one showing.
    void DisplayUserMessage(const QString& text, int milliseconds);
    // The file name of a shipped item of a kind (its library's "FName%d", else the name).
    QString GetObjFileNameFromDBName(int kind, const QString& name) const;

    CTreeListCtrl* GetItemTree() const { return m_pTree; }
    CMessageDlg* GetMessageWnd() const { return m_pMessage.get(); }
    // The page of a page index, or null before it was first shown.
    CIBEditorSubPage* GetSubPage(int page) const;
    CIBEditorSubPage* GetCurSubPage() const { return GetSubPage(m_nCurPage); }
    // The tree folder of a page index through the folder kinds (-1 when the tree has none).
    int FolderOfPage(int page) const;
    int FolderKindOf(int folder) const;
    QPushButton* CommandButton(UINT id) const;

    // The buttons.
    void OnNew();
    void OnCopy();
    void OnModify();
    void OnRename();
    void OnSave();
    void OnDelete();
    void OnExit();
    void OnFunctionWindow();
    // The item tree's notification (WM_TREELIST_NOTIFY).
    LRESULT OnTreeListNotify(WPARAM code, LPARAM lParam);

    // The area toggles.
    void ChangeFUNCSize();
    void ChangeVERFSize();

    // The catalogue.
    QTreeWidget* CategoryTree() const { return m_pCategoryTree; } // test seam
    COddColorListCtrl* FunctionList() const { return m_pFuncList; } // test seam
    QPlainTextEdit* SampleBox() const { return m_pSampleBox; } // test seam
    QPlainTextEdit* MeaningBox() const { return m_pMeaningBox; } // test seam
    const QString& CurrentCategory() const { return m_strCurCategory; } // test seam
    void SelectCategory(const QString& category);
    void OnFunctionItemChanged();
    void OnFunctionDoubleClick();

    // Runs the dialog modally with this library's resources current, as the frame does.
    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnCommand(UINT id) override;
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    TStackedPage* CreatePage(UINT id) override;
    void OnPageChanged(UINT, BOOL) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTree();
    void buildSampleStores();
    void applyButtonColours();
    void readSystemManager();
    void showFirstPage();
    void openNode(tagOUTBARTREEINFO* node);
    void showPage(int page);
    void enableButtons(bool newOn, bool copyOn, bool renameOn, bool modifyOn, bool saveOn, bool deleteOn);
    void setItemListChanged(int page) { if (page >= 0 && page < int(m_changed.size())) m_changed[page] = 1; }
    void initFuncLists();
    void loadSubItemLists(const QString& category);
    void displayCommentAndSample(const QString& entry);
    int firstSelectedFunctionRow() const;
    // A function's file in the function folder (".fct" built in, ".bic" the user's); empty
    // for a name that would leave the folder.
    QString ItemFileName(bool builtIn, const QString& entry) const;

    CTreeListCtrl* m_pTree = nullptr;
    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    int m_nFXOrderChart = -1;
    QString m_strCurCategory;
    int m_nCurPage = 0;
    int m_bFuncCollapsed = 0;
    int m_bHelpCollapsed = 0;
    QWidget* m_pParentCtrl = nullptr;
    QWidget* m_pParentFrame = nullptr;
    int m_nSelectedKind = -1;
    QString m_strSelectedName;
    QList<int> m_folderKinds;
    int m_nSystemManager = 0;
    int m_bShowObjectHelp = 0;
    int m_nFuncWidth = -1;
    int m_nHelpHeight = -1;
    int m_bTradeAlert = 0;
    std::array<std::unique_ptr<CPacketMemory>, kSampleStoreCount> m_samples;
    std::array<int, 7> m_changed{};
    std::unique_ptr<CMessageDlg> m_pMessage;
    QTreeWidget* m_pCategoryTree = nullptr;
    COddColorListCtrl* m_pFuncList = nullptr;
    QPlainTextEdit* m_pSampleBox = nullptr;
    QPlainTextEdit* m_pMeaningBox = nullptr;
};
