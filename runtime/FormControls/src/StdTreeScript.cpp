// The tree's script methods: arguments in, handles and texts out.
#include "FormControls/StdTreeCtrl.h"

#include "ControlLog.h"
#include "RuntimeInterfaces/IScript.h"

#include <QTreeWidget>

namespace {

// Used by the insert methods that choose an image from the type; fnInsertItem takes its image
// number from the script instead.
constexpr int kFolderImage = 0;
constexpr int kLeafImage = 3;

// The match is exact and case-sensitive: "F" is a folder, while "f", "FF" and an empty type are
// leaves.
bool isFolderType(const QString& type)
{
    return type == QLatin1String("F");
}

} // namespace

// Turns an item into the number a script can keep and later hand back to methods that look it up
// with ItemOf. The item may be null, since fnGetParentItem passes null for a top-level item.
// Without a script object the result is left as it was and the call still reports 1.
int CStdTreeCtrl::ReturnHandle(QTreeWidgetItem* item, void*& result)
{
    if (IScript* script = GetScript())
        script->SetLong(HandleOf(item), result);
    return 1;
}

int CStdTreeCtrl::fnExpandAll(void*, const QString&, void*& result)
{
    ExpandAll();
    if (IScript* script = GetScript())
        script->SetInt(1, result);
    return 1;
}

int CStdTreeCtrl::fnLoadMainMenu(void*, const QString&, void*&)
{
    LoadMainMenu();
    return 1;
}

// The arguments are text, down, select and startRoot. Flags are integers with nonzero meaning
// true, and those left out default to true, true and false: a call with just "abc" runs
// FindItem("abc", true, true, false). A return of 0 before the search means that the arguments
// could not be parsed.
int CStdTreeCtrl::fnFindItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    const bool down = v.size() > 1 ? v[1].toInt() != 0 : true;
    const bool select = v.size() > 2 ? v[2].toInt() != 0 : true;
    const bool startRoot = v.size() > 3 ? v[3].toInt() != 0 : false;
    return SetResultText(FindItem(v.value(0).toString(), down, select, startRoot), result);
}

int CStdTreeCtrl::fnFindKey(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    // The match is always selected: bSelect is read and has no effect.
    const bool down = v.size() > 1 ? v[1].toInt() != 0 : true;
    return SetResultText(FindKey(v.value(0).toString(), down), result);
}

int CStdTreeCtrl::fnFindAllItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    return SetResultText(FindAllItem(v.value(0).toString()), result);
}

// Gives back the item's handle where fnFindItem gives back its text; 0 means that nothing matched
// or the text was blank.
int CStdTreeCtrl::fnFindOneItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    const bool select = v.size() > 1 ? v[1].toInt() != 0 : true;
    const int handle = FindOneItem(v.value(0).toString(), select);
    if (IScript* script = GetScript())
        script->SetLong(handle, result);
    return 1;
}

int CStdTreeCtrl::fnGetCurItemText(void*, const QString&, void*& result)
{
    QTreeWidgetItem* item = SelectedItem();
    return SetResultText(item ? item->text(0) : QString(), result);
}

// A top-level item has no parent item, so it gives the same empty text as a tree without a
// selection.
int CStdTreeCtrl::fnGetParentItemText(void*, const QString&, void*& result)
{
    QTreeWidgetItem* item = SelectedItem();
    return SetResultText(item && item->parent() ? item->parent()->text(0) : QString(), result);
}

// The answer 0 covers both an item without children and no selection at all.
int CStdTreeCtrl::fnItemHasChildren(void*, const QString&, void*& result)
{
    QTreeWidgetItem* item = SelectedItem();
    if (IScript* script = GetScript())
        script->SetInt(item && item->childCount() > 0 ? 1 : 0, result);
    return 1;
}

int CStdTreeCtrl::fnSelectItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    // An absent argument counts as -1, which stands for the first item of the tree. Text that is
    // no number converts to 0 and is looked up as handle 0.
    const int handle = v.isEmpty() ? -1 : v[0].toInt();
    QTreeWidgetItem* item = handle == -1 ? FirstItem() : ItemOf(handle);
    SelectTreeItem(item);
    return ReturnHandle(item, result);
}

// The arguments are parsed but not used; a parse failure still ends the call with 0 before
// anything is loaded.
int CStdTreeCtrl::fnLoadMaster(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    LoadMaster();
    return 1;
}

// Values are read with value(n), which gives an invalid QVariant past the end of the list, so
// arguments left out become empty texts instead of an access out of range.
int CStdTreeCtrl::fnInsertFolder(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    // A folder is a folder whatever type the script named.
    QTreeWidgetItem* item = AddItem(nullptr, nullptr, QStringLiteral("F"), v.value(1).toString(),
                                    v.value(2).toString(), kFolderImage);
    // The new folder becomes the selection, so a following fnInsertAdd or fnInsertBelow works
    // relative to it. The other insert methods leave the selection to AddItem.
    SelectTreeItem(item);
    return ReturnHandle(item, result);
}

// Places the new item relative to the selected one, or to the first item when nothing is selected.
// With folder A selected, the item goes into A, or directly after A at the same level when the
// fourth argument is nonzero. With leaf B selected, it goes after B under B's parent, whatever
// that argument says.
int CStdTreeCtrl::fnInsertAdd(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    const QString type = v.value(0).toString();
    const bool add = v.size() > 3 && v[3].toInt() != 0;
    const int image = isFolderType(type) ? kFolderImage : kLeafImage;
    QTreeWidgetItem* reference = SelectedItem() ? SelectedItem() : FirstItem();
    QTreeWidgetItem* item;
    // An empty tree, or a reference that carries no record, gives no place to insert at, so
    // AddItem gets neither a parent nor an item to follow.
    if (!reference || !HasRecord(reference))
        item = AddItem(nullptr, nullptr, type, v.value(1).toString(), v.value(2).toString(), image);
    else if (add || !isFolderType(TypeOf(reference)))
        item = AddItem(reference->parent(), reference, type, v.value(1).toString(), v.value(2).toString(), image);
    else
        item = AddItem(reference, nullptr, type, v.value(1).toString(), v.value(2).toString(), image);
    // The reference is expanded in each of the cases, so an item just put into a folder can be
    // seen.
    if (reference)
        reference->setExpanded(true);
    return ReturnHandle(item, result);
}

// Unlike fnInsertAdd, this one has no flag for a sibling and names no item to follow. With leaf B
// under folder A selected, the parent is A; with B at the top level, B's parent is null and so is
// the parent passed on.
int CStdTreeCtrl::fnInsertBelow(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    const QString type = v.value(0).toString();
    QTreeWidgetItem* reference = SelectedItem() ? SelectedItem() : FirstItem();
    QTreeWidgetItem* parent = nullptr;
    if (reference && HasRecord(reference))
        parent = isFolderType(TypeOf(reference)) ? reference : reference->parent();
    QTreeWidgetItem* item = AddItem(parent, nullptr, type, v.value(1).toString(), v.value(2).toString(),
                                    isFolderType(type) ? kFolderImage : kLeafImage);
    if (reference)
        reference->setExpanded(true);
    return ReturnHandle(item, result);
}

// The script names the place itself: argument 5 is the handle of the parent and argument 6 that of
// the item to follow. Arguments 0 to 2 are the texts, 3 and 4 the numbers that AddItem takes after
// them. Handles left out convert to 0 and are looked up as such.
int CStdTreeCtrl::fnInsertItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    QTreeWidgetItem* parent = ItemOf(v.value(5).toInt());
    QTreeWidgetItem* after = ItemOf(v.value(6).toInt());
    QTreeWidgetItem* item = AddItem(parent, after, v.value(0).toString(), v.value(1).toString(),
                                    v.value(2).toString(), v.value(3).toInt(), v.value(4).toInt());
    return ReturnHandle(item, result);
}

// Asking for the current item can change the selection: when nothing is selected, the first item
// is selected and its handle returned.
int CStdTreeCtrl::fnGetCurrentItem(void*, const QString&, void*& result)
{
    QTreeWidgetItem* item = SelectedItem() ? SelectedItem() : FirstItem();
    SelectTreeItem(item);
    return ReturnHandle(item, result);
}

// Selects the first item when there is no selection, as fnGetCurrentItem does. The parent itself
// is reported but not selected.
int CStdTreeCtrl::fnGetParentItem(void*, const QString&, void*& result)
{
    QTreeWidgetItem* item = SelectedItem() ? SelectedItem() : FirstItem();
    SelectTreeItem(item);
    return ReturnHandle(item ? item->parent() : nullptr, result);
}

// Whether the handle named an item is told through the result; the return value is 1 in both cases
// and 0 just for arguments that cannot be parsed.
int CStdTreeCtrl::fnSetItemData(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    QTreeWidgetItem* item = ItemOf(v.value(0).toInt());
    if (item)
        SetRecord(item, v.value(1).toString(), v.value(2).toString(), v.value(3).toString());
    if (IScript* script = GetScript())
        script->SetBool(item ? 1 : 0, result);
    return 1;
}

// The arguments must still parse, or the call returns 0 and the tree stays as it is.
int CStdTreeCtrl::fnDeleteItem(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kTreeLogSource))
        return 0;
    // The selected item goes with everything under it; the key is not looked at.
    DeleteTreeItem(SelectedItem());
    return 1;
}

int CStdTreeCtrl::fnDeleteAll(void*, const QString&, void*&)
{
    DeleteAllItems();
    return 1;
}

int CStdTreeCtrl::fnGetAllKeyList(void*, const QString&, void*& result)
{
    const QString list = GetAllKeyList();
    // The text is stored even when it is empty. The return value then comes from the list and not
    // from SetResultText, so a tree without keys reports 0.
    SetResultText(list, result);
    return list.isEmpty() ? 0 : 1;
}

// SelectedItem may be null here and in fnGetCurItemKey, so TypeOf and KeyOf have to accept null.
int CStdTreeCtrl::fnGetCurItemType(void*, const QString&, void*& result)
{
    return SetResultText(TypeOf(SelectedItem()), result);
}

int CStdTreeCtrl::fnGetCurItemKey(void*, const QString&, void*& result)
{
    return SetResultText(KeyOf(SelectedItem()), result);
}
