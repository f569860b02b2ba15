// The menu tree: the menu's entries in a tree, screens the user may not open drawn grey,
// a double-click on a screen asks the main window to open it.
#include "ScreenShell/MenuTree.h"

#include "ScreenShell/ShellGlobals.h"

#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "ResourceStore/BitmapRes.h"
#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/GdiColor.h"

#include <QStyledItemDelegate>

namespace {

CMenuStore* treeMenuManager()
{
    return g_pApplication ? g_pApplication->GetMenu() : nullptr;
}

// Asks the menu manager at every paint, so that a change of the user's rights shows at
// the next repaint.
class CMenuRightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        auto* tree = qobject_cast<const QTreeWidget*>(option->widget);
        const QTreeWidgetItem* item = tree ? tree->itemFromIndex(index) : nullptr;
        if (item && CMainMenuTree::IsRestricted(item)) {
            const QColor grey = ColorFromRef(GetSysColor(COLOR_GRAYTEXT));
            option->palette.setColor(QPalette::Text, grey);
            option->palette.setColor(QPalette::HighlightedText, grey);
        }
    }
};

} // namespace

CMainMenuTree::CMainMenuTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setItemDelegate(new CMenuRightDelegate(this));
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { OnDblClick(); });
}

void CMainMenuTree::LoadMenu(CMenuStore* menu)
{
    clear();
    if (menu)
        menu->FillTree(this, 1, 0, 1);
    applyImages();
}

IMenuItemData* CMainMenuTree::EntryOf(const QTreeWidgetItem* item)
{
    return GetTreeItemPointer<IMenuItemData>(item);
}

bool CMainMenuTree::IsRestricted(const QTreeWidgetItem* item)
{
    const IMenuItemData* entry = EntryOf(item);
    if (!entry || entry->GetScreenNo().isEmpty())
        return false;
    const CMenuStore* manager = treeMenuManager();
    return manager && manager->HasMenuRight(entry, 1) == 0;
}

HWND CMainMenuTree::NotifyWindow() const
{
    if (m_hNotify)
        return m_hNotify;
    return g_pApplication ? WindowFromObject(g_pApplication->GetMainWnd()) : 0;
}

void CMainMenuTree::OnDblClick()
{
    const IMenuItemData* entry = EntryOf(currentItem());
    if (!entry || !entry->GetChildren().isEmpty())
        return;
    const QString screenNo = entry->GetScreenNo();
    auto posted = m_postedScreens.constFind(screenNo);
    if (posted == m_postedScreens.constEnd())
        posted = m_postedScreens.insert(screenNo);
    PostMessage(NotifyWindow(), WM_SHELL_OPEN_SCREEN, WPARAM(posted->utf16()), 0);
}

void CMainMenuTree::SetImages(const CImageListRes& images)
{
    m_images.clear();
    for (int i = 0; i < images.GetImageCount(); ++i)
        m_images.append(images.GetIcon(i));
    applyImages();
}

void CMainMenuTree::applyImages()
{
    if (m_images.isEmpty())
        return;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const IMenuItemData* entry = EntryOf(*it);
        (*it)->setIcon(0, m_images.value(entry && !entry->GetScreenNo().isEmpty() ? 2 : 0));
    }
}
