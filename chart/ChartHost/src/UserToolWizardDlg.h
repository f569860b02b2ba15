#pragma once

// "사용자 툴바 편집": the user tool-bar wizard (drawing and function tools of the user
// strip) and the bottom-bar wizard (the frames' scroll-bar items). Offered items on the
// left, chosen items on the right; Apply and OK write "UserToolLists.utl" and tell the
// owner window to reload (WM_CHART_USER_TOOLBAR_RELOAD).

#include "UserToolLists.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace user_tool_wizard {
constexpr int IDC_OFFERED = 17259, IDC_CHOSEN = 17258, IDC_ADD = 17306, IDC_REMOVE = 17250, IDC_REMOVE_ALL = 17253,
              IDC_UP = 17311, IDC_DOWN = 17251, IDC_DEFAULT = 17309, IDC_APPLY = 17310, IDC_OK = 17307,
              IDC_CLOSE = 17308, IDC_RADIO_ANAL = 25190, IDC_RADIO_FUNC = 25191;
} // namespace user_tool_wizard

// What both wizards share: the two lists, the buttons and the save.
class KAVRA_EXPORT CUserListWizardBase : public QDialog {
public:
    explicit CUserListWizardBase(QWidget* parent);

    QString m_strPathChtUser, m_strChtTRNumber;
    // Receives the reload message after a save.
    QWidget* m_pOwnerWnd = nullptr;
    // Message boxes and beeps; tests record them.
    std::function<void(const QString&)> showMessage;
    std::function<void()> beep;

    int DoModal();
    QTreeWidget* Offered() const { return m_pOffered; }
    // test seam
    QTreeWidget* Chosen() const { return m_pChosen; }
    QPushButton* Button(int id) const;

    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    void OnMove(int step);
    void OnDefaults();
    // Save and reload message; OK (wParam as the wizard sends it) also closes.
    void OnApply();
    void OnOK();
    // The file this wizard writes.
    virtual QString ListFile() const = 0;

protected:
    void Build(bool radios);
    void Init();
    void keyPressEvent(QKeyEvent* event) override;
    // The wizard's lists.
    virtual void FillOffered() = 0;
    virtual QList<int>& ChosenIds() = 0;
    virtual QString NameOf(int id) const = 0;
    virtual int BmpOf(int id) const = 0;
    virtual void AddIds(const QList<int>& ids) = 0;
    virtual void RemoveRows(const QList<int>& rows) = 0;
    virtual void RemoveAllRows() = 0;
    virtual void DefaultRows() = 0;
    virtual bool SaveList() = 0;
    virtual void LoadList() = 0;
    virtual WPARAM OkReloadParam() const { return 0; }
    void FillList(QTreeWidget* list, const QList<int>& ids);
    void RefreshChosen(const QList<int>& selected = {});
    void SendReload(WPARAM wParam);
    QList<int> SelectedRows(QTreeWidget* list) const;

    QTreeWidget* m_pOffered = nullptr;
    QTreeWidget* m_pChosen = nullptr;
    QRadioButton* m_pRadioAnal = nullptr;
    QRadioButton* m_pRadioFunc = nullptr;
};

class KAVRA_EXPORT CUserToolWizardDlg : public CUserListWizardBase {
public:
    explicit CUserToolWizardDlg(QWidget* parent = nullptr);
    void AddToolButtonID(WORD id) { m_lists.hidden.append(id); }
    // Handed on by the tool bar; not used by the wizard itself.
    int m_nCtrlSetting = -1;
    // The offered list shows the drawing tools (true) or the function tools.
    void ShowOffered(bool anal);
    QString ListFile() const override { return m_strPathChtUser + QStringLiteral("UserToolLists.utl"); }
    // test seam
    const user_tools::ToolWizardLists& Lists() const { return m_lists; }

protected:
    void FillOffered() override { ShowOffered(m_bAnal); }
    QList<int>& ChosenIds() override { return m_lists.chosen; }
    QString NameOf(int id) const override;
    int BmpOf(int id) const override;
    void AddIds(const QList<int>& ids) override;
    void RemoveRows(const QList<int>& rows) override { m_lists.Remove(rows); }
    void RemoveAllRows() override { m_lists.RemoveAll(); }
    void DefaultRows() override { m_lists.Defaults(); }
    bool SaveList() override { return m_lists.Save(ListFile()); }
    void LoadList() override { m_lists.Load(ListFile()); }

private:
    user_tools::ToolWizardLists m_lists;
    bool m_bAnal = true;
};

class KAVRA_EXPORT CUserScrollWizardDlg : public CUserListWizardBase {
public:
    explicit CUserScrollWizardDlg(QWidget* parent = nullptr);
    void SetChartDesignMode(int design) { m_lists.designMode = design != 0; }
    QString ListFile() const override;
    const user_tools::ScrollWizardLists& Lists() const { return m_lists; }

protected:
    void FillOffered() override { FillList(m_pOffered, m_lists.Offered()); }
    QList<int>& ChosenIds() override { return m_lists.chosen; }
    QString NameOf(int id) const override { return user_tools::ScrollWizardLists::ItemName(id); }
    int BmpOf(int id) const override { return user_tools::ScrollWizardLists::ItemBmp(id); }
    void AddIds(const QList<int>& ids) override;
    void RemoveRows(const QList<int>& rows) override;
    void RemoveAllRows() override { m_lists.RemoveAll(); }
    void DefaultRows() override { m_lists.Defaults(); }
    bool SaveList() override { return m_lists.Save(ListFile()); }
    void LoadList() override { m_lists.Load(ListFile()); }
    WPARAM OkReloadParam() const override { return 1; }

private:
    user_tools::ScrollWizardLists m_lists;
};
