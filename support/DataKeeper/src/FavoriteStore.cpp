#include "DataKeeper/FavoriteStore.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/TreeItemData.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "UserFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTreeWidget>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <sstream>

QString CFavoriteNode::GetDisplayText() const
{
    return m_id.isEmpty() ? m_name : QStringLiteral("[%1] %2").arg(m_id, m_name);
}

void CFavoriteNode::CopyFrom(const IMenuItemData* entry)
{
    m_id = entry ? entry->GetScreenNo() : QString();
    m_name = entry ? entry->GetName() : QString();
    m_fixedName = false;
}

CFavoriteStore::CFavoriteStore() = default;
CFavoriteStore::~CFavoriteStore() = default;

QString CFavoriteStore::GetFilePath() const
{
    return m_path.isEmpty() ? CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/UserMenu.xml") : m_path;
}

CFavoriteNode* CFavoriteStore::CreateNode()
{
    m_nodes.push_back(std::make_unique<CFavoriteNode>());
    return m_nodes.back().get();
}

void CFavoriteStore::DeleteNode(CFavoriteNode* node)
{
    if (!node)
        return;
    const QList<CFavoriteNode*> children = node->GetChildren();
    for (CFavoriteNode* child : children)
        DeleteNode(child);
    m_roots.removeAll(node);
    std::erase_if(m_nodes, [node](const std::unique_ptr<CFavoriteNode>& owned) { return owned.get() == node; });
}

BOOL CFavoriteStore::Load(const QString& path)
{
    if (!path.isEmpty())
        m_path = path;
    const QString file = GetFilePath();
    QFile in(file);
    if (!in.exists()) {
        m_roots.clear();
        m_nodes.clear();
        m_modified = FALSE;
        return TRUE;
    }
    pugi::xml_document document;
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    if (!document.load_buffer(bytes.constData(), size_t(bytes.size())) || !document.document_element()) {
        CLog::SetInfo(__LINE__, "FavoriteStore", CLog::LOG_ERROR);
        CLog::Log("The user menu file '%s' cannot be read; the user menu is kept as it is.", file);
        return FALSE;
    }
    m_roots.clear();
    m_nodes.clear();
    std::function<void(const pugi::xml_node&, CFavoriteNode*)> read = [&](const pugi::xml_node& parent,
                                                                          CFavoriteNode* owner) {
        for (pugi::xml_node element : parent.children()) {
            const bool group = QLatin1String(element.name()) == QLatin1String("Group");
            if (!group && QLatin1String(element.name()) != QLatin1String("Screen"))
                continue;
            CFavoriteNode* node = CreateNode();
            node->SetID(group ? QString() : QString::fromUtf8(element.attribute("id").value()).trimmed());
            node->SetName(QString::fromUtf8(element.attribute("name").value()));
            node->SetNameFixed(element.attribute("fixed").as_int() != 0);
            node->SetParent(owner);
            (owner ? owner->GetChildren() : m_roots).append(node);
            read(element, node);
        }
    };
    read(document.document_element(), nullptr);
    m_modified = FALSE;
    return TRUE;
}

BOOL CFavoriteStore::Save(const QString& path) const
{
    pugi::xml_document document;
    pugi::xml_node decl = document.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    std::function<void(pugi::xml_node&, const QList<CFavoriteNode*>&)> write =
        [&](pugi::xml_node& parent, const QList<CFavoriteNode*>& nodes) {
            for (const CFavoriteNode* node : nodes) {
                pugi::xml_node element = parent.append_child(node->GetID().isEmpty() ? "Group" : "Screen");
                if (!node->GetID().isEmpty())
                    element.append_attribute("id").set_value(node->GetID().toUtf8().constData());
                element.append_attribute("name").set_value(node->GetName().toUtf8().constData());
                if (node->IsNameFixed())
                    element.append_attribute("fixed").set_value(1);
                write(element, node->GetChildren());
            }
        };
    pugi::xml_node root = document.append_child("UserMenu");
    write(root, m_roots);
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    const QByteArray bytes = QByteArray::fromStdString(out.str());
    return kavra::datakeeper::WriteUserFile(
        path.isEmpty() ? GetFilePath() : path,
        [&](const QString& file, QString* error) { return WriteFileAtomically(file, bytes, error); }, "FavoriteStore");
}

void CFavoriteStore::FillTree(QTreeWidget* tree) const
{
    if (!tree)
        return;
    auto* root = new QTreeWidgetItem(tree);
    root->setText(0, QStringLiteral("My Menu"));
    SetTreeItemData(root, 0);
    std::function<void(const QList<CFavoriteNode*>&, QTreeWidgetItem*)> add =
        [&](const QList<CFavoriteNode*>& nodes, QTreeWidgetItem* parent) {
            for (CFavoriteNode* node : nodes) {
                auto* item = new QTreeWidgetItem(parent);
                item->setText(0, node->GetDisplayText());
                SetTreeItemData(item, reinterpret_cast<DWORD_PTR>(node));
                add(node->GetChildren(), item);
            }
        };
    add(m_roots, root);
    root->setExpanded(true);
}

BOOL CFavoriteStore::Close()
{
    return kavra::datakeeper::CloseModified(m_modified, [this] { return Save(); });
}
