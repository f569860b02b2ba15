/*
 * Keeps an ordered list of named nodes, each holding either a text value or a child object, and
 * shows it as a tree. Typed setters turn their value into text and go through SetValueNode, while
 * typed getters parse the text that GetPropW delivers and fall back when it does not fit. Setting
 * or modifying a value calls OnPropertyChanged; adding child objects and removing nodes do not.
 * Tree items carry a plain pointer to their object, so the object must outlive their use.
 */
#include "ChartBox/PropertyObject.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Tree items carry their object in this role.
constexpr int kObjectRole = Qt::UserRole + 17;

// The order left, top, right, bottom is the one GetPropRect reads back.
QString RectText(const RECT& rect)
{
    return QStringLiteral("%1,%2,%3,%4").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom);
}

} // namespace

// Reads hexadecimal after "0x" and decimal otherwise: "0x1F" gives 31, "12" gives 12. Text that
// does not parse, a negative number included, gives 0, so only ok tells it from a real zero; ok
// may be null.
unsigned ParseFlagText(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    bool good = false;
    unsigned value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toUInt(&good, 16);
    else
        value = trimmed.toUInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? value : 0;
}

CPropertyObject::CPropertyObject(const QString& name) : m_strObjName(name) {}

CPropertyObject::~CPropertyObject() = default;

// Creates the value or overwrites the one of that name. A negative kind means no opinion: an
// existing node keeps its kind and a new one becomes text. Null comes back for an empty name or
// one whose first match is an object, so a value never replaces a child.
CPropertyNode* CPropertyObject::SetValueNode(const QString& name, const QString& text, int kind)
{
    if (name.isEmpty())
        return nullptr;
    CPropertyNode* node = FindProperty(name);
    if (node && node->IsObject())
        return nullptr;
    if (!node) {
        m_nodes.push_back(std::make_unique<CPropertyNode>(name, kind < 0 ? kPropText : kind, text));
        node = m_nodes.back().get();
    } else {
        node->SetValue(text);
        if (kind >= 0)
            node->SetKind(kind);
    }
    // Runs after the new text is stored, and also when the text is the same as before.
    OnPropertyChanged(name);
    return node;
}

int CPropertyObject::SetPropW(const QString& name, const QString& text, int kind)
{
    return SetValueNode(name, text, kind) ? 1 : 0;
}

int CPropertyObject::SetPropW(const QString& name, int value)
{
    // A property that exists keeps its kind, so writing a number into a text property changes only
    // its text.
    const CPropertyNode* old = FindProperty(name);
    return SetValueNode(name, QString::number(value), old ? -1 : kPropInt) ? 1 : 0;
}

int CPropertyObject::SetPropW(const QString& name, const RECT& rect)
{
    const CPropertyNode* old = FindProperty(name);
    return SetValueNode(name, RectText(rect), old ? -1 : kPropRect) ? 1 : 0;
}

int CPropertyObject::GetPropW(const QString& name, QString& out) const
{
    const CPropertyNode* node = FindProperty(name);
    if (!node)
        return 0;
    // An object node has no text of its own to give and answers with its object's name.
    out = node->IsObject() ? node->GetObject()->GetName() : node->GetValue();
    return 1;
}

QString CPropertyObject::GetPropText(const QString& name, const QString& fallback) const
{
    QString text;
    return GetPropW(name, text) ? text : fallback;
}

int CPropertyObject::GetPropInt(const QString& name, int fallback) const
{
    QString text;
    if (!GetPropW(name, text))
        return fallback;
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Hexadecimal is read as unsigned so that values with the top bit set still parse:
    // "0xFFFFFFFF" becomes -1, where toInt would refuse it.
    const int value = trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? int(trimmed.mid(2).toUInt(&ok, 16))
                                                                                   : trimmed.toInt(&ok);
    return ok ? value : fallback;
}

double CPropertyObject::GetPropReal(const QString& name, double fallback) const
{
    QString text;
    if (!GetPropW(name, text))
        return fallback;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

bool CPropertyObject::GetPropRect(const QString& name, RECT& out) const
{
    QString text;
    if (!GetPropW(name, text))
        return false;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    // The numbers are gathered here first, so a bad part leaves out untouched.
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    out = RECT{values[0], values[1], values[2], values[3]};
    return true;
}

// Unlike SetPropW, this never creates a property and never changes a kind: an unknown name gives
// 0.
int CPropertyObject::ModifyProperty(const QString& name, const QString& value)
{
    CPropertyNode* node = FindProperty(name);
    if (!node || node->IsObject())
        return 0;
    node->SetValue(value);
    OnPropertyChanged(name);
    return 1;
}

int CPropertyObject::RemoveProperty(const QString& name)
{
    // Object nodes are passed over, so a child that shares the name stays and a value behind it is
    // still found.
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [&](const auto& node) { return !node->IsObject() && node->GetName() == name; });
    if (it == m_nodes.end())
        return 0;
    m_nodes.erase(it);
    return 1;
}

CPropertyNode* CPropertyObject::FindProperty(const QString& name) const
{
    return FindProperty(QStringView(name));
}

CPropertyNode* CPropertyObject::FindProperty(QStringView name) const
{
    for (const auto& node : m_nodes)
        if (node->GetName() == name)
            return node.get();
    return nullptr;
}

// Compares the pointer, not the name, so two children of the same name are told apart.
CPropertyNode* CPropertyObject::FindProperty(const CPropertyObject* child) const
{
    if (!child)
        return nullptr;
    for (const auto& node : m_nodes)
        if (node->GetObject() == child)
            return node.get();
    return nullptr;
}

CPropertyNode* CPropertyObject::AppendProperty(CPropertyObject* child, int unique)
{
    if (!child || child == this)
        return nullptr;
    // With unique set, a child already listed gives its present node; without it the same child
    // can be listed more than once.
    if (unique)
        if (CPropertyNode* node = FindProperty(child))
            return node;
    m_nodes.push_back(std::make_unique<CPropertyNode>(child->GetName(), kPropObject, QString(), child));
    return m_nodes.back().get();
}

CPropertyNode* CPropertyObject::InsertProperty(int position, CPropertyObject* child)
{
    // A child already listed is not moved: its present node comes back whatever the position asked
    // for. A null child gives null.
    if (!child || child == this || FindProperty(child))
        return FindProperty(child);
    // With three nodes, position 10 inserts at the end and -1 at the front.
    position = std::clamp(position, 0, int(m_nodes.size()));
    auto it = m_nodes.insert(m_nodes.begin() + position,
                             std::make_unique<CPropertyNode>(child->GetName(), kPropObject, QString(), child));
    return it->get();
}

int CPropertyObject::RemoveProperty(const CPropertyObject* child)
{
    // Without the test of child, a null would match the first node that holds no object.
    auto it = std::find_if(m_nodes.begin(), m_nodes.end(),
                           [&](const auto& node) { return child && node->GetObject() == child; });
    if (it == m_nodes.end())
        return 0;
    m_nodes.erase(it);
    return 1;
}

CPropertyNode* CPropertyObject::GetPropertyAt(int index) const
{
    // An index out of range gives null, so callers can count up until it does.
    return index >= 0 && index < int(m_nodes.size()) ? m_nodes[size_t(index)].get() : nullptr;
}

// Appends one "name=value" line per value and leaves what out already holds.
void CPropertyObject::AppendValueTexts(QString& out) const
{
    for (const auto& node : m_nodes) {
        if (node->IsObject())
            continue;
        out += node->GetName();
        out += QLatin1Char('=');
        out += node->GetValue();
        out += QLatin1Char('\n');
    }
}

// Takes over texts and kinds. Values that only this object has stay, and a name that is a child
// object here is skipped by SetValueNode.
void CPropertyObject::CopyValuesFrom(const CPropertyObject& other)
{
    if (&other == this)
        return;
    for (const auto& node : other.m_nodes)
        if (!node->IsObject())
            SetValueNode(node->GetName(), node->GetValue(), node->GetKind());
}

// Recurses into child objects, so it ends only when no object contains itself, directly or further
// down.
void CPropertyObject::GetPropertyTree(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!tree || !item)
        return;
    for (const auto& node : m_nodes) {
        QTreeWidgetItem* child = AppendTreeNode(tree, item, node.get());
        if (child && node->GetObject())
            node->GetObject()->GetPropertyTree(tree, child);
    }
}

QTreeWidgetItem* CPropertyObject::InsertNode(QTreeWidget* tree, QTreeWidgetItem* owner, CPropertyNode* node,
                                             int position)
{
    if (!tree || !owner || !node)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList(node->GetName()));
    // From here the owner item owns the new one, and Qt deletes it along with the owner.
    owner->insertChild(std::clamp(position, 0, owner->childCount()), item);
    // A value shows its text as an item below its name. An object gets only its pointer here;
    // GetPropertyTree adds what is below it.
    if (CPropertyObject* object = node->GetObject())
        SetItemObject(item, object);
    else
        item->addChild(new QTreeWidgetItem(QStringList(node->GetValue())));
    return item;
}

QTreeWidgetItem* CPropertyObject::AppendTreeNode(QTreeWidget* tree, QTreeWidgetItem* owner, CPropertyNode* node)
{
    // The test only keeps a null owner from being asked for its count; InsertNode then returns
    // null for it.
    return InsertNode(tree, owner, node, owner ? owner->childCount() : 0);
}

CPropertyObject* CPropertyObject::ItemObject(const QTreeWidgetItem* item)
{
    // An item without a stored object, such as a value's, has no data in this role, which reads as
    // 0 and so as null.
    return item ? reinterpret_cast<CPropertyObject*>(item->data(0, kObjectRole).value<quintptr>()) : nullptr;
}

void CPropertyObject::SetItemObject(QTreeWidgetItem* item, CPropertyObject* object)
{
    if (item)
        item->setData(0, kObjectRole, QVariant::fromValue(quintptr(object)));
}
