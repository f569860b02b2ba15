#include "DataKeeper/MenuStore.h"

#include "DataKeeper/TreeItemData.h"
#include "LogService/Log.h"
#include "MenuItem.h"
#include "Memory/MemoryImpl.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QMenu>
#include <QTreeWidget>

#include <pugixml.hpp>

#include <functional>
#include <sstream>

namespace {

constexpr int kFirstCommandId = 1000;

QString attr(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

int intAttr(const pugi::xml_node& node, const char* name, int defaultValue)
{
    bool ok = false;
    const int value = attr(node, name).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void setAttr(pugi::xml_node& node, const char* name, const QString& value)
{
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

QString normalisedFile(QString file)
{
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (file.contains(QLatin1String("//")))
        file.replace(QLatin1String("//"), QLatin1String("/"));
    while (file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    return file.toLower();
}

void logError(int line, const QString& text)
{
    CLog::SetInfo(line, "MenuStore", CLog::LOG_ERROR);
    CLog::Write(text);
}

// Reads the <Item> elements below parent into items (depth-first).
void readItems(const pugi::xml_node& parent, CMenuItem* owner, QList<IMenuItemData*>& list,
               std::vector<std::unique_ptr<CMenuItem>>& items)
{
    for (pugi::xml_node node : parent.children("Item")) {
        auto item = std::make_unique<CMenuItem>();
        item->m_screenNo = attr(node, "screen").trimmed();
        item->m_name = attr(node, "name");
        item->m_trCode = attr(node, "tr").trimmed();
        item->m_formFile = attr(node, "file");
        item->m_type = intAttr(node, "type", item->m_screenNo.isEmpty() ? IMenuItemData::TypeNone
                                                                         : IMenuItemData::TypeForm);
        item->m_kind = intAttr(node, "kind", -1);
        item->m_display = intAttr(node, "display", 1);
        item->m_multi = intAttr(node, "multi", 0);
        item->m_tabGroup = intAttr(node, "tabgroup", 0);
        item->m_reuse = intAttr(node, "reuse", 0);
        for (const QString& pair : attr(node, "rights").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool roleOk = false, bitsOk = false;
            const int role = pair.section(QLatin1Char(':'), 0, 0).trimmed().toInt(&roleOk);
            const uint bits = pair.section(QLatin1Char(':'), 1, 1).trimmed().toUInt(&bitsOk, 16);
            if (roleOk && bitsOk && bits <= 0xFF)
                item->SetRights(role, BYTE(bits));
        }
        item->m_parent = owner;
        CMenuItem* raw = item.get();
        list.append(raw);
        items.push_back(std::move(item));
        readItems(node, raw, raw->m_children, items);
    }
}

void writeItems(pugi::xml_node& parent, const QList<IMenuItemData*>& list)
{
    for (const IMenuItemData* entry : list) {
        const auto* item = static_cast<const CMenuItem*>(entry);
        pugi::xml_node node = parent.append_child("Item");
        if (!item->m_screenNo.isEmpty())
            setAttr(node, "screen", item->m_screenNo);
        setAttr(node, "name", item->m_name);
        if (!item->m_trCode.isEmpty())
            setAttr(node, "tr", item->m_trCode);
        if (!item->m_formFile.isEmpty())
            setAttr(node, "file", item->m_formFile);
        setAttr(node, "type", QString::number(item->m_type));
        if (item->m_kind >= 0)
            setAttr(node, "kind", QString::number(item->m_kind));
        setAttr(node, "display", QString::number(item->m_display));
        setAttr(node, "multi", QString::number(item->m_multi));
        setAttr(node, "tabgroup", QString::number(item->m_tabGroup));
        if (item->m_reuse)
            setAttr(node, "reuse", QString::number(item->m_reuse));
        QStringList rights;
        for (auto it = item->m_rights.cbegin(); it != item->m_rights.cend(); ++it)
            rights << QStringLiteral("%1:%2").arg(it.key()).arg(it.value(), 2, 16, QLatin1Char('0')).toUpper();
        if (!rights.isEmpty())
            setAttr(node, "rights", rights.join(QLatin1Char(';')));
        writeItems(node, item->m_children);
    }
}

} // namespace

CMenuStore::CMenuStore() = default;
CMenuStore::~CMenuStore() = default;

void CMenuStore::Clear()
{
    m_roots.clear();
    m_items.clear();
    m_byScreen.clear();
    m_byTrCode.clear();
    m_byCommand.clear();
    m_groups.clear();
}

BOOL CMenuStore::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logError(__LINE__, QStringLiteral("The menu file '%1' cannot be opened.").arg(path));
        return FALSE;
    }
    if (!LoadFromText(file.readAll())) {
        logError(__LINE__, QStringLiteral("The menu file '%1' is not a valid menu.").arg(path));
        return FALSE;
    }
    return TRUE;
}

BOOL CMenuStore::LoadFromText(const QByteArray& xml)
{
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size())) || !document.document_element())
        return FALSE;
    QList<IMenuItemData*> roots;
    std::vector<std::unique_ptr<CMenuItem>> items;
    readItems(document.document_element(), nullptr, roots, items);
    Clear();
    m_roots = roots;
    m_items = std::move(items);
    index();
    return TRUE;
}

void CMenuStore::index()
{
    int nextCommand = kFirstCommandId;
    QHash<int, CMenuGroup*> groups;
    for (const auto& item : m_items) {
        if (!item->m_screenNo.isEmpty()) {
            // The first entry of a screen number or TR code answers for it.
            if (!m_byScreen.contains(item->m_screenNo))
                m_byScreen.insert(item->m_screenNo, item.get());
            item->m_commandId = nextCommand;
            m_byCommand.insert(nextCommand++, item.get());
        }
        if (!item->m_trCode.isEmpty() && !m_byTrCode.contains(item->m_trCode))
            m_byTrCode.insert(item->m_trCode, item.get());
        if (item->m_tabGroup != 0 && !item->m_screenNo.isEmpty()) {
            CMenuGroup*& group = groups[item->m_tabGroup];
            if (!group) {
                m_groups.push_back(std::make_unique<CMenuGroup>(item->m_tabGroup));
                group = m_groups.back().get();
            }
            group->m_items.append(item.get());
            item->m_group = group;
        }
    }
}

QByteArray CMenuStore::SaveToText() const
{
    pugi::xml_document document;
    pugi::xml_node decl = document.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node root = document.append_child("Menu");
    writeItems(root, m_roots);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

BOOL CMenuStore::Save(const QString& path) const
{
    QString error;
    if (!WriteFileAtomically(path, SaveToText(), &error)) {
        logError(__LINE__, QStringLiteral("Unable to create '%1'. %2").arg(path, error));
        return FALSE;
    }
    return TRUE;
}

IMenuItemData* CMenuStore::FindByScreenNo(const QString& screenNo) const
{
    return screenNo.trimmed().isEmpty() ? nullptr : m_byScreen.value(screenNo.trimmed());
}

IMenuItemData* CMenuStore::FindByTrCode(const QString& trCode) const
{
    return trCode.trimmed().isEmpty() ? nullptr : m_byTrCode.value(trCode.trimmed());
}

IMenuItemData* CMenuStore::FindByFormFile(const QString& file) const
{
    const QString wanted = normalisedFile(file);
    if (wanted.isEmpty())
        return nullptr;
    const QString formDir = normalisedFile(CMemoryImpl::GetFormDir());
    for (const auto& item : m_items) {
        const QString own = normalisedFile(item->m_formFile);
        if (own.isEmpty())
            continue;
        if (own == wanted || wanted == formDir + QLatin1Char('/') + own
            || wanted.endsWith(QLatin1Char('/') + own))
            return item.get();
    }
    return nullptr;
}

IMenuItemData* CMenuStore::FindByCommandId(int commandId) const
{
    return m_byCommand.value(commandId);
}

void CMenuStore::GetGroupItems(const CMenuGroup* group, QList<IMenuItemData*>& list) const
{
    if (group)
        list += group->GetItems();
}

void CMenuStore::SetUserRoles(const QList<int>& roles)
{
    m_roles = roles;
    m_rolesSet = true;
}

QList<int> CMenuStore::GetUserRoles() const
{
    if (m_rolesSet)
        return m_roles;
    QList<int> roles;
    for (const QString& part : CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERSYSTEM"))
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int role = part.trimmed().toInt(&ok);
        if (ok)
            roles << role;
    }
    return roles;
}

int CMenuStore::HasRight(const IMenuItemData* entry, int right) const
{
    if (!entry || right < 1 || right > 6)
        return 0;
    if (entry->GetScreenNo().isEmpty())
        return 1;
    const QList<int> restricted = entry->GetRightRoles();
    if (restricted.isEmpty())
        return 1;
    const BYTE bit = BYTE(0x80 >> (right - 1));
    for (int role : GetUserRoles()) {
        if (entry->GetRights(role) & bit)
            return 1;
    }
    return 0;
}

int CMenuStore::HasRight(const QString& trCode, int right) const
{
    if (right < 1 || right > 6)
        return 0;
    const IMenuItemData* entry = FindByTrCode(trCode);
    return entry ? HasRight(entry, right) : 1;
}

void CMenuStore::FillTree(QTreeWidget* tree, int includeScreens, int rightsOnly, int displayNames) const
{
    if (!tree)
        return;
    std::function<void(const QList<IMenuItemData*>&, QTreeWidgetItem*)> add =
        [&](const QList<IMenuItemData*>& list, QTreeWidgetItem* parent) {
            for (IMenuItemData* entry : list) {
                const bool folder = entry->GetScreenNo().isEmpty();
                if (entry->GetType() == IMenuItemData::TypeSeparator)
                    continue;
                if (!folder && (!includeScreens || (rightsOnly && !HasRight(entry, 1))))
                    continue;
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
                item->setText(0, displayNames ? entry->GetDisplayName() : entry->GetName());
                SetTreeItemData(item, reinterpret_cast<DWORD_PTR>(entry));
                add(entry->GetChildren(), item);
            }
        };
    add(m_roots, nullptr);
}

void CMenuStore::FillMenu(QMenu* menu) const
{
    if (!menu)
        return;
    std::function<void(const QList<IMenuItemData*>&, QMenu*)> add = [&](const QList<IMenuItemData*>& list,
                                                                          QMenu* into) {
        for (IMenuItemData* entry : list) {
            if (!entry->GetDisplayFlag())
                continue;
            if (entry->GetType() == IMenuItemData::TypeSeparator) {
                into->addSeparator();
            } else if (entry->GetScreenNo().isEmpty()) {
                add(entry->GetChildren(), into->addMenu(entry->GetName()));
            } else {
                QAction* action = into->addAction(entry->GetDisplayName());
                action->setData(entry->GetCommandId());
                action->setEnabled(HasRight(entry, 1) != 0 && entry->IsEnabled());
            }
        }
    };
    add(m_roots, menu);
}

BOOL CMenuStore::EnableByTrCode(const QString& trCode, BOOL enable)
{
    IMenuItemData* entry = FindByTrCode(trCode);
    if (!entry)
        return FALSE;
    entry->SetEnabled(enable != FALSE);
    return TRUE;
}

BOOL CMenuStore::SetMarkOf(const IMenuItemData* entry, bool marked)
{
    if (!entry)
        return FALSE;
    IMenuItemData* found = entry->GetTrCode().isEmpty() ? FindByScreenNo(entry->GetScreenNo())
                                                         : FindByTrCode(entry->GetTrCode());
    if (!found)
        return FALSE;
    found->SetMarked(marked);
    return TRUE;
}

void CMenuStore::AddRefreshListener(const void* key, RefreshListener listener)
{
    RemoveRefreshListener(key);
    m_refreshListeners.append({key, std::move(listener)});
}

void CMenuStore::RemoveRefreshListener(const void* key)
{
    m_refreshListeners.removeIf([key](const auto& entry) { return entry.first == key; });
}

void CMenuStore::Refresh()
{
    // A listener may stop listening while it is told.
    const auto listeners = m_refreshListeners;
    for (const auto& entry : listeners)
        entry.second();
}
