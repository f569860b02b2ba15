#pragma once

#include "ChartDialogs/Dialog.h"

#include <QString>
#include <QStringList>

class CReportListCtrl;

// The named workspaces of a save folder: every "*.lcw" file (extension without regard to
// case) by its real name, in the folder's order, without the screen's own
// "LastChartWorkSpace.lcw".
KAVRA_EXPORT QStringList ListWorkspaceFiles(const QString& folder);
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

// The workspace dialog "차트틀 관리 마법사" (template frame_workspace::IDD_FRAME_WORKSPACE_DLG),
// modal: the named workspaces of the screen's save folder ("<name>.lcw", listed in lower
// case without ".lcw"; the screen's own "LastChartWorkSpace.lcw" never), each with its
// description and its preview ("<name>.jpg" of the image folder, shown at 492 x 348). The
// chart control writes and loads the workspace files: the dialog asks for them by message
// (WM_CHART_WORKSPACE_SAVE, WM_CHART_WORKSPACE_APPLY) and itself only lists, renames and
// deletes them. What the user must read goes to the owner as WM_CHART_USER_MESSAGE.
//
// A name the dialog is to save or rename to must stay a file of the save folder (no folder
// part, no ".."). Saving over a name keeps the old files until the owner has written the new
// ones; a delete or a rename that fails is told and the list is read again.
class KAVRA_EXPORT CFrameWorkSpaceDlg : public CDialog {
public:
    explicit CFrameWorkSpaceDlg(QWidget* parent = nullptr);
    ~CFrameWorkSpaceDlg() override;

    // The chart control that receives the dialog's messages (and that it is centred on).
    void SetOwnerChart(QWidget* owner) { m_pOwner = owner; }
    void SetPathChtSys(const QString& path) { m_strPathChtSys = path; }
    void SetPathChtUser(const QString& path) { m_strPathChtUser = path; }
    void SetChtTRNumber(const QString& number) { m_strChtTRNumber = number; }
    // The modal loop with ChartDialogs' resources.
    int DoModal() override;
    // The window without its loop (what DoModal shows), for a caller that drives it itself.
    BOOL CreateWorkSpaceDlg(QWidget* parent);

    BOOL OnInitDialog() override;
    // Enter and Escape do not end the dialog; "종료" does.
    void OnOK() override {}
    void OnCancel() override;
    void OnCommand(UINT id) override;

    void LoadWorkSpaceList();
    // Whether the save folder holds the file (compared without regard to case).
    BOOL IsWorkSpaceFile(const QString& fileName) const;
    // The comment stored in the workspace; empty without the file, and the user told when
    // it cannot be read.
    QString GetWorkSpaceComment(const QString& name);
    void ShowPreviewImage(const QString& name);
    void OnClickList(QTreeWidgetItem* item);
    void OnButtonOpen();
    void OnButtonSave();
    void OnButtonDelete();
    void OnButtonDeleteAll();
    void OnButtonSaveNewName();
    // The option boxes: each click writes its state to "MainProperty.inf" at once.
    void OnCheckNamePeriod();
    void OnCheckSaveRegion();
    void OnCheckSaveANAL();
    // Centres the dialog on the owner's window (nothing without an owner); no resize, no
    // activation.
    void CenterOnOwner(QWidget* owner);
    // A row with that text at row index row; the row's index as the list placed it.
    int InsertWorkSpaceItem(int row, const QString& text);

    CReportListCtrl* List() const { return m_pList; }
    QLabel* Preview() const { return m_pPreview; }
    // The preview's JPEG was taken as the picture (for the caller that checks it).
    bool HasPreview() const;

    QString m_strPathChtSys;
    QString m_strPathChtUser;
    QString m_strChtTRNumber;
    // 1 while TempWorkspace.jpg still shows the chart as the dialog found it.
    int m_bTempPreview = 1;

private:
    QString saveFolder() const;
    QString imageFolder() const;
    QString settingsFile() const;
    QString workspaceFile(const QString& name) const;
    QString previewFile(const QString& name) const;
    int firstSelectedRow() const;
    // The workspace name of the row's file, as the folder has it.
    QString rowName(int row) const;
    void setRow(int row, const QString& fileName);
    // The folder's file of that name compared without regard to case; empty when none.
    QString realFileName(const QString& fileName) const;
    QString composedComment() const;
    void enable(UINT id, bool on);
    void focusName(bool selectAll);
    void tellUser(const QString& text) const;
    void sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) const;
    void clearPreview();
    void writeOption(UINT id);

    QWidget* m_pOwner = nullptr;
    CReportListCtrl* m_pList = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pCommentEdit = nullptr;
    QLabel* m_pPreview = nullptr;
};
