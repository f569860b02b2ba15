#include "DataKeeper/HotKeyStore.h"

#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "DataKeeper/TreeItemData.h"
#include "Memory/MemoryImpl.h"
#include "UserFile.h"
#include "platform/TextFile.h"

#include <QRegularExpression>
#include <QTreeWidget>

namespace {

constexpr int kVkF2 = 113;
constexpr int kVkF10 = 121;

// Ctrl with a letter or a punctuation key is written "Ctrl+<key>", a function key by its name.
QString lineKey(const QString& name)
{
    static const QRegularExpression functionKey(QStringLiteral("^F\\d+$"));
    return functionKey.match(name).hasMatch() ? name : QStringLiteral("Ctrl+") + name;
}

} // namespace

QString CHotKeyStore::KeyNameOf(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return QString(QChar(virtualKey));
    if (virtualKey >= kVkF2 && virtualKey <= kVkF10)
        return QStringLiteral("F%1").arg(virtualKey - kVkF2 + 2);
    return {};
}

void CHotKeyStore::Add(const QString& keyName, IMenuItemData* entry)
{
    if (!keyName.isEmpty() && entry)
        m_bindings.insert(keyName.toUpper(), entry);
}

void CHotKeyStore::Bind(const QString& keyName, IMenuItemData* entry)
{
    if (entry)
        Add(keyName, entry);
    else
        m_bindings.remove(keyName.toUpper());
}

QString CHotKeyStore::GetFilePath() const
{
    if (!m_path.isEmpty())
        return m_path;
    return QStringLiteral("%1/%2/%3")
        .arg(CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("UserData")),
             CMemoryImpl::SafeFolderName(CMemoryImpl::GetValue2(QStringLiteral("Login"), QStringLiteral("USERID"))),
             QStringLiteral("UserHotKeys.xml"));
}

BOOL CHotKeyStore::Load(const CMenuStore& menu, const QString& path)
{
    if (!path.isEmpty())
        m_path = path;
    QString text;
    if (!ReadTextFile(GetFilePath(), &text))
        return FALSE;
    m_bindings.clear();
    static const QRegularExpression line(QStringLiteral("^(?:Ctrl\\+)?([^\\t]+)\\t[^\\[]*\\[([^\\]]*)\\]"));
    for (const QString& row : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const auto m = line.match(row);
        if (!m.hasMatch())
            continue;
        // Keys other than the letters and F2-F10 (punctuation) are kept as they are.
        Add(m.captured(1).trimmed(), menu.FindByScreenNo(m.captured(2).trimmed()));
    }
    m_modified = FALSE;
    return TRUE;
}

BOOL CHotKeyStore::Save(const QString& path) const
{
    QString text;
    for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it) {
        if (it.value() && !it.value()->GetScreenNo().isEmpty())
            text += lineKey(it.key()) + QLatin1Char('\t') + it.value()->GetDisplayName() + QStringLiteral("\r\n");
    }
    return kavra::datakeeper::WriteUserFile(
        path.isEmpty() ? GetFilePath() : path,
        [&](const QString& file, QString* error) { return WriteUtf16File(file, text, error); }, "HotKeyStore");
}

void CHotKeyStore::FillTree(QTreeWidget* tree) const
{
    if (!tree)
        return;
    auto* root = new QTreeWidgetItem(tree);
    root->setText(0, QStringLiteral("HotKey"));
    SetTreeItemData(root, 0);
    auto add = [&](int virtualKey) {
        const QString name = KeyNameOf(virtualKey);
        const IMenuItemData* entry = m_bindings.value(name);
        const QString head = name.size() == 1 ? QStringLiteral("Ctrl + %1 : ").arg(name) : name + QStringLiteral(" : ");
        auto* item = new QTreeWidgetItem(root);
        item->setText(0, head + (entry ? entry->GetDisplayName() : QString()));
        SetTreeItemData(item, DWORD_PTR(virtualKey));
    };
    for (int vk = kVkF2; vk <= kVkF10; ++vk)
        add(vk);
    for (int vk = 'A'; vk <= 'Z'; ++vk)
        add(vk);
    root->setExpanded(true);
}

BOOL CHotKeyStore::Close()
{
    return kavra::datakeeper::CloseModified(m_modified, [this] { return Save(); });
}
