#pragma once

#include "RoleList.h"

#include "FormDialogs/ComDialogBase.h"
#include "ResourceStore/BitmapRes.h"

#include <QHash>
#include <QStringList>

class CMenuStore;
class CUGCtrl;
class IMenuItemData;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// Edits the main menu's items for administrators: the properties of each item and, per
// user role of "RoleList.xml", six access rights. The menu is the application's menu
// store; OK writes it to "<data folder>/MainMenu<language>.xml".
//
// Values: SetValuePtr "Application" (the IApplication, required), "Array" (a QStringList
// copied and handed to the store); GetValuePtr "Array" (the dialog's own list).
class CMenuRightsManagement : public CComDialogBase {
public:
    enum {
        IDD = 4041,
        IDC_TREE = 21225,
        IDC_SEARCHTEXT = 21226,
        IDC_SEARCH = 21213,
        IDC_DISPLAY = 4011,
        IDC_MULTI = 4012,
        IDC_TRCODE = 1003,
        IDC_TYPE = 4010,
        IDC_TABGROUP = 1004,
        IDC_FILE = 1002,
        IDC_GRID = 200,
    };
    // Rows of the grid that are shown and saved back.
    static constexpr int kShownRoles = 24;

    explicit CMenuRightsManagement(QWidget* parent = nullptr);
    ~CMenuRightsManagement() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;

    // Selects the next item (depth-first after the selected one, no wrap-around) whose
    // display text holds the search text.
    void OnSearch();

    QTreeWidget* GetTree() const { return m_pTree; }
    CUGCtrl* GetGrid() const { return m_pGrid; }
    QComboBox* GetTypeCombo() const { return m_pTypeCombo; }
    QLineEdit* GetSearchEdit() const { return m_pSearchEdit; }
    QLineEdit* GetFileEdit() const { return m_pFileEdit; }
    QLineEdit* GetTrCodeEdit() const { return m_pTrCodeEdit; }
    QLineEdit* GetTabGroupEdit() const { return m_pTabGroupEdit; }
    QCheckBox* GetDisplayCheck() const { return m_pDisplayCheck; }
    QCheckBox* GetMultiCheck() const { return m_pMultiCheck; }
    // The path OK writes the menu to.
    static QString MenuFilePath();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

private:
    void SetupGrid();
    void LoadRoles();
    // The menu item of a tree item, or of the first root item when there is none.
    IMenuItemData* ItemOf(QTreeWidgetItem* treeItem) const;
    void ShowItem(IMenuItemData* item);
    void SaveItem(IMenuItemData* item);
    void OnSelChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);

    CMenuStore* m_pMenuStore = nullptr;
    IApplication* m_pApplication = nullptr;
    CImageListRes m_ImageList;
    QStringList m_arrStrings;
    QHash<QString, CRoleRecord> m_mapRoles;
    QComboBox* m_pTypeCombo = nullptr;
    QLineEdit* m_pSearchEdit = nullptr;
    QTreeWidget* m_pTree = nullptr;
    CUGCtrl* m_pGrid = nullptr;
    QLineEdit* m_pFileEdit = nullptr;
    QLineEdit* m_pTrCodeEdit = nullptr;
    QLineEdit* m_pTabGroupEdit = nullptr;
    QCheckBox* m_pDisplayCheck = nullptr;
    QCheckBox* m_pMultiCheck = nullptr;
};
