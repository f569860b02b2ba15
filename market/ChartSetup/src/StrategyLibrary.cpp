/*
 * Keeps trading strategies as one XML file each, in a system folder and a user folder, and mirrors
 * both in a two-branch tree. Loading reads from either folder; saving, renaming and deleting work
 * on the user folder. Names pass IsValidName before StrategyPath turns them into a file path for
 * these operations. Tree items carry the full name and a rename flag in their data roles, and the
 * branch label tells system from user. AddToTree clears the tree first, so item pointers taken
 * earlier must not be used after it or SaveAndSelect.
 */
#include "StrategyLibrary.h"

#include "ChartBox/ChartPropRecords.h"
#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/BitmapRes.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

const QString kStrategyFolder = QStringLiteral("/Chart/SystemTrading/Strategy");

// The strip is a row of 16 by 16 tiles. Only the selected index is checked against the width, so
// normal must not be the larger one: tiles 2 and 3 need 64 pixels. A smaller strip gives an empty
// icon.
QIcon StrategyStripIcon(const CBitmapRes& strip, int normal, int selected)
{
    QIcon icon;
    if (strip.GetWidth() < 16 * (selected + 1) || strip.GetHeight() < 16)
        return icon;
    icon.addPixmap(QPixmap::fromImage(strip.GetImage().copy(16 * normal, 0, 16, 16)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(strip.GetImage().copy(16 * selected, 0, 16, 16)), QIcon::Selected);
    return icon;
}

// Children come first, then the next sibling, then the next sibling of the nearest ancestor that
// has one: after the last item under "System" comes "User". Null ends the walk.
QTreeWidgetItem* StrategyNextPreOrder(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (item->childCount() > 0)
        return item->child(0);
    for (QTreeWidgetItem* node = item; node; node = node->parent()) {
        QTreeWidgetItem* parent = node->parent();
        const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        if (index + 1 < count)
            return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
    }
    return nullptr;
}

const QString kStrategyCannotRename = QStringLiteral("Cannot change system name.!!");
const QString kStrategyInvalidName = QStringLiteral("Invalid strategy name.");

} // namespace

QString CStrategyLibrary::SystemFolder()
{
    return CMemoryImpl::GetDataDir() + kStrategyFolder;
}

QString CStrategyLibrary::UserFolder()
{
    return CMemoryImpl::GetUserDataDir() + kStrategyFolder;
}

QString CStrategyLibrary::StrategyPath(const QString& name, bool system)
{
    return ResolvePath((system ? SystemFolder() : UserFolder()) + QLatin1Char('/') + name + QStringLiteral(".xml"));
}

// The name has to be a single file name inside the folder, so separators, reserved characters and
// control characters are refused. "a.b" passes, "a..b" does not.
bool CStrategyLibrary::IsValidName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

int CStrategyLibrary::CheckAndMakeFolder(const QString& path)
{
    return QDir().mkpath(ResolvePath(path)) ? 1 : 0;
}

void CStrategyLibrary::MakeFolders()
{
    CheckAndMakeFolder(CMemoryImpl::GetDataDir() + QStringLiteral("/Chart/SystemTrading"));
    CheckAndMakeFolder(UserFolder());
}

QStringList CStrategyLibrary::ListStrategies(bool system)
{
    const QDir folder(ResolvePath(system ? SystemFolder() : UserFolder()));
    QStringList names;
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.xml")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    // Only the last suffix is cut: "a.b.xml" is listed as "a.b", from which StrategyPath builds
    // the same file name again.
    for (const QFileInfo& file : files)
        names.append(file.completeBaseName());
    return names;
}

void CStrategyLibrary::AddToTree(QTreeWidget* tree)
{
    tree->clear();
    CBitmapRes strip;
    strip.Load(QStringLiteral("/Chart/SystemTrading/SysTrade.bmp"));
    const QIcon branchIcon = StrategyStripIcon(strip, 0, 1);
    const QIcon fileIcon = StrategyStripIcon(strip, 2, 3);
    MakeFolders();
    for (const bool system : {true, false}) {
        auto* branch = new QTreeWidgetItem(QStringList{system ? QStringLiteral("System") : QStringLiteral("User")});
        branch->setData(0, DataRole, 0);
        branch->setIcon(0, branchIcon);
        tree->addTopLevelItem(branch);
        for (const QString& name : ListStrategies(system)) {
            // The label may be cut short, so the whole name goes into NameRole; DataRole 1 marks
            // the user items that CanRename accepts.
            auto* item = new QTreeWidgetItem(QStringList{name.left(kLabelLength)});
            item->setData(0, DataRole, system ? 0 : 1);
            item->setData(0, NameRole, name);
            item->setIcon(0, fileIcon);
            branch->addChild(item);
        }
        branch->setExpanded(true);
    }
}

QString CStrategyLibrary::StrategyName(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    const QVariant name = item->data(0, NameRole);
    return name.isValid() ? name.toString() : item->text(0);
}

// Relies on the branch label written by AddToTree. SelectSystemRec compares the same text, so all
// three must change together.
bool CStrategyLibrary::IsSystemItem(const QTreeWidgetItem* item)
{
    return item && item->parent() && item->parent()->text(0) == QLatin1String("System");
}

bool CStrategyLibrary::CanRename(const QTreeWidgetItem* item)
{
    return item && item->parent() && item->data(0, DataRole).toInt() == 1;
}

// The search includes start and runs to the end of the tree without wrapping round, so a match
// before start is not found. A hit becomes the current item.
QTreeWidgetItem* CStrategyLibrary::SelectSystemRec(QTreeWidget* tree, const QString& name, bool system,
                                                   QTreeWidgetItem* start)
{
    const QString branch = system ? QStringLiteral("System") : QStringLiteral("User");
    for (QTreeWidgetItem* item = start ? start : tree->topLevelItem(0); item; item = StrategyNextPreOrder(tree, item)) {
        if (item->parent() && item->parent()->text(0) == branch && StrategyName(item) == name) {
            tree->setCurrentItem(item);
            return item;
        }
    }
    return nullptr;
}

// ReadXML is the first to touch the record, so an invalid name or a file that does not open leaves
// it as it was.
bool CStrategyLibrary::LoadSystem(const QString& name, bool system, CSysTradeProp& record)
{
    if (!IsValidName(name))
        return false;
    CXmlParser parser;
    if (!parser.Open(StrategyPath(name, system), 1))
        return false;
    if (!record.ReadXML(parser.GetRoot()))
        return false;
    // A strategy is named by its file: a renamed file still holds its old name inside.
    record.m_strName = name;
    return true;
}

// The file goes to the user folder whatever the record's origin, so saving a system strategy makes
// a user copy. An empty text means success, so each failing branch must set one; message receives
// the text in both cases.
bool CStrategyLibrary::SaveSystem(const QString& name, const CSysTradeProp& record, QString* message)
{
    QString text;
    if (name.isEmpty())
        text = QStringLiteral("File name is empty");
    else if (!IsValidName(name))
        text = kStrategyInvalidName;
    else {
        MakeFolders();
        // The body names the strategy as its file does.
        CSysTradeProp named = record;
        named.m_strName = name;
        if (!named.WriteXML(StrategyPath(name, false)))
            text = QStringLiteral("Can't Open File.");
    }
    if (message)
        *message = text;
    return text.isEmpty();
}

// An invalid name or a missing file gives two texts, the cause and then the general refusal; a
// failed rename gives the general one alone. QFile::rename does not overwrite, so a name already
// taken by another strategy fails. On success messages is not written.
bool CStrategyLibrary::RenameSystem(const QString& oldName, const QString& newName, QStringList* messages)
{
    QStringList texts;
    if (!IsValidName(oldName) || !IsValidName(newName))
        texts << kStrategyInvalidName;
    else if (!QFileInfo::exists(StrategyPath(oldName, false)))
        texts << QStringLiteral("File not found.");
    else if (!QFile::rename(StrategyPath(oldName, false), StrategyPath(newName, false)))
        texts.clear();
    else
        return true;
    texts << kStrategyCannotRename;
    if (messages)
        *messages = texts;
    return false;
}

// Changes the tree only; RenameSystem moves the file. The label is set before the sort because the
// sort goes by it.
void CStrategyLibrary::RenameItem(QTreeWidgetItem* item, const QString& newName)
{
    item->setText(0, newName.left(kLabelLength));
    item->setData(0, NameRole, newName);
    if (QTreeWidgetItem* parent = item->parent())
        parent->sortChildren(0, Qt::AscendingOrder);
}

bool CStrategyLibrary::DeleteSystem(const QString& name, QString* message)
{
    QString text;
    if (!IsValidName(name))
        text = kStrategyInvalidName;
    else {
        QFile file(StrategyPath(name, false));
        // The two-argument arg fills both markers in one pass, so a "%2" inside the name is not
        // replaced.
        if (!file.remove())
            text = QStringLiteral("Cannot delete %1: %2").arg(name, file.errorString());
    }
    if (message)
        *message = text;
    return text.isEmpty();
}

// An answer other than Yes counts as declined and shows nothing more; a failed deletion is
// reported to the user before it is returned.
CStrategyLibrary::DeleteAnswer CStrategyLibrary::AskAndDelete(QWidget* parent, const QString& name)
{
    if (MessageBox(parent, QStringLiteral("Delete ") + name + QStringLiteral("?"), QStringLiteral("Confirm"),
                   MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return DeleteAnswer::Declined;
    QString message;
    if (DeleteSystem(name, &message))
        return DeleteAnswer::Removed;
    MessageBox(parent, message, QStringLiteral("Confirm"), MB_OK | MB_ICONWARNING);
    return DeleteAnswer::Failed;
}

// The record takes its new name and user status only after the file is written, so a failed save
// leaves both the record and the tree unchanged.
QTreeWidgetItem* CStrategyLibrary::SaveAndSelect(QTreeWidget* tree, const QString& name, CSysTradeProp& record,
                                                 QString* message)
{
    if (!SaveSystem(name, record, message))
        return nullptr;
    record.m_strName = name;
    record.m_bSystem = 0;
    AddToTree(tree);
    return SelectSystemRec(tree, name, false);
}

// With the user's "A" open, choosing "A" under System still loads, and saveFirst is set if the
// name field has text. A system record is not saved first. Choosing the open strategy again fills
// in name and system but does not set load.
CStrategyLibrary::Switch CStrategyLibrary::SwitchTo(const QTreeWidgetItem* item, const QString& recordName,
                                                    const QString& nameField, bool recordSystem)
{
    Switch change;
    if (!item || !item->parent())
        return change;
    change.name = StrategyName(item);
    change.system = IsSystemItem(item);
    // A shipped and a user strategy may share a name: the branch tells them apart.
    if (change.name == recordName && change.system == recordSystem)
        return change;
    change.load = true;
    change.saveFirst = !nameField.isEmpty() && !recordSystem;
    return change;
}
