// The tree control: its window, item handles and records, the depth-first orders and the
// events.
#include "FormControls/StdTreeCtrl.h"

#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "MemberProperty.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "TreeWindow.h"
#include "platform/GdiColor.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

using namespace formcontrols;

namespace {

// An item's record lives in its data: type, key and value.
constexpr int kTypeRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;
constexpr int kValueRole = Qt::UserRole + 3;
// Both hold a cell number in the image list, written by AddItem and read by ApplyImages. A
// negative number means no picture; for the selected state it means the same picture as the normal
// one.
constexpr int kImageRole = Qt::UserRole + 4;
constexpr int kSelectedImageRole = Qt::UserRole + 5;

} // namespace

CStdTreeCtrl::CStdTreeCtrl()
{
    // FindBindables looks these four names up again, so they must be spelled the same in both
    // places.
    AddBindable(QStringLiteral("Levels"), 0);
    AddBindable(QStringLiteral("Values"), 0);
    AddBindable(QStringLiteral("Normal Images"), 0);
    AddBindable(QStringLiteral("Selected Images"), 0);
    DefineClass(QStringLiteral("{C3EAF646-23C9-4658-97BA-D3ECA815E4A0}"), QStringLiteral("Standard.TreeCtrl.1"));
    m_nDefWidth = 100;
    m_nDefHeight = 100;
    m_bIgnoreRMenu = 1;
    m_BackColor.FromID(14);
    m_ForeColor.FromID(15);
    // OnThemeChanged sets the two selection colours from the same ids again, so a change here must
    // be made there too.
    m_clrSelBack.FromID(271);
    m_clrSelFore.FromID(272);
}

CStdTreeCtrl::~CStdTreeCtrl()
{
    DeleteWindow();
}

void CStdTreeCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    using C = CStdTreeCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "NormalImage", look, "s", 14, &C::m_strNormalImage, &C::LoadImageList, {}, {},
                      "Imagelist for noraml node");
    AddMethod("ExpandAll", "()", "", &C::fnExpandAll, "Call this function to expand all child items");
    AddMethod("LoadMainMenu", "()", "", &C::fnLoadMainMenu, "Load Mainmenu to control");
    // In the format, letters before the bar are arguments the script must give and those after it
    // may be left out: here the text is required and the three flags are optional.
    AddMethod("FindItem", "(strItem, [bDown, bSelect, bStartRoot])", "s|bbb", &C::fnFindItem,
              "bDown(TRUE), bSelect(TRUE), bStartRoot(FALSE)");
    AddMethod("FindKey", "(strKey, [bDown, bSelect])", "s|bb", &C::fnFindKey, "FindKey and select");
    AddMethod("FindAllItem", "(strItem)", "s", &C::fnFindAllItem, "FindItem and select");
    AddMethod("GetCurItemText", "()", "", &C::fnGetCurItemText, "Get Current Item Text");
    AddMethod("GetParentItemText", "()", "", &C::fnGetParentItemText, "Get Parent Item Text");
    AddMethod("ItemHasChildren", "()", "", &C::fnItemHasChildren, "ItemHasChildren");
    AddMethod("SelectItem", "(nIndex)", "i", &C::fnSelectItem, "Selected item");
    AddMethod("LoadMaster", "([nDlgType])", "|i", &C::fnLoadMaster, "Load razizadiro");
    AddMethod("FindOneItem", "(strItem, [bSelect])", "s|b", &C::fnFindOneItem, "Find an exact match: bSelect(TRUE)");
    AddMemberProperty(*this, "CheckBox", look, "b", 2, &C::m_bCheckBox, &C::ApplyCheckBoxes);
    AddMethod("InsertFolder", "(strType,strKey,strValue)", "sss", &C::fnInsertFolder, "InsertFolder");
    AddMethod("InsertAdd", "(strType,strKey,strValue,[bAdd])", "sss|b", &C::fnInsertAdd, "Insert item");
    AddMethod("InsertBelow", "(strType,strKey,strValue)", "sss", &C::fnInsertBelow, "Insert below");
    AddMethod("InsertItem", "(strType, strKey, strValue,[m_iimangeNo,m_iimangeNo2,hParentItem,hCurItem])",
              "sss|iiii", &C::fnInsertItem, "Insert Item");
    AddMethod("GetParentItem", "()", "", &C::fnGetParentItem, "GetParentItem");
    AddMethod("GetCurrentItem", "()", "", &C::fnGetCurrentItem, "GetCurrentItem");
    AddMethod("SetItemData", "(hItem, strType,strKey,strValue)", "isss", &C::fnSetItemData, "SetItemData");
    AddMethod("DeleteItem", "(strKey)", "s", &C::fnDeleteItem, "Delete Item");
    AddMethod("DeleteAll", "()", "", &C::fnDeleteAll, "Delete All");
    AddMethod("GetAllKeyList", "()", "", &C::fnGetAllKeyList, "GetAllKeyList");
    AddMethod("GetCurItemType", "()", "", &C::fnGetCurItemType, "GetCurItemType");
    AddMethod("GetCurItemKey", "()", "", &C::fnGetCurItemKey, "GetCurItemKey");
    AddEvent("OnSelchange", "(self, nOldHandle, nNewHandle, strOldText, strNewText)",
             "Invoked when selection is changed");
    AddEvent("OnDblClick", "(self, Handle, strText, strParentText)", "Invoked when mouse left button double clicked");
    AddEvent("OnClick", "(self, Handle, strText, strParentText)", "Invoked when mouse left button one clicked");
    AddEvent("OnEnter", "(self, Handle, strText, strParentText)", "Invoked when enter key");
}

// ---- window

QTreeWidget* CStdTreeCtrl::GetTreeWindow() const
{
    return m_pWindow.data();
}

void CStdTreeCtrl::DeleteWindow()
{
    // The maps hold plain pointers to items that the window owns, so they are emptied before the
    // window is deleted.
    DetachWindow();
    m_mapHandle.clear();
    m_mapItem.clear();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdTreeCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kTreeLogSource);
    if (!holder)
        return 0;
    auto* window = new CTreeWindow(this, holder);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    // The member must be set before the calls below: ApplyColors returns early without it, and
    // LoadImageList would load the picture but not set the icon size.
    m_pWindow = window;
    ApplyFont(window, m_ZoomFont);
    ApplyColors();
    LoadImageList();
    AttachWindow(window, this);
    // A tree that is switched to hidden is still shown in design mode.
    window->setVisible(m_bShow || IsDesignMode());
    return 1;
}

LRESULT CStdTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answering 1 tells the system that the background has been dealt with, so the default erase
    // does not run.
    if (message == WM_ERASEBKGND)
        return 1;
    // The window's message for a changed check mark, with the item's handle in wParam.
    // OnCheckChanged spreads the mark to the items below.
    if (message == WM_USER + 52) {
        OnCheckChanged(int(wParam));
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdTreeCtrl::ApplyColors()
{
    if (!m_pWindow)
        return;
    // The selected item keeps its own colours whether or not the tree has the focus.
    QPalette palette = m_pWindow->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, ColorFromRef(m_BackColor));
        palette.setColor(group, QPalette::Text, ColorFromRef(m_ForeColor));
        palette.setColor(group, QPalette::Highlight, ColorFromRef(m_clrSelBack));
        palette.setColor(group, QPalette::HighlightedText, ColorFromRef(m_clrSelFore));
    }
    m_pWindow->setPalette(palette);
}

void CStdTreeCtrl::ApplyCheckBoxes()
{
    if (!m_pWindow)
        return;
    // Changing a check state makes the tree emit itemChanged; blocked, so that this pass is not
    // taken for marks set by the user.
    const QSignalBlocker quiet(m_pWindow.data());
    for (QTreeWidgetItemIterator it(m_pWindow); *it; ++it) {
        // Switching on starts every item unchecked, and earlier marks are lost. Switching off
        // removes the check data altogether, because an item whose state is merely Unchecked still
        // shows an empty box.
        if (m_bCheckBox)
            (*it)->setCheckState(0, Qt::Unchecked);
        else
            (*it)->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void CStdTreeCtrl::LoadImageList()
{
    if (m_strNormalImage.isEmpty())
        m_NormalImage.DeleteObject();
    else
        m_NormalImage.FromPropertyString(m_strNormalImage);
    if (!m_pWindow)
        return;
    // The image list is one row of square cells, so its height is also the width of a cell. All
    // icons are cut anew, since each item keeps only cell numbers and not the pictures.
    const int cell = m_NormalImage.GetHeight();
    m_pWindow->setIconSize(QSize(cell, cell));
    for (QTreeWidgetItemIterator it(m_pWindow); *it; ++it)
        ApplyImages(*it);
}

void CStdTreeCtrl::ApplyImages(QTreeWidgetItem* item)
{
    const int cell = m_NormalImage.GetHeight();
    // A picture 96 wide and 16 high holds 6 cells, numbered 0 to 5, and cell 2 starts at x = 32.
    // An empty picture has height 0 and gives no cells, which also avoids dividing by zero.
    const int cells = cell > 0 ? m_NormalImage.GetWidth() / cell : 0;
    const auto cellAt = [&](int index) {
        return QPixmap::fromImage(m_NormalImage.GetImage().copy(index * cell, 0, cell, cell));
    };
    const int normal = item->data(0, kImageRole).toInt();
    int selected = item->data(0, kSelectedImageRole).toInt();
    if (selected < 0)
        selected = normal;
    QIcon icon;
    // A number outside the strip adds no pixmap, so the item gets an empty icon and not a wrong
    // one.
    if (normal >= 0 && normal < cells)
        icon.addPixmap(cellAt(normal), QIcon::Normal);
    if (selected >= 0 && selected < cells)
        icon.addPixmap(cellAt(selected), QIcon::Selected);
    const QSignalBlocker quiet(m_pWindow.data());
    item->setIcon(0, icon);
}

int CStdTreeCtrl::setBackColor(const QString& text)
{
    m_BackColor.FromPropertyString(text);
    ApplyColors();
    return 1;
}

int CStdTreeCtrl::setForeColor(const QString& text)
{
    m_ForeColor.FromPropertyString(text);
    ApplyColors();
    return 1;
}

void CStdTreeCtrl::OnThemeChanged()
{
    m_clrSelBack.FromID(271);
    m_clrSelFore.FromID(272);
    ApplyColors();
    ReDraw();
}

// ---- handles and records

int CStdTreeCtrl::HandleOf(QTreeWidgetItem* item)
{
    // Handle 0 stands for "no item" in events and lookups.
    if (!item)
        return 0;
    auto found = m_mapItem.constFind(item);
    if (found != m_mapItem.constEnd())
        return found.value();
    // Handles are given out on first request and entered in both maps, which must stay mirror
    // images of each other. Clearing the tree does not set the counter back, so an old handle kept
    // by a script finds nothing and not some newer item.
    const int handle = m_nNextHandle++;
    m_mapItem.insert(item, handle);
    m_mapHandle.insert(handle, item);
    return handle;
}

QTreeWidgetItem* CStdTreeCtrl::ItemOf(int handle) const
{
    return m_mapHandle.value(handle, nullptr);
}

void CStdTreeCtrl::SetRecord(QTreeWidgetItem* item, const QString& type, const QString& key, const QString& value)
{
    // Writing item data also emits itemChanged, the same signal as a new check mark, so it is held
    // back here.
    const QSignalBlocker quiet(m_pWindow.data());
    item->setData(0, kTypeRole, type);
    item->setData(0, kKeyRole, key);
    item->setData(0, kValueRole, value);
}

// An item has a record once its type has been written, even if that type is an empty text. Items
// added with a null type, such as the rows from bound fields, have none.
bool CStdTreeCtrl::HasRecord(const QTreeWidgetItem* item)
{
    return item && item->data(0, kTypeRole).isValid();
}

QString CStdTreeCtrl::TypeOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTypeRole).toString() : QString();
}

QString CStdTreeCtrl::KeyOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKeyRole).toString() : QString();
}

QString CStdTreeCtrl::ValueOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kValueRole).toString() : QString();
}

QTreeWidgetItem* CStdTreeCtrl::AddItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, const QString& type,
                                       const QString& key, const QString& value, int image, int selectedImage)
{
    if (!m_pWindow)
        return nullptr;
    const QSignalBlocker quiet(m_pWindow.data());
    auto* item = new QTreeWidgetItem(QStringList{value});
    // Top-level items hang under Qt's invisible root, yet their parent() is null. A null parent
    // therefore means top level both here and in the comparison on the next line.
    QTreeWidgetItem* holder = parent ? parent : m_pWindow->invisibleRootItem();
    // The place after a given item counts only if that item has the same parent; otherwise the new
    // one goes to the end. With children A, B and C and after set to A, the new item gets position
    // 1, between A and B.
    const int at = after && after->parent() == parent ? holder->indexOfChild(after) + 1 : holder->childCount();
    holder->insertChild(at < 0 ? holder->childCount() : at, item);
    item->setData(0, kImageRole, image);
    item->setData(0, kSelectedImageRole, selectedImage);
    ApplyImages(item);
    if (m_bCheckBox)
        item->setCheckState(0, Qt::Unchecked);
    // A null type, unlike an empty one, leaves the item without a record.
    if (!type.isNull())
        SetRecord(item, type, key, value);
    HandleOf(item);
    return item;
}

void CStdTreeCtrl::ForgetHandles(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        ForgetHandles(item->child(i));
    // take returns 0 for an item that never got a handle, and 0 is not a key of the other map.
    const int handle = m_mapItem.take(item);
    if (handle)
        m_mapHandle.remove(handle);
}

void CStdTreeCtrl::DeleteTreeItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Deleting an item deletes its children too, so the whole branch has to leave the maps while
    // it can still be walked.
    ForgetHandles(item);
    delete item;
}

void CStdTreeCtrl::DeleteAllItems()
{
    m_mapHandle.clear();
    m_mapItem.clear();
    if (m_pWindow)
        m_pWindow->clear();
}

int CStdTreeCtrl::ItemCount() const
{
    int count = 0;
    if (m_pWindow) {
        for (QTreeWidgetItemIterator it(m_pWindow.data()); *it; ++it)
            ++count;
    }
    return count;
}

QTreeWidgetItem* CStdTreeCtrl::FirstItem() const
{
    return m_pWindow && m_pWindow->topLevelItemCount() > 0 ? m_pWindow->topLevelItem(0) : nullptr;
}

QTreeWidgetItem* CStdTreeCtrl::LastItem() const
{
    if (!m_pWindow || m_pWindow->topLevelItemCount() == 0)
        return nullptr;
    // The last item in depth-first order is not the last top-level item but the end of its chain
    // of last children.
    QTreeWidgetItem* item = m_pWindow->topLevelItem(m_pWindow->topLevelItemCount() - 1);
    while (item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

// Next item in depth-first order, or null at the end. If A has the children A1 and A2 and is
// followed by B, the walk is A, A1, A2, B.
QTreeWidgetItem* CStdTreeCtrl::NextItem(QTreeWidgetItem* item) const
{
    if (!item || !m_pWindow)
        return nullptr;
    if (item->childCount() > 0)
        return item->child(0);
    // With no children to enter, climb until some ancestor, or the item itself, has a following
    // sibling. From A2 this fails at A2, succeeds at A and gives B.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        QTreeWidgetItem* holder = at->parent() ? at->parent() : m_pWindow->invisibleRootItem();
        const int index = holder->indexOfChild(at);
        if (index + 1 < holder->childCount())
            return holder->child(index + 1);
    }
    return nullptr;
}

QTreeWidgetItem* CStdTreeCtrl::PrevItem(QTreeWidgetItem* item) const
{
    // The exact reverse of the depth-first order, wrapping from the first item to the last,
    // so that every upward walk comes back to where it started.
    if (!item || !m_pWindow)
        return nullptr;
    QTreeWidgetItem* holder = item->parent() ? item->parent() : m_pWindow->invisibleRootItem();
    const int index = holder->indexOfChild(item);
    if (index > 0) {
        // The item before this one is the deepest last descendant of the previous sibling: from B,
        // go to A and then down to its last child A2. A first child has its parent before it.
        QTreeWidgetItem* at = holder->child(index - 1);
        while (at->childCount() > 0)
            at = at->child(at->childCount() - 1);
        return at;
    }
    if (item->parent())
        return item->parent();
    return LastItem();
}

QTreeWidgetItem* CStdTreeCtrl::SelectedItem() const
{
    if (!m_pWindow)
        return nullptr;
    const QList<QTreeWidgetItem*> selected = m_pWindow->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void CStdTreeCtrl::SelectTreeItem(QTreeWidgetItem* item)
{
    if (!m_pWindow || !item)
        return;
    // No signal blocker here, unlike where item data is written: listeners are meant to hear of
    // the new current item.
    m_pWindow->setCurrentItem(item);
    m_pWindow->scrollToItem(item);
}

// ---- events

void CStdTreeCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    // Events reach the script only in run mode. The format needs one letter for each argument, in
    // the same order: i for a handle, s for a text.
    if (IsRunMode())
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

QVariantList CStdTreeCtrl::ItemArgs(QTreeWidgetItem* item)
{
    // Handle, own text and parent's text, as "iss" expects. A top-level item gives an empty parent
    // text.
    return {HandleOf(item), item ? item->text(0) : QString(),
            item && item->parent() ? item->parent()->text(0) : QString()};
}

void CStdTreeCtrl::OnSelChanged(QTreeWidgetItem* now, QTreeWidgetItem* before)
{
    // Both handles come first and then both texts, the old one before the new one in each pair.
    // Either item may be null, for instance at the first selection, and then gives handle 0 and an
    // empty text.
    Fire("OnSelchange", "iiss",
         {HandleOf(before), HandleOf(now), before ? before->text(0) : QString(), now ? now->text(0) : QString()});
}

void CStdTreeCtrl::OnItemClicked(QTreeWidgetItem* item)
{
    if (m_pWindow && item)
        Fire("OnClick", "iss", ItemArgs(item));
}

void CStdTreeCtrl::OnItemDblClicked(QTreeWidgetItem* item)
{
    Fire("OnDblClick", "iss", ItemArgs(item));
}

void CStdTreeCtrl::OnEnterKey()
{
    // Without a selected item the Enter key raises no event.
    if (QTreeWidgetItem* item = SelectedItem())
        Fire("OnEnter", "iss", ItemArgs(item));
}
