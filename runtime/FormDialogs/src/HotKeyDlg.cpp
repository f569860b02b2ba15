#include "HotKeyDlg.h"

#include "DataKeeper/HotKeyStore.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/TreeItemData.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QPushButton>
#include <QTreeWidget>

CHotKeyDlg::CHotKeyDlg(QWidget* parent) : COptionPage(IDD, parent) {}

CHotKeyStore* CHotKeyDlg::Store() const
{
    return m_pApp ? m_pApp->GetMenu3() : nullptr;
}

CHotKeyStore* CHotKeyDlg::ModifiedStore() const
{
    CHotKeyStore* store = Store();
    if (store)
        store->SetModified();
    return store;
}

QString CHotKeyDlg::KeyItemText(int virtualKey, const IMenuItemData* entry)
{
    const QString name = CHotKeyStore::KeyNameOf(virtualKey);
    if (name.isEmpty())
        return {};
    const QString screen = entry ? entry->GetDisplayName() : QString();
    if (name.size() == 1)
        return QStringLiteral("Ctrl + %1 : %2").arg(name, screen);
    return QStringLiteral("%1 : %2").arg(name, screen);
}

BOOL CHotKeyDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    setWindowTitle(QStringLiteral("Hotkey"));
    BuildControls();
    m_pDropTarget = new CTreeDropTarget(this, m_treeMenu, m_treeKeys);
    if (CHotKeyStore* store = Store())
        store->FillTree(m_treeKeys);
    LoadI18NResource(QStringLiteral("CHotKeyDlg"));
    SelectScreenByName();
    return TRUE;
}

void CHotKeyDlg::BuildControls()
{
    m_treeKeys = BuildPickControls(QStringLiteral("HotKey"),
                                   {MakeButton(IDC_BTN_ADD, QStringLiteral("추가"), &CHotKeyDlg::OnAdd),
                                    MakeButton(IDC_BTN_DELETE, QStringLiteral("삭제"), &CHotKeyDlg::OnDelete)});
}

void CHotKeyDlg::OnDestroy()
{
    if (CHotKeyStore* store = Store())
        store->Close();
    COptionPage::OnDestroy();
}

bool CHotKeyDlg::Bind(const IMenuItemData* source, QTreeWidgetItem* target)
{
    if (source->GetScreenNo().isEmpty() || !source->GetChildren().isEmpty()) {
        Notify(QStringLiteral("Can not add folder"));
        return false;
    }
    const int key = int(GetTreeItemData(target));
    const QString text = KeyItemText(key, source);
    if (text.isEmpty())
        return false;
    target->setText(0, text);
    Store()->Bind(CHotKeyStore::KeyNameOf(key), const_cast<IMenuItemData*>(source));
    return true;
}

void CHotKeyDlg::OnDropItem(QTreeWidget*, QTreeWidgetItem* sourceItem, QTreeWidget*, QTreeWidgetItem* targetItem)
{
    CHotKeyStore* store = ModifiedStore();
    if (!store)
        return;
    if (!targetItem || !targetItem->parent()) {
        Notify(QStringLiteral("PLease Drop To Hotkey Item"));
        return;
    }
    const IMenuItemData* source = GetTreeItemPointer<IMenuItemData>(sourceItem);
    if (source && Bind(source, targetItem))
        m_treeKeys->setCurrentItem(targetItem);
}

void CHotKeyDlg::OnAdd()
{
    CHotKeyStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* target = Selected(m_treeKeys);
    if (!target || !target->parent()) {
        Notify(QStringLiteral("Select Hotkey first"));
        return;
    }
    const IMenuItemData* source = GetTreeItemPointer<IMenuItemData>(Selected(m_treeMenu));
    if (source && Bind(source, target))
        m_treeKeys->scrollToItem(target);
}

void CHotKeyDlg::OnDelete()
{
    CHotKeyStore* store = ModifiedStore();
    if (!store)
        return;
    QTreeWidgetItem* item = Selected(m_treeKeys);
    if (!item || !item->parent())
        return;
    const int key = int(GetTreeItemData(item));
    const QString text = KeyItemText(key, nullptr);
    if (text.isEmpty())
        return;
    item->setText(0, text);
    store->Bind(CHotKeyStore::KeyNameOf(key), nullptr);
}
