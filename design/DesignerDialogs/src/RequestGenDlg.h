#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QByteArray>
#include <QSize>

#include <memory>

class CDataSourceImpl;
class CListGrid;
class IApplication;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Edits request definitions. File mode (no data source given): a tree lists the request
// layout files of the request folder, the chosen one is edited in the record layout grid
// of an own data source and written back. Data source mode ("DataSource"): the grid edits
// the caller's definition in memory; Close restores it as it was at opening, OK and
// Escape keep the edits. Values: pointers "Application" and "DataSource"; any string
// name sets or reads the current file (below the request folder, leading backslash).
class CRequestGenDlg : public CComDialogBase {
public:
    enum {
        IDD = 4020,
        IDC_NAME = 4001,
        IDC_DESCRIPT = 1001,
        IDC_FILETREE = 4002,
        IDC_GRID = 4004,
        IDC_ADD = 3,
        IDC_DEL = 4,
        IDC_JAVABEAN = 4005,
        IDC_INSERT = 4023,
        IDC_SAVEAS = 4021,
        IDC_SAVE = 4026,
    };

    explicit CRequestGenDlg(QWidget* parent = nullptr);
    ~CRequestGenDlg() override;

    int SetValuePtr(const QString& key, void* value) override;
    int SetValueString(const QString& key, const QString& value) override;
    int GetValueString(const QString& key, QString& value) override;

    void OnTreeDoubleClicked();
    void OnAdd();
    void OnDel();
    void OnInsert();
    void OnSave();
    void OnSaveAs();
    // Writes the own definition to a full path chosen for Save As.
    void SaveAsPath(const QString& path);
    void OnJavaBean();
    void OnPaste();

    CListGrid* GetGrid() const { return m_pGrid; }
    QTreeWidget* GetFileTree() const { return m_pTree; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetDescriptEdit() const { return m_pDescript; }
    CDataSourceImpl* GetOwnSource() const { return m_pOwnSource.get(); }
    QString GetCurrentFile() const { return m_strCurrentFile; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnOK() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTree();
    void ListFolder(const QString& folder, QTreeWidgetItem* parent);
    void ShowDataSource(CDataSourceImpl* source, bool withTexts);
    void LoadOwnFile(const QString& file);
    bool WriteFile(const QString& path);
    QString RequestFolder() const;

    CListGrid* m_pGrid = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pDescript = nullptr;
    IApplication* m_pApp = nullptr;
    std::unique_ptr<CDataSourceImpl> m_pOwnSource;
    CDataSourceImpl* m_pCallerSource = nullptr;
    QString m_strCurrentFile;
    int m_bNew = 0;
    QByteArray m_backup;
    QSize m_firstSize{-1, -1};
};
